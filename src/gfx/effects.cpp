#include "gfx/effects.h"

#include <algorithm>
#include <cmath>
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

    // The mask: over the 736 x 544 view, white inside the shape and black around it. Each row
    // is written once: the same pixels as filling the view black and then drawing the shape.
    // The picture goes through each mask row while that row is fresh, and the window takes the
    // row at once: the same pixels as copying the whole picture, combining it with the whole mask
    // and copying the result to the window, in one pass over the rows.
    platform::Surface& mask = s.efect;
    const bool rect = kind == 1 || kind == 2;
    bool shape = true;
    if ((kind == 2 || kind == 4) && p <= 0) {
        g.gfx.effect_kind = 0;  // a closing wipe ends on black
        shape = false;
    }
    if (!rect) {
        mask.fill_colour = platform::kWhite;
        mask.fill_style = platform::FillStyle::Solid;
    }
    const platform::PenMode pen = mask.pen_mode;
    const int r_left = px(272 - p), r_top = px(272 - p), r_right = px(463 + p),
              r_bottom = px(272 + p);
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
    for (int y = 0; y < std::max({mask_h, and_h, win_h}); ++y) {
        int x1 = 1, x2 = 0;  // an empty span
        if (shape && y < mask_h) {
            if (rect) {
                if (y >= r_top && y <= r_bottom) {
                    x1 = std::max(0, r_left);
                    x2 = std::min(kViewRight, r_right);
                }
            } else {
                platform::disc_span(367, 272, p, y, kViewRight, x1, x2);
            }
            x1 = std::max(0, x1);
            x2 = std::min(mask_w - 1, x2);
        }
        const int covered = y < mask_h ? mask_w : 0;  // the columns this row of the mask is
        if (covered > 0) {
            std::uint32_t* m = mask.row(y);
            std::fill(m, m + std::min(x1, covered), platform::kBlack);
            if (x1 <= x2) std::fill(m + x1, m + x2 + 1, platform::kWhite);
            std::fill(m + std::max(x1, x2 + 1), m + covered, platform::kBlack);
        }
        if (y < and_h && and_w > 0) {
            std::uint32_t* o = out.row(y);
            const std::uint32_t* src = picture.row(y);
            const int black_to = std::min(covered, and_w);
            if (x1 <= x2 && black_to > 0) {
                const int a = std::min(x1, black_to), b = std::min(x2 + 1, black_to);
                std::fill(o, o + a, platform::kBlack);
                std::copy(src + a, src + b, o + a);
                std::fill(o + b, o + black_to, platform::kBlack);
            } else {
                std::fill(o, o + black_to, platform::kBlack);
            }
            const std::uint32_t* m = mask.row(y);
            for (int x = black_to; x < and_w; ++x) o[x] = src[x] & m[x];
        }
        if (y < win_h && win_w > 0) {
            const std::uint32_t* o = std::as_const(out).row(y);
            std::copy(o, o + win_w, window.row(y));
        }
    }
    mask.touched();
    out.touched();
    mask.pen_mode = pen;
    if (kind == 1 && p > kRectFull) g.gfx.effect_kind = 0;
    if (kind == 3 && p > kDiscDone) g.gfx.effect_kind = 0;
    mask.fill_style = platform::FillStyle::Transparent;
    // The window took the picture row by row above: this is its present.
    window.touched();
}

}  // namespace gfx
