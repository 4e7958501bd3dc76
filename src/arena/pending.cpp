#include "engine/core/pending.hpp"
#include "arena/btl_monsterteam.hpp"
#include "arena/monster_owner.hpp"
#include "arena/monster_team_data.hpp"
#include "arena/monster_team_info_ex.hpp"
#include "arena/monster_tech.hpp"
#include "arena/mos_team_arange.hpp"
#include "arena/single_status_window.hpp"
#include "arena/team_infomation.hpp"
#include "arena/team_monster_window.hpp"
#include "arena/team_organization.hpp"

namespace kx {

// clang-format off
TeamOrganization* TeamOrganization::Get() { KX_PENDING(); return nullptr; }
void TeamOrganization::StartMenu() { KX_PENDING(); }
void TeamMonsterWindow::SetTeamInfomation(std::shared_ptr<TeamInfomation>) { KX_PENDING(); }
void TeamMonsterWindow::BeginSetting() { KX_PENDING(); }
void TeamMonsterWindow::SetStockMonsterListDelegate(StockMonsterListDelegate) { KX_PENDING(); }
void TeamMonsterWindow::SetSwitchedSortWindowMethod(SwitchedSortWindowDelegate) { KX_PENDING(); }
void TeamMonsterWindow::SetListNameIsTeamMonster() { KX_PENDING(); }
void TeamMonsterWindow::UpdateStockMonsterList(int, int, int) { KX_PENDING(); }
void TeamMonsterWindow::SetCanSelectButtonAll(bool) { KX_PENDING(); }
void TeamMonsterWindow::ShowSortWindow(bool) { KX_PENDING(); }
// clang-format on

}  // namespace kx
