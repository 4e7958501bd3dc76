#pragma once

#include "port/byte_ptr.hpp"
#include "port/mg_memory.hpp"

namespace kx {

class kxCScene;

/// A party member's battle extras: its battle weapon, its extra weapon, its coffin and its blade's memory.
class CBtlPCInfo {
public:
    /// Memory units of an extra weapon.
    static constexpr int kWeaponMemory = 9216;

    void Initialize();
    bool LoadBGWeapon(mgCStack& read_stack);
    bool BuildWeapon(kxCScene& scene);
    /// 0 shows the field's weapon, 1 the battle's.
    void ChangeWeapon(int typ);
    void SetWeaponDrawFlag(bool draw);
    void StepWeapon(kxCScene& scene, float rate);
    void DrawWeapon(kxCScene& scene, float alpha);
    /// The coffin shown for a member follows its HP: one while it is 0.
    void SetCoffinState(int hp);
    /// 0 while the member lies dead.
    int GetCoffinState() const { return m_coffin_state; }
    /// The member's skin was deleted and must be loaded again.
    bool GetDelSkinFlag() const { return m_del_skin; }
    void SetDelSkinFlag(bool flag) { m_del_skin = flag; }
    /// The memory of the member's blade trail, lent by the battle.
    mgCStack& GetBladeStack() { return m_blade_stack; }
    /// Reserves the memory of the member's extra weapon from `stack`.
    void SecureWeaponMemory(mgCStack& stack) { m_weapon_memory = stack.Alloc(kWeaponMemory); }
    const BytePtr& WeaponMemory() const { return m_weapon_memory; }

private:
    int m_coffin_state = 1;
    bool m_del_skin = false;
    mgCStack m_blade_stack;
    BytePtr m_weapon_memory;
};

/// The extra parts that a party member's model carries in battle.
class CBtlPCParts {
public:
    void Step(kxCScene& scene, float rate);
    void Draw(kxCScene& scene);
    void SetCharaAlphaPCParts(float alpha);
};

}  // namespace kx
