// The programs of the story's scenes, one function per scene, grouped by the part of the story
// they tell; story_scenes.cpp puts them into the first scene table.
#pragma once

#include "scenes/scene_language.h"

namespace scenes {

// ---- Shapes many scenes share ----

// The lines first..last, each with its key, except that the key after the last one returns to
// the field (the map's patches applied again): the end of a scene that only talks.
Part speak_and_return(int scenario, int first, int last);
// The window closes and the picture wipes away; the field comes back through the opening wipe
// with the map's patches applied again.
Part close_to_field();

// ---- Prologue (prologue_scenes.cpp) ----
Program doctors_advice();   // 5
Program maintenance_pod();  // 6
Program picture_found();    // 8
Program picture_hung();     // 9

// ---- Act 1: the desert town and the temple (temple_scenes.cpp) ----
Program crystal_placed();  // 10
Program old_painter();     // 95
Program pub_rumours();     // 96
Program workers_wife();    // 97
Program popular_singer();  // 98
Program flame_dragon();    // 99
Program calm_dragon();     // 100

// ---- Act 2: the paint company (factory_scenes.cpp) ----
Program factory_worker();     // 11
Program press_corridor();     // 12
Program old_stoker();         // 13
Program steam_bath();         // 14
Program warehouse_guard();    // 15
Program guard_wakes();        // 16
Program real_president();     // 17
Program president_at_desk();  // 18
Program impostor_unmasked();  // 19
Program impostor_flees();     // 20
Program purifier_request();   // 21
Program purifier_switch();    // 22
Program purifier_check();     // 23
Program presidents_door();    // 101

// ---- Act 3: the sea, the story evenings, the elves' forest (sea_scenes.cpp) ----
Program family_home();             // 24
Program chapter_scene(int scene);  // 26-62
Program chapter_end();             // 63
Program where_was_i();             // 64
Program giant_squid();             // 65
Program octopus_hat();             // 66
Program elves_concert();           // 67
Program reunion();                 // 68

// ---- Act 4: the city, the palace, the dojo, the hideout, the castle (city_scenes.cpp) ----
Program brides_father();     // 69
Program blessing();          // 70
Program arcade_game();       // 71
Program fighting_game();     // 72
Program palace_reception();  // 73
Program guard_tricked();     // 74
Program hostages_freed();    // 75
Program castle_king();       // 76
Program palace_protest();    // 77
Program thieves();           // 78
Program thieves_confess();   // 79

// ---- Act 5: the volcano and the ice cave (volcano_scenes.cpp) ----
Program fire_beast();    // 80
Program beast_calms();   // 81
Program ice_wall();      // 82
Program first_plate();   // 83
Program second_plate();  // 84

// ---- Finale: the tower (tower_scenes.cpp) ----
Program tower_doctor();         // 87
Program tower_grisaille();      // 88
Program before_final_battle();  // 89

}  // namespace scenes
