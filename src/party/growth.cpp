// The members' statistics by level, and the place names of the save list.
#include <string>

#include "frame/game.h"
#include "party/party.h"

namespace party {

namespace {

// Growth by level, per member: value = per_level * (level - 1) + base.
struct Growth {
    int per_level;
    std::array<int, 4> base;  // members 0..3
};
constexpr Growth kMaxHp{8, {32, 32, 32, 32}};
constexpr Growth kAttack{8, {16, 12, 26, 14}};
constexpr Growth kDefence{4, {16, 12, 26, 16}};
constexpr Growth kAgility{4, {16, 16, 12, 26}};
constexpr Growth kMaxMp{10, {20, 30, 20, 32}};

int grown(const Growth& g, int member, int level) {
    return g.per_level * (level - 1) + g.base[static_cast<std::size_t>(member)];
}

// Place names by runs of map ids.
struct PlaceRun {
    int first, last;
    const char* name;
};
constexpr PlaceRun kPlaceRuns[] = {
    {1, 1, "森"},
    {2, 2, "廃墟"},
    {3, 3, "洞窟前"},
    {4, 4, "洞窟"},
    {5, 8, "ジャングル"},
    {9, 9, "渓谷"},
    {10, 10, "タワー前"},
    {11, 11, "インカルツァ砂漠"},
    {12, 12, "モルデンテタウン"},
    {13, 13, "神殿前"},
    {14, 17, "神殿"},
    {18, 18, ""},
    {19, 19, "コロラトゥーラ塗料前"},
    {20, 29, "コロラトゥーラ塗料"},
    {30, 30, "海底トンネル"},
    {31, 33, "コロラトゥーラ塗料"},
    {34, 36, "廃船"},
    {37, 37, "海"},
    {38, 38, "コロラトゥーラ塗料"},
    {39, 40, "エルフの森"},
    {41, 41, "プレスティッシンシティ"},
    {42, 42, "海のほとり"},
    {43, 43, "アジト"},
    {44, 46, "城"},
    {47, 47, "アイテム屋"},
    {48, 48, "武器屋"},
    {49, 53, "ホテル"},
    {54, 54, "パブ"},
    {55, 55, "民家"},
    {56, 63, "船室"},
    {64, 64, "船室長"},
    {65, 65, "倉庫"},
    {66, 66, "民家"},
    {67, 67, "鼓家"},
    {68, 79, "スケルツォパレス"},
    {80, 80, "アイテム屋"},
    {81, 81, "武器屋"},
    {82, 86, "ホテル"},
    {87, 87, "スケルツォパレス"},
    {88, 88, "道場"},
    {89, 91, "城"},
    {92, 95, "アジト"},
    {96, 96, "ゲートコントロール城"},
    {97, 97, "火山"},
    {98, 102, "氷の洞窟"},
    {103, 103, "雪山"},
    {104, 104, "コテージ"},
    {105, 120, "タワー"},
    {121, 122, "コロラトゥーラ塗料"},
    {123, 123, "パブ"},
    {124, 124, "タワー"},
};

}  // namespace

void 能力設定(Game& g) {
    PartyState& p = g.party;
    for (int m = 0; m < 4; ++m) {
        const auto i = static_cast<std::size_t>(m);
        const int level = p.level[i];
        p.max_hp[i] = grown(kMaxHp, m, level);
        p.attack[i] = grown(kAttack, m, level);
        p.defence[i] = grown(kDefence, m, level);
        p.agility[i] = grown(kAgility, m, level);
        p.max_mp[i] = grown(kMaxMp, m, level);
    }
}

void fill_location_names(Game& g) {
    for (const PlaceRun& run : kPlaceRuns) {
        for (int id = run.first; id <= run.last; ++id) {
            g.party.location_name[static_cast<std::size_t>(id - 1)] = run.name;
        }
    }
}

}  // namespace party
