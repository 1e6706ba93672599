// The scene runner: the first scene table, its scenes and the ways a scene hands over.
//
// A scene is a step machine: シナリオ処理 calls the procedure of scene_id once per tick, and the
// procedure performs step scene_step and returns. Step 1 is every scene's entry; a scene sets
// scene_step to 0 when it hands over.
#pragma once

#include <array>

#include "frame/tick.h"

class Game;

namespace scenes {

using frame::evttr;          // starts scene evttp of the first scene table
using frame::evttr2;         // starts scene evttp of the second scene table
void シナリオ処理(Game& g);  // the tick of the first scene table

// ---- Hand-overs ----

// A scene whose story is still to be written: straight back to the field, through the opening
// wipe, with the map's patches applied again and no exit left pending.
void hand_back_to_field(Game& g);
// Back onto the current map at entry point `entry` facing `facing` (-1 keeps it), with the
// map's music: 総合(0), f_bgm, mapdisp1.
void reenter_map(Game& g, int entry, int facing);
// The boss battle hand-over, in two steps: the first closes the message window and starts the
// closing disc with the boss set; the next enters the wipe, whose end starts the battle.
void boss_battle_begin(Game& g, int boss);
void boss_battle_enter(Game& g);

// ---- The boss chains: the scene that sets up each boss and the scene after its defeat ----

struct BossChain {
    int scene;
    int boss_id;
    int follow_up;  // started by the second scene table after the victory
};
inline constexpr std::array<BossChain, 8> kBossChains = {{
    {99, 1, 100},
    {15, 2, 16},
    {19, 3, 20},
    {65, 4, 66},
    {69, 5, 70},
    {78, 6, 79},
    {80, 7, 81},
    {89, 8, 90},
}};

// ---- The scenes of the first table, by scene number ----

void イベント_著作権(Game& g);                  // 1
void イベント_タイトル(Game& g);                // 2
void イベント_オープニング(Game& g);            // 3
void イベント_前作(Game& g);                    // 4
void イベント_博士の勧め(Game& g);              // 5
void イベント_サイボーグパワーアップ(Game& g);  // 6
void イベント_猿会話(Game& g);                  // 7
void イベント_絵入手(Game& g);                  // 8
void イベント_絵挿入(Game& g);                  // 9
void イベント_炎の水晶挿入(Game& g);            // 10
void イベント_工場1(Game& g);                   // 11
void イベント_プレッサー(Game& g);              // 12
void イベント_工場2(Game& g);                   // 13
void イベント_ボイラー(Game& g);                // 14
void イベント_工場倉庫前で(Game& g);            // 15
void イベント_工場倉庫前で2(Game& g);           // 16
void イベント_本物の社長(Game& g);              // 17
void イベント_社長(Game& g);                    // 18
void イベント_ニセ社長(Game& g);                // 19
void イベント_ニセ社長2(Game& g);               // 20
void イベント_浄水装置の要求(Game& g);          // 21
void イベント_浄水装置SW(Game& g);              // 22
void イベント_浄水装置点検(Game& g);            // 23
void event_talk_at_family_home(Game& g);        // 24
void event_family_father(Game& g);              // 26
void event_family_mother(Game& g);              // 27
void event_family_parents_wedding(Game& g);     // 28
void event_flashback_kindergarten(Game& g);     // 29
void event_flashback_primary_school(Game& g);   // 30
void event_flashback_middle_school_1(Game& g);  // 31
void event_flashback_middle_school_2(Game& g);  // 32
void event_flashback_middle_school_3(Game& g);  // 33
void event_flashback_middle_school_4(Game& g);  // 34
void event_flashback_middle_school_5(Game& g);  // 35
void event_flashback_middle_school_6(Game& g);  // 36
void event_flashback_middle_school_7(Game& g);  // 37
void event_flashback_middle_school_8(Game& g);  // 38
void event_flashback_high_school(Game& g);      // 39
void event_flashback_high_school_2(Game& g);    // 40
void event_flashback_high_school_3(Game& g);    // 41
void event_flashback_high_school_4(Game& g);    // 42
void event_flashback_high_school_5(Game& g);    // 43
void event_flashback_high_school_6(Game& g);    // 44
void event_flashback_high_school_7(Game& g);    // 45
void event_flashback_high_school_8(Game& g);    // 46
void event_flashback_high_school_9(Game& g);    // 47
void event_flashback_high_school_10(Game& g);   // 48
void event_flashback_high_school_11(Game& g);   // 49
void event_flashback_high_school_12(Game& g);   // 50
void event_flashback_high_school_13(Game& g);   // 51
void event_flashback_high_school_14(Game& g);   // 52
void event_flashback_high_school_15(Game& g);   // 53
void event_flashback_high_school_16(Game& g);   // 54
void event_flashback_high_school_17(Game& g);   // 55
void イベント_東京1(Game& g);                   // 56
void イベント_東京2(Game& g);                   // 57
void イベント_東京3(Game& g);                   // 58
void イベント_博士の幼少時代(Game& g);          // 59
void イベント_博士の高校時代1(Game& g);         // 60
void イベント_博士の高校時代2(Game& g);         // 61
void イベント_博士の結婚(Game& g);              // 62
void event_flashback_break(Game& g);            // 63
void event_flashback_continue(Game& g);         // 64
void イベント_巨大イカ(Game& g);                // 65
void イベント_巨大イカ2(Game& g);               // 66
void イベント_エルフの森でコンサート(Game& g);  // 67
void event_reunion(Game& g);                    // 68
void event_bride_father(Game& g);               // 69
void event_bride_father_2(Game& g);             // 70
void イベント_パレスゲーム(Game& g);            // 71
void イベント_さすらいファイター(Game& g);      // 72
void イベント_パレス受付(Game& g);              // 73
void イベント_守衛打倒(Game& g);                // 74
void イベント_人質救済(Game& g);                // 75
void イベント_城で(Game& g);                    // 76
void イベント_パレス抗議(Game& g);              // 77
void イベント_アジトボス(Game& g);              // 78
void イベント_アジトボス2(Game& g);             // 79
void イベント_火山にて(Game& g);                // 80
void イベント_火山にて2(Game& g);               // 81
void イベント_厚い氷の壁破壊(Game& g);          // 82
void イベント_天プレート入手(Game& g);          // 83
void イベント_使プレート入手(Game& g);          // 84
void イベント_パスワード入力直前(Game& g);      // 85
void イベント_パスワード結果(Game& g);          // 86
void event_tower_meeting_1(Game& g);            // 87
void event_tower_meeting_2(Game& g);            // 88
void event_before_final_battle(Game& g);        // 89
void イベント_エンディング選択(Game& g);        // 90
void イベント_復讐エンディング(Game& g);        // 91
void イベント_塗り替えエンディング(Game& g);    // 92
void イベント_アイテム屋1(Game& g);             // 93
void イベント_武器屋1(Game& g);                 // 94
void イベント_砂漠絵の情報(Game& g);            // 95
void イベント_砂漠音楽家の情報(Game& g);        // 96
void イベント_砂漠工場の情報(Game& g);          // 97
void イベント_人気音楽家(Game& g);              // 98
void イベント_炎の水晶1(Game& g);               // 99
void イベント_炎の水晶2(Game& g);               // 100
void イベント_社長室前(Game& g);                // 101
void イベント_行商(Game& g);                    // 102
void イベント_アイテム屋2(Game& g);             // 103
void イベント_武器屋2(Game& g);                 // 104
void イベント_おまけ分岐(Game& g);              // 105
void イベント_ジュークボックス(Game& g);        // 777
void イベント_ジュークボックス決定(Game& g);    // 778
void イベント_ジュークボックス不足(Game& g);    // 779
void イベント_ジュークボックス不足2(Game& g);   // 780
void イベント_音符コイン贈呈(Game& g);          // 1000

// Opens the file screen as the title's menu (select context 5).
void flllll(Game& g);

}  // namespace scenes
