/*
 * Builds the folders the tests run in and reads back what the headless audio was asked to do.
 * TempDir makes a folder under the system temporary folder and deletes it, with everything inside,
 * when the object is destroyed. write_fixture_game fills a folder with plain pictures, a character
 * table and an attribute table. link_built_game instead links the built game's sub-folders into a
 * folder. sounds_heard empties the audio log each time it is read.
 */
#include "test_support.h"

#include <fstream>
#include <random>

#include "gfx/surfaces.h"
#include "platform/audio.h"
#include "platform/game_folder.h"
#include "platform/image_io.h"
#include "platform/text.h"

namespace testing_support {

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& tag) {
    std::random_device rd;
    // The random_device number in the name keeps two folders with the same tag apart;
    // create_directories throws if the folder cannot be made.
    path_ = fs::temp_directory_path() / ("felmora-" + tag + "-" + std::to_string(rd()));
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing when removal fails.
    fs::remove_all(path_, ec);
}

void write_fixture_game(const fs::path& dir, const std::string& chars, int cols) {
    platform::GameFolder folder(dir);
    gfx::Surfaces surfaces;
    platform::Image img;
    img.width = 64;
    img.height = 64;
    // Every start-up sheet gets this same 64 x 64 white picture, whatever its real size.
    img.pixels.assign(64 * 64, 0xFFFFFF);
    for (const gfx::SheetLoad& sheet : gfx::startup_sheets(surfaces)) {
        folder.write_bytes(sheet.file, platform::encode_bmp(img));
    }
    // The people sheet and its mask: ten rows of figures, each facing four ways.
    platform::Image people{128, 320, std::vector<std::uint32_t>(128 * 320, 0xFFFFFF)};
    for (const char* file : {"charact\\mapmove\\charac.", "charact\\mapmove\\characm."}) {
        folder.write_bytes(file, platform::encode_bmp(people));
    }
    const auto list = platform::utf8_chars(chars);
    // Rounds up: seven characters in rows of 5 give 2 rows, and the three empty cells of the last
    // row are filled with "＊".
    const int rows = static_cast<int>((list.size() + cols - 1) / cols);
    std::string table = std::to_string(rows) + "," + std::to_string(cols) + "\r\n";
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const std::size_t k = static_cast<std::size_t>(r * cols + c);
            table += k < list.size() ? std::string(list[k]) : "＊";
        }
        table += "\r\n";
    }
    folder.write_text("font\\word_t.", table);
    // The walking attributes: an empty table (every cell value is ground).
    folder.write_bytes("map\\attr.", "  \n");
}

bool link_built_game(const fs::path& dir) {
    const fs::path built = FELMORA_GAME_DIR;
    std::error_code ec;
    if (!fs::is_directory(built / "font", ec)) return false;
    for (const auto& entry : fs::directory_iterator(built, ec)) {
        if (!entry.is_directory()) continue;  // the player's files are plain files at the top
        if (entry.path().filename() == "screenshots") continue;
        fs::create_directory_symlink(entry.path(), dir / entry.path().filename(), ec);
        // Links already made stay in place when a later one fails.
        if (ec) return false;
    }
    return true;
}

std::vector<std::string> sounds_heard(platform::HeadlessAudio& audio) {
    std::vector<std::string> out;
    // Drops everything up to the first space; a line without a space stays whole, since npos + 1
    // wraps to 0.
    for (const std::string& line : audio.log()) out.push_back(line.substr(line.find(' ') + 1));
    audio.clear_log();
    return out;
}

}  // namespace testing_support
