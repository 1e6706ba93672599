// The second scene table: the ends of battles, the treasure messages, the shops and inns, and the
// party falling on the field. The ends of battles (rows 1 and 2) are step machines of the battle
// (battle::戦闘結果処理), which the mode runs instead of these rows; here they only give their
// names. The shops' and inns' rows are written beside the shop visits (shop_scenes.cpp).
#include <string>
#include <string_view>

#include "field/field.h"
#include "frame/game.h"
#include "gfx/surfaces.h"
#include "gfx/text.h"
#include "scenes/scene_table.h"
#include "sound/sound.h"

namespace scenes {

namespace {

Program placeholder() {
    return program({hand_back()});
}

// The field stays frozen behind the window: its picture becomes the screen's and the wipe's.
void freeze_field(Game& g) {
    gfx::Surfaces& s = g.gfx.s;
    blit(s.buffer2, 0, 0, 800, 544, s.sprite, 0, 0, platform::Rop::SrcCopy);
    blit(s.Buffer1, 0, 0, 800, 544, s.sprite, 0, 0, platform::Rop::SrcCopy);
}

// 38: every member has fallen on the field. The game starts again from its first scene; nothing
// is saved.
Program wiped_out() {
    return program({
        together(music_once("gameover"), custom(freeze_field), window(), line(0, 26)),  // 1
        key(),                                                                          // 2
        hide_window(),                                                                  // 3
        wait_wipe(),                                                                    // 4
        together(stop_music(), next_scene(1)),                                          // 5
    });
}

constexpr int kLowerWindow = 0;
constexpr int kOpenSound = 33;
constexpr std::string_view kBoxFull = "荷物がいっぱいだ。";

// The line of a find: "<what>を手に入れた！" (row 32, with the opening sound and the map
// redrawn without the closed box) or "<what>を見つけた！" (row 33), or "荷物がいっぱいだ。" when
// the item box was full and the box stays closed.
void show_find_message(Game& g) {
    const party::PartyState& p = g.party;
    std::string text;
    if (p.gain_result == 0) {
        text = kBoxFull;
    } else {
        const bool found = g.frame.scene2_id == 33;
        if (!found) sound::Soundpl(g, kOpenSound);
        field::マップイベント更新(g);
        text = gfx::literal_text(p.gain_text) + (found ? "を見つけた！" : "を手に入れた！");
    }
    g.dialogue.message_line = "Ｃ7" + text + "Ｃ5↓";
    gfx::Fprces(g, 0, 0, g.dialogue.message_line, kLowerWindow);
}

// 32 and 33: what a box or a find gives, or that the bag is too full to take it.
Program find_message() {
    return program({window(), custom(show_find_message), key(), to_field()});
}

}  // namespace

std::vector<SceneRow> second_table_scenes() {
    std::vector<SceneRow> rows;
    auto row = [&rows](int id, std::string_view slug, Program p) {
        rows.push_back({id, slug, std::move(p)});
    };
    row(1, "defeat", placeholder());
    row(2, "victory", placeholder());
    row(32, "treasure-got", find_message());
    row(33, "treasure-found", find_message());
    for (SceneRow& r : shop_second_scenes()) rows.push_back(std::move(r));
    row(38, "wiped-out", wiped_out());
    return rows;
}

}  // namespace scenes
