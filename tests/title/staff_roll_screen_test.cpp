#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_panel.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "support/test_game.hpp"
#include "title/movie/cmovie.hpp"
#include "title/staff_roll_ui.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ux_resource.hpp"

namespace kx::test {
namespace {

constexpr std::string_view kScreen = "Ux/Field/Ending/StaffRollUI";

Link<StaffRollUI> Roll() { return StateFlowBaseTemplate<StaffRollUI, StaffRollStatus>::Get(); }

/// The screen as the field's display makes it, waiting for its movie.
void OpenRoll(TestGame& game, Link<engine::Object>& root) {
    AppCameraManager::SetEnable(App::cameraManager->menuBgCamera.get(), true);  // as the field's display does
    UxResource::Instance->Load(kScreen);
    ASSERT_TRUE(game.StepUntil([] { return UxResource::Instance->IsLoaded(kScreen); }));
    root = engine::Object::Create("Root");
    root->SetLayerOfTree(engine::LayerByName("GUI BG"));
    ASSERT_NE(GUIUtility::CreatePrefabUI(root.get(), kScreen, "GUI BG"), nullptr);
    ASSERT_TRUE(game.StepUntil([] { return Roll() && Roll()->CurrentStatus() == StaffRollStatus::WaitPlayStart; }));
}

/// The roll over the ending movie.
TEST(StaffRollScreen, FadesItsScreensThenScrollsAndEndsWithTheMovie) {
    TestGame game;
    Link<engine::Object> root;
    ASSERT_NO_FATAL_FAILURE(OpenRoll(game, root));
    ASSERT_EQ(Roll()->Data()->FadeDataNum(), 2);

    CMovie movie;
    movie.Init("ENDING.pss", 0, 1);
    std::vector<StaffRollStatus> seen;
    int shots = 0;
    while (movie.Step() != 0) {
        game.Step();
        const StaffRollStatus status = Roll() ? Roll()->CurrentStatus() : StaffRollStatus::None;
        if (seen.empty() || seen.back() != status) seen.push_back(status);
        if (status == StaffRollStatus::PlayFade && shots == 0 && movie.GetNowTime() > 9.0) {
            game.Screenshot("staff_roll_fade");
            ++shots;
        }
        if (status == StaffRollStatus::PlayScroll && shots == 1 && movie.GetNowTime() > 24.0) {
            game.Screenshot("staff_roll_scroll");
            ++shots;
        }
    }
    EXPECT_NE(std::ranges::find(seen, StaffRollStatus::PlayFade), seen.end());
    EXPECT_NE(std::ranges::find(seen, StaffRollStatus::PlayScroll), seen.end());
    EXPECT_GT(Roll()->ScrollEndPage(), 0);

    movie.Dispose();
    game.Step(2);
    EXPECT_EQ(Roll(), nullptr) << "disposing the movie quits the roll";
}

/// The roll's window cannot be read: the screen goes at once, with the file reported, rather than stay blank over the
/// movie with the back key held.
TEST(StaffRollScreen, AWindowThatCannotBeReadEndsTheRoll) {
    TestGame game;
    game.WriteFile("Ux/Ending/StaffRollWindow.stage3d", "not a bundle");
    AppCameraManager::SetEnable(App::cameraManager->menuBgCamera.get(), true);
    UxResource::Instance->Load(kScreen);
    ASSERT_TRUE(game.StepUntil([] { return UxResource::Instance->IsLoaded(kScreen); }));
    const Link<engine::Object> root = engine::Object::Create("Root");
    root->SetLayerOfTree(engine::LayerByName("GUI BG"));
    ASSERT_NE(GUIUtility::CreatePrefabUI(root.get(), kScreen, "GUI BG"), nullptr);
    ASSERT_TRUE(game.StepUntil([] { return !Roll(); }, 60));
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr("Ux/Ending/StaffRollWindow.stage3d"));
}

/// A movie's caption file may name any length: the lines are placed once, however far apart that puts them.
TEST(StaffRollScreen, AVeryLongRollIsStillPlacedAndPlayed) {
    TestGame game;
    Link<engine::Object> root;
    ASSERT_NO_FATAL_FAILURE(OpenRoll(game, root));
    StaffRollUI::StartStaffRoll(400'000'000, nullptr);
    ASSERT_TRUE(game.StepUntil([] { return Roll()->CurrentStatus() == StaffRollStatus::PlayFade; }, 10));
    EXPECT_GE(Roll()->ScrollEndPage(), 1);
    StaffRollUI::QuitStaffRoll();
    game.Step(2);
    EXPECT_EQ(Roll(), nullptr);
}

/// Whether a running camera draws the object's layer.
bool Drawn(const engine::Object& object) {
    return std::ranges::any_of(engine::Camera::All(), [&](const Link<engine::Camera>& camera) {
        return camera->enabled() && camera->object().activeInScene() &&
               (camera->cullingMask & engine::MaskOf(object.layer)) != 0;
    });
}

/// The map screen shows the shared menu background behind it and gives its camera back when it closes: the roll that
/// the ending opens later on the same camera is drawn over the movie, not played out unseen, at every shape.
TEST(StaffRollScreen, IsDrawnAfterTheMapHasShownTheMenuBackground) {
    for (const auto [width, height] : {std::pair{640, 960}, std::pair{720, 1280}, std::pair{1280, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        engine::screen::SetSize(width, height);
        TestField field{"m01"};
        field.Play(
            "until minimap == 6 300\ntap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 13 200\nwait 10\n"
            "tap-on Close_Btn(Clone)/Close\nuntil map_window == 0 300\nuntil control == 1 60");
        ASSERT_TRUE(FieldGUIManager::Get());
        FieldGUIManager::Get()->OpenStaffRoll();
        ASSERT_TRUE(
            field.StepUntil([] { return Roll() && Roll()->CurrentStatus() == StaffRollStatus::WaitPlayStart; }));
        const Link<engine::Object> window = Roll()->object().FindInTree("Window");
        ASSERT_TRUE(window);
        EXPECT_EQ(window->layer, engine::LayerByName("GUI BG"));
        EXPECT_TRUE(Drawn(*window));
        StaffRollUI::QuitStaffRoll();
        field.Step(2);
        EXPECT_EQ(Roll(), nullptr);
    }
    engine::screen::SetSize(640, 960);
}

/// On a screen taller than the movie's picture, which stands across its width between dark bands, the scrolling names
/// are cut off at the picture's edges, and not drawn over the bands.
TEST(StaffRollScreen, ScrollsOnlyOverTheMoviesPicture) {
    for (const auto [width, height] : {std::pair{720, 1280}, std::pair{720, 1600}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        engine::screen::SetSize(width, height);
        TestGame game;
        Link<engine::Object> root;
        ASSERT_NO_FATAL_FAILURE(OpenRoll(game, root));
        CMovie movie;
        movie.Init("ENDING.pss", 0, 1);
        const Link<engine::Object> scroll = Roll()->object().FindInTree("ScrollA");
        ASSERT_TRUE(scroll);
        while (movie.Step() != 0 && scroll->Children().empty()) game.Step();
        ASSERT_FALSE(scroll->Children().empty());
        const auto clip = engine::UIPanel::ClipOf(*scroll->Children().front());
        ASSERT_TRUE(clip);
        const engine::Camera& camera = *App::cameraManager->menuBgCamera;
        const float bottom = camera.WorldToScreenPoint({0.0f, clip->y, 0.0f}).y;
        const float top = camera.WorldToScreenPoint({0.0f, clip->yMax(), 0.0f}).y;
        const float band = (height - width * 1.5f) * 0.5f;
        EXPECT_NEAR(bottom, band, 1.0f);
        EXPECT_NEAR(top, height - band, 1.0f);
        movie.Dispose();
        game.Step(2);
    }
    engine::screen::SetSize(640, 960);
}

}  // namespace
}  // namespace kx::test
