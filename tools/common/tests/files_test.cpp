/*
 * Tests the file helpers. They check how write_files turns backslashed game names into paths under
 * a folder, counts written and unchanged files, and refuses names that climb out of it. They also
 * check that read_file gives nothing for a missing file and how game_path maps names to relative
 * paths.
 */
#include "common/files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

TEST(WriteFiles, WritesOnlyWhatChangedAndDeletesNothing) {
    // A random suffix keeps separate runs from sharing a folder.
    const fs::path dir =
        fs::temp_directory_path() / ("tool-files-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir / "midi");
    // The list never names this file, so it must survive every call.
    std::ofstream(dir / "midi" / "players-file") << "kept";
    const std::vector<tool::OutFile> files = {
        {"midi\\a.", "one"}, {"se\\B.wav", "two"}, {"se\\b.wav", "three"}};
    tool::WriteResult r = tool::write_files(dir, files);
    EXPECT_EQ(r.written, 3);
    // Writing the same list again writes nothing, and all three count as unchanged.
    r = tool::write_files(dir, files);
    EXPECT_EQ(r.written, 0);
    EXPECT_EQ(r.unchanged, 3);
    // A one-file list rewrites that file and leaves the others as they were.
    r = tool::write_files(dir, {{"midi\\a.", "changed"}});
    EXPECT_EQ(r.written, 1);
    EXPECT_EQ(tool::read_file(dir / "midi" / "a"), "changed");
    EXPECT_EQ(tool::read_file(dir / "midi" / "players-file"), "kept");
    EXPECT_EQ(tool::read_file(dir / "se" / "B.wav"), "two");
    EXPECT_EQ(tool::read_file(dir / "se" / "b.wav"), "three");
    // No ".tmp" file is left beside the rewritten one.
    EXPECT_FALSE(fs::exists(dir / "midi" / "a.tmp"));
    EXPECT_THROW(tool::write_files(dir, {{"..\\outside", "x"}}), std::runtime_error);
    // The refused name leaves nothing behind outside the folder.
    EXPECT_FALSE(fs::exists(dir.parent_path() / "outside"));
    fs::remove_all(dir);
}

TEST(ReadFile, MissingFileIsNothing) {
    EXPECT_EQ(tool::read_file("/nonexistent/tool-files-test"), std::nullopt);
}

TEST(GamePath, NamesBecomeRelativePaths) {
    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"charact\\magic\\miss.", "charact/magic/miss"},
        {"se\\Decision.wav", "se/Decision.wav"},
        {"midi\\Piano_c1.mid", "midi/Piano_c1.mid"},
        {"font\\word_t.", "font/word_t"},
    };
    for (const auto& c : cases) EXPECT_EQ(tool::game_path(c.name), c.path) << c.name;
    // A name that climbs with ".." and the empty name are each refused with an exception.
    EXPECT_THROW(tool::game_path("..\\up."), std::runtime_error);
    EXPECT_THROW(tool::game_path(""), std::runtime_error);
}

}  // namespace
