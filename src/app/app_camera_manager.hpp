#pragma once

#include <array>

#include "app/camera_id.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "port/types.hpp"

namespace kx {

class CCameraControl;
class SepiaTone;

/// Holds the engine's cameras and places the one that stands for the scene's active camera; `App::cameraManager` is
/// the one. A camera is "enabled" when its object is active.
class AppCameraManager : public engine::Component {
public:
    using Camera = engine::Camera;

    enum class CasinoGame { SLOT = 1, ROULETTE = 2, BINGO = 3 };

    struct CameraRestoreData {
        engine::ClearMode clearFlags{};
        engine::LayerMask cullingMask = 0;
        float nearClip = 0.0f, farClip = 0.0f, depth = 0.0f;
        bool ortho = false;
        float fov_or_size = 0.0f;

        void Set(const Camera& camera);
        void Restore(Camera& camera) const;
    };

    static void Describe(engine::Class<AppCameraManager>& c);

    /// Once, at start-up: records the cameras' settings.
    void SystemInit();
    /// The set-up with which every loop begins; `restore` brings the recorded settings back.
    void Init(bool restore);
    bool IsStartEnd() const { return isStartEnd; }

    /// Null for an id that has no engine camera.
    Link<Camera> GetStageCamera(CameraID id) const;
    Link<Camera> GetActiveStageCamera() const;
    void StageCameraEnable(CameraID id, bool on) { SetEnable(GetStageCamera(id), on); }
    /// A null camera is disabled and stays so.
    static bool GetEnable(const Camera* camera) { return camera && camera->object().active(); }
    static void SetEnable(Camera* camera, bool on);

    void Reset(CameraID id, const CCameraControl& camera);
    /// Widens a vertical field of view, in degrees, so that a taller screen shows the same width.
    static float FovAdjustScreenSize(float fov);
    /// The planes are in game units, and the event camera gets them too.
    void SetProjection(CameraID id, float fov, float near, float far);
    void SetProjection(CameraID id, float fov);

    void SetCasinoCamera(CasinoGame game);
    /// Back to what was before the first SetCasinoCamera.
    void RestoreCasinoCamera();
    /// On switches the 3D cameras off; off brings back those that were on.
    void SettingForMovie(bool on);
    bool CanRenderMainDraw() const;

    /// Draws the background texture, if there is one.
    void PreRender(Camera& camera);
    /// After all late updates.
    void PostLateUpdate();

    /// Whether a screen that the running event opened (a keeper's) stands over a still of the field camera: while it
    /// does, the field camera looks up by `TalkLookUp`, so that on a screen taller than the layout's, where the
    /// screen's talk window stands lower in the picture, the two who talk stand below it as they do on the layout's
    /// shape. The party's own camera looks up so whenever it is on.
    static bool KeeperScreenStands();
    /// In degrees, for a camera of that picture's shape (width over height) and vertical field of view in degrees:
    /// what lowers the middle of its picture by kTallTalkDrop of its height at nine by sixteen or taller, by a share
    /// of that between nine by sixteen and the layout's shape, and not at all at the layout's shape or wider.
    static float TalkLookUp(float aspect, float fov);
    /// The shape that decides a talk's look-up for that camera: its picture's, or the screen's where the screen is
    /// wider.
    static float ScreenShape(const Camera& stageCamera);
    static constexpr float kLayoutAspect = 2.0f / 3.0f, kTallAspect = 9.0f / 16.0f;
    static constexpr float kTallTalkDrop = 0.075f;
    /// In degrees for each whole frame's time of the fixed rate: a shorter frame eases it less.
    static constexpr float kLookUpEase = 0.5f;

    static void SetViewportForBlackBelt(Camera& camera);
    static void SetViewportUIForBlackBelt(Camera& camera);
    static void SetViewportBGForBackBelt(Camera& camera);
    /// Of one border, in pixels.
    static float GetBlackBeltWidth();
    static float GetBlackBeltHeight();

    Link<Camera> mainCamera, eventCamera, fixCamera, partyCamera, battleCamera;
    Link<Camera> menuCamera, menu3dCamera, menuBgCamera, effectCamera, mainDrawCamera;
    Link<Camera> partyTalkSubCamera, blackBeltBgCamera;
    CameraID activeCameraId = CameraID::None;
    Ref<SepiaTone> sepiaTone;
    Ref<engine::Texture> bgTexture;
    Color bgTextureColor = engine::kWhite;

private:
    struct BeforeCasino {
        float restoreNear, restoreFar;
        bool restoreEnabled;
        float restoreDepth, restoreDepth2;
        bool restoreMenuEnabled;
    };
    struct Recorded {
        Link<Camera> camera;
        CameraRestoreData data;
    };

    void CreatePartyTalkSubCamera();
    void ApplyPartyTalkSetting();
    void ApplySlotSetting();
    void SwitchTo(CameraID id);
    void Place(Camera& stageCamera, const CCameraControl& camera);
    void FollowEventCamera();

    /// A shader's name.
    std::string bgShader;
    Ref<engine::Material> bgMaterial;
    bool isStartEnd = false;
    std::vector<Recorded> restoreData;
    CameraRestoreData partyTalkSubRestoreData;
    /// Set while the casino set-up is active.
    std::optional<BeforeCasino> isCasinoCamera;
    /// In degrees, as the field camera now looks up.
    float talkLookUp = 0.0f;
    /// The enabled states from before a movie.
    std::array<bool, 5> movie_isActive{};
};

}  // namespace kx
