// How pictures reach the window: the scene pictures and the battle compositor.
#pragma once

#include <string_view>

class Game;

namespace platform {
class PalettePicture;
class Surface;
}  // namespace platform

namespace gfx {

// Loads a picture file of the game folder into a surface; a missing or unreadable picture stops
// the game with a message naming the file.
void load_picture(Game& g, platform::Surface& surface, std::string_view file);
void load_picture(Game& g, platform::PalettePicture& picture, std::string_view file);

// Copies the background picture (buffer2) into the composition buffer (Buffer1).
void 背景転送(Game& g);
// Copies the composition buffer (Buffer1) to the window.
void 画面描き換え(Game& g);
// Loads picture a into buffer2 and moves the scene on a step.
void grpl(Game& g, std::string_view a);
// Loads picture a into buffer2, shows it at once and moves the scene on a step.
void grpl2(Game& g, std::string_view a);

// Composes the battle picture in Buffer1 from the battle sprite slots and shows it (unless the
// hold flag skip_present asks to skip one showing).
void スプライト(Game& g);

}  // namespace gfx
