// A piece as its author writes it (content/music/*.txt): the metre, key and tempo, the parts
// and their instruments, the sections with their chords and melodies, and the form.
//
// The text format, one statement a line ("#" starts a comment):
//
//   piece NAME               the piece's name
//   file midi\NAME.          the game file it becomes
//   title TEXT               what it is, for the documents
//   base NAME                start from another piece's statements, then change what follows
//   tempo BPM   meter N/D   key TONIC MODE   play loop|once   seed N   swing PERCENT
//   part NAME ROLE [program=N vol=N pan=N rev=N cho=N vel=N style=S oct=N]
//        ROLE: melody, counter, chords, bass, drums, texture
//   drop NAME                leave out a part of the base piece
//   section ID               the statements below belong to it until the next section
//     chords C Am | F G7     bars separated by "|"; chords in a bar share it equally; "-" holds
//                            the previous chord a share longer, "%" repeats the previous bar
//     melody NOTES           the lead melody, written out
//     motif NOTES            a motif the composer develops into the section's melody
//     notes PART NOTES       a part's notes, written out
//     lead PART              which melody part plays the melody here
//     style PART=STYLE ...   a part's accompaniment style here
//     mute PART ...          parts that rest here
//     dyn FACTOR             loudness of the section (1 = as the parts say)
//     tempo BPM              the tempo from here on
//     transpose N            the section's chords and melody, N semitones higher
//   form ID ID ...           the sections in playing order
//   ending BARS [rit]        a piece that plays once ends on a held chord, slowing with rit
//
// A comment starts with "#" at the start of a line or after a space.
// NOTES are written relative, one note a word: a letter a-g with # or b, or r for a rest; ' or
// , an octave up or down from the note nearest the one before; then a length: 1 2 4 8 16 32, t
// for a triplet, dots; a length holds until another is written; ~ ties into the next note.
// "|" checks that a bar is full.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "music/theory.h"

namespace soundbuild::music {

struct WrittenNote {
    std::int64_t start = 0;  // ticks from the start of the line
    std::int64_t length = 0;
    int pitch = -1;  // -1: a rest
};

// Reads NOTES. reference: the pitch the first note is placed nearest to. bar: ticks in a bar,
// for the "|" checks. False with a message when a word cannot be read or a bar is not full.
bool parse_notes(const std::string& text, int reference, std::int64_t bar,
                 std::vector<WrittenNote>& out, std::string& error);

enum class Role { melody, counter, chords, bass, drums, texture };

struct PartSpec {
    std::string name;
    Role role = Role::melody;
    int program = 0;
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    int chorus = 0;
    int velocity = 90;
    int octave = 0;  // semitones added to the part's register
    std::string style;
};

struct SectionSpec {
    std::string id;
    std::vector<std::vector<std::string>> bars;  // chord symbols per bar, "-" extends
    std::string melody;                          // written notes, as text
    std::string motif;
    std::map<std::string, std::string> notes;  // part -> written notes
    std::string lead;
    std::map<std::string, std::string> styles;
    std::vector<std::string> muted;
    double dynamics = 1.0;
    std::optional<double> tempo;
    int transpose = 0;
};

struct PieceSpec {
    std::string name;
    std::string file;
    std::string title;
    double tempo = 120;
    int meter_num = 4, meter_den = 4;
    int tonic = 0;
    std::string mode = "major";
    bool loops = true;
    std::uint64_t seed = 1;
    int swing = 0;
    std::vector<PartSpec> parts;
    std::vector<SectionSpec> sections;
    std::vector<std::string> form;
    int ending_bars = 0;
    bool ritardando = false;

    const SectionSpec* section(const std::string& id) const;
    const PartSpec* part(const std::string& name) const;
};

// Reads a piece. load_base finds the text of a piece named by "base". False with a message
// ("line 12: ...") when the text cannot be read.
bool parse_piece(const std::string& text, PieceSpec& piece, std::string& error,
                 const std::map<std::string, std::string>* sources = nullptr);

}  // namespace soundbuild::music
