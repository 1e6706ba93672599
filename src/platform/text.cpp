/*
 * Converts between CP932 and UTF-8 through iconv, and handles UTF-8 one character at a time.
 * convert grows its output until iconv has taken all the input, and gives no result on an
 * unconvertible or truncated sequence. The UTF-8 helpers walk with Utf8Walker, so a stray or
 * cut-off byte counts as one character in each of them.
 */
#include "platform/text.h"

#include <errno.h>
#include <iconv.h>

namespace platform {

namespace {

std::optional<std::string> convert(const char* to, const char* from, std::string_view in) {
    iconv_t cd = iconv_open(to, from);
    // iconv_open returns (iconv_t)-1 when it cannot convert between the two encodings.
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    // A first guess at the size; the E2BIG branch doubles it whenever iconv runs out of room.
    // Empty input skips the loop and gives an empty string.
    std::string out(in.size() * 2 + 16, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    std::size_t done = 0;
    bool ok = true;
    while (src_left > 0) {
        // dst is rebuilt from done on each pass because resize may move the string's memory.
        char* dst = out.data() + done;
        std::size_t dst_left = out.size() - done;
        const std::size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
        // done is the number of output bytes written so far, worked out from the room left.
        done = out.size() - dst_left;
        if (r == static_cast<std::size_t>(-1)) {
            if (errno == E2BIG) {
                out.resize(out.size() * 2);
                continue;
            }
            ok = false;  // EILSEQ or EINVAL: unconvertible or truncated input
            break;
        }
    }
    iconv_close(cd);
    if (!ok) return std::nullopt;
    // Trims the unused tail of the buffer.
    out.resize(done);
    return out;
}

}  // namespace

std::optional<std::string> sjis_to_utf8(std::string_view sjis) {
    return convert("UTF-8", "CP932", sjis);
}

std::optional<std::string> utf8_to_sjis(std::string_view utf8) {
    return convert("CP932", "UTF-8", utf8);
}

// Empty text gives no lines. "a\n" gives one line, and "a\n\n" gives two, the second empty.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Only a single "\r" right before the "\n" (or at the very end) is removed.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::vector<std::string_view> utf8_chars(std::string_view s) {
    std::vector<std::string_view> chars;
    Utf8Walker w(s);
    while (!w.done()) chars.push_back(w.next());
    return chars;
}

std::size_t utf8_count(std::string_view s) {
    std::size_t n = 0;
    Utf8Walker w(s);
    while (!w.done()) {
        w.next();
        ++n;
    }
    return n;
}

std::string_view utf8_prefix(std::string_view s, std::size_t n) {
    Utf8Walker w(s);
    std::size_t bytes = 0;
    // An n beyond the string's length returns the whole string; a truncated last character counts
    // as one.
    for (std::size_t i = 0; i < n && !w.done(); ++i) bytes += w.next().size();
    return s.substr(0, bytes);
}

char32_t utf8_decode(std::string_view ch) {
    if (ch.empty()) return 0;
    const auto b0 = static_cast<unsigned char>(ch[0]);
    const std::size_t n = utf8_length(b0);
    // A single byte, or a sequence cut short, comes back as its first byte, undecoded.
    if (n == 1 || ch.size() < n) return b0;
    // The lead byte keeps only its payload bits: for the 3-byte lead 0xE3, 0x7F >> 3 is 0x0F and
    // keeps 3. Each continuation byte then adds 6 bits.
    char32_t cp = b0 & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) cp = (cp << 6) | (static_cast<unsigned char>(ch[i]) & 0x3F);
    return cp;
}

std::string utf8_encode(char32_t cp) {
    std::string out;
    // The byte count is chosen by range: U+3042 lies below 0x10000, so it becomes E3 81 82.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace platform
