/*
 * Gives a group of kxCScene queries and commands fixed results: each body runs KX_PENDING and
 * reads no scene state. Map numbers come back as -1, objects as null and snow as SNOW_NOT, while
 * FadeCheck answers true. The commands change nothing in the scene themselves.
 */
#include "engine/core/pending.hpp"
#include "app/mloop.hpp"
#include "app/scene/active_camera.hpp"
#include "app/scene/kx_scene.hpp"

namespace kx {

// clang-format off
int kxCScene::GetFadeInOut() const { KX_PENDING(); return {}; }
bool kxCScene::FadeCheck() const { KX_PENDING(); return true; }
void kxCScene::FadeInit() { KX_PENDING(); }
void kxCScene::SetStepUnitTimeRate(float) { KX_PENDING(); }
int kxCScene::GetNowMapNo() const { KX_PENDING(); return -1; }
int kxCScene::GetNowSubMapNo() const { KX_PENDING(); return -1; }
Ref<CMessage> kxCScene::GetMessage(int) const { KX_PENDING(); return {}; }
Ref<CMap> kxCScene::GetLightingMap() { KX_PENDING(); return nullptr; }
int kxCScene::GetOldMapNo() const { KX_PENDING(); return -1; }
SnowLevel kxCScene::GetSnowLevel() const { KX_PENDING(); return SnowLevel::SNOW_NOT; }
Ref<CFuncPoint> kxCScene::SearchFuncPoint(std::string_view) { KX_PENDING(); return nullptr; }
void kxCScene::DefaultCharaSndDist(int) { KX_PENDING(); }
// clang-format on

}  // namespace kx
