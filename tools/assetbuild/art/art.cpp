/*
 * Collects the content files the art drawings read and the small helpers they share. Sources loads
 * the pixel grids of every sprite file when it is built and rejects a sprite name defined twice.
 * Its read() serves only the files that input_files() lists, so a drawing cannot read a content
 * file outside that list. parse_def and the key=value helpers turn definition text into numbered
 * word lines and settings maps. draw_text lays out UTF-8 text in the pixel font, and draw_all runs
 * each drawing family in turn into one Output.
 */
#include "art/art.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "common/files.h"
#include "platform/text.h"

namespace art {

namespace fs = std::filesystem;

namespace {

// The definition files the drawings read, besides the sprites.
constexpr const char* kDefinitionFiles[] = {
    "battle/enemies.def", "battle/party.def", "faces/composers.def", "field/people.def",
    "field/tiles.def",    "items/items.def",  "world/tiles.txt",
};

// The file names of content/sprites/*.px, sorted.
std::vector<std::string> sprite_files(const fs::path& content) {
    const fs::path dir = content / "sprites";
    std::vector<std::string> files;
    // A missing sprites folder is not an error: it gives no sprite files and no grids.
    if (fs::exists(dir))
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file() && e.path().extension() == ".px")
                files.push_back(e.path().filename().string());
    // Sorted because directory iteration order is unspecified; the result must not depend on it.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::vector<std::string> input_files(const fs::path& content) {
    std::vector<std::string> files(std::begin(kDefinitionFiles), std::end(kDefinitionFiles));
    for (const std::string& f : sprite_files(content)) files.push_back("sprites/" + f);
    // Sorted again as a whole, so "sprites/x.px" lands between "items/items.def" and
    // "world/tiles.txt".
    std::sort(files.begin(), files.end());
    return files;
}

Sources::Sources(fs::path content, font::FontFiles fonts)
    : content_(std::move(content)), fonts_(std::move(fonts)) {
    for (const std::string& f : sprite_files(content_)) {
        std::string error;
        // The sprite text goes through read(), so it passes the same keyed check as every other
        // input. The parser reports failure through the error string rather than by throwing.
        auto grids = kit::parse_pixel_grids(read("sprites/" + f), f, &error);
        if (!error.empty()) throw std::runtime_error(error);
        for (auto& [name, g] : grids) {
            // A name already in grids_ throws, whichever earlier file defined it.
            if (grids_.count(name))
                throw std::runtime_error("sprite " + name + " is defined in two files");
            grids_.emplace(name, std::move(g));
        }
    }
}

const kit::PixelGrid& Sources::grid(const std::string& name) const {
    auto it = grids_.find(name);
    if (it == grids_.end())
        throw std::runtime_error("no sprite named " + name + " in content/sprites");
    return it->second;
}

std::string Sources::read(const std::string& relative) const {
    // "sprites/" is 8 characters, so searching for '/' from index 8 rejects nested paths such as
    // "sprites/a/b.px". Only the exact listed definition files and .px files directly in sprites/
    // pass.
    const bool keyed = std::find(std::begin(kDefinitionFiles), std::end(kDefinitionFiles),
                                 relative) != std::end(kDefinitionFiles) ||
                       (relative.starts_with("sprites/") && relative.ends_with(".px") &&
                        relative.find('/', 8) == std::string::npos);
    if (!keyed) throw std::runtime_error("content/" + relative + " is not among the art's inputs");
    auto text = tool::read_file(content_ / relative);
    if (!text) throw std::runtime_error("cannot read content/" + relative);
    return std::move(*text);
}

std::vector<DefLine> parse_def(const std::string& text) {
    std::vector<DefLine> out;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        // Everything from the first '#' to the end of the line is dropped, including a '#' inside
        // a word.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        DefLine d;
        // Counted before blank and comment-only lines are skipped, so d.line stays the file's real
        // line number for error messages.
        d.line = n;
        std::string w;
        while (words >> w) d.words.push_back(w);
        if (!d.words.empty()) out.push_back(std::move(d));
    }
    return out;
}

int number_word(const std::string& word, const std::string& error) {
    try {
        // std::stoi skips leading spaces and stops at the first non-digit, so "12px" gives 12. An
        // out-of-range value also lands in the catch and throws the caller's message.
        return std::stoi(word);
    } catch (...) {
        throw std::runtime_error(error);
    }
}

std::pair<std::string, std::string> key_value(const std::string& word, const std::string& where) {
    const auto eq = word.find('=');
    if (eq == std::string::npos) throw std::runtime_error(where + ": expected key=value");
    // Split at the first '=': "a=b=c" gives key "a" and value "b=c", and "=x" gives an empty key.
    return {word.substr(0, eq), word.substr(eq + 1)};
}

void add_key_values(const DefLine& d, std::size_t first, const std::string& where,
                    std::map<std::string, std::string>& kv) {
    for (std::size_t i = first; i < d.words.size(); ++i) {
        auto [k, v] = key_value(d.words[i], where);
        kv[k] = std::move(v);
    }
}

std::string text_setting(const std::map<std::string, std::string>& kv, const std::string& key,
                         const std::string& def) {
    auto it = kv.find(key);
    return it == kv.end() ? def : it->second;
}

kit::Colour colour_setting(const std::map<std::string, std::string>& kv, const std::string& key,
                           kit::Colour def) {
    auto it = kv.find(key);
    kit::Colour c;
    // A malformed colour silently falls back to def rather than throwing.
    return it != kv.end() && kit::parse_hex(it->second, c) ? c : def;
}

void draw_text(kit::Canvas& canvas, const font::FontFiles& fonts, const std::string& utf8, int x,
               int y, int size, kit::Colour c) {
    // A GlyphSource is built on each call for the one size.
    font::GlyphSource glyphs(fonts, size);
    font::Glyph g;
    int pen = x;
    for (auto ch : platform::utf8_chars(utf8)) {
        const char32_t cp = platform::utf8_decode(ch);
        // Code points below 0x80 count as half width. At size 16 such a glyph is drawn 4 pixels
        // left of the pen, and the pen moves on by 8 instead of 16.
        const bool half = cp < 0x80;
        if (glyphs.cell(cp, g)) {
            const int off = half ? -size / 4 : 0;
            for (int j = 0; j < g.height; ++j)
                for (int i = 0; i < g.width; ++i)
                    if (g.on[static_cast<std::size_t>(j) * g.width + i])
                        canvas.plot(pen + off + i, y + j, c);
        }
        // The pen advances even when no glyph is found, so a missing character leaves a gap.
        pen += half ? size / 2 : size;
    }
}

void draw_all(const Sources& src, Output& out) {
    // Each family appends to out in this order, which sets the order of out.pictures and
    // out.texts.
    draw_ui(src, out);
    draw_items(src, out);
    draw_faces(src, out);
    draw_party(src, out);
    draw_effects(src, out);
    draw_field(src, out);
    draw_enemies(src, out);
    draw_events(src, out);
    draw_extras(src, out);
}

}  // namespace art
