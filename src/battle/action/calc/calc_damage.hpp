#pragma once

#include <array>
#include <cstdint>

#include "port/cpp_class.hpp"

namespace kx {

struct ACTION_DAMAGE;
struct ACTION_DATA;
struct BTL_CHARA_INFO;

/// An estimate of the damage of one attacker's chosen action on one defender, made for each estimate and then
/// dropped. Its draws come from the game's generator unless it is in average mode. Every stage keeps the running damage
/// within 0 to 9999, except the critical hit, which the final clamp brings back.
class CCalcDamage : public CppClass {
public:
    // Mode bits.
    static constexpr int MODE_AVERAGE = 1;  // every draw gives the middle of its range
    static constexpr int MODE_NO_KAISHIN = 2;

    struct DAMAGE_SUBINFO {
        float m_damage = 0.0f;
        int32_t m_state_chng = 0;
    };

    /// Both combatants; one target, the first.
    void setCharacter(BTL_CHARA_INFO* attacker, BTL_CHARA_INFO* defender);
    /// How many targets the action has and which of them this one is (0 the first).
    void setCharaOrderNo(int total, int order_no) {
        m_enemy_all_num = total;
        m_target_order_no = order_no;
    }
    /// The damage, 0 to 9999, and whether it was a critical hit. 0 for a missing combatant; 0 for an action that does
    /// no damage, leaving `critical` untouched.
    int getFinalDamage(bool& critical);
    /// The running damage + 0.5, cut to a whole number.
    int getDamage() const;
    void _damageZero() { m_damage = 0.0f; }
    int GetModeBit() const { return m_modebit; }
    void SetModeBit(int bits) { m_modebit = bits; }

    // The base steps and stages, each on the running damage.
    void setAttackDamage();
    void setAttackNormalDamage();
    void setSpellDamage();
    void setAttackDamageExt();
    void calcDragon();
    void calcMetal();
    void calcWisdom();
    void calcItemEffectAttack();
    void calcEmpowr();
    void calcTameAttack();
    void calcTameAttack2();
    void calcMetalAttack();
    bool calcKaishin();
    void calcItemEffectDefence();
    void calcBreathward();
    void calcGuard();
    void calcSpellDefence();
    void calcTargetPosition();
    void calcItemEffectFixDmg();
    void calcTameDefence();
    void calcSkill();
    bool calcPreCheckNormalDamage();
    /// Caps the damage by the damage record's limit for the defender's side; a limit of 0 is no cap.
    void adjustDamageLimit();

    /// (max - min) × a draw + min; the draw is 0.5 in average mode.
    float _rnd(float min, float max);
    void _mult(float factor);
    void _mult(float min, float max) { _mult(_rnd(min, max)); }
    void _add(float value);
    void _add(float min, float max) { _add(_rnd(min, max)); }
    /// The tension power rate of the combatant's side and level, at least 1.
    static float _getTamePower(const BTL_CHARA_INFO* chara);

    float m_damage = 0.0f;
    BTL_CHARA_INFO* m_pAttack = nullptr;
    BTL_CHARA_INFO* m_pDefence = nullptr;
    int32_t m_enemy_all_num = 1;
    int32_t m_target_order_no = 0;
    std::array<DAMAGE_SUBINFO, 2> m_damage_sub{};
    int32_t m_modebit = 0;

private:
    const ACTION_DATA* Action() const;
    const ACTION_DAMAGE* DamageRecord() const;
    bool HasEffect(uint32_t flag) const;
    int Race() const;
    void Clamp();
};

}  // namespace kx
