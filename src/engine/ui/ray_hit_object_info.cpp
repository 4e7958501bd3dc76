/*
 * Keeps hits in a vector whose size is the capacity, with m_count marking the slots in use; a
 * reset blanks every slot but keeps the capacity.
 */
#include "engine/ui/ray_hit_object_info.hpp"

namespace engine {

void RayHitObjectInfo::InitRayHitObject(int hitObjectMax) {
    rayHitObject.resize(std::max(hitObjectMax, 0));
    ResetRayHitObject();
}

void RayHitObjectInfo::ResetRayHitObject() {
    m_count = 0;
    std::ranges::fill(rayHitObject, RayHitObject{});
}

bool RayHitObjectInfo::SetRayHitObject(int fingerID, Link<Object> obj, Vec3 pos) {
    if (m_count >= GetRayHitObjectMax()) return false;
    rayHitObject[m_count++] = {fingerID, std::move(obj), pos};
    return true;
}

}  // namespace engine
