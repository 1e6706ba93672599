// The scenario text table and the message windows: the lower window for dialogue, with the
// continue mark, and the one-line bar at the top for notices.
#pragma once

#include <string_view>

class Game;

namespace dialogue {

// Fills the scenario text table from the compiled story lines.
void シナリオデータ(Game& g);

void Message(Game& g, int シナリオID, int シナリオ行);   // a line with the continue mark
void Message2(Game& g, int シナリオID, int シナリオ行);  // a line without it
void メッセージウインドゥ出現(Game& g);
void メッセージウインドゥ消去(Game& g);
void Meser(Game& g);
void 文章表示上2(Game& g, std::string_view text);
// A notice on the top bar that stays until the next thing is drawn: the first picture after it
// that shows anything else no longer has it.
void passing_notice(Game& g, std::string_view text);

}  // namespace dialogue
