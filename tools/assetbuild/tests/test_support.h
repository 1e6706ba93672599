// Shared helpers of the asset builder's tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "art/art.h"

namespace assetbuild_test {

// The repository root comes from the FELMORA_SOURCE_DIR macro, which must be defined when the
// tests are compiled.
inline const std::filesystem::path kRepo = FELMORA_SOURCE_DIR;
inline const std::filesystem::path kContent = kRepo / "content";
// These are fixed absolute paths on the machine running the tests; any test using kFonts needs
// both files to exist there.
inline const font::FontFiles kFonts{"/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf",
                                    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"};

// A scratch folder removed when the test ends.
class TempDir {
  public:
    // Two random_device draws go into the name so that separate runs do not pick the same folder.
    // create_directories throws if the folder cannot be made.
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("assetbuild-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    // The error_code overload keeps the destructor from throwing when removal fails.
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // Copying is deleted so that exactly one object removes the folder.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // Missing parent folders are created first. The stream is a temporary, so it is flushed and
    // closed at the end of the statement and the file is complete when write returns. A failed
    // write is not reported.
    void write(const std::string& relative, const std::string& bytes) const {
        const auto p = path_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }

  private:
    std::filesystem::path path_;
};

// Reads the whole file as raw bytes, without newline translation.
inline std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace assetbuild_test
