/*
 * Starts the booted game on a field map and plays it by script to where a test can take over.
 * Waits are bounded in frames, since scenes and screens take their own time to come.
 */
#include "support/test_field.hpp"

#include "app/boot.hpp"
#include "battle/core/kx_battle.hpp"
#include "title/title_ui.hpp"

namespace kx::test {

TestField::TestField(std::string mapName, int eventNo, std::initializer_list<std::string_view> sets)
    : TestEngine(sets) {
    BootGame();
    StartField(mapName, eventNo);
}

void TestField::UntilTheHeroIsFree(std::string_view mapName) {
    Step(10);
    if (mapName == "m01i01")
        Play(
            "until control == 2 300\nwait 40\nrepeat 3\ntap 320 500\nwait 30\nend\ntap-on Left\n"
            "repeat 3\nwait 30\ntap 320 500\nend\nuntil event == -1 100\n");
    if (mapName == "d02") Play("until event == 100 60\nwait 40\ntap 320 500\n");
    Play("until control == 1 300\nwait 30\n");
    // Set last, when the hero can already walk, so that the distance to the next encounter is out
    // of a test's reach.
    kx_battle::EncountMonsters().NextEncountDistance = 1e9f;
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
    // Nothing is awaited after this tap: true means that the taps were sent, not that the field
    // runs again.
    TapOn("Left");
    return true;
}

}  // namespace kx::test
