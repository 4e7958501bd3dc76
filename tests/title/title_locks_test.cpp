#include "engine/scene/scene.hpp"
#include "engine/ui/ui_camera.hpp"
#include "title/title_fixture.hpp"
#include "title/writing_of_adventure_window.hpp"

namespace kx::test {
namespace {

using engine::UICamera;

std::string LockOwners() {
    std::string owners;
    for (const auto& holder : UICamera::LockHolders()) owners += holder.Describe() + "; ";
    return owners;
}

using Window = iTitleWritingOfAdventureWindow;

// The adventure logs' window: each press holds input until its choice is dealt with, and a tap that reaches the
// window as it slides out is no choice. Either, left holding, would leave a title that nothing answers.
class LogWindowLocks : public TitleTest {
protected:
    /// Opens the logs from the top menu, presses `first` on them, and `late` once the window has begun to leave.
    void PressAndWait(void (Window::*first)(), void (Window::*late)()) {
        ReachTopMenu();
        game.TapOn("Menu/Continue");
        ASSERT_TRUE(ReachStatus(eTitleUIStatus::UpdateAdventure));
        game.Step(30);
        const Link<Window> window = engine::scene::Find("Adventure")->Get<Window>();
        ((*window).*first)();
        game.Step(3);
        if (late) {
            ASSERT_FALSE(window->IsOpen());
            ((*window).*late)();
        }
        game.Step(60);
    }
};

TEST_F(LogWindowLocks, ALateTapOnALogAsTheWindowLeavesForANewAdventureHoldsNothing) {
    PressAndWait(&Window::PressCreateAdventureBtn, &Window::Press03Btn);
    EXPECT_EQ(UICamera::GetLockCount(), 0) << LockOwners();
}

TEST_F(LogWindowLocks, TheDeleteListThatKeepsTheWindowOpenAnswersTouches) {
    PressAndWait(&Window::PressDeleteAdventureBtn, nullptr);
    EXPECT_EQ(UICamera::GetLockCount(), 0) << LockOwners();
}

}  // namespace
}  // namespace kx::test
