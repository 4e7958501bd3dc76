/*
 * Gives each combatant status a number and turns that number into one bit of a 64-bit word, so
 * that a set of statuses can be kept, tested and cleared with plain bit operations. The numbers
 * come from `action_status`, so a bit moves whenever its entry there gets another value. Masks
 * joined from the single bits answer broader questions, such as who is unable to act, and
 * compile-time checks pin some of the results. Two further sets of flags, one for the round and
 * one for the battle, have a numbering of their own and must not be mixed with the status word.
 */
#pragma once

#include <cstdint>

#include "battle/ai/action_def.hpp"

// The status ids and bits of a combatant's status word, and the round and battle flags of its AI record.
namespace kx::ai_param {

/// Actions a combatant may take in one turn.
constexpr int ACTION_COUNT_MAX = 3;

// This id and the next are both 0 and stand for no status at all. DEAD comes out as 1: the checks
// below show that taking it out of a mask removes 0x2, which is 1 << 1.
constexpr int _STAT_ID_null = 0;
constexpr int _STAT_ID_EXISTENCE = 0;
constexpr int _STAT_ID_DEAD = action_status::DEAD;
constexpr int _STAT_ID_IRONHIDE = action_status::IRONHIDE;
constexpr int _STAT_ID_PARALYSIS = action_status::PARALYSIS;
constexpr int _STAT_ID_SLEEP = action_status::SLEEP;
constexpr int _STAT_ID_SPIRITUALS = action_status::SPIRITUALS;
constexpr int _STAT_ID_MIRAGE = action_status::MIRAGE;
constexpr int _STAT_ID_CLOUD_DUST = action_status::CLOUD_DUST;
constexpr int _STAT_ID_GLARE = action_status::GLARE;
constexpr int _STAT_ID_EMPOWR = action_status::EMPOWR;
constexpr int _STAT_ID_BREATHWARD = action_status::BREATHWARD;
constexpr int _STAT_ID_SPELLMIRROR = action_status::SPELLMIRROR;
constexpr int _STAT_ID_ACCUMULATE = action_status::ACCUMULATE;
constexpr int _STAT_ID_GUARD = action_status::GUARD;
constexpr int _STAT_ID_ODORIFUUJI = action_status::ODORIFUUJI;
constexpr int _STAT_ID_HUSH = action_status::HUSH;
constexpr int _STAT_ID_DRAGORAM = action_status::DRAGORAM;
constexpr int _STAT_ID_MIMICRY = action_status::MIMICRY;
constexpr int _STAT_ID_CONFUSE = action_status::CONFUSE;
constexpr int _STAT_ID_SKIPTURN = action_status::SKIPTURN;
constexpr int _STAT_ID_MAGICBARRIER = action_status::MAGICBARRIER;
constexpr int _STAT_ID_POISON_HIGH = action_status::POISON_HIGH;
constexpr int _STAT_ID_POISON = action_status::POISON;
constexpr int _STAT_ID_CHG_DEFENCE = action_status::CHG_DEFENCE;
constexpr int _STAT_ID_CHG_AGILITY = action_status::CHG_AGILITY;
constexpr int _STAT_ID_CURSE = action_status::CURSE;
constexpr int _STAT_ID_FIRESHIELD = action_status::FIRESHIELD;
constexpr int _STAT_ID_ICESHIELD = action_status::ICESHIELD;
constexpr int _STAT_ID_BUKIMI_HIKARI = action_status::BUKIMI_HIKARI;
constexpr int _STAT_ID_KOORITSUKI = action_status::KOORITSUKI;
constexpr int _STAT_ID_HALFMIGHT = action_status::HALFMIGHT;
constexpr int _STAT_ID_MIGAWARI = action_status::MIGAWARI;
constexpr int _STAT_ID_TENCHI_KAMAE = action_status::TENCHI_KAMAE;
constexpr int _STAT_ID_CHG_FOOL = action_status::CHG_FOOL;
constexpr int _STAT_ID_TUMBLER = action_status::TUMBLER;
constexpr int _STAT_ID_TREMBLE = action_status::TREMBLE;
constexpr int _STAT_ID_DIVINE_SPELL = action_status::DIVINE_SPELL;
constexpr int _STAT_ID_DARK_SONG = action_status::DARK_SONG;
constexpr int _STAT_ID_DARK_BARRIER = action_status::DARK_BARRIER;
constexpr int _STAT_ID_NUM = action_status::COUNT_C;

// Zero is an empty word and not a bit, although the ids of the same names are 0 and would shift to
// 1. `word & BTL_STATUS_EXISTENCE` gives 0 for whatever word it is applied to, so this value and
// the next are of use for assigning or comparing, not for masking.
constexpr int64_t BTL_STATUS_NONE = 0;
constexpr int64_t BTL_STATUS_EXISTENCE = 0;
// The 1 is widened to int64_t before the shift because the ids go past 31. Shifting a plain int by
// 38 would not be a valid constant expression. An id of 64 or more would fail in the same way here
// and stop the build.
constexpr int64_t BTL_STATUS_DEAD = int64_t{1} << _STAT_ID_DEAD;
constexpr int64_t BTL_STATUS_IRONHIDE = int64_t{1} << _STAT_ID_IRONHIDE;
constexpr int64_t BTL_STATUS_PARALYSIS = int64_t{1} << _STAT_ID_PARALYSIS;
constexpr int64_t BTL_STATUS_SLEEP = int64_t{1} << _STAT_ID_SLEEP;
constexpr int64_t BTL_STATUS_SPIRITUALS = int64_t{1} << _STAT_ID_SPIRITUALS;
constexpr int64_t BTL_STATUS_MIRAGE = int64_t{1} << _STAT_ID_MIRAGE;
constexpr int64_t BTL_STATUS_CLOUD_DUST = int64_t{1} << _STAT_ID_CLOUD_DUST;
constexpr int64_t BTL_STATUS_GLARE = int64_t{1} << _STAT_ID_GLARE;
constexpr int64_t BTL_STATUS_EMPOWR = int64_t{1} << _STAT_ID_EMPOWR;
constexpr int64_t BTL_STATUS_BREATHWARD = int64_t{1} << _STAT_ID_BREATHWARD;
constexpr int64_t BTL_STATUS_SPELLMIRROR = int64_t{1} << _STAT_ID_SPELLMIRROR;
constexpr int64_t BTL_STATUS_ACCUMULATE = int64_t{1} << _STAT_ID_ACCUMULATE;
constexpr int64_t BTL_STATUS_GUARD = int64_t{1} << _STAT_ID_GUARD;
constexpr int64_t BTL_STATUS_ODORIFUUJI = int64_t{1} << _STAT_ID_ODORIFUUJI;
constexpr int64_t BTL_STATUS_HUSH = int64_t{1} << _STAT_ID_HUSH;
constexpr int64_t BTL_STATUS_DRAGORAM = int64_t{1} << _STAT_ID_DRAGORAM;
constexpr int64_t BTL_STATUS_MIMICRY = int64_t{1} << _STAT_ID_MIMICRY;
constexpr int64_t BTL_STATUS_CONFUSE = int64_t{1} << _STAT_ID_CONFUSE;
constexpr int64_t BTL_STATUS_SKIPTURN = int64_t{1} << _STAT_ID_SKIPTURN;
constexpr int64_t BTL_STATUS_MAGICBARRIER = int64_t{1} << _STAT_ID_MAGICBARRIER;
constexpr int64_t BTL_STATUS_POISON_HIGH = int64_t{1} << _STAT_ID_POISON_HIGH;
constexpr int64_t BTL_STATUS_POISON = int64_t{1} << _STAT_ID_POISON;
constexpr int64_t BTL_STATUS_CHG_DEFENCE = int64_t{1} << _STAT_ID_CHG_DEFENCE;
constexpr int64_t BTL_STATUS_CHG_AGILITY = int64_t{1} << _STAT_ID_CHG_AGILITY;
constexpr int64_t BTL_STATUS_CURSE = int64_t{1} << _STAT_ID_CURSE;
constexpr int64_t BTL_STATUS_FIRESHIELD = int64_t{1} << _STAT_ID_FIRESHIELD;
constexpr int64_t BTL_STATUS_ICESHIELD = int64_t{1} << _STAT_ID_ICESHIELD;
constexpr int64_t BTL_STATUS_BUKIMI_HIKARI = int64_t{1} << _STAT_ID_BUKIMI_HIKARI;
constexpr int64_t BTL_STATUS_KOORITSUKI = int64_t{1} << _STAT_ID_KOORITSUKI;
constexpr int64_t BTL_STATUS_HALFMIGHT = int64_t{1} << _STAT_ID_HALFMIGHT;
constexpr int64_t BTL_STATUS_MIGAWARI = int64_t{1} << _STAT_ID_MIGAWARI;
constexpr int64_t BTL_STATUS_TENCHI_KAMAE = int64_t{1} << _STAT_ID_TENCHI_KAMAE;
constexpr int64_t BTL_STATUS_CHG_FOOL = int64_t{1} << _STAT_ID_CHG_FOOL;
constexpr int64_t BTL_STATUS_TUMBLER = int64_t{1} << _STAT_ID_TUMBLER;
constexpr int64_t BTL_STATUS_TREMBLE = int64_t{1} << _STAT_ID_TREMBLE;
constexpr int64_t BTL_STATUS_DIVINE_SPELL = int64_t{1} << _STAT_ID_DIVINE_SPELL;
constexpr int64_t BTL_STATUS_DARK_SONG = int64_t{1} << _STAT_ID_DARK_SONG;
// With id 38 this bit lies above the lower half of the word, so a status word copied into a 32-bit
// variable would lose it.
constexpr int64_t BTL_STATUS_DARK_BARRIER = int64_t{1} << _STAT_ID_DARK_BARRIER;

/// What stops a combatant from acting: death, iron hide, paralysis, sleep, a skipped turn, being frozen.
constexpr int64_t BTL_STATUS_CANNOT_ACT = BTL_STATUS_DEAD | BTL_STATUS_IRONHIDE | BTL_STATUS_PARALYSIS |
                                          BTL_STATUS_SLEEP | BTL_STATUS_SKIPTURN | BTL_STATUS_KOORITSUKI;
/// The same without death: what keeps a living combatant from moving.
constexpr int64_t BTL_STATUS_CANNOT_MOVE = BTL_STATUS_CANNOT_ACT & ~BTL_STATUS_DEAD;
/// Statuses that last one round at most.
constexpr int64_t BTL_STATUS_ROUND_ONLY =
    BTL_STATUS_EMPOWR | BTL_STATUS_CHG_DEFENCE | BTL_STATUS_CHG_AGILITY | BTL_STATUS_HALFMIGHT;
/// What death and a full status reset leave on.
constexpr int64_t BTL_STATUS_KEPT_THROUGH_DEATH = BTL_STATUS_CURSE;

// 0x2008001E is bits 1 to 4, 19 and 29, six bits for the six statuses joined in the mask. The
// second value lacks only 0x2, the bit of DEAD. If a change in `action_status` gives one of these
// statuses a different set of bits, the build stops here.
static_assert(BTL_STATUS_CANNOT_ACT == 0x2008001E && BTL_STATUS_CANNOT_MOVE == 0x2008001C);
// 0x41800200 is bits 9, 23, 24 and 30, one for each of the four statuses in the mask, and
// 274877906944 is 1 << 38.
static_assert(BTL_STATUS_ROUND_ONLY == 0x41800200 && BTL_STATUS_DARK_BARRIER == 274877906944);

// Bits of `BTL_AI_PARAM::roundFlags`: what happened to the combatant this round.
constexpr uint32_t ROUND_FLAGS_CONFUSE = 1;
// The flags are powers of two, so several can be on in one word. They are not the status bits:
// DEAD is 64 here but 2 in the status word, so testing one word with the other's masks gives a
// wrong answer without any error from the compiler.
constexpr uint32_t ROUND_FLAGS_SLEEP = 2;
constexpr uint32_t ROUND_FLAGS_PARALYSIS = 4;
constexpr uint32_t ROUND_FLAGS_IRONHIDE = 8;
constexpr uint32_t ROUND_FLAGS_MIMICRY = 16;
constexpr uint32_t ROUND_FLAGS_DRAGORAM = 32;
constexpr uint32_t ROUND_FLAGS_DEAD = 64;
constexpr uint32_t ROUND_FLAGS_SKIPTURN = 128;
constexpr uint32_t ROUND_FLAGS_DAMAGE_WITH_RECOVERY = 256;
constexpr uint32_t ROUND_FLAGS_TURN_END = 512;

// Bits of `BTL_AI_PARAM::battleFlags`, kept for the whole battle.
constexpr uint32_t BATTLE_FLAGS_GOT_BREATHWARD = 1;
// These reuse the values 1 to 512 of the round flags: 512 is ROUND_FLAGS_TURN_END there and
// BATTLE_FLAGS_EXCE_CALL_TEAM here. Only the field that a mask is applied to tells them apart. The
// next unused bit in either set is 1024.
constexpr uint32_t BATTLE_FLAGS_GOT_ODORIFUUJI = 2;
constexpr uint32_t BATTLE_FLAGS_GOT_SPELL = 4;
constexpr uint32_t BATTLE_FLAGS_NG_HUSH = 8;
constexpr uint32_t BATTLE_FLAGS_NG_FIZZLEZONE = 16;
constexpr uint32_t BATTLE_FLAGS_NG_ODORIFUUJI = 32;
constexpr uint32_t BATTLE_FLAGS_NG_MP = 64;
constexpr uint32_t BATTLE_FLAGS_GOT_FIRE_BREATH = 128;
constexpr uint32_t BATTLE_FLAGS_GOT_ICE_BREATH = 256;
constexpr uint32_t BATTLE_FLAGS_EXCE_CALL_TEAM = 512;

}  // namespace kx::ai_param

/// The party AI's definitions, which carry no values of their own: the party AI's records and codes live with it.
namespace kx::kx_player_ai_def {}
