#include "engine/core/pending.hpp"

#include "app/download/store_downloader.hpp"
#include "online/ctrl_communication.hpp"
#include "online/kx_portal_utility.hpp"

namespace kx {

// clang-format off
CtrlCommunication::CtrlCommunication(Link<CommunicationWindow> window, Link<iBackBtnWindow> backBtn) : mWindow(std::move(window)), mBackBtn(std::move(backBtn)) {}
void CtrlCommunication::SetAlphabetInputWindow(Link<AlphabetInputWindow> window) { mAlphabetInputWindow = std::move(window); }
void CtrlCommunication::Init() { KX_PENDING(); }
int CtrlCommunication::Update() { KX_PENDING(); return 29; }
void CtrlCommunication::Term() { KX_PENDING(); }
void CtrlCommunication::OnClickPhysicalBackButton() { KX_PENDING(); }
bool CtrlCommunication::CanOpenQuitDialog() { KX_PENDING(); return false; }
bool KXPortalUtility::CallApp() { KX_PENDING(); return true; }
void KXPortalUtility::CallStore() { KX_PENDING(); }
void KX3RuntimePermission::CheckPermissionGetAccounts() { KX_PENDING(); }
bool KX3RuntimePermission::IsPermissionGrantedGetAccounts() { KX_PENDING(); return true; }
bool KX3RuntimePermission::IsCannotRequestPermissionGetAccounts() { KX_PENDING(); return false; }
void KX3RuntimePermission::ShowCannotUseCloudSaveDialog(std::string_view, std::string, std::string) { KX_PENDING(); }
// clang-format on

}  // namespace kx
