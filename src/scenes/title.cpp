// The scenes at both ends of a play-through: the notice screen, the title, the opening, the rest
// at home; the ending choice, the two endings and the reward.
//
// The step numbers of these scenes are the ones the driver scripts and the tests wait on
// (the notice holds on step 4, the title waits on step 4, the opening's key waits), so a change
// here that moves a step moves them too.
#include "dialogue/dialogue.h"
#include "dialogue/messages.h"
#include "field/field.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/surfaces.h"
#include "gfx/text.h"
#include "party/party.h"
#include "save/save.h"
#include "scenes/scene_table.h"
#include "scenes/scenes.h"
#include "sound/effect_table.h"
#include "sound/sound.h"

namespace scenes {

namespace {

constexpr int kNoticeHold = 50;  // scene 1 counts to this twice over: about five seconds
constexpr int kTitleJingle = 100;

// The notice's hold: a key cuts it short with the accept sound (the key is left for the title,
// which a key still held passes at once); otherwise it ends when the counter is full. Steps 4
// and 5 alternate, so the hold lasts twice the count in ticks.
bool notice_hold_over(Game& g) {
    if (g.frame.key_code != frame::KeyCode::none) {
        g.scenes.scene_counter = 0;
        sound::Soundst(g);
        sound::Soundpl(g, sound::kSoundAccept);
        return true;
    }
    if (g.scenes.scene_counter == kNoticeHold) {
        g.scenes.scene_counter = 0;
        return true;
    }
    return false;
}

// The new game's first map: map 1 at entry point 0 with its own music. The files are read
// directly, so invisibility and the gravity jump are left as the new game set them.
void onto_the_first_map(Game& g) {
    frame::総合(g, frame::GameMode::idle);
    sound::midistop(g);
    field::load_map_set(g, "map1.", "event1.mdt", "st_pos1.mdt", "");
    sound::f_bgm(g, g.field.current_map);
    g.field.entry_index = 0;
    field::mapdisp1(g);
}

// The reward for finishing: the bonus mode opens and three note coins are added.
void give_note_coins(Game& g) {
    g.save.bonus_unlocked = 1;
    g.save.note_coins += 3;
}

// The reward goes into the system file before the game ends. A write that fails keeps the game
// open and says so, and the next key tries again: quitting would lose the bonus mode and the coins.
constexpr const char* kRewardNotSaved =
    "Ｃ2おまけの記録を保存できませんでした。Ｃ7#ゲームフォルダーに書き込めるか確かめて、#"
    "リターンキーでもう一度保存します。";

bool reward_saved(Game& g) {
    return save::システムファイル書き込み(g, 1);
}
void tell_reward_not_saved(Game& g) {
    sound::Soundpl(g, 2);
    dialogue::メッセージウインドゥ出現(g);
    gfx::Fprces(g, 0, 0, kRewardNotSaved, 0);
}
void clear_notice(Game& g) {
    g.gfx.s.msgbx.clear();
    g.gfx.s.msgbx.visible = false;
}
void quit_game(Game& g) {
    g.timers_running = false;
    g.quit_code = 0;
}

Program notice() {
    return program({
        fade_in("author."),                                // 1-2
        together(sound(kTitleJingle), set(counter(), 0)),  // 3
        label("hold"),                                     // 4 and 5 alternate
        custom(notice_hold_over, "leave"),                 // 4
        together(add(counter(), 1), jump("hold")),         // 5
        label("leave"),                                    // a key or the end of the hold
        fade_out(),                                        // 6-7
        next_scene(2),                                     // 8
    });
}

Program title() {
    return program({
        fade_in("title."),                     // 1-2
        together(music("title."), present()),  // 3
        together(any_key(), wipe(kCloseBox)),  // 4
        wait_wipe(),                           // 5
        stop_music(),                          // 6
        file_screen(),                         // 7
    });
}

Program opening() {
    return program({
        // The forest house at dawn: フェルモーラ, the half year since, the morning alarm.
        music("wakeup."),
        talk_over("opening1.", 0, 0, 5),
        close(),
        // The morning paper: the vanished musicians, the silent spring and bell.
        talk_over("opening2.", 0, 6, 10),
        close(),
        // The henchman paints the house grey.
        music("anger."),
        talk_over("opening3.", 0, 11, 22),
        close(),
        // The four on the forest path.
        music("walk."),
        show_picture("opening4."),
        window(),
        say(0, 23, 25),
        close(),
        custom_end(onto_the_first_map),
    });
}

Program rest_at_home() {
    return program({
        together(stop_music(), window()),           // 1
        say(1, 0),                                  // 2-3
        close_window(),                             // 4
        together(recover(), music_once("sleep1")),  // 5
        wait_music(),                               // 6: one that fails to open returns at once
        reenter(0),                                 // 7: awake at the door
    });
}

Program ending_choice_scene() {
    return program({
        // The broken mask and セイジ.
        music("finish1."),
        talk_over("finale1.", 24, 0, 19),
        close(),
        // The doctor, the brush and the four friends.
        talk_over("finale2.", 24, 20, 39),
        close(),
        // The palette's question; its last line stays up over the choice.
        talk_over("finale3.", 24, 40, 59),
        ending_choice("セーニョに　しかえしをする#世界を　塗り替える"),
    });
}

Program revenge_ending() {
    return program({
        music("ending1."),
        talk_over("end1a.", 25, 0, 14),
        close(),
        talk_over("end1b.", 25, 15, 29),
        close(),
        talk_over("end1c.", 25, 40, 54),
        close(),
        talk_over("end1d.", 25, 55, 69),
        close(),
        talk_over("end1e.", 25, 80, 99),
        close(),
        // The last picture stays for the staff roll.
        talk_over("end1f.", 25, 100, 119),
        hide_window(),
        staff_roll("Piano_c1.mid"),
    });
}

Program repainting_ending() {
    return program({
        talk_over("end2a.", 26, 0, 29),
        close(),
        talk_over("end2b.", 26, 30, 59),
        close(),
        talk_over("end2c.", 26, 60, 89),
        close(),
        music("applaus."),
        talk_over("end2d.", 26, 90, 104),
        close(),
        talk_over("end2e.", 26, 105, 119),
        close(),
        talk_over("end2f.", 26, 120, 139),
        close(),
        talk_over("end2g.", 26, 140, 144),
        close(),
        talk_over("end2h.", 26, 145, 149),
        hide_window(),
        staff_roll("quiz18."),
    });
}

Program note_coin_reward() {
    return program({
        together(clear_picture(), window()),  // 1
        say(29, 133, 136),                    // 2-9
        together(custom(give_note_coins), close_window(), custom(reward_saved, "quit"),
                 custom(tell_reward_not_saved)),  // 10: saved, or told why not
        label("told"),
        key(),  // 11
        together(custom(clear_notice), custom(reward_saved, "quit"), custom(tell_reward_not_saved),
                 jump("told")),  // 12: tried again
        label("quit"),
        custom_end(quit_game),  // 13
    });
}

}  // namespace

void flllll(Game& g) {
    g.gfx.s.Msgbx3.visible = false;
    g.dialogue.select_context = dialogue::MenuContext::title_files;
    frame::アイテム一覧(g);
    frame::総合(g, frame::GameMode::menu);
}

std::vector<SceneRow> opening_and_closing_scenes() {
    std::vector<SceneRow> rows;
    rows.push_back({1, "notice", notice()});
    rows.push_back({2, "title", title()});
    rows.push_back({3, "opening", opening()});
    rows.push_back({4, "rest-at-home", rest_at_home()});
    rows.push_back({90, "ending-choice", ending_choice_scene()});
    rows.push_back({91, "revenge-ending", revenge_ending()});
    rows.push_back({92, "repainting-ending", repainting_ending()});
    rows.push_back({1000, "note-coin-reward", note_coin_reward()});
    return rows;
}

}  // namespace scenes
