#include "engine/core/pending.hpp"
#include "battle/ui/after_battle.hpp"
#include "battle/ui/battle_command_routine.hpp"
#include "battle/ui/battle_damage_pop.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_item_list.hpp"
#include "battle/ui/battle_monster_name.hpp"
#include "battle/ui/battle_tactics_list_page.hpp"
#include "battle/ui/battle_utility.hpp"
#include "battle/ui/battle_ux.hpp"
#include "battle/ui/list_and_chara_select_window.hpp"
#include "battle/ui/monster_team_window.hpp"
#include "battle/ui/party_select.hpp"

namespace kx {

// clang-format off
// clang-format on

}  // namespace kx
