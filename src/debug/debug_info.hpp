#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kx {

/// The always-view flags, as bit numbers.
enum class eDBG_VIEW_AL {
    MAPINFO = 0,
    TILE = 1,
    ENCWALK = 2,
    GAME_TASK = 3,
    DRAWMAX = 4,
    DRAW_MES_OFF = 5,
    AUTO_EVENT_OFF = 6,
    FILEACCESS = 7,
    ENCOUNT_CHECK = 8,
    COLCHECK_OFF = 9,
    RECALL_FORCEON = 10,
    COLDISPLAY_MY = 11,
    BTL_AVOID_TAMEOFF = 12,
    EV_SND_TEST = 13,
    ENCOUNT_OFF = 14,
    BTLDBG_VIEW = 15,
    BTL_LIGHTONOFF = 16,
    DIRECT_TENSION = 17,
    ENCOUNT_WIDTH_LIMIT = 18,
    DBGPRINT_FONT = 19,
    DBGFLG = 31,
    NUM = 32,
};

/// The run-time debug switches; the one record is `mloop::DebugInfo()`. In play every number is 0, and only
/// EV_SND_TEST, BTLDBG_VIEW and BTL_LIGHTONOFF are on.
struct DEBUG_INFO {
    int CameraDebug = 0;
    int CharaMove = 0;
    int CaptureMode = 0;
    int SkyRot_angle = 0;
    int ViewInfo = 0;
    int CollisonViewInfo = 0;
    int StepFlag = 0;
    int ViewFunctionFlag = 0;
    int LightFlag = 0;
    int DebugBtlPlay = 0;
    int DebugBGMOff = 0;
    int DebugEnvBGMOff = 0;
    int DebugBtlCamera = 0;
    int BattleLoop = 0;
    int BattleNormalAtkFlag = 0;
    int BattleNormalAtkID = 0;
    int AlwaysViewInfo = 0;
    int DashMove = 0;
    int BattleInfoView = 0;
    int BattleCheckLoop = 0;
    std::int8_t enc_time = 0;

    /// Only the low five bits of a flag's number count. FILEACCESS also switches the now-loading display.
    void CtrlAlwaysFlag(eDBG_VIEW_AL chk_mode, bool flag);
    bool CheckAlwaysFlag(eDBG_VIEW_AL chk_mode) const;
    void ReverseAlwaysFlag(eDBG_VIEW_AL chk_mode) { CtrlAlwaysFlag(chk_mode, !CheckAlwaysFlag(chk_mode)); }
    bool IsEnableDebug() const { return CheckAlwaysFlag(eDBG_VIEW_AL::DBGFLG); }
};

enum _DBG_SND : std::int16_t { _DBG_SND_NONE = 0, _DBG_SND_BGM = 1, _DBG_SND_ME = 2, _DBG_SND_NUM = 3 };

/// A line of the debug menu's sound test.
struct DBG_SOUNDDEBUG_INFO {
    _DBG_SND type = _DBG_SND_NONE;
    std::int16_t id = 0;
    std::string str;
    std::string str_viewer;
};

struct DBG_SOUNDDEBUG_INFO_HEADER {
    int num = 0;
    std::vector<DBG_SOUNDDEBUG_INFO> data;
};

}  // namespace kx
