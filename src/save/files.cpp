// The save file: the hero's name, then 416 code lines in a fixed order.
#include <optional>
#include <string>

#include "dialogue/messages.h"
#include "field/field.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "party/party.h"
#include "save/lines.h"
#include "save/save.h"
#include "sound/sound.h"

namespace save {

namespace {

using field::FlagTable;

// The saved part of the game in file order, after the name line, through a value visitor (see
// save/lines.h): every value with the range a loaded value must lie in (values that index the
// game's tables), or kAny.
template <typename Visitor>
void save_layout(Game& g, Visitor& v) {
    party::PartyState& p = g.party;
    field::FieldState& f = g.field;
    member_block(p, v);
    v.split(p.money);
    v.number(p.party_size, 1, 4);
    v.number(f.dive, 0, 2);
    v.number(f.invisible, 0, 1);
    v.number(f.wall_walk, 0, 2);
    v.number(p.chip_count, kAny, kAny);
    v.number(f.current_map, 1, party::kPlaces);
    v.number(f.hero_x, 0, 300);
    v.number(f.hero_y, 0, 300);
    v.number(p.secret_stage, 0, 7);
    v.number(f.lever_timer, kAny, kAny);
    flag_block(g.progress, FlagTable::map, v);
    flag_block(g.progress, FlagTable::treasure, v);
    for (int& item : p.item_box) v.number(item, 0, 46);
    v.number(p.warp_count, 0, 10);
    v.number(p.chips_seen, kAny, kAny);
    flag_block(g.progress, FlagTable::valuable, v);
    flag_block(g.progress, FlagTable::story2, v);
    flag_block(g.progress, FlagTable::story3, v);
    flag_block(g.progress, FlagTable::picture, v);
    flag_block(g.progress, FlagTable::story, v);
}

// Reads the layout into scratch values, leaving the game as it is: whether the file holds every
// value within its range, and member 0's level, the map and the hero's cell on the way.
struct Check {
    ValueReader reader;
    const Game& game;
    int level = 0, map = 0, x = 0, y = 0;
    void number(int& field, int lo, int hi) {
        int value = 0;
        reader.number(value, lo, hi);
        if (&field == &game.party.level[0]) level = value;
        if (&field == &game.field.current_map) map = value;
        if (&field == &game.field.hero_x) x = value;
        if (&field == &game.field.hero_y) y = value;
    }
    void split(int&) {
        int value = 0;
        reader.split(value);
    }
};

// The name line of a save file; nothing when it is missing, empty or not Shift-JIS.
std::optional<std::string> read_name(LineReader& in) {
    auto name = in.text();
    if (!name || name->empty()) return std::nullopt;
    return name;
}

// Checks a save file's bytes whole without touching the game; level and map are set only when
// the file would load. The hero must stand inside the map the file names: when that map's file
// gives its size, a cell outside it refuses the file (a missing or unreadable map file is the
// game folder's fault, reported when the map is set up).
bool check_save(Game& g, std::string_view bytes, int& level, int& map) {
    LineReader in(bytes);
    if (!read_name(in)) return false;
    Check check{ValueReader{in}, g};
    save_layout(g, check);
    if (!check.reader.ok) return false;
    if (const auto size = field::map_file_size(g, check.map);
        size && (check.x >= size->width || check.y >= size->height)) {
        return false;
    }
    level = check.level;
    map = check.map;
    return true;
}

}  // namespace

const std::string& ファイル名ID変換(Game& g, int 変換数値) {
    g.save.id_text = std::to_string(変換数値);
    return g.save.id_text;
}

std::string slot_file_name(Game& g, int slot) {
    return "Save" + ファイル名ID変換(g, slot + 1);
}

bool filesave(Game& g, std::string_view ファイル名) {
    LineWriter out;
    if (!out.text(g.party.member_name[0])) return false;
    ValueWriter w{out};
    save_layout(g, w);
    return g.folder.write_bytes(ファイル名, out.bytes());
}

bool save_file_readable(Game& g, std::string_view ファイル名) {
    int level = 0, map = 0;
    return slot_summary(g, ファイル名, level, map);
}

bool slot_summary(Game& g, std::string_view ファイル名, int& level, int& map) {
    const auto bytes = g.folder.read_bytes(ファイル名);
    return bytes && check_save(g, *bytes, level, map);
}

bool fileload(Game& g, std::string_view ファイル名) {
    const auto bytes = g.folder.read_bytes(ファイル名);
    int level = 0, map = 0;
    if (!bytes || !check_save(g, *bytes, level, map)) return false;
    LineReader in(*bytes);
    const std::string name = *read_name(in);
    ValueReader r{in};
    save_layout(g, r);
    // A loaded game inherits nothing of the session's flags beyond what the file holds.
    clear_unsaved_flags(g.progress);
    g.party.member_name[0] = name;
    g.gfx.text_names[0] = name;
    return true;
}

void セーブファイル展開(Game& g) {
    const std::string name = slot_file_name(g, g.save.file_cursor);
    frame::総合(g, frame::GameMode::idle);
    if (!fileload(g, name)) {
        // The file changed since it was chosen: back to the file screen with the refusal.
        sound::Soundpl(g, 2);
        dialogue::文章表示上2(g, "このファイルは読み込めません。");
        g.dialogue.select_context = dialogue::MenuContext::title_files + g.save.file_list_mode;
        frame::アイテム一覧(g);
        frame::総合(g, frame::GameMode::menu);
        return;
    }
    field::マップ展開(g, g.field.current_map, -1, 0, -1);
    g.field.facing = 2;
    field::mapdisp3(g);
}

}  // namespace save
