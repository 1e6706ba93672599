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

}  // namespace field
