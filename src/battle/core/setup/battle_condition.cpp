/*
 * Answers questions about the running arena bout, keeps the cheese allowance of one battle, and
 * saves and restores the player side's status. The arena queries all rest on RunningBout, so
 * outside a bout they give false, -1 or no text. Cheese takes two steps: a reservation for an
 * action id, then the real count once the leader's action matches it. The saved status sits in the
 * shared record behind pushed(), apart from the manager's own counters, and finds its owners again
 * by unit id.
 */
#include "battle/core/battle_condition_manager.hpp"

#include "app/field/kx_main_save.hpp"
#include "battle/core/data/event_battle_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "save/kx_save_data.hpp"

namespace kx {
namespace {

constexpr int kCheeseUsesFlag = 29;  // a short flag: cheese eaten in battles, over the whole game
constexpr int kBoutsPerRank = 3;
constexpr int kLowestRank = 7;
constexpr std::u16string_view kRankLetters[] = {u"S", u"A", u"B", u"C", u"D", u"E", u"F", u"G"};

/// The running arena bout, or null.
const EV_BTL_INFO_SET* RunningBout() {
    if (!kx_ctrl_ext::IsRunEventBattle()) return nullptr;
    const EV_BTL_INFO_SET* battle = kx_ctrl_ext::GetRunEventBtlInfoPtr();
    // Both ends of the tile range count, so the VS_MYTEAM tile is a bout too; an event battle on a
    // tile outside it yields null.
    const bool arena = battle && battle->tile_no >= EV_BTL_BTLLOAD_G_1 && battle->tile_no <= EV_BTL_BTLLOAD_VS_MYTEAM;
    return arena ? battle : nullptr;
}

}  // namespace

void CBattleConditionManager::Initialize() {
    kx_battle_cond::pushed().m_PushedCharaInfoNum = 0;
    kx_battle_cond::pushed().m_IsPushedCharaInfo = false;
    InitializeForBeginBattle();
}

// Leaves the pushed party alone, so a status saved earlier outlives the start of a battle.
void CBattleConditionManager::InitializeForBeginBattle() {
    m_ConsumedCheeseVol = 0;
    m_ReservedConsumeCheeseAction = 0;
    m_ReservedConsumeCheeseVol = 0;
    m_KenjaNum = 0;
}

bool CBattleConditionManager::IsInBattleLoad() { return RunningBout() != nullptr; }

bool CBattleConditionManager::BattleLoadInMyTeam() {
    const EV_BTL_INFO_SET* bout = RunningBout();
    return bout && bout->btl_type == EVBTL_BTLLOAD_ENEMY;
}

bool CBattleConditionManager::BattleLoadInMyParty() {
    const EV_BTL_INFO_SET* bout = RunningBout();
    return bout && bout->btl_type == EVBTL_BTLLOAD_MYTEAM;
}

int CBattleConditionManager::GetBattleLoadTeamID() {
    const EV_BTL_INFO_SET* bout = RunningBout();
    return bout ? bout->val[0] : -1;
}

std::optional<std::u16string> CBattleConditionManager::GetBattleLoadTeamName() {
    if (!IsInBattleLoad()) return std::nullopt;
    return kx_main::SaveData().MonsterTeam.GetTeamName(GetBattleLoadTeamID());
}

std::optional<std::u16string> CBattleConditionManager::GetBattleLoadTeamCaption() {
    if (!IsInBattleLoad()) return std::nullopt;
    return kx_main::SaveData().MonsterTeam.GetTeamCaption(GetBattleLoadTeamID());
}

// Three tiles share a rank, from the lowest upwards. A tile 4 past EV_BTL_BTLLOAD_G_1 gives 7 - 4
// / 3 = 6, the letter F. VS_MYTEAM is answered before the division and takes rank 0, the letter S.
int CBattleConditionManager::GetBattleLoadRank() {
    const EV_BTL_INFO_SET* bout = RunningBout();
    if (!bout) return -1;
    if (bout->tile_no == EV_BTL_BTLLOAD_VS_MYTEAM) return 0;
    return kLowestRank - (bout->tile_no - EV_BTL_BTLLOAD_G_1) / kBoutsPerRank;
}

std::optional<std::u16string> CBattleConditionManager::GetBattleLoadRankName() {
    if (!IsInBattleLoad()) return std::nullopt;
    const int rank = GetBattleLoadRank();
    return std::u16string(engine::HasIndex(kRankLetters, rank) ? kRankLetters[rank] : u"-");
}

int CBattleConditionManager::GetBattleLoadBattleOrder() {
    const EV_BTL_INFO_SET* bout = RunningBout();
    if (!bout) return -1;
    if (bout->tile_no == EV_BTL_BTLLOAD_VS_MYTEAM) return 0;
    // Place within the rank, from 1 to 3: a tile 4 past the first gives 4 % 3 + 1 = 2.
    return (bout->tile_no - EV_BTL_BTLLOAD_G_1) % kBoutsPerRank + 1;
}

// Weighs the new volume against cheese already applied; a pending reservation is not added in.
bool CBattleConditionManager::CanConsumeCheese(int vol) const {
    return vol >= 1 && m_ConsumedCheeseVol + vol <= mc_LimitOfConsumeCheese;
}

// Holds one reservation, so a second successful call replaces the first. Nothing is consumed yet:
// the result is the total that would be reached, or -1 with the old reservation kept.
int CBattleConditionManager::ReserveConsumeCheese(int action_id, int vol) {
    if (!CanConsumeCheese(vol)) return -1;
    m_ReservedConsumeCheeseAction = action_id;
    m_ReservedConsumeCheeseVol = vol;
    return m_ConsumedCheeseVol + vol;
}

int CBattleConditionManager::ApplyConsumeCheese() {
    const BTL_CHARA_INFO* leader = kx_battle::btlChrMan().GetCharaInfoPtrScene(0);
    if (!leader || leader->ai_params.action_id != m_ReservedConsumeCheeseAction || m_ReservedConsumeCheeseVol <= 0) {
        return 0;
    }
    // Zeroing the reserved volume below stops a second call from counting the same cheese again.
    // The save flag rises by one per use, whatever the volume.
    m_ConsumedCheeseVol += m_ReservedConsumeCheeseVol;
    m_ReservedConsumeCheeseAction = 0;
    m_ReservedConsumeCheeseVol = 0;
    kx_main::SaveData().AddShortFlag(kCheeseUsesFlag, 1);
    return 1;
}

int CBattleConditionManager::PushPlayerSideStatus() {
    kx_battle_cond::PushedParty& kept = kx_battle_cond::pushed();
    std::array<BTL_CHARA_INFO*, kx_battle_cond::mc_PushedCharaInfoMax> party{};
    const int count =
        kx_battle::btlChrMan().ChooseSide(0, party, kx_battle_cond::mc_PushedCharaInfoMax, true, true, true, -1, false);
    for (int i = 0; i < count; ++i) kept.m_PushedCharaInfo[static_cast<size_t>(i)].Copy(*party[static_cast<size_t>(i)]);
    kept.m_PushedCharaInfoNum = count;
    kept.m_IsPushedCharaInfo = true;
    return 1;
}

// Puts back sts_param alone, although the push copied whole records. Members no longer found in
// the party are skipped and left out of the result.
int CBattleConditionManager::PopPlayerSideStatus(bool reset_tame_level) {
    kx_battle_cond::PushedParty& kept = kx_battle_cond::pushed();
    int restored = 0;
    const int count = std::clamp(kept.m_PushedCharaInfoNum, 0, kx_battle_cond::mc_PushedCharaInfoMax);
    for (int i = 0; i < count; ++i) {
        const BTL_CHARA_INFO& saved = kept.m_PushedCharaInfo[static_cast<size_t>(i)];
        BTL_CHARA_INFO* now = kx_battle::btlChrMan().GetPartyCharaInfoPtrByUnit(saved.unit_id);
        if (!now) continue;
        now->sts_param.Copy(saved.sts_param);
        if (reset_tame_level) now->ResetTameLevel();
        ++restored;
    }
    kept.m_IsPushedCharaInfo = false;
    return restored;
}

bool CBattleConditionManager::IsPushedPlayerSideStatus() const { return kx_battle_cond::pushed().m_IsPushedCharaInfo; }

namespace kx_battle_cond {

PushedParty& pushed() { return engine::Immortal<PushedParty>(); }

int GetCurrentBattleRound() { return kx_battle::monsterAI().getRoundCount() + 1; }

}  // namespace kx_battle_cond
}  // namespace kx
