// The members' statistics by level.
#include "party/growth.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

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
constexpr Growth kMaxHp{8, {32, 32, 32, 32}};
constexpr Growth kAttack{8, {16, 12, 26, 14}};
constexpr Growth kDefence{4, {16, 12, 26, 16}};
constexpr Growth kAgility{4, {16, 16, 12, 26}};
constexpr Growth kMaxMp{10, {20, 30, 20, 32}};

constexpr std::array<int, kMembers> kFirstThreshold = {50, 55, 60, 70};

std::size_t member_index(int member) {
    return member >= 0 && member < kMembers ? static_cast<std::size_t>(member) : 0;
}

}  // namespace

Stats stats_at(int member, int level) {
    const std::size_t m = member_index(member);
    const int d = std::clamp(level, 1, kLastLevel) - 1;
    auto grown = [&](const Growth& g) { return g.per_level * d + g.base[m]; };
    return {grown(kMaxHp), grown(kAttack), grown(kDefence), grown(kAgility), grown(kMaxMp)};
}

int first_threshold(int member) {
    return kFirstThreshold[member_index(member)];
}

namespace {

// A 32-bit sum that stops at the ends instead of wrapping.
int add32(int a, int b) {
    const std::int64_t total = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

LevelState gain_experience(LevelState s, int won_exp, bool standing) {
    if (s.level >= kLastLevel) {
        s.experience = kFullExperience;
        return s;
    }
    if (standing) s.experience = add32(s.experience, won_exp);
    if (s.experience >= s.next_level_exp) {
        s.next_level_exp = add32(s.next_level_exp, 50 * s.level);
        s.level += 1;
    }
    return s;
}

int magic_count_at(int member, int level, int magic_count) {
    if (member < 0 || member >= kMembers || member == 2) return magic_count;
    for (int slot = 0; slot < kLearnSlots - 1; ++slot) {
        if (level ==
            learn_level()[static_cast<std::size_t>(slot)][static_cast<std::size_t>(member)]) {
            magic_count = slot + 1;
        }
    }
    return magic_count;
}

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
