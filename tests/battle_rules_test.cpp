// The battle's rules without a screen: the enemy party drawn, the turn order and the start of a
// turn, the command cross and the target checks, blows and their misses, recovery, escape and
// what a victory gives.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "battle/damage_table.h"
#include "battle/enemy_kinds.h"
#include "battle/enemy_parties.h"
#include "battle/rules.h"
#include "field/zone_table.h"
#include "frame/game.h"
#include "given_numbers.h"
#include "party/bag.h"

namespace {

using namespace battle;

using Script = testing_support::GivenNumbers;

// Numbers that make a single-target blow land (roll 10 of 100) or miss (roll 9).
constexpr double kLands = 0.10;
// Sits just below kLands, so the pair straddles the landing boundary: the single-blow cases below
// pin that edge itself rather than draws far inside either range.
constexpr double kMisses = 0.0999;

// ---------------------------------------------------------------------------------------------
// Tables

TEST(BattleTables, EveryZoneListsExactlyItsPartiesInTheMiddleSlots) {
    // Every zone and every one of its kZonePartyRows rows is checked, including rows past
    // party_count, so an enemy left in an unlisted row fails as surely as an empty listed row
    // does.
    for (int z = 0; z < kZoneCount; ++z) {
        const Zone& zn = zone(z);
        for (int p = 0; p < kZonePartyRows; ++p) {
            const EnemyParty& party = zn.parties[static_cast<std::size_t>(p)];
            // Rows below party_count must hold at least one enemy and rows at or past it none; the
            // check after the slot loop ties the two together.
            const bool listed = p < zn.party_count;
            int met = 0;
            for (int s = 0; s < kEnemySlots; ++s) {
                const int k = party[static_cast<std::size_t>(s)];
                // Kind 0 marks an empty slot; any other kind must lie below kEnemyKindCount so
                // that it names a row of the enemy table.
                EXPECT_LT(k, kEnemyKindCount) << "zone " << z << " party " << p;
                if (k != 0) ++met;
                // The outer slots 0 and 4 stay empty in every row, listed or not, so enemies sit
                // only in slots 1 to 3.
                if (s == 0 || s == 4) {
                    EXPECT_EQ(k, 0) << "zone " << z << " party " << p;
                }
            }
            EXPECT_EQ(met > 0, listed) << "zone " << z << " party " << p;
        }
    }
}

// Pins each zone's background, number of parties and first and last party; zones 19 and 30 have no
// parties, so their first and last party are both the empty one.
TEST(BattleTables, ZonesOfTheDesign) {
    struct Case {
        int zone, background, count;
        EnemyParty first, last;
    };
    const Case cases[] = {
        {0, 2, 5, {0, 0, 1, 0, 0}, {0, 1, 2, 1, 0}},
        {1, 1, 6, {0, 0, 4, 0, 0}, {0, 0, 4, 7, 0}},
        {2, 4, 5, {0, 0, 6, 0, 0}, {0, 0, 9, 0, 0}},
        {3, 5, 8, {0, 0, 11, 0, 0}, {0, 0, 14, 0, 0}},
        {4, 3, 7, {0, 0, 3, 0, 0}, {0, 0, 3, 3, 0}},
        {5, 5, 5, {0, 0, 26, 0, 0}, {0, 26, 27, 26, 0}},
        {6, 2, 5, {0, 0, 8, 0, 0}, {0, 0, 8, 15, 0}},
        {7, 7, 7, {0, 0, 19, 0, 0}, {0, 21, 22, 19, 0}},
        {8, 5, 6, {0, 0, 10, 0, 0}, {0, 20, 18, 20, 0}},
        {9, 6, 7, {0, 0, 19, 0, 0}, {0, 19, 21, 22, 0}},
        {10, 5, 1, {0, 0, 24, 0, 0}, {0, 0, 24, 0, 0}},
        {11, 3, 1, {0, 0, 30, 0, 0}, {0, 0, 30, 0, 0}},
        {12, 3, 1, {0, 0, 31, 0, 0}, {0, 0, 31, 0, 0}},
        {13, 3, 1, {0, 0, 17, 0, 0}, {0, 0, 17, 0, 0}},
        {14, 5, 1, {0, 0, 23, 0, 0}, {0, 0, 23, 0, 0}},
        {15, 5, 1, {0, 0, 25, 28, 0}, {0, 0, 25, 28, 0}},
        {16, 2, 3, {0, 0, 29, 0, 0}, {0, 0, 30, 31, 0}},
        {17, 5, 1, {0, 0, 32, 0, 0}, {0, 0, 32, 0, 0}},
        {18, 8, 5, {0, 0, 6, 0, 0}, {0, 0, 9, 0, 0}},
        {19, 0, 0, {}, {}},
        {30, 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        const Zone& z = zone(c.zone);
        EXPECT_EQ(z.background, c.background) << "zone " << c.zone;
        EXPECT_EQ(z.party_count, c.count) << "zone " << c.zone;
        EXPECT_EQ(party_kinds(c.zone, 0), c.first) << "zone " << c.zone;
        // For a zone with no parties, count - 1 would be -1, so row 0 is asked for instead, and it
        // must be empty.
        EXPECT_EQ(party_kinds(c.zone, std::max(c.count - 1, 0)), c.last) << "zone " << c.zone;
    }
    // The desert meets the valley's parties.
    EXPECT_EQ(zone(18).parties, zone(2).parties);
    // Outside the table: no one.
    EXPECT_EQ(zone(-1).party_count, 0);
    // Zone numbers below 0, or from kZoneCount up, give a zone with no parties rather than a read
    // past the table.
    EXPECT_EQ(zone(kZoneCount).party_count, 0);
    // A row index one past the last row likewise yields the empty party.
    EXPECT_EQ(party_kinds(0, kZonePartyRows), EnemyParty{});
}

TEST(BattleTables, EveryEnemyKindIsMetSomewhereAndMapsUseOnlyRandomZones) {
    // Indexed by kind. Rows past party_count hold only zeros, so they mark kind 0 alone and cannot
    // hide an unmet kind.
    std::array<bool, kEnemyKindCount> met{};
    for (const Zone& z : kZones)
        for (const EnemyParty& p : z.parties)
            for (auto k : p) met[k] = true;
    // Starts at 1 because kind 0 is the empty slot and is marked by every party.
    for (int k = 1; k < kEnemyKindCount; ++k) EXPECT_TRUE(met[static_cast<std::size_t>(k)]) << k;

    // Maps are numbered from 1 while kMapZone is indexed from 0; a negative zone means the map
    // draws no random battles, and it is skipped.
    for (int map = 1; map <= field::kMapCount; ++map) {
        const int z = field::kMapZone[static_cast<std::size_t>(map - 1)];
        if (z < 0) continue;
        // Only zones 0 to 7 and 18 may be drawn on a map; boss battles reach their zones through
        // choose_enemy_party instead.
        EXPECT_TRUE((z >= 0 && z <= 7) || z == 18) << "map " << map << " zone " << z;
        EXPECT_GT(zone(z).party_count, 0) << "map " << map;
    }
    // Each spot check reads kMapZone at the map number minus one, so index 3 is map 4.
    EXPECT_EQ(field::kMapZone[3], 0);    // map 4, the cave
    EXPECT_EQ(field::kMapZone[12], 18);  // map 13
    EXPECT_EQ(field::kMapZone[17], 3);   // map 18
    EXPECT_EQ(field::kMapZone[18], -1);  // map 19
    EXPECT_EQ(field::kMapZone[96], 6);   // map 97, the volcano
    EXPECT_EQ(field::kMapZone[102], 7);  // map 103
}

// The pictures are drawn at the size the enemy table gives each kind.
TEST(BattleTables, EnemySizesAgreeWithTheEnemyPictures) {
    // The definition file is read from the source tree under FELMORA_SOURCE_DIR; if it cannot be
    // opened, the test stops at once.
    std::ifstream in(std::string(FELMORA_SOURCE_DIR) + "/content/battle/enemies.def");
    ASSERT_TRUE(in) << "content/battle/enemies.def";
    std::string line;
    int rows = 0;
    // Blank lines and lines starting with '#' are skipped; every other row begins with a kind and
    // a size, and any further words on it are not read.
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        int kind = 0, size = 0;
        words >> kind >> size;
        // A row whose first two words are not numbers stops the test, since its kind and size
        // would be meaningless.
        ASSERT_TRUE(words) << line;
        EXPECT_EQ(enemy_kind(kind).size, size) << "kind " << kind;
        ++rows;
    }
    // One row per kind except kind 0, the empty slot, which has no picture.
    EXPECT_EQ(rows, kEnemyKindCount - 1);
}

// Pins whole rows of the enemy table; kind 0, the empty slot, and the out-of-range kinds 33 and -1
// all read as a nameless row of zeros.
TEST(BattleTables, EnemyKindRows) {
    struct Case {
        int kind;
        std::string_view name;
        int hp, attack, defence, agility, exp, money, special, size, immune, element, sound;
    };
    const Case cases[] = {
        {0, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {1, "スライム赤", 18, 32, 4, 10, 10, 32, 0, 1, 0, 0, 0},
        {8, "盗賊", 25, 45, 5, 20, 20, 50, 0, 2, 0, 0, 1},
        {10, "メタルスライム", 1, 1, 50, 80, 4100, 2000, 0, 1, 0, 8, 0},
        {17, "タコ", 1024, 4000, 36, 70, 1300, 5000, 0, 3, 1, 1, 0},
        {24, "炎竜フォルテ", 500, 2000, 30, 70, 777, 5000, 13, 3, 1, 2, 1},
        {27, "子分", 512, 2000, 20, 90, 400, 500, 1, 2, 0, 0, 0},
        {31, "偽社長グリザイユ", 500, 1700, 33, 80, 2048, 3000, 14, 3, 1, 4, 0},
        {32, "ダル・セーニョ", 1024, 5000, 40, 100, 0, 0, 18, 2, 1, 8, 0},
        {33, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // outside: no one
        {-1, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const EnemyKind& k = enemy_kind(c.kind);
        EXPECT_EQ(k.name, c.name) << c.kind;
        // The eleven numbers are compared as one array so that a failing row shows every field
        // side by side.
        EXPECT_EQ((std::array{k.hp, k.attack, k.defence, k.agility, k.exp, k.money, k.special,
                              k.size, k.immune, k.element, k.sound}),
                  (std::array{c.hp, c.attack, c.defence, c.agility, c.exp, c.money, c.special,
                              c.size, c.immune, c.element, c.sound}))
            << c.kind;
    }
}

// battle_music and boss_victory_scene take a boss number, with 0 for an ordinary battle, which
// gets the plain battle music and scene 0; the numbers 9 and -1 give an empty name and scene 0.
TEST(BattleTables, BossBattlesMusicAndScenes) {
    struct Case {
        int boss;
        std::string_view music;
        int scene;
    };
    const Case cases[] = {
        {0, "midi\\battle.", 0},
        {1, "midi\\boss1.", 100},
        {2, "midi\\battle.", 16},
        {3, "midi\\boss3.", 20},
        {4, "midi\\boss2.", 66},
        {5, "midi\\boss4.", 70},
        {6, "midi\\battle.", 79},
        {7, "midi\\boss1.", 81},
        {8, "midi\\final.", 90},
        {9, "", 0},
        {-1, "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(battle_music(c.boss), c.music) << c.boss;
        EXPECT_EQ(boss_victory_scene(c.boss), c.scene) << c.boss;
    }
    // battle_bg_file takes a zone and names the picture after that zone's background: zone 3 has
    // background 5 and zone 18 has background 8, as ZonesOfTheDesign pins.
    EXPECT_EQ(battle_bg_file(3), "graphic\\bg\\bg5.");
    EXPECT_EQ(battle_bg_file(18), "graphic\\bg\\bg8.");
}

TEST(BattleTables, PositionsStartInTheBattleState) {
    // A freshly built BattleState already holds the screen positions. The first index picks the
    // side: side 0 is read here up to member 3 and side 1 up to enemy slot 4, and each entry holds
    // two numbers.
    BattleState b;
    EXPECT_EQ(b.battle_positions[0][0], (std::array{78, 320}));
    EXPECT_EQ(b.battle_positions[0][3], (std::array{193, 474}));
    EXPECT_EQ(b.battle_positions[1][1], (std::array{384, 25}));
    EXPECT_EQ(b.battle_positions[1][4], (std::array{441, 221}));
    EXPECT_EQ(b.enemy_condition, (std::array{7, 7, 7, 7, 7}));  // no enemy before a battle
}

// damage_multiplier takes a member, an attack attribute and an enemy element. Element 8 quarters
// any member's attribute-0 blow, member 1's attribute-0 blows are halved on elements 5, 9 and 10,
// and the other rows give 2 or 0.5 for particular attribute and element pairs.
TEST(BattleTables, DamageMultiplierCells) {
    struct Case {
        int member, attribute, element;
        double factor;
    };
    const Case cases[] = {
        {0, 0, 0, 1},
        {0, 0, 8, 0.25},
        {3, 0, 8, 0.25},
        {0, 0, 5, 1},
        {1, 0, 5, 0.5},
        {1, 0, 9, 0.5},
        {1, 0, 10, 0.5},
        {2, 0, 10, 1},
        {0, 1, 2, 2},
        {0, 1, 6, 0.5},
        {0, 2, 7, 2},
        {0, 2, 3, 0.5},
        {0, 3, 3, 0.25},
        {0, 3, 9, 2},
        {0, 3, 4, 0.5},
        {2, 4, 8, 0.5},
        {2, 4, 7, 1},
        {2, 5, 7, 2},
        {2, 5, 6, 0.5},
        {2, 5, 8, 0.5},
        {2, 6, 3, 2},
        {2, 6, 6, 2},
        {2, 6, 8, 1},
        {1, 6, 7, 2},
        // Outside the table every blow counts whole.
        {4, 0, 8, 1},
        {0, 7, 8, 1},
        {0, 0, 11, 1},
        {-1, 0, 8, 1},
        {0, 0, -1, 1},
    };
    for (const Case& c : cases) {
        // Exact equality holds because every factor here is a power of two and so has an exact
        // double.
        EXPECT_EQ(damage_multiplier(c.member, c.attribute, c.element), c.factor)
            << c.member << "/" << c.attribute << "/" << c.element;
    }
}

// ---------------------------------------------------------------------------------------------
// Encounters

TEST(EnemyParty, BossesTakePartyZeroOfTheirZoneWithoutADraw) {
    // Boss n maps to zone n + 9, so boss 1 meets zone 10. The zone argument of 0 is ignored, and
    // drawn() stays 0 because no random number is taken.
    for (int boss = 1; boss <= kBossCount; ++boss) {
        Script none{};
        const PartyChoice c = choose_enemy_party(0, boss, none);
        EXPECT_EQ(c.zone, boss + 9);
        EXPECT_EQ(c.party, 0);
        EXPECT_EQ(none.drawn(), 0u);
    }
}

// The party is the draw times the zone's party count, truncated. In zone 3, which has eight
// parties, 0.124 × 8 = 0.992 gives 0 and 0.125 × 8 = 1 gives 1; in zone 0, which has five, 0.199 ×
// 5 = 0.995 gives 0.
TEST(EnemyParty, ARandomDrawCoversEveryPartyOfTheZone) {
    struct Case {
        int zone;
        double draw;
        int party;
    };
    const Case cases[] = {
        {3, 0.0, 0},   {3, 0.124, 0}, {3, 0.125, 1}, {3, 0.5, 4},    {3, 0.999, 7},
        {0, 0.199, 0}, {0, 0.2, 1},   {0, 0.99, 4},  {13, 0.999, 0},  // one party: always it
        {25, 0.7, 0},  // a zone without parties gives the empty party 0
    };
    for (const Case& c : cases) {
        Script s{c.draw};
        EXPECT_EQ(choose_enemy_party(c.zone, 0, s).party, c.party) << c.zone << " " << c.draw;
        Script again{c.draw};
        // Boss number 9 is treated like 0, so the same draw must give the same zone and party.
        const PartyChoice other = choose_enemy_party(c.zone, 9, again);  // not a boss number
        EXPECT_EQ(other.zone, c.zone);
        EXPECT_EQ(other.party, c.party);
    }
    // A product that rounds up to the count itself is drawn again.
    Script s{1.0, 0.3};
    EXPECT_EQ(draw_zone_party(8, s), 2);
    EXPECT_EQ(s.drawn(), 2u);
}

TEST(EnemyParty, EveryPartyOfAZoneIsEquallyLikelyOverManySeeds) {
    // Zone 3 (the temple) has eight parties; each is met an eighth of the time.
    constexpr int kSeeds = 40000;
    // met[p] counts how often party p came up; 40000 seeds give an expected 5000 each, and the
    // tolerance kSeeds / 100 is 400.
    std::array<int, 8> met{};
    for (int seed = 1; seed <= kSeeds; ++seed) {
        // A fresh generator for each seed, so every draw is the first one of its own sequence.
        Random r;
        r.seed(static_cast<std::uint64_t>(seed));
        const PartyChoice c = choose_enemy_party(3, 0, r);
        ASSERT_EQ(c.zone, 3);
        ASSERT_GE(c.party, 0);
        ASSERT_LT(c.party, 8);
        ++met[static_cast<std::size_t>(c.party)];
    }
    // Within 1% of the whole (about six standard deviations of a fair draw).
    for (int p = 0; p < 8; ++p) {
        EXPECT_NEAR(met[static_cast<std::size_t>(p)], kSeeds / 8, kSeeds / 100) << "party " << p;
    }
}

TEST(EnemyParty, SlotsAreFilledFromTheKindsAndEverythingElseStartsClean) {
    BattleState b;
    // These fields are filled with stale values first, so that the checks below show
    // fill_enemy_slots resets them rather than leaving old values in place.
    b.enemy_hp = {9, 9, 9, 9, 9};
    b.enemy_confused = {1, 1, 1, 1, 1};
    b.confused = {1, 0, 1, 0};
    b.party_attack_bonus = {16, 0, 0, 0};
    b.party_defence_bonus = {0, 32, 0, 0};
    fill_enemy_slots(b, 15, 0);  // boss 6: the thief chief and his partner
    // Filled slots start at condition 0 and empty ones at 7; zone 15's party 0 puts kinds 25 and
    // 28 in slots 2 and 3.
    EXPECT_EQ(b.enemy_condition, (std::array{7, 7, 0, 0, 7}));
    EXPECT_EQ(b.enemy_name[2], "怪盗ルバート");
    EXPECT_EQ(b.enemy_name[3], "ピチカート");
    EXPECT_EQ(b.enemy_name[0], "");
    // Each slot's hit points come from its kind, and the maximum equals them, so every enemy opens
    // the battle at full strength; empty slots get 0.
    EXPECT_EQ(b.enemy_hp, (std::array{0, 0, 2048, 1024, 0}));
    EXPECT_EQ(b.enemy_max_hp, b.enemy_hp);
    EXPECT_EQ(b.enemy_attack[2], 3000);
    EXPECT_EQ(b.enemy_defence[3], 22);
    EXPECT_EQ(b.enemy_agility[2], 100);
    EXPECT_EQ(b.enemy_exp[3], 2000);
    EXPECT_EQ(b.enemy_money[2], 7777);
    EXPECT_EQ(b.enemy_special[2], 16);
    EXPECT_EQ(b.enemy_size, (std::array{0, 0, 2, 2, 0}));
    EXPECT_EQ(b.enemy_immune[3], 1);
    // Confusion on both sides and the party's attack and defence bonuses are all cleared for the
    // new battle.
    EXPECT_EQ(b.enemy_confused, (std::array{0, 0, 0, 0, 0}));
    EXPECT_EQ(b.confused, (std::array{0, 0, 0, 0}));
    EXPECT_EQ(b.party_attack_bonus, (std::array{0, 0, 0, 0}));
    EXPECT_EQ(b.party_defence_bonus, (std::array{0, 0, 0, 0}));
    EXPECT_EQ(b.battle_zone, 15);

    // Refilling the same state with zone 4's party 1 replaces the previous party, and slot 1 now
    // holds an enemy too.
    fill_enemy_slots(b, 4, 1);  // three jellyfish
    EXPECT_EQ(b.enemy_condition, (std::array{7, 0, 0, 0, 7}));
    EXPECT_EQ(b.enemy_element[1], 0);
    EXPECT_EQ(b.enemy_name[3], "浮遊クラゲ");
}

// ---------------------------------------------------------------------------------------------
// Turns

TEST(TurnOrder, FastestFirstAndEqualKeysKeepTheirNumbering) {
    // Members are numbered 1 to 4 and enemy slots 0 to 4 are numbered 5 to 9; order lists these
    // numbers from the highest key down.
    struct Case {
        const char* what;
        std::array<int, 4> members;
        std::array<int, 5> enemies;
        std::array<int, 9> order;
    };
    const Case cases[] = {
        // Keys: members 3, 2, 1, 0; enemy slots 4, 3, 2, 1, 0. Members go before enemies of
        // the same key.
        {"nobody is fast", {0, 0, 0, 0}, {0, 0, 0, 0, 0}, {5, 1, 6, 2, 7, 3, 8, 4, 9}},
        // A level-1 party (keys 19, 18, 13, 26) against a red slime in slot 2 (key 12).
        {"the first cave", {16, 16, 12, 26}, {0, 0, 10, 0, 0}, {4, 1, 2, 3, 7, 5, 6, 8, 9}},
        // Member 0 (16 + 3) and enemy slot 0 (15 + 4) tie: the member acts first.
        {"member and enemy tie", {16, 0, 0, 0}, {15, 0, 0, 0, 0}, {1, 5, 6, 2, 7, 3, 8, 4, 9}},
        // Members 0 and 1 tie at 13 behind member 2's 51; taking member 2 first must not put
        // member 1 ahead of member 0.
        {"a tie behind the fastest", {10, 11, 50, 0}, {0, 0, 0, 0, 0}, {3, 1, 2, 5, 6, 7, 8, 4, 9}},
        // Two enemies tie (slot 1: 70 + 3, slot 3: 72 + 1) behind a faster one.
        {"enemies tie", {0, 0, 0, 0}, {0, 70, 120, 72, 0}, {7, 6, 8, 5, 1, 2, 3, 4, 9}},
        {"all enemies faster", {1, 1, 1, 1}, {80, 80, 80, 80, 80}, {5, 6, 7, 8, 9, 1, 2, 3, 4}},
    };
    // In "nobody is fast", enemy slot 0 (number 5) leads with key 4; then member 0 and slot 1 tie
    // at 3 and the member goes first, and so on, giving 5, 1, 6, 2, 7, 3, 8, 4, 9.
    for (const Case& c : cases) {
        const TurnOrder t = turn_order(c.members, c.enemies);
        EXPECT_EQ(t.order, c.order) << c.what;
        // key holds the sorted keys; read from the back it must ascend, so read from the front it
        // never rises.
        EXPECT_TRUE(std::is_sorted(t.key.rbegin(), t.key.rend())) << c.what;
    }
}

TEST(TurnOrder, TheCycleWrapsAfterTheNinthTurn) {
    // next_turn_index walks 0 to 8, one index per combatant. It wraps from 8 to 0 and sends an
    // out-of-range index such as -3 back to 0.
    EXPECT_EQ(next_turn_index(0), 1);
    EXPECT_EQ(next_turn_index(7), 8);
    EXPECT_EQ(next_turn_index(8), 0);
    EXPECT_EQ(next_turn_index(-3), 0);
}

TEST(TurnStart, SleepAndConfusionEndOnOneRollBelowSeven) {
    // start_turn takes a condition, a confusion flag and a roll of 1 to 100. A roll of 6 or less
    // clears sleep (4) and confusion together; paralysis (3), stone (5), a knock-out (6) and an
    // empty slot (7) pass whatever the roll, while poisoned (1) and silenced (2) combatants act.
    struct Case {
        int condition, confused, roll;
        TurnStart after;
    };
    const Case cases[] = {
        {4, 0, 6, {0, 0, false}},                            // wakes and acts
        {4, 0, 7, {4, 0, true}},                             // sleeps on
        {0, 1, 1, {0, 0, false}},                            // comes to its senses
        {0, 1, 7, {0, 1, false}},                            // still confused, but acts
        {4, 1, 6, {0, 0, false}},                            // one roll serves both
        {4, 1, 100, {4, 1, true}}, {3, 0, 1, {3, 0, true}},  // paralysis never wears off
        {5, 0, 1, {5, 0, true}},   {6, 0, 1, {6, 0, true}},
        {7, 0, 1, {7, 0, true}},  // an empty enemy slot passes
        {1, 0, 50, {1, 0, false}}, {2, 0, 50, {2, 0, false}},
    };
    for (const Case& c : cases) {
        const TurnStart t = start_turn(c.condition, c.confused, c.roll);
        EXPECT_EQ(t.condition, c.after.condition) << c.condition << "/" << c.roll;
        EXPECT_EQ(t.confused, c.after.confused) << c.condition << "/" << c.roll;
        EXPECT_EQ(t.passes, c.after.passes) << c.condition << "/" << c.roll;
    }
    // The roll runs 1..100: six numbers in a hundred wake.
    EXPECT_EQ(draw_wake_roll(Script{0.0}), 1);
    EXPECT_EQ(draw_wake_roll(Script{0.059}), 6);
    EXPECT_EQ(draw_wake_roll(Script{0.061}), 7);
    EXPECT_EQ(draw_wake_roll(Script{0.9999}), 100);
}

TEST(TurnStart, PoisonTakesSevenPercentTruncatedAndCanKnockOut) {
    struct Case {
        int percent, max_hp, loss;
    };
    // percent_of truncates percent × max_hp ÷ 100: 7 × 536 = 3752 gives 37, and 7 × 14 = 98 gives
    // 0, so a small maximum takes no poison loss at all.
    const Case cases[] = {
        {7, 100, 7},    {7, 14, 0}, {7, 15, 1},  {7, 300, 21},
        {7, 536, 37},   {1, 99, 0}, {1, 100, 1},  // the field's step
        {6, 50, 3},     {6, 16, 0},               // a confused member's own blow
        {20, 512, 102}, {20, 4, 0},               // a confused enemy's
    };
    for (const Case& c : cases) EXPECT_EQ(percent_of(c.percent, c.max_hp), c.loss);

    // Vitals holds hit points and condition. lose_hp sets condition 6 once hit points reach 0,
    // clamps a loss such as 5 - 7 at 0, and leaves everything as it was for a loss of 0.
    struct Hit {
        Vitals before;
        int amount;
        Vitals after;
    };
    const Hit hits[] = {
        {{8, 1}, 7, {1, 1}},
        {{7, 1}, 7, {0, 6}},
        {{5, 1}, 7, {0, 6}},
        {{5, 0}, 0, {5, 0}},
    };
    for (const Hit& h : hits) {
        const Vitals v = lose_hp(h.before, h.amount);
        EXPECT_EQ(v.hp, h.after.hp);
        EXPECT_EQ(v.condition, h.after.condition);
    }
}

TEST(TurnStart, PoisonHurtsEveryPoisonedMemberAndAFallenActorPasses) {
    Party p;
    // Each member reads hp, max_hp, mp, max_mp, condition and confused, in that order.
    p[0] = {50, 100, 0, 0, 0, 0};
    p[1] = {7, 100, 0, 0, 1, 0};   // falls to the tick
    p[2] = {90, 300, 0, 0, 1, 1};  // loses 21
    p[3] = {0, 100, 0, 0, 6, 0};
    // Member 1 loses 7 of 100 and falls from 7 to 0; member 2 loses 21 of 300 but stays poisoned
    // and confused; member 0 is not poisoned, and member 3 keeps its condition of 6.
    const Party after = poison_tick(p, kBattlePoisonPercent);
    EXPECT_EQ(after[0].hp, 50);
    EXPECT_EQ(after[1].hp, 0);
    EXPECT_EQ(after[1].condition, 6);
    EXPECT_EQ(after[2].hp, 69);
    EXPECT_EQ(after[2].condition, 1);
    EXPECT_EQ(after[3].condition, 6);
    // Member 1 was about to act: knocked out by the poison, it passes whatever the roll.
    EXPECT_TRUE(start_turn(after[1].condition, after[1].confused, 1).passes);
    EXPECT_FALSE(start_turn(after[2].condition, after[2].confused, 50).passes);
}

TEST(BattleOutcome, DefeatIsTestedBeforeVictory) {
    struct Case {
        std::array<int, 4> members;
        std::array<int, 5> enemies;
        int outcome;
    };
    // battle_outcome gives 0 while both sides stand, 1 for a win and 2 for a loss. A member counts
    // as down at condition 5 or 6, and an enemy slot at 5, 6 or 7, so a sleeping member or a
    // paralysed enemy still stands.
    const Case cases[] = {
        {{0, 0, 0, 0}, {7, 0, 0, 7, 7}, 0},
        {{6, 6, 6, 4}, {7, 6, 6, 7, 7}, 1},  // one sleeper is enough to win
        {{6, 5, 6, 6}, {7, 0, 7, 7, 7}, 2},  // stone counts as fallen
        {{6, 6, 6, 6}, {7, 6, 7, 7, 7}, 2},  // both sides down: lost
        {{0, 0, 0, 0}, {7, 5, 7, 7, 7}, 1},
        {{0, 0, 0, 0}, {7, 3, 7, 7, 7}, 0},  // a paralysed enemy still stands
    };
    for (const Case& c : cases) EXPECT_EQ(battle_outcome(c.members, c.enemies), c.outcome);
}

TEST(CommandCross, EnterOnEachCommand) {
    struct Case {
        int command, boss, magic_count, condition;
        Command result;
    };
    // decide_command takes a command index, a boss number, the number of known magic and a
    // condition. Indices 1 to 4 give item, attack, escape and magic, while 0 and 5 are refused.
    // Escape is refused in any boss battle, and magic needs a magic_count above 0 and no silence
    // (condition 2); otherwise it gives refused_clear.
    const Case cases[] = {
        {0, 0, 3, 0, Command::refused},       {1, 0, 0, 0, Command::item},
        {2, 0, 0, 0, Command::attack},        {3, 0, 0, 0, Command::escape},
        {3, 1, 0, 0, Command::refused},       {3, 8, 0, 0, Command::refused},
        {4, 0, 1, 0, Command::magic},         {4, 0, 0, 0, Command::refused_clear},
        {4, 0, 5, 2, Command::refused_clear},  // silenced
        {4, 0, 5, 1, Command::magic},         {5, 0, 5, 0, Command::refused},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decide_command(c.command, c.boss, c.magic_count, c.condition), c.result)
            << c.command << "/" << c.boss << "/" << c.magic_count << "/" << c.condition;
    }
}

TEST(Escape, EightyInAHundredAndNeverFromABoss) {
    // Escape is allowed only with boss number 0.
    EXPECT_TRUE(escape_allowed(0));
    EXPECT_FALSE(escape_allowed(1));
    EXPECT_FALSE(escape_allowed(8));
    struct Case {
        double draw;
        int roll;
        bool fled;
    };
    // The roll is the draw times 100, truncated, giving 0 to 99, and it succeeds from 20 up, so 80
    // rolls in 100 flee.
    const Case cases[] = {
        {0.0, 0, false}, {0.19999, 19, false}, {0.2, 20, true},
        {0.5, 50, true}, {0.99999, 99, true},
    };
    for (const Case& c : cases) {
        Script s{c.draw};
        const int roll = draw_escape_roll(s);
        EXPECT_EQ(roll, c.roll);
        EXPECT_EQ(escape_succeeds(roll), c.fled) << c.roll;
    }
    Random r;
    r.seed(12);
    int fled = 0;
    // 20000 rolls from seed 12 should flee about 16000 times; 300 is a little over five standard
    // deviations of that count (about 57).
    for (int i = 0; i < 20000; ++i) fled += escape_succeeds(draw_escape_roll(r)) ? 1 : 0;
    EXPECT_NEAR(fled, 16000, 300);
}

TEST(TargetChoice, EachCheckOpensOnTheSlotsItAllows) {
    // Members: normal at full, poisoned and hurt, asleep and confused, knocked out.
    const std::array<SlotView, 5> party = {{{0, 0, 50, 50, 20, 20},
                                            {1, 0, 30, 50, 20, 20},
                                            {4, 1, 50, 50, 5, 20},
                                            {6, 0, 0, 50, 0, 20},
                                            {}}};
    // Enemies: empty, standing, stone, asleep, knocked out.
    const std::array<SlotView, 5> enemies = {{{7}, {0}, {5}, {4}, {6}}};
    struct Case {
        TargetCheck check;
        const std::array<SlotView, 5>* side;
        std::array<int, 5> blocked;
    };
    // A blocked entry of 1 closes a slot and 0 opens it. Asleep counts as standing on both sides.
    // not_whole opens members short of either hit or magic points, mind opens only the confused
    // member, and bad_status opens the poisoned and asleep members but not the knocked-out one.
    // With no member turned to stone, the stone check closes every slot.
    const Case cases[] = {
        {TargetCheck::enemy_standing, &enemies, {1, 0, 1, 0, 1}},
        {TargetCheck::standing, &party, {0, 0, 0, 1, 1}},
        {TargetCheck::poisoned, &party, {1, 0, 1, 1, 1}},
        {TargetCheck::asleep, &party, {1, 1, 0, 1, 1}},
        {TargetCheck::knocked_out, &party, {1, 1, 1, 0, 1}},
        {TargetCheck::mind, &party, {1, 1, 0, 1, 1}},
        {TargetCheck::bad_status, &party, {1, 0, 0, 1, 1}},
        {TargetCheck::not_whole, &party, {1, 0, 0, 0, 1}},
        {TargetCheck::stone, &party, {1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(target_blocked(c.check, *c.side), c.blocked) << static_cast<int>(c.check);
    }
    // first_target returns the lowest open slot, here slot 1 although the cursor is at 4, and it
    // returns the cursor itself when every slot is closed.
    EXPECT_EQ(first_target({1, 0, 1, 0, 1}, 4), 1);
    EXPECT_EQ(first_target({1, 1, 1, 1, 1}, 3), 3);  // nobody: the cursor stays
    // step_target moves from a slot in the given direction to the next open slot, no further than
    // the last slot given, and skips closed slots on the way (from 1 over 2 to 3); it returns -1
    // when no open slot is left that way.
    EXPECT_EQ(step_target({1, 0, 1, 0, 1}, 1, +1, 4), 3);
    EXPECT_EQ(step_target({1, 0, 1, 0, 1}, 3, +1, 4), -1);
    EXPECT_EQ(step_target({1, 0, 1, 0, 1}, 1, -1, 4), -1);
    EXPECT_EQ(step_target({0, 0, 0, 0, 0}, 3, +1, 3), -1);  // the party ends at slot 3
}

// ---------------------------------------------------------------------------------------------
// Blows

TEST(Blows, DamageOverAttackDefenceAndElement) {
    struct Case {
        int member, attribute, element, attack, defence;
        double factor;
        int damage;  // worked out by hand
    };
    // blow_damage truncates multiplier × factor × attack ÷ defence. For the fire row, 2 × 60 ÷ 6 =
    // 20; for the ice row, 0.25 × 60 ÷ 6 = 2.5, which gives 2.
    const Case cases[] = {
        // Normal blows (attribute 0, factor 1): attack ÷ defence, truncated.
        {0, 0, 0, 16, 4, 1, 4},      // level-1 hero, bare hands, on a red slime
        {0, 0, 0, 26, 4, 1, 6},      // with the butterfly knife: 6.5
        {0, 0, 0, 20, 30, 1, 0},     // too weak: 0, shown as 0
        {0, 0, 0, 45, 5, 1, 9},      // a goblin's blow on defence 5
        {0, 0, 0, 1000, 16, 1, 62},  // 62.5
        // Metal (element 8) takes a quarter.
        {0, 0, 8, 400, 50, 1, 2},
        {0, 0, 8, 201, 50, 1, 1},  // 1.005: the metal slime falls
        {0, 0, 8, 199, 50, 1, 0},  // 0.995
        // Member 1's bare blows on elements 5, 9, 10; the others' count whole.
        {1, 0, 5, 30, 5, 1, 3},
        {1, 0, 9, 31, 5, 1, 3},
        {1, 0, 10, 30, 5, 1, 3},
        {0, 0, 5, 30, 5, 1, 6},
        {1, 0, 0, 30, 5, 1, 6},
        // Bullets, the arm saw (2.5) and the arm pick (4.5).
        {2, 4, 8, 120, 10, 1, 6},
        {2, 5, 7, 100, 16, 2.5, 31},  // 2 × 15.625
        {2, 5, 6, 100, 16, 2.5, 7},   // 0.5 × 15.625
        {2, 5, 0, 100, 16, 2.5, 15},
        {2, 6, 3, 50, 9, 4.5, 50},  // 2 × 4.5 × 50 ÷ 9, exactly 50
        {2, 6, 0, 50, 9, 4.5, 25},
        // Technique factors are exact: 1.7 × 70 ÷ 17 is 7, 1.75 × 12 ÷ 7 is 3.
        {0, 0, 0, 70, 17, 1.7, 7},
        {0, 0, 0, 12, 7, 1.75, 3},
        {0, 0, 0, 45, 16, 1.5, 4},   // 4.21875
        {1, 0, 0, 100, 30, 1.1, 3},  // the dash: 3.666
        {1, 0, 0, 100, 30, 1.3, 4},  // the jump: 4.333
        {3, 0, 8, 300, 20, 3, 11},   // 0.25 × 45
        // Fire, ice and lightning rows are in the table too.
        {0, 1, 2, 60, 6, 1, 20},
        {0, 3, 3, 60, 6, 1, 2},
        // A defence below 1 counts as 1.
        {0, 0, 0, 7, 0, 1, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(blow_damage(c.attack, c.defence, c.factor,
                              damage_multiplier(c.member, c.attribute, c.element)),
                  c.damage)
            << "member " << c.member << " attribute " << c.attribute << " element " << c.element
            << ": " << c.factor << " x " << c.attack << " / " << c.defence;
    }
}

// Builds the five enemy slots fresh for each call, so that the damage from one case never carries
// into the next.
Side enemy_side() {
    Side s;
    s.hp = {0, 30, 100, 3, 50};
    s.condition = {7, 0, 5, 4, 6};  // empty, standing, stone, asleep, knocked out
    s.defence = {0, 5, 5, 5, 5};
    s.element = {0, 8, 0, 0, 0};  // slot 1 is metal
    return s;
}

TEST(Blows, OneEnemyIsHitOrMissedAndMayFall) {
    struct Case {
        const char* what;
        int target;
        double draw;
        int amount, hp, condition;
    };
    // damage_enemies takes a target of 1 to 5 for slots 0 to 4, or 6 for the whole group, then a
    // factor and an attack of 40, which meets defence 5. A single blow draws one number. On a
    // miss, hit_amount holds kMiss, the hit points stay as they were and hit_flag still marks the
    // slot.
    const Case cases[] = {
        {"metal takes a quarter", 2, kLands, 2, 28, 0},  // 0.25 × 40 ÷ 5
        {"a roll below 10 misses", 2, kMisses, kMiss, 30, 0},
        {"falls at 0", 4, kLands, 8, 0, 6},
        {"the last roll lands", 4, 0.9999, 8, 0, 6},
    };
    for (const Case& c : cases) {
        Script s{c.draw};
        const Damage d = damage_enemies(enemy_side(), c.target, 1, 0, 0, 40, s);
        const auto t = static_cast<std::size_t>(c.target - 1);
        EXPECT_EQ(d.hit_amount[t], c.amount) << c.what;
        EXPECT_EQ(d.hp[t], c.hp) << c.what;
        EXPECT_EQ(d.condition[t], c.condition) << c.what;
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(d.hit_flag[i], i == t ? 1 : 0) << c.what;
            if (i != t) {
                EXPECT_EQ(d.hp[i], enemy_side().hp[i]) << c.what;
            }
        }
        EXPECT_EQ(s.drawn(), 1u);
    }
    // An empty slot is never struck.
    Script none{};
    // Target 1 is the empty slot 0: nothing is marked, its condition stays 7, and the empty script
    // is never drawn on.
    const Damage d = damage_enemies(enemy_side(), 1, 1, 0, 0, 40, none);
    EXPECT_EQ(d.hit_flag, (std::array{0, 0, 0, 0, 0}));
    EXPECT_EQ(d.condition[0], 7);
}

TEST(Blows, AGroupBlowHitsEveryStandingEnemyWithoutMissOrMultiplier) {
    Script none{};  // no roll
    // Target 6 hits slots 1 and 3, since asleep counts as standing, for 1.5 × 40 ÷ 5 = 12 each.
    // Slot 3's 3 hit points drop to 0 and it is knocked out; the stone, knocked-out and empty
    // slots are left alone.
    const Damage d = damage_enemies(enemy_side(), 6, 1.5, 0, 0, 40, none);
    EXPECT_EQ(d.hit_flag, (std::array{0, 1, 0, 1, 0}));
    EXPECT_EQ(d.hit_amount, (std::array{0, 12, 0, 12, 0}));  // metal takes the whole 12
    EXPECT_EQ(d.hp, (std::array{0, 18, 100, 0, 50}));
    EXPECT_EQ(d.condition, (std::array{7, 0, 5, 6, 6}));
}

TEST(Blows, AnEnemyStrikesOneMemberOrAll) {
    // On the party side, targets 1 to 4 are members 0 to 3, 5 is the whole group and 6 names slot
    // 4.
    Side party;
    party.hp = {40, 5, 0, 60, 0};
    party.condition = {0, 1, 6, 5, 7};
    party.defence = {20, 20, 20, 30, 0};
    {
        Script s{kLands};
        // 180 ÷ defence 20 = 9 takes member 1 from 5 hit points to 0, which knocks it out.
        const Damage d = damage_party(party, 2, 1, 180, s);  // a great bird on member 1
        EXPECT_EQ(d.hit_flag, (std::array{0, 1, 0, 0, 0}));
        EXPECT_EQ(d.hit_amount[1], 9);
        EXPECT_EQ(d.hp[1], 0);
        EXPECT_EQ(d.condition[1], 6);
    }
    {
        Script s{kMisses};
        const Damage d = damage_party(party, 1, 1, 180, s);
        EXPECT_EQ(d.hit_amount[0], kMiss);
        EXPECT_EQ(d.hp[0], 40);
    }
    {
        Script none{};
        const Damage d = damage_party(party, 5, 1.7, 180, none);  // 1.7 × 9 = 15.3
        // Only members 0 and 1 stand: member 2 is knocked out, member 3 is stone and slot 4 is
        // empty.
        EXPECT_EQ(d.hit_flag, (std::array{1, 1, 0, 0, 0}));
        EXPECT_EQ(d.hit_amount, (std::array{15, 15, 0, 0, 0}));
        EXPECT_EQ(d.hp, (std::array{25, 0, 0, 60, 0}));
        EXPECT_EQ(d.condition, (std::array{0, 6, 6, 5, 7}));
    }
    // Slot 4 is no member.
    Script none{};
    EXPECT_EQ(damage_party(party, 6, 1, 180, none).hit_flag, (std::array{0, 0, 0, 0, 0}));
}

TEST(Blows, OneSingleBlowInTenMissesOverManyRolls) {
    Random r;
    r.seed(5);
    Side one;
    one.hp = {0, 1000000, 0, 0, 0};
    one.condition = {7, 0, 7, 7, 7};
    one.defence = {1, 1, 1, 1, 1};
    // The target has a million hit points, so it never falls and every one of the 20000 single
    // blows is rolled. About a tenth, 2000, should miss, and 200 is close to five standard
    // deviations of that count (about 42).
    int misses = 0;
    for (int i = 0; i < 20000; ++i) {
        misses += damage_enemies(one, 2, 1, 0, 0, 1, r).hit_amount[1] == kMiss ? 1 : 0;
    }
    EXPECT_NEAR(misses, 2000, 200);
}

// ---------------------------------------------------------------------------------------------
// Recovery

Party hurt_party() {
    // A fresh copy is built for every call, so each recovery case starts from the same hurt party.
    Party p;
    p[0] = {47, 50, 10, 40, 0, 0};  // 3 below its maximum
    p[1] = {20, 50, 40, 40, 1, 1};  // poisoned and confused
    p[2] = {0, 60, 5, 30, 6, 0};    // knocked out
    p[3] = {30, 50, 0, 30, 5, 0};   // stone
    return p;
}

TEST(Recovery, EachKindOnItsTarget) {
    struct Case {
        const char* what;
        int kind, target;
        std::array<int, 4> hp, mp, condition, confused, flags;
        bool numbers, shows_mp;
        int technique;
    };
    // recover_party takes a kind and a target, where target n is member n - 1, and caps every gain
    // at the member's maximum. The healing kinds pass over knocked-out and stone members. The
    // revival kinds bring a knocked-out member back at full hit points, and kind 24 breaks stone.
    // heal_flag marks who got points, and in these cases charge_technique equals the kind for
    // kinds 2, 4, 7 and 14 and is 0 for the rest.
    const Case cases[] = {
        {"healing 50 on one 3 short shows 3",
         2,
         1,
         {50, 20, 0, 30},
         {10, 40, 5, 0},
         {0, 1, 6, 5},
         {0, 1, 0, 0},
         {1, 0, 0, 0},
         true,
         false,
         2},
        {"healing for all reaches the standing",
         4,
         1,
         {50, 30, 0, 30},
         {10, 40, 5, 0},
         {0, 1, 6, 5},
         {0, 1, 0, 0},
         {1, 1, 0, 0},
         true,
         false,
         4},
        {"refresh fills one",
         7,
         2,
         {47, 50, 0, 30},
         {10, 40, 5, 0},
         {0, 1, 6, 5},
         {0, 1, 0, 0},
         {0, 1, 0, 0},
         true,
         false,
         7},
        {"holy water shows magic points",
         18,
         1,
         {47, 20, 0, 30},
         {30, 40, 5, 0},
         {0, 1, 6, 5},
         {0, 1, 0, 0},
         {1, 0, 0, 0},
         true,
         true,
         0},
        {"the antidote leaves confusion",
         21,
         2,
         {47, 20, 0, 30},
         {10, 40, 5, 0},
         {0, 0, 6, 5},
         {0, 1, 0, 0},
         {0, 0, 0, 0},
         false,
         false,
         0},
        {"the special juice cures both",
         23,
         2,
         {47, 20, 0, 30},
         {10, 40, 5, 0},
         {0, 0, 6, 5},
         {0, 0, 0, 0},
         {0, 0, 0, 0},
         false,
         false,
         0},
        {"the golden nail breaks stone",
         24,
         4,
         {47, 20, 0, 30},
         {10, 40, 5, 0},
         {0, 1, 6, 0},
         {0, 1, 0, 0},
         {0, 0, 0, 0},
         false,
         false,
         0},
        {"revival brings back at full",
         14,
         3,
         {47, 20, 60, 30},
         {10, 40, 5, 0},
         {0, 1, 0, 5},
         {0, 1, 0, 0},
         {0, 0, 0, 0},
         false,
         false,
         14},
        {"the revival drug too",
         26,
         3,
         {47, 20, 60, 30},
         {10, 40, 5, 0},
         {0, 1, 0, 5},
         {0, 1, 0, 0},
         {0, 0, 0, 0},
         false,
         false,
         0},
        // The full cure revives with the points it gives, so nobody stands at 0.
        {"the full cure on the fallen",
         27,
         3,
         {47, 20, 60, 30},
         {10, 40, 30, 0},
         {0, 1, 0, 5},
         {0, 1, 0, 0},
         {0, 0, 1, 0},
         true,
         false,
         0},
        {"the tape restores everybody",
         28,
         1,
         {50, 50, 60, 50},
         {40, 40, 30, 30},
         {0, 0, 0, 0},
         {0, 0, 0, 0},
         {1, 1, 1, 1},
         true,
         false,
         0},
        {"an unknown kind does nothing",
         12,
         1,
         {47, 20, 0, 30},
         {10, 40, 5, 0},
         {0, 1, 6, 5},
         {0, 1, 0, 0},
         {0, 0, 0, 0},
         false,
         false,
         0},
        {"a target outside the party",
         2,
         6,
         {47, 20, 0, 30},
         {10, 40, 5, 0},
         {0, 1, 6, 5},
         {0, 1, 0, 0},
         {0, 0, 0, 0},
         true,
         false,
         2},
    };
    // Besides the listed fields, every case checks that no member ends above its maximum hit or
    // magic points.
    for (const Case& c : cases) {
        const Recovery r = recover_party(hurt_party(), c.kind, c.target);
        std::array<int, 4> hp{}, mp{}, condition{}, confused{};
        for (std::size_t m = 0; m < 4; ++m) {
            hp[m] = r.party[m].hp;
            mp[m] = r.party[m].mp;
            condition[m] = r.party[m].condition;
            confused[m] = r.party[m].confused;
            EXPECT_LE(hp[m], r.party[m].max_hp) << c.what;
            EXPECT_LE(mp[m], r.party[m].max_mp) << c.what;
        }
        EXPECT_EQ(hp, c.hp) << c.what;
        EXPECT_EQ(mp, c.mp) << c.what;
        EXPECT_EQ(condition, c.condition) << c.what;
        EXPECT_EQ(confused, c.confused) << c.what;
        EXPECT_EQ(r.heal_flag, c.flags) << c.what;
        EXPECT_EQ(r.numbers, c.numbers) << c.what;
        EXPECT_EQ(r.shows_mp, c.shows_mp) << c.what;
        EXPECT_EQ(r.charge_technique, c.technique) << c.what;
    }
    // The numbers are the points given.
    EXPECT_EQ(recover_party(hurt_party(), 2, 1).hp_gain, (std::array{3, 0, 0, 0}));
    EXPECT_EQ(recover_party(hurt_party(), 19, 1).mp_gain, (std::array{30, 0, 0, 0}));
    EXPECT_EQ(recover_party(hurt_party(), 28, 1).hp_gain, (std::array{3, 30, 60, 20}));
}

TEST(Recovery, GroupKindsAimAtEverybody) {
    // recovery_target turns the group kinds 4, 5, 6 and 28 into target 6, everybody, and leaves
    // the chosen target in place for the other kinds.
    const std::pair<int, int> cases[] = {{4, 6}, {5, 6}, {6, 6}, {28, 6}, {8, 2}, {1, 2}, {15, 2}};
    for (const auto& [kind, target] : cases) EXPECT_EQ(recovery_target(kind, 2), target) << kind;
    // recovery_kind also carries a sound number for each kind.
    EXPECT_EQ(recovery_kind(9).sound, 36);
    EXPECT_EQ(recovery_kind(19).sound, 9);
    EXPECT_EQ(recovery_kind(27).sound, 8);
}

TEST(Recovery, CappedGainsNeverPassTheMaximum) {
    // capped_gain gives min(amount, maximum - current) for each member, so 60 against a maximum of
    // 50 gives 0, never a negative gain.
    EXPECT_EQ(capped_gain(std::array{47, 50, 0, 60}, std::array{50, 50, 60, 50}, 50),
              (std::array{3, 0, 50, 0}));
    // An amount of 9999 gives 9999 - 1 = 9998 and 10 - 2 = 8; the result has as many entries as
    // its inputs.
    EXPECT_EQ(capped_gain(std::array{1, 2}, std::array{9999, 10}, 9999), (std::array{9998, 8}));
}

TEST(Recovery, EnemiesHealOneOrEveryStanding) {
    // recover_enemies takes hit points, maxima, conditions, a kind and a target, where target n is
    // slot n - 1 and 6 is every standing slot. Stone (5), knocked-out (6) and empty (7) slots gain
    // nothing, while an asleep slot (4) does.
    const std::array hp{0, 80, 10, 0, 95};
    const std::array max{0, 100, 100, 100, 100};
    const std::array condition{7, 0, 4, 6, 5};
    {
        // Kind 2 on slot 1 lifts 80 to the maximum of 100, a gain of 20.
        const EnemyRecovery r = recover_enemies(hp, max, condition, 2, 2);
        EXPECT_EQ(r.hp, (std::array{0, 100, 10, 0, 95}));
        EXPECT_EQ(r.enemy_hp_gain, (std::array{0, 20, 0, 0, 0}));
        EXPECT_EQ(r.heal_flag, (std::array{0, 1, 0, 0, 0}));
    }
    {
        // Kind 4 on everybody adds 10 to slots 1 and 2, taking 80 to 90 and 10 to 20.
        const EnemyRecovery r = recover_enemies(hp, max, condition, 4, 6);
        EXPECT_EQ(r.hp, (std::array{0, 90, 20, 0, 95}));
        EXPECT_EQ(r.heal_flag, (std::array{0, 1, 1, 0, 0}));
    }
    // Kind 3 on slot 2 fills its 10 hit points up to 100.
    EXPECT_EQ(recover_enemies(hp, max, condition, 3, 3).hp[2], 100);
    // Kind 6 changes nothing here.
    EXPECT_EQ(recover_enemies(hp, max, condition, 6, 2).hp, hp);
}

TEST(Recovery, CompleteRecoveryCuresEverythingButAnAbsentMember) {
    Party p = hurt_party();
    // Condition 7 marks an absent member. complete_recovery fills every member's points and clears
    // confusion, but leaves that condition as it is, while the knocked-out member 2 stands again.
    p[3].condition = 7;
    const Party r = complete_recovery(p);
    for (std::size_t m = 0; m < 4; ++m) {
        EXPECT_EQ(r[m].hp, r[m].max_hp);
        EXPECT_EQ(r[m].mp, r[m].max_mp);
        EXPECT_EQ(r[m].confused, 0);
    }
    EXPECT_EQ(r[2].condition, 0);  // knocked out: back
    EXPECT_EQ(r[3].condition, 7);
}

// ---------------------------------------------------------------------------------------------
// Victory

TEST(Victory, SpoilsCountEveryEnemyPresentFallenOrNot) {
    // Every enemy slot not at condition 7 counts, knocked out or stone alike: 32 + 48 + 32 = 112
    // money and 10 + 15 + 10 = 35 experience, while the 999s in the empty slots are ignored.
    const Spoils s =
        victory_spoils({7, 6, 5, 6, 7}, {999, 32, 48, 32, 999}, {999, 10, 15, 10, 999});
    EXPECT_EQ(s.money, 112);
    EXPECT_EQ(s.exp, 35);
    // add_money stops at 2147483647, the largest int, instead of wrapping, so 2147483000 + 5000 is
    // capped there.
    EXPECT_EQ(party::add_money(128, 112), 240);
    EXPECT_EQ(party::add_money(2147483000, 5000), 2147483647);
}

TEST(Victory, ExperienceIsSharedAmongTheStanding) {
    struct Case {
        std::array<int, 4> condition;
        int party_size, won, sharers, share;
    };
    // share_count counts the first party_size members that are not at condition 5 or 6.
    // experience_share divides and truncates, so 35 ÷ 4 = 8.75 gives 8, and it gives 0 when nobody
    // shares.
    const Case cases[] = {
        {{0, 0, 0, 0}, 4, 35, 4, 8},       // 8.75
        {{0, 6, 0, 5}, 4, 35, 2, 17},      // the fallen and the stone take no share
        {{4, 1, 3, 2}, 4, 100, 4, 25},     // asleep, poisoned, paralysed, silenced all share
        {{6, 6, 6, 0}, 4, 5555, 1, 5555},  // the last one standing takes it all
        {{0, 0, 0, 0}, 2, 35, 2, 17},      // only the party's members count
        {{6, 6, 6, 6}, 4, 35, 0, 0},       // nobody to share with
    };
    for (const Case& c : cases) {
        const int n = share_count(c.condition, c.party_size);
        EXPECT_EQ(n, c.sharers);
        EXPECT_EQ(experience_share(c.won, n), c.share);
    }
}

// learn_level columns of members 0..3.
constexpr std::array<int, kLearnSlots> kLearn0 = {5, 10, 15, 20, 25, 30, 45, 50, 9999};
// The level at which each technique slot is learned; 9999 stays above the level cap of 64, and a 0
// never matches a level reached by going up, which is always 2 or more.
constexpr std::array<int, kLearnSlots> kLearn1 = {5, 10, 15, 20, 25, 30, 45, 50, 9999};
constexpr std::array<int, kLearnSlots> kLearn2 = {0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<int, kLearnSlots> kLearn3 = {0, 10, 15, 20, 25, 30, 45, 50, 9999};
// Indexed by member, so each case picks its own column.
constexpr std::array<const std::array<int, kLearnSlots>*, 4> kLearn = {&kLearn0, &kLearn1, &kLearn2,
                                                                       &kLearn3};

TEST(Victory, LevelsAndTechniquesFromAShare) {
    struct Case {
        const char* what;
        int member, level, experience, next, condition, share;
        LevelGain gain;
    };
    // award_experience adds the share unless the member is at condition 5 or 6, then goes up at
    // most one level when experience reaches next, with a new next and the learn slot equal to the
    // new level, or -1. Stored experience still raises a fallen member. At level 64, experience
    // becomes -9999 and no level is gained.
    const Case cases[] = {
        {"a first level", 0, 1, 0, 50, 0, 60, {60, 2, 100, true, -1}},
        {"exactly the threshold", 1, 1, 40, 55, 0, 15, {55, 2, 105, true, -1}},
        {"one short", 1, 1, 40, 55, 0, 14, {54, 1, 55, false, -1}},
        {"fallen: no share", 0, 1, 0, 50, 6, 60, {0, 1, 50, false, -1}},
        {"stone: no share", 0, 1, 0, 50, 5, 60, {0, 1, 50, false, -1}},
        {"one level a battle, the rest waits", 0, 1, 0, 50, 0, 10000, {10000, 2, 100, true, -1}},
        {"the rest counts for a fallen member",
         0,
         2,
         10000,
         100,
         6,
         500,
         {10000, 3, 200, true, -1}},
        {"a technique at level 5", 0, 4, 190, 200, 0, 10, {200, 5, 400, true, 0}},
        {"member 1 at 45", 1, 44, 0, 0, 0, 1, {1, 45, 2200, true, 6}},
        {"member 3 learns two at 10", 3, 9, 0, 0, 0, 1, {1, 10, 450, true, 1}},
        {"member 3 never at level 0 or 1", 3, 1, 0, 0, 0, 1, {1, 2, 50, true, -1}},
        {"member 2 learns nothing by level", 2, 4, 0, 0, 0, 1, {1, 5, 200, true, -1}},
        {"63 still reaches 64", 0, 63, 200000, 199950, 0, 100, {200100, 64, 203100, true, -1}},
        {"64: experience is full", 0, 64, 203100, 203100, 0, 100, {-9999, 64, 203100, false, -1}},
        {"64 and fallen: full too", 2, 64, -9029, 0, 6, 0, {-9999, 64, 0, false, -1}},
    };
    for (const Case& c : cases) {
        const LevelGain g = award_experience(c.member, c.level, c.experience, c.next, c.condition,
                                             c.share, *kLearn[static_cast<std::size_t>(c.member)]);
        EXPECT_EQ(g.experience, c.gain.experience) << c.what;
        EXPECT_EQ(g.level, c.gain.level) << c.what;
        EXPECT_EQ(g.next_level_exp, c.gain.next_level_exp) << c.what;
        EXPECT_EQ(g.level_up, c.gain.level_up) << c.what;
        EXPECT_EQ(g.learned_slot, c.gain.learned_slot) << c.what;
    }
    // Member 2 skips the learn levels even where its column would match.
    const std::array<int, kLearnSlots> matching = {5, 0, 0, 0, 0, 0, 0, 0, 9999};
    // With the same matching column, member 0 learns slot 0 at level 5 and member 2 does not.
    EXPECT_EQ(award_experience(2, 4, 0, 0, 0, 1, matching).learned_slot, -1);
    EXPECT_EQ(award_experience(0, 4, 0, 0, 0, 1, matching).learned_slot, 0);
}

TEST(Victory, AWholeBattlesSharesWithAFallenMember) {
    // Three red slimes beaten by a level-1 party whose member 2 fell: 30 experience over three.
    const Spoils s = victory_spoils({7, 6, 6, 6, 7}, {0, 32, 32, 32, 0}, {0, 10, 10, 10, 0});
    const std::array<int, 4> condition = {0, 0, 6, 0};
    const int share = experience_share(s.exp, share_count(condition, 4));
    ASSERT_EQ(share, 10);
    const std::array<int, 4> exp = {45, 0, 55, 69};
    const std::array<int, 4> next = {50, 55, 60, 70};
    const std::array<LevelGain, 4> expected = {{
        {55, 2, 100, true, -1},
        {10, 1, 55, false, -1},
        {55, 1, 60, false, -1},  // fallen: nothing, no level
        {79, 2, 120, true, -1},
    }};
    // Member 0 reaches 55 against 50 and member 3 reaches 79 against 70, so each goes up to level
    // 2; member 1's 10 stays under 55, and the fallen member 2 keeps its 55, under its 60.
    for (int m = 0; m < 4; ++m) {
        const auto i = static_cast<std::size_t>(m);
        const LevelGain g =
            award_experience(m, 1, exp[i], next[i], condition[i], share, *kLearn[i]);
        EXPECT_EQ(g.experience, expected[i].experience) << m;
        EXPECT_EQ(g.level, expected[i].level) << m;
        EXPECT_EQ(g.next_level_exp, expected[i].next_level_exp) << m;
        EXPECT_EQ(g.level_up, expected[i].level_up) << m;
    }
}

}  // namespace
