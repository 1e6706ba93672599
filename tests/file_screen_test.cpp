// The save list, the file screen in its three forms, the new game's set-up, the first-run path
// and the continue file.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/headless.h"
#include "dialogue/dialogue.h"
#include "field/number_code.h"
#include "field_fixture.h"
#include "frame/tick.h"
#include "party/party.h"
#include "platform/image_io.h"
#include "platform/keys.h"
#include "platform/text.h"
#include "save/lines.h"
#include "save/save.h"
#include "scenes/scenes.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
namespace vk = platform::vk;
using field::数値TOデータ;
using Sounds = std::vector<std::string>;
// Sound commands as the audio log reports them; tests call heard() once to drop earlier sounds,
// then compare the next call with these.
const std::string kAccept = "wave se/Decision.wav", kMove = "wave se/select.wav",
                  kRefuse = "wave se/Buzzer.wav";

// Encodes each value with 数値TOデータ and ends it with CRLF, giving one line per value in the order
// given.
std::string code_lines(std::initializer_list<int> values) {
    std::string out;
    for (const int v : values) out += 数値TOデータ(v) + "\r\n";
    return out;
}

// Converts to Shift JIS and adds CRLF; the optional result is dereferenced unchecked, so the text
// must be convertible.
std::string sjis_line(const std::string& utf8) {
    return *platform::utf8_to_sjis(utf8) + "\r\n";
}

std::string system_file(const std::string& speed_line, int bonus = 0, int coins = 0) {
    return sjis_line("Ｆｅｌｍｏｒａ V2.00 システムファイル　閲覧禁止！！") + speed_line + "\r\n" +
           code_lines({bonus, coins / 9000, coins % 9000});
}

// Header, then level and map for each of the three slots in that order; 1024 in both marks an
// unused slot, shown as "Newファイル".
std::string save_list(int l0, int m0, int l1, int m1, int l2, int m2) {
    return sjis_line("Ｆｅｌｍｏｒａ") + code_lines({l0, m0, l1, m1, l2, m2});
}

// Kind, X and Y are inserted as raw text so tests can pass bad numbers; the default Y of -11 is
// outside the accepted offsets, and the whole text is converted to Shift JIS at once.
std::string font_settings(const std::string& kind = " 0", const std::string& x = " 3",
                          const std::string& y = "-11") {
    std::string t = "Ｆｅｌｍｏｒａ２文字設定\r\nフォント種類\r\n" + kind + "\r\nＸ\r\n" + x +
                    "\r\nＹ\r\n" + y + "\r\nドライブ\r\nA\r\n\r\n\r\nおしらせ\r\n";
    return *platform::utf8_to_sjis(t);
}

// A game folder with every start-up picture, the scenes' pictures and, unless told otherwise,
// usable settings files.
class GameFolderTest : public ::testing::Test {
  protected:
    // Writes the fixture game, attributes, music and six black 800x544 event pictures, but no
    // settings files, so a start without write_settings opens the settings screen.
    GameFolderTest() {
        testing_support::write_fixture_game(dir_.path());
        testing_support::write_attr(dir_.path());
        testing_support::write_music(dir_.path());
        platform::Image black{800, 544, std::vector<std::uint32_t>(800 * 544, 0)};
        for (const char* name :
             {"author.", "title.", "opening1.", "opening2.", "opening3.", "opening4."}) {
            folder().write_bytes(std::string("graphic\\event\\") + name,
                                 platform::encode_bmp(black));
        }
    }
    // Builds a new GameFolder over the same temporary path on each call.
    platform::GameFolder folder() const { return platform::GameFolder(dir_.path()); }
    // Writes all three settings files in usable form, with every slot of the save list unused.
    void write_settings(const std::string& speed = 数値TOデータ(1)) {
        folder().write_bytes("System.", system_file(speed));
        folder().write_bytes("Savelist.", save_list(1024, 1024, 1024, 1024, 1024, 1024));
        folder().write_bytes("fontcfg.txt", font_settings());
    }
    // Starts the game; the files it finds decide whether the settings screen comes first.
    app::HeadlessGame& start() {
        // Replacing the pointer destroys any earlier game, so a test can start twice and check
        // what the next start reads from the files the first one left.
        game_ = std::make_unique<app::HeadlessGame>(dir_.path());
        EXPECT_TRUE(game_->start(1, false));
        return *game_;
    }
    // Needs start() first, since it taps keys on game_.
    void key(int vk) { game_->tap(vk); }
    Sounds heard() { return testing_support::sounds_heard(game_->audio); }
    testing_support::TempDir dir_{"files"};
    std::unique_ptr<app::HeadlessGame> game_;
};

// ---- First run and start-up ------------------------------------------------------------------

TEST(AcceptedSpeed, TruncatedTowardMinusInfinityThenChecked) {
    // The value is floored, then anything outside 0..2 becomes -1: 2.99 gives 2, 3 gives -1, and
    // -0.5 floors to -1 and is rejected.
    const std::pair<double, int> cases[] = {{0, 0},  {1.7, 1}, {2.99, 2},  {2, 2},
                                            {3, -1}, {-1, -1}, {-0.5, -1}, {0.2, 0}};
    for (const auto& [value, speed] : cases) EXPECT_EQ(save::accepted_speed(value), speed) << value;
}

TEST_F(GameFolderTest, UsableFilesGoStraightToTheNoticeScreen) {
    write_settings();
    // Speed 2, bonus 1 and 12000 coins, encoded as 1 and 3000, replace the default system file.
    folder().write_bytes("System.", system_file(数値TOデータ(2), 1, 12000));
    Game& g = start().game;
    EXPECT_EQ(g.frame.game_mode, 4);
    EXPECT_EQ(g.frame.scene_id, 1);
    EXPECT_EQ(g.frame.speed_setting, 2);
    // Speed 1 also gives 31, as the settings-screen test shows.
    EXPECT_EQ(g.field.walk_granularity, 31);
    EXPECT_EQ(g.save.bonus_unlocked, 1);
    EXPECT_EQ(g.save.note_coins, 12000);
    EXPECT_EQ(g.gfx.font_choice, 0);
    EXPECT_EQ(g.gfx.font_offset_x, 3);
    // An out-of-range Y offset reads as 0 without sending the game to the settings screen, unlike
    // a font kind of 3.
    EXPECT_EQ(g.gfx.font_offset_y, 0);  // -11 lies outside -10..10
    EXPECT_EQ(g.save.export_drive, "A");
}

// Each case rewrites all three usable files, then breaks exactly one, so the case alone decides
// the outcome.
TEST_F(GameFolderTest, MissingOrBadFilesOpenTheSettingsScreen) {
    struct Case {
        const char* what;
        const char* file;
        // The file name is the one to break, or to delete when remove is set.
        std::string bytes;  // empty with remove: the file is deleted
        bool remove;
    };
    // The font settings cut at 59 bytes end before the drive line; the cut system file drops the
    // last 4 bytes of its final coded line.
    const Case cases[] = {
        {"no system file", "System.", "", true},
        {"no save list", "Savelist.", "", true},
        {"no font settings", "fontcfg.txt", "", true},
        {"speed 3", "System.", system_file(数値TOデータ(3)), false},
        {"speed -1", "System.", system_file(数値TOデータ(-1)), false},
        {"speed written as the text -1", "System.", system_file("-1"), false},
        {"speed 2.5 is 2, but the file ends early", "System.",
         system_file("2.5").substr(0, system_file("2.5").size() - 4), false},
        {"speed not a number", "System.", system_file("fast"), false},
        {"empty system file", "System.", "", false},
        {"a save list with a map past the last", "Savelist.",
         save_list(3, 125, 1024, 1024, 1024, 1024), false},
        {"a save list cut short", "Savelist.", save_list(1, 1, 1, 1, 1, 1).substr(0, 20), false},
        {"a font of kind 3", "fontcfg.txt", font_settings(" 3"), false},
        {"font settings without the drive", "fontcfg.txt", font_settings().substr(0, 59), false},
        {"font offset not a number", "fontcfg.txt", font_settings(" 0", "left"), false},
        {"a font kind past any integer", "fontcfg.txt", font_settings(" 1e300"), false},
        {"a font kind past int", "fontcfg.txt", font_settings(" 4294967297"), false},
    };
    for (const Case& c : cases) {
        write_settings();
        if (c.remove) {
            // Both the dotless name and the dotted name are removed, so neither form of the file
            // is left to be found.
            fs::remove(dir_.path() / fs::path(c.file).replace_extension(""));
            fs::remove(dir_.path() / c.file);
        } else {
            folder().write_bytes(c.file, c.bytes);
        }
        Game& g = start().game;
        // Every broken case lands on the settings screen, context 12, with the defaults speed 0,
        // font 1 and walk granularity 2.
        EXPECT_EQ(g.frame.game_mode, 3) << c.what;
        EXPECT_EQ(g.dialogue.select_context, 12) << c.what;
        EXPECT_TRUE(g.gfx.s.ConfigrationS.visible) << c.what;
        EXPECT_TRUE(g.gfx.s.msgbx.visible) << c.what;
        EXPECT_EQ(g.frame.speed_setting, 0) << c.what;
        EXPECT_EQ(g.gfx.font_choice, 1) << c.what;
        EXPECT_EQ(g.field.walk_granularity, 2) << c.what;
    }
}

TEST_F(GameFolderTest, ASpeedLineIsReadAsADecimalNumberWhenItIsOne) {
    // " 1" is two characters, like a code, but a code of speed 0..2 holds no digit.
    const std::pair<std::string, int> cases[] = {
        {"1.7", 1},
        {" 1", 1},
        {"2", 2},
        {" 2 ", 2},
        {"+0", 0},
        {数値TOデータ(0), 0},
        {数値TOデータ(1), 1},
        {数値TOデータ(2), 2},
    };
    // Each line is written as the speed line of an otherwise usable system file, and the game is
    // started fresh.
    for (const auto& [line, speed] : cases) {
        write_settings(line);
        Game& g = start().game;
        // Scene 1 means the line was accepted and the settings screen skipped.
        EXPECT_EQ(g.frame.scene_id, 1) << '"' << line << '"';
        EXPECT_EQ(g.frame.speed_setting, speed) << '"' << line << '"';
    }
}

TEST_F(GameFolderTest, AFontOffsetTooLargeForAnIntegerCountsAsNone) {
    write_settings();
    // An X offset too large for int and a Y of -1e308 both read as 0, while kind 2 is kept.
    folder().write_bytes("fontcfg.txt", font_settings(" 2", " 99999999999999999999", "-1e308"));
    Game& g = start().game;
    EXPECT_EQ(g.frame.scene_id, 1);
    EXPECT_EQ(g.gfx.font_choice, 2);
    EXPECT_EQ(g.gfx.font_offset_x, 0);
    EXPECT_EQ(g.gfx.font_offset_y, 0);
}

TEST_F(GameFolderTest, TheSettingsScreenWritesFreshFilesAndStartsTheNoticeScreen) {
    // No settings files exist, so start() opens the settings screen.
    Game& g = start().game;
    ASSERT_EQ(g.dialogue.select_context, 12);
    // The cursor is clamped to rows 0..2.
    key(vk::kUp);  // nothing above the first row
    EXPECT_EQ(g.save.settings_cursor, 0);
    key(vk::kDown);
    key(vk::kDown);
    key(vk::kDown);  // nothing below the last
    EXPECT_EQ(g.save.settings_cursor, 2);
    key(vk::kUp);
    key(vk::kShift);  // Shift does nothing here
    // Enter on row 1 picks speed 1 and moves to the font phase, context 23, with the cursor reset
    // to 0.
    key(vk::kEnter);
    EXPECT_EQ(g.frame.speed_setting, 1);
    EXPECT_EQ(g.dialogue.select_context, 23);
    EXPECT_EQ(g.save.settings_phase, 1);
    EXPECT_EQ(g.save.settings_cursor, 0);
    // Row 0 of the font phase picks font 0; after that the files are written, the settings windows
    // close and the notice screen starts.
    key(vk::kEnter);  // the game's own font
    EXPECT_EQ(g.gfx.font_choice, 0);
    EXPECT_EQ(g.frame.game_mode, 4);
    EXPECT_EQ(g.frame.scene_id, 1);
    EXPECT_EQ(g.field.walk_granularity, 31);
    EXPECT_FALSE(g.gfx.s.ConfigrationS.visible);
    EXPECT_FALSE(g.gfx.s.msgbx.visible);

    // The files, read back by the next start.
    EXPECT_EQ(*g.folder.read_bytes("System."), system_file(数値TOデータ(1)));
    EXPECT_EQ(*g.folder.read_bytes("Savelist."), save_list(1024, 1024, 1024, 1024, 1024, 1024));
    // The three slot files are created empty rather than left missing.
    for (const char* slot : {"Save1", "Save2", "Save3"}) {
        EXPECT_EQ(g.folder.read_bytes(slot), std::optional<std::string>("")) << slot;
    }
    const auto cfg = g.folder.read_text("fontcfg.txt");
    ASSERT_TRUE(cfg);
    // The font file is read back as text, so these checks compare plain strings rather than Shift
    // JIS bytes.
    EXPECT_EQ(cfg->substr(0, cfg->find("\r\n")), "Ｆｅｌｍｏｒａ２文字設定");
    EXPECT_NE(cfg->find("\r\n 0\r\nオリジナルフォントＸズレ補正 -10～10\r\n 0\r\n"),
              std::string::npos);
    EXPECT_NE(cfg->find("ＭＩＤＩ生成ドライブ名\r\nA\r\n\r\n\r\n"), std::string::npos);
    // The second start must skip the settings screen and read speed 1 and font 0 from the files
    // just written.
    Game& again = start().game;
    EXPECT_EQ(again.frame.scene_id, 1);
    EXPECT_EQ(again.frame.speed_setting, 1);
    EXPECT_EQ(again.gfx.font_choice, 0);
}

TEST_F(GameFolderTest, TheSettingsScreenKeepsTheSavesThePlayerHas) {
    // A lost font settings file brings the settings screen back; the saved slot stays listed.
    write_settings();
    app::HeadlessGame& first = start();
    // Level 12 on map 41 become the values slot 1 must list after the settings screen rebuilds the
    // list.
    first.game.party.level[0] = 12;
    first.game.field.current_map = 41;
    first.game.party.party_size = 4;
    first.game.party.member_name[0] = "オト";
    // Replaces any zero level with 1, so every member has a level of at least 1 before the save.
    for (auto& l : first.game.party.level) l = l == 0 ? 1 : l;
    ASSERT_TRUE(save::filesave(first.game, "Save2"));
    // Save3 holds bytes that are not a save, so slot 2 must come back unused.
    folder().write_bytes("Save3", "damaged");
    fs::remove(dir_.path() / "fontcfg.txt");
    Game& g = start().game;
    ASSERT_EQ(g.dialogue.select_context, 12);
    // Two Enters accept the first row of each phase, the speed and then the font.
    key(vk::kEnter);
    key(vk::kEnter);
    EXPECT_EQ(g.save.slot_map[1], 41);
    EXPECT_EQ(g.save.slot_level[1], 12);
    EXPECT_EQ(g.save.slot_map[0], 1024);
    EXPECT_EQ(g.save.slot_map[2], 1024);
    // The rewritten list reflects the slot files: Save2 listed as level 12 on map 41, the others
    // 1024.
    EXPECT_EQ(*g.folder.read_bytes("Savelist."), save_list(1024, 1024, 12, 41, 1024, 1024));
    EXPECT_TRUE(save::save_file_readable(g, "Save2"));
}

TEST_F(GameFolderTest, AtStartUpTheSaveListIsMadeToAgreeWithTheSlots) {
    // Slot 2 was saved but the list never learnt of it (its write failed); the list claims slot
    // 3, whose file is empty; slot 1 agrees.
    write_settings();
    {
        app::HeadlessGame& first = start();
        Game& g = first.game;
        g.party.member_name[0] = "オト";
        g.party.level = {7, 3, 3, 3};
        g.party.party_size = 4;
        g.field.current_map = 12;
        ASSERT_TRUE(save::filesave(g, "Save1"));
        // Save2 is written with level 9 on map 41 while the list still claims nothing for slot 1.
        g.party.level[0] = 9;
        g.field.current_map = 41;
        ASSERT_TRUE(save::filesave(g, "Save2"));
    }
    folder().write_bytes("Save3", "");
    // The list claims slot 2 with level 30 on map 5, but Save3 is empty; slot 0 agrees with Save1.
    folder().write_bytes("Savelist.", save_list(7, 12, 1024, 1024, 30, 5));
    Game& g = start().game;
    EXPECT_EQ(g.frame.scene_id, 1);  // the files are usable: no settings screen
    // Rows index location_name by map minus 1, so map 12 shows entry 11.
    EXPECT_EQ(save::file_row_text(g, 0), "Level7 " + g.party.location_name[11]);
    EXPECT_EQ(save::file_row_text(g, 1), "Level9 " + g.party.location_name[40]);
    EXPECT_EQ(save::file_row_text(g, 2), "Newファイル");
    // Start-up rewrote the list from the slot files: slot 1 gained level 9 on map 41, and slot 2
    // was cleared.
    EXPECT_EQ(*g.folder.read_bytes("Savelist."), save_list(7, 12, 9, 41, 1024, 1024));
}

// ---- The file screen ---------------------------------------------------------------------------

class FileScreenTest : public GameFolderTest {
  protected:
    // Every file-screen test starts from usable settings, so the game sits on the notice screen.
    FileScreenTest() {
        write_settings();
        start();
    }
    Game& g() { return game_->game; }
    // Sets the selection context, then runs the list setup and one menu frame; the tests use 5 for
    // the title's list, 6 for loading from the field and 7 for saving.
    void open(int context) {
        g().dialogue.select_context = context;
        frame::アイテム一覧(g());
        frame::総合(g(), frame::GameMode::menu);
    }
};

TEST_F(FileScreenTest, SlotRowsShowLevelAndPlace) {
    // Map 41 shows its place name, while the 1024 pair shows as a new file.
    g().save.slot_level = {12, 1024, 64};
    g().save.slot_map = {41, 1024, 19};
    EXPECT_EQ(save::file_row_text(g(), 0), "Level12 プレスティッシンシティ");
    EXPECT_EQ(save::file_row_text(g(), 1), "Newファイル");
    EXPECT_EQ(save::file_row_text(g(), 2), "Level64 コロラトゥーラ塗料前");
    // Rows 3 and 4 are the start row and the bonus row, not slots.
    EXPECT_EQ(save::file_row_text(g(), 3), "スタート");
    EXPECT_EQ(save::file_row_text(g(), 4), "Ｃ5おまけＣ7 ");
}

TEST_F(FileScreenTest, TheTitleOffersFourRowsOrFiveWithTheBonus) {
    const auto& s = g().gfx.s;
    for (const int bonus : {0, 1}) {
        g().save.bonus_unlocked = bonus;
        // Six Downs overshoot so the cursor clamps at the last row: 3 without the bonus, 4 with
        // it.
        open(5);
        EXPECT_TRUE(s.Msgbx2.visible && s.Answer1.visible && s.Answer4.visible);
        EXPECT_EQ(s.mode_e.visible, bonus == 1);
        for (int i = 0; i < 6; ++i) key(vk::kDown);
        EXPECT_EQ(g().save.file_cursor, 3 + bonus);
        // Discards the movement sounds so far, leaving only the next key's sound to compare.
        heard();
        key(vk::kDown);  // the last row: refused
        EXPECT_EQ(heard(), Sounds{kRefuse});
        key(vk::kUp);
        EXPECT_EQ(heard(), Sounds{kMove});
        EXPECT_EQ(g().save.file_cursor, 2 + bonus);
        for (int i = 0; i < 6; ++i) key(vk::kUp);
        EXPECT_EQ(g().save.file_cursor, 0);
        key(vk::kShift);  // no way back from the title's list
        EXPECT_EQ(g().dialogue.select_context, 5);
        EXPECT_EQ(g().frame.game_mode, 3);
    }
}

TEST_F(FileScreenTest, TheHighlightFollowsTheCursor) {
    open(5);
    const auto& s = g().gfx.s;
    // Pixel (700, 36) of a row's picture is white only while the cursor is on that row.
    EXPECT_EQ(s.Answer1.pixel(700, 36), 0xFFFFFFu);  // row 0 inverted
    EXPECT_EQ(s.Answer2.pixel(700, 36), 0u);
    key(vk::kDown);
    EXPECT_EQ(s.Answer1.pixel(700, 36), 0u);
    EXPECT_EQ(s.Answer2.pixel(700, 36), 0xFFFFFFu);
}

TEST_F(FileScreenTest, AnEmptyOrUnreadableSlotIsRefused) {
    open(5);
    heard();
    // A slot marked 1024 is refused at once, with no notice window.
    key(vk::kEnter);  // slot 0 was never saved
    EXPECT_EQ(heard(), Sounds{kRefuse});
    EXPECT_EQ(g().frame.game_mode, 3);
    EXPECT_EQ(g().dialogue.select_context, 5);
    EXPECT_FALSE(g().gfx.s.Msgbx3.visible);
    // The list says slot 1 is used, but its file is empty.
    g().save.slot_map[1] = 3;
    g().save.slot_level[1] = 5;
    open(5);
    key(vk::kDown);
    heard();
    key(vk::kEnter);
    EXPECT_EQ(heard(), Sounds{kRefuse});
    EXPECT_EQ(g().frame.game_mode, 3);
    EXPECT_EQ(g().dialogue.select_context, 5);
    // A listed slot whose file cannot be read also opens the notice, which the next key closes.
    EXPECT_TRUE(g().gfx.s.Msgbx3.visible);  // the notice
    EXPECT_TRUE(g().gfx.s.Answer1.visible);
    key(vk::kUp);
    EXPECT_FALSE(g().gfx.s.Msgbx3.visible);
}

TEST_F(FileScreenTest, SavingWritesTheSlotAndTheListThenReturnsToTheField) {
    Game& game = g();
    game.party.member_name[0] = "オト";
    game.party.level = {9, 3, 3, 3};
    game.party.party_size = 4;
    game.field.current_map = 12;
    // Context 7 is the save list; its start row is hidden.
    open(7);
    EXPECT_FALSE(game.gfx.s.Answer4.visible);  // no start row when saving
    key(vk::kDown);
    heard();
    key(vk::kEnter);
    EXPECT_EQ(heard(), Sounds{kAccept});
    // Mode 5 is the field; the slot arrays, the list file and Save2 were all updated before
    // returning.
    EXPECT_EQ(game.frame.game_mode, 5);
    EXPECT_FALSE(game.gfx.s.Answer1.visible);
    EXPECT_EQ(game.save.slot_level[1], 9);
    EXPECT_EQ(game.save.slot_map[1], 12);
    EXPECT_EQ(*game.folder.read_bytes("Savelist."), save_list(1024, 1024, 9, 12, 1024, 1024));
    EXPECT_TRUE(save::save_file_readable(game, "Save2"));
}

TEST_F(FileScreenTest, AFailedSaveKeepsTheOldSlotAndTheScreen) {
    Game& game = g();
    game.party.member_name[0] = "オト";
    game.party.level = {9, 3, 3, 3};
    game.party.party_size = 4;
    game.field.current_map = 12;
    // Save1 is written directly, leaving the slot arrays untouched, so slot 0 still reads 1024.
    ASSERT_TRUE(save::filesave(game, "Save1"));
    const auto before = game.folder.read_bytes("Save1");
    // A directory in place of Save1.tmp makes the save through the screen fail.
    fs::create_directory(dir_.path() / "Save1.tmp");
    game.field.current_map = 13;
    open(7);
    heard();
    key(vk::kEnter);
    EXPECT_EQ(heard(), Sounds{kRefuse});
    EXPECT_EQ(game.frame.game_mode, 3);
    EXPECT_EQ(game.dialogue.select_context, 7);
    EXPECT_TRUE(game.gfx.s.Msgbx3.visible);
    // The old Save1 is kept byte for byte, and the list entry is not updated.
    EXPECT_EQ(game.folder.read_bytes("Save1"), before);
    EXPECT_EQ(game.save.slot_map[0], 1024);
    key(vk::kShift);  // back to the command menu
    EXPECT_EQ(game.dialogue.select_context, 1);
    EXPECT_FALSE(game.gfx.s.Msgbx2.visible);
    EXPECT_TRUE(game.gfx.s.Cmw.visible);
}

TEST_F(FileScreenTest, AFailedSaveListWriteIsToldUntilTheNextThingIsDrawn) {
    Game& game = g();
    game.party.member_name[0] = "オト";
    game.party.level = {9, 3, 3, 3};
    game.party.party_size = 4;
    game.field.current_map = 12;
    const auto list_before = game.folder.read_bytes("Savelist.");
    // Only the list is blocked; Save1 itself can still be written.
    fs::create_directory(dir_.path() / "Savelist.tmp");  // the list cannot be replaced
    open(7);
    heard();
    key(vk::kEnter);
    // Decision for the saved slot, then Buzzer for the list that could not be written.
    EXPECT_EQ(heard(), (Sounds{kAccept, kRefuse}));
    EXPECT_EQ(game.frame.game_mode, 5);  // the slot is saved: back to the field
    EXPECT_TRUE(save::save_file_readable(game, "Save1"));
    EXPECT_EQ(game.folder.read_bytes("Savelist."), list_before);
    EXPECT_TRUE(game.gfx.s.Msgbx3.visible);
    // Ticks alone do not close the notice.
    game_->tick(40);  // nothing else is drawn meanwhile: the notice stays
    EXPECT_TRUE(game.gfx.s.Msgbx3.visible);
    // Making another window visible counts as the next thing drawn, so the following tick hides
    // the notice.
    game.gfx.s.Cmw.visible = true;  // the next thing drawn (the command menu, say)
    game_->tick();
    EXPECT_FALSE(game.gfx.s.Msgbx3.visible);

    // The next start lists the slot all the same.
    fs::remove(dir_.path() / "Savelist.tmp");
    // With the block gone, start-up rebuilds the list from the slot files and finds Save1 as level
    // 9 on map 41.
    Game& again = start().game;
    EXPECT_EQ(again.save.slot_level[0], 9);
    EXPECT_EQ(again.save.slot_map[0], 12);
}

TEST_F(FileScreenTest, LoadingFromTheFieldWipesThenSetsUpTheSlot) {
    // A 12x12 map numbered 41 with one entry at (2, 2), so the loaded map exists on disk.
    testing_support::FixtureMap map;
    map.number = 41;
    map.rows = std::vector<std::string>(12, std::string(12, '.'));
    map.entries = {{2, 2}};
    testing_support::write_map(dir_.path(), map);
    Game& game = g();
    game.party.member_name[0] = "ユウ";
    game.party.level = {20, 3, 3, 3};
    game.party.party_size = 4;
    game.field.current_map = 41;
    game.field.hero_x = 5;
    ASSERT_TRUE(save::filesave(game, "Save3"));
    // Marks slot 2 as used, since filesave alone leaves the slot arrays unchanged.
    game.save.slot_map[2] = 41;
    // Moving to map 2 with hero_x 9 shows that the values after the load came from the file.
    game.field.current_map = 2;
    game.field.hero_x = 9;
    open(6);
    key(vk::kDown);
    key(vk::kDown);
    key(vk::kEnter);
    // Mode 1 with after-effect 7 is the wipe that comes before the slot is set up.
    EXPECT_EQ(game.frame.game_mode, 1);
    EXPECT_EQ(game.frame.after_effect_action, 7);
    // Ticks through the effect, up to 400 frames, until the field returns.
    for (int i = 0; i < 400 && game.frame.game_mode != 5; ++i) game_->tick();
    EXPECT_EQ(game.frame.game_mode, 5);  // back on the field, on the loaded map
    EXPECT_EQ(game.field.current_map, 41);
    EXPECT_EQ(game.field.hero_x, 5);
    EXPECT_EQ(game.party.member_name[0], "ユウ");
    // The load also sets facing to 2, a value the save never wrote.
    EXPECT_EQ(game.field.facing, 2);
}

// ---- New game ----------------------------------------------------------------------------------

TEST_F(FileScreenTest, AFreshStartNamesTheHeroAndClearsTheWorld) {
    Game& game = g();
    // A previous game of this session left its traces.
    game.progress.valuable_flags[2] = 1;
    game.progress.picture_flags[5] = 2;
    game.progress.treasure_opened[100] = 1;
    game.progress.map_flags[20] = 1;
    game.progress.map_flags[600] = 1;
    game.progress.story_flags[40] = 1;
    game.field.invisible = 1;
    game.party.item_box[3] = 12;
    open(5);
    // Row 3 of the title's list is the start row.
    for (int i = 0; i < 3; ++i) key(vk::kDown);
    key(vk::kEnter);
    ASSERT_EQ(game.dialogue.select_context, 16);  // the name entry
    // Name entry is context 16 and starts with the name "オト".
    EXPECT_EQ(game.dialogue.entry_name, "オト");
    game.dialogue.entry_name = "ミカ";
    // The test sets the name itself and calls the set-up directly instead of typing it.
    save::ファイル初期化(game);
    const party::PartyState& p = game.party;
    EXPECT_EQ(p.member_name[0], "ミカ");
    EXPECT_EQ(game.gfx.text_names[0], "ミカ");
    // Every member starts at level 1 with 32 HP and money 128, and each trace left by the earlier
    // game is cleared.
    EXPECT_EQ(p.level, (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(p.hp, (std::array<int, 4>{32, 32, 32, 32}));
    EXPECT_EQ(p.mp, (std::array<int, 4>{20, 30, 20, 32}));
    EXPECT_EQ(p.attack, (std::array<int, 4>{16, 12, 26, 14}));
    EXPECT_EQ(p.condition, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(p.next_level_exp, (std::array<int, 4>{50, 55, 60, 70}));
    EXPECT_EQ(p.magic_count, (std::array<int, 4>{0, 0, 6, 0}));
    EXPECT_EQ(p.money, 128);
    EXPECT_EQ(p.warp_count, 4);
    EXPECT_EQ(p.party_size, 4);
    EXPECT_EQ(p.item_box[3], 0);
    EXPECT_EQ(game.progress.valuable_flags[2], 0);
    EXPECT_EQ(game.progress.picture_flags[5], 0);
    EXPECT_EQ(game.progress.treasure_opened[100], 0);
    EXPECT_EQ(game.progress.map_flags[20], 0);
    EXPECT_EQ(game.progress.map_flags[600], 0);
    EXPECT_EQ(game.progress.story_flags[40], 0);
    EXPECT_EQ(game.field.invisible, 0);
}

// The continue file's numbers after the name: the member block (17 lines a member), the money
// and the 40 item slots.
constexpr std::size_t kMemberLines = 17, kFirstItem = 4 * kMemberLines + 2;

// Member m's 17 values are offset by 10m: HP 300+k, max MP 50+k, condition 0, level 30+m,
// experience 1 and 500+k, next level 2 and 100+k, then weapon 2, armour 3, accessory 4 and magic
// count 3.
std::vector<int> continue_values() {
    std::vector<int> values;
    for (int m = 0; m < 4; ++m) {
        const int k = 10 * m;
        values.insert(values.end(), {300 + k, 310 + k, 40 + k, 50 + k, 60 + k, 70 + k, 80 + k, 0,
                                     30 + m, 1, 500 + k, 2, 100 + k, 2, 3, 4, 3});
    }
    // Read as 3 × 9000 + 4567.
    values.insert(values.end(), {3, 4567});  // money 31567
    // Slot i holds 1+i when i is a multiple of 4, else 0: slot 0 is 1, slot 4 is 5 and slot 5 is
    // 0.
    for (int i = 0; i < 40; ++i) values.push_back(i % 4 == 0 ? 1 + i : 0);
    return values;
}

// A Shift JIS name line, then one coded line per value.
std::string continue_file(const std::string& name,
                          const std::vector<int>& values = continue_values()) {
    std::string out = sjis_line(name);
    for (const int v : values) out += 数値TOデータ(v) + "\r\n";
    return out;
}

TEST_F(GameFolderTest, TheContinueFileTakesOverTheParty) {
    write_settings();
    folder().write_bytes("nextgame.", continue_file("レン"));
    Game& g = start().game;
    // A valid continue file turns on continue mode at start-up.
    ASSERT_EQ(g.save.continue_mode, 1);
    g.dialogue.select_context = 5;
    frame::アイテム一覧(g);
    frame::総合(g, frame::GameMode::menu);
    for (int i = 0; i < 3; ++i) key(vk::kDown);
    // Row 3 with continue mode skips name entry and goes straight to the opening, scene 3.
    key(vk::kEnter);  // "スタート": no name entry, the opening begins
    EXPECT_EQ(g.frame.game_mode, 4);
    EXPECT_EQ(g.frame.scene_id, 3);
    const party::PartyState& p = g.party;
    EXPECT_EQ(p.member_name[0], "レン");
    EXPECT_EQ(g.gfx.text_names[0], "レン");
    EXPECT_EQ(p.hp, (std::array<int, 4>{300, 310, 320, 330}));
    EXPECT_EQ(p.max_mp, (std::array<int, 4>{50, 60, 70, 80}));
    EXPECT_EQ(p.level, (std::array<int, 4>{30, 31, 32, 33}));
    // Member 2's experience, 1 and 520, reads as 9520; member 3's next level, 2 and 130, reads as
    // 18130.
    EXPECT_EQ(p.experience[2], 9520);
    EXPECT_EQ(p.next_level_exp[3], 18130);
    EXPECT_EQ(p.weapon[0], 2);
    EXPECT_EQ(p.accessory[1], 4);
    // Member 2's magic count reads as 6 even though the file holds 3.
    EXPECT_EQ(p.magic_count, (std::array<int, 4>{3, 3, 6, 3}));
    EXPECT_EQ(p.money, 31567);
    EXPECT_EQ(p.item_box[0], 1);
    EXPECT_EQ(p.item_box[4], 5);
    EXPECT_EQ(p.item_box[5], 0);
    // The warp count is 1, not the new game's 4.
    EXPECT_EQ(p.warp_count, 1);
}

TEST_F(GameFolderTest, ADamagedContinueFileCountsAsNone) {
    write_settings();
    const std::string whole = continue_file("レン");
    // The continue file with one number changed: line 0..16 of member m's lines.
    auto member_value = [](std::size_t m, std::size_t line, int value) {
        std::vector<int> values = continue_values();
        values[kMemberLines * m + line] = value;
        return continue_file("レン", values);
    };
    std::vector<int> bad_item = continue_values();
    // 47 is just past the highest item the next test accepts.
    bad_item[kFirstItem + 39] = 47;
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"cut short", whole.substr(0, whole.size() - 10)},
        {"no name", "\r\n"},
        {"a line of three characters", continue_file("レン").replace(30, 1, "xx")},
        {"condition 8", member_value(0, 7, 8)},
        {"level 0", member_value(1, 8, 0)},
        {"level 65", member_value(2, 8, 65)},
        {"weapon 14", member_value(3, 13, 14)},
        {"armour 10", member_value(0, 14, 10)},
        {"accessory 9", member_value(1, 15, 9)},
        {"magic count 9", member_value(3, 16, 9)},
        {"item 47", continue_file("レン", bad_item)},
    };
    for (const Case& c : cases) {
        folder().write_bytes("nextgame.", c.bytes);
        // Each start reads the damaged file afresh, and any single fault leaves continue mode off.
        EXPECT_EQ(start().game.save.continue_mode, 0) << c.what;
    }
    // A last start after removing the file by its dotless name also leaves continue mode off.
    fs::remove(dir_.path() / "nextgame");
    EXPECT_EQ(start().game.save.continue_mode, 0);
}

TEST_F(GameFolderTest, AContinueFileAtTheTopOfEveryRangeIsTakenOver) {
    write_settings();
    std::vector<int> values = continue_values();
    // Member 1 at level 64: condition 7, experience -9999 as -1 and -999, the last equipment.
    const std::size_t m1 = kMemberLines;
    // Each line sits at the top of its accepted range: condition 7, level 64, weapon 13, armour 9,
    // accessory 8, magic count 8.
    for (const auto& [line, value] : std::initializer_list<std::pair<std::size_t, int>>{
             {7, 7}, {8, 64}, {9, -1}, {10, -999}, {13, 13}, {14, 9}, {15, 8}, {16, 8}}) {
        values[m1 + line] = value;
    }
    // Item 46 is the largest item the start-up accepts.
    values[kFirstItem + 39] = 46;
    folder().write_bytes("nextgame.", continue_file("レン", values));
    const Game& g = start().game;
    ASSERT_EQ(g.save.continue_mode, 1);
    // Checks the parsed block kept for the continue rather than the party, which the start row has
    // not yet set up.
    const save::MemberBlock& members = g.save.continue_party.members;
    EXPECT_EQ(members.level[1], 64);
    EXPECT_EQ(members.experience[1], -9029);  // the save file's level-64 value, read the same way
    EXPECT_EQ(members.condition[1], 7);
    EXPECT_EQ(members.weapon[1], 13);
    EXPECT_EQ(members.magic_count[1], 8);
    EXPECT_EQ(g.save.continue_party.item_box[39], 46);
}

}  // namespace
