// The party's master data: items and their prices, the weapons, armour and accessories with who
// may wear them, the techniques and the levels they are learned at, the secret techniques, the
// place names and a few small lookup tables. Constant data, read by the game and the tools.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace party {

constexpr int kItemCount = 47;       // item ids 0..46, 0 the empty item
constexpr int kWeaponCount = 14;     // weapon 0 is bare hands
constexpr int kArmourCount = 10;     // armour 0 is ordinary clothes
constexpr int kAccessoryCount = 9;   // accessory 0 is none
constexpr int kTechniqueCount = 33;  // technique ids 1..32, row 0 empty
constexpr int kLearnSlots = 9;       // slots 0..8; slot 8 is the end marker
constexpr int kMagicSlots = 8;       // the slots a member's technique list holds
constexpr int kMembers = 4;

// item_kind.
enum class ItemKind : std::uint8_t {
    none = 0,
    consumable = 1,
    warp_statue = 2,
    weapon = 3,
    armour = 4,
    accessory = 5,
    bag = 7,
};

struct Item {
    std::string_view name;  // item_name
    int price;              // item_price
    ItemKind kind;          // item_kind
    std::string_view text;  // item_text, one line
};

// Who may wear a piece: bit m set for member m.
using Wearers = std::uint8_t;
inline constexpr Wearers kEveryone = 0b1111;

struct Equipment {
    std::uint8_t item;  // weapon_item, armour_item or accessory_item
    int bonus;          // weapon_attack or armour_defence; 0 for accessories
    Wearers wearers;    // weapon_equip / armour_equip; every member for accessories
};

// magic_kind: 1 may be used on the field too, 2 battle only; -1 only on the empty row 28.
struct Technique {
    std::string_view name;  // magic_name
    int kind;               // magic_kind
    double power;           // magic_power: hit points for recovery, a factor for 21 and 22
    int mp;                 // magic_mp, the cost
    std::string_view text;  // magic_text
};

// Member 1's given name, from which five of her techniques take their names.
inline constexpr std::string_view kMember1GivenName = "ポルカ";

const std::array<Item, kItemCount>& items();
const std::array<Equipment, kWeaponCount>& weapons();
const std::array<Equipment, kArmourCount>& armours();
const std::array<Equipment, kAccessoryCount>& accessories();
const std::array<Technique, kTechniqueCount>& techniques();

// A row of a table by id; the empty row for an id outside the table.
const Item& item(int id);
const Technique& technique(int id);

// learn_magic[slot][member] and learn_level[slot][member].
const std::array<std::array<int, kMembers>, kLearnSlots>& learn_magic();
const std::array<std::array<int, kMembers>, kLearnSlots>& learn_level();

// The secret techniques, rows 0..8 (the rows each stage offers are kSecretLast in
// technique_tables.h).
struct SecretTechnique {
    std::string_view name;  // secret_name
    std::string_view text;  // secret_text
};
const std::array<SecretTechnique, 9>& secret_techniques();

// location_name[map id - 1], the place shown in the save list; "" for a map without one.
std::string_view location_name(int map_id);

// Damage factor by projectile type 1..16 (index type - 1).
inline constexpr std::array<double, 16> kProjectileFactor = {2, 1.6, 1.7, 2.5, 0, 0, 2, 2,
                                                             2, 2,   2,   2,   2, 2, 5, 2};
// The two sprites one battle animation alternates.
inline constexpr std::array<int, 2> kRainSprite = {15, 22};

// The descriptions of the empty pieces on the status screen.
inline constexpr std::string_view kBareHands = "素手";
inline constexpr std::string_view kOrdinaryClothes = "普通の服";
inline constexpr std::string_view kNoAccessory = "未装着";

}  // namespace party
