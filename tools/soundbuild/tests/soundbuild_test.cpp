/*
 * Tests for the sound build. They cover reading notes, chords and piece files, the composer, MIDI
 * writing, the composed game content, the synthesized wave files, writing listening files, and the
 * jukebox recordings. The content under kContent is composed once, through all_pieces, and shared
 * by every test that inspects it. The jukebox tests look pieces up by file name with piece_of and
 * compare their openings with opening_steps, which keeps only the intervals between notes so a
 * transposed melody still matches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "build.h"
#include "extras/tracks.h"
#include "music/composer.h"
#include "music/jukebox.h"
#include "music/piece.h"
#include "platform/midi.h"
#include "synth/effects.h"

namespace {

namespace fs = std::filesystem;
using namespace soundbuild;
using music::kPpq;

// FELMORA_SOURCE_DIR is supplied at compile time, so the tests read the source tree's music
// content wherever the build directory lies.
const fs::path kContent = fs::path(FELMORA_SOURCE_DIR) / "content" / "music";

// The content is composed once for all the tests that look at it.
const std::vector<Piece>& all_pieces() {
    // A function-local static is built on the first call and then reused, so composing the whole
    // content happens once per test run. A failure is only recorded by EXPECT_TRUE; the vector
    // returned is whatever compose_all left in out.
    static const std::vector<Piece> pieces = [] {
        std::vector<Piece> out;
        std::string error;
        EXPECT_TRUE(compose_all(kContent, out, error)) << error;
        return out;
    }();
    return pieces;
}

// parse_notes is given 72 as the pitch the first note lands nearest to, and 1920 ticks as the bar,
// which is a 4/4 bar at 480 ticks per quarter note.
TEST(Notes, RelativeOctavesLengthsAndChecks) {
    struct Case {
        const char* text;
        std::vector<int> pitches;  // -1 for a rest
        std::vector<int> lengths;  // ticks
    };
    // Trace of the second case: g lands nearest 72, which gives 67 (down 5 rather than up 7). c
    // would land nearest at 72, and "," takes it down to 60. d lands nearest at 62, and "'" takes
    // it up to 74. Lengths: a quarter is 480, so a dotted quarter is 720 and an eighth triplet is
    // 240*2/3 = 160. "c2.." is 960+480+240 = 1680, and the tie in "c4~ c8" merges 480+240 into one
    // 720-tick note.
    const Case cases[] = {
        // Each note lands nearest the one before; ' and , move it an octave.
        {"c4 e g c", {72, 76, 79, 84}, {480, 480, 480, 480}},
        {"g4 c, d'", {67, 60, 74}, {480, 480, 480}},
        {"b8 bb f# eb", {71, 70, 66, 63}, {240, 240, 240, 240}},
        // A length holds until the next; dots, triplets, rests, ties.
        {"e4. f#8 g", {76, 78, 79}, {720, 240, 240}},
        {"a8t b c d2", {69, 71, 72, 74}, {160, 160, 160, 960}},
        {"c2 r4 d", {72, -1, 74}, {960, 480, 480}},
        {"c4~ c8 d8", {72, 74}, {720, 240}},
        {"c2.. d8 | e1", {72, 74, 76}, {1680, 240, 1920}},
    };
    // Each note must start where the one before ended, so rests (pitch -1) take their time as
    // entries of their own, and tied notes leave no gap.
    for (const Case& c : cases) {
        std::vector<music::WrittenNote> notes;
        std::string error;
        ASSERT_TRUE(music::parse_notes(c.text, 72, 1920, notes, error)) << c.text << ": " << error;
        ASSERT_EQ(notes.size(), c.pitches.size()) << c.text;
        std::int64_t at = 0;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            EXPECT_EQ(notes[i].pitch, c.pitches[i]) << c.text << " note " << i;
            EXPECT_EQ(notes[i].length, c.lengths[i]) << c.text << " note " << i;
            EXPECT_EQ(notes[i].start, at) << c.text << " note " << i;
            at += notes[i].length;
        }
    }
    // Refused inputs: a bar line after only three quarters (1440 of 1920 ticks), a letter that is
    // not a note, a length of 3, an unknown mark, and five quarters in a bar that holds four.
    for (const char* bad : {"c4 d e | f", "h4", "c3", "c4 d*", "c4 d e f g | a"}) {
        std::vector<music::WrittenNote> notes;
        std::string error;
        EXPECT_FALSE(music::parse_notes(bad, 72, 1920, notes, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

// A chord gives its root as a pitch class with C = 0, its tones as semitones above the root, and
// its bass as a pitch class. "E7/G#" keeps root 4 but has bass 8.
TEST(Chords, SymbolsBecomeTones) {
    struct Case {
        const char* symbol;
        int root;
        std::vector<int> tones;
        int bass;
    };
    const Case cases[] = {
        {"C", 0, {0, 4, 7}, 0},
        {"Am", 9, {0, 3, 7}, 9},
        {"F#m7b5", 6, {0, 3, 6, 10}, 6},
        {"Bbmaj7", 10, {0, 4, 7, 11}, 10},
        {"E7/G#", 4, {0, 4, 7, 10}, 8},
        {"Dsus4", 2, {0, 5, 7}, 2},
        {"G7sus4", 7, {0, 5, 7, 10}, 7},
        {"C#dim7", 1, {0, 3, 6, 9}, 1},
        {"E5", 4, {0, 7}, 4},
    };
    for (const Case& c : cases) {
        const auto chord = music::parse_chord(c.symbol);
        ASSERT_TRUE(chord.has_value()) << c.symbol;
        EXPECT_EQ(chord->root, c.root) << c.symbol;
        EXPECT_EQ(chord->tones, c.tones) << c.symbol;
        EXPECT_EQ(chord->bass, c.bass) << c.symbol;
    }
    // Refused: an empty symbol, a letter outside A..G, an unknown quality, a slash bass that is
    // not a note, and a quality with no root.
    for (const char* bad : {"", "H", "Cxyz", "C/Q", "m7"})
        EXPECT_FALSE(music::parse_chord(bad)) << bad;
}

// A '#' that follows a note letter is read as a sharp ("f#2 g#" stays in the melody). Elsewhere it
// starts a comment: " # end" is dropped, and so is " # a comment", which leaves the name "t".
TEST(Pieces, AHashAfterALetterIsASharpNotAComment) {
    music::PieceSpec p;
    std::string error;
    const std::string text =
        "piece t # a comment\nfile midi\\t.\nkey E minor\n"
        "part lead melody program=73\nsection A\nchords Em | B7\nmelody f#2 g# | d#1 # end\nform "
        "A\n";
    ASSERT_TRUE(music::parse_piece(text, p, error)) << error;
    EXPECT_EQ(p.name, "t");
    EXPECT_NE(p.sections[0].melody.find("f#2 g#"), std::string::npos);
    EXPECT_EQ(p.sections[0].melody.find("end"), std::string::npos);
}

// Passing sources lets a `base` line load another piece by name. A chain that returns to a piece
// already on it must fail, and the message must spell the chain out, e.g. reading "a" follows b,
// then a again.
TEST(Pieces, BasesThatGoRoundInACircleAreRefused) {
    struct Case {
        const char* first;   // the piece read
        const char* circle;  // the chain the complaint names
    };
    const std::map<std::string, std::string> sources = {
        {"self", "piece self\nbase self\n"},
        {"a", "piece a\nbase b\n"},
        {"b", "piece b\ntempo 90\nbase a\n"},
    };
    const Case cases[] = {{"self", "self -> self"}, {"a", "b -> a -> b"}};
    for (const Case& c : cases) {
        music::PieceSpec p;
        std::string error;
        EXPECT_FALSE(music::parse_piece(sources.at(c.first), p, error, &sources)) << c.first;
        EXPECT_NE(error.find(std::string("go round in a circle: ") + c.circle), std::string::npos)
            << c.first << " -> " << error;
    }
}

// A small piece whose melody the composer develops from a motif.
music::PieceSpec motif_piece(const std::string& meter, const std::string& mode, int seed) {
    // Builds a piece whose lead has only a motif to develop. Meter, mode and seed vary per caller.
    // The chords run eight bars, with "Bb C" splitting bar 7 in two halves, and the form A A
    // repeats them for 16 bars.
    music::PieceSpec p;
    std::string error;
    const std::string text =
        "piece m\nfile midi\\m.\ntempo 120\nmeter " + meter + "\nkey D " + mode + "\nseed " +
        std::to_string(seed) +
        "\npart lead melody program=73\npart bass bass program=32 style=root5\n"
        "part drums drums style=light\n"
        "section A\nchords Dm | Bb | C | A7 | Dm | Gm | Bb C | A7\n"
        "motif a4 d8 e f4 e | d2 c4 a\nform A A\n";
    // A parse failure is only recorded, so a caller still receives the partly filled spec.
    EXPECT_TRUE(music::parse_piece(text, p, error)) << error;
    return p;
}

// Over seeds 1 to 12, every lead note must stay within MIDI pitches 55..90. A note starting on a
// half-bar (in_bar 0 or 960) and lasting at least an eighth (240 ticks) must be a tone of the
// chord sounding there.
TEST(Composer, ADevelopedMelodySitsOnTheChordsAndStaysInRange) {
    for (int seed = 1; seed <= 12; ++seed) {
        const music::PieceSpec p = motif_piece("4/4", "minor", seed);
        music::Song song;
        std::string error;
        ASSERT_TRUE(music::compose(p, song, error)) << error;
        const music::Track& lead = song.tracks[0];
        ASSERT_FALSE(lead.notes.empty());
        const std::vector<const char*> bars = {"Dm", "Bb", "C", "A7", "Dm", "Gm", "Bb", "A7"};
        for (const music::NoteEvent& n : lead.notes) {
            EXPECT_GE(n.pitch, 55);
            EXPECT_LE(n.pitch, 90);
            const std::int64_t in_bar = n.start % 1920;
            // The bar is taken modulo 8 because the form repeats the eight chord bars. For
            // example, start 13*1920 + 960 gives bar 5, which is "Gm".
            const auto bar = static_cast<std::size_t>((n.start / 1920) % 8);
            std::string symbol = bars[bar];
            // Bar index 6 holds "Bb C", so its second half (in_bar >= 960) is checked against C
            // instead.
            if (bar == 6 && in_bar >= 960) symbol = "C";
            if (in_bar % 960 == 0 && n.length >= 240) {
                EXPECT_TRUE(music::parse_chord(symbol)->has(n.pitch))
                    << "seed " << seed << ": pitch " << n.pitch << " at " << n.start << " over "
                    << symbol;
            }
        }
        // The phrase ends on a long note.
        EXPECT_GE(lead.notes.back().length, 960);
    }
}

// With a fixed seed, composing the same spec twice must give byte-identical MIDI.
TEST(Composer, TheSamePieceGivesTheSameBytes) {
    const music::PieceSpec p = motif_piece("4/4", "dorian", 3);
    music::Song a, b;
    std::string error;
    ASSERT_TRUE(music::compose(p, a, error));
    ASSERT_TRUE(music::compose(p, b, error));
    EXPECT_EQ(music::write_midi(a), music::write_midi(b));
}

// A complaint may come from parse_piece or from compose. When parsing fails, compose is skipped
// and the parse error is what gets searched.
TEST(Composer, RejectsPiecesThatDoNotHoldTogether) {
    struct Case {
        const char* text;
        const char* complaint;
    };
    const Case cases[] = {
        {"piece x\nsection A\nchords C\nform B\n", "section B"},
        {"piece x\nsection A\nform A\n", "no chords"},
        {"piece x\npart p chords style=wobble\nsection A\nchords C\nform A\n", "wobble"},
        {"piece x\nmeter 3/4\npart d drums style=rock\nsection A\nchords C\nform A\n", "rock"},
        {"piece x\npart p melody\nsection A\nchords C\nmelody c4 d e | f1\nform A\n", "melody"},
    };
    for (const Case& c : cases) {
        music::PieceSpec p;
        std::string error;
        if (music::parse_piece(c.text, p, error)) {
            music::Song song;
            EXPECT_FALSE(music::compose(p, song, error)) << c.text;
        }
        EXPECT_NE(error.find(c.complaint), std::string::npos) << c.text << " -> " << error;
    }
}

// Three notes: key 60 for three beats from beat 0, key 60 again at beat 1, and key 64 from beat 3
// for five beats, which runs past the four-beat song length.
TEST(Midi, ANoteRestruckBeforeItEndsIsCutAndTheEndMarkIsTheLength) {
    music::Song song;
    song.tempo.push_back({0, 120});
    song.length = 4 * kPpq;
    music::Track t;
    t.notes = {{0, 3 * kPpq, 60, 90}, {kPpq, kPpq, 60, 90}, {3 * kPpq, 5 * kPpq, 64, 90}};
    song.tracks.push_back(t);
    const std::string bytes = music::write_midi(song);
    // Four beats at 120 beats a minute are 4 * 500 ms. The end mark follows song.length, not the
    // end of the over-long third note.
    EXPECT_EQ(platform::midi_length_ms(bytes), 2000);  // four beats at 120, the long note cut
    // Note-ons and note-offs alternate for key 60: on, off, on, off.
    std::vector<int> key60;
    // Scans the raw bytes for a channel-0 note-on (0x90) or note-off (0x80) status byte followed
    // by key 60.
    for (std::size_t i = 0; i + 2 < bytes.size(); ++i) {
        const auto st = static_cast<unsigned char>(bytes[i]);
        if ((st == 0x90 || st == 0x80) && bytes[i + 1] == 60) key60.push_back(st);
    }
    // The first key-60 note is cut where the second one strikes at beat 1, so the file holds on,
    // off, on, off rather than two overlapping ons.
    EXPECT_EQ(key60, (std::vector<int>{0x90, 0x80, 0x90, 0x80}));
}

// check_pieces must accept the full set. With "midi\sleep1" dropped, it must fail and name that
// file.
TEST(Content, EveryPieceTheGameNamesIsThereAndLoopsOrEndsAsPlayed) {
    std::string error;
    EXPECT_TRUE(check_pieces(all_pieces(), error)) << error;
    // Without one of them the check names it.
    std::vector<Piece> fewer;
    for (const Piece& p : all_pieces()) {
        if (p.spec.file != "midi\\sleep1") fewer.push_back(p);
    }
    EXPECT_FALSE(check_pieces(fewer, error));
    EXPECT_NE(error.find("midi\\sleep1"), std::string::npos) << error;
}

// Looping pieces must last 30 to 120 s and loop on a bar line; one-shot pieces only need to stay
// within 120 s.
TEST(Content, PiecesHaveTheirLengthAndNoDeadBars) {
    for (const Piece& p : all_pieces()) {
        const auto ms = platform::midi_length_ms(p.midi);
        ASSERT_TRUE(ms.has_value()) << p.spec.name;
        const music::Song& s = p.song;
        if (p.spec.loops) {
            EXPECT_GE(*ms, 30'000) << p.spec.name;
            EXPECT_LE(*ms, 120'000) << p.spec.name;
            // The loop point is a bar line.
            EXPECT_EQ(s.length % s.bar_ticks(), 0) << p.spec.name;
        } else {
            EXPECT_LE(*ms, 120'000) << p.spec.name;
        }
        // Something sounds in every bar, the first bar from its first beat.
        const std::int64_t bars = s.length / s.bar_ticks();
        std::vector<bool> sounding(static_cast<std::size_t>(bars), false);
        bool starts = false;
        for (const music::Track& t : s.tracks) {
            for (const music::NoteEvent& n : t.notes) {
                EXPECT_LE(n.start, s.length) << p.spec.name;
                if (n.start == 0) starts = true;
                // Marks every bar the note overlaps. With 1920-tick bars, a note at 1800 lasting
                // 300 ends at 2100, so it marks bar 0 and bar 1 (1920 < 2100).
                for (std::int64_t b = n.start / s.bar_ticks();
                     b < bars && b * s.bar_ticks() < n.start + n.length; ++b) {
                    sounding[static_cast<std::size_t>(b)] = true;
                }
            }
        }
        EXPECT_TRUE(starts) << p.spec.name;
        for (std::int64_t b = 0; b < bars; ++b) {
            EXPECT_TRUE(sounding[static_cast<std::size_t>(b)]) << p.spec.name << " bar " << b + 1;
        }
    }
}

// Every named wave must have a recipe, last between 0.01 s and 4 s, and peak above 0.3 but at most
// 0.96 of full scale.
TEST(Waves, EveryEffectAndVoiceIsAShortCleanWave) {
    const std::vector<std::string> names = synth::wave_names();
    // The comment's counts add up to 116 names: 109 effect files and 7 voices.
    EXPECT_EQ(names.size(), 116u);  // 109 effect files (several ids share one) and 7 voices
    for (const std::string& name : names) {
        ASSERT_TRUE(synth::has_recipe(name)) << name;
        const synth::Signal s = synth::make_wave(name);
        const double secs = static_cast<double>(s.size()) / synth::kRate;
        EXPECT_GT(secs, 0.01) << name;
        EXPECT_LT(secs, 4.0) << name;
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.3f) << name;
        EXPECT_LE(peak, 0.96f) << name;
        // It starts at once (a swell within 50 ms) and ends in silence.
        float head = 0;
        // kRate / 20 samples is the first 50 ms; something must already sound there, and the last
        // sample must be near silence.
        for (std::size_t i = 0; i < std::min<std::size_t>(s.size(), synth::kRate / 20); ++i) {
            head = std::max(head, std::abs(s[i]));
        }
        EXPECT_GT(head, 0.01f) << name;
        EXPECT_LT(std::abs(s.back()), 0.01f) << name;
        // The standard 44-byte RIFF/WAVE header is expected: "RIFF" at byte 0, "WAVEfmt " at byte
        // 8, the channel count's low byte at 22, bits per sample at 34, and then 2 bytes per
        // sample.
        const std::string wav = synth::encode_wav(s);
        ASSERT_GE(wav.size(), 44u);
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(static_cast<unsigned char>(wav[22]), 1);   // mono
        EXPECT_EQ(static_cast<unsigned char>(wav[34]), 16);  // 16-bit
        EXPECT_EQ(wav.size(), 44 + s.size() * 2);
    }
    // Names that differ only in letter case are different sounds.
    EXPECT_NE(synth::encode_wav(synth::make_wave("se\\Atack3.wav")),
              synth::encode_wav(synth::make_wave("se\\atack3.wav")));
    EXPECT_FALSE(synth::has_recipe("se\\nosuch.wav"));
    EXPECT_FALSE(synth::has_recipe("voice\\Decision.wav"));
}

// write_listening_files must report a failure through its result and error string instead of
// throwing. A successful write leaves error empty. The scratch folder is wiped before and after.
TEST(ListeningFiles, AFolderOrFileThatCannotBeWrittenIsReportedNotThrown) {
    const fs::path dir = fs::temp_directory_path() / "soundbuild_listening_test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    { std::ofstream(dir / "plain") << "a file, not a folder"; }
    struct Case {
        fs::path out;
        const char* name;
        bool written;
    };
    const Case cases[] = {
        {dir / "new" / "folder", "a.mid", true},
        {dir / "plain" / "under", "a.mid", false},   // a folder under a plain file
        {dir / "new", "..\\..\\escape.mid", false},  // a name that leaves the folder
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(write_listening_files(c.out, {{c.name, "bytes"}}, error), c.written)
            << c.out << " " << c.name << " -> " << error;
        EXPECT_EQ(error.empty(), c.written) << error;
    }
    fs::remove_all(dir);
}

// The melody of a piece's first bars as the steps between its notes, in semitones.
std::vector<int> opening_steps(const music::Song& song, int bars) {
    // Example: pitches 62, 65, 64 give steps {3, -1}, and so does the same tune a tone higher.
    std::vector<int> steps;
    if (song.tracks.empty()) return steps;
    // The melody is the first part of every jukebox arrangement (the conductor track is not a
    // part).
    const music::Track* melody = nullptr;
    // The melody is taken as the first track that has notes and is not on channel 9, the General
    // MIDI percussion channel when counted from zero.
    for (const music::Track& t : song.tracks) {
        if (!t.notes.empty() && t.channel != 9) {
            melody = &t;
            break;
        }
    }
    if (melody == nullptr) return steps;
    int last = -1;
    for (const music::NoteEvent& n : melody->notes) {
        // Notes starting at or after the end of the first `bars` bars are left out; the steps list
        // has one fewer entry than the notes kept.
        if (n.start >= bars * song.bar_ticks()) break;
        if (last >= 0) steps.push_back(n.pitch - last);
        last = n.pitch;
    }
    return steps;
}

// Linear search by spec.file. It returns nullptr when no composed piece has that file name.
const Piece* piece_of(const std::string& file) {
    for (const Piece& p : all_pieces()) {
        if (p.spec.file == file) return &p;
    }
    return nullptr;
}

// Each registered jukebox track must name a composed piece that plays once and lasts at least 20
// s.
TEST(Jukebox, EveryRecordIsAPieceThatPlaysOnce) {
    for (int e = 0; e < extras::kRegisteredTracks; ++e) {
        const Piece* p = piece_of(extras::track_file(e));
        ASSERT_NE(p, nullptr) << extras::track_file(e);
        EXPECT_FALSE(p->spec.loops) << p->spec.file;
        EXPECT_GE(p->song.seconds(), 20) << p->spec.file;
    }
}

// Only take 0 of each title is compared. Each needs at least 6 steps (7 notes) in its first four
// bars.
TEST(Jukebox, NoTwoPiecesShareAMelody) {
    // The first recording of each title; the openings compared as steps, so a piece moved to
    // another key is still the same melody.
    std::map<std::vector<int>, int> seen;
    for (int e = 0; e < extras::kRegisteredTracks; ++e) {
        const extras::Recording& r = extras::kRecordings[static_cast<std::size_t>(e)];
        if (r.take != 0) continue;
        const Piece* p = piece_of(extras::track_file(e));
        ASSERT_NE(p, nullptr);
        const std::vector<int> steps = opening_steps(p->song, 4);
        EXPECT_GE(steps.size(), 6u) << p->spec.file;
        // emplace fails when the same step sequence is already a key, and it then points at the
        // title that had it first.
        const auto [it, fresh] = seen.emplace(steps, r.title);
        EXPECT_TRUE(fresh) << "titles " << it->second << " and " << r.title << " open alike";
    }
    // The count equals kTrackTitles only when every title has one first take with an opening of
    // its own.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(extras::kTrackTitles));
}

// Collects the set of MIDI programs of each title's first take. Every later take must use a
// different set of programs.
TEST(Jukebox, ARecordingOfAPieceIsArrangedAnew) {
    // Every later recording differs from the first in its instruments.
    std::map<int, std::set<int>> first;  // title -> programs
    for (int e = 0; e < extras::kRegisteredTracks; ++e) {
        const extras::Recording& r = extras::kRecordings[static_cast<std::size_t>(e)];
        if (r.take != 0) continue;
        for (const music::Track& t : piece_of(extras::track_file(e))->song.tracks) {
            // first[r.title] creates the set on first use, so a title whose first take has not
            // been seen yet is compared against an empty set.
            first[r.title].insert(t.program);
        }
    }
    for (int e = 0; e < extras::kRegisteredTracks; ++e) {
        const extras::Recording& r = extras::kRecordings[static_cast<std::size_t>(e)];
        if (r.take == 0) continue;
        std::set<int> programs;
        for (const music::Track& t : piece_of(extras::track_file(e))->song.tracks) {
            programs.insert(t.program);
        }
        EXPECT_NE(programs, first[r.title]) << extras::track_file(e);
    }
}

}  // namespace
