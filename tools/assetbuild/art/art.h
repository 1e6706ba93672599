// The pictures and data files of the game folder, drawn by the builder.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "font/fontsheet.h"
#include "kit/canvas.h"
#include "kit/pixelart.h"
#include "platform/surface.h"

namespace art {

// A picture and, where it has one, its mask, under their game names ("charact\magic\miss.").
struct Picture {
    std::string name;
    platform::Image image;
};
struct TextFile {
    std::string name;
    std::string utf8;  // stored as Shift-JIS
};

struct Output {
    std::vector<Picture> pictures;
    std::vector<TextFile> texts;
    void add(std::string name, platform::Image image) {
        pictures.push_back({std::move(name), std::move(image)});
    }
    // A canvas drawn once gives the image and the mask.
    void add_pair(const std::string& image_name, const std::string& mask_name,
                  const kit::Canvas& c) {
        add(image_name, c.image());
        add(mask_name, c.mask());
    }
};

// What the drawings read: the authored content and the fonts.
class Sources {
  public:
    Sources(std::filesystem::path content, font::FontFiles fonts);
    const std::filesystem::path& content() const { return content_; }
    const font::FontFiles& fonts() const { return fonts_; }
    // A pixel grid from content/sprites/*.px; throws std::runtime_error when it is missing.
    const kit::PixelGrid& grid(const std::string& name) const;
    bool has_grid(const std::string& name) const { return grids_.count(name) != 0; }
    // A content file's text; throws when it cannot be read, or when it is not one of
    // input_files(), which the builder's cache key hashes: a file read but not keyed would leave
    // stale art behind when it changes.
    std::string read(const std::string& relative) const;

  private:
    std::filesystem::path content_;
    font::FontFiles fonts_;
    std::map<std::string, kit::PixelGrid> grids_;
};

// Every content file the drawings read, relative to content/ and sorted: the definition files
// and each content/sprites/*.px. Besides these the drawings read only the fonts.
std::vector<std::string> input_files(const std::filesystem::path& content);

// Splits a definition file into lines of words; '#' starts a comment; empty lines are dropped.
struct DefLine {
    int line = 0;
    std::vector<std::string> words;
};
std::vector<DefLine> parse_def(const std::string& text);
// A word read as a whole number; throws std::runtime_error(error) when it does not start with one.
int number_word(const std::string& word, const std::string& error);
// A `key=value` word split at its first '='; throws "WHERE: expected key=value" without one.
std::pair<std::string, std::string> key_value(const std::string& word, const std::string& where);
// The `key=value` words of a line from words[first] on, into kv (a later word wins).
void add_key_values(const DefLine& d, std::size_t first, const std::string& where,
                    std::map<std::string, std::string>& kv);
// A setting read as text, or def when the key is missing.
std::string text_setting(const std::map<std::string, std::string>& kv, const std::string& key,
                         const std::string& def = "");
// A setting read as a colour (six hex digits), or def when it is missing or malformed.
kit::Colour colour_setting(const std::map<std::string, std::string>& kv, const std::string& key,
                           kit::Colour def);

// The drawings, by family.
void draw_ui(const Sources& src, Output& out);       // digits, miss, cursor, buttons, labels
void draw_items(const Sources& src, Output& out);    // item icons and item pictures, valuables
void draw_faces(const Sources& src, Output& out);    // status faces, composer portraits
void draw_party(const Sources& src, Output& out);    // the party's battle sheets
void draw_effects(const Sources& src, Output& out);  // battle effect sheets
void draw_field(const Sources& src, Output& out);    // tiles, attributes, walking figures
void draw_enemies(const Sources& src, Output& out);  // enemy pictures, battle backgrounds
void draw_events(const Sources& src, Output& out);   // event pictures of the title and opening
void draw_extras(const Sources& src, Output& out);   // the gate, the jukebox, the bonus mode

void draw_all(const Sources& src, Output& out);

// Text in the pixel font onto a canvas (size 16 or 32), lit pixels in colour c.
void draw_text(kit::Canvas& canvas, const font::FontFiles& fonts, const std::string& utf8, int x,
               int y, int size, kit::Colour c);

}  // namespace art
