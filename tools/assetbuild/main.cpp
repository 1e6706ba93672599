// assetbuild: builds the game folder's pictures, font and data files from content/, and checks
// that every character of the game's text has a glyph.
//
//   assetbuild build   --content DIR --out GAMEDIR [--cache FILE] [--font F] [--fallback-font F]
//   assetbuild check   --root REPO --src DIR --content DIR --table GAMEDIR/font/word_t
//   assetbuild contact --content DIR --out DIR [--font F] [--fallback-font F]
//   assetbuild icon    --content DIR --out DIR --name NAME
#include <iostream>

#include "build.h"
#include "common/command_line.h"
#include "contact.h"
#include "icon.h"
#include "platform/text.h"
#include "text/textcheck.h"

namespace {

// Fonts used when --font or --fallback-font is not given; build and contact take them.
constexpr const char* kDefaultFont =
    "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf";
constexpr const char* kDefaultFallback = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// Exit code 2 marks a bad command line, distinct from the 1 that check returns when it fails.
int usage() {
    std::cerr << "usage: assetbuild build --content DIR --out DIR [--cache FILE] [--font F] "
                 "[--fallback-font F]\n"
                 "       assetbuild check --root DIR --src DIR --content DIR --table FILE\n"
                 "       assetbuild contact --content DIR --out DIR\n"
                 "       assetbuild icon --content DIR --out DIR --name NAME\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // -v and --verbose are handed to the parser as flag names; any parse failure falls back to
    // usage.
    const auto parsed = tool::parse_command_line(argc, argv, {"-v", "--verbose"});
    if (!parsed) return usage();
    const tool::CommandLine& args = *parsed;
    const std::string& cmd = args.command;
    const bool verbose = args.flag("-v") || args.flag("--verbose");
    // The font pair is resolved once for every command, falling back to the defaults above.
    font::FontFiles fonts{args.get("font", kDefaultFont),
                          args.get("fallback-font", kDefaultFallback)};

    if (cmd == "build") {
        if (args.get("content").empty() || args.get("out").empty()) return usage();
        assetbuild::Options o;
        o.content = args.get("content");
        o.out = args.get("out");
        o.cache = args.get("cache");
        o.fonts = fonts;
        o.verbose = verbose;
        return assetbuild::run_build(o);
    }
    if (cmd == "check") {
        // Only root and table are required here; src and content go to check_tree as given, even
        // if empty.
        if (args.get("root").empty() || args.get("table").empty()) return usage();
        // Each stage runs only if the one before it succeeded, and error describes the first
        // failure: an unreadable file gives "cannot open it" and a failed conversion gives "not
        // Shift-JIS". Otherwise parse_word_t is handed the same string to report into.
        const auto bytes = tool::read_file(args.get("table"));
        const auto utf8 = bytes ? platform::sjis_to_utf8(*bytes) : std::nullopt;
        std::string error = bytes ? "not Shift-JIS" : "cannot open it";
        const auto table = utf8 ? font::parse_word_t(*utf8, &error) : std::nullopt;
        if (!table) {
            std::cerr << "assetbuild: cannot read the character table " << args.get("table") << ": "
                      << error << "\n";
            return 1;
        }
        const auto report =
            textcheck::check_tree(args.get("root"), args.get("src"), args.get("content"), *table);
        // Every failing use is printed before the summary, and any single one fails the command.
        for (const auto& e : report.errors) std::cerr << e << "\n";
        if (!report.errors.empty()) {
            std::cerr << "assetbuild: " << report.errors.size()
                      << " use(s) of characters the font cannot draw; add them to the table or "
                         "change the text\n";
            return 1;
        }
        if (verbose)
            std::cout << "assetbuild: text check of " << report.files << " files, " << report.uses
                      << " characters: all in the table\n";
        return 0;
    }
    if (cmd == "contact") {
        if (args.get("content").empty() || args.get("out").empty()) return usage();
        // The command's exit code comes straight from the called writer, as it does for build and
        // icon.
        return assetbuild::write_contact_sheets(args.get("content"), fonts, args.get("out"));
    }
    if (cmd == "icon") {
        if (args.get("content").empty() || args.get("out").empty() || args.get("name").empty())
            return usage();
        return assetbuild::write_icons(args.get("content"), args.get("out"), args.get("name"));
    }
    // An unknown command prints usage.
    return usage();
}
