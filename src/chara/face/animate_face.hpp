#pragma once

#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"
#include "port/types.hpp"

// Two components that animate the face texture of a model's material "Polygon" from a sheet of eye and mouth frames.
// They count rendered frames, and do nothing on a model without that material.
namespace kx {

/// Runs eyes and mouth through the frames of the built-in sheet "face_animation", by copying pixels.
class AnimateFace : public engine::Component {
public:
    static void Describe(engine::Class<AnimateFace>& c);

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<engine::Texture> src_tex, dst_tex;
    // Speeds are in frames of the sheet for each rendered frame.
    float eye_speed = 0.25f, eyeframef = 0.0f;
    int eye_frame = 0;
    float mouth_speed = 0.25f, mouthframef = 0.0f;
    int mouth_frame = 0;
};

/// Blinks now and then, by drawing the sheet of the model's material "FaceAnimateMaterial" into a render texture.
class AnimateFace2 : public engine::Component {
public:
    static void Describe(engine::Class<AnimateFace2>& c);

private:
    void OnStart() override;
    void OnUpdate() override;
    void StepBlink();

    /// The blink runs from 0 to 6; below 0 it is being waited for.
    float blink_time = 0.0f;
    int eye_frame = 0, mouth_frame = 0;
    Ref<engine::Texture> face_tex;
    Ref<engine::RenderTexture> dst_tex;
    Ref<engine::Material> src_mat;
    Vec2 src_tex_size_inv, dst_tex_size_inv;
};

}  // namespace kx
