#pragma once

#include <vector>

#include "engine/core/link.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Object;

/// What lies under each touch in this frame.
class RayHitObjectInfo {
public:
    struct RayHitObject {
        int m_FingerId = -1;
        Link<Object> hitObject;  ///< the collider's object, or the fall-through object
        Vec3 hitPosition;        ///< screen pixels
    };

    void InitRayHitObject(int hitObjectMax);
    void ResetRayHitObject();

    /// False, and nothing is stored, when the record is full.
    bool SetRayHitObject(int fingerID, Link<Object> obj, Vec3 pos);

    /// Throws RangeError outside the capacity.
    RayHitObject GetRayHitObject(int index) const { return At(rayHitObject, index); }
    int GetRayHitObjectCount() const { return m_count; }
    int GetRayHitObjectMax() const { return Count(rayHitObject); }

private:
    std::vector<RayHitObject> rayHitObject;
    int m_count = 0;
};

}  // namespace engine
