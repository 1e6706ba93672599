#include "platform/game_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/text.h"

namespace platform {

namespace fs = std::filesystem;

GameFolder::GameFolder(fs::path root) : root_(std::move(root)) {}

std::optional<fs::path> GameFolder::resolve(std::string_view game_name) const {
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
    return root_ / rel;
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
    const auto path = resolve(game_name);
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
    const auto path = resolve(game_name);
    if (!path) return false;
    std::error_code ec;
    fs::remove(*path, ec);
    return !ec;
}

}  // namespace platform
