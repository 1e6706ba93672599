// Key numbers as the game's key handlers know them (the classic virtual-key numbers).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

namespace vk {
constexpr int kEnter = 13;
constexpr int kShift = 16;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
constexpr int kOther = 255;  // a desktop key the game knows only as "another key"
}  // namespace vk

// A key name of the driver's scripts ("Enter", "Left", "A", "Space", or a number) as its key
// number; nothing for an unknown name.
std::optional<int> key_from_name(std::string_view name);
// The script name of a key number.
std::string key_name(int key);

}  // namespace platform
