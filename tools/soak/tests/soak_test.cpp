// The soak: its invariants one by one, and a short soak of two seeds on the built game folder.
#include "soak.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "app/headless.h"

namespace {

namespace fs = std::filesystem;

// A game standing on a small map of ground with a wall, water, a climbable wall and a person,
// with a party whose every value is in order.
void set_up(Game& g) {
    // Map 1 is 10 by 8 cells. Tiles 1, 2 and 3 carry the wall, water and climbable-wall attributes
    // and sit in a row at (5, 5), (6, 5) and (7, 5), and the one visible person stands at (2, 2).
    // The hero stands at (4, 4), on none of them, in mode 5, which the hang test below treats as
    // the field at rest.
    field::FieldState& f = g.field;
    f.current_map = 1;
    f.map_width = 10;
    f.map_height = 8;
    f.tile_attr[1] = field::kWall;
    f.tile_attr[2] = field::kWater;
    f.tile_attr[3] = field::kClimbableWall;
    f.set_cell(5, 5, 1);
    f.set_cell(6, 5, 2);
    f.set_cell(7, 5, 3);
    f.has_npcs = 1;
    f.npc_count = 1;
    f.npc_visible[0] = 1;
    f.npc_x[0] = 2;
    f.npc_y[0] = 2;
    f.hero_x = 4;
    f.hero_y = 4;
    g.frame.game_mode = 5;
    party::PartyState& p = g.party;
    // Member 3 at 0 HP is in order: the cases below show that HP must lie in 0..max, so a fallen
    // member passes.
    p.hp = {10, 10, 10, 0};
    p.max_hp = {10, 20, 30, 40};
    p.mp = {0, 5, 5, 5};
    p.max_mp = {5, 5, 5, 5};
    // Weapon 13, item 46 and money at kMostMoney are the largest values that pass; the cases below
    // push each one past by one and expect a fault.
    p.weapon = {13, 0, 1, 2};
    p.armour = {9, 0, 0, 0};
    p.accessory = {8, 0, 0, 0};
    p.item_box[39] = 46;
    p.money = soak::kMostMoney;
}

// Moves only the hero; every other value keeps what set_up gave it.
void place(Game& g, int x, int y) {
    g.field.hero_x = x;
    g.field.hero_y = y;
}

// Each case starts from set_up, changes one thing, and expects either no broken invariant or
// exactly one whose text holds `said`. For the money case, kMostMoney is 9408 * 9000 + 8999 =
// 84680999, so one more gives the 84681000 that the message must show.
TEST(SoakInvariants, EachBrokenInvariantIsNamed) {
    struct Case {
        const char* what;
        std::function<void(Game&)> change;
        const char* said;  // part of the message; nullptr when nothing is broken
    };
    const Case cases[] = {
        {"a party in order", [](Game&) {}, nullptr},
        {"left of the map", [](Game& g) { place(g, -1, 4); }, "outside map 1 of 10 x 8"},
        {"below the map", [](Game& g) { place(g, 4, 8); }, "outside map 1"},
        {"in a wall", [](Game& g) { place(g, 5, 5); }, "attribute 1 at (5, 5)"},
        {"in a wall while a scene moves him",
         [](Game& g) {
             place(g, 5, 5);
             // Mode 4 is a scene here, and a scene may carry the hero through a wall, so nothing
             // is reported.
             g.frame.game_mode = 4;
         },
         nullptr},
        {"in water", [](Game& g) { place(g, 6, 5); }, "attribute 3"},
        {"diving",
         [](Game& g) {
             place(g, 6, 5);
             // With dive set, standing in water passes; without it, the same cell is a fault.
             g.field.dive = 2;
         },
         nullptr},
        {"on a climbable wall", [](Game& g) { place(g, 7, 5); }, "attribute 5"},
        {"climbing",
         [](Game& g) {
             place(g, 7, 5);
             // The same holds for the climbable wall once wall_walk is set.
             g.field.wall_walk = 2;
         },
         nullptr},
        {"on a person", [](Game& g) { place(g, 2, 2); }, "on a person"},
        {"HP below 0", [](Game& g) { g.party.hp[1] = -1; }, "member 1: HP -1 outside 0..20"},
        {"HP above its max", [](Game& g) { g.party.hp[2] = 31; }, "member 2: HP 31"},
        {"MP above its max", [](Game& g) { g.party.mp[0] = 6; }, "member 0: MP 6 outside 0..5"},
        {"a weapon past the table", [](Game& g) { g.party.weapon[3] = 14; }, "member 3: equipment"},
        {"an accessory below 0", [](Game& g) { g.party.accessory[1] = -1; }, "member 1: equipment"},
        {"an item past the table", [](Game& g) { g.party.item_box[0] = 47; },
         "item slot 0 holds 47"},
        {"money below 0", [](Game& g) { g.party.money = -1; }, "money -1"},
        {"money past what a save holds", [](Game& g) { g.party.money = soak::kMostMoney + 1; },
         "money 84681000"},
        {"before any map",
         [](Game& g) {
             // Map 0 stands for no map yet, so the hero's position is not checked, even at x = -5.
             g.field.current_map = 0;
             place(g, -5, 0);
         },
         nullptr},
    };
    // Each case builds its own HeadlessGame on this folder, so no change from one case carries
    // into the next.
    const fs::path dir = fs::temp_directory_path() / "felmora-soak-invariants";
    for (const Case& c : cases) {
        app::HeadlessGame game(dir);
        set_up(game.game);
        c.change(game.game);
        const auto broken = soak::broken_invariants(game.game);
        if (c.said == nullptr) {
            // The streamed message is only built when the check fails, that is when broken is not
            // empty, so front() is only read then.
            EXPECT_TRUE(broken.empty()) << c.what << ": " << broken.front();
        } else {
            // ASSERT ends the whole test on a wrong count, which keeps broken[0] on the next line
            // in range.
            ASSERT_EQ(broken.size(), 1u) << c.what;
            EXPECT_NE(broken[0].find(c.said), std::string::npos) << c.what << ": " << broken[0];
        }
    }
}

// A run of ticks 50 ms apart in one mode, with the picture as a function of the tick.
struct HangCase {
    const char* what;
    int mode;
    // Takes the tick index and returns the fingerprint the watch sees at that tick.
    std::function<std::uint64_t(int tick)> picture;
    bool hung;  // whether the watch calls it hung within two minutes
};

// Ticks are 50 ms apart and run up to 2400, which is two minutes of game time. A picture that
// changes every 1000 ticks changes every 50 s, inside the minute, so it is not hung; one that
// changes every 1400 ticks changes every 70 s, so it is hung. Modes 0, 1 and 4 go on by
// themselves, while 2, 3 and 5 wait for the player and are never hung.
TEST(SoakHangWatch, OnlyAModeGoingOnByItselfWithOnePictureForAMinuteIsHung) {
    const HangCase cases[] = {
        {"a wipe that never changes the picture", 1, [](int) { return 7u; }, true},
        {"a scene that changes the picture every 50 s", 4,
         [](int tick) { return static_cast<std::uint64_t>(tick / 1000); }, false},
        {"a scene that changes the picture every 70 s", 4,
         [](int tick) { return static_cast<std::uint64_t>(tick / 1400); }, true},
        {"idle with nothing to run", 0, [](int) { return 1u; }, true},
        {"a key wait", 2, [](int) { return 1u; }, false},
        {"a menu", 3, [](int) { return 1u; }, false},
        {"the field at rest", 5, [](int) { return 1u; }, false},
    };
    for (const HangCase& c : cases) {
        soak::HangWatch watch;
        int hung_at = -1;
        // The loop stops at the first tick the watch reports hung, so hung_at holds that tick.
        for (int tick = 0; tick < 2400 && hung_at < 0; ++tick) {
            if (watch.hung(tick * 50, c.mode, [&] { return c.picture(tick); })) hung_at = tick;
        }
        EXPECT_EQ(hung_at >= 0, c.hung) << c.what;
        if (hung_at >= 0) {
            // The picture is looked at no more than once a second, so the hang is seen after more
            // than the minute, but no more than a second later.
            EXPECT_GT(watch.still_ms(), soak::kHungAfterMs) << c.what;
            EXPECT_LE(watch.still_ms(), soak::kHungAfterMs + 1000) << c.what;
        }
    }
    // Waiting for the player in between starts the minute again.
    soak::HangWatch watch;
    for (int tick = 0; tick < 2400; ++tick) {
        // Every 1000th tick (every 50 s) the mode is the key wait, which restarts the minute, so
        // the same picture for two minutes never counts as hung.
        const int mode = tick % 1000 == 999 ? 2 : 1;
        ASSERT_FALSE(watch.hung(tick * 50, mode, [] { return 5u; })) << tick;
    }
}

// Ten thousand ticks of random keys from the first start, for two seeds.
TEST(Soak, TenThousandTicksOfRandomKeysBreakNothing) {
    // The soak needs the built maps; without them the test is skipped rather than failed.
    if (!fs::is_directory(fs::path(FELMORA_GAME_DIR) / "map")) {
        GTEST_SKIP() << "the game folder is not built";
    }
    for (const std::uint64_t seed : {1u, 2u}) {
        soak::Options o;
        o.seed = seed;
        o.ticks = 10'000;
        o.built_game = FELMORA_GAME_DIR;
        // No log stream is passed, so no progress lines are written.
        const soak::Report r = soak::run(o);
        // The report must cover every tick asked for.
        EXPECT_EQ(r.ticks, o.ticks) << "seed " << seed;
        for (const soak::Fault& f : r.faults) {
            ADD_FAILURE() << "seed " << seed << ", tick " << f.tick << ": " << f.what;
        }
        // This is a summary on standard output only, not a check.
        std::cout << "seed " << seed << ": " << r.keys << " keys, " << r.games << " games, "
                  << r.game_ms / 1000 << " s of game time, " << r.field_ticks.size()
                  << " maps walked\n";
    }
}

}  // namespace
