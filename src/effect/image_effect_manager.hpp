#pragma once

#include <vector>

#include "effect/image_effect_object.hpp"
#include "engine/scene/component.hpp"

namespace kx {

/// Runs the full-screen image effects, at half resolution, over what the scene's cameras drew.
class ImageEffectManager : public engine::Component {
public:
    /// Does nothing when there is one already.
    static void Create(engine::Object* parent);
    static void Destroy();
    /// Null before it is created.
    static Link<ImageEffectManager> GetInstance() { return instance; }

    /// The last finished picture, at half size.
    const Ref<engine::RenderTexture>& GetCaptureImage() const { return captureImage; }
    void CopyCaptureImage(const Ref<engine::RenderTexture>& destination) const;

    /// An effect that is listed already keeps its place.
    void AddEffect(ImageEffectObject& effect, eIMAGE_EFF_PRI priority);
    void RemoveEffect(const ImageEffectObject& effect);
    /// Disables and removes every effect.
    void Release();
    /// In the order in which they run.
    std::vector<Link<ImageEffectObject>> effects() const;

    /// Processes the render target in place, and captures the result.
    void RenderImage();

    /// Makes the render target and the capture image again at the screen's present size, and gives the new target to
    /// the cameras that drew into the old one.
    void FitTargetsToScreen();

    /// What the scene's cameras draw into: the screen's size, rounded up.
    Ref<engine::RenderTexture> renderTarget;
    float renderTargetInvWidth = 0.0f;
    /// The capture image holds a picture.
    bool enableCaptureImage = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void RunEffects();
    void MakeTargets();

    static inline Link<engine::Object> gameObj;
    static inline Link<ImageEffectManager> instance;

    bool isEnable = false;
    Ref<engine::RenderTexture> captureImage;
    std::vector<Link<ImageEffectObject>> effectList;
};

}  // namespace kx
