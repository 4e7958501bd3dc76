/*
 * Tests small debug components: a font that makes itself the shared instance, markers spread over
 * a tree of objects, a copier that runs while something is held, and a label drawn at a scale.
 * Each test starts its own engine, registers the classes it adds, and builds its objects by hand
 * before checking what the components leave behind.
 */
#include "debug/debug_components.hpp"

#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

TEST(DebugFont, IsTheInstanceWhileItLives) {
    test::TestEngine test;
    engine::RegisterClass<DebugFont>("DebugFont");
    EXPECT_FALSE(DebugFont::Instance);
    const auto first = engine::Object::Create("font")->Add<DebugFont>();
    EXPECT_EQ(DebugFont::Instance, first);
    EXPECT_EQ(DebugFont::GetBetterScale(), engine::Vec3(2.2f, 2.2f, 1.0f));
    first->object().DestroyNow();
    EXPECT_FALSE(DebugFont::Instance);
}

TEST(ParameterViewer, EveryObjectBelowTheRootsGetsOneMarker) {
    test::TestEngine test;
    engine::RegisterClass<ParameterViewer>("ParameterViewer");
    engine::RegisterClass<ParameterViewerSetter>("ParameterViewerSetter");
    const auto root = engine::Object::Create("root");
    const auto child = engine::Object::Create("child", root.get());
    const auto grandchild = engine::Object::Create("grandchild", child.get());
    const auto setter = engine::Object::Create("setter")->Add<ParameterViewerSetter>();
    // The null entry shows that gaps in the list are skipped. The setter's own object is not
    // listed, so it gets no marker.
    setter->setList = {root, nullptr};
    test.Step(2);
    // Comparing the count with one, not just looking for a marker, also catches an object marked
    // twice.
    for (const auto& object : {root, child, grandchild}) EXPECT_EQ(object->GetAll<ParameterViewer>().size(), 1u);
    EXPECT_FALSE(setter->object().Get<ParameterViewer>());
    root->DestroyNow();
    setter->object().DestroyNow();
}

TEST(DummyMemGetter, CopiesItsTargetInEachFrameThatSomethingIsHeld) {
    test::TestEngine test;
    engine::RegisterClass<DummyMemGetter>("DummyMemGetter");
    const auto target = engine::Object::Create("target");
    target->set_position({5.0f, 0.0f, 0.0f});
    const auto getter = engine::Object::Create("getter")->Add<DummyMemGetter>();
    getter->createTarget = target;
    test.Step(3);
    // Counted after three frames with nothing held, so that the copies come from the press alone.
    const int before = engine::scene::ObjectCount();
    test.Press({10, 10});
    test.Step(2);
    // The press runs a frame itself and two more follow with it held, which makes three copies.
    EXPECT_EQ(engine::scene::ObjectCount(), before + 3);
    // The target stands at x = 5, yet its copy is at the origin: the position is not taken over.
    EXPECT_EQ(engine::scene::Find("target(Clone)")->position(), engine::Vec3(0.0f));
    test.Release();
}

class Scaled : public engine::gui::Drawer {
public:
    static void Describe(engine::Class<Scaled>&) {}

private:
    // Scaled about the screen's origin, this rectangle would land at (200, 100) with size 400 by
    // 80. The test expects it unchanged, so the label has to make up for the scale.
    void OnGui() override { StageGUITools::LabelWithScale({100, 50, 200, 40}, {2, 2}, "big"); }
};

TEST(StageGUITools, ALabelAtAScaleKeepsItsRectangle) {
    test::TestEngine test;
    engine::RegisterClass<Scaled>("Scaled");
    const auto scaled = engine::Object::Create("scaled")->Add<Scaled>();
    test.Step();
    ASSERT_EQ(engine::gui::LastPass().size(), 1u);
    EXPECT_EQ(engine::gui::LastPass()[0].rect, (engine::Rect{100, 50, 200, 40}));
    EXPECT_EQ(engine::gui::matrix(), engine::Mat4(1.0f)) << "the matrix is put back";
    scaled->object().DestroyNow();
}

}  // namespace
}  // namespace kx
