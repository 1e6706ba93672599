// The scene language: how a program runs one step per tick, and the check that finds a program
// that would strand the player or names what does not exist, over small programs and over both
// scene tables of the game.
#include "scenes/scene_language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "app/headless.h"
#include "field/exit_tables.h"
#include "field/inspect_tables.h"
#include "frame/game.h"
#include "platform/game_folder.h"
#include "scenes/scene_check.h"
#include "scenes/scene_table.h"
#include "scenes/scenes.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace scenes;

// ---- Running ----

class LanguageTest : public ::testing::Test {
  protected:
    // Runs the program from step 1 for `ticks` ticks, as mode 4 would.
    void run(const Program& p, int ticks = 1) {
        // Each call of run_step runs the step that g.frame.scene_step names and leaves the next
        // step there, so the next call continues where the last stopped. run never resets the step
        // itself, which is why the tests call start() first.
        for (int i = 0; i < ticks; ++i) run_step(g, p);
    }
    // Steps count from 1, and a label takes no step number of its own, as the step numbers noted
    // beside the programs below show.
    void start() { g.frame.scene_step = 1; }
    // Declaration order matters here: dir_ must exist before game_ is built on its path, and g can
    // bind only after game_ is built.
    testing_support::TempDir dir_{"language"};
    app::HeadlessGame game_{dir_.path()};
    Game& g = game_.game;
};

TEST_F(LanguageTest, AStepRunsInOneTickAndATakenJumpEndsIt) {
    // Step 1 sets story 1 to 7, so its jump_if holds and the step ends there. The set of story 2
    // after it never runs, and step 2 is skipped because "there" names step 3.
    const Program p = program({
        together(set(story(1), 7), jump_if(story(1) == 7, "there"), set(story(2), 9)),  // 1
        next_scene(500),                                                                // 2
        label("there"), together(add(story(1), 1), next_scene(600)),                    // 3
    });
    ASSERT_TRUE(p.faults.empty());
    start();
    run(p);
    EXPECT_EQ(g.frame.scene_step, 3);
    EXPECT_EQ(g.progress.story_flags[1], 7);
    EXPECT_EQ(g.progress.story_flags[2], 0);  // after the jump: never run
    // The second tick runs step 3: the add turns 7 into 8, and next_scene hands over within the
    // same tick, resetting the step to 1 for scene 600 in mode 4.
    run(p);
    EXPECT_EQ(g.progress.story_flags[1], 8);
    EXPECT_EQ(g.frame.scene_id, 600);  // the hand-over set the step itself
    EXPECT_EQ(g.frame.scene_step, 1);
    EXPECT_EQ(g.frame.game_mode, 4);
}

TEST_F(LanguageTest, EitherTakesOneOfItsTwoWaysInTheSameTick) {
    // When chips() >= 3 holds, the first way pays 3 chips and sets valuable 2 to 1; otherwise the
    // second way sets it to 9. Both ways end step 1 and leave step 2.
    const Program p = program({
        either(chips() >= 3, together(add(chips(), -3), set(valuable(2), 1)), set(valuable(2), 9)),
        next_scene(2),
    });
    struct Case {
        int chips_before, chips_after, flag;
    };
    // With 5 chips the test holds and 2 remain. Exactly 3 is the boundary and leaves 0. With 2 the
    // test fails, so the chips stay at 2 and the flag is 9.
    for (const Case& c : {Case{5, 2, 1}, Case{3, 0, 1}, Case{2, 2, 9}}) {
        g.party.chip_count = c.chips_before;
        start();
        run(p);
        EXPECT_EQ(g.frame.scene_step, 2) << c.chips_before;
        EXPECT_EQ(g.party.chip_count, c.chips_after) << c.chips_before;
        EXPECT_EQ(g.progress.valuable_flags[2], c.flag) << c.chips_before;
    }
}

TEST_F(LanguageTest, TestsReadFlagsItemsAndTheParty) {
    g.progress.story_flags3[4] = 2;
    g.progress.map_flags[900] = 1;
    g.party.item_box[7] = 31;
    // Members count from 0, so condition(1) reads the 6 and condition(3) reads the 7.
    g.party.condition = {0, 6, 0, 7};
    g.party.money = 150;
    g.party.party_size = 3;
    g.progress.treasure_opened[11] = 1;
    struct Case {
        const char* what;
        scenes::Test test;
        bool holds;
    };
    // treasure(12) holds while treasure_opened[11] is set, so a treasure id reads the entry one
    // below it. key_pressed fails because no key code was set.
    const Case cases[] = {
        {"story3 equal", story3(4) == 2, true},
        {"story3 not equal", story3(4) != 2, false},
        {"map flag", map_flag(900) > 0, true},
        {"between, inside", between(story3(4), 1, 2), true},
        {"between, outside", between(story3(4), 3, 5), false},
        {"item held", holds_item(31), true},
        {"item not held", holds_item(32), false},
        {"member fallen", condition(1) >= 6, true},
        {"money", money() < 150, false},
        {"party size", party_size() <= 3, true},
        {"treasure by id", treasure(12) == 1, true},
        {"a flag outside its table reads 0", story(500) == 0, true},
        {"no key", key_pressed(), false},
    };
    // Each test sits in a jump_if at step 1. A test that holds lands on step 3; one that fails
    // falls through to step 2.
    for (const Case& c : cases) {
        const Program p =
            program({jump_if(c.test, "yes"), next_scene(1), label("yes"), next_scene(2)});
        start();
        run(p);
        EXPECT_EQ(g.frame.scene_step, c.holds ? 3 : 2) << c.what;
    }
}

// Indices 41 and -1 both fall outside the story table, so neither write lands, yet the step still
// completes and moves on to step 2.
TEST_F(LanguageTest, AWriteOutsideItsTableChangesNothing) {
    const auto before = g.progress.story_flags;
    start();
    run(program({together(set(story(41), 5), add(story(-1), 1)), next_scene(1)}));
    EXPECT_EQ(g.progress.story_flags, before);
    EXPECT_EQ(g.frame.scene_step, 2);
}

TEST_F(LanguageTest, WaitsHoldTheirStepUntilTheirTimeOrKeyComes) {
    // Step 1 is the pause, step 2 the key wait, step 3 the music wait and step 4 the hand-over.
    // Each wait keeps scene_step unchanged until its condition comes.
    const Program p = program({pause(120), any_key(), wait_music(), next_scene(7)});
    start();
    // Three ticks for 120 ms put each scene tick at 40 ms, so two ticks leave the pause
    // unfinished.
    run(p, 2);
    EXPECT_EQ(g.frame.scene_step, 1);  // 120 ms: three scene ticks
    run(p);
    EXPECT_EQ(g.frame.scene_step, 2);
    EXPECT_EQ(g.scenes.scene_counter, 0);  // left ready for the next pause
    run(p, 5);
    EXPECT_EQ(g.frame.scene_step, 2);  // no key yet
    // The call drains what the audio has recorded so far, so the check below sees only the sound
    // the key makes.
    testing_support::sounds_heard(game_.audio);
    g.frame.key_code = 5;
    run(p);
    EXPECT_EQ(g.frame.scene_step, 3);
    EXPECT_EQ(g.frame.key_code, 0);  // the key is used up
    EXPECT_EQ(testing_support::sounds_heard(game_.audio),
              std::vector<std::string>{"wave se/Decision.wav"});
    // -1 marks a piece still playing and 0 one that has ended, so wait_music holds step 3 until
    // the value drops to 0.
    g.sound.music_playing = -1;
    run(p, 3);
    EXPECT_EQ(g.frame.scene_step, 3);  // the piece still plays
    g.sound.music_playing = 0;
    run(p);
    EXPECT_EQ(g.frame.scene_step, 4);
}

TEST_F(LanguageTest, AStepOutsideTheProgramDoesNothing) {
    const Program p = program({set(story(1), 1), next_scene(2)});
    // 0 and -1 lie before step 1, and 3 and 100 lie past the last of the two steps. None of them
    // runs, so the step stays put and story 1 is never set.
    for (const int step : {0, -1, 3, 100}) {
        g.frame.scene_step = step;
        run(p);
        EXPECT_EQ(g.frame.scene_step, step);
    }
    EXPECT_EQ(g.progress.story_flags[1], 0);
}

// ---- The check, on small programs ----

// Scenario 0 has lines 0..9; the folder holds one picture, one piece and one sound.
Content small_content() {
    // std::less<> makes the set transparent, so count can look up the string_view the check passes
    // without building a std::string.
    static const std::set<std::string, std::less<>> files = {
        "graphic\\event\\here.", "midi\\here.", "se\\Decision.wav", "map\\data\\map5."};
    return Content{[](int s, int n) { return s == 0 && n < 10; },
                   [](std::string_view f) { return files.count(f) > 0; }};
}

// Given to a custom step that names label "b"; the check accepts the loop around that step as
// having a way out through the label.
bool custom_yes(Game&) {
    return true;
}

TEST(SceneCheck, FindsWhatWouldStrandThePlayerOrIsMissing) {
    using K = Problem::Kind;
    struct Case {
        const char* what;
        Program p;
        K kind;
        std::string expected;  // part of the problem's text; "" for a sound program
    };
    // Each program is checked against small_content. Flow problems concern the program's own shape
    // and the tables it names. Content problems concern the lines and files it needs that
    // small_content does not have.
    const Case cases[] = {
        {"a sound scene",
         program({fade_in("here."), window(), say(0, 0, 9), close(),
                  together(music("here."), scenes::sound(0)), enter_map(5, 1)}),
         K::flow, ""},
        {"a loop with a way out",
         program({label("a"), custom(custom_yes, "b"), jump("a"), label("b"), to_field()}), K::flow,
         ""},
        {"an unknown label", program({jump("nowhere")}), K::flow, "no label 'nowhere'"},
        {"a label twice", program({label("a"), next_scene(1), label("a"), next_scene(2)}), K::flow,
         "defined twice"},
        {"a label at the end", program({jump("end"), label("end")}), K::flow,
         "has no step after it"},
        {"an instruction after a hand-over", program({together(next_scene(1), set(story(1), 1))}),
         K::flow, "must end its step"},
        {"an instruction after a key wait", program({together(key(), window()), to_field()}),
         K::flow, "must end its step"},
        {"a wait after an action that would repeat",
         program({together(add(story(1), 1), wait_music()), to_field()}), K::flow,
         "'wait_music' waits, so it must come first in its step"},
        {"a key wait inside the second instruction",
         program({together(window(), either(story(1) == 0, key_to_field(), to_field()))}), K::flow,
         "must come first"},
        {"running off the end", program({window(), say(0, 0)}), K::flow,
         "step 3: the program ends here without handing over"},
        {"a way of either that runs off the end",
         program({either(story(1) == 0, next_scene(1), window())}), K::flow,
         "step 1: the program ends here"},
        {"a loop without a way out", program({window(), label("a"), key(), jump("a")}), K::flow,
         "never reach a hand-over"},
        {"a step never reached", program({next_scene(1), next_scene(2)}), K::flow,
         "step 2 is never reached"},
        {"no steps", program({}), K::flow, "no steps"},
        {"a custom step without its function", program({custom_end(nullptr)}), K::flow,
         "without a function"},
        {"a flag outside its table", program({set(story3(8), 1), to_field()}), K::flow,
         "story3[8], outside its table"},
        {"a member outside the party",
         program({jump_if(condition(4) == 0, "x"), label("x"), to_field()}), K::flow,
         "condition[4], outside its table"},
        {"a line outside the table", program({line(31, 0), to_field()}), K::flow,
         "outside the scenario table"},
        {"a wipe that does not exist", program({wipe(5), to_field()}), K::flow, "no wipe 5"},
        {"a sound that does not exist", program({scenes::sound(500), to_field()}), K::flow,
         "sound 500 is not in the effect table"},
        {"a map that does not exist", program({enter_map(125, 0)}), K::flow, "no map 125"},
        {"a line without text", program({say(0, 10), to_field()}), K::content,
         "step 1: scenario 0 line 10 has no text"},
        {"a missing picture", program({fade_in("gone."), to_field()}), K::content,
         "picture \"graphic\\event\\gone.\""},
        {"a missing piece", program({staff_roll("gone.")}), K::content, "music \"midi\\gone.\""},
        {"a missing wave", program({scenes::sound(1), to_field()}), K::content, "sound \"se\\"},
        {"a missing map", program({enter_map(6, 0)}), K::content, "map \"map\\data\\map6.\""},
        {"a missing picture inside either",
         program({either(story(0) == 1, show_picture("gone."), window()), to_field()}), K::content,
         "gone."},
    };
    for (const Case& c : cases) {
        const auto problems = check_program(c.p, small_content());
        if (c.expected.empty()) {
            // gtest builds the message after << only when the expectation fails, so
            // problems.front() is read only when the list is not empty.
            EXPECT_TRUE(problems.empty()) << c.what << ": " << problems.front().what;
            continue;
        }
        // A case passes when any one problem has its kind and contains its expected text; other
        // problems the same program raises are not checked.
        bool found = false;
        for (const Problem& p : problems) {
            found = found || (p.kind == c.kind && p.what.find(c.expected) != std::string::npos);
        }
        EXPECT_TRUE(found) << c.what;
    }
}

// ---- The check, on both scene tables with the built game folder ----

// Scenes whose lines or pictures the story is still to write; each leaves this list once its
// content is in the scenario table and the game folder.
const std::set<int> kContentStillOwed = {};

TEST(SceneTables, EveryProgramHandsOverAndNamesWhatExists) {
    const fs::path built = FELMORA_GAME_DIR;
    // Without a built folder there is nothing to check the files against, so the test skips rather
    // than fails.
    if (!fs::exists(built / "graphic" / "event")) GTEST_SKIP() << "no built game folder";
    const platform::GameFolder folder(built);
    std::set<int> owing;
    // Content problems of table 1 for an owed scene are gathered instead of failed. Every other
    // problem, from either table, fails the test with its text.
    for (const SceneProblem& p : check_scene_tables(game_content(folder))) {
        if (p.problem.kind == Problem::Kind::content && p.table == 1 &&
            kContentStillOwed.count(p.id) > 0) {
            owing.insert(p.id);
            continue;
        }
        ADD_FAILURE() << to_string(p);
    }
    // Each owed scene must still show a content problem. owing is a set, so the count is 0 or 1,
    // and 0 means the scene should leave the list.
    for (const int id : kContentStillOwed) {
        EXPECT_EQ(owing.count(id), 1u) << "scene " << id << " has all its content now: take it "
                                       << "off kContentStillOwed";
    }
}

TEST(SceneTables, EverySceneTheGameStartsIsThere) {
    std::map<int, std::string> first, second;  // scene -> who starts it
    for (const field::ExitDestination& d : field::exit_destinations()) {
        // A scene of 0 marks an exit that starts no scene.
        if (d.scene != 0) first[d.scene] = "exit " + std::to_string(d.exit);
    }
    for (const field::InspectObject& o : field::inspect_objects()) {
        if (o.action == field::ObjectAction::start_scene) {
            first[o.value] = "object of map " + std::to_string(o.map);
        }
    }
    for (const field::InspectPerson& p : field::inspect_people()) {
        if (p.action == field::PersonAction::start_scene) {
            first[p.value] = "person of map " + std::to_string(p.map);
        }
        // Every inn, whatever its map, starts scene 37 of the second table.
        if (p.action == field::PersonAction::inn)
            second[37] = "inn of map " + std::to_string(p.map);
    }
    for (const field::FurnitureRule& r : field::furniture_rules()) {
        if (r.action == field::FurnitureAction::start_scene) first[r.value] = "furniture";
    }
    // A boss chain needs both its own scene and the scene played after the victory.
    for (const BossChain& b : kBossChains) {
        first[b.scene] = "boss chain";
        first[b.follow_up] = "victory over boss " + std::to_string(b.boss_id);
    }
    // Started by the game's own procedures: start-up, the title, the name entry, the press of
    // map 121, the ending choice, the staff roll; the field's wipe-out.
    for (const int n : {1, 2, 3, 12, 91, 92, 1000}) first.emplace(n, "the game");
    second.emplace(38, "the field");
    for (const auto& [n, who] : first) {
        EXPECT_NE(find_scene(scene_table(), n), nullptr) << "scene " << n << ", started by " << who;
    }
    for (const auto& [n, who] : second) {
        EXPECT_NE(find_scene(second_scene_table(), n), nullptr)
            << "second-table scene " << n << ", started by " << who;
    }
}

// Each table is put together from several files; a number written twice would leave one of its
// programs unreachable behind the other.
TEST(SceneTables, NoSceneNumberIsWrittenTwice) {
    // Ids are compared only with their neighbours. This catches every repeat because the tables
    // are kept in rising order of id, so equal ids sit side by side.
    for (const auto& table : {scene_table(), second_scene_table()}) {
        for (std::size_t i = 1; i < table.size(); ++i) {
            EXPECT_NE(table[i - 1].id, table[i].id)
                << "scene " << table[i].id << " is both " << table[i - 1].slug << " and "
                << table[i].slug;
        }
    }
}

}  // namespace
