#pragma once

#include "port/types.hpp"

namespace kx {

class CFuncPoint;
struct MapEventInfo;

/// The windows and balloons that offer what is in front of the player.
namespace cNaviWin {

/// Drops them before the field's display goes.
void NaviWinClean();
/// 1 when the player has walked into an event point, which SetmAutoEventData then records.
inline int auto_event = 0;
/// The player has moved since the last change of map or event.
inline bool fst_move = false;
/// The scene character of the villager last talked to, or -1.
inline int VillTalkId_jn = -1;

void SetmAutoEventData(const Ref<CFuncPoint>& point, const MapEventInfo& info, Vec3 position);
/// Closes all that are open.
void CloseNaviWindow(bool quick);

}  // namespace cNaviWin

}  // namespace kx
