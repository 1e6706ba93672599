// The game's music and sounds through the real audio stack (SDL_mixer with the General MIDI
// soundfont) on SDL's silent driver, so that the tests make no noise on a machine with sound:
// every piece of the built game folder opens and plays, and a piece that plays once ends on its
// own.
#include "platform/sdl_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/headless.h"
#include "frame/game.h"
#include "sound/sound.h"

namespace {

namespace fs = std::filesystem;

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(fs::path(FELMORA_GAME_DIR) / "midi" / "title")) {
            GTEST_SKIP() << "the game folder has no music yet (build the sound_folder target)";
        }
        if (!audio_.ok()) GTEST_SKIP() << "no audio at all on this machine";
    }
    // The silent driver, chosen before the audio opens.
    struct SilentDriver {
        SilentDriver() { SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); }
    } silent_;
    platform::SdlAudio audio_;
    app::HeadlessScreen screen_;
    Game g{platform::GameFolder(FELMORA_GAME_DIR), screen_, audio_};
};

TEST_F(SdlAudioTest, EveryPieceOpensAndPlays) {
    sound::Midiplay(g, "midi\\title.", 1);
    EXPECT_EQ(g.sound.music_playing, -1);
    EXPECT_TRUE(audio_.music_is_open());
    EXPECT_EQ(audio_.driver(), "dummy");
    int pieces = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(FELMORA_GAME_DIR) / "midi")) {
        const std::string name =
            "midi\\" + entry.path().filename().string() + (entry.path().has_extension() ? "" : ".");
        sound::Midiplay(g, name, 1);
        EXPECT_EQ(g.sound.music_playing, -1) << name << " (driver " << audio_.driver() << ")";
        ++pieces;
    }
    EXPECT_GE(pieces, 67);
    sound::midistop(g);
    EXPECT_FALSE(audio_.music_is_open());
}

TEST_F(SdlAudioTest, APieceThatPlaysOnceEndsOnItsOwn) {
    // The level-up fanfare (about five seconds) and the sleep piece of the rest at home (about
    // nine), each played once.
    const struct {
        const char* file;
        std::int64_t low, high;
    } pieces[] = {{"midi\\fanfale", 4'000, 7'000}, {"midi\\sleep1", 7'000, 11'000}};
    for (const auto& p : pieces) {
        std::int64_t now = 0;
        audio_.set_time(now);
        sound::Midiplay(g, p.file, 0);
        ASSERT_EQ(g.sound.music_playing, -1) << p.file;
        // The music timer runs after every tick of game time.
        while (g.sound.music_playing == -1 && now < 20'000) {
            now += 50;
            audio_.set_time(now);
            sound::midiw_Timer(g);
        }
        EXPECT_EQ(g.sound.music_playing, 0) << p.file;
        EXPECT_GT(now, p.low) << p.file;
        EXPECT_LT(now, p.high) << p.file;
        EXPECT_FALSE(audio_.music_is_open()) << p.file;
    }
}

TEST_F(SdlAudioTest, WavesPlayAndStop) {
    for (int id : {0, 1, 2, 100}) sound::Soundpl(g, id);
    sound::voicepl(g, 6);
    sound::Soundst(g);
    SUCCEED();
}

}  // namespace
