#include "frame/game.h"
#include "save/save.h"

namespace save {

// The file readers are filled in as saving is built; until then no file counts as usable.
bool システムファイル読み込み(Game&) { return false; }
bool セーブ一覧読み込み(Game&) { return false; }
bool フォント設定読み込み(Game&) { return false; }
void 設定前(Game&) {}
void 継続ファイル読込(Game&) {}
void セーブファイル展開(Game&) {}

}  // namespace save
