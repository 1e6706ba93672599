// The number code and the save file: its lines, a full round trip, and files that are damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/headless.h"
#include "field/number_code.h"
#include "field_fixture.h"
#include "platform/text.h"
#include "save/lines.h"
#include "save/save.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Each pair is checked both ways, from value to code and back, so a change to either function
// alone shows up here.
TEST(NumberCode, WorkedExamples) {
    struct Case {
        int value;
        const char* code;
    };
    const Case cases[] = {{0, "  "},   {50, " R"},   {97, "! "},
                          {128, "!?"}, {1234, ",f"}, {8999, "|k"}};
    for (const Case& c : cases) {
        EXPECT_EQ(field::数値TOデータ(c.value), c.code) << c.value;
        EXPECT_EQ(field::データTO数値(c.code), c.value) << c.code;
    }
}

// The loop covers every value from 0 to 9408 and requires both a two-character code and an exact
// round trip; 9408 is the last value tried, and its code is pinned to two 0x80 bytes.
TEST(NumberCode, EveryValueUpTo9408ComesBack) {
    for (int n = 0; n <= 9408; ++n) {
        const std::string code = field::数値TOデータ(n);
        ASSERT_EQ(code.size(), 2u) << n;
        ASSERT_EQ(field::データTO数値(code), n) << n;
    }
    EXPECT_EQ(field::数値TOデータ(9408), "\x80\x80");
}

TEST(NumberCode, SmallNegativesAndShortTexts) {
    // The saved negatives: level 64's experience is split into -1 and -999 (low part -29).
    for (const int n : {-1, -29, -32})
        EXPECT_EQ(field::データTO数値(field::数値TOデータ(n)), n) << n;
    // An empty text reads as 0 rather than failing.
    EXPECT_EQ(field::データTO数値(""), 0);
    EXPECT_EQ(field::データTO数値("!"), 98);  // one character is both digits
}

TEST(FileNames, DecimalTextWithoutABlank) {
    // The temporary folder is the game's folder, so nothing the test saves touches a real one.
    testing_support::TempDir dir("names");
    app::HeadlessGame game(dir.path());
    // The conversion both returns the decimal text and stores it in save.id_text, which the next
    // check reads.
    EXPECT_EQ(save::ファイル名ID変換(game.game, 7), "7");
    EXPECT_EQ(game.game.save.id_text, "7");
    EXPECT_EQ(save::ファイル名ID変換(game.game, -12), "-12");
    // Slot 1 names the file "Save2", so slot numbers and file names differ by one.
    EXPECT_EQ(save::slot_file_name(game.game, 1), "Save2");
}

// A game whose every saved value is set, each to a value of its own.
void fill_saved_state(Game& g) {
    // Each field gets a distinct value, and members are offset by 100, so a line written in the
    // wrong place or for the wrong member fails a comparison.
    party::PartyState& p = g.party;
    field::FieldState& f = g.field;
    p.member_name[0] = "星のゆうき";
    for (std::size_t m = 0; m < 4; ++m) {
        const int k = static_cast<int>(m) * 100;
        p.hp[m] = 101 + k;
        p.max_hp[m] = 102 + k;
        p.mp[m] = 103 + k;
        p.max_mp[m] = 104 + k;
        p.attack[m] = 105 + k;
        p.defence[m] = 106 + k;
        p.agility[m] = 107 + k;
        p.condition[m] = static_cast<int>(m) + 1;
        p.level[m] = 10 + static_cast<int>(m);
        p.experience[m] = 123456 + k;
        p.next_level_exp[m] = 234567 + k;
        p.weapon[m] = 3 + static_cast<int>(m);
        p.armour[m] = 2 + static_cast<int>(m);
        p.accessory[m] = 1 + static_cast<int>(m);
        p.magic_count[m] = 4 + static_cast<int>(m);
    }
    p.money = 1234567;
    p.party_size = 4;
    f.dive = 1;
    f.invisible = 1;
    f.wall_walk = 2;
    p.chip_count = 7;
    f.current_map = 41;
    f.hero_x = 12;
    f.hero_y = 34;
    p.secret_stage = 5;
    f.lever_timer = 18;
    for (int i = 0; i <= 40; ++i) g.progress.map_flags[static_cast<std::size_t>(i)] = i % 3 + 1;
    // Treasure flags 0 to 190 alternate between 0 and 1, filling the 191 lines that follow the map
    // flags.
    for (int i = 0; i <= 190; ++i)
        g.progress.treasure_opened[static_cast<std::size_t>(i)] = (i * 7) % 2;
    for (int i = 0; i < 40; ++i) p.item_box[static_cast<std::size_t>(i)] = (i * 5) % 47;
    p.warp_count = 6;
    p.chips_seen = 9;
    for (std::size_t i = 0; i < 6; ++i) g.progress.valuable_flags[i] = static_cast<int>(i) % 3;
    for (std::size_t i = 0; i < 8; ++i) g.progress.story_flags2[i] = static_cast<int>(i) + 20;
    for (std::size_t i = 0; i < 8; ++i) g.progress.story_flags3[i] = static_cast<int>(i) % 2;
    for (std::size_t i = 0; i < 6; ++i) g.progress.picture_flags[i] = 2;
    for (std::size_t i = 0; i <= 33; ++i) g.progress.story_flags[i] = static_cast<int>(i) + 1;
}

// The file is split with the same LineReader the game uses, so each entry holds one line's text; a
// missing file gives an empty list.
std::vector<std::string> file_lines(const fs::path& path) {
    platform::GameFolder folder(path.parent_path());
    const auto bytes = folder.read_bytes(path.filename().string());
    std::vector<std::string> lines;
    if (!bytes) return lines;
    save::LineReader in(*bytes);
    while (const auto line = in.raw()) lines.emplace_back(*line);
    return lines;
}

class SaveFileTest : public ::testing::Test {
  protected:
    testing_support::TempDir dir_{"save"};
};

TEST_F(SaveFileTest, EveryLineInItsPlace) {
    app::HeadlessGame game(dir_.path());
    Game& g = game.game;
    fill_saved_state(g);
    // Money 128 and experience 9499 are chosen so that their two-line forms have known codes: 128
    // becomes 0 and 128, and 9499 becomes 1 and 499.
    g.party.money = 128;
    g.party.experience[1] = 9499;
    ASSERT_TRUE(save::filesave(g, "Save1"));
    const auto bytes = g.folder.read_bytes("Save1");
    ASSERT_TRUE(bytes);
    // The file must end with a CR LF line end.
    EXPECT_EQ(bytes->substr(bytes->size() - 2), "\r\n");
    const auto lines = file_lines(dir_.path() / "Save1");
    // The count is 417: the name, 17 lines for each of the 4 members, and then the shared state
    // and the flag tables.
    ASSERT_EQ(lines.size(), 417u);
    using field::数値TOデータ;
    // Line n of the file is lines[n - 1].
    struct Line {
        int number;
        std::string code;
    };
    const Line expected[] = {
        {2, 数値TOデータ(101)},   // member 0's hp
        {10, 数値TOデータ(10)},   // member 0's level
        {18, 数値TOデータ(4)},    // member 0's magic count
        {19, 数値TOデータ(201)},  // member 1's hp
        {28, " !"},               // member 1's experience 9499: 1 and 499
        {29, "%."},
        {70, "  "},  // money 128: 0 and 128
        {71, "!?"},
        {72, 数値TOデータ(4)},   // party size
        {77, 数値TOデータ(41)},  // the map
        {78, 数値TOデータ(12)},  // the hero's column and row
        {79, 数値TOデータ(34)},
        {80, 数値TOデータ(5)},   // secret stage
        {81, 数値TOデータ(18)},  // lever timer
        {82, 数値TOデータ(1)},   // map flag 0
        {122, 数値TOデータ(2)},  // map flag 40
        {314, 数値TOデータ(0)},  // item slot 0
        {315, 数値TOデータ(5)},  // item slot 1
        {353, 数値TOデータ(195 % 47)},
        {354, 数値TOデータ(6)},   // warp count
        {355, 数値TOデータ(9)},   // chips seen
        {357, 数値TOデータ(1)},   // valuable flag 1
        {362, 数値TOデータ(20)},  // story_flags2[0]
        {369, 数値TOデータ(27)},  // story_flags2[7]
        {371, 数値TOデータ(1)},   // story_flags3[1]
        {378, 数値TOデータ(2)},   // picture flag 0
        {384, 数値TOデータ(1)},   // story_flags[0]
        {417, 数値TOデータ(34)},  // story_flags[33]
    };
    for (const Line& l : expected) {
        EXPECT_EQ(lines[static_cast<std::size_t>(l.number - 1)], l.code) << "line " << l.number;
    }
    // The name is one Shift-JIS line.
    EXPECT_EQ(platform::sjis_to_utf8(lines[0]), std::optional<std::string>("星のゆうき"));
    // The five-character name takes 10 bytes, two for each character in Shift-JIS.
    EXPECT_EQ(lines[0].size(), 10u);
}

TEST_F(SaveFileTest, MoneyOf9000IsWrittenAsItsQuotientAndComesBack) {
    app::HeadlessGame game(dir_.path());
    fill_saved_state(game.game);
    game.game.party.money = 9000;
    ASSERT_TRUE(save::filesave(game.game, "Save3"));
    const auto lines = file_lines(dir_.path() / "Save3");
    ASSERT_EQ(lines.size(), 417u);
    EXPECT_EQ(lines[69], " !");
    EXPECT_EQ(lines[70], "  ");
    // A second game with its own state reads the file back, so the 9000 cannot come from memory.
    app::HeadlessGame other(dir_.path());
    ASSERT_TRUE(save::fileload(other.game, "Save3"));
    EXPECT_EQ(other.game.party.money, 9000);
}

TEST_F(SaveFileTest, AFullGameComesBackWhole) {
    app::HeadlessGame saved(dir_.path());
    Game& a = saved.game;
    fill_saved_state(a);
    a.party.level[3] = 64;
    // Level 64 with -9999 experience is split into quotient -1 and remainder -999. Only the low
    // part -29 of -999 survives its code, so the load gives -1 * 9000 - 29 = -9029.
    a.party.experience[3] = -9999;
    ASSERT_TRUE(save::filesave(a, "Save2"));

    app::HeadlessGame loaded(dir_.path());
    Game& b = loaded.game;
    // These entries lie past the saved part of each table. Comparing the whole arrays with a,
    // where they are 0, proves the load clears them.
    b.progress.map_flags[500] = 1;  // the session's flags beyond the file do not survive a load
    b.progress.story_flags[40] = 1;
    ASSERT_TRUE(save::fileload(b, "Save2"));

    EXPECT_EQ(b.party.member_name[0], "星のゆうき");
    // A load also copies the name into the text system's name table, not only into the party.
    EXPECT_EQ(b.gfx.text_names[0], "星のゆうき");
    EXPECT_EQ(b.party.hp, a.party.hp);
    EXPECT_EQ(b.party.max_hp, a.party.max_hp);
    EXPECT_EQ(b.party.mp, a.party.mp);
    EXPECT_EQ(b.party.max_mp, a.party.max_mp);
    EXPECT_EQ(b.party.attack, a.party.attack);
    EXPECT_EQ(b.party.defence, a.party.defence);
    EXPECT_EQ(b.party.agility, a.party.agility);
    EXPECT_EQ(b.party.condition, a.party.condition);
    EXPECT_EQ(b.party.level, a.party.level);
    EXPECT_EQ(b.party.next_level_exp, a.party.next_level_exp);
    EXPECT_EQ(b.party.weapon, a.party.weapon);
    EXPECT_EQ(b.party.armour, a.party.armour);
    EXPECT_EQ(b.party.accessory, a.party.accessory);
    EXPECT_EQ(b.party.magic_count, a.party.magic_count);
    for (std::size_t m = 0; m < 3; ++m) EXPECT_EQ(b.party.experience[m], a.party.experience[m]);
    EXPECT_EQ(b.party.experience[3], -9029);  // level 64's -9999 comes back as -9029
    EXPECT_EQ(b.party.money, 1234567);
    EXPECT_EQ(b.party.party_size, 4);
    EXPECT_EQ(b.field.dive, 1);
    EXPECT_EQ(b.field.invisible, 1);
    EXPECT_EQ(b.field.wall_walk, 2);
    EXPECT_EQ(b.party.chip_count, 7);
    EXPECT_EQ(b.field.current_map, 41);
    EXPECT_EQ(b.field.hero_x, 12);
    EXPECT_EQ(b.field.hero_y, 34);
    EXPECT_EQ(b.party.secret_stage, 5);
    EXPECT_EQ(b.field.lever_timer, 18);
    EXPECT_EQ(b.progress.map_flags, a.progress.map_flags);
    EXPECT_EQ(b.progress.treasure_opened, a.progress.treasure_opened);
    EXPECT_EQ(b.party.item_box, a.party.item_box);
    EXPECT_EQ(b.party.warp_count, 6);
    EXPECT_EQ(b.party.chips_seen, 9);
    EXPECT_EQ(b.progress.valuable_flags, a.progress.valuable_flags);
    EXPECT_EQ(b.progress.story_flags2, a.progress.story_flags2);
    EXPECT_EQ(b.progress.story_flags3, a.progress.story_flags3);
    EXPECT_EQ(b.progress.picture_flags, a.progress.picture_flags);
    EXPECT_EQ(b.progress.story_flags, a.progress.story_flags);
    // The fixed names are not saved.
    EXPECT_EQ(b.party.member_name[1], "");
}

TEST_F(SaveFileTest, ALoadKeepsTheSavedEntriesOfEachFlagTableAndClearsTheRest) {
    app::HeadlessGame saved(dir_.path());
    fill_saved_state(saved.game);
    field::ProgressState& a = saved.game.progress;
    for (const field::FlagTable t : field::kFlagTables) {
        // flag() returns a pointer to entry i, or null once i passes the table's end, so this loop
        // sets every entry of every table.
        for (int i = 0; int* f = a.flag(t, i); ++i) *f = 1;
    }
    ASSERT_TRUE(save::filesave(saved.game, "Save2"));

    app::HeadlessGame loaded(dir_.path());
    field::ProgressState& b = loaded.game.progress;
    for (const field::FlagTable t : field::kFlagTables) {
        // The loading game starts with 2 everywhere, so the check below can tell entries the load
        // wrote (1) from entries it cleared (0).
        for (int i = 0; int* f = b.flag(t, i); ++i) *f = 2;
    }
    ASSERT_TRUE(save::fileload(loaded.game, "Save2"));
    for (const field::FlagTable t : field::kFlagTables) {
        // Only the first saved_flags(t) entries of each table are in the file; the load must leave
        // all the others at 0.
        const int saved_entries = save::saved_flags(t);
        for (int i = 0; i < b.size(t); ++i) {
            ASSERT_EQ(b.flag_value(t, i), i < saved_entries ? 1 : 0)
                << "table " << static_cast<int>(t) << " entry " << i;
        }
    }
}

TEST_F(SaveFileTest, DamagedFilesAreRefusedAndChangeNothing) {
    app::HeadlessGame source(dir_.path());
    fill_saved_state(source.game);
    ASSERT_TRUE(save::filesave(source.game, "Save1"));
    const std::string whole = *source.game.folder.read_bytes("Save1");
    // This gives the byte offset where a 1-based line starts, found by skipping one '\n' per
    // earlier line.
    auto line_at = [&](int line) {
        std::size_t at = 0;
        for (int n = 1; n < line; ++n) at = whole.find('\n', at) + 1;
        return at;
    };
    // The file with line n's code replaced by value's.
    auto with_line = [&](int line, int value) {
        // Every coded line holds two characters, so replacing two bytes at the line's start swaps
        // one value without moving the rest of the file.
        return std::string(whole).replace(line_at(line), 2, field::数値TOデータ(value));
    };
    const std::size_t line77 = line_at(77);
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::string bad_map = with_line(77, 125);
    const std::string no_map = with_line(77, 0);
    std::string long_line = whole;
    long_line.insert(line77, "x");
    std::string bad_name = whole;
    // The first two bytes of the name line are replaced so that the name is no longer valid
    // Shift-JIS.
    bad_name[0] = '\x81';
    bad_name[1] = '\x7F';
    const Case cases[] = {
        {"empty", ""},
        {"one line short", whole.substr(0, whole.rfind('\n', whole.size() - 2) + 1)},
        {"cut in the middle", whole.substr(0, whole.size() / 2)},
        {"a map past the last", bad_map},
        {"map 0", no_map},
        {"member 2 at level 65", with_line(44, 65)},
        {"member 3 with weapon 14", with_line(2 + 3 * 17 + 13, 14)},
        {"item 47 in the last slot", with_line(353, 47)},
        {"a line of three characters", long_line},
        {"a name that is not Shift-JIS", bad_name},
        {"no name", "\r\n" + whole.substr(whole.find('\n') + 1)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(source.game.folder.write_bytes("Save2", c.bytes));
        app::HeadlessGame target(dir_.path());
        // These values stand in for a session already in play. A refused load must leave them, and
        // hp[0] at its fresh value of 0, untouched.
        target.game.field.current_map = 7;
        target.game.party.member_name[0] = "オト";
        // The readability check and the load must agree on each damaged file.
        EXPECT_FALSE(save::save_file_readable(target.game, "Save2")) << c.what;
        EXPECT_FALSE(save::fileload(target.game, "Save2")) << c.what;
        EXPECT_EQ(target.game.field.current_map, 7) << c.what;
        EXPECT_EQ(target.game.party.member_name[0], "オト") << c.what;
        EXPECT_EQ(target.game.party.hp[0], 0) << c.what;
    }
    // The whole file, with or without the last line end, is read.
    for (const std::string& bytes : {whole, whole.substr(0, whole.size() - 2)}) {
        ASSERT_TRUE(source.game.folder.write_bytes("Save2", bytes));
        app::HeadlessGame target(dir_.path());
        EXPECT_TRUE(save::fileload(target.game, "Save2"));
        EXPECT_EQ(target.game.field.current_map, 41);
    }
}

TEST_F(SaveFileTest, AFailedSaveLeavesTheOldFileWhole) {
    app::HeadlessGame game(dir_.path());
    Game& g = game.game;
    fill_saved_state(g);
    ASSERT_TRUE(save::filesave(g, "Save1"));
    const auto before = g.folder.read_bytes("Save1");
    // The new file cannot be made beside the old one.
    fs::create_directory(dir_.path() / "Save1.tmp");
    g.field.current_map = 3;
    EXPECT_FALSE(save::filesave(g, "Save1"));
    EXPECT_EQ(g.folder.read_bytes("Save1"), before);
    // A name without a Shift-JIS form cannot be saved either.
    fs::remove(dir_.path() / "Save1.tmp");
    // A name that has no Shift-JIS form is refused before anything is written.
    g.party.member_name[0] = "🎵";
    EXPECT_FALSE(save::filesave(g, "Save1"));
    EXPECT_EQ(g.folder.read_bytes("Save1"), before);
}

// A hero position must lie inside the map the file names, by that map's own size.
TEST_F(SaveFileTest, AHeroOutsideTheMapRefusesTheFile) {
    // Map 41 is the map that fill_saved_state puts the hero on. This test writes its own 20 by 15
    // map, so bounds come from that file.
    testing_support::FixtureMap map;
    map.number = 41;
    map.rows.assign(15, std::string(20, '.'));  // 20 x 15 cells
    map.entries = {{0, 0}};
    testing_support::write_map(dir_.path(), map);
    struct Case {
        int x, y;
        bool loads;
    };
    // Columns 0 to 19 and rows 0 to 14 are inside. (12, 34), the fill's usual position, is refused
    // here because row 34 is past 14.
    const Case cases[] = {
        {0, 0, true},   {19, 14, true},    {20, 0, false},
        {0, 15, false}, {299, 299, false}, {12, 34, false},
    };
    for (const Case& c : cases) {
        app::HeadlessGame source(dir_.path());
        fill_saved_state(source.game);
        source.game.field.hero_x = c.x;
        source.game.field.hero_y = c.y;
        // The save itself does not check the position; only reading the file refuses it.
        ASSERT_TRUE(save::filesave(source.game, "Save2"));
        app::HeadlessGame target(dir_.path());
        EXPECT_EQ(save::save_file_readable(target.game, "Save2"), c.loads) << c.x << "," << c.y;
        EXPECT_EQ(save::fileload(target.game, "Save2"), c.loads) << c.x << "," << c.y;
        // A refused file leaves hero_x at a fresh game's 0.
        EXPECT_EQ(target.game.field.hero_x, c.loads ? c.x : 0) << c.x << "," << c.y;
    }
}

}  // namespace
