/*
 * Keeps the two light maps of a streamed world, blends their lighting into the draw manager, and
 * holds the list of an area's fixed objects. Slot 0 is the main map and slot 1 the area's extra
 * one; searches by name or id go through both and fall back to slot 0. Fixed objects look up their
 * light map while they are read, so the slots should be filled before BuildFixObj runs. A caller
 * that pushes lights keeps the returned ones and pops them after drawing.
 */
#include "field/map/world/field_light.hpp"

#include "app/app.hpp"
#include "app/stage_main.hpp"
#include "field/map/map.hpp"
#include "field/map/world/field_info.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "port/mglib.hpp"
#include "port/pack_file.hpp"

namespace kx::field_sub {
namespace {

constexpr int kExtraLightId = 1;
constexpr int kFixObjBytes = 64, kNameBytes = 16;

// Slots without a map are passed over even if the test would fit them. The result is still null
// when the main map is missing too.
Ref<CMap> FindLightMap(const auto& test) {
    for (const FIELD_LIGHT_MAP& slot : FldLightMap()) {
        if (slot.pMap && test(slot)) return slot.pMap;
    }
    return MainLightMap();
}

// In eight bits a channel.
Color BlendFogColor(Color from, Color to, float t) {
    const auto bytes = [](Color color) { return glm::trunc(glm::clamp(color.vector(), 0.0f, 1.0f) * 255.0f); };
    return Color::FromVector(glm::trunc(bytes(from) + (bytes(to) - bytes(from)) * t) / 255.0f);
}

mgFogParam BlendFog(const mgFogParam& from, const mgFogParam& to, float t) {
    return {engine::Lerp(from.fog_near, to.fog_near, t), engine::Lerp(from.fog_far, to.fog_far, t),
            BlendFogColor(from.fogcolor, to.fogcolor, t), engine::Lerp(from.fog_min, to.fog_min, t),
            engine::Lerp(from.fog_max, to.fog_max, t)};
}

// The reads follow the record's layout and each moves the pointer on, so their order must not
// change.
FLD_FIXOBJ_INFO ReadFixObj(BytePtr record, FIELD_AREA area) {
    FLD_FIXOBJ_INFO object{.world_id = area};
    record += kNameBytes;  // its model's
    // A name that gives no position leaves modelAlpha at 0.
    if (kx_fieldmap::GetFieldMapBlockPosition(record.GetString(kNameBytes), object.pos, kx_fieldmap::IsMapBGMode())) {
        object.modelAlpha = 1.0f;
    }
    object.pLightMap = SearchFieldLightInfo(record.GetString(kNameBytes));
    object.draw_type = static_cast<std::int8_t>(record.GetInt32());
    object.off_dist = record.GetFloat();
    return object;
}

}  // namespace

void InitAllFieldLightMap(bool extmap_only) {
    // The bool serves as an offset: true starts at slot 1 and keeps the main map, false starts at
    // slot 0 and clears both.
    std::fill(FldLightMap().begin() + extmap_only, FldLightMap().end(), FIELD_LIGHT_MAP());
}

void LoadExtFieldLightMap(const FileBytePtr& pack, FIELD_AREA world_id) {
    // Cleared before the checks, so that when the new area has no text the searches fall back to
    // the main map instead of finding the last area's.
    InitAllFieldLightMap(true);
    const WORLD_AREA_INFO* area = field_info::GetWorldAreaDataInfo(world_id);
    const FileBytePtr text = pack && area ? file::GetPackFile(pack, area->light_name) : FileBytePtr();
    if (!text) return;
    const auto map = MakeRef<CMap>();
    map->MapInfo.Initialize();
    map->LoadMapInfo(text, text.filesize);
    FldLightMap()[1] = {area->light_name, kExtraLightId, map};
}

Ref<CMap> SearchFieldLightInfo(std::string_view name) {
    return FindLightMap([&](const FIELD_LIGHT_MAP& slot) { return slot.name == name; });
}

Ref<CMap> SearchFieldLightInfoID(int id) {
    return FindLightMap([&](const FIELD_LIGHT_MAP& slot) { return slot.id == id; });
}

void UpdateLightingBlend(CMapLightingInfo& des, const CMapLightingInfo* target, const CMapLightingInfo* from,
                         float blend_rate, bool fog) {
    // With one side missing the other is copied whole, fog included, whatever the rate; with both
    // missing des is left as it was.
    if (!target || !from) {
        if (target || from) des = target ? *target : *from;
        return;
    }
    const float t = std::clamp(blend_rate, 0.0f, 1.0f);
    for (const auto color : {&CMapLightingInfo::bg_color, &CMapLightingInfo::bg_color2, &CMapLightingInfo::env_col,
                             &CMapLightingInfo::ambient}) {
        des.*color = engine::Lerp(from->*color, target->*color, t);
    }
    for (int no = 0; no < MG_DIRLIGHT_NUM; ++no) des.dirlight[no].Lerp(from->dirlight[no], target->dirlight[no], t);
    // A flag has no values in between, so it changes to the target's at once, even at a rate of 0.
    des.fog_flag = target->fog_flag;
    des.fog_param = fog ? BlendFog(from->fog_param, target->fog_param, t) : target->fog_param;
}

Ref<mgLightInfo> UpdateLightingBlend(const CMapLightingInfo* target, const CMapLightingInfo* from, float blend_rate) {
    const auto lights = MakeRef<mgLightInfo>();
    // The new lights are pushed first and filled afterwards through the same reference. Fog is not
    // among the values set here, so the blend is made without it.
    const Ref<mgLightInfo> previous = mglib::mgGetDrawManager().PushLightInfo(lights, true);
    CMapLightingInfo blend;
    UpdateLightingBlend(blend, target, from, blend_rate, false);
    if (previous) {
        lights->SetDirLight(blend.dirlight);
        lights->SetAmbient(blend.ambient);
        lights->SetEnvColor(blend.env_col);
    }
    return previous;
}

Ref<mgLightInfo> PushLightsOf(const CMap& lightMap) {
    CMapLightingInfo lighting;
    lightMap.GetLightInfo(lighting);
    // With no `from` the lighting is copied, and the rate has no effect.
    return UpdateLightingBlend(&lighting, nullptr, 1.0f);
}

void DrawFieldBackGroundMap() {
    if (!kx_fieldmap::IsFieldLoadBG() || !MainLightMap()) return;
    const Ref<mgLightInfo> previous = PushLightsOf(*MainLightMap());
    MainLightMap()->Draw();
    // Puts back the earlier lights, so that what is drawn next is not lit by this map.
    mglib::mgGetDrawManager().PopLightInfo(previous);
}

std::vector<FLD_FIXOBJ_INFO>& fld_fix_obj() { return engine::Immortal<std::vector<FLD_FIXOBJ_INFO>>(); }

void BuildFixObj(FIELD_AREA area, const FileBytePtr& pack) {
    // The area's number is part of the name: area 4 reads 3fixobj4.bin. A pack without the table
    // leaves the present list alone, since it is cleared further down.
    const FileBytePtr table = file::GetPackFile(pack, fmt::format("3fixobj{}.bin", static_cast<int>(area)));
    if (!table) return;
    InitFldFixObj();
    for (const BytePtr& record : field_info::CountedRecords(table, kFixObjBytes)) {
        fld_fix_obj().push_back(ReadFixObj(record, area));
    }
    App::stageMain().mapManager.WorldAreaBuildFixObj(fld_fix_obj(), engine::Count(fld_fix_obj()));
}

void StepFldFixObj(Vec3 pos) {
    for (FLD_FIXOBJ_INFO& object : fld_fix_obj()) {
        // An entry without a real area keeps the alpha it has.
        if (object.world_id <= FIELD_AREA::NONE) continue;
        object.modelAlpha = kx_fieldmap::GetDistFadeRate(glm::distance(pos, object.pos));
    }
}

}  // namespace kx::field_sub
