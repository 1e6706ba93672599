// The field: map files, drawing, walking, inspection and exits.
#pragma once

#include <string_view>

class Game;

namespace field {

void マップ属性read(Game& g);  // reads the walking attribute of every cell value
void マップ処理(Game& g);      // the field tick
void マップ変更(Game& g);      // takes the pending exit to its destination
void mapdisp2(Game& g);        // rebuilds the whole field view
void mapdisp3(Game& g);        // shows the field behind an opening wipe
void マップ復帰1(Game& g, int 復帰モード);  // back to walking
void ptchr(Game& g);           // draws the hero onto the field picture
// Sets up map マップID: entry point (-1 keeps entry_index), music (-1 keeps, 0 the map's own),
// invisibility (0 ends it, -1 keeps it).
void マップ展開(Game& g, int マップID, int 主人公出現位置, int 音楽ID, int 透明固定);
// Reads the map, event, entry-point and character-set files of a map, in that order.
void load_map_set(Game& g, std::string_view map_file, std::string_view event_file,
                  std::string_view entry_file, std::string_view character_file);
void mapdisp1(Game& g);  // places the hero at entry_index and shows the map with a fade

}  // namespace field
