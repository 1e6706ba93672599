/*
 * Opens SDL_mixer for music and wave sounds, falling back to SDL's dummy driver so the game keeps
 * running without sound. When even that fails, ok_ stays false and every device call returns at
 * once, with music calls reporting success so the game's timing is unchanged. Wave files are
 * loaded on first use, cached by path and all played on one mixer channel. The destructor halts
 * playback and frees music and cached chunks before closing the mixer.
 */
#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace platform {

namespace {

// The first of these soundfonts that exists is used for MIDI.
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

// True when the machine has no sound device at all: no sound card and no sound server. Trying
// the real drivers there only fills the terminal with their complaints.
bool no_sound_device() {
    std::error_code ec;
    bool card = false;
    // A card counts as present when the first line of the listing reads and does not say there are
    // none.
    if (std::FILE* f = std::fopen("/proc/asound/cards", "r")) {
        char line[128];
        card = std::fgets(line, sizeof line, f) != nullptr &&
               std::string_view(line).find("no soundcards") == std::string_view::npos;
        std::fclose(f);
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // A PulseAudio or PipeWire socket in the runtime folder counts as a sound server.
    const bool server =
        runtime != nullptr &&
        (std::filesystem::exists(std::filesystem::path(runtime) / "pulse" / "native", ec) ||
         std::filesystem::exists(std::filesystem::path(runtime) / "pipewire-0", ec));
    return !card && !server;
}

bool open_mixer() {
    // On a failed open the audio subsystem is shut again, so the second attempt with the dummy
    // driver starts from scratch.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

SdlAudio::SdlAudio() {
    // A driver the user chose through the hint is never overridden.
    if (SDL_GetHint(SDL_HINT_AUDIODRIVER) == nullptr && no_sound_device()) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    ok_ = open_mixer();
    if (!ok_) {
        // No sound card: run silently on the dummy driver rather than fail.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ok_ = open_mixer();
    }
    if (!ok_) {
        std::fprintf(stderr, "felmora3: no audio (%s); playing silently\n", SDL_GetError());
        return;
    }
    if (const char* d = SDL_GetCurrentAudioDriver()) driver_ = d;
    Mix_Init(MIX_INIT_MID);
    for (const char* sf : kSoundFonts) {
        std::error_code ec;
        if (std::filesystem::exists(sf, ec)) {
            Mix_SetSoundFonts(sf);
            break;
        }
    }
    // One channel: each new wave plays on channel 0 in place of the one before.
    Mix_AllocateChannels(1);
}

SdlAudio::~SdlAudio() {
    if (!ok_) return;
    Mix_HaltChannel(-1);
    // Music is freed and cached chunks released before the mixer itself closes.
    device_music_close();
    for (auto& [name, chunk] : waves_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::device_music_open(const std::filesystem::path& file) {
    if (!ok_) return true;  // silent: the piece still "plays" for the game's timing
    music_ = Mix_LoadMUS(file.c_str());
    return music_ != nullptr;
}

bool SdlAudio::device_music_play() {
    if (!ok_) return true;
    return music_ != nullptr && Mix_PlayMusic(music_, 0) == 0;
}

void SdlAudio::device_music_stop() {
    if (ok_) Mix_HaltMusic();
}

void SdlAudio::device_music_close() {
    if (music_ != nullptr) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
}

void SdlAudio::device_wave_play(const std::filesystem::path& file) {
    if (!ok_) return;
    const std::string key = file.string();
    auto it = waves_.find(key);
    if (it == waves_.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
        // A wave that fails to load is not cached, so it is tried again next time.
        if (chunk == nullptr) return;  // a missing wave is silent
        it = waves_.emplace(key, chunk).first;
    }
    Mix_PlayChannel(0, it->second, 0);
}

void SdlAudio::device_wave_stop() {
    if (ok_) Mix_HaltChannel(0);
}

}  // namespace platform
