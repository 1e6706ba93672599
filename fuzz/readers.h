// The readers of every file the game and its tools open, each behind one entry that takes the
// file's bytes. The fuzz targets run them on generated inputs; the test of the fuzzers' findings
// (tests/fuzz_findings_test.cpp) runs them again on every input that ever gave trouble.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace app {
class HeadlessGame;
}

namespace fuzzing {

// What a reader made of a file.
struct Outcome {
    bool accepted = false;
    // Why the file was refused, for the readers that say so (it names the file); empty for the
    // readers that only answer yes or no and leave the telling to their caller.
    std::string message;
};

// A scratch game folder, removed with the harness, and a headless game on it that is made on
// first use and kept for every input after.
class Harness {
  public:
    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    app::HeadlessGame& game();
    // Writes bytes into the scratch folder under a game file name ("map\data\map1.").
    void put(std::string_view game_name, std::string_view bytes);

  private:
    std::filesystem::path dir_;
    std::unique_ptr<app::HeadlessGame> game_;
};

struct Reader {
    std::string_view name;  // the fuzz target's name: fuzz_<name>
    // What a refusal's message must contain: the file's name as the reader reports it ("" for
    // the yes-or-no readers).
    std::string_view names;
    Outcome (*read)(Harness& h, std::string_view bytes);
};

std::span<const Reader> readers();
const Reader* find_reader(std::string_view name);

}  // namespace fuzzing
