// The game window over SDL2: shows presented pictures at their due times, scaled by whole
// numbers with square pixels, and turns the keyboard and gamepads into the game's key numbers.
//
// Keys the window keeps for itself (they never reach the game): F11 and Alt+Enter toggle
// fullscreen, F10 steps the scale, F12 writes a screenshot, Tab held runs the game fast.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct _SDL_GameController;

namespace platform {

struct WindowEvent {
    enum class Kind { Quit, KeyDown, KeyUp, Repaint, FastForward };
    Kind kind;
    int key = 0;      // the game's key number for KeyDown and KeyUp
    bool on = false;  // FastForward: held or let go
};

class SdlWindow final : public Screen {
  public:
    // scale 0 picks the largest that fits the screen. The window starts hidden.
    static std::unique_ptr<SdlWindow> open(int scale, bool fullscreen,
                                           std::filesystem::path screenshot_dir,
                                           std::string& error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void show();

    void present(const Surface& window, std::span<const Surface* const> panels,
                 std::int64_t due_ms) override;
    // Puts on the screen the newest picture due at or before game time now.
    void show_due(std::int64_t now);
    // The due time of the next picture waiting, if any.
    std::optional<std::int64_t> next_due() const;

    // Takes the pending window events.
    void poll(std::vector<WindowEvent>& out);

    struct Token {
        explicit Token() = default;
    };
    explicit SdlWindow(Token) {}  // use open()

  private:
    void render();
    void set_scale(int scale);
    void toggle_fullscreen();
    void screenshot();
    void open_controller(int index);
    void close_controller(std::int32_t instance_id);  // a pad unplugged

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int scale_ = 1;
    int max_scale_ = 4;
    bool fullscreen_ = false;
    std::filesystem::path screenshot_dir_;
    int screenshots_ = 0;
    std::int64_t slot_ms_ = 8;  // pictures due within one slot show as one

    struct Queued {
        std::int64_t due;
        Frame frame;
    };
    std::deque<Queued> queue_;
    std::vector<Frame> pool_;
    Frame current_;
    std::vector<_SDL_GameController*> controllers_;
};

// Reports a fault the game cannot go on from: on stderr and, when a display is there, in a
// message box.
void report_fatal(const std::string& message);

}  // namespace platform
