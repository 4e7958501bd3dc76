/*
 * Computes the damage of one attacker's current action on one defender by carrying a running
 * value, m_damage, through a fixed chain of steps. setCharacter must come first; getFinalDamage
 * then picks a physical or spell base, applies action, weapon, tension and critical effects, and
 * finally the defender's reductions. The order matters because some steps scale the running value
 * while others replace it outright. Most draws go through _rnd, which uses the game's generator
 * or, in MODE_AVERAGE, the midpoint of the range.
 */
#include "battle/action/calc/calc_damage.hpp"

#include <algorithm>

#include "battle/action/btlitemdata.hpp"
#include "battle/action/calc/btl_calc.hpp"
#include "battle/action/calc/kx_calc_damage.hpp"
#include "battle/ai/action_def.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/ai/kx_monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/monster_param.hpp"
#include "engine/core/numbers.hpp"
#include "port/c_runtime.hpp"

namespace kx {

namespace {

constexpr float kMaxDamage = 9999.0f;
// One step of the game's generator: 32769 × 2^-30, the float nearest 1/32767.
constexpr float kRandStep = 32769.0f / 1073741824.0f;
constexpr float kKaishinRate = 0.015625f;

using namespace ai_param;
using ACT = ACTION_LIST_E;

}  // namespace

// Also resets the target's order number and the enemy count, so a caller that needs other values
// must set them after this call. m_modebit is left as it is.
void CCalcDamage::setCharacter(BTL_CHARA_INFO* attacker, BTL_CHARA_INFO* defender) {
    m_pAttack = attacker;
    m_pDefence = defender;
    m_enemy_all_num = 1;
    m_target_order_no = 0;
    m_damage = 0.0f;
}

const ACTION_DATA* CCalcDamage::Action() const { return m_pAttack ? m_pAttack->ai_params.p_action_data : nullptr; }

const ACTION_DAMAGE* CCalcDamage::DamageRecord() const {
    return m_pAttack ? m_pAttack->ai_params.p_damage_data : nullptr;
}

// False without an attacker or action data, so a step that has passed this test may use m_pAttack
// unchecked. It says nothing about m_pDefence, which getFinalDamage checks before running the
// chain.
bool CCalcDamage::HasEffect(uint32_t flag) const {
    const ACTION_DATA* action = Action();
    return action && (action->effect_flags & flag) != 0;
}

// Gives 0 for a defender without monster data, so every series test then fails and no series bonus
// applies.
int CCalcDamage::Race() const {
    const BTL_MONSTER_PARAM* param = m_pDefence ? m_pDefence->ai_params.p_monster_data : nullptr;
    return param ? (param->series & 0xFF) : 0;
}

void CCalcDamage::Clamp() { m_damage = btl_calc::bcalcLimitDamage0(m_damage); }

int CCalcDamage::getDamage() const { return btl_calc::bcalcDamageFtoI(m_damage); }

float CCalcDamage::_rnd(float min, float max) {
    const float u = (m_modebit & MODE_AVERAGE) ? 0.5f : static_cast<float>(Conversion::rand()) * kRandStep;
    return (max - min) * u + min;
}

// Limiting after every factor makes the order of factors count: 6000 × 2 is cut to 9999, and a
// later 0.5 gives 4999.5, not 6000.
void CCalcDamage::_mult(float factor) {
    m_damage *= factor;
    Clamp();
}

void CCalcDamage::_add(float value) {
    m_damage += value;
    Clamp();
}

// Never below 1.0, so multiplying by it cannot reduce an attack and dividing by it cannot weaken a
// guard.
float CCalcDamage::_getTamePower(const BTL_CHARA_INFO* chara) {
    if (!chara) return 1.0f;
    return std::max(1.0f, kx_calc_damage::get_TamePowerRate(chara->IsSide(), kx_monster_ai::_g_getTameLevel(chara)));
}

// Returns 0 for a missing character or action and for actions whose effect is not damage. Those
// early returns leave `critical` as the caller set it; it is written only when the chain reaches
// calcKaishin.
int CCalcDamage::getFinalDamage(bool& critical) {
    if (!m_pAttack || !m_pDefence) return 0;
    const ACTION_DATA* action = Action();
    if (!action || action->effectType != ACTION_EFFECT_E::DAMAGE) return 0;

    // A damageType below 1 is a physical blow based on power and defence; 1 and above takes its
    // base from the damage record.
    if (action->damageType < 1) {
        setAttackDamage();
    } else {
        setSpellDamage();
    }

    const int race = Race();
    const int id = m_pAttack->ai_params.action_id;
    if (id == ACT::GRAND_CROSS) {
        if (race & SERIES_FLAGS::ZOMBIE) _mult(1.3f);
    } else if (id == ACT::DRAGON_GIRI) {
        calcDragon();
    } else if (id == ACT::METAL_GIRI || id == ACT::HOLY_WATER) {
        calcMetal();
    } else if (id >= ACT::MESSAGE_1 && id <= ACT::MESSAGE_13) {
        _mult(1.25f);
    } else if (id == ACT::MESSAGE_14 || id == ACT::MESSAGE_15) {
        _mult(0.5f);
    } else if (id == ACT::MESSAGE_16) {
        _mult(0.75f);
    } else if (id == ACT::SIPPUDUKI) {
        _mult(0.8f);
    } else if (id == ACT::DEVIL_CRUSH) {
        if (race & SERIES_FLAGS::DEVIL) _mult(1.5f);
    }

    // Runs ahead of the weapon and tension steps because it can restart the value from the actor's
    // wisdom, which would wipe out their work.
    if (action->damageType >= 1) calcWisdom();
    calcItemEffectAttack();
    calcEmpowr();
    calcTameAttack();
    calcTameAttack2();
    calcMetalAttack();
    // Must follow calcMetalAttack, which cuts the value to almost nothing, so that a critical hit
    // can still break through a metal defender. The defender's reductions come later and so weaken
    // criticals too.
    critical = calcKaishin();
    calcItemEffectDefence();
    calcBreathward();
    calcGuard();
    calcSpellDefence();
    calcTargetPosition();
    calcItemEffectFixDmg();
    calcTameDefence();
    Clamp();
    return getDamage();
}

void CCalcDamage::setAttackDamage() {
    setAttackNormalDamage();
    setAttackDamageExt();
}

// Attack 60 against defence 20 gives (60 - 10) × 0.5 = 25, with up to 1.5625 of spread and 1 of
// jitter either way. If that middle value is no more than a sixteenth of the attack, the damage is
// drawn from 0 to that sixteenth; if it is 0 or less, from 0 to 1.
void CCalcDamage::setAttackNormalDamage() {
    m_damage = 0.0f;
    if (!m_pAttack || !m_pDefence) return;
    const float attack = static_cast<float>(kx_monster_ai::_g_getCurrentPower(m_pAttack));
    const float defence = static_cast<float>(kx_monster_ai::_g_getCurrentDefence(m_pDefence));
    const float b = (attack - defence * 0.5f) * 0.5f;
    if (b <= 0.0f) {
        _add(_rnd(0.0f, 1.0f));
    } else if (b <= attack * 0.0625f) {
        _add(_rnd(0.0f, attack * 0.0625f));
    } else {
        const float spread = _rnd(-b * 0.0625f, b * 0.0625f);
        const float jitter = _rnd(-1.0f, 1.0f);
        _add(b + spread + jitter);
    }
}

// Without a damage record the base stays 0. The defender's side picks the bounds here by the same
// test that picks the cap in adjustDamageLimit.
void CCalcDamage::setSpellDamage() {
    m_damage = 0.0f;
    const ACTION_DAMAGE* record = DamageRecord();
    if (!record || !m_pDefence) return;
    if (m_pDefence->IsSide()) {
        _add(_rnd(record->monster_min, record->monster_max));
    } else {
        _add(_rnd(record->player_min, record->player_max));
    }
}

// Some actions replace the physical base with a value from the actor's level, so power and defence
// no longer count for them; others scale the base already drawn. An action not listed keeps it
// unchanged.
void CCalcDamage::setAttackDamageExt() {
    if (!m_pAttack) return;
    const float level = static_cast<float>(kx_monster_ai::_g_getLevel(m_pAttack));
    switch (m_pAttack->ai_params.action_id) {
        case ACT::KAMAITACHI:
            // Level 30 gives 100; the cap of 180 takes over from level 57.
            m_damage = std::min(3.0f * level + 10.0f, 180.0f);
            Clamp();
            _mult(0.85f, 1.15f);
            break;
        case ACT::SHINKUHA:
            // Level 30 gives 90; the cap of 150 is reached at level 60.
            m_damage = std::min(2.0f * level + 30.0f, 150.0f);
            Clamp();
            _mult(0.9f, 1.1f);
            break;
        case ACT::OSSAN_YOBI:
            m_damage = 2.0f * level + 25.0f;
            Clamp();
            _mult(0.9f, 1.1f);
            break;
        case ACT::KYUSYO_DUKI:
        case ACT::SAMIDARE_UCHI:
        case ACT::SAMIDARE_DUKI: _mult(0.5f); break;
        case ACT::BAKURETSUKEN: _mult(1.0f / 3.0f); break;  // the float nearest a third
        case ACT::HAYABUSAGIRI: _mult(0.75f); break;
        case ACT::MOON_SALT:
            // Tripled, then shared by the enemy count plus one: a single enemy takes 1.5 times the
            // base, two take 1.0 and three 0.75 each.
            _mult(3.0f);
            _mult(1.0f / static_cast<float>(m_enemy_all_num + 1));
            break;
        case ACT::SEKEN_DUKI: _mult(2.0f); break;
        case ACT::REPPU_JYUSHINZAN: _mult(1.5f); break;
        case ACT::DRUM_CRUSH: _mult(1.1f); break;
        case ACT::HIP_ATTACK: _mult(1.3f); break;
        case ACT::MIRACLE_MOON: setAttackNormalDamage(); break;
        default: break;
    }
}

void CCalcDamage::calcDragon() {
    if (Race() & SERIES_FLAGS::DRAGON) _mult(1.5f);
}

void CCalcDamage::calcMetal() {
    if (Race() & SERIES_FLAGS::METAL) {
        _mult(1.5f);
        _add(1.0f);
    }
}

// Applies only to attackers of the HEROES group whose action has the wisdom flag; other spells
// keep the value they came with.
void CCalcDamage::calcWisdom() {
    const ACTION_DAMAGE* record = DamageRecord();
    if (!record || !HasEffect(kx_action_data::EFFECT_PARAM_WISDOM) || m_pAttack->group_id != GROUP_ID::HEROES) return;
    // Starts afresh, discarding the drawn spell base and any action factor applied to it.
    m_damage = 0.0f;
    const int w = kx_monster_ai::_g_getCurrentWisdom(m_pAttack);
    float v;
    if (w <= record->wisdom_min) {
        v = record->monster_min;
    } else if (w >= record->wisdom_max) {
        v = record->monster_max;
    } else {
        // Reached only with wisdom strictly between the two bounds, so the divisor is above 0.
        // With bounds 50 to 150 and damage 30 to 80, wisdom 90 gives 40 × 0.5 + 30 = 50.
        const float slope = static_cast<float>(record->monster_max - record->monster_min) /
                            static_cast<float>(record->wisdom_max - record->wisdom_min);
        v = static_cast<float>(w - record->wisdom_min) * slope + static_cast<float>(record->monster_min);
    }
    _add(v);
    const float alpha = record->monster_alpha;
    _add(-alpha, alpha);
}

// Every equipment place is visited and the factors stack: two items with the dragon bonus make
// 2.25 times the damage against a dragon.
void CCalcDamage::calcItemEffectAttack() {
    if (!HasEffect(kx_action_data::EFFECT_WEAPON_C)) return;
    const int race = Race();
    for (int place = 0; place < EQUIP_ITEM_NUM; ++place) {
        const int item = m_pAttack->GetEquipItemNo(place);
        if (item < 1) continue;
        switch (btlitemdata::getItemDamageRyou(item)) {
            case WEPITEM_DMGRYOU_DRAGON:
                if (race & SERIES_FLAGS::DRAGON) _mult(1.5f);
                break;
            case WEPITEM_DMGRYOU_ZONBI:
                if (race & SERIES_FLAGS::ZOMBIE) _mult(1.5f);
                break;
            case WEPITEM_DMGRYOU_RATE75: _mult(0.75f); break;
            case WEPITEM_DMGRYOU_METAL:
                if (race & SERIES_FLAGS::METAL) m_damage = 2.0f;
                break;
            default: break;
        }
    }
}

// Only the first target, order number 0, takes the doubled damage. calcKaishin refuses attackers
// with this status, so the doubling and a critical hit never combine.
void CCalcDamage::calcEmpowr() {
    if (HasEffect(kx_action_data::EFFECT_ACTION_EMPOWR) && m_target_order_no == 0 &&
        (kx_monster_ai::_g_getCurrentStatus(m_pAttack) & BTL_STATUS_EMPOWR) != 0) {
        _mult(2.0f);
    }
}

// The cap is applied even at power 1.0, so a spell above its record's limit is cut here whether or
// not the attacker has tension.
void CCalcDamage::calcTameAttack() {
    _mult(_getTamePower(m_pAttack));
    adjustDamageLimit();
}

// Adds a flat bonus on top of the tension factor: level 23 at tension 3 adds 3 × (4 + 1) = 15.
// Metal defenders are left out, and the cap is applied again because the sum may pass it.
void CCalcDamage::calcTameAttack2() {
    const ACTION_DATA* action = Action();
    if (!action || (action->tameBit & kx_action_data::ACTION_TAMEBIT_DMGCALC) == 0 || !m_pDefence) return;
    if (Race() & SERIES_FLAGS::METAL) return;
    const int tension = kx_monster_ai::_g_getTameLevel(m_pAttack);
    if (tension == 0) return;
    _add(btl_calc::bcalcActorTameAdd(tension, kx_monster_ai::_g_getLevel(m_pAttack)));
    adjustDamageLimit();
}

// Throws away everything computed so far against a metal defender. A physical blow gets a draw
// from 0 to 1, which rounds to 0 or 1, and a spell gets 0.
void CCalcDamage::calcMetalAttack() {
    if (!m_pDefence || !m_pDefence->ai_params.p_monster_data || (Race() & SERIES_FLAGS::METAL) == 0) return;
    const ACTION_DATA* action = Action();
    m_damage = (action && action->damageType < 1) ? _rnd(0.0f, 1.0f) : 0.0f;
}

// Each test rules the critical out before anything is drawn: the mode bit, the action's flag, the
// empowered status, a whip or boomerang with extended range, any target after the first, and
// attackers outside the HEROES group.
bool CCalcDamage::calcKaishin() {
    if (m_modebit & MODE_NO_KAISHIN) return false;
    if (!HasEffect(kx_action_data::EFFECT_ACTION_CRITICAL_HIT)) return false;
    if (kx_monster_ai::_g_getCurrentStatus(m_pAttack) & BTL_STATUS_EMPOWR) return false;
    const int id = m_pAttack->ai_params.action_id;
    if ((id == ACT::ATTACK_WHIP || id == ACT::ATTACK_BOOMERANG) && m_pAttack->IsExtendedRangeOfAttack(false)) {
        return false;
    }
    if (m_target_order_no != 0 || m_pAttack->group_id != GROUP_ID::HEROES) return false;
    float rate = kKaishinRate;
    for (int place = 0; place < EQUIP_ITEM_NUM; ++place) {
        const int item = m_pAttack->GetEquipItemNo(place);
        if (item < 0) continue;
        const float up = btlitemdata::getItemKaishinRateUp(item);
        // Items can only raise the chance, and their factors multiply: one item with 2.0 turns 1
        // in 64 into 1 in 32.
        if (up > 1.0f) rate *= up;
    }
    if (kx_monster_ai::AIRandF(1.0f, 0.0f) > rate) return false;
    const float attack = static_cast<float>(kx_monster_ai::_g_getCurrentPower(m_pAttack));
    const float blow = _rnd(0.95f, 1.05f) * attack;
    // The blow comes from power alone, ignoring defence. At power 100 it is 95 to 105, which beats
    // a normal 40 (48 after the factor), while a boosted 90 gives 108 and wins. The value is not
    // limited here; later steps do that.
    m_damage = std::max(blow, m_damage * 1.2f);
    return true;
}

void CCalcDamage::calcItemEffectDefence() {
    const ACTION_DATA* action = Action();
    if (!action || action->magicSort == 0) return;
    // Each kind of magic owns one bit of the item's mask, so magicSort 3 tests bit value 8.
    // Masking with 31 keeps the shift within the 32-bit width.
    const uint32_t kind_bit = uint32_t{1} << (action->magicSort & 31);
    for (int place = 0; place < EQUIP_ITEM_NUM; ++place) {
        const int item = m_pDefence->GetEquipItemNo(place);
        if (item < 0) continue;
        ITEM_DMGHOSEI_INFO hosei;
        if (!btlitemdata::getItemDamageHosei(item, hosei) || (hosei.bit & kind_bit) == 0) continue;
        // Items act in order of their place, and that order shows: 100 halved and then reduced by
        // 10 gives 40, the other way round 45.
        if (hosei.type == WEPITEM_HOSEITYPE_DMGMUL) {
            m_damage *= hosei.value_f;
        } else if (hosei.type == WEPITEM_HOSEITYPE_DMGSUB) {
            m_damage -= static_cast<float>(hosei.value_i);
        }
        Clamp();
    }
}

void CCalcDamage::calcBreathward() {
    if (HasEffect(kx_action_data::EFFECT_ACTION_BREATHWARD) &&
        (kx_monster_ai::_g_getCurrentStatus(m_pDefence) & BTL_STATUS_BREATHWARD) != 0) {
        _mult(0.5f);
    }
}

// The defender's tension strengthens the guard: at power 1.0 the three guards let through a half,
// a fifth and a tenth, and at 1.5 the first lets through a third.
void CCalcDamage::calcGuard() {
    if (!HasEffect(kx_action_data::EFFECT_ACTION_GUARD)) return;
    // Only the three plain guards: the guarding attack is left to the action analysis.
    const float p = _getTamePower(m_pDefence);
    switch (m_pDefence->ai_params.action_id) {
        case ACT::GUARD: _mult(1.0f / (2.0f * p)); break;
        case ACT::GUARD_2: _mult(1.0f / (5.0f * p)); break;
        case ACT::GUARD_3: _mult(1.0f / (10.0f * p)); break;
        default: break;
    }
}

void CCalcDamage::calcSpellDefence() {
    const ACTION_DATA* action = Action();
    if (!action || action->magicSort == 0) return;
    int type = action->magicType;
    const int grade = m_pDefence->GetSpellDefence(action->magicSort);
    // The barrier moves the type one step only: E_ANALOG becomes D_ANALOG, or D_ANALOG becomes
    // G_ANALOG. Two independent tests would carry E_ANALOG through both steps.
    if (kx_monster_ai::_g_getCurrentStatus(m_pDefence) & BTL_STATUS_MAGICBARRIER) {
        if (type == MAGIC_TYPE::E_ANALOG) {
            type = MAGIC_TYPE::D_ANALOG;
        } else if (type == MAGIC_TYPE::D_ANALOG) {
            type = MAGIC_TYPE::G_ANALOG;
        }
    }
    // The effectiveness is a percentage, so 50 halves the damage and 0 cancels it.
    _mult(static_cast<float>(btl_chrinfo::get_spell_effective(type, grade)) * 0.01f);
}

void CCalcDamage::calcTargetPosition() {
    if (HasEffect(kx_action_data::EFFECT_WEAPON_B) && m_pAttack->IsExtendedRangeOfAttack(false)) {
        _mult(kx_calc_damage::get_MutiBActionDamageRate(m_target_order_no));
    }
}

// A fixed amount replaces the running value, including the guard and resistance reductions before
// it; calcTameDefence still acts on it. With several such items the last place wins, and an amount
// below 1 changes nothing.
void CCalcDamage::calcItemEffectFixDmg() {
    if (!HasEffect(kx_action_data::EFFECT_WEAPON_D)) return;
    for (int place = 0; place < EQUIP_ITEM_NUM; ++place) {
        const int item = m_pAttack->GetEquipItemNo(place);
        if (item < 0) continue;
        const int fixed = btlitemdata::getItemDamageFix(item);
        if (fixed >= 1) m_damage = std::min(static_cast<float>(fixed), kMaxDamage);
    }
}

// From tension level 4 the defender takes 0.7 of the damage; the rate worked out from both
// characters then applies on top.
void CCalcDamage::calcTameDefence() {
    if (kx_monster_ai::_g_getTameLevel(m_pDefence) >= 4) _mult(0.7f);
    _mult(kx_calc_damage::calcTameDefenceRate(m_pAttack, m_pDefence));
}

// Half a point of damage for each skill point, so 5 points add 2.5; zero or fewer add nothing.
void CCalcDamage::calcSkill() {
    if (!m_pAttack) return;
    const int points = m_pAttack->GetSkillPoint();
    if (points >= 1) _add(static_cast<float>(points) * 0.5f);
}

bool CCalcDamage::calcPreCheckNormalDamage() {
    if (!m_pAttack) return false;
    switch (m_pAttack->ai_params.action_id) {
        case ACT::SOUTENMAZAN:
            // The draw is made only when the grade is 3. Being under 0.1 in a range of 0.8 is
            // about one chance in eight; in MODE_AVERAGE the draw is 0.4, so this never succeeds.
            return m_pDefence && m_pDefence->GetSpellDefence(MAGIC_SORT::DOOM) == 3 && _rnd(0.0f, 0.8f) < 0.1f;
        case ACT::KYUSYO_DUKI: return kx_calc_damage::g_isEffectiveSpell(m_pAttack, m_pDefence);
        default: return false;
    }
}

// Only a spell-type action with a record and a defender takes the record's limit for that side;
// physical damage keeps the general 9999.
void CCalcDamage::adjustDamageLimit() {
    float limit = kMaxDamage;
    const ACTION_DATA* action = Action();
    const ACTION_DAMAGE* record = DamageRecord();
    if (action && action->damageType >= 1 && m_pDefence && record) {
        limit = m_pDefence->IsSide() ? record->monster_limit : record->player_limit;
    }
    // A limit of 0 means no cap, as everywhere else in the damage rules.
    if (limit > 0.0f && m_damage > limit) m_damage = limit;
}

}  // namespace kx
