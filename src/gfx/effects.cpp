#include "gfx/effects.h"

#include <algorithm>
#include <cmath>

#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/compose.h"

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
    // The picture goes through each mask row while that row is fresh: the same pixels as
    // copying the whole picture and then combining it with the whole mask.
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
    mask.pen_mode = platform::PenMode::Copy;
    const int r_left = px(272 - p), r_top = px(272 - p), r_right = px(463 + p),
              r_bottom = px(272 + p);
    for (int y = 0; y <= kViewBottom; ++y) {
        int x1 = 1, x2 = 0;  // an empty span
        if (shape) {
            if (rect) {
                if (y >= r_top && y <= r_bottom) {
                    x1 = std::max(0, r_left);
                    x2 = std::min(kViewRight, r_right);
                }
            } else {
                platform::disc_span(367, 272, p, y, kViewRight, x1, x2);
            }
        }
        if (x1 > x2) {
            mask.fill_box(0, y, kViewRight, y, platform::kBlack);
        } else {
            if (x1 > 0) mask.fill_box(0, y, x1 - 1, y, platform::kBlack);
            mask.fill_box(x1, y, x2, y, platform::kWhite);
            if (x2 < kViewRight) mask.fill_box(x2 + 1, y, kViewRight, y, platform::kBlack);
        }
        platform::copy_and(s.Buffer1, s.buffer2, s.efect, kComposeWidth, y, 1);
    }
    platform::copy_and(s.Buffer1, s.buffer2, s.efect, kComposeWidth, kViewBottom + 1,
                       kComposeHeight - kViewBottom - 1);
    mask.pen_mode = pen;
    if (kind == 1 && p > kRectFull) g.gfx.effect_kind = 0;
    if (kind == 3 && p > kDiscDone) g.gfx.effect_kind = 0;
    mask.fill_style = platform::FillStyle::Transparent;
    画面描き換え(g);
}

}  // namespace gfx
