/*
 * Tests the text check at three levels. literal_chars runs on short sources as named parameter
 * cases. check_tree runs on scratch repositories with src and content folders, and its messages
 * are checked exactly, including their order. check_uses runs on text_chars output for
 * single-message rules such as look-alike suggestions and invalid UTF-8. All tests share one font
 * table built once.
 */
#include "text/textcheck.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

using assetbuild_test::TempDir;
using textcheck::literal_chars;
using textcheck::Use;

// The function-local static is built on first use and reused by every test.
const font::Table& table() {
    static const font::Table t = font::make_table(64);
    return t;
}

// Flattens uses to "line:char " with a trailing space; for example {1,あ},{1,い} becomes "1:あ 1:い ",
// the format of the expected strings.
std::string joined(const std::vector<Use>& uses) {
    std::string s;
    for (const auto& u : uses) s += std::to_string(u.line) + ":" + u.ch + " ";
    return s;
}

struct LiteralCase {
    const char* name;
    const char* source;
    const char* expected;  // "line:char " for each use
};

// Lets googletest print a failing parameter by its name instead of its raw bytes.
void PrintTo(const LiteralCase& c, std::ostream* os) {
    *os << c.name;
}

class LiteralChars : public testing::TestWithParam<LiteralCase> {};

TEST_P(LiteralChars, FindsTheTextOfLiteralsOnly) {
    EXPECT_EQ(joined(literal_chars(GetParam().source)), GetParam().expected);
}

// The closing lambda names each instance after its name field, so names must be unique and made
// only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sources, LiteralChars,
    testing::Values(
        LiteralCase{"plain", "auto s = \"あい\";", "1:あ 1:い "},
        LiteralCase{"line_comment", "// 説明\nauto s = \"本\"; // 注", "2:本 "},
        LiteralCase{"block_comment", "/* 一\n二 */ auto s = \"三\";", "2:三 "},
        LiteralCase{"comment_marks_inside_a_string", "auto s = \"// 話 /* 題\";", "1:話 1:題 "},
        LiteralCase{"escaped_quote", "auto s = \"a\\\"字\\\\\"; // 外", "1:字 "},
        LiteralCase{"char_literals", "char32_t c = U'丸'; auto d = u8'x';", "1:丸 "},
        LiteralCase{"raw_string_over_lines", "auto s = R\"x(一\n\")\"二)x\"; auto t = \"三\";",
                    "1:一 2:二 2:三 "},
        LiteralCase{"prefixes", "auto a = u8\"甲\"; auto b = L\"乙\";", "1:甲 1:乙 "},
        LiteralCase{"digit_separator_is_not_a_quote", "int n = 1'000'000; auto s = \"円\";",
                    "1:円 "},
        LiteralCase{"utf8_identifiers_are_not_text", "void マップ展開(int 位置) { f(\"歩\"); }",
                    "1:歩 "},
        LiteralCase{"continued_line_comment", "// 続く \\\n行 \"無\"\nauto s = \"有\";", "3:有 "}),
    [](const testing::TestParamInfo<LiteralCase>& tp) { return std::string(tp.param.name); });

// The snowman in the comment is not reported; the ones in the literal and the text file are.
// Sources are checked before content files, which fixes the order of the two errors.
TEST(TextCheck, RefusesACharacterOutsideTheTableNamingFileAndLine) {
    TempDir repo;
    repo.write("src/field/talk.cpp",
               "// ☃ in a comment is fine\nconst char* kLine = \"雪だるま☃です\";\n");
    repo.write("content/story/ch1.txt", "一行目\n二行目に♥\n");
    const auto report =
        textcheck::check_tree(repo.path(), repo.path() / "src", repo.path() / "content", table());
    ASSERT_EQ(report.errors.size(), 2u);
    EXPECT_EQ(
        report.errors[0],
        "src/field/talk.cpp:2: the character '☃' (U+2603) is not in the font's character table");
    EXPECT_EQ(
        report.errors[1],
        "content/story/ch1.txt:2: the character '♥' (U+2665) is not in the font's character table");
}

TEST(TextCheck, AcceptsTextMadeOfTableCharacters) {
    TempDir repo;
    // Full-width letters, kana, kanji and punctuation must all be in the table. The full-width
    // space passes through check_against's special case instead.
    repo.write("src/a.cpp", "auto s = \"Ｃ7ようこそ、モルデンテタウンへ！＠やあ”　１０α\";");
    repo.write("content/story/a.txt", "「傷薬Ａ」を手に入れた！　牙\n");
    const auto report =
        textcheck::check_tree(repo.path(), repo.path() / "src", repo.path() / "content", table());
    // The streamed front() is evaluated only when the expectation fails, that is, only when errors
    // is not empty.
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
    // files counts every file checked: here one source and one text file.
    EXPECT_EQ(report.files, 2);
}

// 〜 is missing from the table, and lookalike maps it to ～. Exactly one error also shows that 波 is
// in the table.
TEST(TextCheck, SuggestsTheShiftJisLookAlike) {
    textcheck::Report report;
    textcheck::check_uses(textcheck::text_chars("波〜"), "x.txt", table(), report);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].find("use '～' instead"), std::string::npos) << report.errors[0];
}

TEST(TextCheck, ReportsTextThatIsNotUtf8) {
    textcheck::Report report;
    textcheck::check_uses(textcheck::text_chars("ok\n\x82\xa0"), "sjis.txt", table(), report);
    ASSERT_EQ(report.errors.size(), 2u);
    EXPECT_EQ(report.errors[0], "sjis.txt:2: the text is not valid UTF-8");
}

// Only content/story/a.txt may be reported. README.txt and readme.txt are skipped by their stem in
// any case. The marker in notes/README.md excludes notes and everything below it, including
// deeper/.
TEST(TextCheck, SkipsReadmesAndFoldersMarkedAsNotGameText) {
    TempDir repo;
    repo.write("content/README.txt", "☃\n");
    repo.write("content/notes/README.md", "Working notes.\n\ntextcheck: not game text\n");
    repo.write("content/notes/ideas.txt", "☃\n");
    repo.write("content/notes/deeper/more.txt", "☃\n");
    repo.write("content/story/readme.txt", "☃\n");
    repo.write("content/story/a.txt", "☃\n");
    const auto report =
        textcheck::check_tree(repo.path(), repo.path() / "src", repo.path() / "content", table());
    ASSERT_EQ(report.errors.size(), 1u);
    // rfind with position 0 returns 0 only when the message starts with the given prefix.
    EXPECT_EQ(report.errors[0].rfind("content/story/a.txt:1:", 0), 0u) << report.errors[0];
}

}  // namespace
