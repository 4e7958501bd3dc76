#pragma once

#include <optional>

#include "app/download/download_ui_data.hpp"
#include "app/download/download_window.hpp"
#include "ui/framework/state_flow_base.hpp"

namespace kx {

enum class eDownloadUIStatus {
    None = -1,
    Init = 0,
    Load = 1,
    Create = 2,
    InitDataCheck = 3,
    UpdateDataCheck = 5,
    TermDataCheck = 6,
    DownloadStartConfirm = 7,
    SpaceCheck = 8,
    Downloading = 9,
    ResultMsg = 10,
    RetryConfirm = 11,
    Close = 12,
    Destroy = 13,
    Term = 14,
};

/// The first screen of a game that ships with an expansion file. It sees to it that the file is there and mounted, and
/// then starts the game; when the player declines, or it cannot be done, the program ends.
class iDownloadUI : public StateFlowBaseTemplate<iDownloadUI, eDownloadUIStatus> {
public:
    static void Describe(engine::Class<iDownloadUI>& c);

private:
    using Status = eDownloadUIStatus;
    using Message = DownloadUIData::eMES_TABLE_INDEX;
    using WindowType = iDownloadWindow::eCommonWindowType;
    enum class eStep { Init = 0, Update = 1, Term = 2 };
    enum class ePermissionCheckStep { None = 0, Check = 1, Message = 2 };

    void OnCreate() override;
    void OnStart() override;
    void UpdateStatus() override;

    bool CheckPermission();
    void InitWindow();
    void CheckData();
    void CheckSpace();
    void Download();
    void TakeResult(int result);
    /// A state that shows buttons and waits. `accepted` follows Yes or OK; No closes the screen.
    void Ask(std::optional<Message> message, WindowType buttons, Status accepted);
    void DestroyWindow();
    void Finish();

    void Show(Message message) { mDownloadWindow->SetText(DownloadUIData::GetMsgText(message)); }
    void Choose(Status next);
    void GoTo(Status next);

    Link<iDownloadWindow> mDownloadWindow;
    Status mNextStatus = Status::None;
    eStep meStep = eStep::Init;
    bool mIsSuccess = false;
    bool mUseObb = false;
    /// Nothing needs fetching.
    bool mLoading = false;
    bool mGPDownloading = false;
    bool mGPDownloaded = false;
    ePermissionCheckStep mPermissionCheckStep = ePermissionCheckStep::None;
    int count = 0;
};

}  // namespace kx
