// Every drawing surface of the game, created once at start-up and kept for the whole run.
//
// The numbered table `surfaces` (0..36) is how most of the game addresses the buffers and panels;
// the sheets are addressed by name. Families of sheets (enemy1..enemy5 and so on) are arrays
// indexed from 1, so `enemy[3]` is enemy3.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/palette_picture.h"
#include "platform/surface.h"

namespace gfx {

using platform::Surface;

struct Surfaces {
    // The numbered table's surfaces, by name.
    Surface msgbx, Msgbx2, Answer1, Answer2, Answer3, Answer4, sprite, Form1, Buffer1, Chface1, Cmw,
        Chface2, buffer2, efect, Items, items2, import, whto, wht2, Choice, choice2, Warpch,
        ConfigrationS, floor, price1, price2, mapfd, Msgbx3, name_c, iteml2, jukebox, money2,
        confuse, confuset, mode_e;

    // Other panels.
    std::array<Surface, 11> ICON;      // ICON1..ICON10, the bonus-mode icons
    std::array<Surface, 5> condition;  // condition1..condition4, battle status lines
    Surface CP_Face;                   // composer portrait of the jukebox

    // Sheets loaded at start-up.
    platform::PalettePicture FTS;                  // the bitmap font
    Surface Numw, numG, numc, numm;                // digit sheets and their mask
    Surface importt, buttons, cursole, cursolem;   // valuables icons, command buttons, cursor
    Surface itmth, itmthm, iteml, CP_FaceM;        // item icons and pictures, composer portraits
    Surface hppp, perp;                            // status-line labels
    std::array<Surface, 5> facec;                  // facec1..facec4, small status faces
    Surface mappt, Chr_p, Chr_m, Chr_p2, Chr_p2m;  // field sheets
    std::array<Surface, 5> good, goodm;            // good1..good4, party battle sheets and masks
    Surface good2s, good2st, good3s, good3st;      // alternate sheets of members 1 and 2
    Surface misss, missm;
    Surface blt1, bltm1, blt2, bltm2, blt3, bltm3, blt4, bltm4, blt5;
    Surface powerdown, powerdownm, soundw, soundwt, soundw2, soundw2t, sleep, sleepm, things,
        thingst;

    // Sheets loaded later (battle, techniques, effects) and the number pieces.
    std::array<Surface, 6> enemy, enemym;  // 1..5
    std::array<Surface, 6> magic, magicm;  // 1..5
    std::array<Surface, 6> parac, paracm;  // 1..5
    std::array<Surface, 13> numk;          // numk1..numk12
    Surface fontst;                        // one system-font character cell

    // The numbered table (27 and 28 are empty) and the bonus icons.
    std::array<Surface*, 37> surfaces{};
    std::array<Surface*, 10> icons{};

    // Panels in stacking order, bottom first.
    std::vector<const Surface*> panel_stack;

    Surfaces();
    Surfaces(const Surfaces&) = delete;
    Surfaces& operator=(const Surfaces&) = delete;
};

// A picture file of the start-up list and the surface that receives it (the bitmap font goes
// to its palette picture instead).
struct SheetLoad {
    std::string file;
    Surface* surface;
    platform::PalettePicture* palette = nullptr;
};
// The start-up list, the bitmap font first.
std::vector<SheetLoad> startup_sheets(Surfaces& s);

// The cursor bar: the box (both corners included) drawn with the invert pen, after which the
// surface's pen is the mask pen again. Drawing the same bar twice removes it.
void cursor_bar(Surface& s, int x1, int y1, int x2, int y2);

// Gives every surface of the table, the icons and the named panels their place, size, border and
// colours (start-up steps 6 and 8).
void place_surfaces(Surfaces& s);

}  // namespace gfx
