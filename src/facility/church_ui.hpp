#pragma once

#include <memory>

#include "app/input/physical_button_manager.hpp"
#include "ui/framework/color_changer.hpp"
#include "ui/framework/state_flow_base.hpp"

namespace kx {

class ChurchCtrlPray;
class ChurchCtrlTreat;
class ChurchMoneyWindow;
class ChurchPrayWindow;
class ChurchTitleWindow;
class ChurchTopExpWindow;
class ChurchTopMenuWindow;
class ChurchTreatWindow;
class ChurchUI;
class FieldBackCloseButtonWindow;
class FieldCharacterTab;
class FieldCloseButtonWindow;

enum class eChurchUIStatus : int {
    None = -1,
    Init = 0,
    Load = 1,
    Create = 2,
    InitPreMessage = 3,
    CommandPreMessage = 4,
    TermPreMessage = 5,
    InitTopMenu = 6,
    CommandTopMenu = 7,
    TermTopMenu = 8,
    InitPray = 9,
    CommandPray = 10,
    TermPray = 11,
    InitTreatDeath = 12,
    CommandTreatDeath = 13,
    TermTreatDeath = 14,
    InitTreatPoison = 15,
    CommandTreatPoison = 16,
    TermTreatPoison = 17,
    InitTreatCurse = 18,
    CommandTreatCurse = 19,
    TermTreatCurse = 20,
    InitRetLoadMessage = 21,
    CommandRetLoadMessage = 22,
    TermRetLoadMessage = 23,
    InitRetAnnihilationMessage = 24,
    CommandRetAnnihilationMessage = 25,
    TermRetAnnihilationMessage = 26,
    InitLeaveChurchMessage = 27,
    CommandLeaveChurchMessage = 28,
    TermLeaveChurchMessage = 29,
    InitExitMessage = 30,
    CommandExitMessage = 31,
    TermExitMessage = 32,
    InitToTitle = 33,
    CommandToTitle = 34,
    TermToTitle = 35,
    InitReturnTitleMessage = 36,
    CommandReturnTitleMessage = 37,
    TermReturnTitleMessage = 38,
    Close = 39,
    Destroy = 40,
    Term = 41,
};

/// The top menu's step: which service was chosen, or the close button.
class ChurchCtrlTopMenu {
public:
    ChurchCtrlTopMenu(ChurchUI& church, ChurchTopMenuWindow* topMenu, FieldCloseButtonWindow* closeBtn);

    void InitCommand() {}
    /// The status to enter, or None while nothing is chosen.
    eChurchUIStatus UpdateCommand();
    void TermCommand() {}

private:
    ChurchUI* pChurchUI;
    ChurchTopMenuWindow* pTopMenuWindow;
};

/// The church screen: the priest's greeting, then a top menu of prayer (saving the game) and three treatments, each
/// run by its controller, until the party leaves or ends the adventure. The event's first start value is the priest,
/// whose words are the church message set's block 1000 + 100 × type.
class ChurchUI : public StateFlowBaseTemplate<ChurchUI, eChurchUIStatus>, public IPhysicalBackButton {
public:
    enum class PressCmnBtn { None = 0, Back = 1, Close = 2 };

    static constexpr float BLACK_FADE_START = 1.0f, BLACK_FADE_END = 0.0f, BLACK_FADE_TIME = 1.5f;  // seconds
    static constexpr int MSG_ID_BASE = 1000, MSG_ID_PRIEST_BASE = 100;
    static constexpr int MSG_ID_TITLE = 60605, MSG_ID_SUB_TITLE_BASE = 65000;
    /// Item number of the first character's name.
    static constexpr int MSG_ID_CHAR_BASE = 60;
    static constexpr int kPriestTypes = 4, kDefaultPriest = 1;

    // Offsets of the priest's words.
    static constexpr int kGreetingDay = 1, kLeave = 3, kGreetingNight = 4, kRetLoad = 5, kRetAnnihilation = 6,
                         kEndAdventure = 29, kAfterReturnTitle = 81;

    static void Describe(engine::Class<ChurchUI>& c);

    ChurchUI();
    ~ChurchUI() override;

    /// The priest type of a start value: 0 to 3, anything else 1.
    static int PriestTypeOf(int startValue);

    void PressBackBtn() { pressCmnBtn = PressCmnBtn::Back; }
    void PressCloseBtn() { pressCmnBtn = PressCmnBtn::Close; }
    /// What was pressed since the last frame.
    PressCmnBtn GetPressCmnBtn() const { return pressCmnBtn; }

    void OnClickPhysicalBackButton() override;
    bool CanOpenQuitDialog() override { return false; }
    /// Both give false when the tab is so already.
    bool OpenCharTab();
    bool CloseCharTab();
    /// Full brightness again, and every window away.
    void BrightenScreenHideUI();

    eChurchUIStatus CurrentStatus() const { return currentStatus; }
    int PriestType() const { return priestType; }
    int MsgPriestID() const { return msgPriestID; }
    ChurchCtrlPray* PrayController() const { return ctrlPray.get(); }
    ChurchCtrlTreat* TreatController() const { return ctrlTreat.get(); }

    Link<ChurchTopMenuWindow> topMenuWindow;
    Link<ChurchTopExpWindow> topExpWindow;
    Link<ChurchMoneyWindow> moneyWindow;
    Link<ChurchTitleWindow> titleWindow;
    Link<ChurchPrayWindow> prayWindow;
    Link<ChurchTreatWindow> treatWindow;

protected:
    void OnCreate() override;
    void OnStart() override;
    void UpdateStatus() override;

private:
    using Status = eChurchUIStatus;

    void Go(Status next) { SetNextStatus(next); }
    void OpenMessage(int offset);
    bool MessageTapped() const;
    bool AnyWindowMoving() const;
    void SlideButtons(bool close, bool backClose);
    void StepTreat(Status command, Status term);

    Link<FieldCharacterTab> ctrlCharTab;
    Link<FieldCloseButtonWindow> closeBtn;
    Link<FieldBackCloseButtonWindow> backCloseBtn;
    ColorChanger colorChanger;
    std::unique_ptr<ChurchCtrlTopMenu> ctrlTopMenu;
    std::unique_ptr<ChurchCtrlPray> ctrlPray;
    std::unique_ptr<ChurchCtrlTreat> ctrlTreat;
    bool charTabFlg = false;
    Status nextNextStatus = Status::None;
    int priestType = kDefaultPriest;
    int msgPriestID = MSG_ID_BASE + MSG_ID_PRIEST_BASE * kDefaultPriest;
    float sceneEnvVol = 0.0f;
    PressCmnBtn pressCmnBtn = PressCmnBtn::None;
};

}  // namespace kx
