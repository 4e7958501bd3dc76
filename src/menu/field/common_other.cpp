/*
 * Runs the corner of the field menu that holds the clock, the battery gauge and the money window.
 * Begin starts the loads, then UpdateStatus waits for them to settle, builds the windows, waits
 * again, and initialises and places them before it goes on to WaitCommand. Each window is
 * optional: a missing or failed one is skipped and does not hold up the others. Quit starts the
 * removal, and IsQuitEnd tells when it is done.
 */
#include "menu/field/common_other.hpp"

#include "facility/i_money_window.hpp"
#include "menu/field/common_battery.hpp"
#include "save/user_param.hpp"

namespace kx {
namespace {

using Status = CommonOtherStatus;

// A window that cannot be loaded has been reported; the corner goes on without it.
bool Settled(const GUIDelayWindow* window) { return !window || window->IsLoadSettled(); }
// A null or failed window counts as built here, or UpdateStatus would wait in Begin for a window
// that never comes.
bool Built(const GUIDelayWindow* window) { return !window || window->IsLoadFailed() || window->IsCreateWindow; }
// Stricter than Built: the window must really exist, so a failed one passes the wait but is still
// left alone by the calls that show, hide or initialise.
bool Usable(const GUIDelayWindow* window) { return window && window->IsCreateWindow && window->windowInstance; }

void Build(GUIDelayWindow* window) {
    if (window && !window->IsLoadFailed() && !window->IsCreateWindow) window->CreateStart();
}

}  // namespace

void CommonOther::Describe(engine::Class<CommonOther>& c) {
    c.Base<StateFieldFlowBase>();
    c.Field("currentTimeWindow", &CommonOther::currentTimeWindow);
    c.Field("batteryWindow", &CommonOther::batteryWindow);
    c.Field("moneyWindow", &CommonOther::moneyWindow);
}

void CommonOther::Begin() {
    StateFieldFlowBase::Begin();
    if (currentTimeWindow) currentTimeWindow->Load();
    if (batteryWindow) batteryWindow->Load();
    if (moneyWindow) moneyWindow->Load();
    StartStatusFromInit();
    EnableUIPanel(true);
}

// Stops the status updates but leaves the windows standing; Quit is what removes them.
void CommonOther::End() {
    StateFieldFlowBase::End();
    updateStatus = false;
}

void CommonOther::EnableCurrentTime(bool sw) {
    if (Usable(currentTimeWindow.get())) currentTimeWindow->Enable(sw);
}
void CommonOther::EnableBattery(bool sw) {
    if (Usable(batteryWindow.get())) batteryWindow->Enable(sw);
}
void CommonOther::EnableGoldInHand(bool sw) {
    if (!Usable(moneyWindow.get())) return;
    sw ? moneyWindow->Open(0) : moneyWindow->Close(0);
}
void CommonOther::EnalbeAll(bool sw) {
    EnableCurrentTime(sw);
    EnableBattery(sw);
    EnableGoldInHand(sw);
}

void CommonOther::EnableImmediateCurrentTime(bool sw) {
    if (Usable(currentTimeWindow.get())) currentTimeWindow->EnableImmediate(sw);
}
void CommonOther::EnableImmediateBattery(bool sw) {
    if (Usable(batteryWindow.get())) batteryWindow->EnableImmediate(sw);
}
void CommonOther::EnableImmediateGoldInHand(bool sw) {
    if (!Usable(moneyWindow.get())) return;
    sw ? moneyWindow->OpenImmediate() : moneyWindow->CloseImmediate();
}
void CommonOther::EnableImmediateAll(bool sw) {
    EnableImmediateCurrentTime(sw);
    EnableImmediateBattery(sw);
    EnableImmediateGoldInHand(sw);
}

void CommonOther::Quit() {
    if (currentTimeWindow && currentTimeWindow->IsCreateWindow) currentTimeWindow->DestroyWindow(0.0f);
    if (batteryWindow && batteryWindow->IsCreateWindow) batteryWindow->DestroyWindow(0.0f);
    if (moneyWindow && moneyWindow->IsCreateWindow) moneyWindow->MoveWindowAndDestroy();
}

// True as well when no window was ever created, so a caller that waits on it after a failed load
// is not held up.
bool CommonOther::IsQuitEnd() {
    return !(currentTimeWindow && currentTimeWindow->IsCreateWindow) &&
           !(batteryWindow && batteryWindow->IsCreateWindow) && !(moneyWindow && moneyWindow->IsCreateWindow);
}

void CommonOther::UpdateStatus() {
    switch (currentStatus) {
        case Status::Init:
            // All three loads must settle before the first window is built, so one slow load
            // delays the whole corner.
            if (Settled(currentTimeWindow.get()) && Settled(batteryWindow.get()) && Settled(moneyWindow.get())) {
                Build(currentTimeWindow.get());
                Build(batteryWindow.get());
                Build(moneyWindow.get());
                if (Usable(moneyWindow.get())) {
                    // The amount is set here once, before the corner is first placed in the next
                    // status.
                    moneyWindow->SetAutoFlg(false);
                    moneyWindow->SetDispMoney(user_param::GetPartyMoney());
                }
                SetNextStatus(Status::Begin);
            }
            break;
        case Status::Begin:
            if (Built(currentTimeWindow.get()) && Built(batteryWindow.get()) && Built(moneyWindow.get())) {
                if (Usable(currentTimeWindow.get())) currentTimeWindow->Init();
                if (Usable(batteryWindow.get())) batteryWindow->Init();
                if (Usable(moneyWindow.get())) moneyWindow->Init();
                // With moveStart the corner slides in by itself; otherwise it is put out of view
                // without a slide and waits for one of the Enable calls.
                moveStart ? EnalbeAll(true) : EnableImmediateAll(false);
                SetNextStatus(Status::WaitCommand);
            }
            break;
        default: UpdateFinishAndExit(); break;
    }
    ChangeNextStatus();
}

}  // namespace kx
