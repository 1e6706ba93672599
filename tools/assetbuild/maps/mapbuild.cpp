/*
 * Converts a world description into the game's map files. world_files reads the world, stops at
 * any diagnostic that is not a warning, and appends the output of map_files for each map in turn.
 * map_files writes the cell grid and three lists of numbered records, filling every index up to
 * the highest one used.
 */
#include "maps/mapbuild.h"

#include <algorithm>
#include <stdexcept>

#include "field/number_code.h"

namespace mapbuild {

namespace {

// Indexed with facing & 3, so any facing value maps to one of the four words.
const char* const kFacingWords[4] = {"up", "right", "down", "left"};

// Gives a quoted label, then comma-separated numbers: ("unused", {0, 0}) becomes "unused",0,0
// followed by a newline.
std::string record(const std::string& label, std::initializer_list<int> numbers) {
    std::string line = "\"" + label + "\"";
    for (const int n : numbers) line += "," + std::to_string(n);
    return line + "\n";
}

// Counts slots rather than items: the highest k plus one, so ks 0 and 3 give 4, and an empty list
// gives 0.
template <typename T>
int count_of(const std::vector<T>& items) {
    int n = 0;
    for (const T& item : items) n = std::max(n, item.k + 1);
    return n;
}

}  // namespace

std::vector<tool::OutFile> map_files(const world::MapFile& m) {
    const std::string n = std::to_string(m.number);
    const int width = m.width(), height = m.height();
    // Checked before any output is built, so an oversized map yields no files.
    if (width > world::kMaxGrid || height > world::kMaxGrid) {
        throw std::runtime_error(m.file + ": the map is larger than 301 x 301");
    }
    std::vector<tool::OutFile> out;

    std::string cells =
        field::数値TOデータ(0) + field::数値TOデータ(width) + field::数値TOデータ(height) + "\n";
    // Reserves two characters per cell plus a newline per row.
    cells.reserve(cells.size() + static_cast<std::size_t>(height) * (2 * width + 1));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) cells += field::数値TOデータ(m.cell(x, y));
        cells += "\n";
    }
    out.push_back({"map\\data\\map" + n + ".", std::move(cells)});

    const int events = count_of(m.events);
    std::string ev = std::to_string(m.number) + "\n" + std::to_string(events) + "\n";
    for (int k = 0; k < events; ++k) {
        const world::EventPosition* e = m.event(k);
        // A number the description skips is still written, so each record's place in the file
        // equals its number.
        if (e == nullptr) {
            ev += record("unused", {0, 0});
            continue;
        }
        std::string label = "event " + std::to_string(k);
        // The label lists each role's kind, adding its number only when that number is not
        // negative.
        for (const world::Role& r : e->roles) {
            label += " " + r.kind;
            if (r.number >= 0) label += " " + std::to_string(r.number);
        }
        ev += record(label, {m.map_x(e->x), m.map_y(e->y)});
    }
    out.push_back({"map\\data\\event" + n + ".mdt", std::move(ev)});

    const int entries = count_of(m.entries);
    std::string st = std::to_string(entries) + "\n";
    for (int k = 0; k < entries; ++k) {
        const world::EntryPoint* e = m.entry(k);
        if (e == nullptr) {
            st += record("unused", {0, 0});
            continue;
        }
        st += record("entry " + std::to_string(k) + " " + kFacingWords[e->facing & 3],
                     {m.map_x(e->x), m.map_y(e->y)});
    }
    out.push_back({"map\\data\\st_pos" + n + ".mdt", std::move(st)});

    const int people = count_of(m.persons);
    std::string ch = std::to_string(people) + "\n";
    for (int k = 0; k < people; ++k) {
        const world::Person* p = m.person(k);
        if (p == nullptr) {
            ch += record("unused", {0, 0, 0, 0});
            continue;
        }
        ch += record("person " + std::to_string(k),
                     {p->figure, p->facing, m.map_x(p->x), m.map_y(p->y)});
    }
    out.push_back({"map\\data\\chr_set" + n + ".mdt", std::move(ch)});
    return out;
}

std::vector<tool::OutFile> world_files(const std::filesystem::path& world_dir) {
    world::Diagnostics diags;
    const world::World w = world::read_world(world_dir, diags);
    for (const world::Diagnostic& d : diags) {
        if (!d.warning) throw std::runtime_error("the world description: " + d.print());
    }
    std::vector<tool::OutFile> out;
    for (const auto& [number, map] : w.maps) {
        auto files = map_files(map);
        std::move(files.begin(), files.end(), std::back_inserter(out));
    }
    return out;
}

}  // namespace mapbuild
