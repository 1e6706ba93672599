// Start-up and the headless game's speed, on the built game folder.
//
// Startup_FirstPicture runs the game itself (felmora3 --headless) on a copy of the game folder
// until its first picture, and reports the wall time from starting the program to that picture
// and the peak memory of the run (goals: 0.3 s and 80 MB), beside the floor: the time to read the
// game folder's picture files into memory (all of them, and those start-up loads) in the same run.
//
// FirstRegion_Walk runs the first region's walk (tests/scripts/first_region.txt) headless, as the
// tests do, and reports game time divided by wall time (goal: 200).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/headless.h"
#include "gfx/surfaces.h"
#include "save/save.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

long long now_us() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// A game folder that shares the built one's pictures, maps, music and sounds, with the player's
// files of a game that has been set up (so start-up goes straight to its first scene), or none
// (the first run, which opens the settings screen).
struct Folder {
    explicit Folder(const std::string& tag, bool set_up = true)
        : dir(fs::temp_directory_path() / tag) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(FELMORA_GAME_DIR, ec)) {
            if (e.is_directory() && e.path().filename() != "screenshots") {
                fs::create_directory_symlink(e.path(), dir / e.path().filename(), ec);
            }
        }
        if (!set_up) return;
        // The settings the first-run screen would write: speed 1, the game's own font.
        app::HeadlessGame setup(dir);
        if (setup.start(1, false)) {
            Game& g = setup.game;
            g.frame.speed_setting = 1;
            g.gfx.font_choice = 0;
            g.save.export_drive = "A";
            save::システムファイル書き込み(g, 0);
            save::セーブ一覧書き込み(g);
            save::フォント設定書き込み(g);
        }
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    bool ok() const { return fs::exists(dir / "map" / "data" / "map1"); }
    fs::path dir;
};

// Reads every file into memory; the bytes read.
std::size_t read_all(const std::vector<fs::path>& files) {
    std::size_t bytes = 0;
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        bytes += out.str().size();
        benchmark::DoNotOptimize(out.str().data());
    }
    return bytes;
}

std::vector<fs::path> all_pictures(const fs::path& game) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(game, ec)) {
        if (!e.is_regular_file()) continue;
        char magic[2] = {};
        std::ifstream(e.path(), std::ios::binary).read(magic, 2);
        if (magic[0] == 'B' && magic[1] == 'M') out.push_back(e.path());
    }
    return out;
}

std::vector<fs::path> startup_pictures(const fs::path& game) {
    gfx::Surfaces surfaces;
    std::vector<fs::path> out;
    for (const gfx::SheetLoad& sheet : gfx::startup_sheets(surfaces)) {
        std::string name = sheet.file;
        for (char& c : name) c = c == '\\' ? '/' : c;
        if (!name.empty() && name.back() == '.') name.pop_back();
        out.push_back(game / name);
    }
    return out;
}

// One run of the game to its first picture: the wall time to it and the peak memory, as the
// program itself reports them. False when the run failed.
bool first_picture(const fs::path& dir, double& seconds, double& peak_mb) {
    const fs::path script = dir / "first-picture.txt";
    std::ofstream(script) << "print wall_us peak_kb\n";
    const std::string program = FELMORA_GAME_BINARY;
    const std::string game_dir = dir.string(), script_file = script.string();
    std::vector<char*> argv = {const_cast<char*>(program.c_str()),
                               const_cast<char*>("--headless"),
                               const_cast<char*>("--game-dir"),
                               const_cast<char*>(game_dir.c_str()),
                               const_cast<char*>("--script"),
                               const_cast<char*>(script_file.c_str()),
                               nullptr};
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
    pid_t pid = 0;
    const long long started = now_us();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_fds[1]);
    std::string out;
    char buffer[256];
    for (ssize_t n; (n = read(pipe_fds[0], buffer, sizeof buffer)) > 0;) {
        out.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipe_fds[0]);
    if (spawned != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    long long wall = 0, peak = 0;
    if (std::sscanf(out.c_str(), "wall_us=%lld peak_kb=%lld", &wall, &peak) != 2) return false;
    seconds = static_cast<double>(wall - started) / 1e6;
    peak_mb = static_cast<double>(peak) / 1024.0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Startup_FirstPicture(benchmark::State& state) {
    Folder folder("felmora-bench-startup");
    if (!folder.ok()) {
        state.SkipWithError("no built game folder");
        return;
    }
    const auto pictures = all_pictures(FELMORA_GAME_DIR);
    const auto startup = startup_pictures(FELMORA_GAME_DIR);
    double peak = 0, floor_all = 0, floor_startup = 0, first = 0;
    for (auto _ : state) {
        double seconds = 0, mb = 0;
        if (!first_picture(folder.dir, seconds, mb)) {
            state.SkipWithError("the game did not start");
            return;
        }
        state.SetIterationTime(seconds);
        first += seconds;
        peak = std::max(peak, mb);
        long long t = now_us();
        read_all(pictures);
        floor_all += static_cast<double>(now_us() - t) / 1e3;
        t = now_us();
        read_all(startup);
        floor_startup += static_cast<double>(now_us() - t) / 1e3;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["first_picture_ms"] = 1e3 * first / n;
    state.counters["peak_MB"] = peak;
    state.counters["floor_all_pictures_ms"] = floor_all / n;
    state.counters["floor_startup_pictures_ms"] = floor_startup / n;
}

void FirstRegion_Walk(benchmark::State& state) {
    if (!fs::exists(fs::path(FELMORA_GAME_DIR) / "map" / "data" / "map1")) {
        state.SkipWithError("no built game folder");
        return;
    }
    std::ifstream in(fs::path(FELMORA_SOURCE_DIR) / "tests/scripts/first_region.txt");
    std::stringstream text;
    text << in.rdbuf();
    app::ScriptError error;
    const auto script = app::parse_script(text.str(), error);
    if (!script) {
        state.SkipWithError("the walk's script does not parse");
        return;
    }
    double game_ms = 0, wall_ms = 0, presents = 0;
    for (auto _ : state) {
        // The walk starts as a first run does, on a fresh folder each time.
        const Folder folder("felmora-bench-walk", false);
        const fs::path shots = folder.dir / "shots";
        app::HeadlessGame game(folder.dir);
        game.start(script->seed, false);
        std::ostringstream out;
        const long long t = now_us();
        if (!app::run_script(*script, game, out, shots, error)) {
            state.SkipWithError(("the walk failed at line " + std::to_string(error.line)).c_str());
            return;
        }
        const double wall = static_cast<double>(now_us() - t) / 1e3;
        state.SetIterationTime(wall / 1e3);
        wall_ms += wall;
        game_ms += static_cast<double>(game.runner.now());
        presents += static_cast<double>(game.screen.presents());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["game_ms"] = game_ms / n;
    state.counters["presents"] = presents / n;
    state.counters["game_time_per_wall_time"] = game_ms / wall_ms;
}

}  // namespace

BENCHMARK(Startup_FirstPicture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(FirstRegion_Walk)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
