/*
 * Draws text onto a surface in 32-pixel cells and reads the in-line codes for colour, line breaks
 * and sounds. draw_text walks the UTF-8 characters and finds each one's cell through font_cell.
 * copy_glyph then draws the glyph from the bitmap font, or for font choices 1 and 2 from
 * SystemFonts, which is made on first use and falls back to the bitmap glyph when no face has the
 * character. Each drawn cell is then masked with the current text colour. literal_text and
 * キャラクター名変換 escape inserted names so that draw_text draws them as plain characters and not as
 * codes.
 */
#include "gfx/text.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <utility>

#include "frame/game.h"
#include "platform/image_io.h"
#include "platform/text.h"
#include "sound/sound.h"

namespace gfx {

using platform::PenMode;
using platform::Rop;
using platform::Surface;

namespace {

constexpr int kCell = 32;
// A glyph at x = x0 + 32k wraps once x passes 672. With x0 = 8, glyphs k = 0..20 fit on a line
// (648), and k = 21 (680) starts the next one.
constexpr int kWrapX = 672;  // a glyph that would start past here goes to the next line

bool is(std::string_view ch, std::string_view upper, std::string_view lower) {
    return ch == upper || ch == lower;
}

// Table cell k of the bitmap font to (x, y) of target.
void bitmap_glyph(Game& g, Surface& target, int x, int y, int k) {
    const GfxState& s = g.gfx;
    // Cell k is at column k % cols and row k / cols; with cols 20, k = 45 is at (160, 64) plus the
    // offsets. cols is at least 1, so an unread table (font_cols 0) never divides by zero.
    const int cols = std::max(1, s.font_cols);
    blit(target, x, y, kCell, kCell, s.s.FTS, s.font_offset_x + kCell * (k % cols),
         s.font_offset_y + kCell * (k / cols));
}

// The characters the renderer reads as codes.
bool is_code(std::string_view ch) {
    // These are the characters draw_text treats as codes, and literal_text escapes exactly these
    // plus the literal mark.
    return is(ch, "Ｃ", "ｃ") || is(ch, "Ｓ", "ｓ") || is(ch, "Ｖ", "ｖ") || is(ch, "Ｑ", "ｑ") ||
           ch == "#";
}

}  // namespace

// Reads ASCII digits up to the first other byte: "12a" gives 12, while "" and "a1" give 0.
// Full-width digits count as non-digits.
int leading_number(std::string_view chars) {
    int value = 0;
    for (const char c : chars) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Decodes the character's code point and returns its first table cell, or -1 when the table lacks
// it. draw_text draws -1 as a red square.
int font_cell(const Game& g, std::string_view ch) {
    const auto it = g.gfx.font_index.find(platform::utf8_decode(ch));
    return it == g.gfx.font_index.end() ? -1 : it->second;
}

void copy_glyph(Game& g, Surface& target, int x, int y, std::string_view ch, int k) {
    GfxState& s = g.gfx;
    if (s.font_choice == 0) {
        bitmap_glyph(g, target, x, y, k);
        return;
    }
    // SystemFonts is built on the first system-font draw and then kept in GfxState, so the font
    // lookup runs only once.
    if (!s.system_fonts) s.system_fonts = std::make_unique<SystemFonts>();
    // "＠" is drawn from the system font as quote_open. The bitmap path draws its own table cell k.
    if (s.system_fonts->render(s.s.fontst, s.font_choice,
                               ch == "＠" ? std::string_view(s.quote_open) : ch)) {
        blit(target, x, y, kCell, kCell, s.s.fontst, 0, 0, Rop::SrcCopy);
        return;
    }
    // No system font has it: the bitmap font's glyph, as with font choice 0.
    bitmap_glyph(g, target, x, y, k);
}

void draw_text(Game& g, Surface& target, int x0, int y0, std::string_view text) {
    int x = x0, y = y0;
    // The colour starts at 7 on each call. A colour code lasts to the end of that call only.
    int colour = 7;
    platform::Utf8Walker walk(text);
    // Takes up to n characters after a code, fewer at the end of the text. "Ｓ12ab" takes "12ab",
    // plays sound 12 and consumes the a and b.
    auto take = [&walk](int n) {
        std::string run;
        for (int i = 0; i < n && !walk.done(); ++i) run += walk.next();
        return run;
    };
    auto draw_glyph = [&](std::string_view ch) {
        const int k = font_cell(g, ch);
        // The wrap is checked before each glyph or red square. Spaces and codes move x without
        // wrapping.
        if (x > kWrapX) {
            x = x0;
            y += kCell;
        }
        if (k < 0) {
            // Not in the table: a red square.
            target.pen_mode = PenMode::Copy;
            target.pen_colour = g.gfx.text_colours[2];
            target.fill_box(x, y, x + kCell - 1, y + kCell - 1);
            target.pen_mode = PenMode::Mask;
        } else {
            // The white glyph takes the colour; black stays black.
            copy_glyph(g, target, x, y, ch, k);
            target.pen_mode = PenMode::Mask;
            target.pen_colour = g.gfx.text_colours[static_cast<std::size_t>(colour)];
            target.fill_box(x, y, x + kCell - 1, y + kCell - 1);
            target.pen_mode = PenMode::Copy;
        }
        x += kCell;
    };
    while (!walk.done()) {
        const std::string_view ch = walk.next();
        if (ch == kLiteralMark) {
            // The next character is drawn as it stands, even where it would be a code.
            if (!walk.done()) draw_glyph(walk.next());
        } else if (ch == " " || ch == "　") {
            x += kCell;
        } else if (is(ch, "Ｃ", "ｃ")) {
            // Digits 8 and 9 have no colour of their own: they draw white.
            colour = std::min(7, leading_number(take(1)));
        } else if (ch == "#") {
            y += kCell;
            x = x0;
        } else if (is(ch, "Ｓ", "ｓ")) {
            sound::Soundpl(g, leading_number(take(4)));
        } else if (is(ch, "Ｖ", "ｖ")) {
            sound::voicepl(g, leading_number(take(4)));
        } else if (is(ch, "Ｑ", "ｑ")) {
            sound::Soundst(g);
        } else {
            draw_glyph(ch);
        }
    }
}

void Fprces(Game& g, int フォントX, int フォントy, std::string_view 入力文字,
            int フォントプレイス) {
    // Only places 0..36 are drawn to. Slots 27 and 28 are null, so text sent there is dropped.
    if (フォントプレイス < 0 || フォントプレイス > 36) return;
    Surface* target = g.gfx.s.surfaces[static_cast<std::size_t>(フォントプレイス)];
    if (target == nullptr) return;
    draw_text(g, *target, フォントX, フォントy, 入力文字);
}

// Puts kLiteralMark before each code character and each mark, so "#" becomes the mark followed by
// "#", and draw_text draws it instead of breaking the line.
std::string literal_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    platform::Utf8Walker walk(text);
    while (!walk.done()) {
        const std::string_view ch = walk.next();
        if (is_code(ch) || ch == kLiteralMark) out += kLiteralMark;
        out += ch;
    }
    return out;
}

std::string キャラクター名変換(const Game& g, std::string_view 変換対象文字) {
    std::string out;
    std::string digits;
    // Ｐ sets state 1, the next character is stored in state 2, and the one after completes the two
    // and inserts the entry. "Ｐ00" inserts text_names[0], escaped. Text ending after Ｐ or one more
    // character inserts nothing.
    int state = 0;
    platform::Utf8Walker walk(変換対象文字);
    while (!walk.done()) {
        const std::string_view ch = walk.next();
        if (is(ch, "Ｐ", "ｐ")) {
            state = 1;
            digits.clear();
        } else if (state == 0) {
            out += ch;
        } else if (state == 1) {
            digits = std::string(ch);
            state = 2;
        } else {
            digits += ch;
            state = 0;
            // Non-ASCII-digit characters read as 0, so "Ｐab" also inserts entry 0. leading_number
            // is never negative.
            const int n = leading_number(digits);
            if (n >= 0 && n < static_cast<int>(g.gfx.text_names.size())) {
                out += literal_text(g.gfx.text_names[static_cast<std::size_t>(n)]);
            }
        }
    }
    return out;
}

// The system fonts: the Gothic and Mincho faces the font configuration offers.
struct SystemFonts::Impl {
    // Set only when TTF_Init succeeded. The destructor closes fonts and calls TTF_Quit only in
    // that case.
    bool ready = false;
    // Both entries may hold the same font when only one face opened, and both stay null when
    // neither did.
    std::array<TTF_Font*, 2> fonts{};  // 0 Gothic, 1 Mincho
    // Each face's glyphs by code point; nothing where no font has the character.
    std::unordered_map<std::uint64_t, std::optional<platform::Image>> cache;
};

namespace {

// The families we ask for, best first; the generic family last, so that any Japanese font the
// desktop has will do.
constexpr const char* kFamilies[2] = {
    "IPAPGothic,IPAGothic,Noto Sans CJK JP,sans-serif",
    "IPAPMincho,IPAMincho,Noto Serif CJK JP,serif",
};
constexpr int kPointSize = 30;  // 24 points on a 96-dpi screen is 32 pixels; leave a margin

TTF_Font* open_font(const std::string& file) {
    // An empty path or a path that is not a regular file yields null, so TTF_OpenFont only sees
    // existing files.
    if (file.empty()) return nullptr;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    return TTF_OpenFont(file.c_str(), kPointSize);
}

// One character white on black in a 32 x 32 cell, its box centred, its alpha the brightness;
// nothing when the font draws nothing.
std::optional<platform::Image> render_glyph(TTF_Font* font, std::string_view ch) {
    const std::string text(ch);
    SDL_Surface* r = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (r == nullptr) return std::nullopt;
    // ABGR8888 puts alpha in the top byte of each 32-bit pixel, which row[x] >> 24 reads.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(r, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(r);
    if (c == nullptr) return std::nullopt;
    platform::Image img{kCell, kCell, std::vector<std::uint32_t>(kCell * kCell, 0)};
    // The glyph is centred: a 20-pixel-wide glyph gets ox = 6. A glyph larger than 32 starts at 0
    // and is cut at the right or bottom.
    const int ox = std::max(0, (kCell - c->w) / 2);
    const int oy = std::max(0, (kCell - c->h) / 2);
    for (int y = 0; y < std::min(c->h, kCell - oy); ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(c->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * c->pitch);
        for (int x = 0; x < std::min(c->w, kCell - ox); ++x) {
            const std::uint32_t a = row[x] >> 24;
            // Each pixel becomes grey at the alpha's brightness in its low three bytes, with the
            // top byte 0.
            img.pixels[static_cast<std::size_t>(y + oy) * kCell + x + ox] =
                a | (a << 8) | (a << 16);
        }
    }
    SDL_FreeSurface(c);
    return img;
}

}  // namespace

std::string system_font_file(int face) {
    // Face 0 asks for the Gothic families and any other face for Mincho, limited to Japanese.
    // Every failure returns "", which open_font turns into null.
    if (FcInit() == FcFalse) return {};
    const std::string query = std::string(kFamilies[face == 0 ? 0 : 1]) + ":lang=ja";
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str()));
    if (pattern == nullptr) return {};
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return {};
    std::string file;
    FcChar8* path = nullptr;
    FcLangSet* langs = nullptr;
    // A match is only offered when it covers Japanese; a Latin font would draw empty cells.
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
        FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) != FcLangDifferentLang) {
        file = reinterpret_cast<const char*>(path);
    }
    FcPatternDestroy(match);
    return file;
}

// The default constructor asks the font configuration for both files.
SystemFonts::SystemFonts() : SystemFonts({system_font_file(0), system_font_file(1)}) {}

SystemFonts::SystemFonts(const std::array<std::string, 2>& files)
    : impl_(std::make_unique<Impl>()) {
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "felmora3: system fonts unavailable: %s\n", TTF_GetError());
        return;
    }
    impl_->ready = true;
    impl_->fonts[0] = open_font(files[0]);
    impl_->fonts[1] = open_font(files[1]);
    // A face that failed to open shares the other face's font. When both failed, render always
    // returns false, so copy_glyph draws the bitmap glyph.
    if (impl_->fonts[0] == nullptr) impl_->fonts[0] = impl_->fonts[1];
    if (impl_->fonts[1] == nullptr) impl_->fonts[1] = impl_->fonts[0];
    if (impl_->fonts[0] == nullptr) {
        std::fprintf(stderr, "felmora3: no Japanese system font found; using the game's font\n");
    }
}

SystemFonts::~SystemFonts() {
    if (!impl_->ready) return;
    // A font that both faces share is closed only once.
    if (impl_->fonts[1] != nullptr && impl_->fonts[1] != impl_->fonts[0]) {
        TTF_CloseFont(impl_->fonts[1]);
    }
    if (impl_->fonts[0] != nullptr) TTF_CloseFont(impl_->fonts[0]);
    TTF_Quit();
}

bool SystemFonts::render(Surface& cell, int choice, std::string_view ch) {
    // Choice 1 is Gothic, and any other choice reads the Mincho face.
    const int face = choice == 1 ? 0 : 1;
    const char32_t cp = platform::utf8_decode(ch);
    // The face goes in the high 32 bits and the code point in the low ones. Misses are cached as
    // empty too, so they are never rendered twice.
    const std::uint64_t key = (static_cast<std::uint64_t>(face) << 32) | cp;
    auto it = impl_->cache.find(key);
    if (it == impl_->cache.end()) {
        std::optional<platform::Image> glyph;
        TTF_Font* font = impl_->fonts[static_cast<std::size_t>(face)];
        // A glyph is rendered only when the font reports it has that code point, so the font's
        // missing-glyph box is never cached.
        if (font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) != 0) {
            glyph = render_glyph(font, ch);
        }
        it = impl_->cache.emplace(key, std::move(glyph)).first;
    }
    if (!it->second) return false;
    const platform::Image& img = *it->second;
    // Copies at most 32 × 32 pixels, clipped to the cell's size, then marks the cell as changed.
    const int w = std::min(kCell, cell.pixel_width());
    for (int y = 0; y < kCell && y < cell.pixel_height(); ++y) {
        std::copy_n(img.pixels.data() + static_cast<std::size_t>(y) * kCell, w, cell.row(y));
    }
    cell.touched();
    return true;
}

}  // namespace gfx
