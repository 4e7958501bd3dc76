#include "engine/core/pending.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/core/btl_cmn.hpp"
#include "battle/core/btl_putmons.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/chara/btl_target_info.hpp"
#include "battle/core/encount_monsters.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/kx_encounter.hpp"
#include "battle/core/monster_habitat.hpp"
#include "battle/core/monster_id.hpp"
#include "battle/core/monster_param.hpp"
#include "battle/core/place_animal.hpp"
#include "battle/core/place_mons.hpp"
#include "battle/core/playerai_data.hpp"

namespace kx {

// clang-format off
int battle_cmd::KXCommandBattleKey(int, int) { KX_PENDING(); return 2; }
void battle_cmd::KXCommandBattleTurnInit(bool) { KX_PENDING(); }
void CPutMonster::GetWHC(kxCScene&, float&, float&, Vec3&) { KX_PENDING(); }
int kx_battle::BuildExtMotion(kxCScene&, mgCStack&, int, const FileBytePtr&, bool, bool) { KX_PENDING(); return 0; }
int kx_battle::BuildBlade(kxCScene&, const FileBytePtr&, int) { KX_PENDING(); return 0; }
void kx_battle::InitBattleLoop1() { KX_PENDING(); }
engine::Routine kx_battle::InitBattleLoop2() { KX_PENDING(); return {}; }
int kx_battle::BattleLoopMain() { KX_PENDING(); return 1; }
void kx_battle::BattleLoopDraw() { KX_PENDING(); }
void kx_battle::BattleLoopExit() { KX_PENDING(); }
bool kx_battle::BuildMainCharaExtData(kxCScene&) { KX_PENDING(); return false; }
void kx_battle::SetBattleReadBGWaitCount(int) { KX_PENDING(); }
// clang-format on

}  // namespace kx
