// The driver's battles: a battle fought through the keys as a simple player fights it, and one
// fled. Walks use them for the random battles met on the way.
#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "party/party_state.h"

class Game;

namespace app {

class HeadlessGame;

// What a simple player does with a member's turn.
struct FightChoice {
    enum class Action { attack, item, technique };
    Action action = Action::attack;
    int item = 0;    // Action::item: the item id
    int member = 0;  // Action::item and a healing technique: the member it is used on (0..3)
    int enemy = 0;   // Action::attack: the enemy slot struck (0..4)
    int slot = 0;    // Action::technique: the row of the actor's technique list
};

// What the choice looks at: the members, the enemies and the bag.
struct FightView {
    std::array<int, 4> hp{}, max_hp{}, mp{}, max_mp{}, condition{}, confused{};
    std::array<int, 5> enemy_hp{}, enemy_condition{7, 7, 7, 7, 7};
    std::array<int, party::kItemSlots> item_box{};
    bool boss = false;           // a boss battle: the actor strikes with its best technique
    int actor = -1;              // the member whose turn it is, -1 none
    std::array<int, 8> magic{};  // the actor's techniques by list row, 0 past its last
    std::array<std::array<int, 8>, 4> lists{};  // every member's techniques by list row
    std::array<int, 5> enemy_element{};
};
FightView fight_view(const Game& g);

// The player's rule in battle, as the balance tool plays it: a knocked-out member is revived
// (by member 3's technique when member 3 acts and can pay it, else with the reviver); else a
// standing member below a third of its HP is healed, the weakest first (by member 0's healing
// technique when member 0 acts and can pay one, else with the best healing item the bag holds
// that would help it); else a bad condition is cured (member 3's technique when member 3 acts,
// else the remedy that fits it, else the health recoverer); otherwise the standing enemy with the
// least HP is attacked — in a boss battle with the actor's technique that deals the most (a group
// technique counts for every enemy standing) among those it can pay, else with the weapon.
FightChoice choose_action(const FightView& v);

// The item among ids 1..14 that restores the most HP to a member with these vitals (a full
// restore counts as the most), and that the item's own check accepts; 0 when the bag holds none.
int best_healing_item(const std::array<int, party::kItemSlots>& box, int hp, int max_hp, int mp,
                      int max_mp, int condition, int confused);

// What a simple player does on the field between battles: one technique or one item on one
// member, or nothing more to do.
struct FieldCare {
    enum class Action { none, technique, item };
    Action action = Action::none;
    int slot = 0;    // Action::technique: the row of the caster's technique list
    int item = 0;    // Action::item: the item id
    int member = 0;  // the member it is used on (0..3)
    int caster = 0;  // Action::technique: member 0 (healing) or member 3 (reviving, curing)
};

// The player's rule on the field: first a knocked-out member is revived (member 3's reviving
// technique, else the reviver), then a bad condition is cured (member 3's cure, else the remedy
// that fits it, else the health recoverer), then the standing member lowest below half of its HP
// is healed by member 0's cheapest single healing technique that fills the gap, else the
// strongest it can pay; without one, a member below a third of its HP gets the smallest herb
// that fills the gap, else the largest herb. Full restores are kept for battles. Only a normal or
// poisoned member casts on the field. Before a boss the player tops up (top_up): every wounded
// member is healed by member 0's techniques, the weakest first.
FieldCare choose_field_care(const FightView& v, bool top_up = false);

// Uses or wears item id on member (0..3) through the command menu's item list and the member
// picker, a key for any message, and closes the menu again. True when the field walks again and
// the bag or the party changed.
bool use_from_bag(HeadlessGame& game, int item, int member);

// Applies choose_field_care through the command menu until it has nothing more to do (or an
// action changes nothing), and closes the menu again. True when the field walks again.
bool care_on_field(HeadlessGame& game, bool top_up = false);

enum class FightOutcome { won, lost, unfinished };

// Fights the battle that is running or about to open, through the keys only (the command cross,
// the target cursor, the item list) with Enter for every message, until the battle is over and the
// game has moved on (the field, a scene or a menu). Prints "fight=won" or "fight=lost" to out.
FightOutcome fight_battle(HeadlessGame& game, std::ostream& out);

// Flees a random battle: escape from every command cross, a key for every message. False when the
// party fell (or the battle never ended).
bool flee_battle(HeadlessGame& game);

}  // namespace app
