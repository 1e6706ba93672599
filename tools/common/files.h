// Files as the tools read and write them: whole, and in the game folder only when their bytes
// change.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tool {

// A file's bytes, or nothing when it cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path);

// The path of a game name relative to the game folder: "charact\magic\miss." ->
// "charact/magic/miss" (a trailing dot names a file without an extension; the letter case is kept).
// Throws std::runtime_error for a name that would leave the folder.
std::string game_path(std::string_view game_name);

// A file of the game folder under its game name ("midi\title.", "se\Decision.wav").
struct OutFile {
    std::string name;
    std::string bytes;  // as written
};

struct WriteResult {
    int written = 0;
    int unchanged = 0;
};
// Writes files under root, replacing a file only when its bytes differ and only once the new one
// is whole on disk. Never deletes anything. Throws std::runtime_error when a file cannot be
// written.
WriteResult write_files(const std::filesystem::path& root, const std::vector<OutFile>& files);

}  // namespace tool
