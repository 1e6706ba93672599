// The party's rules: statistics by level and level gains, the item box (sorting, the first free
// slot), who may wear what and the swap, field recovery, and every treasure id.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/headless.h"
#include "battle/rules.h"
#include "frame/game.h"
#include "party/bag.h"
#include "party/growth.h"
#include "party/master_tables.h"
#include "party/party.h"
#include "party/recovery.h"
#include "party/treasure.h"
#include "test_support.h"

namespace {

using party::Belongings;
using party::ItemBox;
using party::Stats;
using party::Vitals;

// ---- Statistics by level ----

TEST(Growth, StatisticsAtTheFirstTwoAndLastTwoLevels) {
    // Each row pins `stats_at` for one member at one level. Max HP is the same for all four
    // members and rises by 8 a level: 32 + 8 × (63 − 1) = 528 at level 63 and 536 at level 64. The
    // level 0 and 65 rows show the level being held to 1..64.
    struct Case {
        int member, level;
        Stats want;  // max_hp, attack, defence, agility, max_mp
    };
    const Case cases[] = {
        {0, 1, {32, 16, 16, 16, 20}},
        {1, 1, {32, 12, 12, 16, 30}},
        {2, 1, {32, 26, 26, 12, 20}},
        {3, 1, {32, 14, 16, 26, 32}},
        {0, 2, {40, 24, 20, 20, 30}},
        {1, 2, {40, 20, 16, 20, 40}},
        {2, 2, {40, 34, 30, 16, 30}},
        {3, 2, {40, 22, 20, 30, 42}},
        {0, 63, {528, 512, 264, 264, 640}},
        {1, 63, {528, 508, 260, 264, 650}},
        {2, 63, {528, 522, 274, 260, 640}},
        {3, 63, {528, 510, 264, 274, 652}},
        {0, 64, {536, 520, 268, 268, 650}},
        {1, 64, {536, 516, 264, 268, 660}},
        {2, 64, {536, 530, 278, 264, 650}},
        {3, 64, {536, 518, 268, 278, 662}},
        // Nothing grows past the last level, nor below the first (a damaged record).
        {0, 65, {536, 520, 268, 268, 650}},
        {3, 0, {32, 14, 16, 26, 32}},
    };
    // `Stats` is compared whole, so any one wrong field fails the row, and the streamed text names
    // the member and level of that row.
    for (const Case& c : cases) {
        EXPECT_EQ(party::stats_at(c.member, c.level), c.want)
            << "member " << c.member << " level " << c.level;
    }
}

// The maxima come from each member's own level and match the `stats_at` rows: member 2 at level 63
// gets attack 522, and member 3 at level 64 gets attack 518 and max MP 662.
TEST(Growth, AbilitySettingLeavesCurrentPointsAlone) {
    // The scratch folder serves as the headless game's folder, so the test needs no game data
    // beside it.
    testing_support::TempDir dir("growth");
    app::HeadlessGame game(dir.path());
    party::PartyState& p = game.game.party;
    p.level = {1, 2, 63, 64};
    p.hp = {5, 6, 7, 8};
    p.mp = {1, 2, 3, 4};
    // Recomputes `max_hp`, `attack` and `max_mp` for all four members from `p.level`.
    party::能力設定(game.game);
    EXPECT_EQ(p.max_hp, (std::array<int, 4>{32, 40, 528, 536}));
    EXPECT_EQ(p.attack, (std::array<int, 4>{16, 20, 522, 518}));
    EXPECT_EQ(p.max_mp, (std::array<int, 4>{20, 40, 640, 662}));
    // Current HP and MP stay as set, even though 5..8 and 1..4 are far below the new maxima; the
    // function never fills them.
    EXPECT_EQ(p.hp, (std::array<int, 4>{5, 6, 7, 8}));
    EXPECT_EQ(p.mp, (std::array<int, 4>{1, 2, 3, 4}));
}

// A victory's level gain reads each member's learn levels from the party's table.
TEST(Growth, TechniquesArriveAtTheirLearnLevels) {
    // `learned_slot` is what `award_experience` reports after one gain from the given level. The
    // case comments show that a gain reaching two learn levels at once reports the higher slot.
    struct Case {
        int member, level;  // the level before the gain
        int learned_slot;   // -1 none; magic_count becomes slot + 1
    };
    const Case cases[] = {
        {0, 4, 0},  {0, 5, -1}, {0, 49, 7},
        {1, 44, 6}, {3, 4, -1},  // slot 0's learn level is 0, which no level gain reaches
        {3, 9, 1},               // so slots 0 and 1 arrive together at level 10
        {2, 9, -1},              // member 2 learns nothing by level
    };
    // The learn levels come from the party's table, so this test follows any change to that table.
    for (const Case& c : cases) {
        const std::array<int, 9> levels = party::learn_levels_of(c.member);
        // The four middle arguments are the same for every row. The assert below requires that
        // they produce a level gain, so `learned_slot` is only judged after a real gain, and the
        // first row without one stops the test.
        const battle::LevelGain gain =
            battle::award_experience(c.member, c.level, 0, 10, 0, 10, levels);
        ASSERT_TRUE(gain.level_up) << c.member << " " << c.level;
        EXPECT_EQ(gain.learned_slot, c.learned_slot)
            << "member " << c.member << " to level " << c.level + 1;
    }
    // Index 8 is the ninth and last entry of the array.
    EXPECT_EQ(party::learn_levels_of(0)[8], 9999);  // the end marker
}

// ---- The tables ----

TEST(MasterTables, EveryPieceIsAnItemOfItsKind) {
    using party::ItemKind;
    // Checks a round trip for each table. Row 0 must hold item 0, and each later row i must hold
    // an item of the table's kind whose `piece_of_item` leads back to index i. The lambda is
    // generic, so it takes all three table types.
    auto check = [](const auto& table, ItemKind kind, const char* what) {
        EXPECT_EQ(table[0].item, 0) << what;
        for (std::size_t i = 1; i < table.size(); ++i) {
            EXPECT_EQ(party::item(table[i].item).kind, kind) << what << " " << i;
            const party::PieceRef ref = party::piece_of_item(table[i].item);
            EXPECT_EQ(ref.index, static_cast<int>(i)) << what << " " << i;
        }
    };
    check(party::weapons(), ItemKind::weapon, "weapon");
    check(party::armours(), ItemKind::armour, "armour");
    check(party::accessories(), ItemKind::accessory, "accessory");
    // Every item of those kinds is in its table.
    for (int id = 1; id < party::kItemCount; ++id) {
        const ItemKind k = party::item(id).kind;
        const bool piece =
            k == ItemKind::weapon || k == ItemKind::armour || k == ItemKind::accessory;
        EXPECT_EQ(party::piece_of_item(id).piece != party::Piece::none, piece) << id;
    }
}

// Spot checks of single rows. `item(47)` lies past the table yet gives the empty item instead of
// failing. Technique 28 has kind -1, and the loop below proves that no learn slot names it.
TEST(MasterTables, TellingRows) {
    EXPECT_EQ(party::item(34).price, 4069);
    EXPECT_EQ(party::item(28).price, 2048);
    EXPECT_EQ(party::item(15).price, 15554);
    EXPECT_EQ(party::item(1).text, "HPを16回復。");
    EXPECT_EQ(party::item(0).name, "");
    EXPECT_EQ(party::item(47).name, "");  // past the table: the empty item
    EXPECT_EQ(party::technique(21).name, "ポルカダッシュ");
    EXPECT_DOUBLE_EQ(party::technique(22).power, 1.3);
    EXPECT_EQ(party::technique(28).kind, -1);
    // `learn_magic()` holds one range of technique ids per slot; every id of every slot is
    // checked.
    for (const auto& slot : party::learn_magic()) {
        for (const int id : slot) EXPECT_NE(id, 28);  // row 28 is learned by nobody
    }
    EXPECT_EQ(party::location_name(18), "");
    EXPECT_EQ(party::location_name(19), "コロラトゥーラ塗料前");
    EXPECT_EQ(party::location_name(124), "タワー");
}

// `member_magic` is indexed by slot first, then member. `mm[0][1]` is member 1's first slot and
// holds technique 21's name, as the `TellingRows` test shows.
TEST(MasterTables, StartUpCopiesEachMembersTechniques) {
    testing_support::TempDir dir("magic");
    app::HeadlessGame game(dir.path());
    party::copy_spell_lists(game.game);
    const auto& mm = game.game.party.member_magic;
    EXPECT_EQ(mm[0][1].name, "ポルカダッシュ");
    EXPECT_EQ(mm[7][0].name, "リフレッシュズ");
    EXPECT_EQ(mm[7][0].mp, 270);
    EXPECT_EQ(mm[7][0].kind, 1);
    EXPECT_EQ(mm[3][3].name, "ステータスS");
    EXPECT_EQ(mm[6][2].name, "エクセショット");
    EXPECT_EQ(mm[7][2].name, "");  // slot 7 of member 2 is empty
    EXPECT_EQ(mm[7][2].mp, 0);
}

// ---- The item box ----

ItemBox box_of(std::initializer_list<int> ids) {
    // `ItemBox{}` starts with every slot 0, the empty slot; the ids fill the front slots in order
    // and the rest stay 0.
    ItemBox b{};
    std::copy(ids.begin(), ids.end(), b.begin());
    return b;
}

// `sort_slots` moves the kept ids to the front in ascending order and zeroes the rest. Duplicates
// stay, and ids outside 1..47 go. From {48, 5, −1, 99, 5, 47}, the ids 48, −1 and 99 are dropped,
// leaving {5, 5, 47}.
TEST(ItemBox, SortingClosesGapsKeepsDuplicatesAndDropsUnknownIds) {
    struct Case {
        const char* what;
        ItemBox in, want;
    };
    ItemBox full_in{}, full_want{};
    for (int i = 0; i < 40; ++i) {
        // Fills all 40 slots with valid ids and repeats, with no gaps. i = 0 gives 46, i = 22
        // gives 24, i = 23 gives 46 again, and i = 39 gives 30. The wanted box is just `std::sort`
        // of the same array.
        full_in[static_cast<std::size_t>(i)] = 46 - (i % 23);  // 46 down to 24, then again
    }
    full_want = full_in;
    std::sort(full_want.begin(), full_want.end());
    const Case cases[] = {
        {"gaps", box_of({0, 3, 0, 1, 3, 0, 2}), box_of({1, 2, 3, 3})},
        {"a hole at the front", box_of({0, 46, 45}), box_of({45, 46})},
        {"empty", ItemBox{}, ItemBox{}},
        {"a full box", full_in, full_want},
        {"ids the table lacks", box_of({48, 5, -1, 99, 5, 47}), box_of({5, 5, 47})},
    };
    for (const Case& c : cases) {
        ItemBox b = c.in;
        // The second argument is an exclusive bound: with 48, ids 1..47 are kept.
        party::sort_slots(b, 48);  // as the item list sorts: ids 1..47
        EXPECT_EQ(b, c.want) << c.what;
    }
}

TEST(ItemBox, TheFirstFreeSlotAndAFullBox) {
    // `take_item` writes the id into the first slot holding 0 and returns that slot's index. Here
    // that is slot 1, ahead of the free slot 3.
    ItemBox b = box_of({4, 0, 7, 0});
    EXPECT_EQ(party::take_item(b, 9), 1);
    EXPECT_EQ(b, box_of({4, 9, 7, 0}));
    ItemBox full{};
    full.fill(2);
    EXPECT_EQ(party::first_free_slot(full), -1);
    const ItemBox before = full;
    // A full box gets −1 and is left unchanged.
    EXPECT_EQ(party::take_item(full, 9), -1);
    EXPECT_EQ(full, before);
    full[39] = 0;
    // Freeing the last slot, index 39, is enough for `take_item` to succeed there.
    EXPECT_EQ(party::take_item(full, 9), 39);
}

// ---- Equipment ----

TEST(Equipment, WhoMayWearWhat) {
    // `may_wear` takes the `PieceRef` from `piece_of_item`. Items 0 and 1 give no piece, so they
    // are refused, and member 4, outside the four members, is refused even the knife that every
    // member may wear.
    struct Case {
        int member, item;
        bool may;
    };
    const Case cases[] = {
        {0, 16, true},  {1, 16, true},  {2, 16, true},  {3, 16, true},   // the knife: anyone
        {0, 17, true},  {1, 17, true},  {2, 17, false}, {3, 17, false},  // swords
        {0, 44, true},  {3, 44, false}, {2, 20, true},  {0, 20, false},  // knuckle: member 2
        {2, 45, true},  {1, 45, false}, {3, 23, true},  {2, 23, false},  // canes: member 3
        {3, 46, true},  {0, 46, false}, {0, 26, true},  {3, 26, true},   // armour
        {0, 27, true},  {2, 27, false}, {2, 31, true},  {3, 31, false},
        {3, 34, true},  {1, 34, false}, {0, 35, true},  {3, 42, true},  // accessories: anyone
        {2, 41, true},  {0, 43, false}, {0, 1, false},  {0, 0, false},  // no pieces
        {4, 16, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(party::may_wear(c.member, party::piece_of_item(c.item)), c.may)
            << "member " << c.member << " item " << c.item;
    }
}

// A `Worn` holds the worn piece index of each kind in the order weapon, armour, accessory. In the
// first case, weapon 1 is worn and slot 1 holds item 17 (weapon 2). After the swap weapon 2 is
// worn and slot 1 holds item 16, weapon 1's item. A worn index of 0 leaves the slot at 0.
TEST(Equipment, WearingSwapsTheOldPieceIntoTheSameSlot) {
    using party::Worn;
    struct Case {
        const char* what;
        int member;
        Worn before;
        ItemBox box;
        int slot;
        bool ok;
        Worn after;
        ItemBox box_after;
    };
    const Case cases[] = {
        {"a sword for the knife",
         0,
         {1, 0, 0},
         box_of({5, 17, 30}),
         1,
         true,
         {2, 0, 0},
         box_of({5, 16, 30})},
        {"bare hands leave an empty slot",
         1,
         {0, 0, 0},
         box_of({5, 18, 30}),
         1,
         true,
         {3, 0, 0},
         box_of({5, 0, 30})},
        {"armour", 2, {0, 4, 0}, box_of({31}), 0, true, {0, 6, 0}, box_of({29})},
        {"an accessory", 3, {0, 0, 2}, box_of({0, 42}), 1, true, {0, 0, 8}, box_of({0, 36})},
        {"refused: member 2 and the katana",
         2,
         {5, 0, 0},
         box_of({17}),
         0,
         false,
         {5, 0, 0},
         box_of({17})},
        {"refused: not a piece", 0, {1, 0, 0}, box_of({3}), 0, false, {1, 0, 0}, box_of({3})},
        {"refused: an empty slot", 0, {1, 0, 0}, box_of({}), 0, false, {1, 0, 0}, box_of({})},
    };
    for (const Case& c : cases) {
        ItemBox box = c.box;
        Worn worn = c.before;
        // Every refused case must leave both `worn` and the box exactly as they were.
        EXPECT_EQ(party::wear(box, c.slot, c.member, worn), c.ok) << c.what;
        EXPECT_EQ(worn, c.after) << c.what;
        EXPECT_EQ(box, c.box_after) << c.what;
    }
    // The menu names the piece; it must be the one in the slot.
    ItemBox box = box_of({17});
    Worn worn{1, 0, 0};
    // This overload also takes the piece the menu chose. It is refused when that piece is not the
    // one in the slot: weapon 3 against item 17, which is weapon 2.
    EXPECT_FALSE(party::wear(box, 0, 0, {party::Piece::weapon, 3}, worn));
    EXPECT_TRUE(party::wear(box, 0, 0, {party::Piece::weapon, 2}, worn));
    // The empty slot a swap may leave goes to the end when the list sorts again.
    ItemBox left = box_of({5, 0, 30});
    // A 0 left by a swap drops out when the box is sorted, closing the gap.
    party::sort_slots(left, 48);
    EXPECT_EQ(left, box_of({5, 30}));
}

// ---- Recovery ----

constexpr Vitals kWell{100, 100, 50, 50, 0, 0};

// Each case applies one recovery kind to a target index and compares all four members afterwards,
// so a change to a member outside the target's reach also fails.
TEST(Recovery, AmountsStopAtTheMaximumAndSkipTheFallen) {
    struct Case {
        const char* what;
        int kind;
        int target;
        std::array<Vitals, 4> before, after;
    };
    // Field order per the comments: HP, max HP, MP, max MP, a condition (6 knocked out, 5 stone, 1
    // poisoned, 4 asleep), then the confusion flag.
    const Vitals hurt{96, 100, 50, 50, 0, 0};     // missing 4 hit points
    const Vitals low{100, 100, 43, 50, 0, 0};     // missing 7 magic points
    const Vitals fallen{0, 100, 10, 50, 6, 0};    // knocked out
    const Vitals stone{30, 100, 10, 50, 5, 0};    // stone
    const Vitals poisoned{20, 100, 5, 50, 1, 1};  // poisoned and confused
    const Vitals sleepy{20, 100, 5, 50, 4, 1};    // asleep and confused
    // Kind 5 with target 0 reaches more than one member and adds 50 HP. The third member goes from
    // 10 to 60, the fallen second member is skipped, and the hurt first member is capped at 100.
    const Case cases[] = {
        {"ヒーリングα adds 4, not 10",
         1,
         1,
         {kWell, hurt, kWell, kWell},
         {kWell, {100, 100, 50, 50, 0, 0}, kWell, kWell}},
        {"ヒーリングスγ skips the fallen",
         5,
         0,
         {hurt, fallen, {10, 100, 0, 50, 1, 0}, kWell},
         {kWell, fallen, {60, 100, 0, 50, 1, 0}, kWell}},
        {"リフレッシュズ fills all but stone",
         8,
         0,
         {hurt, stone, poisoned, kWell},
         {kWell, stone, {100, 100, 5, 50, 1, 1}, kWell}},
        {"聖水A adds 7", 18, 2, {kWell, kWell, low, kWell}, {kWell, kWell, kWell, kWell}},
        {"傷薬C caps at the maximum",
         17,
         0,
         {{{1, 100, 0, 50, 0, 0}, kWell, kWell, kWell}},
         {{{100, 100, 0, 50, 0, 0}, kWell, kWell, kWell}}},
        {"a potion does not heal stone",
         15,
         0,
         {stone, kWell, kWell, kWell},
         {stone, kWell, kWell, kWell}},
        {"黄金の釘 cures stone, hit points stay",
         24,
         0,
         {stone, kWell, kWell, kWell},
         {{{30, 100, 10, 50, 0, 0}, kWell, kWell, kWell}}},
        {"解毒剤 leaves confusion",
         21,
         3,
         {kWell, kWell, kWell, poisoned},
         {kWell, kWell, kWell, {20, 100, 5, 50, 0, 1}}},
        {"特製ジュース clears confusion",
         23,
         3,
         {kWell, kWell, kWell, sleepy},
         {kWell, kWell, kWell, {20, 100, 5, 50, 0, 0}}},
        {"ステータスS",
         9,
         0,
         {poisoned, kWell, kWell, kWell},
         {{{20, 100, 5, 50, 0, 0}, kWell, kWell, kWell}}},
        {"ヴィヴァーチェ revives with full hit points",
         14,
         1,
         {kWell, fallen, kWell, kWell},
         {kWell, {100, 100, 10, 50, 0, 0}, kWell, kWell}},
        {"復活剤 likewise",
         26,
         1,
         {kWell, fallen, kWell, kWell},
         {kWell, {100, 100, 10, 50, 0, 0}, kWell, kWell}},
        {"全回復剤 restores everything",
         27,
         1,
         {kWell, fallen, kWell, kWell},
         {kWell, kWell, kWell, kWell}},
        {"an unknown kind does nothing",
         10,
         1,
         {kWell, hurt, kWell, kWell},
         {kWell, hurt, kWell, kWell}},
        {"a target past the party", 1, 4, {hurt, hurt, hurt, hurt}, {hurt, hurt, hurt, hurt}},
    };
    // `apply_recovery` changes the array in place. An unknown kind and a target of 4, past the
    // four members, both leave it as it was.
    for (const Case& c : cases) {
        std::array<Vitals, 4> v = c.before;
        party::apply_recovery(c.kind, v, c.target);
        EXPECT_EQ(v, c.after) << c.what;
    }
}

// `item_check` fills a `Check` for an item and returns false when the item has none, as for items
// 15 and 0. `passes` then judges one member against it. Item 1 helps at 99 of 100 HP but not at
// full HP, nor on a stone member.
TEST(Recovery, WhoAnItemWouldHelp) {
    struct Case {
        int item;
        Vitals who;
        bool helps;
    };
    const Vitals stone{30, 100, 10, 50, 5, 0};
    const Vitals fallen{0, 100, 10, 50, 6, 0};
    const Vitals confused{100, 100, 50, 50, 0, 1};
    const Case cases[] = {
        {1, {99, 100, 50, 50, 0, 0}, true},
        {1, kWell, false},
        {1, stone, false},
        {4, {100, 100, 49, 50, 1, 0}, true},
        {4, fallen, false},
        {7, {100, 100, 50, 50, 1, 0}, true},
        {7, kWell, false},
        {8, {100, 100, 50, 50, 3, 0}, true},
        {9, confused, true},
        {9, {100, 100, 50, 50, 2, 0}, true},
        {9, {100, 100, 50, 50, 3, 0}, false},
        {10, stone, true},
        {11, stone, true},
        {11, fallen, false},
        {11, confused, true},
        {12, fallen, true},
        {12, stone, false},
        {13, kWell, false},
        {13, confused, true},
        {13, fallen, true},
        {14, {100, 100, 49, 50, 0, 0}, true},
    };
    for (const Case& c : cases) {
        // A fresh `Check` for each row, so no field set for an earlier item carries over.
        party::Check check{};
        ASSERT_TRUE(party::item_check(c.item, check)) << c.item;
        EXPECT_EQ(party::passes(check, c.who), c.helps) << "item " << c.item;
    }
    party::Check check{};
    EXPECT_FALSE(party::item_check(15, check));
    EXPECT_FALSE(party::item_check(0, check));
}

// Every member starts at level 1 with HP and MP filled to the maxima `能力設定` just set: 32 HP each,
// and 20, 30, 20, 32 MP.
class RecoveryOnTheGame : public ::testing::Test {
  protected:
    RecoveryOnTheGame() {
        party::PartyState& p = g.party;
        p.level = {1, 1, 1, 1};
        party::能力設定(g);
        p.hp = p.max_hp;
        p.mp = p.max_mp;
    }
    // Members are initialised in declaration order. `dir_` must exist before `game_` takes its
    // path, and `g` binds only once `game_` is built.
    testing_support::TempDir dir_{"recovery"};
    app::HeadlessGame game_{dir_.path()};
    Game& g = game_.game;
};

// `caster` and the last argument count from 1 here. Caster 1 pays from `mp[0]`, and target 2 heals
// `hp[1]` from 28 by 4 to its maximum of 32.
TEST_F(RecoveryOnTheGame, TheCasterPaysTheCostLessOneWithTheCharm) {
    party::PartyState& p = g.party;
    p.hp[1] = 28;
    p.caster = 1;
    party::マップ上味方回復選択対象(g, 1, 2);
    EXPECT_EQ(p.hp[1], 32);
    EXPECT_EQ(p.mp[0], 15);  // 20 - 5
    // The headless audio records what was played; a non-empty record shows the heal played a
    // sound.
    EXPECT_FALSE(testing_support::sounds_heard(game_.audio).empty());

    // Member 3 with accessory 1 pays 44 for ステータスS.
    p.mp[3] = 50;
    p.accessory[3] = 1;
    p.condition[0] = 1;
    p.caster = 4;
    party::マップ上味方回復選択対象(g, 9, 1);
    // 50 − 6 = 44 was paid, one less than the 45 that `technique_cost(27, 0)` returns, with
    // `accessory[3]` set to 1.
    EXPECT_EQ(p.mp[3], 6);
    EXPECT_EQ(p.condition[0], 0);
    EXPECT_EQ(party::technique_cost(27, 0), 45);
}

// With the wound check only `hp[2]` is below 32, so one member is eligible. Members 0 and 1 at
// full HP, and stone member 3, are greyed with a 1.
TEST_F(RecoveryOnTheGame, AnItemLeavesItsSlotAndTheEligibilityMarksTheOthers) {
    party::PartyState& p = g.party;
    p.item_box = box_of({3, 1});
    p.hp[2] = 10;
    p.condition[3] = 5;
    party::run_check(g, party::Check::wound_hp);
    EXPECT_EQ(p.eligible_count, 1);
    EXPECT_EQ(g.party.who_greyed, (std::array<int, 4>{1, 1, 0, 1}));
    p.chosen_slot = 1;
    // Item 1 adds 16 to member 2, giving 10 + 16 = 26, and leaves chosen slot 1. The box {3, 1}
    // becomes {3}.
    party::use_item_on_field(g, 1, 2);
    EXPECT_EQ(p.hp[2], 26);
    EXPECT_EQ(p.item_box, box_of({3}));
    // The tape reaches everyone, the stone member too.
    p.chosen_slot = 0;
    p.hp[0] = 1;
    // Item 14 reaches every member: `hp[0]` goes from 1 to 32, and member 3's stone condition 5 is
    // cleared. The item's slot empties, leaving no item at all.
    party::use_item_on_field(g, 14, 0);
    EXPECT_EQ(p.hp[0], 32);
    EXPECT_EQ(p.condition[3], 0);
    EXPECT_EQ(p.item_box, ItemBox{});
}

// ---- Treasure ----

// What the find with each id gives, as the game's design lists it.
struct Expected {
    // The expected gain kind; `value` and `message` are read according to it.
    enum What { chip, picture, plate, fruit, money, item } what;
    int value;    // picture 1..6, plate 1 or 2, the item id, the amount
    int message;  // gain_message
};
// Restates the find table by id ranges, independent of `open_treasure`. For ids 99..116 the item
// cycles through 11, 12, 13: id 99 gives 11, id 100 gives 12, id 101 gives 13, and id 102 gives 11
// again.
Expected expected_find(int id) {
    if (id == 4) return {Expected::picture, 2, 3};
    if (id == 14) return {Expected::picture, 6, 3};
    if (id == 17) return {Expected::plate, 1, 4};
    if (id == 18) return {Expected::plate, 2, 5};
    if (id == 19) return {Expected::picture, 5, 3};
    if (id == 20 || id == 21) return {Expected::item, 14, 1};
    if (id == 23) return {Expected::fruit, 0, 1};
    if (id == 24) return {Expected::picture, 1, 3};
    if (id >= 26 && id <= 43) return {Expected::item, 6, 2};
    if (id >= 44 && id <= 46) return {Expected::item, 13, 2};
    if (id >= 47 && id <= 49) return {Expected::item, 5, 2};
    if (id >= 50 && id <= 97) return {Expected::money, 1000, 2};
    if (id == 98) return {Expected::item, 14, 2};
    if (id >= 99 && id <= 116) return {Expected::item, 11 + (id - 99) % 3, 2};
    if (id >= 117 && id <= 119) return {Expected::item, 13, 2};
    return {Expected::chip, 1, 1};  // 1-3, 5-13, 15, 16, 22, 25, 120
}

// Each find starts from two full slots, 500 money and 3 chips. An item must therefore land in slot
// 2, money must reach 500 + 1000 = 1500, and chips must reach 4.
TEST(Treasure, EveryIdGivesWhatItsRowSays) {
    for (int id = 1; id <= 120; ++id) {
        const Expected e = expected_find(id);
        Belongings start;
        start.item_box = box_of({2, 2});
        start.money = 500;
        start.chip_count = 3;
        Belongings want = start;
        std::string text;
        switch (e.what) {
            case Expected::chip:
                want.chip_count = 4;
                text = "チップ";
                break;
            case Expected::picture:
                want.picture_flags[static_cast<std::size_t>(e.value - 1)] = 1;
                want.last_picture = e.value;
                break;
            case Expected::plate:
                // Plate 1 sets valuable flag 4, plate 2 flag 5; the fruit uses flag 0.
                want.valuable_flags[e.value == 1 ? 4 : 5] = 1;
                break;
            case Expected::fruit:
                want.valuable_flags[0] = 1;
                text = "フルーツ";
                break;
            case Expected::money:
                want.money = 1500;
                text = "1000α";
                break;
            case Expected::item:
                want.item_box[2] = e.value;
                // An item find's text is that item's name; pictures and plates leave the text
                // empty.
                text = std::string(party::item(e.value).name);
                break;
        }
        Belongings b = start;
        const party::Find f = party::open_treasure(id, b);
        EXPECT_TRUE(f.opened) << id;
        // Only item finds report `GainResult::item`; all other finds report `other`.
        EXPECT_EQ(f.result,
                  e.what == Expected::item ? party::GainResult::item : party::GainResult::other)
            << id;
        EXPECT_EQ(f.message, e.message) << id;
        EXPECT_EQ(f.text, text) << id;
        EXPECT_EQ(b.item_box, want.item_box) << id;
        EXPECT_EQ(b.money, want.money) << id;
        EXPECT_EQ(b.chip_count, want.chip_count) << id;
        EXPECT_EQ(b.valuable_flags, want.valuable_flags) << id;
        EXPECT_EQ(b.picture_flags, want.picture_flags) << id;
        EXPECT_EQ(b.last_picture, want.last_picture) << id;
    }
}

// With no free slot an item find stays closed with result `none`, yet keeps the message it would
// have had, and the box is unchanged.
TEST(Treasure, AFullBoxLeavesAnItemFindClosedAndOtherFindsStillCome) {
    Belongings full;
    full.item_box.fill(1);
    for (const int id : {20, 26, 98, 119}) {
        Belongings b = full;
        const party::Find f = party::open_treasure(id, b);
        EXPECT_FALSE(f.opened) << id;
        EXPECT_EQ(f.result, party::GainResult::none) << id;
        EXPECT_EQ(f.message, expected_find(id).message) << id;
        EXPECT_EQ(b.item_box, full.item_box) << id;
    }
    Belongings b = full;
    // A money find still opens on a full box; from the default 0 money it gives 1000.
    EXPECT_TRUE(party::open_treasure(50, b).opened);  // money needs no slot
    EXPECT_EQ(b.money, 1000);
    // One free slot is enough.
    b.item_box[17] = 0;
    const party::Find f = party::open_treasure(26, b);
    EXPECT_TRUE(f.opened);
    // With only slot 17 free, find 26 puts its item 6 there.
    EXPECT_EQ(f.slot, 17);
    EXPECT_EQ(b.item_box[17], 6);
}

TEST(Treasure, IdsOutsideTheTableGiveNothing) {
    // Ids outside 1..120 open nothing, and a default `Belongings` stays at 0 chips and 0 money.
    for (const int id : {0, -1, 121, 1000}) {
        Belongings b;
        const party::Find f = party::open_treasure(id, b);
        EXPECT_FALSE(f.opened) << id;
        EXPECT_EQ(b.chip_count, 0) << id;
        EXPECT_EQ(b.money, 0) << id;
    }
}

}  // namespace
