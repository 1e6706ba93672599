// The world checker: the world description (world_files.h) against the game's compiled tables
// (exits, inspection, treasures, cell patches, obstacles, character maps, zones, music, warps,
// lift floors, inns) and the walkthrough against both.
#pragma once

#include "world_files.h"

namespace world {

struct CheckOptions {
    // Without it, a map file that does not exist yet is a warning; with it, a fault.
    bool require_all = false;
};

// The compiled tables against each other: every exit number that can be produced has a
// destination row, every treasure id lies somewhere, every opened-box patch matches a treasure
// place.
void check_tables(Diagnostics& out);

// Everything: the tables, every map file that exists, the missing maps and the walkthrough.
void check_world(const World& world, const CheckOptions& options, Diagnostics& out);

// Counts faults (not warnings).
int fault_count(const Diagnostics& diags);

}  // namespace world
