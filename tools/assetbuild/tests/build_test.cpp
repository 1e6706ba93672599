/*
 * Tests the asset build end to end. The art is drawn once and shared, then checked for sheet
 * sizes, distinct scene pictures, image and mask agreement, non-empty frames, and an attribute
 * file that follows the tile catalogue. The Build tests run the whole build into temporary
 * folders. They check that the output repeats byte for byte, that a rebuild leaves an unchanged
 * file untouched but repairs a damaged one, that files the build did not make survive, and that
 * the written bitmaps and font files decode.
 */
#include "build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string_view>

#include "art/figure.h"
#include "platform/image_io.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

using assetbuild_test::kContent;
using assetbuild_test::kFonts;
using assetbuild_test::read_file;
using assetbuild_test::TempDir;

// Draws every picture and text once, on first use, and shares the result across all tests, which
// only read it.
const art::Output& drawn() {
    static const art::Output out = [] {
        art::Output o;
        art::draw_all(art::Sources(kContent, kFonts), o);
        return o;
    }();
    return out;
}

// Linear search by name; returns null when no picture has that name.
const platform::Image* find(const std::string& name) {
    for (const auto& p : drawn().pictures)
        if (p.name == name) return &p.image;
    return nullptr;
}

struct Expected {
    const char* name;
    int width, height;  // 0: any
};

// The pictures the game loads at start-up (and the field and battle sheets), with the sizes
// their frame layouts need.
const Expected kStartUp[] = {
    {"charact\\magic\\wnumber.", 160, 32},
    {"charact\\magic\\gnumber.", 160, 32},
    {"charact\\magic\\cnumber.", 160, 32},
    {"charact\\magic\\numbert.", 160, 32},
    {"charact\\magic\\import.", 64 * 26, 64},
    {"charact\\magic\\command.", 256, 32},
    {"charact\\magic\\curssol.", 32, 32},
    {"charact\\magic\\curssolm.", 32, 32},
    {"charact\\magic\\item.", 32 * 47, 32},
    {"charact\\magic\\itemm.", 32 * 47, 32},
    {"charact\\magic\\itemc.", 128 * 46, 128},
    {"charact\\face\\composers.", 1920, 320},
    {"charact\\magic\\hp.", 32, 32},
    {"charact\\magic\\per.", 16, 32},
    {"charact\\face\\status1.", 224, 64},
    {"charact\\face\\status2.", 224, 64},
    {"charact\\face\\status3.", 224, 64},
    {"charact\\face\\status4.", 224, 64},
    {"map\\graphic\\map_c1.", 512, 0},
    {"charact\\mapmove\\mapmove.", 256, 64},
    {"charact\\mapmove\\mapmovem.", 256, 64},
    {"charact\\mapmove\\charac.", 128, 0},
    {"charact\\mapmove\\characm.", 128, 0},
    {"charact\\battle\\battle1.", 896, 192},
    {"charact\\battle\\battle2.", 896, 192},
    {"charact\\battle\\battle3.", 896, 192},
    {"charact\\battle\\battle4.", 896, 192},
    {"charact\\battle\\battle1m.", 896, 192},
    {"charact\\battle\\battle2m.", 896, 192},
    {"charact\\battle\\battle3m.", 896, 192},
    {"charact\\battle\\battle4m.", 896, 192},
    {"charact\\battle\\battl2s.", 64 * 18, 64},
    {"charact\\battle\\battl2st.", 64 * 18, 64},
    {"charact\\battle\\battl3s.", 64 * 6, 64},
    {"charact\\battle\\battl3st.", 64 * 6, 64},
    {"charact\\magic\\miss.", 64, 32},
    {"charact\\magic\\missm.", 64, 32},
    {"charact\\magic\\confuse.", 64, 64},
    {"charact\\magic\\confusem.", 64, 64},
    {"charact\\magic\\shot.", 96, 32},
    {"charact\\magic\\shotm.", 96, 32},
    {"charact\\magic\\shot2.", 96, 32},
    {"charact\\magic\\shot2m.", 96, 32},
    {"charact\\magic\\knife.", 32, 32},
    {"charact\\magic\\knifem.", 32, 32},
    {"charact\\magic\\shot3.", 32, 32},
    {"charact\\magic\\shot3m.", 32, 32},
    {"charact\\magic\\shot4.", 96, 32},
    {"charact\\magic\\powerd.", 64, 64},
    {"charact\\magic\\powerdm.", 64, 64},
    {"charact\\magic\\sound.", 64, 32},
    {"charact\\magic\\soundm.", 64, 32},
    {"charact\\magic\\sound2.", 32, 32},
    {"charact\\magic\\sound2m.", 32, 32},
    {"charact\\magic\\sleep.", 64, 64},
    {"charact\\magic\\sleepm.", 64, 64},
    {"charact\\magic\\things.", 256, 32},
    {"charact\\magic\\thingsm.", 256, 32},
};

// Beyond the listed size, every sheet must be a multiple of 16 pixels wide and 32 pixels high.
TEST(Pictures, EveryStartUpSheetExistsWithItsFrameLayout) {
    for (const auto& e : kStartUp) {
        const platform::Image* img = find(e.name);
        ASSERT_NE(img, nullptr) << e.name;
        EXPECT_EQ(img->width, e.width) << e.name;
        if (e.height) {
            EXPECT_EQ(img->height, e.height) << e.name;
        }
        EXPECT_EQ(img->width % 16, 0) << e.name;
        EXPECT_EQ(img->height % 32, 0) << e.name;
    }
}

// Every scene picture fills the 800 x 544 the scenes show (the half-size pictures doubled, the
// paintings at full size), is a real picture rather than a flat fill, and is no other picture's
// copy (a drawing registered under two names).
TEST(Pictures, ScenePicturesFillTheScreenAndDifferFromEachOther) {
    std::map<std::size_t, std::string> seen;  // hash of the pixels -> name
    int count = 0;
    for (const auto& p : drawn().pictures) {
        // rfind from position 0 matches only a prefix, which picks out the scene pictures.
        if (p.name.rfind("graphic\\event\\", 0) != 0) continue;
        ++count;
        EXPECT_EQ(p.image.width, 800) << p.name;
        EXPECT_EQ(p.image.height, 544) << p.name;
        // Fewer than 16 distinct colours counts as a flat fill.
        const std::set<std::uint32_t> colours(p.image.pixels.begin(), p.image.pixels.end());
        const std::string_view bytes(reinterpret_cast<const char*>(p.image.pixels.data()),
                                     p.image.pixels.size() * sizeof(std::uint32_t));
        EXPECT_GE(colours.size(), 16u) << p.name << " looks like a flat fill";
        // Pictures are keyed by a hash of their raw pixel bytes; a later picture with the same
        // hash fails and names the earlier one.
        const auto [it, fresh] = seen.emplace(std::hash<std::string_view>{}(bytes), p.name);
        EXPECT_TRUE(fresh) << p.name << " is the same picture as " << it->second;
    }
    EXPECT_GT(count, 6);  // the story's pictures are drawn besides the title and the opening
}

// An image and its mask: the names "x." with "xm." or "xt.", or an image whose mask another
// sheet holds.
std::map<std::string, std::string> mask_pairs() {
    std::map<std::string, std::string> pairs;
    for (const auto& p : drawn().pictures) {
        // The stem drops the trailing dot, so "charact\magic\hp." tries "charact\magic\hpm." and
        // "charact\magic\hpt."; if both exist, the "t." one is kept because it is tried second.
        std::string stem = p.name.substr(0, p.name.size() - 1);
        for (const char* suffix : {"m.", "t."})
            if (find(stem + suffix) != nullptr) pairs[p.name] = stem + suffix;
    }
    // Sheets whose masks do not follow the naming rule are paired by hand.
    pairs["charact\\magic\\wnumber."] = "charact\\magic\\numbert.";
    pairs["charact\\magic\\gnumber."] = "charact\\magic\\numbert.";
    pairs["charact\\magic\\cnumber."] = "charact\\magic\\numbert.";
    pairs["charact\\magic\\shot4."] = "charact\\magic\\shotm.";
    pairs["charact\\battle\\battl2s."] = "charact\\battle\\battl2st.";
    pairs["charact\\battle\\battl3s."] = "charact\\battle\\battl3st.";
    return pairs;
}

TEST(Pictures, MasksMatchTheirImages) {
    const auto pairs = mask_pairs();
    // At least 35 pairs must be found, so a change in naming cannot pass by pairing nothing.
    EXPECT_GE(pairs.size(), 35u);
    for (const auto& [image_name, mask_name] : pairs) {
        const platform::Image& img = *find(image_name);
        const platform::Image& mask = *find(mask_name);
        ASSERT_EQ(img.width, mask.width) << image_name;
        ASSERT_EQ(img.height, mask.height) << image_name;
        // The battle sheets take the mask from row 0 for every row; the rest match pixel for
        // pixel. The image is black wherever the background shows.
        const bool row0 = image_name.find("battle\\battle") != std::string::npos;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                // For the battle sheets the mask row is y % 64, so image row 130 is checked
                // against mask row 2.
                const auto m =
                    mask.pixels[static_cast<std::size_t>(row0 ? y % 64 : y) * mask.width + x];
                // Every mask pixel must be exactly white or exactly black.
                ASSERT_TRUE(m == platform::kWhite || m == platform::kBlack) << mask_name;
                if (m == platform::kWhite) {
                    ASSERT_EQ(img.pixels[static_cast<std::size_t>(y) * img.width + x],
                              platform::kBlack)
                        << image_name << " at " << x << "," << y << " shows outside its mask";
                }
            }
    }
}

TEST(Pictures, FigureFramesAreNotEmpty) {
    // Every frame a sheet offers has something in it, so no pose or condition draws nothing.
    struct Sheet {
        const char* mask;
        int frame_w, frame_h;
    };
    for (const Sheet& s :
         {Sheet{"charact\\battle\\battle1m.", 64, 64}, Sheet{"charact\\battle\\battl2st.", 64, 64},
          Sheet{"charact\\battle\\battl3st.", 64, 64}, Sheet{"charact\\mapmove\\characm.", 32, 32},
          Sheet{"charact\\mapmove\\mapmovem.", 32, 32}, Sheet{"charact\\magic\\itemm.", 32, 32},
          Sheet{"charact\\magic\\thingsm.", 32, 32}}) {
        const platform::Image& m = *find(s.mask);
        for (int fy = 0; fy < m.height / s.frame_h; ++fy)
            for (int fx = 0; fx < m.width / s.frame_w; ++fx) {
                // Counts the mask pixels equal to 0 in the frame as figure. A frame needs more
                // than a twentieth of its area: over 204 of 4096 pixels at 64 x 64, over 51 of
                // 1024 at 32 x 32.
                int figure = 0;
                for (int y = 0; y < s.frame_h; ++y)
                    for (int x = 0; x < s.frame_w; ++x)
                        figure += m.pixels[static_cast<std::size_t>(fy * s.frame_h + y) * m.width +
                                           fx * s.frame_w + x] == 0;
                EXPECT_GT(figure, s.frame_w * s.frame_h / 20)
                    << s.mask << " frame " << fx << "," << fy;
            }
    }
}

TEST(Attributes, FollowTheTileCatalogue) {
    const auto tiles = art::load_tiles(art::Sources(kContent, kFonts));
    const std::string* attr = nullptr;
    for (const auto& t : drawn().texts)
        if (t.name == "map\\attr.") attr = &t.utf8;
    ASSERT_NE(attr, nullptr);
    std::vector<std::string> lines;
    std::string cur;
    // Splits on newlines; any text after the last newline is not kept as a line.
    for (char c : *attr) {
        if (c == '\n') {
            lines.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // Each value is two characters, each offset by 32, read in base 97: "!#" gives 1 * 97 + 3 =
    // 100, and an empty string gives 0.
    auto decode = [](const std::string& s) {
        return s.empty() ? 0 : (s.front() - 32) * 97 + (s.back() - 32);
    };
    ASSERT_FALSE(lines.empty());
    const int count = decode(lines[0]);
    ASSERT_EQ(static_cast<int>(lines.size()), count + 1);
    ASSERT_GE(count, static_cast<int>(tiles.size()) + 1);
    EXPECT_EQ(decode(lines[1]), 1) << "the empty cell value 0 is a wall";
    // Tile index t sits on line t + 2, after the count and the entry for cell value 0.
    for (const auto& t : tiles)
        EXPECT_EQ(decode(lines[static_cast<std::size_t>(t.index) + 2]), t.attribute) << t.name;
    for (const auto& l : lines) EXPECT_EQ(l.size(), 2u);
    const platform::Image& sheet = *find("map\\graphic\\map_c1.");
    // The tile sheet holds 16 tiles per 32-pixel row, rounded up: 17 tiles need 2 rows, which is
    // 64 pixels.
    EXPECT_EQ(sheet.height, 32 * ((static_cast<int>(tiles.size()) + 15) / 16));
}

TEST(Art, ReadsOnlyTheInputsItsCacheKeyHashes) {
    // input_files must list the catalogues and at least one sprite file. Sources must read every
    // listed file, and reading anything unlisted, even a nested path under sprites/, must throw.
    const auto inputs = art::input_files(kContent);
    for (const char* f : {"world/tiles.txt", "field/tiles.def", "field/people.def"})
        EXPECT_NE(std::find(inputs.begin(), inputs.end(), f), inputs.end()) << f;
    EXPECT_TRUE(std::any_of(inputs.begin(), inputs.end(),
                            [](const std::string& f) { return f.starts_with("sprites/"); }));
    const art::Sources src(kContent, kFonts);
    for (const std::string& f : inputs) EXPECT_NO_THROW(src.read(f)) << f;
    for (const char* f : {"music/battle.txt", "story/scenario00.txt", "sprites/sub/x.px"})
        EXPECT_THROW(src.read(f), std::runtime_error) << f;
}

TEST(Build, IsDeterministicIncrementalAndLeavesOtherFilesAlone) {
    // Folder a gets a cache and two files the build does not make; b is built fresh, for
    // comparison.
    TempDir a, b;
    assetbuild::Options o;
    o.content = kContent;
    o.fonts = kFonts;
    o.out = a.path() / "game";
    o.cache = a.path() / "cache";
    a.write("game/Save1", "the player's save");
    a.write("game/fontcfg.txt", "settings");
    ASSERT_EQ(assetbuild::run_build(o), 0);
    o.out = b.path() / "game";
    // With the cache cleared, the second build runs without one.
    o.cache.clear();
    ASSERT_EQ(assetbuild::run_build(o), 0);

    // The file list comes from b, so every file the fresh build makes must match a byte for byte.
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(b.path() / "game"))
        if (e.is_regular_file())
            files.push_back(std::filesystem::relative(e.path(), b.path() / "game"));
    EXPECT_GT(files.size(), 80u);
    for (const auto& f : files)
        EXPECT_EQ(read_file(a.path() / "game" / f), read_file(b.path() / "game" / f))
            << f << " differs between builds";
    EXPECT_EQ(read_file(a.path() / "game/Save1"), "the player's save");
    EXPECT_EQ(read_file(a.path() / "game/fontcfg.txt"), "settings");

    // A second build into the same folder rewrites nothing; a damaged file is put right.
    const auto before = std::filesystem::last_write_time(a.path() / "game/font/font");
    a.write("game/charact/magic/hp", "damaged");
    o.out = a.path() / "game";
    o.cache = a.path() / "cache";
    ASSERT_EQ(assetbuild::run_build(o), 0);
    EXPECT_EQ(std::filesystem::last_write_time(a.path() / "game/font/font"), before);
    EXPECT_EQ(read_file(a.path() / "game/charact/magic/hp"),
              read_file(b.path() / "game/charact/magic/hp"));
    EXPECT_EQ(read_file(a.path() / "game/Save1"), "the player's save");
}

TEST(Build, WritesTheFilesTheGameReads) {
    TempDir dir;
    assetbuild::Options o;
    o.content = kContent;
    o.fonts = kFonts;
    o.out = dir.path();
    ASSERT_EQ(assetbuild::run_build(o), 0);
    // The bitmaps decode as the game decodes them, at their sizes.
    for (const auto& e : kStartUp) {
        // Each start-up bitmap is read from its game_path location and must decode at its listed
        // width.
        const std::string bytes = read_file(dir.path() / tool::game_path(e.name));
        std::string error;
        const auto img = platform::decode_bmp(bytes, &error);
        ASSERT_TRUE(img.has_value()) << e.name << ": " << error;
        EXPECT_EQ(img->width, e.width) << e.name;
    }
    const auto font_sheet = platform::decode_bmp(read_file(dir.path() / "font/font"));
    ASSERT_TRUE(font_sheet.has_value());
    const auto table =
        font::parse_word_t(*platform::sjis_to_utf8(read_file(dir.path() / "font/word_t")), nullptr);
    ASSERT_TRUE(table.has_value());
    // The font sheet has one 32-pixel cell per table column and per table row.
    EXPECT_EQ(font_sheet->width, 32 * table->cols);
    EXPECT_EQ(font_sheet->height, 32 * table->rows);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "map/attr"));
}

}  // namespace
