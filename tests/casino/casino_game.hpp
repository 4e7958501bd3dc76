#pragma once

#include <gtest/gtest.h>

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "casino/casino.hpp"
#include "casino/scripted_random.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_widget.hpp"
#include "save/kx_save_data.hpp"
#include "script/script_func.hpp"
#include "support/test_field.hpp"

namespace kx::test {

/// Where the first widget on or under the object is drawn, in its screen's world: its own rectangle through the
/// object's turns and scales.
inline Rect DrawnRect(const engine::Object& object) {
    const auto widget = object.GetInTree<engine::UIWidget>();
    if (!widget) return {};
    const Rect local = widget->localRect();
    const Vec3 a = widget->object().ToWorld({local.x, local.y, 0.0f});
    const Vec3 b = widget->object().ToWorld({local.xMax(), local.yMax(), 0.0f});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

/// The window's shape, set before the test town is built.
struct ScreenShape {
    explicit ScreenShape(std::pair<int, int> size) { engine::screen::SetSize(size.first, size.second); }
};

/// The three shapes that players bring: the layout's own, a tall phone and a landscape window.
inline constexpr std::pair<int, int> kScreenShapes[] = {{640, 960}, {720, 1280}, {1280, 720}};

/// Whether the rectangle, in the world, lies whole in the camera's picture.
inline bool InPicture(const engine::Camera& camera, Rect rect) {
    for (const Vec2 corner : {Vec2{rect.x, rect.y}, Vec2{rect.xMax(), rect.yMax()}}) {
        const Vec3 seen = camera.WorldToViewportPoint({corner.x, corner.y, 0.0f});
        if (seen.x < -0.001f || seen.x > 1.001f || seen.y < -0.001f || seen.y > 1.001f) return false;
    }
    return true;
}

/// One of the casino's games in the test town, opened by an event of its own with a scripted source of chance.
class CasinoGame : public testing::Test {
protected:
    static constexpr int kAfterTheGame = 62;  // the short flag that the test town's event sets once the game is over

    /// Gives the player `coins` and runs the game's event `program`.
    void StartGame(int program, int coins) {
        kx_main::SaveData().CasinoData.set_Coin(coins);
        kxCScene& scene = *kx_main::GetActiveScene();
        ASSERT_GT(ScriptFunc::RunEvent(program, scene), 0);
        kx_main::SetMainCtrlMode(CM::CM_EVENT);
    }
    /// The close button, or the back key, until the event has ended the game and the party walks again.
    void Leave(bool byBackKey = false) {
        if (byBackKey) {
            field.Play("back");
        } else {
            field.TapOn("Close");
        }
        ASSERT_TRUE(field.StepUntil([] { return kx_main::SaveData().GetShortFlag(kAfterTheGame) == 1; }, 600));
        EXPECT_EQ(kx_main::MainLoopMode(), LM::LM_WALK);
    }
    /// On the notice of too few coins, brought up while a finger is down: holding it or letting it go leaves the
    /// game open, and only a touch that begins on the notice closes it and ends the game.
    void OnlyAFreshTouchLeavesTheNotice() {
        field.Step(30);
        EXPECT_FALSE(casino::Close()) << "the finger down from before the notice";
        field.Play("release");
        field.Step(5);
        EXPECT_FALSE(casino::Close());
        field.Play("tap 320 500");
        EXPECT_TRUE(casino::Close());
        ASSERT_TRUE(field.StepUntil([] { return kx_main::SaveData().GetShortFlag(kAfterTheGame) == 1; }, 600));
    }
    static int Saved() { return kx_main::SaveData().CasinoData.Coin(); }

    TestField field{"m01", 0, {"casino_loop"}};
    ScriptedRandom* random = new ScriptedRandom;
    PinnedRandom pinned{random};
};

}  // namespace kx::test
