// The story scenes of the first table.
//
// Written so far: the monkey's talk (7), the first plate (83) and the door of the president's
// office (101); the lab (6) sends the party back out of its door; the bosses go to their
// battles; the family flashbacks keep their chapter counter. Every other scene hands straight
// back to the field until its story is written, so the game never waits on a scene that does
// nothing.
#include "frame/game.h"
#include "scenes/scene_table.h"
#include "scenes/scenes.h"

namespace scenes {

namespace {

// ---- Shapes shared by many rows until their stories are written ----

// A scene still to be written: straight back to the field.
Program placeholder() {
    return program({hand_back()});
}

// A boss scene: the window opens (the story's lines will come here), then the battle.
Program boss_scene(int boss_id) {
    return program({window(), boss(boss_id)});
}

// ---- The family flashbacks: 24 opens them, 64 picks the chapter, 63 ends a chapter ----

Value chapter() {
    return story(5);  // the flashback chapter counter
}
constexpr int kFirstChapterScene = 26;  // chapter n is scene 26 + n
constexpr int kLastChapter = 36;
constexpr int kChapterDone = 100;
constexpr int kFlashbackBreak = 63;
constexpr int kFlashbackContinue = 64;

// A chapter (scenes 26 to 62): its story, then the chapter's end.
Program chapter_scene() {
    return program({next_scene(kFlashbackBreak)});
}

Program talk_at_family_home() {
    return program({
        together(window(), either(chapter() == 0, next_scene(kFirstChapterScene),
                                  next_scene(kFlashbackContinue))),
    });
}

// The chapter after the last one told, or the end of the stories.
void to_next_chapter(Game& g) {
    const int n = g.progress.story_flags[5];
    evttr(g, n >= 1 && n <= kLastChapter ? kFirstChapterScene + n : kFlashbackBreak);
}

Program flashback_continue() {
    return program({custom_end(to_next_chapter)});
}

Program flashback_break() {
    return program({
        together(jump_if(chapter() == kLastChapter, "closing"),
                 jump_if(between(chapter(), 98, 999), "last line"), add(chapter(), 1)),
        // (the lines that close a chapter)
        label("last line"),
        // (the evening's last line)
        together(close_window(), recover(), music_once("sleep1")),
        wait_music(),
        map_music(),
        wait_wipe(),
        show_field(),
        // After the last chapter: the memory chip.
        label("closing"),
        together(set(chapter(), kChapterDone), add(chips(), 1), jump("last line")),
    });
}

// ---- 6: the lab. The party goes back out of the door it came in by. ----

struct ReturnDoor {
    int entry;
    int facing;
};
constexpr ReturnDoor kReturnDoors[4] = {{1, 1}, {3, 2}, {3, 2}, {5, 2}};

void out_of_the_lab_door(Game& g) {
    const int door = g.field.return_door >= 0 && g.field.return_door <= 3 ? g.field.return_door : 0;
    reenter_map(g, kReturnDoors[door].entry, kReturnDoors[door].facing);
}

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

// ---- 83: the first plate is taken from its box. ----
Program first_plate() {
    return program({
        window(),                            // 1
        together(sound(33), refresh_map()),  // 2: the box opens on the map
        say(22, 12),                         // 3-4
        to_field(),                          // 5
    });
}

// ---- 101: before the president's office. With the card key the party goes straight in. ----
Program presidents_door() {
    return program({
        either(story(3) != 0, enter_map(33, 0, kKeepMusic), together(stop_music(), window())),  // 1
        say(5, 20),      // 2-3
        close_window(),  // 4
        reenter(1),      // 5
    });
}

}  // namespace

std::vector<SceneRow> story_scenes() {
    std::vector<SceneRow> rows;
    auto row = [&rows](int id, std::string_view slug, Program p) {
        rows.push_back({id, slug, std::move(p)});
    };
    row(5, "doctors-advice", placeholder());
    row(6, "cyborg-upgrade", program({custom_end(out_of_the_lab_door)}));
    row(7, "monkey-talk", monkey_talk());
    row(8, "picture-found", placeholder());
    row(9, "picture-hung", placeholder());
    row(10, "flame-crystal-placed", placeholder());
    row(11, "factory-1", placeholder());
    row(12, "presser", placeholder());
    row(13, "factory-2", placeholder());
    row(14, "boiler", placeholder());
    row(15, "warehouse-guard", boss_scene(2));
    row(16, "warehouse-guard-2", placeholder());
    row(17, "real-president", placeholder());
    row(18, "president", placeholder());
    row(19, "false-president", boss_scene(3));
    row(20, "false-president-2", placeholder());
    row(21, "purifier-request", placeholder());
    row(22, "purifier-switch", placeholder());
    row(23, "purifier-check", placeholder());
    row(24, "family-home", talk_at_family_home());
    row(26, "father", chapter_scene());
    row(27, "mother", chapter_scene());
    row(28, "parents-wedding", chapter_scene());
    row(29, "kindergarten", chapter_scene());
    row(30, "primary-school", chapter_scene());
    row(31, "middle-school-1", chapter_scene());
    row(32, "middle-school-2", chapter_scene());
    row(33, "middle-school-3", chapter_scene());
    row(34, "middle-school-4", chapter_scene());
    row(35, "middle-school-5", chapter_scene());
    row(36, "middle-school-6", chapter_scene());
    row(37, "middle-school-7", chapter_scene());
    row(38, "middle-school-8", chapter_scene());
    row(39, "high-school-1", chapter_scene());
    row(40, "high-school-2", chapter_scene());
    row(41, "high-school-3", chapter_scene());
    row(42, "high-school-4", chapter_scene());
    row(43, "high-school-5", chapter_scene());
    row(44, "high-school-6", chapter_scene());
    row(45, "high-school-7", chapter_scene());
    row(46, "high-school-8", chapter_scene());
    row(47, "high-school-9", chapter_scene());
    row(48, "high-school-10", chapter_scene());
    row(49, "high-school-11", chapter_scene());
    row(50, "high-school-12", chapter_scene());
    row(51, "high-school-13", chapter_scene());
    row(52, "high-school-14", chapter_scene());
    row(53, "high-school-15", chapter_scene());
    row(54, "high-school-16", chapter_scene());
    row(55, "high-school-17", chapter_scene());
    row(56, "tokyo-1", chapter_scene());
    row(57, "tokyo-2", chapter_scene());
    row(58, "tokyo-3", chapter_scene());
    row(59, "doctor-childhood", chapter_scene());
    row(60, "doctor-high-school-1", chapter_scene());
    row(61, "doctor-high-school-2", chapter_scene());
    row(62, "doctor-wedding", chapter_scene());
    row(63, "flashback-break", flashback_break());
    row(64, "flashback-continue", flashback_continue());
    row(65, "giant-squid", boss_scene(4));
    row(66, "giant-squid-2", placeholder());
    row(67, "elf-forest-concert", placeholder());
    row(68, "reunion", placeholder());
    row(69, "brides-father", boss_scene(5));
    row(70, "brides-father-2", placeholder());
    row(71, "palace-game", placeholder());
    row(72, "wandering-fighter", placeholder());
    row(73, "palace-reception", placeholder());
    row(74, "guard-tricked", placeholder());
    row(75, "hostages-freed", placeholder());
    row(76, "castle", placeholder());
    row(77, "palace-protest", placeholder());
    row(78, "hideout-boss", boss_scene(6));
    row(79, "hideout-boss-2", placeholder());
    row(80, "volcano", boss_scene(7));
    row(81, "volcano-2", placeholder());
    row(82, "ice-wall", placeholder());
    row(83, "first-plate", first_plate());
    row(84, "second-plate", placeholder());
    row(87, "tower-meeting-1", placeholder());
    row(88, "tower-meeting-2", placeholder());
    row(89, "before-final-battle", boss_scene(8));
    row(95, "desert-picture-news", placeholder());
    row(96, "desert-musician-news", placeholder());
    row(97, "desert-factory-news", placeholder());
    row(98, "popular-musician", placeholder());
    row(99, "flame-crystal-1", boss_scene(1));
    row(100, "flame-crystal-2", placeholder());
    row(101, "presidents-door", presidents_door());
    row(102, "peddler", placeholder());
    row(103, "item-shop-2", placeholder());
    row(104, "weapon-shop-2", placeholder());
    return rows;
}

}  // namespace scenes
