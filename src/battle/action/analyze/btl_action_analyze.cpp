#include "battle/action/analyze/btl_action_analyze.hpp"

#include <array>

#include "battle/action/script/btl_actspt.hpp"
#include "battle/action/script/kx_action_effect.hpp"

namespace kx {

namespace {

using namespace kx_action_data;

constexpr int kEquipPlaces = 5;

/// Runs a script that may give the current damage, and takes its value when it left one.
void RunModifier(CBtlActionAnalyze::ActScriptInfo& info, const BytePtr& program) {
    if (program.isNull()) return;
    btl_actspt::bactRunEquipScript(&info, program);
    if (btl_actspt::bactEquipRetValOK()) info.SetCurrentDmg(btl_actspt::bactGetEquipRetFloat());
}

}  // namespace

void ActCalcInfo::SetCounterMode(bool on) {
    if (on) {
        m_mode = MODE::COUNTER;
        cnt_extra = BTL_EXTRA_INFO();
        cnt_extra.CreateCounterInfo();
    } else if (m_mode == MODE::COUNTER) {
        m_mode = MODE::NORMAL;
    }
}

brsCAction& CBtlActionAnalyze::NewAction(brsCActionResult& list, NEW_ACTION_INFO& info) {
    brsCAction& action = list.NewAction();
    const int id = info.act_dat ? info.act_dat->GetActionID() : ACTION_LIST_E::NULL_;
    action.SetActId_CallNum(static_cast<ACTION_LIST_E>(id), info.call);
    if (ActCalcInfo* calc = info.calc_info) {
        const BTL_TARGET_INFO empty;
        const BTL_TARGET_INFO& actor = calc->GetActor() ? *calc->GetActor() : empty;
        const BTL_TARGET_INFO& target = calc->GetTarget() ? *calc->GetTarget() : empty;
        action.SetInfoID(actor.GetInfoID(), target.GetInfoID());
        action.SetUnitID(actor.GetUnitID(), target.GetUnitID());
        if (const BTL_EXTRA_INFO* extra = calc->GetExtra()) {
            action.SetTargetGroupNum(extra->GetTargetGroupNum(), extra->GetTargetGroupOffset());
            action.SetGroupActNum(extra->GetGroupActNum(), extra->GetGroupActCnt());
            action.SetCounterFlag(extra->GetCounterFlag());
            action.SetCntActorInfoID(extra->GetCounterActorID());
            action.SetCntActorUnitID(extra->GetCounterActorUnitID());
            action.SetCntActorInfo(&action.GetAfterInfo());
            action.SetOdokasuReaction(extra->GetOdokasuReaction());
            action.SetSpellRelect(extra->GetSpellReflect());
            action.SetTeamTechInfo(extra->GetTeamTechCnt(), extra->GetTeamTechNum());
            action.SetCauseItemNo(extra->GetEquipItemNo());
        }
    }
    action.InitData(info.act_type);
    return action;
}

brsCAction& CBtlActionAnalyze::NewResult(brsCActionResult& list, NEW_ACTION_INFO& info, brsACTION_TYPE type) {
    ++info.call;
    info.act_type = type;
    return NewAction(list, info);
}

bool CBtlActionAnalyze::RunWeaponScript(ActScriptInfo& info, uint32_t bits, bool pre_action) {
    CActionData* const act = info.GetActData();
    ActCalcInfo* const calc = info.GetCalcInfo();
    if (!act || !act->GetActionData() || !calc || !act->CheckWeaponEffect(bits)) return false;
    BTL_TARGET_INFO* const actor = calc->GetActor();
    BTL_EXTRA_INFO* const extra = calc->GetExtra();
    if (!actor || !extra) return false;

    bool found = false;
    for (int place = 0; place < kEquipPlaces; ++place) {
        const int item = actor->GetEquipItemNo(place);
        if (item < 1) continue;
        const kx_Weapon_Effect* const weapon = kx_action_effect::g_pGetWeaponEffectID(item);
        if (!weapon) continue;
        extra->SetEquipItemNo(item);
        if (bits & EFFECT_WEAPON_C) RunModifier(info, weapon->bin_modify_dmg);
        if (bits & EFFECT_WEAPON_D) RunModifier(info, weapon->bin_add_const);
        if (bits & EFFECT_WEAPON_E) {
            btl_actspt::bactRunEquipScript(&info, pre_action ? weapon->bin_add_mae_saseru : weapon->bin_add_saseru);
        }
        if (bits & EFFECT_WEAPON_H) btl_actspt::bactRunEquipScript(&info, weapon->bin_add_omake);
        // The healing of a weapon goes back to its bearer: actor and target change places for it.
        for (const auto& [bit, program] : {std::pair{EFFECT_WEAPON_G, &weapon->bin_add_mp_heal},
                                           std::pair{EFFECT_WEAPON_I, &weapon->bin_add_hp_heal}}) {
            if (!(bits & bit) || program->isNull()) continue;
            calc->SetCounterMode(true);
            calc->GetExtra()->SetEquipItemNo(item);
            btl_actspt::bactRunEquipScript(&info, *program);
            calc->GetExtra()->ResetEquipItemNo();
            calc->SetCounterMode(false);
        }
        found = true;
    }
    extra->ResetEquipItemNo();
    return found;
}

int CBtlActionAnalyze::RunArmorScript(ActScriptInfo& info, uint32_t kinds) {
    ActCalcInfo* const calc = info.GetCalcInfo();
    if (!calc || !calc->GetTarget() || !calc->GetExtra()) return 0;
    // Read before any script: a counter script leaves the calculation in counter mode, with the target elsewhere.
    BTL_EXTRA_INFO* const extra = calc->GetExtra();
    std::array<int, kEquipPlaces> items{};
    for (int place = 0; place < kEquipPlaces; ++place) items[place] = calc->GetTarget()->GetEquipItemNo(place);

    int pieces = 0;
    for (const int item : items) {
        if (item < 1) continue;
        const kx_Armor_Effect* const armor = kx_action_effect::g_pGetArmorEffectID(item);
        if (!armor) continue;
        extra->SetEquipItemNo(item);
        if (kinds & AE_MOD_DAMAGE) RunModifier(info, armor->bin_modify_dmg);
        if ((kinds & AE_COUNTER) && !armor->bin_counter.isNull()) {
            calc->SetCounterMode(true);
            btl_actspt::bactRunEquipScript(&info, armor->bin_counter);
        }
        ++pieces;
    }
    extra->ResetEquipItemNo();
    return pieces;
}

}  // namespace kx
