#pragma once

#include <array>
#include <string_view>

#include "engine/core/ref.hpp"
#include "facility/shop_delay_window.hpp"
#include "online/present/code_input.hpp"

namespace kx {

/// The keyboard of the present codes: a tab of 26 letters, a tab of 10 digits, backspace, clear and done. Its data is
/// made afresh each time the window is created.
class AlphabetInputWindow : public ShopDelayWindow {
public:
    static constexpr std::array<std::string_view, 26> _AlphabetTable = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                                        "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                                        "S", "T", "U", "V", "W", "X", "Y", "Z"};
    // Key 9 types "0", as on a phone's keypad.
    static constexpr std::array<std::string_view, 10> _NumberTable = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};

    // Where the parts are in the stored object.
    enum ChildIndex { EditText = 0, KeyBoard = 2, Tab = 0, Alphabet = 1, Number = 2, None = -1 };
    enum ListIndex {
        ButtonDone = 0,
        Label01 = 1,
        TabNumber = 0,
        TabAlphabet = 1,
        ButtonBackSpace = 0,
        ButtonClear = 1,
        KeyAlphabetBegin = 0,
        KeyAlphabetSize = 26,
        KeyNumberBegin = 0,
        KeyNumberSize = 10,
    };

    static void Describe(engine::Class<AlphabetInputWindow>& c);

    /// Null until the window is created.
    const engine::Ref<AlphabetInputData>& InputData() const { return _inputData; }
    void Dispose() override;

    void SetDefaultDisplayKeyboard();
    void SetSubmitDelegate(AlphabetInputData::SubmitDelegate submit);
    /// The code label of group `index`, 0 to 3; null without one.
    Link<engine::UILabel> GetEditLabel(int index) const;
    void SetEnableBackSpaceButton(bool enable);
    void SetEnableClearButton(bool enable);
    void SetEnableDoneButton(bool enable);
    /// True shows the letters, false the digits.
    void SwitchTab(bool sw);
    void SwitchAlphabetTab() { SwitchTab(true); }
    void SwitchNumberTab() { SwitchTab(false); }

    void PressDone();
    void PressAlphabetTab() { SwitchAlphabetTab(); }
    void PressNumberTab() { SwitchNumberTab(); }
    void PressBackSpace();
    void PressClear();
    void PressAlphabetKey(int key);
    void PressNumberKey(int key);

protected:
    void PostCreate() override;

private:
    /// The part of the stored object at a child and, unless it is None, a child of that.
    Link<PrefabChildTag> GetChild(int child, int grandchild) const;
    void PlayTween(const PrefabTagBase* tag, int index, bool forward) const;
    void EnableButton(const PrefabTagBase* tag, int index, bool enable);
    void CheckEnableBackAndClear();
    void Type(std::string_view key);

    engine::Ref<AlphabetInputData> _inputData;
};

}  // namespace kx
