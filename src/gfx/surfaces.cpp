/*
 * Builds every surface once and records where each one goes. The constructor ties each member of
 * the numbered table to its slot in `surfaces` and leaves slots 27 and 28 null. Picture sheets are
 * marked auto-sized so that the loaded picture sets their size. Icons, status lines, number pieces
 * and the font cell get fixed sizes. panel_stack is filled bottom first, and place_surfaces then
 * gives each kPlaces entry its size, border and place. startup_sheets pairs each start-up picture
 * file with the sheet it fills, with the bitmap font first.
 */
#include "gfx/surfaces.h"

#include <string>

namespace gfx {

using platform::Colour;
using platform::rgb;

namespace {

// Place and size of each surface of the numbered table, as start-up sets them.
struct Place {
    // index is the slot in the numbered table. Slots 27 and 28 (null) and 34 and 35 (the confuse
    // sheets) have no entry.
    int index;
    int left, top, width, height;
    bool panel;  // panels carry a 2-pixel border and start hidden
};

// Every index here must name a non-null slot, because place_surfaces dereferences it without a
// check. Panels take a border of kBorder, and full-screen buffers take none.
constexpr Place kPlaces[] = {
    {0, 8, 397, 712, 138, true},  {1, 8, 8, 712, 138, true},      {2, 8, 176, 721, 41, true},
    {3, 8, 224, 721, 41, true},   {4, 8, 272, 721, 41, true},     {5, 8, 320, 721, 41, true},
    {6, 0, 0, 785, 587, false},   {7, 0, 0, 731, 544, false},     {8, 0, 0, 785, 587, false},
    {9, 8, 8, 129, 129, true},    {10, 8, 8, 164, 196, true},     {11, 8, 260, 129, 129, true},
    {12, 0, 0, 785, 587, false},  {13, 0, 0, 785, 587, false},    {14, 8, 8, 425, 326, true},
    {15, 176, 8, 425, 326, true}, {16, 136, 232, 452, 132, true}, {17, 560, 8, 165, 133, true},
    {18, 176, 8, 165, 133, true}, {19, 176, 8, 68, 68, true},     {20, 176, 8, 196, 100, true},
    {21, 176, 8, 260, 36, true},  {22, 124, 216, 484, 100, true}, {23, 216, 8, 105, 113, true},
    {24, 448, 88, 273, 69, true}, {25, 448, 8, 273, 69, true},    {26, 0, 0, 800, 608, false},
    {29, 8, 8, 721, 41, true},    {30, 0, 160, 218, 36, true},    {31, 8, 208, 132, 132, true},
    {32, 5, 8, 708, 324, true},   {33, 8, 344, 324, 41, true},    {36, 8, 368, 721, 41, true},
};

constexpr int kBorder = 2;
constexpr Colour kTextGreen = rgb(128, 255, 128);
constexpr Colour kFillYellow = rgb(255, 255, 192);

// Replaces the surface with a new one of the given size. Table entries are made 0 × 0 here and get
// their real size from place_surfaces.
void make(Surface& s, const std::string& name, int w, int h, int border) {
    s = Surface(name, w, h, border);
}

// A sheet starts at 0 × 0 and is auto-sized, so the picture loaded into it decides its size.
void sheet(Surface& s, const std::string& name) {
    s = Surface(name, 0, 0, 0);
    s.auto_size = true;
}

}  // namespace

Surfaces::Surfaces() {
    // The position in this array is the table number: table[i] and kNames[i] must stay aligned,
    // with 27 and 28 null and unnamed.
    Surface* table[37] = {
        &msgbx,   &Msgbx2,  &Answer1, &Answer2,  &Answer3, &Answer4, &sprite,        &Form1,
        &Buffer1, &Chface1, &Cmw,     &Chface2,  &buffer2, &efect,   &Items,         &items2,
        &import,  &whto,    &wht2,    &Choice,   &choice2, &Warpch,  &ConfigrationS, &floor,
        &price1,  &price2,  &mapfd,   nullptr,   nullptr,  &Msgbx3,  &name_c,        &iteml2,
        &jukebox, &money2,  &confuse, &confuset, &mode_e};
    static constexpr const char* kNames[37] = {
        "msgbx",    "Msgbx2",        "Answer1", "Answer2", "Answer3", "Answer4", "sprite",
        "Form1",    "Buffer1",       "Chface1", "Cmw",     "Chface2", "buffer2", "efect",
        "Items",    "items2",        "import",  "whto",    "wht2",    "Choice",  "choice2",
        "Warpch",   "ConfigrationS", "floor",   "price1",  "price2",  "mapfd",   "",
        "",         "Msgbx3",        "name_c",  "iteml2",  "jukebox", "money2",  "confuse",
        "confuset", "mode_e"};
    for (int i = 0; i < 37; ++i) {
        surfaces[i] = table[i];
        if (table[i] != nullptr) make(*table[i], kNames[i], 0, 0, 0);
    }
    // confuse and confuset (slots 34 and 35) are made again as auto-sized sheets, because the
    // start-up list loads them from confuse. and confusem. instead of placing them.
    sheet(confuse, "confuse");
    sheet(confuset, "confuset");

    // ICON[0] is unused. icons[0..9] point at ICON[1..10], so place_surfaces can lay them out by a
    // zero-based index.
    for (int i = 1; i <= 10; ++i) {
        make(ICON[i], "ICON" + std::to_string(i), 132, 132, kBorder);
        icons[i - 1] = &ICON[i];
    }
    for (int i = 1; i <= 4; ++i)
        make(condition[i], "condition" + std::to_string(i), 218, 40, kBorder);
    make(CP_Face, "CP_Face", 164, 164, kBorder);

    const std::pair<Surface*, const char*> sheets[] = {
        {&Numw, "Numw"},         {&numG, "numG"},           {&numc, "numc"},
        {&numm, "numm"},         {&importt, "importt"},     {&buttons, "buttons"},
        {&cursole, "cursole"},   {&cursolem, "cursolem"},   {&itmth, "itmth"},
        {&itmthm, "itmthm"},     {&iteml, "iteml"},         {&CP_FaceM, "CP_FaceM"},
        {&hppp, "hppp"},         {&perp, "perp"},           {&mappt, "mappt"},
        {&Chr_p, "Chr_p"},       {&Chr_m, "Chr_m"},         {&Chr_p2, "Chr_p2"},
        {&Chr_p2m, "Chr_p2m"},   {&good2s, "good2s"},       {&good2st, "good2st"},
        {&good3s, "good3s"},     {&good3st, "good3st"},     {&misss, "misss"},
        {&missm, "missm"},       {&blt1, "blt1"},           {&bltm1, "bltm1"},
        {&blt2, "blt2"},         {&bltm2, "bltm2"},         {&blt3, "blt3"},
        {&bltm3, "bltm3"},       {&blt4, "blt4"},           {&bltm4, "bltm4"},
        {&blt5, "blt5"},         {&powerdown, "powerdown"}, {&powerdownm, "powerdownm"},
        {&soundw, "soundw"},     {&soundwt, "soundwt"},     {&soundw2, "soundw2"},
        {&soundw2t, "soundw2t"}, {&sleep, "sleep"},         {&sleepm, "sleepm"},
        {&things, "things"},     {&thingst, "thingst"},
    };
    for (const auto& [s, name] : sheets) sheet(*s, name);
    for (int i = 1; i <= 4; ++i) {
        sheet(facec[i], "facec" + std::to_string(i));
        sheet(good[i], "good" + std::to_string(i));
        sheet(goodm[i], "goodm" + std::to_string(i));
    }
    for (int i = 1; i <= 5; ++i) {
        sheet(enemy[i], "enemy" + std::to_string(i));
        sheet(enemym[i], "enemym" + std::to_string(i));
        sheet(magic[i], "magic" + std::to_string(i));
        sheet(magicm[i], "magicm" + std::to_string(i));
        sheet(parac[i], "parac" + std::to_string(i));
        sheet(paracm[i], "paracm" + std::to_string(i));
    }
    // Each piece is 64 × 32, the size fill_number_piece draws into. Pieces carry no border.
    for (int i = 1; i <= 12; ++i) make(numk[i], "numk" + std::to_string(i), 64, 32, 0);
    // One 32 × 32 cell that SystemFonts::render fills and copy_glyph copies from.
    make(fontst, "fontst", 32, 32, 0);

    // Stacking, bottom first: the reverse of the topmost-first order.
    const Surface* top_first[] = {
        &CP_Face, &mode_e,  &ICON[10], &ICON[9],       &ICON[8],      &ICON[7],      &ICON[6],
        &ICON[5], &ICON[4], &ICON[3],  &ICON[2],       &ICON[1],      &money2,       &jukebox,
        &iteml2,  &name_c,  &Msgbx3,   &condition[4],  &condition[3], &condition[2], &condition[1],
        &price2,  &price1,  &floor,    &ConfigrationS, &Warpch,       &choice2,      &Choice,
        &import,  &wht2,    &whto,     &items2,        &Items,        &Chface2,      &Answer2,
        &Chface1, &Answer4, &Answer3,  &Answer1,       &Msgbx2,       &Cmw,          &msgbx};
    // Walking the list backwards makes panel_stack[0] msgbx, the bottom panel, and the last entry
    // CP_Face, the top one.
    for (auto it = std::rbegin(top_first); it != std::rend(top_first); ++it) {
        panel_stack.push_back(*it);
    }
    place_surfaces(*this);
}

void cursor_bar(Surface& s, int x1, int y1, int x2, int y2) {
    s.pen_mode = platform::PenMode::Invert;
    s.fill_box(x1, y1, x2, y2);
    s.pen_mode = platform::PenMode::Mask;
}

void place_surfaces(Surfaces& s) {
    for (const Place& p : kPlaces) {
        Surface& surface = *s.surfaces[p.index];
        // Each placed surface is replaced by a new one that keeps its name. Every entry, including
        // the full-screen buffers without a border, starts hidden.
        surface = Surface(surface.name(), p.width, p.height, p.panel ? kBorder : 0);
        surface.left = p.left;
        surface.top = p.top;
        surface.visible = false;
    }
    // Only the two message boxes get the green pen and yellow fill.
    for (Surface* m : {&s.msgbx, &s.Msgbx2}) {
        m->pen_colour = kTextGreen;
        m->fill_colour = kFillYellow;
    }
    // Two rows of five, 144 pixels apart: i = 6 gives left 8 + 144 = 152 and top 160.
    for (int i = 0; i < 10; ++i) {
        s.icons[i]->left = 8 + 144 * (i % 5);
        s.icons[i]->top = i < 5 ? 16 : 160;
    }
    // Status lines go 48 pixels apart, at tops 16, 64, 112 and 160.
    for (int i = 1; i <= 4; ++i) {
        s.condition[i].left = 15;
        s.condition[i].top = 16 + 48 * (i - 1);
    }
    s.CP_Face.left = 288;
    s.CP_Face.top = 200;
}

std::vector<SheetLoad> startup_sheets(Surfaces& s) {
    // The list order is the load order. The font entry has no surface and fills FTS, the palette
    // picture, instead.
    std::vector<SheetLoad> list = {
        {"font\\font.", nullptr, &s.FTS},           {"charact\\magic\\wnumber.", &s.Numw},
        {"charact\\magic\\gnumber.", &s.numG},      {"charact\\magic\\cnumber.", &s.numc},
        {"charact\\magic\\numbert.", &s.numm},      {"charact\\magic\\import.", &s.importt},
        {"charact\\magic\\command.", &s.buttons},   {"charact\\magic\\curssol.", &s.cursole},
        {"charact\\magic\\curssolm.", &s.cursolem}, {"charact\\magic\\item.", &s.itmth},
        {"charact\\magic\\itemm.", &s.itmthm},      {"charact\\magic\\itemc.", &s.iteml},
        {"charact\\face\\composers.", &s.CP_FaceM}, {"charact\\magic\\hp.", &s.hppp},
        {"charact\\magic\\per.", &s.perp},
    };
    // statusi. fills facec[i], for i from 1 to 4.
    for (int i = 1; i <= 4; ++i) {
        list.push_back({"charact\\face\\status" + std::to_string(i) + ".", &s.facec[i]});
    }
    const SheetLoad field_and_battle[] = {
        {"map\\graphic\\map_c1.", &s.mappt},        {"charact\\mapmove\\mapmove.", &s.Chr_p},
        {"charact\\mapmove\\mapmovem.", &s.Chr_m},  {"charact\\mapmove\\charac.", &s.Chr_p2},
        {"charact\\mapmove\\characm.", &s.Chr_p2m},
    };
    list.insert(list.end(), std::begin(field_and_battle), std::end(field_and_battle));
    // Each member's sheet and mask go in pairs: battle1., battle1m., battle2. and so on.
    for (int i = 1; i <= 4; ++i) {
        list.push_back({"charact\\battle\\battle" + std::to_string(i) + ".", &s.good[i]});
        list.push_back({"charact\\battle\\battle" + std::to_string(i) + "m.", &s.goodm[i]});
    }
    const SheetLoad rest[] = {
        {"charact\\battle\\battl2s.", &s.good2s},    {"charact\\battle\\battl2st.", &s.good2st},
        {"charact\\battle\\battl3s.", &s.good3s},    {"charact\\battle\\battl3st.", &s.good3st},
        {"charact\\magic\\miss.", &s.misss},         {"charact\\magic\\missm.", &s.missm},
        {"charact\\magic\\confuse.", &s.confuse},    {"charact\\magic\\confusem.", &s.confuset},
        {"charact\\magic\\shot.", &s.blt1},          {"charact\\magic\\shotm.", &s.bltm1},
        {"charact\\magic\\shot2.", &s.blt2},         {"charact\\magic\\shot2m.", &s.bltm2},
        {"charact\\magic\\knife.", &s.blt3},         {"charact\\magic\\knifem.", &s.bltm3},
        {"charact\\magic\\shot3.", &s.blt4},         {"charact\\magic\\shot3m.", &s.bltm4},
        {"charact\\magic\\shot4.", &s.blt5},         {"charact\\magic\\powerd.", &s.powerdown},
        {"charact\\magic\\powerdm.", &s.powerdownm}, {"charact\\magic\\sound.", &s.soundw},
        {"charact\\magic\\soundm.", &s.soundwt},     {"charact\\magic\\sound2.", &s.soundw2},
        {"charact\\magic\\sound2m.", &s.soundw2t},   {"charact\\magic\\sleep.", &s.sleep},
        {"charact\\magic\\sleepm.", &s.sleepm},      {"charact\\magic\\things.", &s.things},
        {"charact\\magic\\thingsm.", &s.thingst},
    };
    list.insert(list.end(), std::begin(rest), std::end(rest));
    return list;
}

}  // namespace gfx
