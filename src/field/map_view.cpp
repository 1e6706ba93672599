// Drawing the field: the map buffer (mapfd, 25 x 19 tiles around the hero with a ring of one
// tile that is never shown), the composed field picture (sprite, 736 x 544) with the hero on
// it, and the step slide.
#include <cmath>

#include "field/field.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/effects.h"

namespace field {

using platform::Rop;

namespace {

constexpr int kTile = 32;
constexpr int kViewW = 736;  // the visible field: the map buffer without its outer ring
constexpr int kViewH = 544;

// Copies the visible part of the map buffer, shifted by (ox, oy), to the field picture.
void compose_view(Game& g, int ox, int oy) {
    gfx::Surfaces& s = g.gfx.s;
    blit(s.sprite, 0, 0, kViewW, kViewH, s.mapfd, kTile + ox, kTile + oy, Rop::SrcCopy);
}

// Shows the field picture in the window.
void present(Game& g) {
    gfx::Surfaces& s = g.gfx.s;
    blit(s.Form1, 0, 0, 800, 544, s.sprite, 0, 0, Rop::SrcCopy);
}

}  // namespace

void マップデーター描(Game& g) {
    FieldState& f = g.field;
    gfx::Surfaces& s = g.gfx.s;
    const int cols = f.view_cols, rows = f.view_rows;
    const int left = f.hero_x - f.hero_screen_col, top = f.hero_y - f.hero_screen_row;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const int v = f.cell(left + c, top + r) - 1;
            // An empty cell, or a value past the end of the tile sheet, is black.
            const bool on_sheet = kTile * (v % 16) + kTile <= s.mappt.pixel_width() &&
                                  kTile * (v / 16) + kTile <= s.mappt.pixel_height();
            if (v <= -1 || !on_sheet) {
                s.mapfd.fill_box(kTile * c, kTile * r, kTile * c + kTile - 1, kTile * r + kTile - 1,
                                 platform::kBlack);
            } else {
                blit(s.mapfd, kTile * c, kTile * r, kTile, kTile, s.mappt, kTile * (v % 16),
                     kTile * (v / 16), Rop::SrcCopy);
            }
        }
    }
    if (f.has_npcs == 0) return;
    // People, in character order: a later one covers an earlier one on the same cell.
    for (int k = 0; k < f.npc_count && k < kNpcCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (f.npc_visible[i] == 0) continue;
        const int c = f.npc_x[i] - left, r = f.npc_y[i] - top;
        if (c < 0 || r < 0 || c >= cols || r >= rows) continue;
        const int sx = kTile * f.npc_dir[i], sy = kTile * f.npc_row[i];
        blit(s.mapfd, kTile * c, kTile * r, kTile, kTile, s.Chr_p2m, sx, sy, Rop::SrcAnd);
        blit(s.mapfd, kTile * c, kTile * r, kTile, kTile, s.Chr_p2, sx, sy, Rop::SrcInvert);
    }
}

void ptchr(Game& g) {
    FieldState& f = g.field;
    gfx::Surfaces& s = g.gfx.s;
    const int sx = kTile * (f.walk_frame + 2 * f.facing), sy = kTile * f.invisible;
    const int dx = kTile * (f.hero_screen_col - 1), dy = kTile * (f.hero_screen_row - 1);
    blit(s.sprite, dx, dy, kTile, kTile, s.Chr_m, sx, sy, Rop::SrcAnd);
    blit(s.sprite, dx, dy, kTile, kTile, s.Chr_p, sx, sy, Rop::SrcInvert);
    f.walk_frame = 1 - f.walk_frame;
}

void mapdisp2(Game& g) {
    gfx::Surfaces& s = g.gfx.s;
    マップデーター描(g);
    compose_view(g, 0, 0);
    g.field.walk_frame = 0;
    ptchr(g);
    blit(s.buffer2, 0, 0, 800, 544, s.sprite, 0, 0, Rop::SrcCopy);
}

void mapdisp3(Game& g) {
    g.field.pending_exit = 0;
    mapdisp2(g);
    g.frame.after_effect_action = frame::AfterEffect::back_to_field;
    g.frame.scene_step = 0;
    g.gfx.s.msgbx.visible = false;
    gfx::画面エフェクト初期(g, 1);
    frame::総合(g, frame::GameMode::wipe);
}

void mapdisp1(Game& g) {
    FieldState& f = g.field;
    const int e = f.entry_index;
    const bool known = e >= 0 && e < kStartCount;
    f.hero_x = known ? f.start_x[static_cast<std::size_t>(e)] : 0;
    f.hero_y = known ? f.start_y[static_cast<std::size_t>(e)] : 0;
    mapdisp3(g);
}

int slide_offset(int d, int n, int granularity) {
    const double i = n * (31.0 / granularity);
    return static_cast<int>(std::nearbyint(d * i));
}

void step_slide(Game& g) {
    FieldState& f = g.field;
    const int granularity = f.walk_granularity > 0 ? f.walk_granularity : 1;
    // Frames at i = 0, 31 / granularity, ... up to 31, one after another inside this tick. When
    // the screen only counts pictures, the frames are counted and paced but not composed: the
    // step's last picture (below) is, and nothing else of them outlives the tick.
    const bool composed = g.screen.sees_every_picture();
    for (int n = 0; n <= granularity; ++n) {
        if (composed) {
            compose_view(g, slide_offset(f.step_dx, n, granularity),
                         slide_offset(f.step_dy, n, granularity));
        }
        ptchr(g);
        if (composed) {
            present(g);
        } else {
            g.present_unseen();
        }
    }
    マップデーター描(g);
    show_view(g);
}

void show_view(Game& g) {
    compose_view(g, 0, 0);
    ptchr(g);
    present(g);
}

}  // namespace field
