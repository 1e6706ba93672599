// Shops and inns.
#pragma once

namespace shop {

struct ShopState {
    int shop_id = 0;
    int sell_last_page = 0;  // last page of the sell list
    int inn_id = 0;          // the inn being visited, 0..1
};

// The names the driver's scripts read and set this state by (print, set, expect): each(name,
// field) for every field a script may use, an int, a string or an array of either.
template <typename Each>
void state_fields(ShopState& s, Each&& each) {
    each("shop_id", s.shop_id);
    each("inn_id", s.inn_id);
}

}  // namespace shop
