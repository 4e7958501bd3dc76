/*
 * Shows the party's status over the field and decides when it goes away again. The field_status
 * functions hand the work to the menu parts manager, while the kx_mes functions keep the on flag
 * and the grace count that the step and draw calls depend on. MakeMessPlayerParam has to come
 * first, as it builds the parts and turns the flag on.
 */
#include "text/legacy/field_status.hpp"

#include "app/input/pad_control.hpp"
#include "app/mloop.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "port/mglib.hpp"
#include "text/legacy/kx_mes.hpp"

namespace kx {
namespace field_status {
namespace {

constexpr int kStatusGroup = 9000, kPanesGroup = 5001;
constexpr int kHiddenGroups[] = {1000, 1001, 1002, 1003, 1004, 100099, 1031};
constexpr int kRightEdge = 482, kAboveBottom = 152;

}  // namespace

void InitFieldDrawStatus() {
    if (auto* const parts = menu_base::GetMenuPartsMan()) parts->Disable();
}

void SetupFieldDrawStatus() {
    auto* const parts = menu_base::GetMenuPartsMan();
    if (!parts) return;
    parts->Enable();
    // The layer is released before the two tables are entered into it, so a repeated setup starts
    // afresh.
    parts->ReleaseGroupLayer(MPTS_LAYER_EXT, RELEASE_LAYER_OVER);
    parts->SetIndexEntry(menu_parts_tbl::menu_parts_fieldsts_table(), MPTS_LAYER_EXT);
    parts->SetIndexEntry(menu_parts_tbl::menu_parts_btl_status(), MPTS_LAYER_EXT);
    parts->ChangeParent(kPanesGroup, kStatusGroup);
    parts->UpdateFrameRelation();
    parts->SetVisibilityEx(kStatusGroup, true);
    // Comes after the status group is made visible, so these groups end up hidden whatever that
    // call did to them.
    menu_parts_utl::MenuPartsVisibilityFlag(kHiddenGroups, false);
    const int width = kx_menuwin::SetChrStatusWindow();
    // The window grows to the left: a width of 200 puts its left side at 482 - 200 = 282.
    parts->SetPos(kStatusGroup, kRightEdge - width, mglib::mgGetDrawManager().GetScreenHeight() - kAboveBottom);
}

void StepFieldDrawStatus() {
    if (auto* const parts = menu_base::GetMenuPartsMan()) parts->Step();
}

void DrawFieldDrawStatus() {
    if (auto* const parts = menu_base::GetMenuPartsMan()) parts->Draw();
}

}  // namespace field_status

namespace kx_mes {
namespace {

constexpr std::int16_t kGraceSteps = 60;

struct StatusDisplay {
    bool cmd_sts_on_flag = false;
    std::int16_t cmd_sts_off_wait_counter = 0;  // steps for which a stick that was already held does not close it
};

StatusDisplay& display() { return engine::Immortal<StatusDisplay>(); }

bool IsStickCentred() { return kx_ctrl_ext::GetCtrlInputVolume() == Vec2(); }

}  // namespace

void InitMessPlayerParam() {
    display().cmd_sts_on_flag = false;
    field_status::InitFieldDrawStatus();
}

void MakeMessPlayerParam() {
    // A stick held at the moment of opening would close the display in its first step, so it gets
    // 60 steps of grace.
    display() = {true, IsStickCentred() ? std::int16_t{0} : kGraceSteps};
    field_status::SetupFieldDrawStatus();
}

bool StepMessPlayerParam() {
    auto& [on, grace] = display();
    if (!on) return false;
    field_status::StepFieldDrawStatus();
    // Letting go ends the grace, and the next push closes at once. A stick held from the start
    // uses up 60 steps and closes the display in the 61st.
    if (IsStickCentred())
        grace = 0;
    else if (grace > 0)
        --grace;
    else
        on = false;
    // The button closes the display even during the grace.
    if (mloop::GetMainPadCtrl().Btn(pad_def::BTN_FLDSTS_CLOSE)) on = false;
    return true;
}

void DrawMessPlayerParam() {
    if (IsMessPlayerParam()) field_status::DrawFieldDrawStatus();
}

bool IsMessPlayerParam() { return display().cmd_sts_on_flag; }

}  // namespace kx_mes
}  // namespace kx
