// The staff roll: the credits rise over the ending's last picture, one pixel a tick, and after
// the end marker (and the end of the closing music) the final scene starts.
#include <string>

#include "extras/extras.h"
#include "extras/staff_lines.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/compose.h"
#include "gfx/text.h"
#include "platform/text.h"
#include "sound/sound.h"

namespace extras {

namespace {

using platform::PenMode;
using platform::Rop;
using platform::Surface;

constexpr int kTextLayer = 13;  // efect: the credits, white on black
constexpr int kLineY = 544;     // where a line enters, just below the shown picture
constexpr int kPictureW = 800, kPictureH = 576;

void fill(Surface& s, int x1, int y1, int x2, int y2, platform::Colour c) {
    const PenMode pen = s.pen_mode;
    s.pen_mode = PenMode::Copy;
    s.fill_box(x1, y1, x2, y2, c);
    s.pen_mode = pen;
}

void add_line(Game& g, const std::string& text) {
    Surface& layer = g.gfx.s.efect;
    // The strip is cleared for every line: a line drawn earlier never shows through a gap.
    fill(layer, 0, kLineY, layer.width() - 1, kLineY + kStaffRowTicks - 1, platform::kBlack);
    if (text.empty()) return;
    gfx::Fprces(g, staff_line_x(text), kLineY, gfx::literal_text(text), kTextLayer);
}

// The whole roll moves up one pixel and is shown over the picture.
void scroll(Game& g) {
    gfx::Surfaces& s = g.gfx.s;
    Surface& text = s.efect;
    Surface& mask = s.sprite;
    const int w = text.width(), h = text.height();
    blit(mask, 0, 0, w, h, text, 0, 0, Rop::SrcCopy);
    blit(mask, 0, 0, w, h - 1, mask, 0, 1, Rop::SrcCopy);
    blit(text, 0, 0, w, h - 1, text, 0, 1, Rop::SrcCopy);
    const PenMode pen = mask.pen_mode;
    mask.pen_mode = PenMode::Invert;
    mask.fill_box(0, 0, w - 1, h - 1);
    mask.pen_mode = pen;
    blit(s.Buffer1, 0, 0, kPictureW, kPictureH, s.buffer2, 0, 0, Rop::SrcCopy);
    blit(s.Buffer1, 0, 0, kPictureW, kPictureH, mask, 0, 0, Rop::SrcAnd);
    blit(s.Buffer1, 0, 0, kPictureW, kPictureH, text, 0, 0, Rop::SrcInvert);
    gfx::画面描き換え(g);
}

}  // namespace

int staff_line_x(std::string_view line) {
    const int chars = static_cast<int>(platform::utf8_count(line));
    return (768 - 32 * chars) / 2;
}

int staff_roll_ticks(const Game& g) {
    int lines = 0;
    for (const std::string& l : g.extras.staff_line) {
        if (l == kStaffEnd) break;
        ++lines;
    }
    // The marker is read on the tick after the last line enters: that line stays where it came in.
    return lines == 0 ? 1 : (lines - 1) * (kStaffRowTicks + 1) + 2;
}

void fill_staff_lines(Game& g) {
    for (int i = 0; i < kStaffLines; ++i) {
        g.extras.staff_line[static_cast<std::size_t>(i)] = std::string(kStaffLineTable[i]);
    }
}

void staff_roll_begin(Game& g) {
    gfx::Surfaces& s = g.gfx.s;
    fill(s.efect, 0, 0, s.efect.width() - 1, s.efect.height() - 1, platform::kBlack);
    fill(s.sprite, 0, 0, s.sprite.width() - 1, s.sprite.height() - 1, platform::kWhite);
    gfx::背景転送(g);
    gfx::画面描き換え(g);
    g.extras.staff_index = 0;
    g.extras.staff_row_ticks = kStaffRowTicks;
    frame::総合(g, frame::GameMode::staff_roll);
}

void スタッフ表示中(Game& g) {
    ExtrasState& e = g.extras;
    const auto last = static_cast<int>(e.staff_line.size()) - 1;
    // A roll without its end marker ends after its last line.
    if (e.staff_index > last ||
        e.staff_line[static_cast<std::size_t>(e.staff_index)] == kStaffEnd) {
        if (g.sound.music_playing != 0) return;
        sound::midistop(g);
        frame::総合(g, frame::GameMode::idle);
        frame::evttr(g, kFinalScene);
        return;
    }
    if (e.staff_row_ticks >= kStaffRowTicks) {
        e.staff_row_ticks = 0;
        add_line(g, e.staff_line[static_cast<std::size_t>(e.staff_index)]);
        e.staff_index += 1;
        return;
    }
    scroll(g);
    e.staff_row_ticks += 1;
}

}  // namespace extras
