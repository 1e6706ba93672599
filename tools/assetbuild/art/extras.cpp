// The pictures of the game's extras: the tower gate and its tablet, the jukebox, the bonus
// mode's icons and the pictures of its eighteen extra scenes (the advice room of the doctor,
// the courtroom of the cyborg counsel, the exchange diary). Scene pictures are painted at half
// size (400 x 272) and doubled; icons are 128 x 128.
#include <cmath>
#include <string>
#include <vector>

#include "art/art.h"

namespace art {

namespace {

using kit::Canvas;
using kit::Colour;
using kit::rgb;

constexpr int W = 400, H = 272;
constexpr Colour kInk = rgb(24, 20, 28);

void vgradient(Canvas& c, int y0, int y1, Colour top, Colour bottom) {
    for (int y = y0; y <= y1; ++y) {
        const double t = y1 == y0 ? 0 : static_cast<double>(y - y0) / (y1 - y0);
        const Colour col = kit::mix(top, bottom, std::floor(t * 6) / 6);
        for (int x = 0; x < c.width(); ++x) c.plot(x, y, col);
    }
}

void speckle(Canvas& c, kit::Rng& rng, int n, double f) {
    for (int i = 0; i < n; ++i) {
        const int x = rng.below(c.width()), y = rng.below(c.height());
        c.plot(x, y, kit::scale(c.at(x, y), f));
    }
}

// A simple standing figure seen from the front: head, body, arms; at (x, base).
void person(Canvas& c, double x, double base, double s, Colour skin, Colour hair, Colour coat) {
    c.ellipse(x, base - 34 * s, 10 * s, 16 * s, coat);  // body
    c.rect(static_cast<int>(x - 8 * s), static_cast<int>(base - 20 * s), static_cast<int>(16 * s),
           static_cast<int>(20 * s), coat);                                      // legs / skirt
    c.ellipse(x, base - 56 * s, 8 * s, 8 * s, skin);                             // head
    c.ellipse(x, base - 61 * s, 9 * s, 5 * s, hair);                             // hair
    c.plot(static_cast<int>(x - 3 * s), static_cast<int>(base - 56 * s), kInk);  // eyes
    c.plot(static_cast<int>(x + 3 * s), static_cast<int>(base - 56 * s), kInk);
}

// The doctor of the advice room: white coat, bald head, round glasses, a large moustache.
void doctor(Canvas& c, double x, double base) {
    person(c, x, base, 1.5, rgb(240, 200, 160), rgb(240, 200, 160), rgb(236, 236, 240));
    c.ellipse(x, base - 80, 13, 4, rgb(220, 220, 228));  // white fringe
    c.frame(static_cast<int>(x - 9), static_cast<int>(base - 87), 7, 5, kInk);
    c.frame(static_cast<int>(x + 2), static_cast<int>(base - 87), 7, 5, kInk);
    c.ellipse(x, base - 77, 8, 2.5, rgb(200, 200, 210));  // moustache
}

// The cyborg counsel: a round metal head with a visor, drum-shaped body.
void cyborg(Canvas& c, double x, double base, double s) {
    c.ellipse(x, base - 30 * s, 14 * s, 20 * s, rgb(150, 160, 176));
    c.ellipse(x, base - 62 * s, 12 * s, 12 * s, rgb(176, 184, 200));
    c.rect(static_cast<int>(x - 9 * s), static_cast<int>(base - 66 * s), static_cast<int>(18 * s),
           static_cast<int>(5 * s), rgb(240, 80, 64));             // visor
    c.ellipse(x, base - 30 * s, 8 * s, 8 * s, rgb(200, 160, 80));  // drum skin
}

// The guest of an advice-room episode, drawn small in the letter's corner: a shape and a colour.
struct Guest {
    int shape;  // 0 slime, 1 goblin, 2 jellyfish, 3 monkey, 4 dragon, 5 worker, 6 octopus,
                // 7 guard, 8 yeti, 9 rusher, 10 old man, 11 moustache
    Colour colour;
};

void draw_guest(Canvas& c, const Guest& g, double x, double y) {
    const Colour col = g.colour, dark = kit::scale(g.colour, 0.6);
    switch (g.shape) {
        case 0:  // a slime: a drop
            c.ellipse(x, y + 6, 16, 12, col);
            c.polygon({{x - 6, y - 2}, {x + 6, y - 2}, {x, y - 16}}, col);
            break;
        case 1:  // a goblin: pointed ears
            c.ellipse(x, y, 12, 14, col);
            c.polygon({{x - 12, y - 4}, {x - 24, y - 12}, {x - 10, y + 2}}, col);
            c.polygon({{x + 12, y - 4}, {x + 24, y - 12}, {x + 10, y + 2}}, col);
            break;
        case 2:  // a jellyfish: a bell and trailing lines
            c.ellipse(x, y - 4, 16, 10, col);
            for (int i = -2; i <= 2; ++i)
                c.line(static_cast<int>(x + 6 * i), static_cast<int>(y + 4),
                       static_cast<int>(x + 6 * i + (i % 2) * 3), static_cast<int>(y + 22), dark);
            break;
        case 3:  // a monkey: round face, big ears
            c.ellipse(x - 14, y, 6, 6, dark);
            c.ellipse(x + 14, y, 6, 6, dark);
            c.ellipse(x, y, 13, 13, dark);
            c.ellipse(x, y + 3, 9, 8, col);
            break;
        case 4:  // a dragon: a head with horns breathing a flame
            c.ellipse(x, y, 14, 10, col);
            c.polygon({{x - 8, y - 8}, {x - 14, y - 22}, {x - 2, y - 9}}, dark);
            c.polygon({{x + 14, y + 2}, {x + 34, y - 4}, {x + 34, y + 8}}, rgb(255, 160, 48));
            break;
        case 5:  // a sleepy worker: a cap and Zzz
            c.ellipse(x, y, 11, 11, rgb(240, 200, 160));
            c.rect(static_cast<int>(x - 12), static_cast<int>(y - 12), 24, 6, col);
            c.line(static_cast<int>(x + 16), static_cast<int>(y - 16), static_cast<int>(x + 24),
                   static_cast<int>(y - 16), kInk);
            c.line(static_cast<int>(x + 24), static_cast<int>(y - 16), static_cast<int>(x + 16),
                   static_cast<int>(y - 8), kInk);
            c.line(static_cast<int>(x + 16), static_cast<int>(y - 8), static_cast<int>(x + 24),
                   static_cast<int>(y - 8), kInk);
            break;
        case 6:  // an octopus: eight legs
            c.ellipse(x, y - 6, 14, 12, col);
            for (int i = 0; i < 8; ++i) {
                const double a = 0.3 + i * (M_PI - 0.6) / 7;
                c.thick_line(x, y + 2, x + 20 * std::cos(a), y + 4 + 14 * std::sin(a), 2, dark);
            }
            break;
        case 7:  // a guard with a spear
            person(c, x, y + 22, 0.6, rgb(240, 200, 160), rgb(60, 40, 30), col);
            c.line(static_cast<int>(x + 12), static_cast<int>(y - 24), static_cast<int>(x + 12),
                   static_cast<int>(y + 22), rgb(120, 90, 60));
            break;
        case 8:  // a yeti: big, white, blue feet
            c.ellipse(x, y, 16, 18, col);
            c.ellipse(x - 8, y + 18, 7, 4, rgb(96, 144, 232));
            c.ellipse(x + 8, y + 18, 7, 4, rgb(96, 144, 232));
            break;
        case 9:  // a rushing creature: speed lines
            c.ellipse(x, y, 12, 10, col);
            for (int i = 0; i < 4; ++i)
                c.line(static_cast<int>(x - 34), static_cast<int>(y - 8 + 5 * i),
                       static_cast<int>(x - 16), static_cast<int>(y - 8 + 5 * i), dark);
            break;
        case 10:  // an old man with a long beard
            c.ellipse(x, y - 4, 11, 11, rgb(240, 200, 160));
            c.polygon({{x - 9, y + 2}, {x + 9, y + 2}, {x, y + 26}}, col);
            break;
        default:  // a grey moustache, nothing else
            c.ellipse(x - 8, y, 10, 4, col);
            c.ellipse(x + 8, y, 10, 4, col);
            break;
    }
}

// The advice room: the doctor at his desk reads a letter; the writer's picture is on the wall.
Canvas advice_room(int episode, const Guest& guest) {
    Canvas c(W, H);
    kit::Rng rng(0xAD00 + static_cast<std::uint64_t>(episode));
    vgradient(c, 0, 190, rgb(216, 200, 168), rgb(188, 164, 132));  // wallpaper
    for (int x = 10; x < W; x += 24) c.line(x, 0, x, 190, rgb(200, 184, 152));
    vgradient(c, 191, H - 1, rgb(120, 84, 56), rgb(88, 60, 40));  // floor
    speckle(c, rng, 400, 0.9);
    // A sign: the room's name is on the scene's first line; here a board with a star.
    c.rect(150, 14, 100, 26, rgb(96, 64, 40));
    c.frame(150, 14, 100, 26, kInk);
    for (int i = 0; i < 5; ++i) c.ellipse(170 + 15 * i, 27, 4, 4, rgb(240, 216, 96));
    // The letter writer's picture on the wall, in a frame.
    c.rect(270, 56, 90, 80, rgb(248, 244, 232));
    c.frame(266, 52, 98, 88, rgb(160, 112, 48));
    c.frame(267, 53, 96, 86, rgb(200, 152, 72));
    draw_guest(c, guest, 315, 96);
    // The doctor behind the desk.
    doctor(c, 150, 200);
    c.rect(60, 190, 200, 50, rgb(140, 96, 56));
    c.rect(60, 190, 200, 6, rgb(172, 124, 76));
    c.frame(60, 190, 200, 50, kInk);
    // The letter in his hands and a stack of more.
    c.polygon({{118, 170}, {160, 166}, {164, 196}, {122, 200}}, rgb(252, 252, 244));
    for (int i = 0; i < 4; ++i) c.line(126, 176 + 5 * i, 154, 173 + 5 * i, rgb(120, 120, 150));
    for (int i = 0; i < 3 + episode % 4; ++i) c.rect(210, 184 - 3 * i, 34, 3, rgb(244, 240, 224));
    // The cup of tea.
    c.ellipse(90, 186, 8, 6, rgb(232, 232, 240));
    return c;
}

// The courtroom: the judge high at the back, the counsel at his table, the accused in the box.
Canvas courtroom(int episode, Colour accused, Colour accent) {
    Canvas c(W, H);
    kit::Rng rng(0xC0 + static_cast<std::uint64_t>(episode));
    vgradient(c, 0, 170, rgb(112, 72, 56), rgb(84, 52, 40));
    for (int x = 0; x < W; x += 40) c.rect(x, 0, 6, 170, rgb(72, 44, 32));  // panels
    vgradient(c, 171, H - 1, rgb(152, 40, 48), rgb(112, 24, 36));           // carpet
    speckle(c, rng, 300, 0.85);
    // The bench and the judge (a stern owl-like figure in black).
    c.rect(130, 70, 140, 60, rgb(96, 60, 36));
    c.frame(130, 70, 140, 60, kInk);
    person(c, 200, 92, 1.0, rgb(240, 200, 160), rgb(236, 236, 236), rgb(30, 30, 36));
    c.rect(140, 116, 120, 14, rgb(120, 80, 48));
    // The gavel.
    c.rect(238, 108, 14, 6, rgb(150, 100, 60));
    c.line(245, 114, 245, 120, rgb(150, 100, 60));
    // The counsel at the left table.
    cyborg(c, 80, 230, 1.1);
    c.rect(40, 214, 90, 30, rgb(120, 80, 48));
    c.frame(40, 214, 90, 30, kInk);
    // The accused in the box at the right.
    c.rect(280, 200, 90, 44, rgb(120, 80, 48));
    person(c, 325, 214, 1.0, rgb(240, 200, 160), kit::scale(accused, 0.6), accused);
    c.frame(280, 200, 90, 44, kInk);
    // Each case's exhibit on a stand in the middle.
    c.rect(190, 220, 20, 30, rgb(100, 70, 40));
    c.ellipse(200, 210, 14, 12, accent);
    return c;
}

// The exchange diary: an open notebook with judo diagrams, rhythm marks and a heart.
Canvas diary_pages() {
    Canvas c(W, H);
    kit::Rng rng(0xD1A);
    c.fill(rgb(96, 72, 56));
    speckle(c, rng, 600, 0.85);
    c.rect(40, 24, 160, 228, rgb(248, 244, 228));
    c.rect(200, 24, 160, 228, rgb(244, 240, 224));
    // The pages curve down into the spine: a shadow deepening toward it on both sides.
    for (int i = 0; i < 14; ++i) {
        const double t = (14 - i) / 14.0 * 0.35;
        c.line(186 + i, 24, 186 + i, 251, kit::mix(rgb(248, 244, 228), rgb(150, 130, 104), t));
        c.line(214 - i, 24, 214 - i, 251, kit::mix(rgb(244, 240, 224), rgb(150, 130, 104), t));
    }
    c.line(200, 24, 200, 251, rgb(180, 170, 150));
    // A pencil across the desk and the drumstick hairpin she gave him, lying by the book.
    c.thick_line(230, 262, 330, 256, 2.5, rgb(236, 188, 64));
    c.thick_line(330, 256, 340, 255, 2.5, rgb(232, 200, 160));
    c.line(340, 255, 344, 255, rgb(64, 56, 48));
    c.thick_line(60, 258, 120, 264, 1.5, rgb(176, 120, 72));
    c.ellipse(121, 264, 2.5, 2.5, rgb(210, 160, 110));
    for (int y = 44; y < 250; y += 12) {
        c.line(48, y, 192, y, rgb(200, 208, 232));
        c.line(208, y, 352, y, rgb(200, 208, 232));
    }
    // Left page: two stick figures, one throwing the other.
    c.ellipse(90, 80, 8, 8, kInk);
    c.line(90, 88, 90, 120, kInk);
    c.line(90, 100, 120, 92, kInk);
    c.ellipse(140, 74, 8, 8, kInk);
    c.thick_line(140, 82, 120, 110, 1.5, kInk);
    c.thick_line(60, 140, 160, 140, 1, rgb(200, 40, 40));
    // Notes of rhythm beneath.
    for (int i = 0; i < 6; ++i) {
        c.ellipse(64 + 20 * i, 190 + (i % 2) * 4, 4, 3, kInk);
        c.line(68 + 20 * i, 172 + (i % 2) * 4, 68 + 20 * i, 190 + (i % 2) * 4, kInk);
    }
    // Right page: a written page and, at the bottom, the heart drawn later in another ink.
    for (int y = 50; y < 180; y += 12) c.thick_line(214, y, 214 + 40 + rng.below(90), y, 1, kInk);
    c.ellipse(270, 212, 10, 10, rgb(232, 72, 112));
    c.ellipse(288, 212, 10, 10, rgb(232, 72, 112));
    c.polygon({{261, 216}, {297, 216}, {279, 238}}, rgb(232, 72, 112));
    return c;
}

// The great gate at the tower front, open, light pouring out.
Canvas gate_open() {
    Canvas c(W, H);
    kit::Rng rng(0x6A7E);
    vgradient(c, 0, 180, rgb(40, 48, 96), rgb(150, 120, 170));
    vgradient(c, 181, H - 1, rgb(96, 88, 104), rgb(64, 60, 72));
    // The wall and the gate's arch.
    c.rect(60, 40, 280, 200, rgb(120, 116, 128));
    for (int y = 48; y < 240; y += 16)
        for (int x = 60 + (y / 16 % 2) * 12; x < 340; x += 24)
            c.frame(x, y, 24, 16, rgb(96, 92, 104));
    c.ellipse(200, 120, 70, 70, rgb(255, 244, 200));
    c.rect(130, 120, 140, 120, rgb(255, 244, 200));
    c.ellipse(200, 130, 50, 50, rgb(255, 255, 236));
    c.rect(150, 130, 100, 110, rgb(255, 255, 236));
    // The two door wings, swung open.
    c.polygon({{130, 120}, {96, 132}, {96, 250}, {130, 240}}, rgb(110, 72, 40));
    c.polygon({{270, 120}, {304, 132}, {304, 250}, {270, 240}}, rgb(110, 72, 40));
    // Light on the ground before it.
    c.polygon({{150, 240}, {250, 240}, {330, H - 1}, {70, H - 1}}, rgb(236, 220, 170));
    speckle(c, rng, 300, 1.1);
    return c;
}

// The tablet, dark; the six frames dimmed.
Canvas gate_refused() {
    Canvas c(W, H);
    kit::Rng rng(0x6AF0);
    vgradient(c, 0, H - 1, rgb(40, 36, 56), rgb(20, 18, 28));
    for (int i = 0; i < 6; ++i) {
        const int x = i < 3 ? 20 + 40 * i : 270 + 40 * (i - 3);
        c.rect(x, 60, 32, 40, rgb(60, 56, 72));
        c.frame(x, 60, 32, 40, rgb(110, 96, 56));
    }
    c.polygon({{150, 250}, {250, 250}, {240, 90}, {160, 90}}, rgb(84, 84, 96));
    c.ellipse(200, 90, 40, 14, rgb(84, 84, 96));
    for (int y = 110; y < 220; y += 14) c.line(176, y, 224, y, rgb(56, 56, 66));
    speckle(c, rng, 300, 0.8);
    return c;
}

// The jukebox of the pubs: a rounded cabinet, lights and a note-shaped coin slot.
Canvas jukebox_picture() {
    Canvas c(W, H);
    vgradient(c, 0, 200, rgb(72, 40, 32), rgb(48, 28, 24));
    vgradient(c, 201, H - 1, rgb(110, 70, 44), rgb(84, 52, 34));
    c.ellipse(200, 80, 80, 60, rgb(160, 40, 48));
    c.rect(120, 80, 160, 170, rgb(160, 40, 48));
    c.ellipse(200, 86, 66, 48, rgb(255, 200, 96));
    c.rect(134, 86, 132, 60, rgb(255, 200, 96));
    for (int i = 0; i < 6; ++i) c.rect(144 + 20 * i, 100, 12, 40, rgb(96, 160, 232 - 20 * i));
    c.rect(140, 160, 120, 70, rgb(64, 32, 32));
    c.ellipse(200, 190, 10, 8, rgb(248, 220, 120));  // the note-shaped slot
    c.line(210, 190, 210, 168, rgb(248, 220, 120));
    c.line(210, 168, 220, 174, rgb(248, 220, 120));
    return c;
}

// ---- Icons of the bonus mode, 128 x 128 ----

Canvas icon_base(Colour back) {
    Canvas c(128, 128);
    c.fill(back);
    c.frame(0, 0, 128, 128, kit::scale(back, 0.6));
    return c;
}

Canvas book_icon() {
    Canvas c = icon_base(rgb(56, 72, 112));
    c.rect(28, 20, 72, 90, rgb(184, 56, 48));
    c.rect(28, 20, 10, 90, rgb(136, 36, 32));
    c.rect(44, 36, 48, 18, rgb(248, 232, 176));
    c.frame(28, 20, 72, 90, kInk);
    return c;
}

Canvas diary_icon() {
    Canvas c = icon_base(rgb(96, 64, 88));
    c.rect(22, 28, 84, 72, rgb(248, 240, 220));
    c.line(64, 28, 64, 99, rgb(180, 160, 140));
    for (int y = 40; y < 96; y += 8) c.line(28, y, 100, y, rgb(190, 200, 230));
    c.ellipse(86, 80, 6, 6, rgb(232, 72, 112));
    c.ellipse(96, 80, 6, 6, rgb(232, 72, 112));
    c.polygon({{80, 83}, {102, 83}, {91, 96}}, rgb(232, 72, 112));
    return c;
}

Canvas arrow_icon(bool forward) {
    Canvas c = icon_base(rgb(48, 96, 72));
    const double d = forward ? 1 : -1;
    c.polygon({{64 - 30 * d, 50},
               {64 + 4 * d, 50},
               {64 + 4 * d, 32},
               {64 + 34 * d, 64},
               {64 + 4 * d, 96},
               {64 + 4 * d, 78},
               {64 - 30 * d, 78}},
              rgb(240, 232, 160));
    return c;
}

Canvas empty_icon() {
    Canvas c = icon_base(rgb(40, 40, 48));
    for (int i = 0; i < 128; i += 16) c.line(i, 127, i + 40, 87, rgb(80, 80, 64));
    return c;
}

}  // namespace

void draw_extras(const Sources&, Output& out) {
    auto event = [&out](const std::string& name, const Canvas& c) {
        out.add("graphic\\event\\" + name, c.scaled(2).image());
    };
    event("gate12.", gate_open());
    event("gatefail.", gate_refused());
    event("box.", jukebox_picture());
    // The eighteen extra scenes, by content number.
    const Guest guests[] = {
        {0, rgb(216, 56, 56)},    {1, rgb(96, 160, 72)},   {2, rgb(160, 200, 240)},
        {0, rgb(176, 184, 200)},  {3, rgb(210, 170, 120)}, {4, rgb(232, 96, 40)},
        {5, rgb(72, 96, 160)},    {6, rgb(200, 96, 144)},  {7, rgb(120, 72, 48)},
        {8, rgb(244, 244, 248)},  {9, rgb(240, 200, 64)},  {10, rgb(236, 236, 236)},
        {11, rgb(150, 150, 156)},
    };
    const int advice_contents[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 17, 18};
    for (int e = 0; e < 13; ++e) {
        event("bonus" + std::to_string(advice_contents[e]) + ".", advice_room(e, guests[e]));
    }
    const Colour accused[4] = {rgb(210, 170, 120), rgb(240, 120, 176), rgb(128, 128, 136),
                               rgb(140, 110, 80)};
    const Colour exhibit[4] = {rgb(240, 200, 60), rgb(252, 252, 244), rgb(232, 80, 80),
                               rgb(200, 200, 232)};
    for (int k = 0; k < 4; ++k) {
        event("bonus" + std::to_string(11 + k) + ".", courtroom(k, accused[k], exhibit[k]));
    }
    event("bonus15.", diary_pages());
    auto icon = [&out](const std::string& name, const Canvas& c) {
        out.add("charact\\face\\" + name, c.image());
    };
    icon("book.", book_icon());
    icon("diary.", diary_icon());
    icon("top.", arrow_icon(false));
    icon("bottom.", arrow_icon(true));
    icon("empty.", empty_icon());
}

}  // namespace art
