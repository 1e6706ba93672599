// The field's procedures, filled in as the field is built.
#include "field/field.h"

#include "frame/game.h"

namespace field {

void マップ属性read(Game&) {}
void マップ処理(Game&) {}
void マップ変更(Game&) {}
void mapdisp2(Game&) {}
void mapdisp3(Game&) {}
void マップ復帰1(Game&, int) {}
void ptchr(Game&) {}
void マップ展開(Game&, int, int, int, int) {}
void load_map_set(Game&, std::string_view, std::string_view, std::string_view, std::string_view) {}
void mapdisp1(Game&) {}

}  // namespace field
