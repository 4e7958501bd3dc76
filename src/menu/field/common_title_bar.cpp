/*
 * Takes the title bar's window from loading to use: the flow waits for the load, asks for the
 * window, blanks its labels once the instance exists and rests in WaitCommand. A missing window or
 * a failed load goes straight to WaitCommand, so the flow does not stall on it.
 */
#include "menu/field/common_title_bar.hpp"

namespace kx {
namespace {
using Status = CommonTitleBarStatus;
}

void CommonTitleBar::Describe(engine::Class<CommonTitleBar>& c) {
    c.Base<StateFieldFlowBase>();
    c.Field("titleBar", &CommonTitleBar::titleBar);
}

void CommonTitleBar::Begin() {
    StateFieldFlowBase::Begin();
    if (titleBar) titleBar->Load();
    StartStatusFromInit();
    EnableUIPanel(true);
}

void CommonTitleBar::End() {
    StateFieldFlowBase::End();
    updateStatus = false;
}

void CommonTitleBar::Quit() {
    if (titleBar && titleBar->IsCreateWindow) titleBar->MoveWindowAndDestroy();
}

// No window counts as closed, so quitting can end at once; otherwise it lasts until IsCreateWindow
// drops after the slide out.
bool CommonTitleBar::IsQuitEnd() { return !titleBar || !titleBar->IsCreateWindow; }

void CommonTitleBar::UpdateStatus() {
    switch (currentStatus) {
        case Status::Init:
            // A bar whose layout cannot be read has been reported: the pages go on without it.
            if (!titleBar || titleBar->IsLoadFailed()) {
                SetNextStatus(Status::WaitCommand);
            } else if (titleBar->IsLoaded()) {
                if (!titleBar->IsCreateWindow) titleBar->CreateStart();
                SetNextStatus(Status::Begin);
            }
            break;
        case Status::Begin:
            // The bar needs no null check here, since Init moves on to Begin only with a window.
            if (titleBar->IsCreateWindow && titleBar->windowInstance) {
                titleBar->Init();
                titleBar->SetScreenTitleText(u"");
                titleBar->EnableFieldCommandLabel(false);
                SetNextStatus(Status::WaitCommand);
            }
            break;
        default: UpdateFinishAndExit(); break;
    }
    ChangeNextStatus();
}

}  // namespace kx
