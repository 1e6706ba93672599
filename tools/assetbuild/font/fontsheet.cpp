/*
 * Turns characters into one-bit glyph cells with SDL_ttf and paints the font sheet from the
 * character table. GlyphSource opens a main font at the cell size and a fallback font at 16
 * pixels; cell() tries the main font first and otherwise draws the fallback glyph with every dot
 * doubled. render_sheet walks the table cells in row-major order, draws each glyph white on black
 * in its 32 x 32 slot, and fills the optional report with the glyph count, the fallback characters
 * and the missing ones.
 */
#include "font/fontsheet.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/text.h"

namespace font {

namespace {

// Initialises SDL_ttf only if it is not running yet and throws with its error text on failure; it
// never shuts the library down.
struct TtfLibrary {
    TtfLibrary() {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    }
};

using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// Returns an owning pointer that closes the font; a failed open throws, naming the path.
FontPtr open_font(const std::filesystem::path& path, int size) {
    FontPtr f(TTF_OpenFont(path.c_str(), size), TTF_CloseFont);
    if (!f) throw std::runtime_error("cannot open font " + path.string() + ": " + TTF_GetError());
    return f;
}

// Renders cp with f and returns the lit pixels of the whole rendered surface (advance x height),
// with the baseline at the font's ascent.
bool rasterise(TTF_Font* f, char32_t cp, int threshold, Glyph& out) {
    // Returns false when the font has no glyph for cp or when rendering or conversion fails.
    if (TTF_GlyphIsProvided32(f, cp) == 0) return false;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s(
        TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255}), SDL_FreeSurface);
    if (!s) return false;
    // Converting to ARGB8888 puts alpha in bits 24..31 of each pixel word, whatever format was
    // rendered; a pixel is lit when its alpha reaches the threshold.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> conv(
        SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!conv) return false;
    out.width = conv->w;
    out.height = conv->h;
    out.on.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    for (int y = 0; y < conv->h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(conv->pixels) +
                                                   static_cast<std::size_t>(y) * conv->pitch);
        for (int x = 0; x < conv->w; ++x)
            if (static_cast<int>((row[x] >> 24) & 0xFF) >= threshold)
                out.on[static_cast<std::size_t>(y) * out.width + x] = 1;
    }
    return true;
}

// The starting values make an untouched box empty (x1 < x0); a filled box holds the inclusive
// bounds of the lit pixels.
struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    bool empty() const { return x1 < x0; }
};
Box ink(const Glyph& g) {
    Box b;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (g.on[static_cast<std::size_t>(y) * g.width + x]) {
                b.x0 = std::min(b.x0, x);
                b.x1 = std::max(b.x1, x);
                b.y0 = std::min(b.y0, y);
                b.y1 = std::max(b.y1, y);
            }
    return b;
}

}  // namespace

struct GlyphSource::Impl {
    // lib is declared before the fonts, so SDL_ttf is initialised before either font is opened.
    TtfLibrary lib;
    int size;
    FontPtr main;
    FontPtr fallback;
    int main_ascent;
    Impl(const FontFiles& files, int sz)
        : size(sz),
          main(open_font(files.main, sz)),
          fallback(open_font(files.fallback, 16)),
          main_ascent(TTF_FontAscent(main.get())) {
        TTF_SetFontHinting(main.get(), TTF_HINTING_NORMAL);
        TTF_SetFontHinting(fallback.get(), TTF_HINTING_MONO);
    }
};

GlyphSource::GlyphSource(const FontFiles& files, int size)
    : impl_(std::make_unique<Impl>(files, size)) {}
GlyphSource::~GlyphSource() = default;

// The cell is cleared to n x n before any drawing, so a false return leaves it blank.
bool GlyphSource::cell(char32_t cp, Glyph& out, bool* fallback) {
    const int n = impl_->size;
    out.width = n;
    out.height = n;
    out.on.assign(static_cast<std::size_t>(n) * n, 0);
    if (fallback) *fallback = false;
    Glyph g;
    if (rasterise(impl_->main.get(), cp, 128, g)) {
        // The pixel font's em square sits (ascent - 28/32 of the size) below the surface top;
        // the square glyphs then fill rows 1..28 of a 32-pixel cell and leave a gap below.
        int dy = impl_->main_ascent - (n * 27) / 32 - n / 32;
        // Horizontal centring; a glyph wider than the cell gets a negative offset and is clipped
        // on both sides.
        const int dx = (n - g.width) / 2;
        const Box b = ink(g);
        if (!b.empty()) {
            // For n = 32 the em square starts dy = ascent - 28 rows down the surface. Ink below
            // the last row moves the glyph up by the overflow rounded up to an even count (an
            // overflow of 3 moves it 4), which keeps the 2 x 2 dots aligned.
            if (b.y1 - dy > n - 1) dy += ((b.y1 - dy) - (n - 1) + 1) & ~1;  // keep descenders in
            // If ink would then start above the cell, the top ink row is put on row 0 and the
            // bottom is allowed to be cut.
            if (b.y0 - dy < 0) dy = b.y0;
        }
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                const int cx = x + dx, cy = y - dy;
                if (cx < 0 || cy < 0 || cx >= n || cy >= n) continue;
                if (g.on[static_cast<std::size_t>(y) * g.width + x])
                    out.on[static_cast<std::size_t>(cy) * n + cx] = 1;
            }
        return true;
    }
    // The fallback is drawn at 16 pixels (the pixel font's dot grid) and doubled, so it keeps
    // the 2 x 2 dots of the rest of the sheet.
    if (!rasterise(impl_->fallback.get(), cp, 96, g)) return false;
    // A glyph with no lit pixels still counts as found, with the flag set and a blank cell.
    if (fallback) *fallback = true;
    const Box b = ink(g);
    if (b.empty()) return true;
    // Each fallback dot becomes a k x k block; 2 for a 32-pixel cell.
    const int k = n / 16;
    const int w = b.x1 - b.x0 + 1, h = b.y1 - b.y0 + 1;
    // Centres the ink in the 16-dot grid: ink 10 dots wide starts at dot 3.
    const int ox = std::max(0, (15 - w) / 2 + 1) - b.x0;  // centred in dots 0..15
    // Vertically the ink is centred in dots 1..14; ink 10 dots tall starts at dot 3. Dots still
    // past 15 are dropped below.
    const int oy = std::max(0, (14 - h) / 2) - b.y0 + 1;
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x) {
            if (!g.on[static_cast<std::size_t>(y) * g.width + x]) continue;
            const int dx = x + ox, dy = y + oy;
            if (dx < 0 || dy < 0 || dx >= 16 || dy >= 16) continue;
            for (int j = 0; j < k; ++j)
                for (int i = 0; i < k; ++i)
                    out.on[static_cast<std::size_t>(dy * k + j) * n + dx * k + i] = 1;
        }
    return true;
}

// The sheet is always 32-pixel cells, table.cols wide and table.rows tall, starting all black.
platform::Image render_sheet(const Table& table, const FontFiles& files, SheetReport* report) {
    GlyphSource src(files, 32);
    platform::Image sheet;
    sheet.width = table.cols * 32;
    sheet.height = table.rows * 32;
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height, platform::kBlack);
    bool first_blank = true;
    Glyph g;
    for (std::size_t k = 0; k < table.cells.size(); ++k) {
        std::string ch = table.cells[k];
        // Empty entries, such as those left by short rows of a parsed table, are skipped without a
        // report entry.
        if (ch.empty()) continue;
        if (ch == kBlank) {
            // The first empty cell is also where the text renderer finds "＊": it gets the glyph.
            if (!first_blank) continue;
            first_blank = false;
        }
        // The open-quote cell keeps its table character but is drawn with the glyph of “.
        if (ch == kOpenQuote) ch = "“";
        const char32_t cp = platform::utf8_decode(ch);
        bool fb = false;
        // A character neither font provides leaves its cell black and is listed as missing.
        if (!src.cell(cp, g, &fb)) {
            if (report) report->missing.push_back(ch);
            continue;
        }
        if (report) {
            ++report->glyphs;
            if (fb) report->from_fallback.push_back(ch);
        }
        // Cell k of a 64-column table sits at column k % 64 and row k / 64; k = 130 is drawn at
        // (64, 64).
        const int ox = static_cast<int>(k % static_cast<std::size_t>(table.cols)) * 32;
        const int oy = static_cast<int>(k / static_cast<std::size_t>(table.cols)) * 32;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (g.on[static_cast<std::size_t>(y) * 32 + x])
                    sheet.pixels[static_cast<std::size_t>(oy + y) * sheet.width + ox + x] =
                        platform::kWhite;
    }
    return sheet;
}

}  // namespace font
