#include "engine/core/pending.hpp"
#include "field/chara/camera.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/character_shadow.hpp"
#include "field/chara/field_camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/move_recorder.hpp"
#include "field/chara/navi_win.hpp"
#include "field/chara/navigator.hpp"
#include "field/chara/partytalk.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/chara/talk_party_member.hpp"
#include "field/chara/turn_head.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/chara/worldview_2.hpp"

namespace kx {

// clang-format off
bool cNaviWin::IsNaviStop() { KX_PENDING(); return false; }
// clang-format on

}  // namespace kx
