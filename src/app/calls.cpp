/*
 * Maps procedure names from scripts to game functions. procedures() builds, once, a static table
 * whose entries give a name, how many integer arguments it takes, whether a text follows them, and
 * a lambda that calls the game function. call_procedure finds the entry by name and checks the
 * word count against it. It then parses the integers, joins the remaining words into the text and
 * runs the lambda. Each failure returns false and leaves a message in the caller's error string.
 */
#include "app/calls.h"

#include <functional>
#include <string_view>

#include "battle/battle.h"
#include "battle/conditions.h"
#include "dialogue/dialogue.h"
#include "dialogue/messages.h"
#include "dialogue/name_entry.h"
#include "extras/extras.h"
#include "field/field.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/compose.h"
#include "gfx/effects.h"
#include "gfx/numbers.h"
#include "gfx/text.h"
#include "party/party.h"
#include "party/recovery.h"
#include "party/treasure.h"
#include "platform/text.h"
#include "save/save.h"
#include "scenes/scenes.h"
#include "sound/sound.h"

namespace app {

namespace {

// A procedure's arguments: the integers first, then, for those that take one, a text made of
// the remaining words.
struct Args {
    // Holds exactly the procedure's count of integers by the time run is called, so the lambdas
    // index it without checking.
    std::vector<int> n;
    // Words after the integers, joined with single spaces: for Midiplay, the words "1"
    // "midi\title." give n = {1} and text "midi\title.".
    std::string text;
};

struct Procedure {
    std::string_view name;
    int ints;   // number of integer arguments
    // When true, at least one word must follow the integers; the text is never empty.
    bool text;  // a text argument follows them
    std::function<void(Game&, const Args&)> run;
};

// Any index outside 0 to 36 gives null, and clear, show and hide then do nothing while the call
// still counts as made.
platform::Surface* table_surface(Game& g, int index) {
    if (index < 0 || index > 36) return nullptr;
    return g.gfx.s.surfaces[static_cast<std::size_t>(index)];
}

// Built on first use and kept for the program's life; lookups scan it in order and stop at the
// first entry with a matching name.
const std::vector<Procedure>& procedures() {
    static const std::vector<Procedure> table = {
        {"Message", 2, false, [](Game& g, const Args& a) { dialogue::Message(g, a.n[0], a.n[1]); }},
        {"Message2", 2, false,
         [](Game& g, const Args& a) { dialogue::Message2(g, a.n[0], a.n[1]); }},
        {"メッセージウインドゥ出現", 0, false,
         [](Game& g, const Args&) { dialogue::メッセージウインドゥ出現(g); }},
        {"メッセージウインドゥ消去", 0, false,
         [](Game& g, const Args&) { dialogue::メッセージウインドゥ消去(g); }},
        {"Meser", 0, false, [](Game& g, const Args&) { dialogue::Meser(g); }},
        {"文章表示上2", 0, true, [](Game& g, const Args& a) { dialogue::文章表示上2(g, a.text); }},
        {"Fprces", 3, true,
         [](Game& g, const Args& a) { gfx::Fprces(g, a.n[0], a.n[1], a.text, a.n[2]); }},
        {"画面エフェクト初期", 1, false,
         [](Game& g, const Args& a) { gfx::画面エフェクト初期(g, a.n[0]); }},
        {"画面エフェクト処理", 0, false, [](Game& g, const Args&) { gfx::画面エフェクト処理(g); }},
        {"nummk", 2, false, [](Game& g, const Args& a) { gfx::nummk(g, a.n[0], a.n[1]); }},
        {"nummk2", 2, false, [](Game& g, const Args& a) { gfx::nummk2(g, a.n[0], a.n[1]); }},
        {"nummk3", 2, false, [](Game& g, const Args& a) { gfx::nummk3(g, a.n[0], a.n[1]); }},
        {"nummk4", 2, false, [](Game& g, const Args& a) { gfx::nummk4(g, a.n[0], a.n[1]); }},
        {"nummk5", 2, false, [](Game& g, const Args& a) { gfx::nummk5(g, a.n[0], a.n[1]); }},
        {"nummk6", 2, false, [](Game& g, const Args& a) { gfx::nummk6(g, a.n[0], a.n[1]); }},
        {"数値出現", 5, false,
         [](Game& g, const Args& a) { gfx::数値出現(g, a.n[0], a.n[1], a.n[2], a.n[3], a.n[4]); }},
        {"数値消去", 0, false, [](Game& g, const Args&) { gfx::数値消去(g); }},
        {"スプライト", 0, false, [](Game& g, const Args&) { gfx::スプライト(g); }},
        {"背景転送", 0, false, [](Game& g, const Args&) { gfx::背景転送(g); }},
        {"画面描き換え", 0, false, [](Game& g, const Args&) { gfx::画面描き換え(g); }},
        {"grpl", 0, true, [](Game& g, const Args& a) { gfx::grpl(g, a.text); }},
        {"grpl2", 0, true, [](Game& g, const Args& a) { gfx::grpl2(g, a.text); }},
        {"evttr", 1, false, [](Game& g, const Args& a) { frame::evttr(g, a.n[0]); }},
        {"evttr2", 1, false, [](Game& g, const Args& a) { frame::evttr2(g, a.n[0]); }},
        // The field: "call マップ展開 1 0 0 0" then "call mapdisp1" puts the party on map 1.
        {"マップ展開", 4, false,
         [](Game& g, const Args& a) { field::マップ展開(g, a.n[0], a.n[1], a.n[2], a.n[3]); }},
        {"mapdisp1", 0, false, [](Game& g, const Args&) { field::mapdisp1(g); }},
        {"mapdisp2", 0, false, [](Game& g, const Args&) { field::mapdisp2(g); }},
        {"mapdisp3", 0, false, [](Game& g, const Args&) { field::mapdisp3(g); }},
        {"マップ復帰1", 1, false, [](Game& g, const Args& a) { field::マップ復帰1(g, a.n[0]); }},
        {"マップイベント更新", 0, false,
         [](Game& g, const Args&) { field::マップイベント更新(g); }},
        {"fin_prces", 0, false, [](Game& g, const Args&) { field::fin_prces(g); }},
        {"signread", 0, false, [](Game& g, const Args&) { field::signread(g); }},
        {"マップ変更", 0, false, [](Game& g, const Args&) { field::マップ変更(g); }},
        {"キャラM方向転換", 1, false,
         [](Game& g, const Args& a) { field::キャラM方向転換(g, a.n[0]); }},
        {"総合", 1, false,
         [](Game& g, const Args& a) { frame::総合(g, static_cast<frame::GameMode>(a.n[0])); }},
        {"flllll", 0, false, [](Game& g, const Args&) { scenes::flllll(g); }},
        {"名前入力前", 0, false, [](Game& g, const Args&) { dialogue::名前入力前(g); }},
        {"staff_roll_begin", 0, false, [](Game& g, const Args&) { extras::staff_roll_begin(g); }},
        {"パスワード準備", 0, true,
         [](Game& g, const Args& a) { extras::パスワード準備(g, a.text); }},
        {"JBOX準備", 1, false, [](Game& g, const Args& a) { extras::JBOX準備(g, a.n[0]); }},
        {"ファイル初期化", 0, false, [](Game& g, const Args&) { save::ファイル初期化(g); }},
        {"ファイル決定完了", 0, false, [](Game& g, const Args&) { save::ファイル決定完了(g); }},
        {"設定前", 0, false, [](Game& g, const Args&) { save::設定前(g); }},
        {"filesave", 0, true, [](Game& g, const Args& a) { save::filesave(g, a.text); }},
        {"fileload", 0, true, [](Game& g, const Args& a) { save::fileload(g, a.text); }},
        {"セーブファイル展開", 0, false, [](Game& g, const Args&) { save::セーブファイル展開(g); }},
        {"選択肢準備", 3, true,
         [](Game& g, const Args& a) { dialogue::選択肢準備(g, a.n[0], a.n[1], a.n[2], a.text); }},
        {"選択肢準備1", 0, false, [](Game& g, const Args&) { party::選択肢準備1(g); }},
        {"誰にZ", 2, false, [](Game& g, const Args& a) { party::誰にZ(g, a.n[0], a.n[1]); }},
        {"完全回復", 0, false, [](Game& g, const Args&) { party::完全回復(g); }},
        {"アイテム一覧", 0, false, [](Game& g, const Args&) { frame::アイテム一覧(g); }},
        {"宝物入手", 1, false, [](Game& g, const Args& a) { party::宝物入手(g, a.n[0]); }},
        {"アイテム所有", 1, false, [](Game& g, const Args& a) { party::アイテム所有(g, a.n[0]); }},
        {"能力設定", 0, false, [](Game& g, const Args&) { party::能力設定(g); }},
        {"マップ上味方回復選択対象", 2, false,
         [](Game& g, const Args& a) { party::マップ上味方回復選択対象(g, a.n[0], a.n[1]); }},
        // Music and sound: "call Midiplay 1 midi\title." plays a piece that loops.
        {"Midiplay", 1, true, [](Game& g, const Args& a) { sound::Midiplay(g, a.text, a.n[0]); }},
        {"midistop", 0, false, [](Game& g, const Args&) { sound::midistop(g); }},
        {"f_bgm", 1, false, [](Game& g, const Args& a) { sound::f_bgm(g, a.n[0]); }},
        {"Soundpl", 1, false, [](Game& g, const Args& a) { sound::Soundpl(g, a.n[0]); }},
        {"voicepl", 1, false, [](Game& g, const Args& a) { sound::voicepl(g, a.n[0]); }},
        // A battle arranged by a script: an enemy party of a zone put in place, and an enemy's
        // decision or a chosen technique of the acting enemy (actor = slot + 1).
        {"敵設定", 2, false, [](Game& g, const Args& a) { battle::敵設定(g, a.n[0], a.n[1]); }},
        {"敵表示", 0, false, [](Game& g, const Args&) { battle::敵表示(g); }},
        {"順位設定", 0, false, [](Game& g, const Args&) { battle::順位設定(g); }},
        {"敵思考", 0, false, [](Game& g, const Args&) { battle::敵思考(g); }},
        {"敵必殺技準備", 1, false,
         [](Game& g, const Args& a) { battle::敵必殺技準備(g, a.n[0]); }},
        {"Soundst", 0, false, [](Game& g, const Args&) { sound::Soundst(g); }},
        // Surfaces of the numbered table: clear one, show or hide a panel.
        {"clear", 1, false,
         [](Game& g, const Args& a) {
             if (auto* s = table_surface(g, a.n[0])) s->clear();
         }},
        {"show", 1, false,
         [](Game& g, const Args& a) {
             if (auto* s = table_surface(g, a.n[0])) s->visible = true;
         }},
        {"hide", 1, false,
         [](Game& g, const Args& a) {
             if (auto* s = table_surface(g, a.n[0])) s->visible = false;
         }},
    };
    return table;
}

}  // namespace

bool call_procedure(Game& g, const std::string& name, const std::vector<std::string>& args,
                    std::string& error) {
    // Names must match exactly, case included; there is no prefix or loose matching.
    for (const Procedure& p : procedures()) {
        if (p.name != name) continue;
        const auto need = static_cast<std::size_t>(p.ints);
        // Midiplay (1 number, text) refuses the word list ["1"] and accepts ["1","a","b"]; Message
        // (2 numbers, no text) refuses one word and also refuses three.
        if (args.size() < need || (!p.text && args.size() > need) ||
            (p.text && args.size() == need)) {
            // Gives, for example, "Fprces takes 3 numbers and a text" or "evttr takes 1 number".
            error = std::string(name) + " takes " + std::to_string(p.ints) + " number" +
                    (p.ints == 1 ? "" : "s") + (p.text ? " and a text" : "");
            return false;
        }
        Args a;
        for (std::size_t i = 0; i < need; ++i) {
            int v = 0;
            const std::string& w = args[i];
            // The first word that is not a whole number ends the call before anything runs, so no
            // procedure runs on part of its arguments.
            if (!platform::parse_whole(w, v)) {
                error = "'" + w + "' is not a number";
                return false;
            }
            a.n.push_back(v);
        }
        for (std::size_t i = need; i < args.size(); ++i) {
            // A space goes before every word but the first, so the text has no leading or trailing
            // space.
            if (i > need) a.text += ' ';
            a.text += args[i];
        }
        // Whatever the game function does or throws passes straight through; true only means the
        // call was made.
        p.run(g, a);
        return true;
    }
    // Reached only when no entry in the table has this name.
    error = "unknown procedure '" + name + "'";
    return false;
}

}  // namespace app
