/*
 * Treats the item box as a flat array of item ids in which 0 is an empty slot, and applies the
 * game's rules to it. These rules are the counting sort, filling the lowest free slot, the battle
 * bag's weighted draw with money as the fallback, and the equipment swap. piece_of_item maps an id
 * to its row in the weapon, armour or accessory table. may_wear and wear build on it, so wearing
 * exchanges the slot's item with the member's current piece. add_money keeps every money sum
 * within int.
 */
#include "party/bag.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "party/master_tables.h"

namespace party {

// For example, {3, 0, 1, 3, 9} with kinds 5 becomes {1, 3, 3, 0, 0}. The 9 is never counted, so it
// vanishes. The write-back cannot overrun, because at most slots.size() ids are counted.
void sort_slots(std::span<int> slots, int kinds) {
    if (kinds <= 0) return;
    std::vector<int> count(static_cast<std::size_t>(kinds), 0);
    for (const int v : slots) {
        if (v > 0 && v < kinds) ++count[static_cast<std::size_t>(v)];
    }
    std::size_t at = 0;
    for (int v = 1; v < kinds; ++v) {
        for (int n = 0; n < count[static_cast<std::size_t>(v)]; ++n) slots[at++] = v;
    }
    for (; at < slots.size(); ++at) slots[at] = 0;
}

int add_money(int money, int gain) {
    // The sum is done in long long so it cannot overflow. For example, INT_MAX - 5 plus 10 gives
    // INT_MAX. A negative gain stops at INT_MIN.
    const long long total = static_cast<long long>(money) + gain;
    return static_cast<int>(std::clamp<long long>(total, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

int first_free_slot(const ItemBox& box) {
    for (int s = 0; s < kItemBoxSlots; ++s) {
        if (box[static_cast<std::size_t>(s)] == 0) return s;
    }
    return -1;
}

int take_item(ItemBox& box, int item) {
    const int slot = first_free_slot(box);
    if (slot >= 0) box[static_cast<std::size_t>(slot)] = item;
    return slot;
}

int bag_draw_item(int r) {
    // The first draw of each item's run; below 6990 the bag holds money.
    static constexpr std::array<int, 14> kFirst = {6990, 7390, 7690, 7790, 8090, 8390, 8490,
                                                   8790, 9090, 9490, 9790, 9890, 9990, 9999};
    const int draw = std::clamp(r, 0, 9999);
    int item = 0;
    // The table is ascending, so item ends up as the number of thresholds at or below the draw.
    // For example, 6989 gives 0 (money), 7000 gives 1, 9995 gives 13, and only 9999 gives 14.
    for (std::size_t i = 0; i < kFirst.size(); ++i) {
        if (draw >= kFirst[i]) item = static_cast<int>(i) + 1;
    }
    return item;
}

BagFind take_from_bag(int r, ItemBox& box, int& money) {
    constexpr int kMoney = 10;
    BagFind find;
    if (const int item = bag_draw_item(r); item != 0) {
        // With a full box take_item gives -1, so item stays 0 and the money branch below pays out
        // instead. slot is left at -1.
        find.slot = take_item(box, item);
        if (find.slot >= 0) find.item = item;
    }
    if (find.item == 0) {
        find.money = kMoney;
        money = add_money(money, kMoney);
    }
    return find;
}

PieceRef piece_of_item(int item) {
    auto find = [item](const auto& table, Piece piece) -> PieceRef {
        // Row 0 of each table is skipped. Tables are searched weapon, armour, then accessory, so
        // an item listed in several of them resolves to the first.
        for (std::size_t i = 1; i < table.size(); ++i) {
            if (table[i].item == item) return {piece, static_cast<int>(i)};
        }
        return {};
    };
    if (item <= 0) return {};
    if (const PieceRef w = find(weapons(), Piece::weapon); w.piece != Piece::none) return w;
    if (const PieceRef a = find(armours(), Piece::armour); a.piece != Piece::none) return a;
    return find(accessories(), Piece::accessory);
}

bool may_wear(int member, PieceRef piece) {
    if (member < 0 || member >= kMembers) return false;
    auto allowed = [member](const auto& table, int index) {
        if (index < 1 || index >= static_cast<int>(table.size())) return false;
        // wearers is a bitmask with bit n for member n. For example, 0b0101 admits members 0 and
        // 2.
        return (table[static_cast<std::size_t>(index)].wearers >> member & 1) != 0;
    };
    switch (piece.piece) {
        case Piece::weapon:
            return allowed(weapons(), piece.index);
        case Piece::armour:
            return allowed(armours(), piece.index);
        case Piece::accessory:
            return allowed(accessories(), piece.index);
        case Piece::none:
            break;
    }
    return false;
}

bool wear(ItemBox& box, int slot, int member, Worn& worn) {
    if (slot < 0 || slot >= kItemBoxSlots) return false;
    // The piece is derived from the slot itself, so the held-piece check in the overload always
    // passes and only may_wear can refuse.
    return wear(box, slot, member, piece_of_item(box[static_cast<std::size_t>(slot)]), worn);
}

bool wear(ItemBox& box, int slot, int member, PieceRef piece, Worn& worn) {
    if (slot < 0 || slot >= kItemBoxSlots || !may_wear(member, piece)) return false;
    int& in_slot = box[static_cast<std::size_t>(slot)];
    const PieceRef held = piece_of_item(in_slot);
    // Refuses when the caller's piece is not what the slot actually holds, so a stale menu index
    // cannot swap in the wrong item.
    if (held.piece != piece.piece || held.index != piece.index) return false;
    auto swap_in = [&](const auto& table, int& worn_index) {
        // A worn index the table lacks (a damaged record) counts as the empty piece.
        const bool known = worn_index > 0 && worn_index < static_cast<int>(table.size());
        // in_slot is written from the old worn index before worn_index is overwritten. Reversing
        // these two lines would put the new piece back into the box.
        in_slot = known ? table[static_cast<std::size_t>(worn_index)].item : 0;
        worn_index = piece.index;
    };
    switch (piece.piece) {
        case Piece::weapon:
            swap_in(weapons(), worn.weapon);
            break;
        case Piece::armour:
            swap_in(armours(), worn.armour);
            break;
        case Piece::accessory:
            swap_in(accessories(), worn.accessory);
            break;
        case Piece::none:
            return false;
    }
    return true;
}

}  // namespace party
