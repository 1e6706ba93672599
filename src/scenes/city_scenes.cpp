// Act 4: プレスティッシンシティ — the palace of games, the dojo, the thieves' hideout and the
// castle.
#include <string>
#include <vector>

#include "frame/game.h"
#include "scenes/story_programs.h"

namespace scenes {

namespace {

constexpr int kVaultDoorSound = 59;
constexpr int kPrisonersFree = 33;  // map flag: the cell is open
constexpr int kVaultOpen = 30;      // map flag

// One of n short pieces at random: the draw is kept in the scene's counter.
template <int N>
void draw_one_of(Game& g) {
    g.scenes.scene_counter = g.rng.below(N);
}

// A window and one of `count` pieces of `length` lines from `first` at random, then back.
Program one_at_random(int scenario, int first, int count, int length, Action draw) {
    Step which = together(window(), custom(draw));
    for (int k = 0; k < count; ++k) {
        which.does.push_back(jump_if(counter() == k, "piece " + std::to_string(k)));
    }
    which.does.push_back(jump("piece 0"));
    std::vector<Part> parts{which};
    for (int k = 0; k < count; ++k) {
        const int from = first + k * length;
        parts.push_back(sequence({label("piece " + std::to_string(k)),
                                  speak_and_return(scenario, from, from + length - 1)}));
    }
    return program(parts);
}

}  // namespace

// ---- 71: a game machine of the palace, one of five; 72: a bout of さすらいファイター ----
Program arcade_game() {
    return one_at_random(19, 0, 5, 5, draw_one_of<5>);
}
Program fighting_game() {
    return one_at_random(19, 25, 4, 5, draw_one_of<4>);
}

// ---- 73: the reception: members only ----
Program palace_reception() {
    return program({
        jump_if(map_flag(kPrisonersFree) != 0, "reopened"), talk_over("reception1.", 19, 45, 48),
        jump("leave"), label("reopened"), talk_over("reception1.", 19, 49, 52), label("leave"),
        close(),
        reenter(0),  // the lobby door
    });
}

// ---- 77: スケルツォ on his throne of cabinets ----
Program palace_protest() {
    return program({
        fade_in("scherzo1."),
        together(window(), jump_if(story(8) == 0, "protest"), jump_if(story(13) == 0, "frets")),
        say(19, 82, 84),  // the thieves are beaten: his apology
        jump("leave"), label("protest"), say(19, 53, 76),
        together(set(story(8), 1), line(19, 77)),  // the warehouse on the shore
        key(), jump("leave"), label("frets"), say(19, 78, 81), label("leave"), close(),
        reenter(0),  // the lift door
    });
}

// ---- 74: the hideout's door guard is talked into a nap ----
Program guard_tricked() {
    return program({
        window(),
        say(16, 0, 7),
        together(set(story(9), 1), line(16, 8)),
        key_to_field(),
    });
}

// ---- 75: the finger key opens the cell ----
// The freed musicians leave the cell: the map's people (shown only while the cell is shut) go
// from the field the scene returns to, not only on the next visit.
void prisoners_leave(Game& g) {
    g.field.npc_visible.fill(0);
}

Program hostages_freed() {
    return program({
        talk_over("prison1.", 16, 9, 23),
        together(set(map_flag(kPrisonersFree), 1), custom(prisoners_leave), refresh_map(),
                 line(16, 24)),
        key(),
        close_to_field(),
    });
}

// ---- 78: 怪盗ルバート and ピチカート; 79: their confession and escape ----
Program thieves() {
    return program({
        jump_if(story(13) != 0, "later"), talk_over("rubato1.", 16, 25, 36), boss(6),
        label("later"), window(), say(16, 37), close_window(),
        reenter(1),  // beside the stairs to the cell block
    });
}

Program thieves_confess() {
    return program({
        talk_over("rubato1.", 16, 38, 53),
        together(set(story(13), 1), line(16, 54)),
        key(),
        close(),
        reenter(1),
    });
}

// ---- 76: ドミナント王; after the rescue he opens his vault ----
Program castle_king() {
    return program({
        fade_in("king1."),
        together(window(), jump_if(map_flag(kPrisonersFree) != 0, "rescued"),
                 jump_if(story(18) != 0, "again")),
        say(18, 0, 7),
        set(story(18), 1),
        label("again"),
        say(18, 8, 9),
        jump("leave"),
        label("rescued"),
        jump_if(map_flag(kVaultOpen) != 0, "thanks"),
        say(18, 10, 18),
        together(set(map_flag(kVaultOpen), 1), sound(kVaultDoorSound), line(18, 19)),
        key(),
        jump("leave"),
        label("thanks"),
        say(18, 20, 23),
        label("leave"),
        close_to_field(),
    });
}

// ---- 69: 岩鳴ゲンブ will not give his daughter to a tin drum; 70: his blessing ----
Program brides_father() {
    return program({
        jump_if(story(12) != 0, "later"),
        talk_over("dojo1.", 15, 0, 13),
        boss(5),
        label("later"),
        window(),
        speak_and_return(15, 14, 16),
    });
}

Program blessing() {
    return program({
        talk_over("dojo1.", 15, 17, 22), close(),
        talk_over("picture4.", 21, 12, 15),  // 花嫁のワルツ
        together(set(picture(3), 1), close_window()), wait_wipe(), fade_in("dojo1."),
        Part(window()), say(15, 23, 31), together(set(story(12), 1), line(15, 32)), key(), close(),
        reenter(0),  // inside the dojo door
    });
}

}  // namespace scenes
