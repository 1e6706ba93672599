// The sound builder's driver: composes every piece of content/music into midi\, synthesises
// every effect and voice into se\ and voice\, and writes only the files whose bytes change.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/files.h"
#include "music/piece.h"
#include "music/song.h"

namespace soundbuild {

// The pieces the game plays outside the map table, and whether each loops.
struct NamedPiece {
    const char* file;
    bool loops;
    bool either;  // played both ways
};
const std::vector<NamedPiece>& scene_pieces();
// Every piece file the game names: the map table's, the movement modes', the scenes'.
std::vector<std::string> named_piece_files();

struct Piece {
    music::PieceSpec spec;
    music::Song song;
    std::string midi;
};

// Reads and composes every *.txt of dir. False with the reason in error.
bool compose_all(const std::filesystem::path& dir, std::vector<Piece>& out, std::string& error);
// Checks that the pieces are the ones the game names, each looping or ending as it is played.
bool check_pieces(const std::vector<Piece>& pieces, std::string& error);

// Every effect and voice, as "se\NAME.wav" or "voice\NAME.wav".
std::vector<tool::OutFile> wave_files();

// Writes files into a plain folder for listening, making it when it is missing. False with the
// reason in error when the folder or a file cannot be written.
bool write_listening_files(const std::filesystem::path& out,
                           const std::vector<tool::OutFile>& files, std::string& error);

}  // namespace soundbuild
