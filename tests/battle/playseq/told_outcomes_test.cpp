// Every outcome of every kind of action that the sample's battles can bring about is told after the action's own
// announcement: built from the result records as the round makes them, through the real builders, with the sample's
// tables and texts.
#include <functional>

#include "battle/ai/action_def.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/playseq/vis_turn.hpp"
#include "battle/present/btl_mess.hpp"
#include "battle/present/btl_msg_act.hpp"
#include "engine/core/text.hpp"
#include "port/file.hpp"
#include "port/mg_memory.hpp"
#include "support/sample_battle_texts.hpp"
#include "support/test_engine.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message_resources.hpp"

namespace kx {
namespace {

using namespace action_list;

// Scene and unit ids of the sample's combatants.
constexpr int kBrumo = 1, kBrumoUnit = 1001, kToad = 128, kToadUnit = 121, kKnotroot = 130, kKnotrootUnit = 122,
              kGorgeroot = 129, kGorgerootUnit = 130;

class ToldOutcomes : public testing::Test {
protected:
    ToldOutcomes() { test::LoadSampleBattleTexts(); }

    test::TestEngine engine;
};

struct Outcome {
    const char* what;
    std::function<void(test::VisTurn&)> make;
    const char* told;  // a piece of the line that tells the outcome
};

// Brumo's blow on the mire toad, and the toad's on Brumo.
brsCAction& Blow(test::VisTurn& t, int type, ACTION_LIST_E action = ATTACK) {
    t.Put(0, kBrumo, kBrumoUnit);
    t.Put(1, kToad, kToadUnit, 20);
    return t.Result(action, kBrumo, kBrumoUnit, kToad, kToadUnit, type, 20);
}

brsCAction& Failed(test::VisTurn& t, BTL_TARGET_STAT cause) {
    brsCAction& r = Blow(t, brsACT_FAILED);
    r.GetFailedResult()->SetFailedCause(cause);
    return r;
}

brsCAction& OnBrumo(test::VisTurn& t, ACTION_LIST_E action, int type, int hp = 30) {
    t.Put(0, kBrumo, kBrumoUnit, hp);
    t.Put(1, kToad, kToadUnit, 20);
    return t.Result(action, kBrumo, kBrumoUnit, kBrumo, kBrumoUnit, type, hp);
}

// The gorgeroot's gob of silt at Brumo.
brsCAction& SiltSpit(test::VisTurn& t, int type) {
    t.Put(0, kBrumo, kBrumoUnit);
    t.Put(1, kGorgeroot, kGorgerootUnit, 200);
    return t.Result(ISHITUBUTE, kGorgeroot, kGorgerootUnit, kBrumo, kBrumoUnit, type);
}

// A psych up by a member already as keyed up as he can be: it takes no hold.
brsCAction& PsychUpAtTheTop(test::VisTurn& t) {
    brsCAction& r = OnBrumo(t, ACCMULATE, brsACT_TAME);
    r.GetTameResult()->SetOriginValue(0);
    r.GetTameResult()->SetTameFailFlag(true);
    r.GetBeforeInfo().SetTame(3);
    r.GetAfterInfo().SetTame(3);
    return r;
}

// A knotroot's call for another of its kind.
brsCAction& Call(test::VisTurn& t, bool answered) {
    t.Put(0, kBrumo, kBrumoUnit);
    t.Put(1, kKnotroot, kKnotrootUnit);
    BTL_CHARA_INFO& called = t.Put(2, kKnotroot + 1, kKnotrootUnit);
    brsCAction& r = t.Result(YOBI_DOUSHU_1, kKnotroot, kKnotrootUnit, kKnotroot, kKnotrootUnit, brsACT_CALL_FAMILY);
    brsCCallFamily& call = *r.GetCallFamilyResult();
    call.SetResult(answered, 1.0f);
    if (answered) {
        call.GetCallUnitInfo(0).result_num = 1;
        call.GetCallUnitInfo(0).call_chara = {&called};
    }
    return r;
}

const Outcome kOutcomes[] = {
    {"a hit", [](test::VisTurn& t) { Blow(t, brsACT_DAMAGE).GetDamageResult()->SetOriginValue(9); }, "takes 9 damage"},
    {"a blow of no force", [](test::VisTurn& t) { Blow(t, brsACT_DAMAGE).GetDamageResult()->SetOriginValue(0); },
     "goes wide"},
    {"a miss", [](test::VisTurn& t) { Failed(t, BTL_TARGET_STAT::MISS); }, "goes wide"},
    {"a dodge", [](test::VisTurn& t) { Failed(t, BTL_TARGET_STAT::MIKAWASHI); }, "dodges"},
    {"a target that fell earlier in the round", [](test::VisTurn& t) { Failed(t, BTL_TARGET_STAT::DEAD); },
     "has already fallen"},
    {"a kill",
     [](test::VisTurn& t) {
         brsCAction& r = Blow(t, brsACT_DAMAGE);
         r.GetDamageResult()->SetOriginValue(20);
         r.GetAfterInfo().SetHP(0, 20);
         r.GetAfterInfo().Dead();
     },
     "beaten"},
    {"a sleeper woken by the blow",
     [](test::VisTurn& t) {
         brsCAction& r = Blow(t, brsACT_DAMAGE);
         r.GetBeforeInfo().SetStatus(ai_param::BTL_STATUS_SLEEP);
         brsCDamage& d = *r.GetDamageResult();
         d.SetOriginValue(5);
         d.SetRecoverSleep(true);
         d.SetClrStatus(ai_param::BTL_STATUS_SLEEP);
     },
     "wakes up"},
    {"a first psych-up",
     [](test::VisTurn& t) {
         brsCAction& r = OnBrumo(t, ACCMULATE, brsACT_TAME);
         r.GetTameResult()->SetOriginValue(5);
         r.GetTameResult()->SetEffectiveTame(1);
         r.GetAfterInfo().SetTame(1);
     },
     "gathers strength"},
    {"an answered call", [](test::VisTurn& t) { Call(t, true); }, "answers the call"},
    {"a call that no one answers", [](test::VisTurn& t) { Call(t, false); }, "no one answers"},
    {"a heal",
     [](test::VisTurn& t) {
         brsCAction& r = OnBrumo(t, MEND, brsACT_HEAL, 6);
         r.GetHealResult()->SetOriginValue(24);
         r.GetAfterInfo().SetHP(30, 30);
     },
     "recovers 24 HP"},
    // A stroke that lands on nobody is told as a miss, not as a hit that did not hurt; the gob of silt is sidestepped
    // when it does no harm, and both lines say so.
    {"a silt spit that does no harm",
     [](test::VisTurn& t) { SiltSpit(t, brsACT_DAMAGE).GetDamageResult()->SetOriginValue(0); }, "flies past"},
    {"a silt spit that misses",
     [](test::VisTurn& t) { SiltSpit(t, brsACT_FAILED).GetFailedResult()->SetFailedCause(BTL_TARGET_STAT::MISS); },
     "flies past"},
    {"a bargepole jab that misses",
     [](test::VisTurn& t) {
         t.Put(0, kBrumo, kBrumoUnit);
         t.Put(1, kToad, kToadUnit, 20);
         brsCAction& r = t.Result(SEKEN_DUKI, kBrumo, kBrumoUnit, kToad, kToadUnit, brsACT_FAILED);
         r.GetFailedResult()->SetFailedCause(BTL_TARGET_STAT::MISS);
     },
     "goes wide"},
    {"a rush of no force",
     [](test::VisTurn& t) {
         t.Put(0, kBrumo, kBrumoUnit);
         t.Put(1, kKnotroot, kKnotrootUnit);
         t.Result(TAIATARI, kKnotroot, kKnotrootUnit, kBrumo, kBrumoUnit, brsACT_DAMAGE)
             .GetDamageResult()
             ->SetOriginValue(0);
     },
     "ducks out of the way"},
    {"a psych up that can rise no higher", [](test::VisTurn& t) { PsychUpAtTheTop(t); }, "cannot get any more"},
    {"a heal of one who lacks nothing",
     [](test::VisTurn& t) { OnBrumo(t, MEND, brsACT_HEAL).GetHealResult()->SetOriginValue(0); },
     "Nothing seems to happen"},
};

TEST_F(ToldOutcomes, EveryOutcomeHasALineAfterTheAnnouncement) {
    for (const Outcome& o : kOutcomes) {
        SCOPED_TRACE(o.what);
        test::VisTurn turn;
        o.make(turn);
        turn.Build();
        const std::vector<std::string> lines = test::QueuedBattleLines();
        // The first line announces the action; one after it tells what came of it.
        const bool told =
            lines.size() >= 2 && std::ranges::any_of(lines.begin() + 1, lines.end(),
                                                     [&](const std::string& l) { return l.find(o.told) != l.npos; });
        EXPECT_TRUE(told) << testing::PrintToString(lines);
    }
}

// A gob of silt that does no harm is sidestepped: nothing says that it landed.
TEST_F(ToldOutcomes, AHarmlessSiltSpitIsNotToldAsAHit) {
    test::VisTurn turn;
    SiltSpit(turn, brsACT_DAMAGE).GetDamageResult()->SetOriginValue(0);
    turn.Build();
    for (const std::string& line : test::QueuedBattleLines()) EXPECT_EQ(line.find("hurt"), line.npos) << line;
}

// Where monsters of several kinds strike first or are caught napping, the first strike names them as the monsters
// in front of the party, as it names a single kind with its article, whichever of the two lines comes up.
TEST_F(ToldOutcomes, AFirstStrikeOfSeveralKindsNamesThemAsTheMonsters) {
    const auto slots = kx_battle::btlChrMan().GetCharaInfoPtr();
    for (BTL_CHARA_INFO& slot : slots) slot.Initialize();
    const int units[] = {kToadUnit, kKnotrootUnit};
    for (int group = 0; group < 2; ++group) {
        BTL_CHARA_INFO& m = slots[static_cast<size_t>(group)];
        m.unit_id = m.first_unit_id = units[group];
        m.scene_id = static_cast<int16_t>(128 + group);
        m.group_id = static_cast<GROUP_ID>(static_cast<int>(GROUP_ID::MONSTERS1) + group);
        m.alive = true;
        m.sts_param.hp = {10, 10};
    }
    CBtlMessage& queue = kx_battle::BtlMess();
    queue.AllocWorkOf();
    for (const int first_strike : {1, 2}) {
        for (int again = 0; again < 4; ++again) {
            queue.RoundInit();
            queue.MakeMsgAppear(first_strike, false);
            const std::vector<std::string> lines = test::QueuedBattleLines();
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_NE(lines[1].find("the monsters"), std::string::npos) << lines[1];
        }
    }
}

// A member given the psych-up command is announced as psyching up, by the command's own words, and not by the name of
// a trick that the menu never offered him.
TEST_F(ToldOutcomes, AMembersPsychUpIsAnnouncedAsTheCommandHeWasGiven) {
    test::VisTurn turn;
    brsCAction& r = OnBrumo(turn, ACCMULATE, brsACT_TAME);
    r.GetTameResult()->SetOriginValue(5);
    r.GetTameResult()->SetEffectiveTame(1);
    r.GetAfterInfo().SetTame(1);
    turn.Build();
    const std::vector<std::string> lines = test::QueuedBattleLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("psychs up!"), std::string::npos) << lines[0];
}

// Every action of the sample, by a member or by a monster, is announced by a line that names who takes it before the
// line of what came of it: a blow that lands without a word of its striker is a fault of the tables or the builders.
TEST_F(ToldOutcomes, EveryActionOfTheSampleNamesItsActorBeforeItsOutcome) {
    mgCMemory stack;
    mloop::LoadWordArticlePack(&stack, {});
    const ACTION_LIST_E both[] = {
        ATTACK,        ATTACK_2,    GUARD,        ACCMULATE,     RUNAWAY_P,  THREATEN_P,   CINDER,       MIDCINDER,
        RIME,          SOFTEN,      LULL,         SEAR,          GALE,       MIDBOLT,      HARDEN,       HASTEN,
        MEND,          MIDMEND,     ROUSE,        DETOX,         MAJINGIRI,  KAENGIRI,     SEKEN_DUKI,   RECALL,
        YAKUSOU,       DOKUKESISOU, GRIFFIN_WING, SEED_POWER,    SEED_SPEED, BTLITEM_NONE, NORITEM_NONE, NORITEM_NONE2,
        NORITEM_NONE3, AMAI_IKI,    HI_IKI,       NEMURI_ATTACK, TAIATARI,   TUMETAI_IKI,  ISHITUBUTE,   YOBI_DOUSHU_1};
    struct Case {
        ACTION_LIST_E action;
        bool member;
    };
    std::vector<Case> cases;
    for (const ACTION_LIST_E a : both) cases.insert(cases.end(), {{a, true}, {a, false}});
    cases.push_back({RUNAWAY_M, false});  // a monster's flight from a threat

    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << int(c.action) << (c.member ? " by Brumo" : " by the toad"));
        test::VisTurn turn;
        turn.Put(0, kBrumo, kBrumoUnit);
        turn.Put(1, kToad, kToadUnit, 20);
        const int actor_unit = c.member ? kBrumoUnit : kToadUnit;
        brsCAction& r = c.member ? turn.Result(c.action, kBrumo, kBrumoUnit, kToad, kToadUnit, brsACT_DAMAGE)
                                 : turn.Result(c.action, kToad, kToadUnit, kBrumo, kBrumoUnit, brsACT_DAMAGE);
        r.GetDamageResult()->SetOriginValue(3);
        turn.Build();

        std::u16string name;
        btl_mess::GetBtlCharaName(actor_unit, name, c.member ? 1 : 0);
        ASSERT_FALSE(name.empty());
        const std::vector<std::string> lines = test::QueuedBattleLines();
        ASSERT_GE(lines.size(), 2u) << testing::PrintToString(lines);
        EXPECT_NE(lines[0].find(engine::ToUtf8(name)), std::string::npos) << testing::PrintToString(lines);
        EXPECT_EQ(lines[0].find("damage"), std::string::npos) << testing::PrintToString(lines);
        EXPECT_NE(lines.back().find("takes 3 damage"), std::string::npos) << testing::PrintToString(lines);
    }
}

}  // namespace
}  // namespace kx
