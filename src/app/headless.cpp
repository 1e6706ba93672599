/*
 * Runs the game with no window, for tests and the driver. HeadlessGame builds a Game over a game
 * folder with a HeadlessScreen and HeadlessAudio, and drives it through a Runner whose ticks
 * advance game time. start runs Form_Load and then shows the first picture. HeadlessScreen counts
 * every present and, with tracing on, keeps a pixel fingerprint of each one with its due time.
 */
#include "app/headless.h"

#include <utility>

#include "app/startup.h"
#include "app/wiring.h"
#include "platform/image_io.h"

namespace app {

namespace {

std::uint64_t fingerprint(const platform::Frame& f) {
    std::uint64_t h = 1469598103934665603ULL;
    // Each pixel is xored in and then multiplied, so the hash depends on the order of the pixels
    // as well as their values.
    for (const std::uint32_t p : f.pixels) h = (h ^ p) * 1099511628211ULL;
    return h;
}

}  // namespace

void HeadlessScreen::present(const platform::Surface& window,
                             std::span<const platform::Surface* const> panels,
                             std::int64_t due_ms) {
    ++presents_;
    if (!tracing_) return;
    // scratch_ is overwritten by each traced present; only its fingerprint is kept.
    platform::compose(window, panels, scratch_);
    trace_.push_back({due_ms, fingerprint(scratch_)});
}

HeadlessGame::HeadlessGame(const std::filesystem::path& game_dir)
    : HeadlessGame(platform::GameFolder(game_dir)) {}

HeadlessGame::HeadlessGame(platform::GameFolder folder)
    : game(std::move(folder), screen, audio), runner(game) {
    wire(game);
}

bool HeadlessGame::start(std::optional<std::uint64_t> seed, bool single_instance) {
    StartupOptions options;
    options.seed = seed;
    options.single_instance = single_instance;
    if (!Form_Load(game, options)) return false;
    runner.show_if_changed();
    return true;
}

void HeadlessGame::tick(int n) {
    for (int i = 0; i < n; ++i) runner.tick();
}

void HeadlessGame::wait_ms(std::int64_t ms) {
    // A tick may last longer than asked, so time can overshoot: with 25 ms ticks, wait_ms(30) runs
    // two ticks and ends 50 ms on. An ms of zero or less runs no tick.
    const std::int64_t until = runner.now() + ms;
    while (runner.now() < until) runner.tick();
}

void HeadlessGame::tap(int vk) {
    runner.press(vk);
    runner.tick();
    runner.release(vk);
}

platform::Frame HeadlessGame::frame() const {
    platform::Frame f;
    platform::compose(game.gfx.s.Form1, game.gfx.s.panel_stack, f);
    return f;
}

bool HeadlessGame::write_png(const std::filesystem::path& path) const {
    const platform::Frame f = frame();
    return platform::write_png_fast(path, f.pixels, platform::kViewWidth, platform::kViewHeight);
}

}  // namespace app
