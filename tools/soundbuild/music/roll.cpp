/*
 * Draws a Song as an image. Time runs right at 40 ticks a pixel, and pitches 24 to 108 each get a
 * 4-pixel row, with higher pitches nearer the top. A 72-pixel lane below those rows holds the
 * channel-9 notes. The background and guide lines (octaves, bars, section starts and a red end
 * column) are drawn first, then the tracks from last to first, so earlier tracks cover later ones
 * where they overlap. Every write goes through the bounds-checked put, so out-of-range coordinates
 * are dropped.
 */
#include "music/roll.h"

#include <algorithm>

namespace soundbuild::music {

namespace {

constexpr int kTicksPerPixel = 40;
constexpr int kRowHeight = 4;
constexpr int kLowest = 24;
constexpr int kHighest = 108;
constexpr int kDrumLane = 72;

using platform::rgb;

constexpr std::uint32_t kColours[] = {
    rgb(255, 210, 80),  rgb(90, 200, 255), rgb(120, 230, 120), rgb(255, 120, 160),
    rgb(200, 150, 255), rgb(255, 160, 90), rgb(160, 255, 230), rgb(230, 230, 230),
};

}  // namespace

platform::Image piano_roll(const Song& song) {
    platform::Image img;
    // The +1 leaves room for the end column at length/40: a 9600-tick song gives 240 + 1 = 241
    // pixels.
    img.width = static_cast<int>(song.length / kTicksPerPixel) + 1;
    // 85 pitches of 4 rows each, so the note area is 340 pixels tall.
    const int roll_h = (kHighest - kLowest + 1) * kRowHeight;
    img.height = roll_h + kDrumLane;
    img.pixels.assign(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height),
                      rgb(20, 22, 30));
    auto put = [&](int x, int y, std::uint32_t c) {
        if (x >= 0 && y >= 0 && x < img.width && y < img.height) {
            img.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) +
                       static_cast<std::size_t>(x)] = c;
        }
    };
    // Octave lines at every C, bar lines, section starts.
    for (int p = kLowest; p <= kHighest; ++p) {
        if (p % 12 != 0) continue;
        // This is the bottom pixel row of the C's band: pitch 60 gives (108 - 60) * 4 + 3 = 195.
        const int y = (kHighest - p) * kRowHeight + kRowHeight - 1;
        for (int x = 0; x < img.width; ++x) put(x, y, rgb(45, 48, 60));
    }
    // In 4/4, bar_ticks() is 1920, which puts a bar line every 48 pixels.
    for (std::int64_t t = 0; t <= song.length; t += song.bar_ticks()) {
        const int x = static_cast<int>(t / kTicksPerPixel);
        for (int y = 0; y < img.height; ++y) put(x, y, rgb(55, 58, 72));
    }
    for (std::int64_t t : song.section_starts) {
        const int x = static_cast<int>(t / kTicksPerPixel);
        for (int y = 0; y < img.height; ++y) put(x, y, rgb(150, 150, 170));
    }
    for (int y = 0; y < img.height; ++y) put(img.width - 1, y, rgb(255, 60, 60));
    // The first parts (the melodies) are drawn last, on top.
    for (std::size_t k = song.tracks.size(); k-- > 0;) {
        const Track& t = song.tracks[k];
        const bool drums = t.channel == 9;
        // Channel 9 is drawn grey; other tracks cycle through the eight colours by their index.
        const std::uint32_t c = drums ? rgb(200, 200, 200) : kColours[k % 8];
        for (const NoteEvent& n : t.notes) {
            const int x0 = static_cast<int>(n.start / kTicksPerPixel);
            // A note always spans at least one pixel.
            const int x1 =
                std::max(x0 + 1, static_cast<int>((n.start + n.length) / kTicksPerPixel));
            if (drums) {
                // The drum pitch minus 35, mod 16, picks one of 16 lanes 4 pixels apart starting 4
                // below the roll. Pitch 38 gives 340 + 4 + 12 = 356. Each hit is a 2 by 3 block.
                const int y = roll_h + 4 + ((n.pitch - 35) % 16) * 4;
                for (int x = x0; x < x0 + 2; ++x) {
                    for (int dy = 0; dy < 3; ++dy) put(x, y + dy, c);
                }
                continue;
            }
            if (n.pitch < kLowest || n.pitch > kHighest) continue;
            const int y = (kHighest - n.pitch) * kRowHeight;
            // The loop stops one column short of x1 and one row short of the band, which leaves a
            // dark gap between touching notes.
            for (int x = x0; x < x1 - 1; ++x) {
                for (int dy = 0; dy < kRowHeight - 1; ++dy) put(x, y + dy, c);
            }
        }
    }
    return img;
}

}  // namespace soundbuild::music
