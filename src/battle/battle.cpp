// The battle's procedures, filled in as battles are built.
#include "battle/battle.h"

#include "battle/rules.h"
#include "field/field.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "party/party_state.h"
#include "sound/effect_table.h"
#include "sound/sound.h"

namespace battle {

// Until battles exist an encounter, random or scripted, hands straight back to the field.
void 敵遭遇(Game& g, int) {
    field::mapdisp3(g);
}
void 戦闘開始(Game&) {}
void アニメーション(Game&) {}
void 待機継続(Game&, int) {}
void 敵ダメージアニメ(Game&, int) {}
void 戦いアイテム(Game&) {}
void 戦い退却(Game&) {}
void 戦い魔法(Game&) {}
void 戦い攻撃(Game&) {}
void 戦い決定(Game&) {}
void 対象選択左(Game&) {}
void 対象選択右(Game&) {}
void 対象選択決定(Game&) {}
void 対象選択取消(Game&) {}
void 魔法上(Game&) {}
void 魔法下(Game&) {}
void 魔法決定(Game&) {}
void 魔法取消(Game&) {}

void 味方攻撃時効果音再生(Game& g) {
    const int m = g.battle.anim_party_slot;
    敵ダメージアニメ(g, g.battle.anim_enemy_target + 1);
    if (m >= 0 && m < 4) {
        sound::Soundpl(
            g, sound::attack_effect(m, g.battle.party_weapon_pose[static_cast<std::size_t>(m)]));
    }
    g.frame.wait_action = frame::WaitAction::none;
    frame::タイマー待機初期(g, 0.3, frame::WaitAction::member_attack_return);
}

}  // namespace battle
