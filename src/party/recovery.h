// Recovery outside battle, as rules over small values: what each recovery kind does, who it may
// reach, what a technique costs, and who an item or technique would help.
#pragma once

#include <array>
#include <span>

class Game;

namespace party {

// What recovery looks at in one member.
struct Vitals {
    int hp = 0, max_hp = 0;
    int mp = 0, max_mp = 0;
    int condition = 0;  // 0 normal .. 5 stone, 6 knocked out
    int confused = 0;
    friend bool operator==(const Vitals&, const Vitals&) = default;
};

// Recovery kinds: techniques 1..8 are kinds 1..8, technique 27 kind 9, technique 14 kind 14;
// items 1..13 are kinds 15..27 (item id + 14).
struct RecoveryEffect {
    int hp = 0;              // hit points added (capped at the maximum); 9999 fills them
    int mp = 0;              // magic points added (capped at the maximum)
    bool everyone = false;   // every member instead of the target
    bool cure = false;       // condition back to 0 first
    bool unconfuse = false;  // confusion cleared
    bool full_hp = false;    // hp = max_hp, whatever the condition
    bool full_mp = false;    // mp = max_mp
    int sound = 0;           // 8 hit points, 9 magic points, 36 condition
    int technique = 0;       // the technique whose cost the caster pays; 0 for an item
};
// The effect of a kind; an unknown kind does nothing (sound 0).
RecoveryEffect recovery_effect(int kind);

// The smaller of amount and what the member lacks (never below 0): 味方HP差異チェック and
// 味方MP差異チェック for one member.
int hp_gain(const Vitals& v, int amount);
int mp_gain(const Vitals& v, int amount);

// Applies a kind to target 0..3 (ignored for the kinds that reach everyone). Hit and magic
// points reach only members whose condition is below 5 (not stone, not knocked out) once any
// cure of the kind has been applied.
void apply_recovery(int kind, std::span<Vitals, 4> members, int target);

// The MP a technique costs its caster: its cost, 1 less when the caster wears accessory 1.
int technique_cost(int technique, int accessory);

// The eligibility tests: who an item or technique would have an effect on.
enum class Check {
    wound_hp,    // 傷薬体力チェック: condition below 5 and HP below the maximum
    magic_mp,    // 魔法の薬魔力チェック: condition below 5 and MP below the maximum
    full,        // 全回復チェック1: confused, a condition, or HP or MP below the maximum
    bad_status,  // マイナスステータスチェック: confused or condition 1..5
    silence_sleep_confusion,  // 沈黙眠り混乱チェック: confused or condition 2 or 4
    poison,                   // 毒消しチェック: condition 1
    paralysis,                // 麻痺チェック: condition 3
    stone,                    // 石像チェック: condition 5
    knocked_out,              // 戦闘不能チェック: condition 6
};
bool passes(Check check, const Vitals& v);
// The test an item 1..14 uses; false for any other item (it is no consumable).
bool item_check(int item, Check& check);

// ---- On the game ----

// The four members' vitals, and writing them back.
std::array<Vitals, 4> member_vitals(const Game& g);
void store_vitals(Game& g, const std::array<Vitals, 4>& v);

// Runs a test over the four members: eligible_count and who_greyed (1 = not eligible).
void run_check(Game& g, Check check);

// マップ上味方回復選択対象: recovery_kind, recovery_target (6 for kinds 4, 5, 6, else
// 回復対象c, a member number 1..4), the kind's sound, then 回復マップ上.
void マップ上味方回復選択対象(Game& g, int 回復処理A, int 回復対象c);
// 回復マップ上: applies recovery_kind; a technique's cost is paid by `caster` (1..4).
void 回復マップ上(Game& g);
// 完全回復: every member present is cured (confusion too) and gets back all hit and magic
// points; an empty slot stays empty.
void 完全回復(Game& g);
// アイテム消耗: item_box[chosen_slot] becomes empty.
void アイテム消耗(Game& g);
// A consumable 1..13 used on member m (0..3) from the field: the item leaves chosen_slot, then
// its recovery kind (item id + 14) is applied. Item 14 reaches everyone: it is consumed, sound 8,
// and every member is fully restored.
void use_item_on_field(Game& g, int item, int member);

}  // namespace party
