#pragma once

#include <vector>

#include "app/input/physical_button_manager.hpp"
#include "facility/shop_delay_window.hpp"
#include "ui/framework/color_changer.hpp"
#include "ui/framework/state_field_flow_base.hpp"
#include "ui/framework/ui_area_item_panel_utility.hpp"

namespace kx {

class iBattleLoadReceptionUI;
class iCloseBtnWindow;
class iMoneyWindow;

enum class eBLRUIStatus : int {
    None = -1,
    Init = 0,
    Load,
    Create,
    InitBegin,
    UpdateBegin,
    TermBegin,
    InitRankFBeforeMes,
    UpdateRankFBeforeMes,
    TermRankFBeforeMes,
    InitMenuSelect,
    UpdateMenuSelect,
    TermMenuSelect,
    InitTeamSelect,
    UpdateTeamSelect,
    TermTeamSelect,
    InitRankSelect,
    UpdateRankSelect,
    TermRankSelect,
    InitPartyReadyMes,
    UpdatePartyReadyMes,
    TermPartyReadyMes,
    InitPartyFight,
    UpdatePartyFight,
    TermPartyFight,
    InitTeamCannotFight,
    UpdateTeamCannotFight,
    TermTeamCannotFight,
    InitPartyCannotFight,
    UpdatePartyCannotFight,
    TermPartyCannotFight,
    InitFin,
    UpdateFin,
    TermFin,
    Close,
    Destroy,
    Term,
};

/// The reception's two buttons: arena bouts or the own-team match, or later team 0 or team 1.
class iReceptionMenuWindow : public ShopDelayWindow {
public:
    enum class eReceptionMenuPressBtn { None = 0, High = 1, Low = 2 };
    enum class eLabelSetting { First = 0, Team = 1 };
    enum eInvoke { HighBtn = 0, LowBtn = 1 };
    enum eText { HighText = 0, LowText = 1 };
    static constexpr int kBoutsMessage = 63600, kOwnTeamMessage = 63601, kFirstTeamMessage = 63602,
                         kSecondTeamMessage = 63603;

    static void Describe(engine::Class<iReceptionMenuWindow>& c);

    using ShopDelayWindow::Open;
    /// False, and nothing done, when already open.
    bool Open(eLabelSetting setting);
    bool Close(int move_no = 0) override;
    void PressHighBtn() { pressBtn = eReceptionMenuPressBtn::High; }
    void PressLowBtn() { pressBtn = eReceptionMenuPressBtn::Low; }
    eReceptionMenuPressBtn PressBtn() const { return pressBtn; }

private:
    eReceptionMenuPressBtn pressBtn = eReceptionMenuPressBtn::None;
};

/// The ranks, S in the top row and G in the bottom one; a won rank wears a crown, and a rank is open when it is G or
/// the rank below it is won.
class iRankListWindow : public ShopDelayWindow {
public:
    enum class eRankListPressBtn { None = 0, Fix = 1 };
    enum eInvoke { FixBtn = 0 };
    enum eTween { RankList = 0, WindowNormal = 1, List031_0 = 2 };
    enum eAreaItemPanel { AreaPanel8x1 = 0 };
    enum eListText { Name = 0, Gold = 1, Label2 = 2 };
    static constexpr std::string_view ICON_CROWN = "_crown";
    static constexpr std::string_view FIX_BTN_BG_OBJ = "Background";
    /// The rank texts of the team's profile: this + 1 is rank G, this + 8 rank S.
    static constexpr int kRankTextMessage = 64060;

    static void Describe(engine::Class<iRankListWindow>& c);

    /// After creation: the crowns, the open rows, and the row of the next rank to challenge selected.
    void InitList();
    bool Open(int move_no = 0) override;
    bool Close(int move_no = 0) override;
    void SetEnable(bool enable) override;
    void SetEnableAreaPanel();
    void BlinkEnable(bool sw);
    void PressFixBtn() { pressBtn = eRankListPressBtn::Fix; }
    eRankListPressBtn PressBtn() const { return pressBtn; }
    /// The selected row, -1 without the panel.
    int GetPressRadioBtn() const;
    /// What the selected row's first label says; empty without the panel.
    std::u16string GetPressRadioBtnLabelName() const;
    /// The row a fresh list selects: the first whose lower neighbour is won, else G.
    static int DefaultRow();
    /// Row `row` can be chosen.
    static bool IsOpenRow(int row);

private:
    UIAreaItemPanelRadioButton* Panel() const;

    eRankListPressBtn pressBtn = eRankListPressBtn::None;
    UIAreaItemPanelUtility areaItemPanelUtility;
};

/// The step of the reception in which a rank is chosen and its fee paid, or a won rank fought again for free.
class CtrlRankList {
public:
    enum class eRankListStatus {
        Init,
        Start,
        InitMain,
        UpdateMain,
        TermMain,
        SetConfirm,
        WinFinishedMessage,
        OtherRankMessage,
        FreeMessage,
        ConfirmMessage,
        CancelMessage,
        InitOk,
        UpdateOk,
        TermOk,
        End,
        Term,
    };
    static constexpr std::string_view LOCK_NAME = "CtrlRankList";

    explicit CtrlRankList(iBattleLoadReceptionUI& owner) : piBLRUI(owner) {}

    void Init();
    /// True once the list has finished.
    bool Update();
    bool CanOpenQuitDialog() const;
    void ColorChangeDarkness(bool sw);
    eRankListStatus CurrentStatus() const { return mStatus; }
    int SelectedRow() const { return mSelectButton; }

private:
    enum class eStep { Init, Update, Term };
    using Status = eRankListStatus;

    /// Runs a message status: the message, then the box until it ends; `answer` gives the next status.
    bool Message(int offset, bool question, const std::function<Status(bool yes)>& answer);
    bool Step();

    ColorChanger colorChanger;
    Status mStatus = Status::Init;
    Status mNextStatus = Status::Init;
    eStep meStep = eStep::Init;
    iBattleLoadReceptionUI& piBLRUI;
    int mSelectButton = -1;
    int mConfirmPayMoney = 0;
    int mCancelMessage = 0;
};

/// The arena's reception: a greeting, the choice of the bouts or the own-team match and of the team, the checks that
/// they can fight, and the rank list; it records the choice in the command's end values and closes.
class iBattleLoadReceptionUI : public StateFieldFlowBase<iBattleLoadReceptionUI, eBLRUIStatus>,
                               public IPhysicalBackButton {
public:
    enum class eFinMode { ComeAgain = 0, Cancel = 1 };
    enum class eMessageMode { RankS_Before = 0, RankS_After = 1 };
    enum class eBattleMode { BattleLoad = 0, MyTeamBattle = 1 };
    // Offsets from the message base of the shop facility's message set.
    enum eMES_NO : int {
        INTRO = 0,
        WHAT_RANK_F_BEFORE = 10,
        CANCEL_RANK_F_B = 11,
        WHAT_RANK_F_AFTER = 20,
        CANCEL_RANK_F_A = 21,
        WHICH_TEAM_ENTRY = 30,
        TEAM_ENTRY = 31,
        WHICH_TEAM_MATCH = 35,
        READY_MATCH_SELECT = 36,
        BUT_DIED = 100,
        READY_MATCH_TEAM1 = 110,
        RETS_GO_TEAM_MATCH = 112,
        CANNOT_FIGHT = 120,
        CONFIRM_RANK_WON = 140,
        RETS_GO_FREE = 141,
        RANK_SELECT = 142,
        CONFIRM_RANK_GOLD = 150,
        CANCEL151 = 151,
        RETS_GO_PAY = 152,
        GOLD_SHORT = 160,
        CANCEL161 = 161,
        CONFIRM_RANK = 170,
        CANNOT_FIGHT_F_B = 180,
    };

    static void Describe(engine::Class<iBattleLoadReceptionUI>& c);

    static bool IsVictory(int rank);
    /// The next status once the team is chosen: on when it can be called, else its refusal.
    eBLRUIStatus CanFightCheck(int team, eBattleMode mode);
    static bool IsDeadInParty();

    void OnClickPhysicalBackButton() override;
    bool CanOpenQuitDialog() override;
    void InitPhysicalButtonManager();
    void TermPhysicalButtonManager();

    eBLRUIStatus CurrentStatus() const { return currentStatus; }
    eMessageMode GetMessageMode() const { return mMessageMode; }
    int TeamId() const { return mTeamId; }
    void set_TeamId(int team) { mTeamId = team; }
    int MsgBaseNo() const { return mMsgBaseNo; }
    const std::vector<int>& MessageNumbers() const { return mMsgNo; }
    void SetMessage(int offset) { mMsgNo = {mMsgBaseNo + offset}; }
    /// A box of the message set, in the upper position; false until it has ended.
    bool RunMessage(bool question, bool play_close_se = true);
    const CtrlRankList& RankList() const { return ctrlRanlList; }
    /// Input locks that the screen and its rank list take and give back by name; what is still held when the screen
    /// goes with its scene is given back then.
    void TakeLock(std::string_view name);
    void GiveLock(std::string_view name);

    Link<iCloseBtnWindow> closeBtn;
    Link<iMoneyWindow> moneyWindow;
    Link<iReceptionMenuWindow> menuWindow;
    Link<iRankListWindow> rankListWindow;

protected:
    void OnCreate() override;
    void OnStart() override;
    void UpdateStatus() override;
    void OnDestroyInner() override;
    void LockInputFieldFlow() override;
    void UnlockInputFieldFlow() override;

private:
    using Status = eBLRUIStatus;

    void Go(Status next);
    std::array<GUIDelayWindow*, 4> Windows() const;
    void OpenChoice(int offset, iReceptionMenuWindow::eLabelSetting labels);

    Status nxtBLRStatus = Status::None;
    CtrlRankList ctrlRanlList{*this};
    eFinMode mFinMode = eFinMode::ComeAgain;
    eMessageMode mMessageMode = eMessageMode::RankS_Before;
    eBattleMode mBattleMode = eBattleMode::BattleLoad;
    int mTeamId = 0;
    int mMsgBaseNo = 0;
    std::vector<int> mMsgNo;
    bool flowLocked = false;
    std::vector<std::string> heldLocks;
};

}  // namespace kx
