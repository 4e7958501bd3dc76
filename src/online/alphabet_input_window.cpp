/*
 * Runs an on-screen keyboard whose buttons reach their handlers by name: Describe registers each
 * handler under a string, and PostCreate binds the buttons of the stored object to the same
 * strings. A key press appends to the text in _inputData, backspace and clear go to the same
 * object, and all three then set whether backspace and clear can be pressed. Typing does not touch
 * the done button, whose state is set through SetEnableDoneButton.
 */
#include "online/alphabet_input_window.hpp"

#include "engine/ui/ui_tweener.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {
void AlphabetInputWindow::Describe(engine::Class<AlphabetInputWindow>& c) {
    c.Base<ShopDelayWindow>();
    c.Operation("PressDone", &AlphabetInputWindow::PressDone);
    c.Operation("PressAlphabetTab", &AlphabetInputWindow::PressAlphabetTab);
    c.Operation("PressNumberTab", &AlphabetInputWindow::PressNumberTab);
    c.Operation("PressBackSpace", &AlphabetInputWindow::PressBackSpace);
    c.Operation("PressClear", &AlphabetInputWindow::PressClear);
    // The names run from PressAlphabetKey0 to PressAlphabetKey25 and must match those that
    // PostCreate formats, or a key finds no handler. Each lambda holds its own copy of `key`, so
    // number 2 still types "C" after the loop.
    for (int key = 0; key < KeyAlphabetSize; ++key) {
        c.Operation(fmt::format("PressAlphabetKey{}", key), [key](AlphabetInputWindow& w) { w.PressAlphabetKey(key); });
    }
    for (int key = 0; key < KeyNumberSize; ++key) {
        c.Operation(fmt::format("PressNumberKey{}", key), [key](AlphabetInputWindow& w) { w.PressNumberKey(key); });
    }
}

void AlphabetInputWindow::PostCreate() {
    ShopDelayWindow::PostCreate();
    // A missing part or button is skipped, so the window is still created when its stored object
    // lacks one.
    const auto bind = [this](const PrefabTagBase* tag, int index, std::string_view method) {
        if (const auto button = tag ? engine::EntryOr(tag->setInvokeList, index) : nullptr)
            UIButtonInvoke::SetInvokeParameter(button.get(), this, method, 0.0f);
    };
    bind(windowPrefabTag.get(), ButtonDone, "PressDone");
    const auto tab = GetChild(KeyBoard, Tab);
    bind(tab.get(), TabNumber, "PressNumberTab");
    bind(tab.get(), TabAlphabet, "PressAlphabetTab");
    // None gives the keyboard part itself, whose list holds backspace and clear. Index 0 is also
    // the first letter, the first digit and the number tab, each in the list of another part, so
    // the right tag matters as much as the index.
    const auto keyboard = GetChild(KeyBoard, None);
    bind(keyboard.get(), ButtonBackSpace, "PressBackSpace");
    bind(keyboard.get(), ButtonClear, "PressClear");
    const auto letters = GetChild(KeyBoard, Alphabet);
    for (int key = 0; key < KeyAlphabetSize; ++key)
        bind(letters.get(), KeyAlphabetBegin + key, fmt::format("PressAlphabetKey{}", key));
    const auto digits = GetChild(KeyBoard, Number);
    for (int key = 0; key < KeyNumberSize; ++key)
        bind(digits.get(), KeyNumberBegin + key, fmt::format("PressNumberKey{}", key));
    _inputData = engine::MakeRef<AlphabetInputData>();
}

void AlphabetInputWindow::Dispose() {
    ShopDelayWindow::Dispose();
    _inputData = nullptr;
}

Link<PrefabChildTag> AlphabetInputWindow::GetChild(int child, int grandchild) const {
    if (!windowPrefabTag) return nullptr;
    // GetChild(KeyBoard, Number) takes entry 2 of the window's children, then entry 2 of that
    // part's own.
    const auto first = engine::EntryOr(windowPrefabTag->prefabChildList, child);
    if (grandchild == None || !first) return first;
    return engine::EntryOr(first->prefabChildList, grandchild);
}

void AlphabetInputWindow::PlayTween(const PrefabTagBase* tag, int index, bool forward) const {
    if (const auto tween = tag ? engine::EntryOr(tag->tweenList, index) : nullptr) tween->Play(forward);
}

void AlphabetInputWindow::EnableButton(const PrefabTagBase* tag, int index, bool enable) {
    if (const auto button = tag ? engine::EntryOr(tag->setInvokeList, index) : nullptr)
        GUIUtility::EnableObject(button->object(), enable);
}

void AlphabetInputWindow::SetDefaultDisplayKeyboard() {
    SwitchTab(true);
    SetEnableBackSpaceButton(false);
    SetEnableClearButton(false);
    SetEnableDoneButton(false);
}

void AlphabetInputWindow::SetSubmitDelegate(AlphabetInputData::SubmitDelegate submit) {
    // Without data the delegate is dropped, not kept for later, so it has to be set after
    // PostCreate and before Dispose.
    if (_inputData) _inputData->set_onSubmit(std::move(submit));
}

Link<engine::UILabel> AlphabetInputWindow::GetEditLabel(int index) const {
    const auto edit = GetChild(EditText, None);
    // Entry 0 of the list is not a group's label: group 0 reads entry 1 and group 3 reads entry 4.
    return edit ? engine::EntryOr(edit->textList, Label01 + index) : nullptr;
}

void AlphabetInputWindow::SetEnableBackSpaceButton(bool enable) {
    EnableButton(GetChild(KeyBoard, None).get(), ButtonBackSpace, enable);
}

void AlphabetInputWindow::SetEnableClearButton(bool enable) {
    EnableButton(GetChild(KeyBoard, None).get(), ButtonClear, enable);
}

void AlphabetInputWindow::SetEnableDoneButton(bool enable) { EnableButton(windowPrefabTag.get(), ButtonDone, enable); }

void AlphabetInputWindow::SwitchTab(bool sw) {
    // Both key panels play in the same direction, while the two tab tweens play against each
    // other. For the letters, `sw` is true: the panels and tab tween 0 play backward, tab tween 1
    // forward.
    const bool numbers = !sw;
    PlayTween(GetChild(KeyBoard, Alphabet).get(), 0, numbers);
    PlayTween(GetChild(KeyBoard, Number).get(), 0, numbers);
    const auto tab = GetChild(KeyBoard, Tab);
    PlayTween(tab.get(), 1, sw);
    PlayTween(tab.get(), 0, numbers);
    // The button of the tab on show cannot be pressed.
    EnableButton(tab.get(), TabAlphabet, numbers);
    EnableButton(tab.get(), TabNumber, sw);
}

void AlphabetInputWindow::PressDone() {
    // The first parentheses fetch the delegate and the second call it; with none set, the press
    // does nothing.
    if (_inputData && _inputData->onSubmit()) _inputData->onSubmit()();
}

void AlphabetInputWindow::PressBackSpace() {
    if (_inputData) _inputData->BackSpaceText();
    // This runs without data too, and then disables both buttons.
    CheckEnableBackAndClear();
}

void AlphabetInputWindow::PressClear() {
    if (_inputData) _inputData->ClearText();
    CheckEnableBackAndClear();
}

void AlphabetInputWindow::PressAlphabetKey(int key) {
    // A key outside the table types nothing and leaves the buttons as they are.
    if (engine::HasIndex(_AlphabetTable, key)) Type(_AlphabetTable[key]);
}

void AlphabetInputWindow::PressNumberKey(int key) {
    if (engine::HasIndex(_NumberTable, key)) Type(_NumberTable[key]);
}

void AlphabetInputWindow::Type(std::string_view key) {
    if (_inputData) _inputData->set_text(_inputData->text() + std::string(key));
    CheckEnableBackAndClear();
}

void AlphabetInputWindow::CheckEnableBackAndClear() {
    // The text is read back after the change, so the buttons follow what the data now holds, not
    // which key was pressed.
    const bool any = _inputData && !_inputData->text().empty();
    SetEnableBackSpaceButton(any);
    SetEnableClearButton(any);
}

}  // namespace kx
