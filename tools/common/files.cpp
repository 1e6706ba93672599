/*
 * Reads whole files and writes game files through platform::GameFolder. Each outgoing file is
 * compared with what is already on disk, and it is skipped and counted as unchanged when the bytes
 * match.
 */
#include "common/files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/game_folder.h"

namespace tool {

std::optional<std::string> read_file(const std::filesystem::path& path) {
    // Binary mode keeps the bytes exactly as stored, with no line-ending translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

std::string game_path(std::string_view game_name) {
    const auto path = platform::GameFolder().resolve(game_name);
    if (!path)
        throw std::runtime_error("the name " + std::string(game_name) + " leaves the folder");
    return path->generic_string();
}

WriteResult write_files(const std::filesystem::path& root, const std::vector<OutFile>& files) {
    const platform::GameFolder folder(root);
    WriteResult r;
    for (const OutFile& f : files) {
        // Comparing first means an identical file is never rewritten, so its timestamp stays as it
        // was.
        if (folder.read_bytes(f.name) == f.bytes) {
            ++r.unchanged;
            continue;
        }
        if (!folder.write_bytes(f.name, f.bytes))
            throw std::runtime_error("cannot write " + (root / game_path(f.name)).string());
        ++r.written;
    }
    return r;
}

}  // namespace tool
