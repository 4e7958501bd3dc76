#pragma once

#include "app/field/kx_main_save.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "menu/field/field_top_menu.hpp"
#include "menu/field/strategy/strategy_top.hpp"
#include "record/record_of_battle_ui.hpp"
#include "support/strategy_page.hpp"
#include "support/test_field.hpp"

namespace kx::test {

// The record of battle over the sample's town, opened from the strategy page by touch, as a player opens it.
struct RecordScreen : testing::Test {
    using UIStatus = RecordOfBattleUI::Status;

    RecordScreen() { field.Step(10); }

    // Menu, Strategy, Battle record, and the record page settled.
    void OpenRecordPage() {
        ASSERT_NO_FATAL_FAILURE(OpenStrategyPage(field));
        field.TapOn("StrategyTop_4ver(Clone)/Btn5");
        ASSERT_TRUE(field.StepUntil([] { return Screen() && Screen()->CurrentStatus() == UIStatus::UpdateTop; }, 60));
        field.Step(20);
    }

    // Until the screen is on `page` and that page's controller, which `ctrl` gives, in `status`.
    template <class Ctrl>
    bool WaitForPage(UIStatus page, const Ctrl* (RecordOfBattleUI::*ctrl)() const, typename Ctrl::Status status,
                     int frames) {
        return field.StepUntil(
            [=] {
                const auto screen = Screen();
                const Ctrl* const controller = screen ? (screen.get()->*ctrl)() : nullptr;
                return screen && screen->CurrentStatus() == page && controller && controller->CurrentStatus() == status;
            },
            frames);
    }

    static Link<RecordOfBattleUI> Screen() { return RecordOfBattleUI::Get(); }
    // What the label at `path` shows; "?" without one.
    static std::u16string LabelText(std::string_view path) {
        const auto object = engine::scene::Find(path);
        const auto label = object ? object->Get<engine::UILabel>() : nullptr;
        return label ? label->processedText() : u"?";
    }
    static bool Locks0() { return engine::UICamera::GetLockCount() == 0; }

    TestField field{"m01"};
    CKxSaveData& save = kx_main::SaveData();
};

}  // namespace kx::test
