/*
 * Finds the keys and labels of a calculator window through its prefab tag, ties each key to a
 * named operation of that window, and later sets which keys can be pressed and how the digits
 * sound.
 */
#include "facility/calculator_keypad.hpp"

#include "engine/ui/ui_buttons.hpp"
#include "facility/shop_delay_window.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {
namespace {

Link<UIButtonInvoke> Key(const ShopDelayWindow& window, int index) {
    return window.windowPrefabTag ? engine::EntryOr(window.GetInvokeList(), index) : nullptr;
}

}  // namespace

void CalculatorKeypad::Bind(ShopDelayWindow& window, const char* ownMethod) const {
    const auto bind = [&](int index, const char* method) {
        UIButtonInvoke::SetInvokeParameter(Key(window, index).get(), &window, method, 0.0f);
    };
    // The digits lie in a row, so with firstDigit at 2 the key at place 9 gets "Press7Btn".
    for (int digit = 0; digit < kDigits; ++digit) bind(firstDigit + digit, kDigitMethods[digit]);
    bind(back, "PressBackBtn");
    bind(clear, "PressClearBtn");
    bind(own, ownMethod);
    bind(fix, "PressFixBtn");
}

void CalculatorKeypad::Update(ShopDelayWindow& window, bool typed, bool fixable, int digitSe) const {
    for (const int index : {back, clear})
        if (const auto key = Key(window, index)) window.EnableObject(key->object(), typed);
    if (const auto key = Key(window, fix)) window.EnableObject(key->object(), fixable);
    // The digits are not disabled when the number is full; only their sound changes. The window's
    // own key is left as it is.
    for (int digit = 0; digit < kDigits; ++digit) {
        const auto key = Key(window, firstDigit + digit);
        if (const auto sound = key ? key->object().Get<engine::UIButtonSound>() : nullptr) sound->seId = digitSe;
    }
}

Link<engine::UILabel> CalculatorKeypad::ChildLabel(const ShopDelayWindow& window, int child, int label) {
    // The tag is tested before the child list is asked for, as in Key.
    if (!window.windowPrefabTag) return nullptr;
    const auto part = engine::EntryOr(window.GetPrefabChildList(), child);
    return part ? engine::EntryOr(part->textList, label) : nullptr;
}

}  // namespace kx
