// Shops and inns.
#pragma once

namespace shop {

struct ShopState {
    int shop_id = 0;         // the shop being visited, 0..4
    int shop_cursor = 0;     // row of the goods list
    int bought_flag = 0;     // 1 once anything was bought during this visit
    int sell_last_page = 0;  // last page of the sell list
    int inn_id = 0;          // the inn being visited, 0..1
    int inn_price = 0;       // price per party member of that inn
    int inn_room_roll = 0;   // 1..3, the room the party wakes in
};

// The names the driver's scripts read and set this state by (print, set, expect): each(name,
// field) for every field a script may use, an int, a string or an array of either.
template <typename Each>
void state_fields(ShopState& s, Each&& each) {
    each("shop_id", s.shop_id);
    each("shop_cursor", s.shop_cursor);
    each("bought_flag", s.bought_flag);
    each("inn_id", s.inn_id);
    each("inn_price", s.inn_price);
    each("inn_room_roll", s.inn_room_roll);
}

}  // namespace shop
