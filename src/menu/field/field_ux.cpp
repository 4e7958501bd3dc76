/*
 * Brings the field's interface up across several frames and takes it down again. Begin waits for
 * the hub, sets both cameras up and registers this object as App::GUIRoot last of all, and that
 * registration is what IsAlready tests. Destroy undoes the set-up by giving the message windows
 * their place back and switching the background camera off. The remaining calls adjust the balloon
 * camera and do nothing while it is missing.
 */
#include "menu/field/field_ux.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/const_def.hpp"
#include "sound/front/gui_sound.hpp"
#include "ui/framework/back_ground_ui.hpp"
#include "ui/framework/captured_bg_ux.hpp"
#include "ui/message/balloon/balloon_manager.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx {

namespace {

// The balloon camera counts in screen pixels and the balloons' pool is scaled with the screen's height.
void SizeBalloonCamera(engine::Camera& camera) {
    // Half the screen height makes one camera unit one pixel. A 1080-pixel screen gives a size of
    // 540 and a balloon scale of 540 / 480 = 1.125, and a 960-pixel one gives 1.
    camera.orthographicSize = ConstDef::GetScreenHeight() * 0.5f;
    if (const auto balloons = BalloonManager::Get()) {
        engine::Object& target = balloons->object();
        const float scale = camera.orthographicSize / FieldUx::kBaseOrthographicSize;
        const Vec3 now = target.localScale();
        // The depth scale is kept, because the screen's height bears on width and height alone.
        target.set_localScale({scale, scale, now.z});
    }
}

}  // namespace

void FieldUx::Describe(engine::Class<FieldUx>& c) {
    c.Field("_balloonCamera", &FieldUx::_balloonCamera);
    c.Operation("OnScreenResize", [](FieldUx& ux) { ux.FollowScreenSize(); });
}

void FieldUx::OnCreate() {
    Validate = true;
    object().root()->survivesLoad = true;
    if (const auto messages = MessageWindowManager::Instance()) messages->MoveWindowOnHierarchy();
    GUISound::Setup();
}

engine::Routine FieldUx::Begin() {
    while (true) {
        const auto hub = FieldGUIManager::Get();
        if (hub && hub->IsInitControl()) break;
        // One start-up step is taken per frame. Readiness is tested at the top of the loop, so a
        // hub that finishes within this call is noticed in the next frame, and a hub that does not
        // exist yet is simply waited for.
        if (hub) hub->InitControl();
        co_yield engine::nextFrame;
    }
    PrepareBgCamera();
    PrepareBalloonCamera();
    // Must stay after the camera calls: once this is set IsAlready is true, and FollowScreenSize
    // starts to act on resizes. An earlier resize is not lost, since PrepareBalloonCamera reads
    // the current height.
    App::GUIRoot = Link<IUxRoot>(this, lifeline());
}

bool FieldUx::IsAlready() const { return App::GUIRoot.get() == static_cast<const IUxRoot*>(this); }

void FieldUx::Destroy() {
    if (const auto messages = MessageWindowManager::Instance()) messages->ResetWindowPosOnHierarchy();
    // The shared background goes at once with DestroyNow, while this object is destroyed last,
    // after the camera and the capture have been released.
    if (const auto background = BackGroundUI::Instance()) background->object().DestroyNow();
    CleanupBgCamera();
    if (App::captureUx) {
        App::captureUx->Disable();
        App::captureUx->ReleaseRenderObject();
    }
    Validate = false;
    object().Destroy();
}

void FieldUx::PrepareBgCamera() {
    const auto camera = App::cameraManager ? App::cameraManager->menuBgCamera : nullptr;
    if (!camera) return;
    camera->object().set_active(true);
    camera->orthographicSize = kBaseOrthographicSize;
    if (const auto input = camera->object().Get<engine::UICamera>()) input->set_enabled(true);
}

void FieldUx::CleanupBgCamera() {
    const auto camera = App::cameraManager ? App::cameraManager->menuBgCamera : nullptr;
    if (!camera) return;
    // PrepareBgCamera's steps in reverse: the input camera is switched off before its object goes
    // inactive.
    if (const auto input = camera->object().Get<engine::UICamera>()) input->set_enabled(false);
    camera->object().set_active(false);
}

void FieldUx::PrepareBalloonCamera() {
    const auto camera = _balloonCamera ? _balloonCamera->Get<engine::Camera>() : nullptr;
    if (!camera) return;
    SizeBalloonCamera(*camera);
    AppCameraManager::SetViewportForBlackBelt(*camera);
}

// A window resized while the game runs: the balloons keep counting in the new screen's pixels (their camera's place
// follows with the other cameras').
void FieldUx::FollowScreenSize() {
    const auto camera = _balloonCamera ? _balloonCamera->Get<engine::Camera>() : nullptr;
    if (camera && IsAlready()) SizeBalloonCamera(*camera);
}

void FieldUx::SetBalloonCameraEnabled(bool enable) {
    if (_balloonCamera) _balloonCamera->set_active(enable);
}

void FieldUx::SetBalloonTapsFirst(bool first) {
    const auto input = _balloonCamera ? _balloonCamera->Get<engine::UICamera>() : nullptr;
    if (input) input->inputDepth = first ? std::optional(kBalloonsFirstInputDepth) : std::nullopt;
}

float FieldUx::SetBalloonCameraDepth(float depth) {
    const auto camera = _balloonCamera ? _balloonCamera->Get<engine::Camera>() : nullptr;
    if (!camera) return kDefaultBalloonDepth;
    // The caller can pass the returned depth back later to restore it. Without a camera nothing is
    // set and the default depth is returned instead.
    return std::exchange(camera->depth, depth);
}

}  // namespace kx
