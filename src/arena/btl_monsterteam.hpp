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
    /// The members' monsters, packed from position 0; -1 for an empty position. Their stock records are looked up
    /// by these ids whenever their state is written back, since the stock moves as monsters leave it.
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
    std::array<std::optional<MONSTER_TEAM_INFO_EX>, kMembers> ext_inf;
};

/// Puts a monster team on the battlefield and takes it off again.
namespace btl_monsterteam {

constexpr int SCN_ID_MONSTER_TEAM_TOP = 160;  // members use 160 to 162
constexpr int SCN_ID_MONSTER_TEAM_NUM = 3;
constexpr int TEXB_MONSTER_TEAM_TOP = 259;

BTL_MONSTERTEAM_INFO& GetMTInfo();
/// Forgets the team of the last battle; every battle starts so.
int InitMonsterTeamInfo();
/// Whether a monster team fights for the party: always in an arena battle, else while a called team has rounds left
/// and members.
bool IsMonsterTeamEnable();
/// The called team is in its first round.
bool MonsterTeamFirstTurn();
/// After a team action that combines the members: three rounds again, counted into the rounds granted.
void MonsterTeamResetTurnForGattai();
int GetCurrentTeamID();
const std::optional<std::u16string>& GetCurrentTeamCaption();

/// The battle parameters of a team-capable monster at the party leader's level, with the bonus codes applied;
/// none without its extension record.
std::optional<BTL_MONSTER_BASIC_STS> GetMonsterTeamUnitParam(int unique_id, std::span<const int32_t, 6> combi_bonus,
                                                             int typ);
/// Fills a free combatant slot with a team-capable monster, on either side; `typ` is a `TEAM_MONS_TYPE_E`. Null,
/// and nothing registered, without a free slot, a parameter record or an extension record.
BTL_CHARA_INFO* RegistBattleCharaInfo(CBattleCharaMan& chars, const CMonsterID& btl_mons_id,
                                      const CMonsterParam& btl_mons_prm, int unique_id, int scene_id, int group_id,
                                      int group_list_id, int typ);
/// Writes a team member's battle state back into its stock record; with `delete_info` it also frees the slot.
void SaveMonsterTeamMemberInfo(BTL_CHARA_INFO& chara, bool delete_info);
/// The same by the combatant's unit, for any stocked monster.
void SaveMonsterTeamMemberInfoDirect(BTL_CHARA_INFO& chara, bool delete_info);
/// Counts one round of the team's time down; negative once its time is up.
int MonsterTeamStep();
/// Writes the members' state back into the monster team and takes the team off the battlefield.
void DeleteMonsterTeam(kxCScene& scene, CBattleCharaMan& chars);
/// After an arena battle: writes the state of every member of the arena team back into the monster team.
void SaveMonsterTeamMemberInfoDirectAll(CBattleCharaMan& chars);

// The call of a team, in this order.
/// Prepares the call of team `team_id` of the saved teams `team_dat`: its members, extent, caption and bonus. A member
/// without its extension or parameter record is left out (reported), and the rest close up.
int InitCallMonsterTeamInfo(int team_id, CMonsterTeamData& team_dat, const CMonsterTeamInfoEx& ex_dat,
                            const CMonsterID& monster_dat);
/// Leaves the guest prince out of the battle while a team is called.
void DeleteWendrelInfoForMonsterTeamInfo(CBattleCharaMan& chars);
/// Takes the members' extension records and grants the team its rounds.
void BuildMonsterTeamUnitInfoEx(const CMonsterTeamInfoEx& btl_monster_team_info_ex);
/// Registers the members as combatants beside the party, with their saved magic points and deaths.
void SetMonsterTeamBattleCharaInfo(CBattleCharaMan& chars, const CMonsterID& btl_mons_id,
                                   const CMonsterParam& btl_mons_prm, int delete_player);
/// Sets the party aside: taken out of the slots (an arena team fights alone), or standing by.
void SavePlayersInfoToMonsterTeamInfo(CBattleCharaMan& chars, int delete_player);
/// Starts reading the members' models into `read_stack`, each file once; a file that does not fit is not read.
void LoadMonsterTeam(mgCStack& read_stack, const CMonsterID& monster_id);
/// Builds the members' scene characters from the files that `LoadMonsterTeam` read; a member without its file is
/// not built.
void BuildMonsterTeam(kxCScene& scene, mgCStack& stack, const CMonsterID& monster_id);
/// Places the members on the battle map's frames, or on a line before the party's place.
void PutMT(kxCScene& scene);
/// Registers the party members again once the team has gone.
void DeleteMonsterTeam_Re_RegistPlayersInfo(CBattleCharaMan& chars);

/// Nothing calls it, and it finds nothing.
const MONSTER_TEAM_INFO_EX* SearchMonsterTeamUnitInfoEx(const CMonsterTeamInfoEx& buf, int id);

/// The extent of the team's line-up, for the battle cameras.
float GetMonsterTeamWidth();
float GetMonsterTeamHeight();

}  // namespace btl_monsterteam

}  // namespace kx
