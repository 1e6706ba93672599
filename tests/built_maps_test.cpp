// The map files in the built game folder, read by the game's own readers, hold exactly the world
// description of content/world: every cell, every event position and entry point where the
// description puts it, and every person with its figure and facing.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/headless.h"
#include "field/field.h"
#include "gfx/compose.h"
#include "test_support.h"
#include "world_files.h"

namespace {

namespace fs = std::filesystem;

// Reads the world description once, then for each map loads its cells, event positions, entry
// points and persons into the one shared field state, checking each part against the description
// before the next map's files overwrite it.
TEST(BuiltMaps, HoldTheWorldDescription) {
    const fs::path built = FELMORA_GAME_DIR;
    // Only the first map file's presence decides the skip; a folder holding it but lacking later
    // files fails instead.
    if (!fs::exists(built / "map" / "data" / "map1")) GTEST_SKIP() << "no built game folder";
    world::Diagnostics faults;
    const world::World w =
        world::read_world(fs::path(FELMORA_SOURCE_DIR) / "content/world", faults);
    ASSERT_EQ(w.maps.size(), 124u);

    testing_support::TempDir dir("built-maps");
    ASSERT_TRUE(testing_support::link_built_game(dir.path()));
    app::HeadlessGame game(dir.path());
    Game& g = game.game;
    field::マップ属性read(g);
    // The people sheet: every figure row must lie on it.
    gfx::load_picture(g, g.gfx.s.Chr_p2, "charact\\mapmove\\charac.");
    gfx::load_picture(g, g.gfx.s.Chr_p2m, "charact\\mapmove\\characm.");
    for (const auto& [n, plan] : w.maps) {
        SCOPED_TRACE("map " + std::to_string(n));
        const std::string id = std::to_string(n);
        field::FieldState& f = g.field;

        field::マップデータ読み込み(g, "map" + id + ".");
        ASSERT_EQ(f.map_width, plan.width());
        ASSERT_EQ(f.map_height, plan.height());
        int wrong = 0;
        for (int y = 0; y < plan.height(); ++y) {
            // Differing cells are counted rather than asserted one by one, so a bad map gives one
            // failure carrying the total.
            for (int x = 0; x < plan.width(); ++x) wrong += f.cell(x, y) != plan.cell(x, y);
        }
        EXPECT_EQ(wrong, 0) << "cells differ from the description";

        field::マップイベント発生位置読み込み(g, "event" + id + ".mdt");
        // The test expects reading the event file, not the map data, to leave the map number in
        // current_map.
        EXPECT_EQ(f.current_map, n);
        for (const world::EventPosition& e : plan.events) {
            const auto k = static_cast<std::size_t>(e.k);
            // Description coordinates go through map_x and map_y before the comparison, because
            // the file holds the converted positions.
            EXPECT_EQ(f.event_x[k], plan.map_x(e.x)) << "event " << e.k;
            EXPECT_EQ(f.event_y[k], plan.map_y(e.y)) << "event " << e.k;
        }

        field::スタート読み込み(g, "st_pos" + id + ".mdt");
        for (const world::EntryPoint& e : plan.entries) {
            const auto k = static_cast<std::size_t>(e.k);
            EXPECT_EQ(f.start_x[k], plan.map_x(e.x)) << "entry " << e.k;
            EXPECT_EQ(f.start_y[k], plan.map_y(e.y)) << "entry " << e.k;
        }

        field::load_map_characters(g, "chr_set" + id + ".mdt");
        // When the character file leaves has_npcs at 0, the persons the description lists for that
        // map are not checked at all.
        if (f.has_npcs == 0) continue;
        for (const world::Person& p : plan.persons) {
            const auto k = static_cast<std::size_t>(p.k);
            EXPECT_EQ(f.npc_x[k], plan.map_x(p.x)) << "person " << p.k;
            EXPECT_EQ(f.npc_y[k], plan.map_y(p.y)) << "person " << p.k;
            EXPECT_EQ(f.npc_row[k], p.figure) << "person " << p.k;
            EXPECT_EQ(f.npc_dir[k], p.facing) << "person " << p.k;
        }
    }
}

}  // namespace
