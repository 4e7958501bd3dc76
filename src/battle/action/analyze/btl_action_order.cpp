/*
 * Chooses which combatant acts next and keeps the bounded lists of items used and gained. GetOrder
 * consults up to three sources, each later one overriding the earlier, and EndOrder detaches them
 * all.
 */
#include "battle/action/analyze/btl_action_analyze.hpp"

#include "battle/action/result/brs_action.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_target_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/btl_playdata.hpp"

namespace kx {

void ActionEtcResult::UseItem(int id, int who, int pos) {
    // An entry that no longer fits is dropped silently, and the count stays within the array.
    if (m_UseItemNum < 0 || m_UseItemNum >= USE_ITEM_MAX) return;
    m_UseItem[m_UseItemNum++] = {id, who, pos};
}

void ActionEtcResult::GetItem(int item_no, int target_unit_id) {
    if (item_no < 1 || m_GetItemNum < 0 || m_GetItemNum >= GET_ITEM_MAX) return;
    m_GetItem[m_GetItemNum++] = {item_no, target_unit_id};
}

int CBtlActionAnalyze::GetOrder(BTL_ORDER_INFO& order, int for_team_tech) {
    BTL_CHARA_INFO* candidate = w_pAi ? w_pAi->getActionCharacter(for_team_tech != 0) : nullptr;
    // The AI's choice is discarded here: the first enabled combatant with actions left is taken
    // instead, and its count is raised at once. With a maximum of 2 it can be picked twice.
    if (w_pUseItem) {
        candidate = nullptr;
        CMonsterAI& ai = kx_battle::monsterAI();
        for (BTL_CHARA_INFO& chara : kx_battle::btlChrMan().battle_chara) {
            BTL_AI_PARAM& params = chara.ai_params;
            if (!chara.IsEnable() || params.action_count >= params.action_count_max) continue;
            ++params.action_count;
            params.p_action_data = ai.getActionDataPtr(params.action_id);
            params.p_damage_data =
                params.p_action_data ? ai.getDamageDataPtr(params.p_action_data->damageType) : nullptr;
            candidate = &chara;
            break;
        }
    }
    if (w_pMantan) {
        // This source has the last word: if it gives nobody, an earlier candidate is lost too and
        // GetOrder returns 0.
        candidate = btl_playdata::get_action_mantanPlayer(*w_pMantan);
        if (candidate) candidate->ai_params.end_status = BTL_END_STAT::NONE;
    }
    if (!candidate) return 0;
    order.SetCharaInfo(candidate);
    return 1;
}

void CBtlActionAnalyze::GetOrderAI(BTL_ORDER_INFO& order, BTL_CHARA_INFO* chara) { order.SetCharaInfo(chara); }

void CBtlActionAnalyze::EndOrder() {
    w_pAi = nullptr;
    w_pUseItem = nullptr;
    w_pMantan = nullptr;
    m_AiTest = false;
}

void CBtlActionAnalyze::ClearResult(brsCActionResult& act_rslt) { act_rslt.Reset(); }

}  // namespace kx
