#pragma once

#include "menu/field/field_menu_flow.hpp"
#include "menu/field/field_small_types.hpp"

namespace kx {

class CommonBattery;
class CommonCurrentTime;
class iMoneyWindow;

using CommonOtherStatus = FieldMenuPartStatus;

/// How the menu's screens show and hide the corner windows.
class IUICommonSpecification02 {
public:
    virtual void EnableCurrentTime(bool sw) = 0;
    virtual void EnableBattery(bool sw) = 0;
    virtual void EnableGoldInHand(bool sw) = 0;
    virtual void EnalbeAll(bool sw) = 0;

protected:
    ~IUICommonSpecification02() = default;
};

/// The field menu's corner windows: the time of day, the battery gauge and the gold in hand.
class CommonOther : public FieldMenuFlow<CommonOther, CommonOtherStatus>, public IUICommonSpecification02 {
public:
    static void Describe(engine::Class<CommonOther>& c);

    /// Loads the three windows and starts the flow.
    void Begin() override;
    void End() override;

    IUICommonSpecification02* GetOther() { return this; }
    // With a slide.
    void EnableCurrentTime(bool sw) override;
    void EnableBattery(bool sw) override;
    void EnableGoldInHand(bool sw) override;
    void EnalbeAll(bool sw) override;
    // At once.
    void EnableImmediateCurrentTime(bool sw);
    void EnableImmediateBattery(bool sw);
    void EnableImmediateGoldInHand(bool sw);
    void EnableImmediateAll(bool sw);

    /// Whether the windows slide in by themselves once they are built.
    bool canMoveStart() const { return moveStart; }
    void set_canMoveStart(bool move) { moveStart = move; }

    Link<CommonCurrentTime> currentTimeWindow;
    Link<CommonBattery> batteryWindow;
    Link<iMoneyWindow> moneyWindow;

protected:
    void UpdateStatus() override;
    void Quit() override;
    bool IsQuitEnd() override;
    CommonOtherStatus GetStatusReadyToUse() override { return CommonOtherStatus::WaitCommand; }

private:
    bool moveStart = true;
};

}  // namespace kx
