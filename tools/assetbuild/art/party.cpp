#include "art/art.h"

namespace art {

void draw_party(const Sources&, Output&) {}

}  // namespace art
