#include "engine/core/pending.hpp"

#include "app/field/kx_draw.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/main_ctrl_info.hpp"
#include "field/object/gimmick/bridge.hpp"
#include "field/object/gimmick/throw_obj_manager.hpp"

namespace kx {

// clang-format off
void kx_main::StaticInitAll() { KX_PENDING(); }
void kx_draw::SetMainMessageMode(int) { KX_PENDING(); }
bool kx_main::IsCheckMenuMode() { KX_PENDING(); return false; }
void kx_main::scRideObjInit() { KX_PENDING(); }
void kx_main::init_kx_main() { KX_PENDING(); }
engine::Routine kx_main::kxMainInit(InitLoopArg&) { KX_PENDING(); return {}; }
engine::Routine kx_main::kxMainLoop() { KX_PENDING(); return {}; }
engine::Routine kx_main::kxMainExit() { KX_PENDING(); return {}; }
engine::Link<kxCScene> kx_main::GetActiveScene() { KX_PENDING(); return {}; }
LM kx_main::MainLoopMode() { KX_PENDING(); return LM::None; }
CWindowManager* kx_main::GetMainMesWindowMan() { KX_PENDING(); return nullptr; }
void kx_main::SetProhibitCmdOpen(int) { KX_PENDING(); }
void kx_main::NPCVillager_LoadWait() { KX_PENDING(); }
void kx_main::NPCVillager_RecoverStatus() { KX_PENDING(); }
int MAIN_CTRL_INFO::GetEncountTileNo() const { KX_PENDING(); return 0; }
engine::Link<CEffectScriptMan> kx_main::GetKxFootEffect() { KX_PENDING(); return {}; }
void kx_main::SetProhibitCmdFrame(int) { KX_PENDING(); }
void MAIN_CTRL_INFO::InitPoly() { KX_PENDING(); }
int MAIN_CTRL_INFO::CheckEncTile(kxCScene&, float, float, float) { KX_PENDING(); return 0; }
CBridge& kx_main::h_bridge() { KX_PENDING(); return engine::Immortal<CBridge>(); }
CThrowObjManager& kx_main::KxTrowObjMan() { KX_PENDING(); return engine::Immortal<CThrowObjManager>(); }
engine::Link<CTaru> kx_main::g_taru_obj() { KX_PENDING(); return &engine::Immortal<CTaru>(); }
std::optional<std::string> kx_main::GetDefaultFovName(kxCScene&) { KX_PENDING(); return {}; }
void kx_main::ChangeProjection(kxCScene&) { KX_PENDING(); }
void kx_main::ChangeWindParam(kxCScene&) { KX_PENDING(); }
engine::Routine kx_main::MapjumpAutoSave(eAutoSaveType, int, std::optional<std::string>) { KX_PENDING(); return {}; }
void kx_main::DevTest_DoRide() { KX_PENDING(); }
void kx_main::DevTest_DoBird() { KX_PENDING(); }
// clang-format on

}  // namespace kx
