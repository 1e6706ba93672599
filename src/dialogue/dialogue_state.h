// Dialogue and selection: the message windows and the menus.
#pragma once

#include <string>

namespace dialogue {

struct DialogueState {
    int select_context = 0;  // which menu the router serves
    std::string message_line;  // the line last prepared for the lower window
};

}  // namespace dialogue
