#pragma once

#include "port/mg_memory.hpp"

namespace kx {

class kxCScene;

/// A party member's extra battle weapon.
class CBtlPCInfo {
public:
    bool LoadBGWeapon(mgCStack& read_stack);
    bool BuildWeapon(kxCScene& scene);
    /// 0 shows the field's weapon, 1 the battle's.
    void ChangeWeapon(int typ);
    /// The coffin shown for a member follows its HP: one while it is 0.
    void SetCoffinState(int hp);
};

}  // namespace kx
