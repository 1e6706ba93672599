// The game folder: the game's data (pictures, maps, music, sounds, the font) and the player's
// files (the save slots, "Savelist.", "System.", "fontcfg.txt", "nextgame.", screenshots, the
// jukebox's copies and the lock).
//
// The game names its files relative to the game folder, with "\" as separator, and a name that
// ends in "." names a file without an extension ("font\font." is font/font). resolve() and
// write_path() are the only places where such a name becomes a path; a name that would leave the
// folder is refused.
//
// The player's files may have a folder of their own, the player's folder: when the game folder
// cannot be written (an installed game), they are written there, and read from there first, then
// from the game folder. locate() is the one place that decides where the data and the player's
// files are; the rest of the game names its files as if everything lay in one folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A whole file's bytes, or nothing when it cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path);

// True when the game may create files in the folder.
bool folder_writable(const std::filesystem::path& folder);

// What decides where the game's files are.
struct FolderSearch {
    std::filesystem::path game_dir;        // given on the command line (--game-dir); empty: none
    std::filesystem::path program;         // the running program
    std::filesystem::path installed_data;  // the installed data, relative to the program's folder
    std::filesystem::path build_game_dir;  // the game folder of the build the program came from
    std::string xdg_data_home;             // $XDG_DATA_HOME
    std::string home;                      // $HOME
    bool (*writable)(const std::filesystem::path&) = folder_writable;

    // The running program (/proc/self/exe) and the environment of this process.
    static FolderSearch of_this_process(std::filesystem::path game_dir,
                                        std::filesystem::path installed_data,
                                        std::filesystem::path build_game_dir);
};

class GameFolder {
  public:
    GameFolder() = default;
    // The data and the player's files in one folder.
    explicit GameFolder(std::filesystem::path root);
    // The data in root, the player's files in player; without a player's folder nothing can be
    // written.
    GameFolder(std::filesystem::path root, std::optional<std::filesystem::path> player);

    // Where the data is: the folder given, else the installed data beside the program's prefix,
    // else the build's game folder, else the current folder. Where the player's files are: in a
    // writable game folder that is not the installed one (an existing player's files stay where
    // they are), else in $XDG_DATA_HOME/felmora3 (~/.local/share/felmora3), else nowhere.
    // Creates nothing.
    static GameFolder locate(const FolderSearch& search);

    // The game folder: the data.
    const std::filesystem::path& root() const { return root_; }
    // Where the player's files are written; nothing when the game can write nowhere.
    const std::optional<std::filesystem::path>& player_root() const { return player_; }

    // The player's files: the save slots ("Save" and a number), "Savelist.", "System.",
    // "fontcfg.txt", "nextgame.", the lock "felmora3.lock" and everything under "screenshots\"
    // and "jukebox\". (The install rules in cmake/install_game_folder.cmake leave the same names
    // out of an installed game folder.)
    static bool is_player_file(std::string_view game_name);

    // The path a game file name is read from, or nothing when the name is empty, absolute, names
    // a drive or climbs out of the folder. A player's file is read from the player's folder when
    // it is there.
    std::optional<std::filesystem::path> resolve(std::string_view game_name) const;
    // The path a game file name is written to: in the player's folder. Nothing when the name is
    // refused or the game can write nowhere.
    std::optional<std::filesystem::path> write_path(std::string_view game_name) const;

    // Reads a Shift-JIS text file and returns its text as UTF-8.
    std::optional<std::string> read_text(std::string_view game_name) const;
    // Reads a file's bytes as they are.
    std::optional<std::string> read_bytes(std::string_view game_name) const;
    // Writes UTF-8 text as Shift-JIS, replacing the file only once the new one is whole on disk.
    bool write_text(std::string_view game_name, std::string_view utf8) const;
    bool write_bytes(std::string_view game_name, std::string_view bytes) const;
    bool exists(std::string_view game_name) const;
    // True when the file is gone afterwards (a missing file is not a failure).
    bool remove(std::string_view game_name) const;

  private:
    std::filesystem::path root_;
    std::optional<std::filesystem::path> player_;
};

}  // namespace platform
