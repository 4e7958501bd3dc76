/*
 * Takes windows through their whole life: load, create, slide in, be tapped, close and give back
 * what they took. Loading needs frames, so Create steps until a window reports that it is loaded
 * before it starts it. The cases then watch what a window shares with the rest of the program,
 * namely the input lock count, the number of scene objects, the held resource files and the main
 * camera, and expect each of them back as it was.
 */
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "support/errors.hpp"
#include "ui/framework/captured_bg_ux.hpp"
#include "ui/framework/common_windows.hpp"
#include "ui/framework/facility_button_windows.hpp"
#include "ui/framework/ux_resident_resource.hpp"
#include "ui/ui_fixture.hpp"

namespace kx::test {
namespace {

using engine::UICamera;

constexpr std::string_view kPack = "Ux/Example/Pack";

class Windows : public UiTest {
protected:
    Windows() { kx_menu::KXCommandLoad(nullptr, 0, 0, 0); }

    // An ASSERT in here ends only this helper, and the calling test runs on.
    void Create(GUIDelayWindow& window) {
        window.Load();
        ASSERT_TRUE(test.StepUntil([&] { return window.IsLoaded(); }));
        window.CreateStart();
    }

    // Initialised after the UiTest constructor has loaded the scene, and before the body of
    // Windows() runs.
    Link<GUIDelayWindow> pack = Find<GUIDelayWindow>("Pack");
};

TEST_F(Windows, OneAuthoredAsDataSlidesInTakesATapAndGoes) {
    const int objects = engine::scene::ObjectCount();
    Create(*pack);
    EXPECT_EQ(Find<engine::UILabel>("Yes/Label")->text(), u"Yes");
    // One second is fifteen frames, so after ten the window is still sliding, and the tap below
    // has to be swallowed by the lock.
    Find<engine::UITweener>("Pack(Clone)")->duration = 1.0f;
    pack->MoveWindow(true);
    test.Step(10);
    EXPECT_EQ(UICamera::GetLockCount(), 1);
    test.TapOn("Yes");
    EXPECT_EQ(Probe::Take(), "");
    test.Step(5);
    EXPECT_EQ(UICamera::GetLockCount(), 0);
    EXPECT_EQ(pack->windowInstance->localPosition(), Vec3());

    test.TapOn("Yes");
    test.TapOn("No");
    EXPECT_EQ(Probe::Take(), "Root:Accept");
    test.Press(test.Locate("No"));
    test.Screenshot("example_window");
    test.Step(3);
    EXPECT_EQ(Probe::Take(), "Root:Refuse");

    pack->MoveWindowAndDestroy();
    // Fifteen frames for the slide out and two for what follows it. Then nothing may be left: no
    // object, no held file, no lock.
    test.Step(17);
    EXPECT_EQ(Probe::Take(), "Root:Closed");
    EXPECT_EQ(engine::scene::ObjectCount(), objects);
    EXPECT_FALSE(UxResource::Instance->IsExistFile(kPack));
    EXPECT_EQ(UICamera::GetLockCount(), 0);
}

TEST_F(Windows, OneOpenedAgainIsNotDisposedByItsLastInstance) {
    Create(*pack);
    // The old instance is still waiting to be destroyed when the window is loaded again. The new
    // one is created either at once, ahead of that, or three frames later; in both cases the old
    // one's end must not take the prefab or the messages that the new one uses.
    for (const bool atOnce : {true, false}) {
        pack->DestroyWindow(GUIDelayWindow::DelayNextFrame);
        pack->Load();
        test.Step(atOnce ? 0 : 3);
        ASSERT_TRUE(pack->IsLoaded());
        pack->CreateStart();
        test.Step(3);
        EXPECT_TRUE(pack->windowPrefabTag && pack->LabelMsgDic());
    }
}

TEST_F(Windows, APlainWindowCreatesItselfOrGivesUpOnAMissingBundle) {
    const auto add = [&](std::string path) {
        const auto window = engine::Object::Create("Plain", root)->Add<GUIWindow>();
        window->windowPrefabFilename = path;
        window->UpdateRealWindowPrefabFilename();
        return window;
    };
    const auto good = add("Common/Title_screen"), bad = add("Example/Nowhere");
    // Nobody calls Load or CreateStart here: the window does both by itself as frames pass.
    test.Step(5);
    EXPECT_TRUE(good->IsCreateWindow);
    EXPECT_TRUE(bad->IsLoadFailed());
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr("Nowhere"));
}

TEST_F(Windows, ACloseButtonShowsForOneFrameAndLocksUntilItIsClosed) {
    const auto buttons = Find<iBackCloseBtnWindow>("Buttons");
    Create(*buttons);
    // The second visit shows that closing resets everything: the window opens again, and the
    // earlier press is not reported.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_TRUE(buttons->Open());
        EXPECT_FALSE(buttons->Open());
        ASSERT_TRUE(test.StepUntil([&] { return !buttons->IsMove(); }));
        test.TapOn("Close");
        EXPECT_TRUE(buttons->IsPressCloseBtn());
        test.Step();
        EXPECT_FALSE(buttons->IsPressCloseBtn());
        EXPECT_EQ(UICamera::GetLockCount(), 1);
        EXPECT_TRUE(buttons->Close());
        // Checked without a step between, so Close has to release the lock itself and not leave it
        // to a later frame.
        EXPECT_EQ(UICamera::GetLockCount(), 0);
    }
}

TEST_F(Windows, TheResidentSetLoadsWholeAndIsGivenBack) {
    ASSERT_TRUE(test.Finish(UxResidentResource::Load()));
    EXPECT_TRUE(UxResidentResource::IsLoaded);
    int loaded = 0;
    for (const auto paths : {UxResidentResource::ShareTextureList, UxResidentResource::ShareFontList,
                             UxResidentResource::ShareUIFontList, UxResidentResource::PrefabFileList}) {
        for (const auto path : paths) loaded += bool(UxResource::Instance->GetPrefabResource(path));
    }
    // The total over the four lists; an entry that fails to load makes it smaller, and a change to
    // the lists changes it.
    EXPECT_EQ(loaded, 40);
    UxResidentResource::Unload();
    EXPECT_FALSE(UxResource::Instance->IsExistFile("Ux/FontX32_JPN_Font"));
}

TEST_F(Windows, TheResidentLoadNamesABundleThatItCannotHave) {
    // An empty file in the place of one bundle. The load still has to come to an end, but without
    // claiming success.
    test.WriteFile("Ux/Common/Money.stage3d", "");
    ASSERT_TRUE(test.Finish(UxResidentResource::Load()));
    EXPECT_FALSE(UxResidentResource::IsLoaded);
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr("Ux/Common/Money: the resident"));
}

TEST_F(Windows, ACapturedStillStaysAndTheCameraIsAlwaysGivenBack) {
    UxResource::Instance->LoadByResource("Ux/Common/CapturedBGUx");
    const auto capture = CapturedBgUx::CreateInstance(nullptr, "CapturedBg");
    const auto camera = engine::Camera::Main();
    camera->backgroundColor = {0, 0, 1};
    capture->Enable();
    for (int frame = 0; frame < 3; ++frame) test.Screenshot("captured");
    EXPECT_FALSE(camera->enabled());
    // The camera is off and the picture is a still, so the new red must not show. The byte read
    // below is the blue of the pixel at the layout's centre.
    camera->backgroundColor = {1, 0, 0};
    test.Screenshot("captured");
    EXPECT_EQ(engine::screen::ReadPixels().at(4 * (640 * 480 + 320) + 2), 255);

    // Closes the capture at different stages, even before a single frame has passed. Each time the
    // camera must be on again and draw to no texture.
    for (const int framesBefore : {5, 0, 1, 2}) {
        capture->Enable(camera, true);
        test.Step(framesBefore);
        capture->CloseWait(2);
        capture->Disable();
        test.Step(8);
        EXPECT_TRUE(camera->enabled() && !camera->targetTexture && !capture->Visible()) << framesBefore;
    }
}

}  // namespace
}  // namespace kx::test
