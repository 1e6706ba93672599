/*
 * Holds small stateless functions that the item list, the member picker and the status screen
 * call. They map items and techniques to picker codes and back, decide which item rows are grey,
 * build the status lines and choose the valuables icons. Picker codes come from two sources. Items
 * 1..13 give their id plus 2 directly. Pieces go through kPieceCodes, which
 * pending_action_for_item and piece_for_pending both scan, so a range added there works in both
 * directions.
 */
#include "party/menu_rules.h"

#include <string_view>

#include "gfx/text.h"
#include "party/master_tables.h"

namespace party {

namespace {

// Picker codes of the pieces: {first code, last code, the piece, its index at the first code}.
struct PieceCodes {
    int first, last;
    Piece piece;
    int first_index;
};
// The ranges overlap neither each other, nor 3..15, nor the recovery codes. As a worked example,
// weapon 12 gives code 58 + (12 - 11) = 59, and code 59 gives back weapon 11 + 59 - 58 = 12.
constexpr PieceCodes kPieceCodes[] = {
    {16, 25, Piece::weapon, 1},    {58, 60, Piece::weapon, 11},   {26, 34, Piece::armour, 1},
    {39, 43, Piece::accessory, 1}, {55, 57, Piece::accessory, 6},
};

// A piece's item name on the status screen, or the words for the empty piece.
template <typename Table>
std::string piece_name(const Table& table, int index, std::string_view empty) {
    // Index 0, or any index past the table, shows the empty-piece words; weapon 0 shows
    // kBareHands.
    if (index <= 0 || index >= static_cast<int>(table.size())) return std::string(empty);
    return std::string(item(table[static_cast<std::size_t>(index)].item).name);
}

template <typename Table>
int piece_bonus(const Table& table, int index) {
    // Outside the table the bonus is 0, so such an index adds nothing to attack or defence.
    if (index <= 0 || index >= static_cast<int>(table.size())) return 0;
    return table[static_cast<std::size_t>(index)].bonus;
}

}  // namespace

// For a piece, the code is its range's first code plus its offset from that range's first index.
// For example, weapon 3 is offset 2 in the first weapon range, giving code 16 + 2 = 18.
int pending_action_for_item(int item_id) {
    if (item_id >= 1 && item_id <= 13) return item_id + 2;
    const PieceRef piece = piece_of_item(item_id);
    for (const PieceCodes& c : kPieceCodes) {
        const int index = piece.index - c.first_index;
        if (piece.piece == c.piece && index >= 0 && index <= c.last - c.first) {
            return c.first + index;
        }
    }
    return 0;
}

PieceRef piece_for_pending(int code) {
    for (const PieceCodes& c : kPieceCodes) {
        if (code >= c.first && code <= c.last) return {c.piece, c.first_index + code - c.first};
    }
    return {};
}

// In battle, kinds 2..6 are grey: the warp statue and all equipment, while consumables and the bag
// stay bright. On the field, only kind 6 and the bag are grey. Item 0 has kind none and is never
// grey; item 43 is grey only in battle.
bool item_row_grey(int item_id, bool battle) {
    const ItemKind kind = item(item_id).kind;
    if (battle) {
        const auto k = static_cast<int>(kind);
        return k >= 2 && k <= 6;
    }
    return static_cast<int>(kind) == 6 || kind == ItemKind::bag;
}

// The single-target healers 1, 2, 3 and 7 go through the picker, with a recovery kind equal to
// their id. The group healers 4, 5, 6 and 8 act on everyone and have no picker code. Technique 27
// maps to kind 9 and 14 to kind 14. Any other id gives Use::refused.
FieldTechnique field_technique(int technique) {
    using Use = FieldTechnique::Use;
    switch (technique) {
        case 1:
            return {Use::pick_member, Check::wound_hp, PendingAction::heal_one_a, 1};
        case 2:
            return {Use::pick_member, Check::wound_hp, PendingAction::heal_one_b, 2};
        case 3:
            return {Use::pick_member, Check::wound_hp, PendingAction::heal_one_c, 3};
        case 7:
            return {Use::pick_member, Check::wound_hp, PendingAction::refresh_one, 7};
        case 4:
        case 5:
        case 6:
        case 8:
            return {Use::everyone, Check::wound_hp, 0, technique};
        case 27:
            return {Use::pick_member, Check::bad_status, PendingAction::cure_status, 9};
        case 14:
            return {Use::pick_member, Check::knocked_out, PendingAction::revive, 14};
        default:
            return {};
    }
}

// The inverse of the picker codes field_technique hands out, so the kind that 誰決定 applies matches
// the kind field of the chosen technique.
int recovery_kind_for_pending(int code) {
    switch (code) {
        case PendingAction::heal_one_a:
            return 1;
        case PendingAction::heal_one_b:
            return 2;
        case PendingAction::heal_one_c:
            return 3;
        case PendingAction::refresh_one:
            return 7;
        case PendingAction::cure_status:
            return 9;
        case PendingAction::revive:
            return 14;
        default:
            return 0;
    }
}

// Two columns at x 145 and 448, one row every 32 pixels from y 32. Attack and defence add the
// piece's bonus to the member's own value: weapon 4 (bonus 80) with attack 12 shows 92.
std::vector<StatusLine> status_lines(const StatusRecord& r) {
    constexpr int kLeft = 145;
    constexpr int kRight = 448;
    const auto n = [](int v) { return std::to_string(v); };
    std::vector<StatusLine> lines = {
        {kLeft, 32, gfx::literal_text(r.name)},
        {kRight, 32, " 状態：" + r.condition_name},
        {kLeft, 64, "  HP：" + n(r.hp)},
        {kRight, 64, "  MP：" + n(r.mp)},
        {kLeft, 96, "最大HP：" + n(r.max_hp)},
        {kRight, 96, "最大MP：" + n(r.max_mp)},
        {kLeft, 128, " 攻撃力：" + n(piece_bonus(weapons(), r.weapon) + r.attack)},
        {kRight, 128, " 防御力：" + n(piece_bonus(armours(), r.armour) + r.defence)},
        {kLeft, 160, " 機敏力：" + n(r.agility)},
        {kRight, 160, " レベル：" + n(r.level)},
    };
    // Above level 63 the experience line reads full and the line for the next level is left out,
    // giving 16 lines instead of 17.
    if (r.level > 63) {
        lines.push_back({kLeft, 192, " 経験値：満タン"});
    } else {
        lines.push_back({kLeft, 192, " 経験値：" + n(r.experience)});
        lines.push_back({kLeft, 224, "  あと：" + n(r.next_level_exp)});
    }
    lines.push_back({kLeft, 256, "  武器：" + piece_name(weapons(), r.weapon, kBareHands)});
    lines.push_back({kLeft, 288, "  防具：" + piece_name(armours(), r.armour, kOrdinaryClothes)});
    lines.push_back(
        {113, 320, "アクセサリ：" + piece_name(accessories(), r.accessory, kNoAccessory)});
    lines.push_back({kLeft, 352, " 所持金：" + n(r.money) + r.money_mark});
    lines.push_back({81, 384, " 音符コイン：" + n(r.note_coins) + "枚"});
    return lines;
}

// The empty frame shows only while no chip is held and none has been seen.
int chip_icon(int chip_count, int chips_seen) {
    return chip_count <= 0 && chips_seen == 0 ? 0 : 1;
}

// An index outside 0..5, or a value other than 1 or 2, gives icon 0; index 2 with value 2 gives
// 22.
int valuable_icon(int index, int value) {
    static constexpr std::array<int, 6> kHeld = {2, 3, 10, 11, 12, 13};
    static constexpr std::array<int, 6> kSecond = {14, 15, 22, 23, 24, 25};
    if (index < 0 || index >= 6) return 0;
    const auto i = static_cast<std::size_t>(index);
    return value == 1 ? kHeld[i] : value == 2 ? kSecond[i] : 0;
}

// Value 1 gives 4 + index and value 2 gives 16 + index, so index 5 gives 9 or 21.
int picture_icon(int index, int value) {
    if (index < 0 || index >= 6) return 0;
    return value == 1 ? 4 + index : value == 2 ? 16 + index : 0;
}

}  // namespace party
