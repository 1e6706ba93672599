// The members' statistics by level.
#include "party/growth.h"

#include <algorithm>
#include <array>

#include "frame/game.h"
#include "party/master_tables.h"
#include "party/party.h"

namespace party {

namespace {

// Growth by level, per member: value = per_level * (level - 1) + base.
struct Growth {
    int per_level;
    std::array<int, kMembers> base;  // members 0..3
};
// For example, member 2's attack at level 10 is 8 * 9 + 26 = 98.
constexpr Growth kMaxHp{8, {32, 32, 32, 32}};
constexpr Growth kAttack{8, {16, 12, 26, 14}};
constexpr Growth kDefence{4, {16, 12, 26, 16}};
constexpr Growth kAgility{4, {16, 16, 12, 26}};
constexpr Growth kMaxMp{10, {20, 30, 20, 32}};

std::size_t member_index(int member) {
    return member >= 0 && member < kMembers ? static_cast<std::size_t>(member) : 0;
}

}  // namespace

Stats stats_at(int member, int level) {
    const std::size_t m = member_index(member);
    // Level 0 gives d = 0, the base values. Level 100 gives d = 63, the level-64 values.
    const int d = std::clamp(level, 1, kLastLevel) - 1;
    auto grown = [&](const Growth& g) { return g.per_level * d + g.base[m]; };
    return {grown(kMaxHp), grown(kAttack), grown(kDefence), grown(kAgility), grown(kMaxMp)};
}

std::array<int, 9> learn_levels_of(int member) {
    std::array<int, 9> column{};
    for (std::size_t slot = 0; slot < column.size(); ++slot) {
        // A member outside 0..3 reads member 0's column.
        column[slot] = learn_level()[slot][member_index(member)];
    }
    return column;
}

// Rewrites only the maxima and the three ratings from each member's level.
void 能力設定(Game& g) {
    PartyState& p = g.party;
    for (int m = 0; m < kMembers; ++m) {
        const auto i = static_cast<std::size_t>(m);
        const Stats s = stats_at(m, p.level[i]);
        p.max_hp[i] = s.max_hp;
        p.attack[i] = s.attack;
        p.defence[i] = s.defence;
        p.agility[i] = s.agility;
        p.max_mp[i] = s.max_mp;
    }
}

}  // namespace party
