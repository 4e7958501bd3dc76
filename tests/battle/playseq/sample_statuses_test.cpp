// The sample's status actions, analysed as the round does it with the sample's own tables, and what the narration
// then says of them.
#include <gmock/gmock.h>

#include <vector>

#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/action/calc/bcalc_rand.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_target_info.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "engine/core/text.hpp"
#include "support/sample_battle_texts.hpp"
#include "support/test_engine.hpp"

#include "vis_turn.hpp"

namespace kx {
namespace {

using namespace action_list;
using namespace ai_param;

// Scene and unit ids of the sample's combatants.
constexpr int kJay = 0, kBrumo = 1, kHopper = 128, kHopperUnit = 101;

/// Answers each chance from a list, in order; past the list every chance is met.
class ScriptedChances : public bcalcRandAvg {
public:
    explicit ScriptedChances(std::vector<bool> answers) : answers(std::move(answers)) {}
    bool Prob(float p) override {
        asked.push_back(p);
        return asked.size() > answers.size() || answers[asked.size() - 1];
    }
    std::vector<bool> answers;
    std::vector<float> asked;
};

class SampleStatuses : public testing::Test {
protected:
    SampleStatuses() {
        test::LoadSampleBattleTexts();
        SeatAll();
        analyser.SetBattleCharaMan(kx_battle::btlChrMan());
        analyser.StartOrder(kx_battle::monsterAI());
    }

    /// JAY and Brumo, fresh, against a Tussock Hopper.
    void SeatAll() {
        Seat(0, kJay, 1000);
        Seat(1, kBrumo, 1001);
        Seat(4, kHopper, kHopperUnit);
    }

    BTL_CHARA_INFO& Slot(int slot) { return kx_battle::btlChrMan().GetCharaInfoPtr()[static_cast<size_t>(slot)]; }

    void Seat(int slot, int scene, int unit) {
        BTL_CHARA_INFO& c = Slot(slot);
        c.Initialize();
        test::VisTurn::Put(slot, scene, unit);
        c.begin_unit_id = unit;
        c.group_list_id = static_cast<int16_t>(unit >= 1000 ? slot : 0);
        c.sts_param.mp = {20, 20};
        c.sts_param.defence = {10, 10};
        c.sts_param.agility = {10, 10};
        c.sts_param.equip_item_no.fill(-1);
        c.sts_param.use_item_no = -1;
        c.ai_params.action_count_max = 1;
    }

    /// An action of the table of cases: `actor` (a combatant slot) takes `action` at `place` of `side`.
    struct Move {
        const char* what;
        int actor;
        int action;
        GROUP_ID side;
        int place;
    };

    /// The three seated fresh, with nothing of a turn before them.
    void SeatAfresh() {
        SeatAll();
        turn.results.Reset();
        turn.table.Initialize();
        kx_battle::BtlMess().RoundInit();
    }

    /// The move, on the three seated fresh, with nothing of a turn before it.
    void ActAfresh(const Move& move, bcalcRand& rand) {
        SeatAfresh();
        Act(move.actor, move.action, move.side, move.place, rand);
    }

    /// The combatant in `slot` takes its action at one of a side, or all of it.
    void Act(int slot, int action, GROUP_ID side, int place, bcalcRand& rand) {
        BTL_CHARA_INFO& actor = Slot(slot);
        const ACTION_DATA* record = kx_battle::monsterAI().getActionDataPtr(action);
        BTL_AI_PARAM& p = actor.ai_params;
        p.action_id = action;
        p.direction = record->direction;
        p.range = record->range;
        p.target_group_id = side;
        p.target_group_list_id = static_cast<int16_t>(place);
        p.action_count = 0;
        order.SetCharaInfo(&actor);
        analyser.SetRand(rand);
        ActionEtcResult etc;
        etc.Initialize();
        ASSERT_EQ(analyser.ActionAnalyze(turn.results, order, etc), CBtlActionAnalyze::NO_ERROR);
    }

    test::TestEngine engine;
    test::VisTurn turn;
    CBtlActionAnalyze analyser;
    BTL_ORDER_INFO order;
};

// The creatures' drowsy breath and the party's spells and stances put their statuses on whoever they reach; a poison
// goes on through the same change that every status script makes.
TEST_F(SampleStatuses, TheSampleStatusActionsTakeOnThoseTheyReach) {
    const struct {
        Move move;
        int target;
        int64_t status;
    } cases[] = {
        {{"the breath on JAY", 4, AMAI_IKI, GROUP_ID::HEROES, 0}, 0, BTL_STATUS_SLEEP},
        {{"the breath on Brumo", 4, AMAI_IKI, GROUP_ID::HEROES, 0}, 1, BTL_STATUS_SLEEP},
        {{"Lull on the hopper", 1, LULL, GROUP_ID::MONSTERS1, 0}, 4, BTL_STATUS_SLEEP},
        {{"Harden on Brumo", 0, HARDEN, GROUP_ID::HEROES, 1}, 1, BTL_STATUS_CHG_DEFENCE},
        {{"Soften on the hopper", 0, SOFTEN, GROUP_ID::MONSTERS1, 0}, 4, BTL_STATUS_CHG_DEFENCE},
        {{"Hasten on JAY", 1, HASTEN, GROUP_ID::HEROES, 0}, 0, BTL_STATUS_CHG_AGILITY},
        {{"a guard", 0, GUARD, GROUP_ID::HEROES, 0}, 0, BTL_STATUS_GUARD},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move.what);
        bcalcRandAvg chances;
        ActAfresh(c.move, chances);
        EXPECT_EQ(Slot(c.target).ai_params.status_flag & c.status, c.status);
    }

    SeatAll();
    BTL_CHARA_INFO& jay = Slot(0);
    EXPECT_TRUE(kx_battle::monsterAI().statTurnOn(&jay, 0, ACTION_EFFECT_E::DOKU, ACTION_SUBEFFECT_E::NULL_, &Slot(4)));
    EXPECT_EQ(jay.ai_params.status_flag, BTL_STATUS_POISON);
}

// One breath over the party: it takes on JAY and the roll goes against Brumo, and each is told so, after the breath
// itself.
TEST_F(SampleStatuses, TheBreathIsToldForWhomItTookAndWhomItMissed) {
    ScriptedChances chances({true, false});
    Act(4, AMAI_IKI, GROUP_ID::HEROES, 0, chances);
    EXPECT_EQ(Slot(0).ai_params.status_flag, BTL_STATUS_SLEEP);
    EXPECT_EQ(Slot(1).ai_params.status_flag, 0);
    // Both are asked with their resistance to lulling.
    EXPECT_EQ(chances.asked, (std::vector<float>{0.6f, 0.6f}));

    turn.Build();
    const std::vector<std::string> lines = test::QueuedBattleLines();
    ASSERT_GE(lines.size(), 3u) << testing::PrintToString(lines);
    EXPECT_NE(lines[0].find(" uses "), std::string::npos) << lines[0];
    auto told = [&](const std::string& piece) {
        return std::ranges::count_if(lines, [&](const std::string& l) { return l.find(piece) != l.npos; });
    };
    EXPECT_EQ(told("nods off"), 1) << testing::PrintToString(lines);
    EXPECT_EQ(told("shakes off the drowsiness"), 1) << testing::PrintToString(lines);
}

// Whatever puts a status on a combatant, a spell or a creature's breath, the narration tells it of each one
// it took on.
TEST_F(SampleStatuses, EveryStatusThatComesOnIsTold) {
    const struct {
        Move move;
        int took;  // combatants it takes on
        const char* told;
    } cases[] = {
        {{"the breath on the party", 4, AMAI_IKI, GROUP_ID::HEROES, 0}, 2, "nods off!"},
        {{"Lull on the hopper", 1, LULL, GROUP_ID::MONSTERS1, 0}, 1, "falls asleep!"},
        {{"Harden on Brumo", 0, HARDEN, GROUP_ID::HEROES, 1}, 1, "defence rises by 20!"},
        {{"Soften on the hopper", 0, SOFTEN, GROUP_ID::MONSTERS1, 0}, 1, "Its defence drops by 9."},
        {{"Hasten on the party", 1, HASTEN, GROUP_ID::HEROES, 0}, 2, "quicker on their feet!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move.what);
        ScriptedChances chances({});
        ActAfresh(c.move, chances);
        turn.Build();
        const std::vector<std::string> lines = test::QueuedBattleLines();
        EXPECT_EQ(std::ranges::count_if(lines, [&](const std::string& l) { return l.ends_with(c.told); }), c.took)
            << testing::PrintToString(lines);
    }
}

// Sleep on one who sleeps already: whether its roll takes on him again or goes against him, nobody "nods off" or
// "falls asleep" who was not awake.
TEST_F(SampleStatuses, SleepOnTheSleepingTellsThemStillAsleep) {
    const struct {
        Move move;
        std::vector<bool> rolls;        // for JAY, then Brumo
        std::vector<std::string> told;  // how the lines of its targets end, one each
    } cases[] = {
        {{"the breath takes again on JAY, not on Brumo", 4, AMAI_IKI, GROUP_ID::HEROES, 0},
         {true, false},
         {"sleeps on.", "is already asleep."}},
        {{"the breath takes again on both", 4, AMAI_IKI, GROUP_ID::HEROES, 0},
         {true, true},
         {"sleeps on.", "sleeps on."}},
        {{"Lull on the sleeping hopper", 1, LULL, GROUP_ID::MONSTERS1, 0}, {}, {"sleeps on."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move.what);
        SeatAfresh();
        for (const int slot : {0, 1, 4}) {
            if (slot == c.move.actor) continue;
            ASSERT_TRUE(kx_battle::monsterAI().statTurnOn(&Slot(slot), 0, ACTION_EFFECT_E::NEMURI,
                                                          ACTION_SUBEFFECT_E::NULL_, &Slot(4)));
        }
        ScriptedChances chances(c.rolls);
        Act(c.move.actor, c.move.action, c.move.side, c.move.place, chances);
        turn.Build();
        const std::vector<std::string> lines = test::QueuedBattleLines();
        for (const std::string& told : c.told) {
            EXPECT_EQ(std::ranges::count_if(lines, [&](const std::string& l) { return l.ends_with(told); }),
                      std::ranges::count(c.told, told))
                << told << " in " << testing::PrintToString(lines);
        }
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find("nods off"), line.npos) << line;
            EXPECT_EQ(line.find("falls asleep"), line.npos) << line;
        }
    }
}

// A turn that its actor cannot take is told, whichever way it was lost: every line of it names what happened, none
// stands on the window empty. One who comes out of a status spends the turn doing so, and the line says that the
// order given is not carried out.
TEST_F(SampleStatuses, ATurnLostIsTold) {
    const struct {
        const char* what;
        BTL_END_STAT state;
        int64_t status;    // the actor's statuses as its turn comes
        const char* told;  // how its first line ends
    } cases[] = {
        {"asleep", BTL_END_STAT::SLEEP, BTL_STATUS_SLEEP, "is fast asleep!"},
        {"woken this round", BTL_END_STAT::SLEEP_RECOVER, 0, "wakes up, too late to act!"},
        {"numb", BTL_END_STAT::PARALYSIS, BTL_STATUS_PARALYSIS, "is too numb to move!"},
        {"no longer numb", BTL_END_STAT::PARALYSIS_RECOVER, 0, "shakes off the numbness, too late to act!"},
        {"no longer confused", BTL_END_STAT::CONFUSE_RECOVER, 0, "head clears, too late to act!"},
        {"the way cut off", BTL_END_STAT::RUNAWAY_NG, 0, "cut off the way!"},
        {"taken aback by a threat", BTL_END_STAT::TOMADOI, 0, "too frightened to move!"},
        {"unmoved by a threat", BTL_END_STAT::NOREACTION, 0, "not impressed."},
        {"back after a fall", BTL_END_STAT::RECOVERY, 0, "the moment to act has passed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SeatAfresh();
        Slot(0).ai_params.status_flag = c.status;
        Slot(0).ai_params.end_status = c.state;
        bcalcRandAvg chances;
        Act(0, ATTACK, GROUP_ID::MONSTERS1, 0, chances);
        turn.Build();
        const std::vector<std::string> lines = test::QueuedBattleLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(lines[0].ends_with(c.told)) << testing::PrintToString(lines);
        for (const std::string& line : lines) EXPECT_FALSE(line.empty()) << testing::PrintToString(lines);
    }
}

// The line that closes a won battle says how the last of the monsters left the field: felled, vanished or fled.
TEST_F(SampleStatuses, TheClosingLineSaysHowTheMonstersLeft) {
    const struct {
        DEFEAT_MESSAGE how;
        const char* told;
    } cases[] = {
        {DEFEAT_MESSAGE::DEAD, "Not a monster is left standing."},
        {DEFEAT_MESSAGE::DISAPPEAR, "The monsters have slipped away."},
        {DEFEAT_MESSAGE::RUNAWAY, "The monsters have run away."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(static_cast<int>(c.how)));
        CBtlMessage& queue = kx_battle::BtlMess();
        queue.RoundInit();
        CBtlResultList results;
        results.Initialize();
        results.result_info.defeat_type = c.how;
        results.result_info.result_type = BTL_ROUND_WIN_TYPE::NOTBTL;
        queue.MakeMsgVictory(results);
        EXPECT_THAT(test::QueuedBattleLines(), testing::ElementsAre(c.told));
    }
}

}  // namespace
}  // namespace kx
