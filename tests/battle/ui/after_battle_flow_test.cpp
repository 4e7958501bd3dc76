/*
 * Plays the screens that follow a battle from the first message to the exit, by taps and key
 * presses as a player would. A test first hands the battle's results to static functions of
 * AfterBattle, has the last message phase worked out, and then starts the flow, either bare or
 * inside the battle's interface scene. Helpers step the game until a page or a status shows, and
 * the tests compare texts, statuses, stored skill points and the places of windows. The party, the
 * results and the input locks are shared state, so the order of these calls matters.
 */
#include <gmock/gmock.h>

#include "battle/present/btl_msg_act.hpp"
#include "battle/ui/after_battle.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "engine/core/clock.hpp"
#include "engine/host/device.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/strategy_skill_divide_up_window.hpp"
#include "save/skill_utility.hpp"
#include "sound/front/kx_sound.hpp"
#include "ui/framework/gui_utility.hpp"

#include "battle_ui_fixture.hpp"
#include "support/errors.hpp"
#include "support/test_sound.hpp"
#include "support/tone_bank.hpp"

namespace kx::test {
namespace {

using Status = AfterBattleStatus;
using Phase = AfterBattle::MessagePhase;

/// The battle texts of the after-battle screens, each naming its number, so that a test can tell which one shows.
constexpr std::string_view kTexts =
    "ACT_EXT_MES_TEXT_NUM 8;\n"
    "ACT_EXT_MES_TEXT 240, \"240 <ACTOR> <VALUE0>\";\n"
    "ACT_EXT_MES_TEXT 241, \"241 <ACTOR> <VALUE0> <VALUE1>\";\n"
    "ACT_EXT_MES_TEXT 244, \"244 <ACTOR>\";\n"
    "ACT_EXT_MES_TEXT 245, \"245 <ACTOR> <VALUE>\";\n"
    "ACT_EXT_MES_TEXT 246, \"246 <ACTOR>\";\n"
    "ACT_EXT_MES_TEXT 247, \"247 <ACTOR>\";\n"
    "ACT_EXT_MES_TEXT 253, \"253 <ACTOR>\";\n"
    "ACT_EXT_MES_TEXT 260, \"260 <ACTOR>\";\n";

// The HP and MP gains are fixed at 5 and 2 for each level, so two levels add 10 and 4.
CUserData::LEVELUP_INFO Level(int bp) {
    CUserData::LEVELUP_INFO info;
    info.bp = bp;
    info.hpmp = {5, 2};
    return info;
}

/// The after-battle flow in the booted game, with the battle texts above.
class AfterBattleFlow : public BattleUiTest {
protected:
    AfterBattleFlow() {
        const std::string texts(kTexts);
        btl_msg_act::g_LoadActExtMesTextFile(FileBytePtr(BytePtr::FromText(texts), "ext.txt", int(texts.size())),
                                             int(texts.size()));
        AfterBattle::Init();
    }
    /// The flow alone, without any window.
    void Bare() { flow = engine::Object::Create("AfterBattle")->Add<AfterBattle>(); }
    /// The flow of the battle's interface scene, with its windows.
    void InScene() {
        // Load the scene before adding any results, since loading it clears those already handed
        // over. Bare has no such effect, so tests that use it may add them first.
        game.LoadScene("BattleUx_V2");
        // The message window stays in the test's own root: put that where the scene's stands, over the screens.
        const auto root = engine::scene::Find(MessageWindowManager::ROOT_NAME);
        root->set_localPosition(engine::scene::Find("BattleUx_V2/MessageWindowRoot")->position());
        flow = AfterBattle::Get();
        ASSERT_TRUE(flow);
    }
    static std::string Label(std::string_view path) {
        return engine::ToUtf8(engine::scene::Find(path)->Get<engine::UILabel>()->text());
    }

    /// The window's page once it has had time to show, empty while it is closed.
    std::string Shown() {
        // Gives the window half a minute's worth of nothing but frames: 30 of them, enough to open
        // or turn its page before the text is read.
        game.Step(30);
        return control().IsOpened() ? engine::ToUtf8(window().GetLabelText()) : "";
    }
    /// The next page, after a tap on the window.
    std::string Next() {
        // The point lies on the message window, so the tap goes to it and not to a button.
        game.Tap(At(0, -200));
        return Shown();
    }
    // Yes is the left button and No the right one.
    void Answer(bool yes) { game.Tap(game.Locate(yes ? "Left" : "Right")); }
    bool Cursor() { return window().IsSendingCursorDisp(); }
    // Steps until the status matches and returns at once when it does, so a status that passes
    // quickly is still caught. It gives false once the frames run out.
    bool Reaches(Status status, int frames = 600) {
        return game.StepUntil([&] { return flow->Status() == status; }, frames);
    }
    /// Taps the texts on until the flow is in `status`.
    bool TapUntil(Status status) {
        // The status is checked before each tap, so no tap follows once it is reached and the
        // screen is left as it came up. The 20 rounds keep a stuck flow from hanging the test.
        for (int page = 0; page < 20; ++page) {
            if (Reaches(status, 30)) return true;
            game.Tap(At(0, -200));
        }
        return false;
    }
    /// A level-up that brings the leader, who had none, five skill points, up to the offer to allot them.
    bool ToTheOfferOfFivePoints();

    Link<AfterBattle> flow;
};

TEST_F(AfterBattleFlow, TwoLevelsNearTheCapShowTheirTextsInOrderAndNoKeepsThePointsUnallotted) {
    const int hero = GUIUtility::GetUnitIDByOrder(0);
    // Three below the cap of 500, so that of the 5 + 4 = 9 points won only 3 fit.
    SkillUtility::SetRemainSkillPoint(hero, 497);
    AfterBattle::AddMessageGetExp(u"The party gains 40 experience.");
    AfterBattle::AddLvUp(0, Level(5));
    AfterBattle::AddLvUp(0, Level(4));
    // Two learnt actions, which give the two pages of text 260 further down.
    AfterBattle::SetLearnList(0, std::array{53, 67});
    AfterBattle::SetStartBGM();
    // Comes after all results are added, because it picks the last phase that has something to
    // tell. That phase's last page shows no cursor.
    AfterBattle::CheckLastMessagePhase(true);
    ASSERT_EQ(AfterBattle::GetLastMessagePhase(), Phase::GetSkillPoint01);
    const std::string name = engine::ToUtf8(GUIUtility::GetNameByOrder(0).value_or(u""));
    // GetLevel is one below the level that the text shows. If it gives 4, level is 5 and the page
    // for two gained levels reads from 3 to 5.
    const int level = party.GetLevel(hero) + 1;

    Bare();
    flow->StartMenu();
    EXPECT_EQ(Shown(), "The party gains 40 experience.");
    EXPECT_TRUE(Cursor()) << "more follows";
    EXPECT_EQ(Next(), fmt::format("241 {} {} {}", name, level - 2, level)) << "one text for both levels";
    EXPECT_EQ(Next(), "244 " + name);
    EXPECT_EQ(Next(), "260 " + name);
    EXPECT_EQ(Next(), "260 " + name) << "each learnt action";
    EXPECT_EQ(Next(), fmt::format("245 {} 3", name)) << "500 - 497 of the 9 won";
    EXPECT_FALSE(Cursor()) << "the last group closes with the sound";
    EXPECT_EQ(flow->NewGetSkillPoint(), 3);
    EXPECT_EQ(Next(), "246 " + name);
    Answer(false);
    ASSERT_TRUE(Reaches(Status::Exit));
    EXPECT_EQ(SkillUtility::GetAllSkillPoint(hero), 500);
    EXPECT_EQ(flow->Record(0).afterSkillPoint, 500) << "all kept unallotted";
    EXPECT_TRUE(AfterBattle::IsExit());
}

/// A level-up with skill points, up to the offer to allot them.
void LevelUpWithPoints(int bp) {
    // The order counts: results first, then the music, then the last phase. Starting the flow is
    // left to the caller. With bp at 0 no points are won, so no offer to allot them comes.
    AfterBattle::AddMessageGetExp(u"The party gains 40 experience.");
    AfterBattle::AddLvUp(0, Level(bp));
    AfterBattle::SetStartBGM();
    AfterBattle::CheckLastMessagePhase(true);
}

bool AfterBattleFlow::ToTheOfferOfFivePoints() {
    // Starting from 0 makes the points on offer exactly the five won, which the tests' later
    // counts rely on.
    SkillUtility::SetRemainSkillPoint(GUIUtility::GetUnitIDByOrder(0), 0);
    LevelUpWithPoints(5);
    flow->StartMenu();
    // Stops with the question still unanswered, so the caller chooses Yes or No.
    return TapUntil(Status::WaitMessageDivideUp);
}

TEST_F(AfterBattleFlow, YesOpensTheAllotmentWhosePointsGoIntoTheLineAndTheFlowGoesOn) {
    InScene();
    const int hero = GUIUtility::GetUnitIDByOrder(0);
    // The line's stored value before the allotment, to compare with after each answer.
    const int line = party.GetSkillParam(hero, 0);
    ASSERT_TRUE(ToTheOfferOfFivePoints()) << static_cast<int>(flow->Status());
    game.Step(30);
    Answer(true);
    ASSERT_TRUE(Reaches(Status::DivideUpList)) << static_cast<int>(flow->Status());
    game.Step(30);
    // The first line is chosen: two points into it, one taken back, then decided.
    game.TapOn("ArrowForward");
    game.TapOn("ArrowForward");
    game.TapOn("ArrowBack");
    game.Step(5);
    // 5 - 2 + 1 = 4. The flow's record changes with each arrow, while the party's own data does
    // not yet.
    EXPECT_EQ(flow->Record(0).afterSkillPoint, 4);
    game.TapOn("IncreaseAndDecrease/Decide");
    EXPECT_EQ(Shown(), "253 " + engine::ToUtf8(GUIUtility::GetNameByOrder(0).value_or(u""))) << "points are left";
    // No goes back to the setting window with the points as edited; Yes stores them.
    Answer(false);
    ASSERT_TRUE(Reaches(Status::WaitCommand));
    // A No at the final question has stored nothing: the edit lives in the flow's record until the
    // Yes further down.
    EXPECT_EQ(party.GetSkillParam(hero, 0), line);
    game.Step(30);
    game.TapOn("IncreaseAndDecrease/Decide");
    ASSERT_TRUE(Reaches(Status::FinalConfirmation));
    game.Step(30);
    Answer(true);
    // Further texts may come before the end, so the flow is tapped on and not just waited for.
    ASSERT_TRUE(TapUntil(Status::Exit)) << static_cast<int>(flow->Status());
    EXPECT_EQ(party.GetSkillParam(hero, 0), line + 1);
    EXPECT_EQ(SkillUtility::GetRemainSkillPoint(hero), 4);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0) << "every lock taken is released";
    EXPECT_FALSE(engine::scene::Find("IncreaseAndDecrease")) << "the windows are gone";
}

TEST_F(AfterBattleFlow, TheBackKeyOnTheSettingWindowDropsItsEditsAndAsksAgainWithoutTheQuitDialog) {
    InScene();
    BattleGUIMenu::InitPhysicalButtonManager();
    const int hero = GUIUtility::GetUnitIDByOrder(0);
    const int line = party.GetSkillParam(hero, 0);
    ASSERT_TRUE(ToTheOfferOfFivePoints()) << static_cast<int>(flow->Status());
    // Kept so that the page shown after the back key can be compared with the first offer.
    const std::string offer = Shown();
    // Expects the setting window to be open with all five points unspent and ends at the offer, so
    // a second use needs a Yes first. A failed ASSERT in here leaves only the lambda, not the
    // test.
    const auto backToTheOffer = [&](std::string_view where) {
        game.TapOn("ArrowForward");
        game.Step(5);
        EXPECT_EQ(flow->Record(0).afterSkillPoint, 4) << where;
        // The point spent just before gives the key something to undo: the record must go from 4
        // back to 5.
        game.Back();
        EXPECT_FALSE(engine::device::OpenQuestion()) << where << ": the key is the screen's";
        ASSERT_TRUE(Reaches(Status::WaitMessageDivideUp)) << where << ": " << static_cast<int>(flow->Status());
        EXPECT_EQ(Shown(), offer) << where;
        EXPECT_EQ(flow->Record(0).afterSkillPoint, 5) << where << ": the point goes back";
        EXPECT_EQ(engine::UICamera::GetLockCount(), 0) << where;
    };
    // Straight from the offer's Yes.
    Answer(true);
    ASSERT_TRUE(Reaches(Status::DivideUpList));
    game.Step(30);
    backToTheOffer("on the setting window");
    // And after a No to the final question, which leaves the setting window on top.
    Answer(true);
    ASSERT_TRUE(Reaches(Status::DivideUpList));
    game.Step(30);
    game.TapOn("IncreaseAndDecrease/Decide");
    game.Step(30);
    // The No returns to the setting window without an edit, so the lambda finds the same five
    // points as the first time.
    Answer(false);
    ASSERT_TRUE(Reaches(Status::WaitCommand));
    game.Step(30);
    backToTheOffer("after a No to the final question");
    // No keeps every point for later, and the screens go on to their end.
    Answer(false);
    ASSERT_TRUE(TapUntil(Status::Exit)) << static_cast<int>(flow->Status());
    // Neither of the two dropped edits has reached the party's data.
    EXPECT_EQ(party.GetSkillParam(hero, 0), line);
    EXPECT_EQ(SkillUtility::GetRemainSkillPoint(hero), 5);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

TEST_F(AfterBattleFlow, AnAllotmentThatReachesALevelWithoutItsTextsShowsNoEmptyPage) {
    InScene();
    const int hero = GUIUtility::GetUnitIDByOrder(0);
    SkillUtility::SetRemainSkillPoint(hero, 0);
    // Twenty points, to be spent by the twenty taps below at one point a tap, are enough to raise
    // the line's level.
    LevelUpWithPoints(20);
    flow->StartMenu();
    ASSERT_TRUE(TapUntil(Status::WaitMessageDivideUp)) << static_cast<int>(flow->Status());
    game.Step(30);
    Answer(true);
    ASSERT_TRUE(Reaches(Status::DivideUpList)) << static_cast<int>(flow->Status());
    game.Step(30);
    // Every point into the first line: it reaches its next levels, whose texts these tables lack.
    const int before = SkillDivideUpCommon::GetSkillLevel(0, flow->Record(0).records[0]);
    for (int tap = 0; tap < 20; ++tap) game.TapOn("ArrowForward");
    game.Step(5);
    // Guards the test itself: if no level were gained, there would be no text to miss and the
    // checks below would pass for nothing.
    ASSERT_GT(SkillDivideUpCommon::GetSkillLevel(0, flow->Record(0).records[0]), before);
    game.TapOn("IncreaseAndDecrease/Decide");
    ASSERT_TRUE(Reaches(Status::FinalConfirmation));
    game.Step(30);
    Answer(true);
    // Whatever the flow tells of the levels reached, it tells in words, and then it ends.
    for (int page = 0; page < 20 && !Reaches(Status::Exit, 30); ++page) {
        if (flow->Status() == Status::EndMessage) EXPECT_NE(Shown(), "") << "page " << page;
        game.Tap(At(0, -200));
    }
    ASSERT_TRUE(Reaches(Status::Exit)) << static_cast<int>(flow->Status());
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

TEST_F(AfterBattleFlow, AfterTheHerosNoTheCompanionIsOfferedTheSameWindowsForHisOwnLines) {
    InScene();
    const int hero = GUIUtility::GetUnitIDByOrder(0), companion = GUIUtility::GetUnitIDByOrder(1);
    // Both start from 0, so each one's five points can be told apart from what was there before.
    for (const int unit : {hero, companion}) SkillUtility::SetRemainSkillPoint(unit, 0);
    const int line = party.GetSkillParam(companion, 0);
    AfterBattle::AddMessageGetExp(u"The party gains 40 experience.");
    for (const int order : {0, 1}) AfterBattle::AddLvUp(order, Level(5));
    AfterBattle::SetStartBGM();
    AfterBattle::CheckLastMessagePhase(true);
    flow->StartMenu();
    ASSERT_TRUE(TapUntil(Status::WaitMessageDivideUp));
    game.Step(30);
    Answer(false);
    ASSERT_TRUE(TapUntil(Status::WaitMessageDivideUp));
    // Both offers have the same status, so the index is what tells that the second one is the
    // companion's.
    EXPECT_EQ(flow->TargetPlayerIndex(), 1);
    game.Step(30);
    Answer(true);
    ASSERT_TRUE(Reaches(Status::DivideUpList));
    // The window keeps an index of its own. It has to agree with the flow's, or the taps would
    // edit the hero's lines.
    EXPECT_EQ(flow->_skillDivideUpWindow->SettingWindow()->TargetPlayerIndex(), 1);
    game.Step(30);
    game.TapOn("ArrowForward");
    game.TapOn("IncreaseAndDecrease/Decide");
    ASSERT_TRUE(Reaches(Status::FinalConfirmation));
    game.Step(30);
    Answer(true);
    ASSERT_TRUE(TapUntil(Status::Exit)) << static_cast<int>(flow->Status());
    EXPECT_EQ(party.GetSkillParam(companion, 0), line + 1);
    // One of his five points went into the line.
    EXPECT_EQ(SkillUtility::GetRemainSkillPoint(companion), 4);
    EXPECT_EQ(SkillUtility::GetRemainSkillPoint(hero), 5) << "the hero's kept for later";
}

TEST_F(AfterBattleFlow, AnAllotmentWindowThatFailsToLoadIsReportedAndYesKeepsThePointsForLater) {
    InScene();
    // Changed after the scene has made the window object and before the flow starts, so that the
    // load itself meets the bad name. The call below carries the new name over to the one that is
    // used for loading.
    flow->_skillDivideUpWindow->windowPrefabFilename = "Field/Skill/NoSuchWindow";
    flow->_skillDivideUpWindow->UpdateRealWindowPrefabFilename();
    const int hero = GUIUtility::GetUnitIDByOrder(0);
    ASSERT_TRUE(ToTheOfferOfFivePoints()) << static_cast<int>(flow->Status());
    // The failure has been reported by the time the offer shows, before any answer.
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr("NoSuchWindow"));
    game.Step(30);
    Answer(true);
    // With no window to open, Yes leads straight on to the exit and the five points stay
    // unallotted.
    ASSERT_TRUE(Reaches(Status::Exit)) << static_cast<int>(flow->Status());
    EXPECT_EQ(SkillUtility::GetRemainSkillPoint(hero), 5);
}

TEST_F(AfterBattleFlow, TheLevelUpJingleIsCutOffAfterItsTimeAndTheMessagesGoOnHalfASecondLater) {
    // A level-up jingle far longer than its time, in the real jingle slot.
    const int jingle = AfterBattle::kLevelUpJingle;
    // The file has to be written before the sound starts and the jingle is asked for. The number
    // is padded to three digits, so 7 would become BG_007.
    game.WriteFile(fmt::format("wav/bgm/BG_{:03}.android.abk.bytes", jingle), ToneBank(6.0f));
    StartSound();
    // Steps the sound at the start of each frame, so that it moves on together with the flow.
    TestEngine::EveryFrame(engine::frame::Phase::Begin, [] { StepSound(); });
    LevelUpWithPoints(0);
    Bare();
    flow->StartMenu();
    ASSERT_TRUE(TapUntil(Status::LevelUpMePlay));
    // Measured from the first frame in which the flow is seen in the jingle's status, while the
    // jingle is playing.
    const float start = engine::clock::RealTime();
    EXPECT_TRUE(kx_sound::IsNowPlayingStreamingMe());
    ASSERT_TRUE(Reaches(Status::MessageLevelUp, 600));
    // The wait is the jingle's allowed time plus half a second. The margin of 0.2 takes up whole
    // frames, yet is too small to hide a missing half second.
    EXPECT_NEAR(engine::clock::RealTime() - start, AfterBattle::LVUP_ME_WAIT + 0.5f, 0.2f);
}

TEST_F(AfterBattleFlow, AfterAnEscapeOnlyTheGenkiTextsShowAndTheBattlesLockIsReleased) {
    // Stands in for the lock that a lost or escaped battle leaves behind. The flow has to release
    // it, or the count below would stay at 1.
    engine::UICamera::LockInput("LoseOrEscape");
    AfterBattle::SetEscapePlayer(true);
    // Queued on purpose: after an escape the flow must pass over it and open with the rest
    // message.
    AfterBattle::AddMessageGetExp(u"never shown");
    AfterBattle::AddMessageGenkiRest(u"The flask has 2 draughts left.");
    AfterBattle::CheckLastMessagePhase(true);
    Bare();
    flow->StartMenu();
    EXPECT_EQ(Shown(), "The flask has 2 draughts left.");
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    // The single page is also the last, so no cursor promises another.
    EXPECT_FALSE(Cursor());
    Next();
    EXPECT_TRUE(Reaches(Status::Exit));
}

TEST_F(AfterBattleFlow, WithNothingToTellTheFlowEndsAtOnce) {
    // No results were added, so no phase has a text. The short limit of 30 frames shows that the
    // flow does not wait for a tap.
    AfterBattle::CheckLastMessagePhase(true);
    Bare();
    flow->StartMenu();
    EXPECT_TRUE(Reaches(Status::Exit, 30)) << static_cast<int>(flow->Status());
}

TEST_F(AfterBattleFlow, TheLevelUpWindowSetsTheValuesBeforeTheBattlesLevelsBesideTheNewOnes) {
    InScene();  // which forgets any earlier battle's results
    CUserData::LEVELUP_INFO first = Level(0), second = Level(0);
    // The entries stand for the rows from power to wisdom in order, with luck as the fifth.
    first.param = {2, 0, 1, 0, 0};
    second.param = {1, 0, 0, 0, 3};  // luck is not shown
    AfterBattle::AddLvUp(0, first);
    AfterBattle::AddLvUp(0, second);
    AfterBattle::SetStartBGM();
    AfterBattle::CheckLastMessagePhase(true);
    flow->StartMenu();
    ASSERT_TRUE(Reaches(Status::MessageLevelUp)) << static_cast<int>(flow->Status());
    Next();  // past the level's text
    ASSERT_TRUE(Reaches(Status::DispUpParam));
    game.Step(10);

    const int hero = GUIUtility::GetUnitIDByOrder(0);
    const std::array<int, 6> params = {KX_PERSON_PARAM_HPMAX, KX_PERSON_PARAM_MPMAX,  KX_PERSON_PARAM_POWER,
                                       KX_PERSON_PARAM_SPEED, KX_PERSON_PARAM_MAMORI, KX_PERSON_PARAM_WIZDOM};
    // Sums of both levels: HP 5 + 5, MP 2 + 2, then 2 + 1, 0, 1 and 0. The 3 of luck has no row.
    const std::array<int, 6> gains = {10, 4, 3, 0, 1, 0};
    for (int row = 0; row < 6; ++row) {
        // The party's values are taken as those after the battle. The flow gets the old ones by
        // subtracting the gains, so adding a level-up here does not change the party.
        const int now = party.GetCharaParamOne(hero, params[static_cast<size_t>(row)], false);
        EXPECT_EQ(Label(fmt::format("After/Value{}", row)), std::to_string(now)) << row;
        EXPECT_EQ(Label(fmt::format("Before/Value{}", row)), std::to_string(now - gains[static_cast<size_t>(row)]));
        const Color color = engine::scene::Find(fmt::format("After/Value{}", row))->Get<engine::UILabel>()->color;
        // Red alone tells the two colours apart: 0 in the green of a raised value, 1 in the colour
        // of an unchanged one.
        EXPECT_EQ(color.r, gains[static_cast<size_t>(row)] ? 0.0f : 1.0f) << "green where it rose";
    }
    EXPECT_EQ(Label("Name/Label"), engine::ToUtf8(GUIUtility::GetNameByOrder(0).value_or(u"")) + " grows!");

    // Each row has its own arrow, level with its two numbers and between them, clear of either.
    const auto box = [](const std::string& path) {
        const Link<engine::Object> object = engine::scene::Find(path);
        EXPECT_TRUE(object) << path;
        const Link<engine::UILabel> label = object ? object->Get<engine::UILabel>() : nullptr;
        EXPECT_TRUE(label) << path;
        if (!label) return Rect{};
        const Rect local = label->localRect();
        const Vec3 low = object->ToWorld(Vec3(local.x, local.y, 0.0f));
        const Vec3 high = object->ToWorld(Vec3(local.xMax(), local.yMax(), 0.0f));
        return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    };
    for (int row = 0; row < 6; ++row) {
        // The first row's arrow has a name of its own; the others are Arrow1 to Arrow5.
        const Rect arrow = box(row == 0 ? "ParamUp" : "Arrow" + std::to_string(row));
        const Rect was = box("Before/Value" + std::to_string(row)), now = box("After/Value" + std::to_string(row));
        EXPECT_NEAR(arrow.center().y, now.center().y, 4.0f) << "row " << row;
        EXPECT_GT(arrow.x, was.xMax()) << "row " << row;
        EXPECT_LT(arrow.xMax(), now.x) << "row " << row;
    }
}

TEST_F(AfterBattleFlow, TheAllotmentLeavesTheScreenBeforeTheGoldIsTold) {
    InScene();
    SkillUtility::SetRemainSkillPoint(GUIUtility::GetUnitIDByOrder(0), 0);
    // Handed over before the level-up, yet told after the allotment: the flow orders its texts by
    // phase, not by the order of these calls.
    AfterBattle::AddMessageForAll(u"The party picks up 11 gold coins.", false);
    LevelUpWithPoints(5);
    flow->StartMenu();
    ASSERT_TRUE(TapUntil(Status::WaitMessageDivideUp)) << static_cast<int>(flow->Status());
    game.Step(30);
    Answer(true);
    ASSERT_TRUE(Reaches(Status::DivideUpList)) << static_cast<int>(flow->Status());
    game.Step(30);
    // Decides without spending a point, as only the way the windows leave matters here.
    game.TapOn("IncreaseAndDecrease/Decide");
    ASSERT_TRUE(Reaches(Status::FinalConfirmation));
    game.Step(30);
    Answer(true);
    ASSERT_TRUE(TapUntil(Status::GetGoldAndItem)) << static_cast<int>(flow->Status());
    game.Step(30);
    // The lines slide away one way and the setting window on them the other: it must still end beyond the screen.
    for (const std::string_view part : {"IncreaseAndDecrease", "SkillDivideUp(Clone)"}) {
        const Link<engine::Object> window = engine::scene::Find(part);
        ASSERT_TRUE(window) << part;
        // The absolute value allows either side, since the two parts slide in opposite directions.
        EXPECT_GE(std::abs(window->position().x), 640.0f) << part;
    }
}

/// Where an object's touch box, or else its picture (a frame's scale is its size), lies on the screen.
engine::Rect OnScreen(std::string_view name) {
    // Projects two opposite corners of the world box through the camera of the object's layer. On
    // failure the empty rectangle could still pass a check, as it lies inside the screen at its
    // corner, so the failure is recorded here.
    const Link<engine::Object> object = engine::scene::Find(name);
    if (!object) {
        ADD_FAILURE() << "no " << name;
        return {};
    }
    const Link<engine::BoxCollider> box = object->Get<engine::BoxCollider>();
    // Without a collider the object counts as a box one unit wide about its origin, which its
    // world matrix then scales and moves.
    const engine::Bounds world =
        box ? box->bounds() : engine::Bounds{{}, Vec3(1.0f)}.Transformed(object->worldMatrix());
    const auto low = engine::UICamera::ScreenPointOf(world.min(), object->layer);
    const auto high = engine::UICamera::ScreenPointOf(world.max(), object->layer);
    if (!low || !high) {
        ADD_FAILURE() << name << " is seen by no input camera";
        return {};
    }
    return {low->x, low->y, high->x - low->x, high->y - low->y};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // Strict comparisons: rectangles that only share an edge do not overlap, such as one from 0 to
    // 10 beside one from 10 to 20.
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    // Edges may coincide, so a rectangle lies inside itself.
    return inner.x >= outer.x && inner.xMax() <= outer.xMax() && inner.y >= outer.y && inner.yMax() <= outer.yMax();
}

// The question whether to allot the points now is asked over the lines: its Yes and No leave all five in view. Yes
// brings the setting window over the frame, whose header keeps the points as they were, and it stays on the screen.
TEST_F(AfterBattleFlow, TheOffersYesAndNoLeaveEveryLineInViewAndTheSettingWindowCoversTheFrame) {
    InScene();
    ASSERT_TRUE(ToTheOfferOfFivePoints()) << static_cast<int>(flow->Status());
    game.Step(30);
    const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine::screen::Width()),
                              static_cast<float>(engine::screen::Height())};
    // The rows are named skill_list_01 to skill_list_05. Each is checked against the screen and
    // against both buttons, whose places are read while the offer is still up.
    for (int line = 1; line <= 5; ++line) {
        const std::string row = fmt::format("skill_list_0{}", line);
        EXPECT_TRUE(Inside(OnScreen(row), screen)) << row;
        for (const std::string_view button : {"Left", "Right"})
            EXPECT_FALSE(Overlap(OnScreen(row), OnScreen(button))) << row << " under " << button;
    }
    Answer(true);
    ASSERT_TRUE(Reaches(Status::DivideUpList)) << static_cast<int>(flow->Status());
    game.Step(30);
    const engine::Rect setting = OnScreen("IncreaseAndDecrease/Frame");
    // Covering is tested as the frame lying wholly within the setting window's own frame, and that
    // in turn within the screen.
    EXPECT_TRUE(Inside(OnScreen("win_01/Frame"), setting));
    EXPECT_TRUE(Inside(setting, screen));
}

}  // namespace
}  // namespace kx::test
