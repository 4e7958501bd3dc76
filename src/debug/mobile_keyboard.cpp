/*
 * Wraps the host's text keyboard for the developers' tests and gives it a small button panel.
 * Presses in OnGui open and close the held keyboard, while OnUpdate polls it each frame and copies
 * its text into a label. The flag openEnd is shared: OpenIsEnd and the tester's OnUpdate both set
 * it, so whichever sees the visible keyboard first takes the report.
 */
#include "debug/mobile_keyboard.hpp"

#include "engine/scene/class.hpp"
#include "engine/ui/ui_label.hpp"
#include "port/debug.hpp"

namespace kx {

namespace keys = engine::keyboard;

void MobileKeyboard::Open(keys::Kind kind) {
    // Cleared before the held check, so a repeated Open reports again without making a second
    // keyboard.
    openEnd = false;
    if (keyboard) return;
    keyboard = keys::Open(kind, kInitialText);
    Debug::Log("MobileKeyboard : Open");
}

void MobileKeyboard::Close() {
    if (!keyboard) return;
    // Deactivated while the reference is still held; afterwards there is nothing to reach it
    // through.
    keyboard->active = false;
    keyboard = nullptr;
    Debug::Log("MobileKeyboard : Close");
}

bool MobileKeyboard::OpenIsEnd() {
    if (openEnd || !IsOpen()) return false;
    openEnd = true;
    return true;
}

std::string MobileKeyboard::GetInputResult() const {
    if (!keyboard) return kNoKeyboard;
    if (!keyboard->active) return kInactive;
    return keyboard->text;
}

bool MobileKeyboard::IsDone() const {
    if (!keyboard || !keyboard->done) return false;
    Debug::Log("MobileKeyboard : Done");
    return true;
}

void MobileKeyboardTester::Describe(engine::Class<MobileKeyboardTester>& c) {
    c.Field("Result", &MobileKeyboardTester::Result);
    c.Field("Typing", &MobileKeyboardTester::Typing);
}

std::string MobileKeyboardTester::KindName(keys::Kind kind) {
    static constexpr const char* kNames[keys::kKinds] = {
        "default", "ascii", "numbers and punctuation", "url", "number pad", "phone pad", "name and phone pad", "email",
    };
    const int index = static_cast<int>(kind);
    return index >= 0 && index < keys::kKinds ? kNames[index] : "";
}

void MobileKeyboardTester::OnStart() {
    Debug::Log("MobileKeyboardTester : Start");
    keyboard = MobileKeyboard();
}

void MobileKeyboardTester::OnGui() {
    if (engine::gui::Button({0.0f, 0.0f, 300.0f, 50.0f}, KindButton(type))) {
        // Wraps round: the last index, kKinds - 1, becomes kKinds % kKinds = 0.
        type = static_cast<keys::Kind>((static_cast<int>(type) + 1) % keys::kKinds);
    }
    if (engine::gui::Button({0.0f, 50.0f, 100.0f, 50.0f}, "開く")) keyboard.Open(type);
    if (engine::gui::Button({100.0f, 50.0f, 100.0f, 50.0f}, "閉じる")) keyboard.Close();
    if (engine::gui::Button({200.0f, 50.0f, 200.0f, 50.0f}, "入力欄表示・非表示")) {
        hideInput = !hideInput;
        MobileKeyboard::HideInput(hideInput);
        Debug::Log("HideInput is ", hideInput ? "True" : "False");
    }
}

void MobileKeyboardTester::OnUpdate() {
    if (!keyboard.openEnd && MobileKeyboard::IsOpen()) {
        keyboard.openEnd = true;
        Debug::Log("MobileKeyboardTester : Open is End");
    }
    if (!MobileKeyboard::IsOpen()) return;
    // Once done, only Result is written, so Typing keeps its last text.
    const engine::Link<engine::UILabel>& shown = keyboard.IsDone() ? Result : Typing;
    if (shown) shown->set_text(std::string_view(keyboard.GetInputResult()));
}

}  // namespace kx
