#include <gmock/gmock.h>

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "save/kx_save_data.hpp"
#include "script/script_func.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// tests/content/map_entry/m01i01.kxs: program 510 moves puppet 70 from x 0 to 4 in 4 game frames, and sets count 61
// to 1 once its sequence has ended.
constexpr int kMovesThePuppet = 510, kPuppet = 70, kStopped = 61;

// The field loop plays an event's object sequences once in each game frame: two of them in each frame at 15 a second.
TEST(ObjectSequenceInTheField, APuppetMovesByItsGameFramesAndTheEventSeesItStop) {
    test::TestField field{"m01i01", 0, {"map_entry", "event_chara"}};
    kxCScene& scene = *kx_main::GetActiveScene();
    ASSERT_GT(ScriptFunc::RunEvent(kMovesThePuppet, scene), 0);
    kx_main::SetMainCtrlMode(CM::CM_EVENT);

    std::vector<float> xs;
    for (int frame = 0; frame < 60 && kx_main::SaveData().GetShortFlag(kStopped) != 1; ++frame) {
        field.Step();
        const auto puppet = scene.GetCharacter(kPuppet);
        if (puppet) xs.push_back(puppet->GetPosition().x);
    }
    EXPECT_EQ(kx_main::SaveData().GetShortFlag(kStopped), 1) << "the event saw the sequence end";
    // By game frame it stands at 0 and 1 in the first frame, at 2 and 3 in the next, then at 4.
    EXPECT_THAT(xs, testing::ElementsAre(1.0f, 3.0f, 4.0f, 4.0f));
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
