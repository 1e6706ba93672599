// The field: map files and map set-up, drawing and the step slide, walking, inspection and the
// cell patches, and the exits between maps.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "field/conditions.h"
#include "frame/frame_state.h"

class Game;

namespace field {

// ---- Map files and map set-up (map_files.cpp) ----

// Sets up map マップID: reads its four files, applies its cell patches, and chooses the music
// (音楽ID -1 keep, 0 the map's own, >= 1 that music) and the invisibility (透明固定 0 ends it,
// -1 keeps it). 主人公出現位置 -1 keeps entry_index. The hero is placed by mapdisp1 afterwards.
void マップ展開(Game& g, int マップID, int 主人公出現位置, int 音楽ID, int 透明固定);
// Reads the map, event, entry-point and character-set files of a map, in that order (names
// relative to "map\data\"; the character-set file is opened only when the map has characters).
void load_map_set(Game& g, std::string_view map_file, std::string_view event_file,
                  std::string_view entry_file, std::string_view character_file);
void マップデータ読み込み(Game& g, std::string_view マップファイル名);
void マップイベント発生位置読み込み(Game& g, std::string_view マップイベント発生プレイス名);
void スタート読み込み(Game& g, std::string_view fln3);     // then fin_prces
void load_map_characters(Game& g, std::string_view file);  // then fin_prces
void キャラ出現設定M(Game& g);                             // has_npcs for current_map
void キャラM除去(Game& g);                        // removes map character 0 where the story says
void マップ属性read(Game& g);                     // reads the walking attribute of every cell value
void マップ復帰1(Game& g, int マップ自動更新SW);  // back to walking
// The width and height in cells that the header of map マップID's file gives, without setting
// anything up; nothing when the file is missing or its header is not a usable size.
struct MapSize {
    int width = 0;
    int height = 0;
};
std::optional<MapSize> map_file_size(const Game& g, int マップID);

// ---- Drawing (map_view.cpp) ----

void マップデーター描(Game& g);  // the 25 x 19 cells around the hero and the people, into mapfd
void ptchr(Game& g);             // draws the hero onto the field picture, flips walk_frame
void mapdisp1(Game& g);          // the hero at entry point entry_index, then mapdisp3
void mapdisp2(Game& g);          // rebuilds the whole field view (and buffer2)
void mapdisp3(Game& g);          // shows the field behind an opening wipe, then walking
// The step slide of the last step (step_dx, step_dy) and the picture at the new cell.
void step_slide(Game& g);
// The field at rest, with the hero, shown in the window (the repaint of a field screen).
void show_view(Game& g);
// The offset of slide frame n of a step in direction d (-1, 0 or 1) at the given granularity:
// d * n * 31 / granularity, rounded to the nearest whole pixel, halves to even.
int slide_offset(int d, int n, int granularity);

// ---- Walking (walking.cpp) ----

void マップ処理(Game& g);  // the field tick
void evtprc(Game& g);      // checks one step and applies its effects
void 歩数カウント(Game& g);
void 味方ダメージ3(Game& g, int 割合);               // poison on the field
void 味方ダメージ4(Game& g, int 数値);               // damage floor
void mpNg(Game& g);                                  // refuses the step
bool 座標判定(const Game& g, int 判定X, int 判定Y);  // the hero stands on (判定X, 判定Y)
void 移コマンド(Game& g);                            // opens the field command window

// ---- Inspection and cell patches (inspection.cpp) ----

void signread(Game& g);                              // inspects the cell in front of the hero
bool 物体確認(const Game& g, int 判定X, int 判定Y);  // (判定X, 判定Y) is the cell looked at
void キャラM方向転換(Game& g, int キャラMID);        // a person turns to face the hero
void マップイベント更新(Game& g);                    // patches, people and the field redrawn
void fin_prces(Game& g);                             // the cell patches of the current map

// ---- Secret techniques, the warp and the lift (secret_techniques.cpp) ----

// 秘伝決定: the technique under the secret list's cursor, `special`(秘伝種類) on the map.
void 秘伝決定(Game& g);
void special(Game& g, int 秘伝種類);
void 秘伝使用終了(Game& g);  // back to walking at the map's pace
// -1 when map_flags[撤去済] is 0 and the hero faces (判定X, 判定Y), otherwise 0.
int 障害物撤去前(Game& g, int 撤去済, int 判定X, int 判定Y);
// map_flags[壁フラグ] = 1, the sound of 効果 (1 saw, 2 and 3 pick, 4 lock) and a short wait, after
// which wall_broken draws the map without the obstacle.
void 壁破壊(Game& g, int 壁フラグ, int 効果);
void wall_broken(Game& g);    // the continuation of 壁破壊's wait
void ワープ決定(Game& g);     // the warp list's Enter: the destination under the cursor
void 階数決定(Game& g);       // the floor list's Enter: the lift rides, or the refusal sound
void floor_arrives(Game& g);  // the continuation of the ride: the chosen floor becomes current

// ---- Exits (exits.cpp) ----

void マップ変更(Game& g);        // takes pending_exit to its destination
void begin_map_change(Game& g);  // leaves the map through a wipe when an exit is pending
// The field's picture becomes the wipe's start, the wipe runs, and 効果処理後 takes
// after_effect_action when it ends (map_change, encounter).
void leave_field_through_wipe(Game& g, frame::AfterEffect after_effect_action, int wipe);
// The exit check of a checked step: the detection rows of the current map, later rows winning.
void check_exits(Game& g);

// ---- Conditions of the world tables (conditions.cpp) ----

bool holds(const Game& g, const Condition& c);

}  // namespace field
