#pragma once

#include "port/cpp_class.hpp"
#include "port/types.hpp"

namespace kx {

class kxCScene;

/// The row in which the monsters of a battle stand, and its layout.
class CPutMonster : public CppClass {
public:
    /// The box of the row: width, height and centre in battlefield coordinates; nothing when the row is empty.
    void GetWHC(kxCScene& scene, float& w, float& h, Vec3& ctr);
};

/// The monster line-up of the running battle.
namespace btl_putmons {

inline CPutMonster& btlPutMons() { return engine::Immortal<CPutMonster>(); }

}  // namespace btl_putmons
}  // namespace kx
