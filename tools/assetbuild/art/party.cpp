// The party's battle sheets "charact\battle\battle1." .. "battle4." with their masks, and the
// alternate sheets of members 1 and 2.
//
// Columns of a battle sheet (64 pixels each): 0 standing, 1 a bare-handed blow, 2..6 the blows of
// the member's weapons (see kWeaponColumns), 7 using an item, 8 a technique, 9 hit, 10 paralysed,
// 11 stone, 12 asleep, 13 fallen. Rows: 0 normal, 1 poisoned, 2 silenced (the game takes the
// mask from row 0, so rows 1 and 2 only recolour row 0).
#include "art/party.h"

#include <cmath>
#include <stdexcept>

#include "art/drawing.h"

namespace art {

namespace {

struct V {
    double x, y;
    V operator+(V o) const { return {x + o.x, y + o.y}; }
    V operator-(V o) const { return {x - o.x, y - o.y}; }
    V operator*(double k) const { return {x * k, y * k}; }
};
// Direction of angle a: 0 points down, pi/2 forward (right), pi up, -pi/2 back.
V dir(double a) {
    return {std::sin(a), std::cos(a)};
}

struct Limb {
    double upper, lower;
};

enum class Held {
    None,
    Fist,
    Knife,
    Katana,
    Sword,
    Dagger,
    Knuckle,
    Cane,
    Bottle,
    Gun,
    Saw,
    Horn,
    Pick,
    Notebook
};

struct Pose {
    V hip{13, 20};
    double lean = 0.08;
    Limb front_leg{0.3, 0.0}, back_leg{-0.25, -0.05};
    Limb front_arm{0.5, 1.3}, back_arm{-0.25, 0.15};
    // Picks the eye drawing in draw_head_3q: 0 gives open eyes and a tinted mouth, and 1, 2 and 3
    // give other dot patterns. Sleep uses 1, hit and paralysed use 2, and fallen uses 3.
    int eyes = 0;
    double head_dx = 0, head_dy = 0;
    Held held = Held::None;
    // Read as an absolute dir angle, both for the direction d in draw_held and as the start of the
    // swoosh arc.
    double held_angle = kPi * 0.8;  // direction from the hand
    Colour blade = rgb(216, 224, 240), gem = rgb(232, 64, 64);
    // Length in pixels from the hand for blades and the cane. Gun, Saw, Horn and Pick use fixed
    // sizes and ignore it.
    double length = 11;
    // Overlays drawn after the figure. swoosh is the arc behind a blade, impact a star by the
    // fist, flash only matters with Held::Gun, sparkle puts three stars around hand and head, and
    // waves draws three arcs in front of the hand.
    bool swoosh = false, impact = false, flash = false, sparkle = false, waves = false;
};

// Bones, blades and bands are all thick lines; w is the stroke width in pixels.
void limb(Canvas& c, V a, V b, double w, Colour col) {
    c.thick_line(a.x, a.y, b.x, b.y, w, col);
}

// A white centre pixel with four arms of size pixels each in col, so size 2 covers a plus sign 5
// pixels across.
void star(Canvas& c, int x, int y, Colour col, int size = 1) {
    c.plot(x, y, kit::rgb(255, 255, 255));
    for (int k = 1; k <= size; ++k) {
        c.plot(x - k, y, col);
        c.plot(x + k, y, col);
        c.plot(x, y - k, col);
        c.plot(x, y + k, col);
    }
}

// Paints p.held at the front hand, after the arm so it sits on top. d is the unit direction of
// held_angle and n is d turned a quarter, so d pointing right gives n pointing down. Arm-mounted
// tools first draw a sleeve from elbow to hand, which is why the elbow is passed in.
void draw_held(Canvas& c, const Member& m, const Pose& p, V hand, V elbow) {
    const V d = dir(p.held_angle);
    const V n{-d.y, d.x};
    const kit::Ramp blade = kit::ramp(p.blade);
    const kit::Ramp hilt = kit::ramp(rgb(120, 72, 40));
    // The member's arm colour when set, otherwise a neutral steel; Knuckle, Gun, Saw and Pick all
    // use it.
    const kit::Ramp metal = kit::ramp(m.arm ? m.arm : rgb(168, 176, 192));
    switch (p.held) {
        case Held::None:
            break;
        case Held::Fist:
            // Set slightly forward of the hand in a skin shade, so the fist covers the open hand
            // draw_figure painted.
            c.ellipse(hand.x + 0.3, hand.y, 1.7, 1.6, kit::ramp(m.look.skin)[2]);
            break;
        case Held::Knife:
        case Held::Dagger:
        case Held::Sword:
        case Held::Katana: {
            // Stroke width by kind: dagger 2.4, sword 1.9, knife 1.4, katana 1.3.
            const double w = p.held == Held::Dagger   ? 2.4
                             : p.held == Held::Katana ? 1.3
                             : p.held == Held::Knife  ? 1.4
                                                      : 1.9;
            // Example: a sword of length 12 at held_angle 1.75 has its tip about 11.8 pixels
            // forward of and 2.1 pixels above the hand.
            const V tip = hand + d * p.length;
            limb(c, hand - d * 2.0, hand, 1.6, hilt[2]);  // grip
            // The blade starts 0.8 past the hand, so grip pixels show between it and the fist.
            limb(c, hand + d * 0.8, tip, w, blade[2]);
            // A thinner light stroke, offset 0.4 toward n, gives the edge highlight.
            limb(c, hand + d * 0.8 + n * 0.4, tip + n * 0.4, 0.9, blade[4]);  // edge light
            // Every blade except the knife gets a crossguard 4.4 pixels long, laid across the
            // blade at 0.6 along d.
            if (p.held != Held::Knife)
                limb(c, hand + d * 0.6 - n * 2.2, hand + d * 0.6 + n * 2.2, 1.3, rgb(216, 176, 64));
            // The knife gets only a single pommel pixel, one step behind the hand.
            if (p.held == Held::Knife)
                c.plot(static_cast<int>(hand.x - d.x), static_cast<int>(hand.y - d.y),
                       rgb(200, 64, 200));
            break;
        }
        case Held::Knuckle:
            // Knuckle ignores held_angle. It draws a metal lump just ahead of the hand, with three
            // bright studs in a column 2.5 pixels in front.
            c.ellipse(hand.x + 0.4, hand.y, 2.1, 1.9, metal[2]);
            for (int k = -1; k <= 1; ++k)
                c.plot(static_cast<int>(hand.x + 2.5), static_cast<int>(hand.y + k * 1.2),
                       metal[4]);
            break;
        case Held::Cane: {
            const V tip = hand + d * p.length;
            // The shaft runs from 3 pixels behind the hand to the tip, so the cane shows longer
            // than p.length.
            limb(c, hand - d * 3.0, tip, 1.3, rgb(96, 56, 32));
            // The gem sits on the tip with a lighter glint pixel up and back. A short yellow
            // collar crosses the shaft 1.5 back from the tip.
            c.ellipse(tip.x, tip.y, 1.9, 1.9, kit::ramp(p.gem)[2]);
            c.plot(static_cast<int>(tip.x - 0.6), static_cast<int>(tip.y - 0.6),
                   kit::ramp(p.gem)[4]);
            limb(c, tip - d * 1.5 - n * 1.5, tip - d * 1.5 + n * 1.5, 0.9, rgb(232, 200, 72));
            break;
        }
        case Held::Bottle:
            // Bottle ignores held_angle. Its body is centred 2.2 pixels above the hand, with a 2x2
            // cork above that and one highlight pixel.
            c.ellipse(hand.x, hand.y - 2.2, 1.9, 2.2, rgb(96, 200, 232));
            c.rect(static_cast<int>(hand.x) - 1, static_cast<int>(hand.y) - 6, 2, 2,
                   rgb(176, 120, 72));
            c.plot(static_cast<int>(hand.x) - 1, static_cast<int>(hand.y) - 3, rgb(232, 248, 255));
            break;
        case Held::Gun: {
            // The barrel replaces the forearm, running 3.2 wide from the elbow to 6.5 past the
            // hand. A highlight is offset against n, and a darker muzzle band covers its last
            // pixel.
            const V tip = hand + d * 6.5;
            limb(c, elbow, tip, 3.2, metal[2]);
            limb(c, elbow + n * -0.8, tip + n * -0.8, 1.0, metal[4]);
            limb(c, tip - d * 1.0, tip, 3.4, metal[0]);
            // The flash is centred 2.5 beyond the muzzle: a larger yellow ellipse under a small
            // near-white core.
            if (p.flash) {
                c.ellipse(tip.x + d.x * 2.5, tip.y + d.y * 2.5, 2.8, 2.4, rgb(255, 224, 96));
                c.ellipse(tip.x + d.x * 2.5, tip.y + d.y * 2.5, 1.4, 1.2, rgb(255, 255, 240));
            }
            break;
        }
        case Held::Saw: {
            limb(c, elbow, hand, 3.0, metal[2]);
            // The disc centre is 3.2 ahead of the hand along d. Eight teeth at 45 degree steps sit
            // 4.3 out, just past the 3.8 radius, and the dark hub is drawn last so it stays
            // visible.
            const V ctr = hand + d * 3.2;
            c.ellipse(ctr.x, ctr.y, 3.8, 3.8, metal[3]);
            for (int k = 0; k < 8; ++k) {
                const V t = ctr + dir(k * kPi / 4) * 4.3;
                c.plot(static_cast<int>(t.x), static_cast<int>(t.y), metal[4]);
            }
            c.ellipse(ctr.x, ctr.y, 1.2, 1.2, metal[0]);
            break;
        }
        case Held::Horn: {
            limb(c, elbow, hand, 3.0, metal[2]);
            // A flared quad, 2.4 pixels tall at the hand, opening to 7 pixels across n at 5 pixels
            // along d.
            c.polygon({{hand.x, hand.y - 1.2},
                       {hand.x + d.x * 5 - 3.5 * n.x, hand.y + d.y * 5 - 3.5 * n.y},
                       {hand.x + d.x * 5 + 3.5 * n.x, hand.y + d.y * 5 + 3.5 * n.y},
                       {hand.x, hand.y + 1.2}},
                      rgb(232, 192, 64));
            break;
        }
        case Held::Pick: {
            limb(c, elbow, hand, 3.0, metal[2]);
            // A triangle from a 4-pixel base across the hand to a point 7 along d, with a thin
            // highlight on its outer part.
            const V tip = hand + d * 7;
            c.polygon({{hand.x - n.x * 2, hand.y - n.y * 2},
                       {tip.x, tip.y},
                       {hand.x + n.x * 2, hand.y + n.y * 2}},
                      metal[3]);
            limb(c, hand + d * 1.5, tip, 0.8, metal[4]);
            break;
        }
        case Held::Notebook:
            // Notebook ignores held_angle. It draws a 4x5 page above and right of the hand, a
            // ruled line near its top and a short red pen stroke rising beyond it.
            c.rect(static_cast<int>(hand.x) - 1, static_cast<int>(hand.y) - 4, 4, 5,
                   rgb(248, 248, 240));
            c.line(static_cast<int>(hand.x), static_cast<int>(hand.y) - 3,
                   static_cast<int>(hand.x) + 2, static_cast<int>(hand.y) - 3, rgb(120, 120, 160));
            c.line(static_cast<int>(hand.x) + 3, static_cast<int>(hand.y) - 6,
                   static_cast<int>(hand.x) + 5, static_cast<int>(hand.y) - 8, rgb(232, 64, 64));
            break;
    }
}

// Draws one 32x32 frame of member m in pose p, before outlining and doubling. Parts are painted
// back to front, so each later stroke covers earlier ones. The order is back arm, back leg, torso
// and robe skirt, front leg, belt, armour pieces, head, front arm, held thing, then the overlays.
Canvas draw_figure(const Member& m, const Pose& p) {
    Canvas c(32, 32);
    const Look& l = m.look;
    const kit::Ramp top = kit::ramp(l.top), bot = kit::ramp(l.bottom), shoe = kit::ramp(l.shoes),
                    skin = kit::ramp(l.skin);
    const kit::Ramp trim = kit::ramp(l.trim);
    // The metal arm colour when the member has one, else the top colour; only the front arm can
    // use it.
    const kit::Ramp armr = kit::ramp(m.arm ? m.arm : l.top);
    // up is the torso axis tilted by lean, and side is its perpendicular toward the front; lean 0
    // gives (0, -1) and (1, 0). With the default lean 0.08 and hip (13, 20), the neck lands near
    // (13.6, 12.0).
    const V up{std::sin(p.lean), -std::cos(p.lean)};
    const V side{std::cos(p.lean), std::sin(p.lean)};
    const V neck = p.hip + up * 8.0;
    // Shoulders sit 1.2 to either side of the neck and 1.2 pixels lower. The front one also
    // centres the swoosh arc.
    const V sh_front = neck + side * 1.2 + V{0, 1.2}, sh_back = neck - side * 1.2 + V{0, 1.2};

    // Knee and foot come from the absolute limb angles, with bone lengths 5.2 and 5.0. The back
    // leg takes the darker ramp step. The foot is a short horizontal stroke pointing forward,
    // whatever the leg angle.
    auto leg = [&](V hip, Limb lg, bool back) {
        const V knee = hip + dir(lg.upper) * 5.2;
        const V foot = knee + dir(lg.lower) * 5.0;
        const kit::Ramp& r = bot;
        limb(c, hip, knee, 2.8, back ? r[1] : r[2]);
        limb(c, knee, foot, 2.5, back ? r[1] : r[2]);
        limb(c, foot + V{-0.6, 0.3}, foot + V{2.0, 0.3}, 2.0, back ? shoe[1] : shoe[2]);
    };
    // Returns elbow and hand so the caller can place the held thing. A metal arm uses the arm ramp
    // and ends in a metal hand instead of skin; a back arm takes the darker ramp steps.
    auto arm = [&](V sh, Limb a, bool back, bool metal) -> std::pair<V, V> {
        const V elbow = sh + dir(a.upper) * 4.2;
        const V hand = elbow + dir(a.lower) * 4.0;
        const kit::Ramp& sl = metal ? armr : top;
        limb(c, sh, elbow, 2.4, back ? sl[1] : sl[2]);
        limb(c, elbow, hand, 2.2, back ? sl[1] : sl[3]);
        if (!metal)
            c.ellipse(hand.x, hand.y, 1.3, 1.3, back ? skin[1] : skin[2]);
        else
            c.ellipse(hand.x, hand.y, 1.4, 1.4, back ? armr[1] : armr[3]);
        return {elbow, hand};
    };

    // Back limbs, then the body, then the front limbs.
    arm(sh_back, p.back_arm, true, false);
    // Robed figures set their legs 1.0 to either side of the hip instead of 1.2.
    if (l.outfit != "robe")
        leg(p.hip - side * 1.2, p.back_leg, true);
    else
        leg(p.hip - side * 1.0, p.back_leg, true);
    // Torso.
    const V hl = p.hip - side * 2.6, hr = p.hip + side * 2.6, nl = neck - side * 3.0,
            nr = neck + side * 3.0;
    // The torso is a trapezoid along the tilted axes, 5.2 pixels wide at the hip and 6 at the
    // neck.
    c.polygon({{nl.x, nl.y}, {nr.x, nr.y}, {hr.x, hr.y}, {hl.x, hl.y}}, top[2]);
    if (l.outfit == "robe") {
        // The skirt flares from the hip corners to knee corners 6 pixels lower, wider in front
        // (4.2) than behind (3.8). It is drawn in the darker top shade with a trim hem.
        const V kl = p.hip - side * 3.8 + V{0, 6}, kr = p.hip + side * 4.2 + V{0, 6};
        c.polygon({{hl.x, hl.y}, {hr.x, hr.y}, {kr.x, kr.y}, {kl.x, kl.y}}, top[1]);
        limb(c, kl, kr, 1.0, trim[2]);
    }
    if (l.outfit != "robe")
        leg(p.hip + side * 1.2, p.front_leg, false);
    else
        leg(p.hip + side * 1.0, p.front_leg, false);
    // Drawn after the front leg so it crosses it, 0.6 above the hip along the torso axis.
    limb(c, p.hip - side * 2.6 + up * 0.6, p.hip + side * 2.6 + up * 0.6, 1.2, trim[2]);  // belt
    // Armour adds a pauldron on the front shoulder and a band 2.5 below the neck, both in the hat
    // colour.
    if (l.outfit == "armour") {
        c.ellipse(sh_front.x - 0.5, sh_front.y, 2.4, 1.8, kit::ramp(l.hatc)[3]);
        limb(c, neck - side * 2 + up * -2.5, neck + side * 2 + up * -2.5, 1.0,
             kit::ramp(l.hatc)[2]);
    }
    // Head.
    draw_head_3q(c, l, neck.x + 0.8 + p.head_dx, neck.y - 4.3 + p.head_dy, 4.4, p.eyes);
    // Front arm and what it holds.
    const bool metal_front = m.arm != 0;
    // The head, already drawn, is centred 0.8 forward of and 4.3 above the neck, offset by head_dx
    // and head_dy, at radius 4.4. The front arm is drawn after it so it covers head and body.
    auto [elbow, hand] = arm(sh_front, p.front_arm, false, metal_front);
    draw_held(c, m, p, hand, elbow);
    // Effects that belong to the frame.
    if (p.swoosh) {
        // The path the blade came down: a thin pale arc above it, brighter near the blade.
        const double reach = 7.0 + p.length * 0.85;
        // Plots about 29 points from 0.15 to 1.0 radians past held_angle. They lie at 7 plus 0.85
        // times the blade length from the front shoulder, so a 12-pixel sword gives radius 17.2. t
        // runs from 0.15 to just under 1, so points nearest the blade stay almost white and fade
        // to blue further away.
        for (double a = p.held_angle + 0.15; a < p.held_angle + 1.0; a += 0.03) {
            const V q = sh_front + dir(a) * reach;
            const double t = (a - p.held_angle) / 1.0;
            c.plot(static_cast<int>(q.x), static_cast<int>(q.y),
                   kit::mix(rgb(255, 255, 255), rgb(120, 152, 232), t));
        }
    }
    // The impact star sits 3.5 ahead of and 0.5 above the hand, with arms of 2.
    if (p.impact) {
        const V s = hand + V{3.5, -0.5};
        star(c, static_cast<int>(s.x), static_cast<int>(s.y), rgb(255, 216, 64), 2);
    }
    if (p.sparkle) {
        // Sparkles take the member's magic colour when set, else a pale blue. Two stars go near
        // the hand and one up and behind the head.
        const Colour g = m.magic ? m.magic : rgb(200, 232, 255);
        star(c, static_cast<int>(hand.x + 1), static_cast<int>(hand.y - 3), g, 2);
        star(c, static_cast<int>(hand.x + 4), static_cast<int>(hand.y + 1), g, 1);
        star(c, static_cast<int>(neck.x - 5), static_cast<int>(neck.y - 6), g, 1);
    }
    // Three arcs of radius 5.5, 8 and 10.5 around the hand, spanning 0.55pi to 0.95pi. By dir,
    // that runs from just above forward to almost straight up.
    if (p.waves) {
        for (int k = 0; k < 3; ++k)
            for (double a = 0.55 * kPi; a < 0.95 * kPi; a += 0.05) {
                const V q = hand + dir(a) * (5.5 + 2.5 * k) + V{0, 0};
                c.plot(static_cast<int>(q.x), static_cast<int>(q.y), rgb(255, 240, 160));
            }
    }
    return c;
}

// ---- the poses ----------------------------------------------------------------------------

Pose stand() {
    return Pose{};
}

// The lunge shared by every attack column. The hip moves back to x 10, the torso leans well
// forward, and the front arm swings near horizontal with the weapon pointing forward and slightly
// up at 1.75. Blades get the swoosh, Fist and Knuckle get the impact star, and Held::None gets
// neither.
Pose strike(Held h, double length) {
    Pose p;
    p.hip = {10, 21};
    p.lean = 0.32;
    p.front_leg = {0.95, 0.15};
    p.back_leg = {-0.7, -0.45};
    p.front_arm = {1.55, 1.75};
    p.back_arm = {-0.9, -0.5};
    p.held = h;
    p.length = length;
    p.held_angle = 1.75;
    p.swoosh = h != Held::None && h != Held::Fist && h != Held::Knuckle;
    p.impact = h == Held::Fist || h == Held::Knuckle;
    return p;
}

// Starts from the lunge with a cane of length 10, then raises the cane to 2.3 and the arm higher,
// sets the gem colour and adds sparkles.
Pose cane_strike(Colour gem) {
    Pose p = strike(Held::Cane, 10);
    p.held_angle = 2.3;
    p.front_arm = {1.8, 2.3};
    p.gem = gem;
    p.sparkle = true;
    return p;
}

// The front arm is raised almost straight up, and the bottle is drawn above that hand.
Pose item_pose() {
    Pose p;
    p.front_arm = {2.5, 2.9};
    p.back_arm = {-0.2, 0.3};
    p.held = Held::Bottle;
    return p;
}

// Both arms reach forward and up, and the sparkles gather around the front hand.
Pose technique_pose() {
    Pose p;
    p.lean = 0.05;
    p.front_arm = {2.0, 2.5};
    p.back_arm = {2.3, 2.7};
    p.sparkle = true;
    return p;
}

// A recoil: the negative lean tips the torso backward, both arms are thrown back, the eyes use
// shape 2, and the head is nudged 1 pixel back.
Pose hit_pose() {
    Pose p;
    p.hip = {12, 20};
    p.lean = -0.4;
    p.front_leg = {0.55, 0.2};
    p.back_leg = {-0.45, -0.2};
    p.front_arm = {-0.7, -1.2};
    p.back_arm = {-1.3, -1.8};
    p.eyes = 2;
    p.head_dx = -1.0;
    return p;
}

// A stiff upright pose with limbs close to the body, shared by the paralysed and the stone
// columns.
Pose paralysed_pose() {
    Pose p;
    p.lean = 0;
    p.front_arm = {0.15, 0.1};
    p.back_arm = {-0.1, -0.1};
    p.front_leg = {0.1, 0};
    p.back_leg = {-0.1, 0};
    p.eyes = 2;
    return p;
}

// The hip is lowered to y 26 and both legs point forward near horizontal, giving a slumped sitting
// figure with closed eyes and the head dropped 1.5.
Pose sleep_pose() {
    Pose p;
    p.hip = {13, 26};
    p.lean = 0.45;
    p.front_leg = {1.6, 0.0};
    p.back_leg = {1.4, -0.1};
    p.front_arm = {0.5, 1.4};
    p.back_arm = {0.2, 1.0};
    p.eyes = 1;
    p.head_dy = 1.5;
    return p;
}

// ---- recolourings for the condition rows ----------------------------------------------------

// A copy of src with each covered pixel's colour passed through f.
template <class F>
Canvas each_colour(const Canvas& src, F f) {
    Canvas out(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            if (src.covered(x, y)) out.plot(x, y, f(src.at(x, y)));
    return out;
}

Canvas stone(const Canvas& src) {
    // Maps brightness into 70..220 with the blue channel 6 higher, and turns outline ink a dark
    // grey; see greyed.
    return greyed(src, 70, 150, 6, rgb(40, 40, 48));
}

Canvas rotated_fallen(const Canvas& src) {
    // Lying on the back, head away from the enemies: the standing frame turned a quarter to the
    // left and set on the ground.
    Canvas out(32, 32);
    // lowest is the largest 31 - x over covered pixels, which after the quarter turn is the lowest
    // row the figure reaches. shift then moves that row down to 31, so the body rests on the
    // bottom edge. Example: a leftmost covered x of 6 gives lowest 25 and shift 6.
    int lowest = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (src.covered(x, y)) lowest = std::max(lowest, 31 - x);
    const int shift = 31 - lowest;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (src.covered(x, y)) out.plot(y, 31 - x + shift, src.at(x, y));
    return out;
}

// sheet_of and strip_of call this on each 32x32 frame before scaling. recoloured then leaves kInk
// pixels unchanged, so the tinted rows keep the plain frame's outline.
Canvas finish(Canvas c) {
    c.outline(kInk);
    return c;
}

// The mark of the silenced row: a strip of tape over the mouth.
Canvas taped(const Canvas& src, V mouth) {
    // First tints the whole frame 30% toward a pale blue. Then it paints an X of five pixels
    // centred on mouth in tape colour, but only where the figure already covers, so the tape never
    // grows the silhouette.
    Canvas out = recoloured(src, rgb(136, 144, 200), 0.3);
    for (int k = -1; k <= 1; ++k) {
        const int x = static_cast<int>(mouth.x) + k, y = static_cast<int>(mouth.y) + k;
        if (out.covered(x, y)) out.plot(x, y, rgb(240, 232, 208));
        if (out.covered(x, static_cast<int>(mouth.y) - k))
            out.plot(x, static_cast<int>(mouth.y) - k, rgb(240, 232, 208));
    }
    return out;
}

// What one weapon column shows: the held kind, its length for the pose, and the blade colour.
struct Weapon {
    Held held;
    double length;
    Colour blade;
};

// The weapon drawn in columns 2..6, by member.
Weapon weapon_of(int member, int col) {
    const Colour steel = rgb(208, 216, 232), knife = rgb(200, 200, 216), titan = rgb(176, 208, 232),
                 gold = rgb(248, 216, 96), exce = rgb(168, 232, 248);
    // Column 2 is the same small knife for every member.
    if (col == 2) return {Held::Knife, 5, knife};
    // Members 0 and 1 get a katana, then three swords, for columns 3..6. member_columns asks only
    // for columns 2..6, so col - 3 stays within 0..3.
    if (member <= 1) {
        const Weapon w[] = {{Held::Katana, 13, rgb(232, 236, 248)},
                            {Held::Sword, 12, steel},
                            {Held::Sword, 12.5, titan},
                            {Held::Sword, 13, gold}};
        return w[col - 3];
    }
    // Member 2 gets knuckles, then three daggers; the knuckle's length 0 is never used by
    // draw_held.
    if (member == 2) {
        const Weapon w[] = {{Held::Knuckle, 0, steel},
                            {Held::Dagger, 7, steel},
                            {Held::Dagger, 8, titan},
                            {Held::Dagger, 8.5, exce}};
        return w[col - 3];
    }
    // Any other member index gets the cane for columns 3..6, and member_columns takes its gem
    // colour from kCaneGems by column.
    return {Held::Cane, 13, steel};
}

// One gem colour per cane column, indexed by col - 3.
const Colour kCaneGems[4] = {rgb(232, 64, 64), rgb(72, 136, 240), rgb(72, 200, 96),
                             rgb(248, 208, 64)};

// Builds the 14 row-0 frames in sheet column order: stand, fist, five weapon columns, item,
// technique, hit, paralysed, stone, asleep and fallen. sheet_of places them by index, so inserting
// or reordering here shifts every later column.
std::vector<Canvas> member_columns(const Member& m) {
    std::vector<Canvas> cols;
    cols.push_back(draw_figure(m, stand()));
    cols.push_back(draw_figure(m, strike(Held::Fist, 0)));
    for (int col = 2; col <= 6; ++col) {
        const Weapon w = weapon_of(m.index, col);
        // Cane wielders get cane_strike with the column's gem, and everyone else gets the plain
        // lunge at the weapon's length. Either way the blade colour then comes from the weapon.
        Pose p = w.held == Held::Cane ? cane_strike(kCaneGems[col - 3]) : strike(w.held, w.length);
        p.blade = w.blade;
        cols.push_back(draw_figure(m, p));
    }
    cols.push_back(draw_figure(m, item_pose()));
    cols.push_back(draw_figure(m, technique_pose()));
    cols.push_back(draw_figure(m, hit_pose()));
    {
        Canvas par = draw_figure(m, paralysed_pose());
        // Paralysis tints the frame 25% toward yellow and adds eight spark pixels in two zigzags,
        // at x 5..7 and 24..26.
        par = recoloured(par, rgb(248, 232, 96), 0.25);
        const int zig[][2] = {{5, 6},  {7, 8},   {5, 10},  {7, 12},
                              {26, 8}, {24, 10}, {26, 12}, {24, 14}};
        for (auto& z : zig) par.plot(z[0], z[1], rgb(255, 240, 96));
        cols.push_back(par);
    }
    {
        // Stone reuses the paralysed pose, greyed, with a two-segment crack running from (12, 14)
        // down to (13, 21).
        Canvas st = stone(draw_figure(m, paralysed_pose()));
        st.line(12, 14, 14, 18, rgb(72, 72, 80));
        st.line(14, 18, 13, 21, rgb(72, 72, 80));
        cols.push_back(st);
    }
    {
        Canvas sl = draw_figure(m, sleep_pose());
        const Colour z = rgb(200, 224, 255);
        // "z z" drifting up.
        sl.line(20, 10, 23, 10, z);
        sl.line(23, 10, 20, 13, z);
        sl.line(20, 13, 23, 13, z);
        sl.line(25, 5, 27, 5, z);
        sl.line(27, 5, 25, 7, z);
        sl.line(25, 7, 27, 7, z);
        cols.push_back(sl);
    }
    {
        // Fallen starts from standing, with eyes 3 and both arms close to the body, before
        // rotated_fallen lays it down.
        Pose down = stand();
        down.eyes = 3;
        down.front_arm = {0.3, 0.3};
        down.back_arm = {-0.3, -0.2};
        cols.push_back(rotated_fallen(draw_figure(m, down)));
    }
    return cols;
}

// Lays the 14 columns 64 pixels apart on a sheet 192 tall; each frame is outlined, then doubled
// from 32 to 64. Rows at y 64 and 128 hold the poisoned and silenced variants, while the mask
// repeats the plain frame in all three rows. *mask is overwritten with that mask.
platform::Image sheet_of(const Member& m, platform::Image* mask) {
    const std::vector<Canvas> cols = member_columns(m);
    Canvas sheet(64 * static_cast<int>(cols.size()), 192);
    Canvas msk(64 * static_cast<int>(cols.size()), 192);
    for (std::size_t i = 0; i < cols.size(); ++i) {
        const int x = 64 * static_cast<int>(i);
        const Canvas base = finish(cols[i]);
        sheet.paste(base.scaled(2), x, 0);
        // Only columns 0..9, stand through hit, get the green poison tint and the taped mouth. The
        // condition columns 10..13 repeat the plain frame in both lower rows.
        if (i <= 9) {
            // The mouth position in 32x32 frame coordinates, the same for every column.
            const V mouth{22, 13};
            sheet.paste(recoloured(base, rgb(112, 216, 88), 0.38).scaled(2), x, 64);
            sheet.paste(taped(base, mouth).scaled(2), x, 128);
        } else {
            sheet.paste(base.scaled(2), x, 64);
            sheet.paste(base.scaled(2), x, 128);
        }
        for (int r = 0; r < 3; ++r) msk.paste(base.scaled(2), x, 64 * r);
    }
    *mask = msk.mask();
    return sheet.image();
}

// ---- alternate sheets -------------------------------------------------------------------------

Member costume(const Member& m, const std::string& hat, Colour hatc, Colour top, Colour bottom,
               const std::string& style = "") {
    // Copies m and replaces hat, hat colour, top and bottom; style changes only when a non-empty
    // one is given. Outfit, extra and trim stay as in m unless the caller sets them afterwards.
    Member c = m;
    c.look.hat = hat;
    c.look.hatc = hatc;
    c.look.top = top;
    c.look.bottom = bottom;
    if (!style.empty()) c.look.style = style;
    return c;
}

// s flips the swing of legs and arms between even and odd k, and big shrinks the upper-leg swing
// from 1.0 to 0.6 for k 2 and 3. For k = 1 the front leg is {-0.9, -1.2}, thrown back with the
// shin folded up behind. For k = 2 it is {0.54, 0.3}.
Pose run_pose(int k) {
    Pose p;
    p.hip = {14, 20};
    p.lean = 0.5;
    const double s = (k % 2 == 0) ? 1.0 : -1.0;
    const double big = k < 2 ? 1.0 : 0.6;
    p.front_leg = {0.9 * s * big, 0.3 * s - (s < 0 ? 0.9 : 0)};
    p.back_leg = {-0.9 * s * big, -0.6};
    p.front_arm = {-1.0 * s, 0.3};
    p.back_arm = {1.0 * s, 1.8};
    return p;
}

// Member 1's alternate strip has 18 frames, numbered 6..23 in the comments in push order. strip_of
// places them left to right in that order.
std::vector<Canvas> member1_alternates(const Member& m) {
    std::vector<Canvas> f;
    // 6..14: the seven changes.
    {
        // Drawn straight onto a blank canvas: six shaded blobs, each 0.85 as tall as wide, plus
        // two stars in the member's magic colour.
        Canvas puff(32, 32);  // 6: a puff of smoke
        const kit::Ramp r = kit::ramp(rgb(224, 224, 232));
        const double blobs[][3] = {{12, 20, 6}, {20, 19, 6}, {16, 13, 6.5},
                                   {10, 14, 4}, {22, 12, 4}, {16, 25, 5}};
        for (auto& b : blobs) puff.shaded_ellipse(b[0], b[1], b[2], b[2] * 0.85, r);
        star(puff, 7, 6, m.magic, 1);
        star(puff, 25, 5, m.magic, 1);
        f.push_back(puff);
    }
    {
        Pose p = strike(Held::Knife, 4);  // 7: a ninja with a throwing blade
        // The ninja throws a 4-pixel knife from the lunge, with no swoosh arc.
        p.swoosh = false;
        f.push_back(
            draw_figure(costume(m, "hood", rgb(48, 48, 64), rgb(48, 48, 64), rgb(40, 40, 56)), p));
    }
    {
        Pose p = stand();  // 8: a knight, sword raised
        // The front arm is raised near vertical and the sword points straight up (held_angle pi);
        // armour adds the pauldron and band.
        p.front_arm = {2.4, 2.9};
        p.held = Held::Sword;
        p.held_angle = kPi;
        p.length = 11;
        Member k = costume(m, "helmet", rgb(192, 200, 216), rgb(176, 184, 200), rgb(120, 128, 144));
        k.look.outfit = "armour";
        f.push_back(draw_figure(k, p));
    }
    {
        // Reuses the fist lunge without the impact star, all in orange with short hair. Two ear
        // triangles are added at fixed canvas positions above the head.
        Pose p = strike(Held::Fist, 0);  // 9: a cat, pouncing
        p.impact = false;
        Member cat = costume(m, "none", 0, rgb(240, 160, 64), rgb(240, 160, 64), "short");
        cat.look.hair = rgb(240, 160, 64);
        Canvas c = draw_figure(cat, p);
        c.polygon({{12, 6}, {14, 2}, {15, 6}}, rgb(240, 160, 64));
        c.polygon({{17, 6}, {19, 2}, {20, 6}}, rgb(240, 160, 64));
        f.push_back(c);
    }
    {
        // Drawn on a blank canvas: a shaded head ellipse, a sheet polygon with a ragged
        // three-point hem, two eye rectangles and a mouth.
        Canvas ghost(32, 32);  // 10: a ghost sheet
        const kit::Ramp r = kit::ramp(rgb(240, 240, 255));
        ghost.shaded_ellipse(16, 13, 7, 8, r);
        ghost.polygon({{9, 13}, {23, 13}, {25, 28}, {21, 25}, {17, 29}, {13, 25}, {8, 28}}, r[3]);
        ghost.rect(17, 11, 2, 3, rgb(32, 24, 48));
        ghost.rect(21, 11, 2, 3, rgb(32, 24, 48));
        ghost.ellipse(20, 17, 1.5, 1.2, rgb(32, 24, 48));
        f.push_back(ghost);
    }
    {
        Member robo = costume(m, "helmet", rgb(168, 184, 200), rgb(136, 152, 176),
                              rgb(96, 112, 136));  // 11: robot
        robo.look.extra = "visor";
        robo.look.trim = rgb(240, 64, 64);
        robo.look.outfit = "armour";
        Pose p = stand();
        // Both arms are held straight forward at about pi/2. The visor band is drawn in the red
        // trim.
        p.front_arm = {1.57, 1.57};
        p.back_arm = {1.4, 1.4};
        f.push_back(draw_figure(robo, p));
    }
    {
        Pose p = strike(Held::Katana, 13);  // 12: a samurai
        Member s = costume(m, "helmet", rgb(192, 48, 48), rgb(192, 48, 48), rgb(64, 48, 48));
        s.look.outfit = "armour";
        f.push_back(draw_figure(s, p));
    }
    {
        Pose p = stand();  // 13: a strongman flexing
        // The forearm doubles back over the upper arm, and the back arm mirrors it, giving a
        // flexing silhouette in skin-coloured top and red shorts.
        p.front_arm = {1.9, -2.6};
        p.back_arm = {-1.9, 2.6};
        Member s = costume(m, "none", 0, m.look.skin, rgb(200, 40, 48), "short");
        f.push_back(draw_figure(s, p));
    }
    {
        Pose p = stand();  // 14: a star leap (also the top of the jump)
        // The hip rises to y 16 and the limbs spread wide, with sparkles.
        p.hip = {15, 16};
        p.front_leg = {1.6, 0.1};
        p.back_leg = {-0.4, 1.2};
        p.front_arm = {2.6, 2.9};
        p.back_arm = {-2.2, -2.6};
        p.sparkle = true;
        f.push_back(draw_figure(m, p));
    }
    // 15..18: running.
    for (int k = 0; k < 4; ++k) f.push_back(draw_figure(m, run_pose(k)));
    {
        // A throw from the lunge with nothing held and the arm raised to 2.2 and 2.0.
        Pose p = strike(Held::None, 0);  // 19: throwing
        p.front_arm = {2.2, 2.0};
        p.swoosh = false;
        f.push_back(draw_figure(m, p));
    }
    {
        Pose p = stand();  // 20: asking for an autograph
        p.lean = 0.3;
        p.front_arm = {1.5, 1.6};
        p.held = Held::Notebook;
        f.push_back(draw_figure(m, p));
    }
    {
        Pose p = stand();  // 21: the autograph got
        p.front_arm = {2.6, 3.0};
        p.back_arm = {-2.4, -2.8};
        p.held = Held::Notebook;
        p.eyes = 1;
        p.sparkle = true;
        f.push_back(draw_figure(m, p));
    }
    {
        Pose p = stand();  // 22: raining objects, both arms up
        p.front_arm = {2.7, 3.1};
        p.back_arm = {2.5, 2.9};
        f.push_back(draw_figure(m, p));
    }
    {
        Pose p = stand();  // 23: landing on the enemy
        // The hip is at y 18 with the legs nearly straight down, so the feet hang above the usual
        // ground line.
        p.hip = {14, 18};
        p.front_leg = {0.2, 0.0};
        p.back_leg = {-0.1, 0.0};
        p.front_arm = {2.3, 2.6};
        p.back_arm = {-2.3, -2.6};
        f.push_back(draw_figure(m, p));
    }
    return f;
}

// Member 2's six alternate frames, in which the arm becomes a tool. Aim, saw and horn point their
// tool straight forward at held_angle pi/2, and pick at 1.65. fire is a copy of aim with the
// muzzle flash and a slight backward lean.
std::vector<Canvas> member2_alternates(const Member& m) {
    std::vector<Canvas> f;
    Pose aim = stand();
    aim.front_arm = {1.57, 1.57};
    aim.held = Held::Gun;
    aim.held_angle = kPi / 2;
    f.push_back(draw_figure(m, aim));  // 6: arm gun aimed
    Pose fire = aim;
    fire.flash = true;
    fire.lean = -0.05;
    f.push_back(draw_figure(m, fire));  // 7: fired
    Pose ready = stand();
    ready.front_arm = {2.2, 2.8};
    ready.held = Held::Knuckle;
    ready.sparkle = true;
    f.push_back(draw_figure(m, ready));  // 8: the arm changes
    Pose saw = strike(Held::Saw, 0);
    saw.swoosh = false;
    saw.held_angle = kPi / 2;
    f.push_back(draw_figure(m, saw));  // 9: arm saw
    Pose horn = stand();
    horn.front_arm = {1.57, 1.7};
    horn.held = Held::Horn;
    horn.held_angle = kPi / 2;
    horn.waves = true;
    f.push_back(draw_figure(m, horn));  // 10: hypnotic horn
    Pose pick = strike(Held::Pick, 0);
    pick.swoosh = false;
    pick.held_angle = 1.65;
    f.push_back(draw_figure(m, pick));  // 11: arm pick
    return f;
}

// Builds one row of 64x64 cells, one per frame, each outlined and doubled. Unlike sheet_of, the
// mask comes from the same canvas as the image.
platform::Image strip_of(const std::vector<Canvas>& frames, platform::Image* mask) {
    Canvas s(64 * static_cast<int>(frames.size()), 64);
    for (std::size_t i = 0; i < frames.size(); ++i)
        s.paste(finish(frames[i]).scaled(2), 64 * static_cast<int>(i), 0);
    *mask = s.mask();
    return s.image();
}

}  // namespace

// Mixes every covered pixel toward the colour by amount, except kInk outline pixels, which stay as
// they are.
Canvas recoloured(const Canvas& src, Colour toward, double amount) {
    return each_colour(src,
                       [&](Colour px) { return px == kInk ? px : kit::mix(px, toward, amount); });
}

// Brightness is weighted 3:5:2 over red, green and blue and mapped linearly into lo..lo+span, with
// blue added to the blue channel; kInk becomes ink. With lo 70 and span 150, pure red gives
// brightness 76, hence grey 114 and rgb(114, 114, 120) for blue 6.
Canvas greyed(const Canvas& src, int lo, int span, int blue, Colour ink) {
    return each_colour(src, [&](Colour px) {
        const int l = (kit::red(px) * 3 + kit::green(px) * 5 + kit::blue(px) * 2) / 10;
        const int v = lo + l * span / 255;
        return px == kInk ? ink : rgb(v, v, v + blue);
    });
}

// Returns one outlined frame: 1 gives the fist lunge, 2 the technique pose, and any other value
// the standing pose.
Canvas pose_figure(const Member& m, int frame) {
    if (frame == 1) return finish(draw_figure(m, strike(Held::Fist, 0)));
    if (frame == 2) return finish(draw_figure(m, technique_pose()));
    return finish(draw_figure(m, stand()));
}

// Draws a three-quarter head facing +x, centred at (cx, cy). Every offset is laid out for radius
// 4.4 and multiplied by k, so r 8.8 doubles the drawing. Layers go hair behind, face, hair cap and
// style extras, ear, eyes, mouth, face extras, then hat, so the hat covers the hair.
void draw_head_3q(Canvas& c, const Look& l, double cx, double cy, double r, int eyes) {
    const kit::Ramp skin = kit::ramp(l.skin), hair = kit::ramp(l.hair), hat = kit::ramp(l.hatc);
    const double k = r / 4.4;  // the drawing is laid out for a radius of 4.4
    // Floors the scaled offset, so dots at negative offsets round the same way as positive ones.
    auto P = [&](double dx, double dy) {
        return std::pair<int, int>{static_cast<int>(std::floor(cx + dx * k)),
                                   static_cast<int>(std::floor(cy + dy * k))};
    };
    auto dot = [&](double dx, double dy, Colour col) {
        auto [x, y] = P(dx, dy);
        c.plot(x, y, col);
    };
    const std::string& st = l.style;
    // Hair that falls behind the head.
    if (st == "long")
        c.polygon({{cx - 3.8 * k, cy - 2 * k},
                   {cx + 0.5 * k, cy},
                   {cx - 1 * k, cy + 7 * k},
                   {cx - 5 * k, cy + 6 * k}},
                  hair[1]);
    // The ponytail is drawn before the face, so only the part trailing back and down past the head
    // shows.
    if (st == "ponytail")
        c.thick_line(cx - 3.5 * k, cy - 1.5 * k, cx - 6.5 * k, cy + 4 * k, 2.2 * k, hair[2]);
    // The face.
    c.shaded_ellipse(cx, cy, 4.1 * k, 4.3 * k, skin);
    // Hair cap: the top and the back of the head.
    if (st != "bald" && st != "none") {
        // Scans a box around the head and keeps pixels inside an ellipse shifted 0.5 back and 0.7
        // up from the face centre. It paints only the top band above -1.3 and the back region
        // behind -0.8 down to 1.8, so the face stays clear. Pixels further back, or below the
        // centre, get the darker shade.
        for (int y = static_cast<int>(cy - 5.5 * k); y <= static_cast<int>(cy + 2 * k); ++y)
            for (int x = static_cast<int>(cx - 5.5 * k); x <= static_cast<int>(cx + 5 * k); ++x) {
                const double nx = (x + 0.5 - (cx - 0.5 * k)) / (4.7 * k),
                             ny = (y + 0.5 - (cy - 0.7 * k)) / (4.6 * k);
                if (nx * nx + ny * ny > 1.0) continue;
                const double fy = y + 0.5 - cy, fx = x + 0.5 - cx;
                if (fy < -1.3 * k || (fx < -0.8 * k && fy < 1.8 * k))
                    c.plot(x, y, (fx < -2 * k || fy > 0) ? hair[1] : hair[2]);
            }
        dot(-1.0, -4.2, hair[3]);
        dot(1.0, -4.0, hair[3]);
        // Four spikes: one up, two back, and one forward-up. The lowest back spike uses the darker
        // shade.
        if (st == "spiky") {
            c.polygon({{cx - 2 * k, cy - 4 * k},
                       {cx - 1 * k, cy - 7.5 * k},
                       {cx + 1.2 * k, cy - 4.2 * k}},
                      hair[2]);
            c.polygon({{cx - 4.2 * k, cy - 2.5 * k},
                       {cx - 6.8 * k, cy - 5 * k},
                       {cx - 2 * k, cy - 4.5 * k}},
                      hair[2]);
            c.polygon({{cx - 4.5 * k, cy}, {cx - 7.5 * k, cy - 1 * k}, {cx - 4 * k, cy - 2.5 * k}},
                      hair[1]);
            c.polygon(
                {{cx + 1 * k, cy - 4.5 * k}, {cx + 4 * k, cy - 6 * k}, {cx + 3 * k, cy - 3 * k}},
                hair[2]);
        }
        // The bun is a small shaded ellipse on the upper back of the head.
        if (st == "bun") c.shaded_ellipse(cx - 2.5 * k, cy - 5 * k, 2 * k, 1.8 * k, hair);
        // Fringe over the brow.
        dot(1.5, -1.2, hair[2]);
        dot(2.5, -1.5, hair[2]);
    } else if (st == "bald") {
        // Bald heads get only a short stroke of hair low on the back of the head.
        c.thick_line(cx - 4 * k, cy - 0.5 * k, cx - 3 * k, cy + 2 * k, 1.5 * k, hair[2]);
    }
    // Ear, eye, mouth.
    dot(-1.2, 0.6, skin[1]);
    const Colour ink = rgb(32, 24, 48);
    // Eye shapes are dot patterns in head units: eyes 0 draws two-pixel-tall eyes at dx 1.8 and
    // 3.5, and values outside 0..3 take the default pattern with a white pixel.
    switch (eyes) {
        case 0:
            dot(1.8, -0.2, ink);
            dot(1.8, 0.8, ink);
            dot(3.5, -0.2, ink);
            dot(3.5, 0.8, ink);
            break;
        case 1:
            dot(1.4, 0.6, ink);
            dot(2.2, 0.6, ink);
            dot(3.5, 0.6, ink);
            break;
        case 2:
            dot(1.4, -0.3, ink);
            dot(2.2, 0.4, ink);
            dot(1.4, 1.1, ink);
            dot(3.5, 0.4, ink);
            break;
        case 3:
            dot(1.2, -0.3, ink);
            dot(2.4, 0.9, ink);
            dot(2.4, -0.3, ink);
            dot(1.2, 0.9, ink);
            break;
        default:
            dot(1.8, 0.3, rgb(248, 248, 248));
            dot(1.2, -0.3, ink);
            dot(2.4, 0.9, ink);
            dot(3.5, 0.3, ink);
            break;
    }
    // Only eyes 0 gets the mouth tinted halfway toward red; every other expression uses the
    // darkest skin shade, slightly lower.
    if (eyes == 0)
        dot(3.0, 2.2, kit::mix(l.skin, rgb(160, 48, 48), 0.5));
    else
        dot(3.0, 2.4, skin[0]);
    // Extras.
    if (l.extra == "visor") {
        // A step of 0.5 / k head units is half a pixel once scaled, so the band has no gaps at any
        // radius. One brighter pixel at dx 3.4 is painted over it.
        for (double x = 0.6; x <= 4.2; x += 0.5 / k) {
            dot(x, -0.2, kit::ramp(l.trim)[2]);
            dot(x, 0.8, kit::ramp(l.trim)[1]);
        }
        dot(3.4, -0.2, kit::ramp(l.trim)[4]);
    } else if (l.extra == "glasses") {
        dot(1.0, 0.0, ink);
        dot(4.0, 0.0, ink);
    }
    // Hats.
    const std::string& h = l.hat;
    // Any other hat name, including "none", draws nothing. The bandana's two tails trail back past
    // the head.
    if (h == "bandana") {
        c.thick_line(cx - 4.2 * k, cy - 2.6 * k, cx + 4.0 * k, cy - 2.2 * k, 1.6 * k, hat[2]);
        c.thick_line(cx - 4.5 * k, cy - 2.4 * k, cx - 7.5 * k, cy - 0.5 * k, 1.3 * k, hat[1]);
        c.thick_line(cx - 4.5 * k, cy - 2.0 * k, cx - 6.5 * k, cy + 1.5 * k, 1.1 * k, hat[1]);
    } else if (h == "cap") {
        c.polygon({{cx - 4.6 * k, cy - 1.5 * k},
                   {cx - 4 * k, cy - 4.5 * k},
                   {cx, cy - 5.6 * k},
                   {cx + 4 * k, cy - 3.5 * k},
                   {cx + 4.5 * k, cy - 2 * k}},
                  hat[2]);
        c.thick_line(cx + 2 * k, cy - 2.2 * k, cx + 7 * k, cy - 1.8 * k, 1.2 * k, hat[1]);
    } else if (h == "helmet") {
        c.polygon({{cx - 4.8 * k, cy + 1 * k},
                   {cx - 4.5 * k, cy - 4 * k},
                   {cx, cy - 5.8 * k},
                   {cx + 4.2 * k, cy - 4 * k},
                   {cx + 4.6 * k, cy - 1.6 * k},
                   {cx - 1 * k, cy - 1.6 * k},
                   {cx - 2 * k, cy + 1 * k}},
                  hat[2]);
        dot(-1.5, -4.2, hat[4]);
        c.thick_line(cx - 4.8 * k, cy - 1.6 * k, cx + 4.6 * k, cy - 1.6 * k, 0.9 * k, hat[1]);
    } else if (h == "pointed") {
        c.thick_line(cx - 5.5 * k, cy - 2.5 * k, cx + 5.5 * k, cy - 2.5 * k, 1.4 * k, hat[1]);
        c.polygon({{cx - 4 * k, cy - 2.8 * k},
                   {cx + 3.5 * k, cy - 2.8 * k},
                   {cx - 3 * k, cy - 10 * k},
                   {cx - 6.5 * k, cy - 9 * k}},
                  hat[2]);
        c.thick_line(cx - 3.6 * k, cy - 3.6 * k, cx + 3 * k, cy - 3.6 * k, 0.9 * k,
                     kit::ramp(l.trim)[2]);
    } else if (h == "hood") {
        c.polygon({{cx - 5 * k, cy + 3 * k},
                   {cx - 5 * k, cy - 3 * k},
                   {cx - 1 * k, cy - 5.5 * k},
                   {cx + 4 * k, cy - 3.5 * k},
                   {cx + 4.5 * k, cy - 1.5 * k},
                   {cx + 0.5 * k, cy - 1.5 * k},
                   {cx - 0.5 * k, cy + 3 * k}},
                  hat[2]);
    }
}

// Reads battle/party.def, where each line must be "member N" followed by key=value words. Each
// word is first tried as a string field of Look and stored as written. The keys arm and magic are
// skipped. Any other key needs a hex colour value and a colour field of Look; otherwise the error
// names the line.
std::vector<Member> load_party(const Sources& src) {
    std::vector<Member> out;
    for (const DefLine& d : parse_def(src.read("battle/party.def"))) {
        const std::string where = "battle/party.def:" + std::to_string(d.line);
        if (d.words.size() < 2 || d.words[0] != "member")
            throw std::runtime_error(where + ": expected 'member N ...'");
        Member m;
        m.index = number_word(d.words[1], where + ": bad member number");
        // Look is reset to its defaults for each line.
        m.look = Look{};
        for (std::size_t i = 2; i < d.words.size(); ++i) {
            const std::string& w = d.words[i];
            const auto [k, v] = key_value(w, where);
            Colour c = 0;
            const bool is_colour = kit::parse_hex(v, c);
            if (std::string* word = look_word(m.look, k))
                *word = v;
            else if (k == "arm" || k == "magic")
                continue;
            else if (!is_colour)
                throw std::runtime_error(where + ": bad value in " + w);
            else if (Colour* colour = look_colour(m.look, k))
                *colour = c;
            else
                throw std::runtime_error(where + ": unknown key " + k);
        }
        out.push_back(m);
    }
    // Requires exactly four lines numbered 0, 1, 2, 3 in that order, since draw_party indexes
    // party[1] and party[2] directly.
    if (out.size() != 4) throw std::runtime_error("battle/party.def must describe members 0 to 3");
    for (int i = 0; i < 4; ++i)
        if (out[static_cast<std::size_t>(i)].index != i)
            throw std::runtime_error("battle/party.def: members out of order");
    return out;
}

// Writes battle1..battle4 with masks, numbered index + 1, then the alternate strips of members 1
// and 2 as battl2s and battl3s with their masks. The one mask object is reused because strip_of
// overwrites it.
void draw_party(const Sources& src, Output& out) {
    const auto party = load_party(src);
    for (const Member& m : party) {
        platform::Image mask;
        platform::Image img = sheet_of(m, &mask);
        const std::string n = std::to_string(m.index + 1);
        out.add("charact\\battle\\battle" + n + ".", std::move(img));
        out.add("charact\\battle\\battle" + n + "m.", std::move(mask));
    }
    platform::Image mask;
    platform::Image img = strip_of(member1_alternates(party[1]), &mask);
    out.add("charact\\battle\\battl2s.", std::move(img));
    out.add("charact\\battle\\battl2st.", std::move(mask));
    img = strip_of(member2_alternates(party[2]), &mask);
    out.add("charact\\battle\\battl3s.", std::move(img));
    out.add("charact\\battle\\battl3st.", std::move(mask));
}

}  // namespace art
