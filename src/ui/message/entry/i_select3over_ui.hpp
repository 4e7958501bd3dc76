#pragma once

#include <span>
#include <string>

#include "facility/shop_delay_window.hpp"
#include "ui/framework/state_field_flow_base.hpp"

namespace kx {

class DescriptionTag;
class UIAreaItemPanelRadioButton;

/// The window of the many-choice screen: the answers as a column of three or five rows, and a decide button on the
/// description bar below them. All answers show on one page.
///
/// Its stored object: area item panels 0 (three rows) and 1 (five rows), special tween plays 0 and 1 that bring them
/// in, and a description tag whose first label is the decide button's caption and whose first invoke is the button.
class iSelect3overWindow : public ShopDelayWindow {
public:
    /// Modes 1 to 5 show the texts they are given; QuessarPresent lists the presents still to give.
    enum class eSelectMode { QuessarPresent, Question1, Question2, Question3, BattleLoadTeamName, Select3 };
    enum class eSelect3overPressBtn { None = -1, DesideBtn = 0 };

    static constexpr int AreaItemPanel_3 = 0, AreaItemPanel_5 = 1;
    static constexpr int TweenSpecial_Window3 = 0, TweenSpecial_Window5 = 1;
    static constexpr int kDecideCaption = 60502;
    static constexpr int kPresentNum = 6;
    static constexpr int kPresentMessage = 65150;  // present k shows 65149 + k
    static constexpr int kPresentFlagBase = 638;   // present k is given once flag 638 + k is set
    static constexpr int kFirstPresentFlag = 185;  // present 1 waits for this flag

    static void Describe(engine::Class<iSelect3overWindow>& c);

    using ShopDelayWindow::Init;
    void Init(eSelectMode select_mode, std::span<const std::u16string> select_txt);
    /// Both give false, sliding nothing, when it is already so; the message window's input is switched all the same.
    bool Open(int move_no = 0) override;
    bool Close(int move_no = 0) override;
    void SetEnable(bool enb) override;

    eSelect3overPressBtn PressBtn() const { return pressBtn; }
    void ClearPressBtn() { pressBtn = eSelect3overPressBtn::None; }
    /// -1 for none.
    int GetSelectIndex() const;
    /// The present of the selected row; -1 for none, or for a row past the list.
    int GetSelectQuessarListNo() const;
    void TwichInfoClear();

    void PressDesideBtn() { pressBtn = eSelect3overPressBtn::DesideBtn; }
    void TwiceTapItem() { pressBtn = eSelect3overPressBtn::DesideBtn; }
    void ActiveItemItem() {}

    Link<UIAreaItemPanelRadioButton> Panel() const { return mpAreaItemPanel; }

private:
    int PanelIndex() const;
    void FillPresents();
    void RefreshRows();

    eSelectMode meSelectMode = eSelectMode::Select3;
    std::vector<std::u16string> mSelectText;
    eSelect3overPressBtn pressBtn = eSelect3overPressBtn::None;
    Link<DescriptionTag> mpDescTag;
    Link<UIAreaItemPanelRadioButton> mpAreaItemPanel;
    std::vector<int> mnQuessarListNo;
};

enum class eSelect3overUIStatus {
    None = -1,
    Init,
    Load,
    Create,
    InitSelect,
    UpdateSelect,
    TermSelect,
    InitConfirm,
    UpdateConfirm,
    TermConfirm,
    Close,
    Destroy,
    Term
};

/// The screen that lets the player pick one of three or more answers to the question in the message window. The
/// field's hub makes it and gives it its mode and texts; it hides the field's display while it runs, and a present
/// is confirmed with a yes or no before the screen closes. It destroys its own object at the end.
class iSelect3overUI : public StateFieldFlowBase<iSelect3overUI, eSelect3overUIStatus> {
public:
    static constexpr int kConfirm = 9501, kThinkAgain = 9502;  // of the shop's set

    static void Describe(engine::Class<iSelect3overUI>& c);

    /// An iSelect3overWindow::eSelectMode; before the first step.
    void SetSelectMode(int mode);
    void SetSelectText(std::span<const std::u16string> texts);

    /// The row chosen last, or -1; it outlives the screen.
    static inline int mnSelectIndex = -1;
    /// The present of that row, or -1.
    static inline int mnSelectQuessarListNo = -1;

    Link<iSelect3overWindow> mSelect3overWindow;

protected:
    void OnCreate() override { InitInstance(this); }
    void OnStart() override;
    void UpdateStatus() override;

private:
    void HideAll(bool hide) const;

    eSelect3overUIStatus nxtSelect3overStatus = eSelect3overUIStatus::None;
    iSelect3overWindow::eSelectMode meSelectMode = iSelect3overWindow::eSelectMode::Select3;
    std::vector<std::u16string> mSelectText;
};

}  // namespace kx
