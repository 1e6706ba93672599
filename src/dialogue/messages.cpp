/*
 * Fills the story table at start-up, with tokens replaced by the party's money mark and the
 * closing quote, and shows lines in the lower window on demand. Showing or clearing a line
 * advances scene_step by one, so each call moves the running scene on a step.
 */
#include "dialogue/messages.h"

#include <string>

#include "dialogue/scenario_data.h"
#include "frame/game.h"
#include "gfx/effects.h"
#include "gfx/text.h"

namespace dialogue {

namespace {

constexpr int kLowerWindow = 0;
constexpr int kTopBar = 29;
constexpr std::string_view kContinueMark = "Ｃ5↓";  // a cyan down arrow: press a key

// Tokens in a story line that start-up replaces with values the game holds.
void put_together(std::string& line, std::string_view token, const std::string& value) {
    // The search resumes just past the inserted value, so a value that itself contains the token
    // is not replaced again.
    for (std::size_t at = line.find(token); at != std::string::npos;
         at = line.find(token, at + value.size())) {
        line.replace(at, token.size(), value);
    }
}

void show_line(Game& g, const std::string& text) {
    g.dialogue.message_line = gfx::キャラクター名変換(g, text);
    g.gfx.s.msgbx.clear();
    gfx::Fprces(g, 0, 0, g.dialogue.message_line, kLowerWindow);
    g.frame.scene_step += 1;
}

// Ids or line numbers outside the table yield a shared empty string. The table is indexed
// [line][scenario].
const std::string& line_of(const Game& g, int id, int n) {
    static const std::string kNone;
    if (id < 0 || id >= kScenarioCount || n < 0 || n >= kScenarioLines) return kNone;
    return g.dialogue.scenario_text[static_cast<std::size_t>(n)][static_cast<std::size_t>(id)];
}

}  // namespace

void シナリオデータ(Game& g) {
    // Every slot is emptied first, so a slot with no data shows nothing. A later entry for the
    // same slot overwrites an earlier one.
    for (auto& row : g.dialogue.scenario_text) row.fill(std::string());
    for (std::size_t i = 0; i < kStoryLineCount; ++i) {
        const ScenarioLine& l = kStoryLines[i];
        if (l.scenario < 0 || l.scenario >= kScenarioCount || l.line < 0 ||
            l.line >= kScenarioLines) {
            continue;
        }
        std::string text = l.text;
        put_together(text, "{money_mark}", g.party.money_mark);
        put_together(text, "{quote_close}", g.gfx.quote_close);
        g.dialogue
            .scenario_text[static_cast<std::size_t>(l.line)][static_cast<std::size_t>(l.scenario)] =
            std::move(text);
    }
}

void Message(Game& g, int シナリオID, int シナリオ行) {
    show_line(g, line_of(g, シナリオID, シナリオ行) + std::string(kContinueMark));
}

void Message2(Game& g, int シナリオID, int シナリオ行) {
    show_line(g, line_of(g, シナリオID, シナリオ行));
}

void メッセージウインドゥ出現(Game& g) {
    g.gfx.s.msgbx.clear();
    g.gfx.s.msgbx.visible = true;
}

void メッセージウインドゥ消去(Game& g) {
    Meser(g);
    g.gfx.s.msgbx.visible = false;
    gfx::画面エフェクト初期(g, 2);
}

void Meser(Game& g) {
    g.gfx.s.msgbx.clear();
    g.frame.scene_step += 1;
}

void 文章表示上2(Game& g, std::string_view text) {
    platform::Surface& bar = g.gfx.s.Msgbx3;
    if (!bar.visible) bar.visible = true;
    bar.clear();
    gfx::Fprces(g, 0, 0, "Ｃ7" + std::string(text), kTopBar);
    // A plain top-bar text resets the notice state. passing_notice marks the notice drawn only
    // after this call, since this reset would otherwise undo it.
    g.dialogue.passing_notice = PassingNotice::none;
}

void passing_notice(Game& g, std::string_view text) {
    文章表示上2(g, text);
    g.dialogue.passing_notice = PassingNotice::drawn;
}

}  // namespace dialogue
