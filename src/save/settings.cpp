// The system file "System.", the font settings "fontcfg.txt", the continue file "nextgame." and
// the first-run settings screen that writes them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "dialogue/list_cursor.h"
#include "dialogue/messages.h"
#include "field/number_code.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/text.h"
#include "platform/text.h"
#include "save/lines.h"
#include "save/save.h"
#include "sound/sound.h"

namespace save {

namespace {

constexpr const char* kSystemFile = "System.";
constexpr const char* kSystemHeader = "Ｆｅｌｍｏｒａ V2.00 システムファイル　閲覧禁止！！";
constexpr const char* kFontFile = "fontcfg.txt";
constexpr const char* kContinueFile = "nextgame.";

// The font settings file, line by line; the numbers go on lines 3, 5, 7 and the drive on line 9.
constexpr const char* kFontTitle = "Ｆｅｌｍｏｒａ２文字設定";
constexpr const char* kFontKindLine =
    "フォント種類 0･ゾルテアフォント　1･システム（ゴシック） 2･システム(明朝体)";
constexpr const char* kOffsetXLine = "オリジナルフォントＸズレ補正 -10～10";
constexpr const char* kOffsetYLine = "オリジナルフォントＹズレ補正 -10～10";
constexpr const char* kDriveLine = "ＭＩＤＩ生成ドライブ名";
constexpr const char* kFontNotice = "※このファイルを消すと、次に起動したときに設定画面が開きます。";

// The settings screen.
constexpr int kMessageWindow = 0;
constexpr int kSettingsWindow = 22;
constexpr const char* kSpeedRows = "167MHz～500MHz#500MHz～1．5GHz#1．5GHz～";
constexpr const char* kSpeedHelp =
    "ゲームの前の設定を行います。#あなたのマシンのCPUの速度に応じて#↑↓キーで選択肢を選んで#"
    "リターンキーを押してください。";
constexpr const char* kFontRows = "ゾルテアフォント#システム・ゴシック#システム・明朝体";
constexpr const char* kFontHelp =
    "自分のお好みのフォントを↑↓キーで#選択肢を選んでリターンキーを押してください。";

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A plain decimal number filling the whole (trimmed) text.
std::optional<double> decimal(std::string_view s) {
    s = trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double v = 0;
    if (!platform::parse_whole(s, v) || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

// The number as the platform's print writes it: a blank before a non-negative number.
std::string printed(int v) {
    return (v >= 0 ? " " : "") + std::to_string(v);
}

platform::Surface& settings_window(Game& g) {
    return g.gfx.s.ConfigrationS;
}

// Both pages of the settings have three rows, highlighted across the whole window.
dialogue::ListCursor settings_list(Game& g) {
    platform::Surface& w = settings_window(g);
    return {.row = g.save.settings_cursor,
            .rows = 3,
            .bar = {.surface = &w, .right = w.pixel_width() - 1}};
}

// Shows a list of three rows in the settings window and its explanation in the message window.
void show_settings_page(Game& g, std::string_view rows, std::string_view help) {
    platform::Surface& w = settings_window(g);
    w.clear();
    gfx::Fprces(g, 0, 0, rows, kSettingsWindow);
    g.gfx.s.msgbx.clear();
    gfx::Fprces(g, 0, 0, help, kMessageWindow);
}

// The continue file's party: the name, the member block, the money and the items, read as the
// save file reads them.
bool read_continue(LineReader& in, ContinueParty& c) {
    const auto name = in.text();
    if (!name || name->empty()) return false;
    c.name = *name;
    ValueReader r{in};
    member_block(c.members, r);
    r.split(c.money);
    for (int& item : c.item_box) r.number(item, 0, 46);
    return r.ok;
}

}  // namespace

int accepted_speed(double value) {
    const double s = std::floor(value);
    return s >= 0 && s <= 2 ? static_cast<int>(s) : -1;
}

bool システムファイル読み込み(Game& g) {
    const auto bytes = g.folder.read_bytes(kSystemFile);
    if (!bytes) return false;
    LineReader in(*bytes);
    if (!in.raw()) return false;  // the header, not read
    // The speed is a code; a plain decimal number (a hand-edited file) is taken as it stands.
    // A code of speed 0..2 is a blank followed by a blank, "!" or '"', never a digit, so a line
    // that reads as a decimal number (" 1", "2") is taken as one.
    const auto speed_line = in.raw();
    if (!speed_line) return false;
    double speed = 0;
    if (const auto d = decimal(*speed_line)) {
        speed = *d;
    } else if (speed_line->size() == 2) {
        speed = field::データTO数値(*speed_line);
    } else {
        return false;
    }
    int bonus = 0, coins = 0;
    ValueReader r{in};
    r.number(bonus, kAny, kAny);
    r.split(coins);
    if (!r.ok) return false;
    g.save.speed_read = speed;
    g.save.bonus_unlocked = bonus;
    g.save.note_coins = coins;
    return true;
}

bool システムファイル書き込み(Game& g, int /*delete_first*/) {
    // The old file is replaced only once the new one is whole, so nothing is deleted first.
    LineWriter out;
    out.text(kSystemHeader);
    セーブデーター出力(out, g.frame.speed_setting);
    セーブデーター出力(out, g.save.bonus_unlocked);
    ValueWriter{out}.split(g.save.note_coins);
    return g.folder.write_bytes(kSystemFile, out.bytes());
}

bool フォント設定読み込み(Game& g) {
    const auto text = g.folder.read_text(kFontFile);
    if (!text) return false;
    const auto lines = platform::split_lines(*text);
    if (lines.size() < 9) return false;
    const auto kind = decimal(lines[2]);
    const auto x = decimal(lines[4]);
    const auto y = decimal(lines[6]);
    if (!kind || !x || !y) return false;
    // The range is checked on the number as read: a huge one has no integer form.
    const double font_kind = std::trunc(*kind);
    if (font_kind < 0 || font_kind > 2) return false;
    auto offset = [](double v) {
        const double t = std::trunc(v);
        return t >= -10 && t <= 10 ? static_cast<int>(t) : 0;
    };
    g.gfx.font_choice = static_cast<int>(font_kind);
    g.gfx.font_offset_x = offset(*x);
    g.gfx.font_offset_y = offset(*y);
    g.save.export_drive = std::string(trim(lines[8]));
    return true;
}

bool フォント設定書き込み(Game& g) {
    const std::string lines[12] = {
        kFontTitle,
        kFontKindLine,
        printed(g.gfx.font_choice),
        kOffsetXLine,
        printed(g.gfx.font_offset_x),
        kOffsetYLine,
        printed(g.gfx.font_offset_y),
        kDriveLine,
        g.save.export_drive,
        "",
        "",
        kFontNotice,
    };
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return g.folder.write_text(kFontFile, text);
}

void 継続ファイル読込(Game& g) {
    g.save.continue_mode = 0;
    const auto bytes = g.folder.read_bytes(kContinueFile);
    if (!bytes) return;
    LineReader in(*bytes);
    ContinueParty party;
    if (!read_continue(in, party)) return;  // a short or damaged file counts as none
    g.save.continue_party = std::move(party);
    g.save.continue_mode = 1;
}

void 設定前(Game& g) {
    SaveState& sv = g.save;
    sv.settings_cursor = 0;
    g.frame.speed_setting = 0;
    g.gfx.font_choice = 1;
    g.gfx.font_offset_x = 0;
    g.gfx.font_offset_y = 0;
    g.gfx.s.msgbx.visible = true;
    settings_window(g).visible = true;
    sv.settings_phase = 0;
    show_settings_page(g, kSpeedRows, kSpeedHelp);
    設定カーソル(g);
    g.dialogue.select_context = dialogue::MenuContext::settings;
    frame::総合(g, frame::GameMode::menu);
}

void 設定カーソル(Game& g) {
    dialogue::toggle_bar(g, settings_list(g));
}

void 設定上(Game& g) {
    dialogue::move_cursor(g, settings_list(g), -1);
}

void 設定下(Game& g) {
    dialogue::move_cursor(g, settings_list(g), 1);
}

void 設定決定(Game& g) {
    SaveState& sv = g.save;
    // The row becomes the speed class or the font kind: never anything but 0..2.
    sv.settings_cursor = std::clamp(sv.settings_cursor, 0, 2);
    sound::Soundpl(g, 0);
    if (sv.settings_phase == 0) {
        sv.export_drive = "A";
        g.frame.speed_setting = sv.settings_cursor;
        sv.settings_cursor = 0;
        g.dialogue.select_context = dialogue::MenuContext::settings2;
        show_settings_page(g, kFontRows, kFontHelp);
        sv.settings_phase = 1;
        設定カーソル(g);
        return;
    }
    g.gfx.font_choice = sv.settings_cursor;
    bool written = システムファイル書き込み(g, 0);
    // The save slots the player already has stay listed; only missing slot files are created.
    reconcile_save_list(g);
    written = セーブ一覧書き込み(g) && written;
    for (int s = 0; s < 3; ++s) {
        const std::string name = slot_file_name(g, s);
        if (!g.folder.exists(name)) written = g.folder.write_bytes(name, "") && written;
    }
    written = フォント設定書き込み(g) && written;
    g.gfx.s.msgbx.visible = false;
    g.gfx.s.msgbx.clear();
    settings_window(g).visible = false;
    frame::総合(g, frame::GameMode::idle);
    g.field.walk_granularity = g.frame.map_speed_table[g.frame.speed_setting][1];
    継続ファイル読込(g);
    frame::evttr(g, 1);
    if (!written) {
        sound::Soundpl(g, 2);
        dialogue::文章表示上2(g, "設定を保存できませんでした。");
    }
}

}  // namespace save
