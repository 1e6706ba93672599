#include "gfx/effects.h"

#include <cmath>

#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/compose.h"

namespace gfx {

namespace {

constexpr double kRectFull = 271.5;  // half-height that covers the whole view
constexpr double kDiscFull = 460;    // radius the closing disc starts from
constexpr double kDiscDone = 450;    // radius past which the opening disc is over

// Box corners fall on whole pixels, halves to even.
int px(double v) { return static_cast<int>(std::nearbyint(v)); }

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

    platform::Surface& mask = s.efect;
    if (kind == 1 || kind == 2) {
        mask.fill_box(0, 0, 735, 543, platform::kBlack);
        if (kind == 2 && p <= 0) {
            g.gfx.effect_kind = 0;
        } else {
            mask.fill_box(px(272 - p), px(272 - p), px(463 + p), px(272 + p),
                          platform::kWhite);
        }
        if (kind == 1 && p > kRectFull) g.gfx.effect_kind = 0;
    } else {
        mask.fill_colour = platform::kWhite;
        mask.fill_style = platform::FillStyle::Solid;
        mask.fill_box(0, 0, 735, 543, platform::kBlack);
        if (kind == 4 && p <= 0) {
            g.gfx.effect_kind = 0;
        } else {
            mask.fill_circle(367, 272, p);
        }
        if (kind == 3 && p > kDiscDone) g.gfx.effect_kind = 0;
    }
    mask.fill_style = platform::FillStyle::Transparent;

    blit(s.Buffer1, 0, 0, 800, 576, s.buffer2, 0, 0, platform::Rop::SrcCopy);
    blit(s.Buffer1, 0, 0, 800, 576, s.efect, 0, 0, platform::Rop::SrcAnd);
    画面描き換え(g);
}

}  // namespace gfx
