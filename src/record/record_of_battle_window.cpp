#include "record/record_of_battle_window.hpp"

#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_widget.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {

void RecordOfBattleWindowUtility::Destroy() {
    if (window && window->IsCreateWindow) window->TweenFinished();
}

void RecordOfBattleWindowUtility::SetActivity(bool active) {
    if (window) window->object().set_active(active);
}

void RecordOfBattleWindowUtility::EnableObjectColor(engine::Object& go, bool enb) {
    for (engine::UIWidget* widget : go.GetAllInTree<engine::UIWidget>()) {
        if (enb)
            colorChanger.Revert(widget);
        else
            colorChanger.ChangeBrightness(widget, ColorChangerSettings::DEFAULT_DARKNESS_RATE(), false);
    }
}

void RecordOfBattleWindowUtility::EnableObjectCollider(engine::Object& go, bool enb) {
    boxcol_list.clear();
    enabled_list.clear();
    for (const auto& collider : go.GetAllInTree<engine::BoxCollider>(engine::Search::InactiveToo)) {
        boxcol_list.push_back(collider);
        enabled_list.push_back(collider->enabled());
        collider->set_enabled(enb);
    }
}

void RecordOfBattleWindowUtility::RevertObjectCollider() {
    for (size_t i = 0; i < boxcol_list.size(); ++i)
        if (boxcol_list[i]) boxcol_list[i]->set_enabled(enabled_list[i]);
}

void RecordOfBattleWindowUtility::ClearColliderListInfo() {
    boxcol_list.clear();
    enabled_list.clear();
}

bool RecordOfBattleWindowUtility::IsEnableObjetCollider(engine::Object& go) {
    for (const auto& collider : go.GetAllInTree<engine::BoxCollider>(engine::Search::InactiveToo))
        if (!collider->enabled()) return false;
    return true;
}

void RecordOfBattleWindowUtility::EnableObject(engine::Object& go, bool enb) {
    EnableObjectColor(go, enb);
    EnableObjectCollider(go, enb);
}

void RecordOfBattleListWindowBase::Describe(engine::Class<RecordOfBattleListWindowBase>& c) {
    c.Base<GUIDelayWindow>();
    c.Operation("MoveFinishCallback", &RecordOfBattleListWindowBase::MoveFinishCallback);
}

void RecordOfBattleListWindowBase::Init() {
    GUIDelayWindow::Init();
    windowUtility.set_Window(this);
}

void RecordOfBattleListWindowBase::Dispose() {
    windowUtility.ClearColliderListInfo();
    GUIDelayWindow::Dispose();
}

bool RecordOfBattleListWindowBase::Open() { return Slide(true); }
bool RecordOfBattleListWindowBase::Close() { return Slide(false); }

bool RecordOfBattleListWindowBase::Slide(bool open) {
    if (windowUtility.IsOpen() == open) return false;
    windowUtility.set_Move(true);
    PlayTagTween(ListIndexMoveTween, open, &object(), "MoveFinishCallback");
    windowUtility.set_Open(open);
    return true;
}

PrefabChildTag* RecordOfBattleListWindowBase::GetPrefabChild(int index) const {
    if (!IsCreateWindow || !windowPrefabTag) return nullptr;
    const auto& children = windowPrefabTag->prefabChildList;
    return engine::HasIndex(children, index) ? children[static_cast<size_t>(index)].get() : nullptr;
}

engine::UILabel* RecordOfBattleListWindowBase::GetText(const PrefabChildTag& tag, int index) const {
    return engine::HasIndex(tag.textList, index) ? tag.textList[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace kx
