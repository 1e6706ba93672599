/*
 * Tests the line helpers: words_of splits at ASCII white space including tabs and carriage
 * returns, number_of accepts only a whole signed decimal int, and rest_after trims what follows a
 * given number of words.
 */
#include "common/words.h"

#include <gtest/gtest.h>

namespace {

TEST(Words, SplitAtWhiteSpace) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(tool::words_of("  event 3\t1 1  exit 12\r"),
              (V{"event", "3", "1", "1", "exit", "12"}));
    EXPECT_TRUE(tool::words_of(" \t ").empty());
}

TEST(Words, NumbersAreWholeWords) {
    struct Case {
        const char* word;
        std::optional<int> value;
    };
    const Case cases[] = {{"12", 12},           {"-3", -3},
                          {"", std::nullopt},   {"3x", std::nullopt},
                          {"+4", std::nullopt}, {"99999999999", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(tool::number_of(c.word), c.value) << c.word;
}

TEST(Words, TheRestOfALineIsTrimmed) {
    EXPECT_EQ(tool::rest_after("title  The long road  ", 1), "The long road");
    EXPECT_EQ(tool::rest_after("notes lead c4 d e", 2), "c4 d e");
    EXPECT_EQ(tool::rest_after("map 7", 2), "");
}

}  // namespace
