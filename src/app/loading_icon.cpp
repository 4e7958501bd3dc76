/*
 * Turns a square icon in half-turns with a pause between them and draws it after its camera has
 * rendered. OnStart hooks Draw to the camera, OnUpdate moves the angle, and Draw does nothing
 * unless IsRender agrees. The material and the loaded flag are shared by the whole process, so
 * IsRender can be asked without a component.
 */
#include "app/loading_icon.hpp"

#include "effect/screen_effect_fade_color.hpp"
#include "engine/asset/bundle.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/immediate.hpp"
#include "port/const_def.hpp"
#include "port/utility.hpp"
#include "save/urge_saving.hpp"

namespace kx {
namespace {

namespace immediate = engine::immediate;

// From the corner of the UI's area, as shares of the screen.
constexpr Vec2 kMargin{0.0375f, 0.027083334f};

struct State {
    Ref<engine::Material> _icon_material = engine::Material::Create("Touch/GUI");
    bool _isLoaded = false;
};

State& state() { return engine::Immortal<State>(); }

}  // namespace

bool LoadingIcon::IsRender() { return (IsDisp || ScreenEffectFadeColor::IsLoadingIconDisplay()) && state()._isLoaded; }

void LoadingIcon::Load() {
    // The flag is set before the work, so a second call returns at once. OnStart clears it, and a
    // newly started component can load again.
    if (std::exchange(state()._isLoaded, true)) return;
    UrgeSaving::Init();
    UrgeSaving::Load();
    state()._icon_material->set_mainTexture(engine::LoadResource<engine::Texture>("System/LoadingIconTexture"));
}

void LoadingIcon::Reload() {
    UrgeSaving::Init();
    UrgeSaving::Reload();
}

void LoadingIcon::OnStart() {
    object().Get<engine::Camera>()->onPostRender += {this, &LoadingIcon::Draw};
    state()._isLoaded = false;
    if (IsLoadOK) Load();
}

void LoadingIcon::OnUpdate() {
    if (_pause_time > 0.0f) {
        _pause_time -= engine::clock::DeltaTime();
        return;
    }
    // With the defaults, 180 is reached after six frames of 30 degrees. The seventh gives 210,
    // which is past the limit, so the angle snaps back to 180 and the pause starts. The limit
    // would become 360, so both values drop by 360: the angle is -180, the same position, and the
    // next limit is 0.
    _angle += _rotation_speed;
    if (_angle <= _next_angle_limit) return;
    _pause_time = _pause_duration;
    _angle = _next_angle_limit;
    _next_angle_limit += 180.0f;
    if (_next_angle_limit >= 360.0f) {
        _angle -= 360.0f;
        _next_angle_limit -= 360.0f;
    }
}

void LoadingIcon::Draw(engine::Camera& camera) {
    if (!IsRender()) return;
    const Color fade = ScreenEffectFadeColor::Color;
    if (fade.r == 0.0f && fade.g == 0.0f && fade.b == 0.0f) UrgeSaving::Draw(camera);

    const Vec2 screen{ConstDef::GetScreenWidth(), ConstDef::GetScreenHeight()};
    // It grows with the interface, which is fitted into the screen: by the smaller ratio, or a landscape window would
    // draw it by its width, three times the size of everything beside it.
    const float half = DrawSize * std::min(screen.x / ConstDef::BaseScreenWidth, screen.y / ConstDef::BaseScreenHeight);
    const Rect area = Utility::viewportUIForBlackBelt();
    // The margin is a share of the screen and the half side is in pixels, hence the scaling before
    // the shift. The unturned square then touches the margin with its right and lower edges.
    const Vec2 centre = Vec2(area.xMax() - kMargin.x, area.y + kMargin.y) * screen + Vec2(-half, half);
    const float u = half * std::sin(glm::radians(_angle)), v = half * std::cos(glm::radians(_angle));
    const std::pair<Vec2, Vec2> corners[] = {
        {{0, 0}, {u - v, u + v}},
        {{1, 0}, {v + u, v - u}},
        {{1, 1}, {v - u, -u - v}},
        {{0, 1}, {-v - u, u - v}},
    };

    engine::graphics::SetViewport(camera.pixelRect());
    immediate::SetMaterial(state()._icon_material);
    immediate::PushMatrix();
    immediate::LoadOrtho();
    immediate::Begin(immediate::Mode::Quads);
    for (const auto& [uv, offset] : corners) {
        immediate::TexCoord(uv);
        // LoadOrtho spans 0 to 1, so pixels are divided by the screen size here. Rotating in
        // pixels first keeps the icon square on a wide screen.
        immediate::Vertex(Vec3((centre + offset) / screen, 0.0f));
    }
    immediate::End();
    immediate::PopMatrix();
}

}  // namespace kx
