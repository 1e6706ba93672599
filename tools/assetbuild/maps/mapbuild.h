// The map builder: the world description of content/world/ (read by the world reader of
// tools/worldcheck) becomes the four files of every map in the game folder's "map\data\":
//
//   "mapN."        a header (0, width, height) and one line of two-character codes per row
//   "eventN.mdt"   the map number, the count of event positions, then "label",x,y per position
//   "st_posN.mdt"  the count of entry points, then "label",x,y per entry point
//   "chr_setN.mdt" the count of people, then "label",figure,facing,x,y per person
//
// Coordinates are map coordinates (the layout's plus its origin). A number that the description
// leaves out (event positions, entry points or people numbered past a gap) is written as an
// unused record at (0, 0), where the game would look for it anyway.
#pragma once

#include <string>
#include <vector>

#include "common/files.h"
#include "world_files.h"

namespace mapbuild {

// The files of one map.
std::vector<tool::OutFile> map_files(const world::MapFile& map);
// The files of every map of the world. Throws std::runtime_error naming the first fault of form
// the world reader found, so a broken description never reaches the game folder.
std::vector<tool::OutFile> world_files(const std::filesystem::path& world_dir);

}  // namespace mapbuild
