// Saved games, the save list and the file screen, the system and settings files, the continue
// file and the first-run settings screen.
#pragma once

#include <string>
#include <string_view>

class Game;

namespace save {

// ---- Save files ------------------------------------------------------------------------------

// The decimal text of a number for file names (no leading blank; negatives keep their sign),
// left in id_text.
const std::string& ファイル名ID変換(Game& g, int 変換数値);
// The name of slot 0..2's file: "Save1" .. "Save3".
std::string slot_file_name(Game& g, int slot);
// Writes the saved part of the game into a file of the game folder. The old file is replaced only
// once the new one is whole on disk; false when it could not be written (the old file stays).
bool filesave(Game& g, std::string_view ファイル名);
// Reads a save file into the game. The file is checked whole first: one that is missing, short
// or malformed changes nothing and gives false.
bool fileload(Game& g, std::string_view ファイル名);
// True when fileload would accept the file.
bool save_file_readable(Game& g, std::string_view ファイル名);
// What the save list shows of a save file: member 0's level and the map; false when the file
// would not load.
bool slot_summary(Game& g, std::string_view ファイル名, int& level, int& map);
// Loads the slot under the file cursor and shows its map.
void セーブファイル展開(Game& g);

// ---- The save list and the file screen --------------------------------------------------------

bool セーブ一覧書き込み(Game& g);
bool セーブ一覧読み込み(Game& g);
// Makes the save list agree with the slot files: a slot whose file reads whole shows that file's
// level and place, any other slot is empty. True when the list changed.
bool reconcile_save_list(Game& g);
// Draws the file screen of select_context 5 (play), 6 (load) or 7 (save).
void ファイル一覧(Game& g);
// The text of a row: slots 0..2 ("Newファイル" or level and place), 3 "スタート", 4 the bonus.
std::string file_row_text(const Game& g, int row);
void ファイル選択カーソル出現(Game& g);
void ファイル上(Game& g);
void ファイル下(Game& g);
void ファイル取消(Game& g);
void ファイル決定完了(Game& g);
void ファイル決定(Game& g);
// The new game's set-up: a fresh party named in the name entry, or the continue file's party.
void ファイル初期化(Game& g);

// ---- The system file, the font settings, the continue file ------------------------------------

// The start-up reads; each is false when its file is missing, short or malformed.
bool システムファイル読み込み(Game& g);
bool フォント設定読み込み(Game& g);
// The writes; false when the file could not be written (an old file then stays whole).
bool システムファイル書き込み(Game& g, int delete_first);
bool フォント設定書き込み(Game& g);
// Reads "nextgame." if it is there and whole; continue_mode says whether it was.
void 継続ファイル読込(Game& g);
// The speed class start-up accepts from the value read: truncated toward minus infinity, 0..2;
// -1 when it is unusable.
int accepted_speed(double value);

// ---- The first-run settings screen -------------------------------------------------------------

void 設定前(Game& g);
void 設定カーソル(Game& g);
void 設定上(Game& g);
void 設定下(Game& g);
void 設定決定(Game& g);

}  // namespace save
