/*
 * Fills the six 64 × 32 number pieces from the digit sheets and stages the battle bounce that
 * shows them. fill_number_piece draws a value's decimal digits into a mask surface and an image
 * surface of numk, or copies the miss pictures for a negative value. Each set procedure fills
 * pieces 1..4 or 1..5 in order, places sprite slots 10..14 and their bounce state over the
 * combatants through キャラクター数値セット, stores an animation number and then enters the sprite-motion
 * mode. 数値出現 and 数値消去 show and hide slots 10..14.
 */
#include "gfx/numbers.h"

#include <algorithm>
#include <string>
#include <utility>

#include "frame/game.h"
#include "frame/tick.h"

namespace gfx {

using platform::Rop;
using platform::Surface;

namespace {

// A digit is a 16 × 32 cell of its sheet, so digit d starts at x = 16·d; a 64-pixel piece has room
// for four digits.
constexpr int kDigitW = 16, kDigitH = 32, kPieceW = 64, kPieceH = 32;

// Animation numbers of the bounce that follows each set procedure.
constexpr int kPartyDamage = 6, kPartyRecovery = 8, kEnemyDamage = 5, kEnemyRecovery = 7;

// Values go to pieces 1, 2, 3… in the order given, so the fifth enemy value lands in piece 5.
// Slots and anim_kind are set before frame::総合 is entered, which is the order the motion needs.
void set_numbers(Game& g, std::initializer_list<int> values, int kind, int side_count, int anim) {
    int piece = 1;
    for (const int v : values) fill_number_piece(g, piece++, v, kind);
    キャラクター数値セット(g, side_count);
    g.battle.anim_kind = anim;
    frame::総合(g, frame::GameMode::sprite_motion);
}

}  // namespace

void fill_number_piece(Game& g, int piece, int value, int kind) {
    Surfaces& s = g.gfx.s;
    if (piece < 1 || piece > 6) return;
    // Pieces 1..5 use mask numk p and image numk p+5; for example, piece 3 uses numk3 and numk8.
    // Piece 6 uses numk11 and numk12.
    const int mask_index = piece == 6 ? 11 : piece;
    Surface& mask = s.numk[static_cast<std::size_t>(mask_index)];
    Surface& image = s.numk[static_cast<std::size_t>(mask_index + (piece == 6 ? 1 : 5))];
    // A negative value replaces the whole piece with the miss mask and image, and no digit is
    // drawn.
    if (value < 0) {
        blit(mask, 0, 0, kPieceW, kPieceH, s.missm, 0, 0, Rop::SrcCopy);
        blit(image, 0, 0, kPieceW, kPieceH, s.misss, 0, 0, Rop::SrcCopy);
        return;
    }
    mask.pen_mode = platform::PenMode::Copy;
    image.pen_mode = platform::PenMode::Copy;
    mask.fill_box(0, 0, kPieceW, kPieceH, platform::kWhite);
    image.fill_box(0, 0, kPieceW, kPieceH, platform::kBlack);
    // Kinds 1, 2 and 3 choose a digit sheet. Any other kind leaves sheet null, so only the mask
    // receives digits and the image stays black.
    const Surface* sheet = kind == 1   ? &s.Numw
                           : kind == 2 ? &s.numG
                           : kind == 3 ? &s.numc
                                       : nullptr;
    // For example, 305 gives "305": cells at x 0, 16 and 32, copied from sheet x 48, 0 and 80.
    const std::string digits = std::to_string(value);
    for (std::size_t k = 0; k < digits.size(); ++k) {
        const int d = digits[k] - '0';
        const int x = kDigitW * static_cast<int>(k);  // a fifth digit falls outside the piece
        blit(mask, x, 0, kDigitW, kDigitH, s.numm, kDigitW * d, 0, Rop::SrcCopy);
        if (sheet != nullptr)
            blit(image, x, 0, kDigitW, kDigitH, *sheet, kDigitW * d, 0, Rop::SrcCopy);
    }
}

void nummk(Game& g, int v, int kind) {
    fill_number_piece(g, 1, v, kind);
}
void nummk2(Game& g, int v, int kind) {
    fill_number_piece(g, 2, v, kind);
}
void nummk3(Game& g, int v, int kind) {
    fill_number_piece(g, 3, v, kind);
}
void nummk4(Game& g, int v, int kind) {
    fill_number_piece(g, 4, v, kind);
}
void nummk5(Game& g, int v, int kind) {
    fill_number_piece(g, 5, v, kind);
}
void nummk6(Game& g, int v, int kind) {
    fill_number_piece(g, 6, v, kind);
}

void 数値出現(Game& g, int s1, int s2, int s3, int s4, int s5) {
    const int on[5] = {s1, s2, s3, s4, s5};
    for (int k = 0; k < 5; ++k) g.battle.sprite_visible[static_cast<std::size_t>(10 + k)] = on[k];
}

void 数値消去(Game& g) {
    for (int k = 10; k <= 14; ++k) g.battle.sprite_visible[static_cast<std::size_t>(k)] = 0;
}

void キャラクター数値セット(Game& g, int n) {
    battle::BattleState& b = g.battle;
    // n up to 4 means the party (side 0), and 5 means the enemies (side 1). n is clamped to 0..5,
    // so a negative n places nothing and sets bounce_count to 0.
    const bool party = n <= 4;
    const int side = party ? 0 : 1;
    n = std::clamp(n, 0, 5);
    for (int i = 0; i < n; ++i) {
        const auto& pos =
            b.battle_positions[static_cast<std::size_t>(side)][static_cast<std::size_t>(i)];
        // An enemy's number sits lower by its size: with enemy_size 3, h is 64 and y is pos[1] +
        // 48. A party number always sits at pos[1] + 16.
        const int h = party ? 32 : 32 * (b.enemy_size[static_cast<std::size_t>(i)] - 1);
        const int y = pos[1] + h - 16;
        const auto slot = static_cast<std::size_t>(10 + i);
        b.sprite_x[slot] = pos[0];
        b.sprite_y[slot] = y;
        const auto k = static_cast<std::size_t>(i);
        b.bounce_x[k] = pos[0];
        b.bounce_y[k] = y;
        b.bounce_top[k] = y;
        // Each bounce starts at phase 0 from its top, with a floor 16 pixels lower.
        b.bounce_floor[k] = y + 16;
        b.bounce_phase[k] = 0;
    }
    b.bounce_count = n;
    b.bounce_end_count = 0;
}

void 味方ダメージ数値セット(Game& g, int a, int b, int c, int d) {
    set_numbers(g, {a, b, c, d}, 1, 4, kPartyDamage);
}
void 味方回復数値セット(Game& g, int a, int b, int c, int d) {
    set_numbers(g, {a, b, c, d}, 2, 4, kPartyRecovery);
}
void 敵ダメージ数値セット(Game& g, int a, int b, int c, int d, int e) {
    set_numbers(g, {a, b, c, d, e}, 1, 5, kEnemyDamage);
}
void 敵回復数値セット(Game& g, int a, int b, int c, int d, int e) {
    set_numbers(g, {a, b, c, d, e}, 2, 5, kEnemyRecovery);
}

void 交換数値(int& a, int& b) {
    std::swap(a, b);
}

}  // namespace gfx
