// The scenes at both ends of a play-through: the notice screen, the title, the opening, the rest
// at home, the ending choice and the reward.
#include <gtest/gtest.h>

#include "app/headless.h"
#include "field/field.h"
#include "field/number_code.h"
#include "field_fixture.h"
#include "frame/tick.h"
#include "platform/image_io.h"
#include "platform/keys.h"
#include "save/save.h"
#include "scenes/scenes.h"
#include "test_support.h"

namespace {

namespace vk = platform::vk;

// Each test gets its own temporary folder holding a small game: map 1, one flat-coloured picture
// per event scene, music files that cannot be played, a system file, a save list and a font
// configuration. The game is then started at its first scene.
class TitleTest : public ::testing::Test {
  protected:
    TitleTest() {
        testing_support::write_fixture_game(dir_.path());
        testing_support::write_attr(dir_.path());
        testing_support::write_music(dir_.path());
        testing_support::FixtureMap home;  // map 1: the forest house's door is entry point 0
        home.number = 1;
        home.rows = std::vector<std::string>(14, std::string(14, '.'));
        // Entry point 0 is (6, 7) and entry point 1 is (2, 2); the rest test enters by 1 and
        // expects to wake at 0.
        home.entries = {{6, 7}, {2, 2}};
        testing_support::write_map(dir_.path(), home);
        platform::GameFolder folder(dir_.path());
        // The one flat colour lets the title test confirm the title picture by checking a single
        // pixel.
        platform::Image dusk{800, 544,
                             std::vector<std::uint32_t>(800 * 544, platform::rgb(90, 60, 120))};
        for (const char* name : {"author.", "title.", "opening1.", "opening2.", "opening3.",
                                 "opening4.", "finale1.", "finale2.", "finale3."}) {
            folder.write_bytes(std::string("graphic\\event\\") + name, platform::encode_bmp(dusk));
        }
        // The pieces the scenes play; not playable, so the scenes run silent.
        for (const char* piece : {"title.", "wakeup.", "anger.", "walk.", "finish1."}) {
            folder.write_bytes(std::string("midi\\") + piece, "not a piece");
        }
        using field::数値TOデータ;
        // A header line, then four numbers, each written through 数値TOデータ on its own CRLF line.
        folder.write_text("System.", "Ｆｅｌｍｏｒａ V2.00 システムファイル　閲覧禁止！！\r\n" +
                                         数値TOデータ(1) + "\r\n" + 数値TOデータ(0) + "\r\n" +
                                         数値TOデータ(1) + "\r\n" + 数値TOデータ(3000) + "\r\n");
        folder.write_text("Savelist.", "Ｆｅｌｍｏｒａ\r\n*v\r\n*v\r\n*v\r\n*v\r\n*v\r\n*v\r\n");
        folder.write_text("fontcfg.txt",
                          "a\r\nb\r\n 0\r\nc\r\n 0\r\nd\r\n 0\r\ne\r\nA\r\n\r\n\r\nf\r\n");
        // The first test asserts that scene 1 is running after this call.
        EXPECT_TRUE(game_.start(1, false));
    }
    // Runs ticks until the scene step (or another state) says so.
    template <typename Done>
    int run_until(Done done, int limit = 2000) {
        // Returns the number of ticks used; reaching the limit fails the test, and the limit is
        // returned.
        int n = 0;
        while (!done() && n < limit) {
            game_.tick();
            ++n;
        }
        EXPECT_LT(n, limit);
        return n;
    }
    // Members are built in declaration order, so the folder exists before game_ opens it, and g
    // binds to an already built game.
    testing_support::TempDir dir_{"title"};
    app::HeadlessGame game_{dir_.path()};
    Game& g = game_.game;
};

TEST_F(TitleTest, TheNoticeHoldsAboutFiveSecondsThenTheTitleFollows) {
    ASSERT_EQ(g.frame.scene_id, 1);
    run_until([&] { return g.frame.scene_step == 4; });
    const auto start = game_.runner.now();
    // 101 ticks at 50 ms of game time each give 5050 ms, the five seconds the name speaks of.
    const int ticks = run_until([&] { return g.frame.scene_step == 6; });
    EXPECT_EQ(ticks, 101);
    EXPECT_EQ(game_.runner.now() - start, 101 * 50);
    run_until([&] { return g.frame.scene_id == 2; });
    EXPECT_EQ(g.frame.scene_step, 1);
}

TEST_F(TitleTest, AKeyCutsTheNoticeShortAndAHeldKeyPassesTheTitle) {
    run_until([&] { return g.frame.scene_step == 4; });
    game_.tick(10);
    // Empties the log so the check below sees only what the key caused.
    testing_support::sounds_heard(game_.audio);
    game_.press(vk::kEnter);  // held
    game_.tick();
    EXPECT_GE(g.frame.scene_step, 6);
    // The jingle is cut and the accept sound plays.
    EXPECT_EQ(testing_support::sounds_heard(game_.audio),
              (std::vector<std::string>{"wave stop", "wave se/Decision.wav"}));
    EXPECT_EQ(g.frame.key_code, 5);  // left for the title
    run_until([&] { return g.frame.scene_id == 2 && g.frame.scene_step >= 5; });
    // The key is released only once the title has reached step 5, so the title is passed with the
    // key still held.
    game_.release(vk::kEnter);
    run_until([&] { return g.frame.game_mode == 3; });
    EXPECT_EQ(g.dialogue.select_context, 5);
    EXPECT_TRUE(g.gfx.s.Answer4.visible);
}

TEST_F(TitleTest, TheTitleWaitsForAKeyThenOpensTheFileScreen) {
    run_until([&] { return g.frame.scene_id == 2 && g.frame.scene_step == 4; });
    // 100 ticks without a key leave the title waiting at step 4.
    game_.tick(100);
    EXPECT_EQ(g.frame.scene_step, 4);
    // The title picture is on screen.
    EXPECT_EQ(g.gfx.s.Form1.pixel(360, 270), platform::rgb(90, 60, 120));
    game_.tap(vk::kEnter);
    run_until([&] { return g.frame.game_mode == 3; });
    EXPECT_EQ(g.dialogue.select_context, 5);
    EXPECT_EQ(g.save.file_cursor, 0);
}

TEST_F(TitleTest, TheOpeningShowsItsLinesAndEndsOnMapOne) {
    g.dialogue.entry_name = "ミカ";
    // The name is set before the file is set up, because the opening's second line must show it.
    save::ファイル初期化(g);
    g.field.entry_index = 5;
    scenes::evttr(g, 3);
    std::vector<std::string> lines;
    // Each new line is recorded and answered with one Enter; a line still on screen is not counted
    // twice.
    for (int guard = 0; guard < 5000 && g.frame.game_mode == 4; ++guard) {
        game_.tick();
        if (g.frame.game_mode == 4 && g.gfx.s.msgbx.visible && !g.dialogue.message_line.empty() &&
            (lines.empty() || lines.back() != g.dialogue.message_line)) {
            lines.push_back(g.dialogue.message_line);
            game_.tap(vk::kEnter);
        }
    }
    ASSERT_EQ(lines.size(), 26u);
    // Onto map 1 at entry point 0, through the opening wipe into the field.
    for (int guard = 0; guard < 400 && g.frame.game_mode != 5; ++guard) game_.tick();
    EXPECT_EQ(g.frame.game_mode, 5);
    EXPECT_EQ(g.field.current_map, 1);
    EXPECT_EQ(g.field.hero_x, 6);
    EXPECT_EQ(g.field.hero_y, 7);
    EXPECT_NE(lines[0].find("フェルモーラ"), std::string::npos);
    EXPECT_NE(lines[1].find("ミカたち"), std::string::npos);  // the hero's name in place
    EXPECT_NE(lines[20].find("ここから先は"), std::string::npos);
    EXPECT_NE(lines[25].find("取り戻す"), std::string::npos);
    EXPECT_EQ(g.field.entry_index, 0);
    EXPECT_FALSE(g.gfx.s.msgbx.visible);
}

TEST_F(TitleTest, RestingAtHomeRestoresTheParty) {
    g.dialogue.entry_name = "ミカ";
    save::ファイル初期化(g);
    g.party.hp = {1, 2, 3, 4};
    g.party.mp = {0, 0, 0, 0};
    g.party.condition = {1, 4, 0, 0};
    field::マップ展開(g, 1, 1, 0, 0);
    // The party enters the rest scene by entry point 1, and the test then expects entry point 0
    // and the door at (6, 7).
    g.field.entry_index = 1;
    scenes::evttr(g, 4);
    run_until([&] { return g.frame.scene_step == 3; });
    EXPECT_TRUE(g.gfx.s.msgbx.visible);
    EXPECT_NE(g.dialogue.message_line.find("ミカＣ7：わが家のベッドで"), std::string::npos);
    game_.tick(20);
    EXPECT_EQ(g.frame.scene_step, 3);  // waits for a key
    game_.tap(vk::kEnter);
    run_until([&] { return g.frame.scene_step == 0; });
    EXPECT_EQ(g.party.hp, g.party.max_hp);
    EXPECT_EQ(g.party.mp, g.party.max_mp);
    EXPECT_EQ(g.party.condition, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(g.field.entry_index, 0);
    // The party wakes at the door of the same map.
    for (int guard = 0; guard < 400 && g.frame.game_mode != 5; ++guard) game_.tick();
    EXPECT_EQ(g.field.hero_x, 6);
    EXPECT_EQ(g.field.hero_y, 7);
}

TEST_F(TitleTest, TheEndingChoiceEndsOnItsTwoOptions) {
    scenes::evttr(g, 90);
    for (int guard = 0; guard < 5000 && g.frame.game_mode == 4; ++guard) {
        game_.tick();
        // Enter is pressed whenever the message window is up, until the scene leaves mode 4.
        if (g.frame.game_mode == 4 && g.gfx.s.msgbx.visible) game_.tap(vk::kEnter);
    }
    EXPECT_EQ(g.frame.game_mode, 3);
    EXPECT_EQ(g.dialogue.select_context, 10);
    EXPECT_EQ(g.dialogue.choice_text, "セーニョに　しかえしをする#世界を　塗り替える");
    EXPECT_EQ(g.dialogue.choice_width, 17);
    // Enter takes the first option, which starts scene 91.
    game_.tap(vk::kEnter);
    EXPECT_EQ(g.frame.scene_id, 91);
}

TEST_F(TitleTest, TheRewardUnlocksTheBonusAddsCoinsAndQuits) {
    scenes::evttr(g, 1000);
    for (int guard = 0; guard < 200 && g.quit_code < 0; ++guard) {
        game_.tick();
        // Odd steps below 10 wait for a key, so Enter is pressed only on those steps.
        if (g.frame.scene_step % 2 == 1 && g.frame.scene_step < 10) game_.tap(vk::kEnter);
    }
    EXPECT_EQ(g.quit_code, 0);
    EXPECT_FALSE(g.timers_running);
    EXPECT_EQ(g.save.bonus_unlocked, 1);
    EXPECT_EQ(g.save.note_coins, 12003);
    // A second game on the same folder reads the system file back, which shows the reward was
    // written to disk.
    app::HeadlessGame next(dir_.path());
    ASSERT_TRUE(save::システムファイル読み込み(next.game));
    EXPECT_EQ(next.game.save.bonus_unlocked, 1);
    EXPECT_EQ(next.game.save.note_coins, 12003);
}

TEST_F(TitleTest, ARewardThatCannotBeSavedIsToldAndTheGameStaysOpenToTryAgain) {
    // The system file's temporary name is taken by a folder: the write fails.
    const auto blocker = dir_.path() / "System.tmp";
    std::filesystem::create_directory(blocker);
    scenes::evttr(g, 1000);
    for (int guard = 0; guard < 200 && g.frame.scene_step < 10; ++guard) {
        game_.tick();
        if (g.frame.scene_step % 2 == 1 && g.frame.scene_step < 10) game_.tap(vk::kEnter);
    }
    game_.tick(2);
    // Remembers the step at which the failure was reported; the 20 ticks that follow must not move
    // it.
    const int told = g.frame.scene_step;
    EXPECT_LT(g.quit_code, 0);
    EXPECT_TRUE(g.timers_running);
    EXPECT_TRUE(g.gfx.s.msgbx.visible);
    EXPECT_NE(testing_support::sounds_heard(game_.audio).back().find("Buzzer"), std::string::npos);
    game_.tick(20);  // it waits for the player
    EXPECT_EQ(g.frame.scene_step, told);
    EXPECT_LT(g.quit_code, 0);

    game_.tap(vk::kEnter);  // still failing: told again, the coins are not given twice
    game_.tick(3);
    EXPECT_LT(g.quit_code, 0);
    EXPECT_TRUE(g.gfx.s.msgbx.visible);
    EXPECT_NE(testing_support::sounds_heard(game_.audio).back().find("Buzzer"), std::string::npos);
    EXPECT_EQ(g.save.note_coins, 12003);
    const int again = g.frame.scene_step;
    game_.tick(5);
    EXPECT_EQ(g.frame.scene_step, again);

    // With the folder removed, the next Enter lets the write go through and the game quits within
    // ten ticks.
    std::filesystem::remove(blocker);
    game_.tap(vk::kEnter);
    for (int guard = 0; guard < 10 && g.quit_code < 0; ++guard) game_.tick();
    EXPECT_EQ(g.quit_code, 0);
    EXPECT_FALSE(g.timers_running);
    app::HeadlessGame next(dir_.path());
    ASSERT_TRUE(save::システムファイル読み込み(next.game));
    EXPECT_EQ(next.game.save.bonus_unlocked, 1);
    EXPECT_EQ(next.game.save.note_coins, 12003);
}

}  // namespace
