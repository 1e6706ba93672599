// The player's files (a save slot, the save list, the system file and the font settings) are
// replaced whole or not at all: a writer killed at any moment leaves the old file or the new one,
// never a mixture or nothing, and a write that fails (a full disk, a folder the game may not
// write) leaves the old file whole and the player is told.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <random>
#include <string>

#include "app/headless.h"
#include "field_fixture.h"
#include "frame/tick.h"
#include "party/party.h"
#include "platform/game_folder.h"
#include "platform/image_io.h"
#include "platform/keys.h"
#include "save/save.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// One of the player's files: how the game writes it and reads it, and two states of the game
// that give two different files (different on every line that can differ, and for the files
// whose length varies the new one longer, so a cut-off or mixed file passes for neither).
struct PlayerFile {
    const char* name;  // the game's name of the file
    const char* path;  // its name on disk
    std::function<void(Game&, bool newer)> set;
    std::function<bool(Game&)> write;
    std::function<bool(Game&)> read;
};

const std::array<PlayerFile, 4>& player_files() {
    static const std::array<PlayerFile, 4> files = {{
        {"Save1", "Save1",
         [](Game& g, bool newer) {
             g.party.member_name[0] = newer ? "ながいなまえのゆうしゃ" : "オト";
             g.party.level = {newer ? 40 : 3, 2, 2, 2};
             g.party.money = newer ? 1234567 : 128;
             g.party.party_size = 4;
             g.field.current_map = newer ? 41 : 12;
             g.field.hero_x = newer ? 30 : 20;
             g.field.hero_y = 20;
         },
         [](Game& g) { return save::filesave(g, "Save1"); },
         [](Game& g) { return save::fileload(g, "Save1"); }},
        {"Savelist.", "Savelist",
         [](Game& g, bool newer) {
             g.save.slot_level = {newer ? 40 : 3, save::kEmptySlot, newer ? 7 : save::kEmptySlot};
             g.save.slot_map = {newer ? 41 : 12, save::kEmptySlot, newer ? 3 : save::kEmptySlot};
         },
         [](Game& g) { return save::セーブ一覧書き込み(g); },
         [](Game& g) { return save::セーブ一覧読み込み(g); }},
        {"System.", "System",
         [](Game& g, bool newer) {
             g.frame.speed_setting = newer ? 2 : 1;
             g.save.bonus_unlocked = newer ? 1 : 0;
             g.save.note_coins = newer ? 12000 : 3;
         },
         [](Game& g) { return save::システムファイル書き込み(g, 0); },
         [](Game& g) { return save::システムファイル読み込み(g); }},
        {"fontcfg.txt", "fontcfg.txt",
         [](Game& g, bool newer) {
             g.gfx.font_choice = newer ? 2 : 0;
             g.gfx.font_offset_x = newer ? -10 : 1;
             g.save.export_drive = newer ? "USBメモリー" : "A";
         },
         [](Game& g) { return save::フォント設定書き込み(g); },
         [](Game& g) { return save::フォント設定読み込み(g); }},
    }};
    return files;
}

std::string bytes_of(const fs::path& path) {
    return platform::read_file(path).value_or("<missing>");
}

// A game folder holding the old version of one of the player's files, and the bytes of both.
struct Versions {
    testing_support::TempDir dir{"killsafe"};
    app::HeadlessGame game{dir.path()};
    std::string old_bytes, new_bytes;

    explicit Versions(const PlayerFile& f) {
        f.set(game.game, true);
        EXPECT_TRUE(f.write(game.game));
        new_bytes = bytes_of(file(f));
        f.set(game.game, false);
        EXPECT_TRUE(f.write(game.game));
        old_bytes = bytes_of(file(f));
        EXPECT_NE(old_bytes, new_bytes);
    }
    fs::path file(const PlayerFile& f) const { return dir.path() / f.path; }
};

// Waits for a child and gives its exit code (-1 when it did not exit by itself).
int exit_code(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// ---- Killed while writing --------------------------------------------------------------------

// How long one write of f takes on this machine, in microseconds (the median of a few), so the
// kills below spread over whole writes on a fast machine and under the sanitizers alike.
int write_micros(const PlayerFile& f, Game& g) {
    std::array<long long, 7> times{};
    for (auto& t : times) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(f.write(g));
        t = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                  start)
                .count();
    }
    std::sort(times.begin(), times.end());
    return static_cast<int>(std::max<long long>(times[times.size() / 2], 1));
}

TEST(KillSafeFiles, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
    constexpr int kSeeds = 60;
    for (const PlayerFile& f : player_files()) {
        Versions v(f);
        const int one_write = write_micros(f, v.game.game);
        f.set(v.game.game, false);
        ASSERT_TRUE(f.write(v.game.game));
        int olds = 0, news = 0, mid_write = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            // The child writes the new and the old version in turn until it is killed: on even
            // seeds somewhere from its start, on odd ones from the end of its first write (the new
            // version), within three writes' time as the parent measured it. The child tells each
            // step through a pipe, so a slow first write in a fresh process moves nothing.
            std::mt19937 rng(static_cast<unsigned>(seed));
            const auto delay = std::uniform_int_distribution<int>(0, 3 * one_write)(rng);
            int started[2];
            ASSERT_EQ(pipe(started), 0);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                close(started[0]);
                const char go = 1;
                if (write(started[1], &go, 1) != 1) _exit(4);
                for (bool newer = true;; newer = !newer) {
                    f.set(v.game.game, newer);
                    if (!f.write(v.game.game)) _exit(3);
                    if (write(started[1], &go, 1) != 1) _exit(4);
                }
            }
            close(started[1]);
            char go = 0;
            ASSERT_EQ(read(started[0], &go, 1), 1) << f.name << ": the writer did not start";
            if (seed % 2 == 1) {
                ASSERT_EQ(read(started[0], &go, 1), 1) << f.name << ": the first write failed";
            }
            usleep(static_cast<useconds_t>(delay));
            kill(child, SIGKILL);
            close(started[0]);
            ASSERT_EQ(exit_code(child), -1) << f.name << ": the writer failed on its own";

            const std::string now = bytes_of(v.file(f));
            const bool whole = now == v.old_bytes || now == v.new_bytes;
            ASSERT_TRUE(whole) << f.name << " after a kill at " << delay << " us (seed " << seed
                               << "): " << now.size() << " bytes, neither the old ("
                               << v.old_bytes.size() << ") nor the new (" << v.new_bytes.size()
                               << ")";
            (now == v.old_bytes ? olds : news) += 1;
            fs::path temp = v.file(f);
            temp += ".tmp";
            if (fs::exists(temp)) ++mid_write;
            // Whatever the kill left, the file reads and the next write goes through.
            EXPECT_TRUE(f.read(v.game.game)) << f.name;
            f.set(v.game.game, false);
            ASSERT_TRUE(f.write(v.game.game)) << f.name << " after a kill, seed " << seed;
            ASSERT_EQ(bytes_of(v.file(f)), v.old_bytes);
        }
        // The kills fell on both sides of the replacement, and some inside a write.
        std::cout << f.name << ": " << kSeeds << " kills, " << olds << " left the old file, "
                  << news << " the new, " << mid_write << " fell inside a write\n";
        EXPECT_GT(olds, 0) << f.name;
        EXPECT_GT(news, 0) << f.name;
    }
}

// ---- Writes that fail ------------------------------------------------------------------------

// Runs body in a child process and gives its exit code; body returns what the child exits with.
int in_child(const std::function<int()>& body) {
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) _exit(body());
    return exit_code(child);
}

// The disk is full: no file may grow past a few bytes (the write fails, as it would with ENOSPC).
void fill_the_disk() {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{16, 16};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// The folder may not be written: as root, which may write anywhere, the child becomes nobody.
bool forbid_writing(const fs::path& dir) {
    if (chmod(dir.c_str(), 0555) != 0) return false;
    if (geteuid() == 0) return setgid(65534) == 0 && setuid(65534) == 0;
    return true;
}

TEST(KillSafeFiles, AFullDiskOrAReadOnlyFolderLeavesTheOldFileWhole) {
    struct Fault {
        const char* name;
        std::function<bool(const fs::path&)> make;
    };
    const Fault faults[] = {
        {"a full disk", [](const fs::path&) { return fill_the_disk(), true; }},
        {"a read-only folder", forbid_writing},
    };
    for (const Fault& fault : faults) {
        for (const PlayerFile& f : player_files()) {
            Versions v(f);
            // The folder must be open to the child's user for the read-only case.
            fs::permissions(v.dir.path(), fs::perms::all);
            const int code = in_child([&] {
                if (!fault.make(v.dir.path())) return 4;
                f.set(v.game.game, true);
                return f.write(v.game.game) ? 1 : 0;
            });
            chmod(v.dir.path().c_str(), 0755);
            EXPECT_EQ(code, 0) << f.name << " with " << fault.name
                               << (code == 1 ? ": the write claimed success" : "");
            EXPECT_EQ(bytes_of(v.file(f)), v.old_bytes) << f.name << " with " << fault.name;
            fs::path temp = v.file(f);
            temp += ".tmp";
            EXPECT_FALSE(fs::exists(temp)) << f.name << " with " << fault.name;
        }
    }
}

// The player hears the buzz and reads why, and the game goes on.
TEST(KillSafeFiles, ASaveOnAFullDiskIsRefusedAndSaid) {
    testing_support::FieldGame fg("fulldisk");
    Game& g = fg.g;
    g.party.member_name[0] = "オト";
    g.party.level = {9, 3, 3, 3};
    g.party.party_size = 4;
    g.field.current_map = 12;
    ASSERT_TRUE(save::filesave(g, "Save1"));
    const std::string before = bytes_of(fg.dir.path() / "Save1");
    const int code = in_child([&] {
        g.dialogue.select_context = 7;  // the save list
        frame::アイテム一覧(g);
        frame::総合(g, frame::GameMode::menu);
        testing_support::sounds_heard(fg.game.audio);
        fill_the_disk();
        fg.game.tap(platform::vk::kEnter);
        const bool buzzed = testing_support::sounds_heard(fg.game.audio) ==
                            std::vector<std::string>{"wave se/Buzzer.wav"};
        const bool told = g.gfx.s.Msgbx3.visible;
        const bool stays = g.frame.game_mode == 3 && g.dialogue.select_context == 7;
        return buzzed && told && stays ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(bytes_of(fg.dir.path() / "Save1"), before);
}

TEST(KillSafeFiles, FirstRunSettingsOnAFullDiskAreRefusedAndSaid) {
    testing_support::TempDir dir("fullfirstrun");
    testing_support::write_fixture_game(dir.path());
    testing_support::write_attr(dir.path());
    testing_support::write_music(dir.path());
    platform::Image black{800, 544, std::vector<std::uint32_t>(800 * 544, 0)};
    for (const char* name : {"author.", "title."}) {
        platform::GameFolder(dir.path())
            .write_bytes(std::string("graphic\\event\\") + name, platform::encode_bmp(black));
    }
    app::HeadlessGame game(dir.path());
    ASSERT_TRUE(game.start(1, false));
    ASSERT_EQ(game.game.dialogue.select_context, 12);  // the settings screen
    const int code = in_child([&] {
        fill_the_disk();
        game.tap(platform::vk::kEnter);  // the speed
        testing_support::sounds_heard(game.audio);
        game.tap(platform::vk::kEnter);  // the font: the files are written, or not
        const auto heard = testing_support::sounds_heard(game.audio);
        const bool buzzed =
            std::find(heard.begin(), heard.end(), "wave se/Buzzer.wav") != heard.end();
        const bool told = game.game.gfx.s.Msgbx3.visible;
        const bool goes_on = game.game.frame.game_mode == 4 && game.game.frame.scene_id == 1;
        return buzzed && told && goes_on ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(fs::exists(dir.path() / "System"));
    EXPECT_FALSE(fs::exists(dir.path() / "fontcfg.txt"));
}

}  // namespace
