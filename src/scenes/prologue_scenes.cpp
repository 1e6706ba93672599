// The prologue's scenes: the doctor's advice, the maintenance pods, and the pictures found and
// hung in their frames (the last two serve the whole game).
#include <array>
#include <string>
#include <vector>

#include "frame/game.h"
#include "scenes/scenes.h"
#include "scenes/story_programs.h"

namespace scenes {

// ---- Shapes many scenes share ----

Part speak_and_return(int scenario, int first, int last) {
    return sequence({say(scenario, first, last - 1), line(scenario, last), key_to_field()});
}

Part close_to_field() {
    // hand_back: the opening wipe over the field with its patches applied again.
    return sequence({close(), hand_back()});
}

namespace {

constexpr int kPictures = 6;
constexpr int kBongo = 2;  // ボンゴ's place in the party

std::string picture_file(int n) {
    return "picture" + std::to_string(n) + ".";
}

// The picture found or asked for last (set by the treasure box or the frame).
template <int N>
bool picture_is(Game& g) {
    return g.party.last_picture == N;
}
constexpr std::array<Check, kPictures> kPictureIs = {
    picture_is<1>, picture_is<2>, picture_is<3>, picture_is<4>, picture_is<5>, picture_is<6>,
};

// ---- 6: the pod's upgrades, bought in order while the chips last ----

struct Upgrade {
    int cost;  // chips
};
constexpr std::array<Upgrade, 7> kUpgrades = {{{1}, {2}, {2}, {2}, {2}, {3}, {2}}};
constexpr int kStageOfAnyShot = 5;  // the step that gives ボンゴ his seventh battle technique

constexpr int kFirstVisitLines = 33, kFirstVisitLast = 42;
constexpr int kOfferLine = 43;   // + stage: the next upgrade and its price
constexpr int kBoughtLine = 50;  // + 2 stage: two lines when it is bought
constexpr int kAllBoughtFirst = 64, kAllBoughtLast = 66;
constexpr int kShortLine = 67;
constexpr int kPowerUpSound = 23;

// The doctor's hint: the first place of the story still ahead of the party.
struct Hint {
    int line;
    Test still_ahead;
};
std::vector<Hint> hints() {
    return {
        {68, picture(0) == 0},   // the jungle picture not found
        {69, story3(1) == 0},    // not hung in the tower's wing
        {70, story2(0) == 0},    // the flame dragon still in its temple
        {71, story(4) == 0},     // the false president at the company
        {72, map_flag(8) == 0},  // the sea still grey
        {73, story(10) == 0},    // the elves' forest still sick
        {74, story(13) == 0},    // the thieves in the city
        {75, picture(5) == 0},   // the king's vault not yet open
        {76, story(14) == 0},    // the fire beast of the volcano
        {77, picture(4) == 0},   // the snowy cottage
        {78, story3(7) == 0},    // the tower gate still shut
    };
}
constexpr int kLastHint = 79;

void out_of_the_pod(Game& g);

}  // namespace

// ---- 5: ペダル博士 lands in a bush and tells of the pictures, the seals and the chips ----
Program doctors_advice() {
    return program({
        talk_over("doctor1.", 1, 1, 32), together(close_window(), set(story3(0), 1)), wait_wipe(),
        enter_map(3, 1),  // the cave front, where the forest's exit leads
    });
}

// ---- 6: a maintenance pod ----
Program maintenance_pod() {
    std::vector<Part> parts;
    parts.push_back(sequence({
        fade_in("pod1."),
        Part(window()),
        jump_if(story(17) != 0, "offer"),
        say(1, kFirstVisitLines, kFirstVisitLast),
        set(story(17), 1),
        label("offer"),
        together(jump_if(secret_stage() == 0, "offer 0"), jump_if(secret_stage() == 1, "offer 1"),
                 jump_if(secret_stage() == 2, "offer 2"), jump_if(secret_stage() == 3, "offer 3"),
                 jump_if(secret_stage() == 4, "offer 4"), jump_if(secret_stage() == 5, "offer 5"),
                 jump_if(secret_stage() == 6, "offer 6"), jump("all bought")),
    }));
    for (int stage = 0; stage < static_cast<int>(kUpgrades.size()); ++stage) {
        const int cost = kUpgrades[static_cast<std::size_t>(stage)].cost;
        const std::string at = std::to_string(stage);
        parts.push_back(sequence({
            label("offer " + at),
            say(1, kOfferLine + stage),
            jump_if(chips() < cost, "short"),
            stage == kStageOfAnyShot
                ? together(add(chips(), -cost), add(secret_stage(), 1), sound(kPowerUpSound),
                           set(magic_count(kBongo), 7))
                : together(add(chips(), -cost), add(secret_stage(), 1), sound(kPowerUpSound)),
            say(1, kBoughtLine + 2 * stage, kBoughtLine + 2 * stage + 1),
            jump("offer"),
        }));
    }
    std::vector<Hint> hs = hints();
    Step pick_hint = together(jump_if(hs[0].still_ahead, "hint 68"));
    for (std::size_t i = 1; i < hs.size(); ++i) {
        pick_hint.does.push_back(jump_if(hs[i].still_ahead, "hint " + std::to_string(hs[i].line)));
    }
    pick_hint.does.push_back(jump("hint 79"));
    parts.push_back(sequence({
        label("all bought"),
        say(1, kAllBoughtFirst, kAllBoughtLast),
        jump("leave"),
        label("short"),
        say(1, kShortLine),
        pick_hint,
    }));
    for (const Hint& h : hs) {
        parts.push_back(
            sequence({label("hint " + std::to_string(h.line)), say(1, h.line), jump("leave")}));
    }
    parts.push_back(sequence({
        label("hint 79"),
        say(1, kLastHint),
        label("leave"),
        close(),
        custom_end(out_of_the_pod),
    }));
    return program(parts);
}

// ---- 8: a picture found in a treasure box; the fifth hides カナデ's letter ----
Program picture_found() {
    std::vector<Part> parts;
    Step which = together(custom(kPictureIs[0], "picture 1"));
    for (int n = 2; n <= kPictures; ++n) {
        which.does.push_back(
            custom(kPictureIs[static_cast<std::size_t>(n - 1)], "picture " + std::to_string(n)));
    }
    which.does.push_back(hand_back());  // no picture: nothing to show
    parts.emplace_back(which);
    for (int n = 1; n <= kPictures; ++n) {
        const int first = 4 * (n - 1);
        parts.push_back(sequence({
            label("picture " + std::to_string(n)),
            talk_over(picture_file(n), 21, first, first + 3),
            n == 5 ? say(22, 0, 11) : Part{},
            jump("put away"),
        }));
    }
    parts.push_back(sequence({label("put away"), close_to_field()}));
    return program(parts);
}

// ---- 9: a picture hung in its frame in the tower's wing; its seal breaks ----
namespace {

bool all_six_hung(Game& g) {
    for (int n = 1; n <= kPictures; ++n) {
        if (g.progress.story_flags3[static_cast<std::size_t>(n)] == 0) return false;
    }
    return true;
}

constexpr int kEmptyFrame = 0, kAlreadyHung = 1, kHangIt = 2, kGlows = 3, kRumbleFirst = 4,
              kRumbleLast = 5, kAllShineFirst = 6, kAllShineLast = 7, kSignature = 8;
constexpr int kSealLines = 24;  // + 2 (n - 1): where the seal of picture n broke

// Pictures 4 and 5 open no road: no rumble.
constexpr bool opens_a_road(int n) {
    return n != 4 && n != 5;
}

}  // namespace

Program picture_hung() {
    std::vector<Part> parts;
    Step which = together(custom(kPictureIs[0], "frame 1"));
    for (int n = 2; n <= kPictures; ++n) {
        which.does.push_back(
            custom(kPictureIs[static_cast<std::size_t>(n - 1)], "frame " + std::to_string(n)));
    }
    which.does.push_back(jump("empty"));
    parts.emplace_back(which);
    for (int n = 1; n <= kPictures; ++n) {
        const Value held = picture(n - 1);
        const int seal = kSealLines + 2 * (n - 1);
        parts.push_back(sequence({
            label("frame " + std::to_string(n)),
            together(jump_if(held == 0, "empty"), jump_if(held == 2, "hung")),
            fade_in(picture_file(n)),
            Part(window()),
            say(3, kHangIt),
            say(3, kSignature),
            together(set(held, 2), set(story3(n), 1), line(3, kGlows)),
            key(),
            say(21, seal, seal + 1),
            opens_a_road(n) ? say(3, kRumbleFirst, kRumbleLast) : Part{},
            jump("all six?"),
        }));
    }
    parts.push_back(sequence({
        label("all six?"),
        together(custom(all_six_hung, "all six"), jump("done")),
        label("all six"),
        say(3, kAllShineFirst, kAllShineLast),
        label("done"),
        close_to_field(),
        label("empty"),
        Part(window()),
        line(3, kEmptyFrame),
        key_to_field(),
        label("hung"),
        Part(window()),
        line(3, kAlreadyHung),
        key_to_field(),
    }));
    return program(parts);
}

namespace {

// The party stands again before the pod's door it came in by.
struct ReturnDoor {
    int entry;
    int facing;
};
constexpr std::array<ReturnDoor, 4> kReturnDoors = {{{1, 1}, {3, 2}, {3, 2}, {5, 2}}};

void out_of_the_pod(Game& g) {
    const int door = g.field.return_door >= 0 && g.field.return_door <= 3 ? g.field.return_door : 0;
    const ReturnDoor& d = kReturnDoors[static_cast<std::size_t>(door)];
    reenter_map(g, d.entry, d.facing);
}

}  // namespace

}  // namespace scenes
