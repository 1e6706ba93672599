#include "gfx/compose.h"

#include <string>

#include "frame/game.h"
#include "platform/image_io.h"

namespace gfx {

using platform::Rop;

void load_picture(Game& g, platform::Surface& surface, std::string_view file) {
    const auto bytes = g.folder.read_bytes(file);
    if (!bytes) throw GameError(std::string(file) + ": picture file missing or unreadable");
    std::string why;
    const auto image = platform::decode_bmp(*bytes, &why);
    if (!image) throw GameError(std::string(file) + ": not a readable bitmap (" + why + ")");
    surface.load_picture(*image);
}

void 背景転送(Game& g) {
    blit(g.gfx.s.Buffer1, 0, 0, 800, 576, g.gfx.s.buffer2, 0, 0, Rop::SrcCopy);
}

void 画面描き換え(Game& g) {
    blit(g.gfx.s.Form1, 0, 0, 800, 576, g.gfx.s.Buffer1, 0, 0, Rop::SrcCopy);
}

void grpl(Game& g, std::string_view a) {
    load_picture(g, g.gfx.s.buffer2, a);
    g.frame.scene_step += 1;
}

void grpl2(Game& g, std::string_view a) {
    Surfaces& s = g.gfx.s;
    load_picture(g, s.buffer2, a);
    blit(s.Form1, 0, 0, 800, 544, s.buffer2, 0, 0, Rop::SrcCopy);
    blit(s.Buffer1, 0, 0, 800, 544, s.buffer2, 0, 0, Rop::SrcCopy);
    g.frame.scene_step += 1;
}

}  // namespace gfx
