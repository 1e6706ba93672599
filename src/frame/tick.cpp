/*
 * Runs the per-tick dispatch. total_Timer calls the handler that Game::hooks holds for the current
 * game_mode. 総合 switches the mode and sets tick_interval from the speed tables, indexed by
 * speed_setting. The key handlers record key_code and key_dir, which kwtt then consumes. The timed
 * wait counts wait_counter down and hands wait_action to the wait continuation. fill_speed_tables
 * must run before 総合, kwtt's effects or the wipes, since they all read its tables.
 */
#include "frame/tick.h"

#include "frame/game.h"
#include "platform/keys.h"

namespace frame {

void fill_speed_tables(FrameState& f) {
    // Each table has three entries, so every reader here needs speed_setting in 0..2.
    // map_speed_table holds a pair per setting, and 総合 reads only the first value.
    f.map_speed_table = {{{10, 2}, {10, 31}, {70, 31}}};
    f.staff_speed_table = {10, 10, 47};
    f.effect_speed_table = {1, 1, 10};
    f.effect_interval_table = {1, 1, 10};
    f.effect_step_a = {3, 3, 1};
    f.effect_step_b = {7, 7, 1};
    f.animation_step_table = {3, 3, 1};
    f.bounce_step_table = {2, 2, 1};
}

void total_Timer(Game& g) {
    const int mode = g.frame.game_mode;
    // A mode with no slot in mode_handlers, or an empty slot, makes the tick do nothing.
    if (mode < 0 || mode >= static_cast<int>(g.hooks.mode_handlers.size())) return;
    if (const Hooks::Procedure h = g.hooks.mode_handlers[static_cast<std::size_t>(mode)]) h(g);
}

void 総合(Game& g, GameMode sss) {
    FrameState& f = g.frame;
    // game_mode is stored before the switch. The default case keeps view_kind and falls back to a
    // 50 ms tick. Example: field at speed 1 gives map_speed_table[1][0] = 10.
    f.game_mode = sss;
    switch (sss) {
        case GameMode::wipe:
        case GameMode::sprite_motion:
            f.tick_interval = f.effect_speed_table[f.speed_setting];
            g.gfx.view_kind = 0;
            break;
        case GameMode::field:
            f.tick_interval = f.map_speed_table[f.speed_setting][0];
            g.gfx.view_kind = 1;
            break;
        case GameMode::staff_roll:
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
    // Only actions from back_to_field to saved_game_opens run. The action is reset to none before
    // its handler runs, so it fires once and a handler may queue a new one.
    if (action < AfterEffect::back_to_field || action > AfterEffect::saved_game_opens) return;
    f.after_effect_action = AfterEffect::none;
    if (const Hooks::Procedure h = g.hooks.after_effect_actions[static_cast<std::size_t>(action)]) {
        h(g);
    }
}

void kwtt(Game& g) {
    FrameState& f = g.frame;
    // dismiss_key keeps which key ended the wait. Clearing key_code makes each press count once.
    if (f.key_code == KeyCode::enter) f.dismiss_key = 1;
    if (f.key_code == KeyCode::shift) f.dismiss_key = 2;
    if (f.key_code == KeyCode::none) return;
    f.key_code = KeyCode::none;
    const int action = f.after_key_action;
    if (action == AfterKey::next_step) {
        f.scene_step += 1;
    } else if (action > AfterKey::next_step && action <= AfterKey::back_to_field) {
        if (const Hooks::Procedure h =
                g.hooks.after_key_actions[static_cast<std::size_t>(action)]) {
            h(g);
        }
    }
}

void タイマー待機初期(Game& g, double 待機タイム, WaitAction 未来タイマー) {
    g.frame.wait_action = 未来タイマー;
    // The counter is in hundredths and each tick takes 5 off. Example: 1.5 gives 150, and the
    // continuation runs on the 30th tick and on every later tick while the counter stays at or
    // below 0.
    g.frame.wait_counter = 100 * 待機タイム;
    総合(g, GameMode::timed_wait);
}

void タイマー待機(Game& g) {
    g.frame.wait_counter -= 5;
    if (g.frame.wait_counter > 0) return;
    if (g.hooks.wait_continuation) g.hooks.wait_continuation(g, g.frame.wait_action);
}

void Form_KeyDown(Game& g, int KeyCode, int /*Shift*/) {
    FrameState& f = g.frame;
    // With input_lock at -1 the key is ignored and key_code is left as it was.
    if (f.input_lock == -1) return;
    // Unmapped nonzero keys stay as other. key_dir is 1 up, 2 right, 3 down, 4 left, and Enter and
    // Shift leave it unchanged.
    if (KeyCode != 0) f.key_code = KeyCode::other;
    switch (KeyCode) {
        case platform::vk::kEnter:
            f.key_code = KeyCode::enter;
            break;
        case platform::vk::kLeft:
            f.key_code = KeyCode::left;
            f.key_dir = 4;
            break;
        case platform::vk::kUp:
            f.key_code = KeyCode::up;
            f.key_dir = 1;
            break;
        case platform::vk::kRight:
            f.key_code = KeyCode::right;
            f.key_dir = 2;
            break;
        case platform::vk::kDown:
            f.key_code = KeyCode::down;
            f.key_dir = 3;
            break;
        case platform::vk::kShift:
            f.key_code = KeyCode::shift;
            break;
        default:
            break;
    }
}

void Form_KeyUp(Game& g, int /*KeyCode*/, int /*Shift*/) {
    if (g.frame.input_lock == -1) return;
    // Releasing any key clears both the code and the direction.
    g.frame.key_code = KeyCode::none;
    g.frame.key_dir = 0;
}

void evttr(Game& g, int evttp) {
    // The mode is entered first so its tick interval is set before the scene starts.
    総合(g, GameMode::scene);
    g.frame.scene_id = evttp;
    g.frame.scene_step = 1;
    g.scenes.scene_counter = 0;
}

void evttr2(Game& g, int evttp) {
    総合(g, GameMode::scene2);
    g.frame.scene2_id = evttp;
    g.frame.scene_step = 1;
    g.scenes.scene_counter = 0;
}

void アイテム一覧(Game& g) {
    if (g.hooks.build_list) g.hooks.build_list(g);
}

}  // namespace frame
