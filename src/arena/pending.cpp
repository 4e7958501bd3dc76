#include "engine/core/pending.hpp"
#include "arena/monster_owner.hpp"
#include "arena/monster_team_data.hpp"

namespace kx {

// clang-format off
MONSTER_OWNER_DATA CMonsterOwner::GetData(int, int) const { KX_PENDING(); return {}; }
MONSTER_OWNER_LANGEXTEND CMonsterOwner::GetDataLang(int, int) const { KX_PENDING(); return {}; }
std::optional<std::u16string> CMonsterTeamData::GetTeamCaption(int) { KX_PENDING(); return {}; }
// clang-format on

}  // namespace kx
