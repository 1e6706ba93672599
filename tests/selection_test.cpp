// The menu router, the small choices, the member picker's window and the name entry.
#include <gtest/gtest.h>

#include "app/headless.h"
#include "dialogue/dialogue.h"
#include "dialogue/list_cursor.h"
#include "dialogue/name_entry.h"
#include "frame/tick.h"
#include "gfx/font.h"
#include "party/party.h"
#include "platform/keys.h"
#include "test_support.h"

namespace {

namespace vk = platform::vk;
using Sounds = std::vector<std::string>;
// The sound lines the headless audio records: kMove on a cursor step, kAccept on taking a
// character or a name, and kRefuse on a refusal.
const std::string kAccept = "wave se/Decision.wav", kMove = "wave se/select.wav",
                  kRefuse = "wave se/Buzzer.wav";

// Each test gets a fresh headless game in its own temporary directory, and g is a shorthand for
// game_.game.
class SelectionTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, so dir_ exists before game_ reads its path, and g
    // binds only after game_ is built.
    SelectionTest() : game_(dir_.path()), g(game_.game) {
        // The speed tables are filled before any tick runs.
        frame::fill_speed_tables(g.frame);
        // A font table of one row: あ, い, a blank cell, う.
        std::string error;
        // EXPECT rather than ASSERT lets the test go on after a failed parse and prints the
        // parser's message.
        EXPECT_TRUE(gfx::parse_font_table("1,4\r\nあい＊う\r\n", g, error)) << error;
        // An all-white 128 by 32 picture gives four 32-pixel cells in one row, so every drawn
        // glyph lights pixels at 0xFFFFFF that the tests can probe.
        platform::Image white{128, 32, std::vector<std::uint32_t>(128 * 32, 0xFFFFFF)};
        g.gfx.s.FTS.load_picture(white);
        // Four named members give the member pickers four rows.
        g.party.party_size = 4;
        for (std::size_t m = 0; m < 4; ++m) g.party.member_name[m] = "メンバー";
    }
    void key(int vk) { game_.tap(vk); }
    // Each call returns the sounds since the last call and drains them, so a bare heard() before
    // an action clears earlier sounds.
    Sounds heard() { return testing_support::sounds_heard(game_.audio); }
    testing_support::TempDir dir_{"select"};
    app::HeadlessGame game_;
    Game& g;
};

// ---- The router ------------------------------------------------------------------------------

TEST_F(SelectionTest, TheRouterClearsTheKeyExceptInTheJukebox) {
    // The tick routes through the menu handler only after the mode is set to menu.
    frame::総合(g, frame::GameMode::menu);
    struct Case {
        int context;
        int key_left;  // key_code after one tick with Down held
    };
    // Only contexts 25 and 26 leave key code 4 in place after a tick, and every other listed
    // context clears it to 0.
    const Case cases[] = {{5, 0}, {12, 0}, {20, 0}, {25, 4}, {26, 4}, {28, 0}};
    for (const Case& c : cases) {
        g.dialogue.select_context = c.context;
        // The key is set again for each case, so a clearing in one case cannot hide the result of
        // the next.
        g.frame.key_code = 4;
        frame::total_Timer(g);
        EXPECT_EQ(g.frame.key_code, c.key_left) << "context " << c.context;
    }
}

TEST_F(SelectionTest, ShiftOnTheTitlesFileScreenDoesNothing) {
    g.dialogue.select_context = 5;
    frame::アイテム一覧(g);
    frame::総合(g, frame::GameMode::menu);
    // Shift is pressed on the file screen but changes nothing: the context stays 5 and Answer1
    // stays shown.
    key(vk::kShift);
    EXPECT_EQ(g.dialogue.select_context, 5);
    EXPECT_EQ(g.frame.game_mode, 3);
    EXPECT_TRUE(g.gfx.s.Answer1.visible);
}

TEST_F(SelectionTest, MemberPickerContextsChooseTheirWindow) {
    frame::総合(g, frame::GameMode::menu);
    // The tick derives who_window as context minus 8, so context 8 gives window 0 and context 9
    // gives window 1.
    for (const int context : {9, 8}) {
        g.dialogue.select_context = context;
        frame::total_Timer(g);
        EXPECT_EQ(g.party.who_window, context - 8);
    }
}

// ---- The list cursor -------------------------------------------------------------------------

// A list of `rows` rows on surface 14, its bar 100 pixels wide.
struct ListFixture {
    // The cursor binds its row to this row and its page to this page, so moves show up here and
    // the fixture must outlive the cursor.
    int row = 0, page = 0;
    // With one page the cursor gets no page pointer, which marks it as single-paged. A right end
    // of 99 makes the bar 100 pixels wide, covering columns 0 to 99.
    dialogue::ListCursor cursor(Game& g, int rows, dialogue::AtEnd at_end, int pages = 1) {
        return {.row = row,
                .rows = rows,
                .bar = {.surface = &g.gfx.s.Items, .right = 99},
                .at_end = at_end,
                .page = pages > 1 ? &page : nullptr,
                .pages = pages};
    }
};

// Which rows of the list show the bar (the pixel at the bar's right end is lit).
std::vector<int> barred_rows(const platform::Surface& s, int rows) {
    // Row r covers pixels 32r to 32r+31.
    std::vector<int> out;
    for (int r = 0; r < rows; ++r) {
        // A row counts as barred when column 99 is lit on its bottom line and column 100 is dark
        // on its top line. Row 1, for example, probes (99, 63) and (100, 32).
        if (s.pixel(99, 32 * r + 31) != 0 && s.pixel(100, 32 * r) == 0) out.push_back(r);
    }
    return out;
}

TEST_F(SelectionTest, TheListCursorMovesWithItsSoundAndStopsOrBuzzesAtTheEnds) {
    using dialogue::AtEnd;
    struct Case {
        int rows, start, step;
        AtEnd at_end;
        int row_after;
        Sounds sounds;
    };
    // With stop, the cursor stays silently at either end, while buzz plays the refusal there. A
    // one-row list cannot move, and an empty list stays at row 0 and buzzes.
    const Case cases[] = {
        {3, 0, 1, AtEnd::stop, 1, {kMove}},    {3, 1, -1, AtEnd::stop, 0, {kMove}},
        {3, 0, -1, AtEnd::stop, 0, {}},        {3, 2, 1, AtEnd::stop, 2, {}},
        {3, 0, -1, AtEnd::buzz, 0, {kRefuse}}, {3, 2, 1, AtEnd::buzz, 2, {kRefuse}},
        {1, 0, 1, AtEnd::stop, 0, {}},         {0, 0, 1, AtEnd::buzz, 0, {kRefuse}},
    };
    auto& s = g.gfx.s.Items;
    s.resize(200, 200);
    for (const Case& c : cases) {
        ListFixture f;
        f.row = c.start;
        const auto cursor = f.cursor(g, c.rows, c.at_end);
        // Clearing the surface leaves only the bars drawn in this case.
        s.clear();
        // The bar is first drawn on the start row, so the later check proves the move erased it.
        if (c.rows > 0) dialogue::show_cursor(g, cursor);
        heard();
        // move_cursor returns true exactly when the row changed.
        EXPECT_EQ(dialogue::move_cursor(g, cursor, c.step), c.row_after != c.start);
        EXPECT_EQ(f.row, c.row_after) << c.rows << " " << c.start << " " << c.step;
        EXPECT_EQ(heard(), c.sounds) << c.rows << " " << c.start << " " << c.step;
        // The bar stands on the cursor's row alone.
        if (c.rows > 0) {
            // Exactly one row must show the bar after the move.
            EXPECT_EQ(barred_rows(s, c.rows), std::vector<int>{c.row_after});
        }
    }
}

TEST_F(SelectionTest, TheListCursorTurnsPagesAndKeepsItsRow) {
    ListFixture f;
    f.row = 7;
    // Ten rows per page, four pages, with the row at 7.
    const auto cursor = f.cursor(g, 10, dialogue::AtEnd::stop, 4);
    heard();
    // With stop, turning before page 0 returns false and plays nothing.
    EXPECT_FALSE(dialogue::turn_page(g, cursor, -1));  // page 0 is the first
    EXPECT_EQ(heard(), Sounds{});
    for (int page = 1; page <= 3; ++page) {
        EXPECT_TRUE(dialogue::turn_page(g, cursor, 1));
        EXPECT_EQ(f.page, page);
        EXPECT_EQ(heard(), Sounds{kMove});
    }
    EXPECT_FALSE(dialogue::turn_page(g, cursor, 1));  // page 3 is the last
    EXPECT_EQ(f.page, 3);
    EXPECT_EQ(f.row, 7);
    // The entry is the page times the rows plus the row: 3 × 10 + 7 = 37.
    EXPECT_EQ(dialogue::list_entry(cursor), 37);
    // A list of one page has no pages to turn.
    const auto single = f.cursor(g, 10, dialogue::AtEnd::buzz);
    EXPECT_FALSE(dialogue::turn_page(g, single, 1));
    // On a single page, a buzz cursor refuses to turn the page out loud.
    EXPECT_EQ(heard(), Sounds{kRefuse});
    EXPECT_EQ(dialogue::list_entry(single), 7);
}

// ---- The small choices -----------------------------------------------------------------------

TEST_F(SelectionTest, TheSceneChoiceStopsAtItsEndsAndStartsTheChosenEnding) {
    // Rows are split on '#', which gives two rows here. This call sets context 10 and mode 3 and
    // shows msgbx.
    dialogue::選択肢準備(g, 17, 2, 1, "セーニョに　しかえしをする#世界を　塗り替える");
    EXPECT_EQ(g.dialogue.select_context, 10);
    EXPECT_EQ(g.frame.game_mode, 3);
    EXPECT_TRUE(g.gfx.s.msgbx.visible);
    // The bar is 17 cells wide on row 0.
    const auto& w = g.gfx.s.msgbx;
    // Column 543 (17 × 32 − 1) is lit and column 545 is dark on row 0's bottom line.
    EXPECT_EQ(w.pixel(32 * 17 - 1, 31), 0xFFFFFFu);
    EXPECT_EQ(w.pixel(32 * 17 + 1, 31), 0u);
    heard();
    key(vk::kUp);  // the first row: nothing, not even a sound
    EXPECT_EQ(heard(), Sounds{});
    EXPECT_EQ(g.dialogue.choice2_row, 0);
    // One Down moves to row 1 with a sound, and the second Down is silent at the last row.
    key(vk::kDown);
    EXPECT_EQ(heard(), Sounds{kMove});
    key(vk::kDown);
    EXPECT_EQ(heard(), Sounds{});
    EXPECT_EQ(g.dialogue.choice2_row, 1);
    EXPECT_EQ(w.pixel(32 * 17 - 1, 31), 0u);
    // The bar now lies on row 1's bottom line, y 63.
    EXPECT_EQ(w.pixel(32 * 17 - 1, 63), 0xFFFFFFu);
    key(vk::kShift);  // no cancel
    EXPECT_EQ(g.dialogue.select_context, 10);
    // With the fourth argument 1, Enter hides the window and starts scene 92 at step 1 in mode 4.
    key(vk::kEnter);
    EXPECT_FALSE(g.gfx.s.msgbx.visible);
    EXPECT_EQ(g.frame.game_mode, 4);
    EXPECT_EQ(g.frame.scene_id, 92);
    EXPECT_EQ(g.frame.scene_step, 1);
}

TEST_F(SelectionTest, ASceneChoiceWithoutAFollowUpLeavesNothingShown) {
    // With a fourth argument of 0, Enter hides the box and leaves the mode at 3.
    dialogue::選択肢準備(g, 5, 3, 0, "A#B#C");
    key(vk::kEnter);
    EXPECT_EQ(g.frame.game_mode, 3);
    EXPECT_FALSE(g.gfx.s.msgbx.visible);
}

TEST_F(SelectionTest, RecoveryGreysMembersOneAndTwoAndThoseWhoCannotCast) {
    g.party.magic_count = {0, 5, 6, 3};
    // With member 0 at zero spells and member 3 poisoned, only member 3 stays ungreyed, and
    // members 1 and 2 are greyed although both have spells.
    g.party.condition = {0, 0, 0, 1};  // member 3 is poisoned, which does not stop a spell
    party::選択肢準備1(g);
    EXPECT_EQ(g.dialogue.select_context, 4);
    EXPECT_TRUE(g.gfx.s.Choice.visible);
    // Enter on row 0, the default, builds the grey list and opens the picker in context 9 with
    // pending action 44.
    key(vk::kEnter);
    EXPECT_FALSE(g.gfx.s.Choice.visible);
    EXPECT_EQ(g.party.who_greyed, (std::array<int, 4>{1, 1, 1, 0}));
    EXPECT_EQ(g.party.who_blocked, g.party.who_greyed);
    EXPECT_EQ(g.party.pending_action, 44);
    EXPECT_EQ(g.dialogue.select_context, 9);
    EXPECT_TRUE(g.gfx.s.wht2.visible);
    // The picker window is 4 pixels plus 32 for each of the four members.
    EXPECT_EQ(g.gfx.s.wht2.height(), 4 + 32 * 4);

    // Here silence (condition 2) greys member 3, while member 0, now with three spells, is
    // allowed. Members 1 and 2 are greyed again.
    g.party.condition = {0, 0, 0, 2};  // silenced
    g.party.magic_count = {3, 5, 6, 3};
    // The row is reset so that Enter picks row 0 again.
    g.dialogue.choice_row = 0;
    party::選択肢準備1(g);
    key(vk::kEnter);
    EXPECT_EQ(g.party.who_greyed, (std::array<int, 4>{0, 1, 1, 1}));
}

TEST_F(SelectionTest, CancellingTheRecoveryChoiceGoesBackToTheCommandMenu) {
    party::選択肢準備1(g);
    // The choice has two rows, so a second Down stays at row 1.
    key(vk::kDown);
    EXPECT_EQ(g.dialogue.choice_row, 1);
    key(vk::kDown);
    EXPECT_EQ(g.dialogue.choice_row, 1);
    // Shift goes back to context 1 and hides Choice.
    key(vk::kShift);
    EXPECT_EQ(g.dialogue.select_context, 1);
    EXPECT_EQ(g.frame.game_mode, 3);
    EXPECT_FALSE(g.gfx.s.Choice.visible);
}

TEST_F(SelectionTest, TheMemberPickerShowsThePartyAndAllowsAllInModeZero) {
    g.party.party_size = 3;
    g.party.who_greyed = {1, 1, 1, 1};
    // A first argument of 0 clears both the grey and the block flags and opens whto in context 8
    // with the cursor at 0.
    party::誰にZ(g, 0, 0);
    EXPECT_EQ(g.party.who_greyed, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(g.party.who_blocked, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(g.dialogue.select_context, 8);
    EXPECT_EQ(g.party.who_cursor, 0);
    const auto& w = g.gfx.s.whto;
    EXPECT_TRUE(w.visible);
    // The height is 4 pixels plus 32 for each of the three members.
    EXPECT_EQ(w.height(), 4 + 32 * 3);
    EXPECT_EQ(w.pixel(159, 31), 0xFFFFFFu);  // the bar, 160 pixels wide
    EXPECT_EQ(w.pixel(160, 31), 0u);
}

TEST_F(SelectionTest, TheMemberPickerCursorStaysWithinTheParty) {
    g.party.party_size = 3;
    // After this call, the bar appears on wht2.
    party::誰にZ(g, 1, 0);
    heard();
    key(vk::kUp);
    EXPECT_EQ(g.party.who_cursor, 0);
    EXPECT_EQ(heard(), Sounds{});
    // Three Downs give two moves to row 2, and the third Down, at the end, is silent.
    for (int i = 0; i < 3; ++i) key(vk::kDown);
    EXPECT_EQ(g.party.who_cursor, 2);
    EXPECT_EQ(heard(), (Sounds{kMove, kMove}));
    const auto& w = g.gfx.s.wht2;
    // Row 2's top line, y 64, holds the bar, and row 0's bottom line, y 31, is dark.
    EXPECT_EQ(w.pixel(159, 64), 0xFFFFFFu);
    EXPECT_EQ(w.pixel(159, 31), 0u);
}

TEST_F(SelectionTest, TheItemCursorBarEndsAtThe19thCell) {
    g.party.item_list_mode = 0;
    g.party.item_row = 2;
    // The list is 20 cells wide, but the bar stops at column 607, which is 19 × 32 − 1.
    g.party.item_list_width = 20;
    auto& list = g.gfx.s.Items;
    list.resize(644, 324);  // as wide as a list of 20 cells
    party::cus(g);
    EXPECT_EQ(list.pixel(607, 64), 0xFFFFFFu);
    EXPECT_EQ(list.pixel(608, 64), 0u);
    // Row 1's last line, y 63, stays dark, so only row 2 shows the bar.
    EXPECT_EQ(list.pixel(10, 63), 0u);
}

// ---- The name entry --------------------------------------------------------------------------

class NameEntryTest : public SelectionTest {
  protected:
    // Each name test starts on a freshly opened entry screen.
    NameEntryTest() { dialogue::名前入力前(g); }
    const std::string& name() const { return g.dialogue.entry_name; }
    // Moves the palette cursor to a column of row 0.
    void to_column(int col) {
        while (g.dialogue.entry_col != col) key(vk::kRight);
    }
    void mode(int m) {
        while (g.dialogue.entry_mode != m) key(vk::kShift);
    }
};

TEST_F(NameEntryTest, OpensWithTheDefaultName) {
    EXPECT_EQ(name(), "オト");
    // The length counts characters: "オト" is 2 characters though it takes more than 2 bytes.
    EXPECT_EQ(g.dialogue.entry_length, 2);
    EXPECT_EQ(g.dialogue.entry_mode, 0);
    EXPECT_EQ(g.dialogue.select_context, 16);
    EXPECT_EQ(g.frame.game_mode, 3);
    EXPECT_FALSE(g.gfx.s.msgbx.visible);
}

TEST_F(NameEntryTest, ThePaletteShowsTheTableAndLeavesBlankCellsEmpty) {
    const auto& b = g.gfx.s.Buffer1;
    // This probes the center of a palette cell, with cells 32 pixels apart from the origin (16,
    // 200).
    auto cell = [&](int col) { return b.pixel(16 + 32 * col + 16, 200 + 16); };
    EXPECT_EQ(cell(0), 0u);         // あ under the cursor, inverted
    EXPECT_EQ(cell(1), 0xFFFFFFu);  // い
    EXPECT_EQ(cell(2), 0u);         // ＊
    EXPECT_EQ(cell(3), 0xFFFFFFu);  // う
    EXPECT_EQ(cell(4), 0u);         // past the table's end
    // Moving right moves the inversion from column 0 to column 1.
    key(vk::kRight);
    EXPECT_EQ(cell(0), 0xFFFFFFu);
    EXPECT_EQ(cell(1), 0u);
}

TEST_F(NameEntryTest, AFifthCharacterIsRefused) {
    heard();
    key(vk::kEnter);  // あ
    EXPECT_EQ(heard(), Sounds{kAccept});
    // あ and い bring the name to four characters, the most the entry allows.
    to_column(1);
    key(vk::kEnter);  // い
    EXPECT_EQ(name(), "オトあい");
    to_column(3);
    heard();
    key(vk::kEnter);
    EXPECT_EQ(heard(), Sounds{kRefuse});
    EXPECT_EQ(name(), "オトあい");
    EXPECT_EQ(g.dialogue.entry_length, 4);
    // A space at four characters is refused as well.
    mode(1);
    heard();
    key(vk::kRight);
    EXPECT_EQ(heard(), (Sounds{kMove, kRefuse}));
    EXPECT_EQ(name(), "オトあい");
}

TEST_F(NameEntryTest, BlankCellsAndCellsPastTheTableCannotBeAdded) {
    mode(1);
    // In mode 1, Left deletes a character, and two presses empty "オト".
    key(vk::kLeft);
    key(vk::kLeft);
    heard();
    key(vk::kLeft);  // deleting from an empty name is refused
    EXPECT_EQ(heard(), Sounds{kRefuse});
    EXPECT_EQ(name(), "");
    EXPECT_EQ(g.dialogue.entry_length, 0);
    mode(0);
    // Column 2 is the blank ＊ cell, while columns 4 and 21 lie past the one-row table's four
    // cells.
    for (const int col : {2, 4, 21}) {
        to_column(col);
        heard();
        key(vk::kEnter);
        EXPECT_EQ(heard(), Sounds{kRefuse}) << "column " << col;
        EXPECT_EQ(name(), "") << "column " << col;
    }
    to_column(3);
    key(vk::kEnter);
    EXPECT_EQ(name(), "う");
}

TEST_F(NameEntryTest, TheCursorAndThePagesWrapAround) {
    // Columns wrap between 0 and 21, and rows wrap between 0 and 9.
    key(vk::kLeft);
    EXPECT_EQ(g.dialogue.entry_col, 21);
    key(vk::kRight);
    EXPECT_EQ(g.dialogue.entry_col, 0);
    key(vk::kUp);
    EXPECT_EQ(g.dialogue.entry_row, 9);
    key(vk::kDown);
    EXPECT_EQ(g.dialogue.entry_row, 0);
    mode(1);
    // In mode 1, Up and Down turn pages, which wrap between 0 and 10.
    key(vk::kUp);
    EXPECT_EQ(g.dialogue.entry_page, 10);
    key(vk::kDown);
    EXPECT_EQ(g.dialogue.entry_page, 0);
    key(vk::kDown);
    EXPECT_EQ(g.dialogue.entry_page, 1);
}

TEST_F(NameEntryTest, ANameOfSpacesIsNotAccepted) {
    mode(1);
    key(vk::kLeft);
    key(vk::kLeft);
    key(vk::kRight);
    key(vk::kRight);
    EXPECT_EQ(name(), "  ");
    // Enter in mode 1 moves to mode 2, the confirmation step.
    key(vk::kEnter);
    EXPECT_EQ(g.dialogue.entry_mode, 2);
    heard();
    // A name made only of spaces is refused, and the entry stays in mode 2 and game mode 3.
    key(vk::kEnter);
    EXPECT_EQ(heard(), Sounds{kRefuse});
    EXPECT_EQ(g.dialogue.entry_mode, 2);
    EXPECT_EQ(g.frame.game_mode, 3);
    // An empty name neither.
    key(vk::kShift);
    mode(1);
    key(vk::kLeft);
    key(vk::kLeft);
    key(vk::kEnter);
    key(vk::kEnter);
    EXPECT_EQ(g.frame.game_mode, 3);
}

TEST_F(NameEntryTest, ConfirmingANameStartsTheNewGame) {
    mode(1);
    // A name that holds a space but is not all spaces passes.
    key(vk::kRight);  // a space is part of the name
    key(vk::kEnter);
    EXPECT_EQ(g.dialogue.entry_mode, 2);
    key(vk::kUp);  // nothing but the cursor sound in this mode
    key(vk::kLeft);
    EXPECT_EQ(name(), "オト ");
    heard();
    key(vk::kEnter);
    EXPECT_EQ(heard(), Sounds{kAccept});
    // Confirming copies the name to member 0 and to text name 0, sets the money to 128, and starts
    // scene 3 in mode 4.
    EXPECT_EQ(g.party.member_name[0], "オト ");
    EXPECT_EQ(g.gfx.text_names[0], "オト ");
    EXPECT_EQ(g.party.money, 128);
    EXPECT_EQ(g.frame.game_mode, 4);
    EXPECT_EQ(g.frame.scene_id, 3);
}

}  // namespace
