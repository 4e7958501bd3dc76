/*
 * Keeps one scene object on another's transform through a component, with helpers that attach,
 * remove and register it.
 */
#include "battle/core/loop/follow_transform.hpp"

#include "engine/scene/class.hpp"

namespace kx {

void FollowTransform::Describe(engine::Class<FollowTransform>& c) { c.Field("target", &FollowTransform::target); }

void FollowTransform::Follow() {
    if (!target) return;
    engine::Object& self = object();
    self.set_position(target->position());
    self.set_rotation(target->rotation());
    // Local scale is the target's world scale divided by the parent's: 2 under a parent of 4 gives
    // 0.5. Without a parent the divisor is 1, and a parent axis of 0 gives 0 instead of a division
    // by zero.
    const engine::Vec3 world = target->worldScale();
    const engine::Vec3 parent = self.parent() ? self.parent()->worldScale() : engine::Vec3(1.0f);
    const auto ratio = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    self.set_localScale(engine::Vec3(ratio(world.x, parent.x), ratio(world.y, parent.y), ratio(world.z, parent.z)));
}

engine::Link<FollowTransform> AddFollowTransform(engine::Object& object) { return object.GetOrAdd<FollowTransform>(); }

void RemoveFollowTransform(engine::Object& object) {
    if (const engine::Link<FollowTransform> follow = object.Get<FollowTransform>()) follow->DestroyNow();
}

void RegisterBattleClasses() { engine::RegisterClass<FollowTransform>("FollowTransform"); }

}  // namespace kx
