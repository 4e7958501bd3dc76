#pragma once

#include "effect/image_effect_object.hpp"

// The image effects that mix the picture with an earlier one.
namespace kx {

class CrossFade : public ImageEffectObject {
public:
    CrossFade();

    /// Disabling forgets the captured picture.
    void Enable(bool on) override;
    void Release() override;
    void RenderImage(const Target& source, const Target& destination) override;
    /// Keeps the last finished picture. Does nothing before the application has its cameras.
    void Capture();

    /// The captured picture's share. At 0 or below it shows ALONE, which freezes the screen.
    float rate = 0.0f;

private:
    Target captureImage;
};

/// Mixes the previous frame back in. While there is none it only copies.
class FeedbackEffect : public ImageEffectObject {
public:
    void RenderImage(const Target& source, const Target& destination) final;

    /// The previous frame's share.
    float alpha = 0.0f;

protected:
    using ImageEffectObject::ImageEffectObject;

private:
    virtual void SetProperties(engine::Material& target, Vec2 sourceSize) = 0;
};

class MotionBlur : public FeedbackEffect {
public:
    MotionBlur() : FeedbackEffect("Custom/image_effect_motion_blur") {}
    void Reset() {}

    /// In pixels of the half-size picture, from its centre.
    float center_x = 0.0f, center_y = 0.0f, offset_x = 0.0f, offset_y = 0.0f;
    float scale = 0.0f;

private:
    void SetProperties(engine::Material& target, Vec2 sourceSize) override;

    Vec2 offset;
};

class ScreenEffectStreatch : public FeedbackEffect {
public:
    ScreenEffectStreatch() : FeedbackEffect("Custom/image_effect_fade_streatch") {}

    /// Pixels taken off the top and the bottom.
    float sub = 0.0f;

private:
    void SetProperties(engine::Material& target, Vec2 sourceSize) override;

    Color blend_color = engine::kWhite;
};

class ScreenEffectFadeSpin : public FeedbackEffect {
public:
    ScreenEffectFadeSpin() : FeedbackEffect("Custom/image_effect_fade_spin") {}
    /// The turn in each frame.
    void SetAngle(float degrees);

    float sub = 0.0f;

private:
    void SetProperties(engine::Material& target, Vec2 sourceSize) override;

    Mat4 matrix{1.0f};
};

}  // namespace kx
