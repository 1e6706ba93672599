/*
 * Tests from_help on fixed help texts: the header, NAME and SYNOPSIS come from the usage line,
 * headings become sections, and indented lines become list entries and paragraphs. They also check
 * hyphen, dot and backslash escaping, the stop at the until heading, and refusal of text without a
 * usage line.
 */
#include "manpage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

manpage::Page page() {
    manpage::Page p;
    p.name = "felmora3";
    p.section = "6";
    p.summary = "a role-playing game";
    p.version = "felmora3 1.2.3";
    p.manual = "Games";
    p.until = "Folders on this machine:";
    return p;
}

// On refusal the test fails with the error message, and "" is returned so the find checks fail
// too.
std::string convert(const std::string& help) {
    std::string error;
    const auto roff = manpage::from_help(help, page(), &error);
    EXPECT_TRUE(roff.has_value()) << error;
    return roff.value_or("");
}

TEST(ManPage, HeaderNameAndSynopsisComeFromTheUsageLine) {
    const std::string roff = convert("Usage: felmora3 [options]\n\nStarts the game.\n");
    // The title line upper-cases the name and quotes the version and manual.
    EXPECT_NE(roff.find(".TH FELMORA3 6 \"\" \"felmora3 1.2.3\" \"Games\"\n"), std::string::npos);
    // The summary is prose: its hyphen stays a hyphen.
    EXPECT_NE(roff.find(".SH NAME\nfelmora3 \\- a role-playing game\n"), std::string::npos);
    // A bracketed usage word becomes an italic placeholder kept inside its brackets.
    EXPECT_NE(roff.find(".SH SYNOPSIS\n.B felmora3\n[\\fIoptions\\fR]\n"), std::string::npos);
    EXPECT_NE(roff.find(".SH DESCRIPTION\nStarts the game.\n"), std::string::npos);
}

TEST(ManPage, SectionsListsAndParagraphs) {
    const std::string help =
        "Usage: felmora3 [options]\n"
        "\n"
        "Starts the game.\n"
        "\n"
        "Options:\n"
        "  --game-dir DIR     read the data from DIR\n"
        "                     (the long way round)\n"
        "  --help             show this text\n"
        "\n"
        "Files:\n"
        "  The game folder holds the d-pad's data; see --game-dir.\n"
        "  .dot lines and back\\slashes are text.\n"
        "\n"
        "  A second paragraph.\n"
        "\n"
        "Environment:\n"
        "  XDG_DATA_HOME      where the player's folder is made\n"
        "\n"
        "Folders on this machine:\n"
        "  game data        /somewhere\n";
    // The cases look for fragments of the page, so text between them is not checked.
    const std::string roff = convert(help);
    struct Case {
        const char* what;
        const char* roff;
    };
    const Case cases[] = {
        {"a heading", ".SH OPTIONS\n"},
        {"an option with its placeholder and its text going on",
         ".TP\n\\fB\\-\\-game\\-dir\\fR \\fIDIR\\fR\nread the data from DIR\n(the long way "
         "round)\n"},
        {"the next entry", ".TP\n\\fB\\-\\-help\\fR\nshow this text\n"},
        {"a paragraph: options in prose keep their hyphens, other hyphens are the text's",
         ".SH FILES\nThe game folder holds the d-pad's data; see \\-\\-game\\-dir.\n"},
        {"a line starting with a dot is guarded, a backslash escaped",
         "\\&.dot lines and back\\eslashes are text.\n"},
        {"a paragraph after a blank line", "are text.\n.PP\nA second paragraph.\n.SH"},
        {"a variable",
         ".SH ENVIRONMENT\n.TP\n\\fBXDG_DATA_HOME\\fR\nwhere the player's folder is made\n"},
    };
    // On failure the whole page is printed so the fragment can be seen in place.
    for (const Case& c : cases)
        EXPECT_NE(roff.find(c.roff), std::string::npos) << c.what << "\n" << roff;
    // The page ends before the folders of the machine it was made on.
    EXPECT_EQ(roff.find("/somewhere"), std::string::npos);
    // The until heading itself is not written as a section.
    EXPECT_EQ(roff.find("FOLDERS"), std::string::npos);
}

TEST(ManPage, AHelpTextWithoutAUsageLineIsRefused) {
    // Empty text, blank lines, a usage line without "Usage: " and text starting at a heading are
    // each refused.
    for (const char* help : {"", "\n\n", "felmora3 [options]\n", "Options:\n  --help  this\n"}) {
        std::string error;
        EXPECT_FALSE(manpage::from_help(help, page(), &error).has_value()) << help;
        EXPECT_NE(error.find("Usage"), std::string::npos);
    }
}

}  // namespace
