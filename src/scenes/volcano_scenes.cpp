// Act 5: the volcano's fire beast, the thick ice wall and the plates of the ice cave.
#include "scenes/story_programs.h"

namespace scenes {

namespace {
constexpr int kOpenSound = 33;
constexpr int kIceWallMelted = 17;  // map flag
}  // namespace

// ---- 80: アッチェラレンデン cannot stop; 81: it slows down and the shard drinks its fire ----
Program fire_beast() {
    return program({
        jump_if(story(14) != 0, "later"),
        talk_over("volcano1.", 20, 0, 12),
        boss(7),
        label("later"),
        window(),
        speak_and_return(20, 13, 13),
    });
}

Program beast_calms() {
    return program({
        talk_over("volcano1.", 20, 14, 28), together(set(story(14), 1), line(20, 29)), key(),
        close(),
        reenter(0),  // the valley side, off the beast's nest
    });
}

// ---- 82: the charged shard melts the thick ice wall ----
Program ice_wall() {
    return program({
        together(window(), jump_if(story(14) == 0, "cold")),
        say(17, 1, 2),
        together(set(map_flag(kIceWallMelted), 1), refresh_map(), line(17, 3)),
        key_to_field(),
        label("cold"),
        line(17, 0),
        key_to_field(),
    });
}

// ---- 83, 84: the plates 天 and 使 from their boxes ----
Program plate_found(int line_number) {
    return program({
        window(),
        together(sound(kOpenSound), refresh_map()),  // the box opens on the map
        say(22, line_number),
        to_field(),
    });
}

Program first_plate() {
    return plate_found(12);
}
Program second_plate() {
    return plate_found(13);
}

}  // namespace scenes
