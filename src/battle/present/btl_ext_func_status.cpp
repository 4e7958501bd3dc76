/*
 * Translates a combatant's status bits, sub-status, HP and tension into what is seen, and answers
 * small questions about visual commands. CheckNowStatus does the main work: it chooses motion and
 * face, passes the status to the effect manager, then sets light and weapons; the two round-wide
 * functions feed it current or round-start values. Drawing and activation are separate switches
 * that keep model, shadow, effects and equipment in step. Character records and the per-member
 * extras are shared state, and the extras are indexed directly by scene id, so they may be touched
 * only for ids 0 to 3.
 */
#include <array>

#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/ai/action_def.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/btl_pcinfo.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_pc_extras.hpp"
#include "battle/present/btl_script2.hpp"
#include "battle/present/kx_status_effect_manager.hpp"
#include "chara/character2.hpp"
#include "event/scene_status.hpp"
#include "field/chara/kx_mainchara.hpp"

// How a combatant's status shows: its base motion and face, its light and weapon, whether it is drawn and active;
// and the small tests on visual commands.
namespace kx::btl_ext_func {
namespace {

namespace sub = action_substatus;
using namespace ai_param;

constexpr int kPartySlots = 4;
/// From this tension on a monster takes the super-high-tension light.
constexpr int kSuperTension = 4;

BTL_CHARA_INFO* Record(int scene_id) { return kx_battle::btlChrMan().GetCharaInfoPtrScene(scene_id); }
bool IsParty(int scene_id) { return scene_id >= 0 && scene_id < kPartySlots; }
// Filter for the round-wide updates: enabled, alive and not escaped.
bool Present(const BTL_CHARA_INFO& c) { return c.IsEnable() && c.IsAlive() && !c.IsEscape(); }
// Indexes without a check; callers must have established that `member` is a party slot.
CBtlPCInfo& Extra(int member) { return btl_pcinfo::btlPCInfo()[static_cast<size_t>(member)]; }
CBtlPCParts& Parts(int member) { return btl_pcinfo::btlPCParts()[static_cast<size_t>(member)]; }

bool Has(int64_t status, int64_t bits) { return (status & bits) != 0; }

// The first match wins, so the order of the tests is the priority. A combatant both asleep and
// poisoned gets the sleep motion, and low HP matters only when nothing above applies.
BTLBASE_MOT_TYPE BaseMotionOf(int scene_id, int64_t status, int sub_status, bool skip, bool low) {
    // A sub-status counts only while the skip-turn bit is set; a leftover value without that bit
    // has no effect.
    const auto skipping = [&](std::initializer_list<int> subs) {
        return skip && std::find(subs.begin(), subs.end(), sub_status) != subs.end();
    };
    // Tested before sleep, so a combatant that is down stays down even when asleep.
    if (skipping({sub::ODOROKI2, sub::KOROBI2})) return BTLBASE_MOT_DOWN;
    if (Has(status, BTL_STATUS_SLEEP)) return BTLBASE_MOT_SLEEP;
    if (Has(status, BTL_STATUS_PARALYSIS)) return BTLBASE_MOT_PARALYSIS;
    if (skipping({sub::ODORI})) return BTLBASE_MOT_DANCE;
    if (skipping({sub::WARAI})) return BTLBASE_MOT_LAUGH;
    if (skipping({sub::NOROI})) return BTLBASE_MOT_YOWARI;
    if (skipping({sub::KUBIWA, sub::IBARA, sub::MIBURUI, sub::QUESSAR_FUIN})) return BTLBASE_MOT_PARALYSIS;
    if (Has(status, BTL_STATUS_GUARD)) {
        // A member guards with a shield only when one is worn.
        if (!IsParty(scene_id)) return BTLBASE_MOT_DEFENCE;
        return kx_main::SaveData().UserData.GetNowEquipNo(scene_id, 2) >= 1 ? BTLBASE_MOT_DEFENCE
                                                                            : BTLBASE_MOT_DEFENCE_NON;
    }
    if (Has(status, BTL_STATUS_POISON_HIGH)) return BTLBASE_MOT_POISON_HIGH;
    if (Has(status, BTL_STATUS_POISON)) return BTLBASE_MOT_POISON;
    if (Has(status, BTL_STATUS_MIRAGE | BTL_STATUS_CLOUD_DUST | BTL_STATUS_GLARE)) return BTLBASE_MOT_BLIND;
    if (low) return BTLBASE_MOT_YOWARI;
    return BTLBASE_MOT_BASE;
}

struct FaceRule {
    BTLBASE_TEX_TYPE tex;
    /// The face comes from a sub-status of its own, which also rules out the curse light.
    bool own_sub;
};

// The face has its own priority, which differs from the motion's. Poison together with ODORI gives
// the dance motion but the weak face, because here the status bits come before the sub-status.
FaceRule FaceOf(int64_t status, int sub_status, bool skip, bool low) {
    const bool weak_status = Has(status, BTL_STATUS_PARALYSIS | BTL_STATUS_POISON_HIGH | BTL_STATUS_POISON |
                                             BTL_STATUS_MIRAGE | BTL_STATUS_CLOUD_DUST | BTL_STATUS_GLARE);
    if (Has(status, BTL_STATUS_DEAD)) return {BTLBASE_TEX_WEAK, false};
    if (Has(status, BTL_STATUS_SLEEP)) return {BTLBASE_TEX_SLEEP, false};
    if (weak_status) return {BTLBASE_TEX_WEAK, false};
    if (skip) {
        switch (sub_status) {
            // `own_sub` stays false for this sub-status, so that CheckNowStatus can still give it
            // the curse light.
            case sub::NOROI: return {BTLBASE_TEX_WEAK, false};
            case sub::KOROBI2:
            case sub::KUBIWA:
            case sub::QUESSAR_FUIN: return {BTLBASE_TEX_WEAK, true};
            case sub::WARAI: return {BTLBASE_TEX_LAUGH, true};
            case sub::ODORI: return {BTLBASE_TEX_DANCE, true};
            default: break;
        }
    }
    return {low ? BTLBASE_TEX_WEAK : BTLBASE_TEX_BASE, false};
}

/// A member shows its weapons unless it dances, laughs or lies down, or its extra weapon is hidden.
void ApplyWeaponDisplay(kxCScene& scene, const BTL_CHARA_INFO& chara) {
    // The scene id doubles as the party slot here, so both callers check IsParty first. The stored
    // base motion is read as well, so it must be up to date before this runs.
    const int member = chara.scene_id;
    const BTLBASE_MOT_TYPE type = chara.GetNowBaseMotType();
    const bool shown = Extra(member).GetWeaponDrawFlag2() && type != BTLBASE_MOT_DANCE && type != BTLBASE_MOT_LAUGH &&
                       type != BTLBASE_MOT_DOWN;
    kx_mainchara::EquipDrawOnOff(scene, member, shown ? EQUIP_DRAW_ALL : EQUIP_DRAW_OFF);
    Extra(member).SetWeaponDrawFlag(shown);
}

}  // namespace

// ---- Status presentation ----

int CheckNowStatus(kxCScene& scene, int scene_id, int64_t status, int sub_status, int hp, int hp_max, int tension) {
    // Returns 0 when the id has no record and 1 otherwise. A `status` of -1 means the record's own
    // state, and a negative `tension` means the light is left alone unless the curse applies.
    BTL_CHARA_INFO* const chara = Record(scene_id);
    if (!chara) return 0;
    if (status == -1) status = chara->GetState();
    const bool skip = Has(status, BTL_STATUS_SKIPTURN);
    // No HP maximum gives an infinite or undefined share: not low.
    const bool low = static_cast<float>(hp) / static_cast<float>(hp_max) <= 0.25f;
    // Must come before the weapon step at the end, which hides weapons according to the motion
    // stored here.
    chara->SetNowBaseMotType(BaseMotionOf(scene_id, status, sub_status, skip, low));
    kx_battle::StatusInfoEffectMan().SetStatusEffectScene(scene_id, status, sub_status);
    const FaceRule face = FaceOf(status, sub_status, skip, low);
    chara->SetNowBaseTexType(face.tex);
    // The curse outranks tension. Next, ids from 4 up take the super light at tension 4 or more; a
    // party member at tension 4 goes to the last branch, which passes the number on with the plain
    // light.
    if (!face.own_sub && skip && sub_status == sub::NOROI) {
        chara->SetCharaLight(scene, BTL_CHARA_LIGHT::CURSE, -1);
    } else if (scene_id >= kPartySlots && tension >= kSuperTension) {
        chara->SetCharaLight(scene, BTL_CHARA_LIGHT::SHT, -1);
    } else if (tension >= 0) {
        chara->SetCharaLight(scene, BTL_CHARA_LIGHT::NONE, tension);
    }
    // Weapons of a member that is not drawn are left alone; SetCharaDrawFlag applies the same rule
    // when it shows the member.
    if (IsParty(scene_id) && chara->IsDraw()) ApplyWeaponDisplay(scene, *chara);
    return 1;
}

void CheckNowStatusAll(kxCScene& scene) {
    for (const BTL_CHARA_INFO& chara : kx_battle::btlChrMan().GetCharaInfoPtr()) {
        if (!Present(chara)) continue;
        // Uses the present values: `hp[1]` is passed as the HP and `hp[0]` as its maximum.
        CheckNowStatus(scene, chara.scene_id, chara.ai_params.status_flag, chara.ai_params.substatus[1],
                       chara.sts_param.hp[1], chara.sts_param.hp[0], chara.sts_param.tame_level);
    }
}

// Shows the state as the round began, from the `br_` copies, so results already worked out for the
// round do not appear early. The same values are stored as the previous status, the starting point
// for later comparison.
void CheckNowStatusRoundStart(kxCScene& scene) {
    for (BTL_CHARA_INFO& chara : kx_battle::btlChrMan().GetCharaInfoPtr()) {
        if (!Present(chara)) continue;
        const int64_t status = chara.ai_params.br_status_flag;
        const int sub_status = chara.ai_params.br_substatus[1];
        // Tension -1 keeps the current light, except where the curse light applies.
        CheckNowStatus(scene, chara.scene_id, status, sub_status, chara.sts_param.br_hp[1], chara.sts_param.br_hp[0],
                       -1);
        chara.pre_stat = status;
        chara.pre_sub_stat = sub_status;
        // Requested after CheckNowStatus, which has just stored the motion type for this
        // combatant.
        btl_script2::BtlScript2().RequestBaseMotion(chara.scene_id);
    }
}

// Gives 1 when the status appears between `pre` and `bef`, -1 when it goes and 0 when nothing
// changes. With pre 1, bef 3 and stat 2 the answer is 1. A mask of several bits counts as present
// when any one is set, so a swap from one of its bits to another gives 0.
int CheckStatusChange(int64_t pre, int64_t bef, int64_t stat) {
    const bool was = (pre & stat) != 0, now = (bef & stat) != 0;
    return !was && now ? 1 : was && !now ? -1 : 0;
}

// ---- Showing and activating ----

void SetCharaDrawFlag(kxCScene& scene, int scene_id, bool flg, int ext_flg) {
    // Negative ids and ids without a model are ignored, before any of the shared state is touched.
    if (scene_id < 0) return;
    const Ref<CCharacter2> model = scene.GetCharacter(scene_id);
    if (!model) return;
    BTL_CHARA_INFO* const chara = Record(scene_id);
    bool show = flg;
    // A non-zero `ext_flg` skips this test and obeys `flg` as given, even without a record.
    // Otherwise the combatant must be enabled and not escaped, and the dead are shown only for ids
    // below 5, one more than the party slots.
    if (!ext_flg) show = flg && chara && !chara->IsEscape() && chara->IsEnable() && (chara->IsAlive() || scene_id < 5);
    CKXStatusEffectManager& effects = kx_battle::StatusInfoEffectMan();
    const bool party = IsParty(scene_id);
    if (show) {
        model->SetFadeInStep(1.0f);
        model->ResetDrawOffFlag(1);
        // Turns the shadow on for now. The last statement may switch it off again for a party
        // member, so that statement has to stay after both branches.
        scene.ResetStatus(SCNID::CHARA, scene_id, SCN_ST::SHADOW_OFF);
        effects.SetDrawFlagScene(scene_id, true);
        if (party) {
            // The record can be missing here only when `ext_flg` forced the display.
            if (chara) ApplyWeaponDisplay(scene, *chara);
            // A coffin state above 0 is kept. Anything else becomes 0 when the member is shown and
            // -1 when it is hidden, so both directions leave a running coffin alone.
            if (Extra(scene_id).GetCoffinState() <= 0) Extra(scene_id).SetCoffinState(0);
            Parts(scene_id).ResetDrawOff();
        }
        if (chara) chara->draw = true;
    } else {
        model->SetFadeOutStep(1.0f);
        model->SetDrawOffFlag(1);
        scene.SetStatus(SCNID::CHARA, scene_id, SCN_ST::SHADOW_OFF);
        effects.SetDrawFlagScene(scene_id, false);
        // Equipment is switched off for any id, while the extras below exist only for party slots.
        kx_mainchara::EquipDrawOnOff(scene, scene_id, EQUIP_DRAW_OFF);
        if (party) {
            Extra(scene_id).SetWeaponDrawFlag(false);
            if (Extra(scene_id).GetCoffinState() <= 0) Extra(scene_id).SetCoffinState(-1);
            Parts(scene_id).SetDrawOff();
        }
        if (chara) chara->draw = false;
    }
    // A member that is down casts no shadow.
    if (party && Extra(scene_id).GetCoffinState() <= 0) scene.SetStatus(SCNID::CHARA, scene_id, SCN_ST::SHADOW_OFF);
}

// Applies the same conditions as SetCharaDrawFlag without an override. It differs in leaving the
// record's `draw` flag and the coffin state alone, and in showing all equipment whatever the base
// motion is.
void SetCharaActive(kxCScene& scene, int scene_id, bool flg) {
    const BTL_CHARA_INFO* const chara = Record(scene_id);
    const bool active = chara && !chara->IsEscape() && chara->IsEnable() && flg && (chara->IsAlive() || scene_id < 5);
    CKXStatusEffectManager& effects = kx_battle::StatusInfoEffectMan();
    const bool party = IsParty(scene_id);
    if (active) {
        scene.SetActive(SCNID::CHARA, scene_id);
        scene.ResetStatus(SCNID::CHARA, scene_id, SCN_ST::SHADOW_OFF);
        effects.SetDrawFlagScene(scene_id, true);
        kx_mainchara::EquipDrawOnOff(scene, scene_id, EQUIP_DRAW_ALL);
        if (party) {
            Extra(scene_id).SetWeaponDrawFlag(true);
            Parts(scene_id).ResetDrawOff();
            // A member has a second scene character at 3 * id + 10: slots 0 to 3 map to 10, 13, 16
            // and 19.
            scene.SetActive(SCNID::CHARA, 3 * scene_id + 10);
        }
    } else {
        scene.ResetActive(SCNID::CHARA, scene_id);
        scene.SetStatus(SCNID::CHARA, scene_id, SCN_ST::SHADOW_OFF);
        effects.SetDrawFlagScene(scene_id, false);
        kx_mainchara::EquipDrawOnOff(scene, scene_id, EQUIP_DRAW_OFF);
        if (party) {
            Extra(scene_id).SetWeaponDrawFlag(false);
            Parts(scene_id).SetDrawOff();
        }
    }
    // Has to follow the branches, since activation has just allowed the shadow again.
    if (party && Extra(scene_id).GetCoffinState() < 1) scene.SetStatus(SCNID::CHARA, scene_id, SCN_ST::SHADOW_OFF);
}

void SetActivePlayerAll(kxCScene& scene, bool sw) {
    std::array<BTL_CHARA_INFO*, CBattleCharaMan::CBATTLE_CHARA_MAN> table{};
    const int count =
        kx_battle::btlChrMan().ChooseSide(0, table, CBattleCharaMan::CBATTLE_CHARA_MAN, true, true, false, -1, true);
    // Only the first `count` entries are filled. With `sw` true a member must still pass
    // SetCharaActive's own conditions.
    for (int i = 0; i < count; ++i) SetCharaActive(scene, table[static_cast<size_t>(i)]->scene_id, sw);
}

// The scene flag works in reverse: clearing it allows the fade. It is set when `flg` is false and
// also when the combatant is missing, escaped, disabled, or dead with an id of 5 or more.
void SetCharaAlphaDistFadeFlag(kxCScene& scene, int scene_id, bool flg) {
    const BTL_CHARA_INFO* const chara = Record(scene_id);
    const bool fade = chara && !chara->IsEscape() && chara->IsEnable() && flg && (chara->IsAlive() || scene_id < 5);
    if (fade) {
        scene.ResetStatus(SCNID::CHARA, scene_id, SCN_ST::CHRALPHA_1);
    } else {
        scene.SetStatus(SCNID::CHARA, scene_id, SCN_ST::CHRALPHA_1);
    }
}

// ---- Visual-command tests ----

int CheckNormalAttack(int act_id) {
    // The ids do not form one range: 134 to 137 and 139 count, 138 does not. A new action of this
    // kind has to be added here, or combos will not recognise it.
    const bool listed = act_id == 75 || act_id == 76 || (act_id >= 134 && act_id <= 137) || act_id == 139 ||
                        act_id == 150 || (act_id >= 153 && act_id <= 174) || (act_id >= 376 && act_id <= 378) ||
                        act_id == 492 || act_id == 493;
    return listed ? 1 : 0;
}

// Two commands form a combo when both actors have records on the same side, both actions are
// normal attacks and both have the same first target. Further targets are not compared.
bool CheckComboAttack(std::span<const VIS_COMMAND_OBJ* const, 2> vis) {
    const VIS_COMMAND_OBJ* const a = vis[0];
    const VIS_COMMAND_OBJ* const b = vis[1];
    if (!a || !b) return false;
    const BTL_CHARA_INFO* const ra = Record(a->act_scene_id);
    const BTL_CHARA_INFO* const rb = Record(b->act_scene_id);
    if (!ra || !rb || ra->IsSide() != rb->IsSide()) return false;
    if (!CheckNormalAttack(a->action_tagid) || !CheckNormalAttack(b->action_tagid)) return false;
    // -2 marks a command without a usable first target. It is tested separately below, since two
    // such commands would otherwise compare as equal.
    const auto first = [](const VIS_COMMAND_OBJ& v) {
        return v.target_idnum > 0 && !v.target_info.empty() && v.target_info.front()
                   ? static_cast<int>(v.target_info.front()->target_scene_id)
                   : -2;
    };
    const int ta = first(*a), tb = first(*b);
    return ta != -2 && ta == tb;
}

namespace {
bool ComboAround(int first, int second) {
    const VIS_COMMAND& table = btl_playdata::KXActionTable();
    // The Refs hold both commands while CheckComboAttack works on the bare pointers, so they must
    // outlive the call.
    const Ref<VIS_COMMAND_OBJ> a = table.GetCurrentVisCOMMAND(first);
    const Ref<VIS_COMMAND_OBJ> b = table.GetCurrentVisCOMMAND(second);
    if (!a || !b) return false;
    const std::array<const VIS_COMMAND_OBJ*, 2> pair{a.get(), b.get()};
    return CheckComboAttack(pair);
}
}  // namespace

// The numbers are offsets from the current command: -1 and 0 pair it with the one before, 0 and 1
// with the one after. If either is missing, the answer is false.
bool CheckComboAttackPrev() { return ComboAround(-1, 0); }
bool CheckComboAttackNext() { return ComboAround(0, 1); }

// True when at least one target record or one self-reaction record carries `react`; a null command
// gives false.
bool CheckTargetReaction(const VIS_COMMAND_OBJ* vis, BTL_DMG_REACT react) {
    if (!vis) return false;
    const auto any = [&](const VIS_COMMAND_OBJ::TargetRecords& records, int count) {
        // The stated count is limited to the records present, and a zero or negative count means
        // no match.
        count = std::min<int>(count, engine::Count(records));
        for (int i = 0; i < count; ++i) {
            const Ref<BTL_ACTION_TARGETINFO>& r = records[static_cast<size_t>(i)];
            // Both sides are narrowed to 16 bits, so that a stored value and the enum compare
            // alike whatever their declared widths.
            if (r && static_cast<int16_t>(r->reaction) == static_cast<int16_t>(react)) return true;
        }
        return false;
    };
    return any(vis->target_info, vis->target_idnum) || any(vis->selfreaction_info, vis->selfreaction_num);
}

}  // namespace kx::btl_ext_func
