/*
 * Checks how the title meets bad or missing save storage before its logos. The tests prepare the
 * storage or the free space first and then step the game, since the title looks at both on its way
 * to the first status. Damaged files lead to notices and then on to the logos; storage that cannot
 * be made leads to quitting. Notices are told apart by the message id of their label, as those for
 * damaged files share one status.
 */
#include "engine/core/warnings.hpp"
#include "engine/host/device.hpp"
#include "engine/host/files.hpp"
#include "engine/ui/ui_label.hpp"
#include "online/communication_window.hpp"
#include "save/kx_save_data.hpp"
#include "save/save_data_accessor.hpp"
#include "save/storage_accessor.hpp"
#include "title/title_fixture.hpp"
#include "title/title_gui_manager.hpp"

namespace kx::test {
namespace {

// Needs a live title screen, so the tests reach a notice's status before they use it.
CommunicationWindow& Notices() { return *TitleTest::Screen()->mCommunicationWindow; }

engine::UILabel& NoticeText() {
    return *engine::At(Notices().GetTagCommonWindow()->textList, CommunicationWindow::Text_Message);
}

void WriteLog(eSaveCommonProcess slot, std::u16string_view hero) {
    CKxSaveData log;
    log.Initialize();
    log.UserData.set_PlayerName(std::u16string(hero));
    ASSERT_TRUE(SaveDataAccessor::ForNormal::save(slot, log, nullptr));
}

// Replaces the slot's whole file with nine bytes: it still exists and can be opened, but it holds
// no save.
void Damage(eSaveCommonProcess slot) {
    const std::uint8_t junk[] = {'Z', 't', '4', 'e', 1, 2, 3, 4, 5};
    ASSERT_TRUE(engine::files::Replace(StorageAccessor::getBinaryFilenameFromSlot(slot), junk));
}

TEST_F(TitleTest, DamagedFilesAreWipedOneNoticeEachAndTheAutoSaveWithItsBackup) {
    ASSERT_TRUE(SaveDataAccessor::create());
    WriteLog(eSaveCommonProcess::Slot01, u"Corin");
    WriteLog(eSaveCommonProcess::Slot02, u"Tansy");
    WriteLog(eSaveCommonProcess::AutoSlot, u"Orvel");
    Damage(eSaveCommonProcess::Slot02);
    Damage(eSaveCommonProcess::AutoSlot);

    // The ids in the order shown: 65172 for the damaged log, then 65175 for the auto save. Slot01
    // is whole and adds none.
    std::vector<int> notices;
    for (int notice = 0; notice < 2; ++notice) {
        ASSERT_TRUE(ReachStatus(eTitleUIStatus::UpdateMsgSaveDataBroken)) << "notice " << notice;
        notices.push_back(NoticeText().messageId);
        game.Step(20);
        if (notice == 0) game.Screenshot("title_damaged_log");
        game.TapOn("Confirm/OK");
        // Both notices have the same status, so the first must be left before the loop waits for
        // that status again; otherwise its id could be read twice.
        game.Step(2);
    }
    EXPECT_EQ(notices, (std::vector{65172, 65175}));
    EXPECT_TRUE(ReachStatus(eTitleUIStatus::UpdateZoltLogo)) << "the logos follow";

    EXPECT_FALSE(SaveDataAccessor::ForNormal::exist(eSaveCommonProcess::Slot02));
    EXPECT_FALSE(SaveDataAccessor::ForNormal::exist(eSaveCommonProcess::AutoSlot));
    // Wiping empties the slot but leaves its file in place, so the file is found while exist says
    // that there is no log.
    EXPECT_TRUE(StorageAccessor::CheckFile(StorageAccessor::getBinaryFilenameFromSlot(eSaveCommonProcess::Slot02)));
    CKxSaveData first;
    ASSERT_TRUE(first.Load(eSaveCommonProcess::Slot01));
    EXPECT_EQ(first.UserData.PlayerName(), u"Corin");
}

TEST_F(TitleTest, AFileThatCannotBeReadCountsAsDamaged) {
    using File = iTitleUI::eSaveFile;
    ASSERT_TRUE(SaveDataAccessor::create());
    // Freshly created storage is not damaged, although no log has been written to Slot01 yet.
    EXPECT_FALSE(iTitleUI::IsBrokeSaveFile(File::System));
    EXPECT_FALSE(iTitleUI::IsBrokeSaveFile(File::Slot01));
    ASSERT_TRUE(engine::files::Remove(StorageAccessor::getBinaryFilenameFromSlot(eSaveCommonProcess::Slot02)));
    EXPECT_TRUE(iTitleUI::IsBrokeSaveFile(File::Slot02)) << "a missing file";
    EXPECT_TRUE(iTitleUI::IsBrokeSaveFile(File::Num)) << "a type without a file";
}

TEST_F(TitleTest, WithoutRoomForTheSavesTheTitleSaysSoWritesNothingAndQuits) {
    // One below the 500 KB that the notice asks for, and set before the first frame so that the
    // title's check sees it.
    engine::device::facts().freeStorageKb = 499;
    ASSERT_TRUE(ReachStatus(eTitleUIStatus::UpdateMsgSaveData));
    game.Step(20);
    game.Screenshot("title_storage_full");
    EXPECT_EQ(NoticeText().messageId, 65162);
    EXPECT_THAT(engine::ToUtf8(NoticeText().text()), testing::HasSubstr("500 KB"));
    game.TapOn("Confirm/OK");

    ASSERT_TRUE(game.StepUntil([] { return engine::device::IsQuitting(); }, 300));
    EXPECT_EQ(TitleGUIManager::Instance->ReturnCord, eTitleUIReturnCord::QUIT);
    // Quitting comes before the storage is created, so the folder has to be empty and not just
    // without logs.
    EXPECT_FALSE(SaveDataAccessor::is_created());
    EXPECT_TRUE(engine::files::List(engine::files::PersistentPath()).empty());
}

TEST_F(TitleTest, WhenTheSavesCannotBeMadeWithRoomForThemTheWarningNamesWhyAndTheGameQuits) {
    // A folder stands where the save file should go, and it has a child because a folder that is
    // not empty cannot be removed like a file. Free space is left alone, so creation is what
    // fails.
    std::filesystem::create_directories(engine::files::PersistentFolder() / "savedata0.bin" / "kept");
    bool noticed = false;
    EXPECT_TRUE(game.StepUntil(
        [&] {
            // Remembered over all frames, since a notice shown on the way would be gone by the
            // time the game quits.
            noticed = noticed || Status() == eTitleUIStatus::UpdateMsgSaveData;
            return engine::device::IsQuitting();
        },
        1200));
    EXPECT_FALSE(noticed) << "no word of free space";
    EXPECT_EQ(TitleGUIManager::Instance->ReturnCord, eTitleUIReturnCord::QUIT);
    const std::vector<std::string> warnings = engine::TakeWarnings();
    EXPECT_TRUE(std::ranges::any_of(warnings, [](const std::string& warning) {
        return warning.find("savedata0.bin") != std::string::npos;
    })) << fmt::format("{}", fmt::join(warnings, " | "));
}

}  // namespace
}  // namespace kx::test
