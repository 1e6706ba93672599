/*
 * Works out which music files the game plays and how each is played, composes the content's piece
 * texts and the jukebox's records into MIDI, checks the result against that list, and synthesises
 * the effect and voice waves. compose_all fills the piece list that check_pieces then checks.
 * named_piece_files draws on scene_pieces, the map music table, the movement-mode constants and
 * the jukebox registry. wave_files and write_listening_files stand apart from the pieces.
 */
#include "build.h"

#include <set>

#include "extras/tracks.h"
#include "music/composer.h"
#include "music/jukebox.h"
#include "sound/music_table.h"
#include "synth/effects.h"

namespace soundbuild {

namespace fs = std::filesystem;

// check_pieces compares these strings exactly with each piece's file statement. A name goes into
// the play-once set only when both loops and either are false, so every other entry here must
// loop.
const std::vector<NamedPiece>& scene_pieces() {
    static const std::vector<NamedPiece> table = {
        {"midi\\title.", true, false},    {"midi\\wakeup.", true, false},
        {"midi\\anger.", true, false},    {"midi\\walk.", true, false},
        {"midi\\sleep1", false, false},   {"midi\\fanfale", false, false},
        {"midi\\gameover", false, false}, {"midi\\battle.", true, false},
        {"midi\\boss1.", true, false},    {"midi\\boss2.", true, false},
        {"midi\\boss3.", true, false},    {"midi\\boss4.", true, false},
        {"midi\\final.", true, false},    {"midi\\finish1.", true, false},
        {"midi\\ending1.", true, false},  {"midi\\Piano_c1.mid", false, false},
        {"midi\\quiz18.", false, false},  {"midi\\arrange.", false, false},
        {"midi\\applaus.", true, true},   {"midi\\extra.", true, false},
    };
    return table;
}

std::vector<std::string> named_piece_files() {
    // A set drops duplicates, since one file may be named by more than one source, and it returns
    // the names sorted.
    std::set<std::string> names = {sound::kFastRunMusic, sound::kInvisibleMusic,
                                   sound::kWallWalkMusic, sound::kGravityMusic};
    for (const sound::MapMusic& row : sound::map_music()) {
        names.insert(row.file);
        // A map row without a variant has a null variant_file, which is skipped.
        if (row.variant_file != nullptr) names.insert(row.variant_file);
    }
    for (const NamedPiece& p : scene_pieces()) names.insert(p.file);
    for (int e = 0; e < extras::kRegisteredTracks; ++e) names.insert(extras::track_file(e));
    return {names.begin(), names.end()};
}

bool compose_all(const fs::path& dir, std::vector<Piece>& out, std::string& error) {
    // The map is keyed by file stem, so pieces are composed in name order. The whole map is passed
    // to each parse, so one text can draw on another.
    std::map<std::string, std::string> sources;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".txt") continue;
        // A file that cannot be read gives empty text here; any complaint then comes from the
        // parse.
        sources[entry.path().stem().string()] = tool::read_file(entry.path()).value_or("");
    }
    // With an error code the iterator does not throw: a folder that cannot be opened leaves the
    // loop empty, and the error is reported here.
    if (ec) {
        error = "cannot read " + dir.string() + ": " + ec.message();
        return false;
    }
    for (const auto& [name, text] : sources) {
        Piece p;
        if (!music::parse_piece(text, p.spec, error, &sources)) {
            error = (dir / (name + ".txt")).string() + ": " + error;
            return false;
        }
        // The stem names the piece when its text gives no name.
        if (p.spec.name.empty()) p.spec.name = name;
        // Without a file statement the piece has nowhere to go, and check_pieces could not key it.
        if (p.spec.file.empty()) {
            error = name + ".txt: no file statement";
            return false;
        }
        if (!music::compose(p.spec, p.song, error)) {
            error = name + ".txt: " + error;
            return false;
        }
        p.midi = music::write_midi(p.song);
        out.push_back(std::move(p));
    }
    // The jukebox's records, except those the content writes by hand.
    std::set<std::string> written;
    for (const Piece& p : out) written.insert(p.spec.file);
    for (int e = 0; e < extras::kRegisteredTracks; ++e) {
        if (written.count(extras::track_file(e))) continue;
        Piece p;
        // These generated texts are parsed without the content sources.
        if (!music::parse_piece(music::jukebox_piece_text(e), p.spec, error) ||
            !music::compose(p.spec, p.song, error)) {
            error = extras::track_file(e) + ": " + error;
            return false;
        }
        p.midi = music::write_midi(p.song);
        out.push_back(std::move(p));
    }
    return true;
}

// Stops at the first fault, checked in this order: a file written twice, then a file the game
// names that no piece writes, then a piece whose loop flag disagrees with how it is played.
bool check_pieces(const std::vector<Piece>& pieces, std::string& error) {
    std::map<std::string, const Piece*> by_file;
    for (const Piece& p : pieces) {
        if (by_file.count(p.spec.file)) {
            error = "two pieces write " + p.spec.file;
            return false;
        }
        // Pointers into pieces stay valid because the vector is not changed during the check.
        by_file[p.spec.file] = &p;
    }
    for (const std::string& f : named_piece_files()) {
        if (!by_file.count(f)) {
            error = "no piece writes " + f + ", which the game plays";
            return false;
        }
    }
    // The play-once files are the scene pieces with neither loops nor either, plus every jukebox
    // track. Every other piece must loop, including content pieces that no list names; for
    // example, midi\walk. must loop while midi\gameover must not.
    std::set<std::string> once;
    for (const NamedPiece& n : scene_pieces()) {
        if (!n.loops && !n.either) once.insert(n.file);
    }
    for (int e = 0; e < extras::kRegisteredTracks; ++e) once.insert(extras::track_file(e));
    for (const auto& [file, piece] : by_file) {
        const bool should_loop = !once.count(file);
        if (piece->spec.loops != should_loop) {
            error = file + (should_loop ? " must loop" : " must play once");
            return false;
        }
    }
    return true;
}

std::vector<tool::OutFile> wave_files() {
    // Makes one output per wave name, with its path as wave_names gives it.
    std::vector<tool::OutFile> out;
    for (const std::string& name : synth::wave_names()) {
        out.push_back({name, synth::encode_wav(synth::make_wave(name))});
    }
    return out;
}

bool write_listening_files(const std::filesystem::path& out,
                           const std::vector<tool::OutFile>& files, std::string& error) {
    // Errors in making the folder or writing a file come back as exceptions; they are turned into
    // false, with the message kept.
    try {
        std::filesystem::create_directories(out);
        tool::write_files(out, files);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace soundbuild
