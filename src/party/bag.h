// The item box and equipment as rules over plain arrays: sorting, the first free slot, who may
// wear what and the swap that wears a piece.
#pragma once

#include <array>
#include <span>

namespace party {

constexpr int kItemBoxSlots = 40;
using ItemBox = std::array<int, kItemBoxSlots>;

// アイテムボックス整理: a counting sort of ids 1..kinds - 1 in ascending order, duplicates
// together, every empty slot (0) at the end. An id outside 0..kinds - 1 is dropped (its slot
// becomes empty), so a damaged box can never show a row the item table lacks.
void sort_slots(std::span<int> slots, int kinds);

// The lowest empty slot of the box, or -1 when it is full.
int first_free_slot(const ItemBox& box);

// Money after a gain (a find, a victory), held at the largest number the game can hold.
int add_money(int money, int gain);
// アイテム所有: puts item into the lowest empty slot; the slot used, or -1 (box unchanged).
int take_item(ItemBox& box, int item);

// The item bag in battle (アイテム袋取り出し): a draw r of 0..9999 gives an item 1..14, or 0 for
// 10 money (the most likely outcome); a draw outside 0..9999 counts as the nearest end.
int bag_draw_item(int r);
// What the bag gives: the item drawn goes into the first free slot; with a full box, or when the
// draw is money, 10 money instead. item is 0 when money was given.
struct BagFind {
    int item = 0;
    int money = 0;
    int slot = -1;
    friend bool operator==(const BagFind&, const BagFind&) = default;
};
BagFind take_from_bag(int r, ItemBox& box, int& money);

// What kind of piece an item is and its index in its table.
enum class Piece { none, weapon, armour, accessory };
struct PieceRef {
    Piece piece = Piece::none;
    int index = 0;  // 1..13 weapons, 1..9 armour, 1..8 accessories
};
PieceRef piece_of_item(int item);

// Whether member 0..3 may wear that piece (accessories: anyone).
bool may_wear(int member, PieceRef piece);

// A member's worn pieces: weapon, armour and accessory indices.
struct Worn {
    int weapon = 0;
    int armour = 0;
    int accessory = 0;
    friend bool operator==(const Worn&, const Worn&) = default;
};

// 武器装備 / 防具装備 / アクセサリー装備 as one rule: the member wears the item of box[slot] and
// the piece worn so far takes that same slot (0, an empty slot, for bare hands, ordinary clothes or
// no accessory). False and nothing changed when the slot holds no piece the member may wear.
bool wear(ItemBox& box, int slot, int member, Worn& worn);
// The same with the piece named by the caller (the menu's index for the chosen item); refused
// when the member may not wear it or the slot does not hold it.
bool wear(ItemBox& box, int slot, int member, PieceRef piece, Worn& worn);

}  // namespace party
