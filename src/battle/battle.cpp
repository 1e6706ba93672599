// The battle's procedures, filled in as battles are built.
#include "battle/battle.h"

#include "battle/rules.h"
#include "field/field.h"
#include "frame/game.h"
#include "party/party_state.h"
#include "party/treasure.h"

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

void 完全回復(Game& g) {
    party::PartyState& p = g.party;
    Party members;
    for (std::size_t m = 0; m < 4; ++m) {
        members[m] = {p.hp[m],     p.max_hp[m],    p.mp[m],
                      p.max_mp[m], p.condition[m], g.battle.confused[m]};
    }
    members = complete_recovery(members);
    for (std::size_t m = 0; m < 4; ++m) {
        p.hp[m] = members[m].hp;
        p.mp[m] = members[m].mp;
        p.condition[m] = members[m].condition;
        g.battle.confused[m] = members[m].confused;
    }
}

}  // namespace battle
