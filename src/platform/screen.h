// The picture the player sees: the window's own picture with the visible panels over it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/surface.h"

namespace platform {

// The part of the 800 x 544 window picture that is shown. The right-hand 69 columns lie outside
// the window, as they always have: every screen is composed for the 731 columns on the left.
constexpr int kViewWidth = 731;
constexpr int kViewHeight = 544;

// One composed picture, kViewWidth x kViewHeight, 0x00BBGGRR.
struct Frame {
    std::vector<std::uint32_t> pixels;
    Image image() const;
};

// Composes the window picture and the panels (bottom first) into out.
void compose(const Surface& window, std::span<const Surface* const> panels, Frame& out);

// Where presented pictures go: a real window, or nowhere (headless).
class Screen {
  public:
    virtual ~Screen() = default;
    // A picture has reached the window; it is due on the screen at game time due_ms.
    virtual void present(const Surface& window, std::span<const Surface* const> panels,
                         std::int64_t due_ms) = 0;
    // False when the screen only counts the pictures (a headless run that keeps no
    // fingerprints): a picture that is over within its tick then need not be composed at all.
    virtual bool sees_every_picture() const { return true; }
};

}  // namespace platform
