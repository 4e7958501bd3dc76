// The time of day, the camera's projection, the wind, and when the music stream reads.
#include "app/field/kx_main_pass.hpp"
#include "app/field/kx_main_state.hpp"
#include "chara/wind_param.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/partytalk.hpp"
#include "field/chara/worldview_2.hpp"
#include "field/map/map.hpp"
#include "field/map/map_info.hpp"
#include "field/map/prog_libparam.hpp"
#include "field/map/world/field_sub.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/map/x05map.hpp"
#include "port/debug.hpp"
#include "port/file_request.hpp"
#include "port/mglib.hpp"
#include "port/records.hpp"
#include "script/script_func.hpp"
#include "sound/stream/strm_obj.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/message.hpp"

namespace kx::kx_main {
namespace {

constexpr int PROG_TIME_CHENGE = 600;
constexpr int kTimeChangeMenuBlock = 6;
constexpr float kDefaultFov = 80.0f;
constexpr float kDefaultNear = 5.0f;
constexpr float kDefaultFar = 15'000.0f;
constexpr float kReadingRatio = 0.75f;

// None where the ratio stays as it is.
std::optional<float> TimingRatio(int mode) {
    switch (mode) {
        case KX_STRM_TIMING_MODE_DEF: return test_stream_timing;
        case KX_STRM_TIMING_MODE_READ: return 0.75f;
        case KX_STRM_TIMING_VEXCAT_MOVIE: return 0.05f;
        case KX_STRM_TIMING_BTLINOUT: return 0.78f;
        case KX_STRM_TIMING_MAPJUMP: return 0.7f;
        default: return std::nullopt;  // KX_STRM_TIMING_VEXCAT, and anything unknown
    }
}

}  // namespace

// The disable count drops by one per call before any other condition is looked at, so a count of 3
// uses up three calls even if a menu or message would have stopped the clock anyway. Time then
// moves only in the walk loop, under pad, CM_TAKA or CM_SHIP control, with message 0 not in use
// and no party talk running.
void CheckTimeStep(kxCScene& scene) {
    std::int16_t& disabled = state().TimeStepDisableCount;
    if (disabled >= 1) {
        --disabled;
        return;
    }
    disabled = 0;
    if (!kx_ctrl::IsCheckEnableTimeStep() || partytalk::IsPartyTalkMode()) return;
    if (kx_mes::check_used_message(scene.GetMessage(0).get())) return;
    const CM mode = GetMainCtrlMode();
    if ((mode != CM::CM_PAD && mode != CM::CM_TAKA && mode != CM::CM_SHIP) || !IsWalkLoop()) return;
    const int before = scene.GetNowTimeBand();
    scene.TimeStep(1.0f);
    const int after = scene.GetNowTimeBand();
    if (before == after) return;
    Debug::Log(fmt::format("TimeBand:from {} to {} :at {}", before, after, scene.GetTime()));
    // Only a change into or out of band 0 matters here: 0 to 1 may replace the villagers, 1 to 2
    // does not.
    const bool toOrFromNight = before == 0 || after == 0;
    const bool worldControl = mode == CM::CM_TAKA || mode == CM::CM_SHIP;
    // With the field background loaded, CheckNPCReplace must also agree; on other maps the band
    // change is enough.
    if (toOrFromNight && !worldControl && (!kx_fieldmap::IsFieldLoadBG() || field_sub::CheckNPCReplace())) {
        ReplaceNPCVillagerEvent();
    }
}

// Replaces what is left of the count instead of adding to it; zero or less lifts the block. The
// count is kept in 16 bits, so more than 32767 does not fit.
void SetDisableTimeStepCnt(int frames) { state().TimeStepDisableCount = static_cast<std::int16_t>(frames); }

// Does nothing when the script has no program 600. Otherwise the event is only queued:
// pause_npc_replace_event goes along as a callback and is not called here, while the command menu
// is blocked at once.
void ReplaceNPCVillagerEvent() {
    if (!ScriptFunc::CheckEventProgram(PROG_TIME_CHENGE)) return;
    MAINCHECK_BOOTTASK task;
    task.type = MAINCHECK_BOOTTASK::TYPE_EVENT;
    task.not_del = true;
    task.main_val = PROG_TIME_CHENGE;
    task.func_exe = [](kxCScene& scene) { kx_ctrl::pause_npc_replace_event(scene); };
    EvBoot().SetBootTask(task);
    SetProhibitCmdOpen(kTimeChangeMenuBlock);
}

std::optional<std::string> GetDefaultFovName(kxCScene& scene) {
    Ref<CMap> map;
    if (kx_fieldmap::IsFieldLoadBG()) {
        map = scene.GetLightingMap();
    } else if (x05map::IsX05MapLoadFunc()) {
        map = x05map::GetX05MapLight();
    } else {
        map = scene.GetMainMap();
    }
    // Tested before the bird view, so without a map even that view gets no name and the caller
    // stays with the preset.
    if (!map) return std::nullopt;
    if (kx_fieldmap::IsFieldLoadBG() && worldview_2::IsBird_2()) return "bird_n";
    // A map whose text names no camera setting leaves its name empty.
    const std::string& name = map->GetMapInfo().fov_name;
    if (name.empty()) return std::nullopt;
    return name;
}

// The preset goes in first, so the caller has a usable projection even without a scene, map or
// camera name. Its angle is stored twice, 80 degrees and the same in radians, 1.3962634; the two
// must change together. The camera distances are left alone, and ChangeProjection relies on that
// to tell whether a setting was found.
float GetDefaultFov(CAM_CONFIG_INFO* inf) {
    if (inf) {
        inf->fov = kDefaultFov;
        inf->fov_rad = 1.3962634f;
        inf->nz = kDefaultNear;
        inf->fz = kDefaultFar;
    }
    const Link<kxCScene> scene = GetActiveScene();
    const std::optional<std::string> name = scene ? GetDefaultFovName(*scene) : std::nullopt;
    if (!name) return kDefaultFov;
    return _GetDefaultFov(inf, *name);
}

// A table without "normal" leaves the preset as it is.
float _GetDefaultFov(CAM_CONFIG_INFO* inf, const std::string& fov_name) {
    const MAP_DEF_CAMERA_INFO* setting = prog_libparam::GetMapCamInfo(fov_name);
    if (!setting) setting = prog_libparam::GetMapCamInfo("normal");
    if (!setting) return inf ? inf->fov : kDefaultFov;
    if (inf) {
        inf->fov = setting->fov;
        // Table angles are in degrees: 60 becomes about 1.047 radians.
        inf->fov_rad = setting->fov * 0.017453292f;
        inf->nz = setting->nz;
        inf->fz = setting->fz;
        inf->cam_min_dist = setting->cam_min_dist;
        inf->cam_max_dist = setting->cam_max_dist;
        inf->cam_max_height = setting->cam_max_height;
    }
    return setting->fov;
}

void ChangeProjection(kxCScene& scene) {
    // While the event camera is active, its projection must not be replaced by the map's default.
    if (scene.GetActiveCameraID() == CameraID::EVENT) return;
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    if (!camera) return;
    CAM_CONFIG_INFO config;
    GetDefaultFov(&config);
    // The draw manager takes the angle in radians, the camera below in degrees.
    mglib::mgGetDrawManager().SetProjectionMatrix(config.fov_rad, config.nz, config.fz);
    camera->SetFov(config.fov);
    // Without a camera setting the distances are unset, and a camera at distance 0 would sit in the player's head.
    if (config.cam_max_dist <= 0.0f) return;
    CameraParam& param = camera->GetParam();
    param.min_dist = config.cam_min_dist;
    param.max_dist = config.cam_max_dist;
    param.max_height = config.cam_max_height;
    camera->GetDefParam().max_height = config.cam_max_height;
}

void ChangeWindParam(kxCScene& scene) {
    const Ref<CMap> map = kx_fieldmap::IsFieldLoadBG() ? scene.GetLightingMap() : scene.GetMainMap();
    CCHARA_WINDPARAM wind;
    // Cleared first, so that a name without a table hands the scene this empty wind and not unset
    // values.
    wind.None();
    std::string name = map ? map->GetMapInfo().wind_name : std::string();
    if (name.empty()) name = "default";
    if (const auto table = prog_libparam::GetDefaultWindParam(name)) {
        // The wind depends on the hour as well as on the map, so it has to be worked out again for
        // a later time of day.
        prog_libparam::GetConvertWindParam(wind, &*table, scene.GetTime());
    }
    scene.SetWindParam(&wind);
    scene.SetWindCharaAll();
}

// Changes the shared ratio only; a playing stream picks it up when its read timing is next set
// from it.
void gChangeStrmTiming(float t) { test_stream_timing = t; }
void SetCheckReadTimingFlag(bool f) { state().AutoCheckReadStreamingFlag = f; }

void AutoCheckReadStreamingTiming(kxCScene& scene) {
    if (!state().AutoCheckReadStreamingFlag) return;
    CStrmObj* stream = scene.GetActiveBGMStream();
    if (!stream) return;
    const bool reading = file::ReadBGSync();
    if (IsBattleMode(true)) {
        // In battle a running background read leaves the stream's ratio as it is; outside battle
        // it switches to 0.75 until a call finds the read finished.
        if (!reading) stream->SetReadTiming(test_stream_timing);
    } else {
        stream->SetReadTiming(reading ? kReadingRatio : test_stream_timing);
    }
}

void ChangeReadStreamingTiming(kxCScene& scene, int mode) {
    CStrmObj* stream = scene.GetActiveBGMStream();
    if (!stream) return;
    // Automatic timing is switched off, or its next call would overwrite the ratio chosen here.
    // That holds for an unknown mode too, which keeps the current ratio; without a stream the flag
    // stays as it was.
    state().AutoCheckReadStreamingFlag = false;
    if (const std::optional<float> ratio = TimingRatio(mode)) stream->SetReadTiming(*ratio);
}

bool kxReadBGSync() { return file::ReadBGSync(); }

// The result is true whatever the read did, so it tells nothing about progress; kxReadBGSync is
// the one to ask.
bool kxReadBG() {
    file::ReadBG();
    return true;
}

}  // namespace kx::kx_main
