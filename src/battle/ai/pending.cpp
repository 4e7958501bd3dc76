#include "engine/core/pending.hpp"
#include "battle/ai/monster_ai.hpp"

namespace kx {

// clang-format off
BTL_CHARA_INFO* CMonsterAI::getActionCharacter(bool) { KX_PENDING(); return nullptr; }
int64_t CMonsterAI::sleepRecovery(BTL_CHARA_INFO*) { KX_PENDING(); return 0; }
uint16_t CMonsterAI::JudgeDropItem(int, int, int) { KX_PENDING(); return 0; }
int CMonsterAI::CanCallMonsters(int, int, GROUP_ID, int, int, std::span<CALL_UNIT_INFO>, bool, bool) { KX_PENDING(); return 0; }
void CMonsterAI::decideMonsterAction(std::span<BTL_CHARA_INFO>) { KX_PENDING(); }
bool CMonsterAI::GetExecWholeAction() const { KX_PENDING(); return false; }
void CMonsterAI::SetSpecialCondtion() { KX_PENDING(); }
BTL_CHARA_INFO* CMonsterAI::getCurrentCharaInfo() { KX_PENDING(); return nullptr; }
void CMonsterAI::rewindActionChara() { KX_PENDING(); }
BTL_CHARA_INFO* CMonsterAI::nextActionChara() { KX_PENDING(); return nullptr; }
void CMonsterAI::rewindActionCharaQueue(int) { KX_PENDING(); }
BTL_CHARA_INFO* CMonsterAI::nextActionCharaQueue(int) { KX_PENDING(); return nullptr; }
void CMonsterAI::insertActionCharacter(BTL_CHARA_INFO*, bool, bool, bool) { KX_PENDING(); }
void CMonsterAI::deleteActionCharacter(BTL_CHARA_INFO*, bool) { KX_PENDING(); }
BTL_CHARA_INFO* CMonsterAI::getTopChara(int, bool, bool, bool, int) { KX_PENDING(); return nullptr; }
ACTION_CHAR_LIST* CMonsterAI::GetCharListNode(BTL_CHARA_INFO*) { KX_PENDING(); return nullptr; }
int CMonsterAI::SecondCheck(BTL_CHARA_INFO*, int) { KX_PENDING(); return 0; }
int64_t CMonsterAI::checkStatusRecovery_forTurnEnd() { KX_PENDING(); return 0; }
int64_t CMonsterAI::checkStatusRecovery_forTurnEnd2() { KX_PENDING(); return 0; }
int64_t CMonsterAI::checkStatusRecovery_forRoundEnd2() { KX_PENDING(); return 0; }
void CMonsterAI::purge_round_info() { KX_PENDING(); }
void CMonsterAI::recoverGroupControl(BTL_CHARA_INFO*, int) { KX_PENDING(); }
void CMonsterAI::resetActionRotateCounter(BTL_CHARA_INFO*) { KX_PENDING(); }
void CMonsterAI::reselectAction(BTL_CHARA_INFO*, bool) { KX_PENDING(); }
void CMonsterAI::onceMoreAction() { KX_PENDING(); }
void CMonsterAI::beginBattle(FIRST_ATTACK, int) { KX_PENDING(); }
void CMonsterAI::_beginRound() { KX_PENDING(); }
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
