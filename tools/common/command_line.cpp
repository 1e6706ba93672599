/*
 * Turns argv into a CommandLine. The first word after the program is the command, and each later
 * word is either one of the caller's known flags or a `--key` followed by its value. Anything else
 * rejects the whole line.
 */
#include "common/command_line.h"

#include <algorithm>

namespace tool {

std::string CommandLine::get(const std::string& key, const std::string& def) const {
    const auto it = options.find(key);
    return it == options.end() ? def : it->second;
}

std::optional<CommandLine> parse_command_line(int argc, char** argv,
                                              std::initializer_list<std::string_view> flags) {
    // argv[0] is the program, so fewer than two words means there is no command.
    if (argc < 2) return std::nullopt;
    CommandLine line;
    line.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        // Known flags are matched before the `--` test, so a flag spelled with `--` is taken as a
        // flag and consumes no value.
        if (std::find(flags.begin(), flags.end(), word) != flags.end()) {
            line.flags.insert(word);
        } else if (word.rfind("--", 0) == 0 && i + 1 < argc) {
            // A repeated key keeps its last value. A `--key` in the last position fails the i + 1
            // < argc test and rejects the line.
            line.options[word.substr(2)] = argv[++i];
        } else {
            return std::nullopt;
        }
    }
    return line;
}

}  // namespace tool
