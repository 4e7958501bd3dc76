#pragma once

#include <array>

#include "port/types.hpp"

namespace kx {

class kxCScene;

enum EVBTL : int { EVBTL_EVENT, EVBTL_BTLLOAD_MYTEAM, EVBTL_BTLLOAD_ENEMY };

/// A battle that an event asks for.
struct EV_BTL_INFO_SET {
    int tile_no = 9001;  // an encounter tile, or a group of monsters
    int map_no = -1;     // the battle map; -1 for that of the current map
    float map_angle = 0.0f;
    int btl_lose_off = 0;  // unless 0, losing has none of its usual consequences
    EVBTL btl_type = EVBTL_EVENT;
    std::array<int, 2> val{};
};

namespace kx_ctrl_ext {

void RunKxEventBattle(const EV_BTL_INFO_SET& battle);

/// The movement stick, with y pointing forward.
Vec2 GetCtrlInputVolume();
/// The pad bits of the directions in which that stick is pushed beyond `threshold`.
int DbgGetScePad(float threshold);
void KxCtrlBridgeInit();
/// Hands control to Barrow: 0 while his model is loading, then 1, also when his pack could not be read.
int BarrowCtrlBegin(kxCScene& scene);
void BarrowCtrlEnd(kxCScene& scene);
/// Whether Barrow is the one under control.
bool IsBarrowCtrl(kxCScene& scene);

}  // namespace kx_ctrl_ext

}  // namespace kx
