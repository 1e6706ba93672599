// The scenes at both ends of a play-through: the notice screen, the title, the opening, the rest
// at home; the ending choice, the two endings and the reward.
#include <functional>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "dialogue/dialogue.h"
#include "dialogue/messages.h"
#include "extras/extras.h"
#include "field/field.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/compose.h"
#include "gfx/effects.h"
#include "gfx/text.h"
#include "party/party.h"
#include "save/save.h"
#include "scenes/scenes.h"
#include "sound/sound.h"

namespace scenes {

namespace {

constexpr int kNoticeHold = 50;  // scene 1 counts to this twice over: about five seconds

void next(Game& g) {
    g.frame.scene_step += 1;
}

// Step 1 of a scene that opens on a picture: the picture goes behind the screen and the opening
// wipe (run by step 2) shows it.
void open_on_picture(Game& g, const char* picture) {
    gfx::grpl(g, picture);  // on to step 2
    gfx::画面エフェクト初期(g, 1);
}

// ---- Scenes written as blocks of pictures and lines ------------------------------------------

// One step of a scene; it moves the scene on itself (directly, or through the procedure it calls
// once that is done).
using Step = std::function<void(Game&)>;

// How a block of lines ends.
enum class Close {
    Wipe,        // the window closes and the picture wipes away to black
    WindowOnly,  // the window closes; the picture stays
    Open,        // the window stays open with its last line (a choice follows)
};

struct Block {
    const char* picture;        // event picture; nullptr keeps the one on screen
    bool at_once;               // shown at once instead of fading in
    const char* music;          // a piece that starts with the block; nullptr keeps the music
    int repeat;                 // 1 when that piece loops
    int scenario, first, last;  // the lines, each followed by a key wait
    Close close;
};

void add_block(std::vector<Step>& steps, const Block& b) {
    if (b.music != nullptr) {
        const std::string music = b.music;
        const int repeat = b.repeat;
        steps.emplace_back([music, repeat](Game& g) {
            sound::midistop(g);
            sound::Midiplay(g, music, repeat);
            next(g);
        });
    }
    if (b.picture != nullptr) {
        const std::string picture = b.picture;
        if (b.at_once) {
            steps.emplace_back([picture](Game& g) { gfx::grpl2(g, picture); });
        } else {
            steps.emplace_back([picture](Game& g) { gfx::grpl(g, picture); });
            steps.emplace_back([](Game& g) {
                gfx::画面エフェクト初期(g, 1);
                next(g);
            });
            steps.emplace_back(gfx::画面エフェクト処理);
        }
    }
    steps.emplace_back([](Game& g) {
        dialogue::メッセージウインドゥ出現(g);
        next(g);
    });
    for (int n = b.first; n <= b.last; ++n) {
        const int scenario = b.scenario;
        steps.emplace_back([scenario, n](Game& g) { dialogue::Message(g, scenario, n); });
        steps.emplace_back(frame::kwtt);
    }
    switch (b.close) {
        case Close::Wipe:
            steps.emplace_back(dialogue::メッセージウインドゥ消去);
            steps.emplace_back(gfx::画面エフェクト処理);
            break;
        case Close::WindowOnly:
            steps.emplace_back([](Game& g) {
                g.gfx.s.msgbx.visible = false;
                dialogue::Meser(g);
            });
            break;
        case Close::Open:
            break;
    }
}

std::vector<Step> build(std::initializer_list<Block> blocks, Step last) {
    std::vector<Step> steps;
    for (const Block& b : blocks) add_block(steps, b);
    steps.push_back(std::move(last));
    return steps;
}

// Runs the step numbered scene_step.
void run(Game& g, const std::vector<Step>& steps) {
    const int step = g.frame.scene_step;
    if (step >= 1 && step <= static_cast<int>(steps.size())) {
        steps[static_cast<std::size_t>(step - 1)](g);
    }
}

// The end of an ending: the closing piece plays once and the staff roll begins.
Step to_staff_roll(const char* piece) {
    const std::string music = piece;
    return [music](Game& g) {
        sound::midistop(g);
        sound::Midiplay(g, music, 0);
        extras::staff_roll_begin(g);
        g.frame.scene_step = 0;
    };
}

const std::vector<Step>& opening_steps() {
    static const std::vector<Step> steps = build(
        {
            // The forest house at dawn: フェルモーラ, the half year since, the morning alarm.
            {"graphic\\event\\opening1.", false, "midi\\wakeup.", 1, 0, 0, 5, Close::Wipe},
            // The morning paper: the vanished musicians, the silent spring and bell.
            {"graphic\\event\\opening2.", false, nullptr, 0, 0, 6, 10, Close::Wipe},
            // The henchman paints the house grey.
            {"graphic\\event\\opening3.", false, "midi\\anger.", 1, 0, 11, 22, Close::Wipe},
            // The four on the forest path.
            {"graphic\\event\\opening4.", true, "midi\\walk.", 1, 0, 23, 25, Close::Wipe},
        },
        [](Game& g) {
            // Onto map 1 at its entry point 0, with the map's own music.
            frame::総合(g, 0);
            sound::midistop(g);
            field::load_map_set(g, "map1.", "event1.mdt", "st_pos1.mdt", "");
            sound::f_bgm(g, g.field.current_map);
            g.field.entry_index = 0;
            field::mapdisp1(g);
        });
    return steps;
}

const std::vector<Step>& ending_choice_steps() {
    static const std::vector<Step> steps = build(
        {
            // The broken mask and セイジ.
            {"graphic\\event\\finale1.", false, "midi\\finish1.", 1, 24, 0, 19, Close::Wipe},
            // The doctor, the brush and the four friends.
            {"graphic\\event\\finale2.", false, nullptr, 0, 24, 20, 39, Close::Wipe},
            // The palette's question; its last line stays up over the choice.
            {"graphic\\event\\finale3.", false, nullptr, 0, 24, 40, 59, Close::Open},
        },
        [](Game& g) {
            dialogue::選択肢準備(g, 17, 2, 1, "セーニョに　しかえしをする#世界を　塗り替える");
        });
    return steps;
}

const std::vector<Step>& revenge_ending_steps() {
    static const std::vector<Step> steps = build(
        {
            {"graphic\\event\\end1a.", false, "midi\\ending1.", 1, 25, 0, 14, Close::Wipe},
            {"graphic\\event\\end1b.", false, nullptr, 0, 25, 15, 29, Close::Wipe},
            {"graphic\\event\\end1c.", false, nullptr, 0, 25, 40, 54, Close::Wipe},
            {"graphic\\event\\end1d.", false, nullptr, 0, 25, 55, 69, Close::Wipe},
            {"graphic\\event\\end1e.", false, nullptr, 0, 25, 80, 99, Close::Wipe},
            {"graphic\\event\\end1f.", false, nullptr, 0, 25, 100, 119, Close::WindowOnly},
        },
        to_staff_roll("midi\\Piano_c1.mid"));
    return steps;
}

const std::vector<Step>& repainting_ending_steps() {
    static const std::vector<Step> steps = build(
        {
            {"graphic\\event\\end2a.", false, nullptr, 0, 26, 0, 29, Close::Wipe},
            {"graphic\\event\\end2b.", false, nullptr, 0, 26, 30, 59, Close::Wipe},
            {"graphic\\event\\end2c.", false, nullptr, 0, 26, 60, 89, Close::Wipe},
            {"graphic\\event\\end2d.", false, "midi\\applaus.", 1, 26, 90, 104, Close::Wipe},
            {"graphic\\event\\end2e.", false, nullptr, 0, 26, 105, 119, Close::Wipe},
            {"graphic\\event\\end2f.", false, nullptr, 0, 26, 120, 139, Close::Wipe},
            {"graphic\\event\\end2g.", false, nullptr, 0, 26, 140, 144, Close::Wipe},
            {"graphic\\event\\end2h.", false, nullptr, 0, 26, 145, 149, Close::WindowOnly},
        },
        to_staff_roll("midi\\quiz18."));
    return steps;
}

}  // namespace

// ---- Scene 1: the notice screen --------------------------------------------------------------

void イベント_著作権(Game& g) {
    frame::FrameState& f = g.frame;
    switch (f.scene_step) {
        case 1:
            open_on_picture(g, "graphic\\event\\author.");
            break;
        case 2:
            gfx::画面エフェクト処理(g);
            break;
        case 3:
            sound::Soundpl(g, 100);
            g.scenes.scene_counter = 0;
            f.scene_step = 4;
            break;
        case 4:
            // The hold: a key cuts it short with the accept sound (the key is left for the
            // title, which a key still held passes at once).
            if (f.key_code != 0) {
                g.scenes.scene_counter = 0;
                f.scene_step = 6;
                sound::Soundst(g);
                sound::Soundpl(g, 0);
            } else if (g.scenes.scene_counter == kNoticeHold) {
                g.scenes.scene_counter = 0;
                f.scene_step = 6;
            } else {
                f.scene_step = 5;
            }
            break;
        case 5:
            g.scenes.scene_counter += 1;
            f.scene_step = 4;
            break;
        case 6:
            gfx::画面エフェクト初期(g, 2);
            f.scene_step = 7;
            break;
        case 7:
            gfx::画面エフェクト処理(g);
            break;
        case 8:
            frame::総合(g, 0);
            evttr(g, 2);
            break;
        default:
            break;
    }
}

// ---- Scene 2: the title ----------------------------------------------------------------------

void イベント_タイトル(Game& g) {
    frame::FrameState& f = g.frame;
    switch (f.scene_step) {
        case 1:
            open_on_picture(g, "graphic\\event\\title.");
            break;
        case 2:
            gfx::画面エフェクト処理(g);
            break;
        case 3:
            sound::midistop(g);
            sound::Midiplay(g, "midi\\title.", 1);
            f.scene_step = 4;
            gfx::画面描き換え(g);
            break;
        case 4:
            if (f.key_code != 0) {
                sound::Soundpl(g, 0);
                f.key_code = 0;
                f.scene_step = 5;
                gfx::画面エフェクト初期(g, 2);
            }
            break;
        case 5:
            gfx::画面エフェクト処理(g);
            break;
        case 6:
            sound::midistop(g);
            f.scene_step = 7;
            break;
        case 7:
            frame::総合(g, 0);
            flllll(g);
            break;
        default:
            break;
    }
}

void flllll(Game& g) {
    g.gfx.s.Msgbx3.visible = false;
    g.dialogue.select_context = 5;
    party::アイテム一覧(g);
    frame::総合(g, 3);
}

// ---- Scene 3: the opening --------------------------------------------------------------------

void イベント_オープニング(Game& g) {
    run(g, opening_steps());
}

// ---- Scene 4: the rest at home ---------------------------------------------------------------

void イベント_前作(Game& g) {
    frame::FrameState& f = g.frame;
    switch (f.scene_step) {
        case 1:
            sound::midistop(g);
            dialogue::メッセージウインドゥ出現(g);
            f.scene_step = 2;
            break;
        case 2:
            dialogue::Message(g, 1, 0);
            break;
        case 3:
            frame::kwtt(g);
            break;
        case 4:
            dialogue::メッセージウインドゥ消去(g);
            f.scene_step = 5;
            break;
        case 5:
            battle::完全回復(g);
            sound::Midiplay(g, "midi\\sleep1", 0);
            f.scene_step = 6;
            break;
        case 6:
            // The sleep jingle plays to its end (one that fails to open returns at once).
            if (g.sound.music_playing == 0) f.scene_step = 7;
            break;
        case 7:
            reenter_map(g, 0, -1);
            break;
        default:
            break;
    }
}

// ---- Scenes 90, 91, 92: the ending choice and the endings ------------------------------------

void イベント_エンディング選択(Game& g) {
    run(g, ending_choice_steps());
}
void イベント_復讐エンディング(Game& g) {
    run(g, revenge_ending_steps());
}
void イベント_塗り替えエンディング(Game& g) {
    run(g, repainting_ending_steps());
}

// ---- Scene 1000: the reward ------------------------------------------------------------------

namespace {

constexpr const char* kRewardNotSaved =
    "Ｃ2おまけの記録を保存できませんでした。Ｃ7#ゲームフォルダーに書き込めるか確かめて、#"
    "リターンキーでもう一度保存します。";

// Step 11 of scene 1000: the reward goes into the system file and the game ends. A write that
// fails keeps the game open and says so (step 12 waits for a key, step 13 tries again), since
// quitting would lose the bonus mode and the coins.
void save_reward_and_quit(Game& g) {
    if (save::システムファイル書き込み(g, 1)) {
        g.timers_running = false;
        g.quit_code = 0;
        return;
    }
    sound::Soundpl(g, 2);
    dialogue::メッセージウインドゥ出現(g);
    gfx::Fprces(g, 0, 0, kRewardNotSaved, 0);
    g.frame.scene_step = 12;
}

}  // namespace

void イベント_音符コイン贈呈(Game& g) {
    frame::FrameState& f = g.frame;
    const int step = f.scene_step;
    if (step == 1) {
        g.gfx.s.buffer2.load_picture(platform::Image{});
        dialogue::メッセージウインドゥ出現(g);
        f.scene_step = 2;
    } else if (step >= 2 && step <= 9) {
        // Lines 133 to 136 of scenario 29, each followed by a key wait.
        if (step % 2 == 0) {
            dialogue::Message(g, 29, 133 + (step - 2) / 2);
        } else {
            frame::kwtt(g);
        }
    } else if (step == 10) {
        g.save.bonus_unlocked = 1;
        g.save.note_coins += 3;
        dialogue::メッセージウインドゥ消去(g);  // on to step 11
        save_reward_and_quit(g);
    } else if (step == 12) {
        frame::kwtt(g);
    } else if (step == 13) {
        g.gfx.s.msgbx.clear();
        g.gfx.s.msgbx.visible = false;
        save_reward_and_quit(g);
    }
}

}  // namespace scenes
