/*
 * Checks the writers that turn one action result into the fields of a presentation record.
 * Typically a test builds a Hit or a fixture derived from it, fills a result, and calls Take,
 * which creates the entry and its first target record and joins them in an ActionParam. The writer
 * then sets reaction, points, status and success count, and may add or give back records.
 * Character slots and save data are global: Hit resets the slots, while tests that use the
 * first-time tension bits clear those themselves.
 */
#include "app/field/kx_main_save.hpp"
#include "battle/action/analyze/kx_dat_def.hpp"
#include "battle/action/result/brs_action.hpp"
#include "battle/ai/action_def.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/ai/btl_ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/action_result_sum.hpp"
#include "battle/playseq/btl_viscom.hpp"
#include "save/save_def.hpp"

namespace kx {
namespace {

using R = BTL_DMG_REACT;

// The party member in scene 0 hits the monster in scene 128; the entry has room for two records.
struct Hit {
    Hit() {
        // The slots outlive each Hit, so units from an earlier one, such as called monsters in
        // slots 2 to 4, would still stand there without this.
        for (BTL_CHARA_INFO& slot : kx_battle::btlChrMan().GetCharaInfoPtr()) slot.Initialize();
        Put(0, 0, 1000);
        Put(1, 128, 120);
        table.Initialize();
        sum.InitActionInfo(action_list::ATTACK, 1, 1, &actor_info, 0, 1000);
    }
    // Slot and scene id are separate numbers: the monster in scene 128 stands in slot 1. The
    // reference is to the global slot itself, so later changes through it reach the writers.
    static BTL_CHARA_INFO& Put(int slot, int scene_id, int unit_id) {
        BTL_CHARA_INFO& c = kx_battle::btlChrMan().GetCharaInfoPtr()[static_cast<size_t>(slot)];
        c.scene_id = static_cast<int16_t>(scene_id);
        c.unit_id = unit_id;
        c.alive = true;
        c.sts_param.hp = {30, 30};
        return c;
    }
    // Appends a result whose target had 30 HP and 8 MP before the action. InitData sets the kind,
    // so the typed getters such as GetDamageResult are used only after it. Tests keep the
    // reference while adding further results, so it has to stay valid as the list grows.
    brsCAction& Result(int type, bool counter = false) {
        brsCAction& r = results.NewAction();
        r.SetActId_CallNum(action_list::ATTACK, 1);
        r.SetInfoID(0, 128);
        r.SetUnitID(1000, 120);
        r.SetCounterFlag(counter);
        r.InitData(type);
        r.GetBeforeInfo().SetHP(30, 30);
        r.GetBeforeInfo().SetMP(8, 8);
        return r;
    }
    // Takes the entry and its first record for the result, as a builder does.
    ActionParam Take(brsCAction& r, bool wide = false) {
        // The entry has room for two target records. The returned ActionParam is made from plain
        // pointers, while obj and target hold the references; a second Take replaces those.
        // CurrentTargetType is not set here, so a test that needs a certain one sets it
        // afterwards.
        obj = sum.CreateVISObj(&r, 2, 1, true);
        target = sum.CreateVISTarget(obj.get(), &r);
        target->is_wide_range = wide;
        target->is_alone = !wide;
        return ActionParam(obj.get(), target.get());
    }

    VIS_COMMAND table;
    brsCActionResult results;
    CREATE_VIS_INFO info;
    brsCTargetInfo actor_info;
    // Built from the three members above, which therefore have to be declared before it.
    ActionResultSum sum{table, results, info, nullptr};
    Ref<VIS_COMMAND_OBJ> obj;
    Ref<BTL_ACTION_TARGETINFO> target;
};

TEST(ResultWriters, ACriticalKillAmongSeveralTargetsShowsTheMultiDeathAndCountsTheCritical) {
    Hit hit;
    brsCAction& r = hit.Result(brsACT_DAMAGE);
    // A hit for 40 on a monster with 30 HP, with several targets: the wide form DEAD2 is shown
    // instead of DEAD.
    r.GetDamageResult()->SetOriginValue(40);
    r.GetDamageResult()->SetKaishinFlag(true);
    r.GetAfterInfo().Dead();
    ActionParam ap = hit.Take(r, true);
    ap.CurrentTargetType = ActionParam::AP_TARGET_TYPE::NORMAL;
    btl_viscom::SetVisAction_Damage(hit.sum, ap, &r);
    EXPECT_EQ(hit.target->reaction, R::DEAD2);
    EXPECT_TRUE(hit.target->kaishin_flag);
    EXPECT_EQ(hit.target->tame_level, 0);
    // The HP from before the hit, while add_point keeps the full 40 even though only 30 could be
    // lost.
    EXPECT_EQ(hit.target->result_point, 30);
    EXPECT_EQ(hit.target->add_point, 40);
    EXPECT_TRUE(hit.target->msg_info->is_success);
    EXPECT_EQ(hit.obj->success_cnt, 1);
    EXPECT_TRUE(hit.obj->is_damage_action);
    // The critical is counted on the attacker in slot 0, not on the monster that was hit.
    EXPECT_EQ(kx_battle::btlChrMan().GetCharaInfoPtr()[0].kaishin_count, 1);
}

TEST(ResultWriters, ANoughtHitAndAReflectedOneFailButCountAsMade) {
    {
        Hit hit;
        brsCAction& r = hit.Result(brsACT_DAMAGE);
        ActionParam ap = hit.Take(r);
        // No damage value was set, so this is a hit for nothing. As a counter it marks the entry
        // with is_counter_damage_action in place of is_damage_action.
        ap.CurrentTargetType = ActionParam::AP_TARGET_TYPE::COUNTER;
        btl_viscom::SetVisAction_Damage(hit.sum, ap, &r);
        EXPECT_EQ(hit.target->reaction, R::NODMG);
        EXPECT_FALSE(hit.target->msg_info->is_success);
        EXPECT_EQ(hit.obj->success_cnt, 1);
        EXPECT_TRUE(hit.obj->is_counter_damage_action);
        EXPECT_FALSE(hit.obj->is_damage_action);
    }
    {
        Hit hit;
        brsCAction& r = hit.Result(brsACT_DAMAGE);
        r.GetDamageResult()->SetOriginValue(12);
        // The reflection outweighs the 12 points of damage: the record shows SPELLMIRROR and no
        // success, and ap carries the news back to the caller.
        r.GetDamageResult()->SetDmgReflect(true);
        ActionParam ap = hit.Take(r);
        btl_viscom::SetVisAction_Damage(hit.sum, ap, &r);
        EXPECT_EQ(hit.target->reaction, R::SPELLMIRROR);
        EXPECT_FALSE(hit.target->msg_info->is_success);
        EXPECT_TRUE(ap.IsSpellmirrorReflect);
    }
}

TEST(ResultWriters, AHitThatWakesItsTargetAddsARecordForTheClearedStatus) {
    Hit hit;
    brsCAction& r = hit.Result(brsACT_DAMAGE);
    r.GetDamageResult()->SetOriginValue(5);
    r.GetDamageResult()->SetRecoverSleep(true);
    r.GetDamageResult()->SetClrStatus(0x40000);
    // Comparing the two states gives the changes: 0x4 is new, so it goes to status_on, 0x40000 is
    // gone, so it goes to status_off, and 0x1 is in both and appears in neither.
    r.GetBeforeInfo().SetStatus(0x40000 | 0x1);
    r.GetAfterInfo().SetStatus(0x1 | 0x4);
    ActionParam ap = hit.Take(r);
    btl_viscom::SetVisAction_Damage(hit.sum, ap, &r);
    // The hit keeps the first record and the waking gets the second, which uses up the room that
    // Take gave.
    ASSERT_EQ(hit.obj->target_idnum, 2);
    const BTL_ACTION_TARGETINFO& woke = *hit.obj->target_info[1];
    EXPECT_EQ(woke.react_status, 3);
    EXPECT_EQ(woke.add_status, 0x40000);
    EXPECT_EQ(woke.status_on, 0x4);
    EXPECT_EQ(woke.status_off, 0x40000);
    EXPECT_EQ(woke.msg_info->default_effect, ACTION_EFFECT_E::KONRAN_KAIJO);
    EXPECT_TRUE(woke.msg_info->is_use_only_default_effect);
    EXPECT_TRUE(woke.msg_info->is_success);
    EXPECT_EQ(hit.obj->success_cnt, 1);  // only the hit itself counts
}

TEST(ResultWriters, AHitLooksAheadForItsCountersMetamorphosisAndPutsTheCursorBack) {
    Hit hit;
    brsCAction& r = hit.Result(brsACT_DAMAGE);
    r.GetDamageResult()->SetOriginValue(5);
    // This counter lies between the hit and the change, so the search has to go past it to find
    // unit 133.
    hit.Result(brsACT_HEAL, true);
    brsCAction& change = hit.Result(brsACT_METAMORPHOSE, true);
    change.GetMetamorphoseResult()->SetNewUnitID(133);
    // Get returns a result and moves the cursor on, so after the hit is read the heal is next. The
    // writer searches further from there and has to restore the position, or the heal would be
    // lost to the walk.
    hit.results.GetStart();
    ASSERT_EQ(hit.results.Get(), &r);
    // One change by a counter is still to come. The writer takes it off the count once it has put
    // the new unit on the hit's record.
    hit.sum.ctr_metamorphose = 1;
    ActionParam ap = hit.Take(r);
    ap.CurrentTargetType = ActionParam::AP_TARGET_TYPE::NORMAL;
    btl_viscom::SetVisAction_Damage(hit.sum, ap, &r);
    EXPECT_EQ(hit.target->metamorphose_unit_id, 133);
    EXPECT_EQ(hit.sum.ctr_metamorphose, 0);
    brsCAction* next = hit.results.Get();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->GetHealResult());
}

TEST(ResultWriters, HealsAndMagicPointChangesBelowOneShowNothing) {
    // `value` is what the analysis offered and `applied` what the target took: a herb offers its HP to one who lacks
    // none, and a drain its MP to one who has none.
    struct Case {
        int type, value, applied, cause_item;
        R reaction;
        int add_point, result_point, msg_special_id;
        bool success, effect_zero;
    };
    for (const Case& c : {
             Case{brsACT_HEAL, 0, 0, 0, R::NO_REACT, 0, 30, 0, false, false},
             Case{brsACT_HEAL, 7, 7, 0, R::HEAL, 7, 30, 0, true, false},
             Case{brsACT_HEAL, 36, 0, 0, R::NO_REACT, 0, 30, 0, false, false},
             Case{brsACT_HEAL, 36, 5, 0, R::HEAL, 5, 30, 0, true, false},
             Case{brsACT_MP_DMG, 0, 0, 0, R::NO_REACT, 0, 8, 0, false, true},
             Case{brsACT_MP_DMG, 3, 3, 141, R::MP_DAMAGE, 3, 8, 10, true, false},
             Case{brsACT_MP_DMG, 3, 0, 0, R::NO_REACT, 0, 8, 0, false, true},
             Case{brsACT_MP_HEAL, 4, 4, 0, R::MP_HEAL, 4, 8, 0, true, false},
             Case{brsACT_MP_HEAL, 4, 0, 0, R::NO_REACT, 0, 8, 0, false, false},
         }) {
        Hit hit;
        brsCAction& r = hit.Result(c.type);
        // Just the row with item 141 has a cause, and there MP damage sets msg_special_id to 10.
        r.SetCauseItemNo(c.cause_item);
        // The writers show the applied value: of 36 offered with 5 taken they show 5, and with 0
        // taken they show no reaction. All three kinds of result derive from brsCValue, so one
        // cast serves every row.
        static_cast<brsCValue*>(r.GetResult())->SetOriginValue(c.value);
        static_cast<brsCValue*>(r.GetResult())->SetResultValue(c.applied);
        ActionParam ap = hit.Take(r);
        // Each result goes through all three writers. The one for its kind acts and the other two
        // have to leave the record alone, which the single success count confirms.
        btl_viscom::SetVisAction_Heal(hit.sum, ap, &r);
        btl_viscom::SetVisAction_MPDamage(hit.sum, ap, &r);
        btl_viscom::SetVisAction_MPHeal(hit.sum, ap, &r);
        EXPECT_EQ(hit.target->reaction, c.reaction) << c.type << " " << c.value << " " << c.applied;
        EXPECT_EQ(hit.target->add_point, c.add_point) << c.type;
        // The value before the change, in the unit concerned: 30 for HP and 8 for MP, even when
        // nothing was taken.
        EXPECT_EQ(hit.target->result_point, c.result_point) << c.type;
        EXPECT_EQ(hit.target->msg_special_id, c.msg_special_id) << c.type;
        EXPECT_EQ(hit.target->msg_info->is_success, c.success) << c.type;
        // MP damage that took nothing sets this, but a heal of HP or MP that gave nothing does
        // not.
        EXPECT_EQ(hit.target->msg_info->is_effect_zero, c.effect_zero) << c.type;
        EXPECT_EQ(hit.obj->success_cnt, c.success ? 1 : 0) << c.type;
    }
}

TEST(ResultWriters, ADeathTakesHoldOrShowsNothing) {
    for (const bool success : {true, false}) {
        Hit hit;
        brsCAction& r = hit.Result(brsACT_DEATH);
        r.GetDeathResult()->SetResult(success, 0.5f);
        r.GetDeathResult()->SetZibakuFlag(true);
        // This status and the zibaku flag reach the record whether or not the death takes hold.
        // Reaction, hide_dead_msg and success count follow the outcome.
        r.GetAfterInfo().SetStatus(0x2);
        ActionParam ap = hit.Take(r);
        btl_viscom::SetVisAction_Death(hit.sum, ap, &r);
        EXPECT_EQ(hit.target->reaction, success ? R::DEAD : R::NO_REACT);
        EXPECT_EQ(hit.target->msg_info->hide_dead_msg, success);
        EXPECT_EQ(hit.target->result_status, 0x2);
        EXPECT_TRUE(hit.target->msg_info->is_jibaku);
        EXPECT_EQ(hit.obj->success_cnt, success ? 1 : 0);
    }
}

TEST(ResultWriters, AFailureShowsItsCause) {
    struct Case {
        BTL_TARGET_STAT cause;
        bool wide;
        R reaction;
    };
    for (const Case& c : {
             Case{BTL_TARGET_STAT::DEAD, false, R::DEAD_ALREADY}, Case{BTL_TARGET_STAT::IRONHIDE, false, R::IRONHIDE},
             Case{BTL_TARGET_STAT::KABAU_BRUMO, false, R::NO_REACT},
             Case{BTL_TARGET_STAT::SPELLMIRROR, false, R::SPELLMIRROR},
             Case{BTL_TARGET_STAT::MIKAWASHI, true, R::FAINT2}, Case{BTL_TARGET_STAT::MISS, false, R::NODMG},
             Case{BTL_TARGET_STAT::DARK_BARRIER, true, R::NODMG2},
             Case{BTL_TARGET_STAT::JUDGE, false, R::NO_REACT},  // not a revival: nothing
         }) {
        Hit hit;
        brsCAction& r = hit.Result(brsACT_FAILED);
        r.GetFailedResult()->SetFailedCause(c.cause);
        // The wide flag goes through the record and picks the form for several targets, such as
        // FAINT2 and NODMG2.
        ActionParam ap = hit.Take(r, c.wide);
        btl_viscom::SetVisAction_Failed(hit.sum, ap, &r);
        EXPECT_EQ(hit.target->reaction, c.reaction) << static_cast<int>(c.cause);
        EXPECT_FALSE(hit.target->msg_info->is_success);
        EXPECT_EQ(ap.IsSpellmirrorReflect, c.cause == BTL_TARGET_STAT::SPELLMIRROR);
        EXPECT_EQ(hit.target->msg_info->is_mikawashi, c.cause == BTL_TARGET_STAT::MIKAWASHI);
    }
    for (const int hp_before : {0, 1}) {  // a failed revival on the dead shows as such
        Hit hit;
        brsCAction& r = hit.Result(brsACT_FAILED);
        r.GetFailedResult()->SetFailedCause(BTL_TARGET_STAT::JUDGE);
        r.GetBeforeInfo().SetHP(hp_before, 30);
        ActionParam ap = hit.Take(r);
        // The effect is what makes JUDGE a failed revival; without it the cause shows nothing, as
        // in the table above. It has to be set after Take, which creates the record. With 1 HP
        // before, the target was not dead and again nothing shows.
        hit.target->msg_info->default_effect = ACTION_EFFECT_E::FUKKATSU;
        btl_viscom::SetVisAction_Failed(hit.sum, ap, &r);
        EXPECT_EQ(hit.target->reaction, hp_before >= 1 ? R::NO_REACT : R::HUKKATSU_FAIL);
    }
}

TEST(ResultWriters, AFailedBreathIsSidesteppedByATargetThatCouldAct) {
    Hit hit;
    brsCAction& r = hit.Result(brsACT_FAILED);
    // Replaces the ATTACK id that Hit::Result gave, as the sidestep is checked here for a breath.
    r.SetActId_CallNum(action_list::DOKU_IKI, 1);
    hit.Take(r);
    hit.target->msg_info->could_action = true;
    btl_viscom::SetMissAvoidMotion(hit.target.get(), &r);
    EXPECT_EQ(hit.target->reaction, R::FAINT);
    // The first call left FAINT on the record, so it is put back; otherwise the second check would
    // see the old reaction.
    hit.target->reaction = R::NO_REACT;
    hit.target->msg_info->could_action = false;
    btl_viscom::SetMissAvoidMotion(hit.target.get(), &r);
    EXPECT_EQ(hit.target->reaction, R::NO_REACT);
}

TEST(ResultWriters, NGEscapeAndTheTensionUpOfAMonster) {
    Hit hit;
    brsCAction& ng = hit.Result(brsACT_NG);
    ng.GetNGResult()->SetNGCause(BTL_CHECK_ACTSTS::NGMP);
    ActionParam ap = hit.Take(ng);
    btl_viscom::SetVisAction_NG(hit.sum, ap, &ng);
    EXPECT_EQ(hit.obj->action_result, BTL_CHECK_ACTSTS::NGMP);
    brsCAction& away = hit.Result(brsACT_ESCAPE);
    // There is no second Take: ap still points at the first record, so the escape is written over
    // what the NG result left there.
    btl_viscom::SetVisAction_Escape(hit.sum, ap, &away);
    EXPECT_EQ(hit.target->reaction, R::ESCAPE);

    // Without a character there is no action to name, so the answer is NULL_; for the monster it
    // is TENSION_UP_M.
    EXPECT_EQ(btl_viscom::GetActionIDForTensionUp(nullptr, 1, 0), action_list::NULL_);
    EXPECT_EQ(btl_viscom::GetActionIDForTensionUp(kx_battle::btlChrMan().GetCharaInfoPtrScene(128), 1, 0),
              action_list::TENSION_UP_M);
}

// Three monsters of the Hollow answer a call: two from the first call record, one from the second.
struct Call : Hit {
    // The called monsters take slots 2 to 4 with scenes 130 to 132 and units 121 to 123. The base
    // constructor has finished by then, so its reset of the slots does not remove them.
    Call() {
        for (int i = 0; i < 3; ++i) called[static_cast<size_t>(i)] = &Put(2 + i, 130 + i, 121 + i);
    }
    // Hides Hit::Result and fills the call data that both kinds of call use. A result that is not
    // a call, such as a metamorphosis, has to be made through Hit::Result.
    brsCAction& Result(int type) {
        brsCAction& r = Hit::Result(type);
        brsCCallFamily& call = *r.GetCallFamilyResult();
        call.SetResult(true, 1.0f);
        call.GetCallUnitInfo(0).result_num = 2;
        call.GetCallUnitInfo(0).call_chara[0] = called[0];
        call.GetCallUnitInfo(0).call_chara[1] = called[1];
        call.GetCallUnitInfo(1).result_num = 1;
        call.GetCallUnitInfo(1).call_chara[0] = called[2];
        return r;
    }
    // Hides Hit::Take to let the test choose how many targets the entry can hold. Unlike that one,
    // it leaves is_wide_range and is_alone as they are.
    ActionParam Take(brsCAction& r, int capacity) {
        obj = sum.CreateVISObj(&r, capacity, 0, true);
        target = sum.CreateVISTarget(obj.get(), &r);
        return ActionParam(obj.get(), target.get());
    }
    std::array<BTL_CHARA_INFO*, 3> called{};
};

TEST(ResultWriters, CalledMonstersFillTheEntrysRecordsButNoMoreThanItHolds) {
    struct Case {
        int type, capacity, shown;
        int8_t success_cnt;
    };
    // A family call shows the two monsters of the first call record, though its success count is
    // 3. A friend call goes through both records and shows three, or stops at two when the entry
    // holds no more, and then the count is 2 as well.
    for (const Case& c :
         {Case{brsACT_CALL_FAMILY, 4, 2, 3}, Case{brsACT_CALL_FRIEND, 4, 3, 3}, Case{brsACT_CALL_FRIEND, 2, 2, 2}}) {
        Call call;
        brsCAction& r = call.Result(c.type);
        ActionParam ap = call.Take(r, c.capacity);
        // Both writers get each result, and the one for the other kind of call must not add
        // records.
        btl_viscom::SetVisAction_CallFamily(call.sum, ap, &r);
        btl_viscom::SetVisAction_CallFriend(call.sum, ap, &r);
        ASSERT_EQ(call.obj->target_idnum, c.shown) << c.type << " " << c.capacity;
        EXPECT_EQ(call.obj->success_cnt, c.success_cnt) << c.type << " " << c.capacity;
        for (int i = 0; i < c.shown; ++i) {
            const BTL_ACTION_TARGETINFO& t = *call.obj->target_info[static_cast<size_t>(i)];
            EXPECT_EQ(t.reaction, R::CALL);
            EXPECT_EQ(t.target_scene_id, 130 + i);
            EXPECT_EQ(t.p_chara_info, call.called[static_cast<size_t>(i)]);
            EXPECT_TRUE(t.is_alone);
        }
    }
}

TEST(ResultWriters, ACallThatBroughtNobodyIsNarratedAsAFailure) {
    Call call;
    brsCAction& r = call.Result(brsACT_CALL_FAMILY);
    // result_num is still 2 and the second monster is still listed, so it is the empty first place
    // that makes this a call that brought nobody.
    r.GetCallFamilyResult()->GetCallUnitInfo(0).call_chara[0] = nullptr;
    ActionParam ap = call.Take(r, 4);
    btl_viscom::SetVisAction_CallFamily(call.sum, ap, &r);
    EXPECT_EQ(call.obj->action_tagid, action_list::CALL_FAILURE);
    // The number is checked beside the name, so giving the constant another value fails here.
    EXPECT_EQ(static_cast<int>(call.obj->action_tagid), 2121);
    EXPECT_TRUE(call.obj->msg_info_act.is_use_action_id_msg);
    // The record from Take stays as the only target, marked so that it is narrated by the action
    // id.
    EXPECT_EQ(call.obj->target_idnum, 1);
    EXPECT_TRUE(call.target->msg_info->is_use_action_id_target);
    EXPECT_EQ(call.target->reaction, R::NO_REACT);
}

TEST(ResultWriters, AMetamorphosisShowsItsMergedMonstersAndAFailedOneFreesTheEntry) {
    {
        Call call;
        brsCAction& r = call.Hit::Result(brsACT_METAMORPHOSE);
        brsCMetamorphose& m = *r.GetMetamorphoseResult();
        m.SetResult(true, 1.0f);
        m.SetNewUnitID(140);
        // Three monsters merge, but after the change's own record there is one place left. Only
        // the first of them, from scene 130, is shown as EXTINCT, and the others are dropped
        // without an error.
        m.SetJoinedCharaInfo(3, {call.called[0], call.called[1], call.called[2]});
        ActionParam ap = call.Take(r, 2);  // room for the change and one merged monster
        ap.CurrentTargetType = ActionParam::AP_TARGET_TYPE::NORMAL;
        btl_viscom::SetVisAction_Metamorphose(call.sum, ap, &r);
        EXPECT_EQ(call.target->reaction, R::METAMORPHOSE);
        EXPECT_EQ(call.target->metamorphose_unit_id, 140);
        ASSERT_EQ(call.obj->target_idnum, 2);
        const BTL_ACTION_TARGETINFO& gone = *call.obj->target_info[1];
        EXPECT_EQ(gone.reaction, R::EXTINCT);
        EXPECT_EQ(gone.sub_unique_id, 2);
        EXPECT_EQ(gone.target_scene_id, 130);
        // The new unit stands on the first record alone; a merged monster disappears and does not
        // change itself.
        EXPECT_EQ(gone.metamorphose_unit_id, -1);
        EXPECT_EQ(call.obj->success_cnt, 1);
    }
    {
        Call call;
        // SetResult is not called, so the change counts as failed.
        brsCAction& r = call.Hit::Result(brsACT_METAMORPHOSE);
        ActionParam ap = call.Take(r, 2);
        btl_viscom::SetVisAction_Metamorphose(call.sum, ap, &r);
        // The writer clears the pointer when it frees the entry, so a caller has to test pVisObj
        // before it goes on. The fixture's own reference still lets the freed entry be looked at.
        EXPECT_EQ(ap.pVisObj, nullptr);
        EXPECT_TRUE(call.obj->IsFree());
    }
}

TEST(ResultWriters, AParameterChangeShowsTheSumOfWhatWasActuallyRaised) {
    for (const bool effective : {true, false}) {
        Hit hit;
        brsCAction& r = hit.Result(brsACT_PARAM_UP);
        // The raises are added up across parameters: 2 and 5 are shown as 7.
        r.GetParamUpResult()->SetActualStr(2);
        r.GetParamUpResult()->SetActualMhp(5);
        // The raised values stay set in both rounds, so the 0 shown in the second comes from this
        // flag.
        r.m_EffectiveFlag = effective;
        ActionParam ap = hit.Take(r);
        btl_viscom::SetVisAction_ParameterChange(hit.sum, ap, &r);
        EXPECT_EQ(hit.target->add_point, effective ? 7 : 0);
        EXPECT_EQ(hit.target->result_point, effective ? 7 : 0);
        EXPECT_EQ(hit.target->reaction, effective ? R::PARAMETER_CHG : R::NO_REACT);
    }
}

TEST(ResultWriters, AFailedRevivalShowsWhetherItsTargetWasAlive) {
    for (const bool alive : {true, false}) {
        Hit hit;
        brsCAction& r = hit.Result(brsACT_REVIVAL);
        // No result is set in this loop, so the revival fails both times. On a living target it is
        // an effect of zero and shows nothing; on a dead one it shows HUKKATSU_FAIL.
        r.GetRevivalResult()->SetTargetAlive(alive);
        ActionParam ap = hit.Take(r);
        btl_viscom::SetVisAction_Revival(hit.sum, ap, &r);
        EXPECT_EQ(hit.target->reaction, alive ? R::NO_REACT : R::HUKKATSU_FAIL);
        EXPECT_EQ(hit.target->msg_info->is_effect_zero, alive);
        // The effect is written whichever way the revival failed.
        EXPECT_EQ(hit.target->msg_info->default_effect, ACTION_EFFECT_E::FUKKATSU);
    }
    Hit hit;
    brsCAction& r = hit.Result(brsACT_REVIVAL);
    r.GetRevivalResult()->SetResult(true, 1.0f);
    ActionParam ap = hit.Take(r);
    btl_viscom::SetVisAction_Revival(hit.sum, ap, &r);
    EXPECT_EQ(hit.target->reaction, R::HUKKATSU);
    EXPECT_EQ(hit.target->react_status, 3);
    EXPECT_EQ(hit.obj->success_cnt, 1);
}

TEST(ResultWriters, AFailedEscapeIsShownAsSuchWithTheCauseOnTheEntry) {
    Hit hit;
    brsCAction& r = hit.Result(brsACT_NOACTION);
    r.GetNoActionResult()->SetNoActionCause(BTL_END_STAT::RUNAWAY_NG);
    ActionParam ap = hit.Take(r);
    btl_viscom::SetVisAction_NoAction(hit.sum, ap, &r);
    // The cause goes on the entry and not on the target record, and the entry's tag changes from
    // ATTACK to the failed escape.
    EXPECT_EQ(hit.obj->end_status, BTL_END_STAT::RUNAWAY_NG);
    EXPECT_EQ(hit.obj->action_tagid, action_list::RUNAWAY_P_FAILURE);
    EXPECT_EQ(hit.obj->msg_special_id, 0);
}

TEST(ResultWriters, AStealShowsTheGoldOrTheItemTaken) {
    // The gold case depends on this sum: 500 less the 120 taken gives the 380 expected as
    // result_point.
    kx_main::SaveData().UserData.set_Money(500);
    struct Case {
        bool success;
        int gold, item;
        R reaction;
        int add_point, result_point;
    };
    // Gold comes first: with 120 gold and item 5 both set, the gold is shown. With no gold, item
    // 31 fills both points. A failed steal shows zeros although gold and item are set.
    for (const Case& c : {Case{true, 120, 5, R::STEAL_GOLD, 120, 380}, Case{true, 0, 31, R::STEAL_ITEM, 31, 31},
                          Case{false, 120, 31, R::NO_REACT, 0, 0}}) {
        Hit hit;
        brsCAction& r = hit.Result(brsACT_STEAL);
        r.GetStealResult()->SetResult(c.success, 1.0f);
        r.GetStealResult()->StealGold(c.gold);
        r.GetStealResult()->StealItem(c.item);
        ActionParam ap = hit.Take(r);
        btl_viscom::SetVisAction_Steal(hit.sum, ap, &r);
        EXPECT_EQ(hit.target->reaction, c.reaction) << c.gold << " " << c.item;
        EXPECT_EQ(hit.target->add_point, c.add_point) << c.gold << " " << c.item;
        EXPECT_EQ(hit.target->result_point, c.result_point) << c.gold << " " << c.item;
        EXPECT_EQ(hit.target->msg_info->is_success, c.success);
    }
}

TEST(ResultWriters, AnOtherEffectFollowsTheReservedResult) {
    struct Case {
        kx_dat_def::RESERVED_RESULT_E reserved;
        R reaction;
    };
    for (const Case& c : {Case{kx_dat_def::RESERVED_RESULT_E::RESERVED_RESULT_SUCCESS, R::ABOUT_SUCCESS},
                          Case{kx_dat_def::RESERVED_RESULT_E::RESERVED_RESULT_FAILURE, R::ABOUT_FAILURE},
                          Case{kx_dat_def::RESERVED_RESULT_E::RESERVED_RESULT_UNKNOWN, R::NO_REACT}}) {
        Hit hit;
        // The outcome comes from the build's info and not from the result. The sum was made from
        // this info earlier, and the change still reaches the writer through it.
        hit.info.reserved_result = c.reserved;
        brsCAction& r = hit.Result(brsACT_ETC);
        ActionParam ap = hit.Take(r);
        btl_viscom::SetVisAction_ETC(hit.sum, ap, &r);
        EXPECT_EQ(hit.target->reaction, c.reaction);
        EXPECT_EQ(hit.obj->success_cnt, c.reaction == R::ABOUT_SUCCESS ? 1 : 0);
    }
}

TEST(ResultWriters, TheFullSuperHighTensionShowIsForTheFirstTimeOnly) {
    const int bit = save_def::SVBIT_FLG_SUPERHIGHTENSION_ONCE(2);
    kx_main::SaveData().SetBitFlag(bit, false);
    // Asking also records: the first call sets the bit in the save data, so the same question gets
    // another answer the second time. The bit is cleared before and after, so the test neither
    // depends on earlier use nor leaves a trace.
    EXPECT_TRUE(btl_viscom::_check_is_super_high_tension_visualsp(2));
    EXPECT_TRUE(kx_main::SaveData().GetBitFlag(bit));
    EXPECT_FALSE(btl_viscom::_check_is_super_high_tension_visualsp(2));
    kx_main::SaveData().SetBitFlag(bit, false);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

using R = BTL_DMG_REACT;

// A tension result on party member 0 (or on monster 128), under an action of the given effect.
struct Tension : Hit {
    explicit Tension(ACTION_EFFECT_E effect, int target = 0) {
        kx_main::SaveData().BattleData.btl_tension.mother = 90;  // the party reaches super high tension
        action.effectType = effect;
        // The sum keeps a pointer to the fixture's own action, so the effect given here is the one
        // the writer sees.
        sum.p_act_data = &action;
        r = &Result(brsACT_TAME);
        // Turns round the direction that Hit::Result sets: the monster now acts, either on member
        // 0 or on itself.
        r->SetInfoID(128, target);
        r->SetUnitID(120, target == 0 ? 1000 : 120);
    }
    ActionParam TakeFor(ActionParam::AP_TARGET_TYPE type = ActionParam::AP_TARGET_TYPE::NORMAL) {
        ActionParam ap = Take(*r);
        // Take does not set this, and the writer needs it to know whether the record it may give
        // back is a target or a self-reaction.
        ap.CurrentTargetType = type;
        return ap;
    }
    ACTION_DATA action;
    brsCAction* r = nullptr;
};

TEST(TensionWriter, AHeroReachingSuperHighTensionGetsTheFullShowOnceThenTheShortOne) {
    const int bit = save_def::SVBIT_FLG_SUPERHIGHTENSION_ONCE(0);
    kx_main::SaveData().SetBitFlag(bit, false);
    // The bit is not cleared between the rounds. The first round sets it, and that is why the
    // second gets the NORMAL show, so the order of the two tags matters.
    for (const auto shown : {action_list::TENSION_SUPER_UP_P, action_list::TENSION_SUPER_UP_P_NORMAL}) {
        Tension t(ACTION_EFFECT_E::TAMEKEI);
        t.r->GetBeforeInfo().SetTame(2);
        // The level rises by two, from 2 to 4, but the record shows the tension volume, 50, and
        // not the number of levels.
        t.r->GetAfterInfo().SetTame(4);
        t.r->GetTameResult()->SetOriginValue(2);
        t.r->GetTameResult()->SetTensionVolume(50);
        ActionParam ap = t.TakeFor();
        btl_viscom::SetVisAction_Tame(t.sum, ap, t.r);
        EXPECT_EQ(t.obj->action_tagid, shown);
        EXPECT_EQ(t.target->reaction, R::ACCUMLATE);
        EXPECT_EQ(t.target->add_point, 50);
        EXPECT_TRUE(t.target->msg_info->is_success);
        EXPECT_TRUE(t.obj->msg_info_act.is_use_action_id_msg);
        EXPECT_TRUE(kx_main::SaveData().GetBitFlag(bit));
    }
    kx_main::SaveData().SetBitFlag(bit, false);
}

TEST(TensionWriter, AFailedRiseShowsNothingAndNamesTheHerosShow) {
    Tension t(ACTION_EFFECT_E::TAMEKEI);
    // The failure affects the record only; the entry is still renamed from ATTACK to TENSION_UP_P.
    t.r->GetTameResult()->SetTameFailFlag(true);
    t.r->GetAfterInfo().SetTame(3);
    ActionParam ap = t.TakeFor();
    btl_viscom::SetVisAction_Tame(t.sum, ap, t.r);
    EXPECT_EQ(t.obj->action_tagid, action_list::TENSION_UP_P);
    EXPECT_EQ(t.target->reaction, R::NO_REACT);
    EXPECT_FALSE(t.target->msg_info->is_success);
    EXPECT_EQ(t.target->msg_special_id, 1);  // one short of super high tension
}

TEST(TensionWriter, AResetThatCannotShowGivesTheRecordBackOfItsOwnKind) {
    for (const auto type : {ActionParam::AP_TARGET_TYPE::NORMAL, ActionParam::AP_TARGET_TYPE::COUNTER}) {
        Tension t(ACTION_EFFECT_E::TAMEKEI);
        // Put had set both numbers to 30. With the second at 0 the reset is not shown, and the
        // writer has to give its record back.
        kx_battle::btlChrMan().GetCharaInfoPtr()[0].sts_param.hp = {30, 0};
        t.r->GetTameResult()->SetOriginValue(brsCTame::TAME_RESET);
        ActionParam ap = t.TakeFor();
        if (type == ActionParam::AP_TARGET_TYPE::COUNTER) {
            // A counter's own record is a self-reaction; the entry's target stays.
            ap.pVisTarget = t.sum.CreateVISSelfReaction(t.obj.get(), t.r).get();
            ap.CurrentTargetType = type;
        }
        btl_viscom::SetVisAction_Tame(t.sum, ap, t.r);
        EXPECT_EQ(ap.pVisTarget, nullptr);
        // In the normal case the target from Take is removed, which leaves 0. In the counter case
        // the self-reaction goes and the target stays, which leaves 1. Either way ap no longer
        // points at a record.
        EXPECT_EQ(t.obj->target_idnum, type == ActionParam::AP_TARGET_TYPE::COUNTER ? 1 : 0);
        EXPECT_EQ(t.obj->selfreaction_num, 0);
        EXPECT_FALSE(t.obj->msg_info_act.is_use_action_id_msg);
    }
}

TEST(TensionWriter, ALossIsShownOnTheRecordOrInAnEntryOfTheTargetsOwn) {
    {
        Tension t(ACTION_EFFECT_E::TENSION_SAGE);
        t.r->GetBeforeInfo().SetTame(2);
        t.r->GetTameResult()->SetOriginValue(-2);
        ActionParam ap = t.TakeFor();
        btl_viscom::SetVisAction_Tame(t.sum, ap, t.r);
        EXPECT_EQ(t.target->reaction, R::TENSION_SAGE);
        // The points are the volume that the character gives for level 2, the level before the
        // loss, and not the -2 in the result.
        EXPECT_EQ(t.target->add_point, kx_battle::btlChrMan().GetCharaInfoPtr()[0].GetTensionVolume(2));
        EXPECT_EQ(t.obj->success_cnt, 1);
    }
    {
        // A blow that also costs the monster its tension: the monster tells it itself.
        Tension t(ACTION_EFFECT_E::DAMAGE, 128);
        t.r->GetTameResult()->SetOriginValue(-1);
        ActionParam ap = t.TakeFor();
        btl_viscom::SetVisAction_Tame(t.sum, ap, t.r);
        // The blow's entry gives its record back, because the loss moves to the new entry.
        EXPECT_EQ(t.obj->target_idnum, 0);
        // The list now holds the blow's entry and, after it, the new one, in which monster 128 is
        // both actor and target.
        ASSERT_EQ(t.sum.VisObjListNum, 2);
        const VIS_COMMAND_OBJ& own = *t.sum.pVisObjList[1];
        EXPECT_EQ(own.action_tagid, action_list::TENSION_KAIJO_M);
        EXPECT_EQ(own.act_scene_id, 128);
        EXPECT_EQ(own.action_count_max, 1);
        ASSERT_EQ(own.target_idnum, 1);
        EXPECT_EQ(own.target_info[0]->reaction, R::TENSION_SAGE);
    }
}

// A status result on monster 128 with before bits B and after bits A.
struct Status : Hit {
    // The constructor also runs the writer, so a test only has to read obj and target. The status
    // bits are set before that, because the writer works out the changes from them.
    Status(bool success, int64_t on, int64_t before, int64_t after) {
        r = &Result(brsACT_ST_ONOFF);
        r->GetStatusOnOffResult()->SetResult(success, 1.0f);
        r->GetStatusOnOffResult()->SetOnStatus(on);
        r->GetStatusOnOffResult()->SetEffectInfo(ACTION_EFFECT_E::MAHI, ACTION_SUBEFFECT_E::NULL_);
        r->GetBeforeInfo().SetStatus(before);
        r->GetAfterInfo().SetStatus(after);
        ActionParam ap = Take(*r);
        btl_viscom::SetVisAction_StatusChange(sum, ap, r);
    }
    brsCAction* r = nullptr;
};

TEST(StatusWriter, ANewStatusIsSetAndOneSetAgainIsAnOverwrite) {
    // Going from 0x1 to 0x9 adds just 0x8, so that alone is in status_on, and react_status is 1.
    Status fresh(true, 0x8, 0x1, 0x9);
    EXPECT_EQ(fresh.target->reaction, R::STATUS_CHNG);
    EXPECT_EQ(fresh.target->react_status, 1);
    EXPECT_EQ(fresh.target->status_on, 0x8);
    EXPECT_EQ(fresh.target->add_status, 0x8);
    EXPECT_EQ(fresh.obj->success_cnt, 1);
    EXPECT_EQ(fresh.target->msg_info->default_effect, ACTION_EFFECT_E::MAHI);

    // The bit was there before, so nothing is newly set: status_on is 0 and react_status is 2.
    Status again(true, 0x8, 0x8, 0x8);
    EXPECT_EQ(again.target->react_status, 2);
    EXPECT_TRUE(again.target->msg_info->is_state_overwrite);
    EXPECT_EQ(again.target->status_on, 0);
}

TEST(StatusWriter, RemovingAStatusThatWasNotThereIsNoSuccess) {
    Hit hit;
    brsCAction& r = hit.Result(brsACT_ST_ONOFF);
    r.GetStatusOnOffResult()->SetResult(true, 1.0f);
    // The result claims success, but no earlier status was given, so 0x10 was not there to remove
    // and the writer counts nothing. Status always sets an on status, which is why this case is
    // built on Hit.
    r.GetStatusOnOffResult()->SetOffStatus(0x10);
    ActionParam ap = hit.Take(r);
    btl_viscom::SetVisAction_StatusChange(hit.sum, ap, &r);
    EXPECT_EQ(hit.target->react_status, 2);
    EXPECT_FALSE(hit.target->msg_info->is_success);
    EXPECT_EQ(hit.obj->success_cnt, 0);

    // A failed result leaves react_status at 0, while a success that changes nothing gives 2.
    Status failed(false, 0x8, 0x0, 0x0);
    EXPECT_EQ(failed.target->reaction, R::NO_REACT);
    EXPECT_EQ(failed.target->react_status, 0);
    EXPECT_FALSE(failed.target->msg_info->is_success);
}

}  // namespace
}  // namespace kx
