// The jukebox's records: 140 pieces, 259 recordings of them (entries 0..258; entry 259 is not
// registered). Entry e plays "midi\quiz" + (e + 1) + ".". The sound builder composes every
// recording from this same table, so a title's melody, and its arrangement, follow the rows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace extras {

constexpr int kTrackTitles = 140;
constexpr int kRegisteredTracks = 259;
constexpr int kTrackEntries = 260;  // the last is "未登録"
constexpr int kJukeboxPages = 26;
constexpr int kJukeboxRows = 10;
constexpr int kComposerPortraits = 20;
constexpr int kPortraitColumns = 12;
constexpr int kPortraitSize = 160;

struct TrackTitle {
    std::string_view title;
    int portrait;  // the composer, by the number of the portrait; 0 is the land's old tunes
};

// How a recording was made: who arranged and played it.
enum class Arrangement : std::uint8_t {
    court,        // arranged by the music box studio, the court orchestra
    elves,        // arranged for the elves' forest ensemble
    conducted,    // the court orchestra under its conductor
    singer,       // sung by the famous singer
    band,         // the high-school band's rough practice tape
    home_piano,   // the painter's home piano recordings
    harp,         // the harp princess
    arcade,       // the arcade's electronic version
    idol,         // sung by the self-styled idol of the party
    court_night,  // arranged by the night-time arranger, the court orchestra
};
constexpr int kArrangements = 10;

struct Recording {
    int title;  // index into kTrackTitleTable
    int take;   // 0 for the first recording of its piece, 1 and 2 for later ones
    Arrangement arrangement;
};

extern const std::array<TrackTitle, kTrackTitles> kTrackTitleTable;
extern const std::array<std::string_view, kComposerPortraits> kComposerNames;
extern const std::array<std::string_view, kArrangements> kArrangementCredits;
extern const std::array<Recording, kRegisteredTracks> kRecordings;

// What the jukebox shows for an entry (0..259); anything outside the registered ones is "未登録".
struct TrackView {
    bool registered = false;
    std::string title, composer, credit;
    int portrait = 0;
};
TrackView track(int entry);

// The piece of an entry, "midi\quiz" + (entry + 1) + ".".
std::string track_file(int entry);

}  // namespace extras
