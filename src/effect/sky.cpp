/*
 * Places and colours the parts of a map's sky. The plate and the dome register with
 * LatestUpdateEngine through StartFollowing, which then moves them by ChangePosition. The plate
 * repeats this just before it is rendered, when it also fills its material. The cloud colours go
 * into their renderer's property block at the same moment, while the fog settings are written to
 * the global fog in the late update.
 */
#include "effect/sky.hpp"

#include "port/mg_calc.hpp"

namespace kx {
namespace {

// A square from -1 to 1, so that an object's scale is half the plate's size. Both triangles wind
// the same way, which the calculated normals depend on, and the second texture coordinate runs
// from 0 at the top to 1 at the bottom.
Ref<engine::Mesh> MakePlate() {
    const auto mesh = MakeRef<engine::Mesh>();
    mesh->SetVertices({{-1.0f, -1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}, {-1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}});
    mesh->SetTriangles({0, 2, 1, 2, 3, 1});
    mesh->SetUvs({{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}});
    mesh->RecalculateNormals();
    return mesh;
}

// Half the vertical field of view, in radians.
float HalfView(const engine::Camera& camera) { return camera.fieldOfView * 0.5f * mg_calc::kDegToRad; }

}  // namespace

void SkyFollower::StartFollowing() {
    const auto updater = MakeRef<LatestUpdateEngine::DelegateUpdater>();
    updater->m_update = [self = Link(this)](auto&) { self->ChangePosition(); };
    // Kept because OnDestroy has to remove this same updater.
    late_updater = updater;
    LatestUpdateEngine::AddUpdater(LatestUpdateEngine::PRIORITY::SKY, late_updater);
}

void SkyFarthestPlate::OnCreate() {
    object().GetOrAdd<engine::MeshFilter>()->mesh = MakePlate();
    const auto renderer = object().GetOrAdd<engine::MeshRenderer>();
    if (const auto shader = engine::Shader::Find("Map/Sky/SkyFarthestPlate")) {
        // The renderer and target_material share one material, so colours set later show on the
        // plate. Without the shader target_material stays null, and WillRender only moves the
        // plate.
        renderer->set_material(target_material = MakeRef<engine::Material>(shader));
    }
    renderer->onWillRender += {this, &SkyFarthestPlate::WillRender};
    StartFollowing();
}

void SkyFarthestPlate::ChangePosition() {
    if (camera_to_look_at)
        CalculateTransform(camera_to_look_at->object().rotation(), camera_to_look_at->object().forward());
}

// Puts the plate halfway through the clip range and sizes it to fill the view there. With near 1,
// far 1001 and a field of view of 60 degrees, the distance is 500 and the half height 500 *
// tan(30°), about 289. Needs a camera, which ChangePosition checks.
void SkyFarthestPlate::CalculateTransform(Quat rotation, Vec3 forward) {
    const engine::Camera& camera = *camera_to_look_at;
    const float distance = (camera.farClip - camera.nearClip) * 0.5f;
    const float halfHeight = distance * std::tan(HalfView(camera));
    object().set_position(camera.object().position() + distance * forward);
    object().set_rotation(rotation);
    object().set_localScale({halfHeight * camera.aspect(), halfHeight, 1.0f});
}

// Mirrors the top right corner's direction for the other corners, turns each into world space and
// takes twice its height. A level camera with 60 degrees and aspect 1 gives about 0.89 for the top
// corners and -0.89 for the bottom ones. The caller must make sure that there is a camera.
Vec4 SkyFarthestPlate::CornerFactors() const {
    const engine::Camera& camera = *camera_to_look_at;
    const float rise = std::sin(HalfView(camera));
    const Vec3 topRight = engine::Normalized({rise * camera.aspect(), rise, std::cos(HalfView(camera))});
    const auto factor = [&](float x, float y) {
        return 2.0f * (camera.object().rotation() * (topRight * Vec3(x, y, 1.0f))).y;
    };
    return {factor(-1.0f, 1.0f), factor(1.0f, 1.0f), factor(-1.0f, -1.0f), factor(1.0f, -1.0f)};
}

void SkyFarthestPlate::WillRender(engine::Camera&) {
    // Fits the plate to the camera as it stands at rendering, even if it moved after the late
    // update.
    ChangePosition();
    if (!target_material) return;
    target_material->SetColor("_ZenithColor", zenith_color);
    target_material->SetColor("_HorizonColor", horizon_color);
    target_material->SetVector("_Factors", camera_to_look_at ? CornerFactors() : Vec4());
}

void SkyDome::OnStart() {
    StartFollowing();
    // The flag can only turn yFree on; without it, a value set earlier is kept.
    if (object().Get<SkyFlagFreeY>()) yFree = true;
}

void SkyDome::ChangePosition() {
    // A target at (5, 3, 7) puts the dome at (5, 0, 7), or at (5, 3, 7) with yFree.
    if (followTarget) object().set_position(followTarget->position() * Vec3(1.0f, yFree ? 1.0f : 0.0f, 1.0f));
}

void SkyCloudsColors::ColorAndWeight::Describe(engine::Class<ColorAndWeight>& c) {
    c.Field("color", &ColorAndWeight::color);
    c.Field("weight", &ColorAndWeight::weight);
}

void SkyCloudsColors::Describe(engine::Class<SkyCloudsColors>& c) {
    c.Field("colorAndWeight", &SkyCloudsColors::colorAndWeight);
    c.Field("lightColor", &SkyCloudsColors::lightColor);
}

void SkyCloudsColors::OnCreate() {
    // WillRender is hooked up only if there is a renderer, which is why it uses the renderer
    // without a check.
    if (const auto renderer = object().Get<engine::Renderer>())
        renderer->onWillRender += {this, &SkyCloudsColors::WillRender};
}

void SkyCloudsColors::WillRender(engine::Camera&) {
    Vec4 sum;
    for (const auto& [color, weight] : colorAndWeight) {
        // Weights of 0 or less are skipped, and the sum is not divided by the total weight: two
        // colours of weight 1 add up in full.
        if (weight > 0.0f) sum += color.vector() * weight;
    }
    engine::PropertyBlock& propertyBlock = object().Get<engine::Renderer>()->propertyBlock;
    // Drops everything else in the block too, so no other code can keep its own values there.
    propertyBlock.Clear();
    propertyBlock.SetVector("_TintColor", sum * lightColor.vector());
}

void FogOverwriter::Describe(engine::Class<FogOverwriter>& c) {
    c.Field("fogEnabled", &FogOverwriter::fogEnabled);
    c.Field("fog", &FogOverwriter::fog);
    c.Field("colorEnabled", &FogOverwriter::colorEnabled);
    c.Field("color", &FogOverwriter::color);
    c.Field("densityEnabled", &FogOverwriter::densityEnabled);
    c.Field("density", &FogOverwriter::density);
    c.Field("startDistanceEnabled", &FogOverwriter::startDistanceEnabled);
    c.Field("startDistance", &FogOverwriter::startDistance);
    c.Field("endDistanceEnabled", &FogOverwriter::endDistanceEnabled);
    c.Field("endDistance", &FogOverwriter::endDistance);
    c.Field("modeEnabled", &FogOverwriter::modeEnabled);
    c.Field("mode", &FogOverwriter::mode);
}

void FogOverwriter::OnLateUpdate() {
    engine::Fog& scene = engine::Fog::Global();
    if (fogEnabled) scene.enabled = fog;
    // Tested after the override above, so fog that was just turned off, or was never on, leaves
    // the remaining settings untouched.
    if (!scene.enabled) return;
    if (colorEnabled) scene.color = color;
    if (densityEnabled) scene.density = density;
    if (endDistanceEnabled) scene.endDistance = endDistance;
    if (startDistanceEnabled) scene.startDistance = startDistance;
    if (modeEnabled) scene.mode = mode;
}

}  // namespace kx
