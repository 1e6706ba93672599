// Walking: the field tick, the check of one step against the cell's walking attribute and the
// people, the damage of poison and hot floors, the timed lever's budget, and the encounter roll.
#include "field/field.h"
#include "field/zone_table.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/effects.h"
#include "party/party.h"
#include "sound/sound.h"

namespace field {

using platform::Rop;

namespace {

constexpr int kDamageFloorHp = 24;
constexpr int kHeatShield = 8;  // the accessory that protects from damage floors

// Sound effects.
constexpr int kSoundRefused = 2;
constexpr int kSoundEncounter = 24;
constexpr int kSoundSwim = 115;
constexpr int kSoundLeaveWater = 116;

// The maps whose timed lever snaps back when its budget runs out: (map, lever flag, gate flag).
struct TimedLever {
    int map;
    int lever;  // map_flags entry the timed lever sets
    int held;   // the second lever's flag: once set, the lever stays
};
constexpr TimedLever kTimedLevers[] = {{96, 34, 35}, {120, 27, 28}};

int map_zone(int map) {
    if (map < 1 || map > field::kMapCount) return -1;
    return field::kMapZone[static_cast<std::size_t>(map - 1)];
}

// The red flash of field damage, drawn straight onto the window (with the window's pen, which
// keeps only the red of the picture); the next picture covers it.
void red_flash(Game& g) {
    g.gfx.s.Form1.fill_box(0, 0, 731, 544, platform::rgb(255, 0, 0));
}

void knock_out_if_spent(Game& g, std::size_t k) {
    if (g.party.hp[k] <= 0) {
        g.party.hp[k] = 0;
        g.party.condition[k] = 6;
    }
}

}  // namespace

void マップ処理(Game& g) {
    FieldState& f = g.field;
    frame::FrameState& fr = g.frame;
    f.prev_x = f.hero_x;
    f.prev_y = static_cast<std::int16_t>(f.hero_y);

    // A tick that inspects or opens the command menu turns the hero but does not move him, so
    // the inspection looks from where he stands and the menu never opens over a step.
    const bool stays = fr.key_code == frame::KeyCode::enter || fr.key_code == frame::KeyCode::shift;
    switch (fr.key_dir) {
        case 4:
            f.facing = 3;
            break;
        case 1:
            f.facing = 0;
            break;
        case 2:
            f.facing = 1;
            break;
        case 3:
            f.facing = 2;
            break;
        default:
            break;
    }
    if (!stays && fr.key_dir >= 1 && fr.key_dir <= 4) {
        const auto [dx, dy] = f.dir_vectors[static_cast<std::size_t>(f.facing)];
        f.hero_x += dx;
        f.hero_y += dy;
    }

    if (fr.key_code == frame::KeyCode::enter) {
        signread(g);
    } else if (fr.key_code == frame::KeyCode::shift) {
        // The menu takes over; the hero did not move, and a pending exit waits for the field.
        移コマンド(g);
    } else {
        if (f.hero_x != f.prev_x || f.hero_y != f.prev_y) {
            evtprc(g);
            f.step_dx = f.hero_x - f.prev_x;
            f.step_dy = f.hero_y - f.prev_y;
            step_slide(g);
            fr.key_code = frame::KeyCode::none;
            // Every step attempt rolls for an encounter, a refused one too.
            const int r = g.rng.below(100);
            if (r < 7 - 6 * f.invisible && map_zone(f.current_map) != -1 && f.dive < 2 &&
                f.pending_exit == 0) {
                frame::総合(g, frame::GameMode::idle);
                f.dive = 0;
                sound::Soundpl(g, kSoundEncounter);
                leave_field_through_wipe(g, frame::AfterEffect::encounter, 4);
                return;
            }
        }
        // The party wiped out on the field: the game-over scene.
        bool all_down = true;
        for (const int c : g.party.condition) all_down = all_down && c > 4;
        if (all_down) {
            blit(g.gfx.s.buffer2, 0, 0, 800, 544, g.gfx.s.sprite, 0, 0, Rop::SrcCopy);
            frame::総合(g, frame::GameMode::idle);
            g.gfx.view_kind = 0;
            frame::evttr2(g, 38);
            return;
        }
        begin_map_change(g);
    }
    f.walk_frame = 0;
    fr.key_code = frame::KeyCode::none;
}

void evtprc(Game& g) {
    FieldState& f = g.field;
    frame::FrameState& fr = g.frame;
    const int a = f.attr_of(f.cell(f.hero_x, f.hero_y));
    歩数カウント(g);
    f.blocked =
        ((a == kWater && f.dive == 0) || a == kWall || (a == kClimbableWall && f.wall_walk == 0))
            ? 1
            : 0;
    味方ダメージ3(g, 1);
    if (f.dive == 2 && a == kGround) {
        f.dive = 0;
        sound::Soundpl(g, kSoundLeaveWater);
        sound::f_bgm(g, f.current_map);
    }
    if (f.wall_walk == 2 && a == kGround) {
        f.wall_walk = 0;
        sound::f_bgm(g, f.current_map);
    }
    if (a == kDamageFloor) 味方ダメージ4(g, kDamageFloorHp);
    if (a == kDeadlyFloor) {
        for (std::size_t k = 0; k < 4; ++k) {
            if (g.party.condition[k] < 7) g.party.condition[k] = 6;
            g.party.hp[k] = 0;
        }
    }
    if (a == kWater && f.dive == 1) {
        f.dive = 2;
        sound::Soundpl(g, kSoundSwim);
        sound::f_bgm(g, f.current_map);
    }
    if (a == kClimbableWall && f.wall_walk == 1) {
        f.wall_walk = 2;
        sound::f_bgm(g, f.current_map);
    }
    if (a >= kConveyorUp && a <= kConveyorLeft) {
        // Carried on, one cell a tick, with the keyboard locked.
        fr.input_lock = -1;
        fr.key_dir = a - kConveyorUp + 1;
        return;
    }
    fr.key_dir = 0;
    fr.input_lock = 0;
    if (f.has_npcs > 0 && f.person_at(f.hero_x, f.hero_y)) f.blocked = 1;
    if (f.blocked > 0) {
        f.blocked = 0;
        mpNg(g);
    }
    check_exits(g);
    if (f.current_map == 121 && f.invisible == 0 && f.hero_x >= 17 && f.hero_x <= 30) {
        frame::evttr(g, 12);
    }
}

void 歩数カウント(Game& g) {
    FieldState& f = g.field;
    if (f.lever_timer > 0) f.lever_timer -= 2 - f.fast_run;
    if (f.lever_timer <= 0) {
        f.lever_timer = 0;
        for (const TimedLever& l : kTimedLevers) {
            int& lever = g.progress.map_flags[static_cast<std::size_t>(l.lever)];
            if (f.current_map == l.map && lever == 1 &&
                g.progress.map_flags[static_cast<std::size_t>(l.held)] == 0) {
                sound::Soundpl(g, kSoundRefused);
                lever = 0;
            }
        }
    }
}

void 味方ダメージ3(Game& g, int 割合) {
    for (std::size_t k = 0; k < 4; ++k) {
        if (g.party.condition[k] != 1) continue;
        red_flash(g);
        g.party.hp[k] -= g.party.max_hp[k] * 割合 / 100;
        knock_out_if_spent(g, k);
    }
}

void 味方ダメージ4(Game& g, int 数値) {
    for (std::size_t k = 0; k < 4; ++k) {
        if (g.party.condition[k] >= 6 || g.party.accessory[k] == kHeatShield) continue;
        red_flash(g);
        g.party.hp[k] -= 数値;
        knock_out_if_spent(g, k);
    }
}

void mpNg(Game& g) {
    g.field.hero_x = g.field.prev_x;
    g.field.hero_y = g.field.prev_y;
}

bool 座標判定(const Game& g, int 判定X, int 判定Y) {
    return 判定X == g.field.hero_x && 判定Y == g.field.hero_y;
}

void 移コマンド(Game& g) {
    gfx::Surfaces& s = g.gfx.s;
    s.Chface1.visible = false;
    s.msgbx.visible = false;
    blit(s.Buffer1, 0, 0, 800, 544, s.sprite, 0, 0, Rop::SrcCopy);
    s.Cmw.visible = true;
    g.party.command_cursor = 0;
    g.dialogue.select_context = dialogue::MenuContext::command_menu;
    frame::アイテム一覧(g);
    frame::総合(g, frame::GameMode::menu);
}

}  // namespace field
