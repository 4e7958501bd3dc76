#pragma once

#include "facility/church_delay_window.hpp"
#include "facility/i_money_window.hpp"

// The church's small windows: its buttons, its title, the top menu of services, the experience panel and the purse.
namespace kx {

/// A back or close button read once a frame; a button reported in every frame shows in every second one.
class ChurchCmnBtnWindow : public ChurchDelayWindow {
public:
    enum class PressCmnBtn { None = 0, Back = 1, Close = 2 };

    static void Describe(engine::Class<ChurchCmnBtnWindow>& c);

    PressCmnBtn PressBtn() const { return pressBtn; }
    PressCmnBtn GetPressBtn() const { return pressBtn; }
    bool IsPressBackBtn() const { return pressBtn == PressCmnBtn::Back; }
    bool IsPressCloseBtn() const { return pressBtn == PressCmnBtn::Close; }

protected:
    void UpdateInner() override;

    PressCmnBtn pressBtn = PressCmnBtn::None, dataBtn = PressCmnBtn::None, oldBtn = PressCmnBtn::None;
};

class ChurchBackCloseBtnWindow : public ChurchCmnBtnWindow {
public:
    static void Describe(engine::Class<ChurchBackCloseBtnWindow>& c);

    void PressBackBtn() { dataBtn = PressCmnBtn::Back; }
    void PressCloseBtn() { dataBtn = PressCmnBtn::Close; }
};

class ChurchCloseBtnWindow : public ChurchCmnBtnWindow {
public:
    static void Describe(engine::Class<ChurchCloseBtnWindow>& c);

    void PressCloseBtn() { dataBtn = PressCmnBtn::Close; }
};

/// The heading of the church's screen; its first label shows the title.
class ChurchTitleWindow : public ChurchDelayWindow {
public:
    static constexpr int kTitleTween = 1;

    static void Describe(engine::Class<ChurchTitleWindow>& c);

    /// Shows common message `msgNo` and slides in; on an open window it only changes the title, and gives false.
    bool Open(int msgNo) override;
};

/// The four services: prayer, curing poison, revival and lifting a curse.
class ChurchTopMenuWindow : public ChurchDelayWindow {
public:
    enum class TopMenuPressBtnc { None = 0, Pray = 1, Poison = 2, Death = 3, Curse = 4 };

    static void Describe(engine::Class<ChurchTopMenuWindow>& c);

    bool Open(int move_no = 0) override;
    bool Close(int move_no = 0) override;
    void PressPrayBtn() { pressBtn = TopMenuPressBtnc::Pray; }
    void PressPoisonBtn() { pressBtn = TopMenuPressBtnc::Poison; }
    void PressDeathBtn() { pressBtn = TopMenuPressBtnc::Death; }
    void PressCurseBtn() { pressBtn = TopMenuPressBtnc::Curse; }
    TopMenuPressBtnc PressBtn() const { return pressBtn; }
    void SetPressBtn(TopMenuPressBtnc pressed) { pressBtn = pressed; }

private:
    TopMenuPressBtnc pressBtn = TopMenuPressBtnc::None;
};

/// Beside the top menu: for each member, the experience still needed for the next level.
class ChurchTopExpWindow : public ChurchDelayWindow {
public:
    /// From this level value on, a member has grown as far as he can.
    static constexpr int ENOUGH_STRONG_LV = 98;
    static constexpr int CHAR_ID_MIN = 0, CHAR_ID_MAX = 3, PARTY_NUM = 4;
    enum eExpTextLabel { Label1 = 0, Label2 = 1, Label3 = 2, Label4 = 3, Num = 4 };
    static constexpr int kNeedMessage = 65010, kReadyMessage = 65011, kStrongestMessage = 65012;

    static void Describe(engine::Class<ChurchTopExpWindow>& c);

    /// Writes the four rows and hides those without a member; nothing before the window exists.
    void SetTextMessage();
    void SetTextActivity(bool shown, int row);
    /// Only while the window is open.
    void SetText(int msgNo, int row);
    /// A living member's row in the default colour, a fallen one's in the dead colour.
    void SetFontColor();

private:
    Link<engine::Object> Row(int row) const;
    Link<engine::UILabel> RowLabel(int row) const;
};

/// The purse, counted by its owner.
class ChurchMoneyWindow : public iMoneyWindow {
public:
    static void Describe(engine::Class<ChurchMoneyWindow>& c);

protected:
    void OnCreate() override;
};

}  // namespace kx
