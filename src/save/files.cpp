// The save file: the hero's name, then 416 code lines in a fixed order.
#include <limits>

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

constexpr int kSplit = 9000;  // 32-bit values are saved as value \ 9000 and value mod 9000
constexpr int kAny = std::numeric_limits<int>::min();

// The saved part of the game in file order, after the name line. The visitor sees every value
// with the range a loaded value must lie in (values that index the game's tables), or kAny.
//   number(int& v, lo, hi)  one code line
//   split(int& v)           two code lines: v \ 9000, v mod 9000
template <typename Visitor>
void save_layout(Game& g, Visitor& v) {
    party::PartyState& p = g.party;
    field::FieldState& f = g.field;
    for (std::size_t m = 0; m < 4; ++m) {
        v.number(p.hp[m], kAny, kAny);
        v.number(p.max_hp[m], kAny, kAny);
        v.number(p.mp[m], kAny, kAny);
        v.number(p.max_mp[m], kAny, kAny);
        v.number(p.attack[m], kAny, kAny);
        v.number(p.defence[m], kAny, kAny);
        v.number(p.agility[m], kAny, kAny);
        v.number(p.condition[m], 0, 7);
        v.number(p.level[m], 1, 64);
        v.split(p.experience[m]);
        v.split(p.next_level_exp[m]);
        v.number(p.weapon[m], 0, 13);
        v.number(p.armour[m], 0, 9);
        v.number(p.accessory[m], 0, 8);
        v.number(p.magic_count[m], 0, 8);
    }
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
    for (int i = 0; i <= 40; ++i) v.number(f.map_flags[static_cast<std::size_t>(i)], kAny, kAny);
    for (int i = 0; i <= 190; ++i) {
        v.number(p.treasure_opened[static_cast<std::size_t>(i)], kAny, kAny);
    }
    for (int& item : p.item_box) v.number(item, 0, 46);
    v.number(p.warp_count, 0, 10);
    v.number(p.chips_seen, kAny, kAny);
    for (int& flag : p.valuable_flags) v.number(flag, kAny, kAny);
    for (int i = 0; i <= 7; ++i) v.number(f.story_flags2[static_cast<std::size_t>(i)], kAny, kAny);
    for (int& flag : f.story_flags3) v.number(flag, kAny, kAny);
    for (int& flag : p.picture_flags) v.number(flag, kAny, kAny);
    for (int i = 0; i <= 33; ++i) v.number(f.story_flags[static_cast<std::size_t>(i)], kAny, kAny);
}

struct Writer {
    LineWriter& out;
    void number(int& value, int, int) { セーブデーター出力(out, value); }
    void split(int& value) {
        セーブデーター出力(out, value / kSplit);
        セーブデーター出力(out, value % kSplit);
    }
};

// Reads the values in order; with apply false it only checks that the file holds them all.
struct Reader {
    LineReader& in;
    bool apply;
    bool ok = true;
    bool read(int& value) {
        if (!ok) return false;
        if (!セーブデーター入力(in, value)) ok = false;
        return ok;
    }
    void number(int& target, int lo, int hi) {
        int value = 0;
        if (!read(value)) return;
        if (lo != kAny && (value < lo || value > hi)) {
            ok = false;
            return;
        }
        if (apply) target = value;
    }
    void split(int& target) {
        int high = 0, low = 0;
        if (!read(high) || !read(low)) return;
        if (apply) target = low + kSplit * high;
    }
};

// Notes the values of two fields as a check read passes them.
struct Peek {
    Reader reader;
    const int* level_field;
    const int* map_field;
    int level = 0, map = 0;
    void number(int& target, int lo, int hi) {
        int before = target;
        reader.apply = true;
        reader.number(target, lo, hi);
        if (&target == level_field) level = target;
        if (&target == map_field) map = target;
        target = before;
    }
    void split(int& target) {
        int before = target;
        reader.apply = true;
        reader.split(target);
        target = before;
    }
};

// Reads a save file's bytes through the layout; the name comes back in name.
bool read_save(Game& g, std::string_view bytes, bool apply, std::string& name) {
    LineReader in(bytes);
    const auto first = in.text();
    if (!first || first->empty()) return false;
    name = *first;
    Reader r{in, apply};
    save_layout(g, r);
    return r.ok;
}

// A loaded game inherits nothing of the session's flags beyond what the file holds.
void clear_unsaved_flags(Game& g) {
    field::FieldState& f = g.field;
    std::fill(f.map_flags.begin() + 41, f.map_flags.end(), 0);
    std::fill(f.story_flags.begin() + 34, f.story_flags.end(), 0);
    std::fill(f.story_flags2.begin() + 8, f.story_flags2.end(), 0);
    std::fill(g.party.treasure_opened.begin() + 191, g.party.treasure_opened.end(), 0);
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
    Writer w{out};
    save_layout(g, w);
    return g.folder.write_bytes(ファイル名, out.bytes());
}

bool save_file_readable(Game& g, std::string_view ファイル名) {
    const auto bytes = g.folder.read_bytes(ファイル名);
    std::string name;
    return bytes && read_save(g, *bytes, false, name);
}

bool slot_summary(Game& g, std::string_view ファイル名, int& level, int& map) {
    const auto bytes = g.folder.read_bytes(ファイル名);
    if (!bytes) return false;
    LineReader in(*bytes);
    const auto first = in.text();
    if (!first || first->empty()) return false;
    Peek peek{Reader{in, false}, &g.party.level[0], &g.field.current_map};
    save_layout(g, peek);
    if (!peek.reader.ok) return false;
    level = peek.level;
    map = peek.map;
    return true;
}

bool fileload(Game& g, std::string_view ファイル名) {
    const auto bytes = g.folder.read_bytes(ファイル名);
    std::string name;
    if (!bytes || !read_save(g, *bytes, false, name)) return false;
    read_save(g, *bytes, true, name);
    clear_unsaved_flags(g);
    g.party.member_name[0] = name;
    g.gfx.text_names[0] = name;
    return true;
}

void セーブファイル展開(Game& g) {
    const std::string name = slot_file_name(g, g.save.file_cursor);
    frame::総合(g, 0);
    if (!fileload(g, name)) {
        // The file changed since it was chosen: back to the file screen with the refusal.
        sound::Soundpl(g, 2);
        dialogue::文章表示上2(g, "このファイルは読み込めません。");
        g.dialogue.select_context = 5 + g.save.file_list_mode;
        party::アイテム一覧(g);
        frame::総合(g, 3);
        return;
    }
    field::マップ展開(g, g.field.current_map, -1, 0, -1);
    g.field.facing = 2;
    field::mapdisp3(g);
}

}  // namespace save
