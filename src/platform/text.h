// Text encodings. Files on disk are Shift-JIS (the CP932 variant, which has ①, ～ and －
// and keeps 0x5C a backslash); in memory every string is UTF-8, walked one character at a time.
#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Conversions; nothing when the input holds a byte sequence the other side cannot represent.
std::optional<std::string> sjis_to_utf8(std::string_view sjis);
std::optional<std::string> utf8_to_sjis(std::string_view utf8);

// Length in bytes of the UTF-8 character that starts with byte b (1 for a stray byte).
inline std::size_t utf8_length(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 1;
}

// Reads the whole of s as one number into value; false, with value untouched, when s is empty or
// holds anything else.
template <typename T>
bool parse_whole(std::string_view s, T& value) {
    T v{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    value = v;
    return true;
}

// The lines of a text: split at each "\n", one "\r" before it dropped with it, nothing else
// touched; a last line without its end still counts.
std::vector<std::string_view> split_lines(std::string_view text);

// The characters of a UTF-8 string, each as a view into it.
std::vector<std::string_view> utf8_chars(std::string_view s);
// Number of characters.
std::size_t utf8_count(std::string_view s);
// The first n characters.
std::string_view utf8_prefix(std::string_view s, std::size_t n);
// The code point of a one-character string (0 for an empty one).
char32_t utf8_decode(std::string_view ch);
std::string utf8_encode(char32_t cp);

// Walks a UTF-8 string character by character.
class Utf8Walker {
  public:
    explicit Utf8Walker(std::string_view s) : s_(s) {}
    bool done() const { return pos_ >= s_.size(); }
    std::string_view next() {
        std::size_t n = utf8_length(static_cast<unsigned char>(s_[pos_]));
        if (pos_ + n > s_.size()) n = s_.size() - pos_;
        const std::string_view ch = s_.substr(pos_, n);
        pos_ += n;
        return ch;
    }

  private:
    std::string_view s_;
    std::size_t pos_ = 0;
};

}  // namespace platform
