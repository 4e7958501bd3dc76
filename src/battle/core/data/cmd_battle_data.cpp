/*
 * Keeps a battle's running counts and marks: a turn counter with a ceiling, the monster teams
 * already called and the one being called, and a grid of integers by member and column. Writes
 * outside the team flags or the grid are dropped, and reads outside them give false or 0.
 */
#include <algorithm>

#include "battle/core/battle_cmd.hpp"
#include "engine/core/numbers.hpp"

namespace kx {

void CKXCmdBattleDataMan::Initialize() {
    btl_team_now_call = -1;
    now_monsteam_called_id = -1;
    btl_team_call.fill(false);
    InitBattleMagicPodData();
}

// The counter stops at kMostTurns; the capped value is both stored and returned.
int CKXCmdBattleDataMan::CountTurn() { return m_battle_trun_num = std::min(m_battle_trun_num + 1, kMostTurns); }

// The id is noted as the last one called even when it has no flag, so now_monsteam_called_id can
// name a team for which CheckCalledTeam gives false.
void CKXCmdBattleDataMan::CallTeam(int team) {
    if (engine::HasIndex(btl_team_call, team)) btl_team_call[static_cast<size_t>(team)] = true;
    now_monsteam_called_id = team;
}

bool CKXCmdBattleDataMan::CheckCalledTeam(int team) const {
    return engine::HasIndex(btl_team_call, team) && btl_team_call[static_cast<size_t>(team)];
}

// Marks the call as pending only; the flag that CheckCalledTeam reads is set by CallTeam.
void CKXCmdBattleDataMan::NowCallingTeam(int team) {
    btl_team_now_call = team;
    now_monsteam_reserve = true;
}

void CKXCmdBattleDataMan::CancelCallTeam() {
    btl_team_now_call = -1;
    now_monsteam_reserve = false;
}

void CKXCmdBattleDataMan::InitBattleMagicPodData() {
    for (auto& row : btl_magic_pos_data) row.fill(0);
}

void CKXCmdBattleDataMan::SetBatteMagicPosData(int member, int column, int value) {
    if (engine::HasIndex(btl_magic_pos_data, member) && column >= 0 && column < kColumns) {
        btl_magic_pos_data[static_cast<size_t>(member)][static_cast<size_t>(column)] = value;
    }
}

int CKXCmdBattleDataMan::GetBatteMagicPosData(int member, int column) const {
    if (!engine::HasIndex(btl_magic_pos_data, member) || column < 0 || column >= kColumns) return 0;
    return btl_magic_pos_data[static_cast<size_t>(member)][static_cast<size_t>(column)];
}

}  // namespace kx
