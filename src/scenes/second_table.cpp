// The second scene table: the ends of battles, the treasure messages, the shops and inns, and the
// party falling on the field. Rows whose owners are still to come (the battle results, the
// shops and the inns) hand straight back to the field.
#include "frame/game.h"
#include "gfx/surfaces.h"
#include "party/treasure.h"
#include "scenes/scene_table.h"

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

// 32 and 33: what a box or a find gives, or that the bag is too full to take it.
Program find_message() {
    return program({window(), custom(party::show_find_message), key(), to_field()});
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
    row(34, "shop-short", placeholder());
    row(35, "shop-bag-full", placeholder());
    row(36, "shop-leave", placeholder());
    row(37, "inn", placeholder());
    row(38, "wiped-out", wiped_out());
    return rows;
}

}  // namespace scenes
