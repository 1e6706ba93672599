// The field menus still to come: the warp list, the floor select and the secret techniques.
#include "frame/game.h"
#include "party/party.h"
#include "sound/sound.h"

namespace party {

void ワープ上(Game&) {}
void ワープ下(Game&) {}
void ワープ決定(Game&) {}
void ワープ取消(Game&) {}
void 階数上(Game&) {}
void 階数下(Game&) {}
void 階数決定(Game&) {}
void 階数取消(Game&) {}
void 秘伝上(Game&) {}
void 秘伝下(Game&) {}
void 秘伝決定(Game&) {}
void 秘伝キャンセル(Game&) {}
// Until the secret techniques are built, "秘伝" answers with the refusal sound and the choice
// stays open, so the player is never left on a hidden list.
void 秘伝選択画面セット(Game& g) {
    sound::Soundpl(g, 2);
    選択肢準備1(g);
}

}  // namespace party
