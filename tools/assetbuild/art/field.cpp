#include "art/art.h"

namespace art {

void draw_field(const Sources&, Output&) {}

}  // namespace art
