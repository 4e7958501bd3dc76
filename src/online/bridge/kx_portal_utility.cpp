/*
 * Opens the store page and the privacy page at the addresses that the services settings give at
 * each call, and answers a request for the portal app with false.
 */
#include "online/bridge/kx_portal_utility.hpp"

#include "engine/host/device.hpp"
#include "online/services_settings.hpp"
#include "port/debug.hpp"

namespace kx {

bool KXPortalUtility::CallApp() {
    UIDebug::Log("KXPortalUtility.CallApp()");
    return false;  // no other app can be started from here
}

bool KXPortalUtility::CallStore() {
    UIDebug::Log("KXPortalUtility.CallStore()");
    engine::device::OpenWebAddress(LoadServicesSettings().storePage);
    // The outcome of opening the page does not enter into this.
    return true;
}

void PrivacyPolicy::Describe(engine::Class<PrivacyPolicy>& c) {
    c.Operation("PressButton", &PrivacyPolicy::PressButton);
}

void PrivacyPolicy::PressButton() { engine::device::OpenWebAddress(LoadServicesSettings().privacyPage); }

}  // namespace kx
