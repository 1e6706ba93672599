// The scenes of the extras: the password tablet of the tower, the jukebox and the bonus mode's
// extra scenes.
#include <string>

#include "dialogue/messages.h"
#include "extras/extras.h"
#include "frame/game.h"
#include "save/save.h"
#include "scenes/scene_table.h"
#include "scenes/scenes.h"

namespace scenes {

namespace {

// The painter's signature on the six pictures of the tower.
constexpr std::string_view kTowerPassword = "カナデ";
constexpr int kPasswordLines = 3;  // scenario

// ---- 85: the tablet asks; the scene waits while the word is typed. ----
void open_password_entry(Game& g) {
    extras::パスワード準備(g, kTowerPassword);
    g.frame.scene_step = 0;
}

// ---- 86: the tablet answers. ----
bool password_right(Game& g) {
    return g.extras.password_ok == 1;
}

Program password_result() {
    return program({
        custom(password_right, "right"),  // 1
        fade_in("gatefail."),             // 2-3
        window(),                         // 4
        say(kPasswordLines, 10, 11),      // 5-8
        close(),                          // 9-10
        to_field(),                       // 11
        label("right"),
        fade_in("gate12."),                           // 12-13
        window(),                                     // 14
        say(kPasswordLines, 12),                      // 15-16
        say(kPasswordLines, 4, 5),                    // 17-20
        say(kPasswordLines, 13),                      // 21-22
        together(set(story3(7), 1), close_window()),  // 23: the great gate stands open
        wait_wipe(),                                  // 24
        to_field(),                                   // 25
    });
}

// ---- 105: the bonus branch runs the extra scene of the icon chosen. ----
constexpr int kFirstExtraScene = 900;  // content n is scene 900 + n

void to_chosen_extra(Game& g) {
    const int n = g.extras.bonus_choice;
    if (n >= 1 && n <= extras::kBonusContents) {
        evttr(g, kFirstExtraScene + n);
    } else {
        extras::おまけアイコン準備(g, 1);  // nothing to play: back to the icons
    }
}

void back_to_icons(Game& g) {
    g.frame.scene_step = 0;
    extras::おまけアイコン準備(g, 1);
}

// An extra scene: its picture wipes in, the lines run, the window closes and the icons return
// with the cursor where it was.
Program extra_scene(int content, int scenario, int first, int last) {
    return program({
        together(stop_music(), picture("bonus" + std::to_string(content) + ".")),
        fade_in(),
        window(),
        say(scenario, first, last),
        close(),
        custom_end(back_to_icons),
    });
}

struct Extra {
    int content;
    std::string_view slug;
    int scenario, first, last;
};
// The advice room (scenario 27, one block of 17 lines each, and the last three in 30), the
// courtroom (scenario 28, blocks of 35) and the exchange diary (scenario 30).
constexpr Extra kExtras[extras::kBonusContents] = {
    {1, "advice-room-1", 27, 0, 16},      {2, "advice-room-2", 27, 20, 36},
    {3, "advice-room-3", 27, 40, 56},     {4, "advice-room-4", 27, 60, 76},
    {5, "advice-room-5", 27, 80, 96},     {6, "advice-room-6", 27, 100, 116},
    {7, "advice-room-7", 27, 120, 136},   {8, "advice-room-8", 27, 140, 156},
    {9, "advice-room-9", 27, 160, 176},   {10, "advice-room-10", 27, 180, 196},
    {11, "courtroom-1", 28, 0, 34},       {12, "courtroom-2", 28, 40, 74},
    {13, "courtroom-3", 28, 80, 114},     {14, "courtroom-4", 28, 120, 154},
    {15, "exchange-diary", 30, 100, 139}, {16, "advice-room-11", 30, 0, 16},
    {17, "advice-room-12", 30, 20, 36},   {18, "advice-room-13", 30, 40, 56},
};

// ---- 777-780: the jukebox. ----
constexpr int kJukebox = extras::kJukeboxScenario;

void open_jukebox_list(Game& g) {
    g.frame.scene_step = 0;
    g.gfx.s.msgbx.visible = false;
    extras::JBOX準備(g, 0);
}
void jukebox_list_again(Game& g) {
    g.frame.scene_step = 0;
    g.gfx.s.Msgbx3.visible = false;
    extras::jukebox_list_again(g);
}
void jukebox_same_page(Game& g) {
    g.frame.scene_step = 0;
    g.gfx.s.Msgbx3.visible = false;
    g.gfx.s.msgbx.visible = false;
    extras::JBOX準備(g, 1);
}

bool leaving(Game& g) {
    return g.extras.jukebox_choice < 0;
}
// The key that ended the last key wait: Enter, Shift, or another (which is forgotten, so the
// question waits again).
bool was_enter(Game& g) {
    return g.frame.dismiss_key == 1;
}
bool was_shift(Game& g) {
    return g.frame.dismiss_key == 2;
}
void forget_key(Game& g) {
    g.frame.dismiss_key = 0;
}
bool no_coins(Game& g) {
    return g.save.note_coins <= 0;
}
void ask_copy(Game& g) {
    extras::jukebox_upper_line(g, 126);
}
void copying(Game& g) {
    extras::jukebox_upper_line(g, 93);
}
void ask_retry(Game& g) {
    extras::jukebox_upper_line(g, 101);
}
// Copies the piece; on a failure the window says why and the coin stays.
bool copy_failed(Game& g) {
    g.extras.copy_line = extras::jukebox_copy(g);
    if (g.extras.copy_line == 0) return false;
    dialogue::Message(g, kJukebox, g.extras.copy_line);
    return true;
}
void spend_coin(Game& g) {
    g.save.note_coins -= 1;
    save::システムファイル書き込み(g, 1);
}

Program jukebox_start() {
    return program({
        together(picture("box."), wipe(kOpenBox)),  // 1
        wait_wipe(),                                // 2
        together(window(), line(kJukebox, 76)),     // 3
        key(),                                      // 4
        custom_end(open_jukebox_list),              // 5
    });
}

Program jukebox_play() {
    return program({
        together(custom(leaving, "close"), custom(extras::jukebox_play_begin)),
        custom(extras::jukebox_play_piece),
        custom_wait(extras::jukebox_piece_over),  // a key, or the piece's end
        custom(extras::jukebox_after_play),
        together(window(), custom(ask_copy), custom(forget_key)),  // copy it?
        label("ask"),
        key(),
        together(custom(was_enter, "copy"), custom(was_shift, "no copy"), custom(forget_key),
                 jump("ask")),
        label("no copy"),
        together(line(kJukebox, 92), jump("last key")),
        label("copy"),
        together(custom(no_coins, "no coin"), custom(copying)),
        label("try"),
        // The coin goes in the same tick as the copy is made: a whole copy always costs one.
        together(line(kJukebox, 161), custom(copy_failed, "failed"), custom(spend_coin)),
        line(kJukebox, 94),
        key(),
        line(kJukebox, 95),
        label("last key"),
        key(),
        label("list"),
        custom_end(jukebox_same_page),
        label("failed"),
        key(),
        label("retry"),
        together(custom(ask_retry), custom(forget_key)),
        key(),
        together(custom(was_enter, "again"), custom(was_shift, "list"), jump("retry")),
        label("again"),
        together(custom(copying), jump("try")),
        label("no coin"),
        next_scene(extras::kJukeboxNoCoinScene),
        label("close"),
        close(),
        to_field(),
    });
}

// A line, a key, and the list again.
Program jukebox_refused(int n) {
    return program({
        together(window(), line(kJukebox, n)),
        key(),
        custom_end(jukebox_list_again),
    });
}

}  // namespace

std::vector<SceneRow> extras_scenes() {
    std::vector<SceneRow> rows;
    rows.push_back({85, "password-prompt", program({custom_end(open_password_entry)})});
    rows.push_back({86, "password-result", password_result()});
    rows.push_back({extras::kJukeboxScene, "jukebox", jukebox_start()});
    rows.push_back({extras::kJukeboxPlayScene, "jukebox-play", jukebox_play()});
    rows.push_back({extras::kJukeboxNoMoneyScene, "jukebox-short", jukebox_refused(128)});
    rows.push_back({extras::kJukeboxNoCoinScene, "jukebox-short-2", jukebox_refused(91)});
    rows.push_back({105, "bonus-branch", program({custom_end(to_chosen_extra)})});
    for (const Extra& x : kExtras) {
        rows.push_back({kFirstExtraScene + x.content, x.slug,
                        extra_scene(x.content, x.scenario, x.first, x.last)});
    }
    return rows;
}

}  // namespace scenes
