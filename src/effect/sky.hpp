#pragma once

#include <vector>

#include "app/latest_update_engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/fog.hpp"
#include "engine/render/renderer.hpp"
#include "port/types.hpp"

// The components of a map's sky (docs/effects.md). The map feeds the first three in every frame.
namespace kx {

/// A part of the sky that moves with a camera, once the cameras are placed.
class SkyFollower : public engine::Component {
public:
    virtual void ChangePosition() = 0;

protected:
    void StartFollowing();

private:
    void OnDestroy() override { LatestUpdateEngine::RemoveUpdater(late_updater); }

    Ref<LatestUpdateEngine::iUpdater> late_updater;
};

/// Fills a camera's view, behind everything, with a gradient from the horizon to the zenith. It makes its own mesh.
class SkyFarthestPlate : public SkyFollower {
public:
    void ChangePosition() override;

    // What the material holds; zero without one.
    Color shader_zenith_color() const { return GetColor("_ZenithColor"); }
    Color shader_horizon_color() const { return GetColor("_HorizonColor"); }
    /// Twice the height of the view's corner directions: top left, top right, bottom left, bottom right.
    Vec4 shader_factors() const { return GetVector("_Factors"); }

    Link<engine::Camera> camera_to_look_at;
    Color zenith_color{0.0f, 1.0f, 1.0f, 1.0f}, horizon_color{1.0f, 0.0f, 1.0f, 1.0f};
    Ref<engine::Material> target_material;

private:
    void OnCreate() override;
    void WillRender(engine::Camera&);
    void CalculateTransform(Quat rotation, Vec3 forward);
    Vec4 CornerFactors() const;
    Vec4 GetVector(engine::PropertyId id) const { return target_material ? target_material->GetVector(id) : Vec4(); }
    Color GetColor(engine::PropertyId id) const { return Color::FromVector(GetVector(id)); }
};

/// Keeps its object centred on the target, at height 0 unless `yFree`.
class SkyDome : public SkyFollower {
public:
    void ChangePosition() override;

    Link<engine::Object> followTarget;
    bool yFree = false;

private:
    void OnStart() override;
};

/// On a dome's object, sets its `yFree`.
class SkyFlagFreeY : public engine::Component {};

/// Tints its object's renderer with a weighted sum of colours, times the light.
class SkyCloudsColors : public engine::Component {
public:
    struct ColorAndWeight {
        static void Describe(engine::Class<ColorAndWeight>& c);

        Color color = engine::kClear;
        float weight = 0.0f;
    };

    static void Describe(engine::Class<SkyCloudsColors>& c);

    std::vector<ColorAndWeight> colorAndWeight;
    Color lightColor = engine::kWhite;

private:
    void OnCreate() override;
    void WillRender(engine::Camera&);
};

class SkyRotator : public engine::Component {
public:
    static void Describe(engine::Class<SkyRotator>& c) { c.Field("angularVelocity", &SkyRotator::angularVelocity); }

    /// The turn in each frame.
    Quat angularVelocity;

private:
    void OnUpdate() override { object().set_localRotation(glm::normalize(object().localRotation() * angularVelocity)); }
};

/// Replaces, in every frame, those fog settings whose `Enabled` field is set.
class FogOverwriter : public engine::Component {
public:
    static void Describe(engine::Class<FogOverwriter>& c);

    bool fogEnabled = false, fog = false;
    bool colorEnabled = false, densityEnabled = false, startDistanceEnabled = false, endDistanceEnabled = false;
    bool modeEnabled = false;
    Color color;
    float density = 0.0f, startDistance = 0.0f, endDistance = 0.0f;
    engine::FogMode mode = engine::FogMode::Linear;

private:
    void OnLateUpdate() override;
};

}  // namespace kx
