// The rules of buying, selling and staying at an inn, as functions of small values: what a
// purchase or a sale changes, what a night costs and which room the party wakes in.
#pragma once

#include <cstdint>

#include "party/bag.h"
#include "shop/shop_tables.h"

namespace shop {

// How a purchase ends.
enum class Purchase : std::uint8_t {
    bought,          // the item is in the box and the price paid
    short_of_money,  // refused: nothing changed
    bag_full,        // refused: nothing changed
};

// Buys item at price: the item goes into the lowest free slot of the box and the money is reduced.
// A purchase beyond the money or the box changes neither. Money is checked first.
Purchase buy(party::ItemBox& box, int& money, int item, int price);

// What a shop pays for an item of that price: the integer part of half of it.
int sell_price(int price);

// Sells what lies in box[slot]: the slot is emptied and the money grows by the item's sell price
// (held at the most the game can hold). False and nothing changed for an empty slot or a slot
// outside the box.
bool sell(party::ItemBox& box, int slot, int& money);

// A night at an inn: every member counts, the fallen too (they are revived with the rest).
int inn_bill(int party_size, int price_per_member);

// The room roll from a draw r in [0, 1): 1, 2 or 3; a draw outside counts as the nearest end.
int room_roll(double r);

// The map the party wakes in after a roll of 1..3 (a roll outside counts as the nearest end).
int waking_map(const Inn& inn, int roll);

// The shop's farewell: after a visit with a purchase, or without one.
ScenarioLine farewell(const Shop& shop, bool bought);

// A shop or inn by number; the first one for a number outside the table.
const Shop& shop_by_id(int id);
const Inn& inn_by_id(int id);

}  // namespace shop
