/*
 * Runs scene programs looked up by number in one of two scene tables, reports whether the current
 * step of the running scene waits for a key, and names scenes by their slugs. reenter_map hands
 * control back from a scene to the field map.
 */
#include "field/field.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "scenes/scene_table.h"
#include "scenes/scenes.h"
#include "sound/sound.h"

namespace scenes {

namespace {

void run(Game& g, std::span<const SceneRow> table, int id) {
    // A number that is not in the table runs nothing (the tests prove every number the game
    // starts is there).
    if (const SceneRow* row = find_scene(table, id)) run_step(g, row->program);
}

std::string_view slug(std::span<const SceneRow> table, int id) {
    const SceneRow* row = find_scene(table, id);
    // A number not in the table gives an empty slug.
    return row != nullptr ? row->slug : std::string_view();
}

}  // namespace

void シナリオ処理(Game& g) {
    run(g, scene_table(), g.frame.scene_id);
}

void シナリオ処理2(Game& g) {
    run(g, second_scene_table(), g.frame.scene2_id);
}

// scene_step counts from 1, so step n is steps[n - 1]; step 0, a step past the program's end, or
// any mode other than the two scene modes reports no key wait.
bool waits_for_key(const Game& g) {
    const frame::FrameState& f = g.frame;
    const SceneRow* row = nullptr;
    if (f.game_mode == frame::GameMode::scene) row = find_scene(scene_table(), f.scene_id);
    if (f.game_mode == frame::GameMode::scene2) row = find_scene(second_scene_table(), f.scene2_id);
    if (row == nullptr || f.scene_step < 1 ||
        f.scene_step > static_cast<int>(row->program.steps.size())) {
        return false;
    }
    for (const Instr& i : row->program.steps[static_cast<std::size_t>(f.scene_step - 1)].does) {
        if (i.op == Op::key || i.op == Op::key_to_field || i.op == Op::any_key) return true;
    }
    return false;
}

std::string_view scene_slug(int id) {
    return slug(scene_table(), id);
}

std::string_view second_scene_slug(int id) {
    return slug(second_scene_table(), id);
}

// The mode goes idle and the step resets before the map's music and redraw; a negative facing
// keeps the party's current facing.
void reenter_map(Game& g, int entry, int facing) {
    frame::総合(g, frame::GameMode::idle);
    g.frame.scene_step = 0;
    sound::f_bgm(g, g.field.current_map);
    if (facing >= 0) g.field.facing = facing;
    g.field.entry_index = entry;
    field::mapdisp1(g);
}

}  // namespace scenes
