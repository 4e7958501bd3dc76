#pragma once

#include "menu/field/character_tab_window.hpp"

namespace kx {

class ColorChanger;

/// The bag's tab beside the members' tabs. Tapping it reports party order 4, the bag, to whoever listens to the tabs.
class FieldPartyBagWindow : public CharacterTabWindowBase {
public:
    enum ListIndex { MoveTween = 0 };
    /// The data of the window's first radio button; further ones count on from it.
    static constexpr int kBagData = 4;

    static void Describe(engine::Class<FieldPartyBagWindow>& c);

    void Dispose() override;
    void ShowBag(bool show) { MoveWindow(show); }
    /// Opens or closes the first touch area of the window.
    void InputEnabled(bool on);
    /// Off darkens every widget of the window; on restores them.
    void Enabled(bool on);
    /// The button's look and its scale tween.
    void LightBagBtn(bool on);
    /// Always the bag button, whatever the index.
    void SetPartyStatus(int index, bool value);
    /// Turns the button on or off without running the tap handler.
    void Selected(int index);
    void SelectClear();

    Link<UIRadioButton> partyBagStatusImgBtn;

protected:
    void PostCreate() override;

private:
    void SetBlocked(bool value);

    Ref<ColorChanger> colorChanger;
};

}  // namespace kx
