/*
 * Runs the download screen as a state machine, from the storage permission through the check for a
 * mounted expansion file and the download to the boot scene or to quitting. UpdateStatus runs the
 * handler of currentStatus; a handler that takes several calls keeps its place in meStep, from
 * Init through Update to Term. Choose stores the follow-up status and marks the step finished, and
 * the next call passes it to GoTo, which resets the step. mIsSuccess, set by CheckData and
 * TakeResult, decides in Finish whether the game starts.
 */
#include "app/download/download_ui.hpp"

#include "app/boot.hpp"
#include "app/download/store_downloader.hpp"
#include "app/loading_icon.hpp"
#include "engine/asset/bundle.hpp"
#include "engine/host/device.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_font.hpp"
#include "port/mgfs.hpp"
#include "port/utility.hpp"
#include "text/lang/lang_func.hpp"

namespace kx {
namespace {

using DownloadUIData::GetMsgText;
using Button = iDownloadWindow::ePressBtn;

constexpr int kCheckingFrames = 30;
constexpr char kQuitCallback[] = "OnAppQuitMessageOK";

// Null for a language that the window's own font serves.
Link<engine::UIFont> FontOfLanguage() {
    constexpr std::pair<eKX_LANG_CODE, std::string_view> kFonts[] = {
        {LANG_KOR, "FontX32_KOR_Font"},
        {LANG_HAN, "FontX32_HAN_Font"},
        {LANG_KAN, "FontX32_KAN_Font"},
    };
    for (const auto& [language, name] : kFonts) {
        if (language != lang_func::GetLanguageCode()) continue;
        // A font that cannot be loaded also ends in null, so InitWindow then leaves the window's
        // font alone.
        if (const auto font = engine::LoadResource<engine::StoredObject>(fmt::format("Ux/{}", name)))
            return font->root()->Get<engine::UIFont>();
    }
    return nullptr;
}

}  // namespace

void iDownloadUI::Describe(engine::Class<iDownloadUI>& c) {
    c.Base<StateFlowBase>();
    c.Field("mDownloadWindow", &iDownloadUI::mDownloadWindow);
    // CheckPermission passes this name and the object's name to the permission dialogs, so the
    // operation has to be registered under the same constant.
    c.Operation(kQuitCallback, [](iDownloadUI&) { engine::device::Quit(); });
}

void iDownloadUI::OnCreate() {
    KX3RuntimePermission::Init();
    KX3RuntimePermission::CheckPermissionWriteExternalStorage();
    mPermissionCheckStep = ePermissionCheckStep::Check;
    InitInstance(this);
    mgfs::InitFileSystem();
    lang_func::SetLanguageCode(lang_func::GetConsoleSettingLanguage(), false);
    DebugDefs::Initialize();
}

void iDownloadUI::OnStart() {
    currentStatus = Status::Init;
    mUseObb = StoreDownloader::IsUseObb();
    mLoading = !mUseObb;
    updateStatus = true;
}

void iDownloadUI::UpdateStatus() {
    if (!CheckPermission()) return;
    switch (currentStatus) {
        case Status::Init: InitWindow(); break;
        case Status::InitDataCheck:
            Show(Message::CHECKING);
            mDownloadWindow->SetTypeCommonWindow(WindowType::Load);
            mDownloadWindow->Open();
            count = 0;
            GoTo(Status::UpdateDataCheck);
            break;
        case Status::UpdateDataCheck: CheckData(); break;
        case Status::TermDataCheck: GoTo(mNextStatus); break;
        case Status::DownloadStartConfirm:
            Ask(Message::CONFIRM_DOWNLOAD_START, WindowType::YesNo, Status::SpaceCheck);
            break;
        case Status::SpaceCheck: CheckSpace(); break;
        case Status::Downloading: Download(); break;
        // No message of its own: the text that CheckSpace or TakeResult has put up stays.
        case Status::ResultMsg: Ask(std::nullopt, WindowType::OK, Status::Close); break;
        case Status::RetryConfirm: Ask(std::nullopt, WindowType::YesNo, Status::DownloadStartConfirm); break;
        case Status::Close:
            mDownloadWindow->Close();
            GoTo(Status::Destroy);
            break;
        case Status::Destroy: DestroyWindow(); break;
        case Status::Term: Finish(); break;
        default: break;
    }
    ChangeNextStatus();
}

bool iDownloadUI::CheckPermission() {
    using namespace KX3RuntimePermission;
    // Once a dialog is up the step stays at Message, so each later call returns false, the flow
    // stands still and no second dialog appears.
    if (mPermissionCheckStep != ePermissionCheckStep::Check) return mPermissionCheckStep == ePermissionCheckStep::None;
    if (IsPermissionGrantedWriteExternalStorage()) {
        mPermissionCheckStep = ePermissionCheckStep::None;
        return true;
    }
    const auto show =
        IsCannotRequestPermissionWriteExternalStorage() ? ShowCannotWriteStorageDialog : ShowAppQuitDialog;
    show(lang_func::GetPermissionLanguageCode(), object().name, kQuitCallback);
    mPermissionCheckStep = ePermissionCheckStep::Message;
    return false;
}

void iDownloadUI::InitWindow() {
    mDownloadWindow->Init();
    if (const auto font = FontOfLanguage()) mDownloadWindow->SetFont(font);
    mDownloadWindow->SetTextBtnYes(GetMsgText(Message::BUTTON_YES));
    mDownloadWindow->SetTextBtnNo(GetMsgText(Message::BUTTON_NO));
    mDownloadWindow->SetTextBtnOK(GetMsgText(Message::BUTTON_OK));
    mDownloadWindow->SetProgressBarLabel(GetMsgText(Message::NOWLOADING));
    GoTo(Status::InitDataCheck);
}

void iDownloadUI::CheckData() {
    // The count starts at 0, so 31 calls return here and the 32nd goes on, which keeps the
    // checking message up for a moment.
    if (count++ <= kCheckingFrames) return;
    mLoading |= StoreDownloader::IsMountObb();
    mIsSuccess = mLoading;
    mNextStatus = mIsSuccess ? Status::Close : Status::DownloadStartConfirm;
    GoTo(Status::TermDataCheck);
}

void iDownloadUI::CheckSpace() {
    if (!StoreDownloader::GetExpansionFilePath()) {
        // The OK under this message leads to Close, and with mIsSuccess still false from
        // CheckData, Finish then quits.
        Show(Message::ERROR_SDCARD_NOT_KNOWABLE);
        return GoTo(Status::ResultMsg);
    }
    const bool missing = !StoreDownloader::GetMainOBBPath() || !StoreDownloader::GetPatchOBBPath();
    mGPDownloading = missing && StoreDownloader::StartDownload();
    GoTo(mGPDownloading ? Status::Downloading : Status::RetryConfirm);
}

void iDownloadUI::Download() {
    if (meStep == eStep::Term) return GoTo(mNextStatus);
    if (meStep == eStep::Init) {
        Show(Message::DOWNLOADING);
        mDownloadWindow->SetTypeCommonWindow(WindowType::Load);
        mDownloadWindow->SetProgressBarLabel(u"");
        mDownloadWindow->SetProgressBar(0, 1);
        meStep = eStep::Update;
        return;
    }
    // TakeResult marks the step as finished, so the result is taken once; the bar still gets its
    // last values before the next call leaves this status.
    if (StoreDownloader::IsEnd()) TakeResult(StoreDownloader::GetResult());
    mDownloadWindow->SetProgressBar(StoreDownloader::GetProgress(), StoreDownloader::GetTotal());
}

void iDownloadUI::TakeResult(int result) {
    // By the downloader's result code.
    constexpr std::pair<Message, Status> kOutcomes[] = {
        {Message::DOWNLOADED, Status::ResultMsg},
        {Message::CONFIRM_RETRY, Status::RetryConfirm},
        {Message::ERROR_NETWORK, Status::RetryConfirm},
        {Message::ERROR_SDCARD_SPACE_SHORT, Status::ResultMsg},
        {Message::ERROR_SDCARD_NOT_KNOWABLE, Status::ResultMsg},
        {Message::ERROR_SDCARD_CANNOT_WRITE, Status::ResultMsg},
        {Message::ERROR_MAIN_SPACE_SHORT, Status::ResultMsg},
    };
    // A download that cannot be mounted is of no use, so it is turned into a failure before the
    // message and mIsSuccess are chosen.
    if (result == StoreDownloader::RESULT_SUCCESS && !StoreDownloader::MountObb()) {
        result = StoreDownloader::RESULT_FAILED_DOWNLOAD;
    }
    // The result code is the index, so the rows have to keep the order of the codes: 2 picks the
    // network error and offers a retry.
    const auto& [message, next] = engine::At(kOutcomes, result);
    Show(message);
    Choose(next);
    mIsSuccess = mGPDownloaded = result == StoreDownloader::RESULT_SUCCESS;
}

void iDownloadUI::Ask(std::optional<Message> message, WindowType buttons, Status accepted) {
    if (meStep == eStep::Init) {
        if (message) Show(*message);
        mDownloadWindow->SetTypeCommonWindow(buttons);
        // Clears a press left from the previous question, which would otherwise answer this one at
        // once.
        mDownloadWindow->ClearPressBtn();
        meStep = eStep::Update;
    } else if (meStep == eStep::Term) {
        GoTo(mNextStatus);
    } else if (const Button pressed = mDownloadWindow->PressBtn(); pressed != Button::None) {
        // Yes and OK both lead to the accepted status, and No closes the window whatever the
        // question.
        Choose(pressed == Button::CommonNo ? Status::Close : accepted);
    }
}

void iDownloadUI::DestroyWindow() {
    if (meStep == eStep::Term) {
        GoTo(Status::Term);
    } else if (meStep == eStep::Init && !mDownloadWindow->IsMove()) {
        // The window is destroyed only once it no longer moves; the following calls wait until
        // IsCreateWindow drops, then go on to Term.
        mDownloadWindow->Destroy();
        meStep = eStep::Update;
    } else if (meStep == eStep::Update && !mDownloadWindow->IsCreateWindow) {
        meStep = eStep::Term;
    }
}

void iDownloadUI::Finish() {
    object().Destroy();
    if (!mIsSuccess) return engine::device::Quit();
    Utility::CalcUseScreenRect();
    LoadingIcon::IsLoadOK = true;
    LoadingIcon::Load();
    LoadingIcon::IsDisp = true;
    engine::scene::Load(kBootScene);
}

void iDownloadUI::Choose(Status next) {
    mNextStatus = next;
    meStep = eStep::Term;
}

void iDownloadUI::GoTo(Status next) {
    SetNextStatus(next);
    // Resetting the step here lets the next status begin at Init, which Ask, Download and
    // DestroyWindow rely on for their setup.
    meStep = eStep::Init;
}

}  // namespace kx
