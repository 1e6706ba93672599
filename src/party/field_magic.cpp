// Recovery techniques on the field: the caster's technique list (context 22, and the same list
// in battle, context 21), its description, and what choosing a technique on the field does: the
// member picker for a technique on one member, at once for those that reach the whole party.
#include <algorithm>
#include <string>

#include "dialogue/dialogue.h"
#include "dialogue/list_cursor.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/text.h"
#include "party/master_tables.h"
#include "party/menu_rules.h"
#include "party/party.h"
#include "party/recovery.h"
#include "sound/sound.h"

namespace party {

namespace {

using platform::Surface;

constexpr int kFieldList = 15;   // items2
constexpr int kBattleList = 14;  // items
constexpr int kMessageWindow = 0;
constexpr int kRefused = 2;
constexpr int kWholeParty = 6;  // the target of the techniques that reach everyone

Surface& surface(Game& g, int index) {
    return *g.gfx.s.surfaces[static_cast<std::size_t>(index)];
}

// The caster's member index, 0..3 (member 0 for a caster never set).
std::size_t caster_index(const Game& g) {
    return static_cast<std::size_t>(std::clamp(g.party.caster - 1, 0, kMembers - 1));
}

int technique_count(const Game& g) {
    return std::clamp(g.party.magic_count[caster_index(g)], 0, kMagicSlots);
}

const PartyState::MagicSlot& slot_under_cursor(const Game& g) {
    const int slot = std::clamp(g.party.magic_cursor, 0, kMagicSlots - 1);
    return g.party.member_magic[static_cast<std::size_t>(slot)][caster_index(g)];
}

// The list's window: the battle's or the field's (magic_place).
int list_surface(const Game& g) {
    return g.party.magic_place == 0 ? kBattleList : kFieldList;
}

// A technique the caster cannot use here: more than the MP the caster has, or on the field one
// for battle only.
bool unusable(const Game& g, const PartyState::MagicSlot& t) {
    return (g.party.magic_place != 0 && t.kind > 1) || t.mp > g.party.mp[caster_index(g)];
}

dialogue::ListCursor technique_list(Game& g) {
    return {.row = g.party.magic_cursor,
            .rows = std::max(1, technique_count(g)),
            .bar = {.surface = &surface(g, list_surface(g)), .right = 607},
            .on_row = 魔法の効果解説};
}

// The members who may cast a recovery technique on the field: neither member 1 nor 2, with a
// technique, and normal or poisoned.
void grey_non_casters(Game& g) {
    PartyState& p = g.party;
    for (std::size_t m = 0; m < 4; ++m) {
        const bool cannot = m == 1 || m == 2 || p.magic_count[m] < 1 || p.condition[m] > 1;
        p.who_greyed[m] = cannot ? 1 : 0;
    }
}

}  // namespace

void choose_caster(Game& g) {
    grey_non_casters(g);
    g.party.pending_action = PendingAction::cast_recovery;
    誰にZ(g, 1, 1);
}

void 魔法選択画面準備2(Game& g) {
    PartyState& p = g.party;
    g.gfx.s.wht2.visible = false;
    p.magic_place = 1;
    p.magic_cursor = 0;
    Surface& list = surface(g, kFieldList);
    list.resize(list.width(), 4 + 32 * technique_count(g));
    list.clear();
    list.visible = true;
    Surface& message = surface(g, kMessageWindow);
    message.clear();
    message.visible = true;
    g.dialogue.select_context = dialogue::MenuContext::field_spells;
    frame::アイテム一覧(g);
    frame::総合(g, frame::GameMode::menu);
}

void field_magic_list(Game& g) {
    const PartyState& p = g.party;
    const int list = list_surface(g);
    surface(g, list).clear();
    for (int s = 0; s < technique_count(g); ++s) {
        const PartyState::MagicSlot& t =
            p.member_magic[static_cast<std::size_t>(s)][caster_index(g)];
        gfx::Fprces(g, 0, 32 * s, (unusable(g, t) ? "Ｃ0" : "Ｃ7") + std::string(t.name), list);
    }
    dialogue::show_cursor(g, technique_list(g));
}

void 魔法カーソル(Game& g) {
    dialogue::toggle_bar(g, technique_list(g));
}

void 魔法の効果解説(Game& g) {
    const PartyState::MagicSlot& t = slot_under_cursor(g);
    Surface& message = surface(g, kMessageWindow);
    message.clear();
    const std::string text = "Ｃ7消費MP：" + std::to_string(t.mp) + " 現在MP：" +
                             std::to_string(g.party.mp[caster_index(g)]) + "#" +
                             std::string(t.text);
    gfx::Fprces(g, 0, 0, text, kMessageWindow);
}

void field_magic_up(Game& g) {
    dialogue::move_cursor(g, technique_list(g), -1);
}

void field_magic_down(Game& g) {
    dialogue::move_cursor(g, technique_list(g), 1);
}

void field_magic_decide(Game& g) {
    PartyState& p = g.party;
    g.frame.key_code = frame::KeyCode::none;
    const PartyState::MagicSlot& t = slot_under_cursor(g);
    const int slot = std::clamp(p.magic_cursor, 0, kMagicSlots - 1);
    const int id = learn_magic()[static_cast<std::size_t>(slot)][caster_index(g)];
    const FieldTechnique use = field_technique(id);
    if (unusable(g, t) || use.use == FieldTechnique::Use::refused) {
        sound::Soundpl(g, kRefused);
        return;
    }
    run_check(g, use.check);
    if (p.eligible_count == 0) {
        sound::Soundpl(g, kRefused);
        return;
    }
    if (use.use == FieldTechnique::Use::everyone) {
        マップ上味方回復選択対象(g, use.kind, kWholeParty);
        マップ移動時回復魔法使用後(g);
        return;
    }
    p.pending_action = use.pending;
    誰にZ(g, 0, 1);
}

void field_magic_cancel(Game& g) {
    g.frame.key_code = frame::KeyCode::none;
    surface(g, kFieldList).visible = false;
    surface(g, kMessageWindow).visible = false;
    choose_caster(g);
    g.party.who_cursor = static_cast<int>(caster_index(g));
    frame::アイテム一覧(g);
}

void マップ移動時回復魔法使用後(Game& g) {
    surface(g, kFieldList).visible = true;
    g.gfx.s.whto.visible = false;
    g.dialogue.select_context = dialogue::MenuContext::field_spells;
    frame::アイテム一覧(g);
    g.party.pending_action = 0;
}

}  // namespace party
