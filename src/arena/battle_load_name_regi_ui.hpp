#pragma once

#include <string>

#include "app/input/physical_button_manager.hpp"
#include "ui/framework/state_flow_base.hpp"

namespace kx {

class iCloseBtnWindow;
class iNameInputWindow;

enum class eBLNRUIStatus : int {
    None = -1,
    Init = 0,
    Load,
    Create,
    InitInput,
    UpdateInput,
    TermInput,
    InitProhibitWord,
    UpdateProhibitWord,
    TermProhibitWord,
    Close,
    Destroy,
    Term,
};

/// The naming of a monster team on the letter keys. It leaves the field screens' return code 1 when a name was
/// registered, as the team named by the command's start value 1, and 0 when it was closed without one.
class iBattleLoadNameRegiUI : public StateFlowBaseTemplate<iBattleLoadNameRegiUI, eBLNRUIStatus>,
                              public IPhysicalBackButton {
public:
    enum eMES_NO : int { NAME_INPUT = 30, NAME_UNUSABLE = 31 };
    /// Of the menu's talk set: the name that cannot be used, in its tag.
    static constexpr int kProhibitedMessage = 331;

    static void Describe(engine::Class<iBattleLoadNameRegiUI>& c);

    void OnClickPhysicalBackButton() override;
    bool CanOpenQuitDialog() override;
    void InitPhysicalButtonManager();
    void TermPhysicalButtonManager();
    eBLNRUIStatus CurrentStatus() const { return currentStatus; }

    Link<iCloseBtnWindow> mCloseBtn;
    Link<iNameInputWindow> mNameInputWindow;

protected:
    void OnCreate() override;
    void OnStart() override;
    void UpdateStatus() override;
    void OnDestroyInner() override;

private:
    enum class eStep { Init, Update, Term };
    using Status = eBLNRUIStatus;

    void Go(Status next) { SetNextStatus(next); }
    void SetReturnCord(int code);

    Status mNextStatus = Status::None;
    eStep meStep = eStep::Init;
    int mMsgNo = 0;
    std::u16string mStrName;
};

}  // namespace kx
