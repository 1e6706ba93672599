/*
 * Maps script key names to key numbers and back. kNames is tried first in both directions, then
 * single letters and digits, then plain numbers from 1 to 255.
 */
#include "platform/keys.h"

#include <array>
#include <utility>

#include "platform/text.h"

namespace platform {

namespace {

constexpr std::array<std::pair<std::string_view, int>, 8> kNames{{
    {"Enter", vk::kEnter},
    {"Shift", vk::kShift},
    {"Escape", vk::kEscape},
    {"Space", vk::kSpace},
    {"Left", vk::kLeft},
    {"Up", vk::kUp},
    {"Right", vk::kRight},
    {"Down", vk::kDown},
}};

}  // namespace

std::optional<int> key_from_name(std::string_view name) {
    for (const auto& [n, k] : kNames) {
        if (n == name) return k;
    }
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'A' && c <= 'Z') return c;
        // A lowercase letter gives the uppercase code, so "a" and "A" both give 65.
        if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
        if (c >= '0' && c <= '9') return c;
    }
    int value = 0;
    // A number is accepted when parse_whole reads it and it lies from 1 to 255; "0" and "300" give
    // nothing.
    if (parse_whole(name, value) && value > 0 && value < 256) {
        return value;
    }
    return std::nullopt;
}

std::string key_name(int key) {
    for (const auto& [n, k] : kNames) {
        if (k == key) return std::string(n);
    }
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
        return std::string(1, static_cast<char>(key));
    }
    // Any key without a name comes back as its decimal number, for example 112 as "112", which
    // key_from_name reads back to the same key.
    return std::to_string(key);
}

}  // namespace platform
