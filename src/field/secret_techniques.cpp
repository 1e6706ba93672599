// What the secret techniques do on the map: the movement modes, the three techniques that remove
// the obstacle the hero faces, the warp to a destination of the warp list and the lift's ride to
// the floor chosen. The lists themselves are the party's (party/secret_menus.cpp).
#include <algorithm>
#include <cstddef>

#include "field/field.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "party/party.h"
#include "party/recovery.h"
#include "party/technique_tables.h"
#include "sound/sound.h"

namespace field {

namespace {

using frame::WaitAction;
using party::Secret;

constexpr int kRefused = 2;
constexpr int kLiftDoor = 59;
constexpr int kOwnMusic = 0;
constexpr int kEndInvisibility = 0;
constexpr int kFacingDown = 2;

// How a broken obstacle goes, by 壁破壊's effect 1..4: its sound, the pause before the map is
// drawn without it, the continuation that draws it, and the sound of the wall coming down.
struct BreakEffect {
    int sound;
    double seconds;
    WaitAction then;
    int fall_sound;
};
constexpr BreakEffect kBreakEffects[] = {
    {43, 0.7, WaitAction::wall_sawn, 46},        // 1 the saw on iron
    {44, 0.7, WaitAction::wall_picked, 47},      // 2 the pick on rock
    {44, 0.7, WaitAction::wall_picked_hard, 6},  // 3 the pick on ice
    {33, 0.1, WaitAction::wall_opened, 33},      // 4 a lock opened
};

void hide_menus(Game& g) {
    gfx::Surfaces& s = g.gfx.s;
    for (platform::Surface* w : {&s.Cmw, &s.items2, &s.msgbx, &s.whto, &s.wht2, &s.iteml2}) {
        w->visible = false;
    }
}

void face_forward(Game& g) {
    FieldState& f = g.field;
    const auto [dx, dy] = f.dir_vectors[static_cast<std::size_t>(f.facing & 3)];
    f.look_x = f.hero_x + dx;
    f.look_y = f.hero_y + dy;
}

party::Modes modes_of(const FieldState& f) {
    return {f.dive, f.wall_walk, f.gravity_jump, f.invisible, f.fast_run};
}

void set_modes(FieldState& f, const party::Modes& m) {
    f.dive = m.dive;
    f.wall_walk = m.wall_walk;
    f.gravity_jump = m.gravity_jump;
    f.invisible = m.invisible;
    f.fast_run = m.fast_run;
}

// A movement technique: the modes switched, or the refusal sound and nothing changed.
void switch_movement(Game& g, Secret s) {
    if (const auto modes = party::switch_mode(s, modes_of(g.field))) {
        set_modes(g.field, *modes);
    } else {
        sound::Soundpl(g, kRefused);
    }
    // Invisibility, running and the jumps have music of their own: it is chosen again, even after
    // a refusal (which restarts it).
    if (s == Secret::invisible_wave || s == Secret::presto_wave || s == Secret::gravity) {
        sound::f_bgm(g, g.field.current_map);
    }
    秘伝使用終了(g);
}

}  // namespace

void 秘伝使用終了(Game& g) {
    frame::総合(g, frame::GameMode::idle);
    frame::総合(g, frame::GameMode::field);
}

int 障害物撤去前(Game& g, int 撤去済, int 判定X, int 判定Y) {
    const int* removed = g.progress.flag(FlagTable::map, 撤去済);
    if (removed == nullptr || *removed != 0) return 0;
    return g.field.look_x == 判定X && g.field.look_y == 判定Y ? -1 : 0;
}

void 壁破壊(Game& g, int 壁フラグ, int 効果) {
    if (int* flag = g.progress.flag(FlagTable::map, 壁フラグ)) *flag = 1;
    if (効果 < 1 || 効果 > static_cast<int>(std::size(kBreakEffects))) {
        wall_broken(g);
        return;
    }
    const BreakEffect& e = kBreakEffects[static_cast<std::size_t>(効果 - 1)];
    sound::Soundpl(g, e.sound);
    frame::タイマー待機初期(g, e.seconds, e.then);
}

void wall_broken(Game& g) {
    for (const BreakEffect& e : kBreakEffects) {
        if (e.then == g.frame.wait_action) sound::Soundpl(g, e.fall_sound);
    }
    g.frame.wait_action = WaitAction::none;
    マップイベント更新(g);
    frame::総合(g, frame::GameMode::field);
}

void use_object_technique(Game& g, Secret s) {
    const FieldState& f = g.field;
    for (const party::Obstacle& o : party::obstacles()) {
        if (o.map != f.current_map || o.technique != s || o.event >= kEventCount) continue;
        const auto e = static_cast<std::size_t>(o.event);
        if (障害物撤去前(g, o.flag, f.event_x[e], f.event_y[e]) == 0) continue;
        if (s == Secret::finger_key) {
            秘伝使用終了(g);
            g.field.pending_exit = o.exit;
        } else {
            壁破壊(g, o.flag, o.effect);
        }
        return;
    }
    秘伝使用終了(g);  // nothing here to cut, break or open
}

void special(Game& g, int 秘伝種類) {
    face_forward(g);
    const auto s = static_cast<Secret>(std::clamp(秘伝種類, 0, 8));
    if (s != Secret::warp) hide_menus(g);
    switch (s) {
        case Secret::arm_saw:
        case Secret::arm_pick:
        case Secret::finger_key:
            use_object_technique(g, s);
            return;
        case Secret::warp:
            party::ワープ準備(g, 0);
            return;
        default:
            switch_movement(g, s);
            return;
    }
}

void 秘伝決定(Game& g) {
    g.frame.key_code = frame::KeyCode::none;
    special(g, g.party.secret_cursor);
}

void ワープ決定(Game& g) {
    party::PartyState& p = g.party;
    g.frame.key_code = frame::KeyCode::none;
    if (p.warp_by_item != 0) party::アイテム消耗(g);
    frame::総合(g, frame::GameMode::idle);
    const int row = std::clamp(p.warp_cursor, 0, party::warp_rows(p.warp_count) - 1);
    const party::WarpDestination& d = party::kWarpDestinations[static_cast<std::size_t>(row)];
    g.gfx.s.Warpch.visible = false;
    hide_menus(g);
    マップ展開(g, d.warp_map + 1, d.warp_entry, kOwnMusic, kEndInvisibility);
    g.field.facing = kFacingDown;
    mapdisp1(g);
}

void 階数決定(Game& g) {
    g.frame.key_code = frame::KeyCode::none;
    g.gfx.s.floor.visible = false;
    if (g.party.floor_cursor == g.field.current_floor) {
        sound::Soundpl(g, kRefused);
        frame::総合(g, frame::GameMode::field);
        return;
    }
    sound::Soundpl(g, kLiftDoor);
    g.frame.wait_action = WaitAction::none;
    frame::タイマー待機初期(g, 1, WaitAction::floor_chosen);
}

void floor_arrives(Game& g) {
    g.frame.wait_action = WaitAction::none;
    g.field.current_floor = std::clamp(g.party.floor_cursor, 0, 4);
    frame::総合(g, frame::GameMode::field);
}

}  // namespace field
