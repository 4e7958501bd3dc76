#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "arena/monster_team_info_ex.hpp"
#include "arena/user_monsteam.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "port/cpp_class.hpp"
#include "port/mg_memory.hpp"

namespace kx {

class CBattleCharaMan;
class CMonsterID;
class CMonsterTeamData;
class CMonsterTeamInfoEx;
class CMonsterParam;
class kxCScene;

/// The monster team that stands in a battle.
struct BTL_MONSTERTEAM_INFO : CppClass {
    static constexpr int kMembers = 3;
    static constexpr int kCombiBonus = 6;
    static constexpr int kParty = 4;

    int32_t team_id = -1;  // 0 or 1, -1 none
    int32_t unit_num = 0;
    std::array<int32_t, kMembers> unique_id{-1, -1, -1};
    std::array<int32_t, kMembers> scene_id{-1, -1, -1};
    std::array<int32_t, kMembers> scene_id_blur{-1, -1, -1};
    /// For each member's model.
    std::array<mgCStack, kMembers> monster_stack;
    std::optional<std::u16string> team_caption;
    std::array<int32_t, kCombiBonus> combi_bonus{};
    /// Rounds left; -1 while no team stands in the battle.
    int32_t rest_turn = -1;
    /// Rounds granted, with extensions.
    int32_t allowed_turn = 0;
    float team_width = 0.0f;
    float team_height = 0.0f;
    int32_t pc_num = 0;
    /// The party's combatants, kept while the team stands in their place.
    std::array<BTL_CHARA_INFO, kParty> pc_inf;
    bool player_deleted = false;
    std::array<int32_t, kParty> pc_scene_id{-1, -1, -1, -1};
    std::array<MONSTER_TEAM_INFO_EX, kMembers> ext_inf;
    std::array<user_monsteam::MONSTER_TEAM_MEMBER_INFO, kMembers> mem_inf;
};

/// Puts a monster team on the battlefield and takes it off again.
namespace btl_monsterteam {

BTL_MONSTERTEAM_INFO& GetMTInfo();
/// Whether a monster team fights for the party: always in an arena battle, else while a called team has rounds left
/// and members.
bool IsMonsterTeamEnable();
/// The called team is in its first round.
bool MonsterTeamFirstTurn();
/// After a team action that combines the members: three rounds again, counted into the rounds granted.
void MonsterTeamResetTurnForGattai();
/// Fills a free combatant slot with the team member of that unit; `type` 1 in the arena bout where the party fights
/// its own team.
void RegistBattleCharaInfo(std::span<BTL_CHARA_INFO> slots, const CMonsterID& monster_id,
                           const CMonsterParam& monster_param, int unit_id, int scene_id, int group_id,
                           int group_list_id, int type);
/// Writes a team member's battle state back into the monster team.
void SaveMonsterTeamMemberInfo(BTL_CHARA_INFO& chara, bool flag);
void SaveMonsterTeamMemberInfoDirect(BTL_CHARA_INFO& chara, bool flag);
/// Counts one round of the team's time down; negative once its time is up.
int MonsterTeamStep();
/// Writes the members' state back into the monster team and takes the team off the battlefield.
void DeleteMonsterTeam(kxCScene& scene, CBattleCharaMan& chars);
/// After an arena battle: writes the state of every member of the arena team back into the monster team.
void SaveMonsterTeamMemberInfoDirectAll(CBattleCharaMan& chars);

/// The width and height of the monster team's line-up.
// The call of a team in the middle of a battle, in this order.
/// Prepares the call of team `team_no` of the saved teams: its members, their data and extra data.
void InitCallMonsterTeamInfo(int team_no, const CMonsterTeamData& team, const CMonsterTeamInfoEx& info_ex,
                             const CMonsterID& monster_id);
/// Leaves the guest prince out of the called team's records.
void DeleteWendrelInfoForMonsterTeamInfo(CBattleCharaMan& chars);
/// Copies the extra data into each called member's battle record.
void BuildMonsterTeamUnitInfoEx(const CMonsterTeamInfoEx& info_ex);
/// Registers the called members as combatants.
void SetMonsterTeamBattleCharaInfo(CBattleCharaMan& chars, const CMonsterID& monster_id,
                                   const CMonsterParam& monster_param, int flag);
/// Keeps the party's records while the team fights in their place.
void SavePlayersInfoToMonsterTeamInfo(CBattleCharaMan& chars, int flag);
/// Places the called members around the party's place.
void PutMT(kxCScene& scene);
/// Registers the party members again once the team has gone.
void DeleteMonsterTeam_Re_RegistPlayersInfo(CBattleCharaMan& chars);

float GetMonsterTeamWidth();
float GetMonsterTeamHeight();

}  // namespace btl_monsterteam

}  // namespace kx
