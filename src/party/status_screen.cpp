// Wearing equipment from the field item list, and the status screen of a member with the face.
#include <algorithm>
#include <string>

#include "frame/game.h"
#include "gfx/compose.h"
#include "gfx/text.h"
#include "party/bag.h"
#include "party/master_tables.h"
#include "party/menu_rules.h"
#include "party/party.h"
#include "sound/sound.h"

namespace party {

namespace {

constexpr int kRefused = 2;
constexpr int kBuffer = 8;        // Buffer1, the composition buffer
constexpr int kFaceWindow = 132;  // a 128-pixel face inside the 2-pixel border

// The swap of one piece: member number 装備手 (1..4) wears piece `index` of its table from the
// slot the list chose. Refused with the refusal sound when the member may not wear it; the field
// list is shown again either way.
void wear_piece(Game& g, int 装備手, Piece piece, int index) {
    PartyState& p = g.party;
    const int m = 装備手 - 1;
    if (m >= 0 && m < kMembers) {
        const auto mi = static_cast<std::size_t>(m);
        Worn worn{p.weapon[mi], p.armour[mi], p.accessory[mi]};
        if (wear(p.item_box, p.chosen_slot, m, {piece, index}, worn)) {
            p.weapon[mi] = worn.weapon;
            p.armour[mi] = worn.armour;
            p.accessory[mi] = worn.accessory;
        } else {
            sound::Soundpl(g, kRefused);
        }
    } else {
        sound::Soundpl(g, kRefused);
    }
    マップ移動時アイテム画面へ戻る(g);
}

}  // namespace

void 武器装備(Game& g, int 装備手, int 新しい装備) {
    wear_piece(g, 装備手, Piece::weapon, 新しい装備);
}

void 防具装備(Game& g, int 装備手, int 新しい装備) {
    wear_piece(g, 装備手, Piece::armour, 新しい装備);
}

void アクセサリー装備(Game& g, int 装備手, int 新しい装備) {
    wear_piece(g, 装備手, Piece::accessory, 新しい装備);
}

void show_status(Game& g) {
    gfx::Surfaces& s = g.gfx.s;
    const PartyState& p = g.party;
    const auto m = static_cast<std::size_t>(std::clamp(p.who_cursor, 0, kMembers - 1));
    s.Chface1.resize(kFaceWindow, kFaceWindow);
    s.Chface1.clear();
    s.Chface1.visible = true;
    s.msgbx.visible = false;
    s.Cmw.visible = false;
    s.wht2.visible = false;
    s.Buffer1.clear();
    s.Form1.clear();
    gfx::load_picture(g, s.Chface1, p.face_folder + "face" + std::to_string(m + 1) + ".");
    const int condition = p.condition[m];
    StatusRecord r{
        .name = p.member_name[m],
        .condition_name = condition >= 0 && condition < static_cast<int>(p.condition_names.size())
                              ? p.condition_names[static_cast<std::size_t>(condition)]
                              : std::string(),
        .hp = p.hp[m],
        .mp = p.mp[m],
        .max_hp = p.max_hp[m],
        .max_mp = p.max_mp[m],
        .attack = p.attack[m],
        .defence = p.defence[m],
        .agility = p.agility[m],
        .level = p.level[m],
        .experience = p.experience[m],
        .next_level_exp = p.next_level_exp[m],
        .weapon = p.weapon[m],
        .armour = p.armour[m],
        .accessory = p.accessory[m],
        .money = p.money,
        .money_mark = p.money_mark,
        .note_coins = g.save.note_coins,
    };
    for (const StatusLine& line : status_lines(r)) {
        gfx::Fprces(g, line.x, line.y, "Ｃ7" + line.text, kBuffer);
    }
    gfx::画面描き換え(g);
}

}  // namespace party
