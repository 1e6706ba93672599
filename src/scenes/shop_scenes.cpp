// The shops and the inns as scenes: a shop's greeting before its choice of buying or selling
// (first table), and in the second table the shopkeeper's refusals, the farewell and the night
// at an inn.
#include "field/field.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/surfaces.h"
#include "scenes/scene_table.h"
#include "shop/shop.h"
#include "shop/shop_tables.h"

namespace scenes {

namespace {

constexpr int kRefused = 2;
constexpr int kWakingEntry = 1;

// The goods list, price and money stay on screen behind a refusal; its keys come back after it.
template <int Shop>
void open_shop(Game& g) {
    g.shop.bought_flag = 0;
    shop::買うか売るか準備(g, Shop);
}

template <int Shop>
Program shop_visit() {
    const shop::ScenarioLine greeting = shop::kShops[Shop].greeting;
    return program({
        together(window(), line(greeting.scenario, greeting.line)),  // 1
        key(),                                                       // 2
        together(hide_window(), custom_end(open_shop<Shop>)),        // 3
    });
}

Program refusal(Action show_line) {
    return program({
        together(sound(kRefused), window()),  // 1
        custom(show_line),                    // 2
        key(),                                // 3
        custom_end(shop::back_to_goods),      // 4
    });
}

Program leaving() {
    return program({
        together(window(), custom(shop::show_farewell_line)),  // 1
        key_to_field(),                                        // 2
    });
}

// The field as it stood becomes the picture the closing wipe takes away.
void freeze_field(Game& g) {
    gfx::Surfaces& s = g.gfx.s;
    blit(s.buffer2, 0, 0, 800, 544, s.sprite, 0, 0, platform::Rop::SrcCopy);
    blit(s.Buffer1, 0, 0, 800, 544, s.sprite, 0, 0, platform::Rop::SrcCopy);
}

bool cannot_pay(Game& g) {
    return !shop::inn_affordable(g);
}

// The party wakes in one of the inn's three rooms, with that room's music.
void wake_up(Game& g) {
    const int map = shop::roll_waking_map(g);
    frame::総合(g, frame::GameMode::idle);
    g.frame.scene_step = 0;
    field::マップ展開(g, map, kWakingEntry, kMapMusic, 0);
    field::mapdisp1(g);
}

Program inn_night() {
    return program({
        together(window(), custom(shop::show_inn_greeting)),  // 1
        key(),                                                // 2
        custom(shop::show_inn_price),                         // 3
        key(),                                                // 4
        custom(cannot_pay, "short"),                          // 5
        together(custom(shop::pay_inn), stop_music(), music_once("sleep1"), custom(freeze_field),
                 hide_window(), wipe(kCloseBox)),  // 6
        wait_wipe(),                               // 7
        wait_music(),                              // 8
        custom_end(wake_up),                       // 9
        label("short"),
        custom(shop::show_inn_short_of_money),  // 10
        key_to_field(),                         // 11
    });
}

}  // namespace

std::vector<SceneRow> shop_scenes() {
    return {
        {93, "item-shop-1", shop_visit<0>()},    {94, "weapon-shop-1", shop_visit<1>()},
        {102, "peddler", shop_visit<2>()},       {103, "item-shop-2", shop_visit<3>()},
        {104, "weapon-shop-2", shop_visit<4>()},
    };
}

std::vector<SceneRow> shop_second_scenes() {
    return {
        {34, "shop-short", refusal(shop::show_short_of_money_line)},
        {35, "shop-bag-full", refusal(shop::show_bag_full_line)},
        {36, "shop-leave", leaving()},
        {37, "inn", inn_night()},
    };
}

}  // namespace scenes
