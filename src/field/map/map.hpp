#pragma once

#include "field/map/map_info.hpp"
#include "field/map/map_lighting_info.hpp"

namespace kx {

class iStageMap;

/// One loaded map.
class CMap {
public:
    virtual ~CMap() = default;

    /// Back to an empty map.
    virtual void Initialize();
    CMapInfo& GetMapInfo() { return MapInfo; }
    int GetDefFootID() const { return MapInfo.def_foot_id; }
    /// In hours.
    float GetNowTime() const;
    Vec3 GetSunPoint() const;
    /// The lighting at the present time of day.
    void GetLightInfo(CMapLightingInfo& light) const;

    CMapInfo MapInfo;
    Ref<iStageMap> stageMap;
};

}  // namespace kx
