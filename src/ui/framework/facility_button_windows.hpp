#pragma once

#include "app/input/physical_button_manager.hpp"
#include "facility/shop_delay_window.hpp"

// The back and close buttons of the facility and title screens. While open, each has the device's back key.
namespace kx {

/// A press locks input until the screen closes the window, so that nothing else is touched in between. Closing
/// releases one lock even without a press; screens rely on that.
class FacilityButtonWindow : public ShopCmnBtnWindow, public IPhysicalBackButton {
public:
    static void Describe(engine::Class<FacilityButtonWindow>& c);

    bool Open(int move_no = 0) override;
    bool Close(int move_no = 0) override;
    void OnClickPhysicalBackButton() override;
    bool CanOpenQuitDialog() override { return false; }
    /// For a screen that has heard the press and keeps the window open: gives the press's lock back and lets the
    /// window be touched again.
    void KeepOpenAfterPress();

protected:
    void Press(nameShop::ePressCmnBtn button);
    /// The button that the back key stands for.
    virtual nameShop::ePressCmnBtn backKeyButton() const { return nameShop::ePressCmnBtn::Back; }
};

class iBackBtnWindow : public FacilityButtonWindow {
public:
    static void Describe(engine::Class<iBackBtnWindow>& c);

    void PressBackBtn() { Press(nameShop::ePressCmnBtn::Back); }
};

class iBackCloseBtnWindow : public FacilityButtonWindow {
public:
    static void Describe(engine::Class<iBackCloseBtnWindow>& c);

    void PressBackBtn() { Press(nameShop::ePressCmnBtn::Back); }
    void PressCloseBtn() { Press(nameShop::ePressCmnBtn::Close); }
};

class iCloseBtnWindow : public FacilityButtonWindow {
public:
    static void Describe(engine::Class<iCloseBtnWindow>& c);

    void PressCloseBtn() { Press(nameShop::ePressCmnBtn::Close); }

private:
    nameShop::ePressCmnBtn backKeyButton() const override { return nameShop::ePressCmnBtn::Close; }
};

}  // namespace kx
