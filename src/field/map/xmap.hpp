#pragma once

#include "field/map/map_event_info.hpp"

namespace kx {

class CFuncPoint;

/// What all maps share: the hours of the time bands, the offset of a map under construction, and the event test.
namespace xmap {

inline constexpr int MAP_DRAWRECT_NUM = 24;
inline constexpr int MAP_PARTS_GROUP_NUM = 32;
inline constexpr int MAP_MDSLIST_NUM = 8;
inline constexpr int MAP_OCCLUSION_NUM = 16;
inline constexpr int MAX_TIME_LIGHT_NUM = 12;
inline constexpr int ENABLE_LIGHT_NUM = 4;
inline constexpr int ENABLE_PLIGHT_NUM = 4;

// The hour at which each band begins. The change to it takes the CHANGE_TIME hours before that.
inline float MORNING_TIME = 6.0f, NOON_TIME = 9.0f, EVENING_TIME = 17.0f, NIGHT_TIME = 19.0f;
inline float CHANGE_TIME = 1.0f;
inline float NIGHT_MORING_TIME() { return MORNING_TIME - CHANGE_TIME; }
inline float MORING_NOON_TIME() { return NOON_TIME - CHANGE_TIME; }
inline float NOON_EVENING_TIME() { return EVENING_TIME - CHANGE_TIME; }
inline float EVENING_NIGHT_TIME() { return NIGHT_TIME - CHANGE_TIME; }
void SetTimeBandTime(float morning, float noon, float evening, float night, float change);
void GetTimeBandTime(float& morning, float& noon, float& evening, float& night, float& change);

/// Added to the placements of the map texts that are read, and to their points outside parts.
inline Vec3 map_build_offset_pos;
inline void InitMapOffsetPosition() { map_build_offset_pos = {}; }
inline void SetMapOffsetPosition(float x, float y, float z) { map_build_offset_pos = {x, y, z}; }

/// The latest second pass read an additional text.
inline bool mapAddMode = false;
inline bool IsAddMode() { return mapAddMode; }

/// Whether the action (see CMap) triggers an event point at a position; `distance` is then to the point. `info` is set
/// whenever the position is in range. Walking into any point but a ladder goes to the navigator, and gives false.
bool CheckFuncEvent(const Ref<CFuncPoint>& point, Vec3 position, int action, std::optional<MapEventInfo>& info,
                    float& distance, float range);

}  // namespace xmap

}  // namespace kx
