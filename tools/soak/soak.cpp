#include "soak.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/headless.h"
#include "field/field_state.h"
#include "field/pathfind.h"
#include "frame/game.h"
#include "platform/keys.h"

namespace soak {

namespace fs = std::filesystem;
namespace vk = platform::vk;

namespace {

// The id ranges of the master tables: items 0..46, weapons 0..13, armour 0..9, accessories 0..8.
constexpr int kLastItem = 46, kLastWeapon = 13, kLastArmour = 9, kLastAccessory = 8;

// The modes that wait for the player: the key wait, the menus and the field at rest.
bool waits_for_player(int mode) {
    return mode == 2 || mode == 3 || mode == 5;
}

std::string member(std::size_t m) {
    return "member " + std::to_string(m) + ": ";
}

// A scratch game folder sharing the built game's sub-folders (pictures, maps, music, sounds) and
// none of the player's files; removed with the object.
class ScratchFolder {
  public:
    ScratchFolder(const fs::path& built, std::uint64_t seed) {
        std::random_device rd;
        path_ = fs::temp_directory_path() /
                ("felmora-soak-" + std::to_string(seed) + "-" + std::to_string(rd()));
        fs::create_directories(path_);
        for (const auto& entry : fs::directory_iterator(built)) {
            if (!entry.is_directory() || entry.path().filename() == "screenshots") continue;
            fs::create_directory_symlink(fs::absolute(entry.path()),
                                         path_ / entry.path().filename());
        }
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

std::uint64_t fingerprint(const platform::Frame& f) {
    std::uint64_t h = 1469598103934665603ULL;
    for (const std::uint32_t p : f.pixels) h = (h ^ p) * 1099511628211ULL;
    return h;
}

}  // namespace

std::vector<std::string> broken_invariants(const Game& g) {
    std::vector<std::string> out;
    const field::FieldState& f = g.field;
    const party::PartyState& p = g.party;

    // The hero: inside the map, and in field mode never where he cannot stand.
    if (f.current_map >= 1 && f.map_width > 0) {
        if (f.hero_x < 0 || f.hero_y < 0 || f.hero_x >= f.map_width || f.hero_y >= f.map_height) {
            out.push_back("the hero at (" + std::to_string(f.hero_x) + ", " +
                          std::to_string(f.hero_y) + ") is outside map " +
                          std::to_string(f.current_map) + " of " + std::to_string(f.map_width) +
                          " x " + std::to_string(f.map_height));
        } else if (g.frame.game_mode == 5) {
            const int a = f.attr_of(f.cell(f.hero_x, f.hero_y));
            const bool allowed = !(a == field::kWall || (a == field::kWater && f.dive == 0) ||
                                   (a == field::kClimbableWall && f.wall_walk == 0));
            const std::string at = " at (" + std::to_string(f.hero_x) + ", " +
                                   std::to_string(f.hero_y) + ") of map " +
                                   std::to_string(f.current_map);
            if (!allowed) {
                out.push_back("the hero stands on a cell of attribute " + std::to_string(a) + at);
            }
            if (f.person_at(f.hero_x, f.hero_y)) out.push_back("the hero stands on a person" + at);
        }
    }

    // The members: HP and MP inside 0..max, equipment of the tables.
    for (std::size_t m = 0; m < 4; ++m) {
        if (p.hp[m] < 0 || p.hp[m] > p.max_hp[m]) {
            out.push_back(member(m) + "HP " + std::to_string(p.hp[m]) + " outside 0.." +
                          std::to_string(p.max_hp[m]));
        }
        if (p.mp[m] < 0 || p.mp[m] > p.max_mp[m]) {
            out.push_back(member(m) + "MP " + std::to_string(p.mp[m]) + " outside 0.." +
                          std::to_string(p.max_mp[m]));
        }
        if (p.weapon[m] < 0 || p.weapon[m] > kLastWeapon || p.armour[m] < 0 ||
            p.armour[m] > kLastArmour || p.accessory[m] < 0 || p.accessory[m] > kLastAccessory) {
            out.push_back(member(m) + "equipment " + std::to_string(p.weapon[m]) + ", " +
                          std::to_string(p.armour[m]) + ", " + std::to_string(p.accessory[m]) +
                          " outside the tables");
        }
    }
    for (std::size_t i = 0; i < p.item_box.size(); ++i) {
        if (p.item_box[i] < 0 || p.item_box[i] > kLastItem) {
            out.push_back("item slot " + std::to_string(i) + " holds " +
                          std::to_string(p.item_box[i]) + ", not an item");
        }
    }
    if (p.money < 0 || p.money > kMostMoney) {
        out.push_back("money " + std::to_string(p.money) + " outside 0.." +
                      std::to_string(kMostMoney));
    }
    return out;
}

constexpr int kArrows[] = {vk::kUp, vk::kRight, vk::kDown, vk::kLeft};

int Player::toward_goal(const Game& g) {
    const field::FieldState& f = g.field;
    const bool arrived = f.hero_x == goal_x_ && f.hero_y == goal_y_;
    // Put somewhere else since the last step (an exit, a scene, a rest): the goal is spent, even
    // when it is on the same map (an exit into a house that puts the party back outside).
    const bool moved = std::abs(f.hero_x - last_x_) + std::abs(f.hero_y - last_y_) > 1;
    last_x_ = f.hero_x;
    last_y_ = f.hero_y;
    if (goal_map_ != f.current_map || arrived || moved || goal_steps_ > 400) {
        if (f.event_count <= 0) return 0;
        // The farthest of three event positions drawn at random: the party leaves the places it
        // has just been to (the door of the house next to where a new game starts) more often.
        int best = -1;
        for (int draw = 0; draw < 3; ++draw) {
            const auto k = static_cast<std::size_t>(below(f.event_count));
            const int d = std::abs(f.event_x[k] - f.hero_x) + std::abs(f.event_y[k] - f.hero_y);
            if (d > best) {
                best = d;
                goal_x_ = f.event_x[k];
                goal_y_ = f.event_y[k];
            }
        }
        goal_map_ = f.current_map;
        goal_steps_ = 0;
    }
    const auto path = field::path_to(g, goal_x_, goal_y_);
    if (!path || path->empty()) {
        goal_map_ = 0;  // another goal next time
        return 0;
    }
    ++goal_steps_;
    return kArrows[path->front()];
}

bool HangWatch::hung(std::int64_t now, int mode, const std::function<std::uint64_t()>& picture) {
    if (waits_for_player(mode)) {
        changed_ms_ = looked_ms_ = now;
        shown_.reset();
        return false;
    }
    if (now < next_look_ms_) return false;
    const std::uint64_t fp = picture();
    if (fp != shown_) {
        shown_ = fp;
        changed_ms_ = now;
    }
    looked_ms_ = now;
    next_look_ms_ = now + 1000;
    return still_ms() > kHungAfterMs;
}

Action Player::next(const Game& g) {
    // Other keys: the ones the game knows a use for elsewhere, and some it has no use for.
    static constexpr int kOthers[] = {vk::kEscape, vk::kSpace, 'A', 'Z', '1', 9 /* Tab */, 255};
    Action a;
    if (g.frame.game_mode == 5 && below(4) != 0) {
        if (const int key = toward_goal(g)) {
            a.key = key;
            return a;
        }
    }
    const int roll = below(100);
    if (roll < 55) {
        if (arrow_ == 0 || below(4) == 0) arrow_ = kArrows[below(4)];
        a.key = arrow_;
    } else if (roll < 82) {
        a.key = vk::kEnter;
    } else if (roll < 92) {
        a.key = vk::kShift;
    } else {
        a.key = kOthers[below(static_cast<int>(std::size(kOthers)))];
    }
    // Mostly taps; now and then a key held long enough to repeat (a walk along a corridor).
    a.hold_ticks = below(10) < 7 ? 1 : 2 + below(30);
    const int rest = below(10);
    a.idle_ticks = rest < 6 ? 0 : rest < 9 ? 1 + below(5) : 6 + below(60);
    return a;
}

Report run(const Options& o, std::ostream* log) {
    Report r;
    ScratchFolder folder(o.built_game, o.seed);
    Player player(o.seed * 0x9E3779B97F4A7C15ULL + 1);
    std::unique_ptr<app::HeadlessGame> game;
    std::ostringstream recording;
    HangWatch watch;

    auto start = [&]() -> bool {
        if (game) r.game_ms += game->runner.now();
        game.reset();
        game = std::make_unique<app::HeadlessGame>(folder.path());
        recording.str("");
        const std::uint64_t seed = o.seed * 1000 + static_cast<std::uint64_t>(r.games);
        game->runner.record_to(&recording, seed);
        ++r.games;
        watch.reset();
        try {
            game->start(seed, false);
        } catch (const GameError& e) {
            r.faults.push_back({r.ticks, 0, std::string("start-up: ") + e.what(), {}});
            return false;
        }
        return true;
    };

    // Notes a fault with the recording of this game so far; the game is then started afresh.
    auto fault = [&](const std::string& what) {
        Fault flt{r.ticks, game->runner.now(), what, {}};
        if (!o.fault_dir.empty()) {
            game->runner.end_recording();
            std::error_code ec;
            fs::create_directories(o.fault_dir, ec);
            flt.recording = o.fault_dir / ("fault-" + std::to_string(o.seed) + "-" +
                                           std::to_string(r.faults.size() + 1) + ".txt");
            std::ofstream(flt.recording) << "# " << what << '\n' << recording.str();
        }
        if (log)
            *log << "fault at tick " << r.ticks << " (game time " << flt.game_ms << " ms): " << what
                 << '\n';
        r.faults.push_back(std::move(flt));
    };

    // One tick and the checks after it; false when the game has to start again.
    auto step = [&]() -> bool {
        try {
            game->tick();
        } catch (const GameError& e) {
            fault(std::string("the game stopped: ") + e.what());
            return false;
        }
        ++r.ticks;
        const Game& g = game->game;
        const int mode = g.frame.game_mode;
        ++r.mode_ticks[mode];
        if (mode == 5) ++r.field_ticks[g.field.current_map];
        if (mode == 4) ++r.scene_ticks[g.frame.scene_id];
        if (const auto broken = broken_invariants(g); !broken.empty()) {
            std::string what;
            for (const std::string& b : broken) what += (what.empty() ? "" : "; ") + b;
            fault(what);
            return false;
        }
        if (watch.hung(game->runner.now(), mode, [&] { return fingerprint(game->frame()); })) {
            fault("game_mode " + std::to_string(mode) + " (scene " +
                  std::to_string(g.frame.scene_id) + ", step " +
                  std::to_string(g.frame.scene_step) + ") went on for " +
                  std::to_string(watch.still_ms() / 1000) +
                  " s of game time without a new picture");
            return false;
        }
        if (g.quit_code >= 0) return false;  // the game ended itself: a new one starts
        return true;
    };

    if (!start()) return r;
    std::int64_t next_report = o.report_every;
    while (r.ticks < o.ticks && static_cast<int>(r.faults.size()) < o.most_faults) {
        const Action a = player.next(game->game);
        bool alive = true;
        game->runner.press(a.key);
        ++r.keys;
        for (int i = 0; i < a.hold_ticks && alive && r.ticks < o.ticks; ++i) alive = step();
        if (alive) game->runner.release(a.key);
        for (int i = 0; i < a.idle_ticks && alive && r.ticks < o.ticks; ++i) alive = step();
        if (!alive && !start()) break;
        if (log && r.ticks >= next_report) {
            const Game& g = game->game;
            *log << r.ticks << " ticks, " << r.games << " games, " << r.field_ticks.size()
                 << " maps walked, " << r.faults.size() << " faults; now game_mode "
                 << g.frame.game_mode << ", scene " << g.frame.scene_id << " step "
                 << g.frame.scene_step << ", map " << g.field.current_map << "\n";
            next_report += o.report_every;
        }
    }
    if (game) r.game_ms += game->runner.now();
    return r;
}

}  // namespace soak
