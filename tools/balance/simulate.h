// One battle of a plan row, fought by the battle's own rules without its pictures: the turn
// order, the blows, the enemies' decisions and techniques, the conditions and the recoveries
// are the game's rule functions; the party follows a simple fixed policy (below).
#pragma once

#include "battle/rules.h"
#include "plan.h"

namespace balance {

// How a battle ended for the party.
struct Outcome {
    bool won = false;
    bool stalled = false;  // neither side fell within kRoundLimit rounds (counted as lost)
    int rounds = 0;        // passes through the turn order
    int hp_left = 0;       // the party's HP at the end, percent of its maximum
};

inline constexpr int kRoundLimit = 200;

// The party's policy, member by member on its turn, first that applies:
//  1. a fallen member is revived with a 復活剤 (or カデンツァ's revival, when known and paid);
//  2. the weakest standing member below a third of its HP is healed: member 0 with the
//     cheapest healing technique that fills the gap (the strongest one it can pay if none
//     does), anyone with a healing item;
//  3. a bad condition is cured: カデンツァ's cure when known and paid, else the item for it;
//  4. the standing enemy with the least HP is attacked: in a boss battle with the technique that
//     does the most (a group technique counts for every enemy standing) among those the member
//     can pay, else with the weapon.
// A confused member hurts itself half the time, as the game's confusion does.
Outcome fight(const PlanRow& row, battle::Uniform gen);

// How many battles of the row the party wins one after another, without a rest between them
// (HP, MP, conditions and the bag carry over), up to `cap`.
int battles_in_a_row(const PlanRow& row, battle::Uniform gen, int cap);

// The enemy technique a special type picks with roll 1..100.
int enemy_technique_for(int special_type, int roll);

}  // namespace balance
