#include "battle/ui/register.hpp"

#include "battle/ui/battle_damage_pop.hpp"
#include "engine/scene/class.hpp"

namespace kx {

void RegisterBattleUiClasses() { engine::RegisterClass<BattleDamagePopRunner>("BattleDamagePopRunner"); }

}  // namespace kx
