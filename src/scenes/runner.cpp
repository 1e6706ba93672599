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

namespace {

struct SceneRow {
    int id;
    void (*procedure)(Game&);
};

// The scene table; rows are added as the scenes are written.
constexpr SceneRow kScenes[] = {
    {1, イベント_著作権},
    {2, イベント_タイトル},
    {3, イベント_オープニング},
    {4, イベント_前作},
    {90, イベント_エンディング選択},
    {91, イベント_復讐エンディング},
    {92, イベント_塗り替えエンディング},
    {1000, イベント_音符コイン贈呈},
};

}  // namespace

void シナリオ処理(Game& g) {
    for (const SceneRow& row : kScenes) {
        if (row.id == g.frame.scene_id) {
            row.procedure(g);
            return;
        }
    }
}

}  // namespace scenes
