/*
 * Decides whether spells and skills aimed at combatants have a worthwhile target and, if so, picks
 * one combatant, a group or the side. A typical check erases the marks of those who are dead or
 * would gain nothing, then hands over to MarkedOne, MarkedGroup or MarkedSide, which reject when
 * no mark is left. Marks add up across steps: a check that calls another passes on its narrowed
 * set, and one that needs a new start calls _markAllChar. The erase steps work on the side given
 * by the actor's direction, so checks that look at the other side change it for a while.
 */
#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/present/build_monster.hpp"

// The second checks of spells and skills aimed at combatants: reflection, statuses, health, parameters and
// tension. A `forK` check is the stricter of a pair: it runs a guard (most often the reflection check, whose
// chooser draws a random number) and then, when the guard accepts, the `forN` check on the marks that remain.

namespace kx {

using namespace ai_param;
using namespace kx_monster_ai;

namespace {

/// The whole of a group or side that may still be chosen when fewer than a third of its members reflect spells.
bool FewReflect(int after, int before) { return 3 * after > 2 * before; }

/// A unit list of the model-memory check holds this many places.
constexpr int kMemoryListPlaces = 12;

// The statuses treated alike as impaired sight: having one of them makes a further blinding
// pointless and keeps the actor from a plain attack in the strict check.
constexpr int64_t kBlinding = BTL_STATUS_MIRAGE | BTL_STATUS_CLOUD_DUST | BTL_STATUS_GLARE;
// The statuses that make _2ndchk_itetsukuhadou_forNK worthwhile; a target that has one of them
// keeps its mark.
constexpr int64_t kStrengthening =
    BTL_STATUS_IRONHIDE | BTL_STATUS_EMPOWR | BTL_STATUS_BREATHWARD | BTL_STATUS_SPELLMIRROR | BTL_STATUS_ACCUMULATE |
    BTL_STATUS_DRAGORAM | BTL_STATUS_MIMICRY | BTL_STATUS_MAGICBARRIER | BTL_STATUS_FIRESHIELD | BTL_STATUS_ICESHIELD;
// Pins the combined bits, so that a flag added, dropped or renumbered stops the build instead of
// quietly changing the check.
static_assert(kStrengthening == 0x0C131E04);

int Hp(const BTL_CHARA_INFO* c) { return _g_getCurrentHP(c); }
int MaxHp(const BTL_CHARA_INFO* c) { return _g_getMaxHP(c); }

}  // namespace

// ---- Shared steps ----

int CMonsterAI::RejectOr(int accept, void (CMonsterAI::*chooser)()) {
    // The condition is worked out before the call, and the chooser runs only on acceptance, so a
    // rejection here writes no new target.
    if (!accept) return 0;
    (this->*chooser)();
    return 1;
}

int CMonsterAI::MarkedOne() { return RejectOr(_getTargetCharCount(MARK) >= 1, &CMonsterAI::_chooseRandomChar); }
// Counts marked groups and not combatants, since the chooser draws among groups.
int CMonsterAI::MarkedGroup() { return RejectOr(_getTargetGroupCount(MARK) >= 1, &CMonsterAI::_chooseRandomGroup); }
int CMonsterAI::MarkedSide() { return RejectOr(_getTargetCharCount(MARK) >= 1, &CMonsterAI::_chooseSide); }

// ---- Plain target choice ----

int CMonsterAI::_2ndchk_nocheck() {
    // Accepts without judging the use of the action, and only aims it. Without an actor there is
    // nothing to aim and the answer is still 1.
    if (!m_pOwn) return 1;
    const TARGET_DIR direction = m_pOwn->ai_params.direction;
    const TARGET_RANGE range = m_pOwn->ai_params.range;
    // For these directions the range plays no part: the aim is handled by _2ndchk_jibun_1.
    if (direction == TARGET_DIR::NONE || direction == TARGET_DIR::ME || direction == TARGET_DIR::BOTH) {
        return _2ndchk_jibun_1();
    }
    // Single and group aims erase the dead before drawing, while an aim at the side needs no draw.
    // Acceptance does not depend on how many marks are left.
    switch (range) {
        case TARGET_RANGE::ONE:
            _eraseDeadTargetSide();
            _chooseRandomChar();
            return 1;
        case TARGET_RANGE::GROUP:
        case TARGET_RANGE::GROUP_OMIT_SELF:
            _eraseDeadTargetSide();
            _chooseRandomGroup();
            return 1;
        case TARGET_RANGE::ALL:
        case TARGET_RANGE::ALL_OMIT_SELF: _chooseSide(); return 1;
        default: return _2ndchk_jibun_1();
    }
}

// This check and the four after it have slots of their own in the table but need no condition, so
// they share the plain aim.
int CMonsterAI::_2ndchk_sp_param_henka_forNK() { return _2ndchk_nocheck(); }
int CMonsterAI::_2ndchk_wildmagic_no_side() { return _2ndchk_nocheck(); }
int CMonsterAI::_2ndchk_wildmagic_both_side() { return _2ndchk_nocheck(); }
int CMonsterAI::_2ndchk_wildmagic_my_side() { return _2ndchk_nocheck(); }
int CMonsterAI::_2ndchk_wildmagic_enemy_side() { return _2ndchk_nocheck(); }
// Rejects in every case, which makes its slot one that is never selected.
int CMonsterAI::_2ndchk_not_select() { return 0; }

// Draws among the living other than the actor and accepts without counting the marks.
int CMonsterAI::_2ndchk_life_mikata_1_tanin_yuusen() {
    _eraseDeadTargetSide();
    _eraseMyself();
    _chooseRandomChar();
    return 1;
}

int CMonsterAI::_2ndchk_relife_forB() {
    _eraseTargetSide();
    _eraseMyself();
    _chooseRandomChar();
    return 1;
}

// ---- Reflection ----

int CMonsterAI::_2ndchk_spellmirrorkei_1() {
    // Serves most strict single-target checks as their guard. The target it draws is provisional:
    // the caller filters further and draws again from what is left.
    _eraseDeadTargetSide();
    _eraseStatusOn(BTL_STATUS_SPELLMIRROR);
    return MarkedOne();
}

// The group form of the guard. It drops a group as a whole when too many of its members reflect,
// because a group spell would hit them along with the others.
int CMonsterAI::_2ndchk_spellmirrorkei_group() {
    _eraseDeadTargetSide();
    _eraseStatusOn(BTL_STATUS_SPELLMIRROR);
    for (int group = 0; group < static_cast<int>(m_cChar.size()); ++group) {
        const auto g = static_cast<size_t>(group);
        // Compares the marks left in the group with its living. With 4 living and 1 reflecting, 9
        // > 8 keeps the group; with 3 living and 1 reflecting, 6 > 6 fails and the group goes. An
        // empty group gives 0 > 0 and is erased too.
        if (!FewReflect(m_cChar[g], m_cCharAlive[g])) _eraseGroup(group);
    }
    return MarkedGroup();
}

int CMonsterAI::_2ndchk_spellmirrorkei_zentai() {
    _eraseDeadTargetSide();
    // Has to be taken between the two erase steps: after the dead are gone and before the
    // reflecting are. It counts marks, so a caller that has already narrowed them has the share
    // measured among those left.
    const int before = _getTargetCharCount(MARK);
    _eraseStatusOn(BTL_STATUS_SPELLMIRROR);
    const int after = _getTargetCharCount(MARK);
    return RejectOr(FewReflect(after, before), &CMonsterAI::_chooseSide);
}

// Casting it again while it still holds would be wasted, so an actor that already reflects
// rejects.
int CMonsterAI::_2ndchk_spellmirror_forN() {
    if (!m_pOwn || (_g_getCurrentStatus(m_pOwn) & BTL_STATUS_SPELLMIRROR)) return 0;
    return _2ndchk_jibun_1();
}

int CMonsterAI::_2ndchk_spellmirror_forK() {
    if (!m_pOwn) return 0;
    // Worth it while an enemy can still cast. The direction stays at ME afterwards, whatever it was.
    m_pOwn->ai_params.direction = TARGET_DIR::ENEMY;
    // With the direction at ENEMY, these steps leave the enemies that live, are not silenced and
    // have MP.
    _eraseDeadTargetSide();
    _eraseStatusOn(BTL_STATUS_HUSH);
    _eraseMPZero();
    const int casters = _getTargetCharCount(MARK);
    m_pOwn->ai_params.direction = TARGET_DIR::ME;
    if (casters < 1) return 0;
    return _2ndchk_spellmirror_forN();
}

// ---- Self-destruction and HP of the actor ----

int CMonsterAI::_2ndchk_selfblast_forN() {
    // A third of full HP or less; the strict variant below already accepts at half. The test for
    // the actor comes first, so a missing one rejects before its HP is read.
    return RejectOr(m_pOwn && 3 * Hp(m_pOwn) <= MaxHp(m_pOwn), &CMonsterAI::_chooseSide);
}

int CMonsterAI::_2ndchk_selfblast_forK() {
    return RejectOr(m_pOwn && 2 * Hp(m_pOwn) <= MaxHp(m_pOwn), &CMonsterAI::_chooseSide);
}

// Strictly below half, unlike the strict variant above: with 50 of 100 HP that one accepts and
// this one rejects.
int CMonsterAI::_2ndchk_syoubakuhatu_forNK() {
    return RejectOr(m_pOwn && 2 * Hp(m_pOwn) < MaxHp(m_pOwn), &CMonsterAI::_chooseSide);
}

// Also the fallback of the checks that prefer to heal others, so it tests the actor's HP itself:
// 49 of 100 passes, 50 does not.
int CMonsterAI::_2ndchk_selfmend_forNK() {
    if (!m_pOwn || 2 * Hp(m_pOwn) >= MaxHp(m_pOwn)) return 0;
    return _2ndchk_jibun_1();
}

// Strictly below a third: 29 of 90 HP gives 87 and passes, 30 gives 90 and is rejected.
int CMonsterAI::_2ndchk_meisou_forNK() {
    if (!m_pOwn || 3 * Hp(m_pOwn) >= MaxHp(m_pOwn)) return 0;
    return _2ndchk_jibun_1();
}

// Waits until the actor's MP is used up completely; a single point left rejects.
int CMonsterAI::_2ndchk_mpfull_forNK() {
    if (!m_pOwn || _g_getCurrentMP(m_pOwn) > 0) return 0;
    return _2ndchk_jibun_1();
}

// Accepts at tension levels up to 2, while _2ndchk_tame_B_forNK goes one step further and accepts
// at 3.
int CMonsterAI::_2ndchk_tame_A_forNK() {
    if (!m_pOwn || _g_getTameLevel(m_pOwn) > 2) return 0;
    return _2ndchk_jibun_1();
}

int CMonsterAI::_2ndchk_tumbler_forNK() { return _2ndchk_tame_A_forNK(); }

int CMonsterAI::_2ndchk_tame_B_forNK() {
    if (!m_pOwn || _g_getTameLevel(m_pOwn) > 3) return 0;
    return _2ndchk_jibun_1();
}

// Rejects once defence has reached the actor's limit, where a further raise would do nothing.
// _2ndchk_tasukara_forN falls back on it.
int CMonsterAI::_2ndchk_selfharden_forNK() {
    if (!m_pOwn || _g_getCurrentDefence(m_pOwn) >= m_pOwn->GetDefenceLimit()) return 0;
    return _2ndchk_jibun_1();
}

// ---- Status spells on groups ----

int CMonsterAI::_2ndchk_lull_forN() {
    _eraseDeadTargetSide();
    _eraseStatusOn(BTL_STATUS_SLEEP);
    return MarkedGroup();
}

// The guard removes groups with too much reflection, then the plain check removes the sleeping
// from what is left. If the second step leaves nobody, the action is rejected although the guard
// accepted.
int CMonsterAI::_2ndchk_lull_forK() { return _2ndchk_spellmirrorkei_group() ? _2ndchk_lull_forN() : 0; }

int CMonsterAI::_2ndchk_mirage_forNK() {
    _eraseDeadTargetSide();
    _eraseStatusOn(kBlinding);
    return MarkedGroup();
}

int CMonsterAI::_2ndchk_hush_forN() {
    _eraseDeadTargetSide();
    _eraseStatusOn(BTL_STATUS_HUSH);
    return MarkedGroup();
}

// Does its own filtering in one pass, without the group guard: a reflecting member loses its own
// mark, but its group stays while another member can still be silenced. _2ndchk_magicbarrier_forN
// uses it to find out whether the enemies have a caster.
int CMonsterAI::_2ndchk_hush_forK() {
    _eraseDeadTargetSide();
    _eraseStatusOn(BTL_STATUS_HUSH);
    _eraseStatusOn(BTL_STATUS_SPELLMIRROR);
    _eraseMPZero();
    return MarkedGroup();
}

int CMonsterAI::_2ndchk_addle_forP_forN() {
    _eraseDeadTargetSide();
    _eraseStatusOn(BTL_STATUS_CONFUSE);
    return MarkedGroup();
}

int CMonsterAI::_2ndchk_addle_forP_forK() { return _2ndchk_spellmirrorkei_group() ? _2ndchk_addle_forP_forN() : 0; }

int CMonsterAI::_2ndchk_softenall_forN() {
    _eraseDeadTargetSide();
    _eraseDefenceZero();
    return MarkedGroup();
}

int CMonsterAI::_2ndchk_softenall_forK() {
    if (!_2ndchk_spellmirrorkei_group()) return 0;
    // An extra condition of the strict variant, set between guard and plain check so that the
    // final draw already respects it.
    _eraseSoftenMax();
    return _2ndchk_softenall_forN();
}

int CMonsterAI::_2ndchk_hardenall_forNK() {
    _eraseDeadTargetSide();
    _eraseDefenceMax();
    return MarkedGroup();
}

int CMonsterAI::_2ndchk_hastening_forNK() {
    _eraseDeadTargetSide();
    _eraseAgilityMax();
    return MarkedGroup();
}

int CMonsterAI::_2ndchk_slacken_forN() {
    _eraseDeadTargetSide();
    _eraseAgilityZero();
    return MarkedGroup();
}

int CMonsterAI::_2ndchk_slacken_forK() { return _2ndchk_spellmirrorkei_group() ? _2ndchk_slacken_forN() : 0; }

int CMonsterAI::_2ndchk_odorifuuji_forNK() {
    // Tested before any mark is touched. Without this flag on the actor the dance is not
    // considered at all, however many targets there are.
    if (!m_pOwn || !(m_pOwn->ai_params.battleFlags & BATTLE_FLAGS_GOT_ODORIFUUJI)) return 0;
    _eraseDeadTargetSide();
    _eraseStatusOn(BTL_STATUS_ODORIFUUJI);
    _eraseStatusOn(BTL_STATUS_TREMBLE);
    return MarkedGroup();
}

// Behind the group guard it is the same check as the dance, so it depends on the same flag of the
// actor.
int CMonsterAI::_2ndchk_tremble_forNK() { return _2ndchk_spellmirrorkei_group() ? _2ndchk_odorifuuji_forNK() : 0; }

int CMonsterAI::_2ndchk_dokunoiki_forNK() {
    _eraseDeadTargetSide();
    // Either form of poison rules a target out, as the two bits are tested as one mask.
    _eraseStatusOn(BTL_STATUS_POISON_HIGH | BTL_STATUS_POISON);
    return MarkedGroup();
}

int CMonsterAI::_2ndchk_yaketsukuiki_forNK() {
    _eraseDeadTargetSide();
    _eraseStatusOn(BTL_STATUS_PARALYSIS);
    return MarkedGroup();
}

int CMonsterAI::_2ndchk_bukimi_hikari_forNK() {
    _eraseDeadTargetSide();
    _eraseStatusOn(BTL_STATUS_BUKIMI_HIKARI);
    // The gate counts marked combatants, although the choice that follows is one of a group.
    return RejectOr(_getTargetCharCount(MARK) >= 1, &CMonsterAI::_chooseRandomGroup);
}

int CMonsterAI::_2ndchk_cold_smile_forNK() {
    _eraseDeadTargetSide();
    _eraseStatusOn(BTL_STATUS_ACCUMULATE);
    return RejectOr(_getTargetCharCount(MARK) >= 1, &CMonsterAI::_chooseRandomGroup);
}

// The guard draws a single target, but the final choice is a group, drawn after those who already
// have the status are erased.
int CMonsterAI::_2ndchk_devine_spell_forNK() {
    if (!_2ndchk_spellmirrorkei_1()) return 0;
    _eraseStatusOn(BTL_STATUS_DIVINE_SPELL);
    return RejectOr(_getTargetCharCount(MARK) >= 1, &CMonsterAI::_chooseRandomGroup);
}

// ---- Status spells on one ----

int CMonsterAI::_2ndchk_addle_forM_forN() {
    _eraseDeadTargetSide();
    _eraseStatusOn(BTL_STATUS_CONFUSE);
    return MarkedOne();
}

int CMonsterAI::_2ndchk_addle_forM_forK() { return _2ndchk_spellmirrorkei_1() ? _2ndchk_addle_forM_forN() : 0; }
int CMonsterAI::_2ndchk_maxaddle_forN() { return _2ndchk_addle_forM_forN(); }
int CMonsterAI::_2ndchk_maxaddle_forK() { return _2ndchk_spellmirrorkei_1() ? _2ndchk_addle_forM_forN() : 0; }

int CMonsterAI::_2ndchk_siphon_forN() {
    _eraseDeadTargetSide();
    _eraseMPZero();
    return MarkedOne();
}

// Reflection is ruled out first, then the targets without MP, from whom there is nothing to draw
// off.
int CMonsterAI::_2ndchk_siphon_forK() { return _2ndchk_spellmirrorkei_1() ? _2ndchk_siphon_forN() : 0; }

int CMonsterAI::_2ndchk_soften_forN() {
    _eraseDeadTargetSide();
    _eraseDefenceZero();
    return MarkedOne();
}

int CMonsterAI::_2ndchk_soften_forK() {
    if (!_2ndchk_spellmirrorkei_1()) return 0;
    // Comes after the guard and before the plain check, which in turn erases targets whose defence
    // is already at zero.
    _eraseSoftenMax();
    return _2ndchk_soften_forN();
}

int CMonsterAI::_2ndchk_harden_forN() {
    _eraseDeadTargetSide();
    _eraseDefenceMax();
    return MarkedOne();
}

int CMonsterAI::_2ndchk_harden_forK() { return _2ndchk_spellmirrorkei_1() ? _2ndchk_harden_forN() : 0; }

// Prefers an ally whose defence can still rise. If nobody but the actor is left, it turns to the
// actor, whose own limit is then tested by _2ndchk_selfharden_forNK.
int CMonsterAI::_2ndchk_tasukara_forN() {
    _eraseDeadTargetSide();
    _eraseDefenceMax();
    _eraseMyself();
    if (_getTargetCharCount(MARK) < 1) return _2ndchk_selfharden_forNK();
    _chooseRandomChar();
    return 1;
}

int CMonsterAI::_2ndchk_tasukara_forK() { return _2ndchk_spellmirrorkei_1() ? _2ndchk_tasukara_forN() : 0; }

int CMonsterAI::_2ndchk_empowr_forN() {
    _eraseDeadTargetSide();
    _eraseStatusOn(BTL_STATUS_EMPOWR);
    return MarkedOne();
}

int CMonsterAI::_2ndchk_empowr_forK() { return _2ndchk_spellmirrorkei_1() ? _2ndchk_empowr_forN() : 0; }

int CMonsterAI::_2ndchk_mimicry_forN() {
    _eraseDeadTargetSide();
    return MarkedOne();
}

// Beyond ruling out reflection, it passes over targets for which _eraseStillMimicry drops the
// mark; the plain variant takes any living one.
int CMonsterAI::_2ndchk_mimicry_forK() {
    if (!_2ndchk_spellmirrorkei_1()) return 0;
    _eraseDeadTargetSide();
    _eraseStillMimicry();
    return MarkedOne();
}

int CMonsterAI::_2ndchk_100sleep_forNK() {
    _eraseDeadTargetSide();
    _eraseStatusOn(BTL_STATUS_SLEEP);
    return MarkedOne();
}

// Takes any living combatant of the target side except the actor, and rejects when the actor is
// the only one. Two further checks share it.
int CMonsterAI::_2ndchk_konran_forP() {
    _eraseDeadTargetSide();
    _eraseMyself();
    return MarkedOne();
}

int CMonsterAI::_2ndchk_konran_forM() { return _2ndchk_konran_forP(); }
int CMonsterAI::_2ndchk_migawari_forN() { return _2ndchk_konran_forP(); }

int CMonsterAI::_2ndchk_migawari_forK() {
    _eraseDeadTargetSide();
    _eraseMyself();
    // Leaves those below a third of their full HP, so protection goes to allies in real need. The
    // plain variant has no such condition.
    _eraseHP_GE_percent_of_max(1, 3);
    return MarkedOne();
}

// An actor whose own sight is impaired rejects the attack before any mark changes; otherwise
// targets with high defence are passed over.
int CMonsterAI::_2ndchk_attack_forK() {
    if (!m_pOwn || (_g_getCurrentStatus(m_pOwn) & kBlinding)) return 0;
    _eraseDeadTargetSide();
    _eraseDefenceHigh();
    return MarkedOne();
}

int CMonsterAI::_2ndchk_tensi_utagoe_forNK() {
    // The reverse of the usual first step: the living are erased, so the draw is among the fallen.
    _eraseAliveTargetSide();
    return MarkedOne();
}

int CMonsterAI::_2ndchk_miburui_forNK() {
    _eraseDeadTargetSide();
    // This check and the three that follow differ only in the substatus under SKIPTURN, which
    // keeps the action from being spent on a target already held by the same effect.
    _eraseSubstatusOn(ACTION_STATUS_E::SKIPTURN, ACTION_SUBSTATUS_E::MIBURUI);
    return MarkedOne();
}

int CMonsterAI::_2ndchk_kubiwa_forNK() {
    _eraseDeadTargetSide();
    _eraseSubstatusOn(ACTION_STATUS_E::SKIPTURN, ACTION_SUBSTATUS_E::KUBIWA);
    return MarkedOne();
}

int CMonsterAI::_2ndchk_noroi_forNK() {
    _eraseDeadTargetSide();
    _eraseSubstatusOn(ACTION_STATUS_E::SKIPTURN, ACTION_SUBSTATUS_E::NOROI);
    return MarkedOne();
}

int CMonsterAI::_2ndchk_ibara_sibari_forNK() {
    _eraseDeadTargetSide();
    _eraseSubstatusOn(ACTION_STATUS_E::SKIPTURN, ACTION_SUBSTATUS_E::IBARA);
    return MarkedOne();
}

// ---- Status spells on the side ----

int CMonsterAI::_2ndchk_breathward_forNK() {
    // The actor's flag is the trigger here and in the two shield checks after it, each with a flag
    // of its own. After that, one living ally without the protection is enough to cover the whole
    // side.
    if (!m_pOwn || !(m_pOwn->ai_params.battleFlags & BATTLE_FLAGS_GOT_BREATHWARD)) return 0;
    _eraseDeadTargetSide();
    _eraseStatusOn(BTL_STATUS_BREATHWARD);
    return MarkedSide();
}

int CMonsterAI::_2ndchk_iceshield_forNK() {
    if (!m_pOwn || !(m_pOwn->ai_params.battleFlags & BATTLE_FLAGS_GOT_ICE_BREATH)) return 0;
    _eraseDeadTargetSide();
    _eraseStatusOn(BTL_STATUS_ICESHIELD);
    return MarkedSide();
}

int CMonsterAI::_2ndchk_fireshield_forNK() {
    if (!m_pOwn || !(m_pOwn->ai_params.battleFlags & BATTLE_FLAGS_GOT_FIRE_BREATH)) return 0;
    _eraseDeadTargetSide();
    _eraseStatusOn(BTL_STATUS_FIRESHIELD);
    return MarkedSide();
}

int CMonsterAI::_2ndchk_miwaku_eye_forNK() {
    _eraseDeadTargetSide();
    _eraseStatusOn(BTL_STATUS_CONFUSE);
    return MarkedSide();
}

int CMonsterAI::_2ndchk_hitsuji_uta_forNK() {
    _eraseDeadTargetSide();
    _eraseStatusOn(BTL_STATUS_SLEEP);
    return MarkedSide();
}

int CMonsterAI::_2ndchk_hiniku_warai_forNK() {
    _eraseDeadTargetSide();
    // Someone on the side must have tension to lose; a side where it is at zero throughout is not
    // worth the action.
    _eraseTameLevelZero();
    return MarkedSide();
}

int CMonsterAI::_2ndchk_tp_sage_pose_forNK() { return _2ndchk_hiniku_warai_forNK(); }

int CMonsterAI::_2ndchk_tp_sage_dance_forNK() {
    _eraseDeadTargetSide();
    _eraseTameLevelZero();
    // The dance also needs an actor free to dance. A missing actor counts as sealed, which keeps
    // GetState from being called on null.
    const bool dancing_sealed = !m_pOwn || (m_pOwn->GetState() & (BTL_STATUS_ODORIFUUJI | BTL_STATUS_TREMBLE));
    return RejectOr(!dancing_sealed && _getTargetCharCount(MARK) >= 1, &CMonsterAI::_chooseSide);
}

int CMonsterAI::_2ndchk_moeru_story_forNK() {
    _eraseDeadTargetSide();
    const int before = _getTargetCharCount(MARK);
    _eraseTameLevelMax();
    // Equal counts mean that the filter found nobody at the highest tension. With four living and
    // one of them at the top, 3 is not 4 and the check rejects.
    return RejectOr(_getTargetCharCount(MARK) == before, &CMonsterAI::_chooseSide);
}

int CMonsterAI::_2ndchk_sunakemuri_forNK() {
    _eraseDeadTargetSide();
    _eraseStatusOn(kBlinding);
    // At least half of the living must still see clearly: of five, three give 6 >= 5 and pass, two
    // give 4 and do not.
    return RejectOr(2 * _getTargetCharCount(MARK) >= _getTargetCharCount(ALIVE), &CMonsterAI::_chooseSide);
}

// Tries three reasons in turn, namely a strengthening status, raised defence and raised agility,
// and accepts at the first that holds for anybody.
int CMonsterAI::_2ndchk_itetsukuhadou_forNK() {
    _eraseDeadTargetSide();
    _eraseStatusOff(kStrengthening);
    if (_getTargetCharCount(MARK) >= 1) return RejectOr(1, &CMonsterAI::_chooseSide);
    // The failed attempt has left no marks, so the next reason has to start again from the whole
    // living side.
    _markAllChar();
    _eraseDeadTargetSide();
    _eraseDefenceNoUped();
    if (_getTargetCharCount(MARK) >= 1) return RejectOr(1, &CMonsterAI::_chooseSide);
    _markAllChar();
    _eraseDeadTargetSide();
    _eraseAgilityNoUped();
    return MarkedSide();
}

int CMonsterAI::_2ndchk_magicbarrier_forN() {
    if (!m_pOwn) return 0;
    // Worth it while the enemies still have a caster who can be silenced.
    const TARGET_DIR direction = m_pOwn->ai_params.direction;
    // Turned to the enemies for the search and put back right after it, before the result is
    // looked at, so that a rejection also leaves the direction as it was.
    m_pOwn->ai_params.direction = TARGET_DIR::ENEMY;
    const int casters = _2ndchk_hush_forK();
    m_pOwn->ai_params.direction = direction;
    if (!casters) return 0;
    // The search has narrowed the marks among the enemies; they are set again before the actor's
    // own target side is examined.
    _markAllChar();
    _eraseDeadTargetSide();
    _eraseStatusOn(BTL_STATUS_MAGICBARRIER);
    return MarkedSide();
}

// Needs proof that spells are in use: one marked living member of the target side must carry the
// flag GOT_SPELL. The plain check then decides, and its answer is final.
int CMonsterAI::_2ndchk_magicbarrier_forK() {
    const bool monsters = _getSide() == _monsterSide;
    for (const ACTION_CHAR_LIST* node = m_head.nextQueue; node && node->priorityQueue != 0xFFFF;
         node = node->nextQueue) {
        if (!node->mark || !(monsters ? _isAliveMonsterSide(node) : _isAlivePlayerSide(node))) continue;
        if (node->pCharInfo->ai_params.battleFlags & BATTLE_FLAGS_GOT_SPELL) return _2ndchk_magicbarrier_forN();
    }
    return 0;
}

// ---- Healing and revival ----

int CMonsterAI::_2ndchk_mend_forNK() {
    if (!_2ndchk_spellmirrorkei_1()) return 0;
    // Erases those at half of their full HP or above, so one who stands at exactly half is not
    // healed.
    _eraseHP_GE_percent_of_max(1, 2);
    return MarkedOne();
}

int CMonsterAI::_2ndchk_othermend_forNK() {
    if (!_2ndchk_spellmirrorkei_1()) return 0;
    _eraseHP_GE_percent_of_max(1, 2);
    _eraseMyself();
    // When no ally is badly hurt, the actor may heal itself, provided it is below half;
    // _2ndchk_selfmend_forNK tests that.
    if (_getTargetCharCount(MARK) < 1) return _2ndchk_selfmend_forNK();
    _chooseRandomChar();
    return 1;
}

// Works like the healing of others above, but without the reflection guard, so a target that
// reflects spells stays in the draw.
int CMonsterAI::_2ndchk_ta_yakusou_forNK() {
    _eraseDeadTargetSide();
    _eraseHP_GE_percent_of_max(1, 2);
    _eraseMyself();
    if (_getTargetCharCount(MARK) < 1) return _2ndchk_selfmend_forNK();
    _chooseRandomChar();
    return 1;
}

int CMonsterAI::_2ndchk_mendall_forNK() {
    _eraseDeadTargetSide();
    _eraseHP_GE_percent_of_max(1, 2);
    // Only when at least two thirds of the living side are below half.
    if (3 * _getTargetCharCount(MARK) < 2 * _getTargetCharCount(ALIVE)) return 0;
    // The marks now cover just the hurt, so the guard measures reflection among them: of three
    // hurt, one who reflects is enough to reject.
    return _2ndchk_spellmirrorkei_zentai();
}

int CMonsterAI::_2ndchk_hustledance_forNK() {
    _eraseDeadTargetSide();
    _eraseHP_GE_percent_of_max(1, 2);
    // Two of three hurt give 6 >= 6 and pass; two of four give 6 against 8 and do not. Reflection
    // plays no part here.
    return RejectOr(3 * _getTargetCharCount(MARK) >= 2 * _getTargetCharCount(ALIVE), &CMonsterAI::_chooseSide);
}

int CMonsterAI::_2ndchk_shukufuku_forNK() {
    _eraseDeadTargetSide();
    _eraseHP_GE_percent_of_max(1, 2);
    return MarkedOne();
}

int CMonsterAI::_2ndchk_detox_forNK() {
    if (!_2ndchk_spellmirrorkei_1()) return 0;
    // The mirror image of the usual filter: those without poison are erased, and the poisoned
    // remain to be cured.
    _eraseStatusOff(BTL_STATUS_POISON_HIGH | BTL_STATUS_POISON);
    return MarkedOne();
}

int CMonsterAI::_2ndchk_unnumb_forNK() {
    _eraseDeadTargetSide();
    // Someone paralysed or asleep must be left. The guard at the end then counts reflection among
    // those affected, not over the whole side.
    _eraseStatusOff(BTL_STATUS_PARALYSIS | BTL_STATUS_SLEEP);
    if (_getTargetCharCount(MARK) < 1) return 0;
    return _2ndchk_spellmirrorkei_zentai();
}

namespace {

/// The dead of the actor's own side, as the revival checks list them.
int ListOwnDead(const BTL_CHARA_INFO& actor, std::array<BTL_CHARA_INFO*, 32>& dead) {
    // The two flags after the size are the other way round from the list of living partners in
    // _2ndchk_nakama, which selects the dead instead. The result is the number of entries filled,
    // at most 32.
    return kx_battle::btlChrMan().ChooseSide(actor.IsSide(), dead, static_cast<int>(dead.size()), false, true, false,
                                             -1, false);
}

}  // namespace

// Draws one of the fallen, then looks that one up again in the list of the dead, because the draw
// leaves only a group and a place in ai_params while the model check needs the unit.
int CMonsterAI::_2ndchk_relife_forNK() {
    if (!m_pOwn) return 0;
    _eraseAliveTargetSide();
    if (!MarkedOne()) return 0;
    std::array<BTL_CHARA_INFO*, 32> dead{};
    const int count = ListOwnDead(*m_pOwn, dead);
    const BTL_CHARA_INFO* target = nullptr;
    for (int i = 0; i < count && !target; ++i) {
        const BTL_CHARA_INFO* chara = dead[static_cast<size_t>(i)];
        if (chara->group_id == m_pOwn->ai_params.target_group_id &&
            chara->group_list_id == m_pOwn->ai_params.target_group_list_id)
            target = chara;
    }
    if (!target || target->unit_id < 1) return 0;
    // A hero needs no room for a monster's model, so the memory check is skipped.
    if (target->GetUnitCategory() == UNIT_CATEGORY::HERO) return 1;
    // A monster comes back with its model, which must fit in memory.
    std::array<int, kMemoryListPlaces> units{target->unit_id};
    return buildMonster::btlBuildMonster().MemoryCheck2(units, 1) == 1;
}

int CMonsterAI::_2ndchk_martyr_forNK() {
    if (!m_pOwn) return 0;
    _eraseAliveTargetSide();
    // At least half of those who exist must have fallen: two of four give 4 >= 4 and pass, one of
    // four does not.
    if (2 * _getTargetCharCount(MARK) < _getTargetCharCount(EXIST)) return 0;
    _chooseSide();
    // For an actor whose side is below 1 the check ends here, without asking about models.
    if (m_pOwn->IsSide() < 1) return 1;
    std::array<BTL_CHARA_INFO*, 32> dead{};
    const int count = ListOwnDead(*m_pOwn, dead);
    if (count < 1) return 0;
    std::array<int, kMemoryListPlaces> units{};
    int listed = 0;
    for (int i = 0; i < count && listed < kMemoryListPlaces; ++i) {
        const BTL_CHARA_INFO* chara = dead[static_cast<size_t>(i)];
        // Heroes are left out, as in the single revival; the others fill the list from the front,
        // up to twelve places.
        if (chara->GetUnitCategory() != UNIT_CATEGORY::HERO) units[static_cast<size_t>(listed++)] = chara->unit_id;
    }
    // The models of all units listed must fit together; if only some do, the action is rejected.
    return buildMonster::btlBuildMonster().MemoryCheck2(units, listed) == listed;
}

// Gives MP to the ally who lacks the most, and needs an actor with MP of its own. The target is
// written during the walk, so no chooser follows.
int CMonsterAI::_2ndchk_mpgift_forNK() {
    if (!m_pOwn || m_pOwn->GetMp() < 1) return 0;
    _eraseDeadTargetSide();
    int best = 0;
    ACTION_CHAR_LIST* target = nullptr;
    for (ACTION_CHAR_LIST* node = m_head.nextQueue; node && node->priorityQueue != 0xFFFF; node = node->nextQueue) {
        if (!node->mark) continue;
        const BTL_CHARA_INFO* chara = node->pCharInfo;
        const int lack = chara ? chara->GetMpMax() - chara->GetMp() : 0;
        // Nodes without a combatant, the actor itself and allies at full MP lose their marks, as
        // the gift would do nothing there.
        if (!chara || chara == m_pOwn || lack < 1) {
            node->mark = false;
            continue;
        }
        // Strictly greater, so the first in the queue wins a tie: lacks of 10, 25 and 25 choose
        // the second.
        if (lack > best) {
            if (target) target->mark = false;
            target = node;
            best = lack;
            m_pOwn->ai_params.target_group_id = chara->group_id;
            m_pOwn->ai_params.target_group_list_id = chara->group_list_id;
        }
    }
    return best > 0;
}

// ---- The rest of the family, which no slot holds ----

int CMonsterAI::_2ndchk_null() { return _2ndchk_jibun_1(); }
int CMonsterAI::_2ndchk_zentai() { return _2ndchk_jibun_1(); }

// Aims at the side without any filter and accepts regardless of who is marked.
int CMonsterAI::_2ndchk_teki_or_mikata_zentai() {
    _chooseSide();
    return 1;
}

int CMonsterAI::_2ndchk_seireinouta() { return _2ndchk_teki_or_mikata_zentai(); }

int CMonsterAI::_2ndchk_life_teki_or_mikata_group() {
    _eraseDeadTargetSide();
    _chooseRandomGroup();
    return 1;
}

int CMonsterAI::_2ndchk_life_teki_or_mikata_1() {
    _eraseDeadTargetSide();
    _chooseRandomChar();
    return 1;
}

// Goes for the nearest other combatant instead of a random one, measured from the actor's own
// group and place in it. It rejects when nobody else is living or no neighbour is found.
int CMonsterAI::_2ndchk_life_mikata_1_confused() {
    if (!m_pOwn) return 0;
    _eraseDeadTargetSide();
    _eraseMyself();
    if (_getTargetCharCount(MARK) < 1) return 0;
    const BTL_CHARA_INFO* nearest = _getNearestChar(m_pOwn->group_id, m_pOwn->group_list_id, true);
    if (!nearest) return 0;
    m_pOwn->ai_params.target_group_id = nearest->group_id;
    m_pOwn->ai_params.target_group_list_id = nearest->group_list_id;
    return 1;
}

}  // namespace kx
