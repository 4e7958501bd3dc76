/*
 * Drives colour fades and cross fades with a single alpha between 0 and 128, and passes motion
 * blur settings on to their image effect. Start sets the direction, colour and step size, FadeStep
 * moves the alpha, and ApplyStage publishes it as the screen's fade colour. While cross_fade is
 * set, Draw turns the same alpha into the cross fade's rate instead.
 */
#include "effect/fade_in_out.hpp"

#include "effect/screen_effect_fade_color.hpp"

namespace kx {
namespace {

constexpr int kIn = 1, kNone = 0, kOut = -1;
constexpr float kCovered = kFullIntensity;
constexpr float kColorRange = 255.0f;
constexpr Vec3 kGrey{128.0f, 128.0f, 128.0f};
constexpr float kBlurGrowth = 0.002f;

}  // namespace

void CFadeInOut::Initialize() {
    ResetFade();
    fade_col = engine::kClear;
    fade_step = 0.0f;
    fade_end = false;
    blur_level = blur_xoffset = blur_yoffset = 0;
    MotionBlurScale(1.0f, 0.0f, 0.0f);
    ApplyStage();
}

void CFadeInOut::Start(int direction, int count, Vec3 color, bool loadingIcon) {
    // A running fade keeps its alpha, so reversing it halfway does not jump. A finished fade-out
    // counts as running too, which lets the next fade-in begin fully covered.
    if (count < 0 || fade_in_out == kNone) fade_col.a = direction == kIn ? kCovered : 0.0f;
    fade_col = {color.x, color.y, color.z, fade_col.a};
    fade_in_out = direction;
    fade_end = cross_fade = false;
    if (count > 0) {
        fade_step = kCovered / static_cast<float>(count);
    } else {
        // An infinite step makes the clamp in FadeStep land on the end value at once, while a step
        // of 0 never gets there. A count of 32 gives 128 / 32 = 4 a step.
        fade_step = count == 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    }
    ScreenEffectFadeColor::LoadingIconFlag = loadingIcon;
}

void CFadeInOut::FadeIn(int count, float r, float g, float b) { Start(kIn, count, {r, g, b}, false); }

void CFadeInOut::FadeIn(int count) { Start(kIn, count, fade_in_out < 0 ? Vec3(fade_col.vector()) : Vec3(), false); }

void CFadeInOut::FadeOut(int count, float r, float g, float b, bool icon_disp) {
    Start(kOut, count, {r, g, b}, icon_disp);
}

void CFadeInOut::CaptureScreen() {
    crossfade_object.Capture();
    crossfade_object.rate = 0.0f;
    crossfade_object.SwitchOn(eIMAGE_EFF_PRI::PRI_CROSS_FADE);
}

void CFadeInOut::CrossFadeIn(int type, int count, float rate) {
    Start(kIn, count, kGrey, false);
    DriveCrossFade(type, rate);
}

void CFadeInOut::CrossFadeOut(int type, int count, float rate) {
    Start(kOut, count, kGrey, true);
    // Start may have kept the alpha of an earlier fade; this cross fade begins at 0 regardless.
    fade_col.a = 0.0f;
    DriveCrossFade(type, rate);
}

void CFadeInOut::DriveCrossFade(int type, float rate) {
    cfade_type = type;
    cross_fade = true;
    cross_fade_rate = rate;
    crossfade_object.SwitchOn(eIMAGE_EFF_PRI::PRI_CROSS_FADE);
}

int CFadeInOut::FadeStep() {
    // Hidden by default in each step; ApplyStage shows the colour again only for a plain fade that
    // is still in force.
    ScreenEffectFadeColor::Visible = false;
    // Returning here also leaves crossfade_object alone, so a picture held by CaptureScreen is not
    // switched off while no fade runs.
    if (fade_in_out == kNone) return 1;

    if (fade_in_out < kIn) {
        fade_col.a = std::min(fade_col.a + fade_step, kCovered);
        // The exact comparison works because std::min returns kCovered itself at the end. The
        // direction stays kOut, which keeps the cover up in later steps.
        if (fade_col.a == kCovered) fade_end = true;
    } else {
        fade_col.a = std::max(fade_col.a - fade_step, 0.0f);
        if (fade_col.a == 0.0f) {
            fade_in_out = kNone;
            fade_end = true;
        }
    }
    if (fade_end && cross_fade && cfade_type == SLIDE_JAGGY) fade_col.a = 0.0f;
    if (fade_end && crossfade_object.enable) crossfade_object.SwitchOff();
    ApplyStage();
    return fade_end ? 1 : 0;
}

void CFadeInOut::ResetFade() {
    fade_col.a = 0.0f;
    fade_in_out = kNone;
    cross_fade = false;
}

void CFadeInOut::MotionBlur(int level, int blur_ofx, int blur_ofy) {
    blur_level = level;
    blur_xoffset = blur_ofx;
    blur_yoffset = blur_ofy;
    if (level != 0) return motionblur_object.SwitchOn(eIMAGE_EFF_PRI::PRI_MOTION_BLUR);
    motionblur_object.SwitchOff();
    motionblur_object.Reset();
}

void CFadeInOut::MotionBlurScale(float scale, float scl_x, float scl_y) {
    blur_scale = scale;
    blur_scl_x = scl_x;
    blur_scl_y = scl_y;
}

void CFadeInOut::Draw() {
    if (cross_fade) crossfade_object.rate = fade_col.a / kCovered;
    if (!motionblur_object.enable) return;

    // Grows once per draw, and only while the blur is enabled: from 1.1 it reaches 1.2 after 50
    // draws. A scale of exactly 1 stays put.
    if (blur_scale > 1.0f) blur_scale += kBlurGrowth;
    motionblur_object.center_x = blur_scl_x;
    motionblur_object.center_y = blur_scl_y;
    motionblur_object.offset_x = static_cast<float>(blur_xoffset);
    motionblur_object.offset_y = static_cast<float>(blur_yoffset);
    motionblur_object.scale = blur_scale;
    motionblur_object.alpha = static_cast<float>(blur_level) / kFullIntensity;
}

void CFadeInOut::ApplyStage() const {
    // The colour stays hidden during and after a cross fade. Once that has ended the live picture shows uncovered, and
    // those who ask whether the screen is faded out (the back key's quit question, the loading icon) must hear so.
    if (cross_fade) {
        if (fade_end) ScreenEffectFadeColor::Color.a = 0.0f;
        return;
    }
    ScreenEffectFadeColor::Visible = fade_in_out != kNone;
    // Colour channels are divided by 255 but alpha by 128, so an alpha of 128 becomes 1.
    ScreenEffectFadeColor::Color = Color::FromVector(fade_col.vector() / Vec4(Vec3(kColorRange), kCovered));
}

}  // namespace kx
