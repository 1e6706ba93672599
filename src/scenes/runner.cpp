#include "frame/game.h"
#include "frame/tick.h"
#include "scenes/scenes.h"

namespace scenes {

void evttr(Game& g, int evttp) {
    frame::総合(g, 4);
    g.frame.scene_id = evttp;
    g.frame.scene_step = 1;
}

void evttr2(Game& g, int evttp) {
    frame::総合(g, 6);
    g.frame.scene2_id = evttp;
    g.frame.scene_step = 1;
}

// The scene table is filled in as the scenes are built.
void シナリオ処理(Game&) {}

}  // namespace scenes
