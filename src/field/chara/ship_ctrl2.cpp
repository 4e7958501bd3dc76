/*
 * Holds the one State of the sailing mode and the code that resets and ends a voyage, follows the
 * ship with the camera, blends the calm wake ring with the running spray, and passes landing names
 * between sea and field. ShipCtrlInit_2 only resets fields, while ShipCtrlEnd_2 also deletes the
 * characters and puts default camera settings back. FadeHamon merely sets a fade up, and each call
 * of HamonFadeStep carries it one step on.
 */
#include "field/chara/ship_ctrl2.hpp"

#include "app/field/kx_main.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "effect/zanpa_effect.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/map/prog_libparam.hpp"
#include "field/object/collision/poly.hpp"
#include "field/object/gimmick/func_point.hpp"
#include "menu/field/field_controller.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/mglib.hpp"
#include "text/legacy/kx_mes.hpp"

namespace kx::ship_ctrl2 {
namespace {

// No real fade has this step: with alphas within 0..1, a fade over one or more frames moves by at
// most 1 a call.
constexpr float kNoFade = -2.0f;
constexpr int kShipChara = 32, kHamonChara = 33, kRunChara = 34;
constexpr float kCameraLift = 25.0f;

State& s() {
    static State state;
    return state;
}

SHIP_MODE& info() { return s().ship_ctrlinfo; }

}  // namespace

State& state() { return s(); }

void ShipCtrlInit_2() {
    State& st = s();
    info().flag = false;
    info().m_camera = nullptr;
    st.field_jumpship_block.clear();
    st.fromfield_jumpship_block.clear();
    st.sea_jumpship_funcpos = Vec3(0.0f);
    st.ZanpaEff = nullptr;
    InitFadeHamonParam();
}

bool IsShipCtrl_2() { return info().flag; }

void ShipCtrlEnd_2(kxCScene& scene) {
    SHIP_MODE& i = info();
    if (!i.flag) return;
    i.flag = false;
    for (const int id : {kShipChara, kHamonChara, kRunChara}) scene.DeleteChara(id);
    i.m_ship_chara = nullptr;
    // The ship's distances, heights and stick speed would otherwise outlive the voyage, so the
    // defaults go in and the pad override is dropped before the reference is let go.
    if (i.m_camera) {
        i.m_camera->RetDefParam();
        i.m_camera->GetParam() = kx_main::DefaultCamParam();
        i.m_camera->FixParam();
        i.m_camera->SetPadCtrlParam(nullptr);
    }
    if (const Ref<CCameraControl> event = scene.GetCamera(CameraID::EVENT)) {
        event->GetParam() = kx_main::DefaultCamParam();
        event->SetPadCtrlParam(nullptr);
    }
    i.m_camera = nullptr;
    i.m_ship_hamon = nullptr;
    i.m_ship_eff_run = nullptr;
    if (s().ZanpaEff) s().ZanpaEff->Exit();
    s().ZanpaEff = nullptr;
    if (const auto gui = FieldGUIManager::Get()) gui->SetControlType(FieldControllerType::Default);
    if (const auto pad = FieldGUIManager::GUIPad()) pad->ResetAutoButton();
}

void SetShipCtrlCamParam_2(kxCScene& /*scene*/) {
    const Ref<CCameraControl> camera = info().m_camera;
    if (!camera) return;
    CameraParam& param = camera->GetParam();
    if (const MAP_DEF_CAMERA_INFO* setting = prog_libparam::GetMapCamInfo("ship_new")) {
        camera->SetFov(setting->fov);
        mglib::mgGetDrawManager().SetProjMatrixFov(camera->GetFovRad());
        param.min_dist = setting->cam_min_dist;
        param.max_dist = setting->cam_max_dist;
    }
    param.mndst_h = param.mxdst_h = 0.0f;
    param.min_def_height = 0.0f;
    param.max_height = 240.0f;
    param.min_height = 0.0f;
    param.max_def_height = 300.0f;
    CCameraPadControlParam pad;
    pad.rotv_analog *= 2.2f;
    camera->SetPadCtrlParam(&pad);
}

void ShipCameraCtrl(kxCScene& scene) {
    if (IsShipLandingYesNo_2()) return;
    SHIP_MODE& i = info();
    // A one-shot skip: the call that finds it set clears it and leaves the camera alone. The
    // boarding test comes first, so a skip set during boarding is kept until afterwards.
    if (i.cam_step_cancel != 0) {
        i.cam_step_cancel = 0;
        return;
    }
    const Ref<CCharacter2> chara = scene.GetControlChara();
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    if (!chara || !camera) return;
    camera->SetFollow(chara->GetPosition() + Vec3(0.0f, kCameraLift, 0.0f), 0.0f);
    kx_ctrl::MoveCameraAssistColCheck(scene, mloop::GetMainPadCtrl());
}

bool IsShipMenuCancel_2() {
    SHIP_MODE& i = info();
    if (!i.flag) return false;
    // These cases return before the counter is touched. Otherwise each ask uses one up: with a
    // count of 1, the first call gives true and the next false, so extra calls shorten the block.
    if (i.mapjump_progress == 2 || kx_mes::CheckBootYesNoMessage()) return true;
    if (i.cmd_cancel_cnt >= 1) {
        --i.cmd_cancel_cnt;
        return true;
    }
    return false;
}

void InitFadeHamonParam() {
    s().hamon_run_ratio = 0.0f;
    // This is a live step, not kNoFade: the next HamonFadeStep goes from 0 to -1, clamps to 0,
    // shows the ring in full, hides the spray and stops.
    s().hamon_fade_step = -1.0f;
}

void FadeHamon(int mode, int frames) {
    State& st = s();
    const SHIP_MODE& i = info();
    if (!i.m_ship_eff_run || !i.m_ship_hamon || frames < 0) return;
    const float target = mode != 0 ? 1.0f : 0.0f;
    if (frames == 0) {
        // Nothing to spread it over: the fade is done at once.
        st.hamon_run_ratio = target;
        st.hamon_fade_step = kNoFade;
        i.m_ship_hamon->SetCharaAlpha(1.0f - target);
        i.m_ship_eff_run->SetCharaAlpha(target);
        return;
    }
    // Starting from the spray's present alpha lets a new fade take over a half-finished one
    // without a jump. From 0.4 to 1 over 30 frames, the step is 0.02.
    st.hamon_run_ratio = i.m_ship_eff_run->GetCharaAlpha();
    st.hamon_fade_step = (target - st.hamon_run_ratio) / static_cast<float>(frames);
}

void HamonFadeStep() {
    State& st = s();
    const SHIP_MODE& i = info();
    if (!i.m_ship_eff_run || !i.m_ship_hamon || st.hamon_fade_step == kNoFade) return;
    st.hamon_run_ratio += st.hamon_fade_step;
    // Reaching exactly 0 or 1 does not end the fade; the step beyond does. With a step of 0.25
    // from 0, the fourth call gives 1 and the fifth clamps 1.25 to 1 and stops.
    if (st.hamon_run_ratio < 0.0f) {
        st.hamon_run_ratio = 0.0f;
        st.hamon_fade_step = kNoFade;
    } else if (st.hamon_run_ratio > 1.0f) {
        st.hamon_run_ratio = 1.0f;
        st.hamon_fade_step = kNoFade;
    }
    i.m_ship_hamon->SetCharaAlpha(1.0f - st.hamon_run_ratio);
    i.m_ship_eff_run->SetCharaAlpha(st.hamon_run_ratio);
    i.m_ship_hamon->Step(1.0f);
    i.m_ship_eff_run->Step(1.0f);
}

void UpdateShipEffect(kxCScene& scene, const CCharacter2& chara, float y, float /*rot_x*/, float rot_y,
                      float /*rot_z*/) {
    const Vec3 p = chara.GetPosition();
    for (const int id : {kHamonChara, kRunChara}) {
        if (const Ref<CCharacter2> effect = scene.GetCharacter(id)) {
            effect->SetPosition(p.x, y, p.z);
            // Only the heading is passed on, so the wake stays level while the ship sways.
            effect->SetRotation(0.0f, rot_y, 0.0f);
        }
    }
}

std::optional<std::string> GetShipMapjumpMapNo_2() {
    if (s().field_jumpship_block.empty()) return std::nullopt;
    return s().field_jumpship_block;
}

std::optional<std::string> GetFieldToShipFunc() {
    if (s().fromfield_jumpship_block.empty()) return std::nullopt;
    return s().fromfield_jumpship_block;
}

void SetShipPositionFP(const std::string& name) { s().fromfield_jumpship_block = name; }

Vec3 GetShipFuncPosition() { return s().field_jumpship_funcpos; }
Vec3 GetShipFuncPositionFromField() { return s().sea_jumpship_funcpos; }

bool IsShipLandingYesNo_2() { return s().ship_landing_yesno; }

void ExitShipLandingYesNo_2() {
    s().ship_landing_yesno = false;
    // Phase 0 lies outside the boarding phases, so LoopShipLandingYesNo_2 then does nothing.
    s().ship_landing_phase = 0;
}

bool IsShipLightRoad(const CCPoly& poly) { return poly.attr.atari == COLATR_CHARA_ATARI::LIGHT_ROAD; }

}  // namespace kx::ship_ctrl2
