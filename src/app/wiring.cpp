// What each mode runs, and what follows a wipe or a key wait: the procedures of the subsystems,
// by number, handed to the frame.
#include "app/wiring.h"

#include "battle/battle.h"
#include "extras/extras.h"
#include "field/field.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/effects.h"
#include "save/save.h"
#include "scenes/scenes.h"
#include "sound/sound.h"

namespace app {

namespace {

using frame::AfterEffect;
using frame::AfterKey;
using frame::GameMode;

// GameMode::wipe: one frame of the wipe, and once it is over the action that follows, in the
// same tick.
void wipe_tick(Game& g) {
    // The second test reads scene_step again after the effect frame has run, so it must stay a
    // separate if and not an else: a wipe that finishes in this frame hands over to its
    // after-effect action without waiting a tick.
    if (g.frame.scene_step == 0) gfx::画面エフェクト処理(g);
    if (g.frame.scene_step > 0) frame::効果処理後(g);
}

// ---- After a wipe (効果処理後), by after_effect_action ----

void back_to_field(Game& g) {
    frame::総合(g, GameMode::field);
}

void map_change(Game& g) {
    // The mode goes to idle before the subsystem call, so no mode handler runs again on this state
    // unless the called procedure sets a mode.
    frame::総合(g, GameMode::idle);
    field::マップ変更(g);
}

void encounter(Game& g) {
    g.gfx.view_kind = 0;
    frame::総合(g, GameMode::idle);
    // Clearing boss_id sends 敵遭遇 down its random path, which picks a party from the zone of the
    // current map. 戦闘開始 also reads boss_id when it chooses the music.
    g.battle.boss_id = 0;
    battle::敵遭遇(g, g.battle.boss_id);
}

void battle_opens(Game& g) {
    frame::総合(g, GameMode::idle);
    battle::戦闘開始(g);
}

// Unlike encounter, boss_id is kept as it was set before the wipe, so 敵遭遇 builds that boss's
// party.
void boss_battle(Game& g) {
    g.gfx.view_kind = 0;
    frame::総合(g, GameMode::idle);
    battle::敵遭遇(g, g.battle.boss_id);
}

// This is the only after-effect action here that leaves the mode as it is.
void field_redrawn(Game& g) {
    sound::f_bgm(g, g.field.current_map);
    field::mapdisp3(g);
}

void saved_game_opens(Game& g) {
    frame::総合(g, GameMode::idle);
    save::セーブファイル展開(g);
}

// ---- After a key wait (kwtt), by after_key_action ----

void menu_to_field(Game& g) {
    gfx::Surfaces& s = g.gfx.s;
    s.Buffer1.clear();
    g.gfx.view_kind = 1;
    s.Chface1.visible = false;
    frame::総合(g, GameMode::field);
    g.party.command_cursor = 0;
    field::mapdisp2(g);
    // The action is reset to next_step, so the next key wait does not return to the field a second
    // time.
    g.frame.after_key_action = AfterKey::next_step;
}

void command_menu(Game& g) {
    g.gfx.s.import.visible = false;
    frame::総合(g, GameMode::menu);
    g.frame.after_key_action = AfterKey::next_step;
    g.dialogue.select_context = dialogue::MenuContext::command_menu;
}

void back_to_walking(Game& g) {
    field::マップ復帰1(g, 1);
}

// Each table is indexed by its enum, and each entry holds at most one procedure. Modes not listed
// here, such as idle, get no handler from this function.
frame::Hooks make_hooks() {
    frame::Hooks h;
    h.mode_handlers[GameMode::wipe] = wipe_tick;
    h.mode_handlers[GameMode::key_wait] = frame::kwtt;
    h.mode_handlers[GameMode::menu] = 選択中;
    h.mode_handlers[GameMode::scene] = scenes::シナリオ処理;
    h.mode_handlers[GameMode::field] = field::マップ処理;
    h.mode_handlers[GameMode::scene2] = scenes::シナリオ処理2;
    h.mode_handlers[GameMode::staff_roll] = extras::スタッフ表示中;
    h.mode_handlers[GameMode::timed_wait] = frame::タイマー待機;
    h.mode_handlers[GameMode::sprite_motion] = battle::アニメーション;

    h.after_effect_actions[AfterEffect::back_to_field] = back_to_field;
    h.after_effect_actions[AfterEffect::map_change] = map_change;
    h.after_effect_actions[AfterEffect::encounter] = encounter;
    h.after_effect_actions[AfterEffect::battle_opens] = battle_opens;
    h.after_effect_actions[AfterEffect::boss_battle] = boss_battle;
    h.after_effect_actions[AfterEffect::field_redrawn] = field_redrawn;
    h.after_effect_actions[AfterEffect::saved_game_opens] = saved_game_opens;

    h.after_key_actions[AfterKey::menu_to_field] = menu_to_field;
    h.after_key_actions[AfterKey::command_menu] = command_menu;
    // AfterKey::back_to_field runs back_to_walking (マップ復帰1). AfterEffect::back_to_field runs the
    // other back_to_field, which only switches the mode.
    h.after_key_actions[AfterKey::back_to_field] = back_to_walking;

    h.wait_continuation = battle::待機継続;
    h.build_list = build_list;
    return h;
}

}  // namespace

void wire(Game& g) {
    // The whole hook set is replaced, so calling wire again drops any entries changed since the
    // last call.
    g.hooks = make_hooks();
}

}  // namespace app
