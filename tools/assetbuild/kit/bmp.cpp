/*
 * Encodes an image as a palettised Windows bitmap when it has at most 256 distinct colours after
 * masking, and otherwise hands it to platform::encode_bmp. encode_bmp_compact gathers the colours,
 * sorts them so the bytes depend only on the set of colours and not on pixel order, and masks a
 * copy of the image so every pixel finds its palette entry. encode_indexed then writes the 54-byte
 * header, the palette and the rows, all little-endian.
 */
#include "kit/bmp.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/image_io.h"

namespace kit {

namespace {

void put16(std::string& out, std::size_t at, std::uint32_t v) {
    out[at] = static_cast<char>(v & 0xFF);
    out[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& out, std::size_t at, std::uint32_t v) {
    put16(out, at, v & 0xFFFF);
    put16(out, at + 2, v >> 16);
}

// Row length is padded to a multiple of 4 bytes: 10 pixels at 1 bit take 4 bytes, at 8 bits 12
// bytes. The header grows by 4 bytes per palette slot, so 8 bits gives 54 + 1024 = 1078. Bytes
// 30..33 stay zero, meaning uncompressed.
std::string encode_indexed(const platform::Image& image, const std::vector<std::uint32_t>& palette,
                           int bits) {
    std::unordered_map<std::uint32_t, std::uint32_t> index;
    for (std::size_t i = 0; i < palette.size(); ++i)
        index[palette[i]] = static_cast<std::uint32_t>(i);
    const int w = image.width, h = image.height;
    const std::size_t colours = std::size_t{1} << bits;
    const std::size_t row_bytes = ((static_cast<std::size_t>(w) * bits + 31) / 32) * 4;
    const std::size_t header = 54 + 4 * colours;
    const std::size_t data = row_bytes * static_cast<std::size_t>(h);
    std::string out(header + data, '\0');
    out[0] = 'B';
    out[1] = 'M';
    put32(out, 2, static_cast<std::uint32_t>(header + data));
    put32(out, 10, static_cast<std::uint32_t>(header));
    put32(out, 14, 40);
    put32(out, 18, static_cast<std::uint32_t>(w));
    put32(out, 22, static_cast<std::uint32_t>(h));
    put16(out, 26, 1);
    put16(out, 28, static_cast<std::uint32_t>(bits));
    put32(out, 34, static_cast<std::uint32_t>(data));
    // 2835 pixels per metre, about 72 dots per inch, for both axes.
    put32(out, 38, 2835);
    put32(out, 42, 2835);
    put32(out, 46, static_cast<std::uint32_t>(colours));
    for (std::size_t i = 0; i < colours; ++i) {
        // Unused slots of the 2 or 256 entries are written black; each entry is stored blue,
        // green, red, then a zero byte.
        const std::uint32_t p = i < palette.size() ? palette[i] : 0;
        out[54 + 4 * i] = static_cast<char>((p >> 16) & 0xFF);
        out[54 + 4 * i + 1] = static_cast<char>((p >> 8) & 0xFF);
        out[54 + 4 * i + 2] = static_cast<char>(p & 0xFF);
    }
    for (int y = 0; y < h; ++y) {
        // A positive height in the header means the bottom row is stored first, so image row y
        // goes to stored row h - 1 - y.
        const std::size_t at = header + static_cast<std::size_t>(h - 1 - y) * row_bytes;
        const std::uint32_t* src = image.pixels.data() + static_cast<std::size_t>(y) * w;
        if (bits == 8) {
            for (int x = 0; x < w; ++x) out[at + x] = static_cast<char>(index[src[x]]);
        } else {
            for (int x = 0; x < w; ++x) {
                // Bits start at zero from the string's fill, so only pixels with index 1 set their
                // bit, the leftmost pixel taking the top bit of each byte.
                if (index[src[x]] != 0) {
                    out[at + x / 8] = static_cast<char>(out[at + x / 8] | (0x80 >> (x % 8)));
                }
            }
        }
    }
    return out;
}

}  // namespace

std::string encode_bmp_compact(const platform::Image& image) {
    std::vector<std::uint32_t> palette;
    {
        std::unordered_map<std::uint32_t, bool> seen;
        for (std::uint32_t p : image.pixels) {
            const std::uint32_t c = p & platform::kColourMask;
            if (seen.emplace(c, true).second) {
                palette.push_back(c);
                // Stops at the 257th distinct colour, which is enough to know the palette route is
                // out.
                if (palette.size() > 256) break;
            }
        }
    }
    if (palette.size() > 256) return platform::encode_bmp(image);
    std::sort(palette.begin(), palette.end());
    platform::Image clean = image;
    for (auto& p : clean.pixels) p &= platform::kColourMask;
    // With a sorted palette of two, the smaller colour value is index 0 and the larger is index 1.
    return encode_indexed(clean, palette, palette.size() <= 2 ? 1 : 8);
}

}  // namespace kit
