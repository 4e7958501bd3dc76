#include "engine/core/pending.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_motion.hpp"
#include "battle/present/btl_motion_param.hpp"
#include "battle/present/btl_pc_extras.hpp"
#include "battle/present/btl_script2.hpp"
#include "battle/present/build_monster.hpp"
#include "battle/present/kx_sht_aura_effect_manager.hpp"

namespace kx {

// clang-format off
// The battle's state machine waits on these: they answer "nothing runs, all done".
int btl_motion::SuperEzMotionSeq(kxCScene&, VIS_COMMAND_OBJ&, bool) { KX_PENDING(); return 0; }
bool btl_motion::EzMosSearchSeq(int) { KX_PENDING(); return false; }
bool btl_motion::EzMosSearchRunSeqAll() { KX_PENDING(); return false; }
void btl_motion::EzMosRunSeqAll(kxCScene&) { KX_PENDING(); }
void btl_motion::EzMosInitAll() { KX_PENDING(); }
bool btl_motion::EzMosCheckActFinish() { KX_PENDING(); return true; }
void btl_motion::EzMosClearSkipSeq(int) { KX_PENDING(); }
void btl_motion::EZMOS_SET_TAME_DOWN(const VIS_COMMAND_OBJ&) { KX_PENDING(); }
void btl_motion::InitDressChangeBase(kxCScene&, int, bool) { KX_PENDING(); }
int btl_motion::LoopDressChangeBase(kxCScene&) { KX_PENDING(); return 1; }
void btl_motion::EndDressChangeBase(kxCScene&) { KX_PENDING(); }
void btl_motion::ResetBaseMotionAll(kxCScene&) { KX_PENDING(); }
void btl_motion::SetBaseMotionAllStand(kxCScene&) { KX_PENDING(); }
void kx_btleffect::BuildPreBattleEffects(kxCScene&) { KX_PENDING(); }
void btl_script2::DecidePossessedMember(kxCScene&) { KX_PENDING(); }
void btl_ext_func::SetDefaultTarget() { KX_PENDING(); }
// clang-format on

}  // namespace kx
