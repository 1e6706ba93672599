// The credits shown by the staff roll.
#pragma once

#include <array>
#include <string_view>

namespace extras {

constexpr int kStaffLines = 204;
extern const std::array<std::string_view, kStaffLines> kStaffLineTable;

}  // namespace extras
