// Running the driver scripts of tests/scripts/ on a real game: a fresh game folder that shares
// the built pictures, maps, music and sounds, the script's seed, and its pictures where asked.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/driver.h"
#include "platform/image_io.h"

namespace testing_support {

// True when the build has made its game folder (the tests on a real game skip without it).
bool built_game_exists();

// The script tests/scripts/<name>, parsed; nothing (and a test failure) when it cannot be.
std::optional<app::Script> read_script(const std::string& name);

// Plays a script on a fresh game folder linked to the built one, from start-up with the script's
// seed, its pictures into shots; the driver's output. A script that stops early fails the test;
// its `restart` starts the game again on the same folder.
std::string play_script(const app::Script& script, const std::filesystem::path& shots);

// The bytes of a file ("" when it cannot be read).
std::string file_bytes(const std::filesystem::path& file);

// Every picture in a has a twin of the same bytes in b; how many were compared.
int expect_same_pictures(const std::filesystem::path& a, const std::filesystem::path& b);

// A pixel of a script's picture without its alpha; 0xFF000000 outside the picture.
std::uint32_t px(const platform::Image& img, int x, int y);

// How many points of a w x h block, every 4 pixels, are the same in a picture seen at (sx, sy)
// and a piece of art at (ax, ay).
double same_share(const platform::Image& seen, int sx, int sy, const platform::Image& art, int ax,
                  int ay, int w, int h);

}  // namespace testing_support
