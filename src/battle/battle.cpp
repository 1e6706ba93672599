// The battle's procedures: the opening, the turn cycle, the command cross and the target, the
// normal attacks of both sides with their damage, and the escape. The rules they apply are in
// rules.cpp; the continuation tables that chain the steps are in steps.cpp.
#include "battle/battle.h"

#include <algorithm>
#include <string>

#include "battle/conditions.h"
#include "battle/enemy_kinds.h"
#include "battle/enemy_parties.h"
#include "battle/rules.h"
#include "battle/steps.h"
#include "battle/techniques.h"
#include "dialogue/dialogue_state.h"
#include "field/zone_table.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/compose.h"
#include "gfx/effects.h"
#include "gfx/numbers.h"
#include "gfx/text.h"
#include "party/master_tables.h"
#include "party/party_state.h"
#include "sound/effect_table.h"
#include "sound/sound.h"

namespace battle {

namespace {

using frame::GameMode;
using frame::WaitAction;
using platform::Rop;

constexpr int kMessageWindow = 29;  // Msgbx3, the one-line battle message
constexpr int kNamePlate = 30;      // name_c
constexpr int kSoundBlow = 15;      // the swing before a member's blow lands
constexpr int kSoundHit = 3, kSoundSlash = 4;

// Converts an int index to std::array's size_t and does no range check. Callers clamp the value or
// test its range before indexing.
std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Side 0 is the party and side 1 the enemies. The slot is clamped to 0..4, so any value reads a
// valid row; slot 7, for example, reads slot 4.
const std::array<int, 2>& position(const Game& g, int side, int slot) {
    return g.battle.battle_positions[at(side)][at(std::clamp(slot, 0, 4))];
}

// Sprite numbers used in this file: 1..4 for members, 5..9 for enemies, 15..19 for effects, 25 for
// the target cursor and 26..29 for the command cross.
void show_sprite(Game& g, int slot, bool on) {
    g.battle.sprite_visible[at(slot)] = on ? 1 : 0;
}

// Base attack, plus the weapon's bonus when the weapon index is inside the table (an index outside
// it adds 0), plus the battle bonus that 敵遭遇 resets. Attack 20, weapon bonus 5 and battle bonus 3
// give 28.
int effective_attack(const Game& g, int m) {
    const party::PartyState& p = g.party;
    const int w = p.weapon[at(m)];
    const int bonus = w >= 0 && w < party::kWeaponCount ? party::weapons()[at(w)].bonus : 0;
    return p.attack[at(m)] + bonus + g.battle.party_attack_bonus[at(m)];
}

// Built the same way as effective_attack, from the armour table and the battle defence bonus.
int effective_defence(const Game& g, int m) {
    const party::PartyState& p = g.party;
    const int a = p.armour[at(m)];
    const int bonus = a >= 0 && a < party::kArmourCount ? party::armours()[at(a)].bonus : 0;
    return p.defence[at(m)] + bonus + g.battle.party_defence_bonus[at(m)];
}

// Enemies of size 1 or less give 0, and size 3 gives 64. Attack moves use this value to shift
// their y toward or away from large enemies.
int enemy_offset(const Game& g, int e) {
    const int size = g.battle.enemy_size[at(e)];
    return size <= 1 ? 0 : 32 * (size - 1);
}

// ---- The status panels --------------------------------------------------------------------

void draw_status(Game& g, int m) {
    gfx::Surfaces& s = g.gfx.s;
    party::PartyState& p = g.party;
    // Panels and face pictures are numbered 1..4, so member m uses entry m+1.
    platform::Surface& panel = s.condition[at(m + 1)];
    const int code = p.condition[at(m)];
    // Members 3 and 4 with condition 7 are not drawn at all. 戦いステータス出現 also hides those panels.
    if (m >= 2 && code == 7) return;
    // A condition code above 2 clears confusion, so the face falls back to row 0 of the picture.
    if (code > 2) g.battle.confused[at(m)] = 0;
    const int confused = g.battle.confused[at(m)] != 0 ? 1 : 0;
    panel.clear();
    // The face column follows the condition code (0..7, clamped) and the row follows confusion (0
    // or 1).
    blit(panel, 0, 0, 32, 32, s.facec[at(m + 1)], 32 * std::clamp(code, 0, 7), 32 * confused,
         Rop::SrcCopy);
    blit(panel, 32, 0, 32, 32, s.hppp, 0, 0, Rop::SrcCopy);
    panel.fill_box(64, 0, 127, 31, platform::kBlack);
    // Counts the characters of the value, with negatives counted as 0; 57 gives 2.
    const auto digits = [](int v) {
        return static_cast<int>(std::to_string(std::max(v, 0)).size());
    };
    const int hp = p.hp[at(m)], max_hp = p.max_hp[at(m)];
    gfx::fill_number_piece(g, 6, std::max(hp, 0), 3);
    // Each digit under four moves the hp picture 16 px right: an hp of 57 is drawn at x 64+16*2 =
    // 96. The AND blit followed by the XOR blit puts the digits over the panel through their mask.
    blit(panel, 64 + 16 * (4 - digits(hp)), 0, 64, 32, s.numk[11], 0, 0, Rop::SrcAnd);
    blit(panel, 64 + 16 * (4 - digits(hp)), 0, 64, 32, s.numk[12], 0, 0, Rop::SrcInvert);
    blit(panel, 128, 0, 16, 32, s.perp, 0, 0, Rop::SrcCopy);
    gfx::fill_number_piece(g, 6, std::max(max_hp, 0), 3);
    blit(panel, 144, 0, 64, 32, s.numk[11], 0, 0, Rop::SrcAnd);
    blit(panel, 144, 0, 64, 32, s.numk[12], 0, 0, Rop::SrcInvert);
    const auto& colours = g.gfx.text_colours;
    const int width = panel.pixel_width();
    // Low means under 30 % of max: 20 of 100 (0.2) picks colour 6, and 30 of 100 picks colour 4. A
    // max of 0 is never low, which also keeps the division away from zero.
    const bool low = max_hp > 0 && static_cast<double>(hp) / max_hp < 0.3;
    panel.fill_box(0, 32, width - 1, 35, colours[low ? 6 : 4]);
    // The full bar is drawn first, and colour 2 then covers the lost part from 224*hp/max to the
    // right edge. An hp of 50 out of 200 starts the cover at x 56.
    if (max_hp > 0 && hp < max_hp) {
        const int from = std::clamp(224 * std::max(hp, 0) / max_hp, 0, width - 1);
        panel.fill_box(from, 32, width - 1, 35, colours[2]);
    }
}

}  // namespace

void 戦いステータス出現(Game& g) {
    gfx::Surfaces& s = g.gfx.s;
    for (int m = 0; m < 4; ++m) {
        // The first two panels are always shown; the third and fourth only while that member's
        // condition is below 7.
        s.condition[at(m + 1)].visible = m < 2 || g.party.condition[at(m)] < 7;
        draw_status(g, m);
    }
}

void 戦いステータス消去(Game& g) {
    for (int m = 1; m <= 4; ++m) g.gfx.s.condition[at(m)].visible = false;
}

// ---- The opening ----------------------------------------------------------------------------

void 敵遭遇(Game& g, int boss) {
    BattleState& b = g.battle;
    gfx::Surfaces& s = g.gfx.s;
    sound::midistop(g);
    // The battle flag, the attack bonus and the defence bonus are reset at every encounter, so
    // nothing carries over from the previous battle.
    b.in_battle = 1;
    b.party_attack_bonus = {};
    b.party_defence_bonus = {};
    if (boss == 0) {
        const int map = g.field.current_map;
        // Maps are numbered from 1 in kMapZone. A map outside 1..kMapCount gives -1, which the
        // next line turns into zone 0.
        const int zone = map >= 1 && map <= field::kMapCount ? field::kMapZone[at(map - 1)] : -1;
        敵選別(g, std::max(zone, 0), 0);
    } else {
        敵選別(g, 0, boss);
    }
    // The background is chosen from battle_zone, which is the zone 敵選別 returned, not the map's own
    // zone.
    b.battle_bg_file = battle_bg_file(b.battle_zone);
    gfx::load_picture(g, s.buffer2, b.battle_bg_file);
    b.sprite_visible = {};
    for (int m = 0; m < 4; ++m) {
        // Members with condition 7 or above get no sprite. Each weapon pose starts as the weapon
        // index.
        show_sprite(g, m + 1, g.party.condition[at(m)] < 7);
        b.sprite_x[at(m + 1)] = position(g, 0, m)[0];
        b.sprite_y[at(m + 1)] = position(g, 0, m)[1];
        b.party_pose[at(m)] = 0;
        b.party_weapon_pose[at(m)] = g.party.weapon[at(m)];
    }
    敵表示(g);
    b.skip_present = 1;
    gfx::スプライト(g);
    // The composed background is copied whole (800×544) into Buffer1 before the wipe.
    blit(s.buffer2, 0, 0, 800, 544, s.Buffer1, 0, 0, Rop::SrcCopy);
    順位設定(g);
    // After wipe kind 3 finishes, battle_opens runs, which leads to 戦闘開始. The turn order is
    // already set by the call above.
    g.frame.after_effect_action = frame::AfterEffect::battle_opens;
    g.frame.scene_step = 0;
    gfx::画面エフェクト初期(g, 3);
    frame::総合(g, GameMode::wipe);
}

void 敵選別(Game& g, int 分布2, int 状況) {
    // The zone and party index that choose_enemy_party returns, drawn from g.rng, are what 敵設定
    // fills the slots with.
    const PartyChoice c = choose_enemy_party(分布2, 状況, g.rng);
    敵設定(g, c.zone, c.party);
}

void 敵設定(Game& g, int 分布, int 出現パーティ) {
    fill_enemy_slots(g.battle, 分布, 出現パーティ);
    const EnemyParty kinds = party_kinds(分布, 出現パーティ);
    // Kind 0 marks an empty slot, and no picture is loaded for it. Slots 0..4 map to positions
    // 1..5.
    for (int slot = 0; slot < 5; ++slot) {
        if (kinds[at(slot)] != 0) 敵読み込み(g, kinds[at(slot)], slot + 1);
    }
}

void 敵読み込み(Game& g, int 読み込む敵, int 敵の出現位置) {
    // Positions outside 1..5 load nothing.
    if (敵の出現位置 < 1 || 敵の出現位置 > 5) return;
    gfx::Surfaces& s = g.gfx.s;
    // Kind 12 loads "charact\enemy\enemy12." into enemy and "charact\enemy\enemy12m." into enemym.
    const std::string base = "charact\\enemy\\enemy" + std::to_string(読み込む敵);
    gfx::load_picture(g, s.enemy[at(敵の出現位置)], base + ".");
    gfx::load_picture(g, s.enemym[at(敵の出現位置)], base + "m.");
}

void 敵表示(Game& g) {
    BattleState& b = g.battle;
    for (int e = 0; e < 5; ++e) {
        // Enemies take sprites 5..9 and are shown only while their condition is below 5, so this
        // call also hides the defeated ones.
        show_sprite(g, e + 5, b.enemy_condition[at(e)] < 5);
        b.sprite_x[at(e + 5)] = position(g, 1, e)[0];
        b.sprite_y[at(e + 5)] = position(g, 1, e)[1];
    }
}

void 順位設定(Game& g) {
    const TurnOrder t = turn_order(g.party.agility, g.battle.enemy_agility);
    g.battle.turn_order = t.order;
    g.battle.turn_key = t.key;
    g.battle.turn_index = 0;
}

void 戦闘開始(Game& g) {
    BattleState& b = g.battle;
    frame::総合(g, GameMode::idle);
    gfx::load_picture(g, g.gfx.s.buffer2, b.battle_bg_file);
    gfx::スプライト(g);
    sound::midistop(g);
    // An empty music name leaves the battle silent after midistop.
    const std::string_view music = battle_music(b.boss_id);
    if (!music.empty()) sound::Midiplay(g, music, 1);
    b.turn_index = 0;
    b.battle_outcome = 0;
    戦いステータス出現(g);
    現在ターン(g);
}

// ---- The turn cycle -------------------------------------------------------------------------

namespace {

// The first half of a member's turn; true when the member acts.
bool party_turn_starts(Game& g, int c) {
    BattleState& b = g.battle;
    party::PartyState& p = g.party;
    b.actor = c;
    Party party{};
    // The party is copied as a whole because poison_tick works on all four members. It runs at the
    // start of every member's turn, not once per round.
    for (int m = 0; m < 4; ++m) {
        party[at(m)] = {p.hp[at(m)],     p.max_hp[at(m)],    p.mp[at(m)],
                        p.max_mp[at(m)], p.condition[at(m)], b.confused[at(m)]};
    }
    party = poison_tick(party, kBattlePoisonPercent);
    // Only hp and condition are written back from the poisoned copy.
    for (int m = 0; m < 4; ++m) {
        p.hp[at(m)] = party[at(m)].hp;
        p.condition[at(m)] = party[at(m)].condition;
    }
    b.wake_roll = draw_wake_roll(g.rng);
    const int m = c - 1;
    // The roll is stored in wake_roll before start_turn uses it. A turn that passes returns false,
    // so 現在ターン moves on without a command.
    const TurnStart t = start_turn(p.condition[at(m)], b.confused[at(m)], b.wake_roll);
    p.condition[at(m)] = t.condition;
    b.confused[at(m)] = t.confused;
    return !t.passes;
}

bool enemy_turn_starts(Game& g, int c) {
    BattleState& b = g.battle;
    // Turn entries 5..9 become actor 1..5, that is enemy index 0..4. Enemies get no poison tick.
    b.actor = c - 4;
    const int e = b.actor - 1;
    b.wake_roll = draw_wake_roll(g.rng);
    const TurnStart t = start_turn(b.enemy_condition[at(e)], b.enemy_confused[at(e)], b.wake_roll);
    b.enemy_condition[at(e)] = t.condition;
    b.enemy_confused[at(e)] = t.confused;
    return !t.passes;
}

}  // namespace

void 現在ターン(Game& g) {
    BattleState& b = g.battle;
    // Turns that pass follow each other in the same tick; a cycle where nobody can act for a
    // very long time goes on in the next tick's turn rather than never returning.
    for (int guard = 0; guard < 9 * 200; ++guard) {
        frame::総合(g, GameMode::idle);
        // A stored outcome ends the cycle before anyone acts. Outcome 2 also copies the background
        // into Buffer1 first.
        if (b.battle_outcome == 1) {
            frame::evttr2(g, 2);
            return;
        }
        if (b.battle_outcome == 2) {
            blit(g.gfx.s.buffer2, 0, 0, 800, 544, g.gfx.s.Buffer1, 0, 0, Rop::SrcCopy);
            frame::evttr2(g, 1);
            return;
        }
        // The index is clamped to the nine order entries. An entry of 1..4 is a member and 5..9 an
        // enemy; any other value counts as a passed turn.
        const int c = b.turn_order[at(std::clamp(b.turn_index, 0, 8))];
        if (c >= 1 && c <= 4) {
            // A member who acts leaves the cycle in menu mode with the command cross. An enemy
            // that acts hands over to 敵思考.
            if (party_turn_starts(g, c)) {
                戦いステータス出現(g);
                戦闘時体力チェック(g);
                戦闘時コマンド画面出現(g);
                return;
            }
        } else if (c >= 5 && c <= 9) {
            if (enemy_turn_starts(g, c)) {
                戦いステータス出現(g);
                戦闘時体力チェック(g);
                敵思考(g);
                return;
            }
        }
        // A passed turn still checks the outcome, so a member knocked out by poison ends the
        // battle at the top of the next loop.
        戦闘時体力チェック(g);
        b.turn_index = next_turn_index(b.turn_index);
    }
    戦いステータス出現(g);
}

void 次ターン(Game& g) {
    戦闘時体力チェック(g);
    g.battle.turn_index = next_turn_index(g.battle.turn_index);
    現在ターン(g);
}

void 戦闘時体力チェック(Game& g) {
    frame::総合(g, GameMode::idle);
    // An outcome of 0 leaves the stored value alone, so an outcome once set stays until 戦闘開始
    // clears it.
    const int outcome = battle_outcome(g.party.condition, g.battle.enemy_condition);
    if (outcome != 0) g.battle.battle_outcome = outcome;
}

// ---- The command cross ----------------------------------------------------------------------

namespace {

void place_commands(Game& g) {
    BattleState& b = g.battle;
    const int x = b.command_x, y = b.command_y;
    // Up, right, down and left of the centre: with x 600 and y 200 the sprites 26..29 go to
    // (584,168), (632,200), (584,232) and (536,200).
    const int places[4][2] = {{x - 16, y - 32}, {x + 32, y}, {x - 16, y + 32}, {x - 64, y}};
    for (int n = 0; n < 4; ++n) {
        b.sprite_x[at(26 + n)] = places[n][0];
        b.sprite_y[at(26 + n)] = places[n][1];
    }
    gfx::スプライト(g);
}

void show_commands(Game& g, bool on) {
    for (int n = 26; n <= 29; ++n) show_sprite(g, n, on);
}

void select_command(Game& g, int command) {
    // Choosing the command that is already selected plays no sound and does no redraw.
    if (g.battle.battle_command == command) return;
    g.battle.battle_command = command;
    place_commands(g);
    sound::Soundpl(g, sound::kSoundCursor);
}

}  // namespace

void 戦闘時コマンド画面出現(Game& g) {
    BattleState& b = g.battle;
    b.battle_command = 0;
    show_commands(g, true);
    // The cross is centred on the acting member's place. select_context tells the menu router to
    // send keys to the battle commands.
    const int m = std::clamp(b.actor - 1, 0, 3);
    b.command_x = position(g, 0, m)[0];
    b.command_y = position(g, 0, m)[1];
    g.dialogue.select_context = dialogue::MenuContext::battle_commands;
    place_commands(g);
    frame::総合(g, GameMode::menu);
}

void 戦いアイテム(Game& g) {
    // Command numbers are 1 item, 2 attack, 3 escape and 4 magic; decide_command reads them.
    select_command(g, 1);
}
void 戦い攻撃(Game& g) {
    select_command(g, 2);
}
void 戦い退却(Game& g) {
    select_command(g, 3);
}
void 戦い魔法(Game& g) {
    select_command(g, 4);
}

namespace {

// 攻撃選択前に攻撃可能なキャラのチェック
void attack_check(Game& g) {
    BattleState& b = g.battle;
    b.target_side = 1;
    std::array<SlotView, 5> slots{};
    for (int e = 0; e < 5; ++e) slots[at(e)].condition = b.enemy_condition[at(e)];
    // Each enemy slot is judged by its condition alone, and the result is kept in target_blocked
    // for first_target and step_target.
    b.target_blocked = target_blocked(TargetCheck::enemy_standing, slots);
    戦闘時対象カーソルON(g);
}

// 対象選択カーソル出現: the cursor left of the target and its name plate above.
void draw_cursor(Game& g) {
    BattleState& b = g.battle;
    gfx::Surfaces& s = g.gfx.s;
    const auto& pos = position(g, b.target_side, b.target_slot);
    b.sprite_x[25] = pos[0] - 32;
    b.sprite_y[25] = pos[1];
    const std::string name = b.target_side == 0
                                 ? g.party.member_name[at(std::min(b.target_slot, 3))]
                                 : b.enemy_name[at(b.target_slot)];
    int chars = 0;  // one cell a character
    // Counts UTF-8 lead bytes and skips the 10xxxxxx continuation bytes: a three-kana name of 9
    // bytes gives 3 cells and a plate 100 px wide. An empty name still gets one cell.
    for (const char ch : name) chars += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
    platform::Surface& plate = s.name_c;
    plate.resize(32 * std::max(chars, 1) + 4, 36);
    plate.clear();
    gfx::Fprces(g, 0, 0, gfx::literal_text(name), kNamePlate);
    plate.left = b.sprite_x[25];
    // The plate sits 36 px above the cursor, and 32 px above it for enemy slot 1.
    plate.top = b.sprite_y[25] - (b.target_side == 1 && b.target_slot == 1 ? 32 : 36);
    plate.visible = true;
    gfx::スプライト(g);
}

void hide_cursor(Game& g) {
    show_sprite(g, 25, false);
    g.gfx.s.name_c.visible = false;
}

void move_cursor(Game& g, int step) {
    BattleState& b = g.battle;
    // The last slot is 3 for members and 4 for enemies. A negative result means there is nowhere
    // to move, so nothing changes and no sound plays.
    const int next = step_target(b.target_blocked, b.target_slot, step, b.target_side == 0 ? 3 : 4);
    if (next < 0) return;
    b.target_slot = next;
    sound::Soundpl(g, sound::kSoundCursor);
    draw_cursor(g);
}

}  // namespace

void 戦闘時対象カーソルON(Game& g) {
    BattleState& b = g.battle;
    show_sprite(g, 25, true);
    g.dialogue.select_context = dialogue::MenuContext::battle_target;
    // The starting slot comes from first_target, which works from the blocked flags and the
    // previous slot.
    b.target_slot = first_target(b.target_blocked, b.target_slot);
    draw_cursor(g);
    frame::総合(g, GameMode::menu);
}

void 戦い決定(Game& g) {
    BattleState& b = g.battle;
    g.frame.key_code = frame::KeyCode::none;
    const int m = std::clamp(b.actor - 1, 0, 3);
    // The refusal cases depend on the boss, the actor's magic count and its condition. refused
    // keeps the cross as it is; refused_clear also resets the selection.
    const Command c = decide_command(b.battle_command, b.boss_id, g.party.magic_count[at(m)],
                                     g.party.condition[at(m)]);
    if (c == Command::refused) {
        sound::Soundpl(g, sound::kSoundRefused);
        return;
    }
    if (c == Command::refused_clear) {
        b.battle_command = 0;
        place_commands(g);
        sound::Soundpl(g, sound::kSoundRefused);
        return;
    }
    show_commands(g, false);
    gfx::スプライト(g);
    b.battle_command = 0;
    if (c == Command::item) {
        戦闘アイテム準備(g);
    } else if (c == Command::attack) {
        // Purpose 1 marks a normal attack for 対象選択決定 and 対象選択決定2.
        b.target_purpose = 1;
        attack_check(g);
    } else if (c == Command::escape) {
        逃走(g);
    } else if (c == Command::magic) {
        魔法選択画面準備(g);
    }
}

void 対象選択左(Game& g) {
    move_cursor(g, -1);
}
void 対象選択右(Game& g) {
    move_cursor(g, 1);
}

void 対象選択決定(Game& g) {
    BattleState& b = g.battle;
    g.frame.key_code = frame::KeyCode::none;
    hide_cursor(g);
    frame::総合(g, GameMode::idle);
    gfx::スプライト(g);
    // A confused member may strike itself instead of attacking, using an item or a technique.
    const bool action = b.target_purpose == 1 || is_item_purpose(b.target_purpose) ||
                        is_technique_purpose(b.target_purpose);
    // Confusion only takes over when the purpose is an action. Any other purpose goes straight on
    // to 対象選択決定2.
    if (action && b.confused[at(std::clamp(b.actor - 1, 0, 3))] != 0) {
        混乱中味方の攻撃(g);
        return;
    }
    対象選択決定2(g);
}

void 対象選択決定2(Game& g) {
    BattleState& b = g.battle;
    // By purpose: the normal attack, the items, the techniques.
    if (b.target_purpose == 1) {
        味方の攻撃(g, b.target_slot + 1);
    } else if (is_item_purpose(b.target_purpose)) {
        アイテム使用開始(g);
    } else if (is_technique_purpose(b.target_purpose)) {
        b.party_pose[at(std::clamp(b.actor - 1, 0, 3))] = kTechniquePose;
        gfx::スプライト(g);
        技の対象決定(g);
    } else {
        // A purpose that is neither an attack, an item nor a technique ends the turn without
        // acting.
        次ターン(g);
    }
}

void 対象選択取消(Game& g) {
    g.frame.key_code = frame::KeyCode::none;
    // Cancelling returns to the same actor's command cross with the turn unchanged.
    hide_cursor(g);
    戦いステータス出現(g);
    戦闘時コマンド画面出現(g);
}

// ---- The normal attacks ---------------------------------------------------------------------

void 味方の攻撃(Game& g, int 攻撃対象) {
    BattleState& b = g.battle;
    const int m = std::clamp(b.actor - 1, 0, 3);
    const int s = std::clamp(攻撃対象 - 1, 0, 4);
    b.anim_party_slot = m;
    b.anim_enemy_target = s;
    // Every member's pose is reset, and every weapon pose is set back to that member's weapon,
    // before the move.
    for (int k = 0; k < 4; ++k) {
        b.party_weapon_pose[at(k)] = g.party.weapon[at(k)];
        b.party_pose[at(k)] = 0;
    }
    b.anim_kind = MotionKind::member_attack;
    b.anim_flag = 0;
    const auto& me = position(g, 0, m);
    const auto& it = position(g, 1, s);
    // The member's sprite goes from its own place to 32 px left of the target enemy, with y
    // shifted by the enemy's size. sprite_motion mode runs the motion.
    Chrst(g, m + 1, 10, me[0] + 1, me[1], it[0] - 32, it[1] + enemy_offset(g, s), 1);
    frame::総合(g, GameMode::sprite_motion);
}

void member_reaches_enemy(Game& g) {
    BattleState& b = g.battle;
    b.party_pose[at(std::clamp(b.anim_party_slot, 0, 3))] = 1;
    sound::Soundpl(g, kSoundBlow);
    // The blow lands after a wait of 0.128 s, and the swing sound plays before it.
    frame::タイマー待機初期(g, 0.128, WaitAction::member_blow_lands);
}

void 味方攻撃時効果音再生(Game& g) {
    const int m = g.battle.anim_party_slot;
    敵ダメージアニメ(g, g.battle.anim_enemy_target + 1);
    if (m >= 0 && m < 4) {
        sound::Soundpl(
            g, sound::attack_effect(m, g.battle.party_weapon_pose[static_cast<std::size_t>(m)]));
    }
    g.frame.wait_action = frame::WaitAction::none;
    // The wait of 0.3 s shows the hit effect before the member starts back.
    frame::タイマー待機初期(g, 0.3, frame::WaitAction::member_attack_return);
}

void 味方攻撃戻り(Game& g) {
    BattleState& b = g.battle;
    const int m = std::clamp(b.anim_party_slot, 0, 3);
    const int s = std::clamp(b.anim_enemy_target, 0, 4);
    b.party_pose[at(m)] = 0;
    変化終了(g);
    const auto& me = position(g, 0, m);
    const auto& it = position(g, 1, s);
    b.anim_kind = MotionKind::member_attack_return;
    g.frame.wait_action = WaitAction::none;
    // The return starts from the enemy's place and ends at the member's own place, the reverse of
    // the approach.
    Chrst(g, m + 1, 10, it[0], it[1] + enemy_offset(g, s), me[0] + 1, me[1], 4);
    frame::総合(g, GameMode::sprite_motion);
}

void member_back_home(Game& g) {
    frame::総合(g, GameMode::idle);
    // Damage is only worked out once the member is home, with factor 1 and attribute 0. The
    // numbers show after the move.
    敵ダメージ(g, g.battle.anim_enemy_target + 1, 1, 0);
}

void enemy_numbers_done(Game& g) {
    BattleState& b = g.battle;
    gfx::数値消去(g);
    frame::総合(g, GameMode::idle);
    // Redisplaying the enemies hides any whose condition the damage raised to 5 or above.
    敵表示(g);
    b.party_pose = {};
    b.enemy_frame = {};
    gfx::スプライト(g);
    次ターン(g);
}

void 敵の攻撃(Game& g, int 攻撃対象) {
    BattleState& b = g.battle;
    const int e = std::clamp(b.actor - 1, 0, 4);
    const int m = std::clamp(攻撃対象 - 1, 0, 3);
    b.anim_enemy_slot = e;
    b.anim_party_target = m;
    b.enemy_frame = {};
    b.anim_kind = MotionKind::enemy_attack;
    b.anim_flag = 0;
    const auto& it = position(g, 1, e);
    const auto& me = position(g, 0, m);
    // The enemy's sprite goes to 32 px right of the member, with y shifted up by the enemy's size.
    Chrst(g, e + 5, 20, it[0] + 1, it[1], me[0] + 32, me[1] - enemy_offset(g, e), 4);
    frame::総合(g, GameMode::sprite_motion);
}

void enemy_reaches_member(Game& g) {
    BattleState& b = g.battle;
    const int e = std::clamp(b.anim_enemy_slot, 0, 4);
    // Sound kind 2 plays the slash; any other kind plays the hit.
    sound::Soundpl(g, b.enemy_sound[at(e)] == 2 ? kSoundSlash : kSoundHit);
    味方ダメージアニメ(g, b.anim_party_target + 1);
    b.enemy_frame[at(e)] = 1;
    gfx::スプライト(g);
    frame::タイマー待機初期(g, 0.3, WaitAction::enemy_attack_return);
}

void 敵攻撃戻り(Game& g) {
    BattleState& b = g.battle;
    const int e = std::clamp(b.anim_enemy_slot, 0, 4);
    b.enemy_frame[at(e)] = 0;
    変化終了(g);
    const auto& it = position(g, 1, e);
    b.anim_kind = MotionKind::enemy_attack_return;
    g.frame.wait_action = WaitAction::none;
    // The return starts from anim_x/anim_y, where the motion left the sprite, and not from a
    // computed place.
    Chrst(g, e + 5, 10, static_cast<int>(b.anim_x), static_cast<int>(b.anim_y), it[0] + 1, it[1],
          1);
    frame::総合(g, GameMode::sprite_motion);
}

void enemy_back_home(Game& g) {
    frame::総合(g, GameMode::idle);
    中立座標(g);
    味方ダメージ(g, g.battle.anim_party_target + 1, 1);
}

void member_numbers_done(Game& g) {
    gfx::数値消去(g);
    frame::総合(g, GameMode::idle);
    g.battle.party_pose = {};
    gfx::スプライト(g);
    戦いステータス出現(g);
    次ターン(g);
}

void recovery_numbers_done(Game& g) {
    gfx::数値消去(g);
    // Like member_numbers_done, but the member poses are left as they are.
    frame::総合(g, GameMode::idle);
    gfx::スプライト(g);
    戦いステータス出現(g);
    次ターン(g);
}

// ---- Damage ---------------------------------------------------------------------------------

void 敵ダメージ(Game& g, int ダメージ対象, double ダメージ付加値, int 味方攻撃属性) {
    BattleState& b = g.battle;
    const int m = std::clamp(b.actor - 1, 0, 3);
    Side enemies;
    enemies.hp = b.enemy_hp;
    enemies.condition = b.enemy_condition;
    enemies.defence = b.enemy_defence;
    enemies.element = b.enemy_element;
    // The enemy arrays are copied in, and the result's hp and conditions replace them. The actor's
    // effective attack and g.rng decide the amounts.
    const Damage d = damage_enemies(enemies, ダメージ対象, ダメージ付加値, 味方攻撃属性, m,
                                    effective_attack(g, m), g.rng);
    b.hit_amount = d.hit_amount;
    b.hit_flag = d.hit_flag;
    b.enemy_hp = d.hp;
    b.enemy_condition = d.condition;
    中立座標(g);
    const auto& a = b.hit_amount;
    gfx::数値出現(g, b.hit_flag[0], b.hit_flag[1], b.hit_flag[2], b.hit_flag[3], b.hit_flag[4]);
    gfx::敵ダメージ数値セット(g, a[0], a[1], a[2], a[3], a[4]);
}

void 味方ダメージ(Game& g, int ダメージ対象, double ダメージ付加値) {
    BattleState& b = g.battle;
    party::PartyState& p = g.party;
    const int e = std::clamp(b.actor - 1, 0, 4);
    Side members;
    for (int m = 0; m < 4; ++m) {
        members.hp[at(m)] = p.hp[at(m)];
        members.condition[at(m)] = p.condition[at(m)];
        // Members defend with their effective defence, so armour and battle bonuses count here.
        members.defence[at(m)] = effective_defence(g, m);
    }
    // Target 1..4 puts that member in pose 4, and 5 puts all four in it. Other values change no
    // pose.
    if (ダメージ対象 >= 1 && ダメージ対象 <= 4) {
        b.party_pose[at(ダメージ対象 - 1)] = 4;
    } else if (ダメージ対象 == 5) {
        b.party_pose = {4, 4, 4, 4};
    }
    const Damage d =
        damage_party(members, ダメージ対象, ダメージ付加値, b.enemy_attack[at(e)], g.rng);
    b.hit_amount = d.hit_amount;
    b.hit_flag = d.hit_flag;
    for (int m = 0; m < 4; ++m) {
        p.hp[at(m)] = d.hp[at(m)];
        p.condition[at(m)] = d.condition[at(m)];
    }
    中立座標(g);
    // The panels are redrawn before the numbers appear, so they already show the new hp. The fifth
    // number flag is 0 because there are only four members.
    戦いステータス出現(g);
    const auto& a = b.hit_amount;
    gfx::数値出現(g, b.hit_flag[0], b.hit_flag[1], b.hit_flag[2], b.hit_flag[3], 0);
    gfx::味方ダメージ数値セット(g, a[0], a[1], a[2], a[3]);
}

// ---- Effect pictures ------------------------------------------------------------------------

namespace {

// Entries 1..9 are picture names; entry 0 is never loaded because load_effect returns for n below
// 1.
const char* const kEffectNames[] = {"",         "heal",  "damage",  "bigice",   "elecitel",
                                    "paralize", "smoke", "powerup", "powerup2", "flame3"};

// 変化読み込み
void load_effect(Game& g, int n) {
    // The number is stored even when it is out of range, so asking for the same number again never
    // reloads.
    if (n == g.battle.effect_picture) return;  // the effect surfaces hold it already
    g.battle.effect_picture = n;
    if (n < 1 || n > 9) return;
    gfx::Surfaces& s = g.gfx.s;
    const std::string base = std::string("charact\\magic\\") + kEffectNames[n];
    for (int i = 1; i <= 5; ++i) {
        gfx::load_picture(g, s.parac[at(i)], base + ".");
        gfx::load_picture(g, s.paracm[at(i)], base + "m.");
    }
    // The frame count is the width in 32 px cells: a picture 160 px wide gives 5.
    g.battle.effect_size = s.parac[1].pixel_width() / 32;
}

// The effect sprites over the members (target 1..4, 5 all standing) or the enemies (1..5, 6 all
// standing), then the picture.
void place_effect(Game& g, int side, int target, int picture) {
    BattleState& b = g.battle;
    b.effect_target = target;
    const int count = side == 0 ? 4 : 5;
    const int all = side == 0 ? 5 : 6;
    for (int i = 0; i < count; ++i) {
        const bool standing =
            side == 0 ? g.party.condition[at(i)] < 5 : b.enemy_condition[at(i)] < 5;
        const bool on = target == all ? standing : i == target - 1;
        show_sprite(g, 15 + i, on);
        const auto& pos = position(g, side, i);
        // Enemy effects move down and right by 16 px per size step: size 2 shifts 16 px and size 1
        // does not shift.
        const int shift = side == 1 ? 16 * (std::max(b.enemy_size[at(i)], 1) - 1) : 0;
        b.sprite_x[at(15 + i)] = pos[0] + shift;
        b.sprite_y[at(15 + i)] = pos[1] + shift;
    }
    // Sprite 19 is the fifth effect slot, so it stays hidden over the four members.
    if (side == 0) show_sprite(g, 19, false);
    load_effect(g, picture);
    gfx::スプライト(g);
}

}  // namespace

void effect_over(Game& g, int side, int target, int picture) {
    place_effect(g, side, target, picture);
}

void 敵ダメージアニメ(Game& g, int ダメージ対象) {
    place_effect(g, 1, ダメージ対象, 2);
}

void 味方ダメージアニメ(Game& g, int ダメージ対象) {
    place_effect(g, 0, ダメージ対象, 2);
}

void 味方回復アニメ(Game& g, int 回復対象) {
    // Any target of 5 or more heals the whole party with picture 1. heal_side tells the wait's
    // follow-up which side was healed.
    place_effect(g, 0, 回復対象 >= 5 ? 5 : 回復対象, 1);
    g.battle.heal_side = 0;
    frame::タイマー待機初期(g, 0.7, WaitAction::recovery_shown);
}

void 敵回復アニメ(Game& g, int 回復対象) {
    place_effect(g, 1, 回復対象, 1);
    g.battle.heal_side = 1;
    frame::タイマー待機初期(g, 0.7, WaitAction::recovery_shown);
}

void 変化終了(Game& g) {
    for (int n = 15; n <= 19; ++n) show_sprite(g, n, false);
}

// ---- Escape ---------------------------------------------------------------------------------

void 逃走(Game& g) {
    BattleState& b = g.battle;
    gfx::Surfaces& s = g.gfx.s;
    b.escape_roll = draw_escape_roll(g.rng);
    // A failed escape shows the message, and 次ターン runs after it closes, so the attempt uses up the
    // turn.
    if (!escape_succeeds(b.escape_roll)) {
        回り込まれた表示(g);
        return;
    }
    frame::総合(g, GameMode::idle);
    戦いステータス消去(g);
    blit(s.buffer2, 0, 0, 800, 544, s.Buffer1, 0, 0, Rop::SrcCopy);
    b.in_battle = 0;
    g.dialogue.select_context = dialogue::MenuContext::none;
    // After wipe kind 2 finishes, field_redrawn restarts the map's music and redraws the field.
    g.frame.after_effect_action = frame::AfterEffect::field_redrawn;
    g.frame.scene_step = 0;
    gfx::画面エフェクト初期(g, 2);
    frame::総合(g, GameMode::wipe);
}

void 回り込まれた表示(Game& g) {
    platform::Surface& w = g.gfx.s.Msgbx3;
    w.clear();
    gfx::Fprces(g, 0, 0, "Ｃ7回り込まれた・・・", kMessageWindow);
    w.visible = true;
    // The message stays up for 0.3 s, and then battle_message_closed clears it.
    frame::タイマー待機初期(g, 0.3, WaitAction::battle_message_closed);
}

void battle_message_closed(Game& g) {
    platform::Surface& w = g.gfx.s.Msgbx3;
    w.visible = false;
    w.clear();
    g.frame.wait_action = WaitAction::none;
    frame::総合(g, GameMode::idle);
    次ターン(g);
}

}  // namespace battle
