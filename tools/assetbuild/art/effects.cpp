#include "art/art.h"

namespace art {

void draw_effects(const Sources&, Output&) {}

}  // namespace art
