// Every input the fuzz targets (fuzz/) ever found trouble with, kept in tests/fixtures/fuzz/
// <reader>/, goes through its reader again. A fixture's name says what the reader must make of
// it: read_* is a file the reader takes, refused_* one it refuses; a refusal that gives a reason
// names the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/game_folder.h"
#include "readers.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(FELMORA_SOURCE_DIR) / "tests" / "fixtures" / "fuzz";

class FuzzFindings : public ::testing::TestWithParam<fuzzing::Reader> {};

TEST_P(FuzzFindings, EachKeptInputIsReadOrRefusedByName) {
    const fuzzing::Reader& reader = GetParam();
    const fs::path dir = kFixtures / std::string(reader.name);
    if (!fs::is_directory(dir)) GTEST_SKIP() << "no inputs kept for " << reader.name;
    fuzzing::Harness harness;
    std::set<fs::path> files;  // in name order, so a failure reads the same on every run
    for (const auto& entry : fs::directory_iterator(dir)) files.insert(entry.path());
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        const bool want_read = name.starts_with("read_");
        ASSERT_TRUE(want_read || name.starts_with("refused_"))
            << file << ": a kept input is named read_* or refused_*";
        const auto bytes = platform::read_file(file);
        ASSERT_TRUE(bytes) << file;
        const fuzzing::Outcome outcome = reader.read(harness, *bytes);
        EXPECT_EQ(outcome.accepted, want_read) << file << ": " << outcome.message;
        if (!outcome.accepted && !reader.names.empty()) {
            EXPECT_NE(outcome.message.find(reader.names), std::string::npos)
                << file << ": " << outcome.message;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzFindings,
                         ::testing::ValuesIn(fuzzing::readers().begin(), fuzzing::readers().end()),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
