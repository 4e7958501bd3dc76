#include "title/ending_save.hpp"
#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/main_draw_info.hpp"
#include "engine/render/camera.hpp"
#include "facility/church_pray_window.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_gui_manager.hpp"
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

}  // namespace
}  // namespace kx::test
