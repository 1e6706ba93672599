/*
 * Plays out battles of a plan row by calling the game's battle rule functions directly. Fight
 * builds the enemies from the row's zone or boss, and the four members from their stats at the
 * row's level plus their gear bonuses. run() then walks a turn order fixed at the start, hands
 * each member's turn to the policy and each enemy's turn to its own rules, and checks for an end
 * after every single turn. All of this reads and writes shared state: party_, bag_, the battle
 * state b_ and the generator gen_. battles_in_a_row calls carry_on_from before run, so wounds and
 * the bag persist from one battle to the next.
 */
#include "simulate.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "battle/battle_state.h"
#include "battle/condition_rules.h"
#include "battle/damage_table.h"
#include "battle/techniques.h"
#include "party/growth.h"
#include "party/master_tables.h"

namespace balance {

namespace {

using std::size_t;

constexpr int kStanding = 5;  // conditions below this stand
constexpr int kPasses = 3;    // conditions from this on pass their turn
// A knocked-out member is what revive() searches for; like every condition from kStanding up, it
// is skipped by heal() and party_target().
constexpr int kKnockedOut = 6;
constexpr int kEmpty = 7;

// Turns the signed member index 0..3 or enemy index 0..4 into a std::array subscript; it does no
// range check.
constexpr size_t at(int i) {
    return static_cast<size_t>(i);
}

// Shifted up by one so the value compares directly against the 1..100 thresholds, such as the 70
// in enemy_turn.
int roll_100(battle::Uniform gen) {
    return 1 + gen.below(100);
}

// One member's running state. confused is kept apart from condition because inflict() can confuse
// a member who already has another condition. accessory 1 lowers technique costs, and accessory 7
// blocks every inflicted condition.
struct Fighter {
    int hp = 0, max_hp = 0, mp = 0, max_mp = 0;
    int condition = 0, confused = 0;
    int attack = 0, defence = 0, agility = 0;
    int accessory = 0;
    int magic_count = 0;
};

class Fight {
  public:
    // A boss row has zone -1, so 0 is passed and the boss number picks the party; the zone
    // actually used comes back in choice.zone. Gear ids index the weapon and armour tables
    // directly, so the default id 0 must be a valid row.
    Fight(const PlanRow& row, battle::Uniform gen) : row_(row), gen_(gen), bag_(row.bag) {
        const battle::PartyChoice choice =
            battle::choose_enemy_party(row.zone < 0 ? 0 : row.zone, row.boss, gen_);
        battle::fill_enemy_slots(b_, choice.zone, choice.party);
        b_.boss_id = row.boss;
        for (int m = 0; m < 4; ++m) {
            const party::Stats s = party::stats_at(m, row.level);
            Fighter& f = party_[at(m)];
            f.hp = f.max_hp = s.max_hp;
            f.mp = f.max_mp = s.max_mp;
            f.attack = s.attack + party::weapons()[at(row.gear.weapon[at(m)])].bonus;
            f.defence = s.defence + party::armours()[at(row.gear.armour[at(m)])].bonus;
            f.agility = s.agility;
            f.accessory = row.gear.accessory[at(m)];
            f.magic_count = techniques_known(m, row.level);
        }
    }

    // The party and the bag as the previous battle left them: HP, MP and conditions carry over
    // (confusion ends with a battle), the battle's bonuses do not.
    void carry_on_from(const std::array<Fighter, 4>& party, const Supplies& bag) {
        // Stats such as attack and max_hp are overwritten too, but they come from the same row, so
        // they equal what the constructor set.
        party_ = party;
        for (Fighter& f : party_) f.confused = 0;
        bag_ = bag;
    }
    const std::array<Fighter, 4>& party() const { return party_; }
    const Supplies& bag() const { return bag_; }

    // Order entries 1..4 are members and 5 and up are enemies, which is why the code subtracts 1
    // and 5. battle_outcome is checked after every turn, so a battle can end mid-round: 1 is a
    // win, and any other nonzero value is a loss.
    Outcome run() {
        std::array<int, 4> member_agility{};
        for (int m = 0; m < 4; ++m) member_agility[at(m)] = party_[at(m)].agility;
        const battle::TurnOrder order = battle::turn_order(member_agility, b_.enemy_agility);
        Outcome out;
        for (out.rounds = 1; out.rounds <= kRoundLimit; ++out.rounds) {
            for (const int c : order.order) {
                if (c <= 4) {
                    member_turn(c - 1);
                } else {
                    enemy_turn(c - 5);
                }
                const int outcome = battle::battle_outcome(member_conditions(), b_.enemy_condition);
                if (outcome != 0) {
                    out.won = outcome == 1;
                    out.hp_left = hp_left_percent();
                    return out;
                }
            }
        }
        // The for loop leaves with rounds one past the limit (201 for a limit of 200), so it is
        // set back to kRoundLimit.
        out.rounds = kRoundLimit;
        out.stalled = true;
        out.hp_left = hp_left_percent();
        return out;
    }

  private:
    // magic_count at a level: one past the last slot whose learn level has been reached (member
    // 2 knows its six from the start).
    static int techniques_known(int m, int level) {
        if (m == 2) return 6;
        // count is set to s + 1 of the highest reached slot, not to the number of slots reached.
        // With learn levels {3, 0, 9} at level 10 the count is 3, and slot 1, whose level is 0,
        // counts as known.
        int count = 0;
        for (int s = 0; s < party::kMagicSlots; ++s) {
            const int need = party::learn_level()[at(s)][at(m)];
            if (need > 0 && need <= level) count = s + 1;
        }
        return count;
    }

    // learn_magic is indexed [slot][member], the reverse of the arguments.
    int technique(int m, int slot) const { return party::learn_magic()[at(slot)][at(m)]; }

    int cost(int m, int t) const {
        const int c = party::technique(t).mp;
        // Example: a technique listed at 3 MP costs 2 with accessory 1, and one listed at 0 stays
        // at 0.
        return party_[at(m)].accessory == 1 ? std::max(0, c - 1) : c;
    }
    bool can_pay(int m, int t) const {
        // Condition 2 bars every technique. The check is against the technique's listed MP, and
        // cast() takes the possibly lower cost().
        return party_[at(m)].condition != 2 && party_[at(m)].mp >= party::technique(t).mp;
    }
    bool knows(int m, int t) const {
        // Only the first magic_count slots are learnt, so later slots are ignored even when they
        // hold t.
        for (int s = 0; s < party_[at(m)].magic_count; ++s) {
            if (technique(m, s) == t) return true;
        }
        return false;
    }

    std::array<int, 4> member_conditions() const {
        std::array<int, 4> c{};
        for (int m = 0; m < 4; ++m) c[at(m)] = party_[at(m)].condition;
        return c;
    }

    int hp_left_percent() const {
        long hp = 0, max = 0;
        for (const Fighter& f : party_) {
            hp += f.hp;
            max += f.max_hp;
        }
        // The sum is kept in long so that 100 * hp cannot overflow int. The percentage truncates:
        // 150 of 400 HP gives 37.
        return max > 0 ? static_cast<int>(100 * hp / max) : 0;
    }

    battle::Side party_side() const {
        battle::Side s;
        for (int m = 0; m < 4; ++m) {
            s.hp[at(m)] = party_[at(m)].hp;
            s.condition[at(m)] = party_[at(m)].condition;
            s.defence[at(m)] = party_[at(m)].defence;
        }
        return s;
    }
    battle::Side enemy_side() const {
        battle::Side s;
        s.hp = b_.enemy_hp;
        s.condition = b_.enemy_condition;
        s.defence = b_.enemy_defence;
        s.element = b_.enemy_element;
        return s;
    }
    // Damage carries five slots. On the party side the fifth is dropped, and both HP and condition
    // are copied back because a blow can knock a member out.
    void take(const battle::Damage& d, bool party_side) {
        for (int i = 0; i < 5; ++i) {
            if (party_side) {
                if (i < 4) {
                    party_[at(i)].hp = d.hp[at(i)];
                    party_[at(i)].condition = d.condition[at(i)];
                }
            } else {
                b_.enemy_hp[at(i)] = d.hp[at(i)];
                b_.enemy_condition[at(i)] = d.condition[at(i)];
            }
        }
    }

    // ---- the party ----------------------------------------------------------------------

    void member_turn(int m) {
        // The poison of the whole party at every party turn's start.
        battle::Party p{};
        for (int i = 0; i < 4; ++i) {
            p[at(i)] = {party_[at(i)].hp,     party_[at(i)].max_hp,    party_[at(i)].mp,
                        party_[at(i)].max_mp, party_[at(i)].condition, party_[at(i)].confused};
        }
        // This runs at every member's turn, including the turns of fallen members, so poison bites
        // up to four times per round. Only HP and condition are copied back.
        p = battle::poison_tick(p, battle::kBattlePoisonPercent);
        for (int i = 0; i < 4; ++i) {
            party_[at(i)].hp = p[at(i)].hp;
            party_[at(i)].condition = p[at(i)].condition;
        }
        Fighter& f = party_[at(m)];
        const battle::TurnStart start =
            battle::start_turn(f.condition, f.confused, battle::draw_wake_roll(gen_));
        f.condition = start.condition;
        f.confused = start.confused;
        // Conditions 3 and 4 pass the turn, and from kStanding up the member is down.
        if (start.passes || f.condition >= kPasses) return;
        // On half of the draws, a confused member hurts itself for kMemberSelfPercent of its own
        // max HP instead of acting.
        if (f.confused != 0 && 1 + gen_.below(2) == 2) {
            lose(f, battle::percent_of(battle::kMemberSelfPercent, f.max_hp));
            return;
        }
        // The policy order is enforced by short-circuiting: the first step that acts ends the
        // turn, and attack only runs when none did.
        if (revive(m) || heal(m) || cure(m)) return;
        attack(m);
    }

    static void lose(Fighter& f, int amount) {
        // lose_hp returns the condition too, so a self-hit can knock the member out.
        const battle::Vitals v = battle::lose_hp({f.hp, f.condition}, amount);
        f.hp = v.hp;
        f.condition = v.condition;
    }

    // Applies recovery kind k (an item's or a technique's) on member target.
    void recover(int kind, int target) {
        battle::Party p{};
        for (int i = 0; i < 4; ++i) {
            p[at(i)] = {party_[at(i)].hp,     party_[at(i)].max_hp,    party_[at(i)].mp,
                        party_[at(i)].max_mp, party_[at(i)].condition, party_[at(i)].confused};
        }
        // recovery_target takes a 1-based member, hence target + 1. MP and confusion are copied
        // back along with HP and condition, since a recovery can change any of them.
        const battle::Recovery r =
            battle::recover_party(p, kind, battle::recovery_target(kind, target + 1));
        for (int i = 0; i < 4; ++i) {
            party_[at(i)].hp = r.party[at(i)].hp;
            party_[at(i)].mp = r.party[at(i)].mp;
            party_[at(i)].condition = r.party[at(i)].condition;
            party_[at(i)].confused = r.party[at(i)].confused;
        }
    }
    // The recovery kind of an item or a technique: the kind whose row names it.
    static int kind_of_technique(int t) {
        // Kind 0 is never matched, so 0 means no kind names t.
        for (int k = 1; k < battle::kRecoveryKinds; ++k) {
            if (battle::recovery_kind(k).technique == t) return k;
        }
        return 0;
    }
    // MP cannot go negative here because can_pay already required at least the listed MP, which is
    // never below cost().
    void cast(int m, int t) { party_[at(m)].mp -= cost(m, t); }

    bool revive(int m) {
        // The first fallen member in index order is taken. Only member 3 uses technique 14;
        // otherwise any member uses a revive item, 12. When neither is possible, the scan moves on
        // to the next fallen member without acting.
        for (int t = 0; t < 4; ++t) {
            if (party_[at(t)].condition != kKnockedOut) continue;
            if (m == 3 && knows(3, 14) && can_pay(3, 14)) {
                recover(kind_of_technique(14), t);
                cast(3, 14);
                return true;
            }
            if (bag_.revives > 0) {
                --bag_.revives;
                recover(item_kind(12), t);
                return true;
            }
        }
        return false;
    }

    // The recovery kind of items 1..14 is 14 + the item.
    static int item_kind(int item) { return 14 + item; }

    bool heal(int m) {
        int weakest = -1;
        for (int t = 0; t < 4; ++t) {
            const Fighter& f = party_[at(t)];
            // Only standing members below a third of max HP qualify. With max 90, hp 30 is skipped
            // and hp 29 qualifies.
            if (f.condition >= kStanding || 3 * f.hp >= f.max_hp) continue;
            // Compares hp/max_hp ratios by cross-multiplying to avoid division; on a tie the lower
            // index stays.
            if (weakest < 0 ||
                f.hp * party_[at(weakest)].max_hp < party_[at(weakest)].hp * f.max_hp)
                weakest = t;
        }
        if (weakest < 0) return false;
        const int gap = party_[at(weakest)].max_hp - party_[at(weakest)].hp;
        if (m == 0) {
            int best = 0;  // the cheapest single heal that fills the gap, else the strongest
            for (int s = 0; s < party_[0].magic_count; ++s) {
                const int t = technique(0, s);
                if (t != 1 && t != 2 && t != 3 && t != 7) continue;
                if (!can_pay(0, t)) continue;
                const double power = party::technique(t).power;
                if (best == 0) {
                    best = t;
                    continue;
                }
                const double best_power = party::technique(best).power;
                const bool fills = power >= gap, best_fills = best_power >= gap;
                // Example with a gap of 50, in slot order: power 40 at 2 MP is taken first; power
                // 60 at 4 MP fills the gap and replaces it; power 80 at 3 MP fills the gap and is
                // cheaper, so it wins.
                if ((fills &&
                     (!best_fills || party::technique(t).mp < party::technique(best).mp)) ||
                    (!fills && !best_fills && power > best_power))
                    best = t;
            }
            if (best != 0) {
                recover(kind_of_technique(best), weakest);
                cast(0, best);
                return true;
            }
        }
        // Member 0 also falls through to a potion when it cannot pay for any healing technique.
        if (bag_.potions > 0 && bag_.potion_item > 0) {
            --bag_.potions;
            recover(item_kind(bag_.potion_item), weakest);
            return true;
        }
        return false;
    }

    bool cure(int m) {
        for (int t = 0; t < 4; ++t) {
            const Fighter& f = party_[at(t)];
            // Condition 5 counts as bad but has no item, so without member 3's technique 27 the
            // scan moves on to the next member.
            const bool bad = f.confused != 0 || (f.condition >= 1 && f.condition <= 5);
            if (!bad) continue;
            if (m == 3 && knows(3, 27) && can_pay(3, 27)) {
                recover(kind_of_technique(27), t);
                cast(3, 27);
                return true;
            }
            int* stock = nullptr;
            int item = 0;
            if (f.condition == 1) {
                stock = &bag_.antidotes;
                item = 7;
            } else if (f.condition == 3) {
                stock = &bag_.unparalysers;
                item = 8;
            } else if (f.condition == 2 || f.condition == 4 || f.confused != 0) {
                stock = &bag_.juices;
                item = 9;
            }
            if (stock != nullptr && *stock > 0) {
                --*stock;
                recover(item_kind(item), t);
                return true;
            }
        }
        return false;
    }

    void attack(int m) {
        int target = -1;
        // Picks the standing enemy with the least HP; on a tie the lower index wins.
        for (int e = 0; e < 5; ++e) {
            if (b_.enemy_condition[at(e)] >= kStanding) continue;
            if (target < 0 || b_.enemy_hp[at(e)] < b_.enemy_hp[at(target)]) target = e;
        }
        if (target < 0) return;
        int standing = 0;
        for (int e = 0; e < 5; ++e) standing += b_.enemy_condition[at(e)] < kStanding ? 1 : 0;
        const int element = b_.enemy_element[at(target)];
        int chosen = 0;  // the technique, 0 for the weapon
        battle::TechniqueBlow best{1, 0, false};
        // The weapon is the baseline at factor 1. A technique replaces it only if strictly better,
        // so the weapon wins ties.
        double best_value = battle::damage_multiplier(m, 0, element);
        if (row_.boss > 0) {
            for (int s = 0; s < party_[at(m)].magic_count; ++s) {
                const int t = technique(m, s);
                const battle::TechniqueBlow o = battle::technique_blow(t);
                if (o.factor <= 0 || !can_pay(m, t)) continue;
                // A group technique is weighted by the number of enemies standing. For example,
                // factor 0.6 against three standing enemies scores 1.8 and beats a weapon scoring
                // 1.0.
                const double value = o.factor * battle::damage_multiplier(m, o.attribute, element) *
                                     (o.all ? standing : 1);
                if (value > best_value) {
                    chosen = t;
                    best = o;
                    best_value = value;
                }
            }
        }
        if (chosen != 0) cast(m, chosen);
        const int attack_value = party_[at(m)].attack + b_.party_attack_bonus[at(m)];
        // Target 6 means every enemy; otherwise the target is passed 1-based.
        take(battle::damage_enemies(enemy_side(), best.all ? 6 : target + 1, best.factor,
                                    best.attribute, m, attack_value, gen_),
             false);
    }

    // ---- the enemies --------------------------------------------------------------------

    int party_target() {
        // Redraws until it finds a standing member, so at least one member must be standing or
        // this never returns.
        for (;;) {
            const int t = gen_.below(4);
            if (party_[at(t)].condition < kStanding) return t;
        }
    }

    void enemy_turn(int e) {
        const battle::TurnStart start = battle::start_turn(
            b_.enemy_condition[at(e)], b_.enemy_confused[at(e)], battle::draw_wake_roll(gen_));
        b_.enemy_condition[at(e)] = start.condition;
        b_.enemy_confused[at(e)] = start.confused;
        // From here on, the enemy's turn mirrors the member's: passing, self-hit and the same half
        // chance under confusion.
        if (start.passes || start.condition >= kPasses) return;
        if (start.confused != 0 && 1 + gen_.below(2) == 2) {
            const battle::Vitals v = battle::lose_hp(
                {b_.enemy_hp[at(e)], b_.enemy_condition[at(e)]},
                battle::percent_of(battle::kEnemySelfPercent, b_.enemy_max_hp[at(e)]));
            b_.enemy_hp[at(e)] = v.hp;
            b_.enemy_condition[at(e)] = v.condition;
            return;
        }
        const int special = b_.enemy_special[at(e)];
        // An enemy without a special, or in condition 2, always gets roll 1 and strikes. Otherwise
        // rolls of 1..70 strike, and 71..100 draw a second roll to pick the technique.
        const int roll = special == 0 || start.condition == 2 ? 1 : roll_100(gen_);
        if (roll <= 70) {
            strike(e, party_target(), 1);
            return;
        }
        use_technique(e, enemy_technique_for(special, roll_100(gen_)));
    }

    void strike(int e, int t, double factor) {
        take(battle::damage_party(party_side(), t + 1, factor, b_.enemy_attack[at(e)], gen_), true);
    }
    void strike_all(int e, double factor) {
        take(battle::damage_party(party_side(), 5, factor, b_.enemy_attack[at(e)], gen_), true);
    }

    // The conditions an enemy inflicts, and the accessories that keep each off.
    void inflict(int t, int condition, int blocker) {
        Fighter& f = party_[at(t)];
        // Accessory 7 blocks every condition. Confusion is set regardless of the current
        // condition, but any other condition lands only on a member whose condition is 0, so it
        // never replaces an existing one.
        if (f.accessory == blocker || f.accessory == 7) return;
        if (condition == 0) {  // confusion
            f.confused = 1;
        } else if (f.condition == 0) {
            f.condition = condition;
        }
    }

    void use_technique(int e, int t) {
        switch (t) {
            case 1:
            case 2:
            case 3: {
                int target = 0;
                // Redraws until it finds a standing enemy. The enemy acting is standing, so the
                // loop ends.
                do {
                    target = gen_.below(5);
                } while (b_.enemy_condition[at(target)] >= kStanding);
                const battle::EnemyRecovery r = battle::recover_enemies(
                    b_.enemy_hp, b_.enemy_max_hp, b_.enemy_condition, t, target + 1);
                b_.enemy_hp = r.hp;
                return;
            }
            case 4:
            case 5:
                // Target 0 asks recover_enemies to treat the whole enemy side.
                b_.enemy_hp =
                    battle::recover_enemies(b_.enemy_hp, b_.enemy_max_hp, b_.enemy_condition, t, 0)
                        .hp;
                return;
            case 6:
                strike(e, party_target(), 1.5);
                return;
            case 7:
                strike_all(e, 1.5);
                return;
            case 8:
                strike(e, party_target(), 1.7);
                return;
            case 9:
                strike_all(e, 1.7);
                return;
            case 10:
                strike(e, party_target(), 3);
                return;
            case 11:
                strike_all(e, 3);
                return;
            case 12:
                strike(e, party_target(), 1.7);
                return;
            case 13:
                strike_all(e, 1.75);
                return;
            case 14:
                // Inflicts condition 1, the one antidotes cure; accessory 2 blocks it.
                inflict(party_target(), 1, 2);
                return;
            case 15:
                for (int m = 0; m < 4; ++m) {
                    if (party_[at(m)].condition == 0) inflict(m, 1, 2);
                }
                return;
            case 16:
                inflict(party_target(), 4, 4);
                return;
            case 17:
            case 20:
                inflict(party_target(), 3, 3);
                return;
            case 18:
                inflict(party_target(), 2, 4);
                return;
            case 19:
                inflict(party_target(), 5, 5);
                return;
            case 21:
                strike(e, party_target(), party::kProjectileFactor[1]);
                return;
            case 22:
                inflict(party_target(), 0, 4);
                return;
            case 23:
                strike(e, party_target(), party::kProjectileFactor[2]);
                return;
            case 24:
                strike(e, party_target(), party::kProjectileFactor[3]);
                return;
            default:
                strike(e, party_target(), 1);
                return;
        }
    }

    // This is a reference, so the PlanRow must outlive the Fight and every copy made of it.
    const PlanRow& row_;
    battle::Uniform gen_;
    Supplies bag_;
    battle::BattleState b_;
    std::array<Fighter, 4> party_{};
};

}  // namespace

int enemy_technique_for(int special_type, int roll) {
    return battle::special_technique(special_type, roll);  // the battle's own table
}

Outcome fight(const PlanRow& row, battle::Uniform gen) {
    return Fight(row, gen).run();
}

// Returns the number of battles won before the first loss or stall, for example 3 when the fourth
// battle is lost. Each new Fight draws a fresh enemy party before taking over the previous party
// and bag.
int battles_in_a_row(const PlanRow& row, battle::Uniform gen, int cap) {
    std::optional<Fight> last;
    for (int n = 0; n < cap; ++n) {
        Fight next(row, gen);
        if (last) next.carry_on_from(last->party(), last->bag());
        if (!next.run().won) return n;
        // emplace copy-constructs the Fight, because its reference member rules out
        // copy-assignment.
        last.emplace(next);
    }
    return cap;
}

}  // namespace balance
