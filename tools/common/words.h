// Reading the tools' line-based text files: the words of a line, a word as a number and the rest
// of a line after its first words.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tool {

// The words of a line: runs of characters between spaces, tabs and other ASCII white space.
std::vector<std::string_view> words_of(std::string_view line);

// The whole word as a decimal number; nothing when any of it is not.
std::optional<int> number_of(std::string_view word);

// The rest of the line after its first count words, without surrounding white space.
std::string rest_after(std::string_view line, std::size_t count);

}  // namespace tool
