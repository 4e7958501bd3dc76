/*
 * Tests components from the interface scenes: a lister of object trees, text and byte conversion,
 * a font switch, a camera picture shown in a widget, a sprite maker, a radio button control and a
 * language button. Several of these are handed no references and look their partners up by object
 * name, so the tests rebuild the named tree first and add the component after it. Input is then
 * given as mouse buttons, clicks or request flags, and a frame is stepped before the result is
 * read.
 */
#include "debug/scenes/interface_test_scenes.hpp"

#include "engine/host/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_font.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_localize_params.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_texture.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"
#include "text/lang/lang_func.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/framework/ui_radio_button.hpp"

namespace kx {
namespace {

TEST(PrefabAnalyze, ListsEveryDescendantBeforeItsChildren) {
    engine::RegisterClass<PrefabAnalyze>("PrefabAnalyze");
    const auto root = engine::Object::Create("root");
    const auto a = engine::Object::Create("a", root.get());
    engine::Object::Create("a1", a.get());
    engine::Object::Create("b", root.get());
    const auto scan = root->Add<PrefabAnalyze>();
    // Each line gives the number of direct children and then the name: "a" has one child, "a1" and
    // "b" have none. The root itself is not listed.
    EXPECT_THAT(scan->AnalyzeChildGameObject(*root), testing::ElementsAre("=>:1:a", "=>:0:a1", "=>:0:b"));
    EXPECT_THAT(scan->AnalyzeChildGameObject(*a->child(0)), testing::IsEmpty());
    root->DestroyNow();
}

TEST(TestMark, TheMarksBytesTakenAsCharactersAreFiveUnits) {
    // Five characters of three UTF-8 bytes each make 15.
    EXPECT_EQ(TestMarkData::OutputStringToBin("テストです").size(), 15u);
    EXPECT_EQ(TestMarkData::OutputBinToString(TestMarkData::strBytesData)[1], "テスト");
    EXPECT_EQ(TestMarkData::OutputBinToString(TestMarkData::strMarkRArrow)[1], TestMarkDefine::MarkRArrow);
    // Each of the three bytes becomes a 16-bit unit of its own, and the space at either end brings
    // the length to five.
    EXPECT_EQ(TestMarkDefine::MarkR, std::u16string(u"\u0020\u00E2\u0096\u00B6\u0020"));
}

TEST(FontReplaceTest, TheSecondaryButtonSwitchesTheReplacementAndTheEndPutsTheFontBack) {
    test::TestEngine test;
    engine::RegisterClass<FontReplaceTest>("FontReplaceTest");
    // The component is given no label, so these names and this nesting are what lead it there. The
    // innermost call runs first, which creates Camera, then Anchor, then Panel.
    const auto root = engine::Object::Create("UI Root (2D)");
    const auto panel = engine::Object::Create(
        "Panel", engine::Object::Create("Anchor", engine::Object::Create("Camera", root.get()).get()).get());
    const auto label = engine::Object::Create("Label", panel.get())->Add<engine::UILabel>();
    const auto base = engine::Object::Create("base")->Add<engine::UIFont>();
    const auto other = engine::Object::Create("other")->Add<engine::UIFont>();
    label->font = base;
    const auto screen = engine::Object::Create("replacer")->Add<FontReplaceTest>();
    screen->_replaceFont = other;
    test.Step();
    // The number of presses is odd, so the replacement is still on when the component is destroyed
    // and the check after that has something to undo.
    for (const bool replaced : {true, false, true}) {
        engine::input::SetMouseButton(1, true);
        // One frame down and one frame up, so that each pass counts as a single press.
        test.Step();
        engine::input::SetMouseButton(1, false);
        test.Step();
        EXPECT_EQ(base->replacement, replaced ? other : engine::Link<engine::UIFont>());
    }
    screen->object().DestroyNow();
    EXPECT_FALSE(base->replacement);
    root->DestroyNow();
    base->object().DestroyNow();
    other->object().DestroyNow();
}

TEST(CapturedWidgetTest, RendersTheCameraOnceAndTheWidgetKeepsThePicture) {
    test::TestEngine test;
    engine::RegisterClass<CapturedWidgetTest>("CapturedWidgetTest");
    const auto scene = engine::Object::Create("GameObject");
    const auto cameraObject = engine::Object::Create("Main Camera", scene.get());
    const auto camera = cameraObject->Add<engine::Camera>();
    // Switched off beforehand, so that finding it on after the first frame proves the capture did
    // it.
    camera->set_enabled(false);
    // Both objects belong to the tree the component looks through; the error expected at the end
    // names the path to Cube.
    for (const char* name : {"Cube", "Sphere"})
        engine::Object::Create(name, cameraObject.get())->Add<engine::MeshRenderer>();
    const auto widget =
        engine::Object::Create("CapturedTexture", engine::Object::Create("Panel").get())->Add<engine::UITexture>();
    const auto capture = engine::Object::Create("capture")->Add<CapturedWidgetTest>();
    EXPECT_FALSE(widget->enabled()) << "hidden until it has a picture";
    EXPECT_EQ(capture->_step, CapturedWidgetTest::Step::Prepare);

    // The first frame makes the texture, gives it to both camera and widget, and switches the two
    // on. The picture is drawn before the next step puts the camera away.
    test.Step();
    EXPECT_EQ(capture->_step, CapturedWidgetTest::Step::Capture);
    ASSERT_TRUE(widget->texture);
    EXPECT_EQ(camera->targetTexture, widget->texture);
    EXPECT_TRUE(camera->enabled() && widget->enabled());
    test.Step();
    EXPECT_EQ(capture->_step, CapturedWidgetTest::Step::Idle);
    // With the target released and the camera's object inactive, nothing draws over the picture
    // any more.
    EXPECT_FALSE(camera->targetTexture);
    EXPECT_FALSE(cameraObject->active());
    const auto picture = widget->texture;
    // Further frames must neither replace the texture nor hide the widget.
    test.Step(3);
    EXPECT_EQ(widget->texture, picture);
    EXPECT_TRUE(widget->enabled());
    capture->object().DestroyNow();
    widget->object().parent()->DestroyNow();
    scene->DestroyNow();

    // With the tree gone, adding the component reports the first path it cannot find. The message
    // is taken from the error text, not caught as an exception.
    const auto alone = engine::Object::Create("alone");
    alone->Add<CapturedWidgetTest>();
    EXPECT_THAT(test::TakeErrorText(), testing::HasSubstr("no object GameObject/Main Camera/Cube"));
    alone->DestroyNow();
}

TEST(GenerateSpriteTest, MakesTheSceneAtlasSpriteAtItsPixelSizeOrNothingForAnUnknownMeans) {
    test::TestEngine test;
    engine::RegisterClass<GenerateSpriteTest>("GenerateSpriteTest");
    const auto atlas = engine::Object::Create("atlas")->Add<engine::UIAtlas>();
    // The entry carries the name that the maker asks the atlas for.
    atlas->spriteList.push_back({"c01_navi0", {0.0f, 0.0f, 24.0f, 16.0f}, {}});
    struct Case {
        int means;
        bool made;
    };
    // Means 0 and 2 must both give a sprite, while 3 is unknown and must leave the link empty.
    for (const Case c : {Case{0, true}, Case{2, true}, Case{3, false}}) {
        const auto maker = engine::Object::Create("maker");
        const auto test_ = maker->Add<GenerateSpriteTest>();
        test_->_means = static_cast<GenerateSpriteTest::Means>(c.means);
        test_->_atlas = atlas;
        test.Step();
        EXPECT_EQ(static_cast<bool>(test_->_sprite), c.made) << c.means;
        if (c.made) {
            EXPECT_EQ(test_->_sprite->spriteName, "c01_navi0");
            // The sprite hangs below the maker, so destroying the maker removes it too.
            EXPECT_EQ(test_->_sprite->object().parent().get(), maker.get()) << c.means;
        }
        maker->DestroyNow();
    }
    atlas->object().DestroyNow();
}

TEST(UIRadioButtonTestControl, DisablesAndEnablesTheButtonOncePerRequest) {
    test::TestEngine test;
    engine::RegisterClass<UIRadioButtonTestControl>("UIRadioButtonTestControl");
    const auto button = engine::Object::Create("radio")->Add<UIRadioButton>();
    const auto control = engine::Object::Create("control")->Add<UIRadioButtonTestControl>();
    control->radBtn = button;
    // Disabling comes first because the button starts out enabled; the second pass then has a real
    // change to make.
    for (const bool disable : {true, false}) {
        control->toDisable = disable;
        control->toChange = true;
        test.Step();
        // The component clears the request itself, so each request is carried out once.
        EXPECT_FALSE(control->toChange);
        EXPECT_EQ(button->controlIsEnabled(), !disable);
    }
    control->object().DestroyNow();
    button->object().DestroyNow();
}

TEST(LocalizationTest, TheButtonGoesOnToTheNextLanguageAndFromTheLastToTheFirst) {
    test::TestEngine test;
    engine::RegisterClass<LocalizationTest>("LocalizationTest");
    const auto root = engine::Object::Create("UI Root (2D)");
    // The button is found by its place in this tree, as no reference to it is handed over.
    const auto panel = engine::Object::Create(
        "Panel", engine::Object::Create("Anchor", engine::Object::Create("Camera", root.get()).get()).get());
    const auto button = engine::Object::Create("Button", panel.get())->Add<UIButtonInvoke>();
    const auto cycle = engine::Object::Create("languages")->Add<LocalizationTest>();
    const auto& languages = xglobal::LANG_TRIGRAPH;
    struct Case {
        std::string current, next;
    };
    // The first language leads to the second and the last wraps to the first. A name that is not
    // in the list also leads to the first.
    for (const Case& c :
         {Case{std::string(languages[0]), std::string(languages[1])},
          Case{std::string(languages.back()), std::string(languages[0])}, Case{"none", std::string(languages[0])}}) {
        engine::UICurrentLanguage() = c.current;
        // Called directly, so no cursor position is needed; the frame after it gives the change
        // time to take effect.
        button->OnClick();
        test.Step();
        EXPECT_EQ(engine::UICurrentLanguage(), c.next) << c.current;
    }
    cycle->object().DestroyNow();
    root->DestroyNow();
}

}  // namespace
}  // namespace kx
