// One frame of a screen wipe, drawn at once or put off until someone looks at it.
#pragma once

#include "platform/surface.h"

namespace gfx {

struct Surfaces;

// The shape of a frame: a rectangle (its corners) or a disc (its radius) over the view, or
// nothing at all (a closing wipe's last frame, all black).
struct WipeShape {
    bool rect = true;
    bool shape = true;
    int left = 0, top = 0, right = 0, bottom = 0;
    double radius = 0;
};

// Draws the frame: the mask into efect (white inside the shape, black around it, over the
// 736 x 544 view), the picture (buffer2) through the mask into the composition buffer (Buffer1),
// and that into the window (Form1). Marks nothing as drawn; the caller does.
void draw_wipe_frame(Surfaces& s, const WipeShape& w);

// The last wipe frame, put off while nobody looks at the pictures (a headless run that only
// counts them): it is drawn when the mask, the composition buffer, the window or the picture is
// next read or drawn into. A frame put off replaces the one before it, which drew over the same
// pixels from the same picture.
class PendingWipe final : public platform::Deferred {
  public:
    explicit PendingWipe(Surfaces& s) : s_(s) {}
    PendingWipe(const PendingWipe&) = delete;
    PendingWipe& operator=(const PendingWipe&) = delete;
    void defer(const WipeShape& w);
    void settle() override;

  private:
    Surfaces& s_;
    WipeShape shape_;
};

}  // namespace gfx
