#include "sound/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/headless.h"
#include "battle/battle.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "platform/game_folder.h"
#include "sound/effect_table.h"
#include "sound/music_table.h"
#include "test_support.h"

namespace {

// A standard MIDI file of one note that lasts ms milliseconds (500 ticks a quarter at 120 beats a
// minute: one tick is one millisecond).
std::string piece_of(int ms) {
    auto vlq = [](int v) {
        std::string out(1, static_cast<char>(v & 0x7F));
        while ((v >>= 7) > 0) out.insert(out.begin(), static_cast<char>(0x80 | (v & 0x7F)));
        return out;
    };
    std::string ev = std::string("\x00\x90\x3C\x64", 4) + vlq(ms) + std::string("\x80\x3C\x00", 3) +
                     std::string("\x00\xFF\x2F\x00", 4);
    std::string s = "MThd" + std::string("\0\0\0\x06\0\0\0\x01\x01\xF4", 10) + "MTrk";
    const auto n = ev.size();
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((n >> shift) & 0xFF);
    return s + ev;
}

class SoundTest : public ::testing::Test {
  protected:
    SoundTest() : game_(dir_.path()), g(game_.game), log(game_.audio.log()) {
        frame::fill_speed_tables(g.frame);
    }

    void write_piece(const std::string& name, int ms) {
        ASSERT_TRUE(platform::GameFolder(dir_.path()).write_bytes(name, piece_of(ms)));
    }
    // Every piece the map table and the movement modes name, each a second long.
    void write_map_pieces() {
        std::set<std::string> names = {sound::kFastRunMusic, sound::kInvisibleMusic,
                                       sound::kWallWalkMusic, sound::kGravityMusic};
        for (const sound::MapMusic& row : sound::map_music()) {
            names.insert(row.file);
            if (row.variant_file != nullptr) names.insert(row.variant_file);
        }
        for (const std::string& n : names) write_piece(n, 1000);
    }
    // The log lines without their times.
    std::vector<std::string> requests() const {
        std::vector<std::string> out;
        for (const std::string& line : log) out.push_back(line.substr(line.find(' ') + 1));
        return out;
    }
    // Game time of the first request that reads `what`, or -1.
    long long time_of(const std::string& what, std::size_t from = 0) const {
        for (std::size_t i = from; i < log.size(); ++i) {
            const auto space = log[i].find(' ');
            if (log[i].substr(space + 1) == what) return std::stoll(log[i].substr(0, space));
        }
        return -1;
    }

    testing_support::TempDir dir_{"sound"};
    app::HeadlessGame game_;
    Game& g;
    const std::vector<std::string>& log;
};

TEST(MusicTable, EveryMapHasExactlyOneRow) {
    std::vector<int> rows_of(126, 0);
    for (const sound::MapMusic& row : sound::map_music()) {
        ASSERT_LE(row.first_map, row.last_map);
        for (int id = row.first_map; id <= row.last_map; ++id)
            ++rows_of[static_cast<std::size_t>(id)];
        EXPECT_EQ(row.variant == sound::MusicVariant::none, row.variant_file == nullptr);
    }
    for (int id = 1; id <= 124; ++id) EXPECT_EQ(rows_of[static_cast<std::size_t>(id)], 1) << id;
    EXPECT_EQ(rows_of[0] + rows_of[125], 0);
}

TEST_F(SoundTest, MapMusicFollowsTheMovementModesTheVariantsAndTheMap) {
    write_map_pieces();
    struct Case {
        int map;
        int fast_run, invisible, wall_walk, gravity_jump, dive, tower_open;
        const char* piece;  // "" for silence
    };
    const Case cases[] = {
        // By map, at the edges of the rows.
        {1, 0, 0, 0, 0, 0, 0, "map1"},
        {46, 0, 0, 0, 0, 0, 0, "map1"},
        {4, 0, 0, 0, 0, 0, 0, "cave"},
        {30, 0, 0, 0, 0, 0, 0, "cave"},
        {11, 0, 0, 0, 0, 0, 0, "desert"},
        {55, 0, 0, 0, 0, 0, 0, "desert"},
        {66, 0, 0, 0, 0, 0, 0, "desert"},
        {96, 0, 0, 0, 0, 0, 0, "temple"},
        {19, 0, 0, 0, 0, 0, 0, "factoryo"},
        {122, 0, 0, 0, 0, 0, 0, "factory"},
        {65, 0, 0, 0, 0, 0, 0, "sea2"},
        {87, 0, 0, 0, 0, 0, 0, "fotress2"},
        {104, 0, 0, 0, 0, 0, 0, "mountc"},
        {114, 0, 0, 0, 0, 0, 0, "towerz"},
        {116, 0, 0, 0, 0, 0, 0, "towerj"},
        {123, 0, 0, 0, 0, 0, 0, "cityp"},
        {124, 0, 0, 0, 0, 0, 0, "tower"},
        // Under water: only maps 2 and 119 have a piece of their own; diving-ready is not under.
        {2, 0, 0, 0, 0, 0, 0, "fotress1"},
        {2, 0, 0, 0, 0, 1, 0, "fotress1"},
        {2, 0, 0, 0, 0, 2, 0, "fotress1w"},
        {119, 0, 0, 0, 0, 0, 0, "tower"},
        {119, 0, 0, 0, 0, 2, 0, "towerw"},
        {37, 0, 0, 0, 0, 2, 0, "sea1"},
        // The tower front plays the tower's theme once its gate has opened.
        {10, 0, 0, 0, 0, 0, 0, "towerz"},
        {10, 0, 0, 0, 0, 0, 1, "tower"},
        {124, 0, 0, 0, 0, 0, 1, "tower"},
        // The movement modes come first, in this order, on any map.
        {41, 1, 1, 2, 1, 2, 0, "sky1"},
        {41, 0, 1, 2, 1, 2, 0, "sky2"},
        {41, 0, 0, 2, 1, 2, 0, "wallwalk"},
        {41, 0, 0, 1, 1, 0, 0, "jump"},
        {41, 0, 0, 1, 0, 0, 0, "city1"},
        {0, 1, 0, 0, 0, 0, 0, "sky1"},
        // An id outside the table: silence.
        {0, 0, 0, 0, 0, 0, 0, ""},
        {125, 0, 0, 0, 0, 0, 0, ""},
        {-1, 0, 0, 0, 0, 0, 0, ""},
        {200, 0, 0, 0, 0, 0, 1, ""},
    };
    write_piece("midi\\battle.", 1000);
    for (const Case& c : cases) {
        // A piece plays before, so that each case also shows the old one being stopped.
        sound::Midiplay(g, "midi\\battle.", 1);
        g.field.fast_run = c.fast_run;
        g.field.invisible = c.invisible;
        g.field.wall_walk = c.wall_walk;
        g.field.gravity_jump = c.gravity_jump;
        g.field.dive = c.dive;
        g.progress.story_flags3[7] = c.tower_open;
        game_.audio.clear_log();
        sound::f_bgm(g, c.map);
        const std::string want = c.piece;
        EXPECT_EQ(game_.audio.music_file(), want) << "map " << c.map;
        EXPECT_EQ(g.sound.music_playing, want.empty() ? 0 : -1) << "map " << c.map;
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(requests()[0], "music stop battle") << "map " << c.map;
        EXPECT_EQ(requests()[1], "music close battle") << "map " << c.map;
        EXPECT_EQ(log.size(), want.empty() ? 2u : 4u) << "map " << c.map;
    }
}

TEST_F(SoundTest, EveryPieceTheMapTableNamesIsOpened) {
    write_map_pieces();
    for (int id = 1; id <= 124; ++id) {
        sound::f_bgm(g, id);
        EXPECT_EQ(g.sound.music_playing, -1) << id;
    }
}

TEST_F(SoundTest, ALoopingPieceStartsAgainWithinATickOfItsEnd) {
    write_piece("midi\\title.", 1000);
    sound::Midiplay(g, "midi\\title.", 1);
    ASSERT_EQ(g.sound.music_playing, -1);
    EXPECT_EQ(requests(), (std::vector<std::string>{"music open title", "music play title"}));
    game_.audio.clear_log();

    game_.wait_ms(3100);  // idle ticks of 50 ms
    // Three restarts, each a rewind and a play, each within one tick (50 ms) of the end.
    std::vector<long long> plays;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (requests()[i] == "music play title") {
            ASSERT_GE(i, 1u);
            EXPECT_EQ(requests()[i - 1], "music stop title");
            plays.push_back(time_of("music play title", i));
        }
    }
    ASSERT_EQ(plays.size(), 3u);
    long long start = 0;
    for (long long t : plays) {
        EXPECT_GE(t - start, 1000);
        EXPECT_LT(t - start, 1050);
        start = t;
    }
    EXPECT_EQ(g.sound.music_playing, -1);
    EXPECT_EQ(time_of("music close title"), -1);  // a looping piece never ends by itself
}

TEST_F(SoundTest, APieceThatPlaysOnceEndsAndIsClosed) {
    write_piece("midi\\fanfale", 420);
    sound::Midiplay(g, "midi\\fanfale", 0);
    EXPECT_EQ(g.sound.music_repeat, 0);
    game_.wait_ms(400);
    EXPECT_EQ(g.sound.music_playing, -1);  // still sounding
    game_.wait_ms(100);
    EXPECT_EQ(g.sound.music_playing, 0);
    EXPECT_EQ(requests(), (std::vector<std::string>{"music open fanfale", "music play fanfale",
                                                    "music stop fanfale", "music close fanfale"}));
    const long long closed = time_of("music close fanfale");
    EXPECT_GE(closed, 420);
    EXPECT_LT(closed, 470);
    // Nothing more happens, and stopping it again sends nothing.
    game_.wait_ms(1000);
    sound::midistop(g);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(SoundTest, FastForwardNeitherCutsNorRestartsAPiece) {
    // While the game runs 8 x the wall clock, the device still plays one second a second: in
    // game time a piece then lasts 8 times as long. Half a jingle at normal speed, the rest fast.
    write_piece("midi\\fanfale", 1000);
    sound::Midiplay(g, "midi\\fanfale", 0);
    game_.wait_ms(500);
    game_.runner.set_fast_forward(true);
    game_.wait_ms(3900);  // 487.5 ms of the piece
    EXPECT_EQ(g.sound.music_playing, -1) << "cut while fast";
    game_.wait_ms(200);  // past 4000 ms more: its end
    EXPECT_EQ(g.sound.music_playing, 0);
    game_.runner.set_fast_forward(false);

    // A looping piece: no restart before its end, however long fast-forward is held.
    write_piece("midi\\title.", 1000);
    sound::Midiplay(g, "midi\\title.", 1);
    game_.audio.clear_log();
    game_.runner.set_fast_forward(true);
    game_.wait_ms(7900);
    EXPECT_EQ(time_of("music play title"), -1) << "restarted early";
    game_.wait_ms(200);
    EXPECT_NE(time_of("music play title"), -1);
    game_.runner.set_fast_forward(false);
    game_.audio.clear_log();
    game_.wait_ms(1100);  // at normal speed again, one second a piece
    EXPECT_NE(time_of("music play title"), -1);
}

TEST_F(SoundTest, StoppingWhenNothingPlaysSendsNothing) {
    sound::midistop(g);
    sound::midiw_Timer(g);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(g.sound.music_playing, 0);
}

TEST_F(SoundTest, ASecondPieceClosesTheFirst) {
    write_piece("midi\\fanfale", 2000);
    sound::Midiplay(g, "midi\\fanfale", 0);
    sound::Midiplay(g, "midi\\fanfale", 0);  // a second level gained in the same battle
    write_piece("midi\\battle.", 2000);
    sound::Midiplay(g, "midi\\battle.", 1);
    EXPECT_EQ(requests(), (std::vector<std::string>{"music open fanfale", "music play fanfale",
                                                    "music stop fanfale", "music close fanfale",
                                                    "music open fanfale", "music play fanfale",
                                                    "music stop fanfale", "music close fanfale",
                                                    "music open battle", "music play battle"}));
    EXPECT_EQ(g.sound.music_repeat, 1);
}

TEST_F(SoundTest, AMissingPieceStopsTheGameWithItsName) {
    write_piece("midi\\title.", 1000);
    sound::Midiplay(g, "midi\\title.", 1);
    for (const char* name : {"midi\\nosuch.", "midi\\", "..\\outside.", ""}) {
        try {
            sound::Midiplay(g, name, 1);
            ADD_FAILURE() << "no error for '" << name << "'";
        } catch (const GameError& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
        EXPECT_EQ(g.sound.music_playing, 0);
    }
}

TEST_F(SoundTest, AFileTheDeviceCannotPlayLeavesTheGameSilent) {
    ASSERT_TRUE(platform::GameFolder(dir_.path()).write_bytes("midi\\broken.", "not a piece"));
    sound::Midiplay(g, "midi\\broken.", 1);
    EXPECT_EQ(g.sound.music_playing, 0);
    EXPECT_TRUE(log.empty());
    game_.wait_ms(200);
    EXPECT_TRUE(log.empty());
}

TEST_F(SoundTest, EachWaveCutsTheOneBefore) {
    sound::Soundpl(g, 0);
    sound::Soundpl(g, 1);  // same tick: both are asked for, the device keeps the last
    sound::voicepl(g, 6);
    sound::Soundst(g);
    EXPECT_EQ(requests(), (std::vector<std::string>{"wave se/Decision.wav", "wave se/select.wav",
                                                    "wave voice/zzz.wav", "wave stop"}));
    // Numbers outside the tables (a text's sound code can hold any four digits) sound nothing.
    game_.audio.clear_log();
    for (int id : {-1, 117, 9999}) sound::Soundpl(g, id);
    for (int id : {-1, 7, 9999}) sound::voicepl(g, id);
    EXPECT_TRUE(log.empty());
}

TEST(EffectTable, SharedFilesAndLetterCase) {
    ASSERT_EQ(sound::se_files().size(), 117u);
    ASSERT_EQ(sound::voice_files().size(), 7u);
    const std::pair<int, int> shared[] = {{6, 7},   {6, 19},  {12, 13}, {29, 30},
                                          {26, 93}, {34, 51}, {10, 32}, {4, 31}};
    for (auto [a, b] : shared) EXPECT_STREQ(sound::se_file(a), sound::se_file(b)) << a << ' ' << b;
    // Names that differ only in case are different files.
    EXPECT_STREQ(sound::se_file(56), "Atack3.wav");
    EXPECT_STREQ(sound::se_file(42), "atack3.wav");
    EXPECT_STREQ(sound::se_file(15), "Swing.wav");
    EXPECT_STREQ(sound::se_file(27), "swing.wav");
    EXPECT_STREQ(sound::se_file(116), "water.wav");
    EXPECT_STREQ(sound::voice_file(3), "welcome1.wav");
    EXPECT_EQ(sound::se_file(117), nullptr);
}

TEST_F(SoundTest, AMembersBlowHitsOrSlashesByWeaponAndStartsItsWait) {
    struct Case {
        int member, weapon;
        const char* wave;
    };
    const Case cases[] = {
        {0, 0, "se/Atack.wav"},  // bare hands
        {0, 1, "se/Atack2.wav"}, {0, 4, "se/Atack2.wav"}, {0, 11, "se/Atack2.wav"},
        {1, 0, "se/Atack.wav"},  {1, 3, "se/Atack2.wav"}, {1, 11, "se/Atack2.wav"},
        {2, 0, "se/Atack.wav"},  {2, 1, "se/Atack2.wav"}, {2, 5, "se/Atack.wav"},  // the knuckle
        {2, 6, "se/Atack2.wav"}, {2, 7, "se/Atack2.wav"}, {2, 12, "se/Atack2.wav"},
        {3, 0, "se/Atack.wav"},  {3, 1, "se/Atack2.wav"}, {3, 8, "se/Atack.wav"},
        {3, 9, "se/Atack.wav"},  {3, 10, "se/Atack.wav"},  // canes
        {3, 13, "se/Atack.wav"},
    };
    for (const Case& c : cases) {
        game_.audio.clear_log();
        g.battle.anim_party_slot = c.member;
        g.battle.party_weapon_pose[static_cast<std::size_t>(c.member)] = c.weapon;
        g.frame.wait_action = 9;
        g.battle.effect_picture = 2;  // the hit picture is in place already
        battle::味方攻撃時効果音再生(g);
        EXPECT_EQ(requests(), std::vector<std::string>{std::string("wave ") + c.wave})
            << "member " << c.member << " weapon " << c.weapon;
        EXPECT_EQ(g.frame.game_mode, 8);
        EXPECT_EQ(g.frame.wait_action, 5);
        EXPECT_DOUBLE_EQ(g.frame.wait_counter, 30);
    }
}

}  // namespace
