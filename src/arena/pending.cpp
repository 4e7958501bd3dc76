/*
 * Supplies the bodies of two TeamOrganization members: both go through KX_PENDING, and Get then
 * answers null, so a caller has to test its result before using it.
 */
#include "engine/core/pending.hpp"
#include "arena/btl_monsterteam.hpp"
#include "arena/monster_owner.hpp"
#include "arena/monster_team_data.hpp"
#include "arena/monster_team_info_ex.hpp"
#include "arena/monster_tech.hpp"
#include "arena/mos_team_arange.hpp"
#include "arena/single_status_window.hpp"
#include "arena/team_infomation.hpp"
#include "arena/team_organization.hpp"

namespace kx {

// clang-format off
TeamOrganization* TeamOrganization::Get() { KX_PENDING(); return nullptr; }
void TeamOrganization::StartMenu() { KX_PENDING(); }
// clang-format on

}  // namespace kx
