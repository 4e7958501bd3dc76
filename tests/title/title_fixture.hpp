#pragma once

#include "app/mloop.hpp"
#include "support/test_game.hpp"
#include "title/title_ui.hpp"

namespace kx::test {

/// The booted game in its title loop, with helpers to reach the title's statuses by real input.
class TitleTest : public ::testing::Test {
public:
    static Link<iTitleUI> Screen() { return StateFlowBaseTemplate<iTitleUI, eTitleUIStatus>::Get(); }

protected:
    TitleTest() : game({}, KXLOOP::TITLE) {}
    /// With sets of tests/content laid over the data.
    explicit TitleTest(std::initializer_list<std::string_view> sets) : game(sets, KXLOOP::TITLE) {}

    static eTitleUIStatus Status() { return Screen() ? Screen()->CurrentStatus() : eTitleUIStatus::None; }
    bool ReachStatus(eTitleUIStatus status, int frames = 1200) {
        return game.StepUntil([&] { return Status() == status; }, frames);
    }
    /// From the start to the top menu, by a tap on the title.
    void ReachTopMenu() {
        ASSERT_TRUE(ReachStatus(eTitleUIStatus::UpdateTitle));
        game.TapOn("TapHolder/TapToStart");
        ASSERT_TRUE(ReachStatus(eTitleUIStatus::UpdateTopMenu));
        game.Step(10);
    }

    TestGame game;
};

}  // namespace kx::test
