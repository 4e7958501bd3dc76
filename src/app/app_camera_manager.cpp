/*
 * Keeps the engine camera that stands for the scene's active camera in step with it, and sets up
 * the cameras for casino games, movies and party talks. SystemInit records the settings that
 * Init(true) later writes back, so it has to run first. Each PostLateUpdate switches cameras when
 * the scene's id has changed, then poses the active one in Place and lets the effect camera follow
 * the event camera. While isCasinoCamera holds a value, no stage camera is placed. The party talk
 * and the slot game share partyTalkSubCamera, each with its own settings.
 */
#include "app/app_camera_manager.hpp"

#include "app/app.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/btl_cmn.hpp"
#include "effect/image_effect_manager.hpp"
#include "effect/sepia_tone.hpp"
#include "engine/render/immediate.hpp"
#include "field/chara/camera_control.hpp"
#include "port/const_def.hpp"
#include "port/conversion.hpp"
#include "port/debug.hpp"
#include "port/mg_draw.hpp"
#include "port/utility.hpp"
#include "script/event_script.hpp"
#include "script/script_func.hpp"
#include "ui/framework/captured_bg_ux.hpp"

namespace kx {
namespace {

// Engine units for one game unit: a near plane of 10 becomes 0.5.
constexpr float kGameToEngine = 0.05f;
constexpr int kEffectLayer = 27;

// Takes engine units, so planes given in game units must be scaled first.
void SetPlanes(engine::Camera& camera, float near, float far) {
    camera.nearClip = near;
    camera.farClip = far;
}

}  // namespace

// One field holds either the orthographic size or the field of view, whichever the current
// projection uses. The other is not recorded, and Restore leaves it as it finds it.
void AppCameraManager::CameraRestoreData::Set(const Camera& camera) {
    *this = {camera.clearMode,
             camera.cullingMask,
             camera.nearClip,
             camera.farClip,
             camera.depth,
             camera.orthographic,
             camera.orthographic ? camera.orthographicSize : camera.fieldOfView};
}

void AppCameraManager::CameraRestoreData::Restore(Camera& camera) const {
    camera.clearMode = clearFlags;
    camera.cullingMask = cullingMask;
    SetPlanes(camera, nearClip, farClip);
    camera.depth = depth;
    camera.orthographic = ortho;
    (ortho ? camera.orthographicSize : camera.fieldOfView) = fov_or_size;
}

void AppCameraManager::Describe(engine::Class<AppCameraManager>& c) {
    c.Field("mainCamera", &AppCameraManager::mainCamera);
    c.Field("eventCamera", &AppCameraManager::eventCamera);
    c.Field("fixCamera", &AppCameraManager::fixCamera);
    c.Field("partyCamera", &AppCameraManager::partyCamera);
    c.Field("battleCamera", &AppCameraManager::battleCamera);
    c.Field("menuCamera", &AppCameraManager::menuCamera);
    c.Field("menu3dCamera", &AppCameraManager::menu3dCamera);
    c.Field("menuBgCamera", &AppCameraManager::menuBgCamera);
    c.Field("effectCamera", &AppCameraManager::effectCamera);
    c.Field("mainDrawCamera", &AppCameraManager::mainDrawCamera);
    c.Field("partyTalkSubCamera", &AppCameraManager::partyTalkSubCamera);
    c.Field("blackBeltBgCamera", &AppCameraManager::blackBeltBgCamera);
    c.Field("bgShader", &AppCameraManager::bgShader);
}

void AppCameraManager::SystemInit() {
    restoreData.clear();
    // Each of these links is dereferenced, so all ten must be set by now. The enabled state is not
    // recorded; Init decides that by itself.
    for (const Link<Camera>& camera : {mainCamera, eventCamera, fixCamera, partyCamera, battleCamera, menuCamera,
                                       menu3dCamera, menuBgCamera, effectCamera, mainDrawCamera}) {
        restoreData.emplace_back(Recorded{camera}).data.Set(*camera);
    }
    sepiaTone = MakeRef<SepiaTone>();
    bgMaterial = engine::Material::Create(bgShader);
    if (!partyTalkSubCamera) CreatePartyTalkSubCamera();
    partyTalkSubRestoreData.Set(*partyTalkSubCamera);
    // The recorded settings are the ones in place, so there is nothing to bring back yet.
    Init(false);
    isStartEnd = true;
}

void AppCameraManager::CreatePartyTalkSubCamera() {
    partyTalkSubCamera = engine::Object::Create("partyTalkSubCamera", &object())->Add<Camera>();
    ApplyPartyTalkSetting();
    if (const auto effects = ImageEffectManager::GetInstance())
        partyTalkSubCamera->targetTexture = effects->renderTarget;
    partyTalkSubCamera->clearMode = engine::ClearMode::DepthOnly;
}

// Writes the same five properties as ApplySlotSetting, so that it also undoes the slot game's use
// of this camera when the casino ends.
void AppCameraManager::ApplyPartyTalkSetting() {
    Camera& camera = *partyTalkSubCamera;
    camera.object().set_localPosition(Vec3(1000.0f));
    // Just below the party camera: a depth of 2 there gives 1.99 here.
    camera.depth = partyCamera ? partyCamera->depth - 0.01f : -0.5f;
    camera.cullingMask = 0;
    camera.orthographicSize = 5.0f;
    camera.orthographic = false;
}

void AppCameraManager::ApplySlotSetting() {
    Camera& camera = *partyTalkSubCamera;
    camera.object().set_localPosition({0.0f, 0.0f, 75.0f});
    camera.depth = 30.5f;
    camera.orthographicSize = ConstDef::BaseScreenHeight * 0.5f;
    camera.cullingMask = engine::MaskOf(engine::LayerByName("GUI BG"));
    camera.orthographic = true;
}

void AppCameraManager::Init(bool restore) {
    activeCameraId = CameraID::MAIN;
    for (Camera* camera : {mainCamera, mainDrawCamera, menuCamera}) SetEnable(camera, true);
    for (Camera* camera : {eventCamera, fixCamera, partyCamera, battleCamera, effectCamera, menu3dCamera, menuBgCamera,
                           partyTalkSubCamera}) {
        SetEnable(camera, false);
    }
    if (restore) {
        // Comes before the viewports are set below, and does not touch the enabled states chosen
        // above.
        for (const auto& [camera, data] : restoreData) data.Restore(*camera);
    }
    for (const Link<Camera>& camera :
         {mainCamera, eventCamera, fixCamera, partyCamera, battleCamera, menu3dCamera, effectCamera, mainDrawCamera}) {
        SetViewportForBlackBelt(*camera);
    }
    SetViewportBGForBackBelt(*menuBgCamera);
    SetViewportUIForBlackBelt(*menuCamera);
    bgTexture = nullptr;
    bgTextureColor = engine::kWhite;
    // Drops the values saved for the casino without applying them. With `restore`, the main
    // cameras' recorded planes, depths and projection have already come back above.
    isCasinoCamera.reset();
}

Link<engine::Camera> AppCameraManager::GetStageCamera(CameraID id) const {
    switch (id) {
        case CameraID::MAIN: return mainCamera;
        case CameraID::EVENT: return eventCamera;
        case CameraID::FIX: return fixCamera;
        case CameraID::PARTY: return partyCamera;
        case CameraID::MENU: return menuCamera;
        case CameraID::BATTLE: return battleCamera;
        case CameraID::EFFECT: return effectCamera;
        // The null returned here is tested for by SetEnable, SetProjection and PostLateUpdate.
        default: Debug::AssertMsg(false, "Invalid CameraID: ", id); return nullptr;
    }
}

Link<engine::Camera> AppCameraManager::GetActiveStageCamera() const {
    return GetStageCamera(mloop::GetMainScene().GetActiveCameraID());
}

void AppCameraManager::SetEnable(Camera* camera, bool on) {
    // Ignoring null lets callers pass a link that is not set, or the result of GetStageCamera,
    // without a test.
    if (camera) camera->object().set_active(on);
}

void AppCameraManager::Reset(CameraID id, const CCameraControl& camera) {
    SetProjection(id, camera.GetFov());
    // These are engine units already, equal to 5 and 15000 game units, so they are not scaled.
    if (id == CameraID::EVENT) SetPlanes(*eventCamera, 0.25f, 750.0f);
}

float AppCameraManager::FovAdjustScreenSize(float fov) { return mg_draw::FovChangeDeg(fov, Utility::aspectAdjust()); }

void AppCameraManager::SetProjection(CameraID id, float fov, float near, float far) {
    SetProjection(id, fov);
    // Only the planes reach the event camera as well; its field of view changes only when the id
    // is EVENT. The stage camera may be null, hence the test.
    for (Camera* camera : {GetStageCamera(id), eventCamera}) {
        if (camera) SetPlanes(*camera, near * kGameToEngine, far * kGameToEngine);
    }
}

void AppCameraManager::SetProjection(CameraID id, float fov) {
    if (const auto camera = GetStageCamera(id)) camera->fieldOfView = FovAdjustScreenSize(fov);
}

void AppCameraManager::SetCasinoCamera(CasinoGame game) {
    // Saves only on the first call. A change from one game to another would otherwise record the
    // first game's settings as the ones to restore.
    if (!isCasinoCamera) {
        isCasinoCamera = {mainCamera->nearClip, mainCamera->farClip,   GetEnable(mainCamera),
                          mainCamera->depth,    mainDrawCamera->depth, GetEnable(menuCamera)};
    }
    if (game == CasinoGame::BINGO || game == CasinoGame::ROULETTE) SetEnable(mainCamera, false);
    if (game == CasinoGame::BINGO) SetEnable(menuCamera, false);
    if (game != CasinoGame::SLOT) return;

    // An earlier call for roulette or bingo may have switched it off.
    SetEnable(mainCamera, true);
    mainCamera->orthographic = true;
    SetPlanes(*mainCamera, -100.0f, 100.0f);
    mainCamera->object().set_position({0.0f, 14.0f, 0.0f});
    mainCamera->object().set_rotation(Quat());
    // Stacks the two cameras above the menu background by depth: with that at 1, the main camera
    // gets 2 and the main draw camera 2.5.
    mainCamera->depth = menuBgCamera->depth + 1.0f;
    mainDrawCamera->depth = mainCamera->depth + 0.5f;
    // For slots the main camera takes the viewport of the UI and the main draw camera that of the
    // background. RestoreCasinoCamera gives both the ordinary one again.
    SetViewportUIForBlackBelt(*mainCamera);
    SetViewportBGForBackBelt(*mainDrawCamera);
    ApplySlotSetting();
    SetEnable(partyTalkSubCamera, true);
}

void AppCameraManager::RestoreCasinoCamera() {
    // Emptying the saved state makes a second call return at once, and lets PostLateUpdate place
    // the stage camera again. That is also how the main camera gets its position and rotation
    // back, as they are not saved.
    const auto before = std::exchange(isCasinoCamera, std::nullopt);
    if (!before) return;
    SetEnable(mainCamera, before->restoreEnabled);
    mainCamera->orthographic = false;
    SetPlanes(*mainCamera, before->restoreNear, before->restoreFar);
    mainCamera->depth = before->restoreDepth;
    mainDrawCamera->depth = before->restoreDepth2;
    SetViewportForBlackBelt(*mainCamera);
    SetViewportForBlackBelt(*mainDrawCamera);
    SetEnable(menuCamera, before->restoreMenuEnabled);
    ApplyPartyTalkSetting();
    SetEnable(partyTalkSubCamera, false);
}

void AppCameraManager::SettingForMovie(bool on) {
    // The order ties each camera to its slot in movie_isActive, which has room for exactly these
    // five.
    const std::array cameras{mainCamera, effectCamera, eventCamera, mainDrawCamera, blackBeltBgCamera};
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        // Recorded before the camera is switched off in the next step. Switching on must happen
        // once per movie, as each such call overwrites the states that switching off brings back.
        if (on) movie_isActive[i] = GetEnable(cameras[i]);
        SetEnable(cameras[i], !on && movie_isActive[i]);
    }
}

bool AppCameraManager::CanRenderMainDraw() const {
    return GetEnable(mainCamera) || GetEnable(eventCamera) || GetEnable(battleCamera) || GetEnable(partyCamera);
}

void AppCameraManager::PreRender(Camera&) {
    constexpr Rect kWhole{0.0f, 0.0f, 1.0f, 1.0f};
    if (!bgTexture) return;
    // Set at each draw, since bgTexture is public and can change between frames.
    bgMaterial->set_mainTexture(bgTexture);
    engine::immediate::DrawQuad(bgMaterial, kWhole, kWhole, bgTextureColor);
}

void AppCameraManager::PostLateUpdate() {
    const CScene& scene = mloop::GetMainScene();
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    // Without an active camera, the last pose and the enabled cameras stay as they are.
    if (!camera) return;
    // Switching comes before placing, so a newly enabled camera has its pose in the same frame.
    if (scene.GetActiveCameraID() != activeCameraId) SwitchTo(scene.GetActiveCameraID());
    if (const auto stageCamera = GetStageCamera(activeCameraId); stageCamera && !isCasinoCamera)
        Place(*stageCamera, *camera);
    if (GetEnable(effectCamera)) FollowEventCamera();
}

void AppCameraManager::SwitchTo(CameraID id) {
    // Stores the new id while handing the old one over to be disabled.
    StageCameraEnable(std::exchange(activeCameraId, id), false);
    StageCameraEnable(id, true);
    SetEnable(partyTalkSubCamera, id == CameraID::PARTY);
}

float AppCameraManager::TalkLookUp(float aspect, float fov) {
    // A picture of the layout's own shape, as beside the layout on a wide screen, may come out a hair narrower.
    constexpr float kSameShape = 0.001f;
    if (aspect >= kLayoutAspect - kSameShape) return 0.0f;
    // 0 at the layout's shape, 1 at nine by sixteen or taller. An aspect of 0.6 gives 0.0667 /
    // 0.1042 = 0.64.
    const float tallness = std::clamp((kLayoutAspect - aspect) / (kLayoutAspect - kTallAspect), 0.0f, 1.0f);
    const float halfView = std::tan(fov * 0.5f * mg_calc::kDegToRad);
    // Half the picture's height spans the tangent of half the field of view, so a drop given as a
    // share of the whole height counts twice. At 40 degrees and a tallness of 0.64 this is
    // atan(0.15 * 0.64 * 0.364), about 2 degrees.
    return std::atan(2.0f * kTallTalkDrop * tallness * halfView) * mg_calc::kRadToDeg;
}

float AppCameraManager::ScreenShape(const Camera& stageCamera) {
    // The layout stands the screen's whole height on a wide screen, where a picture beside it may be narrower still.
    const float height = ConstDef::GetScreenHeight();
    // A camera picture of 0.6 on a 1920 by 1080 screen counts as 1.78, which gives no look-up. A
    // height of zero is kept out of the division.
    return height > 0.0f ? std::max(stageCamera.aspect(), ConstDef::GetScreenWidth() / height) : stageCamera.aspect();
}

void AppCameraManager::Place(Camera& stageCamera, const CCameraControl& camera) {
    const Vec3 backward = Conversion::KX3ToStageDir(camera.GetCameraDir());
    Vec3 position = Conversion::KX3ToStagePos(camera.GetPosition());
    // The camera's direction points away from what it sees, so subtracting it gives a point in
    // front.
    Vec3 lookAt = position - backward;
    // Battle adjusts position, target and field of view together, so this has to come before the
    // pose is set and before the field of view is read for the look-up.
    if (activeCameraId == CameraID::BATTLE) {
        float fov = camera.GetFov();
        btl_cmn::AdjustCameraParameters(position, lookAt, fov, -backward);
        SetProjection(CameraID::BATTLE, fov);
    }
    engine::Object& node = stageCamera.object();
    node.set_position(position);
    node.LookAt(lookAt);
    // LookAt sets the rotation anew, so the roll, given in radians, can only be added after it.
    if (const float roll = camera.GetStageRoll(); roll != 0.0f) {
        node.set_rotation(node.rotation() * engine::FromEuler({0.0f, 0.0f, roll * mg_calc::kRadToDeg}));
    }
    // A talk on a screen taller than the layout's looks up a little, so that those who speak stand below its window.
    // A keeper's screen, which an event opens over a still of the field camera, is cut to at once; its look-up goes
    // over a few frames' time once the screen has gone. The party's own talk has a camera of its own, which looks up
    // for as long as that talk is on.
    if (activeCameraId == CameraID::MAIN && KeeperScreenStands()) {
        talkLookUp = TalkLookUp(ScreenShape(stageCamera), stageCamera.fieldOfView);
    } else {
        // Also runs while another stage camera is placed. At half a degree for each whole frame, a
        // look-up of 2 degrees is gone after four frames.
        talkLookUp = std::max(0.0f, talkLookUp - kLookUpEase * CCameraControl::FrameShare());
    }
    float lookUp = 0.0f;
    if (activeCameraId == CameraID::MAIN) lookUp = talkLookUp;
    // Worked out afresh at each placing, with no easing. TalkLookUp rests on a field of view, so
    // an orthographic camera is left out.
    if (activeCameraId == CameraID::PARTY && !stageCamera.orthographic)
        lookUp = TalkLookUp(ScreenShape(stageCamera), stageCamera.fieldOfView);
    // A negative turn about x raises the view. It goes on top of the roll, and talkLookUp keeps
    // the angle apart from the node, so it never adds up over frames.
    if (lookUp > 0.0f) node.set_rotation(node.rotation() * engine::FromEuler({-lookUp, 0.0f, 0.0f}));
}

bool AppCameraManager::KeeperScreenStands() {
    // Both are needed: a captured still without a running event does not count. The capture may be
    // null.
    return ScriptFunc::Runner().RunningEvent() >= 0 && App::captureUx && App::captureUx->IsEnabled();
}

void AppCameraManager::FollowEventCamera() {
    // Copying comes first, so that the depth, clear mode and layer set below are the ones that
    // hold.
    effectCamera->CopyFrom(*eventCamera);
    effectCamera->depth = 0.0f;
    effectCamera->clearMode = engine::ClearMode::DepthOnly;
    effectCamera->cullingMask = engine::MaskOf(kEffectLayer);
}

void AppCameraManager::SetViewportForBlackBelt(Camera& camera) { Utility::SetViewportForBlackBelt(camera); }
void AppCameraManager::SetViewportUIForBlackBelt(Camera& camera) { Utility::SetViewportUIForBlackBelt(camera); }
void AppCameraManager::SetViewportBGForBackBelt(Camera& camera) { Utility::SetViewportBGForBackBelt(camera); }

float AppCameraManager::GetBlackBeltWidth() {
    // Halved because the borders lie on both sides: 1080 fixed and 1000 used leave 40 for each.
    return (ConstDef::GetFixedScreenWidth() - Utility::useScreenRect().width) * 0.5f;
}
float AppCameraManager::GetBlackBeltHeight() {
    return (ConstDef::GetFixedScreenHeight() - Utility::useScreenRect().height) * 0.5f;
}

}  // namespace kx
