// The story's scenes played on the built game as a player reads them: each case puts the party on
// the scene's map with the story so far, starts the scene, answers every key it waits for, and
// checks what the scene changed and where it handed over (the field of which map, or a battle).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/headless.h"
#include "app/state_vars.h"
#include "field/field.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "party/party.h"
#include "platform/keys.h"
#include "scenes/scenes.h"
#include "script_support.h"
#include "test_support.h"

namespace {

using Vars = std::vector<std::pair<std::string, int>>;

// One scene to play. `before` is written through app::write_state and `after` is compared with
// app::read_state, both as the decimal text of the value. `boss` is checked only when
// `ends_on_map` is 0.
struct Case {
    // Label put in front of every failure message of the case.
    const char* what;
    // Scene number handed to frame::evttr once the field is up.
    int scene;
    // Map laid out with field::マップ展開 before the story so far is written.
    int map;
    Vars before;      // the story so far
    Vars after;       // what the scene must have changed ("recovered": the party restored)
    int ends_on_map;  // the field of this map afterwards; 0: a boss battle
    int boss = 0;     // the boss battle it starts
};

// The mode a scene hands over to: the field, a menu, or a battle's timed waits and motions.
bool in_scene(const Game& g) {
    // These four modes count as the scene still running. Any other mode ends the driving loop in
    // the test, so a mode a scene passes through must be listed here or the case stops early and
    // its checks see a half-played scene.
    const int m = g.frame.game_mode;
    return m == frame::GameMode::scene || m == frame::GameMode::scene2 ||
           m == frame::GameMode::wipe || m == frame::GameMode::idle;
}

// Each row of kCases runs ChangeTheirFlagsAndHandOver once, with its own temporary folder and its
// own HeadlessGame, so no flag carries over from one case to the next.
class StoryScenes : public ::testing::TestWithParam<Case> {};

// The order matters: party set up, map laid out and shown, field reached, story written, scene
// started and driven, then the results read and the hand-over checked.
TEST_P(StoryScenes, ChangeTheirFlagsAndHandOver) {
    if (!testing_support::built_game_exists()) GTEST_SKIP() << "no built game folder";
    const Case& c = GetParam();
    testing_support::TempDir dir("story-scene");
    // The built game is linked into a fresh folder for this case, and the headless game is opened
    // on that folder.
    ASSERT_TRUE(testing_support::link_built_game(dir.path()));
    app::HeadlessGame game(dir.path());
    ASSERT_TRUE(game.start(99, false));
    Game& g = game.game;
    party::PartyState& p = g.party;
    // A party of four at level 12. Their stats are set before hp and mp are copied from their
    // maxima, so the copy takes the values 能力設定 leaves.
    p.party_size = 4;
    p.level = {12, 12, 12, 12};
    party::能力設定(g);
    p.hp = p.max_hp;
    p.mp = p.max_mp;
    p.hp[0] = 1;  // so a recovery shows
    g.dialogue.select_context = dialogue::MenuContext::none;

    field::マップ展開(g, c.map, 0, 0, 0);
    field::mapdisp1(g);
    // At most 400 ticks are given for the field to come up. Without the field the assertion below
    // ends the case before any story value is written.
    for (int i = 0; i < 400 && g.frame.game_mode != frame::GameMode::field; ++i) game.tick();
    ASSERT_EQ(g.frame.game_mode, frame::GameMode::field) << c.what;
    // The story so far is written only once the field is showing. A name write_state does not
    // accept fails the case at once.
    for (const auto& [name, value] : c.before) {
        ASSERT_TRUE(app::write_state(g, name, std::to_string(value))) << c.what << ": " << name;
    }

    // From here each step of the loop either presses Enter, when the scene waits for a key, or
    // runs one tick. A tap counts as one of the 20000 steps just as a tick does.
    frame::evttr(g, c.scene);
    int ticks = 0;
    for (; in_scene(g) && ticks < 20000; ++ticks) {
        if (scenes::waits_for_key(g)) {
            game.tap(platform::vk::kEnter);
        } else {
            game.tick();
        }
    }
    // The scene number and step it stopped at are printed, so a scene stuck on an unanswered wait
    // can be found.
    ASSERT_LT(ticks, 20000) << c.what << ": the scene never handed over (scene " << g.frame.scene_id
                            << " step " << g.frame.scene_step << ")";

    // "recovered" is not a state name. It only compares member 0's hp with its maximum, and its
    // value in the table is ignored. Every other name must read back as the exact text of its
    // value, so 0 checks for "0".
    for (const auto& [name, value] : c.after) {
        if (name == "recovered") {
            EXPECT_EQ(p.hp[0], p.max_hp[0]) << c.what << ": the party is not restored";
            continue;
        }
        EXPECT_EQ(app::read_state(g, name), std::to_string(value)) << c.what << ": " << name;
    }
    // A boss case ends inside the battle: the boss number and the battle flag are checked, and the
    // map is not. Example: "the thieves" must leave boss_id at 6.
    if (c.ends_on_map == 0) {
        EXPECT_EQ(g.battle.boss_id, c.boss) << c.what;
        EXPECT_NE(g.battle.in_battle, 0) << c.what;
    } else {
        // Up to 400 more ticks let the hand-over finish before the map is compared. Example: "the
        // elves' concert" starts on map 39 and must end on the field of map 40.
        for (int i = 0; i < 400 && g.frame.game_mode != frame::GameMode::field; ++i) game.tick();
        EXPECT_EQ(g.frame.game_mode, frame::GameMode::field) << c.what;
        EXPECT_EQ(g.field.current_map, c.ends_on_map) << c.what;
    }
}

// The flags of each scene as the story's plan gives them; a case per path that changes something.
// clang-format off: one case a row or two, as a table reads
const Case kCases[] = {
    {"the doctor's advice", 5, 1, {}, {{"story_flags3[0]", 1}}, 3},
    {"a pod's first visit buys the slot",
     6,
     2,
     {{"chip_count", 2}, {"return_door", 0}},
     {{"chip_count", 1}, {"secret_stage", 1}, {"story_flags[17]", 1}, {"facing", 1}},
     2},
    {"a pod sells every upgrade the chips pay for",
     6,
     9,
     {{"chip_count", 14}, {"story_flags[17]", 1}, {"return_door", 1}},
     {{"chip_count", 0}, {"secret_stage", 7}, {"magic_count[2]", 7}, {"facing", 2}},
     9},
    {"a pod with nothing left to sell",
     6,
     13,
     {{"chip_count", 3}, {"secret_stage", 7}, {"story_flags[17]", 1}, {"return_door", 2}},
     {{"chip_count", 3}, {"secret_stage", 7}, {"facing", 2}},
     13},
    {"a pod by the sea, too few chips: a hint",
     6,
     37,
     {{"chip_count", 1}, {"secret_stage", 3}, {"story_flags[17]", 1}, {"return_door", 3}},
     {{"chip_count", 1}, {"secret_stage", 3}, {"facing", 2}},
     37},
    {"the monkey takes its fruit",
     7,
     5,
     {{"valuable_flags[0]", 1}},
     {{"valuable_flags[0]", 2}, {"story_flags[0]", 1}},
     5},
    {"the fifth picture and カナデ's letter",
     8,
     104,
     {{"last_picture", 5}, {"picture_flags[4]", 1}},
     {{"picture_flags[4]", 1}},
     104},
    {"a picture held is hung and its seal breaks",
     9,
     108,
     {{"last_picture", 1}, {"picture_flags[0]", 1}},
     {{"picture_flags[0]", 2}, {"story_flags3[1]", 1}},
     108},
    {"an empty frame stays empty",
     9,
     109,
     {{"last_picture", 2}},
     {{"picture_flags[1]", 0}, {"story_flags3[2]", 0}},
     109},
    {"the crystal burns the stone door",
     10,
     15,
     {{"valuable_flags[1]", 1}},
     {{"map_flags[6]", 1}, {"valuable_flags[1]", 2}},
     15},
    {"the press throws the party out", 12, 121, {}, {}, 23},
    {"the steam bath", 14, 22, {}, {{"recovered", 1}}, 22},
    {"the warehouse guard", 15, 31, {}, {}, 0, 2},
    {"the guard wakes and goes home", 16, 31, {}, {{"story_flags2[1]", 1}}, 31},
    {"the real president's card key",
     17,
     32,
     {},
     {{"story_flags[3]", 1}, {"valuable_flags[2]", 1}},
     32},
    {"the impostor at the desk is unmasked", 18, 33, {}, {}, 0, 3},
    {"the impostor flees; the purifier request",
     20,
     33,
     {{"valuable_flags[2]", 1}},
     {{"story_flags[4]", 1}, {"picture_flags[2]", 1}, {"valuable_flags[2]", 2}},
     33},
    {"the purifier runs with its filter",
     22,
     29,
     {{"valuable_flags[3]", 1}},
     {{"map_flags[8]", 1}, {"valuable_flags[3]", 2}},
     29},
    {"the purifier without a filter", 22, 29, {}, {{"map_flags[8]", 0}}, 29},
    {"the flame dragon", 99, 18, {}, {}, 0, 1},
    {"the calm dragon gives the crystal",
     100,
     18,
     {},
     {{"valuable_flags[1]", 1}, {"story_flags2[0]", 1}},
     18},
    {"the singer's autograph", 98, 54, {}, {{"story_flags[1]", 1}}, 54},
    {"the first story evening: chapter 0 and a night's rest",
     24,
     67,
     {},
     {{"story_flags[5]", 1}, {"recovered", 1}},
     67},
    {"a later evening tells the chapter of the counter",
     24,
     67,
     {{"story_flags[5]", 12}},
     {{"story_flags[5]", 13}},
     67},
    {"after the last chapter, the memory chip",
     24,
     67,
     {{"story_flags[5]", 36}, {"chip_count", 2}},
     {{"story_flags[5]", 100}, {"chip_count", 3}},
     67},
    {"once the story is told, only a night's rest",
     24,
     67,
     {{"story_flags[5]", 100}, {"chip_count", 2}},
     {{"story_flags[5]", 100}, {"chip_count", 2}},
     67},
    {"the giant squid", 65, 36, {}, {}, 0, 4},
    {"the octopus's hat is the filter",
     66,
     36,
     {},
     {{"valuable_flags[3]", 1}, {"story_flags[7]", 1}},
     36},
    {"the sick forest sends the party back", 67, 39, {}, {{"story_flags[10]", 0}}, 39},
    {"the elves' concert", 67, 39, {{"map_flags[8]", 1}}, {{"story_flags[10]", 1}}, 40},
    {"the path to the city is closed while the forest is sick",
     68,
     39,
     {},
     {{"story_flags[11]", 0}},
     39},
    {"ミヨ finds ボンゴ; the city joins the warp list",
     68,
     39,
     {{"story_flags[10]", 1}, {"warp_count", 4}},
     {{"story_flags[11]", 1}, {"warp_count", 6}},
     41},
    {"the bride's father", 69, 88, {}, {}, 0, 5},
    {"the blessing and 花嫁のワルツ",
     70,
     88,
     {},
     {{"story_flags[12]", 1}, {"picture_flags[3]", 1}},
     88},
    // Talking to him takes exit 274 into the scene: back on the field, it is spent and the
    // sleeper is gone, or the scene would start again at once.
    {"the door guard's nap",
     74,
     43,
     {{"story_flags[8]", 1}, {"pending_exit", 274}},
     {{"story_flags[9]", 1}, {"pending_exit", 0}, {"npc_visible[0]", 0}},
     43},
    {"the prisoners freed", 75, 95, {}, {{"map_flags[33]", 1}}, 95},
    {"the king's first audience", 76, 91, {}, {{"story_flags[18]", 1}, {"map_flags[30]", 0}}, 91},
    {"the king opens his vault",
     76,
     91,
     {{"map_flags[33]", 1}, {"story_flags[18]", 1}},
     {{"map_flags[30]", 1}},
     91},
    {"the protest at the palace", 77, 79, {}, {{"story_flags[8]", 1}}, 79},
    {"the thieves", 78, 94, {}, {}, 0, 6},
    {"the thieves confess", 79, 94, {}, {{"story_flags[13]", 1}}, 94},
    {"the fire beast", 80, 97, {}, {}, 0, 7},
    {"the shard drinks the beast's fire", 81, 97, {}, {{"story_flags[14]", 1}}, 97},
    {"the ice wall without the fire", 82, 98, {}, {{"map_flags[17]", 0}}, 98},
    {"the ice wall melts", 82, 98, {{"story_flags[14]", 1}}, {{"map_flags[17]", 1}}, 98},
    {"グリザイユ on the stairs", 88, 116, {}, {{"story_flags[15]", 1}}, 117},
    {"グリザイユ has stepped aside: straight up", 88, 116, {{"story_flags[15]", 1}}, {}, 117},
    {"ペダル博士 in the tower", 87, 117, {{"story_flags[5]", 100}}, {{"story_flags[16]", 1}}, 118},
    {"ペダル博士 in the tower, the story untold",
     87,
     117,
     {{"story_flags[5]", 12}},
     {{"story_flags[16]", 1}},
     118},
    {"the masked painter", 89, 124, {}, {}, 0, 8},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Story, StoryScenes, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             // The index keeps test names unique where several rows share a scene.
                             // Scene 6 has four rows, and the second row, index 1, is named
                             // "scene_6_1".
                             return "scene_" + std::to_string(param.param.scene) + "_" +
                                    std::to_string(param.index);
                         });

}  // namespace
