/*
 * Runs the title screen from its top menu onwards as a state machine: the menu, the screens opened
 * from it, and the shutdown that destroys the windows. Each Step method switches on currentStatus,
 * handles its own group of statuses and ignores the others; Go moves to another status. A choice
 * is kept in nxtTitleStatus while the matching Term status cleans up, and that Term status then
 * enters it. The statuses that show a message share meStep and mMsgNo, and they put meStep back to
 * Init before leaving, because the next such status starts from it.
 */
#include "app/app.hpp"
#include "app/download/store_downloader.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/host/device.hpp"
#include "engine/ui/ui_camera.hpp"
#include "online/alphabet_input_window.hpp"
#include "online/bridge/kx_portal_utility.hpp"
#include "online/communication_window.hpp"
#include "online/ctrl_communication.hpp"
#include "online/services_settings.hpp"
#include "sound/front/volume_settings_window.hpp"
#include "text/lang/lang_func.hpp"
#include "title/movie/cmovie.hpp"
#include "title/title_gui_manager.hpp"
#include "title/title_ui.hpp"
#include "title/title_windows.hpp"
#include "ui/framework/captured_bg_ux.hpp"
#include "ui/framework/facility_button_windows.hpp"
#include "ui/message/i_name_input_window.hpp"
#include "ui/message/message_window_manager.hpp"
#include "ui/message/message_window_utility.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx {
namespace {

using Press = iTitleTopWindow::eTitlePressBtn;
using Style = MessageWindow::Style;

// The top buttons, by their place among them.
constexpr int kResumeButton = 0, kContinueButton = 1, kAutoSaveButton = 2;
constexpr int kFinFadeFrames = 22;
/// The maker's page of cautions.
constexpr std::string_view kPortalLock = "KXPortal", kAttentionLock = "Attention";

// Gives null as soon as one link of the chain from manager to window is missing, so a caller has
// just the one result to check.
Link<MessageWindow> OpenMessageWindow() {
    const auto manager = MessageWindowManager::Instance();
    const auto control = manager ? manager->Controller() : nullptr;
    return control ? control->WindowControl() : nullptr;
}

}  // namespace

// Normal path is InitTopMenu, UpdateTopMenu until a button is pressed, then TermTopMenu and the
// chosen status. The question about the auto save lies between TermTopMenu and the adventure when
// an auto save exists.
void iTitleUI::StepTopMenu() {
    switch (currentStatus) {
        case Status::InitTopMenu:
            // The opening tween is skipped on the first entry only. Later entries need it, because
            // TermTopMenu played the menu out in reverse on the way to the other screen.
            if (mIsTopMenuSecond) mTopMenu->TweenPlayTitleMenu(true);
            ShopDelayWindow::EnableObjectCollider(mTopMenu->object(), true);
            mTopMenu->SetEnableTapStart(false);
            mTopMenu->SetTopButtonEnable(kContinueButton, true);
            // Without an interruption the resume button stays visible but loses its colour and
            // collider, while the auto save button below is hidden altogether when there is no
            // auto save.
            mTopMenu->SetTopButtonEnable(kResumeButton, is_exist_interruption);
            mTopMenu->SetTopButtonActive(kAutoSaveButton, is_exist_auto_savedata);
            mIsTopMenuSecond = true;
            Go(Status::UpdateTopMenu);
            break;
        case Status::UpdateTopMenu: {
            const Press pressed = mTopMenu->PressBtn();
            std::optional<Status> next;
            // Resuming and continuing both go through the erase question if an auto save exists.
            // Starting from the auto save itself goes straight to InitAdventure.
            const Status afterQuestion =
                is_exist_auto_savedata ? Status::AutoSavedataEraseConfirm : Status::InitAdventure;
            switch (pressed) {
                case Press::BeginInterrupt:
                    mCtrlAdventure->Init(CtrlAdventure::eMode::Interrupt);
                    next = afterQuestion;
                    break;
                case Press::AdventureContinue:
                    // The window is created on first use; IsCreateWindow keeps a second visit from
                    // creating it again.
                    if (!mNameInputWindow->IsCreateWindow) mNameInputWindow->CreateStart();
                    mCtrlAdventure->Init(CtrlAdventure::eMode::Continue);
                    next = afterQuestion;
                    break;
                case Press::BeginAutoSavedata:
                    mCtrlAdventure->Init(CtrlAdventure::eMode::AutoSavedata);
                    next = Status::InitAdventure;
                    break;
                case Press::VolumeSettings:
                    if (!mVolumeSettingsWindow->IsCreateWindow) mVolumeSettingsWindow->CreateStart();
                    mCtrlVolumeSettings->Init();
                    next = Status::InitVolumeSettings;
                    break;
                case Press::Communication:
                    // The permission is checked here, but its outcome is read one status later, in
                    // TermTopMenu, which can still turn back to the menu.
                    KX3RuntimePermission::CheckPermissionGetAccounts();
                    next = Status::InitCommunication;
                    break;
                case Press::Lincense:
                    if (!mLicenseWindow->IsCreateWindow) mLicenseWindow->CreateStart();
                    next = Status::InitLicense;
                    break;
                case Press::KXPortal: next = Status::InitKXPortal; break;
                case Press::Attention: next = Status::InitAttention; break;
                default: break;
            }
            // Presses without a case of their own, None among them, leave next empty, and the menu
            // goes on polling.
            if (!next) break;
            // The lock is held from here until TermTopMenu releases it under the same name, so no
            // second button is taken in between.
            engine::UICamera::LockInput(object().name);
            // A press left in place would be read again on the next visit to UpdateTopMenu, for
            // instance right after a refused permission.
            mTopMenu->PressBtnClear();
            nxtTitleStatus = *next;
            Go(Status::TermTopMenu);
            break;
        }
        case Status::TermTopMenu:
            // Released before anything else, since the refused permission below leaves this case
            // early and would otherwise return to a menu that takes no input.
            engine::UICamera::UnlockInput(object().name);
            if (nxtTitleStatus == Status::InitCommunication) {
                // Without the permission the menu has not been played out yet and its colliders
                // are still on, so going back to UpdateTopMenu, not InitTopMenu, is enough.
                if (!KX3RuntimePermission::IsPermissionGrantedGetAccounts()) {
                    if (KX3RuntimePermission::IsCannotRequestPermissionGetAccounts()) {
                        KX3RuntimePermission::ShowCannotUseCloudSaveDialog(lang_func::GetPermissionLanguageCode(), {},
                                                                           {});
                    }
                    Go(Status::UpdateTopMenu);
                    break;
                }
                if (!mCommunicationWindow->IsCreateWindow) mCommunicationWindow->CreateStart();
                if (mCommunicationWindow->windowInstance) mCommunicationWindow->windowInstance->set_active(true);
            }
            mTopMenu->TweenPlayTitleMenu(false);
            ShopDelayWindow::EnableObjectCollider(mTopMenu->object(), false);
            Go(nxtTitleStatus);
            break;
        case Status::AutoSavedataEraseConfirm:
            // The message number is set once, on the first pass: CONFIRM_AUTO_SAVEDATA_ERASE is
            // 18, which gives 318. Update also tells OnClickPhysicalBackButton that the question
            // is up.
            if (meStep == eTitleStep::Init) {
                meStep = eTitleStep::Update;
                mMsgNo = TitleMessageNo(eMES_NO::CONFIRM_AUTO_SAVEDATA_ERASE);
            }
            if (MessageWindowUtility::MessageBox(mMsgNo, false, Style::MessageWithSelect2, Style::None,
                                                 MessageWindow::Position::Upper, false, true, true)) {
                // The result is read only after MessageBox has returned true. A no goes to
                // InitTopMenu, which plays the menu in again; the adventure mode chosen earlier is
                // then replaced by the next press.
                const bool yes = MessageWindowUtility::GetMessageBoxResult() == MessageWindowUtility::InputResult::Yes;
                Go(yes ? Status::InitAdventure : Status::InitTopMenu);
                meStep = eTitleStep::Init;
            }
            break;
        default: break;
    }
}

// Each screen has an Init, an Update and a Term status. Update waits for the screen to finish and
// stores the destination, and Term cleans up before going there.
void iTitleUI::StepSubScreens() {
    switch (currentStatus) {
        case Status::InitAdventure: Go(Status::UpdateAdventure); break;
        case Status::UpdateAdventure:
            // The controller answers -1, the value of Status::None, as long as it wants to stay.
            // Any other number is cast to the status to enter, so 29 leads back to InitTopMenu.
            if (const int next = mCtrlAdventure->Update(); next != -1) {
                nxtTitleStatus = static_cast<Status>(next);
                Go(Status::TermAdventure);
            }
            break;
        case Status::TermAdventure: Go(nxtTitleStatus); break;
        case Status::InitVolumeSettings:
            mCtrlVolumeSettings->Init();
            Go(Status::UpdateVolumeSettings);
            break;
        case Status::UpdateVolumeSettings:
            // The same protocol as the adventure's: -1 stays, another value is the next status,
            // entered after Term has run.
            if (const int next = mCtrlVolumeSettings->Update(); next != -1) {
                nxtTitleStatus = static_cast<Status>(next);
                Go(Status::TermVolumeSettings);
            }
            break;
        case Status::TermVolumeSettings:
            mCtrlVolumeSettings->Term();
            Go(nxtTitleStatus);
            break;
        case Status::InitCommunication:
            mCtrlCommunication->Init();
            Go(Status::UpdateCommunication);
            break;
        case Status::UpdateCommunication:
            if (const int next = mCtrlCommunication->Update(); next != -1) {
                nxtTitleStatus = static_cast<Status>(next);
                Go(Status::TermCommunication);
            }
            break;
        case Status::TermCommunication:
            // A restore from the cloud may have changed the save files.
            RefreshSaveExistence();
            mCtrlCommunication->Term();
            Go(nxtTitleStatus);
            break;
        case Status::InitLicense:
            mLicenseWindow->Open();
            // The close button is a window apart from the licence, so the two are opened together
            // here and closed together in TermLicense.
            mCloseBtn->Open();
            Go(Status::UpdateLicense);
            break;
        case Status::UpdateLicense:
            if (mCloseBtn->PressBtn() == nameShop::ePressCmnBtn::Close) {
                nxtTitleStatus = Status::InitTopMenu;
                Go(Status::TermLicense);
            }
            break;
        case Status::TermLicense:
            mLicenseWindow->Close();
            mCloseBtn->Close();
            Go(nxtTitleStatus);
            break;
        case Status::InitKXPortal:
            // Locked under its own name, apart from the lock that the top menu takes; TermKXPortal
            // has to release it with the same name.
            engine::UICamera::LockInput(kPortalLock);
            Go(Status::UpdateKXPortal);
            break;
        case Status::UpdateKXPortal:
            // The store is the fallback, called only when the app could not be called.
            if (!KXPortalUtility::CallApp()) KXPortalUtility::CallStore();
            nxtTitleStatus = Status::InitTopMenu;
            Go(Status::TermKXPortal);
            break;
        case Status::TermKXPortal:
            // Input must be free before the message can be clicked away. Once the message is up
            // meStep is Update, and the lock is not touched again.
            if (meStep == eTitleStep::Init) engine::UICamera::UnlockInput(kPortalLock);
            if (TellUnopenedPage()) Go(nxtTitleStatus);
            break;
        case Status::InitAttention:
            engine::UICamera::LockInput(kAttentionLock);
            Go(Status::UpdateAttention);
            break;
        case Status::UpdateAttention:
            engine::device::OpenWebAddress(LoadServicesSettings().attentionPage);
            nxtTitleStatus = Status::InitTopMenu;
            Go(Status::TermAttention);
            break;
        case Status::TermAttention:
            // Works as TermKXPortal does: the lock goes first, then the status is held until
            // TellUnopenedPage has nothing left to tell.
            if (meStep == eTitleStep::Init) engine::UICamera::UnlockInput(kAttentionLock);
            if (TellUnopenedPage()) Go(nxtTitleStatus);
            break;
        default: break;
    }
}

// The host tries the page between two frames. A page that no browser opened is told, so that the button does not seem
// to do nothing; the host has reported why.
bool iTitleUI::TellUnopenedPage() {
    // Called again on each step until it returns true, which is the caller's leave to move on.
    // While the host has not yet tried the page it returns false and meStep stays at Init.
    if (meStep == eTitleStep::Init) {
        if (engine::device::WebAddressPending()) return false;
        // With no failure to report the answer is true at once and no message is shown.
        if (!engine::device::TakeUnopened()) return true;
        meStep = eTitleStep::Update;
        // PAGE_NOT_OPENED is 21, below 100, so the number becomes 321.
        mMsgNo = TitleMessageNo(eMES_NO::PAGE_NOT_OPENED);
    }
    if (!MessageWindowUtility::MessageBox(mMsgNo, false, Style::MessageClick, Style::None,
                                          MessageWindow::Position::Upper, false, true, true))
        return false;
    // Put back for the next status that uses meStep; left at Update, the next call would skip the
    // check and show the message straight away.
    meStep = eTitleStep::Init;
    return true;
}

// Runs in the order fade out, close, destroy, term. Close only starts the windows closing; Destroy
// is repeated until they are gone, and Term then gives up the screen's own object.
void iTitleUI::StepLeaving() {
    kxCScene& scene = mloop::GetMainScene();
    // The seven windows whose movement Destroy waits for. Entries may be null, so each use checks
    // them. The logo, licence and alphabet windows are not in the list and are handled by name.
    const auto windows = [this] {
        return std::array<ShopDelayWindow*, 7>{
            mCloseBtn.get(),           mBackBtn.get(),         mTopMenu.get(),
            mAdvWindow.get(),          mNameInputWindow.get(), mVolumeSettingsWindow.get(),
            mCommunicationWindow.get()};
    };
    switch (currentStatus) {
        case Status::InitFin:
            scene.FadeOut(kFinFadeFrames, 0.0f, 0.0f, 0.0f, true);
            Go(Status::UpdateFin);
            break;
        case Status::UpdateFin:
            if (scene.FadeCheck()) Go(Status::TermFin);
            break;
        case Status::TermFin: Go(Status::Close); break;
        case Status::Close:
            if (mCloseBtn) mCloseBtn->Close();
            if (mBackBtn) mBackBtn->Close();
            if (mTopMenu) {
                mTopMenu->PressBtnClear();
                mTopMenu->Close();
            }
            for (ShopDelayWindow* window : {static_cast<ShopDelayWindow*>(mAdvWindow.get()),
                                            static_cast<ShopDelayWindow*>(mNameInputWindow.get()),
                                            static_cast<ShopDelayWindow*>(mVolumeSettingsWindow.get()),
                                            static_cast<ShopDelayWindow*>(mCommunicationWindow.get())}) {
                if (window && window->IsCreateWindow) window->Close();
            }
            MessageWindowUtility::Close(true);
            if (mCmovie && mCmovie->IsInitialized()) mCmovie->Dispose();
            // This window destroys itself after moving out, so Destroy never calls it and only
            // waits until it is no longer created.
            if (mAlphabetInputWindow && mAlphabetInputWindow->IsCreateWindow)
                mAlphabetInputWindow->MoveWindowAndDestroy();
            Go(Status::Destroy);
            break;
        case Status::Destroy: {
            const auto all = windows();
            // Nothing is destroyed while one of the windows is still moving; the status stays and
            // tries again on the next step.
            if (std::ranges::any_of(all, [](ShopDelayWindow* w) { return w && w->IsMove(); })) break;
            if (mZoltLogoWindow && mZoltLogoWindow->IsCreateWindow) mZoltLogoWindow->Destroy();
            if (mLicenseWindow && mLicenseWindow->IsCreateWindow) mLicenseWindow->Destroy();
            for (ShopDelayWindow* window : all) {
                if (window && window->IsCreateWindow) window->Destroy();
            }
            const auto created = [](const GUIWindow* window) { return window && window->IsCreateWindow; };
            // A window may still count as created after Destroy was called on it. Term has to wait
            // for all of them, since it destroys the object they belong to.
            if (std::ranges::any_of(all, created) || created(mZoltLogoWindow.get()) || created(mLicenseWindow.get()) ||
                created(mAlphabetInputWindow.get())) {
                break;
            }
            Go(Status::Term);
            break;
        }
        case Status::Term:
            mCmovie.reset();
            TermPhysicalButtonManager();
            if (App::captureUx) App::captureUx->Disable();
            mColorChanger.ChangeBrightnessAutoSearch(1.0f, false);
            TalkMsgManager::Exit();
            // Leaving without success ends the program: the return code is set first, if the
            // manager still exists, and then the application is told to quit.
            if (!mIsSuccess) {
                if (TitleGUIManager::Instance) TitleGUIManager::Instance->ReturnCord = eTitleUIReturnCord::QUIT;
                App::Quit();
            }
            // The screen's object goes at the end of the frame, so nothing after this step touches a window.
            updateStatus = false;
            object().Destroy();
            break;
        default: break;
    }
}

// Only three statuses react to the button; in the others it does nothing here. The two controllers
// decide for themselves what it means on their screens.
void iTitleUI::OnClickPhysicalBackButton() {
    switch (currentStatus) {
        case Status::AutoSavedataEraseConfirm: {
            // Before Update the question has not been put up yet, so there is no button to press
            // on its behalf.
            if (meStep != eTitleStep::Update) return;
            const auto window = OpenMessageWindow();
            // The style is checked as well, so that a message of another kind that happens to be
            // open is not answered by mistake.
            if (window && window->WindowStyle() == Style::MessageWithSelect2) window->CallInputButton1();
            return;
        }
        case Status::UpdateAdventure: mCtrlAdventure->OnClickPhysicalBackButton(); return;
        case Status::UpdateCommunication: mCtrlCommunication->OnClickPhysicalBackButton(); return;
        default: return;
    }
}

// Refused while a button window is busy. The volume settings and the erase question refuse it too,
// and the adventure and communication screens are asked.
bool iTitleUI::CanOpenQuitDialog() {
    if (AnyButtonWindowBusy()) return false;
    switch (currentStatus) {
        case Status::UpdateAdventure: return mCtrlAdventure->CanOpenQuitDialog();
        case Status::UpdateCommunication: return mCtrlCommunication->CanOpenQuitDialog();
        case Status::UpdateVolumeSettings:
        case Status::AutoSavedataEraseConfirm: return false;
        // Relies on the order of the enum: UpdateTopMenu, 30, lies below InitFin, 52, and allows
        // the dialog, while Close, 55, does not. A new status for leaving belongs at InitFin or
        // later.
        default: return static_cast<int>(currentStatus) < static_cast<int>(Status::InitFin);
    }
}

}  // namespace kx
