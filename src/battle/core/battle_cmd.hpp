#pragma once

#include <array>
#include <cstdint>

#include "engine/core/ref.hpp"

namespace kx {

/// What the battle's commands remember from one turn to the next: the turn count, the monster teams called in, and
/// where each party member's spell and skill lists were left.
class CKXCmdBattleDataMan {
public:
    static constexpr int kMembers = 4;
    static constexpr int kTeams = 2;
    static constexpr int kMostTurns = 10000;
    /// The columns of a member's row.
    enum { SPELL_PAGE, SPELL_CURSOR, SKILL_PAGE, SKILL_CURSOR, kColumns };

    std::array<std::array<int32_t, kColumns>, kMembers> btl_magic_pos_data{};
    int32_t m_battle_trun_num = 0;
    std::array<bool, kTeams> btl_team_call{};
    /// The team chosen to be called this turn, -1 none.
    int32_t btl_team_now_call = -1;
    /// A team call is chosen and waiting.
    bool now_monsteam_reserve = false;
    /// A team was called in this turn; the command turn sets and clears it.
    bool now_monsteam_called = false;
    /// The team called in, -1 none.
    int32_t now_monsteam_called_id = -1;

    /// No team chosen or called, the list positions back to their first page. The turn count stays.
    void Initialize();
    /// One more turn, up to 10000; the new count.
    int CountTurn();
    int GetNowTurn() const { return m_battle_trun_num; }
    /// Marks team 0 or 1 called, and records any value as the team called in.
    void CallTeam(int team);
    /// False outside 0 and 1.
    bool CheckCalledTeam(int team) const;
    void NowCallingTeam(int team);
    void CancelCallTeam();
    int NowCallTeam() const { return btl_team_now_call; }
    bool IsNowTeamCalled() const { return now_monsteam_called; }
    int IsNowTeamCallingID() const { return now_monsteam_called_id; }
    void CancelNowTeamCallingID() { now_monsteam_called_id = -1; }
    void InitBattleMagicPodData();
    /// A member outside 0-3 or a column outside 0-3 is ignored, and reads 0.
    void SetBatteMagicPosData(int member, int column, int value);
    int GetBatteMagicPosData(int member, int column) const;
};

namespace battle_cmd {
inline CKXCmdBattleDataMan& KXCmdBattleMan() { return engine::Immortal<CKXCmdBattleDataMan>(); }
/// The key function of the battle's command mode.
int KXCommandBattleKey(int skey, int pkey);
/// Starts a turn's command input.
void KXCommandBattleTurnInit(bool turn_count);
}  // namespace battle_cmd

}  // namespace kx
