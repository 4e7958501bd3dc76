/*
 * Names the numbers that the game's rules share, as compile-time constants with no state, plus one
 * helper that turns steps into distance.
 */
#pragma once

/// The game's fixed ids and limits.
namespace kx::kx_dat_def {

// Ids 0 to 3 are the party, as many as KX_PARTY_NUM, so they can index a list of four. Barrow's 4
// lies just past its end, and KX_UNIT_ID_NONE must be tested for before any indexing.
inline constexpr int KX_UNIT_ID_PLAYER = 0;
inline constexpr int KX_UNIT_ID_BRUMO = 1;
inline constexpr int KX_UNIT_ID_TANSY = 2;
inline constexpr int KX_UNIT_ID_ORVEL = 3;
inline constexpr int KX_UNIT_ID_BARROW = 4;  // in the story, but not of the party
inline constexpr int KX_UNIT_ID_NONE = -1;

inline constexpr int KX_PARTY_NUM = 4;
inline constexpr int KX_PERSON_STATUS_LIVE = 0;
inline constexpr int KX_PERSON_STATUS_DEAD = 1;

inline constexpr int KX_LIMMIT_LEVEL = 99;
// Many limits below share the value 999 but are separate constants, so changing one leaves the
// others as they are.
inline constexpr int KX_LIMMIT_STATUS_MAXPOWER = 999;
inline constexpr int KX_LIMMIT_STATUS_MAXPOWER_MONSTER = 65535;
inline constexpr int KX_LIMMIT_STATUS_MAXSPEED = 999;
inline constexpr int KX_LIMMIT_STATUS_MAXSPEED_MONSTER = 999;
inline constexpr int KX_LIMMIT_STATUS_MAXDEF = 999;
inline constexpr int KX_LIMMIT_STATUS_MAXDEF_MONSTER = 65535;
inline constexpr int KX_LIMMIT_STATUS_MAX = 999;
inline constexpr int KX_LIMMIT_STATUS_MAXHP = 999;
inline constexpr int KX_LIMIT_STS_MAX = 999;
inline constexpr int KX_LIMMIT_MAXHP = 999;
inline constexpr int KX_LIMMIT_MAXHP_MONSTER = 65535;
inline constexpr int KX_LIMMIT_MAXMP = 999;
inline constexpr int KX_LIMMIT_MAXMP_MONSTER = 255;
// This is 2^24 - 1, the most that 24 bits hold.
inline constexpr int KX_LIMMIT_EXP = 16777215;
inline constexpr int KX_LIMMIT_REMAIN_SKILL_POINT = 500;

inline constexpr int KX_LIMMIT_GENKI = 10;
inline constexpr int KX_LIMMIT_REPEL = 255;
inline constexpr int KX_LIMMIT_SHINOBI = 255;
inline constexpr int KX_LIMMIT_SEISUI = 255;
inline constexpr int KX_LIMMIT_SUPER_SEISUI = 255;

// Purse and bank together reach at most 199999998, which an int holds.
inline constexpr int LIMMIT_MONEY = 99999999;
inline constexpr int LIMMIT_BANK_MONEY = 99999999;
inline constexpr float LIMMIT_PLAYTIME_SEC = 3599940.0f;  // 999 hours 59 minutes

// With 999 maximum HP the bound is 249.75, so 249 is in danger and 250 is not.
inline constexpr float KX_HP_PINCHI_RATE = 0.25f;  // in danger at or below this share of HP
inline constexpr float KX_HP_DYING_RATE = 0.08f;
inline constexpr float KX_HP_DEAD_RATE = 0.0f;

inline constexpr int KX_PERSONALITEM_MAX = 12;

// KX_HOHABA_D multiplies by this: 10 steps are about 11.08 units.
inline constexpr float KX_HOHABA_DIST_ONE = 1.1080333f;  // one step, in game units
inline constexpr float KX_HOHABA_D_SHIYOU = 56.0f;

// The total binds before the group limits do: one full group of 8 leaves room for only 4 more
// monsters.
inline constexpr int KX_BATTLE_MONSTER_TOTAL_NUM_MAX = 12;
inline constexpr int KX_BATTLE_MONSTER_GROUP_NUM_MAX = 8;  // monsters in one group
inline constexpr int KX_BATTLE_MONSTER_GROUP_MAX = 4;      // groups in one battle
inline constexpr int KX_BATTLE_MONSTER_GROUP_MAX_BASIC = 3;
inline constexpr int KX_BATTLE_MONSTER_SUB_ID_MAX = 16;

inline constexpr int KX_PRESENT_CODE_MAX = 500;

/// The length of that many steps.
constexpr float KX_HOHABA_D(float steps) { return steps * KX_HOHABA_DIST_ONE; }

}  // namespace kx::kx_dat_def
