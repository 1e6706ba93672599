// The story scenes of the first table: the table itself, and the scenes not yet grouped into a
// part of the story of their own (story_programs.h lists those that are).
//
// Written here: the monkey's talk (7). The title's scenes and the endings are in title.cpp, the
// shops' in shop_scenes.cpp, the extras' in extras_scenes.cpp.
#include "frame/game.h"
#include "scenes/scene_table.h"
#include "scenes/scenes.h"
#include "scenes/story_programs.h"

namespace scenes {

namespace {

// ---- 7: the monkey talks; with the fruit it gives way. ----
Program monkey_talk() {
    return program({
        together(window(), jump_if(valuable(0) != 0, "fruit")),       // 1
        say(2, 0),                                                    // 2-3
        line(2, 1),                                                   // 4
        jump("end"),                                                  // 5
        label("fruit"),                                               // the party has the fruit
        say(2, 2),                                                    // 6-7
        together(line(2, 3), set(valuable(0), 2), set(story(0), 1)),  // 8: it takes the fruit
        label("end"),                                                 //
        key_to_field(),                                               // 9
    });
}

}  // namespace

// Builds the first table in ascending id order, one appended row per scene. Ids 25, 85 and 86 get
// no row here. Ids 90 to 94 and 102 to 104 are rows of opening_and_closing_scenes and shop_scenes,
// so an id added here must not reuse one of them. The ids 34 to 37 below do not clash with
// shop_second_scenes, which numbers its own rows 34 to 37 in the second table.
std::vector<SceneRow> story_scenes() {
    std::vector<SceneRow> rows;
    // Each Program is taken by value and moved into its row, so every call's temporary ends up in
    // the vector without a second copy.
    auto row = [&rows](int id, std::string_view slug, Program p) {
        rows.push_back({id, slug, std::move(p)});
    };
    row(5, "doctors-advice", doctors_advice());
    row(6, "cyborg-upgrade", maintenance_pod());
    row(7, "monkey-talk", monkey_talk());
    row(8, "picture-found", picture_found());
    row(9, "picture-hung", picture_hung());
    row(10, "flame-crystal-placed", crystal_placed());
    row(11, "factory-1", factory_worker());
    row(12, "presser", press_corridor());
    row(13, "factory-2", old_stoker());
    row(14, "boiler", steam_bath());
    row(15, "warehouse-guard", warehouse_guard());
    row(16, "warehouse-guard-2", guard_wakes());
    row(17, "real-president", real_president());
    row(18, "president", president_at_desk());
    row(19, "false-president", impostor_unmasked());
    row(20, "false-president-2", impostor_flees());
    row(21, "purifier-request", purifier_request());
    row(22, "purifier-switch", purifier_switch());
    row(23, "purifier-check", purifier_check());
    row(24, "family-home", family_home());
    // Each evening passes its own id to chapter_scene, which the header lists as serving 26 to 62.
    // If a row's id changes, its argument has to change with it.
    row(26, "father", chapter_scene(26));
    row(27, "mother", chapter_scene(27));
    row(28, "parents-wedding", chapter_scene(28));
    row(29, "kindergarten", chapter_scene(29));
    row(30, "primary-school", chapter_scene(30));
    row(31, "middle-school-1", chapter_scene(31));
    row(32, "middle-school-2", chapter_scene(32));
    row(33, "middle-school-3", chapter_scene(33));
    row(34, "middle-school-4", chapter_scene(34));
    row(35, "middle-school-5", chapter_scene(35));
    row(36, "middle-school-6", chapter_scene(36));
    row(37, "middle-school-7", chapter_scene(37));
    row(38, "middle-school-8", chapter_scene(38));
    row(39, "high-school-1", chapter_scene(39));
    row(40, "high-school-2", chapter_scene(40));
    row(41, "high-school-3", chapter_scene(41));
    row(42, "high-school-4", chapter_scene(42));
    row(43, "high-school-5", chapter_scene(43));
    row(44, "high-school-6", chapter_scene(44));
    row(45, "high-school-7", chapter_scene(45));
    row(46, "high-school-8", chapter_scene(46));
    row(47, "high-school-9", chapter_scene(47));
    row(48, "high-school-10", chapter_scene(48));
    row(49, "high-school-11", chapter_scene(49));
    row(50, "high-school-12", chapter_scene(50));
    row(51, "high-school-13", chapter_scene(51));
    row(52, "high-school-14", chapter_scene(52));
    row(53, "high-school-15", chapter_scene(53));
    row(54, "high-school-16", chapter_scene(54));
    row(55, "high-school-17", chapter_scene(55));
    row(56, "tokyo-1", chapter_scene(56));
    row(57, "tokyo-2", chapter_scene(57));
    row(58, "tokyo-3", chapter_scene(58));
    row(59, "doctor-childhood", chapter_scene(59));
    row(60, "doctor-high-school-1", chapter_scene(60));
    row(61, "doctor-high-school-2", chapter_scene(61));
    row(62, "doctor-wedding", chapter_scene(62));
    // These two rows break off and resume the run of evenings above them.
    row(63, "flashback-break", chapter_end());
    row(64, "flashback-continue", where_was_i());
    row(65, "giant-squid", giant_squid());
    row(66, "giant-squid-2", octopus_hat());
    row(67, "elf-forest-concert", elves_concert());
    row(68, "reunion", reunion());
    row(69, "brides-father", brides_father());
    row(70, "brides-father-2", blessing());
    row(71, "palace-game", arcade_game());
    row(72, "wandering-fighter", fighting_game());
    row(73, "palace-reception", palace_reception());
    row(74, "guard-tricked", guard_tricked());
    row(75, "hostages-freed", hostages_freed());
    row(76, "castle", castle_king());
    row(77, "palace-protest", palace_protest());
    row(78, "hideout-boss", thieves());
    row(79, "hideout-boss-2", thieves_confess());
    row(80, "volcano", fire_beast());
    row(81, "volcano-2", beast_calms());
    row(82, "ice-wall", ice_wall());
    row(83, "first-plate", first_plate());
    row(84, "second-plate", second_plate());
    // The tower's rows follow the ids, not the climb: 88, on the stairs, enters map 117, and 87,
    // the doctor, enters map 118.
    row(87, "tower-meeting-1", tower_doctor());
    row(88, "tower-meeting-2", tower_grisaille());
    row(89, "before-final-battle", before_final_battle());
    // Ids 95 to 101 come last because the table is kept in id order, although these scenes belong
    // to the first two acts.
    row(95, "desert-picture-news", old_painter());
    row(96, "desert-musician-news", pub_rumours());
    row(97, "desert-factory-news", workers_wife());
    row(98, "popular-musician", popular_singer());
    row(99, "flame-crystal-1", flame_dragon());
    row(100, "flame-crystal-2", calm_dragon());
    row(101, "presidents-door", presidents_door());
    // The rows are returned by value, and nothing here checks for duplicate ids.
    return rows;
}

}  // namespace scenes
