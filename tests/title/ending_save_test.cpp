#include "title/ending_save.hpp"
#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_camera.hpp"
#include "facility/church_pray_window.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "save/kx_save_data.hpp"
#include "save/save_data_accessor.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "ui/message/message_window_control.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx::test {
namespace {

Link<EndingSaveUI> Screen() { return StateFlowBaseTemplate<EndingSaveUI, eEndingSaveUIStatus>::Get(); }

/// After the ending the legacy menu's key function opens the screen over a hidden field: the church's window of logs
/// is made and the church asks where to keep the tale.
TEST(EndingSave, OpensTheChurchsLogsOverTheHiddenFieldAndAsksWhereToKeepTheTale) {
    TestField field{"m01"};
    EXPECT_EQ(EndingSave::EndingSaveKey(0, 0), 0);
    EXPECT_EQ(EndingSave::Step(), EndingSave::EndingSaveStep::Update);
    ASSERT_NE(Screen(), nullptr) << "made at once from its stored object";
    ASSERT_TRUE(field.StepUntil(
        [] {
            EXPECT_EQ(EndingSave::EndingSaveKey(0, 0), 0);
            return Screen() && Screen()->CurrentStatus() == eEndingSaveUIStatus::UpdtSelectData;
        },
        120));
    field.Step(10);
    EXPECT_TRUE(Screen()->prayWindow->IsCreateWindow);
    EXPECT_TRUE(kx_main::GetMainDrawInfo().CheckBit(MAIN_DRAW_INFO::MAIN_ALLDRAWOFF));
    EXPECT_FALSE(App::cameraManager->GetStageCamera(CameraID::MAIN)->object().active());
    EXPECT_EQ(FieldGUIManager::Get()->hideRequestTop(), FieldGUIManager::HideRequestPatturn::HideAll);
    const auto words = MessageWindowManager::Instance()->Controller();
    EXPECT_TRUE(words->IsOpened());
    EXPECT_NE(words->GetText().find(u"The tale is told."), std::u16string::npos);
    EXPECT_EQ(EndingSave::Step(), EndingSave::EndingSaveStep::Update) << "it waits for a log to be chosen";

    // The field menu's close button, which the screen borrows, leaves without keeping the tale.
    const Link<FieldCharacterTab> tabs = FieldCharacterTab::Get();
    ASSERT_TRUE(tabs && tabs->closeBtn && tabs->closeBtn->IsCreateWindow);
    field.TapOn("Close_Btn(Clone)/Close");
    ASSERT_TRUE(field.StepUntil([] { return !Screen(); }, 60)) << "the screen goes";
    EXPECT_FALSE(tabs->closeBtn->IsCreateWindow);
}

/// The window of logs cannot be read: the screen ends unsaved, with the file reported, and the key function goes on.
TEST(EndingSave, AWindowOfLogsThatCannotBeReadEndsTheScreenUnsaved) {
    TestField field{"m01"};
    field.WriteFile("Ux/Church/ChurchPray.stage3d", "not a bundle");
    int done = 0;
    ASSERT_TRUE(field.StepUntil([&done] { return (done = EndingSave::EndingSaveKey(0, 0)) != 0; }, 120));
    EXPECT_FALSE(Screen());
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr("Ux/Church/ChurchPray.stage3d"));
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    EXPECT_FALSE(kx_main::SaveData().Scenario.GetBitFlag(EndingSaveUI::kWrittenFlag));
}

/// Over the field as the ending leaves it, faded out: a log chosen, the question before writing answered yes, the
/// jingle, the write and the church's word; the screen goes, the key function answers that it is done, and the log
/// holds the game.
TEST(EndingSave, KeepsTheTaleInTheChosenLogAndEnds) {
    TestField field{"m01"};
    mloop::GetMainScene().FadeOut(0, 0.0f, 0.0f, 0.0f, false);
    field.Step(2);
    ASSERT_TRUE(engine::UICamera::IsFadeBlockInput());
    int done = 0;
    const auto key = [&done] {
        if (!done) done = EndingSave::EndingSaveKey(0, 0);
    };
    const auto at = [&](eEndingSaveUIStatus status) {
        return field.StepUntil(
            [&] {
                key();
                return Screen() && Screen()->CurrentStatus() == status;
            },
            600);
    };
    key();
    ASSERT_TRUE(at(eEndingSaveUIStatus::UpdtSelectData));
    field.Step(10);
    field.TapOn("list02_pos/save_data02/btn_02/Touch");
    ASSERT_TRUE(at(eEndingSaveUIStatus::UpdtCheckOverWriting)) << "the question before writing";
    field.Step(20);
    field.TapOn("Left");
    ASSERT_TRUE(at(eEndingSaveUIStatus::UpdtWrote)) << "the jingle and the write";
    field.Step(20);
    field.TapOn("MessageWindow(Clone)");
    ASSERT_TRUE(field.StepUntil(
        [&] {
            key();
            return done != 0;
        },
        300))
        << "the key function ends once the screen has gone";
    EXPECT_FALSE(Screen());
    EXPECT_FALSE(engine::UICamera::IsFadeBlockInput());
    EXPECT_EQ(EndingSave::Step(), EndingSave::EndingSaveStep::Init);
    EXPECT_TRUE(SaveDataAccessor::ForNormal::exist(eSaveCommonProcess{1})) << "the second log";
}

}  // namespace
}  // namespace kx::test
