// The shop and inn tables are constant data defined in the header.
#include "shop/shop_tables.h"

namespace shop {

static_assert(kShops[0].goods[kShops[0].count] == 0 && kShops[1].goods[kShops[1].count] == 0 &&
              kShops[2].goods[kShops[2].count] == 0 && kShops[3].goods[kShops[3].count] == 0 &&
              kShops[4].goods[kShops[4].count] == 0);

}  // namespace shop
