// The music device and wave player over SDL_mixer, with MIDI through a General MIDI soundfont.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/audio.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace platform {

class SdlAudio final : public Audio {
  public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False when no audio could be opened even with the silent driver.
    bool ok() const { return ok_; }
    // Which audio driver is in use ("dummy" when the machine has no sound).
    const std::string& driver() const { return driver_; }

  protected:
    bool device_music_open(const std::filesystem::path& file) override;
    bool device_music_play() override;
    void device_music_stop() override;
    void device_music_close() override;
    void device_wave_play(const std::filesystem::path& file) override;
    void device_wave_stop() override;

  private:
    bool ok_ = false;
    std::string driver_;
    _Mix_Music* music_ = nullptr;
    std::map<std::string, Mix_Chunk*> waves_;  // loaded once, kept for the run
};

}  // namespace platform
