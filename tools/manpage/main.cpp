// manpage: writes the game's manual page from the text of its --help.
//
//   manpage page --program FILE --out FILE --summary TEXT --version TEXT [--until HEADING]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "common/command_line.h"
#include "manpage.h"

namespace {

int usage() {
    std::cerr << "usage: manpage page --program FILE --out FILE --summary TEXT --version TEXT "
                 "[--until HEADING]\n";
    // Exit code 2 marks a bad command line; 1 is kept for a failure to run or write.
    return 2;
}

// What the program prints for --help, or nothing when it cannot be run or fails.
std::optional<std::string> help_of(const std::string& program) {
    // Single quotes keep spaces and other shell characters in the path literal for the shell popen
    // runs.
    std::string quoted = "'";
    // A quote cannot appear inside single quotes, so it closes them, adds an escaped quote and
    // reopens them: it's becomes 'it'\''s'.
    for (const char c : program) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "' --help";
    struct Close {
        // Closes the pipe if an exception leaves while reading; the normal path releases it first,
        // so pclose runs once.
        void operator()(std::FILE* f) const { pclose(f); }
    };
    std::unique_ptr<std::FILE, Close> pipe(popen(quoted.c_str(), "r"));
    if (!pipe) return std::nullopt;
    std::string text;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) text.append(buffer, n);
    // A nonzero status (the program failed or could not be started) means no help text, even when
    // some output was read.
    if (pclose(pipe.release()) != 0) return std::nullopt;
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = tool::parse_command_line(argc, argv);
    if (!parsed || parsed->command != "page") return usage();
    const tool::CommandLine& args = *parsed;
    // Every key except until must be present and non-empty.
    for (const char* key : {"program", "out", "summary", "version"}) {
        if (args.get(key).empty()) return usage();
    }
    const std::string program = args.get("program");
    const auto help = help_of(program);
    if (!help) {
        std::cerr << "manpage: cannot run " << program << " --help\n";
        return 1;
    }
    manpage::Page page;
    page.name = std::filesystem::path(program).filename().string();
    page.section = "6";
    page.summary = args.get("summary");
    page.version = args.get("version");
    page.manual = "Games";
    // This is empty when --until is absent, so the page then covers the whole help text.
    page.until = args.get("until");
    std::string error;
    const auto roff = manpage::from_help(*help, page, &error);
    if (!roff) {
        std::cerr << "manpage: " << program << " --help: " << error << '\n';
        return 1;
    }
    std::ofstream out(args.get("out"), std::ios::binary);
    out << *roff;
    // A failed open or write shows up here as a stream error.
    if (!out.flush()) {
        std::cerr << "manpage: cannot write " << args.get("out") << '\n';
        return 1;
    }
    return 0;
}
