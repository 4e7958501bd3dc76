/*
 * Answers whether a logical key is pressed, from requests that touch controls leave in a table.
 * SetBtnRequest only notes a press; the next Update moves it into the flag that Btn reads. A
 * control can instead register a delegate, which settles the flag itself at each update.
 */
#include "app/input/pad_control.hpp"

#include "app/input/game_input_manager.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/stage_main.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/debug.hpp"
#include "ui/message/another_message_control.hpp"
#include "ui/message/message_window.hpp"
#include "ui/message/message_window_control.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx {
namespace {

// Needs a window that can skip its page, and besides that either the Window input style or a set
// CloseTag.
bool WindowWantsNextPage() {
    const auto manager = MessageWindowManager::Instance();
    const auto control = manager ? manager->Controller() : nullptr;
    return control && control->WindowControl() && control->WindowControl()->CanPageSkip() &&
           (control->GetInputStyle() == MessageWindow::InputStyle::Window || MessageWindowControl::CloseTag);
}

// A press counts only once the text is fully drawn. It is the held state that is read, so this
// stays true for as long as the touch lasts.
bool OtherWindowIsTouched() {
    const auto control = AnotherMessageControl::OpeningInstance();
    return control && control->IsDrawFinished() && GameInputManager::Get() &&
           GameInputManager::Get()->IsAnywherePress();
}

}  // namespace

void CPC_KEY_MAP::Update() {
    // Taking the request clears it, so one request gives one update of flag unless it is made
    // again.
    flag = std::exchange(request, false);
    // Called even without a request. It gets the flag by reference and has the last word: it may
    // set or clear it.
    if (requestFunc) requestFunc(flag);
}

void CPadControl::Initialize() {
    for (CPC_KEY_MAP& key : KeyMap) key.Init();
    for (CPC_ANALOG_MAP& entry : AnalogMap) entry.Init();
}

// Null for a key outside 0 to 127, which is how the callers below come to ignore such keys.
CPC_KEY_MAP* CPadControl::GetBtnSetting(int key) { return engine::HasIndex(KeyMap, key) ? &KeyMap[key] : nullptr; }

void CPadControl::SetBtnRequest(int key, bool sw) {
    if (CPC_KEY_MAP* entry = GetBtnSetting(key)) entry->SetRequest(sw);
}

int CPadControl::RegisterBtn(int key, CPC_KEY_MAP::UpdateRequestDelegate func) {
    CPC_KEY_MAP* entry = GetBtnSetting(key);
    // Replaces the whole entry, so an earlier delegate, a waiting request and a set flag are all
    // lost.
    if (entry) *entry = {.requestFunc = std::move(func)};
    return entry != nullptr;
}

int CPadControl::RegisterAnalog(int key, int type) {
    if (!engine::HasIndex(AnalogMap, key)) return 0;
    // Also puts the stored value back to 0.
    AnalogMap[key] = {.analog_id = type};
    return 1;
}

float CPadControl::Analog(int key) const { return engine::HasIndex(AnalogMap, key) ? AnalogMap[key].analog : 0.0f; }

void CPadControl::Update(const CGamePad&) {
    for (CPC_KEY_MAP& key : KeyMap) key.Update();
}

bool CPadControl::Btn(int key) const {
    using namespace pad_def;
    // The keys named here never reach the table, so a request or delegate for them has no effect
    // on the answer.
    switch (key) {
        case BTN_MES_NEXT: return WindowWantsNextPage() || OtherWindowIsTouched();
        case BTN_CMD_BTLOK: Debug::AssertMsg(false, "BTN_CMD_BTLOK is not implemented."); return false;
        case BTN_BENRIACTION:
        case BTN_SEARCH_ACTION:
            Debug::AssertMsg(false, "BTN_SEARCH_ACTION. BTN_BENRIACTION. is not implemented.");
            return false;
        case BTN_BIRD_LANDING: return StageMain::LandingTrigger;
        case BTN_BIRD_SPIN: return FieldGUIManager::GUIPad() && FieldGUIManager::GUIPad()->isSpeedUp;
        // -1 stands for no button selected; any other value counts as a decision.
        case BTN_YESNO_DECIDE: return MessageWindowControl::LastSelectButton != -1;
        case BTN_YESNO_CANCEL: return false;
        default: return engine::HasIndex(KeyMap, key) && KeyMap[key].flag;
    }
}

}  // namespace kx
