#include "gfx/effects.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "frame/game.h"
#include "frame/tick.h"

namespace gfx {

namespace {

constexpr double kRectFull = 271.5;  // half-height that covers the whole view
constexpr double kDiscFull = 460;    // radius the closing disc starts from
constexpr double kDiscDone = 450;    // radius past which the opening disc is over

constexpr int kViewRight = 735;  // the mask covers the 736 x 544 view
constexpr int kViewBottom = 543;
constexpr int kComposeWidth = 800;  // the picture block the wipe composes
constexpr int kComposeHeight = 576;

// Box corners fall on whole pixels, halves to even.
int px(double v) {
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace

void 画面エフェクト初期(Game& g, int kind) {
    // Only kinds 1..4 have an end; anything else is no wipe, which ends on its first frame.
    if (kind < 1 || kind > 4) kind = 0;
    g.gfx.effect_kind = kind;
    g.frame.tick_interval = g.frame.effect_interval_table[g.frame.speed_setting];
    switch (kind) {
        case 2:
            g.gfx.effect_pos = kRectFull;
            break;
        case 4:
            g.gfx.effect_pos = kDiscFull;
            break;
        default:
            g.gfx.effect_pos = 0;
            break;
    }
}

void 画面エフェクト処理(Game& g) {
    if (g.gfx.effect_kind != 0) {
        画面エフェクト処理2(g);
    } else {
        g.frame.tick_interval = 50;
        g.frame.scene_step += 1;
    }
}

void 画面エフェクト処理2(Game& g) {
    Surfaces& s = g.gfx.s;
    const int speed = g.frame.speed_setting;
    const double step_a = 10.0 * g.frame.effect_step_a[speed];
    const double step_b = 5.0 * g.frame.effect_step_b[speed];
    double& p = g.gfx.effect_pos;
    const int kind = g.gfx.effect_kind;

    switch (kind) {
        case 1:
            if (p < kRectFull) p += step_b;
            break;
        case 2:
            if (p > 0) p -= step_b;
            break;
        case 3:
            if (p < kDiscFull) p += step_a;
            break;
        case 4:
            if (p > 0) p -= step_a;
            break;
        default:
            return;
    }

    platform::Surface& mask = s.efect;
    WipeShape w;
    w.rect = kind == 1 || kind == 2;
    if ((kind == 2 || kind == 4) && p <= 0) {
        g.gfx.effect_kind = 0;  // a closing wipe ends on black
        w.shape = false;
    }
    if (!w.rect) {
        mask.fill_colour = platform::kWhite;
        mask.fill_style = platform::FillStyle::Solid;
    }
    w.left = px(272 - p);
    w.top = px(272 - p);
    w.right = px(463 + p);
    w.bottom = px(272 + p);
    w.radius = p;
    // A headless screen that only counts pictures leaves the frame to be drawn when (and if)
    // anyone looks at it; the next frame usually replaces it first.
    if (g.screen.sees_every_picture()) {
        draw_wipe_frame(s, w);
    } else {
        g.gfx.pending_wipe.defer(w);
    }
    mask.touched();
    s.Buffer1.touched();
    if (kind == 1 && p > kRectFull) g.gfx.effect_kind = 0;
    if (kind == 3 && p > kDiscDone) g.gfx.effect_kind = 0;
    mask.fill_style = platform::FillStyle::Transparent;
    // The window took the picture with the frame: this is its present.
    s.Form1.touched();
}

void draw_wipe_frame(Surfaces& s, const WipeShape& w) {
    // The mask: over the 736 x 544 view, white inside the shape and black around it. Each row
    // is written once: the same pixels as filling the view black and then drawing the shape.
    // The picture goes through each mask row while that row is fresh, and the window takes the
    // row at once: the same pixels as copying the whole picture, combining it with the whole mask
    // and copying the result to the window, in one pass over the rows.
    platform::Surface& mask = s.efect;
    platform::Surface& out = s.Buffer1;
    const platform::Surface& picture = s.buffer2;
    platform::Surface& window = s.Form1;
    // What each copy reaches, clipped as the block copies clip.
    const int mask_w = std::min(kViewRight + 1, mask.pixel_width());
    const int mask_h = std::min(kViewBottom + 1, mask.pixel_height());
    const int and_w =
        std::min({kComposeWidth, out.pixel_width(), picture.pixel_width(), mask.pixel_width()});
    const int and_h =
        std::min({kComposeHeight, out.pixel_height(), picture.pixel_height(), mask.pixel_height()});
    const int win_w = std::min({kComposeWidth, window.pixel_width(), out.pixel_width()});
    const int win_h = std::min({kComposeHeight, window.pixel_height(), out.pixel_height()});
    auto fill = [](std::uint32_t* d, int from, int to, std::uint32_t c) {
        if (to > from) platform::fill_pixels(d + from, static_cast<std::size_t>(to - from), c);
    };
    for (int y = 0; y < std::max({mask_h, and_h, win_h}); ++y) {
        int x1 = 1, x2 = 0;  // an empty span
        if (w.shape && y < mask_h) {
            if (w.rect) {
                if (y >= w.top && y <= w.bottom) {
                    x1 = std::max(0, w.left);
                    x2 = std::min(kViewRight, w.right);
                }
            } else {
                platform::disc_span(367, 272, w.radius, y, kViewRight, x1, x2);
            }
            x1 = std::max(0, x1);
            x2 = std::min(mask_w - 1, x2);
        }
        const int covered = y < mask_h ? mask_w : 0;  // the columns this row of the mask is
        if (covered > 0) {
            std::uint32_t* m = mask.row(y);
            fill(m, 0, std::min(x1, covered), platform::kBlack);
            if (x1 <= x2) fill(m, x1, x2 + 1, platform::kWhite);
            fill(m, std::max(x1, x2 + 1), covered, platform::kBlack);
        }
        if (y < and_h && and_w > 0) {
            std::uint32_t* o = out.row(y);
            const std::uint32_t* src = picture.row(y);
            const int black_to = std::min(covered, and_w);
            if (x1 <= x2 && black_to > 0) {
                const int a = std::min(x1, black_to), b = std::min(x2 + 1, black_to);
                fill(o, 0, a, platform::kBlack);
                if (b > a) std::memcpy(o + a, src + a, sizeof(std::uint32_t) * (b - a));
                fill(o, b, black_to, platform::kBlack);
            } else {
                fill(o, 0, black_to, platform::kBlack);
            }
            if (and_w > black_to) {
                platform::and_pixels(o + black_to, src + black_to,
                                     std::as_const(mask).row(y) + black_to,
                                     static_cast<std::size_t>(and_w - black_to));
            }
        }
        if (y < win_h && win_w > 0) {
            std::memcpy(window.row(y), std::as_const(out).row(y), sizeof(std::uint32_t) * win_w);
        }
    }
}

void PendingWipe::defer(const WipeShape& w) {
    shape_ = w;
    for (platform::Surface* x : {&s_.efect, &s_.Buffer1, &s_.Form1, &s_.buffer2}) x->wait_for(this);
}

void PendingWipe::settle() {
    for (platform::Surface* x : {&s_.efect, &s_.Buffer1, &s_.Form1, &s_.buffer2}) {
        x->wait_for(nullptr);
    }
    draw_wipe_frame(s_, shape_);
}

}  // namespace gfx
