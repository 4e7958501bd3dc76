#pragma once

#include "effect/image_effects.hpp"
#include "port/cpp_class.hpp"

namespace kx {

/// A scene's colour fade, cross fade and motion blur. Step it once a game step and draw it once a frame.
///
/// A count is in steps: 0 ends in the first step, and a negative one holds the fade at its start for ever. Colours run
/// from 0 to 255, and alpha and levels from 0 to 128. A fade that starts during another goes on from that one's alpha.
class CFadeInOut : public CppClass {
public:
    static constexpr int CROSS_ALPHA = 0, SLIDE_JAGGY = 1;

    CFadeInOut() { Initialize(); }
    void Initialize();

    void FadeIn(int count, float r, float g, float b);
    /// From the colour of a fade-out, else from black.
    void FadeIn(int count);
    /// The screen stays covered after it.
    void FadeOut(int count, float r, float g, float b, bool icon_disp);

    /// Freezes the screen on the last picture, until a cross fade starts.
    void CaptureScreen();
    void CrossFade(int count, float rate) { CrossFadeIn(CROSS_ALPHA, count, rate); }
    /// From the captured picture to the live one, and the other way.
    void CrossFadeIn(int type, int count, float rate);
    void CrossFadeOut(int type, int count, float rate);

    /// 1 when no fade runs or it has ended.
    int FadeStep();
    bool FadeCheck() const { return fade_end; }
    void ResetFade();
    Color GetFadeColor() const { return fade_col; }

    /// Level 0 ends the blur.
    void MotionBlur(int level, int blur_ofx, int blur_ofy);
    /// A scale above 1 keeps growing.
    void MotionBlurScale(float scale, float scl_x, float scl_y);

    /// Hands the state to the image effects.
    void Draw();
    /// Hands the colour to ScreenEffectFadeColor.
    void ApplyStage() const;

    Color fade_col = engine::kClear;
    /// 1 fading in, -1 fading or faded out, 0 neither.
    int fade_in_out = 0;
    bool fade_end = false;
    float fade_step = 0.0f;
    int cfade_type = CROSS_ALPHA;
    /// The fade drives the cross fade in place of the colour.
    bool cross_fade = false;
    float cross_fade_rate = 0.0f;
    kx::CrossFade crossfade_object;
    kx::MotionBlur motionblur_object;
    int blur_level = 0, blur_xoffset = 0, blur_yoffset = 0;
    float blur_scale = 1.0f, blur_scl_x = 0.0f, blur_scl_y = 0.0f;

private:
    void Start(int direction, int count, Vec3 color, bool loadingIcon);
    void DriveCrossFade(int type, float rate);
};

}  // namespace kx
