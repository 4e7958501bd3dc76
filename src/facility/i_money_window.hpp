#pragma once

#include "ui/framework/gui_delay_window.hpp"

namespace kx {

/// The party's gold, or the casino's coins in its prize shop: either following the stored amount one step a frame,
/// or set by its owner, or counted over a time. It opens and slides like a ShopDelayWindow.
class iMoneyWindow : public GUIDelayWindow {
public:
    enum eMoneyWindowText { GPoint = 0, GUnit = 1, Label = 2 };
    static constexpr int TweenSpecialPlay_Money = 0;
    static constexpr int kGoldMessage = 61011, kCoinMessage = 63501;

    static void Describe(engine::Class<iMoneyWindow>& c);

    /// The coins in the casino's prize shop, the party's gold everywhere else.
    static int StoredAmount();

    // Both do nothing and give false when the window is already so.
    bool Open(int move_no = 0);
    bool Close(int move_no = 0);
    /// At once, without a slide.
    void OpenImmediate();
    void CloseImmediate();
    bool IsOpen() const { return openFlg; }
    bool IsMove() const { return moveFlg; }
    void Destroy() { GUIDelayWindow::TweenFinished(); }
    void MoveFinishCallback() { moveFlg = false; }

    /// Returns the setting before.
    bool SetAutoFlg(bool on) { return std::exchange(autoFlg, on); }
    bool IsAuto() const { return autoFlg; }
    int GetDispMoney() const { return dispMoney; }
    /// Return the amount shown before.
    int SetDispMoney(int money) { return std::exchange(dispMoney, money); }
    int SetDispMoney() { return SetDispMoney(StoredAmount()); }
    /// False while counting by itself is off.
    bool IsFinishedAutoCount() const { return autoFlg && dispMoney == StoredAmount(); }

    /// A count from `before` to the stored amount over `seconds` of real time from `start`.
    void InitDispCount(int before, float start, float seconds);
    void UpdateDispCount();
    bool IsFinishedDispCount() const { return countSec >= finishCountSec; }

    void Init() override { setTagMoney = 0; }
    void MoveWindowImmediate(bool sw) override;
    void MoveWindowAndDestroy() override;

protected:
    void OnCreate() override;
    void UpdateInner() override;

private:
    void SetUpLabel(bool atOnce);

    int dispMoney = 0;
    bool autoFlg = true;
    bool openFlg = false, moveFlg = false;
    float countSec = 0.0f, countSecBeg = 0.0f, finishCountSec = 0.0f;  // real seconds
    int countBeforeMoney = 0;
    int setTagMoney = 0;
};

}  // namespace kx
