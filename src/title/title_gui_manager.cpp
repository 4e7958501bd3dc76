/*
 * Loads the stored title screen, opens it under the scene's title root and unloads it, and
 * switches the menu background camera on and off around the title's UI scene. A caller starts the
 * load, polls for its end or its failure, and then opens the screen; the path and parent come from
 * the TitlePrefabs registered at that moment. TitleUx becomes App::GUIRoot in OnStart and turns
 * the camera off again in Destroy.
 */
#include "title/title_gui_manager.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_camera.hpp"
#include "port/debug.hpp"
#include "sound/front/gui_sound.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ux_resource.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx {

void TitleGUIManager::Describe(engine::Class<TitleGUIManager>& c) { (void)c; }

void TitleGUIManager::LoadTitlePrefab() {
    if (!UxResource::Instance->IsExistFile(ENTRANCE_PREFAB_PATH)) UxResource::Instance->Load(ENTRANCE_PREFAB_PATH);
}

bool TitleGUIManager::IsTitlePrefabLoadEnd() const { return UxResource::Instance->IsLoaded(ENTRANCE_PREFAB_PATH); }

bool TitleGUIManager::IsTitlePrefabLoadFailed() const { return UxResource::Instance->IsFailed(ENTRANCE_PREFAB_PATH); }

// The screen is created from the scene's titleUIPath, not from ENTRANCE_PREFAB_PATH, so the two
// have to agree for the earlier load to serve this call.
void TitleGUIManager::OpenTitle() {
    const auto prefabs = TitlePrefabs::instance();
    if (!prefabs) return Debug::LogError("TitleGUIManager: no TitlePrefabs");
    GUIUtility::CreatePrefabUI(prefabs->titleRoot.get(), prefabs->titleUIPath, {}, false);
}

void TitleGUIManager::UnloadTitlePrefab() { UxResource::Instance->Unload(ENTRANCE_PREFAB_PATH); }

Link<engine::Camera> TitleGUIManager::GetBgCamera() const {
    return App::cameraManager ? App::cameraManager->menuBgCamera : nullptr;
}

void TitlePrefabs::Describe(engine::Class<TitlePrefabs>& c) {
    c.Field("titleUIPath", &TitlePrefabs::titleUIPath);
    c.Field("titleRoot", &TitlePrefabs::titleRoot);
}

void TitlePrefabs::Register(TitlePrefabs* prefabs) {
    // Null is how an instance unregisters, so it never trips the assertion.
    if (titlePrefabs && prefabs) Debug::AssertMsg(false, "Instance already exist!");
    titlePrefabs = prefabs;
}

void TitlePrefabs::OnDestroy() {
    titleUIPath.clear();
    titleRoot = nullptr;
    // Another instance may have registered since; its link must outlive this one.
    if (titlePrefabs.get() == this) Register(nullptr);
}

void TitleUx::Describe(engine::Class<TitleUx>& c) { (void)c; }

void TitleUx::OnCreate() {
    Validate = true;
    object().survivesLoad = true;
    if (const auto manager = MessageWindowManager::Instance()) manager->MoveWindowOnHierarchy();
    GUISound::Setup();
}

void TitleUx::OnStart() {
    PrepareBgCamera();
    App::GUIRoot = this;
}

// Stays false between creation and OnStart, which is where the root is set.
bool TitleUx::IsAlready() const { return App::GUIRoot.get() == this; }

void TitleUx::Destroy() {
    if (const auto manager = MessageWindowManager::Instance()) manager->ResetWindowPosOnHierarchy();
    CleanupBgCamera();
    Validate = false;
    object().Destroy();
}

void TitleUx::PrepareBgCamera() {
    if (!App::cameraManager || !App::cameraManager->menuBgCamera) return;
    engine::Camera& camera = *App::cameraManager->menuBgCamera;
    AppCameraManager::SetEnable(&camera, true);
    AppCameraManager::SetViewportBGForBackBelt(camera);
    if (const auto input = camera.object().Get<engine::UICamera>()) input->set_enabled(true);
}

void TitleUx::CleanupBgCamera() {
    if (!App::cameraManager || !App::cameraManager->menuBgCamera) return;
    engine::Camera& camera = *App::cameraManager->menuBgCamera;
    // The reverse of PrepareBgCamera: input goes off first, then the camera it belongs to.
    if (const auto input = camera.object().Get<engine::UICamera>()) input->set_enabled(false);
    AppCameraManager::SetEnable(&camera, false);
}

}  // namespace kx
