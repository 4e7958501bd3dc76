#include "app/field/kx_main_save.hpp"
#include "engine/host/files.hpp"
#include "engine/ui/ui_camera.hpp"
#include "kxplay/state.hpp"
#include "online/cloud/cloud_wrapper.hpp"
#include "online/communication_window.hpp"
#include "online/ctrl_communication.hpp"
#include "save/save_data_accessor.hpp"
#include "save/storage_accessor.hpp"
#include "save/system_save_data.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_def.hpp"
#include "sound/se/snd_mngr.hpp"
#include "support/memory_cloud_drive.hpp"
#include "title/title_fixture.hpp"

namespace kx::test {
namespace {

using Step = CtrlCommunication::eStatus;

/// The title's communication screen over a drive in memory.
class CommunicationTest : public TitleTest {
protected:
    CommunicationTest() {
        CloudWrapper::SetDriveFactory([drive = drive] { return std::make_unique<MemoryCloudDrive>(drive); });
    }
    ~CommunicationTest() override { CloudWrapper::SetDriveFactory({}); }

    const CtrlCommunication& Screen() { return TitleTest::Screen()->Communication(); }
    Step ScreenStatus() { return Screen().status(); }
    bool Reach(Step status, int frames = 300) {
        return game.StepUntil([&] { return ScreenStatus() == status; }, frames);
    }
    /// Taps it once it has come to rest.
    void Tap(std::string_view name) {
        game.Step(15);
        game.TapOn(name);
    }
    void Open() {
        ReachTopMenu();
        game.TapOn("Menu/Communication");
        ASSERT_TRUE(Reach(Step::CloudMenuUpdate));
    }
    /// Asks for a backup or a restore, says yes, and gives the result's words.
    std::string Request(std::string_view button) {
        Tap(button);
        EXPECT_TRUE(game.StepUntil([&] {
            return Screen().CanOpenQuitDialog() || ScreenStatus() == Step::CloudSaveCheckUpdate ||
                   ScreenStatus() == Step::CloudLoadCheckUpdate;
        }));
        EXPECT_FALSE(Screen().CanOpenQuitDialog()) << "not on a question";
        Tap("Choice/Yes");
        EXPECT_TRUE(Reach(Step::ResultUpdate));
        EXPECT_TRUE(Screen().CanOpenQuitDialog());
        EXPECT_FALSE(Screen().cloudWrapper()->isBusy()) << "the result shows once the sign-out has ended";
        const std::string words = kxplay::ReadState("text:Common/Message");
        Tap("Confirm/OK");
        EXPECT_TRUE(Reach(Step::CloudMenuUpdate));
        EXPECT_FALSE(Screen().CanOpenQuitDialog());
        return words;
    }
    void Leave() {
        Tap("Back_Btn(Clone)");
        ASSERT_TRUE(ReachStatus(eTitleUIStatus::UpdateTopMenu, 120));
        EXPECT_EQ(ScreenStatus(), Step::None);
        EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    }

    std::shared_ptr<MemoryDriveState> drive = std::make_shared<MemoryDriveState>();
};

TEST_F(CommunicationTest, EachResultShowsItsWordsAndSignsOutAfterASignIn) {
    ASSERT_TRUE(SaveDataAccessor::create());
    Open();
    EXPECT_THAT(Request("Cloud/Save"), testing::HasSubstr("The backup is made"));
    EXPECT_EQ(drive->files.size(), 1u);
    EXPECT_EQ(drive->calls["SignOut"], 1);

    drive->failing = {"SignIn"};
    EXPECT_THAT(Request("Cloud/Save"), testing::HasSubstr("no backup service answered"));
    EXPECT_EQ(drive->calls["SignOut"], 1) << "no sign-out after a failed sign-in";
    drive->failing.clear();

    CloudWrapper::SetArray(1001, drive->files.back().bytes, 0);
    EXPECT_THAT(Request("Cloud/Load"), testing::HasSubstr("made by a newer version"));
    EXPECT_EQ(drive->calls["SignOut"], 2);

    const std::string slot2 = StorageAccessor::getBinaryFilenameFromSlot(eSaveCommonProcess::Slot02);
    auto bytes = engine::files::Read(slot2).value();
    bytes[20] ^= 0xFF;  // in the digest
    ASSERT_TRUE(engine::files::Replace(slot2, bytes));
    EXPECT_THAT(Request("Cloud/Save"), testing::HasSubstr("is damaged, so no backup was made"));
    EXPECT_EQ(drive->calls["SignOut"], 3);
    EXPECT_EQ(drive->files.size(), 1u);
    Leave();
}

TEST_F(CommunicationTest, TheBackKeyOnAQuestionAnswersNoAndTheBackButtonLeaves) {
    ASSERT_TRUE(SaveDataAccessor::create());
    Open();
    EXPECT_FALSE(Screen().CanOpenQuitDialog());
    for (const char* button : {"Cloud/Save", "Cloud/Load"}) {
        Tap(button);
        ASSERT_TRUE(game.StepUntil([&] {
            return ScreenStatus() == Step::CloudSaveCheckUpdate || ScreenStatus() == Step::CloudLoadCheckUpdate;
        }));
        EXPECT_FALSE(Screen().CanOpenQuitDialog());
        game.Back();
        EXPECT_TRUE(Reach(Step::CloudMenuUpdate)) << button;
    }
    EXPECT_EQ(drive->calls["SignIn"], 0);
    Leave();
}

TEST_F(CommunicationTest, ARestoredSystemSaveTakesEffectAtOnce) {
    ASSERT_TRUE(SaveDataAccessor::create());
    auto& options = kx_main::SystemSaveData().SoundOption;
    options.BgmSw = 1;
    options.BgmVol = 2;
    ASSERT_TRUE(kx_main::SystemSaveData().Save());
    Open();
    ASSERT_THAT(Request("Cloud/Save"), testing::HasSubstr("The backup is made"));
    const float backedUpVolume = snd_mngr::sndGetDefPortVol(SND_PORT::BGM);
    options.BgmVol = 5;
    ASSERT_TRUE(kx_main::SystemSaveData().Save());
    kx_sound::SoundPortVolUpdate();
    ASSERT_NE(snd_mngr::sndGetDefPortVol(SND_PORT::BGM), backedUpVolume);

    EXPECT_THAT(Request("Cloud/Load"), testing::HasSubstr("The backup is back"));
    EXPECT_EQ(kx_main::SystemSaveData().SoundOption.BgmVol, 2);
    EXPECT_EQ(snd_mngr::sndGetDefPortVol(SND_PORT::BGM), backedUpVolume);
    Leave();
}

}  // namespace
}  // namespace kx::test
