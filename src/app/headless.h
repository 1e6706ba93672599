// The game without a window: what tests and the headless driver run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/runner.h"
#include "frame/game.h"
#include "platform/audio.h"
#include "platform/game_folder.h"
#include "platform/screen.h"

namespace app {

// A screen that shows nothing. It counts the pictures presented and, when asked, keeps a
// fingerprint of each with its due time, so a test can tell what a player would have seen.
class HeadlessScreen final : public platform::Screen {
  public:
    struct Shown {
        std::int64_t due_ms;
        std::uint64_t fingerprint;
    };

    void present(const platform::Surface& window, std::span<const platform::Surface* const> panels,
                 std::int64_t due_ms) override;

    // With tracing, or when told to draw every picture (what a benchmark of the drawing wants),
    // each picture is composed in full; otherwise pictures that are over within their tick are
    // only counted.
    bool sees_every_picture() const override { return tracing_ || draws_all_; }
    void draw_every_picture(bool on) { draws_all_ = on; }

    std::uint64_t presents() const { return presents_; }
    void set_tracing(bool on) { tracing_ = on; }
    const std::vector<Shown>& trace() const { return trace_; }
    void clear_trace() { trace_.clear(); }

  private:
    std::uint64_t presents_ = 0;
    bool tracing_ = false;
    bool draws_all_ = false;
    std::vector<Shown> trace_;
    platform::Frame scratch_;
};

// A whole game running headless on a game folder: the in-process face of the driver.
class HeadlessGame {
  public:
    // The data and the player's files in game_dir.
    explicit HeadlessGame(const std::filesystem::path& game_dir);
    explicit HeadlessGame(platform::GameFolder folder);

    // Runs start-up; false when the game folder is already in use. GameError on a fatal fault.
    bool start(std::optional<std::uint64_t> seed = std::nullopt, bool single_instance = true);

    void tick(int n = 1);
    // Runs ticks until game time has advanced by at least ms.
    void wait_ms(std::int64_t ms);
    void press(int vk) { runner.press(vk); }
    void release(int vk) { runner.release(vk); }
    // A tap: the key goes down, one tick runs, the key comes up.
    void tap(int vk);

    // The picture the player sees now (window and panels).
    platform::Frame frame() const;
    bool write_png(const std::filesystem::path& path) const;

    platform::HeadlessAudio audio;
    HeadlessScreen screen;
    Game game;
    Runner runner;
};

}  // namespace app
