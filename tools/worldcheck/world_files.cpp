/*
 * Parses the three kinds of world text (a tile catalogue, one file per map and a list of
 * walkthrough steps) into plain structs, and collects every fault of form as a Diagnostic instead
 * of stopping at the first one. Tiles and steps go through for_each_statement, which skips blank
 * and comment lines and passes each remaining line's words, with a "file:line" location, to a
 * lambda that switches on the first word. Map files need their own loop, because inside legend and
 * layout blocks every non-blank line is data. read_world ties the readers together, and all of
 * them add to the one Diagnostics list it is given. Parsing goes on after a fault, so a returned
 * struct may be only partly filled.
 */
#include "world_files.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "common/files.h"
#include "common/words.h"
#include "platform/text.h"

namespace world {
namespace {

using tool::number_of;
using tool::rest_after;

// Blank: no words, with white space as the words of a line know it (a line of a vertical tab is
// as blank as an empty one).
bool is_blank(std::string_view line) {
    return tool::words_of(line).empty();
}

// A line is a comment only when its first word begins with '#'; a '#' later on the line does not
// make it one. The short-circuit on empty() keeps words[0] from being read on a blank line.
bool is_comment_or_blank(std::string_view line) {
    const auto words = tool::words_of(line);
    return words.empty() || words[0].front() == '#';
}

// Calls fn(tokens, where, line number) for every line that is neither blank nor a comment.
template <class Fn>
void for_each_statement(std::string_view text, std::string_view file, Fn fn) {
    const auto lines = platform::split_lines(text);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (is_comment_or_blank(lines[n])) continue;
        const int line_no = static_cast<int>(n) + 1;
        fn(tool::words_of(lines[n]), at_line(file, line_no), line_no);
    }
}

// Returns the word's index in the order up 0, right 1, down 2, left 3, which is the encoding of
// EntryPoint::facing. The match is exact, so "Up" or any other word gives nullopt.
std::optional<int> facing_of(std::string_view word) {
    static constexpr std::array<std::string_view, 4> kFacings = {"up", "right", "down", "left"};
    for (std::size_t i = 0; i < kFacings.size(); ++i) {
        if (word == kFacings[i]) return static_cast<int>(i);
    }
    return std::nullopt;
}

// Role keywords of event positions, and whether each takes a number or a word.
enum class Arg { none, number, technique };
struct RoleKind {
    std::string_view kind;
    Arg arg;
};
// The Arg of each keyword tells read_keywords what follows it: number takes one numeric token,
// technique takes one of saw, pick or key, and none takes nothing.
constexpr std::array kRoleKinds = std::to_array<RoleKind>({
    {"exit", Arg::number},
    {"object", Arg::none},
    {"treasure", Arg::number},
    {"switch", Arg::none},
    {"lever", Arg::none},
    {"pedestal", Arg::none},
    {"patch", Arg::none},
    {"obstacle", Arg::technique},
    {"scene", Arg::number},
    {"unused", Arg::none},
});

// Entry reasons have no technique kind, so EntryReason needs no word field.
constexpr std::array kReasonKinds = std::to_array<RoleKind>({
    {"exit", Arg::number},
    {"scene", Arg::number},
    {"warp", Arg::none},
    {"inn", Arg::none},
    {"start", Arg::none},
    {"unused", Arg::none},
});

// Linear search that returns a pointer into the static table. It gives nullptr for a word that is
// not a keyword, and read_keywords uses that to find where the keywords end.
const RoleKind* role_kind(std::span<const RoleKind> kinds, std::string_view word) {
    for (const RoleKind& kind : kinds) {
        if (kind.kind == word) return &kind;
    }
    return nullptr;
}

// A `theme` word must equal one of these exactly; parse_map looks it up with std::find.
constexpr std::array<std::string_view, 22> kThemes = {
    "forest", "field",   "desert", "town",   "city",   "house", "cave", "temple",
    "tower",  "factory", "office", "castle", "palace", "sea",   "ship", "volcano",
    "ice",    "hideout", "elves",  "arcade", "lab",    "void"};

// Reads the roles (or entry reasons) that follow the fixed fields of a statement. Reading stops
// at the first word that is not a keyword: the rest of the line is a comment. Returns false and
// reports when a keyword lacks its argument.
template <typename Out>
bool read_keywords(std::span<const RoleKind> kinds, const std::vector<std::string_view>& tokens,
                   std::size_t first, std::vector<Out>& out, const std::string& where,
                   Diagnostics& diags) {
    // Example: for the tokens "event 3 4 5 exit 2 object hello" with first = 4, `exit` takes 2 and
    // `object` takes nothing. "hello" is not a keyword, so reading stops there and out gets two
    // items.
    std::size_t i = first;
    while (i < tokens.size()) {
        const RoleKind* kind = role_kind(kinds, tokens[i]);
        if (kind == nullptr) break;
        Out item;
        item.kind = std::string(kind->kind);
        ++i;
        if (kind->arg == Arg::number) {
            // A missing token counts as not a number, so `exit` at the end of a line is reported.
            std::optional<int> n = i < tokens.size() ? number_of(tokens[i]) : std::nullopt;
            // On failure, the items already pushed stay in out; the failing keyword and everything
            // after it are dropped.
            if (!n) {
                diags.push_back({where, "`" + item.kind + "` needs a number"});
                return false;
            }
            item.number = *n;
            ++i;
        } else if (kind->arg == Arg::technique) {
            // The requires check lets one template serve EntryReason, which has no word field. For
            // that type a technique keyword would consume no argument.
            if constexpr (requires { item.word; }) {
                std::string_view w = i < tokens.size() ? tokens[i] : std::string_view{};
                if (w != "saw" && w != "pick" && w != "key") {
                    diags.push_back({where, "`obstacle` needs saw, pick or key"});
                    return false;
                }
                item.word = std::string(w);
                ++i;
            }
        }
        out.push_back(std::move(item));
    }
    return true;
}

}  // namespace

// With warning set and where "map003.txt:7", the result reads "warning: map003.txt:7: " followed
// by the message.
std::string Diagnostic::print() const {
    return (warning ? "warning: " : "") + where + ": " + message;
}

std::string at_line(std::string_view file, int line) {
    return std::string(file) + ":" + std::to_string(line);
}

std::string map_file_name(int map) {
    char name[32];
    // %03d pads to at least three digits, so 5 gives "map005.txt" and 124 gives "map124.txt". The
    // 32-byte buffer holds the text for any int.
    std::snprintf(name, sizeof name, "map%03d.txt", map);
    return name;
}

// ---- Tiles -------------------------------------------------------------------------------------

const Tile* TileCatalogue::find(int value) const {
    // The returned pointer points into the map and stays valid while tiles is not changed.
    auto it = tiles.find(value);
    return it == tiles.end() ? nullptr : &it->second;
}

bool TileCatalogue::fits_onto(const std::string& written, const std::string& planned) const {
    // The relation is directed: fits_onto(a, b) says nothing about (b, a). A written class with no
    // `fit` line fits onto nothing.
    auto it = fits.find(written);
    return it != fits.end() && it->second.contains(planned);
}

TileCatalogue parse_tiles(std::string_view text, std::string_view file, Diagnostics& out) {
    TileCatalogue cat;
    for_each_statement(text, file, [&](const auto& t, const std::string& where, int) {
        if (t[0] == "sheet") {
            // The size is checked before t[1] and t[2] are read, so `sheet 16` is reported. A
            // later valid `sheet` overwrites an earlier one.
            auto c = t.size() > 2 ? number_of(t[1]) : std::nullopt;
            auto r = t.size() > 2 ? number_of(t[2]) : std::nullopt;
            if (!c || !r) {
                out.push_back({where, "`sheet` needs columns and rows"});
                return;
            }
            cat.sheet_columns = *c;
            cat.sheet_rows = *r;
        } else if (t[0] == "tile") {
            // Needs five tokens: tile VALUE KEY ATTR CLASS. Only the value and the attribute must
            // be numbers; KEY and CLASS may be any word, and tokens past the fifth are ignored.
            auto v = t.size() > 4 ? number_of(t[1]) : std::nullopt;
            auto a = t.size() > 4 ? number_of(t[3]) : std::nullopt;
            if (!v || !a) {
                out.push_back({where, "`tile` needs a value, a key, an attribute and a class"});
                return;
            }
            // The first definition of a value wins; the duplicate line is reported and dropped.
            if (cat.tiles.contains(*v)) {
                out.push_back({where, "cell value " + std::to_string(*v) + " is listed twice"});
                return;
            }
            cat.tiles[*v] = Tile{*v, std::string(t[2]), *a, std::string(t[4])};
        } else if (t[0] == "fit") {
            if (t.size() < 3) {
                out.push_back(
                    {where, "`fit` needs a written class and at least one planned class"});
                return;
            }
            // operator[] creates the set on first use, so several `fit` lines for the same written
            // class add up.
            auto& planned = cat.fits[std::string(t[1])];
            for (std::size_t i = 2; i < t.size(); ++i) planned.insert(std::string(t[i]));
        } else {
            out.push_back({where, "unknown statement `" + std::string(t[0]) + "`"});
        }
    });
    return cat;
}

// ---- Maps --------------------------------------------------------------------------------------

bool EventPosition::has_role(std::string_view kind, int number) const {
    // A negative number matches any number: has_role("exit") is true for `exit 3`, while
    // has_role("exit", 4) is not.
    return std::any_of(roles.begin(), roles.end(), [&](const Role& r) {
        return r.kind == kind && (number < 0 || r.number == number);
    });
}

int MapFile::cell(int mx, int my) const {
    // Example: with origin 12 9 and a 10 x 5 layout, the grid is 34 x 23. cell(12, 9) reads
    // layout[0][0], cell(0, 0) gives the fill value and cell(34, 0) gives 0.
    if (mx < 0 || my < 0 || mx >= width() || my >= height()) return 0;
    const int lx = mx - origin_x;
    const int ly = my - origin_y;
    // The per-row size test means a row shorter than the first shows the fill past its end instead
    // of being read out of bounds.
    if (lx < 0 || ly < 0 || ly >= layout_height() || lx >= static_cast<int>(layout[ly].size())) {
        return fill_value();
    }
    auto it = legend.find(layout[ly][lx]);
    // An unknown character has already been reported by parse_map and reads as 0.
    return it == legend.end() ? 0 : it->second.value;
}

int MapFile::fill_value() const {
    // A fill character that is not in the legend also gives 0; parse_map reports that case.
    if (!fill) return 0;
    auto it = legend.find(*fill);
    return it == legend.end() ? 0 : it->second.value;
}

const EventPosition* MapFile::event(int k) const {
    // Returns the first match. parse_map rejects duplicate K, so a parsed map has at most one
    // match.
    for (const EventPosition& e : events) {
        if (e.k == k) return &e;
    }
    return nullptr;
}

const EntryPoint* MapFile::entry(int k) const {
    for (const EntryPoint& e : entries) {
        if (e.k == k) return &e;
    }
    return nullptr;
}

const Person* MapFile::person(int k) const {
    for (const Person& p : persons) {
        if (p.k == k) return &p;
    }
    return nullptr;
}

MapFile parse_map(std::string_view text, std::string_view file, Diagnostics& out) {
    MapFile m;
    m.file = std::string(file);
    const auto lines = platform::split_lines(text);
    // block decides how each line is read: statements, legend entries, or layout rows until `end`.
    enum class Block { none, legend, layout } block = Block::none;
    bool first_statement = true;
    // These hold the K numbers already taken, so a duplicate is reported and the first one kept.
    std::set<int> seen_events, seen_entries, seen_persons;

    for (std::size_t n = 0; n < lines.size(); ++n) {
        const int line_no = static_cast<int>(n) + 1;
        std::string_view line = lines[n];
        const std::string where = at_line(file, line_no);
        // Inside the legend and the layout every line is data, so "#" can be a legend character.
        if (block == Block::none ? is_comment_or_blank(line) : is_blank(line)) continue;

        // Trailing spaces and tabs are trimmed, so "end " still closes the block. Leading white
        // space, however, stays part of the row data.
        if (block == Block::layout) {
            std::string_view row = line;
            while (!row.empty() && (row.back() == ' ' || row.back() == '\t')) row.remove_suffix(1);
            if (row == "end") {
                block = Block::none;
                continue;
            }
            // layout_line keeps the first row's line for the size diagnostic at the end.
            if (m.layout.empty()) m.layout_line = line_no;
            // The row number in the message is the 0-based index of the new row, so the third row
            // is reported as row 2. A ragged row is still kept.
            if (!m.layout.empty() && row.size() != m.layout[0].size()) {
                out.push_back({where, "ragged layout: row " + std::to_string(m.layout.size()) +
                                          " has " + std::to_string(row.size()) +
                                          " cells, the first row " +
                                          std::to_string(m.layout[0].size())});
            }
            // Only the first unknown character of a row is reported. The row is still stored, and
            // cell() reads 0 there.
            for (std::size_t x = 0; x < row.size(); ++x) {
                if (!m.legend.contains(row[x])) {
                    out.push_back({where, "unknown legend character '" + std::string(1, row[x]) +
                                              "' at column " + std::to_string(x)});
                    break;
                }
            }
            m.layout.emplace_back(row);
            continue;
        }

        const auto t = tool::words_of(line);
        if (block == Block::legend) {
            // t is never empty here, because blank lines were skipped above.
            if (t[0] == "end") {
                block = Block::none;
                continue;
            }
            std::optional<int> value = t.size() > 1 ? number_of(t[1]) : std::nullopt;
            if (t[0].size() != 1 || !value) {
                out.push_back({where, "a legend line is CHAR VALUE"});
                continue;
            }
            const char c = t[0][0];
            // This accepts '!' through '~'. Space, control characters and bytes above 127 fail,
            // whether plain char is signed (they are then negative, so at most ' ') or unsigned
            // (they are then above '~').
            if (c <= ' ' || c > '~') {
                out.push_back({where, "a legend character must be printable ASCII"});
                continue;
            }
            // The first definition of a character wins.
            if (m.legend.contains(c)) {
                out.push_back({where, "legend character '" + std::string(1, c) + "' twice"});
                continue;
            }
            m.legend[c] = LegendEntry{*value, line_no};
            continue;
        }

        const std::string_view verb = t[0];
        // Only the first statement outside the blocks is checked. Even when it is reported, it is
        // still parsed by its verb below.
        if (first_statement && verb != "map") {
            out.push_back({where, "the first statement must be `map N`"});
        }
        first_statement = false;
        // num(i) gives nullopt for a missing token, and each `*num(i)` below is reached only after
        // that num(i) has been checked.
        auto num = [&](std::size_t i) -> std::optional<int> {
            return i < t.size() ? number_of(t[i]) : std::nullopt;
        };
        if (verb == "map") {
            if (!num(1)) {
                out.push_back({where, "`map` needs the map number"});
                continue;
            }
            m.number = *num(1);
            m.number_line = line_no;
        } else if (verb == "name") {
            m.name = rest_after(line, 1);
        } else if (verb == "theme") {
            // A missing or unknown theme leaves the earlier theme in place.
            if (t.size() < 2 || std::find(kThemes.begin(), kThemes.end(), t[1]) == kThemes.end()) {
                out.push_back({where, "unknown theme"});
                continue;
            }
            m.theme = std::string(t[1]);
        } else if (verb == "origin") {
            // An origin wider than the whole grid can never fit (and would overflow the size).
            if (!num(1) || !num(2) || *num(1) < 0 || *num(2) < 0 || *num(1) > kMaxGrid ||
                *num(2) > kMaxGrid) {
                out.push_back(
                    {where, "`origin` needs two numbers from 0 to " + std::to_string(kMaxGrid)});
                continue;
            }
            m.origin_x = *num(1);
            m.origin_y = *num(2);
        } else if (verb == "fill") {
            if (t.size() < 2 || t[1].size() != 1) {
                out.push_back({where, "`fill` needs one legend character"});
                continue;
            }
            m.fill = t[1][0];
            m.fill_line = line_no;
        } else if (verb == "zone") {
            // `zone none` is stored as -1. zone_line is set only when the value is accepted.
            if (t.size() > 1 && t[1] == "none") {
                m.zone = -1;
            } else if (num(1)) {
                m.zone = *num(1);
            } else {
                out.push_back({where, "`zone` needs a number or none"});
                continue;
            }
            m.zone_line = line_no;
        } else if (verb == "music") {
            if (t.size() < 2) {
                out.push_back({where, "`music` needs a file stem or none"});
                continue;
            }
            // `none` stores an empty string, which differs from having no `music` statement at all
            // (nullopt).
            m.music = t[1] == "none" ? std::string() : std::string(t[1]);
            m.music_line = line_no;
        } else if (verb == "legend") {
            block = Block::legend;
        } else if (verb == "layout") {
            if (!m.layout.empty()) out.push_back({where, "a second layout"});
            block = Block::layout;
        } else if (verb == "event") {
            if (!num(1) || !num(2) || !num(3)) {
                out.push_back({where, "`event` needs K X Y"});
                continue;
            }
            // The fields are, in order, k, x, y, roles and line. X and Y are layout coordinates,
            // not map coordinates.
            EventPosition e{*num(1), *num(2), *num(3), {}, line_no};
            if (e.k < 0 || e.k > 100) {
                out.push_back(
                    {where, "event position " + std::to_string(e.k) + " is outside 0..100"});
                continue;
            }
            if (!seen_events.insert(e.k).second) {
                out.push_back({where, "event position " + std::to_string(e.k) + " twice"});
                continue;
            }
            // Roles start at token 4, after `event K X Y`. Whether read_keywords succeeds or not,
            // the event is kept with the roles read before any bad keyword.
            read_keywords(std::span<const RoleKind>(kRoleKinds), t, 4, e.roles, where, out);
            m.events.push_back(std::move(e));
        } else if (verb == "entry") {
            // Syntax is `entry K X Y FACING REASONS...`, so FACING is token 4 and the reasons
            // start at token 5.
            std::optional<int> facing = t.size() > 4 ? facing_of(t[4]) : std::nullopt;
            if (!num(1) || !num(2) || !num(3) || !facing) {
                out.push_back({where, "`entry` needs K X Y FACING"});
                continue;
            }
            EntryPoint e{*num(1), *num(2), *num(3), *facing, {}, line_no};
            if (e.k < 0 || e.k > 32) {
                out.push_back({where, "entry point " + std::to_string(e.k) + " is outside 0..32"});
                continue;
            }
            if (!seen_entries.insert(e.k).second) {
                out.push_back({where, "entry point " + std::to_string(e.k) + " twice"});
                continue;
            }
            read_keywords(std::span<const RoleKind>(kReasonKinds), t, 5, e.reasons, where, out);
            // The list is also empty when the first word after FACING is not a reason keyword.
            if (e.reasons.empty()) {
                out.push_back({where, "entry point " + std::to_string(e.k) +
                                          " does not say why the party is placed there"});
            }
            m.entries.push_back(std::move(e));
        } else if (verb == "person") {
            std::optional<int> facing = t.size() > 4 ? facing_of(t[4]) : std::nullopt;
            // Syntax is `person K fig F FACING X Y`: t[2] must be the literal "fig", and here the
            // position comes last, unlike in `event` and `entry`.
            if (!num(1) || t.size() < 7 || t[2] != "fig" || !num(3) || !facing || !num(5) ||
                !num(6)) {
                out.push_back({where, "`person` needs K fig F FACING X Y"});
                continue;
            }
            // The fields are, in order, k, figure, facing, x, y and line.
            Person p{*num(1), *num(3), *facing, *num(5), *num(6), line_no};
            if (p.k < 0 || p.k > 30) {
                out.push_back({where, "person " + std::to_string(p.k) + " is outside 0..30"});
                continue;
            }
            if (!seen_persons.insert(p.k).second) {
                out.push_back({where, "person " + std::to_string(p.k) + " twice"});
                continue;
            }
            m.persons.push_back(p);
        } else if (verb == "note") {
            m.notes.push_back(rest_after(line, 1));
        } else {
            out.push_back({where, "unknown statement `" + std::string(verb) + "`"});
        }
    }
    // An open block is reported at the last line number, which is 0 for an empty text.
    if (block != Block::none) {
        out.push_back({at_line(file, static_cast<int>(lines.size())),
                       "the file ends inside a block (missing `end`)"});
    }
    // Number 0 counts as absent, so `map 0` also gets this report.
    if (m.number == 0) out.push_back({at_line(file, 1), "no `map N` statement"});
    if (m.layout.empty()) out.push_back({at_line(file, 1), "no layout"});
    // This is checked after the whole file, because `fill` may come before the legend.
    if (m.fill && !m.legend.contains(*m.fill)) {
        out.push_back({at_line(file, m.fill_line),
                       "fill character '" + std::string(1, *m.fill) + "' is not in the legend"});
    }

    // Sizes and positions.
    if (m.width() > kMaxGrid || m.height() > kMaxGrid) {
        // The size counts the origin on both sides: a layout 280 wide with origin x 12 needs 280 +
        // 24 = 304 columns, which is more than 301.
        out.push_back({at_line(file, m.layout_line ? m.layout_line : 1),
                       "the map is " + std::to_string(m.width()) + " x " +
                           std::to_string(m.height()) + " cells with its origin; at most " +
                           std::to_string(kMaxGrid) + " x " + std::to_string(kMaxGrid) + " fit"});
    }
    // Positions are checked against the first row's width, so on a ragged layout a position past
    // the end of a shorter row still passes.
    auto inside = [&](int x, int y) {
        return y >= 0 && y < m.layout_height() && x >= 0 && x < m.layout_width();
    };
    for (const EventPosition& e : m.events) {
        if (!inside(e.x, e.y)) {
            out.push_back({at_line(file, e.line),
                           "event position " + std::to_string(e.k) + " at " + std::to_string(e.x) +
                               " " + std::to_string(e.y) + " is outside the layout"});
        }
    }
    for (const EntryPoint& e : m.entries) {
        if (!inside(e.x, e.y)) {
            out.push_back({at_line(file, e.line),
                           "entry point " + std::to_string(e.k) + " at " + std::to_string(e.x) +
                               " " + std::to_string(e.y) + " is outside the layout"});
        }
    }
    for (const Person& p : m.persons) {
        if (!inside(p.x, p.y)) {
            out.push_back({at_line(file, p.line),
                           "person " + std::to_string(p.k) + " at " + std::to_string(p.x) + " " +
                               std::to_string(p.y) + " is outside the layout"});
        }
    }
    return m;
}

// ---- Progression -------------------------------------------------------------------------------

namespace {

// The argument shapes of the steps: 'n' a number, 'w' a word, '?' an optional number, or a
// literal word that must stand there.
struct StepShape {
    std::string_view verb;
    std::vector<std::string_view> args;
};

// The table is built once, on the first call, as a function-local static.
const std::vector<StepShape>& step_shapes() {
    static const std::vector<StepShape> shapes = {
        {"start", {"n", "n"}},    {"exit", {"n"}},
        {"scene", {"n"}},         {"boss", {"n", "level", "n"}},
        {"set", {"w", "n", "n"}}, {"to", {"n", "n"}},
        {"return", {}},           {"talk", {"n"}},
        {"inspect", {"n"}},       {"treasure", {"n"}},
        {"stage", {"n"}},         {"chip", {}},
        {"warpcount", {"n"}},     {"use", {"w", "?"}},
        {"warp", {"n"}},          {"floor", {"n"}},
        {"ending", {"n"}},
    };
    return shapes;
}

}  // namespace

std::vector<Step> parse_progression(std::string_view text, std::string_view file,
                                    Diagnostics& out) {
    std::vector<Step> steps;
    // Example: "boss 7 level 3" matches the shape n, level, n and gives numbers {7, 3} and no
    // words.
    for_each_statement(text, file, [&](const auto& t, const std::string& where, int line_no) {
        const auto& shapes = step_shapes();
        auto shape = std::find_if(shapes.begin(), shapes.end(),
                                  [&](const StepShape& s) { return s.verb == t[0]; });
        if (shape == shapes.end()) {
            out.push_back({where, "unknown step `" + std::string(t[0]) + "`"});
            return;
        }
        // The fields are, in order, verb, words, numbers and line.
        Step step{std::string(t[0]), {}, {}, line_no};
        bool ok = true;
        std::size_t i = 1;
        for (std::string_view arg : shape->args) {
            // A missing token becomes an empty view, which fails an 'n', a 'w' and a literal word
            // alike.
            std::string_view token = i < t.size() ? t[i] : std::string_view{};
            if (arg == "n" || arg == "?") {
                std::optional<int> v = number_of(token);
                if (!v) {
                    // For an optional number, a missing or non-numeric token ends matching without
                    // a fault; it is the last argument of its shape.
                    if (arg == "?") break;
                    ok = false;
                    break;
                }
                step.numbers.push_back(*v);
            } else if (arg == "w") {
                // A word must not read as a number, so `set 5 1 2` is rejected.
                if (token.empty() || number_of(token)) {
                    ok = false;
                    break;
                }
                step.words.emplace_back(token);
            } else if (token != arg) {
                ok = false;
                break;
            }
            // Tokens past the shape are ignored.
            ++i;
        }
        if (!ok) {
            std::string shape_text;
            for (std::string_view arg : shape->args) {
                shape_text += " ";
                // This builds the usage text from the shape, so for `boss` the message reads
                // "`boss` is written N level N".
                shape_text += arg == "n" ? "N" : arg == "w" ? "WORD" : arg == "?" ? "[N]" : arg;
            }
            out.push_back({where, "`" + step.verb + "` is written" + shape_text});
            return;
        }
        // Only steps that match their whole shape are kept.
        steps.push_back(std::move(step));
    });
    return steps;
}

// ---- The directory -----------------------------------------------------------------------------

const MapFile* World::map(int number) const {
    // Gives nullptr for a number whose map file was not read.
    auto it = maps.find(number);
    return it == maps.end() ? nullptr : &it->second;
}

World read_world(const std::filesystem::path& dir, Diagnostics& out,
                 const std::filesystem::path& tiles_file) {
    World w;
    w.dir = dir;
    // An empty tiles_file means the default file. Diagnostics still name "tiles.txt" even when
    // another file is read.
    const std::filesystem::path tiles = tiles_file.empty() ? dir / "tiles.txt" : tiles_file;
    if (auto text = tool::read_file(tiles)) {
        w.tiles = parse_tiles(*text, "tiles.txt", out);
    } else {
        out.push_back({tiles.string(), "cannot read the tile catalogue"});
    }
    // A map file that cannot be read is skipped without a diagnostic, so maps holds only the files
    // that were read.
    for (int n = 1; n <= kMapCount; ++n) {
        const std::string name = map_file_name(n);
        if (auto text = tool::read_file(dir / name)) {
            MapFile m = parse_map(*text, name, out);
            // The number in the file name wins: a different `map N` is reported at its line and
            // then overwritten. Number 0 was already reported by parse_map.
            if (m.number != 0 && m.number != n) {
                out.push_back({at_line(name, m.number_line),
                               "the file says `map " + std::to_string(m.number) + "`"});
            }
            m.number = n;
            w.maps.emplace(n, std::move(m));
        }
    }
    // A missing progression.txt is not reported. has_progression then stays false, which tells an
    // absent walkthrough apart from an empty one.
    if (auto text = tool::read_file(dir / "progression.txt")) {
        w.progression = parse_progression(*text, "progression.txt", out);
        w.has_progression = true;
    }
    return w;
}

}  // namespace world
