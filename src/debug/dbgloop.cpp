/*
 * Runs the debug menu's slot as three routines around one shared exit flag. Entry clears the flag,
 * makes sure the menu's scene is active and fits its camera. The loop then reports the flag, and
 * the exit steps a fade until it is done. Clearing at entry matters: a request left from an
 * earlier visit would otherwise end the new one on its first pass.
 */
#include "debug/dbgloop.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "port/debug.hpp"

namespace kx {

namespace {
bool& ExitFlag() { return engine::Immortal<bool>(); }
// A boot straight into the menu starts in the boot scene: its own scene comes within a few frames.
constexpr int kSceneFrames = 300;
}  // namespace

bool dbgloop::Exit() { return ExitFlag(); }
void dbgloop::set_Exit(bool exit) { ExitFlag() = exit; }

engine::Routine dbgloop::kx_debugmenu_init(InitLoopArg& /*arg*/) {
    set_Exit(false);
    if (engine::scene::ActiveName() != kSceneName) {
        mloop::LoadLevel(KXLOOP::DBG_MENU);
        // The wait ends after 300 frames even if the scene never becomes active; the camera search
        // below then runs on whatever is loaded.
        for (int frame = 0; frame < kSceneFrames && engine::scene::ActiveName() != kSceneName; ++frame) {
            co_yield engine::nextFrame;
        }
    }
    if (App::cameraManager) App::cameraManager->Init(true);
    for (const Link<engine::Camera>& camera : engine::Camera::All()) {
        if (camera && camera->object().name == kCameraName) {
            // Only the first live camera with the right name is fitted; leaving here skips the
            // assertion below.
            AppCameraManager::SetViewportForBlackBelt(*camera);
            co_return;
        }
    }
    Debug::AssertMsg(false, "Debug Camera not found!");
}

engine::Routine dbgloop::kx_debugmenu_loop() { co_yield Exit() ? 1 : 0; }

engine::Routine dbgloop::kx_debugmenu_exit() {
    kxCScene& scene = mloop::GetMainScene();
    scene.FadeOut(kFadeFrames, 0.0f, 0.0f, 0.0f, true);
    while (!scene.FadeCheck()) {
        scene.FadeStep();
        co_yield engine::nextFrame;
    }
}

}  // namespace kx
