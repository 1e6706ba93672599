#include <gtest/gtest.h>

#include "platform/game_folder.h"
#include "platform/keys.h"
#include "platform/midi.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

using platform::GameFolder;

TEST(GameFolder, MapsGameNamesToPaths) {
    const GameFolder f("/game");
    struct Case {
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        {"font\\font.", "/game/font/font"},
        {"midi\\title.", "/game/midi/title"},
        {"map\\data\\event12.mdt", "/game/map/data/event12.mdt"},
        {"midi\\Piano_c1.mid", "/game/midi/Piano_c1.mid"},
        {"System.", "/game/System"},
        {"Save1", "/game/Save1"},
        {"se\\.\\Decision.wav", "/game/se/Decision.wav"},
    };
    for (const Case& c : cases) {
        const auto p = f.resolve(c.name);
        ASSERT_TRUE(p.has_value()) << c.name;
        EXPECT_EQ(p->string(), c.path) << c.name;
    }
}

TEST(GameFolder, RefusesNamesThatLeaveTheFolder) {
    const GameFolder f("/game");
    for (const char* name : {"", "..\\secret", "map\\..\\..\\etc\\passwd", "\\etc\\passwd",
                             "/etc/passwd", "C:\\windows\\win.ini", "a:b", ".", ".."}) {
        EXPECT_FALSE(f.resolve(name).has_value()) << name;
    }
}

TEST(GameFolder, WritesTextAsShiftJisAndReadsItBack) {
    testing_support::TempDir dir("folder");
    const GameFolder f(dir.path());
    const std::string text = "①～－\\ＡＢｃ“あ”";
    ASSERT_TRUE(f.write_text("sub\\file.", text));
    const auto bytes = f.read_bytes("sub\\file.");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->substr(0, 2), "\x87\x40");       // ① in CP932
    EXPECT_NE(bytes->find('\\'), std::string::npos);  // 0x5C stays a backslash
    EXPECT_EQ(f.read_text("sub\\file."), text);
    EXPECT_FALSE(f.exists("sub\\file.tmp"));  // the temporary copy is gone
}

TEST(GameFolder, MissingFilesAndBadTextAreReportedNotThrown) {
    testing_support::TempDir dir("folder");
    const GameFolder f(dir.path());
    EXPECT_FALSE(f.read_text("nothing.").has_value());
    EXPECT_TRUE(f.remove("nothing."));           // a missing file is not a failure
    ASSERT_TRUE(f.write_bytes("bad.", "\x81"));  // a lead byte with nothing after it
    EXPECT_FALSE(f.read_text("bad.").has_value());
    EXPECT_FALSE(f.write_text("emoji.", "\xF0\x9F\x98\x80"));  // not in Shift-JIS
}

TEST(Text, WalksUtf8ByCharacter) {
    const auto chars = platform::utf8_chars("aあ①Ｐ0");
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_EQ(chars[1], "あ");
    EXPECT_EQ(platform::utf8_prefix("あいう", 2), "あい");
    EXPECT_EQ(platform::utf8_count(""), 0u);
    EXPECT_EQ(platform::utf8_decode("あ"), U'あ');
    EXPECT_EQ(platform::utf8_encode(U'あ'), "あ");
    EXPECT_EQ(platform::utf8_chars("\xE3\x81").size(), 1u);  // a cut-off character stays one
}

TEST(Keys, NamesAndNumbers) {
    EXPECT_EQ(platform::key_from_name("Enter"), 13);
    EXPECT_EQ(platform::key_from_name("Shift"), 16);
    EXPECT_EQ(platform::key_from_name("Down"), 40);
    EXPECT_EQ(platform::key_from_name("z"), 'Z');
    EXPECT_EQ(platform::key_from_name("65"), 65);
    EXPECT_FALSE(platform::key_from_name("Tab").has_value());
    EXPECT_EQ(platform::key_name(37), "Left");
}

// A minimal standard MIDI file: one track of the given events after a header.
std::string midi(int division, const std::string& events) {
    std::string s = "MThd";
    s += std::string("\0\0\0\x06\0\x00\0\x01", 8);
    s += static_cast<char>(division >> 8);
    s += static_cast<char>(division & 0xFF);
    s += "MTrk";
    const std::size_t n = events.size();
    s += static_cast<char>(n >> 24);
    s += static_cast<char>((n >> 16) & 0xFF);
    s += static_cast<char>((n >> 8) & 0xFF);
    s += static_cast<char>(n & 0xFF);
    return s + events;
}

TEST(Midi, LengthFollowsTheTempoMapToTheEndOfTheTrack) {
    // 480 ticks a quarter. Tempo 500000 (120 bpm): a note of 960 ticks, then tempo 1000000
    // and 480 more ticks to the end of the track: 1000 ms + 1000 ms.
    const std::string ev =
        std::string("\x00\x90\x3C\x64", 4) + std::string("\x87\x40\x80\x3C\x00", 5) +
        std::string("\x00\xFF\x51\x03\x0F\x42\x40", 7) + std::string("\x83\x60\xFF\x2F\x00", 5);
    EXPECT_EQ(platform::midi_length_ms(midi(480, ev)), 2000);
}

TEST(Midi, RunningStatusAndDefaultTempo) {
    // Two notes with running status; 96 ticks a quarter at the default 120 bpm; 192 ticks = 1 s.
    const std::string ev = std::string("\x00\x90\x3C\x64\x60\x3C\x00\x00\x3E\x64\x60\x3E\x00", 13) +
                           std::string("\x00\xFF\x2F\x00", 4);
    EXPECT_EQ(platform::midi_length_ms(midi(96, ev)), 1000);
}

TEST(Midi, RefusesWhatIsNotAStandardMidiFile) {
    EXPECT_FALSE(platform::midi_length_ms("").has_value());
    EXPECT_FALSE(platform::midi_length_ms("RIFF....WAVE").has_value());
    const std::string ev = std::string("\x00\x90\x3C", 3);  // cut off in the middle of an event
    EXPECT_FALSE(platform::midi_length_ms(midi(96, ev)).has_value());
    std::string bad = midi(96, std::string("\x00\xFF\x2F\x00", 4));
    bad[bad.size() - 5] = 0x7F;  // the track claims far more bytes than there are
    EXPECT_FALSE(platform::midi_length_ms(bad).has_value());
}

}  // namespace
