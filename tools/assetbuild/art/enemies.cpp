// Enemy pictures and battle backgrounds. Enemies face left, towards the party; each picture
// holds three square frames (standing, acting, shooting) of 32 x size pixels. Backgrounds are
// 800 x 576: a backdrop in the upper part and the battlefield floor below.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "art/drawing.h"
#include "art/party.h"

namespace art {

namespace {

// An eye looking left; angry adds a brow.
void eye(const Pen& p, double x, double y, double r, bool angry = false) {
    p.ell(x, y, r, r, rgb(248, 248, 240));
    // The pupil sits 0.35 r to the left of the white's centre, which turns every eye towards the
    // party.
    p.ell(x - r * 0.35, y, r * 0.5, r * 0.6, kInk);
    // The brow runs from upper left to lower right above the eye; with r = 4 it goes from (x -
    // 5.2, y - 6.4) to (x + 4.8, y - 3.6).
    if (angry) p.line(x - r * 1.3, y - r * 1.6, x + r * 1.2, y - r * 0.9, r * 0.5, kInk);
}

// One row of the enemy sheet as load_enemies reads it; frame_of turns it into pictures.
struct Enemy {
    // kind is the enemy's number, checked to run 1, 2, 3 in file order; size, from 1 to 3, makes
    // each frame 32 x size pixels after the final doubling.
    int kind = 0, size = 1;
    std::string family;
    // The key=value words after the family; the family painters, draw_back, draw_prop and look_of
    // each read the keys they know and skip the rest.
    std::map<std::string, std::string> kv;
    Colour colour(const std::string& k, Colour def) const { return colour_setting(kv, k, def); }
    // A flag is on only when its value is exactly "1"; any other value, or a missing key, reads as
    // off.
    bool flag(const std::string& k) const { return text_setting(kv, k) == "1"; }
};

// Each family draws one frame on a 64-unit design square (facing left).
using Draw = std::function<void(const Pen&, const Enemy&, int frame)>;

// A blob with a pointed tip; frame 1 squashes it and moves the body and face 4 units left, and
// frame 2 opens the mouth.
void f_slime(const Pen& p, const Enemy& e, int f) {
    const kit::Ramp r = kit::ramp(e.colour("colour", rgb(224, 80, 80)));
    // In frame 1 the ball is 26 x 1.15 = 29.9 across and 20 / 1.15 ≈ 17.4 high, so it flattens
    // without growing much.
    const double squash = f == 1 ? 1.15 : 1.0, lift = f == 1 ? 4 : 0;
    p.ball(32 - lift, 42, 26 * squash, 20 / squash, r);
    p.poly({{28 - lift, 24}, {36 - lift, 24}, {34 - lift, 12}}, r[2]);
    p.ell(22 - lift, 30, 5, 3, r[4]);
    eye(p, 22 - lift, 40, 4);
    eye(p, 38 - lift, 40, 4);
    if (f == 2)
        p.ell(30, 52, 7, 4, rgb(96, 24, 40));
    else
        p.line(24 - lift, 52, 36 - lift, 52, 2, r[0]);
    // Metal slimes get two white glints on top of everything else.
    if (e.flag("metal")) {
        p.line(14, 36, 20, 26, 2, rgb(255, 255, 255));
        p.ell(44, 30, 2, 2, rgb(255, 255, 255));
    }
}

void f_jelly(const Pen& p, const Enemy& e, int f) {
    const kit::Ramp r = kit::ramp(e.colour("colour", rgb(176, 128, 240)));
    // Five tentacles at x 14, 23, 32, 41 and 50; their lower ends sway by sin(k + f), so each
    // frame bends them differently, scaled 5 in frame 1 and 2 otherwise (k = 0, f = 1 gives about
    // 4.2).
    for (int k = 0; k < 5; ++k) {
        const double x = 14 + k * 9, sway = (f == 1 ? 5 : 2) * std::sin(k + f);
        p.line(x, 30, x + sway, 60, 3, r[1]);
    }
    // The bell goes on after the tentacles so it hides their upper ends.
    p.ball(32, 26, 24, 18, r);
    p.ell(32, 40, 24, 5, r[1]);
    p.ell(20, 18, 6, 3, r[4]);
    eye(p, 24, 28, 3.5);
    eye(p, 38, 28, 3.5);
    if (f == 2) p.ell(30, 36, 4, 3, rgb(80, 24, 64));
}

void f_bird(const Pen& p, const Enemy& e, int f) {
    const kit::Ramp r = kit::ramp(e.colour("colour", rgb(224, 176, 64)));
    // The wing tips rise 14 units in frame 1 and hang 6 units lower otherwise.
    const double wing = f == 1 ? -14 : 6;
    p.poly({{36, 30}, {60, 18 + wing}, {56, 36}}, r[1]);  // far wing
    p.poly({{50, 34}, {62, 30}, {62, 44}}, r[1]);         // tail
    p.ball(36, 36, 18, 14, r);
    p.ball(18, 24, 11, 10, r);
    p.poly({{8, 22}, {-2, 27}, {8, 30}}, rgb(248, 200, 64));
    if (f == 2) p.poly({{8, 27}, {0, 32}, {8, 31}}, rgb(200, 80, 40));
    eye(p, 15, 21, 3.2, true);
    // The near wing is drawn last, and its tip moves 1.2 times as far as the far wing's, which
    // gives the flap some depth.
    p.poly({{34, 32}, {56, 22 + wing * 1.2}, {50, 42}}, r[3]);  // near wing
    p.line(30, 50, 28, 60, 2.5, rgb(232, 176, 64));
    p.line(40, 50, 42, 60, 2.5, rgb(232, 176, 64));
}

void f_flower(const Pen& p, const Enemy& e, int f) {
    const kit::Ramp petal = kit::ramp(e.colour("colour", rgb(240, 96, 144)));
    const kit::Ramp leaf = kit::ramp(rgb(72, 168, 72));
    p.line(34, 34, 36, 62, 5, leaf[2]);
    p.poly({{36, 50}, {54, 40}, {50, 54}}, leaf[2]);
    p.poly({{34, 46}, {14, 40}, {20, 54}}, leaf[1]);
    const double lean = f == 1 ? -6 : 0;
    // Eight petals at 45-degree steps on a circle of radius 15 round the head; the petals and the
    // face shift 6 units left in frame 1.
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4;
        p.ball(30 + lean + std::cos(a) * 15, 24 + std::sin(a) * 15, 8, 8, petal);
    }
    p.ball(30 + lean, 24, 12, 12, kit::ramp(rgb(248, 208, 72)));
    eye(p, 25 + lean, 22, 3, true);
    eye(p, 35 + lean, 22, 3, true);
    // The mouth is a slit (4 x 1.5) except in frame 2, where it opens to 5 x 4.
    p.ell(30 + lean, 30, f == 2 ? 5 : 4, f == 2 ? 4 : 1.5, rgb(120, 32, 48));
}

void f_beast(const Pen& p, const Enemy& e, int f) {
    const kit::Ramp r = kit::ramp(e.colour("colour", rgb(138, 90, 176)));
    const bool yeti = e.flag("yeti");
    // In frame 1 the head moves the full 6 units left, the body 0.3 of that, and each leg's foot
    // the full amount but its top only half, so the legs slant into the lunge.
    const double lunge = f == 1 ? -6 : 0;
    // Legs, body, head.
    for (double x : {18.0, 30.0, 42.0, 52.0})
        p.line(x + lunge * 0.5, 44, x + lunge, 60, 6, r[x > 35 ? 1 : 2]);
    p.ball(38 + lunge * 0.3, 38, 22, 14, r);
    p.ball(16 + lunge, 28, 13, 12, r);
    // A yeti gets a pale face and a row of tufts instead of horns and a tail.
    if (yeti) {
        p.ell(16 + lunge, 30, 8, 7, rgb(160, 176, 216));
        for (int k = 0; k < 5; ++k) p.ell(28 + k * 6, 26 + (k % 2) * 3, 3, 3, r[4]);
    } else {
        p.poly({{12 + lunge, 18}, {4 + lunge, 2}, {18 + lunge, 16}}, rgb(232, 224, 200));
        p.poly({{20 + lunge, 16}, {22 + lunge, 0}, {26 + lunge, 18}}, rgb(232, 224, 200));
        p.line(50, 30, 62, 18, 3, r[1]);
    }
    eye(p, 12 + lunge, 26, 3, true);
    if (f == 2)
        p.ell(10 + lunge, 36, 5, 4, rgb(96, 24, 40));
    else
        p.line(6 + lunge, 35, 14 + lunge, 36, 1.5, r[0]);
    p.poly({{8 + lunge, 36}, {10 + lunge, 40}, {12 + lunge, 36}}, rgb(248, 248, 240));
}

void f_rat(const Pen& p, const Enemy& e, int f) {
    const kit::Ramp r = kit::ramp(e.colour("colour", rgb(138, 122, 112)));
    const double lunge = f == 1 ? -6 : 0;
    // The tail is drawn first so the body covers the place where it joins.
    p.line(44, 44, 62, 34, 2.5, rgb(216, 160, 160));  // tail
    p.ball(36 + lunge * 0.5, 40, 18, 14, r);
    p.ball(18 + lunge, 38, 11, 9, r);
    p.ell(20 + lunge, 26, 5, 6, rgb(216, 160, 160));
    p.ell(7 + lunge, 40, 2.5, 2.5, rgb(232, 120, 140));
    eye(p, 14 + lunge, 36, 2.5, true);
    p.line(24, 54, 24, 60, 3, r[1]);
    p.line(44, 54, 44, 60, 3, r[1]);
    // Only frame 2 bares the tooth.
    if (f == 2) p.poly({{9 + lunge, 44}, {14 + lunge, 48}, {16 + lunge, 44}}, rgb(248, 248, 240));
}

void f_bat(const Pen& p, const Enemy& e, int f) {
    const kit::Ramp r = kit::ramp(e.colour("colour", rgb(106, 90, 138)));
    const double up = f == 1 ? -12 : 0;
    // side runs -1 and then +1, mirroring one wing shape about x = 32; the left wing takes a
    // different ramp entry from the right.
    for (int side = -1; side <= 1; side += 2) {
        p.poly({{32, 30},
                {32 + side * 30.0, 14 + up},
                {32 + side * 26.0, 30},
                {32 + side * 20.0, 26},
                {32 + side * 16.0, 38},
                {32 + side * 8.0, 34}},
               side < 0 ? r[2] : r[1]);
    }
    p.ball(32, 34, 10, 11, r);
    p.poly({{26, 26}, {24, 16}, {30, 24}}, r[2]);
    p.poly({{38, 26}, {40, 16}, {34, 24}}, r[2]);
    eye(p, 28, 32, 2.5, true);
    eye(p, 36, 32, 2.5, true);
    p.poly({{28, 40}, {30, 44}, {31, 40}}, rgb(248, 248, 240));
    p.poly({{33, 40}, {34, 44}, {36, 40}}, rgb(248, 248, 240));
    if (f == 2) p.ell(32, 41, 3, 2, rgb(160, 32, 48));
}

void f_octopus(const Pen& p, const Enemy& e, int f) {
    const kit::Ramp r = kit::ramp(e.colour("colour", rgb(208, 88, 104)));
    // Seven tentacles, each in two segments whose bend follows sin(k * 1.3 + f); the lower segment
    // takes half the sway, so the tips drift less than the joints.
    for (int k = 0; k < 7; ++k) {
        const double x0 = 14 + k * 6, wave = (f == 1 ? 8 : 4) * std::sin(k * 1.3 + f);
        p.line(x0, 36, x0 - 6 + wave, 50, 5, r[k % 2 ? 1 : 2]);
        p.line(x0 - 6 + wave, 50, x0 - 10 + wave * 0.5, 62, 4, r[1]);
    }
    p.ball(34, 24, 24, 20, r);
    for (int k = 0; k < 4; ++k) p.ell(42 + (k % 2) * 6, 14 + k * 5, 2, 2, r[4]);
    eye(p, 24, 28, 5, true);
    eye(p, 38, 28, 5, true);
    if (f == 2) p.ell(30, 40, 6, 4, rgb(64, 16, 32));
}

void f_cube(const Pen& p, const Enemy& e, int f) {
    const kit::Ramp r = kit::ramp(e.colour("colour", rgb(144, 208, 240)));
    const double lift = f == 1 ? -4 : 0;
    // The front face, the top and the right side of a cube; in frame 1 lift raises the whole body,
    // the eyes and the mouth by 4 units.
    p.poly({{10, 20 + lift}, {44, 20 + lift}, {44, 56 + lift}, {10, 56 + lift}}, r[2]);
    p.poly({{10, 20 + lift}, {22, 10 + lift}, {56, 10 + lift}, {44, 20 + lift}}, r[4]);
    p.poly({{44, 20 + lift}, {56, 10 + lift}, {56, 46 + lift}, {44, 56 + lift}}, r[1]);
    p.line(14, 24 + lift, 22, 24 + lift, 2, rgb(255, 255, 255));
    eye(p, 20, 36 + lift, 3.5, true);
    eye(p, 34, 36 + lift, 3.5, true);
    p.line(20, 48 + lift, 32, 48 + lift, f == 2 ? 4 : 2, r[0]);
}

void f_icicle(const Pen& p, const Enemy& e, int f) {
    const kit::Ramp r = kit::ramp(e.colour("colour", rgb(176, 224, 248)));
    const double lean = f == 1 ? -5 : 0;
    // Only the top corners lean, so the point at (34, 62) stays put and the icicle tilts round it.
    p.poly({{14 + lean, 8}, {50 + lean, 8}, {34, 62}}, r[2]);
    p.poly({{14 + lean, 8}, {28 + lean, 8}, {34, 62}}, r[3]);
    p.poly({{6, 4}, {58, 4}, {56, 12}, {8, 12}}, rgb(232, 244, 255));
    eye(p, 26 + lean, 22, 3, true);
    eye(p, 38 + lean, 22, 3, true);
    if (f == 2) p.ell(32 + lean, 32, 4, 3, rgb(48, 72, 120));
}

void f_dragon(const Pen& p, const Enemy& e, int f) {
    const kit::Ramp r = kit::ramp(e.colour("colour", rgb(192, 72, 56)));
    // The wings' ramp starts from the colour setting mixed 0.4 of the way toward a fixed colour,
    // so the wings stay related to the body but differ from it.
    const kit::Ramp wing = kit::ramp(kit::mix(e.colour("colour", 0), rgb(120, 40, 80), 0.4));
    const double up = f == 1 ? -8 : 0;
    // The far wing goes behind the body; its tip, like the near wing's drawn after the belly,
    // rises 8 units in frame 1.
    p.poly({{34, 22}, {62, 2 + up}, {60, 30}, {50, 26}, {46, 36}}, wing[1]);
    p.line(48, 48, 62, 60, 6, r[1]);  // tail
    p.ball(40, 42, 18, 14, r);
    p.line(30, 36, 18, 20, 9, r[2]);  // neck
    p.ball(14, 16, 11, 9, r);
    p.poly({{4, 16}, {-2, 22}, {8, 22}}, r[2]);
    p.poly({{16, 8}, {22, 0}, {22, 10}}, rgb(232, 224, 200));
    eye(p, 12, 14, 2.8, true);
    // Frame 2 adds a flame with a bright core reaching past the design square's left edge.
    if (f == 2) {
        p.poly({{2, 20}, {-6, 26}, {4, 26}}, rgb(248, 176, 48));
        p.ell(4, 24, 3, 2, rgb(255, 240, 160));
    }
    p.ell(42, 46, 10, 6, kit::ramp(rgb(232, 200, 120))[2]);
    p.poly({{30, 30}, {50, 8 + up}, {52, 30}}, wing[2]);
    p.line(32, 54, 30, 62, 5, r[1]);
    p.line(46, 54, 48, 62, 5, r[1]);
}

void f_machine(const Pen& p, const Enemy& e, int f) {
    const kit::Ramp r = kit::ramp(e.colour("colour", rgb(192, 160, 80)));
    const double lunge = f == 1 ? -5 : 0;
    p.line(22, 44, 16, 62, 6, r[1]);
    p.line(44, 44, 50, 62, 6, r[1]);
    p.poly({{12 + lunge, 18}, {52, 18}, {56, 48}, {10 + lunge, 48}}, r[2]);
    p.poly({{12 + lunge, 18}, {52, 18}, {52, 23}, {12 + lunge, 23}}, r[4]);
    p.ell(24 + lunge, 32, 6, 6, rgb(40, 32, 48));
    // The front eye turns yellow only in frame 2.
    p.ell(24 + lunge, 32, 3.5, 3.5, f == 2 ? rgb(255, 240, 120) : rgb(232, 64, 64));
    p.ell(42, 32, 6, 6, rgb(40, 32, 48));
    p.ell(42, 32, 3.5, 3.5, rgb(232, 64, 64));
    p.line(10 + lunge, 36, 0 + lunge * 2, 44, 5, r[1]);  // arm
    p.line(54, 36, 62, 46, 5, r[1]);
    // A pilot shows a glass dome with a face, where other machines carry a pendulum.
    if (e.flag("pilot")) {
        p.ell(32, 12, 9, 7, rgb(168, 216, 248));
        p.ell(30, 12, 4, 4, rgb(240, 192, 150));
    } else {
        p.line(32, 18, 32, 4, 2, r[1]);  // a pendulum on top
        // The bob sits 6 units left of the rod in frame 1 and 4 units right otherwise, so it
        // swings between frames.
        p.ell(32 + (f == 1 ? -6 : 4), 4, 4, 4, rgb(232, 200, 72));
    }
    for (int k = 0; k < 3; ++k) p.ell(20 + k * 12, 44, 2.5, 2.5, r[0]);
}

// Maps each family word of the enemy sheet to its painter; load_enemies rejects any family that is
// not here.
const std::map<std::string, Draw>& families() {
    // Built once on the first call and shared by every later one. goblin and humanoid map to
    // nullptr: frame_of draws those from party figures before it looks here, so their entries only
    // serve the check in load_enemies.
    static const std::map<std::string, Draw> t = {
        {"slime", f_slime},  {"jelly", f_jelly},    {"bird", f_bird},     {"flower", f_flower},
        {"beast", f_beast},  {"rat", f_rat},        {"bat", f_bat},       {"octopus", f_octopus},
        {"cube", f_cube},    {"icicle", f_icicle},  {"dragon", f_dragon}, {"machine", f_machine},
        {"goblin", nullptr}, {"humanoid", nullptr},
    };
    return t;
}

// Builds a party Look from the enemy's settings so humanoids and goblins can use the party's
// figure painter.
Look look_of(const Enemy& e) {
    Look l;
    l.hat = "none";
    for (const auto& [k, v] : e.kv) {
        if (k == "body") continue;  // an enemy dressed as a figure keeps the figure's body
        Colour c = 0;
        // A key that names a word field of the look takes its value as text; one that names a
        // colour field takes it only if it parses as hex; any other key, or a colour that fails to
        // parse, leaves the look unchanged.
        if (std::string* word = look_word(l, k))
            *word = v;
        else if (Colour* colour = look_colour(l, k); colour && kit::parse_hex(v, c))
            *colour = c;
    }
    // Goblins always get ears and the short style; these are set after the loop, so settings
    // cannot override them.
    if (e.family == "goblin") {
        l.extra = "ears";
        l.style = "short";
    }
    return l;
}

// ---- what human enemies carry ----------------------------------------------------------------
// A figure from the party's poses reads as "a person"; what tells a thief from a magician or a
// foreman at a glance is what he carries and what hangs behind him. Figures face left on a
// 32 x 32 half-size frame; the forward hand is the leftmost covered pixel of the arms' rows.

struct Hand {
    // Where a prop goes when the figure has no covered pixel in the rows searched.
    int x = 10, y = 18;
};

// Scans rows 4 to 23, takes each row's leftmost covered pixel and keeps the one furthest left; on
// a tie the upper row wins, because only a strictly smaller x replaces it.
Hand forward_hand(const Canvas& fig) {
    // Starting at the canvas width means any covered pixel beats it.
    Hand h{fig.width(), 18};
    for (int y = 4; y < 24; ++y)
        for (int x = 0; x < fig.width(); ++x)
            if (fig.covered(x, y)) {
                if (x < h.x) h = {x, y};
                // Only the first covered pixel of a row matters, so the row scan stops there.
                break;
            }
    // No covered pixel was found: fall back to the default hand.
    if (h.x >= fig.width()) h = {10, 18};
    return h;
}

const Colour kSteel = rgb(208, 216, 232), kSteelDark = rgb(120, 128, 148);
const Colour kWood = rgb(132, 88, 48), kWoodDark = rgb(84, 54, 30);

// Something hanging behind the figure (its right side): drawn first, the figure over it.
void draw_back(Canvas& under, const Enemy& e, int f) {
    // back picks what hangs behind (cape, sack or toolbox) and backc its colour; any other value,
    // or none, draws nothing.
    const std::string back = text_setting(e.kv, "back");
    const Colour c = e.colour("backc", rgb(150, 40, 48));
    if (back == "cape") {
        // A long cape from the shoulders to the heels, flaring out behind; it swings when acting.
        const double flare = f == 1 ? 9 : 6;
        // With flare 6 the cape's lower far corner lands at (28, 29); frame 1 pushes it out to
        // (31, 29).
        under.polygon({{14, 10}, {21, 9}, {22 + flare, 29}, {18 + flare * 0.4, 31}, {12, 30}}, c);
        // A darker fold, 0.7 of the cape colour, inside the cape.
        under.polygon({{20, 11}, {22, 10}, {22 + flare * 0.8, 28}, {21 + flare * 0.6, 29}},
                      kit::scale(c, 0.7));
        // Trim along the shoulders, in the trim colour.
        under.thick_line(13, 10, 22, 9, 1.6, e.colour("trim", rgb(232, 192, 64)));
    } else if (back == "sack") {
        under.ellipse(23, 15, 4.5, 5, c);
        under.ellipse(22, 13.5, 2, 1.8, kit::scale(c, 1.25));
        under.thick_line(20, 10, 23, 9.5, 1.2, kit::scale(c, 0.6));
    } else if (back == "toolbox") {
        under.rect(20, 16, 7, 5, c);
        under.rect(20, 16, 7, 1, kit::scale(c, 1.3));
        under.frame(22, 14, 3, 3, kSteelDark);
    }
}

// What the figure holds in its forward hand.
void draw_prop(Canvas& out, const Canvas& figure, const Enemy& e, int f) {
    // fig is only another name for out, the layer in front; figure is the posed body, which is
    // read here but never drawn on.
    Canvas& fig = out;
    const std::string prop = text_setting(e.kv, "prop");
    // The hand comes from the body, so props line up with its arm even though they are drawn on a
    // separate layer.
    const Hand h = forward_hand(figure);
    const double x = h.x, y = h.y;
    const Colour trim = e.colour("trim", rgb(232, 192, 64));
    // Each prop reaches from the hand to (x + dx, y + dy); frame 1 swings that far end further
    // toward the party.
    if (prop == "dagger") {
        // A short blade pointing at the party, held low.
        const double dx = f == 1 ? -6 : -4, dy = f == 1 ? -1 : 3;
        fig.thick_line(x, y, x + dx, y + dy, 1.5, kSteel);
        fig.plot(static_cast<int>(x + dx), static_cast<int>(y + dy), rgb(255, 255, 255));
        fig.thick_line(x + 0.5, y - 1.5, x + 0.5, y + 1.5, 1.1, kWoodDark);
    } else if (prop == "staff") {
        // A staff taller than its bearer with a glowing orb.
        fig.thick_line(x, y - 12, x + 1, y + 11, 1.4, kWood);
        fig.ellipse(x, y - 13, 2.6, 2.6, trim);
        fig.ellipse(x - 0.8, y - 13.8, 1, 1, kit::mix(trim, rgb(255, 255, 255), 0.7));
    } else if (prop == "sword") {
        const double dx = f == 1 ? -8 : -3, dy = f == 1 ? -3 : -9;
        fig.thick_line(x, y, x + dx, y + dy, 1.6, kSteel);
        fig.thick_line(x - 1.5, y + 0.5, x + 1.5, y - 0.5, 1.2, trim);
    } else if (prop == "rapier") {
        const double dx = f == 1 ? -11 : -5, dy = f == 1 ? -1 : -10;
        fig.thick_line(x, y, x + dx, y + dy, 1.0, kSteel);
        fig.ellipse(x + 0.5, y + 0.5, 1.3, 1.3, trim);
    } else if (prop == "club") {
        const double dx = f == 1 ? -7 : -2, dy = f == 1 ? -4 : -9;
        fig.thick_line(x, y, x + dx, y + dy, 2.6, kWood);
        fig.thick_line(x, y, x + dx * 0.4, y + dy * 0.4, 1.4, kWoodDark);
    } else if (prop == "wrench") {
        const double dx = f == 1 ? -7 : -2, dy = f == 1 ? -4 : -8;
        fig.thick_line(x, y, x + dx, y + dy, 1.5, kSteelDark);
        fig.ellipse(x + dx, y + dy, 2.2, 2.2, kSteel);
        fig.plot(static_cast<int>(x + dx - 1), static_cast<int>(y + dy - 1), kSteelDark);
    } else if (prop == "baton") {
        const double dx = f == 1 ? -7 : -3, dy = f == 1 ? -5 : -7;
        fig.thick_line(x, y, x + dx, y + dy, 0.9, rgb(248, 248, 240));
        fig.ellipse(x + 0.3, y + 0.3, 1.2, 1.2, trim);
    } else if (prop == "brush") {
        // A painter's brush as long as a spear, its tip wet with grey.
        const double dx = f == 1 ? -10 : -4, dy = f == 1 ? -4 : -12;
        fig.thick_line(x + 2, y + 3, x + dx, y + dy, 1.4, kWood);
        fig.ellipse(x + dx * 1.08, y + dy * 1.08, 1.9, 1.9, rgb(136, 136, 144));
        fig.ellipse(x + dx * 1.15, y + dy * 1.15, 1.1, 1.1, rgb(88, 88, 96));
    }
    if (e.flag("shield")) {
        // The shield sits 2 pixels right of the hand but never left of x = 9; its rim takes backc,
        // or steel-dark if that is unset.
        const int sx = std::max(static_cast<int>(x) + 2, 9);
        fig.ellipse(sx, 17, 3.2, 4.6, e.colour("backc", kSteelDark));
        fig.ellipse(sx, 17, 1.6, 2.8, trim);
    }
    if (e.flag("crown")) {
        // left starts at 32, meaning nothing has been found yet.
        int top = 0, left = 32, right = 0;
        // The scan stops after the first of the top 12 rows that has a covered pixel: top is that
        // row, and left and right are its span. With nothing covered, the crown lands at x 16 on
        // row 0.
        for (int yy = 0; yy < 12 && left == 32; ++yy)
            for (int xx = 0; xx < 32; ++xx)
                if (figure.covered(xx, yy)) {
                    top = yy;
                    left = std::min(left, xx);
                    right = std::max(right, xx);
                }
        // For a top row covered from x 12 to 17, cx is 14.5 and the crown spans 10.5 to 18.5.
        const double cx = (left + right) / 2.0;
        // Sits on the hair: the frame has no room above the head.
        fig.polygon({{cx - 4, top + 4.0},
                     {cx - 4, top + 0.0},
                     {cx - 2, top + 2.0},
                     {cx, top - 1.0},
                     {cx + 2, top + 2.0},
                     {cx + 4, top + 0.0},
                     {cx + 4, top + 4.0}},
                    rgb(240, 200, 64));
    }
}

Canvas frame_of(const Enemy& e, int f) {
    // 16, 32 or 48 pixels for sizes 1 to 3; draw_enemies doubles them later.
    const int half = 16 * e.size;  // a frame at half size
    // Figure families use the party's pose painter; all others go through the families table.
    if (e.family == "goblin" || e.family == "humanoid") {
        Member m;
        m.look = look_of(e);
        m.magic = e.colour("trim", rgb(200, 160, 255));
        // Flipped so the figure faces left like the other enemies.
        Canvas fig = pose_figure(m, f).flipped();
        if (e.family == "humanoid") {
            // Behind and in front of the figure, each outlined like the figure itself.
            Canvas dressed(fig.width(), fig.height()), back = dressed, front = dressed;
            draw_back(back, e, f);
            // Each layer gets its own ink edge before pasting, so a prop keeps its outline where
            // it crosses the body.
            back.outline(kInk);
            draw_prop(front, fig, e, f);
            front.outline(kInk);
            // Paste order sets depth: the back layer, then the body, then the props.
            dressed.paste(back, 0, 0);
            dressed.paste(fig, 0, 0);
            dressed.paste(front, 0, 0);
            // A boss stands out of the crowd in a glow of its cape's colour.
            if (e.flag("boss"))
                dressed.outline(
                    kit::mix(e.colour("backc", rgb(150, 40, 48)), rgb(255, 240, 200), 0.45), true);
            fig = dressed;
        }
        if (e.family == "goblin") {  // small, with a club
            Canvas small(32, 32);
            // Each pixel of the 32 x 32 figure is placed at 3/4 scale with an offset of (4, 8):
            // (31, 31) goes to (27, 31), so the feet stay on the bottom row.
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    if (fig.covered(x, y)) small.plot(4 + x * 3 / 4, 8 + y * 3 / 4, fig.at(x, y));
            // The club's free end is at (5, 14) in frame 1 and at (9, 8) otherwise; its other end
            // stays at (12, 20).
            small.thick_line(f == 1 ? 5 : 9, f == 1 ? 14 : 8, 12, 20, 2.2, rgb(120, 80, 48));
            small.outline(kInk);
            fig = small;
        }
        // Only the presence of aura counts; the glow's colour comes from trim.
        if (e.kv.count("aura")) fig.outline(e.colour("trim", rgb(160, 64, 240)), true);
        // At size 2 the 32-pixel figure is already the frame's size.
        if (e.size == 2) return fig;
        // A nearest-pixel resample: each output pixel reads source x * 32 / half, so size 1 takes
        // every second pixel, and at size 3 output x 47 reads source x 31.
        Canvas out(half, half);
        for (int y = 0; y < half; ++y)
            for (int x = 0; x < half; ++x)
                if (fig.covered(x * 32 / half, y * 32 / half))
                    out.plot(x, y, fig.at(x * 32 / half, y * 32 / half));
        return out;
    }
    // The pen maps the 64-unit design square onto the frame: 0.25 pixels per unit at size 1, 0.75
    // at size 3.
    Canvas c(half, half);
    // at would throw for an unknown family, which load_enemies rules out.
    families().at(e.family)(Pen{c, half / 64.0}, e, f);
    c.outline(kInk);
    return c;
}

// Reads battle/enemies.def with one enemy per line: kind, size, family, then key=value settings;
// every error names the file and the line.
std::vector<Enemy> load_enemies(const Sources& src) {
    std::vector<Enemy> out;
    for (const DefLine& d : parse_def(src.read("battle/enemies.def"))) {
        const std::string where = "battle/enemies.def:" + std::to_string(d.line);
        if (d.words.size() < 3) throw std::runtime_error(where + ": expected kind size family");
        Enemy e;
        e.kind = number_word(d.words[0], where + ": bad number");
        e.size = number_word(d.words[1], where + ": bad number");
        e.family = d.words[2];
        if (!families().count(e.family))
            throw std::runtime_error(where + ": no family " + e.family);
        // Sizes outside 1 to 3 are rejected, so half in frame_of is always 16, 32 or 48.
        if (e.size < 1 || e.size > 3) throw std::runtime_error(where + ": size must be 1, 2 or 3");
        // Settings start at word 3, after kind, size and family.
        add_key_values(d, 3, where, e.kv);
        // Checked after the settings are read: the first line must be kind 1, the next kind 2 and
        // so on, so kind always equals the enemy's position plus one.
        if (e.kind != static_cast<int>(out.size()) + 1)
            throw std::runtime_error(where + ": kinds must run 1, 2, 3 ...");
        out.push_back(std::move(e));
    }
    return out;
}

// ---- backgrounds -------------------------------------------------------------------------

struct Scene {
    // The backdrop's gradient runs from top to horizon; the floor mixes from ground_far at the
    // horizon to ground_near at the bottom.
    Colour top, horizon, ground_near, ground_far;
    // Picks the scenery drawn over the backdrop; a kind not matched below leaves only the backdrop
    // and the floor.
    std::string kind;
};

// Draws at half size (400 x 288); draw_enemies doubles it to the 800 x 576 picture.
Canvas background(const Scene& s, std::uint64_t seed) {
    const int W = 400, H = 288, horizon = 34;  // enemies stand from y 25 down
    Canvas c(W, H);
    // Every random draw comes from this one generator in a fixed order, so the scatter and the
    // scenery depend on both the seed and the scene's kind.
    kit::Rng rng(seed);
    // Backdrop: a dithered vertical gradient.
    for (int y = 0; y < horizon; ++y) {
        // At y 20, t = 0.588 and t * 6 = 3.53: a is 3/6 of the way from top to horizon, b is 4/6,
        // and level is 8 of 16.
        const double t = static_cast<double>(y) / horizon;
        const Colour a = kit::mix(s.top, s.horizon, std::floor(t * 6) / 6),
                     b = kit::mix(s.top, s.horizon, std::floor(t * 6 + 1) / 6);
        const int level = static_cast<int>((t * 6 - std::floor(t * 6)) * 16);
        for (int x = 0; x < W; ++x) c.plot(x, y, kit::bayer(x, y, level) ? b : a);
    }
    // Floor: bands that widen towards the viewer.
    for (int y = horizon; y < H; ++y) {
        const double t = static_cast<double>(y - horizon) / (H - horizon);
        const Colour col = kit::mix(s.ground_far, s.ground_near, t);
        // sqrt makes the bands thin near the horizon and wide near the viewer: band 1 starts 2
        // rows below the horizon and band 13 at t ≈ 0.86, row 253. Odd bands are dithered slightly
        // darker.
        const int band = static_cast<int>(std::sqrt(t) * 14);
        for (int x = 0; x < W; ++x)
            c.plot(x, y, band % 2 && kit::bayer(x, y, 6) ? kit::scale(col, 0.92) : col);
    }
    // Every seventh item (60 of the 420) is a flat patch; the rest are two-pixel specks, with a
    // third pixel above them in the nearer half.
    for (int i = 0; i < 420; ++i) {  // tufts, pebbles and patches on the floor, larger when near
        // Starts 4 rows below the horizon so nothing lands on the horizon line itself.
        const int y = horizon + 4 + rng.below(H - horizon - 4);
        const int x = rng.below(W);
        const double near = static_cast<double>(y - horizon) / (H - horizon);
        const Colour base = kit::mix(s.ground_far, s.ground_near, near);
        if (i % 7 == 0) {
            // At the bottom (near ≈ 1) a patch has radii of about 11 and 3.5; at the horizon, 3
            // and 1.
            c.ellipse(x, y, 3 + near * 8, 1 + near * 2.5, kit::scale(base, 0.9));
        } else {
            c.plot(x, y, kit::scale(base, 0.75));
            c.plot(x + 1, y, kit::scale(base, 1.12));
            if (near > 0.5) c.plot(x, y - 1, kit::scale(base, 0.8));
        }
    }
    // A row of peaks or domes standing on base, each step wide and at least height/2 tall plus a
    // random part, joined by a 2-pixel band along the base.
    auto silhouette_row = [&](Colour col, int base, int height, int step, bool pointed) {
        // Starts one step left of the canvas and ends one step past its right edge, so the edges
        // cut shapes instead of leaving gaps there.
        for (int x = -step; x < W + step; x += step) {
            const int h = height / 2 + rng.below(height / 2 + 1);
            if (pointed)
                c.polygon({{static_cast<double>(x), static_cast<double>(base)},
                           {x + step / 2.0, static_cast<double>(base - h)},
                           {static_cast<double>(x + step), static_cast<double>(base)}},
                          col);
            else
                c.ellipse(x + step / 2.0, base, step * 0.7, h, col);
        }
        c.rect(0, base, W, 2, col);
    };
    const std::string& k = s.kind;
    // Two rows of bushes: the first, mixed with the horizon colour, stands behind; the second,
    // darker and 2 rows lower, is drawn later and so stands in front.
    if (k == "jungle") {
        // Seven trunks at x 20, 80, ... 380, running from the top down to the horizon.
        for (int i = 0; i < 7; ++i) {
            const int x = 20 + i * 60;
            c.thick_line(x, 0, x + 4, horizon, 3, rgb(40, 88, 48));
        }
        silhouette_row(kit::mix(s.horizon, rgb(24, 64, 40), 0.6), horizon, 22, 22, false);
        silhouette_row(rgb(24, 72, 40), horizon + 2, 12, 16, false);
    } else if (k == "cave" || k == "ice") {
        // Cave and ice share their shapes and differ only in the rock colour.
        const Colour rock = k == "ice" ? rgb(120, 168, 216) : rgb(72, 56, 56);
        // A stalactite every 14 pixels, hanging 6 pixels or more from the top.
        for (int x = 0; x < W; x += 14) {
            const int h = 6 + rng.below(14);
            c.polygon(
                {{static_cast<double>(x), 0}, {x + 7.0, static_cast<double>(h)}, {x + 14.0, 0}},
                rock);
        }
        silhouette_row(kit::scale(rock, 0.8), horizon, 14, 24, true);
    } else if (k == "valley") {
        silhouette_row(kit::mix(s.horizon, rgb(120, 96, 80), 0.5), horizon, 26, 50, true);
        silhouette_row(rgb(136, 104, 80), horizon + 2, 12, 30, true);
    } else if (k == "hall") {
        // Pillars every 64 pixels from x 10, seven in all, each with a lit left strip and a
        // capital.
        for (int x = 10; x < W; x += 64) {
            c.rect(x, 4, 12, horizon - 4, rgb(120, 112, 120));
            c.rect(x, 4, 3, horizon - 4, rgb(160, 152, 160));
            c.rect(x - 3, 2, 18, 4, rgb(140, 132, 140));
        }
        // A dark skirting along the foot of the wall.
        c.rect(0, horizon - 4, W, 4, rgb(64, 56, 72));
    } else if (k == "ship") {
        // Planks every 20 pixels, and beams at y 10 and 22.
        for (int x = 0; x < W; x += 20) c.rect(x, 0, 2, horizon, kit::scale(s.horizon, 0.7));
        for (int y = 10; y < horizon; y += 12) c.rect(0, y, W, 2, kit::scale(s.horizon, 0.75));
        // Portholes at x 30, 150, 270 and 390.
        for (int x = 30; x < W; x += 120) {
            c.ellipse(x, 16, 8, 8, rgb(64, 56, 48));
            c.ellipse(x, 16, 5.5, 5.5, rgb(120, 176, 216));
        }
    } else if (k == "snow") {
        // Snowy peaks, then 80 white specks anywhere above the horizon.
        silhouette_row(rgb(224, 232, 248), horizon, 24, 60, true);
        for (int i = 0; i < 80; ++i) c.plot(rng.below(W), rng.below(horizon), rgb(255, 255, 255));
    } else if (k == "desert") {
        // A sun disc, then low, wide dunes.
        c.ellipse(330, 12, 8, 8, rgb(255, 240, 176));
        silhouette_row(kit::mix(s.horizon, rgb(216, 168, 104), 0.5), horizon, 8, 90, false);
    }
    return c;
}

}  // namespace

// For each enemy, three frames side by side, doubled and added under two names; then the eight
// backgrounds.
void draw_enemies(const Sources& src, Output& out) {
    for (const Enemy& e : load_enemies(src)) {
        const int half = 16 * e.size;
        // Frame f sits at x = f * half; at size 1 the strip is 48 x 16, or 96 x 32 once doubled.
        Canvas strip(3 * half, half);
        for (int f = 0; f < 3; ++f) strip.paste(frame_of(e, f), f * half, 0);
        const std::string n = std::to_string(e.kind);
        out.add_pair("charact\\enemy\\enemy" + n + ".", "charact\\enemy\\enemy" + n + "m.",
                     strip.scaled(2));
    }
    // Scene i gets the number i + 1 in its file name, as the trailing comments show.
    const Scene scenes[8] = {
        {rgb(40, 96, 72), rgb(120, 184, 120), rgb(88, 136, 56), rgb(64, 112, 48), "jungle"},  // 1
        {rgb(16, 12, 20), rgb(56, 44, 48), rgb(112, 92, 80), rgb(72, 60, 56), "cave"},        // 2
        {rgb(48, 40, 40), rgb(104, 80, 64), rgb(136, 104, 72), rgb(104, 80, 56), "ship"},     // 3
        {rgb(104, 152, 224), rgb(216, 200, 176), rgb(176, 136, 96), rgb(152, 112, 80),
         "valley"},                                                                        // 4
        {rgb(24, 20, 36), rgb(72, 64, 88), rgb(128, 120, 128), rgb(96, 88, 104), "hall"},  // 5
        {rgb(136, 176, 232), rgb(232, 240, 252), rgb(232, 240, 248), rgb(208, 220, 240),
         "snow"},                                                                              // 6
        {rgb(24, 48, 96), rgb(120, 176, 224), rgb(176, 216, 240), rgb(136, 184, 224), "ice"},  // 7
        {rgb(96, 160, 232), rgb(248, 224, 176), rgb(232, 200, 136), rgb(216, 176, 112),
         "desert"},  // 8
    };
    // Each scene's seed is a fixed base plus its index, so no two scenes share one.
    for (int i = 0; i < 8; ++i)
        out.add("graphic\\bg\\bg" + std::to_string(i + 1) + ".",
                background(scenes[i], 0xB47Dull + static_cast<std::uint64_t>(i)).scaled(2).image());
}

}  // namespace art
