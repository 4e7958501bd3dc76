#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace kx {

/// Copies its target's world position, rotation and scale onto its own object every frame, with no offset. Without a
/// target, or once the target is gone, it leaves the object where it is and keeps running. The party rides the bird
/// platform through it.
class FollowTransform : public engine::Component {
public:
    static void Describe(engine::Class<FollowTransform>& c);

    engine::Link<engine::Object> target;

    /// Copies the target now; nothing without one.
    void Follow();

protected:
    void OnLateUpdate() override { Follow(); }
};

/// Gives the object a follow component, once; it starts without a target.
engine::Link<FollowTransform> AddFollowTransform(engine::Object& object);
/// Removes the object's follow component, if it has one.
void RemoveFollowTransform(engine::Object& object);
void RegisterBattleClasses();

}  // namespace kx
