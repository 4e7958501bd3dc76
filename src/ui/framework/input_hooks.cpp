/*
 * Fills the input camera's hooks with functions that read the game's own state.
 */
#include "ui/framework/input_hooks.hpp"

#include "app/field/kx_main.hpp"
#include "app/input/physical_button_manager.hpp"
#include "app/loading_icon.hpp"
#include "app/scene/kx_scene.hpp"

namespace kx {
namespace {

// Without an active scene the answer is false, so a missing scene does not count as faded out.
bool IsFadedOut() {
    const auto scene = kx_main::GetActiveScene();
    return scene && scene->GetFadeInOut() != 0 && scene->FadeCheck();
}

std::unique_ptr<engine::UIPhysicalButtons> MakePhysicalButtons() {
    auto manager = std::make_unique<PhysicalButtonManager>();
    // Set up before ownership passes to the caller.
    manager->Init();
    return manager;
}

}  // namespace

void InstallInputHooks() {
    auto& hooks = engine::UICamera::hooks();
    hooks.isFadedOut = IsFadedOut;
    hooks.isLoadingDrawn = LoadingIcon::IsRender;
    hooks.makePhysicalButtons = MakePhysicalButtons;
}

}  // namespace kx
