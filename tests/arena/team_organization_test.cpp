#include <gmock/gmock.h>

#include "app/field/kx_main_save.hpp"
#include "arena/monster_team_data.hpp"
#include "arena/team_details_window.hpp"
#include "arena/team_infomation.hpp"
#include "arena/varro_memo.hpp"
#include "arena/varro_memo_loop.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "engine/ui/ui_camera.hpp"
#include "save/kx_save_data.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kA = 510, kB = 511, kC = 512, kD = 513;

/// Team 0 is A, B, C; D waits in the stock. The details window has no stored object: the edit works on its list.
class TeamEdit : public testing::Test {
protected:
    TeamEdit() {
        kx_battle_data::LoadEnemyDataFile(BytePtr::New(1 << 17));
        CKxSaveData& save = kx_main::SaveData();
        save.Initialize();
        save.Scenario.SetBitFlag(175, true);  // six places
        for (const int id : {kA, kB, kC, kD}) stock.AddStock(id);
        info->LoadStockSortOrder();
        window = engine::Object::Create("details")->Add<TeamDetailsWindow>();
        window->SetTeamInfomation(info);
        window->BeginSetting();
        window->UpdateTeamMember();
    }

    std::vector<int> Saved() const {
        std::vector<int> ids;
        for (int p = 0; p < 3; ++p) ids.push_back(stock.getNowTeamID(0, p));
        return ids;
    }

    test::TestEngine engine;
    CMonsterTeamData& stock = kx_main::SaveData().MonsterTeam;
    std::shared_ptr<TeamInfomation> info = std::make_shared<TeamInfomation>();
    Link<TeamDetailsWindow> window;
};

TEST_F(TeamEdit, ARemovedMemberLeavesItsPlaceForTheNextAndOnlyTheEndWritesTheTeam) {
    EXPECT_THAT(window->TeamMember(), ElementsAre(kA, kB, kC));
    EXPECT_FALSE(window->PressStockMonsterList(kB)) << "a member pressed again leaves";
    EXPECT_THAT(window->TeamMember(), ElementsAre(kA, 0, kC));
    EXPECT_EQ(window->SelectTeamFrameIndex(), 1);
    EXPECT_THAT(Saved(), ElementsAre(kA, kB, kC)) << "nothing is written before the edit ends";

    EXPECT_TRUE(window->PressStockMonsterList(kD));
    EXPECT_THAT(window->TeamMember(), ElementsAre(kA, kD, kC));
    EXPECT_EQ(window->SelectTeamFrameIndex(), -1);
    EXPECT_FALSE(window->AddTeamMember(kB)) << "no fourth member";
    EXPECT_FALSE(window->AddTeamMember(kA)) << "nor one twice";

    window->PressTeamEditEndButton();
    EXPECT_THAT(Saved(), ElementsAre(kA, kD, kC));
}

TEST_F(TeamEdit, TheEndPacksTheEditAndAnEditStartedAgainBeginsFromTheSavedTeam) {
    window->PressMiniPanel(0);
    EXPECT_THAT(window->TeamMember(), ElementsAre(0, kB, kC));
    window->PressMiniPanel(0);  // an empty place: nothing changes
    EXPECT_EQ(window->SelectMemberNum(), 2);
    window->UpdateTeamMember();  // as after back: the edit is dropped
    EXPECT_THAT(window->TeamMember(), ElementsAre(kA, kB, kC));

    window->PressMiniPanel(0);
    window->PressTeamEditEndButton();
    EXPECT_THAT(Saved(), ElementsAre(kB, kC, 0));
    for (const int id : {kB, kC}) window->PressStockMonsterList(id);
    window->PressTeamEditEndButton();
    EXPECT_THAT(Saved(), ElementsAre(0, 0, 0)) << "an edit may empty the team";
}

// The screen's closing waits for IsMove: a window without its slides must not promise one.
TEST_F(TeamEdit, ClosingWithoutSlidesLeavesNothingToWaitFor) {
    window->ShowDetailScreen();
    window->HideShowingAll();
    EXPECT_FALSE(window->IsShowDetail());
    EXPECT_FALSE(window->IsMove);
}

// Any memo other than the second and third shows the first.
TEST(VarroMemoCard, MemoNumbersChooseTheirPictureAndTexts) {
    struct Case {
        int number;
        std::string_view picture;
        int first;
    };
    for (const Case c :
         {Case{0, "_memo_gelbo", 64200}, Case{1, "_memo_ghostarmour", 64206}, Case{2, "_memo_squidlet", 64212},
          Case{3, "_memo_gelbo", 64200}, Case{-1, "_memo_gelbo", 64200}}) {
        const VarroMemoWindow::Memo memo = VarroMemoWindow::MemoOf(c.number);
        EXPECT_EQ(memo.picture, c.picture) << c.number;
        EXPECT_EQ(memo.firstMessage, c.first) << c.number;
    }
}

// Without a memo object nothing will ever finish the memo: the loop ends by itself, reported, its lock given back.
TEST(VarroMemoLoopTest, AMemoThatNeverAppearsEndsOnceWithItsLockGivenBack) {
    test::TestEngine engine;
    const int locks = engine::UICamera::GetLockCount();
    VarroMemoLoop loop;
    loop.Begin();
    EXPECT_EQ(engine::UICamera::GetLockCount(), locks + 1);
    int frames = 0;
    while (!loop.Update() && frames < 20) ++frames;
    EXPECT_LT(frames, 20);
    EXPECT_EQ(engine::UICamera::GetLockCount(), locks);
    EXPECT_THAT(test::TakeErrorText(), HasSubstr("did not appear"));
}

// The flow stops its frame updates as it finishes; its exit step must still run, and once.
TEST(VarroMemoFlow, AFinishedMemoRunsItsExitHandlerOnce) {
    test::TestEngine engine;
    const Link<VarroMemo> flow = engine::Object::Create("VarroMemoUI")->Add<VarroMemo>();
    int exits = 0;
    flow->SetExitDelegate([&] { ++exits; });
    flow->StartMenu();  // no card: it finishes at once
    engine.Step(5);
    EXPECT_TRUE(flow->IsStatusExit());
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(flow->updateStatus);
}

// A loop dropped half-way, as when its scene goes, takes its lock with it.
TEST(VarroMemoLoopTest, ALoopDroppedHalfWayGivesItsLockBack) {
    test::TestEngine engine;
    const int locks = engine::UICamera::GetLockCount();
    {
        VarroMemoLoop loop;
        loop.Begin();
        loop.Update();
    }
    EXPECT_EQ(engine::UICamera::GetLockCount(), locks);
}

}  // namespace
}  // namespace kx
