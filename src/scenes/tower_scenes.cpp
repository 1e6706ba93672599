// The finale's way up the tower: グリザイユ on the stairs, ペダル博士 out of his pod, and the
// masked painter at the top.
#include "scenes/story_programs.h"

namespace scenes {

namespace {
constexpr int kStoryOver = 100;  // ゲンパチ's chapter counter once his story is told
}  // namespace

// ---- 88: グリザイユ steps aside on the stairs ----
Program tower_grisaille() {
    return program({
        jump_if(story(15) != 0, "up"), talk_over("tower1.", 23, 0, 10),
        together(set(story(15), 1), line(23, 11)), key(), close(), label("up"),
        enter_map(117, 0),  // the top of the stairs from below
    });
}

// ---- 87: ペダル博士 tells who the masked painter is, and who ボンゴ was ----
Program tower_doctor() {
    return program({
        jump_if(story(16) != 0, "up"),
        talk_over("tower2.", 23, 12, 27),
        jump_if(story(5) >= kStoryOver, "he knows"),
        say(23, 28, 29),
        jump("both"),
        label("he knows"),
        say(23, 30, 31),
        label("both"),
        together(set(story(16), 1), line(23, 32)),
        key(),
        close(),
        label("up"),
        enter_map(118, 0),
    });
}

// ---- 89: ダル・セーニョ at the great palette ----
Program before_final_battle() {
    return program({
        talk_over("tower3.", 23, 34, 69),
        boss(8),
    });
}

}  // namespace scenes
