// Saved games, the save list, the system and settings files.
#pragma once

class Game;

namespace save {

// The start-up reads; each is false when its file is missing or unusable.
bool システムファイル読み込み(Game& g);
bool セーブ一覧読み込み(Game& g);
bool フォント設定読み込み(Game& g);
void 設定前(Game& g);            // opens the first-run settings screen
void 継続ファイル読込(Game& g);  // reads the continue file left by the previous game
void セーブファイル展開(Game& g);  // sets up a loaded game

}  // namespace save
