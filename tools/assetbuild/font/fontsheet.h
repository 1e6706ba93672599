// Renders the bitmap font sheet: every cell of the character table as a 32 x 32 glyph, white
// (exactly 0xFFFFFF) on black, thresholded without grey so the game can colour it by AND.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "font/charset.h"
#include "platform/surface.h"

namespace font {

struct FontFiles {
    std::filesystem::path main;      // the pixel font, drawn at 32 pixels (2 x 2 dots)
    std::filesystem::path fallback;  // for the few characters the pixel font lacks
};

struct SheetReport {
    int glyphs = 0;                          // cells with a character
    std::vector<std::string> from_fallback;  // characters taken from the fallback font
    std::vector<std::string> missing;        // characters neither font has (left blank)
};

// The sheet of table.cols x table.rows cells. Throws std::runtime_error when a font cannot be
// opened.
platform::Image render_sheet(const Table& table, const FontFiles& files, SheetReport* report);

// One character's 32 x 32 cell (used by the pictures that carry text, at 16 pixels it is the
// pixel font's own dot size). size is 16 or 32.
struct Glyph {
    int width = 0, height = 0;
    std::vector<unsigned char> on;  // width * height, 1 where lit
};
class GlyphSource {
  public:
    explicit GlyphSource(const FontFiles& files, int size = 32);
    ~GlyphSource();
    GlyphSource(const GlyphSource&) = delete;
    GlyphSource& operator=(const GlyphSource&) = delete;
    // The cell of one character (size x size); false when neither font has it.
    bool cell(char32_t cp, Glyph& out, bool* fallback = nullptr);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace font
