#include "engine/host/screen.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// On a screen wider than 2:3 the interface stands in a column in the middle. A touch on a face of the hand-over
// window chooses the member whose face it is, as on a phone: the faces' touch areas lie where they are drawn.
TEST(WideScreenTouch, AFaceOfTheHandOverWindowChoosesItsMember) {
    engine::screen::SetSize(1280, 720);
    test::TestField field{"m01"};
    field.Step(10);
    field.Play(R"(tap-on Menu
until menu == "FieldTopMenu" 60
wait 20
tap-on TopMenu(Clone)/Btn1
wait 40
tap-on Top_Left_bag(Clone)/Bag
wait 10
tap-on ToolBag(Clone)/ItemList/Tabs/Tab4
wait 20
tap-on ToolBag(Clone)/ItemList/List/Page0/Items/Row0
wait 4
tap-on ToolBag(Clone)/UseButton/Two/Right
wait 30
tap-on ToolPass(Clone)/Faces/Face1
wait 10
tap-on ToolPass(Clone)/Desc/Decide
until message_window contains "takes the ferryman's chart" 60
expect message_window contains "Brumo takes"
)");
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
