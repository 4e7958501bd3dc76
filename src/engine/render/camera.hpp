#pragma once

#include "engine/core/delegate.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/scene/object.hpp"

namespace engine {

enum class ClearMode { SolidColor, DepthOnly, Nothing };
std::span<const EnumName<ClearMode>> EnumNames(ClearMode);

/// The six planes of a view.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// False only for a box that lies wholly beyond one of the planes.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> m_planes;
};

struct CameraSettings {
    ClearMode clearMode = ClearMode::SolidColor;
    Color backgroundColor = kBlack;
    LayerMask cullingMask = kAllLayers;
    float depth = 0.0f;  // cameras draw by rising depth, then in creation order
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the height of the view
    float fieldOfView = 60.0f;      // vertical, in degrees
    float nearClip = 0.3f;          // may be negative when orthographic
    float farClip = 1000.0f;
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};  // 0..1 of the target, from its bottom left
    Ref<RenderTexture> targetTexture;       // null for the screen
};

/// Draws what it sees along its object's +z, in each frame in which it is running. The object's scale has no effect.
/// Its callbacks run, and its projections work, whether or not anything is rasterised.
class Camera : public Component, public CameraSettings {
public:
    static void Describe(Class<Camera>& c);

    /// The running cameras, in drawing order.
    static std::vector<Link<Camera>> All();
    /// The first of them with `isMain`, or null.
    static Link<Camera> Main();

    /// Called for every camera, after its renderers and before its own onPostRender.
    static Delegate<void(Camera&)>& AfterAnyScene();

    /// Takes all settings of another camera, and its place in the world.
    void CopyFrom(const Camera& other);

    /// The viewport in pixels of the target.
    Rect pixelRect() const;
    float aspect() const;

    /// In camera space x is right, y up and z forward.
    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;
    Frustum frustum() const { return Frustum(projectionMatrix() * worldToCameraMatrix()); }
    bool Sees(const Bounds& worldBox) const { return frustum().Touches(worldBox); }

    /// A screen point is in pixels of the target from its bottom left, a viewport point is 0..1 across the viewport.
    /// The z of both is the distance in front of the camera: negative behind it.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    bool isMain = false;

    /// After the clear and before the renderers, with the camera's target active and all of it as the viewport.
    Delegate<void(Camera&)> onPreRender;
    /// After the renderers, with the camera's target and viewport active.
    Delegate<void(Camera&)> onPostRender;
    /// Asked as the cameras of a rasterised frame begin, of a camera that draws to the screen: the part of the
    /// screen, in pixels, that its drawing will cover with opaque colour in this frame, if any. What the cameras
    /// before it would draw to the screen inside that part could not be seen, and is not drawn; their callbacks run.
    Delegate<std::optional<Rect>(const Camera&)> coveredArea;

private:
    void OnEnable() override;

    /// Half the width and height of the view, at a distance.
    Vec2 HalfView(float distance) const;
};

}  // namespace engine
