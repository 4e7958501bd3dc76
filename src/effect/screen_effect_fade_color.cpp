/*
 * Fades the picture through its object's camera, which calls Draw after rendering and asks Covered
 * which area will be hidden; both read the static Visible and Color.
 */
#include "effect/screen_effect_fade_color.hpp"

#include "engine/render/graphics.hpp"
#include "engine/render/immediate.hpp"
#include "engine/scene/object.hpp"
#include "port/utility.hpp"

namespace kx {

void ScreenEffectFadeColor::OnCreate() {
    material = engine::Material::Create("Hidden/ColorFade");
    object().Get<engine::Camera>()->onPostRender += {this, &ScreenEffectFadeColor::Draw};
    object().Get<engine::Camera>()->coveredArea += {this, &ScreenEffectFadeColor::Covered};
}

std::optional<engine::Rect> ScreenEffectFadeColor::Covered(const engine::Camera&) const {
    // At an alpha of 0.99 the picture still shows through, so nothing counts as covered.
    if (!running() || !Visible || Color.a < 1.0f) return std::nullopt;
    return Utility::useScreenRect();
}

void ScreenEffectFadeColor::Draw(engine::Camera&) {
    if (!running() || !Visible) return;
    engine::graphics::SetViewport(Utility::useScreenRect());
    material->set_color(Color);
    engine::immediate::DrawQuad(material);
}

}  // namespace kx
