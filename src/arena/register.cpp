/*
 * Registers the arena's window and screen types with the engine, each under a string equal to its
 * type name. The call has to come before stored objects of these types are loaded, since the name
 * is what links such an object to its class.
 */
#include "arena/register.hpp"

#include "arena/battle_load_name_regi_ui.hpp"
#include "arena/battle_load_reception_ui.hpp"
#include "arena/single_status_window.hpp"
#include "arena/team_details_window.hpp"
#include "arena/team_monster_window.hpp"
#include "arena/team_organization.hpp"
#include "arena/varro_memo.hpp"
#include "engine/scene/class.hpp"

namespace kx {

void RegisterArenaClasses() {
    using engine::RegisterClass;
    // A renamed type must keep its string for as long as stored objects carry it.
    RegisterClass<iBattleLoadReceptionUI>("iBattleLoadReceptionUI");
    RegisterClass<iReceptionMenuWindow>("iReceptionMenuWindow");
    RegisterClass<iRankListWindow>("iRankListWindow");
    RegisterClass<iBattleLoadNameRegiUI>("iBattleLoadNameRegiUI");
    RegisterClass<SingleStatusWindow>("SingleStatusWindow");
    RegisterClass<TeamMonsterWindow>("TeamMonsterWindow");
    RegisterClass<TeamDetailsWindow>("TeamDetailsWindow");
    RegisterClass<TeamOrganize_TopWindow>("TeamOrganize_TopWindow");
    RegisterClass<TeamOrganization>("TeamOrganization");
    RegisterClass<VarroMemo>("VarroMemo");
    RegisterClass<VarroMemoWindow>("VarroMemoWindow");
}

}  // namespace kx
