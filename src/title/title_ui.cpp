/*
 * Runs the title screen as a state machine: save storage, damaged files, logos, opening movie, the
 * wait for a tap, then the menu. On each update one step method handles the current status and
 * asks for the next through Go. Windows are loaded, then created, then shown, and the steps poll
 * between these stages, so a status may last many updates. A window that fails to load, or saves
 * that cannot be created, lead to Status::Close with mIsSuccess false. A title left untouched
 * returns to the movie without checking the saves again.
 */
#include "title/title_ui.hpp"

#include "app/app.hpp"
#include "app/asset/asset_accessor.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/game_delta_frame.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/host/files.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "online/alphabet_input_window.hpp"
#include "online/communication_window.hpp"
#include "online/ctrl_communication.hpp"
#include "online/device_apis.hpp"
#include "save/save_data_accessor.hpp"
#include "save/storage_accessor.hpp"
#include "save/system_save_data.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/front/volume_settings_window.hpp"
#include "sound/stream/snd_strm.hpp"
#include "title/kx_title.hpp"
#include "title/movie/cmovie.hpp"
#include "title/title_windows.hpp"
#include "title/writing_of_adventure_window.hpp"
#include "ui/framework/captured_bg_ux.hpp"
#include "ui/framework/facility_button_windows.hpp"
#include "ui/framework/widget_fades.hpp"
#include "ui/message/i_name_input_window.hpp"
#include "ui/message/message_window_utility.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx {

// The strings are the names by which the stored object's data reaches these members, so renaming a
// member in C++ must leave its string as it is.
void iTitleUI::Describe(engine::Class<iTitleUI>& c) {
    c.Base<StateFlowBase>();
    c.Field("mTopMenu", &iTitleUI::mTopMenu);
    c.Field("mCloseBtn", &iTitleUI::mCloseBtn);
    c.Field("mBackBtn", &iTitleUI::mBackBtn);
    c.Field("mAdvWindow", &iTitleUI::mAdvWindow);
    c.Field("mNameInputWindow", &iTitleUI::mNameInputWindow);
    c.Field("mVolumeSettingsWindow", &iTitleUI::mVolumeSettingsWindow);
    c.Field("mCommunicationWindow", &iTitleUI::mCommunicationWindow);
    c.Field("mZoltLogoWindow", &iTitleUI::mZoltLogoWindow);
    c.Field("mLicenseWindow", &iTitleUI::mLicenseWindow);
    c.Field("mAlphabetInputWindow", &iTitleUI::mAlphabetInputWindow);
    c.Operation("OnClickPhysicalBackButton", &iTitleUI::OnClickPhysicalBackButton);
}

// Constructor and destructor are defined here because the header only declares CMovie and
// CtrlCommunication, and a unique_ptr needs the complete type to destroy what it holds.
iTitleUI::iTitleUI() = default;
iTitleUI::~iTitleUI() = default;

void iTitleUI::OnCreate() {
    InitInstance(this);
    mCtrlNameInput = std::make_unique<CtrlNameInput>(mNameInputWindow, mCloseBtn);
    // CtrlAdventure takes the name input controller by reference, so that one has to be made
    // first. The members are declared in the same order, which means CtrlAdventure is also
    // destroyed before it.
    mCtrlAdventure = std::make_unique<CtrlAdventure>(*mCtrlNameInput, mAdvWindow, mCloseBtn, mBackBtn);
    mCtrlVolumeSettings = std::make_unique<CtrlVolumeSettings>(mVolumeSettingsWindow, mCloseBtn);
    mCtrlCommunication = std::make_unique<CtrlCommunication>(mCommunicationWindow, mBackBtn);
    mCtrlCommunication->SetAlphabetInputWindow(mAlphabetInputWindow);
    mIsSuccess = false;
    // The screen starts out black. Each path that shows something, be it a notice or the logo, has
    // to call FadeIn itself.
    mloop::GetMainScene().FadeOut(0, 0.0f, 0.0f, 0.0f, true);
}

void iTitleUI::OnStart() {
    currentStatus = Status::Init;
    meStep = eTitleStep::Init;
    mIsTopMenuSecond = false;
    updateStatus = true;
    TalkMsgManager::Init(TalkMsgManager::PlaceID::Church);
}

void iTitleUI::OnDestroyInner() {
    // The screen can go while a cache file is still loading, so the accessor is given up here and
    // not only in AssetCacheUpdate.
    AssetAccessor::Dispose(mAssetCacheAccessor);
    // The movie object exists only once Status::Init has run, hence the test for null before the
    // one for its own initialization.
    if (mCmovie && mCmovie->IsInitialized()) mCmovie->Dispose();
    mCmovie.reset();
    mTopMenu = nullptr;
    mCloseBtn = nullptr;
    mBackBtn = nullptr;
    mAdvWindow = nullptr;
    mNameInputWindow = nullptr;
    mVolumeSettingsWindow = nullptr;
    mCommunicationWindow = nullptr;
    mZoltLogoWindow = nullptr;
    mLicenseWindow = nullptr;
    mAlphabetInputWindow = nullptr;
}

// Puts this object on the UI camera's stack of interfaces during Status::Init.
// TermPhysicalButtonManager is its counterpart, and the two calls must stay paired.
void iTitleUI::InitPhysicalButtonManager() { engine::UICamera::PushInterface(this); }
void iTitleUI::TermPhysicalButtonManager() { engine::UICamera::PopInterface(this); }

void iTitleUI::PlayMovieStep() {
    // A step that returns 0 clears the flag, and from then on the movie is no longer stepped until
    // InitMovie sets the flag again.
    if (mIsMoviePlaying && mCmovie) mIsMoviePlaying = mCmovie->Step() != 0;
}

void iTitleUI::UpdateStatus() {
    // The movie moves on before the status is handled, so UpdateMovie learns of its end in the
    // same update.
    PlayMovieStep();
    const int frames = GameDeltaFrame::GetDeltaFrame();
    mWaitCount += frames;
    // mWaitCount grows in every status, mBGMWaitCount only while the BGM state is 1. Both add the
    // frames that the update covers, so one that covers two frames adds 2.
    if (mloop::GetMainScene().GetBGMState() == 1) mBGMWaitCount += frames;
    const int status = static_cast<int>(currentStatus);
    // The choice rests on the order of eTitleUIStatus: each comparison names the last status of a
    // group, and the first that fits wins. A new status must stand inside the group whose step
    // method has a case for it. Placed just after TermMsgSaveDataBroken, for example, it goes to
    // StepLogos; without a case there it meets the default, no next status is asked for, and the
    // title stands still.
    if (status <= static_cast<int>(Status::TermMsgSaveData)) {
        StepSaveStorage();
    } else if (status <= static_cast<int>(Status::TermMsgSaveDataBroken)) {
        StepBrokenFiles();
    } else if (status <= static_cast<int>(Status::TermStageLogo2)) {
        StepLogos();
    } else if (status <= static_cast<int>(Status::WaitBGMEndFade)) {
        StepMovieAndTitle();
    } else if (status <= static_cast<int>(Status::InitAdventureCreate)) {
        StepTopMenu();
    } else if (status <= static_cast<int>(Status::TermAttention)) {
        StepSubScreens();
    } else {
        StepLeaving();
    }
    ChangeNextStatus();
}

// The save storage.

void iTitleUI::StepSaveStorage() {
    switch (currentStatus) {
        case Status::Init:
            InitPhysicalButtonManager();
            mCmovie = std::make_unique<CMovie>();
            mCmovie->Init("TAKA_N", 0, 0);
            Go(Status::Load);
            break;
        case Status::Load:
            // Only these two windows are needed early: one shows the logos, the other carries the
            // notices about the saves. The rest are loaded in InitWarning, while the logo plays.
            mZoltLogoWindow->Load();
            mCommunicationWindow->Load();
            Go(Status::Create);
            break;
        case Status::Create:
            // Failure is tested before completion, because a window that failed would never report
            // itself loaded and this status would wait for ever.
            if (AnyLoadFailed(mZoltLogoWindow.get(), mCommunicationWindow.get())) {
                LeaveUnopened();
                break;
            }
            if (!mZoltLogoWindow->IsLoaded() || !mCommunicationWindow->IsLoaded()) break;
            mZoltLogoWindow->CreateStart();
            mCommunicationWindow->CreateStart();
            FreeSpaceAPI::InitFreeSpaceAPI();
            Go(Status::CheckSaveData);
            break;
        case Status::CheckSaveData: {
            // The notice below needs the window's parts, so nothing is decided about the saves
            // until the window has been created.
            if (!mCommunicationWindow->IsCreateWindow) break;
            if (SaveDataAccessor::is_created()) {
                mIsSuccess = true;
                Go(Status::CheckSaveDataBroken);
                break;
            }
            // Existing saves skip this test. With 500 or more available the saves are created now;
            // with 499 the player gets the notice, whose only way on is Status::Close.
            if (FreeSpaceAPI::GetAvailableFreeSpace() >= kFreeSpaceNeededKb) {
                mIsSuccess = SaveDataAccessor::create();
                Go(mIsSuccess ? Status::CheckSaveDataBroken : Status::Close);
                // With the room there, what refused the creation, such as a folder in a save file's place, has been
                // warned of by its path: a notice that the space is short would say what is not so. The game quits.
                break;
            }
            mCommunicationWindow->Init();
            mIsSuccess = false;
            // Always the device's own storage: the persistent folder is never on a card here.
            const bool onCard = engine::files::PersistentPath().starts_with("/mnt");
            const eMES_NO message =
                onCard ? eMES_NO::FREE_SPACE_SHORT_ANDROID_SD : eMES_NO::FREE_SPACE_SHORT_ANDROID_MAIN;
            const auto label =
                engine::At(mCommunicationWindow->GetTagCommonWindow()->textList, CommunicationWindow::Text_Message);
            if (label) {
                label->messageId = TitleMessageNo(message);
                // Puts the needed amount, 500, into the message as its value 0.
                mCommunicationWindow->SetTagValue(label.get(), 0, kFreeSpaceNeededKb, true);
            }
            Go(Status::InitMsgSaveData);
            break;
        }
        case Status::InitMsgSaveData:
            // The screen is still black from OnCreate, and the notice would stay unseen without
            // this.
            mloop::GetMainScene().FadeIn(0);
            mCommunicationWindow->SetTypeCommonWindow(CommunicationWindow::eCommonWindowType::OK);
            mCommunicationWindow->MoveCommonWindow(true);
            Go(Status::UpdateMsgSaveData);
            break;
        case Status::UpdateMsgSaveData:
            if (mCommunicationWindow->PressBtn() == CommunicationWindow::ePressBtn::CommonOK)
                Go(Status::TermMsgSaveData);
            break;
        case Status::TermMsgSaveData: Go(Status::Close); break;
        default: break;
    }
}

bool iTitleUI::IsBrokeSaveFile(eSaveFile type) {
    const int value = static_cast<int>(type);
    std::string path;
    if (type == eSaveFile::System) {
        path = StorageAccessor::getBinaryFilename();
    } else if (value >= 1 && value < static_cast<int>(eSaveFile::Num)) {
        // Files from Slot01 on lie one above their eSaveCommonProcess value: Slot01 (1) becomes 0,
        // and ClearData (6) becomes 5. System has no such value and is handled by its own branch.
        // A change to either enum has to keep this distance.
        path = StorageAccessor::getBinaryFilenameFromSlot(eSaveCommonProcess{value - 1});
    } else {
        Debug::Log("iTitleUI: no save file of type {}", value);
        return true;
    }
    // A file that cannot be read, or is larger than any that the game writes, is no more use than a damaged one: it is
    // reset like one.
    return !StorageAccessor::CheckFile(path);
}

bool iTitleUI::DeleteSaveData(eSaveFile type) {
    const int value = static_cast<int>(type);
    if (type == eSaveFile::System) {
        const bool written = SaveDataAccessor::ForSystem::delete_();
        // The settings in memory are read again and the sound volumes updated from there, so that
        // the running title follows the reset record. This happens whether or not the write
        // succeeded; the result only tells the caller if there is something to announce.
        kx_main::SystemSaveData().Load();
        kx_sound::SoundPortVolUpdate();
        return written;
    }
    if (value < 1 || value >= static_cast<int>(eSaveFile::Num)) return false;
    return SaveDataAccessor::ForNormal::delete_(eSaveCommonProcess{value - 1});
}

// Damaged files.

void iTitleUI::StepBrokenFiles() {
    switch (currentStatus) {
        case Status::CheckSaveDataBroken: {
            if (!mCommunicationWindow->IsCreateWindow) break;
            bool any = false;
            // All the files are checked before the first is reset, and the flags are the work list
            // that InitMsgSaveDataBroken goes through one notice at a time.
            for (int type = 0; type < static_cast<int>(eSaveFile::Num); ++type) {
                m_abBrokeSaveFile[type] = IsBrokeSaveFile(static_cast<eSaveFile>(type));
                any |= m_abBrokeSaveFile[type];
            }
            if (!any) {
                Go(Status::InitWarning);
                break;
            }
            mCommunicationWindow->Init();
            mCommunicationWindow->SetTypeCommonWindow(CommunicationWindow::eCommonWindowType::OK);
            mloop::GetMainScene().FadeIn(0);
            Go(Status::InitMsgSaveDataBroken);
            break;
        }
        case Status::InitMsgSaveDataBroken: {
            // On the way back from UpdateMsgSaveDataBroken the last notice may still be closing.
            // Its text must not change until it is gone.
            if (!mCommunicationWindow->IsClosedWindowAll()) break;
            constexpr int kAuto = static_cast<int>(eSaveFile::Auto), kClear = static_cast<int>(eSaveFile::ClearData);
            std::optional<int> message;
            // Stops at the first file that was reset, so each notice speaks of one file. With
            // Slot01 and Slot03 damaged, the first pass announces Slot01, the player presses OK,
            // and the second pass finds Slot03.
            for (int type = 0; type < kAuto && !message; ++type) {
                if (!m_abBrokeSaveFile[type]) continue;
                const bool deleted = DeleteSaveData(static_cast<eSaveFile>(type));
                // Cleared even if the reset failed: the file is then passed over, where a flag
                // left standing would bring the same file up on every pass.
                m_abBrokeSaveFile[type] = false;
                // Announce only what was really reset.
                if (deleted) message = TitleMessageNo(eMES_NO::DELETED_BROKEN_DATA_SYSTEM) + type;
            }
            // Auto and ClearData share one reset and one notice, so both flags fall together. They
            // wait until the loop above has nothing left to announce.
            if (!message && (m_abBrokeSaveFile[kAuto] || m_abBrokeSaveFile[kClear])) {
                const bool deleted = DeleteSaveData(eSaveFile::Auto);
                m_abBrokeSaveFile[kAuto] = m_abBrokeSaveFile[kClear] = false;
                if (deleted) message = TitleMessageNo(eMES_NO::DELETED_BROKEN_DATA_AUTO);
            }
            if (!message) {
                if (std::ranges::none_of(m_abBrokeSaveFile, std::identity())) Go(Status::TermMsgSaveDataBroken);
                break;
            }
            const auto label =
                engine::At(mCommunicationWindow->GetTagCommonWindow()->textList, CommunicationWindow::Text_Message);
            mCommunicationWindow->SetLabelText(label.get(), *message);
            mCommunicationWindow->MoveCommonWindow(true);
            Go(Status::UpdateMsgSaveDataBroken);
            break;
        }
        case Status::UpdateMsgSaveDataBroken:
            if (mCommunicationWindow->PressBtn() != CommunicationWindow::ePressBtn::CommonOK) break;
            // The press is used up here; left standing, it would answer the next notice before the
            // player had read it.
            mCommunicationWindow->ClearPressBtn();
            mCommunicationWindow->MoveCommonWindow(false);
            Go(Status::InitMsgSaveDataBroken);
            break;
        case Status::TermMsgSaveDataBroken: Go(Status::InitWarning); break;
        default: break;
    }
}

// The logos.

void iTitleUI::StepLogos() {
    switch (currentStatus) {
        case Status::InitWarning:
            if (!mZoltLogoWindow->IsCreateWindow) break;
            mZoltLogoWindow->Init();
            mZoltLogoWindow->PressBtnClear();
            mZoltLogoWindow->TweenPlayLogo();
            // The loads run behind the logos. TermStageLogo2 is where their results are collected,
            // so a window added here also has to be added to both tests there.
            mTopMenu->Load();
            mTopMenu->LoadLocalizeData();
            mCloseBtn->Load();
            mBackBtn->Load();
            mAdvWindow->Load();
            mNameInputWindow->Load();
            mVolumeSettingsWindow->Load();
            mLicenseWindow->Load();
            mloop::GetMainScene().FadeIn(0);
            // Set before the logo runs, since TermZoltLogo goes wherever nxtTitleStatus points.
            nxtTitleStatus = Status::InitStageLogo;
            Go(Status::UpdateZoltLogo);
            break;
        case Status::InitZoltLogo:
            mZoltLogoWindow->TweenPlayLogo();
            nxtTitleStatus = Status::InitStageLogo;
            Go(Status::UpdateZoltLogo);
            break;
        case Status::UpdateZoltLogo:
            if (mZoltLogoWindow->PressBtn() == iZoltLogoWindow::ePressBtn::PressSkipBtn) {
                mZoltLogoWindow->PressBtnClear();
                mZoltLogoWindow->LogoSkip();
                // A skip here passes over the stage logo too: TermZoltLogo then goes to
                // TermStageLogo and not to InitStageLogo. The status still waits for the tween to
                // end.
                nxtTitleStatus = Status::TermStageLogo;
            }
            if (mZoltLogoWindow->IsTweenEnd()) Go(Status::TermZoltLogo);
            break;
        case Status::UpdateWarning:
            if (mZoltLogoWindow->PressBtn() == iZoltLogoWindow::ePressBtn::PressSkipBtn) {
                mZoltLogoWindow->PressBtnClear();
                mZoltLogoWindow->WarningSkip();
            }
            if (mZoltLogoWindow->IsTweenEnd()) Go(Status::TermWarning);
            break;
        case Status::TermWarning:
        case Status::TermZoltLogo: Go(nxtTitleStatus); break;
        case Status::InitStageLogo:
            mZoltLogoWindow->TweenPlayStageLogo();
            Go(Status::UpdateStageLogo);
            break;
        case Status::UpdateStageLogo:
            if (mZoltLogoWindow->PressBtn() == iZoltLogoWindow::ePressBtn::PressSkipBtn) {
                mZoltLogoWindow->PressBtnClear();
                mZoltLogoWindow->StageLogoSkip();
            }
            if (mZoltLogoWindow->IsTweenEnd()) Go(Status::TermStageLogo);
            break;
        case Status::TermStageLogo:
            // Black covers the wait for the windows in the next status, however long that takes.
            mloop::GetMainScene().FadeOut(0, 0.0f, 0.0f, 0.0f, true);
            Go(Status::TermStageLogo2);
            break;
        case Status::TermStageLogo2:
            if (mTopMenu->IsLoadFailedLocalizeData() ||
                AnyLoadFailed(mTopMenu.get(), mCloseBtn.get(), mBackBtn.get(), mAdvWindow.get(), mNameInputWindow.get(),
                              mVolumeSettingsWindow.get(), mLicenseWindow.get())) {
                LeaveUnopened();
                break;
            }
            if (!mTopMenu->IsLoaded() || !mTopMenu->IsLoadedLocalizeData() || !mCloseBtn->IsLoaded() ||
                !mBackBtn->IsLoaded() || !mAdvWindow->IsLoaded() || !mNameInputWindow->IsLoaded() ||
                !mVolumeSettingsWindow->IsLoaded() || !mLicenseWindow->IsLoaded()) {
                break;
            }
            // Only the parts that the title itself needs are created now; InitTitle waits for
            // them. The adventure window follows in TermTitle, after the tap.
            mTopMenu->CreateStart();
            mCloseBtn->CreateStart();
            mBackBtn->CreateStart();
            mTopMenu->TweenResetTitle();
            if (mCommunicationWindow->IsCreateWindow && mCommunicationWindow->windowInstance) {
                mCommunicationWindow->windowInstance->set_active(false);
            }
            Go(Status::InitMovie);
            break;
        default: break;
    }
}

// The opening and the title.

void iTitleUI::StepMovieAndTitle() {
    kxCScene& scene = mloop::GetMainScene();
    switch (currentStatus) {
        case Status::InitMovie:
            mZoltLogoWindow->Close();
            // While the movie plays, the closed logo window still takes the tap that skips it.
            // UpdateMovie switches its collider off again.
            mZoltLogoWindow->SetEnableCollider(true);
            if (kxCScene* menuScene = kx_menu::GetCmdEnvInfo().m_scene) menuScene->FadeIn(10);
            scene.PlayBGMVfWait(1.0f, 0, -1, 15);
            // Raised before the step, because PlayMovieStep does nothing while the flag is down.
            mIsMoviePlaying = true;
            PlayMovieStep();
            mCmovie->TitleMoviePrepare();
            mCmovie->TitleMovieStart();
            // The waits are measured from the start of the movie, not from the title's appearance.
            // If the movie runs its full 638 frames, some 3472 of the 4110 in LOGO_WAIT_COUNT are
            // left for the title.
            mWaitCount = mBGMWaitCount = 0;
            // The title's parts stay hidden over the movie until the title opens.
            if (mTopMenu->IsCreateWindow) mTopMenu->SetActiveVarious(false, true);
            Go(Status::UpdateMovie);
            break;
        case Status::UpdateMovie: {
            const bool skipped = mZoltLogoWindow->PressBtn() == iZoltLogoWindow::ePressBtn::PressSkipBtn;
            if (skipped) mZoltLogoWindow->PressBtnClear();
            // A tap, the set time or the end of the movie each lead on. The last keeps a movie
            // shorter than TITLE_TIME_M2_S from holding the title up.
            if (skipped || mCmovie->GetNowTime() >= TITLE_TIME_M2_S || !mIsMoviePlaying) {
                mZoltLogoWindow->SetEnableCollider(false);
                Go(Status::TermMovie);
            }
            break;
        }
        case Status::TermMovie: Go(Status::InitTitle); break;
        case Status::InitTitle:
            if (!mTopMenu->IsCreateWindow || !mCloseBtn->IsCreateWindow || !mBackBtn->IsCreateWindow ||
                !mCommunicationWindow->IsCreateWindow) {
                break;
            }
            FadeBrightness::Revert();
            mTopMenu->Init();
            mTopMenu->Open();
            mTopMenu->SetDisplayTapStart(false);
            Go(Status::WaitCacheTitle);
            break;
        case Status::WaitCacheTitle:
            // The movie is paused and hidden once the white fade has ended, before the white fades
            // out again over the title. Clearing the flag makes this happen once and also stops
            // PlayMovieStep.
            if (mTopMenu->IsTweenWhiteFadeEnd() && mIsMoviePlaying) {
                mCmovie->Pause();
                mCmovie->Visible(false);
                mIsMoviePlaying = false;
            }
            if (mTopMenu->IsTweenWhiteFadeOutEnd()) {
                // Taps are accepted only from here, when the title can be seen.
                mTopMenu->SetDisplayTapStart(true);
                mTopMenu->SetEnableTapStart(true);
                Go(Status::UpdateTitle);
            }
            break;
        case Status::UpdateTitle:
            // The wait is tested before the tap, so a tap in the very update that reaches a limit
            // is lost to the restart. A BGM state other than 1 ends the wait as well, whatever the
            // counters say.
            if (scene.GetBGMState() != 1 || mBGMWaitCount >= BGM_WAIT_COUNT || mWaitCount >= LOGO_WAIT_COUNT) {
                mTopMenu->SetDisplayTapStart(false);
                mTopMenu->SetEnableTapStart(false);
                scene.FadeOut(20, 0.0f, 0.0f, 0.0f, true);
                Go(Status::WaitBGMEndFade);
            } else if (mTopMenu->PressBtn() == iTitleTopWindow::eTitlePressBtn::TaptoStart) {
                // The title's music is faded, stopped and closed before the menu's stream is
                // opened, and the volume fade is reset in between so that it does not carry over
                // to the new music.
                snd_strm::VolFadeOut(scene, 0.3f);
                scene.StopBGM();
                snd_strm::VolFadeReset(scene);
                scene.CloseStreamBGM(eSTRM_SYNC_MODE::STRM_SYNC_WAIT);
                scene.OpenStreamBGM(kx_title::TITLE_MENU_BGMNO, false);
                scene.PlayBGM(0);
                mTopMenu->TweenPlayTapStart(true);
                Go(Status::TermTitle);
            }
            break;
        case Status::TermTitle:
            mAdvWindow->CreateStart();
            // Both flags are read afresh before the top menu starts, so they reflect any file that
            // was reset earlier.
            RefreshSaveExistence();
            Go(Status::InitTopMenu);
            break;
        case Status::WaitBGMEndFade:
            if (!scene.FadeCheck()) break;
            mTopMenu->TweenResetTitle();
            // Drops a press made during the fade, which would otherwise start the game's menu as
            // soon as the title came back.
            mTopMenu->PressBtnClear();
            mTopMenu->Close();
            // The opening starts again from its beginning, and so does its music.
            Go(Status::InitMovie);
            break;
        default: break;
    }
}

void iTitleUI::RefreshSaveExistence() {
    is_exist_interruption = SaveDataAccessor::ForNormal::exist(eSaveCommonProcess::SuspendSlot);
    is_exist_auto_savedata = SaveDataAccessor::ForNormal::exist(eSaveCommonProcess::AutoSlot);
}

void iTitleUI::AssetCacheUpdate() {
    // Also keeps the index in range: mAssetCacheCnt is the file in hand, 0 to 9, and at 10 the
    // list is done.
    if (AssetCacheIsEnd()) return;
    if (!mAssetCacheAccessor) {
        mAssetCacheAccessor = App::assetManager().LoadDataAsync(engine::At(ASSET_CACHE_FILES, mAssetCacheCnt));
    }
    // At most one file is loading at a time. Each call returns at once, so the ten files take
    // repeated calls, and the accessor is released as soon as its file is done.
    if (mAssetCacheAccessor->isDone()) {
        ++mAssetCacheCnt;
        AssetAccessor::Dispose(mAssetCacheAccessor);
    }
}

void iTitleUI::LeaveUnopened() {
    // The loader has reported the file. Nothing of the title can be shown without its windows, and waiting would keep
    // a black screen for ever: the title closes as it does when the saves have no room, and the application quits.
    mIsSuccess = false;
    // This only asks for the next status. Callers have to leave their case right after it, or a
    // later Go would compete with the close.
    Go(Status::Close);
}

// A window still sliding shut counts as busy although it is no longer open, and a missing one
// counts as idle.
bool iTitleUI::AnyButtonWindowBusy() const {
    return (mCloseBtn && (mCloseBtn->IsOpen() || mCloseBtn->IsMove())) ||
           (mBackBtn && (mBackBtn->IsOpen() || mBackBtn->IsMove()));
}

}  // namespace kx
