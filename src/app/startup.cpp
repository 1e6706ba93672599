#include "app/startup.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "extras/extras.h"
#include "field/field.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/compose.h"
#include "gfx/font.h"
#include "party/party.h"
#include "save/save.h"
#include "sound/sound.h"

namespace app {

using platform::PenMode;
using platform::Rop;

namespace {

bool today_is_sunday() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_wday == 0;
}

void load_startup_sheets(Game& g) {
    for (const gfx::SheetLoad& sheet : gfx::startup_sheets(g.gfx.s)) {
        if (sheet.palette != nullptr) {
            gfx::load_picture(g, *sheet.palette, sheet.file);
        } else {
            gfx::load_picture(g, *sheet.surface, sheet.file);
        }
    }
}

void set_pen_modes(Game& g) {
    for (int i = 0; i <= 36; ++i) {
        if (i > 26 && i < 36) continue;
        if (platform::Surface* s = g.gfx.s.surfaces[i]) {
            s->pen_mode = PenMode::Mask;
            s->persistent = true;
        }
    }
    g.gfx.s.Form1.persistent = false;
    g.gfx.s.efect.pen_mode = PenMode::Copy;
}

void set_startup_values(Game& g) {
    party::PartyState& p = g.party;
    p.money_mark = "α";
    g.frame.after_key_action = frame::AfterKey::next_step;
    g.frame.input_lock = 0;
    p.condition_names = {"正常", "毒", "沈黙", "麻痺", "眠り", "石像", "戦闘不能"};
    party::set_fixed_member_names(g);
    g.field.view_cols = 25;
    g.field.view_rows = 19;
    g.field.facing = 2;
    g.field.walk_frame = 0;
    g.field.pending_exit = 0;
    p.item_last_page = 3;
    g.shop.sell_last_page = 3;
    p.warp_count = 10;
    g.shop.shop_id = 1;
}

}  // namespace

std::uint64_t time_of_day_seed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

bool Form_Load(Game& g, const StartupOptions& options) {
    // 1. One copy of the game per game folder.
    if (options.single_instance && !g.claim_game_folder()) return false;
    // 2. The random generator.
    g.rng.seed(options.seed ? *options.seed : time_of_day_seed());
    // 3. (The desktop places the window.)
    // 4. The colour table.
    gfx::fill_text_colours(g);
    // 5. The start-up pictures, the bitmap font first.
    load_startup_sheets(g);
    // 6, 8. The surface table, places and sizes: set when the surfaces were made.
    // 7. Where the faces are.
    g.party.face_folder = "charact\\face\\";
    // 9. The quotation marks.
    g.gfx.quote_open = "“";
    g.gfx.quote_close = "”";
    // 10. Pen modes and persistence.
    set_pen_modes(g);
    // 11. The font's character table.
    gfx::read_font_table(g);
    // 12. Start-up values.
    set_startup_values(g);
    // 13. The master data and the members' spell lists.
    party::メインデータ展開(g);
    party::copy_spell_lists(g);
    extras::fill_staff_lines(g);
    // 14. Speed tables, directions, the attribute file, the hero's place in the view.
    frame::fill_speed_tables(g.frame);
    g.field.dir_vectors = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    field::マップ属性read(g);
    g.field.hero_screen_col = 12;
    g.field.hero_screen_row = 9;
    g.frame.speed_setting = 0;
    // 15. The system file, the save list and the font settings, all or nothing.
    const bool read_all = save::システムファイル読み込み(g) && save::セーブ一覧読み込み(g) &&
                          save::フォント設定読み込み(g);
    // A save list that a failed write left behind must not show a whole save as a new file:
    // where it disagrees with the slot files it is rebuilt from them, and written again (a
    // folder that cannot be written is checked again at the next start).
    if (read_all && save::reconcile_save_list(g)) save::セーブ一覧書き込み(g);
    // 16. The speed read, truncated toward minus infinity, must be 0, 1 or 2.
    const int speed = read_all ? save::accepted_speed(g.save.speed_read) : -1;
    const bool accepted = speed >= 0;
    if (accepted) g.frame.speed_setting = speed;
    // 19. Otherwise the first-run settings screen comes first.
    if (!accepted) save::設定前(g);
    // 17.
    g.field.walk_granularity = g.frame.map_speed_table[g.frame.speed_setting][1];
    g.shop.shop_id = 1;
    g.party.sunday_flag = today_is_sunday() ? 1 : 0;
    // 18. With usable files: the continue file and the first scene.
    if (accepted) {
        save::継続ファイル読込(g);
        frame::evttr(g, 1);
    }
    return true;
}

void Form_Paint(Game& g) {
    gfx::Surfaces& s = g.gfx.s;
    switch (g.gfx.view_kind) {
        case 0:
            blit(s.Form1, 0, 0, 800, 544, s.Buffer1, 0, 0, Rop::SrcCopy);
            break;
        case 1:
            field::show_view(g);
            break;
        default:
            break;
    }
}

void Form_Unload(Game& g) {
    sound::midistop(g);
    sound::Soundst(g);
    g.timers_running = false;
}

}  // namespace app
