// Who is met in each encounter zone: the enemy parties and battle background of every zone, and
// the boss battles.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace battle {

inline constexpr int kZoneCount = 31;      // zones 0..30
inline constexpr int kZonePartyRows = 10;  // parties 0..9 of a zone
inline constexpr int kEnemySlots = 5;      // battle slots 0..4
inline constexpr int kFirstBossZone = 10;  // boss b fights in zone b + 9
inline constexpr int kBossCount = 8;       // bosses 1..8

// The enemy kind in each battle slot, 0 for an empty slot.
using EnemyParty = std::array<std::uint8_t, kEnemySlots>;

struct Zone {
    int background = 0;   // battle background "graphic\bg\bg" + n + "."
    int party_count = 0;  // parties 0 .. count - 1 can be met
    std::array<EnemyParty, kZonePartyRows> parties{};
};

extern const std::array<Zone, kZoneCount> kZones;

// The zone row; an empty zone (no parties, background 0) outside 0..30.
const Zone& zone(int z);

// The battle background's file name of a zone.
std::string battle_bg_file(int z);

// The music of a battle by boss_id (0 a random battle); empty for no music.
std::string_view battle_music(int boss_id);

// The scene of the first scene table that follows a won boss battle; 0 when the party simply
// returns to the field (a random battle, or a boss number outside 1..8).
int boss_victory_scene(int boss_id);

}  // namespace battle
