#pragma once

#include <array>

#include "engine/scene/class.hpp"
#include "port/types.hpp"

namespace engine {
class UILabel;
}

namespace kx {

class ShopDelayWindow;

/// The keys of a calculator window, by their places among the invokes of its part list: erase, clear, the ten digits
/// in a row, one key of the window's own (all, or max) and fix. A key that the list lacks is skipped.
struct CalculatorKeypad {
    static constexpr int kDigits = 10;
    static constexpr std::array<const char*, kDigits> kDigitMethods = {
        "Press0Btn", "Press1Btn", "Press2Btn", "Press3Btn", "Press4Btn",
        "Press5Btn", "Press6Btn", "Press7Btn", "Press8Btn", "Press9Btn"};

    /// The operations "Press0Btn" to "Press9Btn", each calling the window's `PressDigit`.
    template <class Window>
    static void DescribeDigits(engine::Class<Window>& c) {
        for (int digit = 0; digit < kDigits; ++digit)
            c.Operation(kDigitMethods[digit], [digit](Window& w) { w.PressDigit(digit); });
    }

    /// Points each key at its operation of the window: "PressBackBtn", "PressClearBtn", the digits, `ownMethod` and
    /// "PressFixBtn".
    void Bind(ShopDelayWindow& window, const char* ownMethod) const;
    /// Erase and clear enabled while something is typed, fix while the number may be fixed; the digits click
    /// `digitSe`.
    void Update(ShopDelayWindow& window, bool typed, bool fixable, int digitSe) const;
    /// Label `label` of sub-part `child`; null when the window has no tag or either is missing.
    static Link<engine::UILabel> ChildLabel(const ShopDelayWindow& window, int child, int label);

    int back, clear, firstDigit, own, fix;
};

}  // namespace kx
