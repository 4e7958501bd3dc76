#pragma once

#include "field/map/map_lighting_info.hpp"
#include "field/map/world/field_defs.hpp"
#include "port/byte_ptr.hpp"

namespace kx {

class CMap;

struct FIELD_LIGHT_MAP {
    std::string name;
    int id = -1;  // by which the ground selects it
    Ref<CMap> pMap;
};

/// The maps that light the blocks, and the fixed objects of an area.
namespace field_sub {

/// A landmark of an area. Nothing draws it.
struct FLD_FIXOBJ_INFO {
    Vec3 pos;
    FIELD_AREA world_id = FIELD_AREA::INVALID;
    std::int8_t draw_type = 0;
    float modelAlpha = 0.0f;
    Ref<CMap> pLightMap;
    float off_dist = -1.0f;
};

/// The world's main light map, and the area's extra one.
inline std::array<FIELD_LIGHT_MAP, 2>& FldLightMap() { return engine::Immortal<std::array<FIELD_LIGHT_MAP, 2>>(); }
/// It also carries the area's own objects and points. Null outside the streamed worlds.
inline const Ref<CMap>& MainLightMap() { return FldLightMap()[0].pMap; }

void InitAllFieldLightMap(bool extmap_only);
void LoadExtFieldLightMap(const FileBytePtr& pack, FIELD_AREA world_id);
/// Both give the main light map when no other fits.
Ref<CMap> SearchFieldLightInfo(std::string_view name = {});
Ref<CMap> SearchFieldLightInfoID(int id);

/// Blends from `from` to `target`; without `fog` that is the target's. If either is missing, `des` is the other.
void UpdateLightingBlend(CMapLightingInfo& des, const CMapLightingInfo* target, const CMapLightingInfo* from,
                         float blend_rate, bool fog);
/// Pushes such a blend as the current lights, and returns those to pop.
Ref<mgLightInfo> UpdateLightingBlend(const CMapLightingInfo* target, const CMapLightingInfo* from, float blend_rate);
/// The same for the lighting of one map.
Ref<mgLightInfo> PushLightsOf(const CMap& lightMap);
/// Draws the main light map, which shows the world area.
void DrawFieldBackGroundMap();

std::vector<FLD_FIXOBJ_INFO>& fld_fix_obj();
inline void InitFldFixObj() { fld_fix_obj().clear(); }
inline void DeleteFldFixObj(FIELD_AREA /*id*/) { InitFldFixObj(); }
void BuildFixObj(FIELD_AREA area, const FileBytePtr& pack);
void StepFldFixObj(Vec3 pos);

}  // namespace field_sub
}  // namespace kx
