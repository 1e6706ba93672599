#include "art/art.h"

namespace art {

void draw_faces(const Sources&, Output&) {}

}  // namespace art
