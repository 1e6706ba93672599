/*
 * Reads the piece text format into a PieceSpec, and written note lines into WrittenNotes.
 * parse_piece goes line by line, strips comments and dispatches on the first word. Piece-wide
 * statements set PieceSpec fields, while section-level statements apply to the most recent section
 * statement. A base statement reads another piece's text from sources into the same PieceSpec, so
 * later lines change or add to what it set; chain stops bases that lead back to themselves.
 * parse_notes turns one written line into timed pitches, placing each note in the octave nearest
 * the one before.
 */
#include "music/piece.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "common/words.h"

namespace soundbuild::music {

namespace {

using tool::rest_after;

// Copies the words into strings, so they stay valid after the line they came from is gone.
std::vector<std::string> words(std::string_view line) {
    const std::vector<std::string_view> w = tool::words_of(line);
    return std::vector<std::string>(w.begin(), w.end());
}

// Reads the whole word s as a number into v; false, v untouched, when it is not one.
bool to_int(std::string_view s, int& v) {
    const std::optional<int> n = tool::number_of(s);
    if (n) v = *n;
    return n.has_value();
}

// True only when the whole, non-empty word is a number; unlike to_int, v is written even on
// failure.
bool to_double(const std::string& s, double& v) {
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return end != nullptr && *end == '\0' && !s.empty();
}

std::optional<Role> role_of(const std::string& s) {
    if (s == "melody") return Role::melody;
    if (s == "counter") return Role::counter;
    if (s == "chords") return Role::chords;
    if (s == "bass") return Role::bass;
    if (s == "drums") return Role::drums;
    if (s == "texture") return Role::texture;
    return std::nullopt;
}

}  // namespace

// at is the running tick. length carries over to words that give none and starts at a quarter note
// (kPpq). previous changes only on sounded notes, so rests do not move the octave reference.
bool parse_notes(const std::string& text, int reference, std::int64_t bar,
                 std::vector<WrittenNote>& out, std::string& error) {
    std::int64_t at = 0;
    std::int64_t length = kPpq;
    std::int64_t bar_start = 0;
    int previous = reference;
    bool tie = false;
    for (const std::string& w : words(text)) {
        if (w == "|") {
            // With bar 0 the checks are off. Otherwise the ticks since the last "|" must equal bar
            // exactly: if bar is three quarters, three quarter notes pass and two fail.
            if (bar > 0 && at - bar_start != bar) {
                error = "a bar of " + std::to_string(at - bar_start) + " ticks where " +
                        std::to_string(bar) + " are needed (before note " +
                        std::to_string(out.size() + 1) + ")";
                return false;
            }
            bar_start = at;
            continue;
        }
        std::size_t i = 0;
        int pitch = -1;
        if (w[0] == 'r') {
            i = 1;
        } else {
            // pitch_class reads only the letter. The accidental is added here, so "cb" gives -1
            // and "b#" gives 12; both are folded into 0..11 below.
            const auto pc = pitch_class(std::string(1, w[0]));
            if (!pc) {
                error = "cannot read note '" + w + "'";
                return false;
            }
            int cls = *pc;
            i = 1;
            if (i < w.size() && (w[i] == '#' || w[i] == 'b')) {
                cls += w[i] == '#' ? 1 : -1;
                ++i;
            }
            // The octave nearest the previous note.
            int best = 0;
            int best_d = 1000;
            for (int octave = 0; octave <= 10; ++octave) {
                const int p = octave * 12 + ((cls % 12) + 12) % 12;
                const int d = std::abs(p - previous);
                if (d < best_d || (d == best_d && p > best)) {
                    best = p;
                    best_d = d;
                }
            }
            pitch = best;
            // Each ' or , then moves the chosen pitch a whole octave, so with previous 60, "g'" is
            // 67.
            while (i < w.size() && (w[i] == '\'' || w[i] == ',')) {
                pitch += w[i] == '\'' ? 12 : -12;
                ++i;
            }
        }
        if (i < w.size() && std::isdigit(static_cast<unsigned char>(w[i]))) {
            int d = 0;
            while (i < w.size() && std::isdigit(static_cast<unsigned char>(w[i]))) {
                d = d * 10 + (w[i] - '0');
                ++i;
            }
            if (d != 1 && d != 2 && d != 4 && d != 8 && d != 16 && d != 32) {
                error = "length " + std::to_string(d) + " in '" + w + "'";
                return false;
            }
            // 4 is a quarter note (kPpq ticks) and 8 is half of that. t takes two thirds, and each
            // dot adds half of the previous addition, so "4." is kPpq*3/2 and "4.." is kPpq*7/4.
            // Triplets and dots are read only after a number.
            length = kPpq * 4 / d;
            if (i < w.size() && w[i] == 't') {
                length = length * 2 / 3;
                ++i;
            }
            std::int64_t add = length / 2;
            while (i < w.size() && w[i] == '.') {
                length += add;
                add /= 2;
                ++i;
            }
        }
        bool tie_next = false;
        if (i < w.size() && w[i] == '~') {
            tie_next = true;
            ++i;
        }
        if (i != w.size()) {
            error = "cannot read note '" + w + "'";
            return false;
        }
        // A tie from the word before lengthens the last note, but only at the same pitch; a tie
        // into another pitch starts a new note. Tied rests merge too, since both have pitch -1.
        if (tie && !out.empty() && out.back().pitch == pitch) {
            out.back().length += length;
        } else {
            out.push_back({at, length, pitch});
        }
        if (pitch >= 0) previous = pitch;
        tie = tie_next;
        at += length;
    }
    return true;
}

// A linear search that returns the first match or nullptr. The pointer stays valid only while
// sections is not changed.
const SectionSpec* PieceSpec::section(const std::string& id) const {
    for (const SectionSpec& s : sections) {
        if (s.id == id) return &s;
    }
    return nullptr;
}

const PartSpec* PieceSpec::part(const std::string& n) const {
    for (const PartSpec& p : parts) {
        if (p.name == n) return &p;
    }
    return nullptr;
}

namespace {

// chain: the pieces whose statements are being read through `base`, outermost first; a base
// already on it would be read for ever.
bool parse_piece_on(const std::string& text, PieceSpec& piece, std::string& error,
                    const std::map<std::string, std::string>* sources,
                    std::vector<std::string>& chain) {
    std::istringstream in(text);
    std::string raw;
    int line_no = 0;
    SectionSpec* section = nullptr;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(line_no) + ": " + why;
        return false;
    };
    while (std::getline(in, raw)) {
        ++line_no;
        // A comment starts with "#" at the start of a line or after a space ("f#" is a note).
        std::size_t hash = raw.find('#');
        while (hash != std::string::npos && hash > 0 && raw[hash - 1] != ' ' &&
               raw[hash - 1] != '\t') {
            hash = raw.find('#', hash + 1);
        }
        const std::string line = hash == std::string::npos ? raw : raw.substr(0, hash);
        const std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        const std::string& k = w[0];
        // A statement with too few words matches none of its branches. It falls through to the
        // outside-a-section error or to the final error.
        auto need = [&](std::size_t n) { return w.size() >= n; };

        if (k == "piece" && need(2)) {
            piece.name = w[1];
        } else if (k == "file" && need(2)) {
            piece.file = w[1];
        } else if (k == "title") {
            piece.title = rest_after(line, 1);
        } else if (k == "base" && need(2)) {
            if (sources == nullptr || !sources->count(w[1])) return fail("no piece named " + w[1]);
            // If A has base B and B has base A, reading A stops with "B -> A -> B".
            if (std::find(chain.begin(), chain.end(), w[1]) != chain.end()) {
                std::string circle;
                for (const std::string& c : chain) circle += c + " -> ";
                return fail("the bases go round in a circle: " + circle + w[1]);
            }
            std::string sub_error;
            const std::string name = piece.name;
            const std::string file = piece.file;
            chain.push_back(w[1]);
            // The base is read into this same PieceSpec, so it overwrites what came before the
            // base line. Only name and file are restored, and only if they were set. Errors from
            // the base carry its own line numbers after its name.
            const bool read = parse_piece_on(sources->at(w[1]), piece, sub_error, sources, chain);
            chain.pop_back();
            if (!read) return fail(w[1] + ": " + sub_error);
            if (!name.empty()) piece.name = name;
            if (!file.empty()) piece.file = file;
            // The base may have grown sections, which can move the vector and leave the pointer
            // dangling. Section statements after a base therefore need their own section line.
            section = nullptr;
        } else if (k == "tempo" && need(2)) {
            double v = 0;
            if (!to_double(w[1], v) || v < 20 || v > 300) return fail("tempo " + w[1]);
            // Inside a section, tempo applies from that section on; before any section, it sets
            // the piece's tempo.
            if (section != nullptr) {
                section->tempo = v;
            } else {
                piece.tempo = v;
            }
        } else if (k == "meter" && need(2)) {
            const auto slash = w[1].find('/');
            int n = 0, d = 0;
            // The numerator must be 1..16 and the denominator 2, 4 or 8, so "6/8" passes and
            // "3/16" fails.
            if (slash == std::string::npos || !to_int(w[1].substr(0, slash), n) ||
                !to_int(w[1].substr(slash + 1), d) || n < 1 || n > 16 ||
                (d != 2 && d != 4 && d != 8)) {
                return fail("meter " + w[1]);
            }
            piece.meter_num = n;
            piece.meter_den = d;
        } else if (k == "key" && need(3)) {
            const auto pc = pitch_class(w[1]);
            // The key is checked by building its scale, so a mode make_scale cannot build is
            // rejected.
            if (!pc || !make_scale(*pc, w[2])) return fail("key " + w[1] + " " + w[2]);
            piece.tonic = *pc;
            piece.mode = w[2];
        } else if (k == "play" && need(2)) {
            if (w[1] != "loop" && w[1] != "once") return fail("play " + w[1]);
            piece.loops = w[1] == "loop";
        } else if (k == "seed" && need(2)) {
            int v = 0;
            if (!to_int(w[1], v)) return fail("seed " + w[1]);
            piece.seed = static_cast<std::uint64_t>(v);
        } else if (k == "swing" && need(2)) {
            if (!to_int(w[1], piece.swing) || piece.swing < 0 || piece.swing > 80) {
                return fail("swing " + w[1]);
            }
        } else if (k == "part" && need(3)) {
            const auto role = role_of(w[2]);
            if (!role) return fail("role " + w[2]);
            PartSpec p;
            p.name = w[1];
            p.role = *role;
            for (std::size_t i = 3; i < w.size(); ++i) {
                const auto eq = w[i].find('=');
                if (eq == std::string::npos) return fail("'" + w[i] + "' is not key=value");
                const std::string key = w[i].substr(0, eq);
                const std::string value = w[i].substr(eq + 1);
                int v = 0;
                // style takes any text. Every other setting must be a whole number; ranges are not
                // checked here.
                if (key == "style") {
                    p.style = value;
                    continue;
                }
                if (!to_int(value, v)) return fail("'" + w[i] + "' needs a number");
                if (key == "program") {
                    p.program = v;
                } else if (key == "vol") {
                    p.volume = v;
                } else if (key == "pan") {
                    p.pan = v;
                } else if (key == "rev") {
                    p.reverb = v;
                } else if (key == "cho") {
                    p.chorus = v;
                } else if (key == "vel") {
                    p.velocity = v;
                } else if (key == "oct") {
                    p.octave = v;
                } else {
                    return fail("unknown part setting " + key);
                }
            }
            // A part declared again, for example after a base, replaces the old one and keeps its
            // place among the parts.
            bool replaced = false;
            for (PartSpec& old : piece.parts) {
                if (old.name == p.name) {
                    old = p;
                    replaced = true;
                }
            }
            if (!replaced) piece.parts.push_back(p);
        } else if (k == "drop" && need(2)) {
            // A part of the base piece this one does without.
            std::erase_if(piece.parts, [&](const PartSpec& p) { return p.name == w[1]; });
        } else if (k == "section" && need(2)) {
            // Declaring a section again empties it but keeps its place in sections, so the form
            // can still use it; a new id is appended. section stays valid because sections grows
            // only here and in base, which clears it.
            section = nullptr;
            for (SectionSpec& s : piece.sections) {
                if (s.id == w[1]) {
                    s = SectionSpec{};
                    s.id = w[1];
                    section = &s;
                }
            }
            if (section == nullptr) {
                piece.sections.push_back({});
                section = &piece.sections.back();
                section->id = w[1];
            }
        } else if (k == "form") {
            piece.form.assign(w.begin() + 1, w.end());
        } else if (k == "ending" && need(2)) {
            if (!to_int(w[1], piece.ending_bars) || piece.ending_bars < 0) return fail("ending");
            piece.ritardando = w.size() > 2 && w[2] == "rit";
        } else if (section == nullptr) {
            return fail("'" + k + "' outside a section");
        } else if (k == "chords") {
            // bar collects one bar's chords until "|" or the end of the line; an empty bar, as
            // from "| |", is not added. "%" copies the last finished bar, so "C | % | G" gives
            // bars C, C, G. "-" needs a chord before it, in this bar or an earlier one.
            std::vector<std::string> bar;
            auto close = [&]() {
                if (!bar.empty()) section->bars.push_back(bar);
                bar.clear();
            };
            for (std::size_t i = 1; i < w.size(); ++i) {
                if (w[i] == "|") {
                    close();
                } else if (w[i] == "%") {
                    if (section->bars.empty()) return fail("% with no bar before it");
                    section->bars.push_back(section->bars.back());
                } else if (w[i] == "-") {
                    if (bar.empty() && section->bars.empty()) return fail("- with no chord");
                    bar.push_back("-");
                } else {
                    if (!parse_chord(w[i])) return fail("chord " + w[i]);
                    bar.push_back(w[i]);
                }
            }
            close();
        } else if (k == "melody") {
            // Repeated melody, motif and notes lines are joined with spaces into one text, which
            // parse_notes reads later.
            section->melody += " " + rest_after(line, 1);
        } else if (k == "motif") {
            section->motif += " " + rest_after(line, 1);
        } else if (k == "notes" && need(2)) {
            section->notes[w[1]] += " " + rest_after(line, 2);
        } else if (k == "lead" && need(2)) {
            section->lead = w[1];
        } else if (k == "style") {
            for (std::size_t i = 1; i < w.size(); ++i) {
                const auto eq = w[i].find('=');
                if (eq == std::string::npos) return fail("'" + w[i] + "' is not part=style");
                section->styles[w[i].substr(0, eq)] = w[i].substr(eq + 1);
            }
        } else if (k == "mute") {
            section->muted.insert(section->muted.end(), w.begin() + 1, w.end());
        } else if (k == "dyn" && need(2)) {
            if (!to_double(w[1], section->dynamics)) return fail("dyn " + w[1]);
        } else if (k == "transpose" && need(2)) {
            if (!to_int(w[1], section->transpose)) return fail("transpose " + w[1]);
        } else {
            return fail("cannot read '" + k + "'");
        }
    }
    return true;
}

}  // namespace

bool parse_piece(const std::string& text, PieceSpec& piece, std::string& error,
                 const std::map<std::string, std::string>* sources) {
    std::vector<std::string> chain;
    // The outermost piece is not on the chain, so a base naming it is caught only when it reaches
    // its own base again.
    return parse_piece_on(text, piece, error, sources, chain);
}

}  // namespace soundbuild::music
