/*
 * Makes PNG contact sheets from the drawn art so it can be checked by eye; nothing it writes goes
 * to the game folder. It draws every picture once with art::draw_all, groups the pictures by the
 * folder of their game path and lays each group out as a labelled sheet. It then composes a mock
 * battle, a party sheet, a mock field, a large figure sheet and a font palette sample, all from
 * that one drawn set or from the tile, people and font sources. All the work runs inside one try
 * block, so the first failure stops the rest and makes the call return 1.
 */
#include "contact.h"

#include <algorithm>
#include <iostream>
#include <map>

#include "art/art.h"
#include "art/figure.h"
#include "build.h"
#include "kit/canvas.h"
#include "platform/image_io.h"

namespace assetbuild {

namespace fs = std::filesystem;

namespace {

using platform::Image;

// Nearest-neighbour enlargement: each output pixel copies source pixel (x/k, y/k), so with k=2
// output (5,3) comes from source (2,1); k must be at least 1.
Image scaled(const Image& src, int k) {
    Image out = kit::blank_image(src.width * k, src.height * k, 0);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.pixels[static_cast<std::size_t>(y) * out.width + x] =
                src.pixels[static_cast<std::size_t>(y / k) * src.width + x / k];
    return out;
}

// Cuts a strip wider than width into rows (cut at multiples of its height, the frame size of
// most strips).
Image wrapped(const Image& src, int width) {
    // A strip that already fits is returned as it is, not copied into a grey frame.
    if (src.width <= width) return src;
    // The cut unit is the height clamped to 16..128, so strips taller than 128 are cut at
    // multiples of 128, not of their height.
    const int unit = std::max(16, std::min(src.height, 128));
    // Each band is the largest multiple of unit that fits, and at least one unit; for height 64
    // and width 1584 that is 24 * 64 = 1536.
    const int chunk = std::max(unit, (width / unit) * unit);
    // A 2000-wide strip with 1536-pixel bands gives (2000 + 1535) / 1536 = 2 bands.
    const int rows = (src.width + chunk - 1) / chunk;
    // Each band is src.height + 4 tall, so a 4-pixel grey gap separates bands, and the unused
    // right end of the last band stays grey.
    Image out = kit::blank_image(chunk, rows * (src.height + 4), kit::rgb(96, 96, 112));
    for (int r = 0; r < rows; ++r)
        for (int y = 0; y < src.height; ++y)
            for (int x = 0; x < chunk && r * chunk + x < src.width; ++x)
                out.pixels[static_cast<std::size_t>(r * (src.height + 4) + y) * out.width + x] =
                    src.pixels[static_cast<std::size_t>(y) * src.width + r * chunk + x];
    return out;
}

// Lays pictures out in rows no wider than width, each with its name above it.
Image sheet(std::vector<art::Picture> pics, int width, const font::FontFiles& fonts) {
    // width - 16 leaves the 8-pixel margins on both sides, so a wrapped picture still fits a row.
    for (auto& p : pics) p.image = wrapped(p.image, width - 16);
    // A picture is drawn at double size only if its doubled width fits the sheet and it is at most
    // 256 tall; a wrapped 1584-wide picture therefore stays at zoom 1.
    auto zoom_of = [&](const Image& im) {
        return im.width * 2 <= width && im.height <= 256 ? 2 : 1;
    };
    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    int x = 8, y = 8, row_h = 0;
    for (const auto& p : pics) {
        const int zoom = zoom_of(p.image);
        // The slot is at least 8 pixels per byte of the name, so the label never runs into the
        // next picture.
        const int w = std::max(p.image.width * zoom, 8 * static_cast<int>(p.name.size()));
        // The 20 extra rows hold the 16-pixel label, drawn at the slot top, with the picture
        // starting 18 rows below it.
        const int h = p.image.height * zoom + 20;
        // A new row starts only when something is already on this one (x > 8), so a picture wider
        // than the sheet gets a row of its own instead of an endless loop of breaks.
        if (x + w > width && x > 8) {
            x = 8;
            y += row_h + 8;
            row_h = 0;
        }
        places.push_back({x, y});
        x += w + 12;
        row_h = std::max(row_h, h);
    }
    // Layout comes first because the sheet height is only known once the last row is placed.
    Image out = kit::blank_image(width, y + row_h + 8, kit::rgb(96, 96, 112));
    for (std::size_t i = 0; i < pics.size(); ++i) {
        // The label canvas matches the slot width reserved above: 8 pixels per byte plus 8.
        kit::Canvas label(static_cast<int>(pics[i].name.size()) * 8 + 8, 16);
        art::draw_text(label, fonts, pics[i].name, 0, 0, 16, kit::rgb(255, 255, 255));
        Image li = label.image();
        // Label pixels still at 0 take the sheet's grey, so only the drawn letters show against
        // the background.
        for (auto& px : li.pixels)
            if (px == 0) px = kit::rgb(96, 96, 112);
        kit::blit(out, li, places[i].x, places[i].y);
        kit::blit(out, scaled(pics[i].image, zoom_of(pics[i].image)), places[i].x,
                  places[i].y + 18);
    }
    return out;
}

// Writes a contact sheet; throws when it cannot be written.
void write_sheet(const fs::path& file, const Image& image) {
    if (!platform::write_png(file, image))
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

// Returns 0 when every sheet was written; on any exception it prints the message and returns 1.
int write_contact_sheets(const fs::path& content, const font::FontFiles& fonts,
                         const fs::path& out_dir) {
    try {
        fs::create_directories(out_dir);
        art::Output drawn;
        art::Sources src(content, fonts);
        art::draw_all(src, drawn);
        // Group by folder of the game name.
        std::map<std::string, std::vector<art::Picture>> groups;
        for (const auto& p : drawn.pictures) {
            // The group key is the game path up to its last '/', with '/' turned into '-'; "x/y/z"
            // becomes "x-y", written as contact-x-y.png, and a path with no '/' keeps its whole
            // name. The std::map writes the groups in key order.
            std::string g = tool::game_path(p.name);
            g = g.substr(0, g.rfind('/'));
            std::replace(g.begin(), g.end(), '/', '-');
            groups[g].push_back(p);
        }
        for (const auto& [g, pics] : groups) {
            const fs::path file = out_dir / ("contact-" + g + ".png");
            write_sheet(file, sheet(pics, 1600, fonts));
            std::cout << file.string() << "\n";
        }
        // A mock battle, composed the way the game composes it: masks by AND, images by XOR.
        {
            // The first picture with that exact name; a missing one throws and ends the whole run
            // through the catch below. The reference stays valid only while drawn lives.
            auto find = [&](const std::string& name) -> const Image& {
                for (const auto& p : drawn.pictures)
                    if (p.name == name) return p.image;
                throw std::runtime_error("contact: no picture " + name);
            };
            // The screen is fixed at 800 x 544; sprite and copy below index it with that width.
            Image screen = kit::blank_image(800, 544, 0);
            kit::blit(screen, find("graphic\\bg\\bg1."), 0, 0);
            auto sprite = [&](const Image& mask, const Image& img, int sx, int sy, int w, int h,
                              int dx, int dy) {
                // Copies a w x h rectangle from (sx, sy) of mask and image to (dx, dy) on the
                // screen. Only the screen side is clipped; the source rectangle must lie inside
                // both pictures.
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const int X = dx + x, Y = dy + y;
                        if (X < 0 || Y < 0 || X >= 800 || Y >= 544) continue;
                        auto& d = screen.pixels[static_cast<std::size_t>(Y) * 800 + X];
                        // With mask 0 the pixel becomes exactly the image pixel; with every mask
                        // bit set and image 0 the background stays as it was.
                        d &= mask.pixels[static_cast<std::size_t>(sy + y) * mask.width + sx + x];
                        d ^= img.pixels[static_cast<std::size_t>(sy + y) * img.width + sx + x];
                    }
            };
            // Enemies of the first zones at their battle places.
            const int epos[3][3] = {{384, 25, 4}, {351, 133, 5}, {478, 111, 2}};
            // Each row is {x, y, enemy number}.
            for (const auto& e : epos) {
                const std::string n = std::to_string(e[2]);
                const Image& pic = find("charact\\enemy\\enemy" + n + ".");
                // The width is the picture height, so only the first square frame is drawn; {384,
                // 25, 4} puts enemy4's first height x height frame at (384, 25).
                sprite(find("charact\\enemy\\enemy" + n + "m."), pic, 0, 0, pic.height, pic.height,
                       e[0], e[1]);
            }
            const int pos[4][2] = {{78, 320}, {102, 385}, {127, 450}, {193, 474}};
            const int pose_col[4] = {0, 3, 8, 9};
            for (int m = 0; m < 4; ++m) {
                // Member m shows frame column pose_col[m] of the 64-pixel frames in row 0, except
                // member 4, which takes its frame from row 1 (y 64); member 3 starts at sx = 512.
                const std::string n = std::to_string(m + 1);
                sprite(find("charact\\battle\\battle" + n + "m."),
                       find("charact\\battle\\battle" + n + "."), 64 * pose_col[m], m == 3 ? 64 : 0,
                       64, 64, pos[m][0], pos[m][1]);
            }
            // Command buttons around member 0 and the target cursor.
            const Image& buttons = find("charact\\magic\\command.");
            // Overwrites the screen without a mask and without clipping, so every target rectangle
            // must lie on the screen.
            auto copy = [&](const Image& from, int sx, int sy, int w, int h, int dx, int dy) {
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        screen.pixels[static_cast<std::size_t>(dy + y) * 800 + dx + x] =
                            from.pixels[static_cast<std::size_t>(sy + y) * from.width + sx + x];
            };
            // Button cells at x 64, 0, 192 and 128 of the command picture go above, to the right,
            // below and to the left of member 1's place; the cell at 64 lands at (62, 288).
            const int cx = 78, cy = 320;
            copy(buttons, 64, 0, 64, 32, cx - 16, cy - 32);
            copy(buttons, 0, 0, 64, 32, cx + 32, cy);
            copy(buttons, 192, 0, 64, 32, cx - 16, cy + 32);
            copy(buttons, 128, 0, 64, 32, cx - 64, cy);
            // The cursor is drawn 32 pixels left of the second enemy's place, at (319, 133).
            sprite(find("charact\\magic\\curssolm."), find("charact\\magic\\curssol."), 0, 0, 32,
                   32, 351 - 32, 133);
            // Numbers: "123" in damage colours over member 1, a miss over member 2.
            const int digits[3] = {1, 2, 3};
            // Digit d is the 16 x 32 cell at x 16 * d; the three digits sit side by side from
            // (102, 401) with numbert as the mask for both number pictures.
            for (int k = 0; k < 3; ++k)
                sprite(find("charact\\magic\\numbert."), find("charact\\magic\\wnumber."),
                       16 * digits[k], 0, 16, 32, 102 + 16 * k, 385 + 16);
            sprite(find("charact\\magic\\missm."), find("charact\\magic\\miss."), 0, 0, 64, 32, 127,
                   450 + 16);
            // Cells 4 and 5 of gnumber, drawn over member 4.
            for (int k = 0; k < 2; ++k)
                sprite(find("charact\\magic\\numbert."), find("charact\\magic\\gnumber."),
                       16 * (k + 4), 0, 16, 32, 193 + 16 * k, 474 + 16);
            write_sheet(out_dir / "contact-mock-battle.png", screen);
            std::cout << (out_dir / "contact-mock-battle.png").string() << "\n";
        }
        // The party's frames at double size: each member's row 0, then the alternate frames.
        {
            // Unlike find, a name missing here just adds no row, and every picture with a listed
            // name adds one.
            std::vector<Image> rows;
            for (const char* n : {"charact\\battle\\battle1.", "charact\\battle\\battle2.",
                                  "charact\\battle\\battle3.", "charact\\battle\\battle4.",
                                  "charact\\battle\\battl2s.", "charact\\battle\\battl3s."}) {
                for (const auto& p : drawn.pictures) {
                    if (p.name != n) continue;
                    // Blitting into a width x 64 canvas keeps only the first 64 rows (row 0 of the
                    // frames), padding shorter pictures with 0.
                    Image r = kit::blank_image(p.image.width, 64, 0);
                    kit::blit(r, p.image, 0, 0);
                    rows.push_back(wrapped(scaled(r, 2), 1280));
                }
            }
            write_sheet(out_dir / "contact-party.png", kit::vstack(rows));
        }
        // A mock field: a village square with every figure of the people sheet, at double size.
        {
            // The tile and people lists are loaded from the sources again, not taken from the
            // drawn set.
            const auto tiles = art::load_tiles(src);
            const auto people = art::load_people(src);
            // An unknown tile name falls back to the first tile, so tiles must not be empty.
            auto tile = [&](const std::string& name) {
                for (const auto& t : tiles)
                    if (t.name == name) return art::draw_tile(t, tiles);
                return art::draw_tile(tiles[0], tiles);
            };
            // The plan is 16 x 10 cells of 32 pixels; '.' and any letter without a case become
            // grass.
            const int W = 16, H = 10;
            kit::Canvas field(W * 32, H * 32);
            const char* plan[H] = {"TTTTbbbbbbbbTTTT", "T..pbBBdBBbb.f.T", "T..pbbbbbbbb...T",
                                   "T..ppppppppppp.T", "T.fp.........p.T", "T..p.ww......p.T",
                                   "T..p.ww..r...pcT", "T..ppppppppppp.T", "T.....f.....s..T",
                                   "TTTTTTTTTTTTTTTT"};
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    std::string n = "grass";
                    switch (plan[y][x]) {
                        case 'T':
                            n = "tree";
                            break;
                        case 'b':
                            n = "brick_wall";
                            break;
                        case 'B':
                            n = "house_window";
                            break;
                        case 'd':
                            n = "door_wood";
                            break;
                        case 'p':
                            n = "paving";
                            break;
                        case 'f':
                            n = "grass_flowers";
                            break;
                        case 'w':
                            n = "water";
                            break;
                        case 'r':
                            n = "boulder";
                            break;
                        case 'c':
                            n = "box";
                            break;
                        case 's':
                            n = "signpost";
                            break;
                        default:
                            break;
                    }
                    field.paste(tile(n), 32 * x, 32 * y);
                }
            int k = 0;
            for (const auto& l : people) {
                // Entries with a negative row have their four frames drawn in cells 5..8 of field
                // row 4; they do not count towards k.
                if (l.row < 0) {
                    for (int f = 0; f < 4; ++f)
                        field.paste(art::draw_walker(l, f, 0).scaled(2), 32 * (5 + f), 32 * 4);
                    continue;
                }
                // The others are placed ten to a row from cell (4, 5); k = 12 gives cell 6 in row
                // 6, moved down one to row 7 because k >= 10.
                const int x = 4 + (k % 10), y = 5 + (k / 10);
                // Figures whose row would reach the last plan row (k >= 40) are not drawn, though
                // k still counts them.
                if (y < H - 1)
                    field.paste(art::draw_walker(l, (k % 4 + 2) % 4, 0).scaled(2), 32 * x,
                                32 * (y + (k >= 10 ? 1 : 0)));
                ++k;
            }
            // The field, already doubled figure by figure, is doubled again as a whole, giving
            // 1024 x 640.
            write_sheet(out_dir / "contact-mock-field.png", scaled(field.image(), 2));
            std::cout << (out_dir / "contact-mock-field.png").string() << "\n";
            // Every figure large: rows of the people sheet and the hero's frames.
            kit::Canvas fig(16 * 18, 16 * 8);
            // Slot row + 1 puts a negative row in slot 0; each slot holds four 18-pixel frame
            // steps, four slots a line, eight lines, so row 4 (slot 5) starts at (72, 16).
            for (const auto& l : people) {
                const int slot = l.row + 1;
                for (int f = 0; f < 4; ++f)
                    fig.paste(art::draw_walker(l, f, 0), 18 * ((slot % 4) * 4 + f),
                              16 * (slot / 4));
            }
            // The figure sheet is 288 x 128 before the fourfold enlargement.
            write_sheet(out_dir / "contact-figures.png", scaled(fig.image(), 4));
        }
        // The first palette pages of the font, as the name entry lays them out (22 x 10 cells),
        // and a page from the kanji.
        const font::Table table = font::make_table(kFontColumns);
        // Renders the whole sheet in 64 columns, the same layout as the built font, then copies
        // cells out of it by index.
        const Image full = font::render_sheet(table, fonts, nullptr);
        const int pages[] = {0, 1, 2, 3, 4, 20};
        // Six pages in a grid of two across and three down, each 22 x 10 cells of 32 (704 x 320)
        // plus a 16-pixel gap.
        Image part = kit::blank_image(2 * (704 + 16), 3 * (320 + 16), kit::rgb(40, 40, 64));
        for (int n = 0; n < 6; ++n) {
            for (int i = 0; i < font::kPageCells; ++i) {
                // Cell k of the table; page 1, cell 0 is k = 220.
                const int k = pages[n] * font::kPageCells + i;
                // Pages past the end of the table stop early and leave their cells dark.
                if (k >= static_cast<int>(table.cells.size())) break;
                // Where cell k sits in the 64-column sheet: k = 220 is column 28, row 3, so (896,
                // 96).
                const int sx = 32 * (k % table.cols), sy = 32 * (k / table.cols);
                // Where it goes in the 22-column palette layout: page slot n = 1, cell 0 lands at
                // (720, 0).
                const int dx = (n % 2) * (704 + 16) + 32 * (i % 22),
                          dy = (n / 2) * (320 + 16) + 32 * (i / 22);
                for (int y = 0; y < 32; ++y)
                    for (int x = 0; x < 32; ++x)
                        part.pixels[static_cast<std::size_t>(dy + y) * part.width + dx + x] =
                            full.pixels[static_cast<std::size_t>(sy + y) * full.width + sx + x];
            }
        }
        write_sheet(out_dir / "contact-font.png", part);
        std::cout << (out_dir / "contact-font.png").string() << "\n";
        return 0;
    } catch (const std::exception& e) {
        // Every failure above, thrown by file writes, lookups or drawing, ends here with one
        // message.
        std::cerr << "assetbuild contact: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace assetbuild
