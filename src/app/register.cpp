/*
 * Makes the application's component classes known to the engine by name and connects the UI camera
 * to two services of this layer. RegisterApp does both in one call. The hooks let engine code use
 * the loading icon and the physical buttons without including their headers.
 */
#include "app/register.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/app_system_data.hpp"
#include "app/component/icon_plane.hpp"
#include "app/component/small_components.hpp"
#include "app/download/download_camera.hpp"
#include "app/download/download_ui.hpp"
#include "app/input/flick_area.hpp"
#include "app/input/physical_button_manager.hpp"
#include "app/input/touch_receivers.hpp"
#include "app/input/virtual_pad_window.hpp"
#include "app/loading_icon.hpp"
#include "app/main_component.hpp"
#include "app/quit_dialog_flow.hpp"

namespace kx {

void RegisterApp() {
    using engine::RegisterClass;
    // The name is a separate string, so renaming a class does not change it.
    RegisterClass<App>("App");
    RegisterClass<AppCameraManager>("AppCameraManager");
    RegisterClass<AppSystemData>("AppSystemData");
    RegisterClass<LoadingIcon>("LoadingIcon");
    // The only name here that differs from its class, which carries a trailing underscore.
    RegisterClass<main_>("main");
    RegisterClass<QuitDialogFlow>("QuitDialogFlow");
    RegisterClass<iDownloadCamera>("iDownloadCamera");
    RegisterClass<iDownloadUI>("iDownloadUI");
    RegisterClass<iDownloadWindow>("iDownloadWindow");

    RegisterClass<AppearanceController>("AppearanceController");
    RegisterClass<DependentShaders>("DependentShaders");
    RegisterClass<IconPlane>("IconPlane");
    RegisterClass<RenderQueueChanger>("RenderQueueChanger");
    RegisterClass<RenderQueueSetter>("RenderQueueSetter");
    RegisterClass<Repeater>("Repeater");
    RegisterClass<RequestObjectInstance>("RequestObjectInstance");
    RegisterClass<RotateObjects>("RotateObjects");

    RegisterClass<AnyTouchInput>("AnyTouchInput");
    RegisterClass<BackEndCollider>("BackEndCollider");
    RegisterClass<FlickArea>("FlickArea");
    RegisterClass<FlickTabArea>("FlickTabArea");
    RegisterClass<GameInputEvent>("GameInputEvent");
    RegisterClass<GameInputManager>("GameInputManager");
    RegisterClass<PartyMemberTouchInput>("PartyMemberTouchInput");
    RegisterClass<RelayBaseCenterToAnyTouchInput>("RelayBaseCenterToAnyTouchInput");
    RegisterClass<RelayBaseCenterToVirtulPadDir8>("RelayBaseCenterToVirtulPadDir8");
    RegisterClass<RelayTouchInputMessage>("RelayTouchInputMessage");
    RegisterClass<VirtualPadCenterButton>("VirtualPadCenterButton");
    RegisterClass<VirtualPadDir8>("VirtualPadDir8");
    RegisterClass<VirtualPadWindow>("VirtualPadWindow");

    // IsRender is static, so the hook needs no LoadingIcon object. It answers false as long as the
    // icon has not been loaded.
    engine::UICamera::hooks().isLoadingDrawn = LoadingIcon::IsRender;
    engine::UICamera::hooks().makePhysicalButtons = [] {
        // Each call builds a new manager and initialises it before handing it out. Ownership
        // passes to the caller, and nothing is kept here.
        auto manager = std::make_unique<PhysicalButtonManager>();
        manager->Init();
        return manager;
    };
}

}  // namespace kx
