// The encounter zone of every map: map_zone[map id - 1], -1 for a map without random
// encounters.
#pragma once

#include <array>
#include <cstdint>

namespace field {

inline constexpr int kMapCount = 124;

extern const std::array<std::int8_t, kMapCount> kMapZone;

}  // namespace field
