#include "engine/host/screen.hpp"
#include "support/errors.hpp"
#include "support/strategy_page.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// On a screen wider than 2:3 the interface stands in a column in the middle. A touch on a face of the hand-over
// window chooses the member whose face it is, as on a phone: the faces' touch areas lie where they are drawn.
TEST(WideScreenTouch, AFaceOfTheHandOverWindowChoosesItsMember) {
    engine::screen::SetSize(1280, 720);
    test::TestField field{"m01"};
    field.Step(10);
    field.Play(std::string(test::kToolsFromTheField) + test::FirstBagRowTaken(4, "Right") +
               R"(wait 30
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
