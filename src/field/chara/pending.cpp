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
bool partytalk::IsPartyTalkMode() { KX_PENDING(); return false; }
void partytalk::InitPartyTalk() { KX_PENDING(); }
void partytalk::InitPartyTalkEnable() { KX_PENDING(); }
void partytalk::EndPartyTalk(kxCScene&) { KX_PENDING(); }
void partytalk::DrawPartyCtrlGuidMes() { KX_PENDING(); }
bool partytalk::IsPtTalkCaptureEnd() { KX_PENDING(); return false; }
Link<TalkPartyMember> TalkPartyMember::Get() { KX_PENDING(); return {}; }
void TalkPartyMember::PressTalkButton(std::string_view) { KX_PENDING(); }
void partytalk::SetPartyTalkEnable(int) { KX_PENDING(); }
bool partytalk::IsLoadHorseData() { KX_PENDING(); return false; }
bool partytalk::IsBarrowLoad() { KX_PENDING(); return false; }
engine::Routine worldview_2::BirdBaseDataBuild(Link<kxCScene>, Link<mgCStack>) { KX_PENDING(); return {}; }
void worldview_2::BirdInitialize_2() { KX_PENDING(); }
engine::Routine worldview_2::BirdBegin(Link<kxCScene>, int) { KX_PENDING(); return {}; }
void worldview_2::BirdDataDelete(kxCScene&) { KX_PENDING(); }
int worldview_2::GetMapJumpBirdFunction(std::string&, Vec3&) { KX_PENDING(); return {}; }
void partytalk::GetPartyTalkCameraPos(kxCScene&) { KX_PENDING(); }
bool cNaviWin::IsNaviStop() { KX_PENDING(); return false; }
engine::Routine partytalk::StartPartyTalk(Link<kxCScene>) { KX_PENDING(); return {}; }
int& partytalk::StartPartyTalk_ret() { KX_PENDING(); static int none = 0; return none; }
int& partytalk::ReadyPartyTalk() { KX_PENDING(); static int none = 0; return none; }
void partytalk::PartyCtrlGuildMesFlag(kxCScene&, int) { KX_PENDING(); }
bool partytalk::CheckPartyTalk(kxCScene&) { KX_PENDING(); return false; }
bool partytalk::GetPartyTalkEnable() { KX_PENDING(); return false; }
void partytalk::PreLoadPartyTalk(kxCScene&) { KX_PENDING(); }
void partytalk::StepPartyTalk(kxCScene&) { KX_PENDING(); }
void partytalk::DrawPartyChara(kxCScene&) { KX_PENDING(); }
void partytalk::SetPartyCursorPos(Vec3) { KX_PENDING(); }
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
void partytalk::BarrowCharaBuild(kxCScene&, mgCStack&, const FileBytePtr&) { KX_PENDING(); }
void partytalk::BarrowCharaDelete(kxCScene&) { KX_PENDING(); }
// clang-format on

}  // namespace kx
