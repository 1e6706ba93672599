/*
 * Turns a jukebox title number into the text of a piece for the composer. It takes a kind from
 * words in the title or from its portrait number, and that kind gives a metre, a tempo range, a
 * mode set and default bass, chord and drum styles. It then draws a key, tempo, form, chord
 * progressions and two-bar motifs. Every random choice comes from a Dice seeded by the title, so
 * plan_of gives the same TitlePlan for the same title on every run. jukebox_plan reports a summary
 * of that plan, and jukebox_piece_text writes the full piece for one recording, adding its
 * arrangement's parts and a tempo that depends on the take.
 */
#include "music/jukebox.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "extras/tracks.h"

namespace soundbuild::music {

namespace {

using extras::Arrangement;

// SplitMix64: the same title gives the same piece on every machine.
class Dice {
  public:
    // The whole generator state lives in one number; each next() advances it by a fixed step and
    // mixes the result, so two Dice built with the same seed give identical sequences.
    explicit Dice(std::uint64_t seed) : s_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Reduces a 64-bit draw modulo n to 0..n-1. For n of zero or less it returns 0 without
    // drawing, so the sequence does not advance. Example: n = 12 gives a tonic from 0 to 11.
    int below(int n) {
        return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n));
    }
    // Both ends are included: between(96, 120) yields one of 25 values, from 96 up to 120.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // Each slot of the array is equally likely, so a value listed twice, as "major" in several
    // mode sets, is twice as likely. It uses exactly one draw.
    template <typename T, std::size_t N>
    const T& pick(const std::array<T, N>& a) {
        return a[static_cast<std::size_t>(below(static_cast<int>(N)))];
    }

  private:
    std::uint64_t s_;
};

// Upper-case chord roots, indexed by pitch class from C = 0. kNoteNames spells the same pitch
// classes in lower case for motif notes.
constexpr std::array<std::string_view, 12> kNames = {"C",  "C#", "D",  "Eb", "E",  "F",
                                                     "F#", "G",  "Ab", "A",  "Bb", "B"};
constexpr std::array<std::string_view, 12> kNoteNames = {"c",  "c#", "d",  "eb", "e",  "f",
                                                         "f#", "g",  "ab", "a",  "bb", "b"};

// The kinds of piece: what the title and the composer make of it.
enum class Kind {
    // kind_name indexes its table by the integer value of these enumerators, so their order must
    // match that table.
    barcarolle,
    dance,
    lullaby,
    march,
    prayer,
    waltz,
    polka,
    song,
    overture,
    aria,
    pentatonic,
    fugue,
    nocturne,
    chorale,
    miniature,
    concerto,
    low_song,
    serenade,
    rag,
    showpiece,
};

bool has(std::string_view title, std::string_view word) {
    return title.find(word) != std::string_view::npos;
}

// The title words are checked first, in the order written, so the first matching group wins even
// when a later group would also match. Only a title with none of them falls through to its
// portrait number, and any portrait without its own case gives a nocturne.
Kind kind_of(const extras::TrackTitle& t) {
    const std::string_view s = t.title;
    if (has(s, "舟歌") || has(s, "舟遊び")) return Kind::barcarolle;
    if (has(s, "子守") || has(s, "ゆりかご")) return Kind::lullaby;
    if (has(s, "行進") || has(s, "凱旋") || has(s, "ギャロップ")) return Kind::march;
    if (has(s, "ワルツ")) return Kind::waltz;
    if (has(s, "ポルカ")) return Kind::polka;
    if (has(s, "祈り") || has(s, "讃歌") || has(s, "コラール")) return Kind::chorale;
    if (has(s, "フーガ") || has(s, "カノン") || has(s, "輪唱") || has(s, "対位法"))
        return Kind::fugue;
    if (has(s, "ノクターン") || has(s, "夜想曲") || has(s, "夜の")) return Kind::nocturne;
    if (has(s, "セレナー")) return Kind::serenade;
    if (has(s, "タンゴ") || has(s, "ラグ")) return Kind::rag;
    switch (t.portrait) {
        // Portrait 0 looks at the title once more and otherwise yields a plain song.
        case 0:
            return has(s, "踊り") || has(s, "はやし") ? Kind::dance
                   : has(s, "行進")                   ? Kind::march
                                                      : Kind::song;
        case 1:
            return Kind::overture;
        case 2:
            return Kind::aria;
        case 3:
            return Kind::pentatonic;
        case 4:
            return Kind::march;
        case 5:
            return Kind::rag;
        case 7:
            return Kind::showpiece;
        case 8:
            return Kind::fugue;
        case 12:
            return Kind::lullaby;
        case 13:
            return Kind::chorale;
        case 14:
            return Kind::miniature;
        case 15:
            return Kind::concerto;
        case 16:
            return Kind::low_song;
        case 18:
            return Kind::serenade;
        default:
            return Kind::nocturne;
    }
}

// The fixed traits of a kind. The tempo range is inclusive, and each slot of modes has equal
// weight. drums, bass and chords are style names passed on to parts that set none of their own; an
// empty drums means the kind has no groove. swing is 0 for every kind except rag, which has 30.
struct Character {
    std::string_view meter;
    int tempo_lo, tempo_hi;
    std::array<std::string_view, 3> modes;  // chosen among
    std::string_view drums;                 // "" for none
    std::string_view bass, chords;          // styles
    int swing = 0;
};

// Only showpiece lacks a case of its own and takes the default character, whose modes include
// lydian.
Character character(Kind k) {
    switch (k) {
        case Kind::barcarolle:
            return {"6/8", 96, 120, {"minor", "major", "dorian"}, "", "compound", "broken"};
        case Kind::dance:
            return {"2/4",   120,      150,        {"major", "mixolydian", "minor"},
                    "light", "bounce", "afterbeat"};
        case Kind::lullaby:
            return {"3/4", 72, 88, {"major", "major", "minor"}, "", "root", "arp3"};
        case Kind::march:
            return {"2/4", 108, 124, {"major", "major", "minor"}, "march", "root5", "afterbeat"};
        case Kind::prayer:
            return {"4/4", 60, 72, {"minor", "dorian", "major"}, "", "pedal", "pad"};
        case Kind::waltz:
            return {"3/4", 144, 168, {"major", "major", "minor"}, "waltz", "waltz", "waltz"};
        case Kind::polka:
            return {"2/4",   132,      152,        {"major", "major", "mixolydian"},
                    "light", "bounce", "afterbeat"};
        case Kind::song:
            return {"4/4", 84, 108, {"major", "minor", "dorian"}, "", "root5", "broken"};
        case Kind::overture:
            return {"4/4", 132, 152, {"major", "major", "minor"}, "light", "drive8", "pulse"};
        case Kind::aria:
            return {"3/4", 84, 100, {"major", "minor", "harmonic"}, "", "root", "arp3"};
        case Kind::pentatonic:
            return {"4/4", 96,      120,       {"pentatonic", "minorpentatonic", "japanese"},
                    "",    "pedal", "ostinato"};
        case Kind::fugue:
            return {"4/4", 88, 104, {"harmonic", "minor", "major"}, "", "walking", "broken"};
        case Kind::nocturne:
            return {"6/8", 84, 100, {"minor", "major", "harmonic"}, "", "compound", "harp"};
        case Kind::chorale:
            return {"4/4", 66, 80, {"major", "minor", "major"}, "", "root", "block"};
        case Kind::miniature:
            return {"3/4", 96, 120, {"major", "minor", "lydian"}, "", "root", "alberti"};
        case Kind::concerto:
            return {"4/4", 120, 140, {"major", "minor", "major"}, "light", "octave8", "pulse"};
        case Kind::low_song:
            return {"4/4", 72, 84, {"minor", "phrygian", "dorian"}, "", "pedal", "pad"};
        case Kind::serenade:
            return {"3/4", 88, 104, {"major", "major", "minor"}, "", "arp", "arp3"};
        case Kind::rag:
            return {"4/4",   100,      120,    {"major", "minor", "mixolydian"},
                    "swing", "syncop", "sync", 30};
        default:
            return {"6/8", 100, 124, {"lydian", "major", "minor"}, "", "compound", "harp"};
    }
}

// Reads the display name by the enum's integer value, so the twenty names must stay in the order
// of Kind's enumerators.
std::string_view kind_name(Kind k) {
    constexpr std::array<std::string_view, 20> names = {"barcarolle",
                                                        "dance",
                                                        "lullaby",
                                                        "march",
                                                        "prayer",
                                                        "waltz",
                                                        "polka",
                                                        "song",
                                                        "overture",
                                                        "aria",
                                                        "pentatonic piece",
                                                        "fugue",
                                                        "nocturne",
                                                        "chorale",
                                                        "miniature",
                                                        "concerto movement",
                                                        "song for low voice",
                                                        "serenade",
                                                        "rag",
                                                        "showpiece"};
    return names[static_cast<std::size_t>(k)];
}

// Chord progressions of eight bars, in scale degrees 0..6 (a 7 after the number: a seventh chord).
constexpr std::array<std::string_view, 8> kMajorProgressions = {
    "0 3 4 0 5 1 47 0",  "0 5 3 47 0 5 1 47", "0 0 3 3 4 4 0 0",   "0 2 3 0 1 47 0 0",
    "0 3 0 47 5 3 47 0", "0 4 5 2 3 0 3 47",  "0 1 47 0 3 47 0 0", "0 57 1 47 2 5 1 47",
};
// Each string holds eight tokens, which progression() reads as one chord per bar. Every minor
// progression here starts and ends on degree 0.
constexpr std::array<std::string_view, 6> kMinorProgressions = {
    "0 3 47 0 5 3 47 0", "0 6 5 47 0 3 47 0", "0 3 0 47 2 5 47 0",
    "0 0 5 5 3 3 47 0",  "0 4 0 3 6 2 47 0",  "0 5 2 6 3 0 47 0",
};

// Triad quality of each degree of the major and minor scales ("", "m", "dim").
constexpr std::array<std::string_view, 7> kMajorQuality = {"", "m", "m", "", "", "m", "dim"};
// These tables are indexed by the degree digit, so progression strings may use only the digits 0
// to 6.
constexpr std::array<std::string_view, 7> kMinorQuality = {"m", "dim", "", "m", "", "", ""};
// Semitones above the tonic for each degree; chord() adds them to the tonic modulo 12.
constexpr std::array<int, 7> kMajorSteps = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinorSteps = {0, 2, 3, 5, 7, 8, 10};

// Decides which progression set, quality table and step table a mode uses. Modes not listed here,
// including "pentatonic" and "lydian", take the major ones.
bool minor_like(std::string_view mode) {
    return mode == "minor" || mode == "harmonic" || mode == "dorian" || mode == "phrygian" ||
           mode == "minorpentatonic" || mode == "japanese";
}

// Example: tonic 2 (D), major, degree 1 with a seventh gives root (2 + 2) % 12 = 4 and quality
// "m", so "Em7". Degree 6 with a seventh gives "C#dim", with no 7 added.
std::string chord(int tonic, bool minor, int degree, bool seventh) {
    const auto& steps = minor ? kMinorSteps : kMajorSteps;
    const int root = (tonic + steps[static_cast<std::size_t>(degree)]) % 12;
    std::string q(minor ? kMinorQuality[static_cast<std::size_t>(degree)]
                        : kMajorQuality[static_cast<std::size_t>(degree)]);
    // The dominant is major in both, and takes its seventh.
    if (degree == 4) q = "";
    std::string s = std::string(kNames[static_cast<std::size_t>(root)]) + q;
    if (seventh) s += q == "dim" ? "" : (q == "m" ? "7" : "7");
    return s;
}

// One Dice draw picks the progression and the rest is parsing. A digit followed directly by 7 is
// one token, so "47" is degree 4 with a seventh. Example: "0 3 4 0 5 1 47 0" in C major gives "C |
// F | G | C | Am | Dm | G7 | C".
std::string progression(Dice& d, int tonic, bool minor) {
    const std::string_view p = minor ? d.pick(kMinorProgressions) : d.pick(kMajorProgressions);
    std::string out;
    std::size_t i = 0;
    int bar = 0;
    while (i < p.size()) {
        if (p[i] == ' ') {
            ++i;
            continue;
        }
        const int degree = p[i] - '0';
        const bool seventh = i + 1 < p.size() && p[i + 1] == '7';
        i += seventh ? 2 : 1;
        // The bar counter only decides whether a separator goes before the chord.
        if (bar++ > 0) out += " | ";
        out += chord(tonic, minor, degree, seventh);
    }
    return out;
}

// The rhythms of a one-bar motif by metre, as lengths.
std::vector<std::string> rhythm(Dice& d, std::string_view meter) {
    // Each pattern fills exactly one bar of its metre. For example, {"4.", "8", "4", "4"} is 1.5 +
    // 0.5 + 1 + 1 = 4 quarters, and {"4.", "4", "8"} in the 6/8 set is 1.5 + 1 + 0.5 = 3 quarters.
    // The tables are built once, and each call returns a copy of one pattern.
    static const std::vector<std::vector<std::string>> four = {
        {"4", "4", "4", "4"}, {"4.", "8", "4", "4"}, {"8", "8", "4", "2"},
        {"2", "4", "4"},      {"4", "8", "8", "2"},  {"8", "8", "8", "8", "2"},
        {"4", "4", "2"},      {"4.", "8", "2"},      {"16", "16", "8", "4", "2"}};
    static const std::vector<std::vector<std::string>> three = {
        {"4", "4", "4"}, {"2", "4"}, {"4.", "8", "4"}, {"8", "8", "4", "4"}, {"4", "8", "8", "4"}};
    static const std::vector<std::vector<std::string>> two = {{"8", "8", "4"},
                                                              {"4", "4"},
                                                              {"8.", "16", "8", "8"},
                                                              {"16", "16", "8", "4"},
                                                              {"8", "16", "16", "4"}};
    static const std::vector<std::vector<std::string>> six = {
        {"4", "8", "4", "8"}, {"4.", "4", "8"}, {"8", "8", "8", "4."}, {"4", "8", "8", "8", "8"}};
    // Any metre other than 4/4, 3/4 and 2/4 uses the 6/8 set.
    const auto& set = meter == "4/4" ? four : meter == "3/4" ? three : meter == "2/4" ? two : six;
    return set[static_cast<std::size_t>(d.below(static_cast<int>(set.size())))];
}

// A motif of two bars: scale steps of at most a fourth, starting on a tone of the tonic chord.
std::string motif(Dice& d, int tonic, const std::vector<int>& scale, std::string_view meter) {
    // degree counts scale steps from the tonic and may go below zero or past the top of the scale.
    int degree = d.pick(std::array<int, 3>{0, 2, 4});
    const int n = static_cast<int>(scale.size());
    std::string out;
    for (int bar = 0; bar < 2; ++bar) {
        if (bar > 0) out += " | ";
        const std::vector<std::string> r = rhythm(d, meter);
        for (std::size_t i = 0; i < r.size(); ++i) {
            // A step is drawn for every note, even the first, but only notes after the very first
            // apply it; the first note of bar two also moves. The list favours single steps and
            // allows a repeated note (0).
            const int step = d.pick(std::array<int, 9>{-2, -1, -1, 1, 1, 2, 3, -3, 0});
            if (i > 0 || bar > 0) degree += step;
            // Clamps degree to the range -n + 1 to 2n - 1; with a seven-note scale that is -6 to
            // 13.
            degree = std::max(-n + 1, std::min(2 * n - 1, degree));
            const int octave = degree < 0 ? -1 : degree / n;
            // The wrapped index keeps negative degrees inside the scale: degree -1 with n = 7
            // gives index 6. Example in C major: degree 4 is g, and a step of +3 gives degree 7,
            // index 0, so c. Each note is written as its name followed by its length, as "g4 c2".
            const int pc =
                (tonic + scale[static_cast<std::size_t>(((degree % n) + n) % n)] + 12 * 4) % 12;
            (void)octave;
            if (i > 0 || bar > 0) out += ' ';
            out += kNoteNames[static_cast<std::size_t>(pc)];
            out += r[i];
        }
    }
    return out;
}

// The parts of an arrangement: name role program volume pan style.
struct PartLine {
    // name and role are written into the part line as they stand; program, volume and pan become
    // program=, vol= and pan=.
    std::string_view name, role;
    int program, volume, pan;
    std::string_view style;  // "" for the piece's own; "-" for none
};

// Parts are written in the order listed. court_night, and any arrangement without its own case,
// share the last list. A style left empty here is filled in jukebox_piece_text from the piece's
// Character.
std::vector<PartLine> arrangement_parts(Arrangement a) {
    switch (a) {
        case Arrangement::court:
            return {
                {"violins", "melody", 40, 104, 56, ""}, {"flute", "counter", 73, 70, 80, "thirds"},
                {"strings", "chords", 48, 72, 40, ""},  {"horns", "counter", 60, 54, 88, "sustain"},
                {"basses", "bass", 43, 92, 64, ""},     {"drums", "drums", 0, 60, 64, ""}};
        case Arrangement::elves:
            return {{"recorder", "melody", 74, 100, 60, ""},
                    {"harp", "chords", 46, 76, 40, "harp"},
                    {"pizzicato", "bass", 45, 88, 64, ""},
                    {"flute", "counter", 73, 64, 88, "answer"},
                    {"glock", "texture", 9, 48, 80, "sparkle"}};
        case Arrangement::conducted:
            return {
                {"strings", "melody", 48, 104, 56, ""},   {"oboe", "counter", 68, 72, 80, "sixths"},
                {"brass", "chords", 61, 70, 40, "block"}, {"timpani", "bass", 47, 70, 64, "root"},
                {"basses", "bass", 43, 88, 64, ""},       {"drums", "drums", 0, 64, 64, ""}};
        case Arrangement::singer:
            return {{"voice", "melody", 53, 108, 64, ""},
                    {"piano", "chords", 0, 74, 44, ""},
                    {"strings", "counter", 49, 60, 84, "pad"},
                    {"bass", "bass", 32, 86, 64, ""}};
        case Arrangement::band:
            return {{"guitar", "melody", 29, 100, 60, ""},
                    {"rhythm", "chords", 30, 72, 40, "strum"},
                    {"bass", "bass", 33, 96, 64, "drive8"},
                    {"drums", "drums", 0, 90, 64, "rock"}};
        case Arrangement::home_piano:
            return {{"right", "melody", 0, 100, 70, ""},
                    {"left", "chords", 0, 76, 58, ""},
                    {"low", "bass", 0, 80, 54, "root"}};
        case Arrangement::harp:
            return {{"harp", "melody", 46, 104, 64, ""},
                    {"harp2", "chords", 46, 74, 50, "harp"},
                    {"harp3", "bass", 46, 84, 64, "root"}};
        case Arrangement::arcade:
            return {{"square", "melody", 80, 96, 64, ""},
                    {"saw", "chords", 81, 58, 40, "arp16"},
                    {"synthbass", "bass", 38, 96, 64, "octave8"},
                    {"drums", "drums", 0, 80, 64, "techno"}};
        case Arrangement::idol:
            return {{"voice", "melody", 54, 104, 64, ""},
                    {"synth", "chords", 88, 66, 44, "offbeat"},
                    {"bass", "bass", 33, 90, 64, "bounce"},
                    {"drums", "drums", 0, 80, 64, "pop"}};
        case Arrangement::court_night:
        default:
            return {{"clarinet", "melody", 71, 100, 60, ""},
                    {"strings", "chords", 48, 70, 40, "pad"},
                    {"cello", "counter", 42, 64, 80, "sixths"},
                    {"basses", "bass", 43, 84, 64, ""}};
    }
}

// Everything decided for one title. section_ids, chords and motifs run in parallel, with one entry
// per section. form lists section ids in playing order and may repeat them.
struct TitlePlan {
    Kind kind;
    Character ch;
    std::string mode;
    int tonic;
    int tempo;
    std::vector<std::string> form;
    std::string form_name;
    std::vector<std::string> section_ids;
    std::vector<std::string> chords, motifs;
    std::uint64_t seed;
};

// Draws in a fixed order: mode, tonic, tempo, the form, then a progression followed by a motif for
// each section. A fugue takes binary form without a draw, which shifts its later draws. seed is
// not drawn but derived from the title alone, and is written out for the composer.
TitlePlan plan_of(int title) {
    const extras::TrackTitle& t = extras::kTrackTitleTable[static_cast<std::size_t>(title)];
    // Each title's Dice starts from its own number, so plans differ between titles but never
    // between runs.
    Dice d(0x7E1A0000ull + static_cast<std::uint64_t>(title) * 7919u);
    TitlePlan p;
    p.kind = kind_of(t);
    p.ch = character(p.kind);
    p.mode = std::string(d.pick(p.ch.modes));
    p.tonic = d.below(12);
    p.tempo = d.between(p.ch.tempo_lo, p.ch.tempo_hi);
    p.seed = 1000 + static_cast<std::uint64_t>(title) * 37u;
    struct Form {
        std::string_view name;
        std::array<std::string_view, 5> order;
        int sections;
    };
    constexpr std::array<Form, 5> forms = {{
        {"ternary (ABA)", {"A", "B", "A", "", ""}, 2},
        {"song form (AABA)", {"A", "A", "B", "A", ""}, 2},
        {"rondo (ABACA)", {"A", "B", "A", "C", "A"}, 3},
        {"arch (ABCA)", {"A", "B", "C", "A", ""}, 3},
        {"binary (AB AB)", {"A", "B", "A", "B", ""}, 2},
    }};
    // Marches, dances and polkas choose between rondo and binary, fugues always take binary, and
    // other kinds may take any of the five forms.
    const Form& f = p.kind == Kind::march || p.kind == Kind::dance || p.kind == Kind::polka
                        ? forms[static_cast<std::size_t>(d.pick(std::array<int, 2>{2, 4}))]
                    : p.kind == Kind::fugue ? forms[4]
                                            : forms[static_cast<std::size_t>(d.below(5))];
    // A piece stays under a minute and three quarters: a long form at a slow tempo takes the
    // three-part one.
    const Form* chosen = &f;
    // Length of a bar in quarter notes; 6/8 counts as three.
    const int quarters = p.ch.meter == "4/4" ? 4 : p.ch.meter == "2/4" ? 2 : 3;
    auto seconds = [&](const Form& x) {
        int n = 0;
        for (std::string_view s : x.order) n += s.empty() ? 0 : 1;
        // Each section counts as eight bars, plus two bars for the ending. Example: rondo, with
        // five sections, in 4/4 at 84 gives (40 + 2) × 4 × 60 / 84 = 120 seconds, which is over
        // 105, so the plan falls back. The same form in 2/4 at 120 gives 42 seconds and stays.
        return (8 * n + 2) * quarters * 60.0 / p.tempo;
    };
    // The fallback is always ternary, whatever form was drawn, and it brings that form's two
    // sections.
    if (seconds(*chosen) > 105) chosen = &forms[0];
    p.form_name = std::string(chosen->name);
    for (std::string_view s : chosen->order) {
        if (!s.empty()) p.form.emplace_back(s);
    }
    // minor decides the progression tables. The five-note modes keep their own scale for motifs,
    // but their chords use the minor progressions, or the major ones for "pentatonic".
    const bool minor = minor_like(p.mode);
    std::vector<int> scale;
    if (p.mode == "pentatonic") {
        scale = {0, 2, 4, 7, 9};
    } else if (p.mode == "minorpentatonic") {
        scale = {0, 3, 5, 7, 10};
    } else if (p.mode == "japanese") {
        scale = {0, 1, 5, 7, 8};
    } else if (minor) {
        scale = {kMinorSteps.begin(), kMinorSteps.end()};
    } else {
        scale = {kMajorSteps.begin(), kMajorSteps.end()};
    }
    const std::array<std::string, 3> ids = {"A", "B", "C"};
    for (int i = 0; i < chosen->sections; ++i) {
        p.section_ids.push_back(ids[static_cast<std::size_t>(i)]);
        // B moves to the relative key's side: its progression starts away from the tonic.
        const int shift = i == 0 ? 0 : (minor ? 3 : (i == 1 ? 7 : 9));
        // From a minor home, B is set major and C stays minor; from a major home, C is set minor.
        const bool sec_minor = i == 2 && !minor ? true : minor && i == 1 ? false : minor;
        const int tonic = (p.tonic + shift) % 12;
        // progression() draws before motif(), so swapping these two lines would change every
        // piece.
        p.chords.push_back(progression(d, tonic, sec_minor));
        p.motifs.push_back(motif(d, tonic, scale, p.ch.meter));
    }
    return p;
}

// Example: tonic 2 and mode "major" give "D major".
std::string key_text(const TitlePlan& p) {
    return std::string(kNames[static_cast<std::size_t>(p.tonic)]) + " " + p.mode;
}

}  // namespace

// Summarises the plan: kind and form names such as "march, rondo (ABACA)", the key text, the
// metre, and the planned tempo before any change for the take.
JukeboxPlan jukebox_plan(int title) {
    const TitlePlan p = plan_of(title);
    return {std::string(kind_name(p.kind)) + ", " + p.form_name, key_text(p),
            std::string(p.ch.meter), p.tempo};
}

// The recording selects the title, take and arrangement, but the plan comes from the title alone.
// So every recording of one title shares its key, form, chords and motifs.
std::string jukebox_piece_text(int entry) {
    const extras::Recording& r = extras::kRecordings[static_cast<std::size_t>(entry)];
    const TitlePlan p = plan_of(r.title);
    // Entries count from zero and names from one: entry 0 becomes quiz1.
    const std::string name = "quiz" + std::to_string(entry + 1);
    std::string s;
    s += "piece " + name + "\n";
    s += "file midi\\" + name + ".\n";
    s += "title " + std::string(extras::kTrackTitleTable[static_cast<std::size_t>(r.title)].title) +
         "\n";
    // A later recording takes its own tempo a little apart from the first.
    const int tempo = p.tempo + (r.take == 0 ? 0 : (r.take == 1 ? -6 : 8));
    s += "tempo " + std::to_string(tempo) + "\n";
    s += "meter " + std::string(p.ch.meter) + "\n";
    s += "key " + key_text(p) + "\n";
    s += "play once\n";
    s += "seed " + std::to_string(p.seed) + "\n";
    // A band arrangement swings even when the kind does not, at 15 unless the kind has its own
    // amount. A 6/8 piece never gets a swing line.
    const bool swung = p.ch.swing > 0 || r.arrangement == Arrangement::band;
    if (swung && p.ch.meter != "6/8")
        s += "swing " + std::to_string(p.ch.swing > 0 ? p.ch.swing : 15) + "\n";
    for (const PartLine& part : arrangement_parts(r.arrangement)) {
        std::string style(part.style);
        if (part.role == std::string_view("drums")) {
            // Drums only where the piece has a groove, in its own metre.
            if (p.ch.drums.empty() && style.empty()) continue;
            const std::string groove = style.empty() ? std::string(p.ch.drums) : style;
            // 4/4 accepts any groove, while other metres accept only the ones listed. Example: the
            // band's rock groove on a waltz is replaced by the waltz's own groove, and on a
            // lullaby, which has none, the drum part is left out.
            const bool known = (p.ch.meter == "4/4") ||
                               (p.ch.meter == "3/4" && (groove == "waltz" || groove == "light" ||
                                                        groove == "minuet" || groove == "march")) ||
                               (p.ch.meter == "2/4" && (groove == "light" || groove == "march")) ||
                               (p.ch.meter == "6/8" && (groove == "jig" || groove == "light"));
            if (!known) {
                if (p.ch.drums.empty()) continue;
                style = std::string(p.ch.drums);
            } else {
                style = groove;
            }
        } else if (style.empty()) {
            // Only bass and chords parts inherit a style. Melody, counter and texture parts
            // without one get no style= field.
            if (part.role == std::string_view("bass")) style = std::string(p.ch.bass);
            if (part.role == std::string_view("chords")) style = std::string(p.ch.chords);
        }
        s += "part " + std::string(part.name) + " " + std::string(part.role) +
             " program=" + std::to_string(part.program) + " vol=" + std::to_string(part.volume) +
             " pan=" + std::to_string(part.pan);
        if (!style.empty()) s += " style=" + style;
        s += "\n";
    }
    // Writes one block per planned section, in the order A, B, C; the form line that follows
    // refers to these ids.
    for (std::size_t i = 0; i < p.section_ids.size(); ++i) {
        s += "section " + p.section_ids[i] + "\n";
        s += "chords " + p.chords[i] + "\n";
        s += "motif " + p.motifs[i] + "\n";
    }
    s += "form";
    for (const std::string& f : p.form) s += " " + f;
    s += "\nending 2 rit\n";
    return s;
}

}  // namespace soundbuild::music
