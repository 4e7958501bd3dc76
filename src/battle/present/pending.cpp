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
void btl_script2::DecidePossessedMember(kxCScene&) { KX_PENDING(); }
// clang-format on

}  // namespace kx
