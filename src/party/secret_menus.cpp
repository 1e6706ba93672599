// The lists of the secret techniques, the warp destinations and the lift's floors: opening them,
// their cursors and what cancelling does. What choosing a technique, a destination or a floor
// does on the map is the field's (field/secret_techniques.cpp).
#include <algorithm>
#include <string>

#include "dialogue/dialogue.h"
#include "dialogue/list_cursor.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/text.h"
#include "party/master_tables.h"
#include "party/party.h"
#include "party/technique_tables.h"

namespace party {

namespace {

using platform::Surface;

// Indices into g.gfx.s.surfaces; every helper below reaches the windows only through surface().
constexpr int kMessageWindow = 0;
constexpr int kSecretList = 15;  // items2
constexpr int kWarpList = 21;    // Warpch
constexpr int kFloorList = 23;   // floor
// Each list row is 32 pixels tall, and lists are sized 4 + 32 × rows, so three rows give 100.
constexpr int kRowHeight = 32;
constexpr int kFloors = 5;
constexpr int kFloorListWidth = 68;  // 64 x 160 inside the border: two cells, five rows
constexpr int kFloorListHeight = 164;

// Assumes a surface exists at the index; it is dereferenced without a check.
Surface& surface(Game& g, int index) {
    return *g.gfx.s.surfaces[static_cast<std::size_t>(index)];
}

// The row is clamped to the last row of the whole table, so a stale cursor still names a real
// entry. The window is cleared first so a shorter text leaves nothing of the previous one.
void show_secret_text(Game& g) {
    const int row = std::clamp(g.party.secret_cursor, 0, static_cast<int>(kSecretLast.back()));
    Surface& message = surface(g, kMessageWindow);
    message.clear();
    gfx::Fprces(g, 0, 0,
                "Ｃ7" + std::string(secret_techniques()[static_cast<std::size_t>(row)].text),
                kMessageWindow);
}

// Built fresh on each call from the party state, so the row count follows secret_stage; on_row
// makes each move refresh the description.
dialogue::ListCursor secret_list(Game& g) {
    return {.row = g.party.secret_cursor,
            .rows = secret_rows(g.party.secret_stage),
            .bar = {.surface = &surface(g, kSecretList), .right = 607},
            .on_row = show_secret_text};
}

// No on_row: moving through the destinations shows nothing in the message window.
dialogue::ListCursor warp_list(Game& g) {
    return {.row = g.party.warp_cursor,
            .rows = warp_rows(g.party.warp_count),
            .bar = {.surface = &surface(g, kWarpList), .right = 255}};
}

dialogue::ListCursor floor_list(Game& g) {
    return {.row = g.party.floor_cursor,
            .rows = kFloors,
            .bar = {.surface = &surface(g, kFloorList), .right = 63}};
}

// The field takes the keys again at its own pace.
void back_to_field(Game& g) {
    frame::総合(g, frame::GameMode::field);
}

}  // namespace

// Example: stage 9 reads the same entry as stage 7, and stage -1 the same as stage 0.
int secret_rows(int stage) {
    return kSecretLast[static_cast<std::size_t>(std::clamp(stage, 0, 7))] + 1;
}

// Example: warp_count 0 still shows one row; a count above the table size shows every destination.
int warp_rows(int warp_count) {
    return std::clamp(warp_count, 1, static_cast<int>(kWarpDestinations.size()));
}

// ---- The secret techniques ----

void 秘伝選択画面セット(Game& g) {
    // The face is hidden and the cursor reset before sizing, so the list always opens on its first
    // row.
    g.gfx.s.Chface1.visible = false;
    g.party.secret_cursor = 0;
    g.dialogue.select_context = dialogue::MenuContext::secret_techniques;
    Surface& list = surface(g, kSecretList);
    // Width kept, height fitted to the rows on offer.
    list.resize(list.width(), 4 + kRowHeight * secret_rows(g.party.secret_stage));
    list.clear();
    list.visible = true;
    Surface& message = surface(g, kMessageWindow);
    message.clear();
    message.visible = true;
    // The context is set above first, since アイテム一覧 draws the list that belongs to the current
    // context.
    frame::アイテム一覧(g);
    frame::総合(g, frame::GameMode::menu);
}

void secret_list_draw(Game& g) {
    // Cleared before drawing so rows from a longer earlier list do not stay.
    surface(g, kSecretList).clear();
    const int rows = secret_rows(g.party.secret_stage);
    for (int r = 0; r < rows; ++r) {
        gfx::Fprces(g, 0, kRowHeight * r,
                    "Ｃ7" + std::string(secret_techniques()[static_cast<std::size_t>(r)].name),
                    kSecretList);
    }
    dialogue::show_cursor(g, secret_list(g));
}

void 秘伝上(Game& g) {
    dialogue::move_cursor(g, secret_list(g), -1);
}

void 秘伝下(Game& g) {
    dialogue::move_cursor(g, secret_list(g), 1);
}

void 秘伝キャンセル(Game& g) {
    // The key is cleared so the menu reopened below does not act on the same press.
    g.frame.key_code = frame::KeyCode::none;
    surface(g, kSecretList).visible = false;
    surface(g, kMessageWindow).visible = false;
    g.dialogue.choice_row = 1;  // the cursor back on "秘伝"
    選択肢準備1(g);
}

// ---- The warp list ----

void ワープ準備(Game& g, int アイテム秘伝確認) {
    PartyState& p = g.party;
    // Kept so ワープ取消 knows which list to return to.
    p.warp_by_item = アイテム秘伝確認;
    // Only the statue path (-1) hides the face and the message window; the technique path leaves
    // them as the secret list had them.
    if (アイテム秘伝確認 != 0) {
        g.gfx.s.Chface1.visible = false;
        surface(g, kMessageWindow).visible = false;
    }
    Surface& list = surface(g, kWarpList);
    list.resize(list.width(), 4 + kRowHeight * warp_rows(p.warp_count));
    list.visible = true;
    list.clear();
    p.warp_cursor = 0;
    g.dialogue.select_context = dialogue::MenuContext::warp;
    frame::アイテム一覧(g);
    frame::総合(g, frame::GameMode::menu);
}

void warp_list_draw(Game& g) {
    surface(g, kWarpList).clear();
    const int rows = warp_rows(g.party.warp_count);
    for (int r = 0; r < rows; ++r) {
        // The +1 turns warp_map into the map id that location_name is given.
        const int map = kWarpDestinations[static_cast<std::size_t>(r)].warp_map + 1;
        gfx::Fprces(g, 0, kRowHeight * r, "Ｃ7" + std::string(location_name(map)), kWarpList);
    }
    dialogue::show_cursor(g, warp_list(g));
}

void ワープ上(Game& g) {
    dialogue::move_cursor(g, warp_list(g), -1);
}

void ワープ下(Game& g) {
    dialogue::move_cursor(g, warp_list(g), 1);
}

void ワープ取消(Game& g) {
    g.frame.key_code = frame::KeyCode::none;
    surface(g, kWarpList).visible = false;
    // Nonzero means the statue opened the list, so control returns to the field item list; 0
    // returns to the secret technique list. The mode is left as it was, and only the list is
    // redrawn.
    g.dialogue.select_context = g.party.warp_by_item != 0
                                    ? dialogue::MenuContext::field_items
                                    : dialogue::MenuContext::secret_techniques;
    frame::アイテム一覧(g);
}

// ---- The lift's floor select ----

void 階数選択準備(Game& g) {
    // The cursor starts on the current floor; a floor outside 0..4 is clamped to the nearest row.
    g.party.floor_cursor = std::clamp(g.field.current_floor, 0, kFloors - 1);
    Surface& list = surface(g, kFloorList);
    list.resize(kFloorListWidth, kFloorListHeight);
    list.clear();
    g.dialogue.select_context = dialogue::MenuContext::floor_select;
    frame::アイテム一覧(g);
    // Made visible only after its first draw.
    list.visible = true;
    frame::総合(g, frame::GameMode::menu);
}

void floor_list_draw(Game& g) {
    surface(g, kFloorList).clear();
    for (int r = 0; r < kFloors; ++r) {
        static constexpr const char* kNames[kFloors] = {"地階", "１階", "２階", "３階", "４階"};
        const std::string name = kNames[r];
        // The current floor gets "Ｃ0" instead of "Ｃ7", so it is drawn apart from the others.
        gfx::Fprces(g, 0, kRowHeight * r, (r == g.field.current_floor ? "Ｃ0" : "Ｃ7") + name,
                    kFloorList);
    }
    dialogue::show_cursor(g, floor_list(g));
}

void 階数上(Game& g) {
    dialogue::move_cursor(g, floor_list(g), -1);
}

void 階数下(Game& g) {
    dialogue::move_cursor(g, floor_list(g), 1);
}

void 階数取消(Game& g) {
    // The key is cleared, the list hidden and the mode set back to field; no floor is changed.
    g.frame.key_code = frame::KeyCode::none;
    surface(g, kFloorList).visible = false;
    back_to_field(g);
}

}  // namespace party
