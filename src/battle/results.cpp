// The end of a battle, rows 1 (defeat) and 2 (victory) of the second scene table: step machines
// on scene_step, one step a tick, run by the second table's mode.
#include <algorithm>
#include <string>

#include "battle/battle.h"
#include "battle/enemy_parties.h"
#include "battle/rules.h"
#include "dialogue/dialogue_state.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/effects.h"
#include "gfx/text.h"
#include "party/bag.h"
#include "party/growth.h"
#include "party/master_tables.h"
#include "party/party.h"
#include "party/party_state.h"
#include "sound/sound.h"

namespace battle {

namespace {

using frame::GameMode;
using platform::Rop;

// Window number passed to Fprces with each message; the text itself is drawn into Msgbx3.
constexpr int kMessageWindow = 29;
constexpr std::string_view kFanfare = "midi\\fanfale.";
constexpr std::string_view kGameOver = "midi\\gameover.";

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Each message replaces the one before: Msgbx3 is cleared, the text is written after the Ｃ7 code,
// and the window is shown.
void say(Game& g, const std::string& text) {
    platform::Surface& w = g.gfx.s.Msgbx3;
    w.clear();
    gfx::Fprces(g, 0, 0, "Ｃ7" + text, kMessageWindow);
    w.visible = true;
}

void hide_message(Game& g) {
    g.gfx.s.Msgbx3.visible = false;
    g.gfx.s.Msgbx3.clear();
}

// A step that waits for a key: the key wait moves the step on.
void key_wait(Game& g) {
    // key_wait leaves scene_step alone; the after-key action set here is what moves defeat from
    // step 2 to 3 and victory from step 3 to 4.
    g.frame.after_key_action = frame::AfterKey::next_step;
    frame::kwtt(g);
}

// Holds victory steps 10 and 14 until the fanfare started by Midiplay has stopped.
bool music_plays(const Game& g) {
    return g.sound.music_playing != 0;
}

// Defeat runs in five steps. Step 1 swaps the music for the game-over tune, 2 waits for a key, 3
// starts screen effect 2 and 4 runs it, and 5 leaves the battle and calls evttr with 1. Step 5
// does not change the step itself.
void defeat(Game& g) {
    int& step = g.frame.scene_step;
    switch (step) {
        case 1:
            戦いステータス消去(g);
            sound::midistop(g);
            sound::Midiplay(g, kGameOver, 0);
            step = 2;
            break;
        case 2:
            key_wait(g);
            break;
        case 3:
            gfx::画面エフェクト初期(g, 2);
            step = 4;
            break;
        case 4:
            gfx::画面エフェクト処理(g);  // moves the step on when the wipe is over
            break;
        case 5:
            g.battle.in_battle = 0;
            g.dialogue.select_context = dialogue::MenuContext::none;
            frame::総合(g, GameMode::idle);
            sound::midistop(g);
            frame::evttr(g, 1);
            break;
        default:
            break;
    }
}

// Steps 7 to 9 for member r, the share already known: the experience, and a level gained.
void award(Game& g) {
    BattleState& b = g.battle;
    party::PartyState& p = g.party;
    const int r = b.result_member;
    const auto learn = party::learn_levels_of(r);
    // award_experience adds the share only to a standing member and reports at most one level per
    // call. With no level gained, the step jumps to 15, the next member.
    const LevelGain gain =
        award_experience(r, p.level[at(r)], p.experience[at(r)], p.next_level_exp[at(r)],
                         p.condition[at(r)], b.won_exp, std::span<const int, kLearnSlots>(learn));
    p.experience[at(r)] = gain.experience;
    if (!gain.level_up) {
        g.frame.scene_step = 15;
        return;
    }
    p.level[at(r)] = gain.level;
    p.next_level_exp[at(r)] = gain.next_level_exp;
    // A level up plays the fanfare and shows the message, then step 10 waits for the music before
    // any learned technique. A learned_slot of -1 means nothing is learned at this level.
    sound::Midiplay(g, kFanfare, 0);
    party::能力設定(g);
    say(g, p.member_name[at(r)] + "、レベルアップ！");
    b.learn_slot = gain.learned_slot;
    g.frame.scene_step = 10;
}

void victory(Game& g) {
    BattleState& b = g.battle;
    party::PartyState& p = g.party;
    int& step = g.frame.scene_step;
    switch (step) {
        case 1: {
            戦いステータス消去(g);
            sound::midistop(g);
            // Money and experience are summed over every non-empty enemy slot, and result_member
            // and share_count start again from the first member.
            const Spoils s = victory_spoils(b.enemy_condition, b.enemy_money, b.enemy_exp);
            b.won_money = s.money;
            b.won_exp = s.exp;
            b.result_member = 0;
            b.share_count = 0;
            g.frame.tick_interval = 1;
            step = 2;
            break;
        }
        case 2:
            // With no money won, steps 3 and 4 (the key wait and hiding the message) are skipped.
            if (b.won_money > 0) {
                say(g, std::to_string(b.won_money) + p.money_mark + "を入手した！");
                p.money = party::add_money(p.money, b.won_money);
                step = 3;
            } else {
                step = 5;
            }
            break;
        case 3:
            key_wait(g);
            break;
        case 4:
            hide_message(g);
            step = 5;
            break;
        case 5:
            if (b.won_exp > 0) {
                std::array<int, 4> condition = p.condition;
                // won_exp is overwritten with each member's share, so 90 experience with three
                // standing members becomes 30 apiece. No experience at all goes straight to step
                // 16.
                b.share_count = share_count(condition, p.party_size);
                b.won_exp = experience_share(b.won_exp, b.share_count);
                step = 6;
            } else {
                step = 16;
            }
            break;
        case 6:
            // This is the head of the loop over members 0 to party_size - 1 (clamped to 4). Each
            // member passes through step 7 and comes back here by step 15.
            step = b.result_member >= std::clamp(p.party_size, 0, 4) ? 16 : 7;
            break;
        case 7:
        case 8:
        case 9:
            award(g);
            break;
        case 10:
            if (music_plays(g)) break;  // the fanfare to its end
            if (b.learn_slot < 0) {
                step = 15;
                break;
            }
            step = 13;
            break;
        case 11:
        case 12:
            step = 13;
            break;
        case 13: {
            const int r = b.result_member;
            const int slot = std::clamp(b.learn_slot, 0, kLearnSlots - 1);
            sound::Midiplay(g, kFanfare, 0);
            // Learning slot k means the member now knows k + 1 techniques, so slot 2 sets
            // magic_count to 3. The technique named is column r of that slot's row in learn_magic.
            p.magic_count[at(r)] = slot + 1;
            const int t = party::learn_magic()[at(slot)][at(r)];
            say(g, p.member_name[at(r)] + "、" + std::string(party::technique(t).name) + "取得！");
            step = 14;
            break;
        }
        case 14:
            if (!music_plays(g)) step = 15;
            break;
        case 15:
            // learn_slot goes back to 0 before the next member; award sets it again only after a
            // level up.
            b.learn_slot = 0;
            b.result_member += 1;
            step = 6;
            break;
        case 16: {
            hide_message(g);
            gfx::Surfaces& s = g.gfx.s;
            // The 800×544 picture in buffer2 is copied to Buffer1 before the battle is left.
            blit(s.buffer2, 0, 0, 800, 544, s.Buffer1, 0, 0, Rop::SrcCopy);
            b.in_battle = 0;
            g.dialogue.select_context = dialogue::MenuContext::none;
            const int scene = boss_victory_scene(b.boss_id);
            // boss_victory_scene gives 0 when no event follows; then a wipe plays and its end
            // redraws the field. Any other value is handed to evttr. Both paths set step 0, which
            // no case handles.
            if (scene == 0) {
                frame::総合(g, GameMode::idle);
                g.frame.after_effect_action = frame::AfterEffect::field_redrawn;
                gfx::画面エフェクト初期(g, 2);
                step = 0;
                frame::総合(g, GameMode::wipe);
            } else {
                step = 0;
                frame::総合(g, GameMode::idle);
                frame::evttr(g, scene);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace

void 戦闘結果処理(Game& g) {
    // scene2_id 1 runs the defeat steps and 2 the victory steps; any other value does nothing this
    // tick.
    if (g.frame.scene2_id == 1) {
        defeat(g);
    } else if (g.frame.scene2_id == 2) {
        victory(g);
    }
}

}  // namespace battle
