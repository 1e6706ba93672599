/*
 * Runs the game's window on SDL: opens it scaled to fit the desktop, turns keyboard and pad events
 * into the game's events, and shows composed frames at their due time. present composes each
 * picture into a Frame and queues it with its due time, folding frames that fall in the same
 * display slot into one. show_due then moves every frame whose time has come into current_ and
 * draws the newest. Frames leaving the queue or current_ go to pool_, so their pixel storage is
 * reused instead of reallocated. current_ is also what redraws after expose, scaling and
 * fullscreen changes, and what screenshots save.
 */
#include "platform/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "platform/image_io.h"
#include "platform/keys.h"

namespace platform {

namespace {

// At most this many frames wait; when full, the oldest is dropped.
constexpr std::size_t kQueueLimit = 256;
constexpr int kDecoration = 64;  // room left for the desktop's title bar and panels

// The game's key number for a desktop key; vk::kOther for a key the game only knows as "another
// key", 0 for one it never sees.
int game_key(SDL_Keycode k) {
    // Letters map to 'A'..'Z' and digits to '0'..'9'; any key not listed becomes vk::kOther.
    switch (k) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return vk::kEnter;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return vk::kShift;
        case SDLK_LALT:
        case SDLK_RALT:
        case SDLK_LGUI:
        case SDLK_RGUI:
            return 0;  // the desktop's chord keys (Alt+Enter): never the game's
        case SDLK_LEFT:
            return vk::kLeft;
        case SDLK_UP:
            return vk::kUp;
        case SDLK_RIGHT:
            return vk::kRight;
        case SDLK_DOWN:
            return vk::kDown;
        case SDLK_SPACE:
            return vk::kSpace;
        case SDLK_ESCAPE:
            return vk::kEscape;
        default:
            break;
    }
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    return vk::kOther;
}

int pad_key(std::uint8_t button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return vk::kUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return vk::kDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return vk::kLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return vk::kRight;
        case SDL_CONTROLLER_BUTTON_A:
            return vk::kEnter;
        case SDL_CONTROLLER_BUTTON_B:
            return vk::kShift;
        default:
            return 0;
    }
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(int scale, bool fullscreen,
                                           std::filesystem::path screenshot_dir,
                                           std::string& error) {
    auto w = std::make_unique<SdlWindow>(Token{});
    w->screenshot_dir_ = std::move(screenshot_dir);

    // Kept as the usable area when the display cannot report its bounds.
    SDL_Rect usable{0, 0, kViewWidth * 2, kViewHeight * 2};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The largest whole scale, from 1 to 4, that fits the usable area with room for decoration.
    w->max_scale_ =
        std::clamp(std::min((usable.w) / kViewWidth, (usable.h - kDecoration) / kViewHeight), 1, 4);
    // A scale of zero or less means the largest that fits.
    w->scale_ = scale > 0 ? std::clamp(scale, 1, 4) : w->max_scale_;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) {
        // A slot is half a refresh period: at 60 Hz, 1000 / 60 / 2 = 8 ms.
        w->slot_ms_ = std::max<std::int64_t>(1, 1000 / mode.refresh_rate / 2);
    }

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // Created hidden; show() makes it visible once the caller is ready.
    w->window_ = SDL_CreateWindow(
        "Ｆｅｌｍｏｒａ３", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kViewWidth * w->scale_,
        kViewHeight * w->scale_, SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w->window_ == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
    // Falls back to any renderer when no accelerated one can be made.
    if (w->renderer_ == nullptr) w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
    if (w->renderer_ == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RenderSetLogicalSize(w->renderer_, kViewWidth, kViewHeight);
    // The view is drawn at a whole multiple of its size, with black bars in fullscreen.
    SDL_RenderSetIntegerScale(w->renderer_, SDL_TRUE);
    w->texture_ = SDL_CreateTexture(w->renderer_, SDL_PIXELFORMAT_XBGR8888,
                                    SDL_TEXTUREACCESS_STREAMING, kViewWidth, kViewHeight);
    if (w->texture_ == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    w->current_.pixels.assign(static_cast<std::size_t>(kViewWidth) * kViewHeight, kBlack);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) w->open_controller(i);
    if (fullscreen) w->toggle_fullscreen();
    return w;
}

SdlWindow::~SdlWindow() {
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

void SdlWindow::show() {
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    render();
}

void SdlWindow::present(const Surface& window, std::span<const Surface* const> panels,
                        std::int64_t due_ms) {
    // With 8 ms slots, a frame due at 23 ms replaces the last one due at 17 ms, since both give
    // slot 2.
    if (!queue_.empty() && queue_.back().due / slot_ms_ == due_ms / slot_ms_) {
        // Due within the same display slot as the last one: only the newer can be seen.
        queue_.back().due = due_ms;
        compose(window, panels, queue_.back().frame);
        return;
    }
    if (queue_.size() >= kQueueLimit) {
        // The dropped frame's storage goes back to the pool.
        pool_.push_back(std::move(queue_.front().frame));
        queue_.pop_front();
    }
    Frame f;
    if (!pool_.empty()) {
        f = std::move(pool_.back());
        pool_.pop_back();
    }
    compose(window, panels, f);
    queue_.push_back({due_ms, std::move(f)});
}

void SdlWindow::show_due(std::int64_t now) {
    bool changed = false;
    while (!queue_.empty() && queue_.front().due <= now) {
        // The swap puts the previous current_ frame into the queue entry, from which it goes to
        // the pool.
        std::swap(current_, queue_.front().frame);
        pool_.push_back(std::move(queue_.front().frame));
        queue_.pop_front();
        changed = true;
    }
    // Only the newest due frame is drawn; frames passed over in the same call are never shown.
    if (changed) render();
}

std::optional<std::int64_t> SdlWindow::next_due() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.front().due;
}

void SdlWindow::render() {
    // The texture's rows are packed kViewWidth pixels apart, as Frame's are.
    SDL_UpdateTexture(texture_, nullptr, current_.pixels.data(),
                      kViewWidth * static_cast<int>(sizeof(std::uint32_t)));
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SdlWindow::set_scale(int scale) {
    scale_ = scale;
    // In fullscreen the size takes effect when fullscreen is left.
    if (!fullscreen_) SDL_SetWindowSize(window_, kViewWidth * scale_, kViewHeight * scale_);
    render();
}

void SdlWindow::toggle_fullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullscreen_) SDL_SetWindowSize(window_, kViewWidth * scale_, kViewHeight * scale_);
    render();
}

void SdlWindow::screenshot() {
    if (screenshot_dir_.empty()) {
        std::fprintf(stderr, "felmora3: no folder to save screenshots in\n");
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(screenshot_dir_, ec);
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char name[64];
    // The per-run counter added below keeps two screenshots taken in the same second apart.
    std::strftime(name, sizeof name, "felmora3-%Y%m%d-%H%M%S", &local);
    const auto path =
        screenshot_dir_ / (std::string(name) + "-" + std::to_string(++screenshots_) + ".png");
    if (write_png(path, current_.image())) {
        std::fprintf(stderr, "felmora3: screenshot %s\n", path.c_str());
    } else {
        std::fprintf(stderr, "felmora3: cannot write the screenshot %s\n", path.c_str());
    }
}

void SdlWindow::open_controller(int index) {
    if (!SDL_IsGameController(index)) return;
    // A pad already plugged in is announced again when events start: open it once.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    for (SDL_GameController* c : controllers_) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return;
    }
    if (SDL_GameController* c = SDL_GameControllerOpen(index)) controllers_.push_back(c);
}

// Takes an instance id, as device-removed events carry, not a device index.
void SdlWindow::close_controller(std::int32_t id) {
    std::erase_if(controllers_, [id](SDL_GameController* c) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != id) return false;
        SDL_GameControllerClose(c);
        return true;
    });
}

void SdlWindow::poll(std::vector<WindowEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                out.push_back({WindowEvent::Kind::Quit});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const bool down = e.type == SDL_KEYDOWN;
                const SDL_Keycode k = e.key.keysym.sym;
                const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
                if (k == SDLK_TAB) {
                    // Tab reports both press and release, so fast-forward lasts while it is held.
                    if (!e.key.repeat) out.push_back({WindowEvent::Kind::FastForward, 0, down});
                    break;
                }
                if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) {
                    if (down && !e.key.repeat) toggle_fullscreen();
                    break;
                }
                if (k == SDLK_F10) {
                    // F10 steps the scale round from 1 to the largest: with a largest of 3, 1 goes
                    // to 2, 3 and back to 1.
                    if (down && !e.key.repeat) set_scale(scale_ % max_scale_ + 1);
                    break;
                }
                if (k == SDLK_F12) {
                    if (down && !e.key.repeat) screenshot();
                    break;
                }
                // Key repeats are dropped here, after the window keys above have already ignored
                // them.
                if (e.key.repeat) break;  // the game makes its own key repeat
                if (const int key = game_key(k)) {
                    out.push_back(
                        {down ? WindowEvent::Kind::KeyDown : WindowEvent::Kind::KeyUp, key});
                }
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                // For added devices this is the device index, which open_controller expects.
                open_controller(e.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                close_controller(e.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (const int key = pad_key(e.cbutton.button)) {
                    out.push_back({e.type == SDL_CONTROLLERBUTTONDOWN ? WindowEvent::Kind::KeyDown
                                                                      : WindowEvent::Kind::KeyUp,
                                   key});
                }
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // The current frame is redrawn as it is; the game is not asked for a new one.
                    render();
                }
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    // After restoring from minimised, the game is asked to present again.
                    out.push_back({WindowEvent::Kind::Repaint});
                }
                break;
            default:
                break;
        }
    }
}

void report_fatal(const std::string& message) {
    std::fprintf(stderr, "felmora3: %s\n", message.c_str());
    // The message box is shown only once SDL video has started; the message always goes to stderr.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Ｆｅｌｍｏｒａ３", message.c_str(),
                                 nullptr);
    }
}

}  // namespace platform
