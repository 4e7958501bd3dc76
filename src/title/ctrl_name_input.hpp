#pragma once

#include <string>

#include "port/types.hpp"
#include "title/title_ui_status.hpp"

namespace kx {

class iCloseBtnWindow;
class iNameInputWindow;

/// The first half of a new adventure on the title: a fresh game in the active save data, the hero's name typed and
/// checked, and the question whether to begin with it.
class CtrlNameInput {
public:
    enum class eNameStatus {
        Init = 0,
        Start = 1,
        InitInput = 2,
        UpdateInput = 3,
        TermInput = 4,
        InitProhibitWord = 5,
        UpdateProhibitWord = 6,
        TermProhibitWord = 7,
        InitAdventureCreate = 8,
        UpdateAdventureCreate = 9,
        TermAdventureCreate = 10,
        ReturnTopMenu = 11,
        ReturnAdventureCreate = 12,
        ReturnEnd = 13,
    };
    using eStep = eTitleStep;

    CtrlNameInput(Link<iNameInputWindow> nameWindow, Link<iCloseBtnWindow> closeBtn)
        : mpNameWindow(std::move(nameWindow)), mpCloseBtn(std::move(closeBtn)) {}

    /// Builds the new game again and starts at `begStatus`; `is_init_input_window` also empties the keyboard.
    void Init(eNameStatus begStatus, bool is_init_input_window);
    /// 0 while it runs; then the adventure status to go on with.
    int Update();
    void End();
    void OnClickPhysicalBackButton();
    bool CanOpenQuitDialog() const;

private:
    bool Step();
    bool RunMessage(int msgNo, bool question);

    eNameStatus mStatus = eNameStatus::Init, mNextStatus = eNameStatus::Init;
    eStep meStep = eStep::Init;
    int mMsgNo = 0;
    Link<iNameInputWindow> mpNameWindow;
    Link<iCloseBtnWindow> mpCloseBtn;
    std::u16string mStrName;
    bool mIsInitInputWindow = false;
    int mResult = 0;
};

}  // namespace kx
