// The save list "Savelist.", the file screen in its three forms and the new game's set-up.
#include <algorithm>

#include "dialogue/list_cursor.h"
#include "dialogue/messages.h"
#include "dialogue/name_entry.h"
#include "extras/extras.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/effects.h"
#include "gfx/surfaces.h"
#include "gfx/text.h"
#include "party/party.h"
#include "save/lines.h"
#include "save/save.h"
#include "sound/sound.h"

namespace save {

namespace {

using platform::Surface;

constexpr const char* kListFile = "Savelist.";
constexpr const char* kListHeader = "Ｆｅｌｍｏｒａ";

constexpr int kPlay = 0, kLoad = 1, kSave = 2;
// The list's use follows the menu context it is opened in: title_files, load_files, save_files.
static_assert(kLoad == kPlay + 1 && kSave == kLoad + 1);
// Rows 0..2 are the three save slots. Row 3 starts a new game and row 4 opens the bonus; both
// appear only in the play form.
constexpr int kStartRow = 3, kBonusRow = 4;
constexpr int kHeading = 1;   // Msgbx2
constexpr int kFirstRow = 2;  // Answer1..Answer4 hold rows 0..3
// The bonus row draws on panel 36 rather than the next panel in the run.
constexpr int kBonusSurface = 36;

// The heading's verb by list form.
constexpr const char* kVerbs[3] = {"プレイする", "読み込む", "保存する"};

Surface& surface(Game& g, int index) {
    return *g.gfx.s.surfaces[static_cast<std::size_t>(index)];
}

Surface& row_surface(Game& g, int row) {
    return surface(g, row == kBonusRow ? kBonusSurface : kFirstRow + row);
}

// The index of the last row that can be chosen. The load and save forms stop at slot 2; the play
// form adds the start row, and the bonus row once it is unlocked.
int last_row(const Game& g) {
    if (g.save.file_list_mode != kPlay) return 2;
    return g.save.bonus_unlocked != 0 ? kBonusRow : kStartRow;
}

// The file list: each row is a panel of its own, highlighted whole; the ends buzz.
dialogue::ListCursor file_list(Game& g) {
    return {.row = g.save.file_cursor,
            .rows = last_row(g) + 1,
            .bar = {.right = 717, .height = 38, .row_panel = row_surface},
            .at_end = dialogue::AtEnd::buzz};
}

bool slot_used(const Game& g, int slot) {
    // A map below kEmptySlot means the slot holds a game; the reader and reconcile_save_list mark
    // empty slots with kEmptySlot.
    return g.save.slot_map[static_cast<std::size_t>(slot)] < kEmptySlot;
}

void hide_notice(Game& g) {
    g.gfx.s.Msgbx3.visible = false;
}

// Refuses with the buzz and a one-line notice on the top bar; the file screen stays.
void refuse(Game& g, std::string_view notice) {
    sound::Soundpl(g, 2);
    dialogue::文章表示上2(g, notice);
}

// A slot may be played or loaded only when its file can be read whole.
bool check_slot(Game& g) {
    const int slot = g.save.file_cursor;
    // An empty slot only buzzes and shows no notice.
    if (!slot_used(g, slot)) {
        sound::Soundpl(g, 2);
        return false;
    }
    if (!save_file_readable(g, slot_file_name(g, slot))) {
        refuse(g, "このファイルは読み込めません。");
        return false;
    }
    return true;
}

void decide_save(Game& g) {
    const int slot = g.save.file_cursor;
    // When saving fails, the list in memory stays as it was and the file screen stays open.
    if (!filesave(g, slot_file_name(g, slot))) {
        refuse(g, "保存できませんでした。");
        return;
    }
    ファイル決定完了(g);
    frame::総合(g, frame::GameMode::idle);
    const auto i = static_cast<std::size_t>(slot);
    // The slot's summary is the first member's level and the current map, the two values
    // file_row_text shows.
    g.save.slot_level[i] = g.party.level[0];
    g.save.slot_map[i] = g.field.current_map;
    if (!セーブ一覧書き込み(g)) {
        // The slot is saved; the list is checked against it at the next start. The notice goes
        // with the field's next picture.
        sound::Soundpl(g, 2);
        dialogue::passing_notice(g, "セーブ一覧を書き込めませんでした。");
    }
    frame::総合(g, frame::GameMode::field);
}

void decide_play(Game& g) {
    if (!check_slot(g)) return;
    frame::総合(g, frame::GameMode::idle);
    g.frame.input_lock = 0;
    ファイル決定完了(g);
    セーブファイル展開(g);
}

void decide_load(Game& g) {
    if (!check_slot(g)) return;
    frame::総合(g, frame::GameMode::idle);
    ファイル決定完了(g);
    gfx::Surfaces& s = g.gfx.s;
    // Copies the whole 800 x 544 sprite surface into buffer2 before screen effect 2 starts.
    // scene_step restarts at 0, and after_effect_action names what follows the wipe.
    blit(s.buffer2, 0, 0, 800, 544, s.sprite, 0, 0, platform::Rop::SrcCopy);
    g.frame.after_effect_action = frame::AfterEffect::saved_game_opens;
    g.frame.scene_step = 0;
    gfx::画面エフェクト初期(g, 2);
    frame::総合(g, frame::GameMode::wipe);
}

void decide_new_game(Game& g) {
    ファイル決定完了(g);
    // continue_mode 0 goes through name entry first; otherwise the party is set up at once from
    // the continue data and event 3 runs.
    if (g.save.continue_mode == 0) {
        dialogue::名前入力前(g);
        return;
    }
    ファイル初期化(g);
    frame::総合(g, frame::GameMode::idle);
    frame::evttr(g, 3);
}

}  // namespace

// Rows outside 0..4 give empty text. A used slot shows its level and the place name; location_name
// is indexed from 0, so map 1 is entry 0.
std::string file_row_text(const Game& g, int row) {
    if (row == kStartRow) return "スタート";
    if (row == kBonusRow) return "Ｃ5おまけＣ7 ";
    if (row < 0 || row > 2) return {};
    if (!slot_used(g, row)) return "Newファイル";
    const auto i = static_cast<std::size_t>(row);
    return "Level" + std::to_string(g.save.slot_level[i]) + " " +
           g.party.location_name[static_cast<std::size_t>(g.save.slot_map[i] - 1)];
}

// Writes the header, then the level and map of each slot in slot order, the same order the reader
// expects.
bool セーブ一覧書き込み(Game& g) {
    LineWriter out;
    out.text(kListHeader);
    for (std::size_t s = 0; s < 3; ++s) {
        セーブデーター出力(out, g.save.slot_level[s]);
        セーブデーター出力(out, g.save.slot_map[s]);
    }
    return g.folder.write_bytes(kListFile, out.bytes());
}

bool セーブ一覧読み込み(Game& g) {
    const auto bytes = g.folder.read_bytes(kListFile);
    if (!bytes) return false;
    LineReader in(*bytes);
    if (!in.raw()) return false;  // the header, not read
    // Reads into locals and copies only after all three slots pass, so a bad file leaves the list
    // in memory as it was.
    std::array<int, 3> level{}, map{};
    for (std::size_t s = 0; s < 3; ++s) {
        if (!セーブデーター入力(in, level[s]) || !セーブデーター入力(in, map[s])) return false;
        // A place is a map 1..124; 1024 and above mark an empty slot.
        if (map[s] < kEmptySlot && (map[s] < 1 || map[s] > party::kPlaces)) return false;
    }
    g.save.slot_level = level;
    g.save.slot_map = map;
    return true;
}

// Rebuilds each slot's summary from its save file, and an unreadable file counts as empty. Returns
// true when any slot differed from the list in memory.
bool reconcile_save_list(Game& g) {
    bool changed = false;
    for (int s = 0; s < 3; ++s) {
        const auto i = static_cast<std::size_t>(s);
        int level = kEmptySlot, map = kEmptySlot;
        if (!slot_summary(g, slot_file_name(g, s), level, map)) level = map = kEmptySlot;
        if (g.save.slot_level[i] == level && g.save.slot_map[i] == map) continue;
        g.save.slot_level[i] = level;
        g.save.slot_map[i] = map;
        changed = true;
    }
    return changed;
}

void ファイル一覧(Game& g) {
    SaveState& sv = g.save;
    // The three file contexts give 0, 1 or 2 here; any other context is clamped into that range.
    sv.file_list_mode =
        std::clamp(g.dialogue.select_context - dialogue::MenuContext::title_files, kPlay, kSave);
    const bool play = sv.file_list_mode == kPlay;
    // Panels 1..5 are the heading and rows 0..3. The load and save forms use only 1..4, leaving
    // the start row's panel alone.
    for (int i = 1; i <= (play ? 5 : 4); ++i) {
        Surface& s = surface(g, i);
        s.visible = true;
        s.clear();
    }
    if (play && sv.bonus_unlocked != 0) {
        Surface& s = surface(g, kBonusSurface);
        s.clear();
        s.visible = true;
    }
    gfx::Fprces(g, 0, 0, std::string(kVerbs[sv.file_list_mode]) + "ファイルを選択してください。",
                kHeading);
    for (int slot = 0; slot < 3; ++slot)
        gfx::Fprces(g, 8, 2, file_row_text(g, slot), kFirstRow + slot);
    if (play) {
        gfx::Fprces(g, 8, 2, file_row_text(g, kStartRow), kFirstRow + kStartRow);
        if (sv.bonus_unlocked != 0)
            gfx::Fprces(g, 8, 2, file_row_text(g, kBonusRow), kBonusSurface);
    }
    // The cursor always starts on slot 0.
    sv.file_cursor = 0;
    ファイル選択カーソル出現(g);
}

void ファイル選択カーソル出現(Game& g) {
    dialogue::show_cursor(g, file_list(g));
}

void ファイル上(Game& g) {
    hide_notice(g);
    dialogue::move_cursor(g, file_list(g), -1);
}

void ファイル下(Game& g) {
    hide_notice(g);
    dialogue::move_cursor(g, file_list(g), 1);
}

void ファイル取消(Game& g) {
    hide_notice(g);
    for (int i = 1; i <= 5; ++i) {
        Surface& s = surface(g, i);
        s.visible = false;
        s.clear();
    }
    // Cancelling returns to the command menu's item list with the command window shown.
    g.dialogue.select_context = dialogue::MenuContext::command_menu;
    frame::アイテム一覧(g);
    g.gfx.s.Cmw.visible = true;
}

void ファイル決定完了(Game& g) {
    sound::Soundpl(g, 0);
    hide_notice(g);
    for (int i = 1; i <= 5; ++i) surface(g, i).visible = false;
    Surface& bonus = surface(g, kBonusSurface);
    // Panels 1..5 are only hidden, while the bonus panel is cleared as well.
    bonus.clear();
    bonus.visible = false;
}

void ファイル決定(Game& g) {
    const int cursor = g.save.file_cursor;
    // The start and bonus rows act the same in every form, though only the play form shows them;
    // on a slot row the form picks save, play or load.
    if (cursor == kBonusRow) {
        ファイル決定完了(g);
        extras::おまけモード開始(g);
    } else if (cursor == kStartRow) {
        decide_new_game(g);
    } else if (g.save.file_list_mode == kSave) {
        decide_save(g);
    } else if (g.save.file_list_mode == kPlay) {
        decide_play(g);
    } else {
        decide_load(g);
    }
}

void ファイル初期化(Game& g) {
    party::PartyState& p = g.party;
    field::FieldState& f = g.field;
    if (g.save.continue_mode == 0) {
        p.member_name[0] = g.dialogue.entry_name;
        g.gfx.text_names[0] = g.dialogue.entry_name;
        for (std::size_t m = 0; m < 4; ++m) {
            // Each member starts at level 1 with nothing equipped. condition is 7 while 能力設定
            // derives the maxima and 0 afterwards, once HP and MP are filled to them.
            p.condition[m] = 7;
            p.level[m] = 1;
            p.experience[m] = 0;
            p.next_level_exp[m] = 999999;
            p.weapon[m] = 0;
            p.armour[m] = 0;
            p.accessory[m] = 0;
            p.magic_count[m] = 0;
        }
        party::能力設定(g);
        for (std::size_t m = 0; m < 4; ++m) {
            p.hp[m] = p.max_hp[m];
            p.mp[m] = p.max_mp[m];
            p.condition[m] = 0;
        }
        // Replaces the 999999 set in the loop with the first thresholds of the four members.
        p.next_level_exp = {50, 55, 60, 70};
        p.money = 128;
        p.warp_count = 4;
        p.magic_count[2] = 6;
        p.item_box.fill(0);
    } else {
        const ContinueParty& c = g.save.continue_party;
        p.member_name[0] = c.name;
        g.gfx.text_names[0] = c.name;
        // Copies every member field from the continue data. The warp count here is 1, against 4
        // for a fresh start.
        member_fields([](auto, auto& to, const auto& from) { to = from; }, p, c.members);
        p.money = c.money;
        p.item_box = c.item_box;
        p.warp_count = 1;
        p.magic_count[2] = 6;
    }
    // Both paths then clear the field abilities, the chip counters and the lever timer, and set a
    // party of four.
    f.wall_walk = 0;
    f.invisible = 0;
    f.dive = 0;
    p.chip_count = 0;
    p.chips_seen = 0;
    p.secret_stage = 0;
    f.lever_timer = 0;
    p.party_size = 4;
    // A new game starts with every flag table clear, whatever the session played before.
    g.progress = field::ProgressState{};
}

}  // namespace save
