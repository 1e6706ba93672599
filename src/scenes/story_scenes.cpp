// The story scenes of the first table.
//
// The scenes whose story is written here are the monkey's talk (7), the first plate (83) and the
// door of the president's office (101); the return from the doctor's lab (6) ends as the exits
// need it; the bosses go to their battles and the family flashbacks keep their chapter counter.
// Every other scene hands straight back to the field until its story is written, so the game
// never waits on a scene that does nothing.
#include "battle/battle.h"
#include "dialogue/messages.h"
#include "field/field.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/effects.h"
#include "scenes/scenes.h"
#include "sound/sound.h"

namespace scenes {

namespace {

// Where the lab sends the party back, by return_door: entry point and facing.
struct ReturnDoor {
    int entry;
    int facing;
};
constexpr ReturnDoor kReturnDoors[4] = {{1, 1}, {3, 2}, {3, 2}, {5, 2}};

int boss_of(int scene) {
    for (const BossChain& c : kBossChains) {
        if (c.scene == scene) return c.boss_id;
    }
    return 0;
}

// A boss scene: the window opens (the story's lines will come here), then the battle.
void boss_scene(Game& g, int scene) {
    switch (g.frame.scene_step) {
        case 1:
            dialogue::メッセージウインドゥ出現(g);
            g.frame.scene_step = 2;
            break;
        case 2:
            boss_battle_begin(g, boss_of(scene));
            break;
        case 3:
            boss_battle_enter(g);
            break;
        default:
            break;
    }
}

// The flashback chapter counter.
int& chapter(Game& g) {
    return g.progress.story_flags[5];
}

constexpr int kLastChapter = 36;
constexpr int kChapterDone = 100;

// A chapter of the flashbacks (scenes 26 to 62): its story, then the chapter's end.
void chapter_scene(Game& g) {
    if (g.frame.scene_step == 1) evttr(g, 63);
}

}  // namespace

// ---- 6: the lab. The party goes back out of the door it came in by. ----
void イベント_サイボーグパワーアップ(Game& g) {
    if (g.frame.scene_step != 1) return;
    const int door = g.field.return_door >= 0 && g.field.return_door <= 3 ? g.field.return_door : 0;
    reenter_map(g, kReturnDoors[door].entry, kReturnDoors[door].facing);
}

// ---- 7: the monkey talks; with the fruit it gives way. ----
void イベント_猿会話(Game& g) {
    frame::FrameState& f = g.frame;
    switch (f.scene_step) {
        case 1:
            dialogue::メッセージウインドゥ出現(g);
            f.scene_step = g.progress.valuable_flags[0] == 0 ? 2 : 6;
            break;
        case 2:
            dialogue::Message(g, 2, 0);
            break;
        case 3:
            frame::kwtt(g);
            break;
        case 4:
            dialogue::Message(g, 2, 1);
            break;
        case 5:
            f.scene_step = 9;
            break;
        case 6:
            dialogue::Message(g, 2, 2);
            break;
        case 7:
            frame::kwtt(g);
            break;
        case 8:
            dialogue::Message(g, 2, 3);
            g.progress.valuable_flags[0] = 2;
            g.progress.story_flags[0] = 1;
            break;
        case 9:
            f.after_key_action = 4;
            frame::kwtt(g);
            break;
        default:
            break;
    }
}

// ---- 83: the first plate is taken from its box. ----
void イベント_天プレート入手(Game& g) {
    frame::FrameState& f = g.frame;
    switch (f.scene_step) {
        case 1:
            dialogue::メッセージウインドゥ出現(g);
            f.scene_step = 2;
            break;
        case 2:
            sound::Soundpl(g, 33);
            field::マップイベント更新(g);
            f.scene_step = 3;
            break;
        case 3:
            dialogue::Message(g, 22, 12);
            break;
        case 4:
            frame::kwtt(g);
            break;
        case 5:
            field::マップ復帰1(g, 1);
            break;
        default:
            break;
    }
}

// ---- 101: before the president's office. ----
void イベント_社長室前(Game& g) {
    frame::FrameState& f = g.frame;
    switch (f.scene_step) {
        case 1:
            if (g.progress.story_flags[3] == 0) {
                sound::midistop(g);
                dialogue::メッセージウインドゥ出現(g);
                f.scene_step = 2;
            } else {
                field::マップ展開(g, 33, 0, -1, 0);
                field::mapdisp1(g);
            }
            break;
        case 2:
            dialogue::Message(g, 5, 20);
            break;
        case 3:
            frame::kwtt(g);
            break;
        case 4:
            dialogue::メッセージウインドゥ消去(g);
            f.scene_step = 5;
            break;
        case 5:
            reenter_map(g, 1, -1);
            break;
        default:
            break;
    }
}

// ---- The family flashbacks: 24 opens them, 64 picks the chapter, 63 ends a chapter ----

void event_talk_at_family_home(Game& g) {
    if (g.frame.scene_step != 1) return;
    dialogue::メッセージウインドゥ出現(g);
    evttr(g, chapter(g) == 0 ? 26 : 64);
}

void event_flashback_continue(Game& g) {
    if (g.frame.scene_step != 1) return;
    const int n = chapter(g);
    evttr(g, n >= 1 && n <= kLastChapter ? 26 + n : 63);
}

void event_flashback_break(Game& g) {
    frame::FrameState& f = g.frame;
    switch (f.scene_step) {
        case 1: {
            const int next = chapter(g) + 1;
            if (next == kLastChapter + 1) {
                f.scene_step = 200;  // the closing block
            } else if (next >= 99 && next <= 1000) {
                f.scene_step = 20;  // the last line only
            } else {
                chapter(g) = next;
                f.scene_step = 10;
            }
            break;
        }
        case 10:
            dialogue::メッセージウインドゥ消去(g);  // on to step 11
            battle::完全回復(g);
            sound::Midiplay(g, "midi\\sleep1", 0);
            break;
        case 11:
            if (g.sound.music_playing == 0) f.scene_step = 12;
            break;
        case 12:
            sound::f_bgm(g, g.field.current_map);
            f.scene_step = 13;
            break;
        case 13:
            gfx::画面エフェクト処理(g);
            break;
        case 14:
            frame::総合(g, 0);
            f.scene_step = 0;
            field::mapdisp3(g);
            break;
        case 20:
            f.scene_step = 10;
            break;
        case 200:
            chapter(g) = kChapterDone;
            g.party.chip_count += 1;
            f.scene_step = 20;
            break;
        default:
            break;
    }
}

// ---- The bosses ----

void イベント_炎の水晶1(Game& g) {
    boss_scene(g, 99);
}
void イベント_工場倉庫前で(Game& g) {
    boss_scene(g, 15);
}
void イベント_ニセ社長(Game& g) {
    boss_scene(g, 19);
}
void イベント_巨大イカ(Game& g) {
    boss_scene(g, 65);
}
void event_bride_father(Game& g) {
    boss_scene(g, 69);
}
void イベント_アジトボス(Game& g) {
    boss_scene(g, 78);
}
void イベント_火山にて(Game& g) {
    boss_scene(g, 80);
}
void event_before_final_battle(Game& g) {
    boss_scene(g, 89);
}

// ---- The flashback chapters ----

void event_family_father(Game& g) {
    chapter_scene(g);
}
void event_family_mother(Game& g) {
    chapter_scene(g);
}
void event_family_parents_wedding(Game& g) {
    chapter_scene(g);
}
void event_flashback_kindergarten(Game& g) {
    chapter_scene(g);
}
void event_flashback_primary_school(Game& g) {
    chapter_scene(g);
}
void event_flashback_middle_school_1(Game& g) {
    chapter_scene(g);
}
void event_flashback_middle_school_2(Game& g) {
    chapter_scene(g);
}
void event_flashback_middle_school_3(Game& g) {
    chapter_scene(g);
}
void event_flashback_middle_school_4(Game& g) {
    chapter_scene(g);
}
void event_flashback_middle_school_5(Game& g) {
    chapter_scene(g);
}
void event_flashback_middle_school_6(Game& g) {
    chapter_scene(g);
}
void event_flashback_middle_school_7(Game& g) {
    chapter_scene(g);
}
void event_flashback_middle_school_8(Game& g) {
    chapter_scene(g);
}
void event_flashback_high_school(Game& g) {
    chapter_scene(g);
}
void event_flashback_high_school_2(Game& g) {
    chapter_scene(g);
}
void event_flashback_high_school_3(Game& g) {
    chapter_scene(g);
}
void event_flashback_high_school_4(Game& g) {
    chapter_scene(g);
}
void event_flashback_high_school_5(Game& g) {
    chapter_scene(g);
}
void event_flashback_high_school_6(Game& g) {
    chapter_scene(g);
}
void event_flashback_high_school_7(Game& g) {
    chapter_scene(g);
}
void event_flashback_high_school_8(Game& g) {
    chapter_scene(g);
}
void event_flashback_high_school_9(Game& g) {
    chapter_scene(g);
}
void event_flashback_high_school_10(Game& g) {
    chapter_scene(g);
}
void event_flashback_high_school_11(Game& g) {
    chapter_scene(g);
}
void event_flashback_high_school_12(Game& g) {
    chapter_scene(g);
}
void event_flashback_high_school_13(Game& g) {
    chapter_scene(g);
}
void event_flashback_high_school_14(Game& g) {
    chapter_scene(g);
}
void event_flashback_high_school_15(Game& g) {
    chapter_scene(g);
}
void event_flashback_high_school_16(Game& g) {
    chapter_scene(g);
}
void event_flashback_high_school_17(Game& g) {
    chapter_scene(g);
}
void イベント_東京1(Game& g) {
    chapter_scene(g);
}
void イベント_東京2(Game& g) {
    chapter_scene(g);
}
void イベント_東京3(Game& g) {
    chapter_scene(g);
}
void イベント_博士の幼少時代(Game& g) {
    chapter_scene(g);
}
void イベント_博士の高校時代1(Game& g) {
    chapter_scene(g);
}
void イベント_博士の高校時代2(Game& g) {
    chapter_scene(g);
}
void イベント_博士の結婚(Game& g) {
    chapter_scene(g);
}

// ---- Scenes whose story is still to be written ----

void イベント_博士の勧め(Game& g) {
    hand_back_to_field(g);
}
void イベント_絵入手(Game& g) {
    hand_back_to_field(g);
}
void イベント_絵挿入(Game& g) {
    hand_back_to_field(g);
}
void イベント_炎の水晶挿入(Game& g) {
    hand_back_to_field(g);
}
void イベント_工場1(Game& g) {
    hand_back_to_field(g);
}
void イベント_プレッサー(Game& g) {
    hand_back_to_field(g);
}
void イベント_工場2(Game& g) {
    hand_back_to_field(g);
}
void イベント_ボイラー(Game& g) {
    hand_back_to_field(g);
}
void イベント_工場倉庫前で2(Game& g) {
    hand_back_to_field(g);
}
void イベント_本物の社長(Game& g) {
    hand_back_to_field(g);
}
void イベント_社長(Game& g) {
    hand_back_to_field(g);
}
void イベント_ニセ社長2(Game& g) {
    hand_back_to_field(g);
}
void イベント_浄水装置の要求(Game& g) {
    hand_back_to_field(g);
}
void イベント_浄水装置SW(Game& g) {
    hand_back_to_field(g);
}
void イベント_浄水装置点検(Game& g) {
    hand_back_to_field(g);
}
void イベント_巨大イカ2(Game& g) {
    hand_back_to_field(g);
}
void イベント_エルフの森でコンサート(Game& g) {
    hand_back_to_field(g);
}
void event_reunion(Game& g) {
    hand_back_to_field(g);
}
void event_bride_father_2(Game& g) {
    hand_back_to_field(g);
}
void イベント_パレスゲーム(Game& g) {
    hand_back_to_field(g);
}
void イベント_さすらいファイター(Game& g) {
    hand_back_to_field(g);
}
void イベント_パレス受付(Game& g) {
    hand_back_to_field(g);
}
void イベント_守衛打倒(Game& g) {
    hand_back_to_field(g);
}
void イベント_人質救済(Game& g) {
    hand_back_to_field(g);
}
void イベント_城で(Game& g) {
    hand_back_to_field(g);
}
void イベント_パレス抗議(Game& g) {
    hand_back_to_field(g);
}
void イベント_アジトボス2(Game& g) {
    hand_back_to_field(g);
}
void イベント_火山にて2(Game& g) {
    hand_back_to_field(g);
}
void イベント_厚い氷の壁破壊(Game& g) {
    hand_back_to_field(g);
}
void イベント_使プレート入手(Game& g) {
    hand_back_to_field(g);
}
void イベント_パスワード入力直前(Game& g) {
    hand_back_to_field(g);
}
void イベント_パスワード結果(Game& g) {
    hand_back_to_field(g);
}
void event_tower_meeting_1(Game& g) {
    hand_back_to_field(g);
}
void event_tower_meeting_2(Game& g) {
    hand_back_to_field(g);
}
void イベント_アイテム屋1(Game& g) {
    hand_back_to_field(g);
}
void イベント_武器屋1(Game& g) {
    hand_back_to_field(g);
}
void イベント_砂漠絵の情報(Game& g) {
    hand_back_to_field(g);
}
void イベント_砂漠音楽家の情報(Game& g) {
    hand_back_to_field(g);
}
void イベント_砂漠工場の情報(Game& g) {
    hand_back_to_field(g);
}
void イベント_人気音楽家(Game& g) {
    hand_back_to_field(g);
}
void イベント_炎の水晶2(Game& g) {
    hand_back_to_field(g);
}
void イベント_行商(Game& g) {
    hand_back_to_field(g);
}
void イベント_アイテム屋2(Game& g) {
    hand_back_to_field(g);
}
void イベント_武器屋2(Game& g) {
    hand_back_to_field(g);
}
void イベント_おまけ分岐(Game& g) {
    hand_back_to_field(g);
}
void イベント_ジュークボックス(Game& g) {
    hand_back_to_field(g);
}
void イベント_ジュークボックス決定(Game& g) {
    hand_back_to_field(g);
}
void イベント_ジュークボックス不足(Game& g) {
    hand_back_to_field(g);
}
void イベント_ジュークボックス不足2(Game& g) {
    hand_back_to_field(g);
}

}  // namespace scenes
