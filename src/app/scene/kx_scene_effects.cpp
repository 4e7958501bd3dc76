/*
 * Puts the scene's screen fades, colour filter, character blur and weather behind kxCScene methods
 * that forward to shared effect objects. Fades that take a frame count go through BeginScreenFade,
 * which restarts the wait counter that the counting FadeCheck later tests. Blur is set per
 * character slot and can switch that slot's aura as well. Weather is stepped and drawn around the
 * active camera, and enable_weather_flag gates the drawing but not the stepping.
 */
#include "app/field/kx_main_weather.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/present/kx_sht_aura_effect_manager.hpp"
#include "chara/character2.hpp"
#include "effect/fade_in_out.hpp"
#include "field/chara/camera_control.hpp"
#include "field/map/kx_scene_func.hpp"

namespace kx {

// Any fraction of the scaled length is lost in the int return: 15 frames at a rate of 0.5 give 7.
int kxCScene::BeginScreenFade(int frames) {
    FadeInOutWaitCnt = 0;
    return frames * kx_scene::getSceneFadeRate();
}

void kxCScene::FadeInit() {
    FadeInOut->Initialize();
    FadeInOutWaitCnt = 0;
}

void kxCScene::ResetFade() {
    FadeInOut->ResetFade();
    FadeInOutWaitCnt = 0;
}

void kxCScene::FadeOut(int frames, float r, float g, float b, bool loading_icon) {
    FadeInOut->FadeOut(BeginScreenFade(frames), r, g, b, loading_icon);
}

void kxCScene::FadeIn(int frames, float r, float g, float b) { FadeInOut->FadeIn(BeginScreenFade(frames), r, g, b); }
void kxCScene::FadeIn(int frames) { FadeInOut->FadeIn(BeginScreenFade(frames)); }
void kxCScene::CrossFade(int frames, float rate) { FadeInOut->CrossFade(BeginScreenFade(frames), rate); }

void kxCScene::CrossFadeIn(int type, int frames, float rate) {
    FadeInOut->CrossFadeIn(type, BeginScreenFade(frames), rate);
}

void kxCScene::CrossFadeOut(int type, int frames, float rate) {
    FadeInOut->CrossFadeOut(type, BeginScreenFade(frames), rate);
}

void kxCScene::CaptureCFadeScreen() { FadeInOut->CaptureScreen(); }
void kxCScene::MotionBlur(int level) { FadeInOut->MotionBlur(level, 0, 0); }
void kxCScene::SetFadeAlphaDirect(float alpha) { FadeInOut->fade_col.a = alpha; }
int kxCScene::FadeStep() { return FadeInOut->FadeStep(); }
void kxCScene::FadeDraw() { FadeInOut->Draw(); }
bool kxCScene::FadeCheck() const { return FadeInOut->FadeCheck(); }
int kxCScene::GetFadeInOut() const { return FadeInOut->fade_in_out; }
bool kxCScene::CrossFadeFadeCheck() const { return FadeCheck() && FadeInOut->cross_fade; }

// Counts calls in which the plain check holds, not frames, so two calls in one frame count twice.
// With wait_count 2 the third such call returns true, and later calls do too until a new fade or a
// reset zeroes the counter.
bool kxCScene::FadeCheck(int wait_count) {
    if (FadeCheck()) ++FadeInOutWaitCnt;
    return FadeInOutWaitCnt > wait_count;
}

void kxCScene::InitColorFilterInfo() {
    col_filter_info_flag = col_filter_dbgmode_flag = false;
    col_filter_info = {.MulCol{1.03f, 1.0f, 1.0f}, .LimitMin{0.0f, 0.09f, 0.15f}};
}

void kxCScene::SetColorFilterInfo(bool on, const ColorFilterInfo* info) {
    col_filter_info_flag = on;
    // Switching on with a null info reuses the values stored last, and switching off keeps them.
    if (on && info) col_filter_info = *info;
}

void kxCScene::SetCharaBlur(int id, int flag, float rate, bool aura) {
    const Ref<CCharacter2> chara = GetCharacter(id);
    if (!chara) return;
    // Bit 0 of flag picks the mask alpha, while any nonzero flag enables the aura: flag 2 leaves
    // the alpha at 1.0 but turns the aura on.
    chara->SetBlurMaskAlpha(flag & 1 ? rate : 1.0f);
    if (aura) kx_battle::ShtAuraEffectMan().SetEnable(id, flag != 0);
}

void kxCScene::ResetCharaBlurAll() {
    for (int id = 0; id < CharaNum; ++id) SetCharaBlur(id, 0, 1.0f, true);
}

void kxCScene::SetSnowLevel(SnowLevel level) {
    m_snow_level = level;
    kx_main::SnowEffect().ChangeLevel(level);
}

void kxCScene::PauseWeather(bool flag) { kx_main::SnowEffect().Pause(flag); }

void kxCScene::BeginWeahter(int type) {
    if (type == WEATHER_SNOW) kx_main::SnowEffect().Start();
}

void kxCScene::EndWeather(int type) {
    // Snow ends through its level, so m_snow_level stays in step with the effect.
    if (type == WEATHER_SNOW) SetSnowLevel(SnowLevel::SNOW_NOT);
}

void kxCScene::StepWeather() {
    const Ref<CCameraControl> camera = GetActiveCamera();
    const Vec3 eye = camera ? camera->GetPos() : Vec3();
    kx_main::RainEffect().Step(eye);
    kx_main::SnowEffect().Step(camera ? camera->GetRef() : Vec3(), eye);
}

void kxCScene::DrawWeather() {
    if (!enable_weather_flag) return;
    const Ref<CCameraControl> camera = GetActiveCamera();
    const Vec3 eye = camera ? camera->GetPos() : Vec3();
    kx_main::RainEffect().Draw(eye, 1);
    kx_main::SnowEffect().Draw(eye);
}

}  // namespace kx
