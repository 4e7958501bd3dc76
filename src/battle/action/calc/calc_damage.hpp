#pragma once

#include "port/cpp_class.hpp"

namespace kx {

struct BTL_CHARA_INFO;

/// An estimate of the damage of one attacker's action on one defender, made for each estimate and then dropped.
class CCalcDamage : public CppClass {
public:
    /// Both combatants; one target, the first.
    void setCharacter(BTL_CHARA_INFO* attacker, BTL_CHARA_INFO* defender) {
        m_attacker = attacker;
        m_defender = defender;
        m_total = 1;
        m_order_no = 0;
        m_damage = 0;
    }
    /// How many targets the action has and which of them this one is.
    void setCharaOrderNo(int total, int order_no) {
        m_total = total;
        m_order_no = order_no;
    }
    /// The damage, 0 to 9999, and whether it was a critical hit.
    int getFinalDamage(bool& critical);

    BTL_CHARA_INFO* m_attacker = nullptr;
    BTL_CHARA_INFO* m_defender = nullptr;
    int m_total = 1;
    int m_order_no = 0;
    int m_damage = 0;
};

}  // namespace kx
