// soundbuild: composes the game's music and synthesises its sound effects and voices into the
// game folder.
//
//   soundbuild build --content DIR --out GAMEDIR   write midi\, se\ and voice\ (changed files only)
//   soundbuild list  --content DIR                 every piece and wave with its length
//   soundbuild roll  --content DIR --out DIR [--only NAME]   piano rolls of the pieces (PNG)
//   soundbuild midi  --content DIR --out DIR [--only NAME]   the pieces as NAME.mid, to listen to
//   soundbuild waves --content DIR --out DIR                 the waves, to listen to
//   soundbuild dump  --content DIR [--only NAME]             the notes of each part, as text
//   soundbuild jukebox --content DIR                         the jukebox's pieces as a table
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "build.h"
#include "common/command_line.h"
#include "extras/tracks.h"
#include "music/jukebox.h"
#include "music/roll.h"
#include "platform/image_io.h"
#include "synth/effects.h"

namespace {

int usage() {
    std::cerr << "usage: soundbuild build --content DIR --out GAMEDIR\n"
                 "       soundbuild list --content DIR\n"
                 "       soundbuild roll|midi --content DIR --out DIR [--only NAME]\n"
                 "       soundbuild waves --content DIR --out DIR\n"
                 "       soundbuild dump --content DIR [--only NAME]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = tool::parse_command_line(argc, argv);
    if (!parsed || !parsed->has("content")) return usage();
    const tool::CommandLine& args = *parsed;
    const std::string& cmd = args.command;
    // The pieces a look covers: all, or the one --only names.
    auto chosen = [&](const soundbuild::Piece& p) {
        return !args.has("only") || args.get("only") == p.spec.name;
    };
    const auto t0 = std::chrono::steady_clock::now();

    std::vector<soundbuild::Piece> pieces;
    std::string error;
    if (!soundbuild::compose_all(args.get("content"), pieces, error)) {
        std::cerr << "soundbuild: " << error << '\n';
        return 1;
    }
    if (!soundbuild::check_pieces(pieces, error)) {
        // The game folder must hold every piece; a look at some of them need not.
        std::cerr << "soundbuild: " << error << '\n';
        if (cmd == "build") return 1;
    }

    if (cmd == "build") {
        if (!args.has("out")) return usage();
        std::vector<tool::OutFile> files;
        for (const soundbuild::Piece& p : pieces) files.push_back({p.spec.file, p.midi});
        for (tool::OutFile& w : soundbuild::wave_files()) files.push_back(std::move(w));
        try {
            const auto r = tool::write_files(args.get("out"), files);
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - t0)
                                .count();
            std::cout << "soundbuild: " << pieces.size() << " pieces and "
                      << files.size() - pieces.size() << " waves: " << r.written << " written, "
                      << r.unchanged << " unchanged (" << ms << " ms)\n";
        } catch (const std::exception& e) {
            std::cerr << "soundbuild: " << e.what() << '\n';
            return 1;
        }
        return 0;
    }
    if (cmd == "list") {
        double total = 0;
        for (const soundbuild::Piece& p : pieces) {
            const double s = p.song.seconds();
            total += s;
            std::printf("%-22s %6.1f s %4lld bars %s %6zu bytes  %s\n", p.spec.file.c_str(), s,
                        static_cast<long long>(p.song.length / p.song.bar_ticks()),
                        p.spec.loops ? "loop" : "once", p.midi.size(), p.spec.title.c_str());
        }
        std::printf("%zu pieces, %.0f s of music\n", pieces.size(), total);
        std::size_t bytes = 0;
        for (const std::string& name : soundbuild::synth::wave_names()) {
            const auto s = soundbuild::synth::make_wave(name);
            const std::size_t size = 44 + s.size() * 2;
            bytes += size;
            std::printf("%-22s %5.2f s %7zu bytes\n", name.c_str(),
                        static_cast<double>(s.size()) / soundbuild::synth::kRate, size);
        }
        std::printf("%zu waves, %zu bytes\n", soundbuild::synth::wave_names().size(), bytes);
        return 0;
    }
    if (cmd == "midi" || cmd == "waves") {
        // For listening: every piece as NAME.mid, or every wave, in a plain folder.
        if (!args.has("out")) return usage();
        std::vector<tool::OutFile> files;
        if (cmd == "midi") {
            for (const soundbuild::Piece& p : pieces) {
                if (!chosen(p)) continue;
                files.push_back({p.spec.name + ".mid", p.midi});
            }
        } else {
            for (tool::OutFile& w : soundbuild::wave_files()) files.push_back(std::move(w));
        }
        if (!soundbuild::write_listening_files(args.get("out"), files, error)) {
            std::cerr << "soundbuild: " << error << '\n';
            return 1;
        }
        return 0;
    }
    if (cmd == "jukebox") {
        // The jukebox's pieces as a table for docs/sound.md: each title once, with its first
        // recording's length and instruments.
        std::printf("| # | Title | Kind and form | Key | Metre | Tempo | Length | Instruments |\n");
        std::printf("|---|---|---|---|---|---|---|---|\n");
        for (int t = 0; t < extras::kTrackTitles; ++t) {
            int entry = -1;
            for (int e = 0; e < extras::kRegisteredTracks && entry < 0; ++e) {
                if (extras::kRecordings[static_cast<std::size_t>(e)].title == t) entry = e;
            }
            const soundbuild::Piece* piece = nullptr;
            for (const soundbuild::Piece& p : pieces) {
                if (p.spec.file == extras::track_file(entry)) piece = &p;
            }
            if (piece == nullptr) continue;
            const auto plan = soundbuild::music::jukebox_plan(t);
            std::string parts;
            for (const auto& part : piece->spec.parts) {
                if (!parts.empty()) parts += ", ";
                parts += part.name;
            }
            std::printf(
                "| %d | %s | %s | %s | %s | %d | %.0f s | %s |\n", t + 1,
                std::string(extras::kTrackTitleTable[static_cast<std::size_t>(t)].title).c_str(),
                entry == 17 ? "waltz (written by hand)" : plan.form_name.c_str(),
                entry == 17 ? "D major" : plan.key.c_str(),
                entry == 17 ? "3/4" : plan.meter.c_str(), entry == 17 ? 152 : plan.tempo,
                piece->song.seconds(), parts.c_str());
        }
        return 0;
    }
    if (cmd == "dump") {
        for (const soundbuild::Piece& p : pieces) {
            if (!chosen(p)) continue;
            for (const auto& t : p.song.tracks) {
                std::printf("%s (channel %d, program %d):", t.name.c_str(), t.channel, t.program);
                for (const auto& n : t.notes) {
                    std::printf(" %lld:%d/%lld", static_cast<long long>(n.start), n.pitch,
                                static_cast<long long>(n.length));
                }
                std::printf("\n");
            }
        }
        return 0;
    }
    if (cmd == "roll") {
        if (!args.has("out")) return usage();
        std::error_code ec;
        std::filesystem::create_directories(args.get("out"), ec);
        if (ec) {
            std::cerr << "soundbuild: cannot make " << args.get("out") << ": " << ec.message()
                      << '\n';
            return 1;
        }
        for (const soundbuild::Piece& p : pieces) {
            if (!chosen(p)) continue;
            const auto path = std::filesystem::path(args.get("out")) / (p.spec.name + ".png");
            if (!platform::write_png(path, soundbuild::music::piano_roll(p.song))) {
                std::cerr << "soundbuild: cannot write " << path << '\n';
                return 1;
            }
        }
        return 0;
    }
    return usage();
}
