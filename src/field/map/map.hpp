#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "field/map/map_info.hpp"
#include "field/map/map_lighting_info.hpp"
#include "field/object/gimmick/func_point_mngr.hpp"
#include "port/frame/object_frame.hpp"

namespace kx {

class CMapParts;
class iStageMap;

/// One loaded map.
class CMap : public CObjectFrame {
public:
    /// Back to an empty map.
    virtual void Initialize();
    CMapInfo& GetMapInfo() { return MapInfo; }
    int GetDefFootID() const { return MapInfo.def_foot_id; }
    /// In hours.
    float GetNowTime() const;
    void SetNowTime(float hour);
    void SetTimeEnable(bool enable);
    int GetNowTimeBand() const;
    /// Fills the three arrays, of one length, from the map's sound points and returns how many.
    int GetSeSrcVolPan(std::span<int> se_no, std::span<float> vol, std::span<float> pan);
    Vec3 GetSunPoint() const;
    /// The lighting at the present time of day.
    void GetLightInfo(CMapLightingInfo& light) const;

    /// Every placed part, by place id.
    std::vector<Ref<CMapParts>> PlaceParts;

    /// The first with that place name.
    Ref<CMapParts> GetPlaceParts(std::string_view name) const;
    Ref<CMapParts> GetPlaceParts(int id) const { return engine::HasIndex(PlaceParts, id) ? PlaceParts[id] : nullptr; }
    /// Stores those of one kind in `list` from `start` on, while there is room. Returns how many.
    int GetPlaceParts(std::string_view partsName, std::span<Ref<CMapParts>> list, int start) const;

    CMapInfo MapInfo;
    CFuncPointMngr FuncPointMngr;
    Ref<iStageMap> stageMap;
};

}  // namespace kx
