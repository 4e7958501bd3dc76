// Statuses wearing off: the recovery roll, and the passes before a turn, after it and at the end of the round.
// Each pass works on the combatant at the acting order's cursor.
#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/data/battle_table.hpp"

namespace kx {
namespace {

using S = ACTION_STATUS_E;
using namespace ai_param;
using namespace kx_action_data;

// A status whose turns are spent ends by chance; the chance is out of 8.
constexpr int kSureRate = 8;
// After this many rolls past its turns a status ends for certain.
constexpr int kRolledChecks = 3;

// Only losses are reported, so a bit gained during the pass does not show. With 0b0110 before and
// 0b0011 now, the result is 0b0100.
int64_t WentOff(int64_t before, const BTL_CHARA_INFO* chara) { return before & ~chara->GetState(); }

}  // namespace

// The order here is the order of the rolls at turn end. It matters because a status that ends
// spares the next one held, so moving a row changes which statuses can end together.
const std::array<CMonsterAI::ai_prm_pair_for_checkStatusRecovery_forTurnEnd, 17> CMonsterAI::ai_prm_pair_tbl{{
    {BTL_STATUS_MIRAGE, S::MIRAGE},
    {BTL_STATUS_CLOUD_DUST, S::CLOUD_DUST},
    {BTL_STATUS_EMPOWR, S::EMPOWR},
    {BTL_STATUS_BREATHWARD, S::BREATHWARD},
    {BTL_STATUS_SPELLMIRROR, S::SPELLMIRROR},
    {BTL_STATUS_MIMICRY, S::MIMICRY},
    {BTL_STATUS_ODORIFUUJI, S::ODORIFUUJI},
    {BTL_STATUS_TREMBLE, S::TREMBLE},
    {BTL_STATUS_HUSH, S::HUSH},
    {BTL_STATUS_DRAGORAM, S::DRAGORAM},
    {BTL_STATUS_MAGICBARRIER, S::MAGICBARRIER},
    {BTL_STATUS_BUKIMI_HIKARI, S::BUKIMI_HIKARI},
    {BTL_STATUS_DIVINE_SPELL, S::DIVINE_SPELL},
    {BTL_STATUS_CHG_DEFENCE, S::CHG_DEFENCE},
    {BTL_STATUS_CHG_AGILITY, S::CHG_AGILITY},
    {BTL_STATUS_FIRESHIELD, S::FIRESHIELD},
    {BTL_STATUS_ICESHIELD, S::ICESHIELD},
}};
static_assert(BTL_STATUS_TREMBLE == 0x800000000 && BTL_STATUS_DIVINE_SPELL == 0x1000000000);

// The timer starts at minus the number of turns and climbs by one per call. Patterns A, B and C
// begin to roll once it passes 0, while the remaining patterns end as soon as it reaches 0. Given
// 2 turns, a pattern A status goes -2, -1, 0 and rolls first on the third call; a status without
// such a pattern ends on the second.
bool CMonsterAI::statRecover(BTL_CHARA_INFO* pCharInfo, int iStatus, bool another_recovered) {
    if (!pCharInfo || iStatus < 0 || iStatus >= S::COUNT_C) return false;
    const ACTION_STATUS* record = getActionStatusDataPtr(iStatus);
    const RECOVER_PATTERN pattern = record ? record->recover_pattern_id : RECOVER_PATTERN::NULL_;
    if (pattern == RECOVER_PATTERN::ETERNAL) return false;
    int32_t& timer = pCharInfo->ai_params.status_timer[static_cast<size_t>(iStatus)];
    const int32_t old = timer;
    const int32_t now = old + 1;
    timer = now;
    // The spared status has still been counted, so its next roll uses the following column of the
    // table.
    if (now >= 0 && another_recovered) return false;
    if (pattern == RECOVER_PATTERN::A || pattern == RECOVER_PATTERN::B || pattern == RECOVER_PATTERN::C) {
        if (now < 1) return false;
        int rate = kSureRate;
        // Since now is at least 1 here, old is at least 0 and can index the table. Values 0 to 3
        // read a column; from 4 on the sure rate stands.
        if (old <= kRolledChecks) {
            const BATTLE_TABLE* table = getBattleTablePtr();
            const RECOVER_STAT_RATE entry =
                table ? table->aRecoverStatRate[static_cast<size_t>(pattern) - 1][static_cast<size_t>(old)]
                      : RECOVER_STAT_RATE{};
            rate = pCharInfo->IsSide() == _monsterSide ? entry.monster : entry.player;
        }
        if (rate < kx_monster_ai::AIRandI(1, kSureRate)) return false;
    } else if (now < 0) {
        return false;
    }
    statTurnOff(pCharInfo, iStatus);
    return true;
}

int64_t CMonsterAI::checkStatusRecovery_forTurnStart() {
    BTL_CHARA_INFO* chara = getCurrentCharaInfo();
    if (!chara) return 0;
    if (chara->ai_params.end_status == BTL_END_STAT::RUNAWAY_NG) return 0;
    const int64_t before = chara->GetState();
    // At most one of the three is rolled per turn, paralysis before sleep before confusion. The
    // timers of the others do not move.
    int rolled = -1;
    if (before & BTL_STATUS_PARALYSIS) {
        rolled = S::PARALYSIS;
    } else if (before & BTL_STATUS_SLEEP) {
        rolled = S::SLEEP;
    } else if ((before & BTL_STATUS_CONFUSE) && !(before & BTL_STATUS_SKIPTURN)) {
        rolled = S::CONFUSE;
    }
    // A status that ends has settled the combatant's turn already; otherwise it is settled here.
    if (rolled < 0 || !statRecover(chara, rolled, false)) chara->AdjustStatusAll(before, false, false, false);
    return WentOff(before, chara);
}

int64_t CMonsterAI::checkStatusRecovery_forTurnEnd() {
    BTL_CHARA_INFO* chara = getCurrentCharaInfo();
    if (!chara || chara->CheckState(BTL_STATUS_SKIPTURN)) return 0;
    const int64_t before = chara->GetState();
    // A status that ends spares the one rolled right after it, not the ones further on.
    bool ended = false;
    // The test uses the flags from before the pass. If MIRAGE ends while CLOUD_DUST and EMPOWR are
    // held, CLOUD_DUST is only counted, which resets the marker, and EMPOWR is rolled again as
    // usual.
    for (const auto& [bit, status] : ai_prm_pair_tbl) {
        if (before & bit) ended = statRecover(chara, status, ended);
    }
    return WentOff(before, chara);
}

int64_t CMonsterAI::checkStatusRecovery_forTurnEnd2() {
    BTL_CHARA_INFO* chara = getCurrentCharaInfo();
    if (!chara) return 0;
    const int64_t before = chara->GetState();
    const bool ended = (before & BTL_STATUS_SKIPTURN) && statRecover(chara, S::SKIPTURN, false);
    // GLARE is read from the live flags, after SKIPTURN has had its roll. When SKIPTURN ends,
    // GLARE is neither rolled nor counted in this pass.
    if (chara->CheckState(BTL_STATUS_GLARE) && !ended) statRecover(chara, S::GLARE, false);
    return WentOff(before, chara);
}

int64_t CMonsterAI::checkStatusRecovery_forRoundEnd2() {
    BTL_CHARA_INFO* chara = getCurrentCharaInfo();
    if (!chara) return 0;
    BTL_AI_PARAM& ai = chara->ai_params;
    const int64_t before = chara->GetState();
    if (ai.while_round_action) {
        const ACTION_DATA* action = getActionDataPtr(ai.action_id);
        // GUARD_ATTACK is treated as the GUARD effect, whatever effect its own record names, so
        // the status switched off below is the guard's.
        const int effect_id = ai.action_id == ACTION_LIST_E::GUARD_ATTACK ? ACTION_EFFECT_E::GUARD
                              : action                                    ? action->effectType
                                                                          : ACTION_EFFECT_E::NULL_;
        const ACTION_EFFECT* effect = getActionEffectDataPtr(effect_id);
        if (action && effect) {
            statTurnOff(chara, effect->action_status_id);
            if ((action->tameBit & ACTION_TAMEBIT_TENSIONOFF) && chara->GetTameLevel() > 0) chara->ResetTameLevel();
        }
    }
    ai.while_round_action = false;
    ai.while_round_action_status = 0;
    // These end with the round without a look at their timers. For one that is not held the call
    // changes nothing.
    for (const int status : {S::GUARD, S::TENCHI_KAMAE, S::TUMBLER}) statTurnOff(chara, status);
    return WentOff(before, chara);
}

int64_t CMonsterAI::sleepRecovery(BTL_CHARA_INFO* pCharInfo) {
    if (!pCharInfo) return 0;
    const int64_t before = pCharInfo->GetState();
    // Two separate results, not one joined condition, so that confusion is cleared even when sleep
    // has just ended.
    const bool woke = statTurnOff(pCharInfo, S::SLEEP);
    const bool cleared = statTurnOff(pCharInfo, S::CONFUSE);
    if (woke || cleared) {
        pCharInfo->ai_params.roundFlags |= ROUND_FLAGS_DAMAGE_WITH_RECOVERY;
        pCharInfo->AdjustStatusAll(before, false, false, false);
    }
    return WentOff(before, pCharInfo);
}

// The round's entry applies the first strike whenever this field is set and no whole-party command
// was given, so it has to be reset before a later round or the strike would be repeated.
void CMonsterAI::purge_round_info() { m_firstAtk = FIRST_ATTACK::NG; }

}  // namespace kx
