#include "battle/ui/register.hpp"

#include "battle/ui/battle_damage_pop.hpp"
#include "battle/ui/battle_gui_controller.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_input_event.hpp"
#include "battle/ui/battle_ux.hpp"
#include "engine/scene/class.hpp"

namespace kx {

void RegisterBattleUiClasses() {
    engine::RegisterClass<BattleDamagePopRunner>("BattleDamagePopRunner");
    engine::RegisterClass<BattleUx>("BattleUx");
    engine::RegisterClass<BattleGUIController>("BattleGUIController");
    engine::RegisterClass<BattleGUIMain>("BattleGUIMain");
    engine::RegisterClass<BattleGUIMenu>("BattleGUIMenu");
    engine::RegisterClass<BattleInputEvent>("BattleInputEvent");
}

}  // namespace kx
