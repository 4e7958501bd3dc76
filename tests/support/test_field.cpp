#include "support/test_field.hpp"

#include "app/boot.hpp"
#include "title/title_ui.hpp"

namespace kx::test {

TestField::TestField(std::string mapName, int eventNo, std::initializer_list<std::string_view> sets)
    : TestEngine(sets) {
    BootGame();
    StartField(mapName, eventNo);
}

bool TestField::ResumeSavedJourney() {
    const auto status = [] {
        const auto screen = StateFlowBaseTemplate<iTitleUI, eTitleUIStatus>::Get();
        return screen ? screen->CurrentStatus() : eTitleUIStatus::None;
    };
    if (!StepUntil([&] { return status() == eTitleUIStatus::UpdateTitle; }, 1200)) return false;
    TapOn("TapHolder/TapToStart");
    if (!StepUntil([&] { return status() == eTitleUIStatus::UpdateTopMenu; }, 300)) return false;
    Step(10);
    TapOn("Menu/AutoSave");
    Step(40);
    TapOn("Left");
    return true;
}

}  // namespace kx::test
