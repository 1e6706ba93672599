#include "art/art.h"

namespace art {

void draw_items(const Sources&, Output&) {}

}  // namespace art
