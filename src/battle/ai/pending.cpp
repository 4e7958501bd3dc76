#include "engine/core/pending.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/ai/player_ai_param.hpp"

namespace kx {

// clang-format off
BTL_CHARA_INFO* CMonsterAI::getActionCharacter(bool) { KX_PENDING(); return nullptr; }
int64_t CMonsterAI::sleepRecovery(BTL_CHARA_INFO*) { KX_PENDING(); return 0; }
uint16_t CMonsterAI::JudgeDropItem(int, int, int) { KX_PENDING(); return 0; }
int CMonsterAI::CanCallMonsters(int, int, GROUP_ID, int, int, std::span<CALL_UNIT_INFO>, bool, bool) { KX_PENDING(); return 0; }
void CPlayerAIParam::AddEffectiveEmpowCount(int) { KX_PENDING(); }
void CPlayerAIParam::AddEffectiveSoftenCount(int) { KX_PENDING(); }
void CPlayerAIParam::AddEffectiveHardenCount(int) { KX_PENDING(); }
void CPlayerAIParam::ResetEffectiveHardenCount(int) { KX_PENDING(); }
// clang-format on

}  // namespace kx
