/*
 * Turns a camera's settings and its object's position and rotation into view and projection
 * matrices, and converts points between the world, the viewport (0 to 1) and the screen in pixels.
 * The conversions do not use the projection matrix but share HalfView and pixelRect with it, so
 * both must keep to the same conventions: z is the distance ahead of the camera, and the aspect
 * comes from the target's pixels. Frustum tests boxes against the planes of a combined matrix, and
 * All gives the running cameras by depth.
 */
#include "engine/render/camera.hpp"

#include "engine/render/gpu.hpp"
#include "engine/render/running_list.hpp"

namespace engine {
namespace {

constexpr float kNearestPerspectiveClip = 1e-3f;

/// A list of layer names and numbers, as stored objects write a mask.
struct LayerList {
    LayerMask mask = 0;
};

// Anything but a list is read as a plain mask. The items of a list are combined by OR, so their
// order and repeats do not matter.
void LoadValue(LayerList& layers, const Stored& value, FieldSource& source) {
    if (!value.isList()) return engine::LoadValue(layers.mask, value, source);
    for (const Stored& item : value.Items()) {
        const std::int64_t layer = item.isText() ? LayerByName(item.AsText()) : item.AsInteger();
        if (layer < 0 || layer >= kLayerCount) throw Error("no such layer");
        layers.mask |= MaskOf(static_cast<int>(layer));
    }
}

}  // namespace

std::span<const EnumName<ClearMode>> EnumNames(ClearMode) {
    static constexpr EnumName<ClearMode> kNames[] = {
        {"SolidColor", ClearMode::SolidColor}, {"DepthOnly", ClearMode::DepthOnly}, {"Nothing", ClearMode::Nothing}};
    return kNames;
}

Frustum::Frustum(const Mat4& worldToClip) {
    // glm indexes columns, so the matrix is transposed to reach its rows. A point is inside when
    // -w <= x <= w in clip space, and likewise for y and z, which gives the planes w + x >= 0 and
    // w - x >= 0.
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        m_planes[axis * 2] = rows[3] + rows[axis];
        m_planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    const Vec3 extents = glm::abs(box.extents());
    return std::none_of(m_planes.begin(), m_planes.end(), [&](const Vec4& plane) {
        const Vec3 normal(plane);
        // Tests the box's corner farthest along the plane's normal; if even that is behind, the
        // whole box is. The planes need no normalising, as only the sign counts. A box near a
        // corner of the frustum can pass although it lies outside, so true means "perhaps
        // visible".
        return glm::dot(normal, box.center) + plane.w + glm::dot(glm::abs(normal), extents) < 0.0f;
    });
}

void Camera::Describe(Class<Camera>& c) {
    c.Field("clearMode", &Camera::clearMode);
    c.Field("backgroundColor", &Camera::backgroundColor);
    c.Property(
        "cullingMask", [](Camera& camera) { return LayerList{camera.cullingMask}; },
        [](Camera& camera, LayerList layers) { camera.cullingMask = layers.mask; });
    c.Field("depth", &Camera::depth);
    c.Field("orthographic", &Camera::orthographic);
    c.Field("orthographicSize", &Camera::orthographicSize);
    c.Field("fieldOfView", &Camera::fieldOfView);
    c.Field("nearClip", &Camera::nearClip);
    c.Field("farClip", &Camera::farClip);
    c.Field("viewport", &Camera::viewport);
    c.Field("isMain", &Camera::isMain);
    c.Copied(&Camera::targetTexture);
}

std::vector<Link<Camera>> Camera::All() {
    std::vector<Link<Camera>> cameras;
    RunningList<Camera>::Get().ForEach([&](Camera& camera) { cameras.emplace_back(&camera); });
    // Stable, so that cameras of equal depth keep the running list's order.
    std::stable_sort(cameras.begin(), cameras.end(), [](const auto& a, const auto& b) { return a->depth < b->depth; });
    return cameras;
}

Link<Camera> Camera::Main() {
    // Goes by depth, so of several main cameras the one with the lowest depth is taken.
    for (const Link<Camera>& camera : All()) {
        if (camera->isMain) return camera;
    }
    return nullptr;
}

Delegate<void(Camera&)>& Camera::AfterAnyScene() { return Immortal<Delegate<void(Camera&)>, Camera>(); }

void Camera::CopyFrom(const Camera& other) {
    // Assigns the settings alone, so this camera stays on its own object, which then takes over
    // the position and rotation but not the scale.
    static_cast<CameraSettings&>(*this) = other;
    object().set_position(other.object().position());
    object().set_rotation(other.object().rotation());
}

Rect Camera::pixelRect() const {
    const Rect whole = gpu::Target::Whole(targetTexture).viewport;
    return {viewport.x * whole.width, viewport.y * whole.height, viewport.width * whole.width,
            viewport.height * whole.height};
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return pixels.width > 0.0f && pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Mat4 Camera::worldToCameraMatrix() const {
    // Undoes the move first and the rotation second. The conjugate is the inverse only for a unit
    // quaternion; the object's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const Vec2 half = HalfView(0.0f);
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    }
    // A near plane at 0 would make `half` zero too, and the first two entries 0 / 0.
    const float nearPlane = std::max(nearClip, kNearestPerspectiveClip);
    const Vec2 half = HalfView(nearPlane);
    Mat4 matrix(0.0f);
    matrix[0][0] = nearPlane / half.x;
    matrix[1][1] = nearPlane / half.y;
    // Maps depth to -1 to 1 after the division by w, which is z. For planes at 1 and 3 the entries
    // are 2 and -3: z = 1 gives (2 - 3) / 1 = -1, and z = 3 gives (6 - 3) / 3 = 1.
    matrix[2][2] = (farClip + nearPlane) / (farClip - nearPlane);
    matrix[2][3] = 1.0f;
    matrix[3][2] = -2.0f * farClip * nearPlane / (farClip - nearPlane);
    return matrix;
}

Vec2 Camera::HalfView(float distance) const {
    // `fieldOfView` is the full vertical angle in degrees: 90 at distance 2 gives 2 * tan(45°) =
    // 2. An orthographic view has the same size at any distance.
    const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) * 0.5f);
    return {height * aspect(), height};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = TransformPoint(worldToCameraMatrix(), world);
    const Vec2 half = HalfView(local.z);
    // In the camera's own plane a perspective view has no size, so x and y are 0 there instead of
    // a division by zero. The depth is returned as z and is negative behind the camera.
    return {half.y != 0.0f ? Vec2(local) / half * 0.5f + 0.5f : Vec2(), local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 point = WorldToViewportPoint(world);
    const Rect pixels = pixelRect();
    return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height, point.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    // Undoes WorldToViewportPoint for the depth in `point.z`: 0 to 1 becomes -1 to 1, then that
    // share of the half view.
    return object().position() + object().rotation() * Vec3((Vec2(point) * 2.0f - 1.0f) * HalfView(point.z), point.z);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Rect pixels = pixelRect();
    return ViewportToWorldPoint(
        {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z});
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 direction =
        orthographic ? object().forward() : Normalized(ScreenToWorldPoint({screen, 1.0f}) - object().position());
    // The ray starts at the near clip distance, not at the camera, so distances along it count
    // from there. In perspective its direction leads from the camera through the pixel at depth 1;
    // in an orthographic view all rays are parallel.
    return {ScreenToWorldPoint({screen, nearClip}), direction};
}

void Camera::OnEnable() { RunningList<Camera>::Get().Add(*this); }

}  // namespace engine
