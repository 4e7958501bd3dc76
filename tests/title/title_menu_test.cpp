/*
 * Plays the title's top menu and its idle loop by taps and checks that every path ends where it
 * should. Saves are written before the first frames run, so that the title finds them when it
 * builds its menu. Tests of a button tap it, let some frames pass for the slide of a window, and
 * then wait for a status. After a screen closes they also look at the colliders and the input lock
 * count, because the right status alone does not prove that the menu takes touches again.
 */
#include "app/field/kx_main_save.hpp"
#include "app/init_loop_arg.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/host/device.hpp"
#include "engine/host/files.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_camera.hpp"
#include "save/kx_save_data.hpp"
#include "save/save_data_accessor.hpp"
#include "save/system_save_data.hpp"
#include "title/kx_title.hpp"
#include "title/movie/cmovie.hpp"
#include "title/title_fixture.hpp"
#include "ui/message/message_window_control.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx::test {
namespace {

/// An auto save taken on the road out of town, with the party at a place of its own.
void WriteAutoSave() {
    // The storage is created before a slot is saved to. The ASSERT macros return without a value,
    // so a helper that uses them has to return void.
    ASSERT_TRUE(SaveDataAccessor::create());
    CKxSaveData save;
    save.Initialize();
    save.UserData.set_PlayerName(u"Corin");
    save.SuspendData.SuspendFlag = true;
    save.SuspendData.MapName = "m01";
    save.SuspendData.set_CharacterPosition({120.0f, 4.0f, -260.0f});
    save.SuspendData.set_CharacterRotationY(1.5f);
    ASSERT_TRUE(SaveDataAccessor::ForNormal::save(eSaveCommonProcess::AutoSlot, save, nullptr));
}

// True just for an object that is found, has a box collider and has it enabled. A name that is not
// found also gives false, so a false answer alone does not show that the button is there.
bool Touchable(std::string_view button) {
    const auto found = engine::scene::Find(button);
    const auto collider = found ? found->Get<engine::BoxCollider>() : nullptr;
    return collider && collider->enabled();
}

TEST_F(TitleTest, AnAutoSaveShowsItsButtonAndResumesWhereItWasTaken) {
    WriteAutoSave();
    ReachTopMenu();
    EXPECT_NE(engine::scene::Find("Menu/AutoSave"), nullptr);
    EXPECT_FALSE(Touchable("Menu/Resume")) << "no suspend save";
    EXPECT_TRUE(Touchable("Menu/Continue"));

    game.TapOn("Menu/AutoSave");
    // Time for the question to come up before its text is read and its answer tapped.
    game.Step(40);
    EXPECT_EQ(engine::ToUtf8(MessageWindowManager::Instance()->Controller()->GetText()),
              "Go on from the journey saved on the road?");
    game.TapOn("Left");  // yes
    ASSERT_TRUE(game.StepUntil([] { return mloop::GetNowLoopNo() == KXLOOP::MAIN; }, 600));
    const InitLoopArg& arg = mloop::GetNowInitArg();
    EXPECT_TRUE(arg.ResumeFlag);
    EXPECT_EQ(arg.MapName, "m01");
    // WriteAutoSave sets no resume event, so the default one is expected; the place and the
    // rotation below are the values it wrote.
    EXPECT_EQ(arg.EventNo, kx_title::kResumeEvent);
    EXPECT_EQ(arg.Position, Vec3(120.0f, 4.0f, -260.0f));
    EXPECT_EQ(arg.RotationY, 1.5f);
}

TEST_F(TitleTest, WithAnAutoSaveTheLogsFirstAskWhetherToGiveItUp) {
    WriteAutoSave();
    ReachTopMenu();
    game.TapOn("Menu/Continue");
    // The question has to come within 10 frames of the tap, in place of the list of logs.
    EXPECT_TRUE(ReachStatus(eTitleUIStatus::AutoSavedataEraseConfirm, 10));
    game.Step(40);
    game.TapOn("Right");  // no
    EXPECT_TRUE(ReachStatus(eTitleUIStatus::UpdateTopMenu, 60));
}

TEST_F(TitleTest, AnUntouchedTitlePlaysTheOpeningAgainWithoutTheLogos) {
    ASSERT_TRUE(ReachStatus(eTitleUIStatus::UpdateMovie));
    double movieEnd = 0.0;
    // The run of statuses from the first movie on, one entry for each change. The replay is
    // recognised at the fourth entry at the earliest: movie, two or more others, movie again. The
    // logos before the first movie are not in it, so finding them below would mean that they were
    // shown a second time.
    std::vector<eTitleUIStatus> after;
    const bool replayed = game.StepUntil(
        [&] {
            const eTitleUIStatus status = Status();
            // Read before the status is pushed and while the list has at most one entry, so
            // movieEnd keeps the last time of the first showing and the replay cannot overwrite it
            // with a time near zero.
            if (status == eTitleUIStatus::UpdateMovie && after.size() <= 1) movieEnd = Screen()->Movie()->GetNowTime();
            if (after.empty() || after.back() != status) after.push_back(status);
            return after.size() > 3 && status == eTitleUIStatus::UpdateMovie;
        },
        3000);
    ASSERT_TRUE(replayed);
    // The slack of 0.07 s is just over one frame at 15 frames a second, 0.067 s, since the end is
    // seen a frame early or late.
    EXPECT_GE(movieEnd, iTitleUI::TITLE_TIME_M2_S - 0.07) << "the opening ends at its fixed time, not its length";
    EXPECT_LT(movieEnd, iTitleUI::TITLE_TIME_M2_S + 0.07);
    EXPECT_NE(std::ranges::find(after, eTitleUIStatus::WaitBGMEndFade), after.end());
    EXPECT_EQ(std::ranges::find(after, eTitleUIStatus::UpdateZoltLogo), after.end());
    EXPECT_EQ(std::ranges::find(after, eTitleUIStatus::UpdateTopMenu), after.end());
}

/// The buttons whose screens live outside the game, or are still to come, each lead back to a usable top menu.
TEST_F(TitleTest, TheBackupPortalCautionsAndNoticesButtonsComeBackToTheMenu) {
    ReachTopMenu();
    // Each button with the page it is to open; an empty page means that no address may be opened.
    const std::pair<std::string_view, std::string_view> buttons[] = {
        {"Menu/Communication", ""},
        {"Menu/Portal", "web/hollowbell.html"},  // no portal app here: its page in the store
        {"Menu/Attention", "web/cautions.html"},
        {"Menu/Notices", ""},
    };
    for (const auto& [button, page] : buttons) {
        // The list of opened addresses grows through the whole loop, so its size before the tap
        // marks where this button's own begin. With one page opened earlier, before is 1 and the
        // copy below starts at the second entry.
        const size_t before = engine::device::WebAddressesOpened().size();
        game.TapOn(button);
        game.Step(20);
        // These two show a screen of the title that has to be closed by a tap. The page buttons
        // return to the top menu without one.
        if (button == "Menu/Notices") {
            EXPECT_EQ(Status(), eTitleUIStatus::UpdateLicense);
            game.TapOn("Close");
        } else if (button == "Menu/Communication") {
            EXPECT_EQ(Status(), eTitleUIStatus::UpdateCommunication);
            game.Step(20);  // the back button slides in
            game.TapOn("Back_Btn(Clone)");
        }
        EXPECT_TRUE(ReachStatus(eTitleUIStatus::UpdateTopMenu, 60)) << button;
        game.Step(10);
        EXPECT_TRUE(Touchable("Menu/Continue")) << "after " << button;
        // A lock still held here would keep the next button of the loop from taking its tap.
        EXPECT_EQ(engine::UICamera::GetLockCount(), 0) << button;
        const std::vector<std::string> opened(engine::device::WebAddressesOpened().begin() + before,
                                              engine::device::WebAddressesOpened().end());
        if (page.empty()) {
            EXPECT_TRUE(opened.empty()) << button;
        } else {
            EXPECT_THAT(opened, testing::ElementsAre(page)) << "a page shipped with the game opens once";
            EXPECT_TRUE(engine::files::Exists(page)) << page;
        }
    }
}

/// A page that no browser opens is told once, and the top menu answers again after it.
TEST_F(TitleTest, APageThatNoBrowserOpensIsToldAndTheMenuComesBack) {
    ReachTopMenu();
    for (const std::string_view button : {"Menu/Attention", "Menu/Portal"}) {
        game.TapOn(button);
        // The host's side: it takes the address between two frames and finds no browser.
        ASSERT_TRUE(game.StepUntil([] { return engine::device::WebAddressPending(); }, 30)) << button;
        // The order is the host's: the address is taken first, and then the failure to open it is
        // reported.
        engine::device::TakeWebAddresses();
        engine::device::CannotOpen();
        game.Step(30);
        const auto control = MessageWindowManager::Instance()->Controller();
        EXPECT_EQ(engine::ToUtf8(control->GetText()), "No browser could be started to show the\npage.") << button;
        EXPECT_EQ(engine::UICamera::GetLockCount(), 0) << "the message takes its tap";
        game.TapOn("MessageWindow(Clone)");
        EXPECT_TRUE(ReachStatus(eTitleUIStatus::UpdateTopMenu, 60)) << button;
        game.Step(10);
        EXPECT_TRUE(Touchable("Menu/Continue")) << "after " << button;
        EXPECT_EQ(engine::UICamera::GetLockCount(), 0) << button;
    }
    // The game has taken both reports itself, so none is left for the test to take.
    EXPECT_FALSE(engine::device::TakeUnopened()) << "each failure is told once";
}

/// The opening's music lasts longer than the title waits for it.
class LongOpeningTitleTest : public TitleTest {
protected:
    LongOpeningTitleTest() : TitleTest({"long_opening"}) {}
};

TEST_F(LongOpeningTitleTest, AnUntouchedTitleGivesUpOnMusicThatGoesOnAndPlaysTheOpeningAgain) {
    ASSERT_TRUE(ReachStatus(eTitleUIStatus::UpdateMovie));
    // Each frame is two game frames: the title waits 3450 game frames of music, 4110 in all.
    int frames = 0;
    // The count starts at the movie and must land from 1725 to 1754 frames, which is 3450 to 3508
    // game frames. A wait for all 4110 would end at 2055 frames, still inside the limit of 2400,
    // so it would fail on the upper bound and not on the timeout.
    ASSERT_TRUE(game.StepUntil(
        [&] {
            ++frames;
            return Status() == eTitleUIStatus::WaitBGMEndFade;
        },
        2400));
    EXPECT_EQ(mloop::GetMainScene().GetBGMState(), 1) << "the music still plays";
    EXPECT_GE(frames * 2, iTitleUI::BGM_WAIT_COUNT);
    EXPECT_LT(frames * 2, iTitleUI::BGM_WAIT_COUNT + 60) << "not the count of all frames";
    ASSERT_TRUE(ReachStatus(eTitleUIStatus::UpdateMovie, 120)) << "the opening again";
    // Five frames in, a movie that started over is well below 2 s, while one that had gone on
    // would be far past it.
    game.Step(5);
    EXPECT_LT(Screen()->Movie()->GetNowTime(), 2.0) << "from its beginning";
}

TEST_F(TitleTest, SoundStepsStayWithinTheirRangeAndAClosedVisitForgetsThem) {
    ReachTopMenu();
    SvSoundOption& sound = kx_main::SystemSaveData().SoundOption;
    // A copy beside the reference: sound follows the live option through every tap, and before
    // keeps the values that closing must bring back.
    const SvSoundOption before = sound;
    game.TapOn("Menu/Volume");
    ASSERT_TRUE(ReachStatus(eTitleUIStatus::UpdateVolumeSettings, 30));
    game.Step(20);
    // Switched off first, so that the steps up can be seen to switch it on again.
    game.TapOn("Music/Switch");  // off
    game.Step(2);
    EXPECT_EQ(sound.BgmSw, 0);
    // From 1 to 5 takes four steps, so seven presses run past the end from wherever the volume
    // began. The same holds for the way down.
    for (int press = 0; press < 7; ++press) {
        game.TapOn("Music/Up");
        game.Step(2);
    }
    EXPECT_EQ(sound.BgmVol, 5) << "never above the top step";
    EXPECT_EQ(sound.BgmSw, 1) << "a step switches the music on";
    for (int press = 0; press < 7; ++press) {
        game.TapOn("Effects/Down");
        game.Step(2);
    }
    EXPECT_EQ(sound.SeVol, 1) << "never below the first step";

    // The taps changed the live option at once, so closing has to put the old values back, the
    // switch included.
    game.TapOn("Close");
    EXPECT_TRUE(ReachStatus(eTitleUIStatus::UpdateTopMenu, 60));
    EXPECT_EQ(sound.BgmVol, before.BgmVol);
    EXPECT_EQ(sound.SeVol, before.SeVol);
    EXPECT_EQ(sound.BgmSw, before.BgmSw);
}

}  // namespace
}  // namespace kx::test
