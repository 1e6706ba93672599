/*
 * Turns a PieceSpec into a Song. run lays the form's sections end to end, turns each section's
 * chord bars into spans, and makes one lead melody per section: either written notes repeated, or
 * a motif developed through a phrase plan and fitted to the chords. It then builds each part's
 * track from its role and style, and last applies swing and clamps pitches. A Composer holds the
 * spec, its metre and its scale for one call, and melody_cache_ lets a section that recurs in the
 * form reuse its melody. Every random choice comes from a Rand seeded by the piece seed and a
 * section id or part name, so one spec always gives the same song.
 */
#include "music/composer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>

namespace soundbuild::music {

namespace {

using Tick = std::int64_t;

// A deterministic source of random numbers; each developed melody and each part makes its own from
// a fixed seed.
class Rand {
  public:
    explicit Rand(std::uint64_t seed) : e_(seed) {}
    // Takes the top 53 bits of a draw and scales them into [0, 1).
    double u() { return static_cast<double>(e_() >> 11) * 0x1.0p-53; }
    // Returns 0 to n - 1, and 0 for any n of 0 or less.
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(u() * n); }
    // Returns -a to a inclusive: jitter(4) is below(9) - 4.
    int jitter(int a) { return below(2 * a + 1) - a; }
    bool chance(double p) { return u() < p; }

  private:
    std::mt19937_64 e_;
};

// The 64-bit FNV-1a hash of the bytes, used to mix a section id or a part name into a seed.
std::uint64_t hash_of(const std::string& s, std::uint64_t h = 0xcbf29ce484222325ull) {
    for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    return h;
}

// Gives the pitch class of any integer, negatives included: -1 gives 11, and 14 gives 2.
int mod12(int v) {
    return ((v % 12) + 12) % 12;
}

// Tick lengths for one metre; meter_of replaces the defaults.
struct Meter {
    int num = 4, den = 4;
    Tick bar = 1920, beat = 480, eighth = 240;
    bool compound = false;
    Tick strong = 960;  // the distance between strong positions
    std::string name;
};

// The bar is num * kPpq * 4 / den ticks, so 3/4 is three quarters and 6/8 is 3 * kPpq. Only den 8
// with num 6, 9, 12, and so on is compound, with a dotted-quarter beat; 3/8 is not. Strong
// positions fall on every beat in compound time, on each half bar when num is 4, and otherwise
// only at the bar line, as in 3/4 and 2/4. The eighth is kPpq / 2 whatever the denominator.
Meter meter_of(const PieceSpec& p) {
    Meter m;
    m.num = p.meter_num;
    m.den = p.meter_den;
    m.bar = static_cast<Tick>(m.num) * kPpq * 4 / m.den;
    m.compound = m.den == 8 && m.num % 3 == 0 && m.num >= 6;
    m.beat = m.compound ? kPpq * 3 / 2 : static_cast<Tick>(kPpq) * 4 / m.den;
    m.eighth = kPpq / 2;
    if (m.compound) {
        m.strong = m.beat;
    } else if (m.num == 4) {
        m.strong = m.bar / 2;
    } else {
        m.strong = m.bar;
    }
    // The name is joined to a style to find a groove, for example "jig 6/8".
    m.name = std::to_string(m.num) + "/" + std::to_string(m.den);
    return m;
}

// A chord that sounds from start up to, but not including, end.
struct Span {
    Tick start = 0, end = 0;
    Chord chord;
};

// A tick before the first span gets the first span, and any other tick outside every span gets the
// last. spans must not be empty; spans_of fails rather than return none.
const Span& span_at(const std::vector<Span>& spans, Tick t) {
    for (const Span& s : spans) {
        if (t >= s.start && t < s.end) return s;
    }
    return t < spans.front().start ? spans.front() : spans.back();
}

// ---- Drum grooves ------------------------------------------------------------------------------

struct DrumLine {
    int note;
    const char* pattern;  // one character a step: X accent, x hit, o soft, . rest
};

struct Groove {
    std::vector<DrumLine> lines;
    bool crash = true;  // a crash where a section starts
    bool fill = true;   // a fill where a section ends
};

// Grooves by style and metre. Steps are sixteenths (12 to a bar of 3/4 or 6/8, 16 of 4/4).
const std::map<std::string, Groove>& grooves() {
    // Keys are "style metre". Steps are sixteenths, m_.bar / (kPpq / 4) to a bar: 16 in 4/4, 12 in
    // 3/4 and 6/8, and 8 in 2/4. A pattern shorter than the bar repeats. Entries that give no
    // flags keep crash and fill on.
    static const std::map<std::string, Groove> table = {
        {"rock 4/4",
         {{{36, "X.....x.X.x....."}, {38, "....X.......X..."}, {42, "x.x.x.x.x.x.x.x."}}}},
        {"pop 4/4",
         {{{36, "X......xX.x....."}, {38, "....X.......X..."}, {42, "x.o.x.o.x.o.x.o."}}}},
        {"light 4/4",
         {{{36, "x.......x......."}, {37, "....o.......o..."}, {82, "o.x.o.x.o.x.o.x."}},
          false,
          false}},
        {"ballad 4/4",
         {{{36, "X.......x..x...."}, {37, "....x.......x..."}, {42, "o.o.o.o.o.o.o.o."}},
          false,
          true}},
        {"march 4/4",
         {{{36, "X.......X......."}, {38, "x.oox.o.x.oox.x."}, {42, "x...x...x...x..."}}}},
        {"battle 4/4",
         {{{36, "X.x...x.X.x...x."}, {38, "....X.......X..o"}, {42, "x.x.x.x.x.x.x.x."}}}},
        {"boss 4/4",
         {{{36, "X.x.X.x.X.x.X.xx"}, {38, "....X.......X..."}, {51, "x.x.x.x.x.x.x.x."}}}},
        {"funk 4/4",
         {{{36, "X..x..x...x..x.."}, {38, "....X..o.o..X..o"}, {42, "xoxoxoxoxoxoxoxo"}}}},
        {"techno 4/4",
         {{{36, "X...X...X...X..."},
           {39, "....X.......X..."},
           {42, "x...x...x...x..."},
           {46, "..x...x...x...x."}}}},
        {"bossa 4/4",
         {{{36, "X..xX..xX..xX..x"}, {37, "x..x..x...x..x.."}, {82, "oxoxoxoxoxoxoxox"}},
          false,
          false}},
        {"tribal 4/4",
         {{{41, "X..x..x.X..x..x."},
           {48, "..x...x...x.x.x."},
           {63, "x.xx.x.x..x.x.xx"},
           {70, "o.o.o.o.o.o.o.o."}},
          false,
          true}},
        {"sneak 4/4",
         {{{36, "x.........x....."}, {37, "....o.......o..o"}, {42, "o.o.o.o.o.o.o.o."}},
          false,
          false}},
        {"swing 4/4",
         {{{51, "X...x.x.X...x.x."}, {44, "....x.......x..."}, {36, "o...o...o...o..."}},
          false,
          false}},
        {"shuffle 4/4",
         {{{36, "X.....x.X......."}, {38, "....X.......X..."}, {42, "x.xxx.xxx.xxx.xx"}}}},
        {"industrial 4/4",
         {{{36, "X..X..X.X..X..X."},
           {38, "....X.......X..."},
           {56, "..x...x...x...x."},
           {39, "....x.......x..."}}}},
        {"clock 4/4", {{{76, "x...x...x...x..."}, {77, "..o...o...o...o."}}, false, false}},
        {"maqsum 4/4",
         {{{64, "X.......X......."}, {60, "..x...x.....x..."}, {54, "o.o.o.o.o.o.o.o."}},
          false,
          true}},
        {"taiko 4/4",
         {{{41, "X...x.x.X...x.xx"}, {36, "X.......X......."}, {75, "....x.......x..."}},
          true,
          true}},
        {"heart 4/4", {{{36, "X..x............"}}, false, false}},
        {"roll 4/4", {{{38, "oooooooooooooooo"}, {36, "X..............."}}, true, false}},
        {"waltz 3/4", {{{36, "X..........."}, {42, "....x...x..."}}, false, true}},
        {"light 3/4", {{{36, "x..........."}, {82, "....o...o..."}}, false, false}},
        {"minuet 3/4", {{{81, "x..........."}, {75, "....o...o..."}}, false, false}},
        {"march 3/4", {{{36, "X..........."}, {38, "....x.o.x.o."}}, true, true}},
        {"battle 3/4", {{{36, "X.x...x...x."}, {38, "....X.....X."}, {42, "x.x.x.x.x.x."}}}},
        {"boss 3/4", {{{36, "X.xxX.x.X.x."}, {38, "....X.....X."}, {51, "x.x.x.x.x.x."}}}},
        {"clock 3/4", {{{76, "x...x...x..."}, {77, "..o...o...o."}}, false, false}},
        {"jig 6/8", {{{36, "X.....x....."}, {38, "......X....."}, {42, "x.x.x.x.x.x."}}}},
        {"light 6/8", {{{36, "x.....x....."}, {82, "o.x.x.o.x.x."}}, false, false}},
        {"tribal 6/8",
         {{{41, "X....xX....."}, {63, "x.xx.xx.x.x."}, {70, "o.o.o.o.o.o."}}, false, true}},
        {"battle 6/8", {{{36, "X.x...X.x..."}, {38, "......X....."}, {42, "x.x.x.x.x.x."}}}},
        {"light 2/4", {{{36, "x......."}, {82, "o.x.o.x."}}, false, false}},
        {"march 2/4", {{{36, "X...X..."}, {38, "x.oox.x."}}}},
        {"battle 2/4", {{{36, "X.x.X.x."}, {38, "....X..."}, {42, "x.x.x.x."}}}},
    };
    return table;
}

// Returns null when the style has no pattern in this metre, for example funk in 3/4; run reports
// that as an error for a drum part that names a style.
const Groove* groove_for(const std::string& style, const Meter& m) {
    const auto it = grooves().find(style + " " + m.name);
    return it == grooves().end() ? nullptr : &it->second;
}

// ---- Voicing ----------------------------------------------------------------------------------

// Up to four tones of a chord (a ninth chord drops its fifth).
std::vector<int> chord_classes(const Chord& c) {
    // With more than four tones, the interval 7 is dropped. For example, tones {0, 4, 7, 10, 14}
    // on root 0 give the classes {0, 4, 10, 2}.
    std::vector<int> t = c.tones;
    if (t.size() > 4) t.erase(std::remove(t.begin(), t.end(), 7), t.end());
    std::vector<int> out;
    for (int v : t) out.push_back(mod12(c.root + v));
    return out;
}

// A close voicing of the chord with its lowest note near `centre`, moving as little as it can
// from `previous`.
std::vector<int> voice_chord(const Chord& c, int centre, const std::vector<int>& previous) {
    // Tries each chord tone as the lowest note, at every base of its class from centre - 9 to
    // centre + 5, and stacks the other tones each at the next pitch above. The cost is the total
    // movement when the previous voicing has as many notes; otherwise twice the move of the lowest
    // note; otherwise the distance from centre; plus 0.3 times the distance from centre in every
    // case. The first of equal costs wins. For example, C major with centre 60 and nothing before
    // gives 60, 64, 67 at cost 0.
    const std::vector<int> classes = chord_classes(c);
    std::vector<int> best;
    double best_score = 1e9;
    for (std::size_t inv = 0; inv < classes.size(); ++inv) {
        for (int base = centre - 9; base <= centre + 5; ++base) {
            if (mod12(base) != classes[inv]) continue;
            std::vector<int> v = {base};
            for (std::size_t k = 1; k < classes.size(); ++k) {
                int p = v.back() + 1;
                while (mod12(p) != classes[(inv + k) % classes.size()]) ++p;
                v.push_back(p);
            }
            double score = 0;
            if (previous.size() == v.size()) {
                for (std::size_t k = 0; k < v.size(); ++k) score += std::abs(v[k] - previous[k]);
            } else if (!previous.empty()) {
                score = std::abs(v.front() - previous.front()) * 2.0;
            } else {
                score = std::abs(v.front() - centre);
            }
            score += std::abs(v.front() - centre) * 0.3;
            if (score < best_score) {
                best_score = score;
                best = v;
            }
        }
    }
    return best;
}

// The pitch of class pc nearest to near.
int place(int pc, int near) {
    int best = near;
    int best_d = 99;
    for (int p = near - 6; p <= near + 6; ++p) {
        if (mod12(p) == mod12(pc) && std::abs(p - near) < best_d) {
            best = p;
            best_d = std::abs(p - near);
        }
    }
    return best;
}

// ---- The composer -------------------------------------------------------------------------------

struct Cell {
    // A motif note given as a scale degree: idx counts scale steps, alt is the chromatic offset
    // that index_of reports, and start and length are ticks from the motif's start.
    Tick start = 0, length = 0;
    int idx = 0, alt = 0;
    bool rest = false;
};

// What one unit of a phrase does with the motif; develop realises each kind.
enum class Unit { original, varied, sequence, sequence_varied, development, half_cadence, cadence };

// Returns a plan of n units that always ends in a cadence. Counts without a fixed plan cycle
// through original, sequence, varied and development, and from 6 units on put a half cadence at
// unit n / 2 - 1. For example, n = 7 gives original, sequence, half cadence, development,
// original, sequence, cadence.
std::vector<Unit> phrase_plan(int n) {
    using U = Unit;
    switch (n) {
        case 1:
            return {U::cadence};
        case 2:
            return {U::original, U::cadence};
        case 3:
            return {U::original, U::sequence, U::cadence};
        case 4:
            return {U::original, U::sequence, U::development, U::cadence};
        case 5:
            return {U::original, U::sequence, U::development, U::sequence_varied, U::cadence};
        case 6:
            return {U::original, U::sequence,    U::half_cadence,
                    U::varied,   U::development, U::cadence};
        case 8:
            return {U::original, U::sequence,        U::varied,      U::half_cadence,
                    U::original, U::sequence_varied, U::development, U::cadence};
        default: {
            std::vector<U> out;
            const U cycle[4] = {U::original, U::sequence, U::varied, U::development};
            for (int i = 0; i < n - 1; ++i) out.push_back(cycle[i % 4]);
            if (n >= 6) out[static_cast<std::size_t>(n / 2 - 1)] = U::half_cadence;
            out.push_back(U::cadence);
            return out;
        }
    }
}

// Keeps a reference to the spec, which must outlive the Composer. An unknown mode leaves an empty
// Scale here; run checks the mode first and fails before that scale is used.
class Composer {
  public:
    Composer(const PieceSpec& p) : p_(p), m_(meter_of(p)) {
        scale_ = make_scale(p.tonic, p.mode).value_or(Scale{});
    }

    bool run(Song& song, std::string& error);

  private:
    // A section as laid out in the song: its spec, its start tick, its bar count and its chords in
    // absolute ticks.
    struct Placed {
        const SectionSpec* spec;
        Tick start;
        int bars;
        std::vector<Span> spans;  // absolute
    };

    bool spans_of(const SectionSpec& s, std::vector<Span>& out, std::string& error) const;
    bool lead_melody(const SectionSpec& s, const std::vector<Span>& spans, int bars,
                     std::vector<NoteEvent>& out, std::string& error);
    std::vector<NoteEvent> develop(const std::vector<Cell>& motif, Tick unit,
                                   const std::vector<Span>& spans, int bars, Rand& r) const;
    void fit_to_chords(std::vector<NoteEvent>& notes, const std::vector<Span>& spans) const;

    void counter(const PartSpec& part, const std::string& style, const Placed& sec,
                 const std::vector<NoteEvent>& lead, double dyn, Track& t, Rand& r) const;
    void accompany(const PartSpec& part, const std::string& style, const Placed& sec, double dyn,
                   Track& t, Rand& r, std::vector<int>& voicing) const;
    void bass(const PartSpec& part, const std::string& style, const Placed& sec, double dyn,
              Track& t, Rand& r, int& last) const;
    void drums(const PartSpec& part, const std::string& style, const Placed& sec, double dyn,
               bool last_section, Track& t, Rand& r) const;
    void texture(const PartSpec& part, const std::string& style, const Placed& sec, double dyn,
                 Track& t, Rand& r) const;

    // Starts from the part's base velocity. It adds the accent at the bar line and half the accent
    // on other strong positions, subtracts half between beats, and leaves a plain beat unchanged.
    // The result is scaled by dyn, jittered by up to 4 and clamped to 20..127. Sections start on
    // bar lines, so at may be absolute or section-relative. For example, velocity 80 with dyn 1 on
    // beat 3 of 4/4 (a strong half bar) gives 84 ± 4.
    int velocity(const PartSpec& part, Tick at, double dyn, Rand& r, int accent = 8) const {
        const Tick pos = at % m_.bar;
        int v = part.velocity;
        if (pos == 0) {
            v += accent;
        } else if (pos % m_.strong == 0) {
            v += accent / 2;
        } else if (pos % m_.beat != 0) {
            v -= accent / 2;
        }
        v = static_cast<int>(std::lround(v * dyn)) + r.jitter(4);
        return std::clamp(v, 20, 127);
    }

    const PieceSpec& p_;
    Meter m_;
    Scale scale_;
    std::map<std::string, std::vector<NoteEvent>> melody_cache_;  // by section, from its start
    SectionSpec ending_spec_;  // the closing chord of a piece that plays once
};

// Splits each bar evenly among its symbols; the last symbol runs to the bar line, so any rounding
// leftover goes to it. A "-" stretches the previous chord, even across a bar line. For example, a
// 4/4 bar of C, -, G gives C the first two thirds and G the last third. Ticks are relative to the
// section, and spans are appended to out.
bool Composer::spans_of(const SectionSpec& s, std::vector<Span>& out, std::string& error) const {
    Tick t = 0;
    for (const auto& bar : s.bars) {
        const Tick share = m_.bar / static_cast<Tick>(bar.size());
        for (std::size_t i = 0; i < bar.size(); ++i) {
            const Tick end =
                i + 1 == bar.size() ? t - static_cast<Tick>(i) * share + m_.bar : t + share;
            if (bar[i] == "-") {
                if (out.empty()) {
                    error = "section " + s.id + " starts with '-'";
                    return false;
                }
                out.back().end = end;
            } else {
                auto c = parse_chord(bar[i]);
                if (!c) {
                    error = "chord " + bar[i];
                    return false;
                }
                // The section's transposition is wrapped back to a pitch class, so shifts such as
                // 12 or -1 stay in range.
                c->root = mod12(c->root + s.transpose);
                c->bass = mod12(c->bass + s.transpose);
                out.push_back({t, end, *c});
            }
            t = end;
        }
    }
    if (out.empty()) {
        error = "section " + s.id + " has no chords";
        return false;
    }
    return true;
}

// A note counts as strong when it falls on a strong position, starts with its chord, or lasts at
// least two beats. A strong note of at least an eighth that is not a chord tone moves to the
// nearest chord tone, and nearest is told whether the melody rose into it. Any other note outside
// both the scale and the chord is moved onto the scale through its degree index.
void Composer::fit_to_chords(std::vector<NoteEvent>& notes, const std::vector<Span>& spans) const {
    for (std::size_t i = 0; i < notes.size(); ++i) {
        NoteEvent& n = notes[i];
        const Span& sp = span_at(spans, n.start);
        const Tick pos = n.start % m_.bar;
        const bool strong = pos % m_.strong == 0 || n.start == sp.start || n.length >= m_.beat * 2;
        if (strong && n.length >= m_.eighth && !sp.chord.has(n.pitch)) {
            const bool down = i > 0 && notes[i - 1].pitch < n.pitch;
            n.pitch = sp.chord.nearest(n.pitch, down);
        } else if (!scale_.contains(n.pitch) && !sp.chord.has(n.pitch)) {
            n.pitch = scale_.pitch(scale_.index_of(n.pitch));
        }
    }
}

// Splits the section into units of the motif's length in whole bars and realises the phrase plan.
// n is bars / unit bars, at least 1, and the last unit takes any bars left over; for example, a
// two-bar unit in nine bars gives four units, the last three bars long. prev carries the last
// pitch from unit to unit.
std::vector<NoteEvent> Composer::develop(const std::vector<Cell>& motif, Tick unit,
                                         const std::vector<Span>& spans, int bars, Rand& r) const {
    const int unit_bars = static_cast<int>(unit / m_.bar);
    const int n = std::max(1, bars / unit_bars);
    const std::vector<Unit> plan = phrase_plan(n);
    const int size = scale_.size();
    std::vector<NoteEvent> out;
    int prev = 72;
    for (const Cell& c : motif) {
        if (!c.rest) {
            prev = scale_.pitch(c.idx) + c.alt;
            break;
        }
    }
    // The motif's first sounding degree, or 7 when the motif is all rests.
    const int first_idx = [&] {
        for (const Cell& c : motif) {
            if (!c.rest) return c.idx;
        }
        return 7;
    }();

    // Velocity is left at 0 here; run sets it per part when it copies the lead.
    auto realize = [&](const std::vector<Cell>& cells, int shift, Tick at) {
        std::vector<NoteEvent> notes;
        for (const Cell& c : cells) {
            if (c.rest || c.length <= 0) continue;
            notes.push_back({at + c.start, c.length, scale_.pitch(c.idx + shift) + c.alt, 0});
        }
        return notes;
    };
    // The smallest shift that puts the motif's first note on the chord at `at`.
    auto home_shift = [&](Tick at) {
        const Chord& ch = span_at(spans, at).chord;
        for (int s : {0, 1, -1, 2, -2}) {
            if (ch.has(scale_.pitch(first_idx + s))) return s;
        }
        return 0;
    };
    // The degree of the chord's root, taken in the octave starting at 60.
    auto root_idx = [&](const Chord& c) { return scale_.index_of(60 + c.root); };
    // Splits in half the motif's longest sounding note of at least two eighths, taking the first
    // one on a tie. The second half moves one degree up or down at random and drops its
    // alteration. The new cell follows the old one, so cells keep their order. With no such note
    // the motif is returned unchanged.
    auto varied = [&](std::vector<Cell> cells) {
        std::size_t longest = cells.size();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (cells[i].rest || cells[i].length < 2 * m_.eighth) continue;
            if (longest == cells.size() || cells[i].length > cells[longest].length) longest = i;
        }
        if (longest == cells.size()) return cells;
        Cell second = cells[longest];
        const Tick half = cells[longest].length / 2;
        cells[longest].length = half;
        second.start += half;
        second.length -= half;
        second.idx += r.chance(0.5) ? 1 : -1;
        second.alt = 0;
        cells.insert(cells.begin() + static_cast<long>(longest) + 1, second);
        return cells;
    };

    for (int u = 0; u < n; ++u) {
        const Tick at = static_cast<Tick>(u) * unit;
        const bool last_unit = u == n - 1;
        // A last unit also takes any bars left over.
        const Tick this_unit = last_unit ? static_cast<Tick>(bars) * m_.bar - at : unit;
        std::vector<NoteEvent> notes;
        const Unit kind = plan[static_cast<std::size_t>(u)];
        switch (kind) {
            case Unit::original:
                notes = realize(motif, home_shift(at), at);
                break;
            case Unit::varied:
                notes = realize(varied(motif), home_shift(at), at);
                break;
            case Unit::sequence:
            case Unit::sequence_varied: {
                // The degree distance from the section's first chord root to this unit's chord
                // root, wrapped to about half a scale either way, so with seven degrees a distance
                // of 4 becomes -3. A distance of 0 becomes 2, so a sequence never repeats the
                // motif at the same height.
                int d = root_idx(span_at(spans, at).chord) - root_idx(span_at(spans, 0).chord);
                d = ((d % size) + size) % size;
                if (d > size / 2) d -= size;
                if (d == 0) d = 2;
                notes = realize(kind == Unit::sequence ? motif : varied(motif), d, at);
                break;
            }
            case Unit::development: {
                const Chord& ch = span_at(spans, at).chord;
                // Starts from the chord tone nearest to where the last unit ended.
                const int start = scale_.index_of(ch.nearest(prev));
                std::vector<Cell> cells = motif;
                if (r.chance(0.5)) {
                    // The motif upside down.
                    for (Cell& c : cells) {
                        // Mirrors each degree around the first note, which lands on start.
                        c.idx = start - (c.idx - first_idx);
                        c.alt = 0;
                    }
                } else {
                    // Its first half, twice, a step higher the second time.
                    std::vector<Cell> half;
                    for (const Cell& c : motif) {
                        // Keeps the cells that start in the first half of the unit, cut at the
                        // half.
                        if (c.start < unit / 2) {
                            Cell h = c;
                            h.length = std::min(h.length, unit / 2 - h.start);
                            h.idx = start + (c.idx - first_idx);
                            half.push_back(h);
                        }
                    }
                    cells = half;
                    // Moves a step up, or a step down when the last pitch is above 76.
                    const int step = prev > 76 ? -1 : 1;
                    for (Cell h : half) {
                        h.start += unit / 2;
                        h.idx += step;
                        cells.push_back(h);
                    }
                }
                notes = realize(cells, 0, at);
                break;
            }
            case Unit::half_cadence:
            case Unit::cadence: {
                // Where the closing note starts inside the unit. When the unit spans two bars or
                // more, it is the start of the last bar. Otherwise it is one strong distance
                // before the bar end, or one beat before it when only the bar line is strong. For
                // example, a one-bar 4/4 unit closes at half a bar, and a 3/4 unit closes at bar -
                // beat.
                const Tick final_at = this_unit >= 2 * m_.bar
                                          ? this_unit - m_.bar
                                          : m_.bar - (m_.strong < m_.bar ? m_.strong : m_.beat);
                // Two approach notes of length a lead into the close, and the motif is kept, cut
                // short, up to where they start.
                const Tick a = m_.compound ? m_.eighth : m_.beat;
                const Tick keep_until = std::max<Tick>(0, final_at - 2 * a);
                std::vector<Cell> kept;
                for (const Cell& c : motif) {
                    if (c.start >= keep_until) continue;
                    Cell k = c;
                    k.length = std::min(k.length, keep_until - k.start);
                    kept.push_back(k);
                }
                notes = realize(kept, home_shift(at), at);
                const int lp = notes.empty() ? prev : notes.back().pitch;
                // The chord under the unit's last tick decides the target: its tone nearest the
                // last melody pitch, or, for a full cadence on a chord rooted on the tonic, the
                // tonic nearest that pitch.
                const Chord& fc = span_at(spans, at + this_unit - 1).chord;
                int target = fc.nearest(lp);
                if (kind == Unit::cadence && fc.root == scale_.tonic)
                    target = place(scale_.tonic, lp);
                const int ti = scale_.index_of(target);
                const int dir = target >= lp ? -1 : 1;  // approach from below when rising
                // The approach notes sit two degrees and then one degree from the target; any that
                // would start before the unit begins is dropped.
                for (int k = 2; k >= 1; --k) {
                    const Tick s = final_at - k * a;
                    if (s < 0) continue;
                    notes.push_back({at + s, a, scale_.pitch(ti + dir * k), 0});
                }
                // The close holds to the end of the unit, less a short gap. In a piece that plays
                // once there is no gap in each section's last unit.
                const Tick end = this_unit - (p_.loops || !last_unit ? m_.eighth / 4 : 0);
                notes.push_back({at + final_at, end - final_at, target, 0});
                break;
            }
        }
        // Keep the unit inside the melody's range.
        if (!notes.empty()) {
            const auto [lo, hi] = std::minmax_element(
                notes.begin(), notes.end(),
                [](const NoteEvent& x, const NoteEvent& y) { return x.pitch < y.pitch; });
            // Shifts down an octave when the top passes 86, then up an octave when the bottom
            // would be under 57; a unit wider than 57..86 can get both shifts and keep its pitch.
            int shift = 0;
            if (hi->pitch > 86) shift = -12;
            if (lo->pitch + shift < 57) shift += 12;
            for (NoteEvent& e : notes) e.pitch += shift;
            // The last note of the unit, after the shift, is where the next development starts.
            prev = notes.back().pitch;
        }
        // A unit of the plan shorter than the others (bars left over) ends with the section.
        for (NoteEvent& e : notes) {
            if (e.start < at + this_unit) {
                e.length = std::min(e.length, at + this_unit - e.start);
                out.push_back(e);
            }
        }
    }
    return out;
}

// Melodies are cached by section id, so a section repeated in the form gets the same melody, and
// later calls return a copy. A written melody is repeated over the section and cut at its end,
// with rests skipped and pitches transposed, but it is not fitted to the chords. A motif is read
// as degrees of the scale and developed. A section with neither gets an empty lead. Failures are
// not cached.
bool Composer::lead_melody(const SectionSpec& s, const std::vector<Span>& spans, int bars,
                           std::vector<NoteEvent>& out, std::string& error) {
    const auto cached = melody_cache_.find(s.id);
    if (cached != melody_cache_.end()) {
        out = cached->second;
        return true;
    }
    const Tick length = static_cast<Tick>(bars) * m_.bar;
    out.clear();
    if (!s.melody.empty()) {
        std::vector<WrittenNote> written;
        if (!parse_notes(s.melody, 72, m_.bar, written, error)) {
            error = "section " + s.id + " melody: " + error;
            return false;
        }
        // The written length is the latest note end, so a trailing rest counts toward it.
        Tick written_len = 0;
        for (const WrittenNote& w : written)
            written_len = std::max(written_len, w.start + w.length);
        if (written_len <= 0) {
            error = "section " + s.id + " has an empty melody";
            return false;
        }
        for (Tick offset = 0; offset < length; offset += written_len) {
            for (const WrittenNote& w : written) {
                if (w.pitch < 0 || offset + w.start >= length) continue;
                out.push_back({offset + w.start, std::min(w.length, length - offset - w.start),
                               w.pitch + s.transpose, 0});
            }
        }
    } else if (!s.motif.empty()) {
        std::vector<WrittenNote> written;
        if (!parse_notes(s.motif, 72, m_.bar, written, error)) {
            error = "section " + s.id + " motif: " + error;
            return false;
        }
        std::vector<Cell> motif;
        Tick motif_len = 0;
        for (const WrittenNote& w : written) {
            Cell c;
            c.start = w.start;
            c.length = w.length;
            c.rest = w.pitch < 0;
            if (!c.rest) c.idx = scale_.index_of(w.pitch + s.transpose, &c.alt);
            motif.push_back(c);
            motif_len = std::max(motif_len, w.start + w.length);
        }
        if (motif_len <= 0) {
            error = "section " + s.id + " has an empty motif";
            return false;
        }
        // The motif is rounded up to whole bars: 1.5 bars of motif makes a two-bar unit.
        const Tick unit = ((motif_len + m_.bar - 1) / m_.bar) * m_.bar;
        // Seeded from the piece seed and the section id, so the same spec always develops the same
        // way.
        Rand r(p_.seed * 7919 + hash_of(s.id));
        out = develop(motif, unit, spans, bars, r);
        fit_to_chords(out, spans);
    }
    melody_cache_[s.id] = out;
    return true;
}

// Only the five counter styles come here; run sends all the others to accompany. Lead times are
// section-relative, so sec.start is added to them.
void Composer::counter(const PartSpec& part, const std::string& style, const Placed& sec,
                       const std::vector<NoteEvent>& lead, double dyn, Track& t, Rand& r) const {
    const int centre = 64 + part.octave;
    if (style == "thirds" || style == "sixths") {
        // Two scale degrees below is a third, and five below is a sixth.
        const int down = style == "thirds" ? 2 : 5;
        for (const NoteEvent& n : lead) {
            if (n.length < m_.eighth) continue;
            int alt = 0;
            const int idx = scale_.index_of(n.pitch, &alt);
            const Span& sp = span_at(sec.spans, sec.start + n.start);
            int h = scale_.pitch(idx - down);
            if (!sp.chord.has(h) && n.length >= m_.beat) h = sp.chord.nearest(h, true);
            // The harmony note drops an octave when it is within two semitones below the lead or
            // above it, then rises by octaves while it is below centre - 14.
            if (h >= n.pitch - 2) h -= 12;
            while (h < centre - 14) h += 12;
            t.notes.push_back({sec.start + n.start, n.length, h, velocity(part, n.start, dyn, r)});
        }
    } else if (style == "octave") {
        for (const NoteEvent& n : lead) {
            t.notes.push_back({sec.start + n.start, n.length, n.pitch - 12 + part.octave,
                               velocity(part, n.start, dyn, r)});
        }
    } else if (style == "sustain") {
        // For each span, picks a chord tone within centre ± 7 that is not in the class of the lead
        // note sounding at the span's start. It takes the one nearest the last pick, adding 3
        // semitones to the cost of a root. With no candidate it repeats prev.
        int prev = centre;
        for (const Span& sp : sec.spans) {
            // A guide tone: the third or seventh nearest the last one, not the melody's note.
            int melody_pc = -1;
            for (const NoteEvent& n : lead) {
                if (sec.start + n.start <= sp.start && sec.start + n.start + n.length > sp.start) {
                    melody_pc = mod12(n.pitch);
                }
            }
            int best = prev;
            int best_d = 99;
            for (int p = centre - 7; p <= centre + 7; ++p) {
                if (!sp.chord.has(p) || mod12(p) == melody_pc) continue;
                const int rel = mod12(p - sp.chord.root);
                const int d = std::abs(p - prev) + (rel == 0 ? 3 : 0);
                if (d < best_d) {
                    best = p;
                    best_d = d;
                }
            }
            prev = best;
            t.notes.push_back(
                {sp.start, sp.end - sp.start - 10, best, velocity(part, sp.start, dyn, r, 4)});
        }
    } else if (style == "answer") {
        // Arpeggios in the second half of each bar in which the melody holds or rests.
        const Tick half = m_.bar / 2;
        // A bar counts as busy only when a lead note starts in its second half; a note held over
        // that half leaves room.
        for (int b = 0; b < sec.bars; ++b) {
            const Tick bs = static_cast<Tick>(b) * m_.bar;
            const bool busy = std::any_of(lead.begin(), lead.end(), [&](const NoteEvent& n) {
                return n.start >= bs + half && n.start < bs + m_.bar;
            });
            if (busy) continue;
            const Span& sp = span_at(sec.spans, sec.start + bs + half);
            // Cycles through the chord tones from centre - 2 to centre + 12 in eighths, starting
            // from a random tone and playing 8 softer.
            const std::vector<int> tones = sp.chord.tones_in(centre - 2, centre + 12);
            if (tones.empty()) continue;
            const Tick step = m_.compound ? m_.eighth : m_.eighth;
            int i = r.below(2);
            for (Tick at = half; at + step <= m_.bar; at += step) {
                const int p = tones[static_cast<std::size_t>(i % static_cast<int>(tones.size()))];
                t.notes.push_back({sec.start + bs + at, step, p, velocity(part, at, dyn, r) - 8});
                ++i;
            }
        }
    }
}

// voicing is carried from span to span, and across sections by run, so each chord moves little
// from the last. Each style lays the voicing out over every span, and add keeps every note at
// least 10 ticks long.
void Composer::accompany(const PartSpec& part, const std::string& style, const Placed& sec,
                         double dyn, Track& t, Rand& r, std::vector<int>& voicing) const {
    const int centre = 60 + part.octave;
    auto add = [&](Tick at, Tick len, int pitch, int vel) {
        t.notes.push_back({at, std::max<Tick>(10, len), pitch, vel});
    };
    for (const Span& sp : sec.spans) {
        voicing = voice_chord(sp.chord, centre, voicing);
        const std::vector<int>& v = voicing;
        const Tick len = sp.end - sp.start;
        if (style == "pad") {
            for (int p : v) add(sp.start, len - 15, p, velocity(part, sp.start, dyn, r, 2));
        } else if (style == "block" || style == "pulse") {
            // block strikes every beat and pulse every eighth, each note held for 85% of its step.
            const Tick step = style == "block" ? m_.beat : m_.eighth;
            for (Tick at = sp.start; at < sp.end; at += step) {
                const int vel = velocity(part, at, dyn, r);
                for (int p : v) add(at, step * 85 / 100, p, vel);
            }
        } else if (style == "offbeat" || style == "afterbeat") {
            // offbeat: the "and" of every beat; afterbeat: every beat but the strong ones.
            for (Tick at = sp.start; at < sp.end; at += m_.eighth) {
                const Tick pos = at % m_.bar;
                // For example, in 4/4 afterbeat plays beats 2 and 4, and in 3/4 beats 2 and 3,
                // since only the bar line is strong there.
                const bool play = style == "offbeat" ? pos % m_.beat != 0
                                                     : pos % m_.beat == 0 && pos % m_.strong != 0;
                if (!play) continue;
                const int vel = velocity(part, at, dyn, r);
                for (int p : v) add(at, m_.eighth * 8 / 10, p, vel);
            }
        } else if (style == "waltz") {
            for (Tick at = sp.start; at < sp.end; at += m_.beat) {
                // The bar's first beat is skipped; these play the other beats.
                if (at % m_.bar == 0) continue;
                const int vel = velocity(part, at, dyn, r);
                for (int p : v) add(at, m_.beat * 7 / 10, p, vel);
            }
        } else if (style == "arp8" || style == "arp16" || style == "arpup" || style == "arp3") {
            // arp16 steps in sixteenths, arp3 in triplet eighths, and the others in eighths.
            const Tick step = style == "arp16"  ? m_.eighth / 2
                              : style == "arp3" ? kPpq / 3
                                                : m_.eighth;
            // The sequence is the voicing plus its lowest note an octave up, then back down
            // without the two ends, unless the style is arpup; so {60, 64, 67} gives 60, 64, 67,
            // 72, 67, 64. Notes last 1.5 steps, so they overlap.
            std::vector<int> seq = v;
            seq.push_back(v.front() + 12);
            if (style != "arpup") {
                for (std::size_t k = seq.size() - 2; k >= 1; --k) seq.push_back(seq[k]);
            }
            std::size_t i = 0;
            for (Tick at = sp.start; at < sp.end; at += step, ++i) {
                add(at, step * 3 / 2, seq[i % seq.size()], velocity(part, at, dyn, r) - 6);
            }
        } else if (style == "alberti") {
            const Tick step = m_.eighth;
            // Plays the voicing's first, third, second and third notes, wrapped by its size.
            const int idx[4] = {0, 2, 1, 2};
            std::size_t i = 0;
            for (Tick at = sp.start; at < sp.end; at += step, ++i) {
                const int p = v[static_cast<std::size_t>(idx[i % 4]) % v.size()];
                add(at, step, p, velocity(part, at, dyn, r) - 6);
            }
        } else if (style == "broken") {
            // A left hand: the bass note, then the chord above it in eighths.
            const int root = place(sp.chord.bass, centre - 12);
            // Takes the chord's bass near centre - 12, with its fifth and octave above. Each group
            // of four eighths plays bass, fifth, octave, fifth, with the first loudest.
            std::vector<int> seq = {root, root + 7, root + 12};
            for (int p : v) {
                if (p > root + 12) seq.push_back(p);
            }
            std::size_t i = 0;
            for (Tick at = sp.start; at < sp.end; at += m_.eighth, ++i) {
                const std::size_t k = i % 4 == 3 ? 1 : i % 4;
                add(at, m_.eighth * 3 / 2, seq[std::min(k, seq.size() - 1)],
                    velocity(part, at, dyn, r) - (i % 4 == 0 ? 0 : 8));
            }
        } else if (style == "strum") {
            // A guitar: down strokes on the beats, up strokes between, slightly spread.
            const char* pattern = m_.compound ? "D.uD.u" : (m_.num == 3 ? "D.DuDu" : "D.DuuDu.");
            const std::size_t plen = std::char_traits<char>::length(pattern);
            std::vector<int> strings = v;
            strings.insert(strings.begin(), place(sp.chord.bass, centre - 10));
            // The pattern index follows the position in the bar, so a chord that starts mid-bar
            // picks up the pattern where the bar is.
            std::size_t i = (sp.start % m_.bar) / m_.eighth;
            for (Tick at = sp.start; at < sp.end; at += m_.eighth, ++i) {
                const char c = pattern[i % plen];
                if (c == '.') continue;
                const bool up = c == 'u';
                const int vel = velocity(part, at, dyn, r) - (up ? 14 : 0);
                for (std::size_t k = 0; k < strings.size(); ++k) {
                    // Down strokes go from low to high and up strokes from high to low without the
                    // bass, each string 12 ticks after the last.
                    const std::size_t s = up ? strings.size() - 1 - k : k;
                    if (up && s == 0) continue;
                    add(at + static_cast<Tick>(k) * 12, m_.eighth * 2, strings[s], vel);
                }
            }
        } else if (style == "ostinato") {
            const int root = place(sp.chord.root, centre - 5);
            // Uses a perfect fifth when the chord has one, else a tritone, and plays sixteenths of
            // root, fifth, octave, fifth, with the first of each four loudest.
            const int fifth = sp.chord.has(root + 7) ? root + 7 : root + 6;
            const int seq[4] = {root, fifth, root + 12, fifth};
            std::size_t i = 0;
            for (Tick at = sp.start; at < sp.end; at += m_.eighth / 2, ++i) {
                add(at, m_.eighth / 2 - 10, seq[i % 4],
                    velocity(part, at, dyn, r) - (i % 4 ? 10 : 0));
            }
        } else if (style == "harp") {
            // A sweep up over two octaves at each chord, its top held.
            std::vector<int> seq;
            for (int o = 0; o < 2; ++o) {
                for (int p : v) seq.push_back(p + 12 * o);
            }
            // Each note starts one step after the last. The step is at most kPpq / 4 and small
            // enough that every note fits before the span ends.
            const Tick step = std::min<Tick>(kPpq / 4, len / static_cast<Tick>(seq.size() + 1));
            for (std::size_t k = 0; k < seq.size(); ++k) {
                const Tick at = sp.start + static_cast<Tick>(k) * step;
                add(at, sp.end - at - 10, seq[k], velocity(part, sp.start, dyn, r) - 10);
            }
        } else if (style == "sync") {
            // A pop piano: 3 + 3 + 2 eighths.
            const Tick pos[3] = {0, 3 * m_.eighth, 6 * m_.eighth};
            // Starts from the bar line at or before the span start. Hits outside the span, or past
            // the end of a short bar such as the sixth eighth in 3/4, are skipped.
            for (Tick b = sp.start - sp.start % m_.bar; b < sp.end; b += m_.bar) {
                for (int k = 0; k < 3; ++k) {
                    const Tick at = b + pos[k];
                    if (at < sp.start || at >= sp.end || pos[k] >= m_.bar) continue;
                    const Tick l = (k < 2 ? 3 : 2) * m_.eighth;
                    const int vel = velocity(part, at, dyn, r);
                    for (int p : v) add(at, l * 9 / 10, p, vel);
                }
            }
        }
    }
}

void Composer::bass(const PartSpec& part, const std::string& style, const Placed& sec, double dyn,
                    Track& t, Rand& r, int& last) const {
    const int centre = 40 + part.octave;
    auto add = [&](Tick at, Tick len, int pitch) {
        t.notes.push_back({at, std::max<Tick>(10, len), pitch, velocity(part, at, dyn, r)});
    };
    for (std::size_t si = 0; si < sec.spans.size(); ++si) {
        const Span& sp = sec.spans[si];
        int root = place(sp.chord.bass, last);
        if (root < centre - 8) root += 12;
        if (root > centre + 10) root -= 12;
        last = root;
        // Uses a perfect fifth if the chord has one, else a tritone if the chord has that, else a
        // perfect fifth anyway.
        const int fifth =
            sp.chord.has(root + 7) ? root + 7 : (sp.chord.has(root + 6) ? root + 6 : root + 7);
        const Tick len = sp.end - sp.start;
        // After the last span, the first span of the same section is taken as the next one.
        const Span& next = si + 1 < sec.spans.size() ? sec.spans[si + 1] : sec.spans.front();
        if (style == "root" || style == "pedal") {
            const int p = style == "pedal" ? place(scale_.tonic, centre) : root;
            add(sp.start, len - 20, p);
        } else if (style == "root5") {
            int k = 0;
            // Plays one note from each strong position to the next, or to the span end,
            // alternating root and fifth; a one-bar 4/4 chord gets the root on beat one and the
            // fifth on beat three.
            for (Tick at = sp.start; at < sp.end; ++k) {
                Tick step = m_.strong;
                const Tick next_strong = (at / step + 1) * step;
                const Tick end = std::min(sp.end, next_strong);
                add(at, end - at - 20, k % 2 == 0 ? root : fifth - 12 * (fifth - root > 7 ? 1 : 0));
                at = end;
            }
        } else if (style == "drive8" || style == "octave8") {
            std::size_t i = 0;
            for (Tick at = sp.start; at < sp.end; at += m_.eighth, ++i) {
                const int p = style == "octave8" && i % 2 == 1 ? root + 12 : root;
                add(at, m_.eighth * 8 / 10, p);
            }
        } else if (style == "gallop") {
            // Each beat plays an eighth and then two sixteenths, all on the root.
            for (Tick at = sp.start; at < sp.end; at += m_.beat) {
                add(at, m_.eighth - 20, root);
                add(at + m_.eighth, m_.eighth / 2 - 10, root);
                add(at + m_.eighth * 3 / 2, m_.eighth / 2 - 10, root);
            }
        } else if (style == "walking") {
            // Quarter notes: the root, chord and scale tones, and a step into the next root.
            const int target = place(next.chord.bass, root);
            std::vector<int> line;
            const int beats = static_cast<int>(len / m_.beat);
            for (int b = 0; b < beats; ++b) {
                if (b == 0) {
                    line.push_back(root);
                } else if (b == beats - 1) {
                    line.push_back(target + (target > line.back() ? -1 : 1));
                } else {
                    const std::vector<int> tones =
                        sp.chord.tones_in(line.back() - 5, line.back() + 7);
                    int p = tones.empty() ? root
                                          : tones[static_cast<std::size_t>(
                                                r.below(static_cast<int>(tones.size())))];
                    if (p == line.back()) p = scale_.pitch(scale_.index_of(p) + 1);
                    line.push_back(p);
                }
            }
            for (int b = 0; b < beats; ++b)
                add(sp.start + b * m_.beat, m_.beat - 30, line[static_cast<std::size_t>(b)]);
        } else if (style == "waltz") {
            for (Tick at = sp.start; at < sp.end; at += m_.bar) {
                // Plays one note a bar: the root on even-numbered bars of the song and the fifth
                // below on odd ones.
                add(at, m_.beat - 20, (at / m_.bar) % 2 == 0 ? root : fifth - 12);
            }
        } else if (style == "syncop") {
            // Positions in sixteenths within each bar: 0, 3, 6, 10 and 12.
            const int steps[5] = {0, 3, 6, 10, 12};
            const int notes[5] = {root, root, root + 12, fifth, root};
            for (Tick b = sp.start; b < sp.end; b += m_.bar) {
                for (int k = 0; k < 5; ++k) {
                    const Tick at = b + steps[k] * m_.eighth / 2;
                    if (at >= sp.end) continue;
                    add(at, m_.eighth * 8 / 10, notes[k]);
                }
            }
        } else if (style == "habanera") {
            // Each half note plays the root, the root again at the dotted eighth, the fifth below
            // on the beat, and the root an eighth later.
            const Tick pos[4] = {0, kPpq * 3 / 4, kPpq, kPpq * 3 / 2};
            const int notes[4] = {root, root, fifth - 12, root};
            for (Tick b = sp.start; b < sp.end; b += 2 * kPpq) {
                for (int k = 0; k < 4; ++k) {
                    if (b + pos[k] < sp.end)
                        add(b + pos[k], (k == 0 ? kPpq * 3 / 4 : kPpq / 2) - 20, notes[k]);
                }
            }
        } else if (style == "arp") {
            const int seq[4] = {root, fifth, root + 12, fifth};
            std::size_t i = 0;
            for (Tick at = sp.start; at < sp.end; at += m_.eighth, ++i)
                add(at, m_.eighth - 20, seq[i % 4]);
        } else if (style == "bounce") {
            const int seq[4] = {root, root + 12, fifth, root + 12};
            std::size_t i = 0;
            for (Tick at = sp.start; at < sp.end; at += m_.beat, ++i)
                add(at, m_.beat / 2, seq[i % 4]);
        } else if (style == "compound") {
            // 6/8: a dotted quarter on each beat, root and fifth.
            std::size_t i = 0;
            for (Tick at = sp.start; at < sp.end; at += m_.beat, ++i) {
                add(at, m_.beat - 30, i % 2 == 0 ? root : fifth - 12);
            }
        }
    }
}

void Composer::drums(const PartSpec& part, const std::string& style, const Placed& sec, double dyn,
                     bool last_section, Track& t, Rand& r) const {
    // A style without a groove in this metre plays nothing. That includes a drum part with no
    // style at all, which run lets through.
    const Groove* g = groove_for(style, m_);
    if (g == nullptr) return;
    const int steps = static_cast<int>(m_.bar / (kPpq / 4));
    // The pattern velocities (112 for X, 88 for x, 55 for o) are scaled by dyn and by the part's
    // velocity as a percentage, jittered by 5 and clamped to 15..127.
    const double level = dyn * part.velocity / 100.0;
    auto hit = [&](Tick at, int note, int vel) {
        t.notes.push_back(
            {at, kPpq / 4, note, std::clamp(static_cast<int>(vel * level) + r.jitter(5), 15, 127)});
    };
    for (int b = 0; b < sec.bars; ++b) {
        const Tick bs = sec.start + static_cast<Tick>(b) * m_.bar;
        // The fill goes in the last bar of a section of four bars or more, or in the last bar of
        // the last section, when the groove has fills.
        const bool fill_bar = g->fill && (b == sec.bars - 1) && (sec.bars >= 4 || last_section);
        const int fill_from = steps - (m_.compound ? 6 : 4);
        for (const DrumLine& line : g->lines) {
            const int len = static_cast<int>(std::char_traits<char>::length(line.pattern));
            for (int s = 0; s < steps; ++s) {
                // During the fill steps, only note 36 keeps its pattern.
                if (fill_bar && s >= fill_from && line.note != 36) continue;
                const char c = line.pattern[s % len];
                const int vel = c == 'X' ? 112 : c == 'x' ? 88 : c == 'o' ? 55 : 0;
                if (vel > 0) hit(bs + s * (kPpq / 4), line.note, vel);
            }
        }
        if (fill_bar) {
            // A fill down the toms and snare.
            const int toms[6] = {38, 50, 48, 47, 45, 41};
            for (int s = fill_from; s < steps; ++s) {
                // The fill's steps are spread over the six toms, each one 6 louder. In 4/4, steps
                // 12 to 15 give k = 0, 1, 3, 4 and velocities 80 to 98 before scaling.
                const int k = (s - fill_from) * 6 / (steps - fill_from);
                hit(bs + s * (kPpq / 4), toms[k], 80 + (s - fill_from) * 6);
            }
        }
        // A crash on the section's first beat when the groove asks for one.
        if (g->crash && b == 0) hit(bs, 49, 100);
    }
}

void Composer::texture(const PartSpec& part, const std::string& style, const Placed& sec,
                       double dyn, Track& t, Rand& r) const {
    const Tick length = static_cast<Tick>(sec.bars) * m_.bar;
    // Times here are section-relative, and sec.start is added to each note.
    if (style == "applause") {
        // Many hands: overlapping notes of the applause sound at scattered pitches.
        for (Tick at = 0; at < length; at += kPpq) {
            for (int k = 0; k < 3; ++k) {
                // Pitches run from 52 to 75 and lengths from 3 to 6 quarters; velocity runs from
                // the part's velocity - 15 to + 14, times dyn.
                const int pitch = 52 + r.below(24);
                const Tick len = kPpq * (3 + r.below(4));
                const int vel = static_cast<int>((part.velocity - 15 + r.below(30)) * dyn);
                // The first hands clap at once, so that a loop starts as full as it ends.
                const Tick offset = at == 0 ? 0 : r.below(kPpq / 2);
                t.notes.push_back({sec.start + at + offset, len, pitch, std::clamp(vel, 20, 127)});
            }
        }
    } else if (style == "sparkle") {
        // Now and then a high chord tone (bells, a celesta).
        for (Tick at = 0; at < length; at += m_.eighth) {
            // About one eighth in seven gets a chord tone from 84 to 98, shifted by the part's
            // octave, held for two beats.
            if (!r.chance(0.14)) continue;
            const Span& sp = span_at(sec.spans, sec.start + at);
            const std::vector<int> tones = sp.chord.tones_in(84 + part.octave, 98 + part.octave);
            if (tones.empty()) continue;
            t.notes.push_back(
                {sec.start + at, m_.beat * 2,
                 tones[static_cast<std::size_t>(r.below(static_cast<int>(tones.size())))],
                 velocity(part, at, dyn, r) - 10});
        }
    } else if (style == "drone") {
        // Holds the tonic and its fifth in two-bar blocks, the last block cut at the section end;
        // an accent of 0 gives no metric accent.
        const int tonic = place(scale_.tonic, 48 + part.octave);
        for (Tick at = 0; at < length; at += m_.bar * 2) {
            const Tick len = std::min(m_.bar * 2, length - at) - 20;
            t.notes.push_back({sec.start + at, len, tonic, velocity(part, at, dyn, r, 0)});
            t.notes.push_back({sec.start + at, len, tonic + 7, velocity(part, at, dyn, r, 0) - 10});
        }
    } else if (style == "bells") {
        // A bell on the first beat of every other bar, on the chord's root.
        for (int b = 0; b < sec.bars; b += 2) {
            const Tick at = static_cast<Tick>(b) * m_.bar;
            const Span& sp = span_at(sec.spans, sec.start + at);
            // Each bell is held for two bars, so it rings until the next one.
            t.notes.push_back({sec.start + at, m_.bar * 2, place(sp.chord.root, 72 + part.octave),
                               velocity(part, at, dyn, r)});
        }
    }
}

// Works in order: check the mode and the form, lay out the sections and any closing chord, fill
// the song's header and tempo map, make each section's lead, build every part's track, then apply
// swing and clamp pitches. It fails with a message at the first problem.
bool Composer::run(Song& song, std::string& error) {
    if (!make_scale(p_.tonic, p_.mode)) {
        error = "unknown mode " + p_.mode;
        return false;
    }
    if (p_.form.empty()) {
        error = "no form";
        return false;
    }
    // Lay the sections out.
    std::vector<Placed> placed;
    Tick at = 0;
    for (const std::string& id : p_.form) {
        const SectionSpec* s = p_.section(id);
        if (s == nullptr) {
            error = "the form names section " + id + ", which is not written";
            return false;
        }
        // The section's bar count is the number of chord bars it writes.
        Placed pl{s, at, static_cast<int>(s->bars.size()), {}};
        if (!spans_of(*s, pl.spans, error)) return false;
        for (Span& sp : pl.spans) {
            sp.start += at;
            sp.end += at;
        }
        placed.push_back(pl);
        // Sections follow each other with no gap, so each one starts on a bar line.
        at += static_cast<Tick>(pl.bars) * m_.bar;
    }
    // The closing chord of a piece that plays once.
    if (!p_.loops && p_.ending_bars > 0) {
        // Uses C minor when the scale's step at index 2 is 3, else C major, and then moves it onto
        // the tonic.
        Chord tonic = *parse_chord(scale_.steps.size() > 2 && scale_.steps[2] == 3 ? "Cm" : "C");
        tonic.root = tonic.bass = scale_.tonic;
        ending_spec_.id = "(ending)";
        // The closing section has one span of the tonic chord over ending_bars; run recognises it
        // by the id "(ending)".
        Placed pl{&ending_spec_, at, p_.ending_bars, {{at, at + p_.ending_bars * m_.bar, tonic}}};
        placed.push_back(pl);
        at += static_cast<Tick>(p_.ending_bars) * m_.bar;
    }

    song = Song{};
    song.title = p_.title.empty() ? p_.name : p_.title;
    song.meter_num = p_.meter_num;
    song.meter_den = p_.meter_den;
    song.loops = p_.loops;
    song.length = at;
    song.tempo.push_back({0, p_.tempo});
    for (const Placed& pl : placed) {
        song.section_starts.push_back(pl.start);
        // Tick 0 always takes the piece tempo; a section's own tempo is added only where the
        // section starts later.
        if (pl.spec->tempo && pl.start > 0) song.tempo.push_back({pl.start, *pl.spec->tempo});
    }
    if (p_.ritardando) {
        // Slows down over the last ending_bars + 1 bars with one change a beat, ending at 70% of
        // the last tempo in the map. For example, four beats from 120 give 111, 102, 93, 84.
        const int bars = std::max(1, p_.ending_bars + 1);
        const Tick from = std::max<Tick>(0, at - bars * m_.bar);
        const double bpm = song.tempo.back().bpm;
        const int beats = static_cast<int>((at - from) / m_.beat);
        for (int b = 0; b < beats; ++b) {
            song.tempo.push_back({from + b * m_.beat, bpm * (1.0 - 0.3 * (b + 1) / beats)});
        }
    }

    // The lead melody of each section.
    std::vector<std::vector<NoteEvent>> leads;
    for (const Placed& pl : placed) {
        std::vector<NoteEvent> lead;
        if (pl.spec->id == "(ending)") {
            // Hold the tonic nearest the last melody note.
            int last = 72;
            // The closing lead holds the tonic nearest the previous section's last note, or
            // nearest 72 when there is none.
            if (!leads.empty() && !leads.back().empty()) last = leads.back().back().pitch;
            lead.push_back(
                {0, static_cast<Tick>(pl.bars) * m_.bar - 10, place(scale_.tonic, last), 0});
        } else {
            // Melodies are made in section-relative ticks, so they can be cached and reused
            // wherever the section recurs.
            std::vector<Span> rel = pl.spans;
            for (Span& sp : rel) {
                sp.start -= pl.start;
                sp.end -= pl.start;
            }
            if (!lead_melody(*pl.spec, rel, pl.bars, lead, error)) return false;
        }
        leads.push_back(lead);
    }

    // Every part.
    int channel = 0;
    for (const PartSpec& part : p_.parts) {
        Track t;
        t.name = part.name;
        t.program = part.program;
        t.volume = part.volume;
        t.pan = part.pan;
        t.reverb = part.reverb;
        t.chorus = part.chorus;
        // Drums always use channel 9; other parts take channels 0 to 15 in order, skipping 9, so
        // at most fifteen fit.
        if (part.role == Role::drums) {
            t.channel = 9;
        } else {
            if (channel == 9) ++channel;
            if (channel > 15) {
                error = "more than fifteen parts";
                return false;
            }
            t.channel = channel++;
        }
        if (!part.style.empty() && !known_style(part.role, part.style)) {
            error = "part " + part.name + ": unknown style " + part.style;
            return false;
        }
        // Seeded from the piece seed and the part name alone, so adding or removing one part does
        // not change another part's random choices.
        Rand r(p_.seed * 104729 + hash_of(part.name));
        std::vector<int> voicing;
        int last_bass = 40 + part.octave;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const Placed& pl = placed[i];
            const SectionSpec& s = *pl.spec;
            const bool ending = s.id == "(ending)";
            // A part muted in a section is skipped there; a section may swap the part's style, and
            // none or rest silences it.
            if (std::find(s.muted.begin(), s.muted.end(), part.name) != s.muted.end()) continue;
            std::string style = part.style;
            if (const auto it = s.styles.find(part.name); it != s.styles.end()) style = it->second;
            if (style == "none" || style == "rest") continue;
            if (!style.empty() && !known_style(part.role, style)) {
                error = "section " + s.id + ": part " + part.name + ": unknown style " + style;
                return false;
            }
            // A drum style must have a groove in this metre; an empty style is let through and
            // plays nothing.
            if (part.role == Role::drums && !style.empty() && groove_for(style, m_) == nullptr) {
                error = "part " + part.name + ": no " + style + " groove in " + m_.name;
                return false;
            }
            const double dyn = s.dynamics;
            // Notes written for the part in this section replace its style, except in the closing
            // section. They are read around a reference pitch chosen by role, repeated over the
            // section, cut at its end, and transposed unless the part is drums.
            if (const auto it = s.notes.find(part.name); it != s.notes.end() && !ending) {
                std::vector<WrittenNote> written;
                const int ref = part.role == Role::bass ? 40 : part.role == Role::melody ? 72 : 64;
                if (!parse_notes(it->second, ref, m_.bar, written, error)) {
                    error = "section " + s.id + " notes " + part.name + ": " + error;
                    return false;
                }
                Tick wl = 0;
                for (const WrittenNote& w : written) wl = std::max(wl, w.start + w.length);
                const Tick len = static_cast<Tick>(pl.bars) * m_.bar;
                for (Tick off = 0; wl > 0 && off < len; off += wl) {
                    for (const WrittenNote& w : written) {
                        if (w.pitch < 0 || off + w.start >= len) continue;
                        const int pitch =
                            part.role == Role::drums ? w.pitch : w.pitch + s.transpose;
                        t.notes.push_back({pl.start + off + w.start,
                                           std::min(w.length, len - off - w.start), pitch,
                                           velocity(part, off + w.start, dyn, r)});
                    }
                }
                continue;
            }
            if (ending) {
                // Every part closes on the chord, the drums with a crash.
                const Tick len = static_cast<Tick>(pl.bars) * m_.bar - 10;
                const Chord& c = pl.spans.front().chord;
                switch (part.role) {
                    case Role::melody: {
                        const std::string lead_name = [&] {
                            for (const PartSpec& q : p_.parts) {
                                if (q.role == Role::melody) return q.name;
                            }
                            return std::string();
                        }();
                        // The closing section always follows at least one other, since the form is
                        // not empty, so i - 1 is valid. Only the part that led the previous
                        // section, or else the first melody part, holds the closing note.
                        const std::string& prev_lead = placed[i - 1].spec->lead;
                        if (part.name == (prev_lead.empty() ? lead_name : prev_lead)) {
                            t.notes.push_back({pl.start, len, leads[i].front().pitch + part.octave,
                                               velocity(part, 0, dyn, r)});
                        }
                        break;
                    }
                    case Role::chords:
                    case Role::counter:
                        voicing = voice_chord(c, 60 + part.octave, voicing);
                        for (int p : voicing)
                            t.notes.push_back({pl.start, len, p, velocity(part, 0, dyn, r)});
                        break;
                    case Role::bass:
                        t.notes.push_back(
                            {pl.start, len, place(c.root, last_bass), velocity(part, 0, dyn, r)});
                        break;
                    case Role::drums:
                        // Fixed velocities here, not scaled by dynamics.
                        t.notes.push_back({pl.start, kPpq, 49, 105});
                        t.notes.push_back({pl.start, kPpq, 36, 110});
                        break;
                    case Role::texture:
                        break;
                }
                continue;
            }
            switch (part.role) {
                case Role::melody: {
                    // The section's named lead, or else the first melody part, plays the lead;
                    // other melody parts play it too only with the style double.
                    const std::string lead = s.lead.empty() ? [&] {
                        for (const PartSpec& q : p_.parts) {
                            if (q.role == Role::melody) return q.name;
                        }
                        return std::string();
                    }()
                                                            : s.lead;
                    if (lead != part.name && style != "double") break;
                    for (const NoteEvent& n : leads[i]) {
                        t.notes.push_back({pl.start + n.start, n.length, n.pitch + part.octave,
                                           velocity(part, n.start, dyn, r)});
                    }
                    break;
                }
                case Role::counter:
                    // These five styles follow the lead; any other counter style becomes a chord
                    // pattern through accompany, sharing the part's voicing.
                    if (style == "thirds" || style == "sixths" || style == "octave" ||
                        style == "sustain" || style == "answer") {
                        counter(part, style, pl, leads[i], dyn, t, r);
                    } else {
                        accompany(part, style, pl, dyn, t, r, voicing);
                    }
                    break;
                case Role::chords:
                    // Chords default to pad, and bass defaults to root.
                    accompany(part, style.empty() ? "pad" : style, pl, dyn, t, r, voicing);
                    break;
                case Role::bass:
                    bass(part, style.empty() ? "root" : style, pl, dyn, t, r, last_bass);
                    break;
                case Role::drums:
                    drums(part, style, pl, dyn, i + 1 == placed.size(), t, r);
                    break;
                case Role::texture:
                    texture(part, style, pl, dyn, t, r);
                    break;
            }
        }
        song.tracks.push_back(t);
    }

    // Swing: the second eighth of every beat comes late.
    if (p_.swing > 0 && !m_.compound) {
        // s is swing * eighth / 300, so swing 150 delays the off-beat eighth by half an eighth.
        // warp stretches the first half of each quarter and squeezes the second, so the beat lines
        // stay in place. Compound metres are left straight.
        const Tick s = p_.swing * m_.eighth / 300;
        auto warp = [&](Tick x) {
            const Tick beat = x / kPpq * kPpq;
            const Tick pos = x - beat;
            if (pos <= m_.eighth) return beat + pos * (m_.eighth + s) / m_.eighth;
            return beat + m_.eighth + s + (pos - m_.eighth) * (m_.eighth - s) / m_.eighth;
        };
        for (Track& t : song.tracks) {
            for (NoteEvent& n : t.notes) {
                // Note ends are warped too, so lengths change; each keeps at least 10 ticks.
                const Tick end = warp(n.start + n.length);
                n.start = warp(n.start);
                n.length = std::max<Tick>(10, end - n.start);
            }
        }
    }
    for (Track& t : song.tracks) {
        // Clamps pitches to the MIDI range.
        for (NoteEvent& n : t.notes) n.pitch = std::clamp(n.pitch, 0, 127);
    }
    return true;
}

}  // namespace

// Every role accepts none, rest, and the empty style that means its default. Drum names are only
// checked against this list; whether a groove exists in the metre is checked in run.
bool known_style(Role role, const std::string& style) {
    static const std::map<Role, std::set<std::string>> styles = {
        {Role::melody, {"", "double"}},
        {Role::counter,
         {"",        "thirds",  "sixths",    "octave",   "sustain", "answer", "pad",   "block",
          "pulse",   "offbeat", "afterbeat", "waltz",    "arp8",    "arp16",  "arpup", "arp3",
          "alberti", "broken",  "strum",     "ostinato", "harp",    "sync"}},
        {Role::chords,
         {"", "pad", "block", "pulse", "offbeat", "afterbeat", "waltz", "arp8", "arp16", "arpup",
          "arp3", "alberti", "broken", "strum", "ostinato", "harp", "sync"}},
        {Role::bass,
         {"", "root", "pedal", "root5", "drive8", "octave8", "gallop", "walking", "waltz", "syncop",
          "habanera", "arp", "bounce", "compound"}},
        {Role::drums,
         {"",      "rock",   "pop",   "light",  "ballad", "march", "battle",  "boss",
          "funk",  "techno", "bossa", "tribal", "sneak",  "swing", "shuffle", "industrial",
          "clock", "taiko",  "heart", "roll",   "maqsum", "waltz", "minuet",  "jig"}},
        {Role::texture, {"", "applause", "sparkle", "drone", "bells"}},
    };
    if (style == "none" || style == "rest") return true;
    const auto it = styles.find(role);
    return it != styles.end() && it->second.count(style) > 0;
}

bool compose(const PieceSpec& piece, Song& song, std::string& error) {
    // A fresh Composer per call, so no melody cache is shared between pieces.
    Composer c(piece);
    return c.run(song, error);
}

}  // namespace soundbuild::music
