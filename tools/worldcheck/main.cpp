// worldcheck [content/world dir] [--require-all]: checks the world description against the
// game's tables and prints every fault; exits 1 when there is one.
#include <cstdio>
#include <cstring>
#include <string>

#include "check.h"

// Arguments are read in order, and anything that is not a recognised flag becomes the directory,
// so when several are given the last one wins.
int main(int argc, char** argv) {
    std::string dir = "content/world";
    world::CheckOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--require-all") == 0) {
            options.require_all = true;
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("usage: worldcheck [content/world dir] [--require-all]\n");
            return 0;
        } else {
            dir = argv[i];
        }
    }
    world::Diagnostics diags;
    const world::World w = world::read_world(dir, diags);
    world::check_world(w, options, diags);
    int warnings = 0;
    for (const auto& d : diags) {
        // Warnings go to stdout and faults go to stderr, so redirecting stderr collects only the
        // faults.
        std::FILE* stream = d.warning ? stdout : stderr;
        std::fprintf(stream, "%s\n", d.print().c_str());
        if (d.warning) ++warnings;
    }
    // The exit status depends on faults alone, so a run that has only warnings, such as missing
    // maps without --require-all, still exits 0.
    const int faults = world::fault_count(diags);
    std::printf("worldcheck: %d of %d maps present, %d fault%s, %d warning%s\n",
                static_cast<int>(w.maps.size()), world::kMapCount, faults, faults == 1 ? "" : "s",
                warnings, warnings == 1 ? "" : "s");
    return faults > 0 ? 1 : 0;
}
