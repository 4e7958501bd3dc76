/*
 * Tests a ray against the collider's world-aligned box by narrowing the ray's range axis by axis,
 * then, for a round collider, checks the entry point against an ellipse in the object's own space.
 */
#include "engine/ui/box_collider.hpp"

#include "engine/render/running_list.hpp"

namespace engine {

void BoxCollider::Describe(Class<BoxCollider>& c) {
    c.Field("center", &BoxCollider::center);
    c.Field("size", &BoxCollider::size);
    c.Field("round", &BoxCollider::round);
}

void BoxCollider::OnEnable() { RunningList<BoxCollider>::Get().Add(*this); }

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Bounds box = bounds();
    if (!(box.size.x > 0.0f && box.size.y > 0.0f)) return std::nullopt;
    // Starting at 0 rules out a box behind the origin and gives 0 for a ray that starts inside. An
    // axis with low 9, high 11 and speed 1 narrows the range to 9 to 11.
    float enter = 0.0f, leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.min()[axis] - ray.origin[axis], high = box.max()[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        if (speed == 0.0f) {
            if (low > 0.0f || high < 0.0f) return std::nullopt;
        } else {
            enter = std::max(enter, std::min(low / speed, high / speed));
            leave = std::min(leave, std::max(low / speed, high / speed));
        }
    }
    // A flat box met head-on has enter equal to leave, which still counts as a hit.
    if (!(enter <= leave)) return std::nullopt;
    if (round && !WithinEllipse(ray.origin + ray.direction * enter)) return std::nullopt;
    return enter;
}

bool BoxCollider::WithinEllipse(Vec3 worldPoint) const {
    if (!(size.x > 0.0f && size.y > 0.0f)) return false;
    const Vec3 local = Vec3(glm::inverse(object().worldMatrix()) * glm::vec4(worldPoint, 1.0f)) - center;
    // With size 4 by 2, the local point (1.5, 0.8) gives 0.5625 + 0.64 = 1.2025 and misses, though
    // it lies inside the box.
    const float across = local.x / (size.x * 0.5f), up = local.y / (size.y * 0.5f);
    return across * across + up * up <= 1.0f;
}

}  // namespace engine
