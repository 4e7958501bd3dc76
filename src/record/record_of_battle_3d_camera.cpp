#include "record/record_of_battle_3d_camera.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/class.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {

void RecordOfBattle3dCamera::Describe(engine::Class<RecordOfBattle3dCamera>& c) { c.Base<RecordOfBattleWindowBase>(); }

void RecordOfBattle3dCamera::PreCreate() {
    RecordOfBattleWindowBase::PreCreate();
    IgnoreRootTrs = false;
}

Link<engine::Camera> RecordOfBattle3dCamera::Camera() const {
    return windowInstance ? windowInstance->GetInTree<engine::Camera>(engine::Search::InactiveToo) : nullptr;
}

void RecordOfBattle3dCamera::Init() {
    RecordOfBattleWindowBase::Init();
    const Link<engine::Camera> camera = Camera();
    const AppCameraManager* const cameras = App::cameraManager.get();
    if (!camera || !cameras || !cameras->menuCamera) return;
    // The stored x and width are the model's place across the game's column; on a screen wider than the column the
    // menu camera stands between dark bars, so they are read within its span (on a tall screen that is the whole
    // width and they stand as stored).
    const Rect menu = cameras->menuCamera->viewport;
    const Rect& own = camera->viewport;
    camera->viewport = Rect(menu.x + own.x * menu.width, menu.y, own.width * menu.width, menu.height);
}

void RecordOfBattle3dCamera::SetActive(bool active) {
    if (windowInstance) windowInstance->set_active(active);
}

float RecordOfBattle3dCamera::GetCameraDepth() const {
    const Link<engine::Camera> camera = Camera();
    return camera ? camera->depth : 0.0f;
}

void RecordOfBattle3dCamera::SetCameraDepth(float depth) {
    if (const Link<engine::Camera> camera = Camera()) camera->depth = depth;
}

void RecordOfBattle3dCamera::SetCameraClearFlags(engine::ClearMode flags) {
    if (const Link<engine::Camera> camera = Camera()) camera->clearMode = flags;
}

}  // namespace kx
