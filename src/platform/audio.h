// The music device and the wave player.
//
// The music device holds one standard MIDI file at a time. A piece counts as stopped once the
// time of its own notes has passed (the synthesiser's release tail does not count), measured on
// the game's clock, so that a replay of the same ticks sees a piece end on the same tick. While
// the game runs fast (game time faster than the wall clock) the device still plays at its own
// speed, so the piece's clock then advances by game time divided by the rate: fast-forward
// neither cuts a piece nor restarts a looping one early.
// The wave player plays one wave at a time; a new wave cuts the old one off.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Audio {
  public:
    virtual ~Audio() = default;

    // Game time in milliseconds; the frame keeps it current.
    void set_time(std::int64_t now_ms);
    // How many milliseconds of game time pass while the device plays one (1, or the
    // fast-forward factor); it applies to the time that passes from now on.
    void set_rate(int game_ms_per_played_ms);

    // Opens a piece, closing any open one first. False when the file is not a playable piece.
    bool music_open(const std::filesystem::path& file);
    // Plays the open piece from its start.
    bool music_play();
    // Rewinds the open piece to its start without playing.
    void music_rewind();
    // True once a started piece has played to its end.
    bool music_stopped() const;
    // Stops and closes the open piece, if any.
    void music_close();
    bool music_is_open() const { return open_; }

    void wave_play(const std::filesystem::path& file) { device_wave_play(file); }
    void wave_stop() { device_wave_stop(); }

  protected:
    virtual bool device_music_open(const std::filesystem::path& file) = 0;
    virtual bool device_music_play() = 0;
    virtual void device_music_stop() = 0;
    virtual void device_music_close() = 0;
    virtual void device_wave_play(const std::filesystem::path& file) = 0;
    virtual void device_wave_stop() = 0;
    std::int64_t now_ms() const { return now_ms_; }

  private:
    std::int64_t now_ms_ = 0;
    std::int64_t played_us_ = 0;  // the device's clock: game time as the device plays it
    int rate_ = 1;
    bool open_ = false;
    bool started_ = false;
    std::int64_t started_at_us_ = 0;
    std::int64_t length_ms_ = 0;
};

// No device: remembers what it was asked to do, one line per request.
class HeadlessAudio final : public Audio {
  public:
    const std::vector<std::string>& log() const { return log_; }
    void clear_log() { log_.clear(); }
    // The file of the open piece ("" when none).
    const std::string& music_file() const { return music_; }

  protected:
    bool device_music_open(const std::filesystem::path& file) override;
    bool device_music_play() override;
    void device_music_stop() override;
    void device_music_close() override;
    void device_wave_play(const std::filesystem::path& file) override;
    void device_wave_stop() override;

  private:
    void note(std::string line);
    std::vector<std::string> log_;
    std::string music_;
};

}  // namespace platform
