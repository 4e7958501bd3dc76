/*
 * Decides which streamed map blocks are shown, fades their distant parts and draws them.
 * FieldMapAutoOnOff sets the active state of the loaded blocks' map slots; FieldMapFadeStep sets
 * the opacity of parts and marks wholly faded blocks with `draw_skip`. kxFieldMapDraw reads both
 * results, so a block is drawn only when its slot is active and the mark is clear. The remaining
 * functions switch maps on or off in bulk, or look up the map, light or encounter tile at a
 * position.
 */
#include "app/app.hpp"
#include "app/field/kx_main.hpp"
#include "app/resource_unloader.hpp"
#include "app/scene/kx_scene.hpp"
#include "app/stage_main.hpp"
#include "field/chara/camera_control.hpp"
#include "field/map/map.hpp"
#include "field/map/world/field_state.hpp"
#include "field/map/world/field_sub.hpp"
#include "field/map/world/mapbg_ext.hpp"
#include "field/object/collision/move.hpp"
#include "port/conversion.hpp"
#include "port/mglib.hpp"
#include "script/script_func.hpp"

namespace kx::kx_fieldmap {
namespace {

using Block = Ref<FLD_BLOCK_DATA>;

/// A block is off when its centre is both farther than `near` and more than `behind` behind the camera.
struct ViewLimits {
    float near, behind;
};
// Both limits of the other worlds are four times those of the field.
constexpr ViewLimits kFieldLimits{3600.0f, 3000.0f}, kWorldLimits{14400.0f, 12000.0f};
// Widens the near limit as the camera pulls back. At a camera distance of 500 the allowance is
// 600, so a field block counts as near up to 3600 + 600 = 4200 from the eye.
constexpr float kCameraAllowance = 1.2f;
constexpr int kHiddenBeforeDeletion = 2;  // frames

constexpr int FLD_MAPPARTS_MAX = 10;
// Parts are opaque up to 16000 and gone from 32000 on; at 24000 the rate is 1 - 8000 / 16000 =
// 0.5.
constexpr float kFadeStart = 16000.0f, kFadeLength = 16000.0f;
constexpr float kBirdHorizon = 65.0f;  // engine units
constexpr float kTileRayTop = 300.0f, kTileRayBottom = -900.0f, kSeaTileRayBottom = -300.0f;

Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

void Switch(kxCScene& scene, int mapId, bool on) {
    on ? scene.SetActive(SCNID::MAP, mapId) : scene.ResetActive(SCNID::MAP, mapId);
}

void DrawBlocks(kxCScene& scene, const Ref<CMap>& lightMap, bool secondPass) {
    // The lights are pushed once for all blocks that share this light map, and the previous ones
    // must be put back before returning.
    const Ref<mgLightInfo> previous = field_sub::PushLightsOf(*lightMap);
    for (const Block& block : field_sub::BlockSlots()) {
        if (!scene.IsActive(SCNID::MAP, block->map_id) || block->pLightInfo != lightMap || block->draw_skip) continue;
        // The first pass takes the blocks without the bit and the second those with it, so no
        // block is drawn twice.
        if (block->HasBit(FLDMEM_MAPTABLE::FLDBK_BIT_DRAWAFT) == secondPass) scene.GetMap(block->map_id)->Draw();
    }
    mglib::mgGetDrawManager().PopLightInfo(previous);
}

}  // namespace

void FieldMapAutoOnOffSwitch(bool flag) { state().FieldMapAutoOnOffFlag = flag; }
bool IsFieldMapAutoOnOffSwitch() { return state().FieldMapAutoOnOffFlag; }
void SetFieldDistFadeFlag(bool flag) { FldMapInfo().field_distfade = flag; }

void FieldMapAutoOnOff(kxCScene& scene) {
    if (!IsFieldLoadBG()) return;
    // An ordered build or a cleared switch shows every loaded block. The early return also skips
    // the hiding of blocks that are chosen for deletion.
    if (!IsFieldMapAutoOnOffSwitch() || state().ext_buildmap_info) {
        for (const Block& block : field_sub::LoadedBlocks()) Switch(scene, block->map_id, true);
        return;
    }
    const ViewLimits limits = IsMapBGMode() == MAPBG::FIELD ? kFieldLimits : kWorldLimits;
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    // Without a camera the view vector is zero, so the dot product below is 0 and every block
    // passes the `behind` test.
    const float allowance = camera ? camera->GetDistance() * kCameraAllowance : 0.0f;
    const Vec3 eye = camera ? Flat(camera->GetPos()) : Vec3();
    const Vec3 view = camera ? engine::Normalized(Flat(camera->GetRef()) - eye) : Vec3();
    const int playerBlock = GetFieldMapBlockCord(mapbg_ext::get_easy_ctrlchara_position(scene));
    for (const Block& block : field_sub::LoadedBlocks()) {
        const Vec3 offset = Flat(block->m_pos) - eye;
        // One true condition is enough to keep a block on. With no allowance on the field, a block
        // 3500 straight behind the camera stays on because it is within 3600, while one at 4000
        // fails both distance tests and goes off.
        Switch(scene, block->map_id,
               block->CompareFieldCord(playerBlock) || block->HasBit(FLDMEM_MAPTABLE::FLDBK_BIT_CAMON) ||
                   glm::dot(view, offset) > -limits.behind || glm::length(offset) - allowance <= limits.near);
    }
    // Must follow the loop, which would otherwise switch these maps on again in the same frame.
    if (const FLD_MAP_DELETE_INFO& chosen = state().DeleteMapInfo;
        chosen.flag && chosen.counter <= kHiddenBeforeDeletion) {
        for (const int mapId : chosen.map_id_table) Switch(scene, mapId, false);
    }
}

float GetDistFadeRate(float distance) {
    // Events show everything at full opacity, except while party talk runs.
    if (kx_main::GetMainCtrlMode() == CM::CM_EVENT && !ScriptFunc::IsPartyTalkMode()) return 1.0f;
    return std::clamp(1.0f - (distance - kFadeStart) / kFadeLength, 0.0f, 1.0f);
}

void FieldMapFadeStep(kxCScene& scene, Vec3 pos) {
    if (!IsFieldLoadBG() || IsMapBGMode() == MAPBG::FIELD) return;
    for (const Block& block : field_sub::BlockSlots()) {
        const Ref<CMap> map = scene.GetMap(block->map_id);
        if (!map) continue;
        // Assumes the block is invisible until one part proves otherwise, so a block without
        // placed parts stays skipped.
        block->draw_skip = true;
        for (int no = 0; no < std::min(FLD_MAPPARTS_MAX, engine::Count(map->GetPlacePartsTable())); ++no) {
            const Ref<CMapParts> parts = map->GetPlaceParts(no);
            parts->SetObjAlpha(GetDistFadeRate(glm::distance(pos, parts->GetPosition())));
            if (parts->GetObjAlpha() > 0.0f) block->draw_skip = false;
        }
    }
    field_sub::StepFldFixObj(pos);
}

void kxFieldMapDraw(kxCScene& scene) {
    if (!IsFieldLoadBG()) return;
    ResourceUnloader::UpdateTimer();
    // The pass is the outer loop, so blocks marked to be drawn after come later than the unmarked
    // blocks of every light map, not just of their own.
    for (const bool secondPass : {false, true}) {
        for (const FIELD_LIGHT_MAP& light : field_sub::FldLightMap()) {
            if (light.pMap) DrawBlocks(scene, light.pMap, secondPass);
        }
    }
}

void kxHorizonDraw(kxCScene& scene) {
    if (!IsFieldLoadBG()) return;
    Vec3 position = Conversion::KX3ToStagePos(mapbg_ext::get_easy_ctrlchara_position(scene));
    // The horizon follows the player sideways, but keeps a fixed height on the sea and in the air.
    // The height is set after the conversion because it is in engine units.
    if (IsMapBGMode() == MAPBG::SEA) position.y = 0.0f;
    if (IsMapBGMode() == MAPBG::BIRD) position.y = kBirdHorizon;
    App::stageMain().mapManager.DrawHorizonModel(scene, position);
}

void kxFieldMapActive(kxCScene& scene, bool on) {
    for (int id = 0; id < CScene::MapNum; ++id) {
        // Goes by the scene's slots and not by the blocks, so it also reaches maps that belong to
        // no block.
        if (HasAny(scene.GetStatus(SCNID::MAP, id), SCN_ST::LOAD | SCN_ST::ASSIGN)) Switch(scene, id, on);
    }
}

void ResetDisplayFieldMap(kxCScene& scene) {
    if (!IsFieldLoadBG()) return;
    for (const Block& block : field_sub::LoadedBlocks()) {
        Switch(scene, block->map_id, true);
        block->Check(scene, true);
    }
}

Ref<CMap> GetCharaStandMap(kxCScene& scene) {
    // The empty name does not matter here, as the search ignores it outside a streamed world.
    if (!IsFieldLoadBG()) return SearchAreaMapParts(scene, {});
    const Block block =
        field_sub::SearchFieldBlockInfo(GetFieldMapBlockCord(mapbg_ext::get_easy_ctrlchara_position(scene)));
    // Null also when the block under the player is not loaded or is switched off.
    return block && scene.IsActive(SCNID::MAP, block->map_id) ? scene.GetMap(block->map_id) : nullptr;
}

Ref<CMap> SearchAreaMapParts(kxCScene& scene, std::string_view partsName) {
    for (const Ref<CMap>& map : scene.ActiveMaps()) {
        if (!IsFieldLoadBG() || map->GetParts(partsName)) return map;
    }
    return nullptr;
}

int check_light_chng_attr(int attribute) {
    constexpr int kFirst = static_cast<int>(COLATR_CHARA_ATARI::FIELD_LIGHT);
    constexpr int kEnd = static_cast<int>(COLATR_CHARA_ATARI::FIELD_LIGHT_END);
    // The end is exclusive: the first light attribute gives 0, the next 1, and FIELD_LIGHT_END
    // itself gives -1.
    return attribute >= kFirst && attribute < kEnd ? attribute - kFirst : -1;
}

bool GetFieldEncTile(Vec3 pos, CCPoly& poly) {
    // The ray runs straight down from a fixed height, so the height of `pos` plays no part.
    const float bottom = IsMapBGMode() == MAPBG::SEA ? kSeaTileRayBottom : kTileRayBottom;
    RaycastHit hit;
    const bool found =
        IsFieldLoadBG() && move::StageCheckHit(COL_SELECT::TILE, STAGE_COL_FLAG::Map, {pos.x, kTileRayTop, pos.z},
                                               {pos.x, bottom, pos.z}, hit, true, COLATR_CHARA_PASS::CTRLCHR);
    // Without a hit `poly` keeps its old content, so callers must look at the result first.
    if (found) poly.Convert(hit);
    return found;
}

}  // namespace kx::kx_fieldmap
