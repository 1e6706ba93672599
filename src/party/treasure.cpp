/*
 * Turns a treasure id into its gain. open_treasure applies the table entry to a Belongings value.
 * 宝物入手 copies the party's and progress's fields into one, runs open_treasure and copies every
 * field back. It then records the outcome and starts the announcing scene for the entry's message.
 */
#include "party/treasure.h"

#include <type_traits>

#include "frame/game.h"
#include "frame/tick.h"
#include "party/bag.h"
#include "party/master_tables.h"
#include "party/treasure_table.h"

namespace party {

namespace {

// The copy into and out of Belongings relies on the party's item box being this very ItemBox type.
static_assert(std::is_same_v<ItemBox, decltype(PartyState::item_box)>);

}  // namespace

Find open_treasure(int id, Belongings& b) {
    Find f;
    if (id < 1 || id > kTreasureCount) return f;
    const TreasureContent& c = treasure_contents()[static_cast<std::size_t>(id - 1)];
    f.message = c.message;
    auto taken = [&f](std::string text) {
        f.opened = true;
        f.result = GainResult::other;
        f.text = std::move(text);
    };
    switch (c.gain) {
        case Gain::chip:
            ++b.chip_count;
            taken("チップ");
            break;
        case Gain::picture:
            // Picture values 1..6 map to flags 0..5.
            b.picture_flags[static_cast<std::size_t>(c.value - 1)] = 1;
            b.last_picture = c.value;
            taken("");
            break;
        case Gain::plate:
            // Value 1 sets flag 4; any other value sets flag 5.
            b.valuable_flags[c.value == 1 ? 4 : 5] = 1;
            taken("");
            break;
        case Gain::fruit:
            b.valuable_flags[0] = 1;
            taken("フルーツ");
            break;
        case Gain::money:
            b.money = add_money(b.money, c.value);
            taken(std::to_string(c.value) + "α");
            break;
        case Gain::item: {
            const int item_id = kTreasureItem[static_cast<std::size_t>(id - 1)];
            f.slot = take_item(b.item_box, item_id);
            // A negative slot means no free slot: opened stays false, result none and text empty,
            // so the box can be opened again later.
            if (f.slot >= 0) {
                f.opened = true;
                f.result = GainResult::item;
                f.text = std::string(item(item_id).name);
            }
            break;
        }
    }
    return f;
}

void アイテム所有(Game& g, int 所有するアイテムID) {
    g.party.free_slot = take_item(g.party.item_box, 所有するアイテムID);
}

void 宝物入手(Game& g, int 宝箱数値) {
    if (宝箱数値 < 1 || 宝箱数値 > kTreasureCount) return;
    PartyState& p = g.party;
    field::ProgressState& progress = g.progress;
    Belongings b{
        p.item_box,    p.money, p.chip_count, progress.valuable_flags, progress.picture_flags,
        p.last_picture};
    const Find f = open_treasure(宝箱数値, b);
    p.item_box = b.item_box;
    p.money = b.money;
    p.chip_count = b.chip_count;
    progress.valuable_flags = b.valuable_flags;
    progress.picture_flags = b.picture_flags;
    p.last_picture = b.last_picture;
    p.treasure_id = 宝箱数値;
    p.gain_result = static_cast<int>(f.result);
    p.gain_message = f.message;
    // An empty text, from a picture, a plate or a full box, leaves the previous gain_text in
    // place.
    if (!f.text.empty()) p.gain_text = f.text;
    if (f.result == GainResult::item) p.free_slot = f.slot;
    if (f.opened) progress.treasure_opened[static_cast<std::size_t>(宝箱数値 - 1)] = 1;
    frame::総合(g, frame::GameMode::idle);
    // The message is set even when the box stayed closed, so a full item box still starts its
    // scene.
    switch (f.message) {
        case 1:
            frame::evttr2(g, 32);
            break;
        case 2:
            frame::evttr2(g, 33);
            break;
        case 3:
            frame::evttr(g, 8);
            break;
        case 4:
            frame::evttr(g, 83);
            break;
        case 5:
            frame::evttr(g, 84);
            break;
        default:
            break;
    }
}

}  // namespace party
