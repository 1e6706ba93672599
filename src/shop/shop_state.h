// Shops and inns.
#pragma once

namespace shop {

struct ShopState {
    int shop_id = 0;
    int sell_last_page = 0;  // last page of the sell list
    int inn_id = 0;          // the inn being visited, 0..1
};

}  // namespace shop
