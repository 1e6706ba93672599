// The builder's driver: turns the drawings into files of the game folder, only rewriting a file
// whose bytes change and skipping a whole family when nothing it depends on has changed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "art/art.h"
#include "font/charset.h"

namespace assetbuild {

constexpr int kFontColumns = 64;

// "charact\magic\wnumber." -> "charact/magic/wnumber" (a trailing dot names a file without an
// extension; the letter case is kept).
std::string game_path(std::string_view game_name);

std::uint64_t fnv1a(std::string_view bytes, std::uint64_t h = 0xcbf29ce484222325ull);

struct File {
    std::string name;   // game name
    std::string bytes;  // as written
};

// Every file of the font family: the sheet (1-bit bitmap) and the character table (Shift-JIS).
std::vector<File> font_files(const font::FontFiles& fonts, font::SheetReport* report);
// Every file of the art family.
std::vector<File> art_files(const art::Sources& sources);

struct WriteResult {
    int written = 0;
    int unchanged = 0;
};
// Writes files under root, replacing a file only when its bytes differ and only once the new one
// is complete. Never deletes anything.
WriteResult write_files(const std::filesystem::path& root, const std::vector<File>& files);

struct Options {
    std::filesystem::path content;
    std::filesystem::path out;
    std::filesystem::path cache;  // empty: no cache
    font::FontFiles fonts;
    bool verbose = false;
};
// Runs a whole build; returns 0 or prints the error and returns 1.
int run_build(const Options& options);

}  // namespace assetbuild
