// Battle state.
#pragma once

namespace battle {

struct BattleState {
    int boss_id = 0;
};

}  // namespace battle
