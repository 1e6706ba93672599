// The painting helpers the event pictures share. A scene picture is painted at half size
// (400 x 272) in layers — sky, far and near scenery, figures, light — and doubled to the
// 800 x 544 of the game's scene pictures; these are the brushes of those layers.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "art/art.h"
#include "art/drawing.h"
#include "art/figure.h"
#include "art/party.h"

namespace art {

// ---- Light and colour ----
// A pixel moved toward col by t, dithered in 16 steps so the picture keeps its few colours.
void tint(Canvas& c, int x, int y, Colour col, double t);
// Shafts of light falling from (ox, oy): each beam is a direction (radians, 0 = straight down)
// and a half-width; the light fades with distance and toward the beam's edges. bottom < 0 is the
// canvas's bottom.
void light_shafts(Canvas& c, double ox, double oy,
                  const std::vector<std::pair<double, double>>& beams, Colour col, double strength,
                  int bottom = -1);
// Soft clouds: a few overlapping discs, lit on top.
void cloud(Canvas& c, double x, double y, double w, Colour lit, Colour shade);
// A vertical gradient over rows y0..y1 through the given colours, in dithered steps.
void gradient(Canvas& c, int y0, int y1, const std::vector<Colour>& stops, int steps = 5);
// A soft light: every pixel within r moves toward col, more near the middle.
void glow(Canvas& c, double cx, double cy, double r, Colour col, double strength);
// A band of mist: rows around y lightened toward col.
void mist(Canvas& c, int y, int half, Colour col, double strength, kit::Rng& rng);
// Stars: single pixels and a few crosses, fewer toward the horizon.
void stars(Canvas& c, kit::Rng& rng, int count, int bottom, Colour col);

// ---- Scenery ----
// A ridge of hills or mountains: everything below a wavy line down to bottom (< 0: the canvas's).
void ridge(Canvas& c, int base, double amp, double wave, double phase, Colour col, bool jagged,
           int bottom = -1);
// A fir tree in three tiers, lit from the left.
void pine(Canvas& c, double x, double base, double h, Colour leaf, Colour trunk);
// A round broadleaf tree: a trunk and clumps of leaves.
void round_tree(Canvas& c, double x, double base, double r, Colour leaf, Colour trunk);
// A row of trees whose tops make a silhouette, filled down to the canvas's bottom.
void treeline(Canvas& c, kit::Rng& rng, int base, double h, int step, Colour col);

// ---- Figures ----
std::vector<Member> party_members(const Sources& src);
// The look of a row of content/field/people.def; throws when no row has that name.
Look look_named(const Sources& src, const std::string& name);
// A figure standing on (x, base), its feet's middle at x.
void stand_figure(Canvas& c, const Canvas& f, int x, int base, bool flip = false);
// A soft shadow under a figure.
void shadow(Canvas& c, double x, double y, double rx);

// ---- Text ----
// Text in the game's own font at half size (it doubles to the 32-pixel cells of the game),
// with a dark outline so it reads on any picture. x is the left edge, or the middle if centre.
void label(Canvas& c, const font::FontFiles& fonts, const std::string& text, int x, int y,
           Colour col, bool centre, Colour edge = kInk);

// The story's scene pictures, each under its game name ("doctor1."), painted at the size given.
struct EventPicture {
    const char* name;
    Canvas (*draw)(const Sources&);
    int scale;  // 2 for the pixel scenes painted at half size, 1 for full-size paintings
};
std::vector<EventPicture> story_event_pictures();

}  // namespace art
