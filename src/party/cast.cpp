#include "frame/game.h"
#include "party/party.h"

namespace party {

void set_fixed_member_names(Game& g) {
    // Members 1 to 3 carry fixed names; member 0 is named by the player.
    static constexpr const char* kNames[3] = {"調ポルカ", "ボンゴ７号", "カデンツァ"};
    for (int m = 1; m <= 3; ++m) g.party.member_name[m] = kNames[m - 1];
}

}  // namespace party
