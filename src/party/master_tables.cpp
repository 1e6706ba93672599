/*
 * Holds the constant master tables behind the header's accessors: items, weapons, armour,
 * accessories, techniques, the learn tables, the secret techniques and the place-name runs. Every
 * table is constexpr, and each accessor returns a reference to it, so callers index the arrays
 * directly or go through item() and technique(). Those two fall back to row 0 for an id outside
 * their table. The equipment rows name their pieces by item id, so the item table's order and the
 * equipment tables' item fields must change together. location_name walks the place runs in order
 * and returns the first run that holds the map id.
 */
#include "party/master_tables.h"

namespace party {

namespace {

using enum ItemKind;

constexpr std::array<Item, kItemCount> kItems = {{
    {"", 0, none, ""},
    {"傷薬A", 64, consumable, "HPを16回復。"},
    {"傷薬B", 189, consumable, "HPを64回復。"},
    {"傷薬C", 450, consumable, "HPを256回復。"},
    {"聖水A", 256, consumable, "MPを20回復。"},
    {"聖水B", 700, consumable, "MPを60回復。"},
    {"聖水C", 1500, consumable, "MPを160回復。"},
    {"解毒剤", 150, consumable, "毒を治す。"},
    {"麻痺治し", 300, consumable, "麻痺を治す。"},
    {"特製ジュース", 500, consumable, "沈黙と眠りと混乱を治す。"},
    {"黄金の釘", 3000, consumable, "石像になった仲間を元に戻す。"},
    {"ヘルスリカバー", 4000, consumable, "戦闘不能のほかの状態異常を治す。"},
    {"復活剤", 7000, consumable, "戦闘不能の仲間をHP満タンで復活させる。"},
    {"全回復剤", 10000, consumable, "状態異常を治し、HPとMPを満タンにする。"},
    {"天女のテープ", 30000, consumable, "仲間全員を完全に回復させる。"},
    {"アイテム袋", 15554, bag, "アイテム（貴重品以外）やコインがぎっしり詰まっている。"},
    {"バタフライナイフ", 100, weapon, "攻撃力10。誰でも使える小さなナイフ。"},
    {"日本刀", 2000, weapon, "攻撃力20。よく切れる刀。剣士向け。"},
    {"スチールソード", 5000, weapon, "攻撃力40。鋼の剣。剣士向け。"},
    {"チタンソード", 10000, weapon, "攻撃力80。軽くて丈夫な剣。剣士向け。"},
    {"スチールナックル", 100, weapon, "攻撃力15。ボンゴ７号専用の拳。"},
    {"ギガダガー", 2000, weapon, "攻撃力40。ボンゴ７号専用の短剣。"},
    {"タワーダガー", 10000, weapon, "攻撃力80。ボンゴ７号専用の短剣。"},
    {"エイスケーン", 1000, weapon, "攻撃力16。カデンツァ専用の杖。"},
    {"シーケーン", 2000, weapon, "攻撃力40。カデンツァ専用の杖。"},
    {"エフケーン", 10000, weapon, "攻撃力80。カデンツァ専用の杖。"},
    {"強化服", 80, armour, "防御力10。誰でも着られる服。"},
    {"鉄の鎧", 400, armour, "防御力20。剣士向けの鎧。"},
    {"鋼鉄の鎧", 2048, armour, "防御力40。剣士向けの重い鎧。"},
    {"プロテクターα", 1000, armour, "防御力16。ボンゴ７号専用。"},
    {"プロテクターγ", 2000, armour, "防御力24。ボンゴ７号専用。"},
    {"スチールプロテクター", 4000, armour, "防御力48。ボンゴ７号専用。"},
    {"音符入り", 1000, armour, "防御力22。カデンツァ専用のローブ。"},
    {"スターマント", 2000, armour, "防御力44。カデンツァ専用のマント。"},
    {"シャイニングマント", 4069, armour, "防御力40。カデンツァ専用のマント。"},
    {"ぬいぐるみ", 20, accessory, "魔法に使うMPが1少なくてすむ。"},
    {"防毒えり巻き", 500, accessory, "毒を防ぐ。"},
    {"麻痺防ぎえり巻き", 2500, accessory, "麻痺を防ぐ。"},
    {"ぼけ防ぎえり巻き", 1000, accessory, "眠り、混乱、沈黙を防ぐ。"},
    {"石化防ぎえり巻き", 3000, accessory, "石化を防ぐ。"},
    {"防音ヘッドホン", 500, accessory, "音による攻撃を防ぐ。"},
    {"S・安定装置", 8000, accessory, "毒、麻痺、眠り、混乱、沈黙、石化を防ぐ。"},
    {"スチールブーツ", 1000, accessory, "ダメージ床を無傷で渡れるようになれる。"},
    {"ワープスタチュー", 50, warp_statue, "一度行った場所へワープできる。"},
    {"ゴールデンソード", 20000, weapon, "攻撃力160。伝説の剣。剣士向け。"},
    {"エクセダガー", 20000, weapon, "攻撃力160。ボンゴ７号専用の短剣。"},
    {"ジーケーン", 20000, weapon, "攻撃力160。カデンツァ専用の杖。"},
}};

constexpr Wearers kSwords = 0b0011;  // members 0 and 1
// Each of these masks fits a single member, member 2 or member 3; kEveryone in the header sets all
// four bits.
constexpr Wearers kMember2 = 0b0100;
constexpr Wearers kMember3 = 0b1000;

// Indexed by weapon number, the value a member's weapon field holds; item is the item id the
// status screen names, and bonus is the attack it adds. Weapons 1..10 are items 16..25 in order.
// Weapons 11..13 are items 44..46, appended after them, and picker codes 58..60 reach them.
constexpr std::array<Equipment, kWeaponCount> kWeapons = {{
    {0, 0, kEveryone},
    {16, 10, kEveryone},
    {17, 20, kSwords},
    {18, 40, kSwords},
    {19, 80, kSwords},
    {20, 15, kMember2},
    {21, 40, kMember2},
    {22, 80, kMember2},
    {23, 16, kMember3},
    {24, 40, kMember3},
    {25, 80, kMember3},
    {44, 160, kSwords},
    {45, 160, kMember2},
    {46, 160, kMember3},
}};

// Armour numbers 1..9 are items 26..34 in order, so an armour's item id is its number plus 25; for
// example, armour 3 is item 28 with defence 40.
constexpr std::array<Equipment, kArmourCount> kArmours = {{
    {0, 0, kEveryone},
    {26, 10, kEveryone},
    {27, 20, kSwords},
    {28, 40, kSwords},
    {29, 16, kMember2},
    {30, 24, kMember2},
    {31, 48, kMember2},
    {32, 22, kMember3},
    {33, 44, kMember3},
    {34, 40, kMember3},
}};

// Accessory n is item 34 + n; anyone may wear any of them.
constexpr std::array<Equipment, kAccessoryCount> kAccessories = [] {
    std::array<Equipment, kAccessoryCount> a{};
    // Row 0 gets item 0, so the status screen shows the empty-accessory words for it. Row i gets
    // item 34 + i: row 1 is item 35 and row 8 is item 42, the last accessory in kItems. Every row
    // has bonus 0.
    for (int i = 0; i < kAccessoryCount; ++i) {
        a[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i == 0 ? 0 : 34 + i), 0,
                                          kEveryone};
    }
    return a;
}();

// Rows 21, 22 and 24 to 26 are member 1's given name followed by a word.
constexpr std::array<Technique, kTechniqueCount> kTechniques = {{
    {"", 0, 0, 0, ""},
    {"ヒーリングα", 1, 10, 5, "仲間一人のHPを10回復。"},
    {"ヒーリングγ", 1, 50, 20, "仲間一人のHPを50回復。"},
    {"ヒーリングτ", 1, 100, 70, "仲間一人のHPを100回復。"},
    {"ヒーリングスα", 1, 10, 15, "仲間全員のHPを10回復。"},
    {"ヒーリングスγ", 1, 50, 45, "仲間全員のHPを50回復。"},
    {"ヒーリングスτ", 1, 100, 200, "仲間全員のHPを100回復。"},
    {"リフレッシュ", 1, 9999, 100, "仲間一人のHPを満タンにする。"},
    {"リフレッシュズ", 1, 9999, 270, "仲間全員のHPを満タンにする。"},
    {"アームガン", 2, 0, 7, "腕の銃で敵一体を撃つ。"},
    {"アームソー", 2, 0, 20, "腕のノコギリで敵一体を切る。"},
    {"催眠ホーン", 2, 0, 16, "不思議な音で敵一体を混乱させる。"},
    {"子守唄", 2, 0, 24, "やさしい歌で敵一体を眠らせる。"},
    {"アームピック", 2, 0, 32, "腕のつるはしで敵一体を砕く。"},
    {"ヴィヴァーチェ", 1, 0, 100, "戦闘不能の仲間を生き返らせる。"},
    {"フレイムシュート", 2, 20, 10, "炎の弾で敵一体を攻撃する。"},
    {"フレイムストーム", 2, 20, 25, "炎の嵐で敵全体を攻撃する。"},
    {"アイスレイン", 2, 30, 15, "氷の雨で敵一体を攻撃する。"},
    {"チリー", 2, 30, 40, "敵全体を凍りつかせる。"},
    {"サンダー", 2, 40, 20, "雷で敵一体を攻撃する。"},
    {"エレキテル", 2, 40, 45, "電撃で敵全体を攻撃する。"},
    {"ポルカダッシュ", 2, 1.1, 10, "助走をつけて体当たりする。"},
    {"ポルカジャンプ", 2, 1.3, 20, "ステージダイブで飛びかかる。"},
    {"サインねだり", 2, 0, 15, "サインをねだって敵の攻撃力を下げる。"},
    {"ポルカ7変化", 2, 0, 60, "七つの変装で敵をおどろかせる。"},
    {"ポルカスマッシュ", 2, 2, 30, "ファンクラブのバッグを投げつける。"},
    {"ポルカレイン", 2, 0, 60, "ペンライトや紙ふぶきを降らせる。"},
    {"ステータスS", 1, 0, 45, "仲間一人の状態異常を治す。"},
    {"", -1, -1, -1, ""},
    {"ライジング", 2, 10, 20, "仲間一人の攻撃力を上げる。"},
    {"ウォール", 2, 10, 20, "仲間一人の防御力を上げる。"},
    {"サイコスコープ", 2, 0, 10, "敵一体の残りHPを見る。"},
    {"エクセショット", 2, 0, 64, "特製の弾丸で敵一体を撃つ。"},
}};

// [slot][member]; member 2 learns nothing by level (its levels are all 0).
constexpr std::array<std::array<int, kMembers>, kLearnSlots> kLearnMagic = {{
    {1, 21, 9, 15},
    {2, 22, 10, 17},
    {4, 23, 11, 19},
    {5, 25, 13, 27},
    {3, 29, 12, 16},
    {6, 30, 31, 18},
    {7, 26, 32, 20},
    {8, 24, 0, 14},
    {0, -1, 0, -1},
}};
// Cell [slot][member] is the level at which the technique in the same cell of kLearnMagic is
// learned; for example, member 1 learns technique 22 in slot 1 at level 10. The 9999s in slot 8
// sit beside the end marker's 0 and -1 ids.
constexpr std::array<std::array<int, kMembers>, kLearnSlots> kLearnLevel = {{
    {5, 5, 0, 0},
    {10, 10, 0, 10},
    {15, 15, 0, 15},
    {20, 20, 0, 20},
    {25, 25, 0, 25},
    {30, 30, 0, 30},
    {45, 45, 0, 45},
    {50, 50, 0, 50},
    {9999, 9999, 0, 9999},
}};

// Nine rows, 0..8. The count 9 is written here and in the accessor's return type, so both change
// together.
constexpr std::array<SecretTechnique, 9> kSecrets = {{
    {"ゴールデンラング", "水にもぐれる。陸に上がるまで続く。"},
    {"アームソー", "鉄の壁を切り開く。"},
    {"アームピック", "岩や氷の壁を砕く。"},
    {"フィンガー・キー", "鍵のかかった扉を開ける。"},
    {"ウォールウォーク", "壁を歩いてのぼれる。"},
    {"ワープ", "一度行った場所へ飛ぶ。"},
    {"インバイシブルウエーブ", "敵に気づかれずに歩ける。"},
    {"プレストウェーブ", "速く走れるようになる。"},
    {"グラビティ", "ジャンプ台で跳べるようになる。"},
}};

// Place names by runs of map ids.
struct PlaceRun {
    // Both ends are inclusive; a run of one map has first equal to last.
    int first, last;
    std::string_view name;
};
// The runs are in ascending order and cover 1..124 with no gaps, so any map id in that span
// matches exactly one run. Some names appear in several separate runs.
constexpr PlaceRun kPlaceRuns[] = {
    {1, 1, "森"},
    {2, 2, "廃墟"},
    {3, 3, "洞窟前"},
    {4, 4, "洞窟"},
    {5, 8, "ジャングル"},
    {9, 9, "渓谷"},
    {10, 10, "タワー前"},
    {11, 11, "インカルツァ砂漠"},
    {12, 12, "モルデンテタウン"},
    {13, 13, "神殿前"},
    {14, 17, "神殿"},
    {18, 18, ""},
    {19, 19, "コロラトゥーラ塗料前"},
    {20, 29, "コロラトゥーラ塗料"},
    {30, 30, "海底トンネル"},
    {31, 33, "コロラトゥーラ塗料"},
    {34, 36, "廃船"},
    {37, 37, "海"},
    {38, 38, "コロラトゥーラ塗料"},
    {39, 40, "エルフの森"},
    {41, 41, "プレスティッシンシティ"},
    {42, 42, "海のほとり"},
    {43, 43, "アジト"},
    {44, 46, "城"},
    {47, 47, "アイテム屋"},
    {48, 48, "武器屋"},
    {49, 53, "ホテル"},
    {54, 54, "パブ"},
    {55, 55, "民家"},
    {56, 63, "船室"},
    {64, 64, "船室長"},
    {65, 65, "倉庫"},
    {66, 66, "民家"},
    {67, 67, "鼓家"},
    {68, 79, "スケルツォパレス"},
    {80, 80, "アイテム屋"},
    {81, 81, "武器屋"},
    {82, 86, "ホテル"},
    {87, 87, "スケルツォパレス"},
    {88, 88, "道場"},
    {89, 91, "城"},
    {92, 95, "アジト"},
    {96, 96, "ゲートコントロール城"},
    {97, 97, "火山"},
    {98, 102, "氷の洞窟"},
    {103, 103, "雪山"},
    {104, 104, "コテージ"},
    {105, 120, "タワー"},
    {121, 122, "コロラトゥーラ塗料"},
    {123, 123, "パブ"},
    {124, 124, "タワー"},
};

}  // namespace

// Each accessor hands back a reference to a constexpr table with static storage, so the reference
// stays valid for the whole program.
const std::array<Item, kItemCount>& items() {
    return kItems;
}
const std::array<Equipment, kWeaponCount>& weapons() {
    return kWeapons;
}
const std::array<Equipment, kArmourCount>& armours() {
    return kArmours;
}
const std::array<Equipment, kAccessoryCount>& accessories() {
    return kAccessories;
}
const std::array<Technique, kTechniqueCount>& techniques() {
    return kTechniques;
}

// An id below 0 or at or above kItemCount reads row 0, the empty item with kind none; item(47) and
// item(-1) both give row 0.
const Item& item(int id) {
    return kItems[id >= 0 && id < kItemCount ? static_cast<std::size_t>(id) : 0];
}
// Same fallback: technique(-1) gives row 0, not row 28, whose kind, power and cost are -1.
const Technique& technique(int id) {
    return kTechniques[id >= 0 && id < kTechniqueCount ? static_cast<std::size_t>(id) : 0];
}

// Both tables have the [slot][member] shape, so a cell of one pairs with the same cell of the
// other.
const std::array<std::array<int, kMembers>, kLearnSlots>& learn_magic() {
    return kLearnMagic;
}
const std::array<std::array<int, kMembers>, kLearnSlots>& learn_level() {
    return kLearnLevel;
}

const std::array<SecretTechnique, 9>& secret_techniques() {
    return kSecrets;
}

// A linear scan in which the first matching run wins; for example, map 50 falls in run 49..53. A
// map id in no run returns a default-constructed string_view.
std::string_view location_name(int map_id) {
    for (const PlaceRun& run : kPlaceRuns) {
        if (map_id >= run.first && map_id <= run.last) return run.name;
    }
    return {};
}

}  // namespace party
