#include "ui/framework/back_ground_ui.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "engine/scene/layers.hpp"
#include "engine/ui/ui_tools.hpp"
#include "port/debug.hpp"

namespace kx {
namespace {

constexpr Vec2 kSize(640.0f, 1136.0f);
constexpr int kLayer = 19;

}  // namespace

void BackGroundUI::Describe(engine::Class<BackGroundUI>& c) {
    c.Base<GUIDelayWindow>();
    c.Field("_panel", &BackGroundUI::_panel);
}

void BackGroundUI::OnCreate() {
    GUIDelayWindow::OnCreate();
    _instance = this;
}

void BackGroundUI::OnDestroyInner() {
    if (_instance == this) _instance = nullptr;
    GUIDelayWindow::OnDestroyInner();
}

engine::Routine BackGroundUI::Start() {
    for (const std::string_view path : {DEFAULT_PREFAB_PATH, PARTYTALK_PREFAB_PATH}) {
        while (!UxResource::Instance || !UxResource::Instance->IsLoaded(path)) {
            if (UxResource::Instance && UxResource::Instance->IsFailed(path)) co_return;
            co_yield engine::nextFrame;
        }
    }
    if (!_prepareEnd) {
        Prepare(true, DEFAULT_PREFAB_PATH);
        co_return;
    }
    // A screen showed the background while its pictures were still loading: its camera stays as that screen set it,
    // and only a picture that was not there yet is made now.
    if (!_atlas) {
        const auto prefab = UxResource::Instance->GetPrefabResource(DEFAULT_PREFAB_PATH);
        SetAtlasInfo(prefab ? prefab->Get<engine::UIAtlas>() : nullptr, {0.0f, 0.0f, kSize.x, kSize.y});
        if (_atlas) GenerateSprite();
    }
}

void BackGroundUI::DispStart(bool isDefault, std::string_view prefabPath) {
    Prepare(isDefault, prefabPath);
    _instance->_panel->object().set_active(true);
}

void BackGroundUI::DispEnd() {
    _instance->_panel->object().set_active(false);
    SetDefaultCameraParamater();
    _instance->_atlas = nullptr;
}

void BackGroundUI::SetAtlasInfo(Link<engine::UIAtlas> atlas, const Rect& outer) {
    _instance->_atlas = atlas;
    _instance->_outer = outer;
}

void BackGroundUI::Prepare(bool isDefault, std::string_view prefabPath) {
    BackGroundUI& self = *_instance;
    if (!self._prepareEnd) {
        self._camera = App::cameraManager->menuBgCamera;
        self._backGroundUITransformSync = nullptr;
        self._prepareEnd = true;
    }
    if (isDefault) {
        const auto prefab = UxResource::Instance->GetPrefabResource(prefabPath);
        SetAtlasInfo(prefab ? prefab->Get<engine::UIAtlas>() : nullptr, {0.0f, 0.0f, kSize.x, kSize.y});
    }
    Debug::Assert(self._atlas);
    self.GenerateSprite();
    SetDefaultCameraParamater();
}

void BackGroundUI::GenerateSprite() {
    if (_sprite) _sprite->object().Destroy();
    _sprite = engine::ui_tools::AddSprite(object(), _atlas);
    if (engine::UIAtlas::Sprite* picture = _sprite->sprite()) picture->outer = _outer;
    _sprite->object().set_localScale({kSize, _sprite->object().localScale().z});
}

void BackGroundUI::SetSolidColor(float r, float g, float b, float a) {
    engine::Camera& camera = *_instance->_camera;
    camera.clearMode = engine::ClearMode::SolidColor;
    camera.backgroundColor = {r, g, b, a};
    camera.cullingMask = 0;
}

// The camera is the one that draws the screens standing on the "GUI BG" layer, the staff roll among them: it keeps
// drawing them beside the picture, or a screen opened after any menu had shown its background would never be seen.
void BackGroundUI::SetDefaultCameraParamater() {
    if (!_instance->_camera) return;  // not prepared yet
    _instance->_camera->clearMode = engine::ClearMode::DepthOnly;
    _instance->_camera->cullingMask = engine::MaskOf(kLayer) | engine::MaskOf(engine::LayerByName("GUI BG"));
}

void BackGroundUI::MoveSync() {
    if (!IsPrepareEnd() || !MoveSyncFlg() || !BackGroundUITransformSync()) return;
    engine::Object& own = _instance->object();
    own.set_localPosition({Vec2(BackGroundUITransformSync()->localPosition()), own.localPosition().z});
}

void BackGroundUI::ResetLocalPosition() {
    if (IsPrepareEnd()) _instance->object().set_localPosition({});
}

}  // namespace kx
