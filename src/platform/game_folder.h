// The game folder: every file the game reads or writes lies in it.
//
// The game names its files relative to the folder, with "\" as separator, and a name that ends in
// "." names a file without an extension ("font\font." is font/font). resolve() is the only place
// where such a name becomes a path; a name that would leave the folder is refused.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A whole file's bytes, or nothing when it cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path);

class GameFolder {
  public:
    GameFolder() = default;
    explicit GameFolder(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // The path of a game file name, or nothing when the name is empty, absolute, names a drive or
    // climbs out of the folder.
    std::optional<std::filesystem::path> resolve(std::string_view game_name) const;

    // Reads a Shift-JIS text file and returns its text as UTF-8.
    std::optional<std::string> read_text(std::string_view game_name) const;
    // Reads a file's bytes as they are.
    std::optional<std::string> read_bytes(std::string_view game_name) const;
    // Writes UTF-8 text as Shift-JIS, replacing the file only once the new one is whole on disk.
    bool write_text(std::string_view game_name, std::string_view utf8) const;
    bool write_bytes(std::string_view game_name, std::string_view bytes) const;
    bool exists(std::string_view game_name) const;
    bool remove(std::string_view game_name) const;  // a missing file is not a failure

  private:
    std::filesystem::path root_;
};

}  // namespace platform
