#include "casino/casino_ux.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "casino/casino.hpp"
#include "engine/core/errors.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_tools.hpp"
#include "port/mglib.hpp"
#include "text/lang/lang_func.hpp"
#include "ui/framework/back_ground_ui.hpp"
#include "ui/framework/ux_resource.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx {
namespace {

UxResource* Resources() { return UxResource::Instance.get(); }

bool Arrived(std::string_view path) {
    const UxResource* r = Resources();
    return r && (r->IsLoaded(path) || r->IsFailed(path));
}

}  // namespace

void CasinoUx::Describe(engine::Class<CasinoUx>& c) { c.Field("_kind", &CasinoUx::_kind); }

std::array<std::string_view, 2> CasinoUx::LanguageTextures() {
    switch (lang_func::GetLanguageCode()) {
        case LANG_USA:
        case LANG_KOR: return {TEXTURE_PATH_USA_BINGO03, TEXTURE_PATH_USA_BINGO12};
        case LANG_FRA: return {TEXTURE_PATH_FRE_BINGO03, TEXTURE_PATH_FRE_BINGO12};
        default: return {};
    }
}

void CasinoUx::OnCreate() {
    if (const auto messages = MessageWindowManager::Instance()) messages->MoveWindowOnHierarchy();
    Validate = true;
    _instance = Link<CasinoUx>(this, lifeline());
    // The root answers for the scene from the start, so that the application tears it down with the next scene
    // whether or not its set-up ever ends.
    App::GUIRoot = Link<IUxRoot>(this, lifeline());
}

void CasinoUx::OnDestroy() {
    if (std::exchange(_fogSaved, false)) mglib::mgFogEnable(_fogWas);
    Validate = false;
    if (_instance.get() == this) _instance = nullptr;
}

bool CasinoUx::IsSetupEnd() const { return _setupEnd && App::GUIRoot.get() == static_cast<const IUxRoot*>(this); }

void CasinoUx::Fail(std::string_view what) {
    engine::ReportError(object().name, what);
    _failed = true;
    casino::RequestClose();
}

engine::Routine CasinoUx::Begin() {
    if (!ValidKind()) {
        Fail("invalid kind: " + std::to_string(_kind));
        co_return;
    }
    while (!App::cameraManager || !App::cameraManager->IsStartEnd()) co_yield engine::nextFrame;
    co_yield App::LoadResidentUI();
    if (!Resources()) {
        Fail("the interface's resources are not there");
        co_return;
    }
    if (_kind == static_cast<int>(Kind::Bingo)) {
        const auto textures = LanguageTextures();
        if (!textures[0].empty()) {
            for (const std::string_view path : textures) Resources()->Load(path);
            _texturesLoaded = true;
            while (!Arrived(textures[0]) || !Arrived(textures[1])) co_yield engine::nextFrame;
            if (Resources()->IsFailed(textures[0]) || Resources()->IsFailed(textures[1])) {
                Fail("the bingo's pictures could not be loaded");
                co_return;
            }
        }
    }
    LoadRootPrefab();
    while (!IsRootPrefabLoaded()) co_yield engine::nextFrame;
    if (Resources()->IsFailed(ROOT_PREFAB_PATH[static_cast<std::size_t>(_kind)])) {
        Fail("the game's interface could not be loaded");
        co_return;
    }
    CreateRootPrefab();
    // The menu background, when the scene has one, shows once it is prepared.
    while (BackGroundUI::Instance() && !BackGroundUI::IsPrepareEnd()) co_yield engine::nextFrame;
    if (BackGroundUI::Instance()) BackGroundUI::DispStart(true);
    PrepareCamera();
    _setupEnd = true;
}

void CasinoUx::LoadRootPrefab() {
    if (_rootLoaded || !ValidKind() || !Resources()) return;
    Resources()->Load(ROOT_PREFAB_PATH[static_cast<std::size_t>(_kind)]);
    _rootLoaded = true;
}

void CasinoUx::UnloadRootPrefab() {
    if (std::exchange(_rootLoaded, false) && Resources() && ValidKind())
        Resources()->Unload(ROOT_PREFAB_PATH[static_cast<std::size_t>(_kind)]);
}

bool CasinoUx::IsRootPrefabLoaded() const {
    return ValidKind() && Arrived(ROOT_PREFAB_PATH[static_cast<std::size_t>(_kind)]);
}

void CasinoUx::DestroyRootPrefab() {
    if (_rootPrefabObj) _rootPrefabObj->Destroy();
    _rootPrefabObj = nullptr;
}

void CasinoUx::CreateRootPrefab() {
    if (_rootPrefabObj || !ValidKind() || !Resources()) return;
    const auto prefab = Resources()->GetPrefabResource(ROOT_PREFAB_PATH[static_cast<std::size_t>(_kind)]);
    if (!prefab) return;
    _rootPrefabObj = engine::ui_tools::AddChild(&object(), prefab.get(), true);
    if (_rootPrefabObj) _rootPrefabObj->SetLayerOfTree(object().layer);
}

void CasinoUx::PrepareCamera() {
    // The games are seen close up in a room of their own: the field's fog, which lies over all that is drawn, would
    // wash them out, so it stays off until the game ends.
    if (!_fogSaved) _fogWas = mglib::mgGetFogEnable();
    _fogSaved = true;
    mglib::mgFogEnable(false);
    if (!App::cameraManager) return;
    if (ValidKind()) {
        App::cameraManager->SetCasinoCamera(static_cast<AppCameraManager::CasinoGame>(_kind + 1));
        // The slot's machine is drawn with the interface, over a back of its own: the main camera's picture, which
        // the slot's set-up leaves on, would show the last frame of the field wherever the screen is taller than
        // the interface.
        if (_kind == static_cast<int>(Kind::Slot) && !_mainDrawHidden) {
            _mainDrawHidden = true;
            _mainDrawWas = AppCameraManager::GetEnable(App::cameraManager->mainDrawCamera.get());
            AppCameraManager::SetEnable(App::cameraManager->mainDrawCamera.get(), false);
        }
    } else {
        // Saves the settings for the restore and changes no camera.
        App::cameraManager->SetCasinoCamera(static_cast<AppCameraManager::CasinoGame>(0));
    }
    if (const auto camera = App::cameraManager->menuBgCamera) camera->object().set_active(true);
}

void CasinoUx::CleanupCamera() {
    if (std::exchange(_fogSaved, false)) mglib::mgFogEnable(_fogWas);
    if (!App::cameraManager) return;
    if (std::exchange(_mainDrawHidden, false))
        AppCameraManager::SetEnable(App::cameraManager->mainDrawCamera.get(), _mainDrawWas);
    if (const auto camera = App::cameraManager->menuBgCamera) camera->object().set_active(false);
    App::cameraManager->RestoreCasinoCamera();
}

void CasinoUx::UnloadTextures() {
    if (!std::exchange(_texturesLoaded, false) || !Resources()) return;
    for (const std::string_view path : LanguageTextures()) {
        if (!path.empty()) Resources()->Unload(path);
    }
}

void CasinoUx::Destroy() {
    UnloadTextures();
    if (const auto messages = MessageWindowManager::Instance()) messages->ResetWindowPosOnHierarchy();
    if (const auto background = BackGroundUI::Instance()) background->object().DestroyNow();
    CleanupCamera();
    DestroyRootPrefab();
    UnloadRootPrefab();
    Validate = false;
    object().Destroy();
}

}  // namespace kx
