#include "engine/host/device.hpp"
#include "engine/host/files.hpp"
#include "save/kx_save_data.hpp"
#include "save/save_data_accessor.hpp"
#include "save/storage_accessor.hpp"
#include "support/errors.hpp"
#include "title/title_fixture.hpp"
#include "title/title_gui_manager.hpp"
#include "ui/message/message_window_control.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx::test {
namespace {

std::string Words() { return engine::ToUtf8(MessageWindowManager::Instance()->Controller()->GetText()); }

void WriteSave(eSaveCommonProcess slot) {
    CKxSaveData save;
    save.Initialize();
    save.UserData.set_PlayerName(u"Corin");
    save.SuspendData.SuspendFlag = slot == eSaveCommonProcess::AutoSlot;
    save.SuspendData.MapName = "m01";
    ASSERT_TRUE(SaveDataAccessor::ForNormal::save(slot, save, nullptr));
}

/// A save that spoils after the title has checked the files is not loaded: the title says so and keeps to its menu,
/// rather than starting a new game.
TEST_F(TitleTest, ASaveThatCannotBeReadSaysSoAndKeepsToTheMenu) {
    ASSERT_TRUE(SaveDataAccessor::create());
    WriteSave(eSaveCommonProcess::AutoSlot);
    ReachTopMenu();
    const std::uint8_t junk[] = {'Z', 't', '4', 'e', 1, 2, 3};
    ASSERT_TRUE(engine::files::Replace(StorageAccessor::getBinaryFilenameFromSlot(eSaveCommonProcess::AutoSlot), junk));

    game.TapOn("Menu/AutoSave");
    game.Play(R"(
        wait 40
        tap-on Left  # yes, go on from the road
        wait 30
    )");
    EXPECT_EQ(Words(), "The adventure log could not be read.");
    game.Play("tap 320 200");
    ASSERT_TRUE(ReachStatus(eTitleUIStatus::UpdateTopMenu, 90));
    EXPECT_EQ(mloop::GetNowLoopNo(), KXLOOP::TITLE);
}

/// When the storage goes away under the logs, a wipe and a write each say that they failed, and the player stays on
/// the title rather than waiting for ever.
TEST_F(TitleTest, ALogThatCannotBeWipedOrWrittenSaysSo) {
    ASSERT_TRUE(SaveDataAccessor::create());
    WriteSave(eSaveCommonProcess::Slot01);
    ReachTopMenu();

    game.TapOn("Menu/Continue");
    game.Play(R"(
        wait 30
        tap-on Buttons/Delete
        wait 30
        tap-on Log1/Touch
        wait 40
    )");
    game.SetSaveFolderBroken(true);
    game.Play(R"(
        tap-on Left  # yes, wipe it
        wait 100
    )");
    EXPECT_EQ(Words(), "The adventure log could not be wiped.");
    game.Play("tap 320 200");
    ASSERT_TRUE(ReachStatus(eTitleUIStatus::UpdateTopMenu, 90));
    game.Step(10);

    game.TapOn("Menu/Continue");
    game.Play(R"(
        wait 30
        tap-on Buttons/Create
        wait 30
        tap 320 200        # past the question of the name
        wait 30
        tap-on Alphabet/Keys/Key0
        tap-on Decide
        wait 30
        tap-on Left        # yes, with that name
        wait 30
        tap-on Log2/Touch  # which cannot be written now
        wait 30
    )");
    EXPECT_EQ(Words(), "The adventure log could not be written.");
    game.Play("tap 320 200");
    game.Step(30);
    EXPECT_EQ(Status(), eTitleUIStatus::UpdateAdventure);
    EXPECT_EQ(Words(), "Which log shall hold the new adventure?") << "the logs to write into again";
}

/// A stored window that the title cannot do without, from the resident screens and the message window to the windows
/// of its menu: the application quits with the file reported, rather than stay on a black screen for ever.
class TitleUnreadable : public TitleTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(TitleUnreadable, QuitsNamingTheFile) {
    game.WriteFile(fmt::format("{}.stage3d", GetParam()), "not a bundle");
    ASSERT_TRUE(game.StepUntil([] { return engine::device::IsQuitting(); }, 600));
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Files, TitleUnreadable,
                         testing::Values("Ux/Common/Money", "Ux/Common/MessageWindow", "Ux/Common/SendingCursor",
                                         "Scenes/TitleUx", "Ux/Field/Title/iTitleUI", "Ux/Title/TitleLogo",
                                         "Ux/Title/TitleCommunication", "Ux/Title/TitleTop", "Ux/Title/TitleAdventure",
                                         "Ux/Title/TitleLicense"));

}  // namespace
}  // namespace kx::test
