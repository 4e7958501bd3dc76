/*
 * Works on two structures: a map from screen name to flow, and a stack with the handlers of the
 * screens opened one over another. SetStateFlow adds to both, while BackStateFlow pops the stack
 * and tells the screen below. Closing the whole menu goes by the map instead: EndMenuFlow, then
 * CloseMenuFlowWindows, then WaitCloseMenuFlowWindows until it returns true.
 */
#include "ui/framework/state_menu.hpp"

namespace kx {

void StateMenu::Describe(engine::Class<StateMenu>& c) {
    c.Operation("PressBack", &StateMenu::PressBack);
    c.Operation("PressClose", &StateMenu::PressClose);
    c.Operation("CallBackButton", &StateMenu::CallBackButton);
    c.Operation("CallCloseButton", &StateMenu::CallCloseButton);
    c.Operation("OnClickPhysicalBackButton", &StateMenu::OnClickPhysicalBackButton);
}

void StateMenu::OnClickPhysicalBackButton() { UIDebug::Log("Press Physical BackButton."); }

bool StateMenu::CanOpenQuitDialog() {
    UIDebug::Log("CanOpenQuitDialog?");
    return false;
}

void StateMenu::ResetFlowParam() {
    menuFlowDic.clear();
    menuBackFlowStack.clear();
}

std::string StateMenu::GetCurrentMenuName() const {
    return menuBackFlowStack.empty() ? std::string() : menuBackFlowStack.back().name;
}

Link<IControlTouchObject> StateMenu::GetControlInterface() const {
    const auto found = menuBackFlowStack.empty() ? menuFlowDic.end() : menuFlowDic.find(menuBackFlowStack.back().name);
    return found == menuFlowDic.end() ? nullptr : found->second;
}

void StateMenu::SetStateFlow(std::string name, StateFlowBase* menuFlow, BackMethod backMethod, CloseMethod closeMethod,
                             BringBackMethod bringBackMethod) {
    // A new name gets an empty link here, which the next line fills. On a mismatch the map keeps
    // the first flow, yet the new handlers are still pushed.
    Link<StateFlowBase>& known = menuFlowDic[name];
    if (!known) known = menuFlow;
    if (known != menuFlow) UIDebug::LogWarning(name, " is Exist.But menuFlow is not equal.:", menuFlow);
    menuBackFlowStack.push_back(
        {std::move(name), std::move(backMethod), std::move(closeMethod), std::move(bringBackMethod)});
}

void StateMenu::BackStateFlow(int type, bool removeDic) {
    if (menuBackFlowStack.size() < 2) return;
    // Must come before the pop, as the name is read from the top entry. With A below B, B goes and
    // A receives `type`; with A alone the size test has already returned.
    if (removeDic && !menuBackFlowStack.back().name.empty()) menuFlowDic.erase(menuBackFlowStack.back().name);
    menuBackFlowStack.pop_back();
    menuBackFlowStack.back().bringBackMethod(type);
}

void StateMenu::PressBack() {
    if (menuBackFlowStack.empty()) return UIDebug::Log("menuBackFlowStack is empty.");
    menuBackFlowStack.back().backMethod();
}

void StateMenu::PressClose() {
    if (menuBackFlowStack.empty()) return UIDebug::Log("menuBackFlowStack is empty.");
    menuBackFlowStack.back().closeMethod();
    StartCloseButtonDelegate();
}

// Both walk a copy, as a flow may leave the table when it ends.
void StateMenu::EndMenuFlow() {
    for (const auto& [name, flow] : std::map(menuFlowDic)) {
        UIDebug::Log("End Menu Flow:", name);
        if (flow) flow->End();
    }
}

void StateMenu::CloseMenuFlowWindows() {
    for (const auto& [name, flow] : std::map(menuFlowDic)) {
        UIDebug::Log("Destroy Window Menu:", name);
        if (flow) flow->CallQuit();
    }
}

void StateMenu::QuitMenuFlowWindowsAgain() {
    for (const auto& [name, flow] : std::map(menuFlowDic))
        if (flow && !flow->CheckQuitEnd()) flow->CallQuitAgain();
}

// Counts up to the first unfinished flow in name order. Of three flows with the second pending it
// logs 1/2 and returns false; with all done it logs 3/3. An empty map counts as finished.
bool StateMenu::WaitCloseMenuFlowWindows() {
    int finished = 0;
    for (const auto& [name, flow] : menuFlowDic) {
        if (flow && !flow->CheckQuitEnd()) break;
        ++finished;
    }
    UIDebug::Log("Wait Quit():{0}/{1}", finished, std::min(finished + 1, engine::Count(menuFlowDic)));
    return finished == engine::Count(menuFlowDic);
}

}  // namespace kx
