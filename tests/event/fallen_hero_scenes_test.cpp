#include <gtest/gtest.h>

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "event/sluice_door.hpp"
#include "save/kx_save_data.hpp"
#include "script/script_func.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

constexpr int kSpringRuns = 15;  // Drippling Hollow's flag: the sluice runs

// The Gorgeroot's battle won with the hero fallen: he stays fallen, so the wheel is cleared and turned, and the words
// over the running spring spoken, by Brumo, who stands and leads. He stays at the door that the picture shows him
// at, and the wheel is reached from its threshold.
TEST(FallenHeroScenes, AStandingMemberTurnsTheSluiceWheel) {
    test::TestField field{"d02"};
    field.Step(10);
    test::ComeToTheSluiceDoor(true);
    CKxSaveData& save = kx_main::SaveData();
    save.UserData.ParamData[0].HP.now = 0;

    ASSERT_GT(ScriptFunc::RunEvent(test::kSluiceDoor, *kx_main::GetActiveScene()), 0);
    kx_main::SetMainCtrlMode(CM::CM_EVENT);
    field.Play(R"(until message_window contains "turns the sluice key" 60
expect message_window contains "Brumo turns the sluice key"
wait 40
tap 320 500
until message_window contains "threshold" 90
expect message_window contains "Brumo"
wait 40
tap 320 500
until message_window contains "spring bursts" 60
wait 40
tap 320 500
until message_window contains "Run home, brook" 60
expect text:NameTab/Name == "Brumo"
wait 40
tap 320 500
until message_window contains "we promised Tam" 60
expect text:NameTab/Name == "Brumo"
wait 40
tap 320 500
until event == -1 100
)");
    EXPECT_TRUE(save.GetBitFlag(kSpringRuns));
    EXPECT_EQ(save.UserData.ParamData[0].HP.now, 0);
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
