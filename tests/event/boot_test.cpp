/*
 * Checks how events get started: by the queue of boot tasks, by triggers that watch the hero and
 * the clock, and by a villager's script. The queue is driven directly through CheckBoot, and the
 * triggers through the shared boot control that ScriptFunc holds. An event that begins switches
 * the main control mode to the event mode, and tasks that are kept wait until that mode is left.
 */
#include "app/field/kx_main.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "event/ev_boot.hpp"
#include "event/event_boot_ctrl.hpp"
#include "event/vill_event.hpp"
#include "script/script_ext_function_table.hpp"
#include "script/script_func.hpp"
#include "support/test_engine.hpp"
#include "support/test_scripts.hpp"

namespace kx {
namespace {

constexpr int kWaits = 6, kEndsAtOnce = 7, kFailsAtOnce = 8;  // programs of runner.kxs

class BootTest : public testing::Test {
protected:
    BootTest() {
        ScriptFunc::SetEventScript(test::TestScript("runner"));
        scene.AssignChara(0, hero, "hero");
        scene.SetControlCharaID(0);
    }

    // Moves the hero, then looks at the triggers once; the answer is the event to start, or -1.
    int CheckAt(Vec3 position) {
        hero->SetPosition(position);
        return ScriptFunc::EventBootCtrl().Check(scene);
    }

    test::TestEngine host;
    kxCScene scene;
    const Ref<CCharacter2> hero = MakeRef<CCharacter2>();
    CEvBoot queue;
};

TEST_F(BootTest, EventsRunFirstAndOnlyKeptTasksWaitForTheirEnd) {
    // Static, so that the task's lambda can count without a capture.
    static int lifts = 0;
    queue.SetBootTask({.type = 2, .not_del = true, .func_exe = [](kxCScene&) { ++lifts; }});
    queue.SetBootTask(1, kWaits);
    // The same task is already queued, so it is not added again.
    EXPECT_EQ(queue.SetBootTask(1, kWaits), 0);
    queue.SetBootTask(1, kEndsAtOnce);

    EXPECT_TRUE(queue.CheckBoot(scene));
    EXPECT_EQ(kx_main::GetMainCtrlMode(), CM::CM_EVENT);
    // The lift is left. The second event is gone, as it was not marked to be kept.
    EXPECT_EQ(queue.CountTask(), 1);
    queue.SetBootCheck();
    queue.CheckBoot(scene);
    EXPECT_EQ(lifts, 0);

    kx_main::SetMainCtrlMode(CM::CM_PAD);
    // The lift runs now, but the answer is false because no event began.
    EXPECT_FALSE(queue.CheckBoot(scene));
    EXPECT_EQ(lifts, 1);
    EXPECT_EQ(queue.CountTask(), 0);
}

TEST_F(BootTest, AFullQueueDropsTheTaskAndAMissingEventStartsNothing) {
    for (int event = 900; event < 905; ++event) EXPECT_EQ(queue.SetBootTask(1, event), 1);
    // The fifth task was also answered with 1, yet it is not in the queue, which holds four.
    EXPECT_FALSE(queue.CheckSameTask(1, 904));
    EXPECT_FALSE(queue.CheckBoot(scene));
    EXPECT_NE(kx_main::GetMainCtrlMode(), CM::CM_EVENT);
    EXPECT_EQ(queue.CountTask(), 0);
}

TEST_F(BootTest, AnEventThatFailsLeavesTheQueue) {
    queue.SetBootTask(1, kFailsAtOnce);
    EXPECT_THROW(queue.CheckBoot(scene), ScriptAssertException);
    EXPECT_EQ(queue.CountTask(), 0);
}

// A task kept behind an event that never begins, as a flight is, runs on the next look without anything else asking
// for one; the same after an event whose script fails at once, and once a function that ran before it says it is done.
TEST_F(BootTest, ATaskBehindWhatRanRunsOnceThatIsOver) {
    static int flights = 0;
    const MAINCHECK_BOOTTASK flight{.type = 2, .not_del = true, .func_exe = [](kxCScene&) { ++flights; }};
    queue.SetBootTask({.type = 1, .not_del = true, .main_val = 900});
    queue.SetBootTask(flight);
    EXPECT_FALSE(queue.CheckBoot(scene));
    EXPECT_EQ(flights, 0);
    queue.CheckBoot(scene);
    EXPECT_EQ(flights, 1);
    EXPECT_EQ(queue.CountTask(), 0);

    queue.SetBootTask({.type = 1, .not_del = true, .main_val = kFailsAtOnce});
    queue.SetBootTask(flight);
    EXPECT_THROW(queue.CheckBoot(scene), ScriptAssertException);
    queue.CheckBoot(scene);
    EXPECT_EQ(flights, 2);
    EXPECT_EQ(queue.CountTask(), 0);

    static bool lifting = true;
    queue.SetBootTask(
        {.type = 2, .not_del = true, .func_exe = [](kxCScene&) {}, .func_endchck = [] { return lifting; }});
    queue.SetBootTask({.type = 3, .not_del = true, .func_exe = [](kxCScene&) { ++flights; }});
    queue.CheckBoot(scene);
    queue.CheckBoot(scene);
    EXPECT_EQ(flights, 2);
    lifting = false;
    queue.CheckBoot(scene);
    EXPECT_EQ(flights, 3);
}

TEST_F(BootTest, TheRunTriggerCountsThePathAndFiresOnce) {
    ScriptFunc::EXT_FUNC(ScriptExtFunctionTable::EVENT_BOOT_ENTRY, {1, 42, 0, 0, 0, 100});
    EXPECT_EQ(CheckAt({30.0f, 0.0f, 0.0f}), -1);
    EXPECT_EQ(CheckAt({30.0f, 0.0f, 40.0f}), -1);
    // The legs are 30, 40 and 50, so the path comes to 120 and passes 100 only here, although the
    // hero is back at the origin.
    EXPECT_EQ(CheckAt({}), 42);
    EXPECT_EQ(CheckAt({500.0f, 0.0f, 0.0f}), -1);
}

TEST_F(BootTest, TheTimerFiresOnlyFromBelow) {
    ScriptFunc::EXT_FUNC(ScriptExtFunctionTable::EVENT_BOOT_ENTRY, {2, 42, 18.0f});
    // 19 and 20 do not fire because no earlier look was below 18; 17 arms the trigger and 18 then
    // fires it.
    for (const auto& [hour, event] : {std::pair{19.0f, -1}, {20.0f, -1}, {17.0f, -1}, {18.0f, 42}}) {
        scene.NowTime = hour;
        EXPECT_EQ(CheckAt({}), event) << hour;
    }
}

TEST_F(BootTest, AVillagersScriptKnowsItsVillager) {
    CVillEvent villager;
    ScriptFunc::VillEventSetupScript(villager, test::TestScript("villager"));
    villager.RunScript(1);
    EXPECT_EQ(villager.RunScript(2, false), 1);
    EXPECT_TRUE(villager.Step());  // no villager yet

    villager.unique_id = 31;
    villager.chara_id = 64;
    EXPECT_FALSE(villager.Step());
    EXPECT_TRUE(villager.Step());
    // The answer is the villager's unique_id, not its chara_id.
    EXPECT_EQ(CheckAt({}), 31);
}

}  // namespace
}  // namespace kx
