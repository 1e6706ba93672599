#include "plan.h"

#include <array>

namespace balance {

namespace {

// The gear of each stretch of the story (weapon and armour ids of the party's tables).
// Nothing before the town's smith; カンカン鍛冶's best in act 1 (日本刀, スチールナックル,
// エイスケーン; 鉄の鎧, プロテクターα, 音符入り); the peddler on the ship in act 3 (スチールソード,
// ギガダガー, シーケーン; プロテクターγ, スターマント); the city's weapon shop in act 4
// (チタンソード, タワーダガー, エフケーン; 鋼鉄の鎧, スチールプロテクター); before the tower, the
// legendary weapons of the same shop (ゴールデンソード, エクセダガー, ジーケーン).
constexpr Gear kBare{};
constexpr Gear kSmith{{2, 2, 5, 8}, {2, 2, 4, 7}, {}};
constexpr Gear kPeddler{{3, 3, 6, 9}, {2, 2, 5, 8}, {}};
constexpr Gear kCity{{4, 4, 7, 10}, {3, 3, 6, 8}, {}};
constexpr Gear kLegend{{11, 11, 12, 13}, {3, 3, 6, 8}, {}};

// What the bag holds: the boxes' few potions before the first shop; then what オアシス堂 sells;
// from act 4 the city's stronger medicine.
constexpr Supplies kBoxes{1, 3, 0, 0, 0, 0};
constexpr Supplies kOasis{2, 6, 1, 2, 2, 1};
constexpr Supplies kCityShop{3, 8, 2, 2, 3, 2};

constexpr std::array<PlanRow, 24> kPlan = {{
    {"洞窟 (zone 0)", 0, 0, 1, kBare, kBoxes, "prologue, entering"},
    {"洞窟 (zone 0)", 0, 0, 5, kBare, kBoxes, "prologue, leaving"},
    {"ジャングル (zone 1)", 1, 0, 5, kBare, kBoxes, "prologue, entering"},
    {"ジャングル (zone 1)", 1, 0, 8, kBare, kBoxes, "prologue, leaving"},
    {"谷 (zone 2)", 2, 0, 8, kBare, kBoxes, "act 1, entering"},
    {"砂漠 (zone 18)", 18, 0, 10, kBare, kBoxes, "act 1, before the town"},
    {"神殿 (zone 3)", 3, 0, 12, kSmith, kOasis, "act 1, entering"},
    {"神殿 (zone 3)", 3, 0, 15, kSmith, kOasis, "act 1, leaving"},
    {"1 炎竜フォルテ", -1, 1, 15, kSmith, kOasis, "act 1, the temple's end"},
    {"2 従業員", -1, 2, 16, kSmith, kOasis, "act 2"},
    {"3 偽社長グリザイユ", -1, 3, 18, kSmith, kOasis, "act 2, the company's end"},
    {"船 (zone 4)", 4, 0, 18, kSmith, kOasis, "act 3, entering"},
    {"船 (zone 4)", 4, 0, 22, kPeddler, kOasis, "act 3, leaving"},
    {"4 タコ", -1, 4, 22, kPeddler, kOasis, "act 3, the ship's end"},
    {"5 師範ゲンブ", -1, 5, 27, kCity, kCityShop, "act 4"},
    {"アジト (zone 5)", 5, 0, 27, kCity, kCityShop, "act 4, entering"},
    {"アジト (zone 5)", 5, 0, 29, kCity, kCityShop, "act 4, leaving"},
    {"6 ルバートとピチカート", -1, 6, 29, kCity, kCityShop, "act 4, the hideout's end"},
    {"火山 (zone 6)", 6, 0, 29, kCity, kCityShop, "act 5, entering"},
    {"火山 (zone 6)", 6, 0, 33, kCity, kCityShop, "act 5, leaving"},
    {"7 アッチェラレンデン", -1, 7, 33, kCity, kCityShop, "act 5, the volcano's end"},
    {"氷の洞窟・雪山 (zone 7)", 7, 0, 33, kCity, kCityShop, "act 5, entering"},
    {"氷の洞窟・雪山 (zone 7)", 7, 0, 38, kCity, kCityShop, "act 5, leaving"},
    {"8 ダル・セーニョ", -1, 8, 40, kLegend, kCityShop, "finale"},
}};

}  // namespace

std::span<const PlanRow> plan() {
    return kPlan;
}

}  // namespace balance
