// Exits: finding the exit a step lands on, and taking a pending exit to its destination.
#include <algorithm>

#include "field/exit_tables.h"
#include "field/field.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/effects.h"
#include "party/technique_tables.h"
#include "sound/sound.h"

namespace field {

// Scans every detection row without stopping, so when several rows of the current map match, the
// last one sets pending_exit; each matching row also plays its own sound.
void check_exits(Game& g) {
    FieldState& f = g.field;
    for (const ExitDetection& row : exit_detections()) {
        // Rows whose event is 100 or more are skipped, which keeps the event_x/event_y lookup in
        // range.
        if (row.map != f.current_map || row.event >= kEventCount) continue;
        const auto k = static_cast<std::size_t>(row.event);
        if (!座標判定(g, f.event_x[k], f.event_y[k])) continue;
        if (!holds(g, row.when) || !holds(g, row.also)) continue;
        if (row.exit == kFloorExit) {
            // current_floor is clamped to 0..4 before indexing kFloorExits; a floor of 7 reads
            // entry 4.
            const int floor = std::clamp(f.current_floor, 0, 4);
            f.pending_exit = party::kFloorExits[static_cast<std::size_t>(floor)];
        } else {
            f.pending_exit = row.exit;
        }
        if (row.sound >= 0) sound::Soundpl(g, row.sound);
    }
}

void マップ変更(Game& g) {
    FieldState& f = g.field;
    g.gfx.view_kind = 0;
    const auto rows = exit_destinations();
    // Takes the first destination row whose exit equals pending_exit.
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const ExitDestination& d) {
        return d.exit == f.pending_exit;
    });
    if (it == rows.end()) {
        // No destination: the field comes back as it was rather than leaving the game idle.
        mapdisp3(g);
        return;
    }
    const ExitDestination& d = *it;
    // These side effects are applied before the scene and map checks, so they also take effect
    // when a scene starts or no map is set.
    if (d.facing >= 0) f.facing = d.facing;
    if (d.end_wall_walk) f.wall_walk = 0;
    if (d.warp_at_least > 0)
        g.party.warp_count = std::max<int>(g.party.warp_count, d.warp_at_least);
    if (d.floor >= 0) f.current_floor = d.floor;
    if (d.return_door >= 0) f.return_door = d.return_door;
    if (d.reset_door_switch) g.progress.map_flags[16] = 0;
    // A started scene takes over, so the map set-up below is skipped.
    if (d.scene != 0 && holds(g, d.scene_when)) {
        frame::evttr(g, d.scene);
        return;
    }
    if (d.map == 0) {
        mapdisp3(g);
        return;
    }
    int music = -1;
    switch (d.music) {
        case DestMusic::keep:
            music = -1;
            break;
        case DestMusic::own:
            music = 0;
            break;
        case DestMusic::own_if_tower_open:
            // A nonzero flag gives 0 (the map's own music); zero gives -1 (keep the current
            // music).
            music = g.progress.story_flags3[7] != 0 ? 0 : -1;
            break;
    }
    マップ展開(g, d.map, d.entry, music, 0);
    mapdisp1(g);
}

void leave_field_through_wipe(Game& g, frame::AfterEffect after_effect_action, int wipe) {
    gfx::Surfaces& s = g.gfx.s;
    // The 800 x 544 buffer2 picture is copied into sprite so the wipe starts from the current
    // field.
    blit(s.buffer2, 0, 0, 800, 544, s.sprite, 0, 0, platform::Rop::SrcCopy);
    g.frame.after_effect_action = after_effect_action;
    g.frame.scene_step = 0;
    g.gfx.view_kind = 0;
    gfx::画面エフェクト初期(g, wipe);
    frame::総合(g, frame::GameMode::wipe);
}

void begin_map_change(Game& g) {
    // Zero means no exit is pending, so the field stays as it is.
    if (g.field.pending_exit == 0) return;
    leave_field_through_wipe(g, frame::AfterEffect::map_change, 2);
}

}  // namespace field
