#include "platform/game_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/text.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// A game file name as a path relative to the folder, or nothing when it is refused.
std::optional<fs::path> relative_path(std::string_view game_name) {
    if (game_name.empty()) return std::nullopt;
    fs::path rel;
    std::string part;
    auto flush = [&]() -> bool {
        if (part.empty() || part == ".") {
            part.clear();
            return true;
        }
        if (part == "..") return false;
        rel /= part;
        part.clear();
        return true;
    };
    for (std::size_t i = 0; i < game_name.size(); ++i) {
        const char c = game_name[i];
        if (c == '\\' || c == '/') {
            if (i == 0) return std::nullopt;  // rooted names are refused
            if (!flush()) return std::nullopt;
        } else if (c == ':' || c == '\0') {
            return std::nullopt;  // drive letters and embedded NULs
        } else {
            part += c;
        }
    }
    // A trailing "." marks a name without an extension.
    if (!part.empty() && part.back() == '.' && part != "." && part != "..") part.pop_back();
    if (!flush()) return std::nullopt;
    if (rel.empty()) return std::nullopt;
    return rel;
}

bool is_player_path(const fs::path& rel) {
    const std::string first = rel.begin()->string();
    if (first == "screenshots" || first == "jukebox") return true;
    if (std::next(rel.begin()) != rel.end()) return false;
    static constexpr std::array<std::string_view, 5> kFiles = {"Savelist", "System", "fontcfg.txt",
                                                               "nextgame", "felmora3.lock"};
    for (const std::string_view f : kFiles) {
        if (first == f) return true;
    }
    // The save slots: "Save" and a number.
    if (first.size() <= 4 || !first.starts_with("Save")) return false;
    for (std::size_t i = 4; i < first.size(); ++i) {
        if (first[i] < '0' || first[i] > '9') return false;
    }
    return true;
}

// An absolute folder named by an environment variable, or nothing (unset, empty or relative
// values are not used).
std::optional<fs::path> absolute_folder(const std::string& value) {
    if (value.empty() || value[0] != '/') return std::nullopt;
    return fs::path(value);
}

}  // namespace

bool folder_writable(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

FolderSearch FolderSearch::of_this_process(fs::path game_dir, fs::path installed_data,
                                           fs::path build_game_dir) {
    FolderSearch s;
    s.game_dir = std::move(game_dir);
    std::error_code ec;
    s.program = fs::read_symlink("/proc/self/exe", ec);
    s.installed_data = std::move(installed_data);
    s.build_game_dir = std::move(build_game_dir);
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    s.xdg_data_home = xdg != nullptr ? xdg : "";
    s.home = home != nullptr ? home : "";
    return s;
}

GameFolder::GameFolder(fs::path root) : root_(std::move(root)), player_(root_) {}

GameFolder::GameFolder(fs::path root, std::optional<fs::path> player)
    : root_(std::move(root)), player_(std::move(player)) {}

GameFolder GameFolder::locate(const FolderSearch& s) {
    std::error_code ec;
    const auto is_folder = [&](const fs::path& p) { return !p.empty() && fs::is_directory(p, ec); };
    fs::path data;
    bool installed = false;
    if (!s.game_dir.empty()) {
        data = s.game_dir;
    } else if (!s.program.empty() && !s.installed_data.empty() &&
               is_folder(s.program.parent_path() / s.installed_data)) {
        data = s.program.parent_path() / s.installed_data;
        installed = true;
    } else if (is_folder(s.build_game_dir)) {
        data = s.build_game_dir;
    } else {
        data = ".";
    }
    const fs::path absolute = fs::absolute(data, ec);
    if (!ec) data = absolute;
    data = data.lexically_normal();
    if (!data.has_filename() && data.has_relative_path()) data = data.parent_path();  // "dir/"

    // An installed game folder is shared and replaced by the next install: the player's files
    // never go there, even when this user could write into it.
    std::optional<fs::path> player;
    if (!installed && s.writable(data)) {
        player = data;
    } else if (const auto xdg = absolute_folder(s.xdg_data_home)) {
        player = *xdg / "felmora3";
    } else if (const auto home = absolute_folder(s.home)) {
        player = *home / ".local" / "share" / "felmora3";
    }
    if (player) *player = player->lexically_normal();
    return GameFolder(std::move(data), std::move(player));
}

bool GameFolder::is_player_file(std::string_view game_name) {
    const auto rel = relative_path(game_name);
    return rel && is_player_path(*rel);
}

std::optional<fs::path> GameFolder::resolve(std::string_view game_name) const {
    const auto rel = relative_path(game_name);
    if (!rel) return std::nullopt;
    if (player_ && *player_ != root_ && is_player_path(*rel)) {
        fs::path mine = *player_ / *rel;
        std::error_code ec;
        if (fs::exists(mine, ec)) return mine;
    }
    return root_ / *rel;
}

std::optional<fs::path> GameFolder::write_path(std::string_view game_name) const {
    const auto rel = relative_path(game_name);
    if (!rel || !player_) return std::nullopt;
    return *player_ / *rel;
}

std::optional<std::string> read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

std::optional<std::string> GameFolder::read_bytes(std::string_view game_name) const {
    const auto path = resolve(game_name);
    if (!path) return std::nullopt;
    return read_file(*path);
}

std::optional<std::string> GameFolder::read_text(std::string_view game_name) const {
    auto bytes = read_bytes(game_name);
    if (!bytes) return std::nullopt;
    return sjis_to_utf8(*bytes);
}

bool GameFolder::write_bytes(std::string_view game_name, std::string_view bytes) const {
    const auto path = write_path(game_name);
    if (!path) return false;
    std::error_code ec;
    fs::create_directories(path->parent_path(), ec);
    fs::path temp = *path;
    temp += ".tmp";
    {
        std::FILE* f = std::fopen(temp.c_str(), "wb");
        if (f == nullptr) return false;
        const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() &&
                        std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
        if (std::fclose(f) != 0 || !ok) {
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, *path, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    // The replacement is on disk only once the folder is: without this, a power cut soon after
    // could bring back the old file, or none. The file itself is already whole and in place, so
    // a folder that cannot be synced does not make the write a failure.
    const int dir = ::open(path->parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool GameFolder::write_text(std::string_view game_name, std::string_view utf8) const {
    const auto bytes = utf8_to_sjis(utf8);
    if (!bytes) return false;
    return write_bytes(game_name, *bytes);
}

bool GameFolder::exists(std::string_view game_name) const {
    const auto path = resolve(game_name);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

bool GameFolder::remove(std::string_view game_name) const {
    if (!relative_path(game_name)) return false;
    std::error_code ec;
    if (const auto mine = write_path(game_name)) {
        fs::remove(*mine, ec);
        if (ec) return false;
    }
    // A copy in a game folder the game cannot write stays, and is still read.
    const auto left = resolve(game_name);
    return !(left && fs::exists(*left, ec));
}

}  // namespace platform
