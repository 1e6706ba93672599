// The painting helpers the event pictures share. A scene picture is painted at half size
// (400 x 272) in layers — sky, far and near scenery, figures, light — and doubled to the
// 800 x 544 of the game's scene pictures; these are the brushes of those layers.
#pragma once

#include <cmath>
#include <cstdint>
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
// Every pixel of the canvas tinted toward col by t: the light of the whole scene.
void tint_all(Canvas& c, Colour col, double t);
// Darker toward the edges: every pixel tinted toward col by strength × (d - from), where d is its
// distance from (cx, cy) measured in the radii (rx, ry); nothing where d is below from.
void vignette(Canvas& c, Colour col, double strength, double cx, double cy, double rx, double ry,
              double from);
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

// ---- Shapes ----
// A ring: a circle's outline of the given width.
void ring(Canvas& c, double cx, double cy, double rx, double ry, double width, Colour col);
// Points turned by angle a about the origin and moved to (x, y): a shape laid out around its own
// origin, placed and tilted.
struct Frame2 {
    double x, y, a, s = 1;
    kit::Point operator()(double px, double py) const {
        const double ca = std::cos(a), sa = std::sin(a);
        return {x + (px * ca - py * sa) * s, y + (px * sa + py * ca) * s};
    }
};
// A bush of overlapping shaded clumps around (x, base), r wide.
void bush(Canvas& c, kit::Rng& rng, double x, double base, double r, Colour leaf);
// Stars of a dazed head: small four-pointed sparks on an ellipse.
void dazed(Canvas& c, double cx, double cy, double rx, Colour col);
// A large face seen from the front, for close pictures: skin, hair, ears, eyes of a kind.
enum class Eyes { Open, Blank, Smiling, Closed };
struct FaceStyle {
    Colour skin, hair;
    Eyes eyes = Eyes::Open;
    bool glasses = false, moustache = false, bald_top = false, smooth = false, flat_mouth = false;
    Colour iris = rgb(56, 40, 32);
};
void big_face(Canvas& c, double cx, double cy, double r, const FaceStyle& f);
// A close picture of a person: shoulders in a top colour and a big face above them.
void bust(Canvas& c, double cx, double cy, double r, Colour top, Colour collar);

// ---- Paintings ----
// カナデ's paintings are sketched in flat shapes at half their size (kSketchW x kSketchH) and
// painted at full size in strokes.
constexpr int kSketchW = 244, kSketchH = 156;
// A smooth vertical gradient with no dither, for a painting's sketch.
void wash(Canvas& c, int y0, int y1, const std::vector<Colour>& stops);
// A smooth round light for a sketch: pixels within r mixed toward col.
void bloom(Canvas& c, double cx, double cy, double r, Colour col, double strength);
// A painting on an 800 x 544 picture: the sketch painted into a gilded frame on a wall, signed
// "カナデ" in ink, any dedication lines brushed above the name, lit by a soft lamp from above.
Canvas painting(const Sources& src, const Canvas& sketch, Colour wall, Colour ink,
                std::uint64_t seed, const std::vector<std::string>& dedication = {});
// Dancers for the paintings: a bell of a skirt or a dark coat under a round head.
void dancer(Canvas& s, double x, double base, double h, Colour dress, Colour skin, Colour hair,
            bool gown, double lean);

// ---- Figures ----
std::vector<Member> party_members(const Sources& src);
// The look of a row of content/field/people.def; throws when no row has that name.
Look look_named(const Sources& src, const std::string& name);
// A figure standing on (x, base), its feet's middle at x.
void stand_figure(Canvas& c, const Canvas& f, int x, int base, bool flip = false);
// A figure turned by a radians about its middle (clockwise), on a square canvas that holds it.
Canvas turned(const Canvas& f, double a);
// A soft shadow under a figure.
void shadow(Canvas& c, double x, double y, double rx);
// A person of the story by a look from the people sheet, at the party's scale, with its shadow.
void person(Canvas& c, const Sources& src, const std::string& look, int x, int base, int frame,
            bool flip);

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
// The finale's: the tower, the choice and the two endings.
std::vector<EventPicture> finale_event_pictures();

}  // namespace art
