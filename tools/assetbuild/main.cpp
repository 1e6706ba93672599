// assetbuild: builds the game folder's pictures, font and data files from content/, and checks
// that every character of the game's text has a glyph.
//
//   assetbuild build   --content DIR --out GAMEDIR [--cache FILE] [--font F] [--fallback-font F]
//   assetbuild check   --root REPO --src DIR --content DIR --table GAMEDIR/font/word_t
//   assetbuild contact --content DIR --out DIR [--font F] [--fallback-font F]
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "build.h"
#include "contact.h"
#include "platform/text.h"
#include "text/textcheck.h"

namespace {

constexpr const char* kDefaultFont =
    "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf";
constexpr const char* kDefaultFallback = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

int usage() {
    std::cerr << "usage: assetbuild build --content DIR --out DIR [--cache FILE] [--font F] "
                 "[--fallback-font F]\n"
                 "       assetbuild check --root DIR --src DIR --content DIR --table FILE\n"
                 "       assetbuild contact --content DIR --out DIR\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string cmd = argv[1];
    std::map<std::string, std::string> opt;
    bool verbose = false;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-v" || a == "--verbose") {
            verbose = true;
        } else if (a.rfind("--", 0) == 0 && i + 1 < argc) {
            opt[a.substr(2)] = argv[++i];
        } else {
            return usage();
        }
    }
    auto get = [&](const std::string& k, const std::string& def = "") {
        auto it = opt.find(k);
        return it == opt.end() ? def : it->second;
    };
    font::FontFiles fonts{get("font", kDefaultFont), get("fallback-font", kDefaultFallback)};

    if (cmd == "build") {
        if (get("content").empty() || get("out").empty()) return usage();
        assetbuild::Options o;
        o.content = get("content");
        o.out = get("out");
        o.cache = get("cache");
        o.fonts = fonts;
        o.verbose = verbose;
        return assetbuild::run_build(o);
    }
    if (cmd == "check") {
        if (get("root").empty() || get("table").empty()) return usage();
        std::ifstream in(get("table"), std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        const auto utf8 = platform::sjis_to_utf8(ss.str());
        std::string error = "not Shift-JIS";
        const auto table = utf8 ? font::parse_word_t(*utf8, &error) : std::nullopt;
        if (!in || !table) {
            std::cerr << "assetbuild: cannot read the character table " << get("table") << ": "
                      << error << "\n";
            return 1;
        }
        const auto report = textcheck::check_tree(get("root"), get("src"), get("content"), *table);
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
        if (get("content").empty() || get("out").empty()) return usage();
        return assetbuild::write_contact_sheets(get("content"), fonts, get("out"));
    }
    return usage();
}
