// The map files: the number code, the four readers and their faults, and the set-up of a map.
#include <gtest/gtest.h>

#include "field/field.h"
#include "field/number_code.h"
#include "field_fixture.h"
#include "frame/game.h"
#include "platform/game_folder.h"

namespace {

using testing_support::FieldGame;
using testing_support::FixtureMap;

// The cases show the rule: the first character is the high digit and the last the low, in base 97,
// with ' ' as 0, '!' as 1 and '%' as 5. So "! " gives 1*97+0 = 97, and a single "%" gives 5*97+5 =
// 490.
TEST(NumberCode, DecodesFirstAndLastCharacter) {
    struct Case {
        std::string text;
        int value;
    };
    const Case cases[] = {
        {"", 0},     // empty: 0
        {"  ", 0},   // two spaces: 0, a line that must not be trimmed
        {" %", 5},   // small values start with a space
        {"! ", 97},  // the first character is the high digit
        {"!!", 98},
        {"%", 5 * 97 + 5},  // one character is both digits
        {"!x!", 98},        // the middle is never read
        {"\x7F\x7F", 95 * 97 + 95},
    };
    for (const Case& c : cases) EXPECT_EQ(field::データTO数値(c.text), c.value) << c.text;
}

// Each value up to 9408 must encode to exactly two characters and decode back; ASSERT stops at the
// first value that fails.
TEST(NumberCode, EncodesEveryValueOfTheMapFilesBack) {
    for (int v = 0; v <= 9408; ++v) {
        const std::string code = field::数値TOデータ(v);
        ASSERT_EQ(code.size(), 2U);
        ASSERT_EQ(field::データTO数値(code), v);
    }
}

class MapFilesTest : public ::testing::Test {
  protected:
    FieldGame fg{"mapfiles"};
    Game& g = fg.g;
    // Writes raw files into the fixture's game folder, over the files that FieldGame creates.
    platform::GameFolder folder{fg.dir.path()};

    // The GameError message of a set-up of map n, or "" when it succeeds.
    std::string error_of(int n) {
        try {
            field::マップ展開(g, n, 0, -1, 0);
        } catch (const GameError& e) {
            // The message is returned whole, so the cases below can search it for the file name
            // and line.
            return e.what();
        }
        return "";
    }
};

// In the fixture's rows, '#' gives kWall and '~' gives kWater; water's attribute 3 comes from the
// fixture's attribute file.
TEST_F(MapFilesTest, ReadsCellsEventsEntriesAndPeople) {
    FixtureMap m;
    m.number = 22;  // a map with people
    m.rows = {"#####", "#..~#", "#####"};
    m.events = {{1, 1}, {3, 1}};
    m.entries = {{2, 1}};
    m.npcs = {{4, 2, 2, 1}};
    fg.add(m);
    field::マップ展開(g, 22, 0, -1, 0);
    const field::FieldState& f = g.field;
    EXPECT_EQ(f.map_width, 5);
    EXPECT_EQ(f.map_height, 3);
    EXPECT_EQ(f.cell(0, 0), testing_support::kWall);
    EXPECT_EQ(f.cell(3, 1), testing_support::kWater);
    // A cell past the width reads as 0 rather than failing.
    EXPECT_EQ(f.cell(5, 1), 0);  // beyond the width
    EXPECT_EQ(f.current_map, 22);
    EXPECT_EQ(f.event_count, 2);
    EXPECT_EQ(f.event_x[1], 3);
    EXPECT_EQ(f.start_count, 1);
    EXPECT_EQ(f.start_x[0], 2);
    EXPECT_EQ(f.has_npcs, 1);
    EXPECT_EQ(f.npc_count, 1);
    EXPECT_EQ(f.npc_row[0], 4);
    EXPECT_EQ(f.npc_dir[0], 2);
    EXPECT_EQ(f.npc_visible[0], 1);
    EXPECT_EQ(f.tile_attr[testing_support::kWater], 3);
}

// Setting up map 7 after map 22 must clear the people state, including the visibility slot, not
// just the count.
TEST_F(MapFilesTest, AMapWithoutPeopleKeepsNobodyOfTheLastMap) {
    FixtureMap people;
    people.number = 22;  // a map with people
    people.rows = {"#####", "#...#", "#####"};
    people.entries = {{1, 1}};
    people.npcs = {{4, 2, 2, 1}};
    fg.add(people);
    FixtureMap empty;
    empty.number = 7;  // a map without
    empty.rows = {"#####", "#...#", "#####"};
    empty.entries = {{1, 1}};
    fg.add(empty);
    field::マップ展開(g, 22, 0, -1, 0);
    ASSERT_EQ(g.field.npc_count, 1);
    field::マップ展開(g, 7, 0, -1, 0);
    EXPECT_EQ(g.field.has_npcs, 0);
    EXPECT_EQ(g.field.npc_count, 0);
    EXPECT_EQ(g.field.npc_visible[0], 0);
}

// The header codes 0, 3 and 1 give width 3 and height 1. The row holds the code for 29, then the
// lone "%", which decodes as 490; the third cell has no characters and reads 0.
TEST_F(MapFilesTest, AShortRowLineCutsItsLastCode) {
    // Header: width 3, height 1; the row holds one whole code and one character of the next.
    const std::string map = field::数値TOデータ(0) + field::数値TOデータ(3) +
                            field::数値TOデータ(1) + "\n" + field::数値TOデータ(29) + "%\n";
    FixtureMap m;
    m.number = 7;
    m.rows = {};
    m.entries = {{0, 0}};
    fg.add(m);
    folder.write_bytes("map\\data\\map7.", map);  // over the fixture's own map file
    field::マップ展開(g, 7, 0, -1, 0);
    EXPECT_EQ(g.field.cell(0, 0), 29);
    EXPECT_EQ(g.field.cell(1, 0), 5 * 97 + 5);  // "%" as both digits
    EXPECT_EQ(g.field.cell(2, 0), 0);           // nothing left: 0
}

// The event file's own map number wins: loading map 3 leaves current_map at 7.
TEST_F(MapFilesTest, TheEventFileNamesTheMap) {
    FixtureMap m;
    m.number = 3;
    m.event_map_number = 7;
    m.rows = {"..."};
    m.entries = {{1, 0}};
    fg.add(m);
    field::マップ展開(g, 3, 0, -1, 0);
    EXPECT_EQ(g.field.current_map, 7);
}

// With no entry points, the hero moves from (9, 9) to (0, 0).
TEST_F(MapFilesTest, NoEntryPointsPutTheHeroAtTheCorner) {
    FixtureMap m;
    m.number = 4;
    m.rows = {"....", "...."};
    fg.add(m);
    g.field.hero_x = 9;
    g.field.hero_y = 9;
    fg.enter(4, 2);
    EXPECT_EQ(g.field.start_count, 0);
    EXPECT_EQ(g.field.hero_x, 0);
    EXPECT_EQ(g.field.hero_y, 0);
}

// A -1 as the second argument keeps the entry index from the last set-up; the second call's
// arguments leave invisible set, while the third's clear it.
TEST_F(MapFilesTest, EntryMinusOneKeepsTheEntryAndInvisibilityCanStay) {
    FixtureMap m;
    m.number = 4;
    m.rows = {"...."};
    m.entries = {{0, 0}, {3, 0}};
    fg.add(m);
    field::マップ展開(g, 4, 1, 0, 0);
    EXPECT_EQ(g.field.entry_index, 1);
    g.field.invisible = 1;
    g.field.gravity_jump = 1;
    field::マップ展開(g, 4, -1, 0, -1);  // as loading a saved game does
    EXPECT_EQ(g.field.entry_index, 1);
    EXPECT_EQ(g.field.invisible, 1);
    EXPECT_EQ(g.field.gravity_jump, 0);  // never survives a set-up
    field::マップ展開(g, 4, -1, -1, 0);
    EXPECT_EQ(g.field.invisible, 0);
}

// Map 43's person disappears once story_flags[9] is set and fin_prces runs, with no new set-up. On
// map 5, flag 0 hides person 0 while has_npcs stays 1.
TEST_F(MapFilesTest, PeopleFollowTheirFlags) {
    FixtureMap m;
    m.number = 43;
    m.rows = {"....."};
    m.entries = {{0, 0}};
    m.npcs = {{1, 2, 3, 0}};
    fg.add(m);
    field::マップ展開(g, 43, 0, -1, 0);
    EXPECT_EQ(g.field.has_npcs, 1);
    g.progress.story_flags[9] = 1;
    field::fin_prces(g);
    EXPECT_EQ(g.field.has_npcs, 0);

    m.number = 5;  // person 0 of map 5 leaves once story_flags[0] is set
    fg.add(m);
    g.progress.story_flags[0] = 1;
    field::マップ展開(g, 5, 0, -1, 0);
    EXPECT_EQ(g.field.has_npcs, 1);
    EXPECT_EQ(g.field.npc_visible[0], 0);
}

// Map 9 is 2 x 2. Each case writes one faulty file, and the message must name that file and the
// line.
TEST_F(MapFilesTest, FaultyFilesStopTheGameNamingFileAndLine) {
    struct Case {
        const char* file;
        std::string text;
        const char* expected;  // part of the message
    };
    const std::string header = field::数値TOデータ(0) + field::数値TOデータ(2);
    const Case cases[] = {
        {"map\\data\\map9.", header + field::数値TOデータ(3) + "\n" + "    \n",
         "map\\data\\map9., line 3: the file ends before row 1"},
        {"map\\data\\map9.", header + field::数値TOデータ(400) + "\n",
         "map\\data\\map9., line 1: map size 2 x 400 beyond 301 x 301"},
        {"map\\data\\map9.", "ab\n", "map\\data\\map9., line 1: the header needs three codes"},
        {"map\\data\\event9.mdt", "9\n102\n",
         "event9.mdt, line 2: the count of event positions 102"},
        {"map\\data\\event9.mdt", "9\n1\n\"a\",x,1\n", "event9.mdt, line 3: expected a number"},
        {"map\\data\\event9.mdt", "9\n2\n\"a\",1,1\n", "event9.mdt, line 3: ends before"},
        {"map\\data\\event9.mdt", "0\n0\n", "event9.mdt, line 1: map number 0 outside 1..124"},
        {"map\\data\\st_pos9.mdt", "34\n", "st_pos9.mdt, line 1: the count of entry points 34"},
        // Positions must lie on the 2 x 2 map: past its last column or row, negative, or so far
        // out that a step or the view would overflow.
        {"map\\data\\event9.mdt", "9\n2\n\"a\",1,1\n\"b\",2,0\n",
         "event9.mdt, line 4: an event position (2, 0) outside the map's 2 x 2 cells"},
        {"map\\data\\event9.mdt", "9\n1\n\"a\",0,-1\n",
         "event9.mdt, line 3: an event position (0, -1)"},
        {"map\\data\\st_pos9.mdt", "1\n\"a\",0,40000\n",
         "st_pos9.mdt, line 2: an entry point (0, 40000) outside the map's 2 x 2 cells"},
        {"map\\data\\st_pos9.mdt", "2\n\"a\",0,0\n\"b\",2147483647,1\n",
         "st_pos9.mdt, line 3: an entry point (2147483647, 1)"},
    };
    for (const Case& c : cases) {
        FixtureMap m;
        m.number = 9;
        m.rows = {"..", ".."};
        m.entries = {{0, 0}};
        fg.add(m);
        folder.write_bytes(c.file, c.text);
        EXPECT_NE(error_of(9).find(c.expected), std::string::npos)
            << c.expected << " / got: " << error_of(9);
    }
    // A map with no files at all is reported as a missing map file.
    EXPECT_NE(error_of(11).find("map\\data\\map11.: file missing"), std::string::npos);
}

// The people file has the fields count, then name, sheet row, facing, x and y. On the 2 x 1 map,
// (1, 0) is inside and (0, 1) is past the only row.
TEST_F(MapFilesTest, FaultyPeopleStopTheGameNamingFileAndLine) {
    // The fixture's people sheet has ten rows of figures.
    struct Case {
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {"32\n", "chr_set22.mdt, line 1: the count of map characters 32"},
        {"1\n\"a\",10,0,0,0\n",
         "chr_set22.mdt, line 2: a character's sheet row 10 outside the people sheet's rows 0..9"},
        {"1\n\"a\",-1,0,0,0\n", "chr_set22.mdt, line 2: a character's sheet row -1"},
        {"1\n\"a\",9,4,0,0\n", "chr_set22.mdt, line 2: a character's facing 4 outside 0..3"},
        {"2\n\"a\",9,3,1,0\n\"b\",0,0,0,1\n",
         "chr_set22.mdt, line 3: a character's cell (0, 1) outside the map's 2 x 1 cells"},
        {"1\n\"a\",0,0,-5,0\n", "chr_set22.mdt, line 2: a character's cell (-5, 0)"},
    };
    for (const Case& c : cases) {
        FixtureMap m;
        m.number = 22;
        m.rows = {".."};
        m.entries = {{0, 0}};
        fg.add(m);
        folder.write_text("map\\data\\chr_set22.mdt", c.text);
        EXPECT_NE(error_of(22).find(c.expected), std::string::npos)
            << c.expected << " / got: " << error_of(22);
    }
}

// The attribute file uses \r\n line endings, and its values must not be trimmed, since "  " means
// 0.
TEST(AttributeFile, ReadsEveryLineUntrimmedAndRefusesTooManyValues) {
    testing_support::TempDir dir("attr");
    testing_support::write_fixture_game(dir.path());
    platform::GameFolder folder(dir.path());
    // Count 3, then 0 ("  "), 1 (" !") and 5 (" %"); no line is trimmed.
    folder.write_bytes("map\\attr.", " #\r\n  \r\n !\r\n %\r\n");
    app::HeadlessGame game(dir.path());
    ASSERT_TRUE(game.start(1, false));
    EXPECT_EQ(game.game.field.tile_attr[0], 0);
    EXPECT_EQ(game.game.field.tile_attr[1], 1);
    EXPECT_EQ(game.game.field.tile_attr[2], 5);

    folder.write_bytes("map\\attr.", field::数値TOデータ(1002) + "\n");
    app::HeadlessGame too_many(dir.path());
    try {
        too_many.start(1, false);
        // Reached only if start accepted the count instead of throwing.
        ADD_FAILURE() << "an attribute count beyond the table was accepted";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("map\\attr., line 1"), std::string::npos);
    }
}

}  // namespace
