// The scene runner and the scenes.
#pragma once

class Game;

namespace scenes {

void evttr(Game& g, int evttp);   // starts scene evttp of the first scene table
void evttr2(Game& g, int evttp);  // starts scene evttp of the second scene table
void シナリオ処理(Game& g);       // the tick of the first scene table

// The scenes at both ends of a play-through.
void イベント_著作権(Game& g);                // 1: the notice screen
void イベント_タイトル(Game& g);              // 2: the title
void イベント_オープニング(Game& g);          // 3: the opening, ending on map 1
void イベント_前作(Game& g);                  // 4: the rest at home
void イベント_エンディング選択(Game& g);      // 90: the ending choice
void イベント_復讐エンディング(Game& g);      // 91: the revenge ending
void イベント_塗り替えエンディング(Game& g);  // 92: the repainting ending
void イベント_音符コイン贈呈(Game& g);        // 1000: the reward, then the game ends

// Opens the file screen as the title's menu.
void flllll(Game& g);

}  // namespace scenes
