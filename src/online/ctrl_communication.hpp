#pragma once

#include "port/types.hpp"

namespace kx {

class AlphabetInputWindow;
class CommunicationWindow;
class iBackBtnWindow;

/// The communication screen of the title: backup and restore of the save files in the cloud.
class CtrlCommunication {
public:
    CtrlCommunication(Link<CommunicationWindow> window, Link<iBackBtnWindow> backBtn);

    void SetAlphabetInputWindow(Link<AlphabetInputWindow> window);
    void Init();
    /// -1 while it runs; then the title status to enter.
    int Update();
    void Term();
    void OnClickPhysicalBackButton();
    bool CanOpenQuitDialog();

private:
    Link<CommunicationWindow> mWindow;
    Link<iBackBtnWindow> mBackBtn;
    Link<AlphabetInputWindow> mAlphabetInputWindow;
};

}  // namespace kx
