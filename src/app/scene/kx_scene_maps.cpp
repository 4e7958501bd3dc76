/*
 * Builds maps in small resumable steps, and works out the lighting and sky that go with them.
 * LoadMap reads the data and records the build; the steps then run either back to back in
 * LoadMapFromMemory or one per call in LoadMapkxBGStep, both through RunBuildStep and the shared
 * ldmap_bg_step. Once a map is in place, UpDateMapInfo sets its time before reading its light, and
 * DrawSky combines map, light and camera. On the streamed field the light is a blend kept in
 * FldMapInfo between calls.
 */
#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/scene/kx_scene.hpp"
#include "app/stage_main.hpp"
#include "effect/fire_raster.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/map/i_stage_map.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/kx_scene_func.hpp"
#include "field/map/map.hpp"
#include "field/map/map_sky.hpp"
#include "field/map/world/field_light.hpp"
#include "field/map/world/fld_map_info.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/map/x05map.hpp"
#include "field/object/collision/poly.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"

namespace kx {
namespace {

// The order is the build order, because RunBuildStep moves on by adding 1. Running steps are
// positive, so a result of kDone or less means the build is over; kAwaitSky must stay last, as it
// returns kDone itself.
enum BuildStep : int {
    kFailed = -1,
    kDone,
    kCreateMap,
    kReadInfo,
    kIdle,
    kCreateSky,
    kAwaitScene,
    kPlaceParts,
    kFinishMap,
    kAwaitSky,
};

constexpr float kLightFadeStep = 1.0f / 90.0f;
constexpr int kMoon = 1;
constexpr int kWorldSky = 1;
constexpr float kWorldMoonLift = 1200.0f;

int Fail(const SCN_LOADMAP_INFO2& info, std::string_view why) {
    engine::ReportError("map " + info.map_name, why);
    return kFailed;
}

void ReadInfo(CMap& map, MAP_FILE_INFO& files) {
    if (files.load_pak) {
        kx_scene::ConvertMapFileInfo(files);
        if (files.spack) files.spack.byteptr() = files.spack.PeekBytePtr(files.sky_size);
    }
    if (files.map_file) map.LoadMapInfo(files.map_file, files.map_size);
    if (files.load_pak) map.source = file::GetDevFullPath(files.MakePath("pak"));
}

void CreateSky(kxCScene& scene, const CMap& map, SCN_LOADMAP_INFO2& info) {
    if (!map.MapInfo.sky_flag || !info.file_info.spack) return;
    // Slot 1 is taken only when slot 0 is filled and slot 1 is free; with both filled, slot 0 is
    // replaced. SkyToDraw prefers slot 1 when no slot is asked for.
    const int slot = scene.GetSky(0) && !scene.GetSky(1) ? 1 : 0;
    scene.DeleteSky(slot);
    const auto sky = MakeRef<CMapSky>();
    sky->LoadPack(info.file_info.spack, map.MapInfo.sky_type);
    scene.AssignSky(slot, sky);
    // Kept in the record as well, so that kAwaitSky can poll this sky without knowing its slot.
    info.map_sky = sky;
}

int AwaitScene(CMap& map, const SCN_LOADMAP_INFO2& info) {
    if (!info.stageMap) return Fail(info, "its scene was deleted while it was being built");
    // The map gets it either way, so that it goes when the map does.
    map.stageMap = info.stageMap;
    if (info.stageMap->IsFailed()) return kFailed;  // reported by the engine side
    if (!info.stageMap->IsBuilt()) return kAwaitScene;
    map.stageMap->Init(info.map_id);
    return kPlaceParts;
}

// Returns the next step; the same one while it waits.
int RunBuildStep(kxCScene& scene, int id, SCN_LOADMAP_INFO2& info, int step) {
    // The first step stands apart from the switch because the lookup below needs a map in the
    // slot, and this is what puts it there.
    if (step == kCreateMap) {
        if (!info.from_memory || !info.read_buf) return Fail(info, "there is no data to build it from");
        const auto map = MakeRef<CMap>();
        map->MapInfo.Initialize();
        scene.AssignMap(id, map, info.map_name);
    }
    // Looked up afresh on each step, since the build can span many calls and the slot may be
    // emptied between them; that ends the build with an error instead of using a null map.
    const Ref<CMap> map = scene.GetMap(id);
    if (!map) return Fail(info, "its slot is empty");
    switch (step) {
        case kCreateMap:
        case kIdle: break;
        case kReadInfo:
            ReadInfo(*map, info.file_info);
            // The stage map is handed over before failing, so that here too it is owned by the map
            // in the slot.
            if (!info.file_info.map_file) return map->stageMap = info.stageMap, Fail(info, "its pack has no map text");
            break;
        case kCreateSky: CreateSky(scene, *map, info); break;
        case kAwaitScene: return AwaitScene(*map, info);
        case kPlaceParts: map->CreateMap(); break;
        case kFinishMap:
            // The map counts as loaded from here, although the build may still wait for its sky.
            scene.SetStatus(SCNID::MAP, id, SCN_ST::LOAD);
            map->PlacePartsEnd();
            map->AssignFuncPoint();
            if (info.file_info.cfg_size > 0) map->LoadCfgFile(info.file_info.cfg_file, info.file_info.cfg_size);
            break;
        case kAwaitSky:
            // Returning the same step means waiting. A map without a sky falls through and
            // finishes at once.
            if (info.map_sky && !info.map_sky->LoadUpdate()) return step;
            if (info.map_sky) info.map_sky->OnLoaded();
            info.map_sky = nullptr;
            return kDone;
        default: return Fail(info, "step=" + std::to_string(step));
    }
    return step + 1;
}

// Scales 0 to 255 channels down to 0 to 1 and applies the light rate to them, not to alpha: 128 at
// a rate of 0.5 gives about 0.25.
Vec4 SkyColor(Color color, float lightRate) { return {Vec3(color.vector()) * lightRate / 255.0f, 1.0f}; }

}  // namespace

// Returns -1 on failure, 0 when the build is done or has been left to the background, and 1 when a
// foreground build must wait. In the background case LoadMapkxBGStep has to be called until it
// returns 1.
int kxCScene::LoadMap(int id, const Ref<SCN_LOADMAP_INFO2>& info, bool load_bg) {
    App::assetManager().PushGroup(AssetGroup::Default);
    info->from_memory = true;
    info->map_id = id;
    int result = kFailed;
    if (kx_scene::LoadMapData(*info, load_bg)) {
        info->stageMap = App::stageMain().mapManager.MapLoad(*info, load_bg);
        // Done for foreground loads too: LoadMapFromMemory starts from the step set here, and if
        // it has to wait, LoadMapkxBGStep can carry on from the stored record.
        LoadMapBGStart(info);
        result = load_bg ? 0 : LoadMapFromMemory(id, *info);
    }
    App::assetManager().PopGroup();
    return result;
}

void kxCScene::LoadMapBGStart(Ref<SCN_LOADMAP_INFO2> info) {
    LoadMapInfo = std::move(info);
    ldmap_bg_step = kCreateMap;
}

int kxCScene::LoadMapFromMemory(int id, SCN_LOADMAP_INFO2& info) {
    for (int step = ldmap_bg_step;;) {
        const int next = RunBuildStep(*this, id, info, step);
        if (next <= kDone) return next;
        if (next == step) return ldmap_bg_step = step, 1;
        step = next;
    }
}

int kxCScene::LoadMapkxBGStep(const SCN_LOADMAP_INFO2& info) {
    if (ldmap_bg_step == kDone) return 1;
    if (file::ReadBGSync()) return 0;
    // The map that LoadMap started in the background is built here; the caller's record may be an empty one.
    if (!info.from_memory && !(LoadMapInfo && LoadMapInfo->from_memory)) return 1;
    // Runs one step per call. A failure is stored as kDone, since max(0, -1) is 0, so a caller
    // polling for 1 stops then as well; the result does not tell the two apart.
    ldmap_bg_step = std::max<int>(kDone, RunBuildStep(*this, LoadMapInfo->map_id, *LoadMapInfo, ldmap_bg_step));
    return ldmap_bg_step == kDone;
}

// Goes by the current map number, while UpDateMapInfo asks whether the streamed field is loaded.
// The result can be null.
Ref<CMap> kxCScene::GetLightingMap() {
    const int mapNo = kx_mapjump::GetNowMapNo();
    if (kx_mapinfo::IsCheckWorldField(mapNo) || mapNo == kx_mapinfo::SEA_MAP_NO || mapNo == kx_mapinfo::BIRD_MAP_NO) {
        return field_sub::SearchFieldLightInfo();
    }
    return x05map::IsX05MapLoadFunc() ? x05map::GetX05MapLight() : GetMainMap();
}

void kxCScene::GetFieldLighting(CMapLightingInfo& light) {
    FLD_MAP_INFO& field = kx_fieldmap::FldMapInfo();
    const Ref<CCPoly> ground = kx_ctrl::main_ctrl_info().GetFootPoly();
    // With no ground underfoot this is -1, which keeps the current light area instead of starting
    // a fade.
    const int wanted = ground ? kx_fieldmap::check_light_chng_attr(static_cast<int>(ground->attr.atari)) : -1;
    const bool first = !field.p_old_light_map;
    const bool changed = first || (wanted >= 0 && wanted != field.m_Atari_Old);

    field.LightHokanStep = std::min(field.LightHokanStep + kLightFadeStep, 1.0f);
    if (changed) {
        field.m_Atari_Old = first ? 0 : wanted;
        // The very first light is shown at full strength, with nothing to fade from; a later
        // change restarts the fade at 0, and it takes 90 calls to reach 1. DrawSky without a light
        // also calls this method and so advances the fade.
        field.LightHokanStep = first ? 1.0f : 0.0f;
    }
    const Ref<CMap> map = field_sub::SearchFieldLightInfoID(field.m_Atari_Old);
    // If no map was found this stays null, and the next call starts over as the first one.
    if (changed) field.p_old_light_map = map;

    CMapLightingInfo target;
    if (map) map->GetLightInfo(target);
    field_sub::UpdateLightingBlend(light, &target, &field.m_HokanLight, field.LightHokanStep, true);
    // The blended result is stored as an input of the next call's blend, so a change in mid-fade
    // goes on from the light last shown.
    field.m_HokanLight = light;
}

Vec3 kxCScene::GetMoonPosition() {
    Vec3 moon, camera;
    GetPlanetPoint(kMoon, moon, GetLightingMap());
    GetActiveCameraPos(camera);
    return moon + camera;
}

void kxCScene::UpDateMapInfo(float time) {
    for (const Ref<CMap>& map : ActiveMaps()) map->SetNowTime(time);
    CMapLightingInfo light;
    if (kx_fieldmap::IsFieldLoadBG()) {
        UpDateFldMapInfo(time);
        GetFieldLighting(light);
    } else {
        const bool corridor = x05map::IsX05MapLoadFunc();
        const Ref<CMap> map = corridor ? x05map::GetX05MapLight() : GetMainMap();
        if (!map) return;
        // The corridor's light map has no slot, so the loop over the active maps has not given it
        // the time.
        if (corridor) map->SetNowTime(time);
        map->GetLightInfo(light);
    }
    kx_scene::scene_update_mapinfo(light);
}

void kxCScene::UpDateFldMapInfo(float time) {
    for (const FIELD_LIGHT_MAP& slot : field_sub::FldLightMap()) {
        if (slot.pMap) slot.pMap->SetNowTime(time);
    }
}

Ref<CMapSky> kxCScene::SkyToDraw(int sky_id) const { return GetSky(sky_id >= 0 ? sky_id : GetSky(1) ? 1 : 0); }

void kxCScene::StepSky(float step, int sky_id) {
    if (const Ref<CMapSky> sky = SkyToDraw(sky_id)) sky->StepSky(step);
}

void kxCScene::DrawSky(int sky_type, int sky_id, const CMapLightingInfo* light, float light_rate) {
    const Ref<CMapSky> sky = SkyToDraw(sky_id);
    if (!sky) return;
    const Ref<CMap> map = sky_type == kWorldSky ? GetLightingMap() : GetMainMap();
    // Visibility is updated even when nothing is drawn, so that a sky shown earlier is hidden once
    // its map or the sky switch goes.
    const bool shown = IsDrawSkyEnable() && map && map->MapInfo.sky_flag;
    sky->set_visible(shown);
    if (!shown) return;

    CMapLightingInfo lighting;
    if (light) {
        lighting = *light;
    } else if (kx_fieldmap::IsFieldLoadBG()) {
        GetFieldLighting(lighting);
    } else {
        map->GetLightInfo(lighting);
    }
    std::array<float, xmap::MAX_TIME_LIGHT_NUM> weights{}, sunWeights{};
    map->GetLightingRatio(weights);
    // Without the sun the weights stay zero, and DrawSky below still gets a full array.
    if (IsDrawSunEnable()) map->GetLightingSunRatio(sunWeights);

    Vec3 eye;
    GetActiveCameraPos(eye);
    eye.y += map->MapInfo.sky_height;
    Vec3 moon = GetMoonPosition();
    // Lifts only a moon that is above zero: a height of 300 becomes 1500, while -50 stays and
    // keeps it below.
    if (sky_type == kWorldSky && moon.y > 0.0f) moon.y += kWorldMoonLift;
    const Ref<CCameraControl> camera = GetActiveCamera();
    Mat4 pose = camera ? camera->GetPose() : Mat4(1.0f);
    // Keeps the camera's rotation but moves the origin to the raised eye point, so the backdrop
    // travels with the camera.
    pose[3] = Vec4(eye, 1.0f);

    sky->DrawSkyBack(pose, SkyColor(lighting.bg_color, light_rate), SkyColor(lighting.bg_color2, light_rate));
    sky->DrawSky(map->GetNowTimeBand(), weights, sunWeights, eye, GetSunPosition(), moon,
                 Color::FromVector(Vec4(light_rate)));
}

void kxCScene::EffectStep() {
    for (const Ref<CMap>& map : ActiveMaps()) map->EffectStep();
    FireRaster->Step();
}

Ref<CFuncPoint> kxCScene::SearchFuncPoint(std::string_view name) {
    std::vector<Ref<CMap>> maps = ActiveMaps();
    // In ordinary maps this is the main map again, which costs a second search on a miss but
    // cannot change the result. The first match wins, with a map's own points ahead of those of
    // its parts.
    if (const Ref<CMap> lightMap = GetLightingMap()) maps.push_back(lightMap);
    for (const Ref<CMap>& map : maps) {
        if (Ref<CFuncPoint> point = map->FuncPointMngr.Search(name)) return point;
        for (const Ref<CMapParts>& parts : map->GetPlacePartsTable()) {
            if (Ref<CFuncPoint> point = parts->FuncPointMngr.Search(name)) return point;
        }
    }
    return nullptr;
}

}  // namespace kx
