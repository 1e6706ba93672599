// The world checker on small fixture worlds (tests/fixtures/), each broken in one way, and the
// reader on single statements.
#include <gtest/gtest.h>

#include <string>

#include "check.h"
#include "world_files.h"

namespace {

using world::Diagnostics;

// The fixtures are small worlds, each broken in one way, while kWorld is the real world directory,
// which the tests use only for its tile catalogue.
const std::string kFixtures = WORLDCHECK_FIXTURES;
const std::string kWorld = WORLD_DIR;

// Each fixture is read with the real tiles.txt rather than a copy of its own, so tile classes and
// fits match the game's. Reading and checking write into one Diagnostics, so reader faults and
// check faults come back together.
Diagnostics check_fixture(const std::string& name, bool require_all = false) {
    Diagnostics d;
    const world::World w = world::read_world(kFixtures + "/" + name, d, kWorld + "/tiles.txt");
    world::check_world(w, world::CheckOptions{require_all}, d);
    return d;
}

// Both location and message match by substring, and warnings are skipped. An empty `where` matches
// any location, as RequireAllMakesMissingMapsAFault relies on.
bool has_fault(const Diagnostics& d, const std::string& where, const std::string& message) {
    for (const auto& x : d) {
        if (!x.warning && x.where.find(where) != std::string::npos &&
            x.message.find(message) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Writes every diagnostic, warnings included, one per line, to show in a failing expectation.
std::string dump(const Diagnostics& d) {
    std::string s;
    for (const auto& x : d) s += x.print() + "\n";
    return s;
}

// check_tables needs no world at all, and any diagnostic it reports fails this test, even a
// warning.
TEST(WorldTables, AgreeWithEachOther) {
    Diagnostics d;
    world::check_tables(d);
    EXPECT_TRUE(d.empty()) << dump(d);
}

TEST(WorldTiles, CatalogueReadsWithoutFaults) {
    Diagnostics d;
    const world::World w = world::read_world(kFixtures + "/good", d, kWorld + "/tiles.txt");
    EXPECT_EQ(world::fault_count(d), 0) << dump(d);
    // Tile 75 must exist and have the class box_open before the fit checks below mean anything:
    // box_open fits onto box, and floor does not fit onto floor.
    ASSERT_NE(w.tiles.find(75), nullptr);
    EXPECT_EQ(w.tiles.find(75)->tile_class, "box_open");
    EXPECT_TRUE(w.tiles.fits_onto("box_open", "box"));
    EXPECT_FALSE(w.tiles.fits_onto("floor", "floor"));
}

// The good fixture holds 2 of the 124 maps. Without require_all, the 122 absent ones must give a
// single warning with that count and no fault.
TEST(WorldCheck, GoodFixturePassesWithMissingMapsAsWarning) {
    const Diagnostics d = check_fixture("good");
    EXPECT_EQ(world::fault_count(d), 0) << dump(d);
    bool counted = false;
    for (const auto& x : d) {
        if (x.warning && x.message.find("122 of 124 map files are missing") != std::string::npos) {
            counted = true;
        }
    }
    EXPECT_TRUE(counted) << dump(d);
}

// The same fixture with require_all turns the same message into a fault. The empty location
// accepts it wherever it is reported.
TEST(WorldCheck, RequireAllMakesMissingMapsAFault) {
    const Diagnostics d = check_fixture("good", true);
    EXPECT_TRUE(has_fault(d, "", "122 of 124 map files are missing")) << dump(d);
}

struct BrokenCase {
    const char* fixture;
    const char* where;
    const char* message;
};

class BrokenWorld : public ::testing::TestWithParam<BrokenCase> {};

// Each case needs at least one fault overall, plus one fault whose location and message contain
// the case's texts. A fixture can appear in several cases, one for each fault it must produce;
// treasure_twice, for example, must yield three.
TEST_P(BrokenWorld, NamesTheFault) {
    const BrokenCase& c = GetParam();
    const Diagnostics d = check_fixture(c.fixture);
    EXPECT_GT(world::fault_count(d), 0);
    EXPECT_TRUE(has_fault(d, c.where, c.message))
        << "expected " << c.where << ": " << c.message << "\ngot:\n"
        << dump(d);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, BrokenWorld,
    ::testing::Values(
        BrokenCase{"unknown_legend", "map007.txt:18", "unknown legend character 'X'"},
        BrokenCase{"ragged", "map007.txt:17", "ragged layout"},
        BrokenCase{"outside", "map007.txt:27", "event position 1 at 30 2 is outside the layout"},
        BrokenCase{"too_large", "map007.txt", "at most 301 x 301 fit"},
        BrokenCase{"margin", "map007.txt:18", "closer than 12 columns or 9 rows"},
        BrokenCase{"missing_event_entry", "map 7 event 1", "which map007.txt lacks"},
        BrokenCase{"missing_event_entry", "map 7 entry 0",
                   "exit 12 places the party at entry point 0"},
        BrokenCase{"way_back", "map007.txt:28", "is not next to the way back to map 5"},
        BrokenCase{"exit_wall", "map007.txt:26", "cannot be walked on"},
        BrokenCase{"zone_music", "map007.txt:5", "disagrees with the zone table"},
        BrokenCase{"zone_music", "map007.txt", "no `music` statement"},
        BrokenCase{"treasure_twice", "map016.txt:29", "treasure 23 placed twice"},
        BrokenCase{"treasure_twice", "map007.txt:27", "treasure 23 is not placed"},
        BrokenCase{"treasure_twice", "map016.txt:29", "treasure 4 is not placed"},
        BrokenCase{"tile_fit", "map016.txt:28", "obstacle for the arm saw"},
        BrokenCase{"tile_fit", "map016.txt:28", "the patch writes 23 (floor) onto planned 27"},
        BrokenCase{"tile_fit", "map016.txt:29", "opens into a box"},
        BrokenCase{"progression_stage", "progression.txt:2", "uses wallwalk before its stage"},
        BrokenCase{"progression_way", "progression.txt:2",
                   "exit 21 does not leave map 9: the condition"},
        BrokenCase{"progression_reach", "progression.txt:2", "treasure 4 cannot be reached"},
        BrokenCase{"progression_gate", "progression.txt:2",
                   "exit 38 does not leave map 13: event position 2 is still closed"},
        BrokenCase{"progression_chips", "progression.txt:5",
                   "stage 1 costs 1 chips, but only 0 are held"},
        BrokenCase{"progression_floor", "progression.txt:2", "the lift has floors 0 to 4"}),
    [](const ::testing::TestParamInfo<BrokenCase>& case_info) {
        // Names pair the fixture with the case index because fixtures repeat and gtest names must
        // be unique, e.g. zone_music_9 and zone_music_10.
        return std::string(case_info.param.fixture) + "_" + std::to_string(case_info.index);
    });

// ---- The reader on single statements -----------------------------------------------------------

struct StatementCase {
    const char* statement;
    // Matched as a substring of a fault's message.
    const char* message;  // "" when the statement is well formed
};

class MapStatement : public ::testing::TestWithParam<StatementCase> {};

TEST_P(MapStatement, IsReadOrRefused) {
    const StatementCase& c = GetParam();
    const std::string text =
        std::string("map 7\nlegend\n. 15\nend\nlayout\n...\n...\nend\n") + c.statement + "\n";
    Diagnostics d;
    world::parse_map(text, "map007.txt", d);
    // A well-formed statement must produce nothing at all, not even a warning.
    if (*c.message == '\0') {
        EXPECT_TRUE(d.empty()) << dump(d);
    } else {
        EXPECT_TRUE(has_fault(d, "map007.txt:9", c.message)) << dump(d);
    }
}

// The refused cases each break one rule: a number out of range, a missing or unknown word, or an
// unknown theme or statement. The last case shows that an indented comment is skipped.
INSTANTIATE_TEST_SUITE_P(
    Statements, MapStatement,
    ::testing::Values(StatementCase{"event 3 1 1 exit 12 patch a door", ""},
                      StatementCase{"entry 0 1 1 down exit 4 warp the square", ""},
                      StatementCase{"person 0 fig 3 left 2 1 the monkey", ""},
                      StatementCase{"event 101 1 1 unused", "outside 0..100"},
                      StatementCase{"event 2 1 1 treasure", "`treasure` needs a number"},
                      StatementCase{"event 2 1 1 obstacle axe", "saw, pick or key"},
                      StatementCase{"entry 0 1 1 sideways exit 4", "`entry` needs K X Y FACING"},
                      StatementCase{"entry 0 1 1 up", "does not say why"},
                      StatementCase{"person 31 fig 0 up 1 1", "outside 0..30"},
                      StatementCase{"theme jungle", "unknown theme"},
                      StatementCase{"teleport 3", "unknown statement"},
                      StatementCase{"   # an indented comment", ""}));

// The words after `patch` are free text, so only `exit 21` and `patch` count as roles, which makes
// two.
TEST(MapReader, RolesStopAtTheComment) {
    Diagnostics d;
    const world::MapFile m = world::parse_map(
        "map 9\nlegend\n. 15\nend\nlayout\n..\nend\nevent 4 1 0 exit 21 patch the pad\n",
        "map009.txt", d);
    ASSERT_TRUE(d.empty()) << dump(d);
    ASSERT_NE(m.event(4), nullptr);
    EXPECT_EQ(m.event(4)->roles.size(), 2u);
    EXPECT_TRUE(m.event(4)->has_role("exit", 21));
    EXPECT_TRUE(m.event(4)->has_role("patch"));
    // map_x and map_y turn layout coordinates into map coordinates. Layout cell (1,0) reads the
    // legend value 15, while map cell (0,0) lies outside the layout and reads 0 because the map
    // gives no fill.
    EXPECT_EQ(m.cell(m.map_x(1), m.map_y(0)), 15);
    EXPECT_EQ(m.cell(0, 0), 0);  // outside the layout without a fill
}

// A `#` line before `map` is a comment, but inside the legend and layout blocks `#` is data. Here
// `# 7 the walls` defines `#` as tile 7, so the layout reads 7 on the diagonal and 15 elsewhere.
TEST(MapReader, AHashInsideTheBlocksIsALegendCharacter) {
    Diagnostics d;
    const world::MapFile m = world::parse_map(
        "# a comment\nmap 9\nlegend\n# 7 the walls\n. 15\nend\nlayout\n#.\n.#\nend\n", "map009.txt",
        d);
    ASSERT_TRUE(d.empty()) << dump(d);
    ASSERT_EQ(m.layout.size(), 2u);
    EXPECT_EQ(m.cell(m.map_x(0), m.map_y(0)), 7);
    EXPECT_EQ(m.cell(m.map_x(1), m.map_y(0)), 15);
    EXPECT_EQ(m.cell(m.map_x(1), m.map_y(1)), 7);
}

TEST(ProgressionReader, RefusesMalformedSteps) {
    Diagnostics d;
    const auto steps = world::parse_progression(
        "start 1 0\nexit three\nboss 1 level 12 the dragon\nuse saw 3 the wall\nuse dive\n"
        "fly 3\n",
        "progression.txt", d);
    EXPECT_EQ(steps.size(), 4u);
    EXPECT_TRUE(has_fault(d, "progression.txt:2", "`exit` is written N")) << dump(d);
    EXPECT_TRUE(has_fault(d, "progression.txt:6", "unknown step `fly`")) << dump(d);
}

}  // namespace
