#include "readers.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>

#include "app/driver.h"
#include "app/headless.h"
#include "field/character_maps.h"
#include "field/field.h"
#include "gfx/compose.h"
#include "gfx/font.h"
#include "platform/game_folder.h"
#include "platform/surface.h"
#include "save/save.h"
#include "world_files.h"

namespace fuzzing {

namespace fs = std::filesystem;

Harness::Harness() {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("felmora-fuzz-" + std::to_string(rd()));
    fs::create_directories(dir_);
}

Harness::~Harness() {
    game_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

app::HeadlessGame& Harness::game() {
    if (!game_) game_ = std::make_unique<app::HeadlessGame>(dir_);
    return *game_;
}

void Harness::put(std::string_view game_name, std::string_view bytes) {
    // Written in place (the game's own write syncs the disk twice, which would slow every input
    // down). A reader must see exactly these bytes: a failed write would fuzz the last input again.
    const auto path = platform::GameFolder(dir_).resolve(game_name);
    if (!path) std::abort();
    fs::create_directories(path->parent_path());
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) std::abort();
}

namespace {

// Runs a reader that stops the game on a malformed file; the refusal's message is kept.
template <typename Read>
Outcome stopping(Read read) {
    try {
        read();
        return {true, {}};
    } catch (const GameError& e) {
        return {false, e.what()};
    }
}

// ---- The map files -------------------------------------------------------------------------

Outcome read_map(Harness& h, std::string_view bytes) {
    h.put("map\\data\\map1.", bytes);
    return stopping([&] { field::マップデータ読み込み(h.game().game, "map1."); });
}

// The game reads a map's events, entry points and people after the map itself, whose size they
// must lie within: here every map is the largest the grid holds.
Game& with_largest_map(Harness& h) {
    Game& g = h.game().game;
    g.field.map_width = g.field.map_height = 301;
    return g;
}

Outcome read_event(Harness& h, std::string_view bytes) {
    h.put("map\\data\\event1.mdt", bytes);
    Game& g = with_largest_map(h);
    return stopping([&] { field::マップイベント発生位置読み込み(g, "event1.mdt"); });
}

Outcome read_entry(Harness& h, std::string_view bytes) {
    h.put("map\\data\\st_pos1.mdt", bytes);
    Game& g = with_largest_map(h);
    g.field.current_map = 1;
    return stopping([&] { field::スタート読み込み(g, "st_pos1.mdt"); });
}

// The first map whose people are shown on a new game: the character-set file is opened only
// for a map that shows people.
int map_with_people(Game& g) {
    for (const field::CharacterMap& row : field::character_maps()) {
        g.field.current_map = row.map;
        field::キャラ出現設定M(g);
        if (g.field.has_npcs != 0) return row.map;
    }
    std::abort();  // no map shows people: this target would test nothing
}

Outcome read_characters(Harness& h, std::string_view bytes) {
    h.put("map\\data\\chr_set.mdt", bytes);
    Game& g = with_largest_map(h);
    static const int map = map_with_people(g);
    g.field.current_map = map;
    // The people sheet as the game's is: 24 figures of 32 x 32 over 4 columns.
    for (platform::Surface* sheet : {&g.gfx.s.Chr_p2, &g.gfx.s.Chr_p2m}) {
        if (sheet->pixel_height() != 768) sheet->resize(128, 768);
    }
    return stopping([&] { field::load_map_characters(g, "chr_set.mdt"); });
}

Outcome read_attr(Harness& h, std::string_view bytes) {
    h.put("map\\attr.", bytes);
    return stopping([&] { field::マップ属性read(h.game().game); });
}

// ---- The font and the pictures -------------------------------------------------------------

Outcome read_word_t(Harness& h, std::string_view bytes) {
    h.put("font\\word_t.", bytes);
    return stopping([&] { gfx::read_font_table(h.game().game); });
}

Outcome read_bmp(Harness& h, std::string_view bytes) {
    h.put("graphic\\picture.bmp", bytes);
    // A sheet that takes the picture's size, as the scene pictures' buffer does.
    platform::Surface sheet("sheet", 32, 32, 0);
    sheet.auto_size = true;
    return stopping([&] { gfx::load_picture(h.game().game, sheet, "graphic\\picture.bmp"); });
}

// ---- The player's files --------------------------------------------------------------------

Outcome read_save(Harness& h, std::string_view bytes) {
    h.put("Save1", bytes);
    Game& g = h.game().game;
    int level = 0, map = 0;
    const bool listed = save::slot_summary(g, "Save1", level, map);
    const bool loaded = save::fileload(g, "Save1");
    if (listed != loaded) std::abort();  // the list and the load must agree on every file
    return {loaded, {}};
}

Outcome read_savelist(Harness& h, std::string_view bytes) {
    h.put("Savelist.", bytes);
    Game& g = h.game().game;
    const bool ok = save::セーブ一覧読み込み(g);
    // The rows the file screen shows from the list.
    for (int row = 0; row < 5; ++row) save::file_row_text(g, row);
    return {ok, {}};
}

Outcome read_system(Harness& h, std::string_view bytes) {
    h.put("System.", bytes);
    Game& g = h.game().game;
    const bool ok = save::システムファイル読み込み(g);
    if (ok) save::accepted_speed(g.save.speed_read);
    return {ok, {}};
}

Outcome read_fontcfg(Harness& h, std::string_view bytes) {
    h.put("fontcfg.txt", bytes);
    return {save::フォント設定読み込み(h.game().game), {}};
}

Outcome read_nextgame(Harness& h, std::string_view bytes) {
    h.put("nextgame.", bytes);
    Game& g = h.game().game;
    save::継続ファイル読込(g);
    // A new game takes the party over.
    if (g.save.continue_mode == 1) save::ファイル初期化(g);
    return {g.save.continue_mode == 1, {}};
}

// ---- The tools' world description and the driver's scripts -----------------------------------

Outcome world_outcome(const world::Diagnostics& diags) {
    for (const world::Diagnostic& d : diags) {
        if (!d.warning) return {false, d.print()};
    }
    return {true, {}};
}

Outcome read_world_tiles(Harness&, std::string_view bytes) {
    world::Diagnostics diags;
    world::parse_tiles(bytes, "tiles.txt", diags);
    return world_outcome(diags);
}

Outcome read_world_map(Harness&, std::string_view bytes) {
    world::Diagnostics diags;
    const world::MapFile map = world::parse_map(bytes, "map001.txt", diags);
    // What the map builder and the checker ask of a parsed map.
    for (int y = -1; y <= map.height(); ++y) {
        for (int x = -1; x <= map.width(); ++x) map.cell(x, y);
    }
    return world_outcome(diags);
}

Outcome read_world_progression(Harness&, std::string_view bytes) {
    world::Diagnostics diags;
    world::parse_progression(bytes, "progression.txt", diags);
    return world_outcome(diags);
}

Outcome read_script(Harness&, std::string_view bytes) {
    app::ScriptError error;
    if (app::parse_script(bytes, error)) return {true, {}};
    return {false, "line " + std::to_string(error.line) + ": " + error.message};
}

constexpr Reader kReaders[] = {
    {"map", "map\\data\\map1.", read_map},
    {"event", "map\\data\\event1.mdt", read_event},
    {"entry", "map\\data\\st_pos1.mdt", read_entry},
    {"characters", "map\\data\\chr_set.mdt", read_characters},
    {"attr", "map\\attr.", read_attr},
    {"word_t", "font/word_t", read_word_t},
    {"bmp", "graphic\\picture.bmp", read_bmp},
    {"save", "", read_save},
    {"savelist", "", read_savelist},
    {"system", "", read_system},
    {"fontcfg", "", read_fontcfg},
    {"nextgame", "", read_nextgame},
    {"world_tiles", "tiles.txt", read_world_tiles},
    {"world_map", "map001.txt", read_world_map},
    {"world_progression", "progression.txt", read_world_progression},
    {"script", "line ", read_script},
};

}  // namespace

std::span<const Reader> readers() {
    return kReaders;
}

const Reader* find_reader(std::string_view name) {
    const auto it = std::find_if(std::begin(kReaders), std::end(kReaders),
                                 [&](const Reader& r) { return r.name == name; });
    return it == std::end(kReaders) ? nullptr : &*it;
}

}  // namespace fuzzing
