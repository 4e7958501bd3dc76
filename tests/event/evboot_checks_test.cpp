/*
 * Puts recall and egress requests to a scene and reads both the returned answer and the verdict
 * variable that the checks write. The scene's recall flag turns an allowed recall into a forbidden
 * one, and a debug switch overrides that flag. The last case asks for an item picture whose bundle
 * is not loaded.
 */
#include <gmock/gmock.h>

#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/render/texture.hpp"
#include "event/kx_evboot.hpp"
#include "support/map_scene.hpp"

namespace kx {
namespace {

using namespace kx_evboot;

class EventBootChecks : public testing::Test, public test::MapScene {};

TEST_F(EventBootChecks, TheScenesWarpFlagForbidsRecallAndEgressAndLeavesItsVerdict) {
    int verdict = -1;
    EXPECT_TRUE(CheckRecallBoot(&scene, 7, 12, false, verdict)) << "only Recall and the soul item are checked";
    EXPECT_EQ(verdict, kRecallAllowed);

    scene.SetRecallFlag(1);
    EXPECT_FALSE(CheckRecallBoot(&scene, 5, 12, false, verdict));
    EXPECT_EQ(verdict, kRecallForbidden);
    // The refused recall still leaves its type, 3, and the asked map number, 12, in the event
    // data.
    EXPECT_EQ(std::pair(scene.GetEventData().recall_type, scene.GetEventData().recall_mapno), std::pair(3, 12));
    EXPECT_TRUE(RecallFailCommandEnd(scene));
    EXPECT_FALSE(CheckShortcutRecallBoot(&scene, 15, 12, verdict));
    EXPECT_EQ(verdict, kRecallForbidden);

    EXPECT_FALSE(CheckEgressBoot(&scene, 0, scene.GetMainMapNo(), true, verdict));
    EXPECT_EQ(verdict, kRecallForbidden);
    EXPECT_EQ(scene.GetEventData().recall_type, 0) << "cleared afterwards";
    EXPECT_FALSE(CheckEgressBoot(nullptr, 0, 0, false, verdict));
    EXPECT_EQ(verdict, 0);
}

TEST_F(EventBootChecks, TheForcedRecallSwitchAllowsRecallWhereTheSceneForbidsIt) {
    DEBUG_INFO& info = mloop::DebugInfo();
    // The debug flags outlive the test, so their whole value is kept here and put back in the last
    // line.
    const int kept = info.AlwaysViewInfo;
    scene.SetRecallFlag(1);
    int verdict = -1;
    info.CtrlAlwaysFlag(eDBG_VIEW_AL::RECALL_FORCEON, true);
    EXPECT_TRUE(CheckRecallBoot(&scene, 5, 12, false, verdict));
    EXPECT_EQ(verdict, kRecallAllowed);
    EXPECT_TRUE(CheckShortcutRecallBoot(&scene, 15, 12, verdict));
    EXPECT_EQ(verdict, kRecallAllowed);
    info.CtrlAlwaysFlag(eDBG_VIEW_AL::RECALL_FORCEON, false);
    EXPECT_FALSE(CheckShortcutRecallBoot(&scene, 15, 12, verdict));
    EXPECT_EQ(verdict, kRecallForbidden);
    info.AlwaysViewInfo = kept;
}

TEST_F(EventBootChecks, AMapOrGoldPictureIsNotThereUntilItsBundleHasLoaded) {
    // Ones, so that a default Vec4 afterwards shows the failed lookup overwrote the rectangle.
    Vec4 rect{1, 1, 1, 1};
    EXPECT_FALSE(GetFindItemTexture(FIND_ITEM_NO_MAP, rect));
    EXPECT_EQ(rect, Vec4());
}

}  // namespace
}  // namespace kx
