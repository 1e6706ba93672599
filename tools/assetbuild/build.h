// The builder's driver: turns the drawings into files of the game folder, only rewriting a file
// whose bytes change and skipping a whole family when nothing it depends on has changed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "art/art.h"
#include "common/files.h"
#include "font/charset.h"

namespace assetbuild {

constexpr int kFontColumns = 64;

std::uint64_t fnv1a(std::string_view bytes, std::uint64_t h = 0xcbf29ce484222325ull);

// Every file of the font family: the sheet (1-bit bitmap) and the character table (Shift-JIS).
std::vector<tool::OutFile> font_files(const font::FontFiles& fonts, font::SheetReport* report);
// Every file of the art family.
std::vector<tool::OutFile> art_files(const art::Sources& sources);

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
