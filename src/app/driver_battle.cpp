#include "app/driver_battle.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

#include "app/headless.h"
#include "battle/damage_table.h"
#include "battle/techniques.h"
#include "frame/game.h"
#include "party/master_tables.h"
#include "party/menu_rules.h"
#include "party/recovery.h"
#include "platform/keys.h"

namespace app {

namespace {

constexpr int kAllItem = 14;   // restores every member at once
constexpr int kFullHp = 9999;  // what a full restore counts as
constexpr int kItemRows = 10;  // rows on a page of the item list
constexpr int kFightTicks = 200000;
constexpr int kOpenTicks = 3000;  // how long a battle may take to open

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

bool standing(int condition) {
    return condition < 5;
}

// The HP an item gives a member it helps; 0 for an item that gives none.
int hp_restored(int item) {
    if (item == kAllItem) return kFullHp;
    const party::RecoveryEffect e = party::recovery_effect(item + 14);
    return e.full_hp ? kFullHp : e.hp;
}

// The list row of the single healing technique member 0 should cast for a gap of `gap` HP with
// `mp` to spend: the cheapest that fills it, else the strongest it can pay; -1 for none.
int healing_technique(const std::array<int, 8>& magic, int mp, int gap) {
    int best = -1;
    for (int s = 0; s < party::kMagicSlots; ++s) {
        const int t = magic[at(s)];
        if (t != 1 && t != 2 && t != 3 && t != 7) continue;
        const party::Technique& tech = party::technique(t);
        if (mp < tech.mp) continue;
        if (best < 0) {
            best = s;
            continue;
        }
        const party::Technique& held = party::technique(magic[at(best)]);
        const bool fills = tech.power >= gap, held_fills = held.power >= gap;
        if ((fills && (!held_fills || tech.mp < held.mp)) ||
            (!fills && !held_fills && tech.power > held.power)) {
            best = s;
        }
    }
    return best;
}

constexpr int kReviveTechnique = 14;
constexpr int kCureTechnique = 27;
constexpr int kReviver = 12;
constexpr int kKnockedOut = 6;
constexpr int kSilenced = 2;
constexpr int kRestorer = 3;  // the member who knows the reviving and the curing technique

// The row of technique id in member's list if the member can cast it now and pay it, else -1.
// On the field only a normal or poisoned member casts; in battle any but a silenced one.
int castable_row(const FightView& v, int member, int id, bool field) {
    const int condition = v.condition[at(member)];
    if (field ? condition > 1 : (condition == kSilenced || !standing(condition))) return -1;
    for (int s = 0; s < party::kMagicSlots; ++s) {
        if (v.lists[at(member)][at(s)] == id && v.mp[at(member)] >= party::technique(id).mp) {
            return s;
        }
    }
    return -1;
}

// The remedy for a member's bad condition: the antidote, the paralysis cure, the special juice
// or the golden nail; 0 for none.
int remedy_for(int condition, int confused) {
    if (condition == 1) return 7;
    if (condition == 3) return 8;
    if (condition == 2 || condition == 4 || confused != 0) return 9;
    if (condition == 5) return 10;
    return 0;
}

bool holds(const FightView& v, int item) {
    return std::find(v.item_box.begin(), v.item_box.end(), item) != v.item_box.end();
}

// One restoring act for the first member who needs it: a fallen member revived or a bad
// condition cured, by the restorer's technique when it may cast now, else with an item.
struct Restore {
    bool found = false;  // a member needs it and the technique or the item is there
    bool technique = false;
    int slot = 0;  // the row of the restorer's list
    int item = 0;
    int member = 0;
};
enum class Need { revive, cure };

Restore find_restore(const FightView& v, Need need, bool restorer_casts, bool field) {
    for (int m = 0; m < 4; ++m) {
        const int condition = v.condition[at(m)], confused = v.confused[at(m)];
        const bool needs = need == Need::revive
                               ? condition == kKnockedOut
                               : confused != 0 || (condition >= 1 && condition <= 5);
        if (!needs) continue;
        Restore r{.found = true, .member = m};
        const int technique = need == Need::revive ? kReviveTechnique : kCureTechnique;
        if (restorer_casts && (r.slot = castable_row(v, kRestorer, technique, field)) >= 0) {
            r.technique = true;
            return r;
        }
        const std::array<int, 2> items =
            need == Need::revive ? std::array<int, 2>{kReviver, 0}
                                 : std::array<int, 2>{remedy_for(condition, confused), 11};
        for (const int item : items) {
            if (item != 0 && holds(v, item)) {
                r.item = item;
                return r;
            }
        }
    }
    return {};
}

}  // namespace

FieldCare choose_field_care(const FightView& v, bool top_up) {
    FieldCare c;
    for (const Need need : {Need::revive, Need::cure}) {
        const Restore r = find_restore(v, need, true, true);
        if (!r.found) continue;
        c.action = r.technique ? FieldCare::Action::technique : FieldCare::Action::item;
        c.slot = r.slot;
        c.item = r.item;
        c.member = r.member;
        c.caster = kRestorer;
        return c;
    }
    int weakest = -1;
    for (int m = 0; m < 4; ++m) {
        const std::size_t i = at(m);
        if (!standing(v.condition[i]) || v.max_hp[i] <= 0 || v.hp[i] >= v.max_hp[i] ||
            (!top_up && 2 * v.hp[i] >= v.max_hp[i])) {
            continue;
        }
        if (weakest < 0 || v.hp[i] * v.max_hp[at(weakest)] < v.hp[at(weakest)] * v.max_hp[i]) {
            weakest = m;
        }
    }
    if (weakest < 0) return c;
    c.member = weakest;
    const int gap = v.max_hp[at(weakest)] - v.hp[at(weakest)];
    if (v.condition[0] <= 1 && (c.slot = healing_technique(v.lists[0], v.mp[0], gap)) >= 0) {
        c.action = FieldCare::Action::technique;
        c.caster = 0;
        return c;
    }
    // The herbs are kept for the fights ahead unless the member is in danger.
    if (3 * v.hp[at(weakest)] >= v.max_hp[at(weakest)]) return c;
    for (const int herb : {1, 2, 3}) {  // the smallest that fills the gap
        if (holds(v, herb) && hp_restored(herb) >= gap) {
            c.action = FieldCare::Action::item;
            c.item = herb;
            return c;
        }
    }
    for (const int herb : {3, 2, 1}) {  // else the largest there is
        if (holds(v, herb)) {
            c.action = FieldCare::Action::item;
            c.item = herb;
            return c;
        }
    }
    return c;
}

FightView fight_view(const Game& g) {
    FightView v;
    for (int m = 0; m < 4; ++m) {
        v.hp[at(m)] = g.party.hp[at(m)];
        v.max_hp[at(m)] = g.party.max_hp[at(m)];
        v.mp[at(m)] = g.party.mp[at(m)];
        v.max_mp[at(m)] = g.party.max_mp[at(m)];
        v.condition[at(m)] = g.party.condition[at(m)];
        v.confused[at(m)] = g.battle.confused[at(m)];
    }
    v.enemy_hp = g.battle.enemy_hp;
    v.enemy_condition = g.battle.enemy_condition;
    v.item_box = g.party.item_box;
    v.boss = g.battle.boss_id > 0;
    v.enemy_element = g.battle.enemy_element;
    for (int m = 0; m < 4; ++m) {
        const int count = std::clamp(g.party.magic_count[at(m)], 0, party::kMagicSlots);
        for (int s = 0; s < count; ++s) v.lists[at(m)][at(s)] = party::learn_magic()[at(s)][at(m)];
    }
    const int actor = g.battle.actor - 1;
    if (actor >= 0 && actor < 4) {
        v.actor = actor;
        v.magic = v.lists[at(actor)];
    }
    return v;
}

int best_healing_item(const std::array<int, party::kItemSlots>& box, int hp, int max_hp, int mp,
                      int max_mp, int condition, int confused) {
    const party::Vitals vitals{hp, max_hp, mp, max_mp, condition, confused};
    int best = 0;
    int best_amount = 0;
    for (const int id : box) {
        if (id < 1 || id > kAllItem) continue;
        party::Check check{};
        if (!party::item_check(id, check) || !party::passes(check, vitals)) continue;
        const int amount = hp_restored(id);
        if (amount > best_amount || (amount == best_amount && amount > 0 && id < best)) {
            best = id;
            best_amount = amount;
        }
    }
    return best;
}

FightChoice choose_action(const FightView& v) {
    FightChoice c;
    // A knocked-out member: revived by the restorer's technique when the restorer acts, else
    // with the reviver; a bad condition (after the wounds below) the same way.
    auto restore = [&v](Need need) -> std::optional<FightChoice> {
        const Restore r = find_restore(v, need, v.actor == kRestorer, false);
        if (!r.found) return std::nullopt;
        FightChoice choice;
        choice.action = r.technique ? FightChoice::Action::technique : FightChoice::Action::item;
        choice.slot = r.slot;
        choice.item = r.item;
        choice.member = r.member;
        return choice;
    };
    if (const auto revive = restore(Need::revive)) return *revive;
    // The weakest standing member below a third of its HP, if the bag can help it.
    int weakest = -1;
    for (int m = 0; m < 4; ++m) {
        const std::size_t i = at(m);
        if (!standing(v.condition[i]) || v.max_hp[i] <= 0 || 3 * v.hp[i] >= v.max_hp[i]) continue;
        if (weakest < 0 || v.hp[i] * v.max_hp[at(weakest)] < v.hp[at(weakest)] * v.max_hp[i]) {
            weakest = m;
        }
    }
    if (weakest >= 0) {
        const std::size_t w = at(weakest);
        // Member 0 heals with the cheapest of its single healing techniques that fills the gap,
        // else the strongest it can pay; the others, and member 0 without MP, with an item.
        const int slot = v.actor == 0 && v.condition[0] != 2
                             ? healing_technique(v.magic, v.mp[0], v.max_hp[w] - v.hp[w])
                             : -1;
        if (slot >= 0) {
            c.action = FightChoice::Action::technique;
            c.slot = slot;
            c.member = weakest;
            return c;
        }
        const int item = best_healing_item(v.item_box, v.hp[w], v.max_hp[w], v.mp[w], v.max_mp[w],
                                           v.condition[w], v.confused[w]);
        if (item != 0) {
            c.action = FightChoice::Action::item;
            c.item = item;
            c.member = weakest;
            return c;
        }
    }
    if (const auto cure = restore(Need::cure)) return *cure;
    int target = -1;
    for (int e = 0; e < 5; ++e) {
        if (!standing(v.enemy_condition[at(e)])) continue;
        if (target < 0 || v.enemy_hp[at(e)] < v.enemy_hp[at(target)]) target = e;
    }
    c.enemy = std::max(target, 0);
    const int m = v.actor;
    if (!v.boss || target < 0 || m < 0 || v.condition[at(m)] == 2) return c;
    int standing_enemies = 0;
    for (const int condition : v.enemy_condition) standing_enemies += standing(condition) ? 1 : 0;
    const int element = v.enemy_element[at(target)];
    double best = battle::damage_multiplier(m, 0, element);
    for (int s = 0; s < party::kMagicSlots; ++s) {
        const int t = v.magic[at(s)];
        const battle::TechniqueBlow blow = battle::technique_blow(t);
        if (blow.factor <= 0 || v.mp[at(m)] < party::technique(t).mp) continue;
        const double value = blow.factor * battle::damage_multiplier(m, blow.attribute, element) *
                             (blow.all ? standing_enemies : 1);
        if (value > best) {
            best = value;
            c.action = FightChoice::Action::technique;
            c.slot = s;
        }
    }
    return c;
}

namespace {

using dialogue::MenuContext;
using frame::GameMode;

// The battle is over and the game has moved on to somewhere that takes keys again.
bool battle_over(const Game& g) {
    if (g.battle.in_battle != 0) return false;
    const int m = g.frame.game_mode;
    return m == GameMode::field || m == GameMode::scene || m == GameMode::menu;
}

bool in_menu(const Game& g, int context) {
    return g.frame.game_mode == GameMode::menu && g.dialogue.select_context == context;
}

// Moves the target cursor right until it stands on slot want (it skips slots it cannot choose);
// false when it never gets there.
bool move_target(HeadlessGame& game, int want) {
    const battle::BattleState& b = game.game.battle;
    for (int i = 0; i < 6 && b.target_slot != want; ++i) game.tap(platform::vk::kRight);
    return b.target_slot == want;
}

// Moves the item list's cursor onto the first slot holding item id: the page, then the row.
// False when the list does not hold it.
bool move_to_item(HeadlessGame& game, int id) {
    const party::PartyState& p = game.game.party;
    const auto it = std::find(p.item_box.begin(), p.item_box.end(), id);
    if (it == p.item_box.end()) return false;
    const int slot = static_cast<int>(it - p.item_box.begin());
    const int page = slot / kItemRows, row = slot % kItemRows;
    for (int i = 0; i < 8 && p.item_page != page; ++i) {
        game.tap(p.item_page < page ? platform::vk::kRight : platform::vk::kLeft);
    }
    for (int i = 0; i < kItemRows && p.item_row != row; ++i) game.tap(platform::vk::kDown);
    return p.item_page == page && p.item_row == row;
}

// Enter on the list of `context`; when the list refuses the row (it stays open), back to the
// command cross. False when refused.
bool confirm(HeadlessGame& game, int context) {
    game.tap(platform::vk::kEnter);
    if (!in_menu(game.game, context)) return true;
    game.tap(platform::vk::kShift);
    return false;
}

}  // namespace

FightOutcome fight_battle(HeadlessGame& game, std::ostream& out) {
    Game& g = game.game;
    for (int i = 0; i < kOpenTicks && g.battle.in_battle == 0; ++i) game.tick();
    if (g.battle.in_battle == 0) return FightOutcome::unfinished;
    int outcome = 0;
    FightChoice plan;
    bool items_refused = false;  // the list refused the chosen item: attack this turn instead
    for (int i = 0; i < kFightTicks; ++i) {
        if (g.battle.battle_outcome != 0) outcome = g.battle.battle_outcome;
        if (outcome != 0 && battle_over(g)) {
            const bool won = outcome == 1;
            out << "fight=" << (won ? "won" : "lost") << '\n';
            return won ? FightOutcome::won : FightOutcome::lost;
        }
        if (in_menu(g, MenuContext::battle_commands)) {
            plan = choose_action(fight_view(g));
            if (items_refused) plan.action = FightChoice::Action::attack;
            items_refused = false;
            const int actor = g.battle.actor;
            game.tap(plan.action == FightChoice::Action::item        ? platform::vk::kUp
                     : plan.action == FightChoice::Action::technique ? platform::vk::kLeft
                                                                     : platform::vk::kRight);
            game.tap(platform::vk::kEnter);
            // A command refused (the cross still waits on the same member): attack instead.
            if (in_menu(g, MenuContext::battle_commands) && g.battle.actor == actor &&
                plan.action != FightChoice::Action::attack) {
                items_refused = true;
            }
        } else if (in_menu(g, MenuContext::battle_items)) {
            if (plan.action != FightChoice::Action::item || !move_to_item(game, plan.item)) {
                items_refused = true;
                game.tap(platform::vk::kShift);
                continue;
            }
            items_refused = !confirm(game, MenuContext::battle_items);
        } else if (in_menu(g, MenuContext::battle_target)) {
            // The enemies for a blow (the one with the least HP now), the members for an item.
            if (g.battle.target_side == 1) {
                FightView v = fight_view(g);
                v.item_box = {};  // only the blow's target is wanted here
                v.magic = {};
                move_target(game, choose_action(v).enemy);
            } else if (!move_target(game, plan.member)) {
                items_refused = true;  // the member cannot take it: back to the cross
                game.tap(platform::vk::kShift);
                continue;
            }
            game.tap(platform::vk::kEnter);
        } else if (in_menu(g, MenuContext::battle_spells)) {
            const int& row = g.party.magic_cursor;
            for (int k = 0; k < party::kMagicSlots && row != plan.slot; ++k) {
                game.tap(row < plan.slot ? platform::vk::kDown : platform::vk::kUp);
            }
            if (plan.action != FightChoice::Action::technique || row != plan.slot) {
                items_refused = true;
                game.tap(platform::vk::kShift);
                continue;
            }
            items_refused = !confirm(game, MenuContext::battle_spells);
        } else if (g.frame.game_mode == GameMode::scene2 ||
                   g.frame.game_mode == GameMode::key_wait) {
            game.tap(platform::vk::kEnter);
        } else {
            game.tick();
        }
    }
    return FightOutcome::unfinished;
}

namespace {

// Moves a cursor with Up and Down until it reads want; false when it never gets there.
bool move_cursor(HeadlessGame& game, const int& cursor, int want, int limit) {
    for (int i = 0; i < limit && cursor != want; ++i) {
        game.tap(cursor < want ? platform::vk::kDown : platform::vk::kUp);
    }
    return cursor == want;
}

// Shift until the field walks again.
bool close_menus(HeadlessGame& game) {
    Game& g = game.game;
    for (int i = 0; i < 12 && g.frame.game_mode != GameMode::field; ++i) {
        if (g.frame.game_mode == GameMode::menu) {
            game.tap(platform::vk::kShift);
        } else {
            game.tick();
        }
    }
    return g.frame.game_mode == GameMode::field;
}

// Opens the command menu on the field and chooses entry row (0 the items, 1 the techniques).
bool open_command(HeadlessGame& game, int row) {
    Game& g = game.game;
    game.tap(platform::vk::kShift);
    if (!in_menu(g, MenuContext::command_menu) ||
        !move_cursor(game, g.party.command_cursor, row, 8)) {
        return false;
    }
    game.tap(platform::vk::kEnter);
    return true;
}

// Enter on the member picker over member.
void pick_member(HeadlessGame& game, int member) {
    Game& g = game.game;
    const int context = g.dialogue.select_context;
    if (g.frame.game_mode != GameMode::menu ||
        (context != MenuContext::member_picker && context != MenuContext::member_picker2) ||
        !move_cursor(game, g.party.who_cursor, member, 4)) {
        return;
    }
    game.tap(platform::vk::kEnter);
    // A piece worn or an item used may say so: a key for each message.
    for (int i = 0; i < 8 && (g.frame.game_mode == GameMode::key_wait ||
                              g.frame.game_mode == GameMode::scene2);
         ++i) {
        game.tap(platform::vk::kEnter);
    }
}

// One care action through the command menu, from the field back to the field.
void apply_care(HeadlessGame& game, const FieldCare& care) {
    Game& g = game.game;
    if (care.action == FieldCare::Action::item) {
        use_from_bag(game, care.item, care.member);
        return;
    }
    // Recovery rather than the secret techniques, the caster, then the row.
    if (!open_command(game, 1) || !in_menu(g, MenuContext::recovery_or_technique) ||
        !move_cursor(game, g.dialogue.choice_row, 0, 4)) {
        return;
    }
    game.tap(platform::vk::kEnter);
    if (!in_menu(g, MenuContext::member_picker2) ||
        !move_cursor(game, g.party.who_cursor, care.caster, 4)) {
        return;
    }
    game.tap(platform::vk::kEnter);
    if (!in_menu(g, MenuContext::field_spells) ||
        !move_cursor(game, g.party.magic_cursor, care.slot, party::kMagicSlots)) {
        return;
    }
    game.tap(platform::vk::kEnter);
    pick_member(game, care.member);
}

}  // namespace

bool use_from_bag(HeadlessGame& game, int item, int member) {
    Game& g = game.game;
    if (g.frame.game_mode != GameMode::field) return false;
    const auto before = std::tuple(g.party.item_box, g.party.hp, g.party.condition);
    if (open_command(game, 0) && in_menu(g, MenuContext::field_items) && move_to_item(game, item)) {
        game.tap(platform::vk::kEnter);
        pick_member(game, member);
    }
    return close_menus(game) &&
           before != std::tuple(g.party.item_box, g.party.hp, g.party.condition);
}

bool care_on_field(HeadlessGame& game, bool top_up) {
    Game& g = game.game;
    if (g.frame.game_mode != GameMode::field) return false;
    constexpr int kMostActions = 40;
    for (int n = 0; n < kMostActions; ++n) {
        const FieldCare care = choose_field_care(fight_view(g), top_up);
        if (care.action == FieldCare::Action::none) break;
        const auto before = std::tuple(g.party.hp, g.party.condition, g.battle.confused);
        apply_care(game, care);
        if (!close_menus(game)) return false;
        if (before == std::tuple(g.party.hp, g.party.condition, g.battle.confused)) break;
    }
    return g.frame.game_mode == GameMode::field;
}

bool flee_battle(HeadlessGame& game) {
    Game& g = game.game;
    for (int i = 0; i < 20000; ++i) {
        if (g.battle.in_battle == 0 && g.frame.game_mode == GameMode::field) return true;
        if (g.frame.game_mode == GameMode::scene2 && g.frame.scene2_id == 1) return false;
        if (in_menu(g, MenuContext::battle_commands)) {
            game.tap(platform::vk::kDown);
            game.tap(platform::vk::kEnter);
        } else if (in_menu(g, MenuContext::battle_target)) {
            game.tap(platform::vk::kShift);
        } else if (g.frame.game_mode == GameMode::scene2 ||
                   g.frame.game_mode == GameMode::key_wait) {
            game.tap(platform::vk::kEnter);
        } else {
            game.tick();
        }
    }
    return false;
}

}  // namespace app
