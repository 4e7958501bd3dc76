#include "field/chara/ship_ctrl2.hpp"

#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/chara/camera_control.hpp"
#include "field/object/collision/poly.hpp"
#include "text/legacy/kx_mes.hpp"

namespace kx::ship_ctrl2 {
namespace {

constexpr float kNoFade = -2.0f;
constexpr int kHamonChara = 33, kRunChara = 34;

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
    InitFadeHamonParam();
}

bool IsShipCtrl_2() { return info().flag; }

bool IsShipMenuCancel_2() {
    SHIP_MODE& i = info();
    if (!i.flag) return false;
    if (i.mapjump_progress == 2 || kx_mes::CheckBootYesNoMessage()) return true;
    if (i.cmd_cancel_cnt >= 1) {
        --i.cmd_cancel_cnt;
        return true;
    }
    return false;
}

void InitFadeHamonParam() {
    s().hamon_run_ratio = 0.0f;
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
    st.hamon_run_ratio = i.m_ship_eff_run->GetCharaAlpha();
    st.hamon_fade_step = (target - st.hamon_run_ratio) / static_cast<float>(frames);
}

void HamonFadeStep() {
    State& st = s();
    const SHIP_MODE& i = info();
    if (!i.m_ship_eff_run || !i.m_ship_hamon || st.hamon_fade_step == kNoFade) return;
    st.hamon_run_ratio += st.hamon_fade_step;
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
    s().ship_landing_phase = 0;
}

bool IsShipLightRoad(const CCPoly& poly) { return poly.attr.atari == COLATR_CHARA_ATARI::LIGHT_ROAD; }

}  // namespace kx::ship_ctrl2
