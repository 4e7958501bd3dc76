#pragma once

#include <array>
#include <vector>

#include "battle/action/analyze/btl_action_analyze.hpp"

#include "battle/core/round/btl_playdata.hpp"

namespace kx::btl_playdata {

/// The module's state.
struct PlaydataState {
    int total_turn_count = 0;
    ACT_PLAY_MODE KXCharaActionMode = ACT_PLAY_MODE::BTL;
    int KXLimitOfBattleRound = 0;
    /// One per side, for the two-unit presentation of a message action.
    std::array<engine::Ref<VIS_TECH_INFO>, 2> tech_info_for_MakeKXActionTable{engine::MakeRef<VIS_TECH_INFO>(),
                                                                              engine::MakeRef<VIS_TECH_INFO>()};
    /// Made when the battle data is first loaded; empty until then.
    std::vector<LVUP_INFO> LvupInfo;
    int16_t LvupInfoCnt = 0;
    std::array<MAXDMG_SEARCH, MAXDMG_SEARCH_NUM> maxdmg_info{};
    /// The Battle AI that the round's rules consult; the battle's own when null.
    CMonsterAI* round_ai = nullptr;
};

PlaydataState& State();
/// The Battle AI of the round being carried out, else the battle's.
CMonsterAI& RoundAI();
/// The battle's action, damage and rate tables, which the battle's AI keeps.
CMonsterAI& Tables();
/// True when the round's table has room for no more than the mark that ends it.
bool TableFull();
/// The last command of a round, which marks the end of its play.
void PutEndMark(VIS_COMMAND& table);

}  // namespace kx::btl_playdata
