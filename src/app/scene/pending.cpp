#include "engine/core/pending.hpp"
#include "app/mloop.hpp"
#include "app/scene/active_camera.hpp"
#include "app/scene/kx_scene.hpp"

namespace kx {

// clang-format off
int kxCScene::GetFadeInOut() const { KX_PENDING(); return {}; }
bool kxCScene::FadeCheck() const { KX_PENDING(); return true; }
Link<mgCCamera> active_camera::GameCamera() { KX_PENDING(); return nullptr; }
Link<engine::Camera> active_camera::StageCamera() { KX_PENDING(); return nullptr; }
void active_camera::SetProjection(float, float, float) { KX_PENDING(); }
void active_camera::SetProjection(float) { KX_PENDING(); }
void kxCScene::FadeInit() { KX_PENDING(); }
void kxCScene::SetStepUnitTimeRate(float) { KX_PENDING(); }
int kxCScene::GetNowMapNo() const { KX_PENDING(); return -1; }
int kxCScene::GetNowSubMapNo() const { KX_PENDING(); return -1; }
Ref<CMessage> kxCScene::GetMessage(int) const { KX_PENDING(); return {}; }
void CScene::InitObject() { KX_PENDING(); }
int CScene::CollectMaps(std::span<Ref<CMap>>, SCN_ST) const { KX_PENDING(); return 0; }
Ref<CCameraControl> CScene::GetCamera(CameraID) const { KX_PENDING(); return {}; }
Ref<CCharacter2> CScene::GetCharacter(int) const { KX_PENDING(); return {}; }
int CScene::GetChildStack(std::string_view) { KX_PENDING(); return -1; }
Ref<CMap> CScene::GetMap(int) const { KX_PENDING(); return {}; }
Link<mgCStack> CScene::GetStack(int) { KX_PENDING(); return {}; }
bool CScene::IsActive(SCNID, int) { KX_PENDING(); return false; }
void CScene::Activate(SCNID, int, bool) { KX_PENDING(); }
int CScene::ReleaseStack(int) { KX_PENDING(); return -1; }
void CScene::ResetStatus(SCNID, int, SCN_ST) { KX_PENDING(); }
void CScene::SetStatus(SCNID, int, SCN_ST) { KX_PENDING(); }
kxCScene& mloop::GetMainScene() { KX_PENDING(); return engine::Immortal<kxCScene>(); }
std::uint64_t mloop::GetPlayTimeSec() { KX_PENDING(); return 0; }
Ref<CMap> kxCScene::GetLightingMap() { KX_PENDING(); return nullptr; }
int kxCScene::GetOldMapNo() const { KX_PENDING(); return -1; }
SnowLevel kxCScene::GetSnowLevel() const { KX_PENDING(); return SnowLevel::SNOW_NOT; }
Ref<CFuncPoint> kxCScene::SearchFuncPoint(std::string_view) { KX_PENDING(); return nullptr; }
// clang-format on

}  // namespace kx
