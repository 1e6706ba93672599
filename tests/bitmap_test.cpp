// The bitmap readers: the game's own row converter for plain bitmaps and the palette picture that
// keeps a file's rows as its indices must see the same pixels as SDL's decoder, for every depth
// and row order the game folder may hold; a header no picture of the game could have is refused
// before anything is allocated.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bmp.h"
#include "platform/image_io.h"
#include "platform/palette_picture.h"
#include "platform/surface.h"
#include "test_support.h"

namespace {

struct Shape {
    const char* name;
    int width, height, bits;
    bool top_down;
    int used;  // palette entries written (0: as many as the depth allows, left to the reader)
};

void put(std::string& b, std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A bitmap of the shape, its pixels a pattern that reaches every palette entry it writes.
std::string make_bmp(const Shape& s) {
    const int colours = s.bits <= 8 ? (s.used > 0 ? s.used : 1 << s.bits) : 0;
    const std::size_t pitch = (static_cast<std::size_t>(s.width) * s.bits + 31) / 32 * 4;
    const std::size_t offset = 54 + 4 * static_cast<std::size_t>(colours);
    std::string b(offset + pitch * s.height, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put(b, 2, static_cast<std::uint32_t>(b.size()), 4);
    put(b, 10, static_cast<std::uint32_t>(offset), 4);
    put(b, 14, 40, 4);
    put(b, 18, static_cast<std::uint32_t>(s.width), 4);
    put(b, 22, static_cast<std::uint32_t>(s.top_down ? -s.height : s.height), 4);
    put(b, 26, 1, 2);
    put(b, 28, static_cast<std::uint32_t>(s.bits), 2);
    put(b, 46, static_cast<std::uint32_t>(s.used), 4);
    for (int i = 0; i < colours; ++i) {
        put(b, 54 + 4 * static_cast<std::size_t>(i),
            static_cast<std::uint32_t>((i * 2654435761u) & 0xFFFFFF), 4);
    }
    for (int y = 0; y < s.height; ++y) {
        const std::size_t row =
            offset + pitch * static_cast<std::size_t>(s.top_down ? y : s.height - 1 - y);
        for (int x = 0; x < s.width; ++x) {
            if (s.bits == 24) {
                put(b, row + 3 * static_cast<std::size_t>(x),
                    static_cast<std::uint32_t>((x * 40503u + y * 9973u) & 0xFFFFFF), 3);
                continue;
            }
            const int v = (x * 7 + y * 3) % colours;
            const int per_byte = 8 / s.bits;
            auto& c = b[row + static_cast<std::size_t>(x / per_byte)];
            const int shift = 8 - s.bits * (x % per_byte + 1);
            c = static_cast<char>(static_cast<std::uint8_t>(c) | (v << shift));
        }
    }
    return b;
}

// What SDL's own decoder makes of the bytes, in the game's colour layout.
std::optional<platform::Image> sdl_reference(const std::string& bytes) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s(
        SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
        SDL_FreeSurface);
    if (!s) return std::nullopt;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> c(
        SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_XBGR8888, 0), SDL_FreeSurface);
    if (!c) return std::nullopt;
    platform::Image img{c->w, c->h, {}};
    for (int y = 0; y < c->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(c->pixels) + static_cast<std::size_t>(y) * c->pitch);
        img.pixels.insert(img.pixels.end(), row, row + c->w);
    }
    for (std::uint32_t& p : img.pixels) p &= platform::kColourMask;
    return img;
}

const Shape kShapes[] = {
    {"1 bit, padded rows", 13, 5, 1, false, 0},    {"4 bits, odd width", 7, 4, 4, false, 0},
    {"4 bits, short palette", 9, 3, 4, false, 5},  {"8 bits", 10, 6, 8, false, 0},
    {"8 bits, short palette", 5, 5, 8, false, 17}, {"8 bits, top down", 6, 4, 8, true, 0},
    {"24 bits, padded rows", 5, 3, 24, false, 0},  {"24 bits, top down", 4, 4, 24, true, 0},
};

TEST(Bitmaps, EveryReaderSeesWhatSdlSees) {
    testing_support::TempDir dir("bitmaps");
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        const std::string bytes = make_bmp(s);
        const auto want = sdl_reference(bytes);
        ASSERT_TRUE(want.has_value()) << SDL_GetError();
        const auto file = dir.path() / "picture.bmp";
        std::ofstream(file, std::ios::binary) << bytes;

        std::string why;
        const auto decoded = platform::decode_bmp(bytes, &why);
        ASSERT_TRUE(decoded.has_value()) << why;
        EXPECT_EQ(decoded->width, want->width);
        EXPECT_EQ(decoded->height, want->height);
        EXPECT_EQ(decoded->pixels, want->pixels);

        const auto read = platform::read_bmp(file, &why);
        ASSERT_TRUE(read.has_value()) << why;
        ASSERT_EQ(read->pixels.size(), want->pixels.size());
        EXPECT_TRUE(std::equal(want->pixels.begin(), want->pixels.end(), read->pixels.data()));

        platform::PalettePicture sheet;
        ASSERT_TRUE(sheet.read_bmp(file, why)) << why;
        ASSERT_EQ(sheet.pixel_width(), want->width);
        ASSERT_EQ(sheet.pixel_height(), want->height);
        platform::Surface drawn("drawn", want->width, want->height);
        blit(drawn, 0, 0, want->width, want->height, sheet, 0, 0);
        for (int y = 0; y < want->height; ++y) {
            for (int x = 0; x < want->width; ++x) {
                const std::uint32_t p = want->pixels[static_cast<std::size_t>(y) * want->width + x];
                ASSERT_EQ(sheet.pixel(x, y), p) << x << "," << y;
                ASSERT_EQ(drawn.pixels()[static_cast<std::size_t>(y) * want->width + x], p)
                    << x << "," << y;
            }
        }
    }
}

TEST(Bitmaps, AnIndexPastThePaletteIsNeverReadPastIt) {
    // Five colours written, a pixel naming colour 12: the plain reader leaves such a file to
    // SDL's decoder, which refuses it or reads it within its own palette.
    Shape s{"4 bits", 4, 2, 4, false, 5};
    std::string bytes = make_bmp(s);
    bytes[bytes.size() - 4] = static_cast<char>(0xC0);
    EXPECT_FALSE(
        platform::plain_bmp({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()})
            .has_value());
    std::string why;
    const auto decoded = platform::decode_bmp(bytes, &why);
    if (decoded) {
        EXPECT_EQ(decoded->pixels.size(), 8u);
    }
}

TEST(Bitmaps, AHeaderNoPictureOfTheGameCouldHaveIsRefusedWithTheReason) {
    struct Case {
        const char* name;
        int width, height;
        std::size_t cut;  // bytes taken off the end
        const char* reason;
    };
    const Case cases[] = {
        {"too wide", 20000, 1, 0, "larger than any the game shows"},
        {"too many pixels", 16384, 2048, 0, "larger than any the game shows"},
        {"rows missing", 8, 8, 9, "shorter than its 8 x 8 picture"},
    };
    testing_support::TempDir dir("bitmap-faults");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the header matters: a 24-bit picture of the stated size whose rows are cut short.
        std::string bytes = make_bmp({c.name, 8, 8, 24, false, 0});
        put(bytes, 18, static_cast<std::uint32_t>(c.width), 4);
        put(bytes, 22, static_cast<std::uint32_t>(c.height), 4);
        bytes.resize(bytes.size() - c.cut);
        std::string why;
        EXPECT_FALSE(platform::decode_bmp(bytes, &why).has_value());
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        const auto file = dir.path() / "bad.bmp";
        std::ofstream(file, std::ios::binary) << bytes;
        why.clear();
        EXPECT_FALSE(platform::read_bmp(file, &why).has_value());
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        platform::PalettePicture sheet;
        why.clear();
        EXPECT_FALSE(sheet.read_bmp(file, why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

}  // namespace
