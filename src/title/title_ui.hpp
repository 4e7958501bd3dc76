#pragma once

#include <array>
#include <memory>

#include "app/input/physical_button_manager.hpp"
#include "title/ctrl_adventure.hpp"
#include "title/ctrl_name_input.hpp"
#include "title/ctrl_volume_settings.hpp"
#include "title/title_ui_status.hpp"
#include "ui/framework/color_changer.hpp"
#include "ui/framework/state_flow_base.hpp"

namespace kx {

class AlphabetInputWindow;
class AssetAccessor;
class CMovie;
class CommunicationWindow;
class CtrlCommunication;
class iBackBtnWindow;
class iCloseBtnWindow;
class iLicenseWindow;
class iNameInputWindow;
class iTitleTopWindow;
class iTitleWritingOfAdventureWindow;
class iZoltLogoWindow;
class VolumeSettingsWindow;

/// The title screen: it readies the save storage, mends damaged save files, shows the logos and the opening, waits
/// for a tap, and runs the top menu and its sub-screens until a game is to start. Then it closes and destroys itself,
/// and the title loop reads the return code.
class iTitleUI : public StateFlowBaseTemplate<iTitleUI, eTitleUIStatus>, public IPhysicalBackButton {
public:
    /// The seven files that the title checks.
    enum class eSaveFile {
        System = 0,
        Slot01 = 1,
        Slot02 = 2,
        Slot03 = 3,
        Suspend = 4,
        Auto = 5,
        ClearData = 6,
        Num = 7
    };

    /// In seconds of the opening: where its status ends (638 game frames).
    static constexpr double TITLE_TIME_M2_S = 21.266666;
    // In game frames: how long the title waits untouched, by the music and in all.
    static constexpr int BGM_WAIT_COUNT = 3450;
    static constexpr int LOGO_WAIT_COUNT = 4110;
    static constexpr int kFreeSpaceNeededKb = 500;
    static constexpr std::array<std::string_view, 10> ASSET_CACHE_FILES = {
        "map/f01/c_22_f.stage3d", "map/f01/d_20_f.stage3d", "map/f01/d_21_f.stage3d", "map/f01/d_22_f.stage3d",
        "map/f01/d_23_f.stage3d", "map/f01/e_20_f.stage3d", "map/f01/e_21_f.stage3d", "map/f01/e_22_f.stage3d",
        "map/f01/e_23_f.stage3d", "map/f01/e_24_f.stage3d",
    };

    static void Describe(engine::Class<iTitleUI>& c);

    iTitleUI();
    ~iTitleUI() override;

    /// Whether the file failed its check. One that cannot be read at all, a missing one included, fails it too.
    static bool IsBrokeSaveFile(eSaveFile type);
    /// Resets the file to an empty record; true when that was written.
    static bool DeleteSaveData(eSaveFile type);

    void InitPhysicalButtonManager();
    void TermPhysicalButtonManager();
    void OnClickPhysicalBackButton() override;
    bool CanOpenQuitDialog() override;

    void AssetCacheUpdate();
    bool AssetCacheIsEnd() const { return mAssetCacheCnt >= static_cast<int>(ASSET_CACHE_FILES.size()); }

    eTitleUIStatus CurrentStatus() const { return currentStatus; }
    /// The opening's player, while there is one.
    CMovie* Movie() const { return mCmovie.get(); }
    /// The communication screen's controller, which lives as long as this.
    const CtrlCommunication& Communication() const { return *mCtrlCommunication; }

    // The windows, set by the stored object.
    Link<iTitleTopWindow> mTopMenu;
    Link<iCloseBtnWindow> mCloseBtn;
    Link<iBackBtnWindow> mBackBtn;
    Link<iTitleWritingOfAdventureWindow> mAdvWindow;
    Link<iNameInputWindow> mNameInputWindow;
    Link<VolumeSettingsWindow> mVolumeSettingsWindow;
    Link<CommunicationWindow> mCommunicationWindow;
    Link<iZoltLogoWindow> mZoltLogoWindow;
    Link<iLicenseWindow> mLicenseWindow;
    Link<AlphabetInputWindow> mAlphabetInputWindow;

private:
    using Status = eTitleUIStatus;

    void OnCreate() override;
    void OnStart() override;
    void UpdateStatus() override;
    void OnDestroyInner() override;

    void PlayMovieStep();
    void Go(Status next) { SetNextStatus(next); }
    void StepSaveStorage();
    void StepBrokenFiles();
    void StepLogos();
    void StepMovieAndTitle();
    void StepTopMenu();
    void StepSubScreens();
    /// True once a page that could not be opened has been told, at once when there is none.
    bool TellUnopenedPage();
    void StepLeaving();
    bool AnyButtonWindowBusy() const;
    /// Closes the screen, and the application with it, for a window that cannot be read.
    void LeaveUnopened();
    void RefreshSaveExistence();

    std::unique_ptr<CtrlNameInput> mCtrlNameInput;
    std::unique_ptr<CtrlAdventure> mCtrlAdventure;
    std::unique_ptr<CtrlVolumeSettings> mCtrlVolumeSettings;
    std::unique_ptr<CtrlCommunication> mCtrlCommunication;
    ColorChanger mColorChanger;

    Status nxtTitleStatus = Status::None;
    eTitleStep meStep = eTitleStep::Init;
    int mMsgNo = 0;
    bool mIsTopMenuSecond = false;
    std::unique_ptr<CMovie> mCmovie;
    bool mIsMoviePlaying = false;
    int mWaitCount = 0, mBGMWaitCount = 0;
    bool mIsSuccess = false;
    bool is_exist_interruption = false, is_exist_auto_savedata = false;
    std::array<bool, static_cast<int>(eSaveFile::Num)> m_abBrokeSaveFile{};
    Ref<AssetAccessor> mAssetCacheAccessor;
    int mAssetCacheCnt = 0;
};

}  // namespace kx
