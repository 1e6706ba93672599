// The extras: the staff roll, the password entry, the bonus mode's icons and scenes, and the
// jukebox with its money, its coins and its copies.
#include "extras/extras.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialogue/name_entry.h"
#include "extras/tracks.h"
#include "field/field.h"
#include "field_fixture.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/compose.h"
#include "platform/audio.h"
#include "platform/image_io.h"
#include "platform/keys.h"
#include "scenes/scene_table.h"
#include "sound/sound.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
namespace vk = platform::vk;
using dialogue::MenuContext;
using frame::GameMode;

// A standard MIDI file of `notes` quarter notes at 120 beats a minute: half a second a note.
std::string small_piece(int notes, int first_pitch = 60) {
    // The track body is built first so that its byte count is known before the header and the
    // chunk length are written in front of it.
    std::string track;
    // Encodes a MIDI variable-length number, seven bits to a byte with the most significant group
    // first and the high bit set on every byte but the last. For example, 480 gives 3 in the upper
    // group and 96 in the lower, so the bytes are 0x83 then 0x60. 0 gives the single byte 0x00.
    auto var = [&track](unsigned v) {
        std::string bytes(1, static_cast<char>(v & 0x7F));
        while ((v >>= 7) != 0) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (v & 0x7F)));
        track += bytes;
    };
    track += std::string("\x00\xFF\x51\x03\x07\xA1\x20", 7);
    // Each note is a note-on at delta 0 followed by its note-off 480 ticks later. That makes nine
    // bytes a note: one for var(0), three for the note-on, two for var(480) and three for the
    // note-off.
    for (int i = 0; i < notes; ++i) {
        var(0);
        track += static_cast<char>(0x90);
        // Each note takes the next pitch up. A piece of 20 notes from 60 therefore ends at 79,
        // which stays inside MIDI's 0..127 data range.
        track += static_cast<char>(first_pitch + i);
        track += static_cast<char>(100);
        var(480);
        track += static_cast<char>(0x80);
        track += static_cast<char>(first_pitch + i);
        track += static_cast<char>(0);
    }
    // The end-of-track event must close the body, or a reader such as midi_length_ms cannot find
    // where the track stops.
    track += std::string("\x00\xFF\x2F\x00", 4);
    std::string f("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xE0", 14);
    f += "MTrk";
    const auto n = static_cast<std::uint32_t>(track.size());
    // Writes the track length as four big-endian bytes. Three notes give 7 + 27 + 4 = 38 bytes, so
    // the bytes are 00 00 00 26.
    for (int s = 24; s >= 0; s -= 8) f += static_cast<char>((n >> s) & 0xFF);
    return f + track;
}

void write_picture(const platform::GameFolder& folder, const std::string& name, platform::Colour c,
                   int w = 800, int h = 544) {
    // Every pixel gets the one colour. The tests only need the picture to exist and to be uniform,
    // not to carry any pattern.
    platform::Image image{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), c)};
    folder.write_bytes(name, platform::encode_bmp(image));
}

// A game on the fixture folder, standing on a small map, with the extras' pictures and pieces.
class ExtrasTest : public ::testing::Test {
  protected:
    // Builds a 14 by 14 open map entered at (6, 7). It then writes every picture and the extra
    // piece the extras read, and only after that enters map 1, so the game starts on the field
    // with all files in place.
    ExtrasTest() {
        testing_support::FixtureMap m;
        m.number = 1;
        m.rows = std::vector<std::string>(14, std::string(14, '.'));
        m.entries = {{6, 7}};
        fg.add(m);
        platform::GameFolder folder(fg.dir.path());
        for (const char* name : {"gate12.", "gatefail.", "box."}) {
            write_picture(folder, std::string("graphic\\event\\") + name,
                          platform::rgb(60, 90, 120));
        }
        // One picture per bonus content, numbered from 1 up to kBonusContents, so every content a
        // bonus icon can open has its picture.
        for (int n = 1; n <= extras::kBonusContents; ++n) {
            write_picture(folder, "graphic\\event\\bonus" + std::to_string(n) + ".",
                          platform::rgb(120, 90, 60));
        }
        for (const char* name : {"book.", "diary.", "top.", "bottom.", "empty.", "face4."}) {
            write_picture(folder, std::string("charact\\face\\") + name,
                          platform::rgb(200, 200, 80), 128, 128);
        }
        folder.write_bytes("midi\\extra.", small_piece(4));
        fg.enter(1);
    }
    void run(int ticks) { fg.game.tick(ticks); }
    template <typename Done>
    bool run_until(Done done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            fg.game.tick();
        }
        return done();
    }
    bool in_menu(int context) {
        // The mode and the menu context must both match, so being in some other menu does not
        // count.
        return g.frame.game_mode == GameMode::menu && g.dialogue.select_context == context;
    }
    std::vector<std::string> heard() { return testing_support::sounds_heard(fg.game.audio); }
    // Matches by substring, so a log line that carries a path or other text around the wave's name
    // still counts.
    static bool has(const std::vector<std::string>& log, std::string_view wave) {
        for (const std::string& l : log) {
            if (l.find(wave) != std::string::npos) return true;
        }
        return false;
    }
    static bool buzzed(const std::vector<std::string>& log) { return has(log, "Buzzer.wav"); }

    testing_support::FieldGame fg{"extras"};
    Game& g = fg.g;
};

// ---- The staff roll ----

class StaffRollTest : public ExtrasTest {
  protected:
    void lines(const std::vector<std::string>& roll) {
        // Every line is first reset to the "*" end marker. Whatever is copied over it, the roll
        // then ends right after the given lines, and a shorter case is not followed by lines left
        // over from a longer one.
        for (auto& l : g.extras.staff_line) l = "*";
        for (std::size_t i = 0; i < roll.size(); ++i) g.extras.staff_line[i] = roll[i];
    }
    void begin() {
        // buffer2 is painted with kPicture before the roll starts. The checks below then tell the
        // picture, which reads kPicture on Buffer1, apart from the letters drawn over it.
        platform::Surface& picture = g.gfx.s.buffer2;
        picture.pen_mode = platform::PenMode::Copy;
        picture.fill_box(0, 0, picture.width() - 1, picture.height() - 1, kPicture);
        extras::staff_roll_begin(g);
    }
    // Ticks until the final scene has started.
    int ticks_to_final_scene() {
        int n = 0;
        // The 20000 cap keeps a roll that never ends from hanging the test; the count then comes
        // back at the cap.
        while (g.frame.game_mode == GameMode::staff_roll && n < 20000) {
            fg.game.tick();
            ++n;
        }
        return n;
    }
    platform::Colour shown(int x, int y) const {
        // Buffer1's pixels are stored row by row, so (x, y) is at y * width + x.
        return g.gfx.s.Buffer1.pixels()[y * g.gfx.s.Buffer1.width() + x];
    }
    static constexpr platform::Colour kPicture = 0x00406080;
};

// Apart from the empty roll, the roll lasts (lines - 1) * 33 + 2 ticks. One line gives 2, and
// three lines give 2 * 33 + 2 = 68. An empty roll, where the marker is the first line, lasts a
// single tick.
TEST_F(StaffRollTest, TheRollLastsThirtyThreeTicksALineAndHandsOverToTheFinalScene) {
    struct Case {
        std::vector<std::string> roll;
        int ticks;
    };
    const Case cases[] = {
        {{}, 1},
        {{"あ"}, 2},
        {{"あ", "", "いう"}, 68},
    };
    for (const Case& c : cases) {
        lines(c.roll);
        begin();
        EXPECT_EQ(extras::staff_roll_ticks(g), c.ticks);
        EXPECT_EQ(ticks_to_final_scene(), c.ticks) << c.roll.size() << " lines";
        EXPECT_EQ(g.frame.scene_id, extras::kFinalScene);
        EXPECT_EQ(g.frame.game_mode, GameMode::scene);
        // Mode is set back to idle so that the next case starts from outside the final scene.
        g.frame.game_mode = GameMode::idle;
    }
}

TEST_F(StaffRollTest, TheCreditsTableEndsOnItsMarker) {
    extras::fill_staff_lines(g);
    EXPECT_EQ(g.extras.staff_line[0], "★Staff★");
    EXPECT_EQ(g.extras.staff_line[203], "*");
    for (int i = 0; i < 203; ++i) EXPECT_NE(g.extras.staff_line[static_cast<std::size_t>(i)], "*");
    EXPECT_EQ(extras::staff_roll_ticks(g), 202 * 33 + 2);
}

TEST_F(StaffRollTest, ALineRisesOverThePictureAndABlankLineLeavesAGap) {
    lines({"あ", "", "い"});
    begin();
    // One tick adds the first line below the picture, 32 more lift it into the bottom row.
    run(33);
    // A one-character line is placed at x 368. The checks sample at x + 16, which falls inside
    // that character.
    const int x = extras::staff_line_x("あ");
    EXPECT_EQ(x, 368);
    EXPECT_NE(shown(x + 16, 528), kPicture);
    EXPECT_NE(shown(x + 16, 528), 0u);
    // Column 100 is well left of the text, so it must still show the picture. This proves the
    // letters are drawn over it and do not replace the row.
    EXPECT_EQ(shown(100, 528), kPicture);
    EXPECT_EQ(shown(x + 16, 500), kPicture);
    // The blank line comes in under it: a row later the first line is one row up and the row
    // under it stays empty. (The last line ends the roll where it came in, so the test stops
    // before it.)
    run(33);
    // Another 33 ticks lift the first line by 32 rows, from 528 to 496. Row 528 now holds the
    // blank line and shows only the picture.
    EXPECT_NE(shown(x + 16, 496), kPicture);
    EXPECT_EQ(shown(x + 16, 528), kPicture);
    EXPECT_EQ(shown(x + 16, 464), kPicture);
}

TEST_F(StaffRollTest, TheEndMarkerWaitsForTheClosingMusic) {
    // 20 notes at half a second each make the 10 seconds that the elapsed-time check below waits
    // for.
    platform::GameFolder(fg.dir.path()).write_bytes("midi\\closing.", small_piece(20));  // 10 s
    lines({"あ"});
    sound::Midiplay(g, "midi\\closing.", 0);
    // The start time is taken before the roll begins, so the 10000 ms bound measures the roll
    // together with its wait for the music.
    const auto start = fg.game.runner.now();
    begin();
    run(200);
    EXPECT_EQ(g.frame.game_mode, GameMode::staff_roll);
    // After 200 ticks the single line has long passed; the roll stays on the end marker at index 1
    // while the music still plays.
    EXPECT_EQ(g.extras.staff_index, 1);
    ticks_to_final_scene();
    EXPECT_EQ(g.frame.scene_id, extras::kFinalScene);
    EXPECT_GE(fg.game.runner.now() - start, 10000);
    EXPECT_EQ(g.sound.music_playing, 0);
}

// ---- The password entry ----

TEST_F(ExtrasTest, ThePasswordEntryOpensOnTheGridWithItsOwnPrompt) {
    extras::パスワード準備(g, "カナデ");
    EXPECT_TRUE(in_menu(MenuContext::password_entry));
    EXPECT_EQ(g.dialogue.entry_name, "？？？");
    EXPECT_EQ(g.dialogue.entry_length, 3);
    EXPECT_EQ(g.dialogue.entry_mode, 0);
    EXPECT_EQ(g.extras.password_answer, "カナデ");
}

TEST_F(ExtrasTest, OnlyTheExactWordOpensTheGateAndABlankOneIsRefused) {
    struct Case {
        const char* typed;
        int ok;  // -1: refused, the entry stays open
    };
    // Only the exact answer gives 1. The placeholder, a shorter word, a trailing space and the
    // same word in hiragana all give 0. Empty and all-space entries, in half-width or full-width
    // spaces, are refused.
    const Case cases[] = {
        {"カナデ", 1}, {"？？？", 0}, {"カナ", 0}, {"カナデ ", 0},
        {"かなで", 0}, {"", -1},      {"  ", -1},  {"　", -1},
    };
    for (const Case& c : cases) {
        extras::パスワード準備(g, "カナデ");
        g.dialogue.entry_mode = 2;
        g.dialogue.entry_name = c.typed;
        // -7 is a value the game never sets here, so an unchanged -7 proves a refused entry left
        // password_ok alone.
        g.extras.password_ok = -7;
        heard();
        fg.tap(vk::kEnter);
        if (c.ok < 0) {
            EXPECT_TRUE(in_menu(MenuContext::password_entry)) << c.typed;
            EXPECT_TRUE(buzzed(heard())) << c.typed;
            EXPECT_EQ(g.extras.password_ok, -7);
            continue;
        }
        EXPECT_EQ(g.extras.password_ok, c.ok) << c.typed;
        EXPECT_EQ(g.frame.scene_id, extras::kPasswordResultScene);
        // The result scene moves on by key, so Enter is tapped every 30 ticks, up to 20 times,
        // until the field returns.
        for (int i = 0; i < 20 && g.frame.game_mode != GameMode::field; ++i) {
            run(30);
            fg.tap(vk::kEnter);
        }
        ASSERT_TRUE(run_until([&] { return g.frame.game_mode == GameMode::field; }));
        EXPECT_EQ(g.progress.story_flags3[7], c.ok) << c.typed;
        // The flag is cleared so the next case's expected value is not hidden by this one's
        // result.
        g.progress.story_flags3[7] = 0;
    }
}

// ---- The bonus mode ----

class BonusTest : public ExtrasTest {
  protected:
    BonusTest() {
        g.save.bonus_unlocked = 1;
        extras::おまけモード開始(g);
    }
    // The grid is five icons across, so row 1, column 4 is icon 9.
    int icon() const { return g.extras.bonus_col + 5 * g.extras.bonus_row; }
};

TEST_F(BonusTest, TheCursorStopsAtTheGridsEdges) {
    struct Case {
        int row, col, key, row_after, col_after;
        bool moved;
    };
    // The cases test the two corners (0, 0) and (1, 4). A move off the grid leaves the cursor
    // where it is and plays no select sound, so there is no wrap-around.
    const Case cases[] = {
        {0, 0, vk::kUp, 0, 0, false},    {0, 0, vk::kLeft, 0, 0, false},
        {0, 0, vk::kRight, 0, 1, true},  {0, 0, vk::kDown, 1, 0, true},
        {1, 4, vk::kRight, 1, 4, false}, {1, 4, vk::kDown, 1, 4, false},
        {1, 4, vk::kUp, 0, 4, true},     {1, 4, vk::kLeft, 1, 3, true},
    };
    for (const Case& c : cases) {
        g.extras.bonus_row = c.row;
        g.extras.bonus_col = c.col;
        heard();
        fg.tap(c.key);
        EXPECT_EQ(g.extras.bonus_row, c.row_after);
        EXPECT_EQ(g.extras.bonus_col, c.col_after);
        EXPECT_EQ(has(heard(), "select.wav"), c.moved);
    }
}

TEST_F(BonusTest, ThePageIconsTurnThePageAndPlaceTheCursor) {
    // Icon 9 on page 0 turns to page 1 with the cursor on icon 0. Icon 0 there turns back to page
    // 0 with the cursor on icon 9.
    g.extras.bonus_row = 1;
    g.extras.bonus_col = 4;
    fg.tap(vk::kEnter);
    EXPECT_EQ(g.extras.bonus_page, 1);
    EXPECT_EQ(icon(), 0);
    EXPECT_EQ(extras::bonus_icon(1, icon()).text, "前ページへ進む");
    fg.tap(vk::kEnter);
    EXPECT_EQ(g.extras.bonus_page, 0);
    EXPECT_EQ(icon(), 9);
    EXPECT_TRUE(in_menu(MenuContext::bonus_mode));
}

TEST_F(BonusTest, EveryContentIsOnOneIconAndEveryIconHasAText) {
    // The vector is one longer than the count so it can be indexed by content number 1..N
    // directly. Content 0 marks an icon with no scene, such as a page icon, and is not counted.
    std::vector<int> seen(extras::kBonusContents + 1, 0);
    for (int page = 0; page < extras::kBonusPages; ++page) {
        for (int i = 0; i < extras::kBonusIcons; ++i) {
            const extras::BonusIcon& b = extras::bonus_icon(page, i);
            EXPECT_FALSE(b.text.empty());
            if (b.content > 0) seen[static_cast<std::size_t>(b.content)] += 1;
        }
    }
    for (int n = 1; n <= extras::kBonusContents; ++n)
        EXPECT_EQ(seen[static_cast<std::size_t>(n)], 1) << n;
}

TEST_F(BonusTest, EachExtraSceneHandsBackToTheIconItWasChosenFrom) {
    for (int page = 0; page < extras::kBonusPages; ++page) {
        for (int i = 0; i < extras::kBonusIcons; ++i) {
            const extras::BonusIcon& b = extras::bonus_icon(page, i);
            if (b.content == 0) continue;
            g.extras.bonus_page = page;
            // i / 5 and i % 5 undo icon(), so the cursor lands on icon i.
            g.extras.bonus_row = i / 5;
            g.extras.bonus_col = i % 5;
            extras::おまけアイコン準備(g, 1);
            fg.tap(vk::kEnter);
            EXPECT_EQ(g.extras.bonus_choice, b.content);
            EXPECT_EQ(g.frame.game_mode, GameMode::scene);
            // Every key moves the scene on; it ends back on the icons.
            int keys = 0;
            // The 200-tap cap ends a scene that never returns as a test failure instead of a hang.
            while (!in_menu(MenuContext::bonus_mode) && keys < 200) {
                fg.tap(vk::kEnter);
                run(3);
                ++keys;
            }
            ASSERT_TRUE(in_menu(MenuContext::bonus_mode)) << "content " << b.content;
            EXPECT_EQ(g.extras.bonus_page, page);
            EXPECT_EQ(icon(), i);
        }
    }
}

TEST_F(BonusTest, ShiftGoesBackToTheFileScreen) {
    fg.tap(vk::kShift);
    EXPECT_TRUE(in_menu(MenuContext::title_files));
    // Leaving must hide every bonus icon, or they would stay drawn over the file screen.
    for (int i = 0; i < extras::kBonusIcons; ++i)
        EXPECT_FALSE(g.gfx.s.icons[static_cast<std::size_t>(i)]->visible);
}

// ---- The jukebox ----

class JukeboxTest : public ExtrasTest {
  protected:
    JukeboxTest() {
        platform::GameFolder folder(fg.dir.path());
        // Only these entries get a piece. The pitches start at 60 + e % 12 so entries differ; for
        // example, 258 starts at 66.
        for (int e : {0, 1, 9, 10, 258})
            folder.write_bytes(extras::track_file(e), small_piece(3, 60 + e % 12));
        frame::evttr(g, extras::kJukeboxScene);
        // The jukebox scene is first run to step 4. Enter then moves it on into the list menu.
        EXPECT_TRUE(run_until([&] { return g.frame.scene_step == 4; }));
        fg.tap(vk::kEnter);
        EXPECT_TRUE(run_until([&] { return in_menu(MenuContext::jukebox); }));
    }
    fs::path copy_of(int entry) const {
        // Copies are numbered from 1: entry 0 is copied to jukebox1.mid.
        return fg.dir.path() / "jukebox" / ("jukebox" + std::to_string(entry + 1) + ".mid");
    }
    // Plays the entry under the cursor to its end and stops at the copy question.
    void play_to_question() {
        fg.tap(vk::kEnter);
        // CP_Face shows while a piece plays. Waiting for it to appear and then to vanish lets the
        // 1.5 second piece run to its end.
        ASSERT_TRUE(run_until([&] { return g.gfx.s.CP_Face.visible; }));
        ASSERT_TRUE(run_until([&] { return !g.gfx.s.CP_Face.visible; }));
        run(3);
    }
};

TEST_F(JukeboxTest, TheListHasTwentySixPagesAndItsLastEntryIsNotRegistered) {
    // 30 taps are more than enough to reach the edge. The page stops at 25 and the cursor at 9,
    // which is entry 25 * 10 + 9 = 259, past the last registered entry.
    for (int i = 0; i < 30; ++i) fg.tap(vk::kRight);
    EXPECT_EQ(g.extras.jukebox_page, 25);
    for (int i = 0; i < 12; ++i) fg.tap(vk::kDown);
    EXPECT_EQ(g.extras.jukebox_cursor, 9);
    EXPECT_FALSE(extras::track(259).registered);
    EXPECT_EQ(extras::track(259).title, "未登録");
    EXPECT_TRUE(extras::track(258).registered);
    g.party.money = 500;
    heard();
    fg.tap(vk::kEnter);
    // An unregistered entry is refused with the buzzer before any money is taken.
    EXPECT_TRUE(buzzed(heard()));
    EXPECT_EQ(g.party.money, 500);
    EXPECT_TRUE(in_menu(MenuContext::jukebox));
}

TEST_F(JukeboxTest, AHeldKeyScrollsOneRowATick) {
    fg.game.press(vk::kDown);
    // One row per tick: four ticks give row 4, and ten more stop at row 9 rather than 14.
    run(4);
    EXPECT_EQ(g.extras.jukebox_cursor, 4);
    run(10);
    EXPECT_EQ(g.extras.jukebox_cursor, 9);
    fg.game.release(vk::kDown);
}

TEST_F(JukeboxTest, APieceCostsAHundredAndTooLittleMoneyIsTurnedAway) {
    struct Case {
        int money;
        bool plays;
        int money_after;
    };
    // A piece costs exactly 100. 100 is enough and leaves 0, while 99 is turned away with nothing
    // taken.
    const Case cases[] = {{150, true, 50}, {100, true, 0}, {99, false, 99}, {0, false, 0}};
    for (const Case& c : cases) {
        g.party.money = c.money;
        fg.tap(vk::kEnter);
        EXPECT_EQ(g.party.money, c.money_after) << c.money;
        EXPECT_EQ(g.frame.scene_id,
                  c.plays ? extras::kJukeboxPlayScene : extras::kJukeboxNoMoneyScene);
        if (c.plays) {
            ASSERT_TRUE(run_until([&] { return g.gfx.s.CP_Face.visible; }));
            // Space cuts the piece short and Shift declines the copy, so the case returns to the
            // list without waiting for the whole piece.
            fg.tap(vk::kSpace);  // stops the piece
            run(5);
            fg.tap(vk::kShift);  // no copy
            run(3);
            fg.tap(vk::kEnter);
        } else {
            run(3);
            fg.tap(vk::kEnter);
        }
        ASSERT_TRUE(run_until([&] { return in_menu(MenuContext::jukebox); })) << c.money;
    }
}

TEST_F(JukeboxTest, ACopyNeedsACoinAndSpendsIt) {
    struct Case {
        int coins;
        bool copies;
    };
    // A negative coin count is refused like zero, and the count is left as it was.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{-1, false}}) {
        g.party.money = 100;
        g.save.note_coins = c.coins;
        // The folder is removed first, so the existence checks see only this case's copy.
        fs::remove_all(fg.dir.path() / "jukebox");
        play_to_question();
        fg.tap(vk::kEnter);
        run(3);
        if (c.copies) {
            EXPECT_EQ(g.save.note_coins, c.coins - 1);
            EXPECT_TRUE(fs::exists(copy_of(0)));
        } else {
            EXPECT_EQ(g.frame.scene_id, extras::kJukeboxNoCoinScene);
            EXPECT_EQ(g.save.note_coins, c.coins);
            EXPECT_FALSE(fs::exists(copy_of(0)));
        }
        for (int i = 0; i < 6 && !in_menu(MenuContext::jukebox); ++i) {
            fg.tap(vk::kEnter);
            run(3);
        }
        ASSERT_TRUE(in_menu(MenuContext::jukebox));
    }
}

TEST_F(JukeboxTest, ACopyIsTheWholePieceAsAMidiFile) {
    g.party.money = 100;
    g.save.note_coins = 2;
    // Down moves to entry 1, so the copy is expected as jukebox2.mid.
    fg.tap(vk::kDown);
    play_to_question();
    fg.tap(vk::kEnter);
    run(3);
    EXPECT_EQ(g.extras.copy_line, 0);
    const auto copy = platform::read_file(copy_of(1));
    const auto piece = platform::GameFolder(fg.dir.path()).read_bytes(extras::track_file(1));
    ASSERT_TRUE(copy && piece);
    EXPECT_EQ(copy->substr(0, 4), "MThd");
    EXPECT_EQ(*copy, *piece);
    // A copy that went through a temporary name must leave only the finished .mid file behind.
    for (const auto& f : fs::directory_iterator(fg.dir.path() / "jukebox")) {
        EXPECT_EQ(f.path().extension(), ".mid") << "a temporary file was left: " << f.path();
    }
}

TEST_F(JukeboxTest, AFailedCopySaysWhyKeepsTheCoinAndCanBeTriedAgain) {
    struct Case {
        int fault;
        int line;
    };
    const Case cases[] = {{ENOSPC, 99}, {EROFS, 98},     {EACCES, 98},       {ENOENT, 129},
                          {EIO, 131},   {ENOMEDIUM, 96}, {ENAMETOOLONG, 97}, {EXDEV, 132}};
    for (const Case& c : cases) EXPECT_EQ(extras::copy_failure_line(c.fault), c.line) << c.fault;

    g.party.money = 100;
    g.save.note_coins = 1;
    // copy_fault makes the copy fail with the given error. The coin is kept, and no partial file
    // is left.
    g.extras.copy_fault = ENOSPC;  // the disk is full
    play_to_question();
    fg.tap(vk::kEnter);
    run(3);
    EXPECT_EQ(g.extras.copy_line, 99);
    EXPECT_EQ(g.save.note_coins, 1);
    EXPECT_FALSE(fs::exists(copy_of(0)));
    // The retry, once there is room.
    fg.tap(vk::kEnter);
    run(3);
    // The fault is cleared between the retry prompt and the next Enter, so the second attempt
    // succeeds and only then spends the coin.
    g.extras.copy_fault = 0;
    fg.tap(vk::kEnter);
    run(3);
    EXPECT_EQ(g.extras.copy_line, 0);
    EXPECT_EQ(g.save.note_coins, 0);
    EXPECT_TRUE(fs::exists(copy_of(0)));
}

TEST_F(JukeboxTest, ShiftAtTheRetryGoesBackToTheList) {
    g.party.money = 100;
    g.save.note_coins = 1;
    g.extras.copy_fault = EROFS;
    play_to_question();
    fg.tap(vk::kEnter);
    run(3);
    EXPECT_EQ(g.extras.copy_line, 98);
    fg.tap(vk::kEnter);
    run(3);
    fg.tap(vk::kShift);
    ASSERT_TRUE(run_until([&] { return in_menu(MenuContext::jukebox); }));
    EXPECT_EQ(g.save.note_coins, 1);
}

TEST_F(JukeboxTest, ShiftLeavesTheJukeboxForTheField) {
    fg.tap(vk::kShift);
    ASSERT_TRUE(run_until([&] { return g.frame.game_mode == GameMode::field; }));
    // Leaving resets jukebox_choice to -1 and hides the jukebox surface.
    EXPECT_EQ(g.extras.jukebox_choice, -1);
    EXPECT_FALSE(g.gfx.s.jukebox.visible);
}

TEST(TrackTable, HoldsTheRegisteredPiecesWithTheirComposers) {
    std::vector<int> takes(extras::kTrackTitles, 0);
    int traditional = 0;
    // Takes of one title must be numbered 0, 1, 2 and so on in table order, and every title needs
    // at least one take.
    for (int e = 0; e < extras::kRegisteredTracks; ++e) {
        const extras::Recording& r = extras::kRecordings[static_cast<std::size_t>(e)];
        ASSERT_GE(r.title, 0);
        ASSERT_LT(r.title, extras::kTrackTitles);
        EXPECT_EQ(r.take, takes[static_cast<std::size_t>(r.title)]) << "entry " << e;
        takes[static_cast<std::size_t>(r.title)] += 1;
        const extras::TrackView v = extras::track(e);
        EXPECT_TRUE(v.registered);
        // rfind with position 0 checks that the composer text starts with the prefix.
        EXPECT_EQ(v.composer.rfind("作曲：", 0), 0u);
        EXPECT_FALSE(extras::kComposerNames[static_cast<std::size_t>(v.portrait)].empty());
        if (v.portrait == 0) ++traditional;
    }
    for (int t : takes) EXPECT_GE(t, 1);
    EXPECT_EQ(traditional, 126);
    EXPECT_EQ(extras::track(17).title, "花嫁のワルツ");
    // File names count from 1: entry 0 is quiz1 and entry 258 is quiz259.
    EXPECT_EQ(extras::track_file(0), "midi\\quiz1.");
    EXPECT_EQ(extras::track_file(258), "midi\\quiz259.");
}

}  // namespace
