// Shared helpers for the tests: temporary folders and a minimal game folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {
class HeadlessAudio;
}

namespace testing_support {

// What the game asked the audio devices to do since the last call ("wave se/Buzzer.wav",
// "music play ..."), without the times; the log is cleared.
std::vector<std::string> sounds_heard(platform::HeadlessAudio& audio);

// A fresh folder under the system's temporary folder, removed when the object goes.
class TempDir {
  public:
    explicit TempDir(const std::string& tag);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Writes a small but complete game folder: every start-up picture (plain white, 64 x 64; the
// people sheet 128 x 320, ten rows of figures) and a character table of `chars` in rows of `cols`.
void write_fixture_game(const std::filesystem::path& dir, const std::string& chars = "あいうえお",
                        int cols = 5);

// Makes dir a game folder that shares the built game folder's pictures, maps, music and sounds
// (its sub-folders, linked) but none of the player's files. False when the built game folder is
// missing.
bool link_built_game(const std::filesystem::path& dir);

}  // namespace testing_support
