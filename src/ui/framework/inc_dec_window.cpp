/*
 * Connects the arrows, decide button, labels and icon of a quantity picker to a counter and a
 * price display. PostCreate binds the prefab's objects first and wires the parts afterwards,
 * because their delegates lead back to the window's own arrow and label code. A press arrives by
 * operation name and goes to incDecButton, whose change delegates update the arrows and pass the
 * change to incDecDisplayValue, which reports to DisplayIncDecWindow.
 */
#include "ui/framework/inc_dec_window.hpp"

#include "text/desc/msg_utility.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ui_button_long_press.hpp"

namespace kx {
namespace {

// Each number is the arrow's place in arrowButtonInf and also picks its pair of records in
// invokeInf.
constexpr int kUpArrow = 0, kDownArrow = 1;
// Follows the two arrow pairs, which take records 0 to 3.
constexpr int kDecideRecord = 4;
// Shown until the opener calls SetParam.
constexpr int kPlaceholderItem = 8, kPlaceholderPrice = 567;

}  // namespace

void IncDecWindow::Describe(engine::Class<IncDecWindow>& c) {
    c.Base<GUIDelayWindow>();
    c.Operation("PressForward", &IncDecWindow::PressForward);
    c.Operation("PressBack", &IncDecWindow::PressBack);
    c.Operation("PressForwardLong", &IncDecWindow::PressForwardLong);
    c.Operation("PressBackLong", &IncDecWindow::PressBackLong);
}

void IncDecWindow::PostCreate() {
    GUIDelayWindow::PostCreate();
    textLabelTag = engine::At(windowPrefabTag->prefabChildList, LabelChild);
    iconTag = engine::At(windowPrefabTag->prefabChildList, IconChild);
    colorChanger = {};
    BindArrow(kUpArrow, BtnForwardObject);
    BindArrow(kDownArrow, BtnBackObject);
    SetInvokeButton(engine::At(windowPrefabTag->setInvokeList, DecideButtonInvoke),
                    engine::At(invokeInf, kDecideRecord));
    SetUpParts();
}

void IncDecWindow::BindArrow(int arrow, ListIndex place) {
    const auto button = engine::At(windowPrefabTag->otherGameObjectList, place);
    // Hidden widgets are collected too, so one that is shown later has been dimmed or restored
    // with the rest.
    arrowButtonInf[arrow] = {button, button->GetAllInTree<engine::UIWidget>(engine::Search::InactiveToo),
                             button->Get<engine::BoxCollider>()};
    // Records go in pairs, press then held: the up arrow (0) takes 0 and 1, the down arrow (1)
    // takes 2 and 3.
    SetInvokeButton(button->Get<UIButtonInvoke>(), engine::At(invokeInf, 2 * arrow));
    if (const auto longPress = button->Get<UIButtonLongPress>()) {
        const ButtonInvokeInf& held = engine::At(invokeInf, 2 * arrow + 1);
        longPress->scriptWithMethodToInvoke = held.target;
        longPress->methodToInvoke = held.invoke;
        longPress->delay = held.delaySecond;
    }
}

void IncDecWindow::SetUpParts() {
    // Both parts are emptied before their delegates are set, since assigning a fresh value later
    // would drop them. The delegates hold the addresses of this window's members.
    incDecDisplayValue = {};
    incDecDisplayValue.SetDisplayIncDecValueDelegate({this, &IncDecWindow::DisplayIncDecWindow});
    incDecButton = {};
    incDecButton.SetButtonForwardBackIndex(kDownArrow, kUpArrow);
    incDecButton.SetChangeButtonStyleDelegate({this, &IncDecWindow::ChangeUpDownButtonStyle});
    incDecButton.AddChangeIncDecValueDelegate({&incDecButton, &IncDecButton::ChangeIncDecButtonStyle});
    incDecButton.AddChangeIncDecValueDelegate({&incDecDisplayValue, &IncDecDisplayValue::ChangeIncDecDisplayValue});
    incDecDisplayValue.Init();
    incDecButton.Init();
    SetParam(kPlaceholderItem, kPlaceholderPrice, 1, 1, 9);
}

void IncDecWindow::SetParam(int id, int valuePerOne, int startCount, int countMin, int countMax) {
    incDecDisplayValue.SetValueParam(id, startCount, valuePerOne);
    incDecButton.ResetIncDecWindowCouner(startCount);
    incDecButton.SetMinMaxInsideCounter(countMin, countMax);
    incDecButton.Reset();
}

void IncDecWindow::ChangeUpDownButtonStyle(int index, bool sw) {
    const ArrowButtonInf& arrow = engine::At(arrowButtonInf, index);
    if (sw) {
        colorChanger.Revert(arrow.widgets);
    } else {
        colorChanger.ChangeBrightness(arrow.widgets, ColorChangerSettings::DEFAULT_DARKNESS_RATE(), false);
    }
    // The collider follows the same switch, so a darkened arrow stops taking touches as well.
    arrow.boxCollider->set_enabled(sw);
}

void IncDecWindow::DisplayIncDecWindow(const IncDecDisplayValueParam& param) {
    GUIUtility::SetItemIconSprite(*engine::At(iconTag->spriteList, 0), param.id);
    const auto& labels = textLabelTag->textList;
    engine::At(labels, NameLabel)->set_text(MsgUtility::GetNameStringForItem(param.id));
    engine::At(labels, NumberPointLabel)->set_text(std::to_string(param.count));
    engine::At(labels, GoldPointLabel)->set_text(std::to_string(param.totalValue));
}

}  // namespace kx
