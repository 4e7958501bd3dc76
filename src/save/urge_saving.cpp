/*
 * Draws a picture once 7200 real seconds have passed since the last check point. Init has to come
 * before Load or Reload, which do nothing without the material. Draw asks IsRender itself, so it
 * can be called at any time.
 */
#include "save/urge_saving.hpp"

#include "engine/asset/bundle.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/immediate.hpp"
#include "port/const_def.hpp"
#include "text/lang/lang_func.hpp"

namespace kx::UrgeSaving {
namespace {

struct State {
    float _checkPointTime = 0.0f;
    bool _loaded = false;
    Ref<engine::Material> _material;  // null until Init
};

State& state() { return engine::Immortal<State>(); }

std::string PictureName() {
    switch (lang_func::GetLanguageCode()) {
        case LANG_USA: return "RecommendSave_eng";
        case LANG_FRA: return "RecommendSave_fre";
        case LANG_KAN: return "RecommendSave_kan";
        case LANG_HAN: return "RecommendSave_han";
        case LANG_KOR: return "RecommendSave_kor";
        // Any other language gets the picture without a suffix.
        default: return "RecommendSave";
    }
}

}  // namespace

void SetCheckPointTime(float seconds) { state()._checkPointTime = seconds; }

void Init() {
    if (!state()._material) state()._material = engine::Material::Create("UrgeSaving");
}

void Load() {
    if (!state()._loaded) Reload();
}

void Reload() {
    if (!state()._material) return;
    const auto picture = engine::LoadResource<engine::Texture>("System/" + PictureName() + ":picture");
    state()._material->set_mainTexture(picture);
    // A failed load leaves this false, so IsRender keeps Draw from reading a null texture and the
    // next Load tries again.
    state()._loaded = picture != nullptr;
}

bool IsRender() {
    // A check point at 600 makes the picture due at 7800.
    return state()._loaded && engine::clock::RealTime() >= state()._checkPointTime + BEGIN_DISP_ELAPSE_TIME;
}

void Draw(const engine::Camera& camera) {
    if (!IsRender()) return;
    const Vec2 margin{24.0f, 26.0f};  // pixels
    // The smaller ratio serves both axes, which keeps the picture's proportions.
    const float scale = std::min(ConstDef::GetScreenWidth() / ConstDef::BaseScreenWidth,
                                 ConstDef::GetScreenHeight() / ConstDef::BaseScreenHeight);
    const Ref<engine::Texture> picture = state()._material->mainTexture();
    const Rect viewport = camera.pixelRect();
    const Vec2 pixels{viewport.width, viewport.height};
    // Fractions of the viewport: 24 pixels of 1200 give 0.02. The margin is not scaled with the
    // picture.
    const Vec2 corner = margin / pixels;
    const Vec2 size = scale * Vec2(picture->width(), picture->height()) / pixels;

    engine::graphics::SetViewport(viewport);
    engine::immediate::DrawQuad(state()._material, {corner.x, corner.y, size.x, size.y});
}

}  // namespace kx::UrgeSaving
