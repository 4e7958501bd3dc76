/*
 * Finds the point at which a finger would touch a named object, through an input camera, and
 * throws StepFailed when there is no such object or no such camera sees it.
 */
#include <fmt/format.h>

#include "engine/scene/scene.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_camera.hpp"
#include "kxplay/player.hpp"

namespace kxplay {

Vec2 Player::Locate(std::string_view name) const {
    const auto object = engine::scene::Find(name);
    if (!object) throw StepFailed(fmt::format("no active object is named {}", name));
    const auto box = object->Get<engine::BoxCollider>();
    const auto point = engine::UICamera::ScreenPointOf(box ? box->bounds().center : object->position(), object->layer);
    if (!point) throw StepFailed(fmt::format("no input camera sees {}", name));
    return Flipped(*point);
}

}  // namespace kxplay
