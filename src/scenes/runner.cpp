#include <algorithm>

#include "dialogue/messages.h"
#include "field/field.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/effects.h"
#include "scenes/scene_table.h"
#include "scenes/scenes.h"
#include "sound/sound.h"

namespace scenes {

void シナリオ処理(Game& g) {
    const auto rows = scene_table();
    const auto it = std::lower_bound(rows.begin(), rows.end(), g.frame.scene_id,
                                     [](const SceneRow& r, int id) { return r.id < id; });
    if (it != rows.end() && it->id == g.frame.scene_id) it->run(g);
}

void hand_back_to_field(Game& g) {
    frame::総合(g, frame::GameMode::idle);
    g.frame.scene_step = 0;
    g.gfx.s.msgbx.visible = false;
    field::fin_prces(g);
    field::キャラM除去(g);
    field::mapdisp3(g);
}

void reenter_map(Game& g, int entry, int facing) {
    frame::総合(g, frame::GameMode::idle);
    g.frame.scene_step = 0;
    sound::f_bgm(g, g.field.current_map);
    if (facing >= 0) g.field.facing = facing;
    g.field.entry_index = entry;
    field::mapdisp1(g);
}

void boss_battle_begin(Game& g, int boss) {
    dialogue::メッセージウインドゥ消去(g);
    g.battle.boss_id = boss;
    g.frame.after_effect_action = frame::AfterEffect::boss_battle;
    gfx::画面エフェクト初期(g, 4);
}

void boss_battle_enter(Game& g) {
    g.frame.scene_step = 0;
    frame::総合(g, frame::GameMode::idle);
    frame::総合(g, frame::GameMode::wipe);
}

}  // namespace scenes
