#include "engine/core/pending.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/btl_cmn.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/monster_habitat.hpp"
#include "battle/core/monster_param.hpp"
#include "battle/core/place_animal.hpp"
#include "battle/core/place_mons.hpp"

namespace kx {

// clang-format off
BTL_CHARA_INFO* CBattleCharaMan::GetCharaInfoPtrUnitId(int) { KX_PENDING(); return {}; }
const MONSTER_PARAM* CMonsterParam::GetMonsterParam(int) const { KX_PENDING(); return {}; }
int CBattleCharaMan::GetCharaDataBit(int) const { KX_PENDING(); return 0; }
int kx_battle::BuildExtMotion(kxCScene&, mgCStack&, int, const FileBytePtr&, bool, bool) { KX_PENDING(); return 0; }
int kx_battle::BuildBlade(kxCScene&, const FileBytePtr&, int) { KX_PENDING(); return 0; }
int CMonsterHabitat::GetAreaNo(int) const { KX_PENDING(); return -1; }
int place_animal::GetFieldNPCGetBitNo(int) { KX_PENDING(); return -1; }
void place_mons::SeqPlaceMonsterOrder(int) { KX_PENDING(); }
void btl_cmn::AdjustCameraParameters(Vec3&, Vec3&, float&, Vec3) { KX_PENDING(); }
// clang-format on

}  // namespace kx
