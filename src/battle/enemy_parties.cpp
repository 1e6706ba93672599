/*
 * Builds the table of encounter zones: each zone's background number, how many parties can be met,
 * and up to ten parties of enemy kinds in slots 1..3. Only zones 0..18 are filled; the rest stay
 * empty. Lookups by zone or boss number fall back to an empty zone, no music or scene 0 outside
 * their range.
 */
#include "battle/enemy_parties.h"

namespace battle {

namespace {

// A party as slot 1 / slot 2 / slot 3; the outer slots 0 and 4 are never filled.
constexpr EnemyParty p(int s1, int s2, int s3) {
    // Slots 0 and 4 are left 0, so p(0, 6, 0) puts kind 6 alone in slot 2, the middle of the three
    // used slots.
    return {0, static_cast<std::uint8_t>(s1), static_cast<std::uint8_t>(s2),
            static_cast<std::uint8_t>(s3), 0};
}

// Zones 2 and 18 (the valley and the desert) meet the same parties.
constexpr std::array<EnemyParty, kZonePartyRows> kValleyParties = {
    p(0, 6, 0), p(0, 6, 6), p(0, 8, 0), p(0, 6, 8), p(0, 9, 0)};

// Starts from value-initialised zones, so zones 19..30 and every unlisted party row stay all zero,
// with party_count 0.
constexpr std::array<Zone, kZoneCount> make_zones() {
    std::array<Zone, kZoneCount> z{};
    // Random encounters.
    z[0] = {2, 5, {p(0, 1, 0), p(0, 1, 1), p(1, 1, 1), p(0, 2, 0), p(1, 2, 1)}};
    z[1] = {1, 6, {p(0, 4, 0), p(0, 4, 4), p(0, 5, 0), p(0, 4, 5), p(0, 7, 0), p(0, 4, 7)}};
    z[2] = {4, 5, kValleyParties};
    z[3] = {5,
            8,
            {p(0, 11, 0), p(0, 11, 11), p(0, 11, 14), p(0, 13, 0), p(0, 13, 13), p(0, 12, 0),
             p(0, 11, 12), p(0, 14, 0)}};
    z[4] = {
        3,
        7,
        {p(0, 3, 0), p(3, 3, 3), p(0, 16, 0), p(0, 16, 3), p(0, 20, 16), p(3, 20, 16), p(0, 3, 3)}};
    z[5] = {5, 5, {p(0, 26, 0), p(0, 27, 0), p(0, 26, 26), p(0, 26, 27), p(26, 27, 26)}};
    z[6] = {2, 5, {p(0, 8, 0), p(0, 15, 0), p(14, 15, 0), p(14, 15, 14), p(0, 8, 15)}};
    z[7] = {7,
            7,
            {p(0, 19, 0), p(0, 21, 0), p(0, 21, 21), p(0, 22, 0), p(0, 22, 22), p(0, 21, 22),
             p(21, 22, 19)}};
    // Zones 8 and 9 belong to no map.
    z[8] = {
        5, 6, {p(0, 10, 0), p(0, 18, 0), p(0, 20, 0), p(10, 18, 18), p(0, 20, 18), p(20, 18, 20)}};
    z[9] = {6,
            7,
            {p(0, 19, 0), p(0, 21, 0), p(0, 21, 21), p(0, 22, 0), p(0, 22, 22), p(0, 21, 22),
             p(19, 21, 22)}};
    // The boss battles: only party 0 is ever fought.
    z[10] = {5, 1, {p(0, 24, 0)}};
    z[11] = {3, 1, {p(0, 30, 0)}};
    z[12] = {3, 1, {p(0, 31, 0)}};
    z[13] = {3, 1, {p(0, 17, 0)}};
    z[14] = {5, 1, {p(0, 23, 0)}};
    z[15] = {5, 1, {p(0, 25, 28)}};
    z[16] = {2, 3, {p(0, 29, 0), p(0, 31, 0), p(0, 30, 31)}};  // parties 1 and 2: never chosen
    z[17] = {5, 1, {p(0, 32, 0)}};
    // Same parties as zone 2, but with background 8 instead of 4.
    z[18] = {8, 5, kValleyParties};
    return z;
}

}  // namespace

const std::array<Zone, kZoneCount> kZones = make_zones();

const Zone& zone(int z) {
    static const Zone kNone{};
    // A static empty zone is returned by reference, so callers can read it like any table row.
    if (z < 0 || z >= kZoneCount) return kNone;
    return kZones[static_cast<std::size_t>(z)];
}

std::string battle_bg_file(int z) {
    // Example: zone 3 has background 5, giving graphic\bg\bg5. with its trailing dot; a zone out
    // of range gives bg0.
    return "graphic\\bg\\bg" + std::to_string(zone(z).background) + ".";
}

// Indexed by boss_id directly: index 0 and bosses 2 and 6 play the ordinary battle music, and
// bosses 1 and 7 share boss1.
std::string_view battle_music(int boss_id) {
    static constexpr std::array<std::string_view, kBossCount + 1> kMusic = {
        "midi\\battle.", "midi\\boss1.",  "midi\\battle.", "midi\\boss3.", "midi\\boss2.",
        "midi\\boss4.",  "midi\\battle.", "midi\\boss1.",  "midi\\final."};
    if (boss_id < 0 || boss_id > kBossCount) return {};
    return kMusic[static_cast<std::size_t>(boss_id)];
}

int boss_victory_scene(int boss_id) {
    // Boss 1 leads to scene 100 and boss 2 to scene 16; index 0 gives 0, the return to the field.
    static constexpr std::array<int, kBossCount + 1> kScenes = {0, 100, 16, 20, 66, 70, 79, 81, 90};
    if (boss_id < 0 || boss_id > kBossCount) return 0;
    return kScenes[static_cast<std::size_t>(boss_id)];
}

}  // namespace battle
