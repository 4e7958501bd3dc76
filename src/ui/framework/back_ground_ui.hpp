#pragma once

#include "engine/render/camera.hpp"
#include "engine/ui/ui_panel.hpp"
#include "ui/framework/gui_delay_window.hpp"

namespace kx {

/// The picture behind the full-screen menus, drawn by the menu background camera. The static operations need the live
/// instance, except where they say otherwise.
class BackGroundUI : public GUIDelayWindow {
public:
    static constexpr std::string_view DEFAULT_PREFAB_PATH = "Ux/Texture/BackGround/outside_screen";
    static constexpr std::string_view PARTYTALK_PREFAB_PATH = "Ux/Texture/BackGround/friend_screen";

    static void Describe(engine::Class<BackGroundUI>& c);

    static Link<BackGroundUI> Instance() { return _instance; }

    /// Shows the atlas of the loaded object at `prefabPath`, or without `isDefault` the one given to SetAtlasInfo.
    static void DispStart(bool isDefault = true, std::string_view prefabPath = DEFAULT_PREFAB_PATH);
    static void Prepare(bool isDefault, std::string_view prefabPath);
    static void DispEnd();
    static void SetAtlasInfo(Link<engine::UIAtlas> atlas, const Rect& outer);

    /// Has the camera show only this colour.
    static void SetSolidColor(float r, float g, float b, float a);
    static void SetDefaultCameraParamater();

    // These three do without the instance.
    static bool IsPrepareEnd() { return _instance && _instance->_prepareEnd; }
    static void MoveSync();
    static void ResetLocalPosition();

    /// The object that the background follows while MoveSyncFlg is set.
    static Link<engine::Object> BackGroundUITransformSync() { return _instance->_backGroundUITransformSync; }
    static void set_BackGroundUITransformSync(engine::Object* followed) {
        _instance->_backGroundUITransformSync = followed;
    }
    static bool MoveSyncFlg() { return _instance->_moveSyncFlg; }
    static void set_MoveSyncFlg(bool follow) { _instance->_moveSyncFlg = follow; }

protected:
    void OnCreate() override;
    engine::Routine Start() override;
    void LateUpdateInner() override { MoveSync(); }
    void OnDestroyInner() override;

private:
    void GenerateSprite();

    static inline Link<BackGroundUI> _instance;

    Link<engine::UIAtlas> _atlas;
    Link<engine::UISprite> _sprite;
    Link<engine::Camera> _camera;
    Link<engine::UIPanel> _panel;
    bool _prepareEnd = false;
    Rect _outer;
    Link<engine::Object> _backGroundUITransformSync;
    bool _moveSyncFlg = false;
};

}  // namespace kx
