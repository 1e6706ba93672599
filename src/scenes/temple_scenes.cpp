// Act 1: the desert town's people and the temple of the flame dragon.
#include "scenes/story_programs.h"

namespace scenes {

namespace {
constexpr int kFireSound = 17;
constexpr int kCrystal = 1;  // valuable: 1 the flame crystal, 2 the shard
}  // namespace

// ---- 10: the flame crystal set into its hollow burns the stone door away ----
Program crystal_placed() {
    return program({
        window(),
        say(8, 21),
        together(sound(kFireSound), line(8, 22)),
        key(),
        together(set(map_flag(6), 1), refresh_map(), line(8, 23)),  // the doorway opens
        key(),
        say(8, 24, 26),
        together(set(valuable(kCrystal), 2), line(8, 27)),
        key_to_field(),
    });
}

// ---- 95-97: the desert town's talk, repeatable ----
Program old_painter() {
    return program({window(), speak_and_return(2, 4, 11)});
}
Program pub_rumours() {
    return program({window(), speak_and_return(2, 12, 19)});
}
Program workers_wife() {
    return program({window(), speak_and_return(2, 20, 27)});
}

// ---- 98: リトルネロ on the pub's little stage; later only his note ----
Program popular_singer() {
    return program({
        together(window(), jump_if(story(1) != 0, "later")),
        say(2, 28, 33),
        together(set(story(1), 1), line(2, 34)),
        key_to_field(),
        label("later"),
        line(2, 35),
        key_to_field(),
    });
}

// ---- 99: the grey-streaked dragon; 100: calm again, it gives the crystal ----
Program flame_dragon() {
    return program({
        talk_over("dragon1.", 8, 0, 10),
        boss(1),
    });
}

Program calm_dragon() {
    return program({
        talk_over("dragon2.", 8, 11, 18),
        together(set(valuable(kCrystal), 1), set(story2(0), 1), line(8, 19)), key(), say(8, 20),
        close(),
        reenter(1),  // the hall's doorway, off the dragon's spot
    });
}

}  // namespace scenes
