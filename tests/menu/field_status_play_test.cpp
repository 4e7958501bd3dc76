#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "field/map/kx_mapjump.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "port/mglib.hpp"
#include "script/script_func.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "text/legacy/field_status.hpp"
#include "text/legacy/kx_mes.hpp"

namespace kx {
namespace {

constexpr int kStatusFrame = MUID_FLDSTS_MAINFRAME;

// The groups on the entry chain of a manager, in entry order.
int ChainLength(const CMenuPartsGroupManager& parts) {
    int count = 0;
    for (const CMPartsPrimGroupList* slot = parts.GetSlot(0); slot && slot->GetGroup() && count <= 384;
         slot = slot->GetNext())
        ++count;
    return count;
}

int MembersPresent() {
    int count = 0;
    for (int unit = 0; unit < 4; ++unit) count += kx_main::SaveData().UserData.GetPartyOrderUnitID(unit) >= 0;
    return count;
}

// Out of the town's north gate: once the Downs' arrival event (100) ends, the party's status panes are entered into
// the game's own parts manager and placed over the bottom right of the screen.
TEST(FieldStatusInTheField, TheDownsArrivalEventEntersAndPlacesTheStatusPanes) {
    test::TestField field{"m01"};
    kxCScene& scene = *kx_main::GetActiveScene();
    field.Step(5);
    EXPECT_FALSE(kx_mes::IsMessPlayerParam()) << "not in the town";
    ASSERT_GT(ScriptFunc::RunEvent(104, scene), 0);  // the north gate
    kx_main::SetMainCtrlMode(CM::CM_EVENT);
    ASSERT_TRUE(field.StepUntil([] { return kx_mapjump::NowMapName() == "k_14" && !mloop::loopInterrupt; }, 600));
    ASSERT_EQ(kx_mapjump::GetNowMapNo(), 27);
    CMenuPartsGroupManager& parts = *menu_base::GetMenuPartsMan();
    ASSERT_TRUE(field.StepUntil([] { return kx_mes::IsMessPlayerParam(); }, 600)) << "the arrival event ends";
    EXPECT_EQ(kx_main::GetMainCtrlMode(), CM::CM_PAD);

    EXPECT_EQ(ChainLength(parts), 126) << "the status frame and the 125 rows of the status panes";
    EXPECT_TRUE(parts.IsEnable());
    const int n = MembersPresent();
    ASSERT_GT(n, 0);
    const int width = kx_menuwin::SetChrStatusWindow();
    EXPECT_EQ(width, 111 * n + 28);
    int x = 0, y = 0;
    parts.GetPos(kStatusFrame, x, y);
    EXPECT_EQ(x, 482 - width);
    EXPECT_EQ(y, mglib::mgGetDrawManager().GetScreenHeight() - 152);
    EXPECT_TRUE(parts.IsDraw(kStatusFrame));
    EXPECT_TRUE(parts.IsDraw(MUID_FRM_BTL_STATUS_CONTROL)) << "the panes hang under the frame, which is shown";
    float gx = 0.0f, gy = 0.0f;
    ASSERT_TRUE(parts.GetGlobalPosGroup(MUID_FRM_BTL_STATUS_WINDOWS, gx, gy));
    EXPECT_EQ(static_cast<int>(gx), x + 20) << "placed through the frame";
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
