// A tool's command line: `tool COMMAND [--key value]... [flag]...`.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace tool {

struct CommandLine {
    std::string command;
    std::map<std::string, std::string> options;  // "--key value" as key -> value
    std::set<std::string> flags;                 // the flags given, as written

    bool has(const std::string& key) const { return options.count(key) != 0; }
    // The value of --key, or def when it is not given.
    std::string get(const std::string& key, const std::string& def = "") const;
    bool flag(const std::string& word) const { return flags.count(word) != 0; }
};

// Nothing when there is no command or a word is neither `--key value` nor one of the flags the
// tool knows; the tool then prints its usage.
std::optional<CommandLine> parse_command_line(int argc, char** argv,
                                              std::initializer_list<std::string_view> flags = {});

}  // namespace tool
