#include <filesystem>
#include <fstream>
#include <string>

#include "frame/game.h"
#include "frame/tick.h"
#include "sound/effect_table.h"
#include "sound/music_table.h"
#include "sound/sound.h"

namespace sound {

namespace {

// The piece f_bgm plays for map MIDI_ID in the current movement mode, or nullptr for silence.
const char* map_piece(const Game& g, int MIDI_ID) {
    const field::FieldState& f = g.field;
    if (f.fast_run == 1) return kFastRunMusic;
    if (f.invisible == 1) return kInvisibleMusic;
    if (f.wall_walk == 2) return kWallWalkMusic;
    if (f.gravity_jump == 1) return kGravityMusic;
    for (const MapMusic& row : map_music()) {
        if (MIDI_ID < row.first_map || MIDI_ID > row.last_map) continue;
        bool variant = false;
        switch (row.variant) {
            case MusicVariant::under_water:
                variant = f.dive == 2;
                break;
            case MusicVariant::before_tower_gate:
                variant = g.progress.story_flags3[7] == 0;
                break;
            case MusicVariant::none:
                break;
        }
        return variant ? row.variant_file : row.file;
    }
    return nullptr;
}

void play_wave(Game& g, const char* folder, const char* name) {
    if (name == nullptr) return;  // an id outside the table sounds nothing
    const auto path = g.folder.resolve(std::string(folder) + name);
    if (path) g.audio.wave_play(*path);  // the device stays silent for a missing wave
}

}  // namespace

void Midiplay(Game& g, std::string_view midinam, int 音楽リピート) {
    g.sound.music_repeat = 音楽リピート == 1 ? 1 : 0;
    // A second piece while one is open (the level-up fanfare does that): close the first.
    midistop(g);
    g.sound.music_playing = 0;

    const auto path = g.folder.resolve(midinam);
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(*path, ec) || !std::ifstream(*path)) {
        throw GameError(std::string(midinam) + ": music file missing or unreadable");
    }
    if (!g.audio.music_open(*path)) return;  // not a piece the device can play: silence
    if (!g.audio.music_play()) {
        g.audio.music_close();
        return;
    }
    g.sound.music_playing = -1;
}

void midistop(Game& g) {
    if (g.sound.music_playing != -1) return;
    g.audio.music_close();
    g.sound.music_playing = 0;
}

void midiw_Timer(Game& g) {
    if (!g.timers_running || g.sound.music_playing != -1) return;
    if (!g.audio.music_stopped()) return;
    if (g.sound.music_repeat == 1) {
        g.audio.music_rewind();
        g.audio.music_play();
    } else {
        midistop(g);
    }
}

void f_bgm(Game& g, int MIDI_ID) {
    midistop(g);
    if (const char* piece = map_piece(g, MIDI_ID)) Midiplay(g, piece, 1);
}

void Soundpl(Game& g, int 効果音ID) {
    play_wave(g, "se\\", se_file(効果音ID));
}

void voicepl(Game& g, int 効果音ID) {
    play_wave(g, "voice\\", voice_file(効果音ID));
}

void Soundst(Game& g) {
    g.audio.wave_stop();
}

}  // namespace sound
