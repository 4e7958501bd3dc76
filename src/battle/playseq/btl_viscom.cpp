// The building of one turn's visual commands: the tally of its results, the choice of a builder, the ordinary
// builder, the narration and the tidying that follows it.
#include "battle/playseq/btl_viscom.hpp"

#include <algorithm>

#include "battle/action/result/brs_action.hpp"
#include "battle/ai/action_def.hpp"
#include "battle/ai/btl_ai_param.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/battle_def.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/core/round/vis_tech_info.hpp"
#include "battle/playseq/action_result_sum.hpp"
#include "battle/present/btl_message.hpp"
#include "port/debug.hpp"

namespace kx {

namespace {

using namespace action_list;
using AT = ActionParam::AP_ACTION_TYPE;
using TT = ActionParam::AP_TARGET_TYPE;

constexpr int kFalconBladeItems[] = {7, 8};  // a falcon blade in the first equipment slot
constexpr int kSpikedArmourItem = 141;       // spiked armour in the second slot strikes back on its own
constexpr int kCounterHealCauseItem = 37;
constexpr int kSunMirrorItem = 352;
constexpr int kTouchWeaponSlot = 0;
constexpr int kArmourSlot = 1;
constexpr int kNarratedSpecialId = 701;  // ids from here have no record of their own to announce
// Both ends belong to the range: CounterShownAsNormal accepts unit ids 500 and 599 and turns down
// 600.
constexpr int kTeamMonstersFirst = 500;
constexpr int kTeamMonstersLast = 599;
// BuildSpecial writes this over four of the tally's counts for TEAM_CALL, so that builder gets 4
// however many results the list held.
constexpr int kCallTeamRecords = 4;

BTL_CHARA_INFO* Combatant(int scene_id) { return kx_battle::btlChrMan().GetCharaInfoPtrScene(scene_id); }

// Gives -1 for an unknown combatant or a slot past the end of the equipment. None of the item
// constants above is -1, so callers can compare the answer directly without testing for failure
// first. The slot must not be negative, as only the upper end is checked.
int EquippedItem(int scene_id, int slot) {
    const BTL_CHARA_INFO* chara = Combatant(scene_id);
    if (!chara) return -1;
    const auto& items = chara->sts_param.equip_item_no;
    return slot < static_cast<int>(items.size()) ? items[static_cast<size_t>(slot)] : -1;
}

// One group of the tally or one of its subgroups, as references into it.
struct GroupRef {
    uint8_t& num;
    brsCTargetInfo*& top;
    // The keys of the first result that joined. Later results are compared with these and never
    // replace them.
    uint16_t& uid;
    uint16_t& sid;
    // Set by the first Join and only ever cleared by later ones, so both flags describe the group
    // only once num is above 0.
    bool& same_unit;
    bool& alone;

    // The first result fixes top and both keys; the rest only count up and may clear the flags.
    // For example, scene keys 4, 4, 5 under one unit key end with num 3, same_unit true, alone
    // false, and top still pointing at the first result's after-state.
    void Join(brsCTargetInfo* after, uint16_t unit_key, uint16_t scene_key) const {
        if (num++ == 0) {
            top = after;
            uid = unit_key;
            sid = scene_key;
            same_unit = alone = true;
            return;
        }
        if (unit_key != uid) same_unit = false;
        if (scene_key != sid) alone = false;
    }
};

// The five (sub)groups of one group, in the order all, damage, damage above 0, no damage, effective.
#define KX_GROUP(g, sub)                                                                                               \
    GroupRef {                                                                                                         \
        s.g##sub##num, s.g##sub##top, s.g##sub##top_uid, s.g##sub##top_sid, s.g##sub##is_same_unit, s.g##sub##is_alone \
    }
// Expands to references into a tally that must be called s at the place of use. Tally picks the
// subgroups by index 0 to 4, so this order and those indexes have to change together.
#define KX_GROUPS(g)                                                                                         \
    std::array<GroupRef, 5> {                                                                                \
        KX_GROUP(g, _), KX_GROUP(g, _dmg_), KX_GROUP(g, _dmg_v_), KX_GROUP(g, _ndmg_), KX_GROUP(g, _ndmg_v_) \
    }

// The counter flag is tested first, so a counter goes to ctr whatever its call count. Of the rest,
// call count 1 means tgt and any other count means add.
std::array<GroupRef, 5> GroupOf(ActionResultTally& s, const brsCAction& r) {
    if (r.GetCounterFlag()) return KX_GROUPS(ctr);
    if (r.GetActionCallCnt() == 1) return KX_GROUPS(tgt);
    return KX_GROUPS(add);
}
#undef KX_GROUPS
#undef KX_GROUP

// Fills the sum in one pass over the results. It has to run before a builder does, because
// NormalCapacity and the counter entry take their record counts from these numbers, and the choice
// of separate counters reads the armour flag set here.
void Tally(ActionResultSum& sum) {
    brsCActionResult& list = sum.act_rslt;
    list.GetEnd();
    list.GetStart();
    bool first = true;
    bool first_tgt_dmg = true;
    bool first_ctr_dmg = true;
    while (brsCAction* r = list.Get()) {
        // The action and its actor are read from the first result alone; later results add to the
        // counts but do not change who acted.
        if (first) {
            brsCTargetInfo& actor = r->GetActorInfo();
            sum.InitActionInfo(r->GetActionID(), actor.GetActionCnt(), actor.GetActionCntMax(), &actor,
                               r->GetActorInfoID(), r->GetActorUnitID());
            sum.tgt_grp_num = static_cast<uint8_t>(r->GetTargetGroupNum());
            sum.tgt_grp_actnum = static_cast<uint8_t>(r->GetGroupActNum());
            sum.team_tech_num = static_cast<uint8_t>(r->GetTeamTechNum());
            first = false;
        }
        sum.act_cnt_max = static_cast<uint8_t>(std::max<int>(sum.act_cnt_max, r->GetActionCallCnt()));
        const BTL_CHARA_INFO* target = Combatant(r->GetTargetInfoID());
        // A combatant that is found is keyed by its first_unit_id, and the unit id stored in the
        // result serves only when there is none. Both keys are cut to 16 bits, which matches the
        // width of the fields they are compared with.
        const auto unit_key = static_cast<uint16_t>(target ? target->first_unit_id : r->GetTargetUnitID());
        const auto scene_key = static_cast<uint16_t>(r->GetTargetInfoID());
        ++sum.total_num;

        const auto groups = GroupOf(sum, *r);
        brsCTargetInfo* after = &r->GetAfterInfo();
        // Each result joins the whole group and then exactly one of the damage and no-damage
        // sides, so the first count is the sum of the other two. A hit for 0 raises the counts of
        // all and of damage, but not that of damage above 0.
        groups[0].Join(after, unit_key, scene_key);
        const brsCDamage* dmg = r->GetDamageResult();
        if (dmg) {
            groups[1].Join(after, unit_key, scene_key);
            if (dmg->GetValue() > 0) groups[2].Join(after, unit_key, scene_key);
        } else {
            groups[3].Join(after, unit_key, scene_key);
            if (r->IsEffectiveAction()) groups[4].Join(after, unit_key, scene_key);
        }

        const bool counter = r->GetCounterFlag();
        // Only the action's first call counts here; follow-up calls and counters leave these
        // fields alone.
        if (!counter && r->GetActionCallCnt() == 1) {
            if (r->GetTargetInfoID() == sum.act_info_id) ++sum.tgt_self_num;
            if (dmg && dmg->IsRecoverSleep()) ++sum.tgt_recover_num;
            // The exchange is reached only when there is damage, so a miss or a status result
            // ahead of the first hit does not use up the flag. The first damaging result alone
            // decides the weapon question, and later hits are not looked at.
            if (dmg && std::exchange(first_tgt_dmg, false)) {
                const int weapon = EquippedItem(r->GetActorInfoID(), kTouchWeaponSlot);
                sum.tgt_dmg_by_hayabusa_ken =
                    std::ranges::find(kFalconBladeItems, weapon) != std::end(kFalconBladeItems);
            }
        }
        if (counter && dmg) {
            if (std::exchange(first_ctr_dmg, false))
                sum.ctr_dmg_cause_item_no = static_cast<uint16_t>(r->GetCauseItemNo());
            // The actor of a counter result is the one striking back, so it is that combatant's
            // armour that is read. Once set, the flag stays set for the turn and makes
            // CreateVisCommand ask for a separate counter entry.
            if (dmg->GetValue() > 0 && EquippedItem(r->GetActorInfoID(), kArmourSlot) == kSpikedArmourItem)
                sum.ctr_dmg_v_by_yaiba_yoroi = true;
        }
        if (counter && !dmg && r->GetMetamorphoseResult()) ++sum.ctr_metamorphose;
    }
    list.GetEnd();
}

// The actions with an entry shape of their own.
bool BuildSpecial(ActionResultSum& sum) {
    using namespace btl_viscom;
    // True means the entries are built; false sends CreateVisCommand on to the ordinary builder.
    // An action added here therefore bypasses CreateVisCommand_Standard unless its own builder
    // calls it.
    switch (sum.action_id) {
        case SELFBLAST:
        case SYOU_BAKUHATSU:
        case SELFBLAST_M: CreateVisCommand_SELFBLAST(sum, true); return true;
        case SIPHON: CreateVisCommand_SIPHON(sum); return true;
        case MARTYR:
        case MARTYR_DANCE: CreateVisCommand_MARTYR(sum); return true;
        case ITETSUKU_HADOU: CreateVisCommand_ITETSUKU_HADOU(sum); return true;
        case TEAM_CALL:
            // Has to come before the builder call, as it replaces what Tally counted.
            sum.total_num = sum.tgt_num = sum.tgt_ndmg_num = sum.tgt_ndmg_v_num = kCallTeamRecords;
            CreateVisCommand_CALL_TEAM(sum);
            return true;
        case TEAM_JET_KILLER_ATTACK: CreateVisCommand_TEAM_JET_KILLER_ATTACK(sum); return true;
        case TEAM_NAGU_SOFTENALL: CreateVisCommand_TEAM_NAGU_SOFTENALL(sum); return true;
        case TEAM_SURA_STRIKE_2: CreateVisCommand_TEAM_SURA_STRIKE_2(sum); return true;
        case TEAM_RADICAL_STOME: CreateVisCommand_TEAM_RADICAL_STOME(sum); return true;
        case TEAM_TRIPLE_SWORD: CreateVisCommand_TEAM_TRIPLE_SWORD(sum); return true;
        case TEAM_RIDERS_CARNIVAL: CreateVisCommand_TEAM_RIDERS_CARNIVAL(sum); return true;
        case TEAM_MACHINE_RUSH_2: CreateVisCommand_TEAM_MACHINE_RUSH_2(sum); return true;
        case TEAM_NAGU_GOLD: CreateVisCommand_TEAM_NAGU_GOLD(sum); return true;
        case TEAM_RELIFEALL: CreateVisCommand_TEAM_RELIFEALL(sum); return true;
        case TEAM_KURAYAMI_SONG: CreateVisCommand_TEAM_KURAYAMI_SONG(sum); return true;
        case TEAM_MASTERZONE: CreateVisCommand_TEAM_MASTERZONE(sum); return true;
        case TEAM_BACK: CreateVisCommand_TEAM_BACK(sum); return true;
        case TEAM_REPPPU_JUJINZAN: CreateVisCommand_TEAM_REPPPU_JUJINZAN(sum); return true;
        case TEAM_MIND_BREAK: CreateVisCommand_TEAM_MIND_BREAK(sum); return true;
        case TEAM_MENDALL:
        case TEAM_FULLMENDALL: CreateVisCommand_TEAM_MENDALL(sum); return true;
        case TEAM_TENSION_BOOST:
        case FUSHIGI_TAMBOURINE:
        case HARIKIRI_CHEESE: CreateVisCommand_TensionUp(sum); return true;
        case TP_SAGE_POSE:
        case TP_SAGE_DANCE:
        case SAMERU_STORY: CreateVisCommand_TensionDown(sum); return true;
        case MOERU_STORY: CreateVisCommand_MoeruStory(sum); return true;
        case ACCMULATE_5: CreateVisCommand_TensionUpContinue(sum); return true;
        case PARAM_HENKA_33:
        case PARAM_HENKA_34: CreateVisCommand_CHANGE_RINRIN_LV5(sum); return true;
        case BANISH: CreateVisCommand_BANISH(sum); return true;
        case KAI_ONPA: CreateVisCommand_KAIONPA(sum); return true;
        case LOVE_STORY: CreateVisCommand_LOVE_STORY(sum); return true;
        case MPGIFT: CreateVisCommand_MPGIFT(sum); return true;
        case BANNO_MEDICINE:
        case CHO_BANNO_MEDICINE:
        case KITSUKESOU:
        case JOU_DOKUKESHISOU:
        case TOKU_DOKUKESHISOU:
        case TSUKI_MEGUMI: CreateVisCommand_OnlyEffectiveAction(sum); return true;
        case TENSHI_CHEESE: CreateVisCommand_TENSHI_CHEESE(sum); return true;
        case FELMAR_SUZU: CreateVisCommand_FELMAR_SUZU(sum); return true;
        default: return false;
    }
}

// Actions whose self-reactions land in an entry of their own.
bool SeparatesSelfReaction(ACTION_LIST_E id) {
    // A true answer becomes the separate argument of CreateVisCommand_Standard, which then opens a
    // counter entry instead of using the self-reaction records of the normal one.
    switch (id) {
        case LADY_WHIP:
        case SERIREI_YA:
        case MIRACLE_MOON:
        case QUEEN_WHIP:
        case FAIRY_ARROW: return true;
        default: return false;
    }
}

// Queues the messages in entry order. An entry with no_visual gets none of its own but can still
// be the last one: with entries 0, 1 and 2 where 2 has no_visual, 0 and 1 are narrated and the
// after-action messages are attached to 2.
void Narrate(ActionResultSum& sum) {
    const int count = sum.VisObjListNum;
    Ref<VIS_COMMAND_OBJ> last;
    for (int i = 0; i < count; ++i) {
        const Ref<VIS_COMMAND_OBJ>& obj = sum.pVisObjList[static_cast<size_t>(i)];
        if (!obj) continue;
        // Tied to position 0 and not to the first entry found, so nothing is marked when that
        // position is empty.
        if (i == 0) {
            obj->msg_info_act.is_turn_action_first_visobj = true;
            if (obj->p_chara_info && obj->p_chara_info->ai_params.is_confused_action)
                obj->msg_info_act.is_confused_action_msg = true;
        }
        if (!obj->no_visual) btl_viscom::CreateVisObjMessage(obj, sum.info);
        last = obj;
    }
    if (last) btl_viscom::CreateVisObjMessage_for_AfterAction(last, sum.info);
}

bool ShownHeal(const BTL_ACTION_TARGETINFO& t) {
    return t.msg_info->default_effect == ACTION_EFFECT_E::KAIFUKU ||
           t.msg_info->default_effect == ACTION_EFFECT_E::ZENKAIFUKU;
}

// A heal or a magic-point heal that moved nothing is still shown as one, with no number.
void ShowHealsOfNothing(VIS_COMMAND_OBJ::TargetRecords& records, int used) {
    // Stops at the smaller of the used count and the real length. Every record in that range must
    // be set, since it is dereferenced without a test.
    for (int i = 0; i < used && i < static_cast<int>(records.size()); ++i) {
        BTL_ACTION_TARGETINFO& t = *records[static_cast<size_t>(i)];
        // A record that already reads as a heal keeps its amount; only one with another reaction
        // is turned into a heal of 0.
        if (ShownHeal(t) && t.reaction != BTL_DMG_REACT::HEAL) {
            t.reaction = BTL_DMG_REACT::HEAL;
            t.add_point = 0;
        } else if (t.msg_info->default_effect == ACTION_EFFECT_E::MP_ADD && t.reaction != BTL_DMG_REACT::MP_HEAL) {
            t.reaction = BTL_DMG_REACT::MP_HEAL;
            t.add_point = 0;
        }
    }
}

// Settles the final tags, reactions and actors of the entries. It runs after Narrate because it
// overwrites tags that the choice of message depends on and removes entries whose message must
// already be queued.
void Tidy(ActionResultSum& sum) {
    // Taken once, before any removal, so that entries() goes on covering the original positions.
    // Each pass therefore has to skip empty ones.
    const int count = sum.VisObjListNum;
    auto entries = [&] { return std::span(sum.pVisObjList).first(static_cast<size_t>(count)); };
    // Done ahead of the next pass on purpose of order: a spill-over entry whose item had no
    // success can still have this tag replaced by BTLITEM_NONE or NORITEM_NONE.
    for (const Ref<VIS_COMMAND_OBJ>& obj : entries())
        if (obj && obj->is_okobore) obj->action_tagid = ONLY_MESSAGE;

    const bool battle = btl_playdata::IsBattlePlayMode();
    for (const Ref<VIS_COMMAND_OBJ>& obj : entries()) {
        if (!obj) continue;
        // An action without a single success gets the no-effect tag only if it is consumed in the
        // mode being played. One consumed only on the field keeps its tag in battle, and the other
        // way round.
        if (obj->success_cnt < 1 && obj->p_action_data) {
            const ACTION_RADIUS radius = obj->p_action_data->actionRadius;
            if (battle && HasAny(radius, ACTION_RADIUS::CONSUME_ON_BATTLE))
                obj->action_tagid = BTLITEM_NONE;
            else if (!battle && HasAny(radius, ACTION_RADIUS::CONSUME_ON_FIELD))
                obj->action_tagid = NORITEM_NONE;
        }
        // An entry tagged as having had no effect must not show heals of 0, so this test depends
        // on the tags chosen just above.
        if (obj->action_tagid != BTLITEM_NONE && obj->action_tagid != NORITEM_NONE) {
            ShowHealsOfNothing(obj->target_info, obj->target_idnum);
            ShowHealsOfNothing(obj->selfreaction_info, obj->selfreaction_num);
        }
        // The actor of a counter entry is taken from its first self-reaction record. Scene id,
        // unit id and character pointer move together, or the entry would name one combatant and
        // show another.
        if ((obj->action_tagid == COUNTER_RECOVER || obj->action_tagid == COUNTER_DAMAGE) &&
            obj->selfreaction_num > 0 && !obj->selfreaction_info.empty()) {
            const BTL_ACTION_TARGETINFO& self = *obj->selfreaction_info[0];
            obj->act_scene_id = self.target_scene_id;
            obj->unit_id = static_cast<int16_t>(self.target_unit_id);
            obj->p_chara_info = self.p_chara_info;
        }
    }

    // Message-only entries go once their narration is queued. Every position is looked at afterwards, also those
    // behind a removed one.
    for (int i = count - 1; i >= 0; --i) {
        // A reference to the position itself, so that assigning null below empties the table and
        // not a copy. The removal gets the pointer first, while the position still holds the
        // entry.
        Ref<VIS_COMMAND_OBJ>& obj = sum.pVisObjList[static_cast<size_t>(i)];
        if (!obj || !obj->delete_reserved) continue;
        sum.RemoveVISObj(obj.get());
        obj = nullptr;
    }
    // The message was made while the tag was still MAGIC_MIRROR; the change affects only what
    // reads the entry from here on.
    for (const Ref<VIS_COMMAND_OBJ>& obj : entries())
        if (obj && obj->action_tagid == MAGIC_MIRROR && obj->use_item_no == kSunMirrorItem)
            obj->action_tagid = SUN_MIRROR;
}

// An unknown combatant counts as standing by here, while SpillOver skips it. A result aimed at
// nobody known thus gets no entry from either walk, unless it is a metamorphose or escape result,
// which the main walk lets through.
bool IsStandby(const brsCAction& r) {
    const BTL_CHARA_INFO* chara = Combatant(r.GetTargetInfoID());
    return !chara || chara->is_standby;
}

// Without action data the answer is no. A single-target action on the own side does not qualify
// either, as only the four group and all ranges do.
bool AimsAtOwnGroupOrAll(const ACTION_DATA* data) {
    if (!data || data->direction != TARGET_DIR::SIDE) return false;
    switch (data->range) {
        case TARGET_RANGE::GROUP:
        case TARGET_RANGE::ALL:
        case TARGET_RANGE::GROUP_OMIT_SELF:
        case TARGET_RANGE::ALL_OMIT_SELF: return true;
        default: return false;
    }
}

// A counter of a monster-team member that helps its own side is shown as part of the action.
bool CounterShownAsNormal(const ActionResultSum& sum) {
    // When this holds, the builder treats the counter as type NORMAL: its record goes among the
    // targets and KeepCounterRecord is not asked about it.
    const BTL_CHARA_INFO* actor = sum.p_act_chara_info;
    return battle_cmd::KXCmdBattleMan().IsNowTeamCalled() && actor && actor->IsSide() == 0 &&
           actor->unit_id >= kTeamMonstersFirst && actor->unit_id <= kTeamMonstersLast &&
           AimsAtOwnGroupOrAll(sum.p_act_data);
}

// The number of target records to reserve when the normal entry is opened. With 3 targets, 1
// recovery, 2 added results and 1 counter it gives 3 + 1 + 2 + 1 + 1 = 8, and a tame result makes
// that 12. Only the result that opens the entry is examined for calls, metamorphosis and taming.
int NormalCapacity(const ActionResultSum& sum, const brsCAction& r) {
    int n = sum.tgt_num + sum.tgt_recover_num + sum.add_num + sum.ctr_num + 1;
    if (brsCCallFamily* call = r.GetCallFamilyResult()) {
        for (int slot = 0; slot < brsCCallFamily::CALL_SLOTS; ++slot) n += call->GetCallUnitInfo(slot).result_num;
        n += 1;
    }
    if (const brsCMetamorphose* m = r.GetMetamorphoseResult()) n += m->GetJoinedCharaCount() + 1;
    if (r.GetTameResult()) n += 4;
    return n;
}

// Whether a counter's own record is worth showing; a heal of nothing stays, told with a blank line.
bool KeepCounterRecord(const ActionResultSum& sum, BTL_ACTION_TARGETINFO& t, bool separate) {
    // Compares the original id, because a reflection shifts action_id by an offset and would hide
    // these two actions.
    const bool drain = sum.action_id_org == SIPHON || sum.action_id_org == MPGIFT;
    if (drain || (t.msg_info->is_success && t.add_point != 0)) return true;
    const ACTION_EFFECT_E effect = t.msg_info->default_effect;
    // The flag depends on where the record lives: in an entry of its own it shows a blank line, in
    // the shared entry its message is hidden. So an MP_ADD of 0 is kept either way, while a DAMAGE
    // record of 0 falls through and the caller gives it back.
    if ((effect == ACTION_EFFECT_E::KAIFUKU || effect == ACTION_EFFECT_E::MP_ADD) && t.add_point == 0) {
        (separate ? t.msg_info->show_blank_msg : t.msg_info->hide_msg) = true;
        return true;
    }
    return false;
}

// Metamorphose and escape results are left out because the main walk handles them even for a
// combatant standing by.
bool HoldsSpillOverResult(const brsCAction& r) {
    return r.GetDamageResult() || r.GetHealResult() || r.GetMpDamageResult() || r.GetMpHealResult() ||
           r.GetTameResult() || r.GetStatusOnOffResult() || r.GetDeathResult() || r.GetRevivalResult();
}

// Second walk over the results, for the combatants standing by that the main walk passed over.
// Each such result gets an entry of its own with room for one target and no self-reactions, and
// with its action message hidden.
void SpillOver(ActionResultSum& sum) {
    brsCActionResult& list = sum.act_rslt;
    list.GetEnd();
    list.GetStart();
    while (brsCAction* r = list.Get()) {
        const BTL_CHARA_INFO* chara = Combatant(r->GetTargetInfoID());
        if (!chara || !chara->is_standby || !HoldsSpillOverResult(*r)) continue;
        const Ref<VIS_COMMAND_OBJ> obj = sum.CreateVISObj(r, 1, 0, true);
        if (!obj) break;
        obj->is_okobore = obj->hide_action_msg = true;
        const Ref<BTL_ACTION_TARGETINFO> t = sum.CreateVISTarget(obj.get(), r);
        if (!t) {
            Debug::Assert(false, "CreateVisCommand_Standard: no spill-over record");
            break;
        }
        // A fresh parameter block, so that no entry or record remembered by the main walk reaches
        // the writers.
        ActionParam ap(obj.get(), t.get());
        ap.CurrentTargetType = TT::NORMAL;
        btl_viscom::SetVisAction_All(sum, ap, r);
        // The entry had to exist before the writers could run, so whether it deserves to stay is
        // known only now.
        if (!t->msg_info->is_success) sum.RemoveVISObj(obj.get());
    }
    list.GetEnd();
}

// The shared record of a result that the list holds; the walk follows the chain without taking a share of each node.
Ref<brsCAction> RefOf(brsCActionResult& list, const brsCAction* r) {
    // Goes through the nodes instead of calling Get, because the builders ask for this in the
    // middle of their own Get walk and the list keeps that walk's position.
    const auto nodes = list.m_ActionList.nodes();
    if (nodes == std::default_sentinel) return nullptr;
    for (const CList<brsCAction>* node = (*nodes).get(); node; node = node->next.get())
        if (node->data.get() == r) return node->data;
    return nullptr;
}

}  // namespace

// Runs the four stages in their only workable order: the builder needs the tally, the narration
// needs the entries, and the tidying changes and removes what the narration reads.
void btl_viscom::CreateVisCommand(VIS_COMMAND& table, brsCActionResult& result, CREATE_VIS_INFO& info,
                                  Ref<VIS_TECH_INFO> tech) {
    ActionResultSum sum(table, result, info, std::move(tech));
    Tally(sum);
    if (!BuildSpecial(sum))
        CreateVisCommand_Standard(sum, SeparatesSelfReaction(sum.action_id) || sum.ctr_dmg_v_by_yaiba_yoroi);
    Narrate(sum);
    Tidy(sum);
}

// Sorts each result into a normal, a counter or a reflect entry. An entry is opened when the first
// result needs it and remembered in ap, so later results of the same kind add records to it. With
// separate false, counters share the normal entry.
void btl_viscom::CreateVisCommand_Standard(ActionResultSum& sum, bool separate) {
    brsCActionResult& list = sum.act_rslt;
    ActionParam ap;
    ap.Initialize();
    bool first = true;
    brsCAction* prev = nullptr;
    list.GetEnd();
    list.GetStart();
    while (brsCAction* r = list.Get()) {
        // These results are left for SpillOver. Skipping does not clear first, so the next result
        // can still open the threat entry.
        if (IsStandby(*r) && !r->GetMetamorphoseResult() && !r->GetEscapeResult()) continue;
        // The threat is an extra entry without records, placed ahead of the action. The same
        // result then goes on through the loop and is shown in the usual way as well.
        if (first && r->GetOdokasuReaction() == THREATEN::ATTACK) {
            const Ref<VIS_COMMAND_OBJ> threat = sum.CreateVISObj(r, 0, 0, true);
            if (!threat) break;
            threat->action_tagid = THREATEN_ATTACK;
            threat->threaten = THREATEN::ATTACK;
        }

        // A magic-point heal caused by item 37 is handled as a counter even when its counter flag
        // is not set.
        const bool counter =
            r->GetCounterFlag() || (r->GetCauseItemNo() == kCounterHealCauseItem && r->GetMpHealResult());
        VIS_COMMAND_OBJ* chosen = nullptr;
        AT type = AT::NORMAL;
        if (!counter || CounterShownAsNormal(sum)) {
            if (!ap.pVisObj_Normal) {
                // The second count reserves self-reaction records, which the counters need when
                // they share this entry.
                const Ref<VIS_COMMAND_OBJ> obj = sum.CreateVISObj(r, NormalCapacity(sum, *r), sum.ctr_num + 1, true);
                if (!obj) break;
                ap.pVisObj_Normal = obj.get();
                if ((sum.action_id == HAYABUSAGIRI || sum.action_id == ATTACK) && sum.tgt_dmg_by_hayabusa_ken)
                    obj->msg_special_id = 10;
            }
            chosen = ap.pVisObj_Normal;
        } else if (!ap.IsSpellmirrorReflect) {
            if (!separate) {
                ap.pVisObj_Counter = ap.pVisObj_Normal;
            } else if (!ap.pVisObj_Counter) {
                const Ref<VIS_COMMAND_OBJ> obj = sum.CreateVISObj(r, 0, sum.ctr_num + 1, true);
                if (!obj) break;
                // A placeholder: whether the counters did damage is known only after the walk,
                // where the tag is settled.
                obj->action_tagid = NULL_;
                ap.pVisObj_Counter = obj.get();
            }
            chosen = ap.pVisObj_Counter;
            type = AT::COUNTER;
        } else {
            if (!ap.pVisObj_Reflect) {
                // Computed from the original id, so passing here again would give the same value
                // and not add the offset twice. The actor fields below change with it, because
                // from now on the one who reflected the spell is acting.
                sum.action_id = static_cast<ACTION_LIST_E>(sum.action_id_org + SPELLMIRROR_REFLECT_OFFSET);
                // If the result names no counter actor, the target of the previous result takes
                // that part: after a hit on scene id 3, combatant 3 becomes the actor. Without a
                // previous result the stored values are used as they are.
                if (r->GetCntActorInfoID() < 1 && prev) {
                    sum.p_ac_info = &prev->GetAfterInfo();
                    sum.act_info_id = prev->GetTargetInfoID();
                    sum.au_id = prev->GetTargetUnitID();
                } else {
                    sum.p_ac_info = r->GetCntActorInfo();
                    sum.act_info_id = r->GetCntActorInfoID();
                    sum.au_id = r->GetCntActorUnitID();
                }
                // Must follow the change of act_info_id, or the sum would keep describing the
                // first caster.
                sum.p_act_chara_info = Combatant(sum.act_info_id);
                // An action aimed at the own side goes on in the normal entry. Otherwise the
                // reflection gets an entry with target records only, since reflected results are
                // written as targets and not as self-reactions.
                if (sum.p_act_data && sum.p_act_data->direction == TARGET_DIR::SIDE) {
                    ap.pVisObj_Reflect = ap.pVisObj_Normal;
                } else {
                    const Ref<VIS_COMMAND_OBJ> obj = sum.CreateVISObj(r, sum.ctr_num + 1, 0, true);
                    if (!obj) break;
                    obj->threaten = THREATEN::NONE;
                    obj->is_blank_msg = true;
                    ap.pVisObj_Reflect = obj.get();
                }
            }
            chosen = ap.pVisObj_Reflect;
            type = AT::REFLECT;
        }
        ap.pVisObj = chosen;
        ap.CurrentActionType = type;
        sum.push();

        if (type == AT::COUNTER && r->GetMetamorphoseResult()) {
            first = false;
            continue;
        }

        // Null here when the record before was a counter that was given back.
        ap.pVisTarget_prev = ap.pVisTarget;
        Ref<BTL_ACTION_TARGETINFO> record;
        if (type == AT::COUNTER) {
            record = sum.CreateVISSelfReaction(ap.pVisObj_Counter, r);
            ap.CurrentTargetType = TT::COUNTER;
        } else {
            // Reflected results count as ordinary targets; only a counter uses the self-reaction
            // records.
            record = sum.CreateVISTarget(type == AT::REFLECT ? ap.pVisObj_Reflect : ap.pVisObj_Normal, r);
            ap.CurrentTargetType = TT::NORMAL;
        }
        ap.pVisTarget = record.get();
        if (!record) {
            Debug::Assert(false, "CreateVisCommand_Standard: no record");
            break;
        }

        SetVisAction_All(sum, ap, r);
        // The writers get ap by reference, and one that clears the entry ends the walk.
        if (!ap.pVisObj) break;

        // The tension writer may have given the record back already.
        if (type == AT::COUNTER && ap.pVisTarget && !KeepCounterRecord(sum, *ap.pVisTarget, separate)) {
            sum.RemoveVISSelfReaction(ap.pVisObj_Counter);
            // Without this the next round would keep a pointer to the removed record as its
            // previous target.
            ap.pVisTarget = nullptr;
        }
        sum.pop();
        first = false;
        prev = r;
    }
    list.GetEnd();

    if (VIS_COMMAND_OBJ* counter = ap.pVisObj_Counter) {
        // Only an entry still carrying the placeholder is changed, so a normal entry shared by the
        // counters keeps the tag of its action.
        if (counter->action_tagid == NULL_)
            counter->action_tagid = counter->is_counter_damage_action ? COUNTER_DAMAGE : COUNTER_RECOVER;
        // A counter entry left without any record is taken out. The first test protects the normal
        // entry, which is the same object when the counters share it and has to stay even when
        // empty.
        if (counter != ap.pVisObj_Normal && counter->target_idnum == 0 && counter->selfreaction_num == 0)
            sum.RemoveVISObj(counter);
    }
    // Uses the same list and its single walk position, so it must wait until the walk above has
    // ended.
    SpillOver(sum);
}

// Fills one record from one result by offering it to every writer in turn. A result can hold
// several outcomes at once, so none of the writers ends the round.
void btl_viscom::SetVisAction_All(ActionResultSum& sum, ActionParam& ap, brsCAction* r) {
    if (!r) return;
    using Writer = void (*)(ActionResultSum&, ActionParam&, brsCAction*);
    // The order matters: all writers share sum and ap, so a later one sees what an earlier one has
    // changed. Each is called for every result and must itself pass over those that are not its
    // kind.
    static constexpr Writer kWriters[] = {
        SetVisAction_Damage,
        SetVisAction_Heal,
        SetVisAction_MPDamage,
        SetVisAction_MPHeal,
        SetVisAction_Tame,
        SetVisAction_StatusChange,
        SetVisAction_Death,
        SetVisAction_Revival,
        SetVisAction_CallFamily,
        SetVisAction_CallFriend,
        SetVisAction_Metamorphose,
        SetVisAction_Failed,
        SetVisAction_NoAction,
        SetVisAction_NG,
        SetVisAction_Escape,
        SetVisAction_Steal,
        SetVisAction_ParameterChange,
        SetVisAction_ETC,
    };
    for (Writer write : kWriters) write(sum, ap, r);
    // Read again after the writers, since one of them may have given the record back and cleared
    // the pointer.
    if (BTL_ACTION_TARGETINFO* t = ap.pVisTarget) {
        const brsCTargetInfo& after = r->GetAfterInfo();
        t->react_mot = static_cast<int8_t>(
            btl_playdata::check_base_motion_type(after.GetHP(), after.GetMaxHP(), after.GetStatus()));
        // The writers work with a bare pointer; the record takes the list's shared reference to
        // the same result.
        t->msg_info->result = RefOf(sum.act_rslt, r);
    }
}

// Queues the messages of one entry: the opening, the action, the target results, then the
// self-reactions. Several states end it early with true, as the message they need is complete.
// False means there was no entry, no action data or no acting character.
bool btl_viscom::CreateVisObjMessage(const Ref<VIS_COMMAND_OBJ>& obj, CREATE_VIS_INFO& info) {
    if (!obj) return false;
    VIS_COMMAND_OBJ& o = *obj;
    CBtlMessage& mes = kx_battle::BtlMess();
    BTL_MESMAKE_ARGINFO arg;
    arg.Initialize();
    arg.action_chara = o.p_chara_info;
    arg.visobj = obj;
    // A special id above 0 takes the place of the entry's own.
    arg.unique_id = o.msg_info_act.special_msg_unique_id > 0 ? o.msg_info_act.special_msg_unique_id : o.unique_id;
    arg.team_id.Set(0, -1);
    arg.team_id.Set(1, -1);
    // A team given by the caller wins over the one being called at present. With neither, the id
    // stays at the -1 set above.
    if (info.call_team_id >= 0)
        arg.team_id.Set(0, info.call_team_id);
    else if (battle_cmd::KXCmdBattleMan().IsNowTeamCalled())
        arg.team_id.Set(0, battle_cmd::KXCmdBattleMan().IsNowTeamCallingID());

    // Comes before the check of the action data, so a free entry returns quietly and does not
    // reach the assertion.
    if (o.IsFree()) return true;
    if (!o.p_action_data) {
        Debug::Assert(false, "CreateVisObjMessage: no action record");
        return false;
    }
    if (!o.p_chara_info) return false;

    switch (o.action_tagid) {
        case TENSION_KAIJO_P:
        case TENSION_SUPER_KAIJO_P:
        case TENSION_KAIJO_M: mes.make_tension_down(arg, 0); return true;
        default: break;
    }
    // The message about being unable to act replaces that of the action, so nothing further is
    // told.
    if (o.end_status != BTL_END_STAT::NONE) {
        mes.make_action_disable(arg, static_cast<int>(o.end_status), o.end_status_supplier);
        return true;
    }
    // An addition and not a replacement: the action's own messages still follow.
    if (o.msg_info_act.is_confused_action_msg) mes.make_beginaction_state(arg);
    if (o.threaten == THREATEN::ATTACK) {
        mes.make_threaten_msg(arg, static_cast<int>(THREATEN::ATTACK));
        return true;
    }
    // Id 700 is still told as an ordinary action, 701 is the first special one.
    if (o.action_tagid < kNarratedSpecialId)
        mes.MakeActionMsg(arg);
    else
        mes.MakeSpecialActionMsg(arg);
    // The action has been announced by now; the reason for its failure follows, and the target
    // results are left out.
    switch (o.action_result) {
        case BTL_CHECK_ACTSTS::NGMP:
        case BTL_CHECK_ACTSTS::HUSH:
        case BTL_CHECK_ACTSTS::NOT_CALLTEAM:
        case BTL_CHECK_ACTSTS::ODORIHUJI: mes.make_action_exeerr(arg, static_cast<int>(o.action_result)); return true;
        default: break;
    }
    if (o.target_idnum > 0) {
        if (o.is_damage_action)
            mes.make_action_faction_damage(arg);
        else
            mes.make_action_faction_not_damage(arg);
    }
    if (o.selfreaction_num > 0) {
        // Only the self-destructing actions tell the actor's own fate by their own texts.
        bool own_texts = false;
        switch (o.action_tagid_org) {
            case SELFBLAST:
            case MARTYR:
            case MARTYR_DANCE:
            case TAIATARI:
            case SYOU_BAKUHATSU:
            case SELFBLAST_M: own_texts = true; break;
            default: break;
        }
        // Both tags are blanked only while the self-reaction texts are made and are put back
        // afterwards, because Tidy still decides by action_tagid.
        const ACTION_LIST_E tagid = o.action_tagid, tagid_org = o.action_tagid_org;
        if (!own_texts) o.action_tagid = o.action_tagid_org = NULL_;
        // Set only now, since the same arg has already served for the target messages above.
        arg.for_selfreaction = true;
        // Self-reactions go by the counter's own damage flag, which can differ from the
        // is_damage_action used for the targets: a healing action may be answered with damage.
        if (o.is_counter_damage_action)
            mes.make_action_faction_damage(arg);
        else
            mes.make_action_faction_not_damage(arg);
        o.action_tagid = tagid;
        o.action_tagid_org = tagid_org;
    }
    return true;
}

// Tells what happened to items once the action is over. The facts come from info and not from the
// entry, and both messages can appear in one turn, the taken item before the broken one.
bool btl_viscom::CreateVisObjMessage_for_AfterAction(const Ref<VIS_COMMAND_OBJ>& obj, CREATE_VIS_INFO& info) {
    if (!obj) return false;
    CBtlMessage& mes = kx_battle::BtlMess();
    BTL_MESMAKE_ARGINFO arg;
    arg.Initialize();
    arg.visobj = obj;
    arg.unique_id = info.msg_unique_id;
    arg.team_id.Set(0, -1);
    arg.team_id.Set(1, -1);
    if (info.take_item_id > 0) {
        arg.action_chara = info.take_item_actor;
        mes.make_drop_item_msg(arg, info.take_item_id, info.take_item_actor, info.take_item_target,
                               info.take_item_in_hukuro);
    }
    if (info.break_item_id > 0) mes.make_break_item_msg(arg, info.break_item_id);
    return true;
}

bool btl_viscom::_check_is_dmg_action(const ACTION_DATA* data) {
    return !data || data->effectType != ACTION_EFFECT_E::DAMAGE;
}

void btl_viscom::PrintResultInfoForDebug(ActionResultSum& sum, brsCActionResult&) {
    // The casts make the log show plain numbers for the enum and the count.
    Debug::Log("btl_viscom: action ", static_cast<int>(sum.action_id), " results ", static_cast<int>(sum.total_num));
}

}  // namespace kx
