// Dialogue and selection: the message windows and the menus.
#pragma once

#include <array>
#include <string>

namespace dialogue {

constexpr int kScenarioLines = 201;  // lines 0..200
constexpr int kScenarioCount = 31;   // scenarios 0..30

struct DialogueState {
    int select_context = 0;  // which menu the router serves
    std::string message_line;  // the line last prepared for the lower window
    // The story's lines, [line][scenario].
    std::array<std::array<std::string, kScenarioCount>, kScenarioLines> scenario_text;
};

}  // namespace dialogue
