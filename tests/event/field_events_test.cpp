/*
 * Plays the m01 field with a test script and follows its events through the short flags that they
 * write. A test starts an event by walking or through Run, steps the field until the event has
 * ended or the title is reached, and then reads the flags. The chest case also saves, quits and
 * resumes, so it covers what a save keeps.
 */
#include <gmock/gmock.h>

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "save/kx_save_data.hpp"
#include "script/script_func.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// The programs and short flags of tests/content/field_events/m01.kxs.
enum { kOpenChest = 520, kSaveAndQuit = 530 };
enum { kRuns = 10, kChestType, kChestItem, kChestOpened, kResumes, kResumedX, kResumedZ };
// Flags store a value plus an offset: -1 is kept as 9 and item 12 as 22.
constexpr int kOffset = 10, kPlaceOffset = 1000;

int Flag(int no) { return kx_main::SaveData().GetShortFlag(no); }

kxCScene& Scene() { return *kx_main::GetActiveScene(); }

class FieldEvents : public testing::Test {
protected:
    test::TestField field{"m01", 100, {"field_events"}};

    /// As the chest's touch does: its event runs with the chest as the event's cause.
    void OpenChest() {
        Scene().GetEventData().param.str = "m01-chest";
        Run(kOpenChest);
        ASSERT_TRUE(field.StepUntil([] { return kx_main::GetMainCtrlMode() == CM::CM_PAD; }, 30));
    }

    void Run(int eventNo) {
        ASSERT_GT(ScriptFunc::RunEvent(eventNo, Scene()), 0);
        // OpenChest waits for CM_PAD, so the mode must leave it here or that wait could end before
        // the event has run.
        kx_main::SetMainCtrlMode(CM::CM_EVENT);
    }

    /// What the chest gave: item type, item, opened.
    static std::vector<int> Chest() {
        return {Flag(kChestType) - kOffset, Flag(kChestItem) - kOffset, Flag(kChestOpened) - kOffset};
    }
};

TEST_F(FieldEvents, ARunTriggerStartsItsEventOnceAndTheFieldCameraTakesOverAfter) {
    const Vec3 start = Scene().GetControlChara()->GetPosition();
    const auto walkSquare = [&] {
        for (const auto& [dx, dz] : {std::pair(40.0f, 0.0f), {40.0f, 40.0f}, {0.0f, 40.0f}, {0.0f, 0.0f}}) {
            // Two sides make 80 units and the third passes 100; no further side is walked once the
            // event has control.
            if (kx_main::GetMainCtrlMode() == CM::CM_EVENT) return;
            field.WalkTo(start.x + dx, start.z + dz, 200);
        }
    };
    const int runs = Flag(kRuns);  // the new game's flags may have set it
    walkSquare();
    EXPECT_EQ(kx_main::GetMainCtrlMode(), CM::CM_EVENT) << "160 units walked, of which 100 start the event";
    EXPECT_EQ(Scene().GetActiveCameraID(), CameraID::EVENT);
    ASSERT_TRUE(field.StepUntil([] { return kx_main::GetMainCtrlMode() == CM::CM_PAD; }, 120));
    EXPECT_EQ(Scene().GetActiveCameraID(), CameraID::MAIN);

    walkSquare();
    walkSquare();
    EXPECT_EQ(Flag(kRuns), runs + 1) << "the trigger fires once";
}

TEST_F(FieldEvents, AChestOpenedBeforeAnAutoSaveStaysOpenInTheResumedGame) {
    OpenChest();
    EXPECT_THAT(Chest(), testing::ElementsAre(0, 12, 0));

    // Walks 30 units off so that the saved place differs from where the chest was opened.
    field.WalkTo(Scene().GetControlChara()->GetPosition().x + 30.0f, Scene().GetControlChara()->GetPosition().z, 100);
    const Vec3 saved = Scene().GetControlChara()->GetPosition();
    const int resumes = Flag(kResumes);
    Run(kSaveAndQuit);
    ASSERT_TRUE(field.StepUntil([] { return mloop::GetNowLoopNo() == KXLOOP::TITLE; }, 60));
    test::TakeErrorText();

    ASSERT_TRUE(field.ResumeSavedJourney());
    ASSERT_TRUE(field.StepUntil([&] { return Flag(kResumes) == resumes + 1; }, 900))
        << "the resume runs the event it was given";
    // The flags hold whole numbers, so the fraction of the position is lost and a difference of up
    // to 1 is accepted.
    EXPECT_NEAR(Flag(kResumedX) - kPlaceOffset, saved.x, 1.0f);
    EXPECT_NEAR(Flag(kResumedZ) - kPlaceOffset, saved.z, 1.0f);

    ASSERT_TRUE(field.StepUntil([] { return kx_main::GetMainCtrlMode() == CM::CM_PAD; }, 60));
    OpenChest();
    // Flags 9, 9 and 11: no type, no item, and already opened.
    EXPECT_THAT(Chest(), testing::ElementsAre(-1, -1, 1));
}

}  // namespace
}  // namespace kx
