/*
 * Brings flicks, page steps and direct selection down to one selected index. Steps pass through
 * Turn to set_SelectIndex, and only a changed index goes on to OnChangeSelectIndex, which sets the
 * status of each tab, calls the screen's delegate and then updates the page counter.
 */
#include "ui/framework/tab_control.hpp"

#include "app/input/flick_area.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {
namespace {

constexpr int kPreviousChanger = 0, kNextChanger = 1;

}  // namespace

void TabControl::OnStart() { Flick = object().Get<FlickArea>(); }

void TabControl::Init() {
    ChangeSelectTabMethod = {};
    Tag = nullptr;
    TabNum = 0;
    // Written directly, so nobody is notified. Selecting tab 0 afterwards counts as a change and
    // sets up the tabs.
    m_selectIndex = INVALID_INDEX;
}

void TabControl::SetTabInvoke(int start, int end, engine::Component* targetMono,
                              std::span<const std::string_view> invokeMethod, float delay) {
    if (!Tag) return;
    for (int i = start; i <= end; ++i) {
        UIButtonInvoke::SetInvokeParameter(engine::At(Tag->setInvokeList, i), targetMono, engine::At(invokeMethod, i),
                                           delay);
    }
}

void TabControl::EnableTouchTab(bool sw) {
    if (!Tag) return;
    for (const auto& button : Tag->setInvokeList) {
        if (button) GUIUtility::SetEnableCollider(&button->object(), sw);
    }
}

void TabControl::UpdateFlick() {
    UIFlickDir direction{};
    if (!Flick || !Flick->IsFlick(direction)) return;
    if (direction == UIFlickDir::Right) ChangeNextTag(true);
    if (direction == UIFlickDir::Left) ChangePrebTag(true);
}

void TabControl::ChangePrebTag(bool loop) {
    int previous = m_selectIndex - 1;
    // With four tabs and the first selected, previous is -1: looping gives 4 + -1 = 3, otherwise
    // it stays 0.
    if (previous < 0) previous = loop ? TabNum + previous : 0;
    Turn(previous, kPreviousChanger);
}

void TabControl::ChangeNextTag(bool loop) {
    int next = m_selectIndex + 1;
    // With four tabs and the last selected, next is 4: looping gives 4 % 4 = 0, otherwise 3. The
    // test of TabNum keeps zero out of the modulo.
    if (next >= TabNum) next = loop && TabNum > 0 ? next % TabNum : TabNum - 1;
    Turn(next, kNextChanger);
}

void TabControl::Turn(int index, int changer) {
    if (TabNum > 0) set_SelectIndex(index);
    if (pageCountManager) pageCountManager->ActPageChanger(changer, 0);
}

void TabControl::set_SelectIndex(int index) {
    // The index is stored before the call, so the delegate already sees the new one through
    // SelectIndex.
    if (std::exchange(m_selectIndex, index) != index) OnChangeSelectIndex();
}

void TabControl::OnChangeSelectIndex() {
    if (!Tag) return;
    for (int i = 0; i < TabNum; ++i) SetTabStatus(i, i == m_selectIndex ? TAB_ON : TAB_OFF);
    CallChangeSelectTabDelegate();
    SetCurrentPageToPageCountManager();
}

void TabControl::SetCurrentPageToPageCountManager() {
    if (pageCountManager) pageCountManager->SetPageCurrentIndex(m_selectIndex);
}

void TabControl::InitPageNum(PageCounter::ControlOtherDelegate dfunc, PageCounter::PageNumberDisp dispType,
                             PageCounter::IsEnableDispDelegate iedfunc,
                             PageCounter::PageCounterActiveObjectDelegate pcaodFunc) {
    if (pageCountManager) pageCountManager->InitPageCounter(TabNum, dfunc, dispType, iedfunc, pcaodFunc);
}

}  // namespace kx
