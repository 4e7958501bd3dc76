/*
 * Lights menu models from a map that Load creates; UpdateLight then writes the result to the
 * drawing library's global lights.
 */
#include "menu/legacy/parts/menu_light.hpp"

#include "app/scene/xscene.hpp"
#include "field/map/kx_scene_func.hpp"
#include "field/map/map.hpp"
#include "field/map/map_lighting_info.hpp"
#include "port/mglib.hpp"

namespace kx {
namespace {

constexpr float kStartHour = 15.0f;

}  // namespace

CMenuLight::CMenuLight() = default;
CMenuLight::~CMenuLight() = default;

void CMenuLight::Initialize() { pLightMap = nullptr; }

void CMenuLight::Load(mgCMemory* /*stack*/, const BytePtr& dat, int dat_size) {
    pLightMap = engine::MakeRef<CMap>();
    pLightMap->Initialize();
    if (dat) pLightMap->LoadMapInfo(dat, dat_size);
    SetTime(kStartHour);
}

void CMenuLight::SetTime(float time) {
    if (pLightMap) pLightMap->SetNowTime(time);
}

void CMenuLight::UpdateLight() {
    if (!pLightMap) return;
    CMapLightingInfo light;
    pLightMap->GetLightInfo(light);
    // The scene takes the map's light first; only then are the current lights read, adjusted for
    // characters and written back. Reading them earlier would miss what this call changes.
    kx_scene::scene_update_mapinfo(light);
    DirLights lights;
    mglib::mgGetLight(lights);
    Color ambient = mglib::mgGetAmbient();
    xscene::GetCharaLightingKx(lights, ambient, false);
    mglib::mgSetLight(lights);
    mglib::mgSetAmbient(ambient);
}

}  // namespace kx
