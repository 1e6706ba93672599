// Shops and inns: buying, selling and the night's bill as rules; then a visit driven through the
// shop's keys on a game (the lists, the money window, the refusals and the farewell).
#include "shop/shop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless.h"
#include "dialogue/dialogue.h"
#include "frame/game.h"
#include "party/bag.h"
#include "party/master_tables.h"
#include "shop/commerce.h"
#include "shop/shop_tables.h"
#include "test_support.h"

namespace {

using party::ItemBox;
using shop::Purchase;

// Every slot holds item 1, so no slot is free.
ItemBox full_box() {
    ItemBox box{};
    box.fill(1);
    return box;
}

// ---- Rules ----

TEST(ShopRules, Buying) {
    ItemBox last_free = full_box();
    // Slot 39 is the last slot, as the sell cases refuse slot 40.
    last_free[39] = 0;
    struct Case {
        const char* what;
        ItemBox box;
        int money, item, price;
        Purchase want;
        int money_after;
        int slot;  // where the item lands; -1 when refused
    };
    // The item goes into the first free slot, and a refusal leaves both box and money untouched. A
    // full box with too little money reports short_of_money, so money is checked before space.
    const Case cases[] = {
        {"exactly enough", {}, 64, 1, 64, Purchase::bought, 0, 0},
        {"one short", {}, 63, 1, 64, Purchase::short_of_money, 63, -1},
        {"more than enough, after others", {5, 5}, 3000, 10, 3000, Purchase::bought, 0, 2},
        {"the last free slot", last_free, 100, 2, 100, Purchase::bought, 0, 39},
        {"a full box", full_box(), 1000, 2, 189, Purchase::bag_full, 1000, -1},
        {"a full box and too little money", full_box(), 10, 2, 189, Purchase::short_of_money, 10,
         -1},
    };
    for (const Case& c : cases) {
        ItemBox box = c.box;
        int money = c.money;
        EXPECT_EQ(shop::buy(box, money, c.item, c.price), c.want) << c.what;
        EXPECT_EQ(money, c.money_after) << c.what;
        // The expected box is the starting box with the item placed in its slot.
        ItemBox want = c.box;
        if (c.slot >= 0) want[static_cast<std::size_t>(c.slot)] = c.item;
        EXPECT_EQ(box, want) << c.what;
    }
}

TEST(ShopRules, SellPriceIsHalfRoundedDown) {
    const std::pair<int, int> cases[] = {
        {189, 94},    {15554, 7777}, {64, 32}, {1, 0}, {0, 0},
        {4069, 2034}, {7000, 3500},  {-10, 0}};  // a damaged price never costs the player
    for (const auto& [price, want] : cases) EXPECT_EQ(shop::sell_price(price), want) << price;
}

TEST(ShopRules, Selling) {
    constexpr int kBag = 15, kWarpStatue = 43, kCane = 24;
    struct Case {
        const char* what;
        int slot;
        int money;
        bool sold;
        int money_after;
    };
    // The player gains half the table price: 15554 gives 7777, the statue gives 25, and 2000 gives
    // 1000. 2147483000 + 7777 would pass the int maximum, so the money stops at 2147483647.
    const Case cases[] = {
        {"the item bag", 0, 0, true, 7777},
        {"the warp statue", 1, 100, true, 125},
        {"a cane (2000)", 2, 5, true, 1005},
        {"an empty slot", 3, 5, false, 5},
        {"before the box", -1, 5, false, 5},
        {"past the box", 40, 5, false, 5},
        {"at the most money the game holds", 0, 2147483000, true, 2147483647},
    };
    for (const Case& c : cases) {
        ItemBox box{kBag, kWarpStatue, kCane};
        int money = c.money;
        EXPECT_EQ(shop::sell(box, c.slot, money), c.sold) << c.what;
        EXPECT_EQ(money, c.money_after) << c.what;
        if (c.sold) {
            // shop::sell leaves a zero in the sold slot and moves no later items up.
            EXPECT_EQ(box[static_cast<std::size_t>(c.slot)], 0) << c.what;
        }
    }
    ItemBox damaged{99};
    int money = 0;
    EXPECT_FALSE(shop::sell(damaged, 0, money));  // an id the item table lacks sells for nothing
    EXPECT_EQ(money, 0);
}

TEST(ShopRules, TheInnsBillAndTheRooms) {
    // The bill is members times the night's price: 4 × 100 = 400 and 4 × 200 = 800.
    EXPECT_EQ(shop::inn_bill(4, shop::kInns[0].price), 400);
    EXPECT_EQ(shop::inn_bill(4, shop::kInns[1].price), 800);
    EXPECT_EQ(shop::inn_bill(1, shop::kInns[1].price), 200);
    EXPECT_EQ(shop::inn_bill(0, 100), 0);

    struct Case {
        double r;
        int roll;
    };
    // The roll splits [0, 1) into thirds, so 0.3333 gives 1 and 0.3334 gives 2. The value 1.0
    // gives 3 and -0.5 gives 1.
    const Case rolls[] = {{0.0, 1},    {0.3333, 1}, {0.3334, 2}, {0.6666, 2},
                          {0.6667, 3}, {0.9999, 3}, {1.0, 3},    {-0.5, 1}};
    for (const Case& c : rolls) EXPECT_EQ(shop::room_roll(c.r), c.roll) << c.r;

    const int rooms[2][3] = {{51, 52, 53}, {84, 85, 86}};
    for (int inn = 0; inn < 2; ++inn) {
        for (int roll = 1; roll <= 3; ++roll) {
            EXPECT_EQ(shop::waking_map(shop::kInns[static_cast<std::size_t>(inn)], roll),
                      rooms[inn][roll - 1])
                << "inn " << inn << " roll " << roll;
        }
    }
    // A roll of 7 gives inn 0's third room.
    EXPECT_EQ(shop::waking_map(shop::kInns[0], 7), 53);
}

TEST(ShopRules, GoodsAndFarewells) {
    for (const shop::Shop& s : shop::kShops) {
        for (int k = 0; k < s.count; ++k) {
            const int id = s.goods[static_cast<std::size_t>(k)];
            // Every good on every shop's list has a price above 0.
            EXPECT_GT(party::item(id).price, 0) << "shop " << int{s.id} << " row " << k;
        }
        EXPECT_EQ(shop::farewell(s, true).line, s.leave_after_buying.line);
        EXPECT_EQ(shop::farewell(s, false).line, s.leave_without_buying.line);
    }
    // Shop id 9 gives the first shop, and inn id -1 gives the first inn.
    EXPECT_EQ(&shop::shop_by_id(9), &shop::kShops[0]);
    EXPECT_EQ(&shop::inn_by_id(-1), &shop::kInns[0]);
}

// ---- On a game ----

// A party of four with no pictures, standing before shop 0's counter.
class ShopVisit : public ::testing::Test {
  protected:
    // Each test starts at shop 0's buy-or-sell choice, with an empty box and the opening sounds
    // drained.
    ShopVisit() {
        g.party.party_size = 4;
        g.party.item_box = {};
        g.shop.sell_last_page = 3;
        g.shop.bought_flag = 0;
        shop::買うか売るか準備(g, 0);
        heard();
    }
    // This runs the menu handler once with the key set, bypassing tick routing.
    void key(int code) {
        g.frame.key_code = code;
        g.hooks.mode_handlers[frame::GameMode::menu](g);
    }
    std::vector<std::string> heard() { return testing_support::sounds_heard(game_.audio); }

    // Declaration order puts dir_ before game_, so the path exists when the game is built.
    testing_support::TempDir dir_{"shop-visit"};
    app::HeadlessGame game_{dir_.path()};
    Game& g = game_.game;
};

using dialogue::MenuContext;
using frame::KeyCode;

constexpr const char* kBuzz = "wave se/Buzzer.wav";
constexpr const char* kMove = "wave se/select.wav";

TEST_F(ShopVisit, BuyingUntilTheMoneyRunsOut) {
    // 189 + 64 = 253 buys one of each of the first two goods and leaves exactly 0.
    g.party.money = 189 + 64;
    EXPECT_EQ(g.frame.game_mode, frame::GameMode::menu);
    EXPECT_EQ(g.dialogue.select_context, MenuContext::buy_or_sell);
    EXPECT_TRUE(g.gfx.s.Choice.visible);
    key(KeyCode::enter);  // 買う
    EXPECT_EQ(g.dialogue.select_context, MenuContext::shop_goods);
    EXPECT_TRUE(g.gfx.s.Items.visible);
    // Nine goods give 4 + 32 × 9 pixels.
    EXPECT_EQ(g.gfx.s.Items.height(), 4 + 32 * 9);
    EXPECT_TRUE(g.gfx.s.price1.visible);
    EXPECT_TRUE(g.gfx.s.price2.visible);
    EXPECT_FALSE(g.gfx.s.Choice.visible);

    key(KeyCode::up);  // the first row: nothing, not even a sound
    EXPECT_EQ(g.shop.shop_cursor, 0);
    EXPECT_TRUE(heard().empty());
    key(KeyCode::down);
    EXPECT_EQ(g.shop.shop_cursor, 1);
    EXPECT_EQ(heard(), std::vector<std::string>{kMove});
    key(KeyCode::enter);  // 傷薬B, 189
    EXPECT_EQ(g.party.money, 64);
    // The purchase lands in slot 0 as item 2 and sets bought_flag.
    EXPECT_EQ(g.party.item_box[0], 2);
    EXPECT_EQ(g.shop.bought_flag, 1);
    EXPECT_EQ(heard().size(), 1u);  // the register
    key(KeyCode::up);
    key(KeyCode::enter);  // 傷薬A, 64: exactly the money left
    EXPECT_EQ(g.party.money, 0);
    EXPECT_EQ(g.party.item_box[1], 1);
    key(KeyCode::enter);  // one more: not enough money, nothing changes
    EXPECT_EQ(g.frame.game_mode, frame::GameMode::scene2);
    EXPECT_EQ(g.frame.scene2_id, 34);
    EXPECT_EQ(g.party.item_box[2], 0);
    EXPECT_EQ(g.party.money, 0);
    EXPECT_TRUE(g.gfx.s.Items.visible);  // the goods stay behind the shopkeeper's line
    shop::back_to_goods(g);
    EXPECT_EQ(g.frame.game_mode, frame::GameMode::menu);
    EXPECT_EQ(g.dialogue.select_context, MenuContext::shop_goods);

    // Twelve Downs stop at row 8, the ninth good.
    for (int i = 0; i < 12; ++i) key(KeyCode::down);  // stops at the last of the nine goods
    EXPECT_EQ(g.shop.shop_cursor, 8);
    key(KeyCode::shift);  // back to the choice
    EXPECT_EQ(g.dialogue.select_context, MenuContext::buy_or_sell);
    EXPECT_TRUE(g.gfx.s.Choice.visible);
    EXPECT_FALSE(g.gfx.s.Items.visible);
    EXPECT_FALSE(g.gfx.s.price1.visible);
    EXPECT_EQ(g.gfx.s.Items.height(), 326);
    // Shift on the choice leaves the shop, and because bought_flag is 1 the line is 36.
    key(KeyCode::shift);  // leaving: the farewell after a purchase
    EXPECT_EQ(g.frame.game_mode, frame::GameMode::scene2);
    EXPECT_EQ(g.frame.scene2_id, 36);
    EXPECT_EQ(g.shop.bought_flag, 1);
}

TEST_F(ShopVisit, AFullBoxRefusesAndKeepsTheMoney) {
    g.party.item_box = full_box();
    g.party.money = 5000;
    key(KeyCode::enter);
    key(KeyCode::enter);
    EXPECT_EQ(g.frame.scene2_id, 35);
    EXPECT_EQ(g.party.money, 5000);
    EXPECT_EQ(g.party.item_box, full_box());
    EXPECT_EQ(g.shop.bought_flag, 0);
}

TEST_F(ShopVisit, SellingAtHalfPriceKeepsTheBoxSorted) {
    g.party.item_box = {1, 2, 15, 43};
    g.party.money = 10;
    // Page 2 holds only empty slots, so nothing under the cursor has a price.
    g.party.item_page = 2;  // left over from the item list: the sell list stays on that page
    key(KeyCode::down);
    EXPECT_EQ(heard(), std::vector<std::string>{kMove});
    key(KeyCode::enter);  // 売る
    EXPECT_EQ(g.dialogue.select_context, MenuContext::selling);
    EXPECT_EQ(g.gfx.s.Items.height(), 324);
    EXPECT_TRUE(g.gfx.s.price2.visible);
    EXPECT_EQ(g.party.item_page, 2);
    EXPECT_FALSE(g.gfx.s.price1.visible);  // an empty slot under the cursor: no price
    key(KeyCode::enter);                   // an empty slot: refused
    EXPECT_EQ(heard(), std::vector<std::string>{kBuzz});
    EXPECT_EQ(g.party.money, 10);
    // Two Lefts go back to page 0, where row 0 holds an item with a price.
    key(KeyCode::left);
    key(KeyCode::left);
    EXPECT_EQ(g.party.item_page, 0);
    EXPECT_TRUE(g.gfx.s.price1.visible);
    key(KeyCode::down);
    key(KeyCode::down);
    // Row 2 holds item 15, which sells for 15554 / 2 = 7777.
    key(KeyCode::enter);  // the item bag, 15554: 7777
    EXPECT_EQ(g.party.money, 10 + 7777);
    // The game moves later items up, so the statue now sits on the cursor's row.
    EXPECT_EQ(g.party.item_box, (ItemBox{1, 2, 43}));
    key(KeyCode::enter);  // the warp statue moved up into the row: 25
    EXPECT_EQ(g.party.money, 10 + 7777 + 25);
    EXPECT_EQ(g.party.item_box, (ItemBox{1, 2}));
    key(KeyCode::shift);
    EXPECT_EQ(g.dialogue.select_context, MenuContext::buy_or_sell);
    EXPECT_FALSE(g.gfx.s.Items.visible);
    EXPECT_FALSE(g.gfx.s.price2.visible);
    key(KeyCode::shift);
    EXPECT_EQ(g.frame.scene2_id, 36);
    EXPECT_EQ(g.shop.bought_flag, 0);  // selling is not buying: the farewell without a purchase
}

TEST_F(ShopVisit, TheInnCountsAndRevivesTheFallen) {
    g.party.condition = {0, 6, 6, 0};
    g.party.hp = {3, 0, 0, 1};
    g.party.max_hp = {30, 32, 34, 36};
    g.shop.inn_id = 1;
    g.shop.inn_price = 200;
    struct Case {
        int money;
        bool affordable;
    };
    // A bill of 4 × 200 = 800 means 799 cannot pay and 800 can.
    for (const Case c : {Case{799, false}, Case{800, true}}) {
        g.party.money = c.money;
        EXPECT_EQ(shop::inn_affordable(g), c.affordable) << c.money;
    }
    // Paying from 800 leaves 0.
    shop::pay_inn(g);
    EXPECT_EQ(g.party.money, 0);
    // Each member, including the fallen with condition 6 and 0 HP, ends with condition 0 and full
    // HP.
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(g.party.condition[static_cast<std::size_t>(m)], 0) << m;
        EXPECT_EQ(g.party.hp[static_cast<std::size_t>(m)],
                  g.party.max_hp[static_cast<std::size_t>(m)])
            << m;
    }
}

}  // namespace
