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
void kx_battle::_EventBattleStep(kxCScene&) { KX_PENDING(); }
// clang-format on

}  // namespace kx
