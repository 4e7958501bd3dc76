// The Player's actions that look at the screen to find out where to touch.
#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/input/touch_input_event_base.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "engine/gui/gui.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_camera.hpp"
#include "kxplay/player.hpp"
#include "port/conversion.hpp"

namespace kxplay {
namespace {

using engine::Vec3;

// In game units.
constexpr float kArrived = 10.0f;
constexpr float kSlowingDistance = 60.0f;
constexpr float kLeastDeflection = 0.45f;

// By the topmost camera that sees the object, an input camera before any other.
std::optional<Vec2> ScreenPointOf(const engine::Object& object, Vec3 world) {
    if (const auto point = engine::UICamera::ScreenPointOf(world, object.layer)) return point;
    const auto cameras = engine::Camera::All();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if (!((*camera)->cullingMask & engine::MaskOf(object.layer))) continue;
        const Vec3 point = (*camera)->WorldToScreenPoint(world);
        if (point.z >= (*camera)->nearClip) return Vec2(point);
    }
    return std::nullopt;
}

Vec3 WayTo(float x, float z) {
    const auto hero = kx::mloop::GetMainScene().GetControlChara();
    if (!hero) throw StepFailed("nobody is there to walk");
    return {x - hero->GetPosition().x, 0.0f, z - hero->GetPosition().z};
}

// Up on the pad is away from the camera.
Vec2 StickFor(Vec3 way) {
    const Vec3 right = kx::App::cameraManager->GetActiveStageCamera()->object().right();
    const Vec3 ahead = engine::Normalized({-right.z, 0.0f, right.x});
    const Vec3 direction = engine::Normalized(kx::Conversion::KX3ToStageDir(way));
    return Vec2(direction.x * ahead.z - direction.z * ahead.x, glm::dot(direction, ahead)) *
           std::clamp(glm::length(way) / kSlowingDistance, kLeastDeflection, 1.0f);
}

// Where the middle of an object's touch box, or the object itself, is on the screen; none when it lies off it.
std::optional<Vec2> PointOnScreen(const engine::Object& object) {
    const auto box = object.GetInTree<engine::BoxCollider>();
    const auto point = ScreenPointOf(object, box ? box->bounds().center : object.position());
    const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine::screen::Width()),
                              static_cast<float>(engine::screen::Height())};
    if (!point || !screen.Contains(*point)) return std::nullopt;
    return point;
}

}  // namespace

Vec2 Player::Locate(std::string_view name) const {
    if (name.starts_with(kGuiPrefix)) {
        const auto button = engine::gui::FindButton(name.substr(kGuiPrefix.size()));
        if (!button) throw StepFailed(fmt::format("the interface drew no button '{}'", name.substr(kGuiPrefix.size())));
        return button->center();
    }
    const auto object = engine::scene::Find(name);
    if (!object) throw StepFailed(fmt::format("no active object is named '{}'", name));
    const auto point = PointOnScreen(*object);
    if (!point) throw StepFailed(fmt::format("'{}' is not on the screen", name));
    return Flipped(*point);
}

std::optional<Vec2> WhereOnScreen(std::string_view name) {
    const auto object = engine::scene::Find(name);
    const auto point = object ? PointOnScreen(*object) : std::nullopt;
    if (!point) return std::nullopt;
    return Vec2(point->x, static_cast<float>(engine::screen::Height()) - point->y);
}

bool IsOnScreen(std::string_view name) {
    const auto object = engine::scene::Find(name);
    return object && PointOnScreen(*object);
}

void Player::WalkTo(float x, float z, int frames, bool run) {
    const auto pad = engine::scene::FindFirst<kx::VirtualPadDir8>();
    const auto centre = pad ? ScreenPointOf(pad->object(), pad->object().position()) : std::nullopt;
    if (!centre) throw StepFailed("there is no pad on the screen");
    const Vec2 reach = pad->touchAreaSize * 0.5f * kx::TouchInputEventBase::ConvertRatio_GUIBaseToRealScreen();
    const auto finger = [&] {
        const Vec2 stick = StickFor(WayTo(x, z));
        return Flipped(*centre + (run ? glm::normalize(stick) : stick) * reach);
    };
    const auto arrived = [&] { return glm::length(WayTo(x, z)) <= kArrived; };
    if (arrived()) return;

    Press(finger());
    // A door or an event on the way may take the pad away, which ends the walk.
    while (pad && pad->isShow && !arrived() && --frames > 0) Move(finger());
    Release();
    if (frames <= 0) throw StepFailed(fmt::format("still {} away", glm::length(WayTo(x, z))));
}

void Player::PushTo(float x, float z, int frames) {
    const auto pad = engine::scene::FindFirst<kx::VirtualPadDir8>();
    const auto centre = pad ? ScreenPointOf(pad->object(), pad->object().position()) : std::nullopt;
    if (!centre) throw StepFailed("there is no pad on the screen");
    const Vec2 reach = pad->touchAreaSize * 0.5f * kx::TouchInputEventBase::ConvertRatio_GUIBaseToRealScreen();
    // Always well over, so that the hero keeps walking into what stops him rather than slowing for the place.
    const auto finger = [&] { return Flipped(*centre + glm::normalize(StickFor(WayTo(x, z))) * reach * 0.8f); };
    Press(finger());
    while (pad && pad->isShow && --frames > 0) Move(finger());
    Release();
}

}  // namespace kxplay
