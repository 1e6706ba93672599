// Where the game's data and the player's files are: the decision, a player's folder of its own
// (writes go there, reads look there first), the lock, and a game that can write nowhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/headless.h"
#include "field_fixture.h"
#include "frame/tick.h"
#include "party/party.h"
#include "platform/game_folder.h"
#include "platform/instance_lock.h"
#include "platform/keys.h"
#include "save/save.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
namespace vk = platform::vk;
using platform::GameFolder;

void write_plain(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_plain(const fs::path& path) {
    return platform::read_file(path).value_or("<missing>");
}

// Every file under a folder with its bytes, to show that a folder was left as it was.
std::vector<std::pair<std::string, std::string>> contents(const fs::path& dir) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        out.emplace_back(fs::relative(e.path(), dir).string(),
                         e.is_regular_file() ? read_plain(e.path()) : "<folder>");
    }
    std::sort(out.begin(), out.end());
    return out;
}

// ---- Which names are the player's -----------------------------------------------------------

TEST(PlayerFiles, TheSlotsListsSettingsScreenshotsJukeboxAndLockAreThePlayers) {
    struct Case {
        const char* name;
        bool player;
    };
    const Case cases[] = {
        {"Save1", true},
        {"Save3", true},
        {"Save12", true},
        {"Savelist.", true},
        {"System.", true},
        {"System", true},
        {"fontcfg.txt", true},
        {"nextgame.", true},
        {"felmora3.lock", true},
        {"screenshots\\a.png", true},
        {"screenshots", true},
        {"jukebox\\jukebox7.mid", true},
        {"Save", false},
        {"SaveX", false},
        {"Save1a", false},
        {"map\\System.", false},
        {"font\\font.", false},
        {"midi\\title.", false},
        {"map\\data\\map1.", false},
        {"..\\Save1", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(GameFolder::is_player_file(c.name), c.player) << c.name;
}

// ---- Deciding where the data and the player's files are -------------------------------------

class LocateTest : public ::testing::Test {
  protected:
    LocateTest() {
        // An installed tree, a build tree and a folder given on the command line.
        fs::create_directories(dir_.path() / "usr/share/felmora3");
        fs::create_directories(dir_.path() / "usr/bin");
        fs::create_directories(dir_.path() / "src/game");
        fs::create_directories(dir_.path() / "src/build");
        fs::create_directories(dir_.path() / "given");
    }
    fs::path at(const std::string& relative) const { return dir_.path() / relative; }
    testing_support::TempDir dir_{"locate"};
};

// The writability the decision sees, by folder name.
bool all_writable(const fs::path&) {
    return true;
}
bool none_writable(const fs::path&) {
    return false;
}

TEST_F(LocateTest, DataAndPlayersFolderByWhereTheProgramLiesAndWhatItMayWrite) {
    struct Case {
        const char* what;
        const char* game_dir;  // "" : not given
        const char* program;
        const char* xdg;
        const char* home;
        bool (*writable)(const fs::path&);
        const char* data;    // relative to the scratch folder
        const char* player;  // relative to the scratch folder; "-" : nowhere
    };
    const Case cases[] = {
        {"installed: the data beside the prefix, the player's files in XDG_DATA_HOME", "",
         "usr/bin/felmora3", "xdg", "home", none_writable, "usr/share/felmora3", "xdg/felmora3"},
        {"installed and writable (root, or a prefix in the home): still the player's folder", "",
         "usr/bin/felmora3", "xdg", "home", all_writable, "usr/share/felmora3", "xdg/felmora3"},
        {"installed, no XDG_DATA_HOME: ~/.local/share", "", "usr/bin/felmora3", "", "home",
         none_writable, "usr/share/felmora3", "home/.local/share/felmora3"},
        {"a relative XDG_DATA_HOME is not used", "", "usr/bin/felmora3", "relative/xdg", "home",
         none_writable, "usr/share/felmora3", "home/.local/share/felmora3"},
        {"installed, no home at all: nowhere", "", "usr/bin/felmora3", "", "", none_writable,
         "usr/share/felmora3", "-"},
        {"from the build: the build's game folder keeps the player's files", "",
         "src/build/felmora3", "xdg", "home", all_writable, "src/game", "src/game"},
        {"from the build, the game folder read-only: XDG_DATA_HOME", "", "src/build/felmora3",
         "xdg", "home", none_writable, "src/game", "xdg/felmora3"},
        {"a folder given wins over the installed data", "given", "usr/bin/felmora3", "xdg", "home",
         all_writable, "given", "given"},
        {"a folder given that cannot be written", "given", "usr/bin/felmora3", "xdg", "home",
         none_writable, "given", "xdg/felmora3"},
    };
    for (const Case& c : cases) {
        platform::FolderSearch s;
        if (*c.game_dir != '\0') s.game_dir = at(c.game_dir);
        s.program = at(c.program);
        s.installed_data = "../share/felmora3";
        s.build_game_dir = at("src/game");
        const std::string xdg = c.xdg;
        s.xdg_data_home = xdg.empty() || xdg.starts_with("relative") ? xdg : at(xdg).string();
        s.home = *c.home == '\0' ? "" : at(c.home).string();
        s.writable = c.writable;
        const GameFolder f = GameFolder::locate(s);
        EXPECT_EQ(f.root(), at(c.data)) << c.what;
        if (std::string(c.player) == "-") {
            EXPECT_FALSE(f.player_root().has_value()) << c.what;
        } else {
            EXPECT_EQ(f.player_root(), std::optional<fs::path>(at(c.player))) << c.what;
        }
        EXPECT_FALSE(fs::exists(at("xdg"))) << c.what << ": the decision creates nothing";
    }
}

TEST_F(LocateTest, WithoutInstalledDataOrBuildFolderTheCurrentFolderIsTheGameFolder) {
    platform::FolderSearch s;
    s.program = at("elsewhere/felmora3");
    s.installed_data = "../share/felmora3";
    s.build_game_dir = at("no-such-build/game");
    s.home = at("home").string();
    s.writable = all_writable;
    const GameFolder f = GameFolder::locate(s);
    EXPECT_EQ(f.root(), fs::current_path());
    EXPECT_EQ(f.player_root(), std::optional<fs::path>(fs::current_path()));
}

// ---- A player's folder of its own ---------------------------------------------------------------

class SplitFolderTest : public ::testing::Test {
  protected:
    fs::path data() const { return dir_.path() / "data"; }
    fs::path mine() const { return dir_.path() / "mine"; }
    GameFolder folder() const { return GameFolder(data(), mine()); }
    testing_support::TempDir dir_{"split"};
};

TEST_F(SplitFolderTest, WritesGoToThePlayersFolderAndLeaveTheDataAsItWas) {
    write_plain(data() / "font/word_t", "table");
    write_plain(data() / "System", "old settings from the data folder");
    const auto before = contents(data());
    const GameFolder f = folder();
    ASSERT_TRUE(f.write_bytes("Save2", "slot"));
    ASSERT_TRUE(f.write_bytes("System.", "new settings"));
    ASSERT_TRUE(f.write_bytes("screenshots\\shot.png", "png"));
    EXPECT_EQ(read_plain(mine() / "Save2"), "slot");
    EXPECT_EQ(read_plain(mine() / "System"), "new settings");
    EXPECT_EQ(read_plain(mine() / "screenshots/shot.png"), "png");
    EXPECT_EQ(contents(data()), before);
    // The player's copy is read, not the data folder's.
    EXPECT_EQ(f.read_bytes("System."), "new settings");
    EXPECT_EQ(f.read_bytes("Save2"), "slot");
}

TEST_F(SplitFolderTest, APlayersFileOnlyInTheDataFolderIsStillRead) {
    write_plain(data() / "Savelist", "a list left in a read-only game folder");
    const GameFolder f = folder();
    EXPECT_EQ(f.read_bytes("Savelist."), "a list left in a read-only game folder");
    EXPECT_TRUE(f.exists("Savelist."));
    // It cannot be removed from there: remove says so, and the file is still read.
    EXPECT_FALSE(f.remove("Savelist."));
    EXPECT_TRUE(f.exists("Savelist."));
    // A new copy goes to the player's folder and wins from then on.
    ASSERT_TRUE(f.write_bytes("Savelist.", "mine"));
    EXPECT_EQ(f.read_bytes("Savelist."), "mine");
    EXPECT_EQ(read_plain(data() / "Savelist"), "a list left in a read-only game folder");
}

TEST_F(SplitFolderTest, TheGamesDataIsNeverReadFromThePlayersFolder) {
    write_plain(data() / "font/word_t", "the real table");
    write_plain(mine() / "font/word_t", "a stray copy");
    EXPECT_EQ(folder().read_bytes("font\\word_t."), "the real table");
    EXPECT_EQ(folder().resolve("font\\word_t."), data() / "font/word_t");
}

TEST_F(SplitFolderTest, NowhereToWrite) {
    write_plain(data() / "System", "settings");
    const GameFolder f(data(), std::nullopt);
    EXPECT_FALSE(f.write_bytes("Save1", "slot"));
    EXPECT_FALSE(f.write_text("fontcfg.txt", "text"));
    EXPECT_FALSE(f.write_path("Save1").has_value());
    EXPECT_EQ(f.read_bytes("System."), "settings");
    EXPECT_EQ(contents(data()).size(), 1u);
}

// ---- The lock
// -------------------------------------------------------------------------------------

TEST(InstanceLock, OnlyAnotherHolderMeansInUse) {
    testing_support::TempDir dir("lock");
    // The folder is made when it is missing.
    const fs::path file = dir.path() / "a/b/felmora3.lock";
    platform::LockAttempt first = platform::InstanceLock::acquire(file);
    ASSERT_TRUE(first.lock.has_value()) << first.error;
    const platform::LockAttempt second = platform::InstanceLock::acquire(file);
    EXPECT_FALSE(second.lock.has_value());
    EXPECT_TRUE(second.in_use);
    EXPECT_TRUE(second.error.empty());
    first.lock.reset();
    EXPECT_TRUE(platform::InstanceLock::acquire(file).lock.has_value());  // free again

    // A folder that cannot be made (a file is in the way) is a failure with its reason.
    write_plain(dir.path() / "file", "x");
    for (const fs::path& bad :
         {dir.path() / "file/felmora3.lock", dir.path() / "file/deeper/felmora3.lock"}) {
        const platform::LockAttempt a = platform::InstanceLock::acquire(bad);
        EXPECT_FALSE(a.lock.has_value()) << bad;
        EXPECT_FALSE(a.in_use) << bad;
        EXPECT_NE(a.error.find(dir.path().string() + "/file"), std::string::npos) << a.error;
        EXPECT_NE(a.error.find("ot a directory"), std::string::npos) << a.error;
    }
}

// ---- The whole game on a player's folder of its own, or on none
// ----------------------------------

class PlayerFolderGameTest : public ::testing::Test {
  protected:
    PlayerFolderGameTest() {
        testing_support::write_fixture_game(data());
        testing_support::write_attr(data());
        testing_support::write_music(data());
    }
    fs::path data() const { return dir_.path() / "data"; }
    std::unique_ptr<app::HeadlessGame> game(std::optional<fs::path> player) {
        return std::make_unique<app::HeadlessGame>(GameFolder(data(), std::move(player)));
    }
    // The first-run settings screen: speed 1, the game's own font.
    static void settle(app::HeadlessGame& h) {
        ASSERT_EQ(h.game.dialogue.select_context, 12);
        h.tap(vk::kDown);
        h.tap(vk::kEnter);
        h.tap(vk::kEnter);
        ASSERT_EQ(h.game.frame.game_mode, 4);
    }
    testing_support::TempDir dir_{"player"};
};

TEST_F(PlayerFolderGameTest, SettingsAndSavesLiveInThePlayersFolderAndComeBack) {
    const fs::path mine = dir_.path() / "home/.local/share/felmora3";
    const auto before = contents(data());
    {
        auto h = game(mine);
        ASSERT_TRUE(h->start(1));
        EXPECT_TRUE(h->game.folder_problem.empty()) << h->game.folder_problem;
        EXPECT_TRUE(fs::exists(mine / "felmora3.lock"));  // the folder was made for the lock
        settle(*h);
        h->game.party.member_name[0] = "オト";
        h->game.party.level = {4, 1, 1, 1};
        h->game.party.party_size = 1;
        h->game.field.current_map = 3;
        ASSERT_TRUE(save::filesave(h->game, "Save1"));
        // Another copy on the same player's folder is turned away, and only that says "in use".
        auto second = game(mine);
        EXPECT_FALSE(second->start(1));
        EXPECT_TRUE(second->game.folder_problem.empty());
    }
    for (const char* file : {"System", "Savelist", "fontcfg.txt", "Save1", "Save2", "Save3"}) {
        EXPECT_TRUE(fs::exists(mine / file)) << file;
    }
    EXPECT_EQ(contents(data()), before);
    // The next start finds the settings, so no settings screen; the slot loads.
    auto h = game(mine);
    ASSERT_TRUE(h->start(1));
    EXPECT_EQ(h->game.frame.game_mode, 4);
    EXPECT_EQ(h->game.frame.scene_id, 1);
    EXPECT_TRUE(save::save_file_readable(h->game, "Save1"));
}

TEST_F(PlayerFolderGameTest, AGameThatCanWriteNowhereStillPlaysAndRefusesToSave) {
    // A file where the player's folder would be: as good as a read-only disk, even for root.
    write_plain(dir_.path() / "blocked", "a file, not a folder");
    const std::optional<fs::path> nowhere[] = {dir_.path() / "blocked/felmora3", std::nullopt};
    for (const auto& player : nowhere) {
        const std::string what = player ? "an unwritable player's folder" : "no player's folder";
        auto h = game(player);
        ASSERT_TRUE(h->start(1)) << what << ": the lock's failure is not another copy";
        EXPECT_NE(h->game.folder_problem.find("cannot save"), std::string::npos)
            << what << ": " << h->game.folder_problem;
        if (player) {
            EXPECT_NE(h->game.folder_problem.find(player->string()), std::string::npos)
                << h->game.folder_problem;
        }
        // The settings cannot be kept: the refusal sound and the notice, and the game goes on.
        testing_support::sounds_heard(h->audio);
        settle(*h);
        const auto heard = testing_support::sounds_heard(h->audio);
        EXPECT_NE(std::find(heard.begin(), heard.end(), "wave se/Buzzer.wav"), heard.end()) << what;
        EXPECT_EQ(h->game.frame.scene_id, 1) << what;
        // Saving from the file screen is refused and said so; the screen stays.
        Game& g = h->game;
        g.party.member_name[0] = "オト";
        g.party.level = {4, 1, 1, 1};
        g.party.party_size = 1;
        g.field.current_map = 3;
        g.dialogue.select_context = 7;
        frame::アイテム一覧(g);
        frame::総合(g, frame::GameMode::menu);
        testing_support::sounds_heard(h->audio);
        h->tap(vk::kEnter);
        EXPECT_EQ(testing_support::sounds_heard(h->audio),
                  std::vector<std::string>{"wave se/Buzzer.wav"})
            << what;
        EXPECT_EQ(g.dialogue.select_context, 7) << what;
        EXPECT_TRUE(g.gfx.s.Msgbx3.visible) << what;
        EXPECT_EQ(g.save.slot_map[0], 1024) << what;
    }
}

}  // namespace
