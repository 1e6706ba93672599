/*
 * Checks parse_command_line on hand-built argument lists. A full line yields its command, its
 * options and the one known flag, "-v". Lines with no command, an option missing its value, or a
 * stray word yield nothing.
 */
#include "common/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// argv points into the words' own buffers. words is held by value for the whole call, so the
// pointers stay valid while the parser reads them.
std::optional<tool::CommandLine> parse(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    return tool::parse_command_line(static_cast<int>(argv.size()), argv.data(), {"-v"});
}

TEST(CommandLine, ReadsCommandOptionsAndFlags) {
    // "-v" sits between options and is read as a flag, not as the value of the option before it.
    const auto line = parse({"tool", "build", "--content", "c", "-v", "--out", "o"});
    ASSERT_TRUE(line);
    EXPECT_EQ(line->command, "build");
    EXPECT_EQ(line->get("content"), "c");
    EXPECT_EQ(line->get("out"), "o");
    EXPECT_TRUE(line->has("out"));
    EXPECT_FALSE(line->has("cache"));
    EXPECT_EQ(line->get("cache", "none"), "none");
    EXPECT_TRUE(line->flag("-v"));
}

TEST(CommandLine, RefusesWhatItCannotRead) {
    const std::vector<std::vector<std::string>> bad = {
        {"tool"},                        // no command
        {"tool", "build", "--content"},  // an option without its value
        {"tool", "build", "stray"},      // a word that is neither
    };
    // The word count is streamed so that a failure shows which case produced a line.
    for (const auto& words : bad) EXPECT_FALSE(parse(words)) << words.size() << " words";
}

}  // namespace
