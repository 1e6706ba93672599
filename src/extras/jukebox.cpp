// The jukebox: 26 pages of ten records; a piece plays for 100 money with its composer's portrait,
// and afterwards may be copied, as a standard MIDI file, into the player's jukebox folder for one
// note coin.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "dialogue/messages.h"
#include "extras/extras.h"
#include "extras/tracks.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/compose.h"
#include "gfx/surfaces.h"
#include "gfx/text.h"
#include "sound/sound.h"

namespace extras {

namespace {

using platform::Rop;
using platform::Surface;

// Surface numbers Fprces draws the list, money and description into.
constexpr int kListSurface = 32;   // jukebox
constexpr int kMoneySurface = 33;  // money2
constexpr int kMessageWindow = 0;  // msgbx
constexpr int kLastPage = kJukeboxPages - 1;
constexpr int kLastRow = kJukeboxRows - 1;
constexpr std::string_view kUnregistered = "未登録";

// Entry number across pages: with ten rows, page 3 and cursor 4 give entry 34.
int entry_of(const ExtrasState& e) {
    return e.jukebox_cursor + kJukeboxRows * e.jukebox_page;
}

void toggle_bar(Game& g) {
    // Each row is 32 pixels high; the bar inverts x 0..384 of that row, and drawing it twice
    // removes it.
    const int y = 32 * g.extras.jukebox_cursor;
    gfx::cursor_bar(g.gfx.s.jukebox, 0, y, 384, y + 31);
}

void draw_page(Game& g) {
    Surface& list = g.gfx.s.jukebox;
    // Cleared first; unregistered rows show the 未登録 title from track().
    list.clear();
    for (int row = 0; row < kJukeboxRows; ++row) {
        const TrackView t = track(row + kJukeboxRows * g.extras.jukebox_page);
        gfx::Fprces(g, 0, 32 * row, "Ｃ7" + gfx::literal_text(t.title), kListSurface);
    }
}

// The page redraw wipes the list, so the bar is drawn after it on the cursor's current row.
void refresh(Game& g) {
    draw_page(g);
    Jbox所持金(g);
    toggle_bar(g);
    Jbox選択説(g);
}

}  // namespace

TrackView track(int entry) {
    TrackView v;
    // Entries out of the registered range get 未登録 in all three texts, registered false and the
    // default portrait.
    if (entry < 0 || entry >= kRegisteredTracks) {
        v.title = v.composer = v.credit = std::string(kUnregistered);
        return v;
    }
    const Recording& r = kRecordings[static_cast<std::size_t>(entry)];
    // The recording gives the title, and the title gives the portrait, which also picks the
    // composer's name.
    const TrackTitle& t = kTrackTitleTable[static_cast<std::size_t>(r.title)];
    v.registered = true;
    v.title = std::string(t.title);
    v.composer = "作曲：" + std::string(kComposerNames[static_cast<std::size_t>(t.portrait)]);
    v.credit = std::string(kArrangementCredits[static_cast<std::size_t>(r.arrangement)]);
    v.portrait = t.portrait;
    return v;
}

std::string track_file(int entry) {
    // Files are numbered from one: entry 0 is "midi\\quiz1.".
    return "midi\\quiz" + std::to_string(entry + 1) + ".";
}

void JBOX準備(Game& g, int keep) {
    gfx::Surfaces& s = g.gfx.s;
    ExtrasState& e = g.extras;
    s.Chface1.visible = false;
    s.msgbx.visible = true;
    s.jukebox.visible = true;
    s.money2.visible = true;
    // Any non-zero keep keeps the page, unless it is out of range; the cursor always starts on the
    // first row.
    if (keep == 0) e.jukebox_page = 0;
    if (e.jukebox_page < 0 || e.jukebox_page > kLastPage) e.jukebox_page = 0;
    e.jukebox_cursor = 0;
    g.dialogue.select_context = dialogue::MenuContext::jukebox;
    s.msgbx.clear();
    refresh(g);
    frame::総合(g, frame::GameMode::menu);
}

void Jbox選択説(Game& g) {
    Surface& m = g.gfx.s.msgbx;
    m.clear();
    const TrackView t = track(entry_of(g.extras));
    // A registered entry shows its composer and credit joined by "#"; an unregistered one shows
    // its 未登録 title.
    const std::string text = t.registered ? t.composer + "#" + t.credit : t.title;
    gfx::Fprces(g, 0, 0, text, kMessageWindow);
}

void Jbox所持金(Game& g) {
    g.gfx.s.money2.clear();
    gfx::Fprces(g, 0, 0, "所持金：" + std::to_string(g.party.money) + "α", kMoneySurface);
}

void Jbox選択上(Game& g) {
    // No wrap: at the top row nothing happens, not even a sound.
    if (g.extras.jukebox_cursor <= 0) return;
    sound::Soundpl(g, 1);
    toggle_bar(g);
    g.extras.jukebox_cursor -= 1;
    toggle_bar(g);
    Jbox選択説(g);
}

void Jbox選択下(Game& g) {
    if (g.extras.jukebox_cursor >= kLastRow) return;
    sound::Soundpl(g, 1);
    toggle_bar(g);
    g.extras.jukebox_cursor += 1;
    toggle_bar(g);
    Jbox選択説(g);
}

void Jboxページ前進(Game& g) {
    // Page changes keep the cursor's row and redraw everything through refresh.
    if (g.extras.jukebox_page >= kLastPage) return;
    sound::Soundpl(g, 1);
    g.extras.jukebox_page += 1;
    refresh(g);
}

void Jboxページ後退(Game& g) {
    if (g.extras.jukebox_page <= 0) return;
    sound::Soundpl(g, 1);
    g.extras.jukebox_page -= 1;
    refresh(g);
}

void Jbox選択決定(Game& g) {
    ExtrasState& e = g.extras;
    // A choice is made once: the held Enter must not buy the piece again.
    g.frame.key_code = frame::KeyCode::none;
    e.jukebox_choice = entry_of(e);
    // An unregistered entry is refused with sound 2, and the list stays open.
    if (!track(e.jukebox_choice).registered) {
        sound::Soundpl(g, 2);
        return;
    }
    // The price is paid only when the money covers it: 150 becomes 50 and scene 778 starts. With
    // less money, scene 779 starts and nothing is charged.
    if (g.party.money >= kPiecePrice) {
        g.party.money -= kPiecePrice;
        Jbox所持金(g);
        frame::総合(g, frame::GameMode::idle);
        frame::evttr(g, kJukeboxPlayScene);
    } else {
        frame::総合(g, frame::GameMode::idle);
        frame::evttr(g, kJukeboxNoMoneyScene);
    }
}

void Jbox選択キャンセル(Game& g) {
    gfx::Surfaces& s = g.gfx.s;
    g.frame.key_code = frame::KeyCode::none;
    s.items2.visible = false;
    s.jukebox.visible = false;
    s.money2.visible = false;
    s.msgbx.visible = false;
    // -1 tells scene 778 to close the jukebox instead of playing.
    g.extras.jukebox_choice = -1;
    frame::総合(g, frame::GameMode::idle);
    frame::evttr(g, kJukeboxPlayScene);
}

void ジュークボックス_作曲家肖像画表示(Game& g) {
    gfx::Surfaces& s = g.gfx.s;
    const int n = track(g.extras.jukebox_choice).portrait;
    s.CP_Face.clear();
    // The portrait sheet is a grid of kPortraitSize squares; portrait n is taken from column n %
    // kPortraitColumns, row n / kPortraitColumns.
    blit(s.CP_Face, 0, 0, kPortraitSize, kPortraitSize, s.CP_FaceM,
         kPortraitSize * (n % kPortraitColumns), kPortraitSize * (n / kPortraitColumns),
         Rop::SrcCopy);
    s.CP_Face.visible = true;
}

void ジュークボックス_作曲家肖像画消去(Game& g) {
    g.gfx.s.CP_Face.clear();
    g.gfx.s.CP_Face.visible = false;
}

// ---- What the jukebox's scenes do ----

void jukebox_list_again(Game& g) {
    gfx::Surfaces& s = g.gfx.s;
    s.jukebox.visible = true;
    s.money2.visible = true;
    s.msgbx.visible = true;
    g.dialogue.select_context = dialogue::MenuContext::jukebox;
    s.msgbx.clear();
    refresh(g);
    frame::総合(g, frame::GameMode::menu);
}

void jukebox_upper_line(Game& g, int line) {
    // scenario_text is indexed by line first, then scenario.
    dialogue::文章表示上2(g, g.dialogue.scenario_text[static_cast<std::size_t>(line)]
                                                     [static_cast<std::size_t>(kJukeboxScenario)]);
}

void jukebox_play_begin(Game& g) {
    gfx::Surfaces& s = g.gfx.s;
    dialogue::メッセージウインドゥ出現(g);
    s.jukebox.visible = false;
    s.money2.visible = false;
    s.items2.visible = false;
    jukebox_upper_line(g, kPlayingLine);
}

void jukebox_play_piece(Game& g) {
    sound::midistop(g);
    // Plays the chosen entry's file; the same file numbering is used by jukebox_copy.
    sound::Midiplay(g, track_file(g.extras.jukebox_choice), 0);
    g.gfx.s.msgbx.visible = false;
    ジュークボックス_作曲家肖像画表示(g);
    // Clears any pending key so it does not end the piece at once through jukebox_piece_over.
    g.frame.key_code = frame::KeyCode::none;
}

bool jukebox_piece_over(Game& g) {
    // Any key ends the piece and is consumed; otherwise the piece is over once music_playing is 0.
    if (g.frame.key_code != frame::KeyCode::none) {
        g.frame.key_code = frame::KeyCode::none;
        return true;
    }
    return g.sound.music_playing == 0;
}

void jukebox_after_play(Game& g) {
    ジュークボックス_作曲家肖像画消去(g);
    sound::midistop(g);
    // Restores the current map's field music.
    sound::f_bgm(g, g.field.current_map);
}

int copy_failure_line(int error) {
    // Groups error numbers into the jukebox's failure lines; 0 stays 0, and any number not listed
    // gets the general failure line.
    switch (error) {
        case 0:
            return 0;
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ:
            return kLineBadName;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return kLineDiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
            return kLinePermission;
        case ENOMEDIUM:
        case ENODEV:
        case ENXIO:
        case EAGAIN:
            return kLineNotReady;
        case EIO:
            return kLineDeviceError;
        case EISDIR:
        case EBUSY:
        case ETXTBSY:
        case EEXIST:
            return kLineAccess;
        case ENOENT:
        case ENOTDIR:
            return kLinePathNotFound;
        default:
            return kLineOtherFailure;
    }
}

std::filesystem::path jukebox_folder(const Game& g) {
    const auto& player = g.folder.player_root();
    // No player root gives an empty path, which jukebox_copy reports as not ready.
    if (!player) return {};
    return *player / "jukebox";
}

namespace {

// Writes the whole of bytes to path, or leaves nothing new there: a temporary file beside it is
// written, flushed to the disk and renamed over it. The error number of the first step that
// failed, or 0.
int write_whole(const std::filesystem::path& path, std::string_view bytes) {
    // The target is untouched until the rename, so a failure at any step leaves an existing file
    // as it was.
    const std::filesystem::path temp = path.string() + ".part";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    std::size_t done = 0;
    int error = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // An interrupted write is retried; short writes continue from where they stopped.
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // Flushed before the rename so the renamed file's content is on the disk.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    // A close error is kept only when no earlier step failed, so the first failure is the one
    // returned.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    // On any failure the partial temporary file is removed.
    if (error != 0) ::unlink(temp.c_str());
    return error;
}

}  // namespace

int jukebox_copy(Game& g) {
    const int entry = g.extras.jukebox_choice;
    // Checks run in order: unregistered entry, unresolved source, unreadable source, injected
    // fault, missing folder, folder creation, then the write. The first that fails decides the
    // line.
    if (!track(entry).registered) return kLineOtherFailure;
    const auto source = g.folder.resolve(track_file(entry));
    if (!source) return kLineBadName;
    const auto bytes = platform::read_file(*source);
    if (!bytes) return kLineFileNotFound;
    // The injected fault applies only once the source has been read, and before any folder or file
    // is touched.
    if (g.extras.copy_fault != 0) return copy_failure_line(g.extras.copy_fault);
    const std::filesystem::path folder = jukebox_folder(g);
    if (folder.empty()) return kLineNotReady;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return copy_failure_line(ec.value());
    // Numbered from one like the source: entry 0 is saved as jukebox1.mid, and an existing copy is
    // replaced by the rename.
    const std::string name = "jukebox" + std::to_string(entry + 1) + ".mid";
    return copy_failure_line(write_whole(folder / name, *bytes));
}

}  // namespace extras
