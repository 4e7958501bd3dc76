#include "app/input/virtual_pad_dir8.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// The town's own pad, stepped by itself once the field's hub has taken control: at 640 x 960 a drag of half the
// large pad's touch area is full deflection, and one inside the dead zone is none.
TEST(FieldPad, ADragOnTheTownsPadSteersByItsDistanceFromThePadsMiddle) {
    engine::screen::SetSize(640, 960);
    test::TestField field{"m01"};
    field.Step(10);
    const Link<VirtualPadDir8> pad = FieldGUIManager::GUIPad();
    ASSERT_TRUE(pad && pad->isShow);
    const auto middle = engine::UICamera::ScreenPointOf(pad->object().position(), pad->object().layer);
    ASSERT_TRUE(middle);
    const Vec2 origin(middle->x, static_cast<float>(engine::screen::Height()) - middle->y);  // from the top left

    const struct {
        Vec2 drag, direction;
        int index;
    } cases[] = {
        {{101.5f, 0.0f}, {1.0f, 0.0f}, 4},
        {{19.0f, 0.0f}, {0.0f, 0.0f}, -1},
        {{0.0f, 50.75f}, {0.0f, -0.5f}, 2},
    };
    field.Press(origin);
    for (const auto& [drag, direction, index] : cases) {
        field.Move(origin + drag);
        EXPECT_LT(glm::distance(pad->direction(), direction), 1e-3f) << drag.x << ", " << drag.y;
        EXPECT_EQ(pad->dir8, index) << drag.x << ", " << drag.y;
    }
    field.Release();
    field.Step();
    EXPECT_EQ(pad->direction(), Vec2());
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
