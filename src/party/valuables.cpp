// The valuables screen of the command menu: the chips with their count, the six valuables and
// the six pictures, each an icon of the strip, two rows of 64-pixel cells.
#include <algorithm>
#include <cstddef>

#include "frame/game.h"
#include "gfx/numbers.h"
#include "party/menu_rules.h"
#include "party/party.h"

namespace party {

namespace {

using platform::Rop;

constexpr int kIcon = 64;
constexpr int kCountPiece = 6;  // the number piece of the windows
constexpr int kStatusDigits = 3;

}  // namespace

void 貴重品アイコン表示(Game& g, int x, int y, int アイコンオフセット) {
    gfx::Surfaces& s = g.gfx.s;
    blit(s.import, kIcon * x, kIcon * y, kIcon, kIcon, s.importt, kIcon * アイコンオフセット, 0,
         Rop::SrcCopy);
}

void show_valuables(Game& g) {
    gfx::Surfaces& s = g.gfx.s;
    PartyState& p = g.party;
    s.import.clear();
    s.import.visible = true;
    const int chips = chip_icon(p.chip_count, p.chips_seen);
    貴重品アイコン表示(g, 0, 0, chips);
    if (chips != 0) {
        p.chips_seen = 1;
        // The count over the icon's top half, through the digits' mask.
        gfx::fill_number_piece(g, kCountPiece, std::max(0, p.chip_count), kStatusDigits);
        blit(s.import, 0, 0, kIcon, kIcon / 2, s.numk[11], 0, 0, Rop::SrcAnd);
        blit(s.import, 0, 0, kIcon, kIcon / 2, s.numk[12], 0, 0, Rop::SrcInvert);
    }
    for (int i = 0; i < 6; ++i) {
        const auto k = static_cast<std::size_t>(i);
        貴重品アイコン表示(g, i + 1, 0, valuable_icon(i, g.progress.valuable_flags[k]));
        貴重品アイコン表示(g, i, 1, picture_icon(i, g.progress.picture_flags[k]));
    }
}

}  // namespace party
