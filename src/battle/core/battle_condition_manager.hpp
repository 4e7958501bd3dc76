#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "battle/core/chara/btl_chara_info.hpp"

namespace kx {

/// The questions that arena bouts and special battles raise during a battle (asked of the running event battle, so
/// they need no instance), and the uses of the battle that its rules count: cheese per battle, prayers per round,
/// sages per battle.
class CBattleConditionManager {
public:
    static constexpr int mc_LimitOfConsumeCheese = 2;
    static constexpr int mc_RequiredInoriNum = 4;
    static constexpr int mc_RequiredKenjaNum = 7;

    int32_t m_ConsumedCheeseVol = 0;
    int32_t m_ReservedConsumeCheeseAction = 0;
    int32_t m_ReservedConsumeCheeseVol = 0;
    int32_t m_InoriNum = 0;
    int32_t m_KenjaNum = 0;

    /// The saved party, cheese and sages; not the prayers.
    void Initialize();
    void InitializeForBeginBattle();
    void InitializeForBeginRound() { m_InoriNum = 0; }
    void Finalize() {}

    /// An event battle runs, and it is an arena bout (9100 to 9124).
    static bool IsInBattleLoad();
    /// An arena bout in which the party's monster team fights.
    static bool BattleLoadInMyTeam();
    /// An arena bout in which the party fights its own monster team.
    static bool BattleLoadInMyParty();
    /// The party's monster team of the bout; -1 outside the arena.
    static int GetBattleLoadTeamID();
    static std::optional<std::u16string> GetBattleLoadTeamName();
    static std::optional<std::u16string> GetBattleLoadTeamCaption();
    /// 7 for rank G down to 0 for rank S (and the bout against the own team); -1 outside the arena.
    static int GetBattleLoadRank();
    /// The rank's letter, "-" for -1; none outside the arena.
    static std::optional<std::u16string> GetBattleLoadRankName();
    /// 1 to 3 within the rank, 0 for the bout against the own team, -1 outside the arena.
    static int GetBattleLoadBattleOrder();
    static bool BattleLoadIsFirstBattle() { return GetBattleLoadBattleOrder() == 1; }
    static bool BattleLoadIsFinalBattle() { return GetBattleLoadBattleOrder() == 3; }

    int GetLimitOfConsumeCheese() const { return mc_LimitOfConsumeCheese; }
    int GetConsumedCheeseVol() const { return m_ConsumedCheeseVol; }
    bool CanConsumeCheese(int vol) const;
    /// What will have been used with this reservation, or -1 when it cannot be had (nothing changes then).
    int ReserveConsumeCheese(int action_id, int vol);
    /// Spends the reservation when the leader's action is the reserved one; 1 when it did.
    int ApplyConsumeCheese();

    int GetRequiredInoriNum() const { return mc_RequiredInoriNum; }
    int GetInoriNum() const { return m_InoriNum; }
    int IncrementInoriNum() { return ++m_InoriNum; }
    bool IsCompleteInoriNum() const { return m_InoriNum > mc_RequiredInoriNum - 1; }
    int GetRequiredKenjaNum() const { return mc_RequiredKenjaNum; }
    int GetKenjaNum() const { return m_KenjaNum; }
    int IncrementKenjaNum() { return ++m_KenjaNum; }
    bool IsCompleteKenjaNum() const { return m_KenjaNum > mc_RequiredKenjaNum - 1; }

    /// Keeps the party's combatants for the next bout; 1.
    int PushPlayerSideStatus();
    /// Gives each party combatant back its kept values, by unit; the number restored.
    int PopPlayerSideStatus(bool reset_tame_level);
    bool IsPushedPlayerSideStatus() const;
};

/// The battle condition module: the manager and the party kept between arena bouts.
namespace kx_battle_cond {

inline constexpr int mc_PushedCharaInfoMax = 8;

struct PushedParty {
    std::array<BTL_CHARA_INFO, mc_PushedCharaInfoMax> m_PushedCharaInfo;
    int m_PushedCharaInfoNum = 0;
    bool m_IsPushedCharaInfo = false;
};

PushedParty& pushed();
inline CBattleConditionManager& btlConditionMan() { return engine::Immortal<CBattleConditionManager>(); }
/// The Battle AI's round count plus 1.
int GetCurrentBattleRound();

}  // namespace kx_battle_cond

}  // namespace kx
