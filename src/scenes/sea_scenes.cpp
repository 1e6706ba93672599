// Act 3: the sunken ship's "squid", ゲンパチ's story evenings by the sea, and the elves' forest.
#include <algorithm>
#include <array>
#include <string>

#include "frame/game.h"
#include "scenes/scenes.h"
#include "scenes/story_programs.h"

namespace scenes {

namespace {

constexpr int kFilter = 3;         // valuable: 1 the purifier's filter
constexpr int kPurifierRuns = 8;   // map flag
constexpr int kCityWarpCount = 6;  // the city's place in the warp list

// ---- The story evenings: the chapter counter and the chapters ----

Value chapter() {
    return story(5);
}
constexpr int kFirstChapterScene = 26;  // chapter n is scene 26 + n
constexpr int kLastChapter = 36;
constexpr int kStoryOver = 100;
constexpr int kChapterEnd = 63;
constexpr int kWhereWasI = 64;

struct Chapter {
    int scene;
    const char* picture;
    int scenario, first, last;
};
// Scenes 26 to 62, one per chapter (chapter n is scene 26 + n).
constexpr std::array<Chapter, 37> kChapters = {{
    {26, "fbvillage.", 9, 28, 37},  {27, "fbvillage.", 10, 0, 9},  {28, "fbvillage.", 10, 10, 19},
    {29, "fbkinder.", 10, 20, 29},  {30, "fbschool.", 10, 30, 39}, {31, "fbmiddle.", 11, 0, 9},
    {32, "fbmiddle.", 11, 10, 19},  {33, "fbmiddle.", 11, 20, 29}, {34, "fbmiddle.", 11, 30, 39},
    {35, "fbmiddle.", 11, 40, 49},  {36, "fbmiddle.", 11, 50, 59}, {37, "fbmiddle.", 11, 60, 69},
    {38, "fbmiddle.", 11, 70, 79},  {39, "fbhigh.", 12, 0, 10},    {40, "fbhigh.", 12, 11, 21},
    {41, "fbhigh.", 12, 22, 32},    {42, "fbhigh.", 12, 33, 43},   {43, "fbhigh.", 12, 44, 54},
    {44, "fbhigh.", 12, 55, 65},    {45, "fbhigh.", 12, 66, 76},   {46, "fbhigh.", 12, 77, 87},
    {47, "fbhigh.", 12, 88, 98},    {48, "fbhigh.", 12, 99, 109},  {49, "fbhigh.", 12, 110, 120},
    {50, "fbhigh.", 12, 121, 131},  {51, "fbhigh.", 12, 132, 142}, {52, "fbhigh.", 12, 143, 153},
    {53, "fbhigh.", 12, 154, 164},  {54, "fbhigh.", 12, 165, 175}, {55, "fbhigh.", 12, 176, 194},
    {56, "fbtokyo.", 13, 0, 11},    {57, "fbtokyo.", 13, 12, 23},  {58, "fbtokyo.", 13, 24, 35},
    {59, "fbdoctor.", 13, 36, 47},  {60, "fbdoctor.", 13, 48, 59}, {61, "fbdoctor.", 13, 60, 71},
    {62, "fbwedding.", 13, 72, 83},
}};

// The chapter after the last one told (from scene 64).
void to_next_chapter(Game& g) {
    const int n = g.progress.story_flags[5];
    evttr(g, n >= 1 && n <= kLastChapter ? kFirstChapterScene + n : kChapterEnd);
}

void city_joins_warp_list(Game& g) {
    g.party.warp_count = std::max(g.party.warp_count, kCityWarpCount);
}

}  // namespace

// ---- 65: the shape in the hold; later the octopus only waves ----
Program giant_squid() {
    return program({
        jump_if(story(7) != 0, "later"), talk_over("squid1.", 6, 0, 9), boss(4), label("later"),
        window(), say(6, 10), close_window(),
        reenter(2),  // the stairs to the hold
    });
}

// ---- 66: it was an octopus, wearing the purifier's filter as a hat ----
Program octopus_hat() {
    return program({
        talk_over("squid2.", 6, 11, 18),
        together(set(valuable(kFilter), 1), set(story(7), 1), line(6, 19)),
        key(),
        close(),
        reenter(2),
    });
}

// ---- 24: ゲンパチ's house; the first evening, or on to the chapter of the night ----
Program family_home() {
    return program({
        fade_in("family1."),
        together(window(), jump_if(chapter() != 0, "again")),
        say(9, 0, 11),
        next_scene(kFirstChapterScene),
        label("again"),
        next_scene(kWhereWasI),
    });
}

// ---- 26-62: one chapter of the story a night ----
Program chapter_scene(int scene) {
    const Chapter& c = kChapters[static_cast<std::size_t>(scene - kFirstChapterScene)];
    return program({
        close(),
        talk_over(c.picture, c.scenario, c.first, c.last),
        next_scene(kChapterEnd),
    });
}

// ---- 63: the chapter is over; a night's rest. After the last chapter, the memory chip ----
Program chapter_end() {
    return program({
        together(jump_if(chapter() == kLastChapter, "closing"),
                 jump_if(between(chapter(), kStoryOver - 2, 999), "last line"), add(chapter(), 1)),
        close(),
        fade_in("family1."),
        Part(window()),
        say(9, 14, 16),
        jump("rest"),
        label("closing"),
        close(),
        fade_in("family1."),
        Part(window()),
        say(9, 17, 26),
        together(set(chapter(), kStoryOver), add(chips(), 1)),
        label("last line"),
        say(9, 27),
        label("rest"),
        together(close_window(), recover(), music_once("sleep1")),
        wait_music(),
        map_music(),
        wait_wipe(),
        show_field(),
    });
}

// ---- 64: "where was I?" ----
Program where_was_i() {
    return program({
        jump_if(chapter() >= kStoryOver, "over"),
        say(9, 12, 13),
        custom_end(to_next_chapter),
        label("over"),
        next_scene(kChapterEnd),
    });
}

// ---- 67: the grey forest; once the sea is clean, the elves' concert ----
Program elves_concert() {
    return program({
        together(jump_if(map_flag(kPurifierRuns) == 0, "sick"), jump_if(story(10) != 0, "glade")),
        talk_over("forest2.", 14, 6, 24),
        together(stop_music(), music_once("arrange."), line(14, 25)),
        key(),
        say(14, 26, 29),
        wait_music(),
        together(music_once("applaus."), line(14, 30)),
        key(),
        together(set(story(10), 1), line(14, 31)),
        key(),
        close(),
        label("glade"),
        enter_map(40, 0),  // the inner glade
        label("sick"),
        talk_over("forest1.", 14, 0, 5),
        close(),
        reenter(1),
    });
}

// ---- 68: the far path to the city: closed while the forest is sick; then ミヨ ----
Program reunion() {
    return program({
        together(jump_if(story(10) == 0, "closed"), jump_if(story(11) != 0, "city")),
        talk_over("miyo1.", 14, 35, 59),
        together(set(story(11), 1), custom(city_joins_warp_list), close_window()),
        wait_wipe(),
        label("city"),
        enter_map(41, 0),  // プレスティッシンシティ, the forest gate
        label("closed"),
        window(),
        say(14, 32, 34),
        close_window(),
        reenter(1),
    });
}

}  // namespace scenes
