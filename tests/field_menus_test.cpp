// The field command menu's screens: what the member picker does for a chosen item, the rows the
// item lists grey, the field recovery techniques, the status screen's lines and the valuables'
// icons as rules; then the item list, equipment, techniques and valuables driven on a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/headless.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/text.h"
#include "party/bag.h"
#include "party/master_tables.h"
#include "party/menu_rules.h"
#include "party/party.h"
#include "test_support.h"

namespace {

using party::Check;
using party::FieldTechnique;
using party::ItemBox;
using party::Piece;
using party::PieceRef;
using party::StatusLine;
using party::StatusRecord;

constexpr const char* kBuzz = "wave se/Buzzer.wav";
constexpr const char* kMove = "wave se/select.wav";

// ---- Rules ----

TEST(FieldMenuRules, WhatThePickerDoesForAChosenItem) {
    struct Case {
        int item, code;
    };
    const Case cases[] = {
        {1, 3},   {13, 15}, {14, 0},  {15, 0},  {16, 16}, {25, 25}, {26, 26}, {34, 34},
        {35, 39}, {39, 43}, {40, 55}, {42, 57}, {43, 0},  {44, 58}, {46, 60}, {0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(party::pending_action_for_item(c.item), c.code) << "item " << c.item;
    }
    // Every piece's code leads back to that very piece.
    for (int item = 16; item <= 46; ++item) {
        const PieceRef want = party::piece_of_item(item);
        if (want.piece == Piece::none) continue;
        const PieceRef got = party::piece_for_pending(party::pending_action_for_item(item));
        EXPECT_EQ(got.piece, want.piece) << "item " << item;
        EXPECT_EQ(got.index, want.index) << "item " << item;
    }
    for (const int code : {0, 1, 3, 15, 35, 38, 44, 45, 54, 61}) {
        EXPECT_EQ(party::piece_for_pending(code).piece, Piece::none) << "code " << code;
    }
}

TEST(FieldMenuRules, RowsDrawnGrey) {
    struct Case {
        int item;
        bool battle, grey;
    };
    const Case cases[] = {
        {1, true, false},  {14, true, false},  {15, true, false},  {16, true, true},
        {26, true, true},  {35, true, true},   {43, true, true},   {0, true, false},
        {1, false, false}, {15, false, true},  {16, false, false}, {43, false, false},
        {0, false, false}, {46, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(party::item_row_grey(c.item, c.battle), c.grey)
            << "item " << c.item << (c.battle ? " in battle" : " on the field");
    }
}

TEST(FieldMenuRules, RecoveryTechniquesOnTheField) {
    using Use = FieldTechnique::Use;
    struct Case {
        int technique;
        Use use;
        Check check;
        int pending, kind;
    };
    const Case cases[] = {
        {1, Use::pick_member, Check::wound_hp, 45, 1},
        {2, Use::pick_member, Check::wound_hp, 46, 2},
        {3, Use::pick_member, Check::wound_hp, 47, 3},
        {7, Use::pick_member, Check::wound_hp, 48, 7},
        {4, Use::everyone, Check::wound_hp, 0, 4},
        {8, Use::everyone, Check::wound_hp, 0, 8},
        {27, Use::pick_member, Check::bad_status, 53, 9},
        {14, Use::pick_member, Check::knocked_out, 54, 14},
    };
    for (const Case& c : cases) {
        const FieldTechnique t = party::field_technique(c.technique);
        EXPECT_EQ(t.use, c.use) << "technique " << c.technique;
        EXPECT_EQ(t.check, c.check) << "technique " << c.technique;
        EXPECT_EQ(t.pending, c.pending) << "technique " << c.technique;
        EXPECT_EQ(t.kind, c.kind) << "technique " << c.technique;
        if (c.pending != 0) {
            EXPECT_EQ(party::recovery_kind_for_pending(c.pending), c.kind);
        }
    }
    for (const int battle_only : {0, 9, 15, 21, 31, 32}) {
        EXPECT_EQ(party::field_technique(battle_only).use, Use::refused) << battle_only;
    }
    // Member 0's list holds every recovery technique, member 3's the two cures in slots 3, 7.
    EXPECT_EQ(party::learn_magic()[3][3], 27);
    EXPECT_EQ(party::learn_magic()[7][3], 14);
}

std::string line_at(const std::vector<StatusLine>& lines, int x, int y) {
    for (const StatusLine& l : lines) {
        if (l.x == x && l.y == y) return l.text;
    }
    return "(none)";
}

TEST(FieldMenuRules, StatusScreenLines) {
    StatusRecord first{.name = "ゆうき",
                       .condition_name = "毒",
                       .hp = 20,
                       .mp = 7,
                       .max_hp = 32,
                       .max_mp = 20,
                       .attack = 16,
                       .defence = 16,
                       .agility = 16,
                       .level = 1,
                       .experience = 3,
                       .next_level_exp = 50,
                       .weapon = 4,
                       .money = 128,
                       .money_mark = "α",
                       .note_coins = 3};
    StatusRecord top = first;
    top.level = 64;
    top.weapon = 0;
    top.armour = 2;
    top.accessory = 1;
    top.name = "ＳＡＭ";
    struct Case {
        const StatusRecord* r;
        int x, y;
        std::string want;
    };
    const Case cases[] = {
        {&first, 145, 32, "ゆうき"},
        {&first, 448, 32, " 状態：毒"},
        {&first, 145, 64, "  HP：20"},
        {&first, 448, 96, "最大MP：20"},
        {&first, 145, 128, " 攻撃力：96"},  // 16 + the titanium sword's 80
        {&first, 448, 128, " 防御力：16"},
        {&first, 145, 192, " 経験値：3"},
        {&first, 145, 224, "  あと：50"},
        {&first, 145, 256, "  武器：チタンソード"},
        {&first, 145, 288, "  防具：普通の服"},
        {&first, 113, 320, "アクセサリ：未装着"},
        {&first, 145, 352, " 所持金：128α"},
        {&first, 81, 384, " 音符コイン：3枚"},
        {&top, 145, 192, " 経験値：満タン"},
        {&top, 145, 224, "(none)"},
        {&top, 145, 128, " 攻撃力：16"},
        {&top, 448, 128, " 防御力：36"},
        {&top, 145, 256, "  武器：素手"},
        {&top, 145, 288, "  防具：鉄の鎧"},
        {&top, 113, 320, "アクセサリ：ぬいぐるみ"},
        {&top, 145, 32, gfx::literal_text("ＳＡＭ")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(line_at(party::status_lines(*c.r), c.x, c.y), c.want)
            << "(" << c.x << ", " << c.y << ") at level " << c.r->level;
    }
    // A worn index the tables lack shows as the empty piece, never a stray row.
    StatusRecord damaged = first;
    damaged.weapon = 99;
    EXPECT_EQ(line_at(party::status_lines(damaged), 145, 256), "  武器：素手");
    EXPECT_EQ(line_at(party::status_lines(damaged), 145, 128), " 攻撃力：16");
}

TEST(FieldMenuRules, ValuablesIcons) {
    struct Case {
        int (*icon)(int, int);
        int a, b, want;
    };
    const Case cases[] = {
        {party::chip_icon, 0, 0, 0},      {party::chip_icon, 2, 0, 1},
        {party::chip_icon, 0, 1, 1},  // spent, but seen once: the chip stays
        {party::valuable_icon, 0, 0, 0},  {party::valuable_icon, 0, 1, 2},
        {party::valuable_icon, 1, 1, 3},  {party::valuable_icon, 2, 1, 10},
        {party::valuable_icon, 5, 1, 13}, {party::valuable_icon, 0, 2, 14},
        {party::valuable_icon, 5, 2, 25}, {party::valuable_icon, 3, 7, 0},
        {party::valuable_icon, 6, 1, 0},  {party::picture_icon, 0, 1, 4},
        {party::picture_icon, 5, 1, 9},   {party::picture_icon, 0, 2, 16},
        {party::picture_icon, 5, 2, 21},  {party::picture_icon, 2, 0, 0},
        {party::picture_icon, -1, 1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.icon(c.a, c.b), c.want) << c.a << ", " << c.b;
}

TEST(FieldMenuRules, TheItemBagsDrawAndAFullBox) {
    struct Case {
        int r, item;
    };
    const Case cases[] = {
        {0, 0},     {6989, 0},  {6990, 1},   {7389, 1},  {7390, 2},  {7689, 2},  {7690, 3},
        {7789, 3},  {7790, 4},  {8089, 4},   {8090, 5},  {8389, 5},  {8390, 6},  {8489, 6},
        {8490, 7},  {8789, 7},  {8790, 8},   {9089, 8},  {9090, 9},  {9489, 9},  {9490, 10},
        {9789, 10}, {9790, 11}, {9889, 11},  {9890, 12}, {9989, 12}, {9990, 13}, {9998, 13},
        {9999, 14}, {-5, 0},    {12000, 14},
    };
    for (const Case& c : cases) EXPECT_EQ(party::bag_draw_item(c.r), c.item) << "r " << c.r;

    ItemBox box{5, 0, 7};
    int money = 100;
    EXPECT_EQ(party::take_from_bag(7000, box, money), (party::BagFind{1, 0, 1}));
    EXPECT_EQ(box, (ItemBox{5, 1, 7}));
    EXPECT_EQ(money, 100);
    EXPECT_EQ(party::take_from_bag(10, box, money), (party::BagFind{0, 10, -1}));
    EXPECT_EQ(money, 110);
    // A full box turns every item into 10 money and keeps the box as it was.
    ItemBox full{};
    full.fill(3);
    const ItemBox before = full;
    EXPECT_EQ(party::take_from_bag(9999, full, money), (party::BagFind{0, 10, -1}));
    EXPECT_EQ(full, before);
    EXPECT_EQ(money, 120);
}

// ---- On a game ----

// A party of four at level 1 with full points, no pictures: the menus' state and sounds.
class FieldMenus : public ::testing::Test {
  protected:
    FieldMenus() {
        party::PartyState& p = g.party;
        p.party_size = 4;
        p.level = {1, 1, 1, 1};
        p.item_last_page = 3;
        party::能力設定(g);
        p.hp = p.max_hp;
        p.mp = p.max_mp;
        party::copy_spell_lists(g);
        g.gfx.s.Cmw.visible = true;
        g.dialogue.select_context = dialogue::MenuContext::command_menu;
    }
    // Presses a key in the open menu, as the router does.
    void key(int code) {
        g.frame.key_code = code;
        g.frame.game_mode = frame::GameMode::menu;
        g.hooks.mode_handlers[frame::GameMode::menu](g);
    }
    std::vector<std::string> heard() { return testing_support::sounds_heard(game_.audio); }
    void open_items() {
        g.party.command_cursor = 0;
        key(frame::KeyCode::enter);
    }

    testing_support::TempDir dir_{"field-menus"};
    app::HeadlessGame game_{dir_.path()};
    Game& g = game_.game;
};

using dialogue::MenuContext;
using frame::KeyCode;

TEST_F(FieldMenus, TheListIsSortedOnEveryOpeningAndPagingKeepsTheRow) {
    party::PartyState& p = g.party;
    p.item_box = {};
    const std::vector<int> mixed = {16, 1, 0, 3, 1, 0, 43, 2, 15, 1, 26, 0, 4};
    std::copy(mixed.begin(), mixed.end(), p.item_box.begin());
    p.item_box[39] = 5;
    open_items();
    EXPECT_EQ(g.dialogue.select_context, MenuContext::field_items);
    EXPECT_TRUE(g.gfx.s.items2.visible);
    const ItemBox sorted = {1, 1, 1, 2, 3, 4, 5, 15, 16, 26, 43};
    EXPECT_EQ(p.item_box, sorted);
    // The picture and description of the first row's item are shown.
    EXPECT_TRUE(g.gfx.s.iteml2.visible);
    EXPECT_TRUE(g.gfx.s.msgbx.visible);

    for (int i = 0; i < 9; ++i) key(KeyCode::down);
    key(KeyCode::down);  // past the last row: nothing
    EXPECT_EQ(p.item_row, 9);
    key(KeyCode::up);
    key(KeyCode::up);
    EXPECT_EQ(p.item_row, 7);
    heard();
    key(KeyCode::right);
    EXPECT_EQ(p.item_page, 1);
    EXPECT_EQ(p.item_row, 7);
    EXPECT_EQ(heard(), std::vector<std::string>{kMove});
    // Page 1 row 7 is slot 17, empty: no picture, and Enter does nothing, silently.
    EXPECT_FALSE(g.gfx.s.iteml2.visible);
    key(KeyCode::enter);
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(g.dialogue.select_context, MenuContext::field_items);
    key(KeyCode::left);
    key(KeyCode::left);  // before the first page: nothing
    EXPECT_EQ(p.item_page, 0);
    EXPECT_EQ(heard(), std::vector<std::string>{kMove});
    // Shift: back to the command menu, still on screen.
    key(KeyCode::shift);
    EXPECT_EQ(g.dialogue.select_context, MenuContext::command_menu);
    EXPECT_FALSE(g.gfx.s.items2.visible);
    EXPECT_FALSE(g.gfx.s.iteml2.visible);
    EXPECT_TRUE(g.gfx.s.Cmw.visible);
}

TEST_F(FieldMenus, APotionHealsTheMemberChosenAndTheHoleCloses) {
    party::PartyState& p = g.party;
    p.item_box = {1, 1, 13};
    open_items();
    // Nobody is hurt: refused, the list stays open.
    heard();
    key(KeyCode::enter);
    EXPECT_EQ(heard(), std::vector<std::string>{kBuzz});
    EXPECT_EQ(p.item_decided, 0);
    EXPECT_EQ(g.dialogue.select_context, MenuContext::field_items);

    p.hp[2] = 20;
    p.condition[1] = 6;  // knocked out: offered grey, cannot be chosen
    p.hp[1] = 0;
    key(KeyCode::enter);
    EXPECT_EQ(g.dialogue.select_context, MenuContext::member_picker);
    EXPECT_EQ(p.pending_action, 3);
    EXPECT_EQ(p.who_blocked, (std::array<int, 4>{1, 1, 0, 1}));
    EXPECT_FALSE(g.gfx.s.iteml2.visible);
    key(KeyCode::enter);  // member 0 is not hurt
    EXPECT_EQ(heard().back(), kBuzz);
    key(KeyCode::down);
    key(KeyCode::enter);  // member 1 is knocked out
    EXPECT_EQ(heard().back(), kBuzz);
    EXPECT_EQ(p.hp[1], 0);
    key(KeyCode::down);
    key(KeyCode::enter);
    EXPECT_EQ(p.hp[2], 32);  // 20 + 16, capped at 32
    EXPECT_EQ(p.item_box, (ItemBox{1, 13}));
    EXPECT_EQ(g.dialogue.select_context, MenuContext::field_items);
    EXPECT_FALSE(g.gfx.s.whto.visible);
    EXPECT_EQ(p.pending_action, 0);

    // Shift in the picker goes back to the list and uses nothing.
    p.hp[0] = 1;
    key(KeyCode::enter);
    EXPECT_EQ(g.dialogue.select_context, MenuContext::member_picker);
    key(KeyCode::shift);
    EXPECT_EQ(g.dialogue.select_context, MenuContext::field_items);
    EXPECT_EQ(p.item_decided, 0);
    EXPECT_EQ(p.item_box, (ItemBox{1, 13}));
    EXPECT_EQ(p.hp[0], 1);
}

// The bag is refused on the field; the warp statue opens the warp list and stays in the box
// until a destination is chosen.
TEST_F(FieldMenus, TheBagIsRefusedAndTheStatueOpensTheWarpList) {
    party::PartyState& p = g.party;
    p.item_box = {15, 43};
    p.warp_count = 4;
    open_items();
    heard();
    key(KeyCode::enter);
    key(KeyCode::down);
    EXPECT_EQ(heard(), (std::vector<std::string>{kBuzz, kMove}));
    EXPECT_EQ(g.dialogue.select_context, MenuContext::field_items);
    key(KeyCode::enter);
    EXPECT_EQ(g.dialogue.select_context, MenuContext::warp);
    EXPECT_EQ(p.warp_by_item, -1);
    EXPECT_FALSE(g.gfx.s.iteml2.visible);
    EXPECT_EQ(p.item_box, (ItemBox{15, 43}));
}

TEST_F(FieldMenus, TheTapeRestoresEveryoneWithoutAPicker) {
    party::PartyState& p = g.party;
    p.item_box = {14};
    p.hp[0] = 3;
    p.mp[3] = 0;
    p.condition[1] = 6;
    p.hp[1] = 0;
    open_items();
    key(KeyCode::enter);
    EXPECT_EQ(g.dialogue.select_context, MenuContext::field_items);
    EXPECT_EQ(p.hp, p.max_hp);
    EXPECT_EQ(p.mp, p.max_mp);
    EXPECT_EQ(p.condition, (std::array<int, 4>{}));
    EXPECT_EQ(p.item_box, ItemBox{});
}

TEST_F(FieldMenus, WearingSwapsAndARefusalChangesNothing) {
    party::PartyState& p = g.party;
    p.item_box = {16, 17};
    p.weapon = {1, 0, 0, 0};  // member 0 holds the butterfly knife (item 16)
    open_items();
    key(KeyCode::down);   // 日本刀
    key(KeyCode::enter);  // every member may be chosen
    EXPECT_EQ(g.dialogue.select_context, MenuContext::member_picker);
    EXPECT_EQ(p.pending_action, 17);
    EXPECT_EQ(p.who_blocked, (std::array<int, 4>{}));
    key(KeyCode::down);
    key(KeyCode::down);
    heard();
    key(KeyCode::enter);  // member 2 may not hold a sword
    EXPECT_EQ(heard(), std::vector<std::string>{kBuzz});
    EXPECT_EQ(p.item_box, (ItemBox{16, 17}));
    EXPECT_EQ(p.weapon[2], 0);
    EXPECT_EQ(g.dialogue.select_context, MenuContext::field_items);

    key(KeyCode::enter);  // the cursor is still on the sword
    key(KeyCode::enter);  // member 0: a swap makes no sound
    const std::vector<std::string> swap = heard();
    EXPECT_EQ(std::count(swap.begin(), swap.end(), kBuzz), 0);
    EXPECT_EQ(p.weapon[0], 2);
    EXPECT_EQ(p.item_box, (ItemBox{16, 16}));  // the knife took the sword's slot

    // Bare hands leave a hole, which the next drawing moves to the end.
    key(KeyCode::up);
    key(KeyCode::enter);
    key(KeyCode::down);
    key(KeyCode::enter);  // member 1, bare-handed
    EXPECT_EQ(p.weapon[1], 1);
    EXPECT_EQ(p.item_box, (ItemBox{16}));
}

TEST_F(FieldMenus, ValuablesOpenAndCloseOnAnyKey) {
    party::PartyState& p = g.party;
    p.chip_count = 2;
    p.command_cursor = 2;
    key(KeyCode::enter);
    EXPECT_EQ(g.frame.game_mode, frame::GameMode::key_wait);
    EXPECT_EQ(g.frame.after_key_action, frame::AfterKey::command_menu);
    EXPECT_TRUE(g.gfx.s.import.visible);
    EXPECT_EQ(p.chips_seen, 1);
    g.frame.key_code = KeyCode::other;
    frame::kwtt(g);
    EXPECT_FALSE(g.gfx.s.import.visible);
    EXPECT_EQ(g.frame.game_mode, frame::GameMode::menu);
    EXPECT_EQ(g.dialogue.select_context, MenuContext::command_menu);
}

TEST_F(FieldMenus, HealingMagicFromTheCastersList) {
    party::PartyState& p = g.party;
    p.magic_count[0] = 8;
    p.mp[0] = 20;
    p.max_mp[0] = 400;
    p.command_cursor = 1;
    key(KeyCode::enter);
    EXPECT_EQ(g.dialogue.select_context, MenuContext::recovery_or_technique);
    key(KeyCode::enter);  // 回復
    EXPECT_EQ(g.dialogue.select_context, MenuContext::member_picker2);
    // Members 1 and 2 never heal on the field; member 3 knows nothing yet.
    EXPECT_EQ(p.who_blocked, (std::array<int, 4>{0, 1, 1, 1}));
    key(KeyCode::enter);
    EXPECT_EQ(g.dialogue.select_context, MenuContext::field_spells);
    EXPECT_EQ(p.caster, 1);
    EXPECT_TRUE(g.gfx.s.items2.visible);
    EXPECT_EQ(g.gfx.s.items2.height(), 4 + 32 * 8);

    // Nobody is hurt: ヒーリングα is refused.
    heard();
    key(KeyCode::enter);
    EXPECT_EQ(heard(), std::vector<std::string>{kBuzz});
    // ヒーリングα on a member missing 4 hit points adds 4 and costs 5.
    p.hp[1] = p.max_hp[1] - 4;
    key(KeyCode::enter);
    EXPECT_EQ(g.dialogue.select_context, MenuContext::member_picker);
    key(KeyCode::down);
    key(KeyCode::enter);
    EXPECT_EQ(p.hp[1], p.max_hp[1]);
    EXPECT_EQ(p.mp[0], 15);
    EXPECT_EQ(g.dialogue.select_context, MenuContext::field_spells);
    EXPECT_FALSE(g.gfx.s.whto.visible);

    // ヒーリングスα (slot 2) reaches everyone but the fallen at once.
    p.hp[0] = 1;
    p.hp[2] = 1;
    p.condition[3] = 6;
    p.hp[3] = 0;
    key(KeyCode::down);
    key(KeyCode::down);
    key(KeyCode::enter);
    EXPECT_EQ(p.hp[0], 11);
    EXPECT_EQ(p.hp[2], 11);
    EXPECT_EQ(p.hp[3], 0);
    EXPECT_EQ(p.mp[0], 0);
    // Nothing left to pay with: refused.
    key(KeyCode::up);
    key(KeyCode::up);
    heard();
    key(KeyCode::enter);
    EXPECT_EQ(heard(), std::vector<std::string>{kBuzz});

    // Shift: back to the caster choice with the cursor on the caster, then to the choice.
    key(KeyCode::shift);
    EXPECT_EQ(g.dialogue.select_context, MenuContext::member_picker2);
    EXPECT_EQ(p.who_cursor, 0);
    EXPECT_FALSE(g.gfx.s.items2.visible);
    key(KeyCode::shift);
    EXPECT_EQ(g.dialogue.select_context, MenuContext::recovery_or_technique);
    key(KeyCode::shift);
    EXPECT_EQ(g.dialogue.select_context, MenuContext::command_menu);
}

TEST_F(FieldMenus, TheCuresOfMemberThreeNeedSomeoneToCure) {
    party::PartyState& p = g.party;
    p.magic_count[3] = 8;
    p.mp[3] = 200;
    p.caster = 4;
    party::魔法選択画面準備2(g);
    for (int i = 0; i < 7; ++i) key(KeyCode::down);
    heard();
    key(KeyCode::enter);  // ヴィヴァーチェ with nobody knocked out
    EXPECT_EQ(heard(), std::vector<std::string>{kBuzz});
    p.condition[2] = 6;
    p.hp[2] = 0;
    key(KeyCode::enter);
    EXPECT_EQ(p.pending_action, 54);
    EXPECT_EQ(p.who_blocked, (std::array<int, 4>{1, 1, 0, 1}));
    key(KeyCode::down);
    key(KeyCode::down);
    key(KeyCode::enter);
    EXPECT_EQ(p.condition[2], 0);
    EXPECT_EQ(p.hp[2], p.max_hp[2]);
    EXPECT_EQ(p.mp[3], 100);
    // A battle-only technique (slot 0, フレイムシュート) is refused.
    for (int i = 0; i < 7; ++i) key(KeyCode::up);
    heard();
    key(KeyCode::enter);
    EXPECT_EQ(heard(), std::vector<std::string>{kBuzz});
}

}  // namespace
