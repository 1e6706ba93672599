/*
 * Trade rules over plain values, with no Game in any signature. buy and sell change an item box
 * and a money count held by reference, while inn_bill, room_roll and waking_map price a night and
 * pick the waking room. The two by-id lookups fall back to the first table entry, so shop.cpp can
 * pass its raw fields straight in.
 */
#include "shop/commerce.h"

#include <algorithm>
#include <cstddef>

#include "party/master_tables.h"

namespace shop {

Purchase buy(party::ItemBox& box, int& money, int item, int price) {
    if (money < price) return Purchase::short_of_money;
    if (party::take_item(box, item) < 0) return Purchase::bag_full;
    money -= price;
    return Purchase::bought;
}

int sell_price(int price) {
    // Negative prices count as 0, so an item priced 15 sells for 7.
    return std::max(price, 0) / 2;
}

bool sell(party::ItemBox& box, int slot, int& money) {
    if (slot < 0 || slot >= party::kItemBoxSlots) return false;
    int& id = box[static_cast<std::size_t>(slot)];
    if (id <= 0 || id >= party::kItemCount) return false;
    money = party::add_money(money, sell_price(party::item(id).price));
    id = 0;
    return true;
}

int inn_bill(int party_size, int price_per_member) {
    return std::max(party_size, 0) * price_per_member;
}

int room_roll(double r) {
    // A draw of 0.5 gives 1 + 1 = 2, and a draw of 1.0 would give 4, which is held at 3.
    return std::clamp(static_cast<int>(r * 3) + 1, 1, 3);
}

int waking_map(const Inn& inn, int roll) {
    return inn.rooms[static_cast<std::size_t>(std::clamp(roll, 1, 3) - 1)];
}

ScenarioLine farewell(const Shop& shop, bool bought) {
    return bought ? shop.leave_after_buying : shop.leave_without_buying;
}

const Shop& shop_by_id(int id) {
    return id >= 0 && id < static_cast<int>(kShops.size()) ? kShops[static_cast<std::size_t>(id)]
                                                           : kShops[0];
}

const Inn& inn_by_id(int id) {
    return id >= 0 && id < static_cast<int>(kInns.size()) ? kInns[static_cast<std::size_t>(id)]
                                                          : kInns[0];
}

}  // namespace shop
