/*
 * Records level-ups, learnt skills and messages in AfterBattle, then reads back the skill points
 * gained and the last message group to show. AfterBattle is reached through static calls, so its
 * state is shared, and the fixture clears it with Init before each test body. The last group is
 * not kept up to date by the recording calls: CheckLastMessagePhase works it out, and
 * GetLastMessagePhase then returns it.
 */
#include <gmock/gmock.h>

#include "battle/ui/after_battle.hpp"
#include "save/skill_utility.hpp"
#include "support/party_fixture.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx::test {
namespace {

using Phase = AfterBattle::MessagePhase;

CUserData::LEVELUP_INFO Level(int bp) {
    CUserData::LEVELUP_INFO info;
    info.bp = bp;
    return info;
}

class AfterBattleData : public PartyTest {
protected:
    AfterBattleData() {
        for (const int cid : {1, 2}) party.JoinPartyChara(cid);
        AfterBattle::Init();
    }
    // Sets the unspent points, then checks that the overall total is the same number, since the
    // cap arithmetic in the tests relies on it. A failed ASSERT leaves only this helper, not the
    // calling test.
    void Points(int order, int total) {
        SkillUtility::SetRemainSkillPoint(GUIUtility::GetUnitIDByOrder(order), total);
        ASSERT_EQ(SkillUtility::GetAllSkillPoint(GUIUtility::GetUnitIDByOrder(order)), total);
    }
};

TEST_F(AfterBattleData, SkillPointsStopAtTheCap) {
    // Two levels bring 5 + 4 = 9 points, but 497 leaves room for only 3 below 500.
    Points(0, 497);
    AfterBattle::AddLvUp(0, Level(5));
    AfterBattle::AddLvUp(0, Level(4));
    EXPECT_EQ(AfterBattle::state()._lvUpData[0].count, 2);
    EXPECT_EQ(AfterBattle::NewSkillPoints(0), 3);

    Points(1, 490);
    AfterBattle::AddLvUp(1, Level(25));
    EXPECT_EQ(AfterBattle::NewSkillPoints(1), 10);
    // The gain is worked out from the total at the time of the call: the same recorded 25 points
    // gave 10 at 490 and give all 25 at 100.
    Points(1, 100);
    EXPECT_EQ(AfterBattle::NewSkillPoints(1), 25);
    EXPECT_EQ(AfterBattle::NewSkillPoints(2), 0) << "no levels";
}

TEST_F(AfterBattleData, OrdersOutsideThePartyAreRefused) {
    AfterBattle::AddLvUp(4, Level(5));
    AfterBattle::AddLvUp(-1, Level(5));
    const int learnt[] = {11, 12};
    AfterBattle::SetLearnList(7, learnt);
    for (const AfterBattle::LvUpData& data : AfterBattle::state()._lvUpData) {
        EXPECT_EQ(data.count, 0);
        EXPECT_TRUE(data.learnList.empty());
    }
    EXPECT_EQ(AfterBattle::NewSkillPoints(9), 0);
    AfterBattle::SetLearnList(1, learnt);
    // A second list is appended to the first, and the repeated 11 is kept.
    AfterBattle::SetLearnList(1, std::span<const int>(learnt).first(1));
    EXPECT_THAT(AfterBattle::state()._lvUpData[1].learnList, testing::ElementsAre(11, 12, 11));
}

TEST_F(AfterBattleData, TheLastMessageGroup) {
    AfterBattle::CheckLastMessagePhase(true);
    EXPECT_EQ(AfterBattle::GetLastMessagePhase(), Phase::None);

    AfterBattle::AddMessageGetExp(u"The party earns 12 experience.");
    AfterBattle::CheckLastMessagePhase(true);
    EXPECT_EQ(AfterBattle::GetLastMessagePhase(), Phase::GetExp);

    Points(0, 10);
    // A level worth 0 points adds no skill point group, so the parameter group is the last.
    AfterBattle::AddLvUp(0, Level(0));
    AfterBattle::CheckLastMessagePhase(true);
    EXPECT_EQ(AfterBattle::GetLastMessagePhase(), Phase::ParamUp01);
    const int learnt[] = {11};
    AfterBattle::SetLearnList(0, learnt);
    AfterBattle::CheckLastMessagePhase(true);
    EXPECT_EQ(AfterBattle::GetLastMessagePhase(), Phase::LearnMagic01);
    AfterBattle::AddLvUp(1, Level(4));
    AfterBattle::CheckLastMessagePhase(true);
    EXPECT_EQ(AfterBattle::GetLastMessagePhase(), Phase::GetSkillPoint02) << "a later member's group comes after";

    AfterBattle::AddMessageForAll(u"The party finds 30 gold.", false);
    AfterBattle::CheckLastMessagePhase(true);
    EXPECT_EQ(AfterBattle::GetLastMessagePhase(), Phase::GetGoldAndItem);
    AfterBattle::SetJoinMonster(101);
    AfterBattle::CheckLastMessagePhase(true);
    EXPECT_EQ(AfterBattle::GetLastMessagePhase(), Phase::JoinMonster);
    AfterBattle::AddMessageGenkiRest(u"Two more battles pay double.");
    AfterBattle::CheckLastMessagePhase(true);
    EXPECT_EQ(AfterBattle::GetLastMessagePhase(), Phase::GenkiRest);

    AfterBattle::Init();
    AfterBattle::CheckLastMessagePhase(true);
    EXPECT_EQ(AfterBattle::GetLastMessagePhase(), Phase::None) << "a new battle starts empty";
}

}  // namespace
}  // namespace kx::test
