// The map files and the set-up of a map.
//
// Each map N has four files in "map\data\": the map file "mapN." (a header and one line of
// two-character codes per row), the event file "eventN.mdt" (the map number and the event
// positions), the entry-point file "st_posN.mdt" and the character-set file "chr_setN.mdt". The
// shared attribute file "map\attr." gives the walking attribute of every cell value.
//
// The map and attribute files are read as bytes, line by line, and their lines are never trimmed:
// a code whose first character is a space is an ordinary small number. The .mdt files are text:
// fields separated by commas or line ends, a text field optionally in double quotes.
//
// A missing file, a count beyond its table, a size beyond the 301 x 301 grid, a position outside
// the map, a figure past the people sheet or a field that is not what it should be stops the game
// with a GameError naming the file and the line.
#include <algorithm>
#include <charconv>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "field/character_maps.h"
#include "field/field.h"
#include "field/number_code.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "platform/text.h"
#include "sound/sound.h"

namespace field {

namespace {

const std::string kDataFolder = "map\\data\\";
constexpr int kTile = 32;  // a figure of the people sheet is one cell
const std::string kAttrFile = "map\\attr.";

[[noreturn]] void fail(std::string_view file, int line, const std::string& what) {
    std::string message(file);
    if (line > 0) message += ", line " + std::to_string(line);
    throw GameError(message + ": " + what);
}

// The lines of a byte file: split at "\n", one "\r" before it dropped, nothing else touched.
std::vector<std::string> byte_lines(const Game& g, const std::string& file) {
    const auto bytes = g.folder.read_bytes(file);
    if (!bytes) fail(file, 0, "file missing or unreadable");
    std::vector<std::string> lines;
    for (const std::string_view line : platform::split_lines(*bytes)) lines.emplace_back(line);
    return lines;
}

// Every character of a code is 32..128; anything else means the file is not a code file.
void check_code_chars(std::string_view text, std::string_view file, int line) {
    for (const char c : text) {
        const int v = static_cast<unsigned char>(c);
        if (v < 32 || v > 128) {
            fail(file, line,
                 "a number code holds the byte " + std::to_string(v) + ", outside 32..128");
        }
    }
}

// The code at character positions 2k + 1 and 2k + 2 (counted from 1): clipped at the line's end,
// so a code cut to one character uses it for both digits and a missing code is 0.
int code_at(std::string_view line, std::size_t k) {
    const std::size_t at = 2 * k;
    if (at >= line.size()) return 0;
    return field::データTO数値(line.substr(at, 2));
}

// The fields of an .mdt text file, read one after another.
class FieldReader {
  public:
    FieldReader(const Game& g, std::string file) : file_(std::move(file)) {
        const auto text = g.folder.read_text(file_);
        if (!text) fail(file_, 0, "file missing or unreadable");
        split(*text);
    }

    std::string text(const char* what) {
        if (next_ >= fields_.size()) fail(file_, last_line(), std::string("ends before ") + what);
        return fields_[next_++].text;
    }

    int number(const char* what) {
        if (next_ >= fields_.size()) fail(file_, last_line(), std::string("ends before ") + what);
        const Field& f = fields_[next_++];
        int v = 0;
        const char* b = f.text.data();
        const char* e = b + f.text.size();
        if (b != e && *b == '+') ++b;
        const auto [end, ec] = std::from_chars(b, e, v);
        if (f.quoted || b == e || ec != std::errc() || end != e) {
            fail(file_, f.line,
                 std::string("expected a number for ") + what + ", found \"" + f.text + "\"");
        }
        return v;
    }

    int count(const char* what, int most) {
        const int line = line_of_next();
        const int n = number(what);
        if (n < 0 || n > most) {
            fail(file_, line,
                 std::string(what) + " " + std::to_string(n) + " outside 0.." +
                     std::to_string(most));
        }
        return n;
    }

    int line_of_next() const { return next_ < fields_.size() ? fields_[next_].line : last_line(); }

    // A cell of the map: x in 0..width - 1 and y in 0..height - 1 of the map file just read.
    std::pair<int, int> cell(const FieldState& f, const char* what) {
        const int line = line_of_next();
        const int x = number(what);
        const int y = number(what);
        if (x < 0 || y < 0 || x >= f.map_width || y >= f.map_height) {
            fail(file_, line,
                 std::string(what) + " (" + std::to_string(x) + ", " + std::to_string(y) +
                     ") outside the map's " + std::to_string(f.map_width) + " x " +
                     std::to_string(f.map_height) + " cells");
        }
        return {x, y};
    }

  private:
    struct Field {
        std::string text;
        int line;
        bool quoted;
    };

    int last_line() const { return fields_.empty() ? 1 : fields_.back().line; }

    static std::string trimmed(std::string_view s) {
        const auto b = s.find_first_not_of(" \t");
        if (b == std::string_view::npos) return {};
        const auto e = s.find_last_not_of(" \t");
        return std::string(s.substr(b, e - b + 1));
    }

    void split(const std::string& text) {
        int line = 0;
        for (const std::string_view l : platform::split_lines(text)) {
            ++line;
            if (!trimmed(l).empty()) split_line(l, line);
        }
    }

    void split_line(std::string_view l, int line) {
        std::size_t i = 0;
        while (true) {
            while (i < l.size() && (l[i] == ' ' || l[i] == '\t')) ++i;
            if (i < l.size() && l[i] == '"') {
                const std::size_t close = l.find('"', i + 1);
                const std::size_t stop = close == std::string_view::npos ? l.size() : close;
                fields_.push_back({std::string(l.substr(i + 1, stop - i - 1)), line, true});
                i = stop == l.size() ? l.size() : stop + 1;
                const std::size_t comma = l.find(',', i);
                if (comma == std::string_view::npos) return;
                i = comma + 1;
            } else {
                const std::size_t comma = l.find(',', i);
                const std::size_t stop = comma == std::string_view::npos ? l.size() : comma;
                fields_.push_back({trimmed(l.substr(i, stop - i)), line, false});
                if (comma == std::string_view::npos) return;
                i = comma + 1;
            }
            if (i >= l.size()) return;  // a comma at the end of a line closes nothing more
        }
    }

    std::string file_;
    std::vector<Field> fields_;
    std::size_t next_ = 0;
};

}  // namespace

void マップデータ読み込み(Game& g, std::string_view マップファイル名) {
    FieldState& f = g.field;
    const std::string file = kDataFolder + std::string(マップファイル名);
    const std::vector<std::string> lines = byte_lines(g, file);
    std::fill(f.map_cells.begin(), f.map_cells.end(), 0);
    if (lines.empty() || lines[0].size() < 6) fail(file, 1, "the header needs three codes");
    const std::string_view header(lines[0].data(), 6);
    check_code_chars(header, file, 1);
    f.map_header0 = code_at(header, 0);
    const int width = code_at(header, 1);
    const int height = code_at(header, 2);
    if (width > kGridSize || height > kGridSize) {
        fail(file, 1,
             "map size " + std::to_string(width) + " x " + std::to_string(height) + " beyond " +
                 std::to_string(kGridSize) + " x " + std::to_string(kGridSize));
    }
    f.map_width = width;
    f.map_height = height;
    for (int y = 0; y < height; ++y) {
        const int line_no = y + 2;
        if (static_cast<std::size_t>(y + 1) >= lines.size()) {
            fail(file, line_no, "the file ends before row " + std::to_string(y));
        }
        std::string_view row = lines[static_cast<std::size_t>(y + 1)];
        if (row.size() > static_cast<std::size_t>(2 * width)) row = row.substr(0, 2 * width);
        check_code_chars(row, file, line_no);
        for (int x = 0; x < width; ++x) f.set_cell(x, y, code_at(row, static_cast<std::size_t>(x)));
    }
}

std::optional<MapSize> map_file_size(const Game& g, int マップID) {
    const auto bytes = g.folder.read_bytes(kDataFolder + "map" + std::to_string(マップID) + ".");
    if (!bytes) return std::nullopt;
    const std::vector<std::string_view> lines = platform::split_lines(*bytes);
    if (lines.empty() || lines[0].size() < 6) return std::nullopt;
    const std::string_view header = lines[0].substr(0, 6);
    for (const char c : header) {
        const int v = static_cast<unsigned char>(c);
        if (v < 32 || v > 128) return std::nullopt;
    }
    const MapSize size{code_at(header, 1), code_at(header, 2)};
    if (size.width < 0 || size.height < 0 || size.width > kGridSize || size.height > kGridSize) {
        return std::nullopt;
    }
    return size;
}

void マップイベント発生位置読み込み(Game& g, std::string_view マップイベント発生プレイス名) {
    FieldState& f = g.field;
    const std::string file = kDataFolder + std::string(マップイベント発生プレイス名);
    FieldReader in(g, file);
    f.event_x.fill(0);
    f.event_y.fill(0);
    const int map_line = in.line_of_next();
    const int map = in.number("the map number");
    if (map < 1 || map > 124) {
        fail(file, map_line, "map number " + std::to_string(map) + " outside 1..124");
    }
    f.current_map = map;
    f.event_count = in.count("the count of event positions", kEventCount);
    for (int k = 0; k < f.event_count; ++k) {
        in.text("an event label");
        std::tie(f.event_x[static_cast<std::size_t>(k)], f.event_y[static_cast<std::size_t>(k)]) =
            in.cell(f, "an event position");
    }
}

void スタート読み込み(Game& g, std::string_view fln3) {
    FieldState& f = g.field;
    const std::string file = kDataFolder + std::string(fln3);
    FieldReader in(g, file);
    f.start_x.fill(0);
    f.start_y.fill(0);
    f.start_count = in.count("the count of entry points", kStartCount);
    for (int k = 0; k < f.start_count; ++k) {
        in.text("an entry label");
        std::tie(f.start_x[static_cast<std::size_t>(k)], f.start_y[static_cast<std::size_t>(k)]) =
            in.cell(f, "an entry point");
    }
    fin_prces(g);
}

void load_map_characters(Game& g, std::string_view file_name) {
    FieldState& f = g.field;
    キャラ出現設定M(g);
    // Nobody of the last map stays behind, even on a map whose people a flag shows later.
    f.npc_count = 0;
    f.npc_visible.fill(0);
    f.npc_x.fill(0);
    f.npc_y.fill(0);
    f.npc_dir.fill(0);
    if (f.has_npcs != 0) {
        const std::string file = kDataFolder + std::string(file_name);
        FieldReader in(g, file);
        // The people sheet holds one figure a row of 32 pixels.
        const int sheet_rows =
            std::min(g.gfx.s.Chr_p2.pixel_height(), g.gfx.s.Chr_p2m.pixel_height()) / kTile;
        f.npc_count = in.count("the count of map characters", kNpcCount);
        for (int k = 0; k < f.npc_count; ++k) {
            const auto i = static_cast<std::size_t>(k);
            f.npc_visible[i] = 1;
            in.text("a character label");
            const int row_line = in.line_of_next();
            f.npc_row[i] = in.number("a character's sheet row");
            f.npc_dir[i] = in.number("a character's facing");
            if (f.npc_row[i] < 0 || f.npc_row[i] >= sheet_rows) {
                fail(file, row_line,
                     "a character's sheet row " + std::to_string(f.npc_row[i]) +
                         " outside the people sheet's rows 0.." + std::to_string(sheet_rows - 1));
            }
            if (f.npc_dir[i] < 0 || f.npc_dir[i] > 3) {
                fail(file, row_line,
                     "a character's facing " + std::to_string(f.npc_dir[i]) + " outside 0..3");
            }
            std::tie(f.npc_x[i], f.npc_y[i]) = in.cell(f, "a character's cell");
        }
        キャラM除去(g);
    }
    fin_prces(g);
}

void load_map_set(Game& g, std::string_view map_file, std::string_view event_file,
                  std::string_view entry_file, std::string_view character_file) {
    マップデータ読み込み(g, map_file);
    マップイベント発生位置読み込み(g, event_file);
    スタート読み込み(g, entry_file);
    load_map_characters(g, character_file);
}

void マップ展開(Game& g, int マップID, int 主人公出現位置, int 音楽ID, int 透明固定) {
    FieldState& f = g.field;
    const std::string n = std::to_string(マップID);
    load_map_set(g, "map" + n + ".", "event" + n + ".mdt", "st_pos" + n + ".mdt",
                 "chr_set" + n + ".mdt");
    f.gravity_jump = 0;
    if (透明固定 == 0 && f.invisible == 1 && 音楽ID == -1) {
        // The invisibility piece gives way to the map's own music.
        f.invisible = 0;
        sound::f_bgm(g, f.current_map);
    } else {
        if (透明固定 == 0) f.invisible = 0;
        if (音楽ID == 0) sound::f_bgm(g, f.current_map);
        if (音楽ID >= 1) sound::f_bgm(g, 音楽ID);
    }
    if (主人公出現位置 != -1) f.entry_index = 主人公出現位置;
}

void キャラ出現設定M(Game& g) {
    FieldState& f = g.field;
    f.has_npcs = 0;
    for (const CharacterMap& row : character_maps()) {
        if (row.map == f.current_map && holds(g, row.shown)) f.has_npcs = 1;
    }
}

void キャラM除去(Game& g) {
    FieldState& f = g.field;
    for (const CharacterRemoval& row : character_removals()) {
        if (row.map == f.current_map && holds(g, row.when)) f.npc_visible[0] = 0;
    }
}

void マップ属性read(Game& g) {
    FieldState& f = g.field;
    const std::vector<std::string> lines = byte_lines(g, kAttrFile);
    if (lines.empty()) fail(kAttrFile, 1, "the file is empty");
    check_code_chars(lines[0], kAttrFile, 1);
    const int count = field::データTO数値(lines[0]);
    if (count > kAttrCount) {
        fail(kAttrFile, 1,
             "count " + std::to_string(count) + " beyond " + std::to_string(kAttrCount));
    }
    f.tile_attr.fill(0);
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i + 1);
        if (at >= lines.size())
            fail(kAttrFile, i + 2, "the file ends before the attribute of " + std::to_string(i));
        check_code_chars(lines[at], kAttrFile, i + 2);
        f.tile_attr[static_cast<std::size_t>(i)] = field::データTO数値(lines[at]);
    }
}

void マップ復帰1(Game& g, int マップ自動更新SW) {
    frame::総合(g, frame::GameMode::idle);
    if (マップ自動更新SW == 1) {
        マップイベント更新(g);
    } else if (マップ自動更新SW == 2) {
        fin_prces(g);
    }
    g.gfx.s.msgbx.visible = false;
    g.frame.after_key_action = frame::AfterKey::next_step;
    frame::総合(g, frame::GameMode::field);
}

}  // namespace field
