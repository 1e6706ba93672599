#include "frame/tick.h"

#include "battle/battle.h"
#include "dialogue/dialogue.h"
#include "extras/extras.h"
#include "field/field.h"
#include "frame/game.h"
#include "gfx/effects.h"
#include "platform/keys.h"
#include "save/save.h"
#include "scenes/scenes.h"
#include "sound/sound.h"

namespace frame {

using platform::Rop;

void fill_speed_tables(FrameState& f) {
    f.map_speed_table = {{{10, 2}, {10, 31}, {70, 31}}};
    f.staff_speed_table = {10, 10, 47};
    f.effect_speed_table = {1, 1, 10};
    f.effect_interval_table = {1, 1, 10};
    f.effect_step_a = {3, 3, 1};
    f.effect_step_b = {7, 7, 1};
    f.animation_step_table = {3, 3, 1};
    f.bounce_step_table = {2, 2, 1};
}

namespace {

// Mode 1: one frame of the wipe, and once it is over the action that follows, in the same tick.
void effect_tick(Game& g) {
    if (g.frame.scene_step == 0) gfx::画面エフェクト処理(g);
    if (g.frame.scene_step > 0) 効果処理後(g);
}

using Handler = void (*)(Game&);
constexpr Handler kModeHandlers[10] = {
    nullptr,                 // 0 idle
    effect_tick,             // 1 screen wipe, then the after-effect action
    kwtt,                    // 2 key wait
    dialogue::選択中,        // 3 menu router
    scenes::シナリオ処理,    // 4 first scene table
    field::マップ処理,       // 5 field
    scenes::シナリオ処理2,   // 6 second scene table
    extras::スタッフ表示中,  // 7 staff roll
    タイマー待機,            // 8 timed wait
    battle::アニメーション,  // 9 sprite motion
};

}  // namespace

void total_Timer(Game& g) {
    const int mode = g.frame.game_mode;
    if (mode < 0 || mode > 9) return;
    if (const Handler h = kModeHandlers[mode]) h(g);
}

void 総合(Game& g, int sss) {
    FrameState& f = g.frame;
    f.game_mode = sss;
    switch (sss) {
        case 1:
        case 9:
            f.tick_interval = f.effect_speed_table[f.speed_setting];
            g.gfx.view_kind = 0;
            break;
        case 5:
            f.tick_interval = f.map_speed_table[f.speed_setting][0];
            g.gfx.view_kind = 1;
            break;
        case 7:
            f.tick_interval = f.staff_speed_table[f.speed_setting];
            g.gfx.view_kind = 0;
            break;
        default:
            f.tick_interval = 50;
            break;
    }
}

void 効果処理後(Game& g) {
    FrameState& f = g.frame;
    const int action = f.after_effect_action;
    if (action < 1 || action > 7) return;
    f.after_effect_action = 0;
    switch (action) {
        case 1:
            総合(g, 5);
            break;
        case 2:
            総合(g, 0);
            field::マップ変更(g);
            break;
        case 3:
            g.gfx.view_kind = 0;
            総合(g, 0);
            g.battle.boss_id = 0;
            battle::敵遭遇(g, g.battle.boss_id);
            break;
        case 4:
            総合(g, 0);
            battle::戦闘開始(g);
            break;
        case 5:
            g.gfx.view_kind = 0;
            総合(g, 0);
            battle::敵遭遇(g, g.battle.boss_id);
            break;
        case 6:
            sound::f_bgm(g, g.field.current_map);
            field::mapdisp3(g);
            break;
        case 7:
            総合(g, 0);
            save::セーブファイル展開(g);
            break;
        default:
            break;
    }
}

void kwtt(Game& g) {
    FrameState& f = g.frame;
    if (f.key_code == 5) f.dismiss_key = 1;
    if (f.key_code == 6) f.dismiss_key = 2;
    if (f.key_code == 0) return;
    f.key_code = 0;
    switch (f.after_key_action) {
        case 1:
            f.scene_step += 1;
            break;
        case 2: {
            gfx::Surfaces& s = g.gfx.s;
            s.Buffer1.clear();
            g.gfx.view_kind = 1;
            s.Chface1.visible = false;
            総合(g, 5);
            g.party.command_cursor = 0;
            field::mapdisp2(g);
            f.after_key_action = 1;
            break;
        }
        case 3:
            g.gfx.s.import.visible = false;
            総合(g, 3);
            f.after_key_action = 1;
            g.dialogue.select_context = 1;
            break;
        case 4:
            field::マップ復帰1(g, 1);
            break;
        default:
            break;
    }
}

void タイマー待機初期(Game& g, double 待機タイム, int 未来タイマー) {
    g.frame.wait_action = 未来タイマー;
    g.frame.wait_counter = 100 * 待機タイム;
    総合(g, 8);
}

void タイマー待機(Game& g) {
    g.frame.wait_counter -= 5;
    if (g.frame.wait_counter <= 0) battle::待機継続(g, g.frame.wait_action);
}

void Form_KeyDown(Game& g, int KeyCode, int /*Shift*/) {
    FrameState& f = g.frame;
    if (f.input_lock == -1) return;
    if (KeyCode != 0) f.key_code = 20;
    switch (KeyCode) {
        case platform::vk::kEnter:
            f.key_code = 5;
            break;
        case platform::vk::kLeft:
            f.key_code = 7;
            f.key_dir = 4;
            break;
        case platform::vk::kUp:
            f.key_code = 2;
            f.key_dir = 1;
            break;
        case platform::vk::kRight:
            f.key_code = 8;
            f.key_dir = 2;
            break;
        case platform::vk::kDown:
            f.key_code = 4;
            f.key_dir = 3;
            break;
        case platform::vk::kShift:
            f.key_code = 6;
            break;
        default:
            break;
    }
}

void Form_KeyUp(Game& g, int /*KeyCode*/, int /*Shift*/) {
    if (g.frame.input_lock == -1) return;
    g.frame.key_code = 0;
    g.frame.key_dir = 0;
}

void leave_field_through_wipe(Game& g, int after_effect_action, int wipe) {
    gfx::Surfaces& s = g.gfx.s;
    blit(s.buffer2, 0, 0, 800, 544, s.sprite, 0, 0, Rop::SrcCopy);
    g.frame.after_effect_action = after_effect_action;
    g.frame.scene_step = 0;
    g.gfx.view_kind = 0;
    gfx::画面エフェクト初期(g, wipe);
    総合(g, 1);
}

void begin_map_change(Game& g) {
    if (g.field.pending_exit == 0) return;
    leave_field_through_wipe(g, 2, 2);
}

}  // namespace frame
