#include "battle/ui/list_and_chara_select_window.hpp"

#include "battle/action/data/btl_act_data.hpp"
#include "engine/scene/class.hpp"

namespace kx {

void ListAndCharaSelectWindow::Describe(engine::Class<ListAndCharaSelectWindow>& c) { c.Base<GUIDelayWindow>(); }

void ListAndCharaSelectWindow::OnCreate() {
    GUIDelayWindow::OnCreate();
    instance = Link<ListAndCharaSelectWindow>(this, lifeline());
}

void ListAndCharaSelectWindow::OnDestroyInner() {
    GUIDelayWindow::OnDestroyInner();
    if (instance.get() == this) instance = nullptr;
}

int ListAndCharaSelectWindow::UseItemListIndexOf(int order) {
    return instance ? instance->GetUseItemListIndex(order) : -1;
}

bool ListAndCharaSelectWindow::IsTargetRangeOne(int actionId) {
    const ACTION_DATA* const record = btl_act::bactGetActionData(actionId);
    return record && record->range == TARGET_RANGE::ONE;
}

}  // namespace kx
