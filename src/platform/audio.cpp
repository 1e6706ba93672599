/*
 * Keeps the music device's play clock on game time: set_time and set_rate advance it, music_open
 * measures the piece's length from its MIDI bytes, music_play marks the start, and music_stopped
 * compares the two. HeadlessAudio logs each device request with the game time.
 */
#include "platform/audio.h"

#include <sstream>

#include "platform/game_folder.h"
#include "platform/midi.h"

namespace platform {

namespace {

std::optional<std::int64_t> file_length_ms(const std::filesystem::path& file) {
    const auto bytes = read_file(file);
    if (!bytes) return std::nullopt;
    return midi_length_ms(*bytes);
}

}  // namespace

void Audio::set_time(std::int64_t now_ms) {
    // Only forward time counts, scaled down by the rate: from 1000 to 1100 ms at rate 2 this adds
    // 100 * 1000 / 2 = 50000 microseconds; a backward step only resets now_ms_.
    if (now_ms > now_ms_) played_us_ += (now_ms - now_ms_) * 1000 / rate_;
    now_ms_ = now_ms;
}

void Audio::set_rate(int game_ms_per_played_ms) {
    rate_ = game_ms_per_played_ms >= 1 ? game_ms_per_played_ms : 1;
}

bool Audio::music_open(const std::filesystem::path& file) {
    music_close();
    const auto length = file_length_ms(file);
    // The length is read before the device sees the file, so a file midi_length_ms cannot measure
    // never reaches the device; either failure leaves nothing open.
    if (!length) return false;
    if (!device_music_open(file)) return false;
    open_ = true;
    started_ = false;
    length_ms_ = *length;
    return true;
}

bool Audio::music_play() {
    if (!open_ || !device_music_play()) return false;
    started_ = true;
    started_at_us_ = played_us_;
    return true;
}

void Audio::music_rewind() {
    if (!open_) return;
    device_music_stop();
    started_ = false;
}

bool Audio::music_stopped() const {
    // Also true for an open piece not yet played or since rewound; false when nothing is open.
    return open_ && (!started_ || played_us_ - started_at_us_ >= length_ms_ * 1000);
}

void Audio::music_close() {
    if (!open_) return;
    device_music_stop();
    device_music_close();
    open_ = false;
    started_ = false;
}

void HeadlessAudio::note(std::string line) {
    std::ostringstream out;
    out << now_ms() << ' ' << line;
    log_.push_back(out.str());
}

bool HeadlessAudio::device_music_open(const std::filesystem::path& file) {
    music_ = file.filename().string();
    note("music open " + music_);
    return true;
}
bool HeadlessAudio::device_music_play() {
    note("music play " + music_);
    return true;
}
void HeadlessAudio::device_music_stop() {
    note("music stop " + music_);
}
void HeadlessAudio::device_music_close() {
    note("music close " + music_);
    music_.clear();
}
void HeadlessAudio::device_wave_play(const std::filesystem::path& file) {
    note("wave " + file.parent_path().filename().string() + "/" + file.filename().string());
}
void HeadlessAudio::device_wave_stop() {
    note("wave stop");
}

}  // namespace platform
