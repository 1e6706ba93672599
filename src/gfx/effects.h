// The screen wipes: the picture in buffer2 is revealed or hidden through a growing or shrinking
// rectangle or disc centred on the view.
#pragma once

class Game;

namespace gfx {

// Starts wipe kind 1 (rectangle opens), 2 (rectangle closes), 3 (disc opens) or 4 (disc closes);
// any other kind is no wipe at all.
void 画面エフェクト初期(Game& g, int kind);
// One frame of the running wipe; with none running, back to the 50 ms tick and the next step.
void 画面エフェクト処理(Game& g);
// One frame of the running wipe.
void 画面エフェクト処理2(Game& g);

}  // namespace gfx
