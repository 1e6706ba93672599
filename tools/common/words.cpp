/*
 * Splits a line into words at ASCII white space, reads one word as an int, and returns the trimmed
 * rest of a line after its first words. All three share is_space, which does not count '\n'.
 */
#include "common/words.h"

#include <charconv>

namespace tool {

namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::vector<std::string_view> words_of(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && is_space(line[i])) ++i;
        std::size_t j = i;
        while (j < line.size() && !is_space(line[j])) ++j;
        // This test drops the empty run that trailing spaces leave behind, so "a  " gives one
        // word.
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

std::optional<int> number_of(std::string_view word) {
    if (word.empty()) return std::nullopt;
    int value = 0;
    const char* last = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), last, value);
    // A ptr short of the end means trailing text, so "3x" stops at 'x' and is refused; an
    // out-of-range value sets ec.
    if (ec != std::errc{} || ptr != last) return std::nullopt;
    return value;
}

std::string rest_after(std::string_view line, std::size_t count) {
    std::size_t i = 0;
    // Each pass skips the spaces before a word and then the word itself. With fewer words than
    // count, i reaches the end and the result is "".
    for (std::size_t t = 0; t < count; ++t) {
        while (i < line.size() && is_space(line[i])) ++i;
        while (i < line.size() && !is_space(line[i])) ++i;
    }
    while (i < line.size() && is_space(line[i])) ++i;
    std::size_t end = line.size();
    while (end > i && is_space(line[end - 1])) --end;
    return std::string(line.substr(i, end - i));
}

}  // namespace tool
