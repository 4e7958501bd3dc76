/*
 * Lists the names of the collider group ids and sorts a movement into one of eight directions.
 */
#include "engine/ui/ui_touch.hpp"

namespace engine {

std::span<const EnumName<UIColliderGroup::ID>> EnumNames(UIColliderGroup::ID) {
    using enum UIColliderGroup::ID;
    static constexpr EnumName<UIColliderGroup::ID> kNames[] = {{"None", None},
                                                               {"CharacterTab_ListMenu", CharacterTab_ListMenu}};
    return kNames;
}

void UIColliderGroup::Describe(Class<UIColliderGroup>& c) { c.Field("id", &UIColliderGroup::id); }

UIFlickDir FlickDirectionOf(Vec2 movement) {
    constexpr float kSectorDegrees = 45.0f;
    // With x passed first, up is 0 and angles grow clockwise; the half sector centres each
    // direction on its axis.
    float degrees = glm::degrees(std::atan2(movement.x, movement.y)) + kSectorDegrees / 2.0f;
    // Left, (-1, 0), gives -67.5, then 292.5, sector 6.
    if (degrees < 0.0f) degrees += 360.0f;
    return static_cast<UIFlickDir>(ToInt(degrees / kSectorDegrees) & 7);
}

}  // namespace engine
