// Bonus mode, jukebox, password entry and the staff roll.
#pragma once

#include <string_view>

class Game;

namespace extras {

// ---- The staff roll ----
constexpr int kStaffRowTicks = 32;           // a line rises 32 pixels before the next one enters
constexpr std::string_view kStaffEnd = "*";  // the end marker
constexpr int kFinalScene = 1000;            // what the roll hands over to

void スタッフ表示中(Game& g);             // the staff roll's tick
void staff_roll_begin(Game& g);           // starts the staff roll over the picture in buffer2
void fill_staff_lines(Game& g);           // the credits into staff_line (start-up)
int staff_line_x(std::string_view line);  // where a line starts, centred for 32-pixel cells
// Ticks from the roll's start until the end marker is reached (with the music over, the final
// scene starts on that tick): 33 for every line before the last, one for the last line and one
// for the marker (the marker is read as soon as the last line has entered).
int staff_roll_ticks(const Game& g);

// ---- The password entry ----
// Opens the name entry's grid for the password: the field starts as "？？？".
void パスワード準備(Game& g, std::string_view 正解パスワード);
constexpr int kPasswordResultScene = 86;
void おまけモード開始(Game& g);  // opens the bonus mode

// ---- The jukebox ----
constexpr int kPiecePrice = 100;
constexpr int kJukeboxScene = 777;
constexpr int kJukeboxPlayScene = 778;  // plays the choice and offers the copy; or closes
constexpr int kJukeboxNoMoneyScene = 779;
constexpr int kJukeboxNoCoinScene = 780;
constexpr int kJukeboxScenario = 29;  // the jukebox's lines
constexpr int kPlayingLine = 160;
// The lines that say why a copy failed.
constexpr int kLineNotReady = 96;
constexpr int kLineBadName = 97;
constexpr int kLinePermission = 98;
constexpr int kLineDiskFull = 99;
constexpr int kLineAccess = 100;
constexpr int kLinePathNotFound = 129;
constexpr int kLineFileNotFound = 130;
constexpr int kLineDeviceError = 131;
constexpr int kLineOtherFailure = 132;

// Opens the list: keep 0 on its first page, 1 on the page it showed.
void JBOX準備(Game& g, int keep);
void Jbox選択説(Game& g);  // the composer and credit of the entry under the cursor
void Jbox所持金(Game& g);  // the money window
void ジュークボックス_作曲家肖像画表示(Game& g);
void ジュークボックス_作曲家肖像画消去(Game& g);
// The steps of the jukebox's scenes.
void jukebox_list_again(Game& g);  // the list, money and description again; selection mode
void jukebox_upper_line(Game& g, int line);
void jukebox_play_begin(Game& g);
void jukebox_play_piece(Game& g);
bool jukebox_piece_over(Game& g);  // a key was pressed, or the piece has ended by itself
void jukebox_after_play(Game& g);
// Copies the chosen piece into the player's jukebox folder as "jukebox" + n + ".mid", whole or
// not at all. 0 when it is there, else the line that says why not.
int jukebox_copy(Game& g);
// The line for a failed write's error number (0 for none).
int copy_failure_line(int error);

// The jukebox list.
void Jbox選択上(Game& g);
void Jbox選択下(Game& g);
void Jboxページ後退(Game& g);
void Jboxページ前進(Game& g);
void Jbox選択決定(Game& g);
void Jbox選択キャンセル(Game& g);
// The password entry's decision (its other keys are the name entry's): in the confirm mode a
// word that is not blank is compared with the answer and the result scene starts.
void パスワード入力決定(Game& g);
// ---- The bonus mode ----
constexpr int kBonusPages = 2;
constexpr int kBonusIcons = 10;         // on a page, two rows of five
constexpr int kBonusBranchScene = 105;  // runs the extra scene of bonus_choice
constexpr int kBonusContents = 18;
// What an icon shows and does.
enum class BonusKind : int {
    empty = -100,
    previous_page = -2,
    next_page = -1,
    book = 1,
    face = 2,
    diary = 3
};
struct BonusIcon {
    BonusKind kind;
    int content;  // 1..18, or 0
    std::string_view text;
};
const BonusIcon& bonus_icon(int page, int icon);
// Shows the icon menu: keep 0 starts on the first icon of the first page, 1 keeps the cursor
// (the return from an extra scene).
void おまけアイコン準備(Game& g, int keep);
void おまけアイコン消去(Game& g);
void おまけ上(Game& g);
void おまけ下(Game& g);
void おまけ左(Game& g);
void おまけ右(Game& g);
void おまけ決定(Game& g);
void おまけ取り消し(Game& g);

}  // namespace extras
