/*
 * Checks how the action results of a turn become the entries that the presentation plays. A test
 * puts units in character slots, adds results in battle order and fills them, and then calls
 * Build, which reads all of this. Afterwards it looks at the entries, their target records and the
 * queued texts. Results and entries do not match one to one: a spell on three targets shares one
 * entry, while a counter, a threat or a reflection adds an entry.
 */
#include "battle/ai/action_def.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/playseq/vis_turn.hpp"
#include "battle/present/btl_msg_act.hpp"
#include "port/file.hpp"
#include "port/mg_memory.hpp"
#include "support/sample_battle_texts.hpp"
#include "support/test_engine.hpp"
#include "text/lang/lang_func.hpp"

namespace kx {
namespace {

using R = BTL_DMG_REACT;
using namespace action_list;

// The sample's actions and battle texts, so that entries are narrated as in play.
class Building : public testing::Test {
protected:
    // The turn is held by pointer so that it can be made after the texts are loaded; a plain
    // member would be constructed before this body runs.
    Building() {
        test::LoadSampleBattleTexts();
        turn = std::make_unique<test::VisTurn>();
    }

    // Every queued text's entry id.
    static std::vector<int> QueuedIds() {
        std::vector<int> ids;
        // The first element is the head of a linked list. The walk ends at an entry without a
        // message or at a null next.
        for (const CBtlMessage::MESLIST* e = &kx_battle::BtlMess().Entries()[0]; e && e->message; e = e->next)
            ids.push_back(e->unique_id);
        return ids;
    }

    test::TestEngine engine;
    std::unique_ptr<test::VisTurn> turn;
};

TEST_F(Building, ASpellOnThreeMonstersIsOneEntryWithAMultiFormRecordEach) {
    test::VisTurn& t = *turn;
    t.Put(0, 1, 1001);
    // The three pairs give three outcomes: 30 - 12 leaves 18, 10 - 12 is held at 0 and marks the
    // monster dead, and 0 damage leaves 30. They are shown as DMG2, DEAD2 and NODMG2.
    const int hp[] = {30, 10, 30};
    const int dmg[] = {12, 12, 0};
    for (int i = 0; i < 3; ++i) {
        t.Put(1 + i, 128 + i, 120, hp[i]);
        brsCAction& r = t.Result(CINDER, 1, 1001, 128 + i, 120, brsACT_DAMAGE, hp[i]);
        r.GetDamageResult()->SetOriginValue(dmg[i]);
        r.GetAfterInfo().SetHP(std::max(hp[i] - dmg[i], 0), hp[i]);
        if (hp[i] <= dmg[i]) r.GetAfterInfo().Dead();
    }
    // Build counts on from this number, so the entry gets id 8, and its queued texts must carry
    // the same id.
    t.info.msg_unique_id = 7;
    t.Build();

    const auto entries = t.Entries();
    ASSERT_EQ(entries.size(), 1u);
    const VIS_COMMAND_OBJ& obj = *entries[0];
    EXPECT_EQ(obj.unique_id, 8);
    EXPECT_EQ(obj.target_idmax, 4);
    EXPECT_EQ(obj.selfreaction_max, 1);
    ASSERT_EQ(obj.target_idnum, 3);
    const R reactions[] = {R::DMG2, R::DEAD2, R::NODMG2};
    const bool success[] = {true, true, false};
    for (int i = 0; i < 3; ++i) {
        const BTL_ACTION_TARGETINFO& rec = t.Record(obj, i);
        EXPECT_EQ(rec.reaction, reactions[i]) << i;
        EXPECT_EQ(rec.add_point, dmg[i]) << i;
        // This is the HP from before the blow: 10 for the second monster, not the 0 it ends with.
        // Its add_point is likewise the full 12, not cut down to the 10 it had.
        EXPECT_EQ(rec.result_point, hp[i]) << i;
        EXPECT_EQ(rec.msg_info->is_success, success[i]) << i;
        EXPECT_EQ(rec.sub_unique_id, i + 1);
        EXPECT_TRUE(rec.is_wide_range && !rec.is_alone && rec.is_same_unit);
        EXPECT_EQ(rec.msg_info->result.get() != nullptr, true);
    }
    EXPECT_EQ(t.Record(obj, 1).react_mot, 9);
    // The hit for 0 is counted here too, although its own record says is_success is false.
    EXPECT_EQ(obj.success_cnt, 3);
    EXPECT_TRUE(obj.is_damage_action);
    EXPECT_EQ(obj.CheckDeadNum(), 1);
    EXPECT_TRUE(obj.msg_info_act.is_turn_action_first_visobj);

    const std::vector<int> ids = QueuedIds();
    // all_of is true for an empty list, so without this check a turn that queued no text would
    // pass.
    ASSERT_FALSE(ids.empty());
    EXPECT_TRUE(std::ranges::all_of(ids, [](int id) { return id == 8; }));
}

TEST_F(Building, SpikedArmourStrikesBackInACounterEntryOfItsOwnLedByTheWearer) {
    test::VisTurn& t = *turn;
    t.Put(0, 0, 1000).sts_param.equip_item_no[1] = 141;
    t.Put(1, 128, 120);
    brsCAction& hit = t.Result(ATTACK, 128, 120, 0, 1000, brsACT_DAMAGE);
    hit.GetDamageResult()->SetOriginValue(5);
    // Both results carry ATTACK. The counter flag moves this one to a second entry, tagged
    // COUNTER_DAMAGE, where it is held as a self-reaction.
    brsCAction& back = t.Result(ATTACK, 0, 1000, 128, 120, brsACT_DAMAGE);
    back.SetCounterFlag(true);
    back.GetDamageResult()->SetOriginValue(3);
    t.Build();

    const auto entries = t.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->action_tagid, ATTACK);
    EXPECT_EQ(entries[0]->selfreaction_num, 0);
    const VIS_COMMAND_OBJ& counter = *entries[1];
    EXPECT_EQ(counter.action_tagid, COUNTER_DAMAGE);
    ASSERT_EQ(counter.selfreaction_num, 1);
    EXPECT_TRUE(counter.is_counter_damage_action);
    EXPECT_EQ(counter.act_scene_id, 128);  // the record names the one it struck back at
    EXPECT_EQ(counter.unit_id, 120);
}

TEST_F(Building, TidyingShowsHealsOfNothingAndItemsUsedOnNobody) {
    {
        test::VisTurn& t = *turn;
        t.Put(0, 0, 1000);
        t.Put(1, 1, 1001);
        // The heal writer by itself leaves NO_REACT for a heal of nothing, so the HEAL expected
        // below is set later in the build.
        t.Result(MEND, 0, 1000, 1, 1001, brsACT_HEAL);  // the member is at full health
        t.Build();
        const auto entries = t.Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(t.Record(*entries[0], 0).reaction, R::HEAL);
        EXPECT_EQ(t.Record(*entries[0], 0).add_point, 0);
    }
    {
        test::VisTurn t;
        t.Put(0, 0, 1000);
        t.Put(1, 128, 120);
        const ACTION_DATA* data = kx_battle::monsterAI().getActionDataPtr(YAKUSOU);
        // The case is about an item that is used up in battle. If the sample data said otherwise,
        // the result below would prove nothing, so the test stops here.
        ASSERT_TRUE(HasAny(data->actionRadius, ACTION_RADIUS::CONSUME_ON_BATTLE));
        brsCAction& r = t.Result(YAKUSOU, 0, 1000, 128, 120, brsACT_FAILED);
        // With its one target already dead, the use is shown as BTLITEM_NONE instead of under the
        // item's own action id.
        r.GetFailedResult()->SetFailedCause(BTL_TARGET_STAT::DEAD);
        t.Build();
        EXPECT_EQ(t.Shown(), std::vector<int>{BTLITEM_NONE});
    }
}

TEST_F(Building, AResultOnAMemberStandingAsideIsOnlyToldAndAFailedOneNotAtAll) {
    // A heal of 6 leaves one ONLY_MESSAGE entry marked is_okobore, while a heal of 0 leaves no
    // entry.
    for (const int value : {6, 0}) {
        test::VisTurn t;
        t.Put(0, 0, 1000);
        t.Put(1, 1, 1001).is_standby = true;
        t.Result(MEND, 0, 1000, 1, 1001, brsACT_HEAL, 10).GetHealResult()->SetOriginValue(value);
        t.Build();
        if (value > 0) {
            ASSERT_EQ(t.Shown(), std::vector<int>{ONLY_MESSAGE});
            EXPECT_TRUE(t.Entries()[0]->is_okobore);
        } else {
            EXPECT_TRUE(t.Entries().empty());
        }
    }
}

TEST_F(Building, AThreatAttackComesFirstAndATurnWithoutResultsMakesNothing) {
    test::VisTurn& t = *turn;
    t.Put(0, 0, 1000);
    t.Put(1, 128, 120);
    // A drop is waiting to be told, but it makes no entry or text by itself: without results Build
    // leaves both empty.
    t.info.take_item_id = 5;
    t.info.take_item_actor = &kx_battle::btlChrMan().GetCharaInfoPtr()[0];
    t.info.take_item_target = &kx_battle::btlChrMan().GetCharaInfoPtr()[1];
    t.Build();
    EXPECT_TRUE(t.Entries().empty());
    EXPECT_TRUE(QueuedIds().empty());  // nor the drop line

    // The same turn is built again, now with one result. It gives two entries, and the threat is
    // kept on the first alone.
    brsCAction& r = t.Result(ATTACK, 128, 120, 0, 1000, brsACT_DAMAGE);
    r.SetOdokasuReaction(THREATEN::ATTACK);
    r.GetDamageResult()->SetOriginValue(4);
    t.Build();
    EXPECT_EQ(t.Shown(), (std::vector<int>{THREATEN_ATTACK, ATTACK}));
    EXPECT_EQ(t.Entries()[0]->threaten, THREATEN::ATTACK);
    EXPECT_EQ(t.Entries()[1]->threaten, THREATEN::NONE);
}

TEST_F(Building, TheMirrorUsedAsTheSunMirrorItemShowsItsOwnPresentation) {
    // Action and result are the same in both rounds, so use_item_no alone decides: 352 gives
    // SUN_MIRROR and 8 keeps MAGIC_MIRROR.
    for (const int item : {352, 8}) {
        test::VisTurn t;
        t.Put(0, 0, 1000).sts_param.use_item_no = static_cast<int16_t>(item);
        brsCAction& r = t.Result(MAGIC_MIRROR, 0, 1000, 0, 1000, brsACT_ST_ONOFF);
        r.GetStatusOnOffResult()->SetResult(true, 1.0f);
        t.Build();
        EXPECT_EQ(t.Shown(), std::vector<int>{item == 352 ? SUN_MIRROR : MAGIC_MIRROR});
    }
}

TEST_F(Building, AReflectedSpellSendsTheLaterCountersToAReflectEntryOfTheCaster) {
    test::VisTurn& t = *turn;
    t.Put(0, 0, 1000);
    t.Put(1, 128, 120);
    // The bounced cast is a failure with the cause SPELLMIRROR. It has to come before the flagged
    // counter, because it is what turns the counters after it into a reflect entry.
    brsCAction& bounce = t.Result(CINDER, 0, 1000, 128, 120, brsACT_FAILED);
    bounce.GetFailedResult()->SetFailedCause(BTL_TARGET_STAT::SPELLMIRROR);
    brsCAction& back = t.Result(CINDER, 128, 120, 0, 1000, brsACT_DAMAGE);
    back.SetCounterFlag(true);
    back.SetCntActorInfoID(128);
    back.SetCntActorUnitID(120);
    back.SetCntActorInfo(&back.GetAfterInfo());
    back.GetDamageResult()->SetOriginValue(9);
    t.Build();

    const auto entries = t.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(t.Record(*entries[0], 0).reaction, R::SPELLMIRROR);
    const VIS_COMMAND_OBJ& reflect = *entries[1];
    // The tag is computed from the spell's own id plus a fixed offset, so it is compared as a
    // number.
    EXPECT_EQ(static_cast<int>(reflect.action_tagid), CINDER + SPELLMIRROR_REFLECT_OFFSET);
    EXPECT_EQ(reflect.act_scene_id, 128);
    EXPECT_TRUE(reflect.is_blank_msg);
    ASSERT_EQ(reflect.target_idnum, 1);
    EXPECT_EQ(t.Record(reflect, 0).target_scene_id, 0);
    EXPECT_EQ(t.Record(reflect, 0).add_point, 9);
}

TEST_F(Building, AStatusThatWasAlreadySetIsToldAsSuch) {
    test::VisTurn& t = *turn;
    t.Put(0, 0, 1000);
    t.Put(1, 128, 120);
    // The effect that paralyses, whatever the sample's effect table says.
    kx_battle::monsterAI().m_pActionEffectData = {{ACTION_EFFECT_E::MAHI, ACTION_STATUS_E::PARALYSIS}};
    brsCAction& r = t.Result(ATTACK, 0, 1000, 128, 120, brsACT_ST_ONOFF);
    r.GetStatusOnOffResult()->SetEffectInfo(ACTION_EFFECT_E::MAHI, ACTION_SUBEFFECT_E::NULL_);
    // The same bit before and after means that the hit changed nothing, so the record gets
    // is_state_already and NO_REACT.
    r.GetBeforeInfo().SetStatus(0x8);  // paralysed already
    r.GetAfterInfo().SetStatus(0x8);
    t.Build();
    ASSERT_EQ(t.Entries().size(), 1u);
    const BTL_ACTION_TARGETINFO& rec = t.Record(*t.Entries()[0], 0);
    EXPECT_TRUE(rec.msg_info->is_state_already);
    EXPECT_EQ(rec.reaction, R::NO_REACT);
    EXPECT_EQ(rec.msg_info->default_effect, ACTION_EFFECT_E::MAHI);
}

TEST_F(Building, AFailedChangeFreesTheEntryAndEndsTheWalk) {
    test::VisTurn& t = *turn;
    t.Put(0, 128, 120);
    t.Put(1, 0, 1000);
    t.Result(ATTACK, 128, 120, 128, 120, brsACT_METAMORPHOSE);  // it fails
    // By itself this hit would make an entry. The empty list therefore shows that the walk stopped
    // at the failed change and did not just skip it.
    t.Result(ATTACK, 128, 120, 0, 1000, brsACT_DAMAGE).GetDamageResult()->SetOriginValue(3);
    t.Build();
    EXPECT_TRUE(t.Entries().empty());
}

TEST_F(Building, EveryEntryOfATeamTechniqueKeepsItsRecord) {
    test::VisTurn& t = *turn;
    t.Put(0, 0, 1000);
    t.Put(1, 128, 120);
    t.Result(ATTACK, 0, 1000, 128, 120, brsACT_DAMAGE).GetDamageResult()->SetOriginValue(3);
    auto tech = MakeRef<VIS_TECH_INFO>();
    // The record is handed to Build as a whole and not to a result, yet it has to be found on the
    // entry made from the result.
    tech->act_num = 2;
    t.Build(tech);
    ASSERT_EQ(t.Entries().size(), 1u);
    EXPECT_EQ(t.Entries()[0]->pVisTechInfo, tech);
}

}  // namespace
}  // namespace kx
