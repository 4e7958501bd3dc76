#include "engine/core/pending.hpp"
#include "battle/ai/monster_ai.hpp"

namespace kx {

// clang-format off
int CMonsterAI::SecondCheck(BTL_CHARA_INFO*, int) { KX_PENDING(); return 0; }
void CMonsterAI::_markAllChar() { KX_PENDING(); }
int CMonsterAI::_1stchk_man(BTL_CHARA_INFO*) { KX_PENDING(); return 1; }
int CMonsterAI::_1stchk_god(BTL_CHARA_INFO*) { KX_PENDING(); return 1; }
int CMonsterAI::_2ndchk_nocheck() { KX_PENDING(); return 1; }
int CMonsterAI::_2ndchk_jibun_1() { KX_PENDING(); return 1; }
int CMonsterAI::_2ndchk_konran_forP() { KX_PENDING(); return 0; }
int CMonsterAI::_2ndchk_konran_forM() { KX_PENDING(); return 0; }
int CMonsterAI::_2ndchk_life_teki_1_until_die() { KX_PENDING(); return 0; }
int CMonsterAI::_2ndchk_life_teki_1_HP_min() { KX_PENDING(); return 0; }
int CMonsterAI::_2ndchk_life_teki_1_bottom() { KX_PENDING(); return 0; }
int CMonsterAI::_2ndchk_special_against_player() { KX_PENDING(); return 0; }
int CMonsterAI::_2ndchk_special_against_monster() { KX_PENDING(); return 0; }
int CMonsterAI::_getPlayerSideLevel() { KX_PENDING(); return 1; }
// clang-format on

}  // namespace kx
