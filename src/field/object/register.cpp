#include "field/object/register.hpp"

#include "engine/scene/class.hpp"
#include "field/object/collision/collision_attr.hpp"
#include "field/object/gimmick/compliance.hpp"

namespace kx {

void RegisterFieldObjects() {
    engine::RegisterClass<CollisionAttr>("CollisionAttr");
    engine::RegisterClass<Compliance>("Compliance");
    engine::RegisterClass<Compliance2>("Compliance2");
}

}  // namespace kx
