/*
 * Drives small interactive scenes: once a frame their components read the mouse, the touches or
 * the active camera and write the outcome to materials, transforms, a camera or a text. What must
 * outlast a frame, such as fade levels, speeds and switches, stays in the components' fields, and
 * objects found by name are looked up once at the start. Two local helpers do the drawing side for
 * the fades and the mirror, one writing alpha into a renderer's materials and one switching the
 * renderer. Absent objects and renderers are passed over, so a scene may hold just part of what is
 * looked for.
 */
#include "debug/scenes/field_test_scenes.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/ui/battle_damage_pop.hpp"
#include "engine/host/input.hpp"
#include "engine/host/screen.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"

namespace kx {

namespace {

// Pi / 180: a heading of 90 degrees becomes about 1.5708 radians.
constexpr float kDegreesToRadians = 0.017453292f;
// All bits of -1 are set, so as a layer mask it leaves no layer out.
constexpr int kAllLayers = -1;

// Replaces the alpha alone; the colour is read first so that red, green and blue survive the
// write. Empty material slots are skipped.
void SetAlpha(engine::Renderer& renderer, float alpha) {
    for (const Ref<engine::Material>& material : renderer.materials()) {
        if (!material) continue;
        engine::Color color = material->color();
        color.a = alpha;
        material->set_color(color);
    }
}

// Switches the renderer on the object itself, not those of its children. The object stays active,
// so its other components go on running.
void SetDrawn(const engine::Link<engine::Object>& object, bool drawn) {
    if (!object) return;
    if (const auto renderer = object->Get<engine::Renderer>()) renderer->set_enabled(drawn);
}

}  // namespace

void TestPopDamage::Describe(engine::Class<TestPopDamage>& c) {
    c.Field("dmgPopManager", &TestPopDamage::dmgPopManager);
    c.Field("textPos", &TestPopDamage::textPos);
}

void TestPopDamage::OnCreate() { engine::clock::SetTargetFrameRate(30); }

void TestPopDamage::OnUpdate() {
    // Tested in every frame, so clicks do nothing until the runner has its numbers.
    if (!dmgPopManager || !dmgPopManager->pop) return;
    BattleDamagePop& pop = *dmgPopManager->pop;
    if (engine::input::WasMouseButtonPressed(0)) {
        // Two columns (x 0.2 and 0.7) by three rows (y 0.2, 0.5 and 0.8), one place for each kind.
        static constexpr std::pair<HITSCORE, engine::Vec2> kPops[] = {
            {HITSCORE::DMG, {0.2f, 0.2f}},   {HITSCORE::HEAL, {0.7f, 0.2f}},   {HITSCORE::TENSION, {0.2f, 0.5f}},
            {HITSCORE::MPDMG, {0.7f, 0.5f}}, {HITSCORE::MPHEAL, {0.2f, 0.8f}}, {HITSCORE::COUNTER, {0.7f, 0.8f}},
        };
        for (const auto& [kind, at] : kPops)
            pop.KXDamageScoreSet({at.x, at.y, 0.0f}, 0, kValue, static_cast<int>(kind));
    }
    if (engine::input::WasMouseButtonPressed(1)) {
        pop.KXHitPointScoreDraw({textPos.x, textPos.y, 0.0f}, 0, 876, 289, static_cast<int>(DMGDISP::HP));
    }
    if (engine::input::WasMouseButtonPressed(2)) pop.ResetDamageScore();
}

void SetCharacterAlpha::Describe(engine::Class<SetCharacterAlpha>& /*c*/) {}

void SetCharacterAlpha::OnUpdate() {
    const auto touches = engine::input::Touches();
    const auto mouse = std::find_if(touches.begin(), touches.end(), [](const auto& t) { return t.id == 0; });
    if (mouse == touches.end()) return;  // the mouse is only known while its button is down
    // The left edge gives 0 and the right edge 1: x = 480 on a screen 1920 wide gives 0.25. With
    // no button down the last alpha stays.
    alpha = mouse->position.x / static_cast<float>(engine::screen::Width());
    for (const auto& renderer : object().GetAllInTree<engine::Renderer>()) SetAlpha(*renderer, alpha);
}

void SkyFade::Describe(engine::Class<SkyFade>& c) { c.Operation("setSelectedSky", &SkyFade::setSelectedSky); }

void SkyFade::OnStart() {
    for (int i = 0; i < kSkies; ++i) skies[static_cast<size_t>(i)] = object().FindInTree(fmt::format("sky{}", i));
    selected_sky = 0;
    // Sky 0 is drawn from the start but its level is 0 too, so it fades in like a sky chosen
    // later.
    alpha_array.fill(0.0f);
    for (int i = 0; i < kSkies; ++i) SetDrawn(skies[static_cast<size_t>(i)], i == 0);
}

void SkyFade::OnUpdate() {
    // The remainder wraps the choice round: after sky 3 comes sky 0.
    if (engine::input::WasMouseButtonPressed(0)) selected_sky = (selected_sky + 1) % kSkies;
    fadeSkies();
}

// Moves each level one step per call, the chosen sky up and the others down. Thirty calls after a
// change between settled skies, the new one is near 0.3 and the old one near 0.7. A change in
// mid-fade goes on from the present levels, and an index outside 0 to 3 fades all four out.
void SkyFade::fadeSkies() {
    for (int i = 0; i < kSkies; ++i) {
        float& alpha = alpha_array[static_cast<size_t>(i)];
        const engine::Link<engine::Object>& sky = skies[static_cast<size_t>(i)];
        if (i == selected_sky) {
            alpha = std::min(1.0f, alpha + kFadeStep);
            if (alpha > 0.0f) SetDrawn(sky, true);
        } else {
            alpha -= kFadeStep;
            // The comparison takes in values below 0, since repeated float steps need not land on
            // 0 exactly. Clamping lets the next fade-in start from 0, and a sky that has faded out
            // is no longer drawn.
            if (alpha <= 0.0f) {
                alpha = 0.0f;
                SetDrawn(sky, false);
            }
        }
        // A missing sky still has its level counted; just the material write needs the object.
        if (!sky) continue;
        if (const auto renderer = sky->Get<engine::Renderer>()) SetAlpha(*renderer, alpha);
    }
}

void ToggleReflection::Describe(engine::Class<ToggleReflection>& /*c*/) {}

void ToggleReflection::OnStart() { mirror = engine::scene::Find("Mirror"); }

void ToggleReflection::OnUpdate() {
    if (!engine::input::WasMouseButtonPressed(0) && engine::input::TouchCount() == 0) return;
    // Flipped before it is used: `toggle` starts true, so the first click hides the mirror.
    toggle = !toggle;
    SetDrawn(mirror, toggle);
}

void ControlPlayer::Describe(engine::Class<ControlPlayer>& /*c*/) {}

void ControlPlayer::OnUpdate() {
    // Damping comes before the input, so a steady gain settles at 20 times itself: 0.1 a frame
    // leads to 2, as 2 * 0.95 + 0.1 = 2.
    dangle *= kDamping;
    speed *= kDamping;
    const int halfWidth = engine::screen::Width() / 2, halfHeight = engine::screen::Height() / 2;
    const auto touches = engine::input::Touches();
    const auto mouseTouch = std::find_if(touches.begin(), touches.end(), [](const auto& t) { return t.id == 0; });
    if (engine::input::IsMouseButtonHeld(0) && mouseTouch != touches.end()) {
        // The mouse is touch 0, which need not be the first on the screen; its y counts from the bottom.
        const engine::Vec2 mouse = mouseTouch->position;
        if (mouse.y > static_cast<float>(halfHeight)) {
            speed += 0.01f;
        } else {
            dangle += mouse.x < static_cast<float>(halfWidth) ? -0.1f : 0.1f;
        }
    }
    float turn = 0.0f, push = 0.0f;
    // The mouse's own touch is counted here as well, on top of the fixed steps above. A touch 200
    // pixels right of the centre and 100 above it gives push 0.01 and turn -0.2; 100 below it,
    // push -0.01 and turn 0.2.
    for (const engine::input::Touch& touch : touches) {
        const float dx = (touch.position.x - static_cast<float>(halfWidth)) * 0.001f;
        const float dy = touch.position.y - static_cast<float>(halfHeight);
        push += dy * 0.0001f;
        turn += dy < 0.0f ? dx : -dx;
    }
    dangle += turn;
    speed += push;
    angle += dangle;
    const float a = angle * kDegreesToRadians;
    engine::Object& self = object();
    // Heading 0 moves along +z and 90 along +x. The rotation below uses the same angle, so the
    // character faces the way it moves while `speed` is positive.
    self.set_position(self.position() + engine::Vec3(std::sin(a), 0.0f, std::cos(a)) * speed);
    self.set_rotation(glm::angleAxis(a, engine::Vec3(0.0f, 1.0f, 0.0f)));
    // The rotation is about the y axis alone, so minus up points straight down. Cast after the
    // move, the ray finds the ground at the new place.
    const engine::Ray down{self.position(), -self.up()};
    if (const auto hit = engine::physics::Raycast(down, std::numeric_limits<float>::max(), kAllLayers)) {
        engine::Vec3 position = self.position();
        // Ground at height 2.5 puts the character at 3.5; with no hit its height is left as it
        // was.
        position.y = hit->point.y + 1.0f;
        self.set_position(position);
    }
}

void _916PreviewCam::Describe(engine::Class<_916PreviewCam>& /*c*/) {}

void _916PreviewCam::OnUpdate() {
    if (!App::cameraManager || mloop::GetMainScene().GetActiveCameraID() == CameraID::None) return;
    const auto active = App::cameraManager->GetActiveStageCamera();
    const auto own = object().Get<engine::Camera>();
    if (!active || !own) return;
    object().set_rotation(active->object().rotation());
    object().set_position(active->object().position());
    // 32 / 27 is 16:9 divided by 3:2, so 54 degrees become 64. It starts from the active camera's
    // value in each frame, so the widening does not pile up.
    own->fieldOfView = active->fieldOfView * kWiden;
}

void TestTouch::Describe(engine::Class<TestTouch>& /*c*/) {}

void TestTouch::OnUpdate() {
    ++counter;
    const auto touches = engine::input::Touches();
    // The full count, which may exceed the slots: seven touches show as 7 while five positions are
    // kept.
    touchCountNum = static_cast<int>(touches.size());
    // Five slots; a sixth touch and more are not copied.
    for (size_t i = 0; i < touches.size() && i < touchDim.size(); ++i) touchDim[i].position = touches[i].position;
}

// An index outside the slots reads as the origin: 9 gives "Touch[9] (0.00,0.00)".
std::string TestTouch::DrawTouchInfo(int n) const {
    const engine::Vec2 p =
        engine::HasIndex(touchDim, n) ? touchDim[static_cast<size_t>(n)].position : engine::Vec2(0.0f);
    return fmt::format("Touch[{}] ({:.2f},{:.2f})\n", n, p.x, p.y);
}

std::string TestTouch::Text() const {
    std::string text = fmt::format("TimeCounter={}\nMultiTouch Num={}\n", counter, touchCountNum);
    for (int n = 0; n < kSlots; ++n) text += DrawTouchInfo(n);
    return text;
}

void TestTouch::OnGui() {
    const float width = static_cast<float>(engine::screen::Width());
    // Measured by the width alone, height included: a screen 1000 wide gets a box at (50, 50), 900
    // by 330.
    engine::gui::TextArea({0.05f * width, 0.05f * width, 0.9f * width, 0.33f * width}, Text());
}

}  // namespace kx
