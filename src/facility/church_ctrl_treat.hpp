#pragma once

#include <array>

#include "facility/church_treat_window.hpp"
#include "facility/church_ui.hpp"
#include "port/byte_ptr.hpp"

namespace kx {

/// One treatment: the prices of the four party positions, the list, the choice of a member, the price asked, the
/// healing jingle, the treatment itself, the gold taken and counted down. Each member is paid for alone.
class ChurchCtrlTreat {
public:
    using eTreatKind = ChurchTreatWindow::eTreatKind;
    enum class eTreatStatus : int {
        Init = 0,
        InitSelectChar = 1,
        UpdateSelectChar = 2,
        TermSelectChar = 3,
        InitSelectCharBack = 4,
        UpdateSelectCharBack = 5,
        TermSelectCharBack = 6,
        InitCheckPayGold = 7,
        PreUpdateCheckPayGold = 8,
        UpdateCheckPayGold = 9,
        TermCheckPayGold = 10,
        InitTreatMessage = 11,
        UpdateTreatMessage = 12,
        TermTreatMessage = 13,
        InitDispMoney = 14,
        UpdateDispMoney = 15,
        TermDispMoney = 16,
        InitNotPayGold = 17,
        UpdateNotPayGold = 18,
        TermNotPayGold = 19,
        Term = 20,
    };

    // Offsets of the priest's words; each treatment's are 5 further on than the one before.
    static constexpr int kChooseMember = 55, kTreating = 57, kBack = 70, kAskPrice = 90, kDeclined = 91;
    static constexpr int kKindStep = 5;
    static constexpr int kHealJingle = 62;
    // Seconds of real time from the healing's start: the music fades, the jingle starts, the healing may end.
    static constexpr float kBgmFadeOut = 0.6f, kJingleStart = 0.85f, kHealEnd = 3.05f, kBgmFadeIn = 0.5f;
    /// Seconds over which the purse counts down.
    static constexpr float kCountDown = 0.5f;
    static constexpr int kReviveHp = 999;

    ChurchCtrlTreat(ChurchUI& church, ChurchTreatWindow* treatWindow, ChurchTopExpWindow* topExpWindow,
                    ChurchTitleWindow* titleWindow, ChurchMoneyWindow* moneyWindow,
                    FieldBackCloseButtonWindow* backCloseBtn, int priestType, int msgPriestID,
                    ColorChanger* colorChanger);

    void Init(eTreatKind kind);
    /// One step; the status of the church to enter once the treatment ends, else None.
    eChurchUIStatus Update();
    eChurchUIStatus Term();

    /// The price of a treatment for a member of level `level` as shown.
    static int CalcPayGold(eTreatKind kind, int level);
    /// The price of every party position that holds a member; the others keep theirs.
    static void CalcPayGoldParty(eTreatKind kind, std::array<int, 4>& prices);
    /// Treats the member at `treatOrder`.
    void Treat(eTreatKind kind);

    eTreatStatus Status() const { return treatStatus; }
    int TreatOrder() const { return treatOrder; }
    int PayGold() const { return payGold; }

private:
    void Go(eTreatStatus next) { treatStatus = next; }
    int Offset(int first) const { return msgPriestID + first + kKindStep * static_cast<int>(treatKind); }
    void DisableRows();
    bool StepHealing();

    ChurchUI* pChurchUI;
    ChurchTreatWindow* pTreatWindow;
    [[maybe_unused]] ChurchTitleWindow* pTitleWindow;  // kept, not used
    ChurchTopExpWindow* pTopExpWindow;
    ChurchMoneyWindow* pMoneyWindow;
    FieldBackCloseButtonWindow* pBackCloseBtn;
    ColorChanger* pColorChanger;
    eTreatKind treatKind = eTreatKind::Death;
    eTreatStatus treatStatus = eTreatStatus::Init;
    eChurchUIStatus termStatus = eChurchUIStatus::InitTopMenu;
    int treatOrder = -1;
    int payGold = 0;
    std::array<int, 4> payGoldArray{};
    bool healBegFlag = false, healEndFlag = false;
    float waitMeSec = 0.0f, waitMeSecBeg = 0.0f, waitMeSecCur = 0.0f;
    int msgPriestID;
    /// The character pack of a revived party leader, for the field.
    FileBytePtr tmp_loadbuf;
};

}  // namespace kx
