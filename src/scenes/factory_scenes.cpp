// Act 2: コロラトゥーラ塗料, the paint company — its workers, the press corridor, the boiler,
// the warehouse guard, the two presidents and the purifier of the sea wing.
#include "scenes/story_programs.h"

namespace scenes {

namespace {
constexpr int kAlarmSound = 60, kPresserSound = 61, kSwitchSound = 64, kWaterSound = 116,
              kHealSound = 8;
constexpr int kCardKey = 2;       // valuable: 1 the card key, 2 the letter of thanks
constexpr int kFilter = 3;        // valuable: 1 the filter, 2 its warranty card
constexpr int kPurifierRuns = 8;  // map flag

Test impostor_beaten() {
    return story(4) != 0;
}
}  // namespace

// ---- 11: トレモロ, shaking before the impostor falls; nearly steady after ----
Program factory_worker() {
    return program({
        jump_if(impostor_beaten(), "after"),
        talk_over("factory1.", 5, 0, 7),
        say(5, 8),
        close_to_field(),
        label("after"),
        window(),
        speak_and_return(5, 9, 12),
    });
}

// ---- 12: the sensor sees the party; the press; blown out of the corridor ----
Program press_corridor() {
    return program({
        together(window(), sound(kAlarmSound), line(5, 14)), key(), say(5, 15),
        together(sound(kPresserSound), line(5, 16)), key(), say(5, 17, 19), close(),
        enter_map(23, 1),  // beside the corridor's door, out of the sensor's range
    });
}

// ---- 13: 釜じい by the boiler ----
Program old_stoker() {
    return program({
        together(window(), jump_if(impostor_beaten(), "after")),
        speak_and_return(5, 21, 28),
        label("after"),
        speak_and_return(5, 29, 31),
    });
}

// ---- 14: a steam bath in the boiler ----
Program steam_bath() {
    return program({
        window(),
        say(5, 32, 36),
        together(recover(), sound(kHealSound), line(5, 37)),
        key_to_field(),
    });
}

// ---- 15: the goggled employee guards the warehouse; 16: he wakes ----
Program warehouse_guard() {
    return program({
        talk_over("guard1.", 5, 38, 46),
        boss(2),
    });
}

Program guard_wakes() {
    return program({
        talk_over("guard1.", 5, 47, 54), together(close_window(), set(story2(1), 1)), wait_wipe(),
        reenter(2),  // by the warehouse door
    });
}

// ---- 17: the real president among the paint cans gives his card key ----
Program real_president() {
    return program({
        talk_over("president1.", 7, 0, 12),
        together(set(valuable(kCardKey), 1), set(story(3), 1), line(7, 13)), key(), say(7, 14, 15),
        close_to_field(),  // he has slipped away to the boiler room
    });
}

// ---- 18: the president at his desk: the impostor, later the real one ----
Program president_at_desk() {
    return program({
        jump_if(impostor_beaten(), "real"),
        talk_over("president2.", 7, 16, 23),
        line(7, 24),  // grey paint runs down his forehead
        key(),
        next_scene(19),
        label("real"),
        together(window(), jump_if(map_flag(kPurifierRuns) != 0, "sea is blue")),
        speak_and_return(7, 25, 28),
        label("sea is blue"),
        speak_and_return(7, 29, 31),
    });
}

// ---- 19: the face peels off: グリザイユ ----
Program impostor_unmasked() {
    return program({
        together(music("anger."), line(7, 32)),
        key(),
        close(),
        talk_over("grisaille1.", 7, 33, 44),
        boss(3),
    });
}

// ---- 20: グリザイユ melts down the drain; the real president comes home ----
Program impostor_flees() {
    return program({
        talk_over("grisaille1.", 7, 45, 50),
        close(),
        // The office again, the real president at his own desk.
        together(set(story(4), 1), map_music(), refresh_map(), window()),
        line(7, 51),
        key(),
        say(7, 52, 55),
        next_scene(21),
    });
}

// ---- 21: the purifier request; the rainbow factory signed カナデ ----
Program purifier_request() {
    return program({
        say(7, 56, 64), close(), talk_over("picture3.", 21, 8, 11),
        together(set(picture(2), 1), close_window()), wait_wipe(),
        together(refresh_map(), window()), say(7, 65, 68),
        together(set(valuable(kCardKey), 2), line(7, 69)), key(), say(7, 70, 71), close(),
        reenter(0),  // inside the office door
    });
}

// ---- 22: the purifier's switch; 23: its empty filter slot ----
Program purifier_switch() {
    return program({
        together(window(), jump_if(valuable(kFilter) == 1, "filter"),
                 jump_if(valuable(kFilter) == 2, "running")),
        speak_and_return(7, 77, 79),
        label("filter"),
        say(7, 80, 81),
        together(sound(kSwitchSound), line(7, 82)),
        key(),
        together(sound(kWaterSound), line(7, 83)),
        key(),
        together(set(map_flag(kPurifierRuns), 1), set(valuable(kFilter), 2), refresh_map(),
                 line(7, 84)),
        key(),
        speak_and_return(7, 85, 87),
        label("running"),
        speak_and_return(7, 88, 89),
    });
}

Program purifier_check() {
    return program({window(), speak_and_return(7, 72, 76)});
}

// ---- 101: before the president's office. With the card key the party goes straight in ----
Program presidents_door() {
    return program({
        either(story(3) != 0, enter_map(33, 0, kKeepMusic), together(stop_music(), window())),
        say(5, 20),
        close_window(),
        reenter(1),
    });
}

}  // namespace scenes
