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
engine::Routine worldview_2::BirdBaseDataBuild(Link<kxCScene>, Link<mgCStack>) { KX_PENDING(); return {}; }
void worldview_2::BirdInitialize_2() { KX_PENDING(); }
engine::Routine worldview_2::BirdBegin(Link<kxCScene>, int) { KX_PENDING(); return {}; }
void worldview_2::BirdDataDelete(kxCScene&) { KX_PENDING(); }
int worldview_2::GetMapJumpBirdFunction(std::string&, Vec3&) { KX_PENDING(); return {}; }
bool cNaviWin::IsNaviStop() { KX_PENDING(); return false; }
bool worldview_2::IsBird_2() { KX_PENDING(); return false; }
int worldview_2::BirdControl_2(kxCScene&, int) { KX_PENDING(); return 0; }
bool worldview_2::IsBirdInOut() { KX_PENDING(); return false; }
bool worldview_2::IsBirdDisableCommand() { KX_PENDING(); return false; }
bool worldview_2::IsBirdJumpProg() { KX_PENDING(); return false; }
void worldview_2::SetAutoToBirdMap() { KX_PENDING(); }
void worldview_2::BirdViewDrawSea_2(kxCScene&) { KX_PENDING(); }
void worldview_2::BirdLiftOnMark(kxCScene&) { KX_PENDING(); }
void worldview_2::BirdViewDrawWind_2(kxCScene&) { KX_PENDING(); }
void worldview_2::WorldPlaceShipDraw(kxCScene&) { KX_PENDING(); }
// clang-format on

}  // namespace kx
