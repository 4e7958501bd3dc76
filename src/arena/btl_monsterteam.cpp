/*
 * Brings a saved monster team into battle in place of the party, counts its rounds, builds and
 * places its models, and writes the members' MP and life back to the save data. The steps share
 * the record from GetMTInfo, where one position ties together a member's unit id, scene id and
 * extension record. InitCallMonsterTeamInfo must fill those ids before the functions that
 * register, load, build or place members read them. BuildMonsterTeam finds by path the packs that
 * LoadMonsterTeam read, and DeleteMonsterTeam saves the members before it empties the positions.
 */
#include "arena/btl_monsterteam.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "arena/monster_team_data.hpp"
#include "arena/monster_tech.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/core/btl_pcinfo.hpp"
#include "battle/core/chara/btl_file.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/loop/kx_battle_loop.hpp"
#include "battle/core/monster_id.hpp"
#include "battle/core/monster_param.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_motion.hpp"
#include "battle/present/btl_motion_param.hpp"
#include "battle/present/btl_pc_extras.hpp"
#include "battle/present/kx_status_effect_manager.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/numbers.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/object/gimmick/compliance.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/mglib.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx::btl_monsterteam {
namespace {

using user_monsteam::MOSMEMBER_STATUS;
using Member = user_monsteam::MONSTER_TEAM_MEMBER_INFO;

constexpr int kGuestUnit = 901;
constexpr int kLeaderCharaId = 0;
constexpr int kOwnModelStackMember = 2;    // a third model borrows this member's dress stack
// 6400 units of 16 bytes make 102400 bytes, the size given to the borrowed stack in
// BuildMonsterTeam.
constexpr int kOwnModelStackUnits = 6400;  // of 16 bytes
constexpr int kMembersOwnStackFrom = 3;    // the third distinct model
constexpr int kMotionExtData = 10;         // the common battle motion data kept on the leader's character
constexpr float kLineDepth = -100.0f;
constexpr float kLeastLineStep = 30.0f;
constexpr float kTeamWidthMargin = 1.2f;
constexpr auto kLoadedChara = SCN_ST::LOAD | SCN_ST::ACTIVE | SCN_ST::ASSIGN;
/// The units whose presence at the end brings every member back full and alive.
constexpr std::array kRestoringUnits{894, 895, 897};
/// The placement frame of each member, by the number of members.
constexpr int idx_for_PutMT[3][3] = {{8, -1, -1}, {4, 7, -1}, {0, 8, 3}};

/// The monsters already reported for a missing record, so that each is reported once.
std::set<int>& Reported() { return engine::Immortal<std::set<int>>(); }

/// Reports, against the table that lacks it, a member's missing record.
void ReportMissing(int unit, std::string_view what, std::string_view table) {
    // The set is keyed by unit alone, so a monster reported for one missing record is not reported
    // again when another table lacks it too.
    if (!Reported().insert(unit).second) return;
    engine::ReportError(file::GetDevFullPath(table),
                        fmt::format("monster {} has no {}, so it cannot fight in a team", unit, what));
}

void ReportNoExtension(int unit) {
    ReportMissing(unit, "extension record", std::string("bin_ext/") + CMonsterTeamInfoEx::kFileName);
}

void ReportNoParameters(int unit) {
    ReportMissing(unit, "parameter record", std::string("bin_ext/") + CMonsterParam::kFileName);
}

CMonsterTeamData& Stock() { return kx_main::SaveData().MonsterTeam; }

// Turns a vector about the vertical axis; the angle is in radians. (0, 0, -100) turned by half of
// pi becomes (-100, 0, 0), and y is never touched.
Vec3 TurnY(Vec3 v, float angle) {
    const float s = std::sin(angle), c = std::cos(angle);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

/// The member positions that hold a monster.
int Members() { return std::clamp(GetMTInfo().unit_num, 0, BTL_MONSTERTEAM_INFO::kMembers); }

// A unit without a saved record passes null and is skipped. MP is clamped to the range the save
// allows, from 0 to MONSTER_TEAM_MP_FULL.
void WriteBack(Member* record, int mp, bool dead) {
    if (!record) return;
    record->mp = std::clamp(mp, 0, user_monsteam::MONSTER_TEAM_MP_FULL);
    record->status = dead ? MOSMEMBER_STATUS::DEAD : MOSMEMBER_STATUS::LIVE;
}

// HP below 1 is what counts as dead here; the HP itself is not saved, so a member that lives is
// stored only as LIVE.
void WriteBack(const BTL_CHARA_INFO& chara, Member* record) { WriteBack(record, chara.GetMp(), chara.GetHp() < 1); }

// Deleting a sequence needs the battle scene. When there is none, only the pointer is cleared, so
// that the record no longer refers to it.
void DropSequence(BTL_CHARA_INFO& chara) {
    if (!chara.seq) return;
    if (kxCScene* scene = kx_battle::Scene()) {
        chara.DeleteSeq(*scene);
    } else {
        chara.seq = nullptr;
    }
}

// Every member's place empty: no stack, no extra data, no unique or scene id.
void ClearMemberPlaces(BTL_MONSTERTEAM_INFO& info) {
    for (int p = 0; p < BTL_MONSTERTEAM_INFO::kMembers; ++p) {
        info.monster_stack[static_cast<size_t>(p)].Init();
        info.ext_inf[static_cast<size_t>(p)].reset();
    }
    info.unique_id.fill(-1);
    info.scene_id.fill(-1);
    info.scene_id_blur.fill(-1);
}

}  // namespace

BTL_MONSTERTEAM_INFO& GetMTInfo() { return engine::Immortal<BTL_MONSTERTEAM_INFO>(); }

// allowed_turn, player_deleted and the kept party records are left as they are; with pc_num at 0
// the return of the party has nothing to loop over.
int InitMonsterTeamInfo() {
    BTL_MONSTERTEAM_INFO& info = GetMTInfo();
    ClearMemberPlaces(info);
    info.team_id = -1;
    info.rest_turn = -1;
    info.unit_num = 0;
    info.pc_num = 0;
    info.team_caption.reset();
    info.combi_bonus.fill(0);
    return 0;
}

// In ARENAROAD mode the answer is true even with no team called. Otherwise a rest_turn of 0 still
// counts as enabled, and the team is over only when the counter drops to -1.
bool IsMonsterTeamEnable() {
    if (kx_battle::btlMainInfo().btl_mode == KX_BATTLE_MODE::ARENAROAD) return true;
    const BTL_MONSTERTEAM_INFO& info = GetMTInfo();
    return info.rest_turn >= 0 && info.team_id >= 0 && info.unit_num >= 1;
}

// Both counters start equal, so this holds after the first MonsterTeamStep and not before it. With
// 3 rounds, the step leaves rest_turn at 2, and 2 + 1 equals 3.
bool MonsterTeamFirstTurn() {
    const BTL_MONSTERTEAM_INFO& info = GetMTInfo();
    return info.rest_turn + 1 == info.allowed_turn;
}

void MonsterTeamResetTurnForGattai() {
    constexpr int kRoundsAfterMerge = 3;
    BTL_MONSTERTEAM_INFO& info = GetMTInfo();
    // Must come before rest_turn is overwritten, as it uses the old value. The difference between
    // the two counters, the rounds already used, is kept: allowed 4 and rest 1 become 6 and 3,
    // still 3 apart, so MonsterTeamFirstTurn does not turn true again.
    info.allowed_turn += kRoundsAfterMerge - info.rest_turn;
    info.rest_turn = kRoundsAfterMerge;
}

int GetCurrentTeamID() { return GetMTInfo().team_id; }
const std::optional<std::u16string>& GetCurrentTeamCaption() { return GetMTInfo().team_caption; }
float GetMonsterTeamWidth() { return GetMTInfo().team_width; }
float GetMonsterTeamHeight() { return GetMTInfo().team_height; }

// Returns the counter after the decrement. A team called for 3 rounds gives 2, 1, 0 and then -1,
// the value at which IsMonsterTeamEnable stops counting it.
int MonsterTeamStep() { return --GetMTInfo().rest_turn; }

const MONSTER_TEAM_INFO_EX* SearchMonsterTeamUnitInfoEx(const CMonsterTeamInfoEx& /*buf*/, int /*id*/) {
    Debug::AssertMsg(false, "未使用との予測が外れた！？");
    return nullptr;
}

// Parameters and registration.

std::optional<BTL_MONSTER_BASIC_STS> GetMonsterTeamUnitParam(int unique_id, std::span<const int32_t, 6> combi_bonus,
                                                             int typ) {
    // The stored level, one below the shown one: the shown level is the target.
    const KX_PERSON_STATUS_PARAM* leader = kx_main::SaveData().UserData.GetUnitParamCharaID(kLeaderCharaId);
    // Without a leader record the target is 1, the same as for a stored level of 0.
    const int target_level = leader ? leader->GetLevel() + 1 : 1;
    const MONSTER_TEAM_INFO_EX* ex = kx_battle_data::btlMonsterTeamInfoEx().GetBattleMonsterTeamInfoEx(unique_id);
    // No extension record means no values at all; the caller gets an empty result and does the
    // reporting.
    if (!ex) return std::nullopt;
    BTL_MONSTER_BASIC_STS p = ex->GetStsParam(target_level, typ);
    CMonsterTech::CombiBonus bonus{};
    std::ranges::copy(combi_bonus, bonus.begin());
    // MP and agility go through int copies because the bonus call writes into them, and are
    // narrowed to 16 bits afterwards. The rounds it yields are dropped; BuildMonsterTeamUnitInfoEx
    // gets the round count by another call.
    int mp = p.mp, agility = p.agility, rounds = 0;
    CMonsterTech::AddCombiBonus(bonus, p.hp, mp, p.power, p.defence, agility, rounds);
    p.mp = static_cast<int16_t>(mp);
    p.agility = static_cast<int16_t>(agility);
    return p;
}

BTL_CHARA_INFO* RegistBattleCharaInfo(CBattleCharaMan& chars, const CMonsterID& btl_mons_id,
                                      const CMonsterParam& btl_mons_prm, int unique_id, int scene_id, int group_id,
                                      int group_list_id, int typ) {
    BTL_CHARA_INFO* c = chars.GetFreeCharaInfo(-1, -1);
    const BTL_MONSTER_PARAM* param = btl_mons_prm.GetMonsterParam(unique_id);
    // A null result with no report means that no free record was left; only a missing parameter
    // record is reported here.
    if (!c || !param) {
        if (!param) ReportNoParameters(unique_id);
        return nullptr;
    }
    // Stays all zero for a unit that is not TEAM_MONS_TYPE_FRIEND, so such a unit fights without a
    // combination bonus.
    std::array<int32_t, BTL_MONSTERTEAM_INFO::kCombiBonus> bonus{};
    if (typ == TEAM_MONS_TYPE_FRIEND) {
        if (CBattleConditionManager::IsInBattleLoad() && CBattleConditionManager::BattleLoadInMyParty()) {
            // The party fights its own team: the team's bonus from its saved members.
            std::array<int, CMonsterTeamData::kTeamSize> ids{};
            const int count = Stock().GetPartyInfo(CBattleConditionManager::GetBattleLoadTeamID(), ids);
            CMonsterTech::CombiBonus found{};
            mons_tech::MonsterTech().GetCombiBonus(ids, count, found);
            std::ranges::copy(found, bonus.begin());
        } else {
            // This bonus was worked out by InitCallMonsterTeamInfo, which therefore has to run
            // before a called team's members are registered.
            bonus = GetMTInfo().combi_bonus;
        }
    }
    const std::optional<BTL_MONSTER_BASIC_STS> p = GetMonsterTeamUnitParam(unique_id, bonus, typ);
    if (!p) {
        ReportNoExtension(unique_id);
        return nullptr;
    }

    // All lookups that can fail are done by now, so a failed registration leaves the free record
    // unchanged.
    c->Initialize();
    c->unit_id = c->first_unit_id = c->begin_unit_id = unique_id;
    c->scene_id = static_cast<int16_t>(scene_id);
    c->group_id = static_cast<GROUP_ID>(group_id);
    c->group_list_id = static_cast<int16_t>(group_list_id);
    c->mons_dat = btl_mons_id.GetData(unique_id);
    c->act_param = kx_battle_data::btlActParam().GetBattleActionParam(unique_id);
    c->charadata_bit = 0;
    c->extinction = c->is_standby = c->had_been_dead = false;
    c->appear_round = kx_battle_cond::GetCurrentBattleRound();
    c->dead_round = 0;

    BTL_STS_PARAM& s = c->sts_param;
    // The level comes from the parameter record, while the fighting values below were derived from
    // the leader's level and the bonus.
    s.level = static_cast<int16_t>(param->level);
    // At least 1, because a unit with HP below 1 counts as dead elsewhere in this code.
    s.hp[0] = std::max(p->hp, 1);
    s.mp[0] = p->mp;
    s.agility[0] = p->agility;
    s.tikara[0] = s.power[0] = p->power;
    s.stamina[0] = s.defence[0] = p->defence;
    s.tame_level = s.tame_before = s.tame_count = s.tame_total = 0;
    s.current_id = unique_id;
    s.p_current_param = param;
    c->ai_params.p_monster_data = param;
    s.exp = kx_battle::AdjustMonsterParam(param->exp);
    s.gold = kx_battle::AdjustMonsterParam(param->gold);
    // Index 0 holds the full value and index 1 the current one, so the unit starts at full HP and
    // MP. SetMonsterTeamBattleCharaInfo later lowers index 1 from the save.
    s.hp[1] = s.hp[0];
    s.mp[1] = s.mp[0];
    s.StartAtBase();
    s.agility_mod = s.defence_mod = 0;
    s.is_extended_range_of_attack = s.is_equipped_shield = false;
    c->SetInitialState();
    return c;
}

// Calling the team.

int InitCallMonsterTeamInfo(int team_id, CMonsterTeamData& team_dat, const CMonsterTeamInfoEx& ex_dat,
                            const CMonsterID& monster_dat) {
    BTL_MONSTERTEAM_INFO& info = GetMTInfo();
    info.team_id = team_id;
    std::array<int, CMonsterTeamData::kTeamSize> ids{};
    // The count is clamped to the array's size, which keeps the span below within bounds.
    const int count = std::clamp(team_dat.GetPartyInfo(team_id, ids), 0, CMonsterTeamData::kTeamSize);
    // A member that could not be registered is left out here, so that the rest close up and fight.
    std::array<int, CMonsterTeamData::kTeamSize> members{};
    int n = 0;
    for (const int id : std::span(ids).first(static_cast<size_t>(count))) {
        // These are the two records that RegistBattleCharaInfo also requires, so a member kept
        // here will not be refused there for lacking one.
        if (!ex_dat.GetBattleMonsterTeamInfoEx(id)) {
            ReportNoExtension(id);
        } else if (!kx_battle_data::btlMonsterParam().GetMonsterParam(id)) {
            ReportNoParameters(id);
        } else {
            members[static_cast<size_t>(n++)] = id;
        }
    }
    info.unit_num = n;
    float width = 0.0f, height = 0.0f;
    for (int p = 0; p < BTL_MONSTERTEAM_INFO::kMembers; ++p) {
        const bool used = p < n;
        // Positions are filled without gaps. If the saved team is 10, 20, 30 and 20 lacks a
        // record, unique_id becomes 10, 30, -1 and unit_num is 2. The scene ids follow the
        // position, not the place in the saved team.
        info.unique_id[static_cast<size_t>(p)] = used ? members[static_cast<size_t>(p)] : -1;
        info.scene_id[static_cast<size_t>(p)] = used ? SCN_ID_MONSTER_TEAM_TOP + p : -1;
        if (!used) continue;
        if (const MONSTER_DATA* data = monster_dat.GetData(members[static_cast<size_t>(p)])) {
            width = std::max(width, static_cast<float>(data->width));
            height = std::max(height, static_cast<float>(data->height));
        }
    }
    // Every member is given twice the largest width, plus a margin. Three members whose widest is
    // 50 give (50 + 50) * 3 * 1.2 = 360.
    info.team_width = (width + width) * static_cast<float>(n) * kTeamWidthMargin;
    info.team_height = height + height;
    const CMonsterTech& techs = mons_tech::MonsterTech();
    // The caption and the bonus are looked up for the members that remain, so leaving one out can
    // change both.
    info.team_caption = techs.GetTeamCaption(members, n);
    CMonsterTech::CombiBonus bonus{};
    techs.GetCombiBonus(members, n, bonus);
    std::ranges::copy(bonus, info.combi_bonus.begin());
    return 0;
}

// Clears the first living record that began as kGuestUnit and stops there. first_unit_id is
// compared rather than unit_id, so a record whose unit_id has since changed still matches.
void DeleteWendrelInfoForMonsterTeamInfo(CBattleCharaMan& chars) {
    for (BTL_CHARA_INFO& c : chars.battle_chara) {
        if (c.IsEnable() && c.GetHp() >= 1 && c.first_unit_id == kGuestUnit) {
            c.ClearUnitInfo(true);
            return;
        }
    }
}

void BuildMonsterTeamUnitInfoEx(const CMonsterTeamInfoEx& btl_monster_team_info_ex) {
    BTL_MONSTERTEAM_INFO& info = GetMTInfo();
    const int n = Members();
    for (int p = 0; p < BTL_MONSTERTEAM_INFO::kMembers; ++p) {
        const MONSTER_TEAM_INFO_EX* ex =
            p < n ? btl_monster_team_info_ex.GetBattleMonsterTeamInfoEx(info.unique_id[static_cast<size_t>(p)])
                  : nullptr;
        // The record is copied into the team's own, and an unused position is emptied, so nothing
        // from an earlier team stays behind.
        info.ext_inf[static_cast<size_t>(p)] = ex ? std::optional(*ex) : std::nullopt;
    }
    std::array<int, BTL_MONSTERTEAM_INFO::kMembers> ids{};
    std::ranges::copy(info.unique_id, ids.begin());
    // Setting both counters to the same value starts the countdown that MonsterTeamFirstTurn
    // relies on. A count of 0 or more is also what makes IsMonsterTeamEnable accept the team.
    info.rest_turn = info.allowed_turn = mons_tech::MonsterTech().GetRoundCount(ids, n);
    Debug::Log("btl_monsterteam : MonsterTeamTurn = ", info.rest_turn, "\n");
}

// Registers each position as an NPC and then lays the saved state over the fresh record, which
// starts full. A member without a saved record keeps full HP and MP.
void SetMonsterTeamBattleCharaInfo(CBattleCharaMan& chars, const CMonsterID& btl_mons_id,
                                   const CMonsterParam& btl_mons_prm, int /*delete_player*/) {
    BTL_MONSTERTEAM_INFO& info = GetMTInfo();
    battle_cmd::KXCmdBattleMan().NowCallingTeam(info.team_id);
    for (int p = 0; p < Members(); ++p) {
        const int unit = info.unique_id[static_cast<size_t>(p)];
        BTL_CHARA_INFO* c =
            RegistBattleCharaInfo(chars, btl_mons_id, btl_mons_prm, unit, info.scene_id[static_cast<size_t>(p)],
                                  static_cast<int>(GROUP_ID::NPC), p, TEAM_MONS_TYPE_FRIEND);
        const Member* saved = Stock().GetTeamMateInfo(unit);
        if (!c || !saved) continue;
        // Only the current HP is cleared; the full value stays, and the unit takes part as a dead
        // one.
        if (saved->status == MOSMEMBER_STATUS::DEAD) c->sts_param.hp[1] = 0;
        // The saved MP may exceed this battle's maximum, which depends on the leader's level and
        // the bonus. 80 saved with a maximum of 60 gives 60.
        c->sts_param.mp[1] = std::min<int>(saved->mp, c->GetMpMax());
    }
}

// Puts the party aside in one of two ways: its records are copied and freed, or they stay in place
// on standby and only their scene ids are noted. player_deleted remembers which, for
// DeleteMonsterTeam_Re_RegistPlayersInfo to undo.
void SavePlayersInfoToMonsterTeamInfo(CBattleCharaMan& chars, int delete_player) {
    BTL_MONSTERTEAM_INFO& info = GetMTInfo();
    std::array<BTL_CHARA_INFO*, BTL_MONSTERTEAM_INFO::kParty> party{};
    const int count = std::clamp(
        chars.ChooseGroup(static_cast<int>(GROUP_ID::HEROES), party, engine::Count(party), true, true, true, -1, true),
        0, BTL_MONSTERTEAM_INFO::kParty);
    for (int i = 0; i < count; ++i) {
        BTL_CHARA_INFO* member = party[static_cast<size_t>(i)];
        if (!member) continue;
        if (delete_player) {
            // The copy has to come before the clearing, as it is what the party is restored from.
            info.pc_inf[static_cast<size_t>(i)].Copy(*member);
            member->ClearUnitInfo(true);
        } else {
            member->is_standby = true;
            info.pc_scene_id[static_cast<size_t>(i)] = member->scene_id;
        }
    }
    info.pc_num = count;
    info.player_deleted = delete_player != 0;
}

void DeleteMonsterTeam_Re_RegistPlayersInfo(CBattleCharaMan& chars) {
    BTL_MONSTERTEAM_INFO& info = GetMTInfo();
    const int count = std::clamp(info.pc_num, 0, BTL_MONSTERTEAM_INFO::kParty);
    // Freed records are copied back into free slots, not necessarily the ones they had. The call
    // of the team is cancelled in this branch only.
    if (info.player_deleted) {
        battle_cmd::KXCmdBattleMan().CancelCallTeam();
        for (int i = 0; i < count; ++i) {
            if (BTL_CHARA_INFO* slot = chars.GetFreeCharaInfo(-1, -1)) slot->Copy(info.pc_inf[static_cast<size_t>(i)]);
        }
        info.pc_num = 0;
        info.player_deleted = false;
        return;
    }
    for (int i = 0; i < count; ++i) {
        const int scene_id = info.pc_scene_id[static_cast<size_t>(i)];
        // Only scene ids from 0 to kParty - 1 are taken as party members; anything else is passed
        // over.
        if (scene_id < 0 || scene_id >= BTL_MONSTERTEAM_INFO::kParty) continue;
        BTL_CHARA_INFO* member = chars.GetCharaInfoPtrScene(scene_id);
        if (!member) continue;
        member->is_standby = false;
        BTL_AI_PARAM& ai = member->ai_params;
        // The action state is emptied, so that a member coming off standby does not carry on with
        // an action from before the team was called.
        ai.action_id = 0;
        ai.p_action_data = nullptr;
        ai.action_count = ai.action_count_max = 0;
        ai.action_deny_metamorphose = false;
    }
    // Makes a second call harmless: with no members noted, both loops have nothing to do.
    info.pc_num = 0;
}

// Models and placement.

void LoadMonsterTeam(mgCStack& read_stack, const CMonsterID& monster_id) {
    const BTL_MONSTERTEAM_INFO& info = GetMTInfo();
    std::vector<std::string> files;
    for (int p = 0; p < Members(); ++p) {
        const MONSTER_DATA* data = monster_id.GetData(info.unique_id[static_cast<size_t>(p)]);
        if (!data || data->szCHRFileName.empty()) continue;
        const std::string pack = btl_file::GetCharacterDirFixPath(data->szCHRFileName);
        // Members that share a model file need it read once only. Its blur file is added together
        // with it, so that is not repeated either.
        if (std::ranges::find(files, pack) != files.end()) continue;
        files.push_back(pack);
        if (!data->szBlurFileName.empty()) files.push_back(btl_file::GetCharacterDirFixPath(data->szBlurFileName));
    }
    for (const std::string& path : files) {
        // A file that does not fit is skipped and the next one is still tried; BuildMonsterTeam
        // passes over a member whose pack it cannot find.
        if (!kx_battle::FitsReadStack(read_stack, path, file::GetFileSize(path))) continue;
        FileBytePtr at(read_stack.GetAddress());
        int size = 0;
        // The file was read to the top of the stack, and this claims that space before the next
        // file is given the same address. The size is in units of 16 bytes, always with one spare:
        // 100 bytes take 7 units, 160 take 11.
        if (file::LoadFileBG(path, at, size)) read_stack.Alloc(size / 16 + 1);
    }
}

// Works in two passes. The first loads or copies each model and notes in `built` which ones exist;
// the second gives those their motion, their life state and their final type.
void BuildMonsterTeam(kxCScene& scene, mgCStack& stack, const CMonsterID& monster_id) {
    const BTL_MONSTERTEAM_INFO& info = GetMTInfo();
    stack.Clear();
    mgCStack own;
    mgCStack* models_stack = &stack;
    int models = 0;
    std::array<bool, BTL_MONSTERTEAM_INFO::kMembers> built{};
    for (int i = 0; i < Members(); ++i) {
        const int unit = info.unique_id[static_cast<size_t>(i)];
        const int slot = info.scene_id[static_cast<size_t>(i)];
        const MONSTER_DATA* data = monster_id.GetData(unit);
        BG_READ_INFO* read =
            data ? file::GetReadBGFile(btl_file::GetCharacterDirFixPath(data->szCHRFileName)) : nullptr;
        // The pack was not read or the monster has no data: the position stays unbuilt and the
        // second pass skips it.
        if (!read) continue;
        int earlier = -1;
        for (int j = 0; j < i && earlier < 0; ++j) {
            const MONSTER_DATA* other = monster_id.GetData(info.unique_id[static_cast<size_t>(j)]);
            // The file names are compared, not the units, so two different monsters with the same
            // model also share it. The earlier one must have been built, since it is the source of
            // the copy.
            if (built[static_cast<size_t>(j)] && other && other->szCHRFileName == data->szCHRFileName) earlier = j;
        }
        if (earlier >= 0) {
            scene.DeleteChara(slot);
            scene.CopyChara(slot, info.scene_id[static_cast<size_t>(earlier)], nullptr);
        } else {
            // Only models that are not copies are counted. Files A, B, A count 2 and stay on the
            // given stack; A, B, C reach 3 at the last one, which moves to the borrowed stack.
            if (++models == kMembersOwnStackFrom) {
                // A third model does not fit beside the party's: the last two members' images go, and it borrows
                // their dress stack.
                for (const int member : {2, 3}) {
                    if (const Ref<CCharacter2> chara = scene.GetCharacter(member)) chara->DeleteImage(0);
                    btl_pcinfo::btlPCInfo()[static_cast<size_t>(member)].SetDelSkinFlag(true);
                }
                if (mgCStack* dress = kx_mainchara::GetDressStack(kOwnModelStackMember)) {
                    dress->Clear();
                    // `own` is a local handle on the dress stack's memory, so the model built
                    // through it lives in that memory and not in this function. Clearing or
                    // refilling the dress stack would overwrite the model.
                    own.SetBuffer(dress->GetAddress(), kOwnModelStackUnits);
                    models_stack = &own;
                }
            }
            // The texture block belongs to the position, so what an earlier model left in it goes
            // before the new one is loaded.
            mglib::mgGetTextureManager().DeleteBlock(TEXB_MONSTER_TEAM_TOP + i);
            scene.DeleteChara(slot);
            if (scene.LoadChara(slot, read->GetFileBytePtr(), std::string(mloop::chara_build_cfgname), *models_stack,
                                false) < 0)
                continue;
            const Ref<CCharacter2> chara = scene.GetCharacter(slot);
            if (!chara) continue;
            scene.SetCharaConfig(chara.get());
            scene.SetStatus(SCNID::CHARA, slot, kLoadedChara);
            scene.SetType(SCNID::CHARA, slot, SCN_TYPE::NPC);
            // The character stays inactive until the second pass knows whether the member is
            // alive.
            scene.ResetActive(SCNID::CHARA, slot);
            const SND_ID sound = btl_ext_func::SndTranslate(SND_PORT::ENEMY, read->GetFileBytePtr(), 0);
            if (sound != snd_def::SND_ERROR) chara->SetSoundID(sound);
            chara->SetExSoundID(kx_battle::btlMainInfo().BasicSndID);
        }
        built[static_cast<size_t>(i)] = scene.GetCharacter(slot) != nullptr;
    }
    for (int i = 0; i < Members(); ++i) {
        if (!built[static_cast<size_t>(i)]) continue;
        const int unit = info.unique_id[static_cast<size_t>(i)];
        const int slot = info.scene_id[static_cast<size_t>(i)];
        // Not null here, because a position is marked built only after its data was found.
        const MONSTER_DATA* data = monster_id.GetData(unit);
        if (BG_READ_INFO* read = file::GetReadBGFile(btl_file::GetCharacterDirFixPath(data->szCHRFileName)))
            btl_motion::MotInfoMan().SetFromBGInfo(unit, read->GetFileBytePtr());
        const Ref<CCharacter2> chara = scene.GetCharacter(slot);
        chara->SetMotion("立ち", MTN::NO_INT);
        const Member* saved = Stock().GetTeamMateInfo(unit);
        // A monster without a saved record counts as alive.
        const bool alive = !saved || saved->status == MOSMEMBER_STATUS::LIVE;
        BTL_CHARA_INFO* record = kx_battle::btlChrMan().GetCharaInfoPtrScene(slot);
        if (alive) {
            scene.SetActive(SCNID::CHARA, slot);
        } else {
            scene.ResetActive(SCNID::CHARA, slot);
        }
        // The battle record is found by scene id, so it must already be registered to receive the
        // life state; without one only the character is set.
        if (record) record->alive = alive;
        scene.SetStatus(SCNID::CHARA, slot, kLoadedChara);
        scene.SetType(SCNID::CHARA, slot, SCN_TYPE::MONSTER);
    }
}

// Places the members on the battle's prepared frames when zozeri is set, and otherwise side by
// side on a centred line. A member needs both its battle record and its character to be placed.
void PutMT(kxCScene& scene) {
    const BTL_MONSTERTEAM_INFO& info = GetMTInfo();
    KX_BATTLE_INFO& battle = kx_battle::btlMainInfo();
    const float angle = battle.field_angle;
    const int n = Members();
    CBattleCharaMan& chars = kx_battle::btlChrMan();
    const auto member = [&](int p) -> std::pair<BTL_CHARA_INFO*, Ref<CCharacter2>> {
        const int slot = info.scene_id[static_cast<size_t>(p)];
        BTL_CHARA_INFO* record = chars.GetCharaInfoPtrScene(slot);
        const Ref<CCharacter2> chara = scene.GetCharacter(slot);
        return record && chara ? std::pair(record, chara) : std::pair(nullptr, nullptr);
    };

    if (battle.zozeri != KX_ZOZERI_MODE::NONE) {
        for (int p = 0; p < n; ++p) {
            const auto [record, chara] = member(p);
            if (!record) continue;
            record->SetBaseRot(angle);
            chara->SetRotation(0.0f, angle, 0.0f);
            // The row is chosen by the number of members: two members use frames 4 and 7, three
            // use 0, 8 and 3. n is at least 1 inside the loop, so n - 1 is a valid row.
            const int frame_no = idx_for_PutMT[n - 1][p];
            if (!engine::HasIndex(battle.zozeri_frame, frame_no)) continue;  // keeps its place
            const KX3Transform& frame = battle.zozeri_frame[static_cast<size_t>(frame_no)];
            record->pfrm_on = frame;
            if (frame && chara->stageCharacter) {
                const Link<Compliance2> follow = chara->stageCharacter->object().Add<Compliance2>();
                follow->target = nullptr;
                follow->affectPosition = follow->affectRotation = follow->affectScale = true;
                follow->offsetPosition = Vec3(0.0f);
                follow->offsetRotation = Quat(1.0f, 0.0f, 0.0f, 0.0f);
                follow->thisDestroyIfCutReference = false;
            }
            const Vec3 at = KX3Transform::SafelyGetPosition(frame);
            record->SetBasePos(at.x, at.y, at.z);
            chara->SetPosition(at);
        }
        return;
    }

    // The widest member sets the spacing for all, and never less than 30, so narrow monsters do
    // not stand too close.
    float step = kLeastLineStep;
    for (int p = 0; p < n; ++p) {
        if (member(p).first)
            step = std::max(step, btl_ext_func::GetBtlChrWidth(scene, info.scene_id[static_cast<size_t>(p)]));
    }
    // Centres the line on 0. Three members with a step of 40 start at 20 - 60 = -40 and stand at
    // -40, 0 and 40; a single member stands at 0.
    float x = step * 0.5f - step * static_cast<float>(n) * 0.5f;
    for (int p = 0; p < n; ++p) {
        const auto [record, chara] = member(p);
        if (!record) continue;
        // The line is laid out as if the field were not turned, 100 units along negative z, and
        // then turned with the field, so the members keep their order and spacing at any angle.
        const Vec3 at = TurnY({x, 0.0f, kLineDepth}, angle);
        record->SetBasePos(at.x, at.y, at.z);
        record->SetBaseRot(angle);
        chara->SetPosition(at);
        chara->SetRotation(0.0f, angle, 0.0f);
        x += step;
    }
}

// Writing the state back.

void DeleteMonsterTeam(kxCScene& scene, CBattleCharaMan& chars) {
    BTL_MONSTERTEAM_INFO& info = GetMTInfo();
    const int n = Members();
    // The records are fetched first, while the scene ids are still set, and are used again after
    // the models are gone. Unused positions stay null.
    std::array<BTL_CHARA_INFO*, BTL_MONSTERTEAM_INFO::kMembers> records{};
    for (int p = 0; p < n; ++p)
        records[static_cast<size_t>(p)] = chars.GetCharaInfoPtrScene(info.scene_id[static_cast<size_t>(p)]);
    for (int p = 0; p < n; ++p) {
        const int slot = info.scene_id[static_cast<size_t>(p)];
        // The sound id is read from the character, so the bank has to go before the character
        // does.
        if (const Ref<CCharacter2> chara = scene.GetCharacter(slot)) snd_mngr::sndDeleteBank(chara->GetSoundID());
        kx_battle::StatusInfoEffectMan().DeleteEffectInfo(slot);
        scene.DeleteChara(slot);
        scene.DeleteChara(slot + SCN_ID_MONSTER_TEAM_NUM);  // its afterimage
    }

    // One such unit among the members is enough, and the first one found decides for the whole
    // team.
    const auto restorer = std::ranges::find_if(records, [](const BTL_CHARA_INFO* c) {
        return c && std::ranges::find(kRestoringUnits, c->unit_id) != kRestoringUnits.end();
    });
    for (int p = 0; p < n; ++p) {
        const BTL_CHARA_INFO* record = records[static_cast<size_t>(p)];
        Member* saved = Stock().GetTeamMateInfo(info.unique_id[static_cast<size_t>(p)]);
        if (restorer != records.end()) {
            // Each member gets full MP and shares the restorer's fate: all are saved alive if it
            // still has HP, and all dead if it fell. A member without a record is written as well,
            // with MONSTER_TEAM_MP_FULL.
            WriteBack(saved, record ? record->GetMpMax() : user_monsteam::MONSTER_TEAM_MP_FULL,
                      (*restorer)->GetHp() < 1);
        } else if (record) {
            WriteBack(*record, saved);
        }
    }

    // Clearing comes only after the write-back above, which still reads HP and MP from these
    // records.
    for (BTL_CHARA_INFO* record : records) {
        if (!record) continue;
        if (record->seq) record->DeleteSeq(scene);
        record->ClearUnitInfo(true);
    }
    // The motion data is keyed by unit id, so it is deleted before ClearMemberPlaces sets the ids
    // to -1.
    for (int p = 0; p < n; ++p) btl_motion::MotInfoMan().Delete(info.unique_id[static_cast<size_t>(p)]);

    ClearMemberPlaces(info);
    info.unit_num = 0;
    // Together with unit_num at 0 this ends the team for IsMonsterTeamEnable. The team id and
    // caption stay readable.
    info.rest_turn = -1;
    if (const Ref<CCharacter2> leader = scene.GetCharacter(0))
        kx_mainchara::DeleteExtCharaData(*leader, kMotionExtData);
}

void SaveMonsterTeamMemberInfo(BTL_CHARA_INFO& chara, bool delete_info) {
    const BTL_MONSTERTEAM_INFO& info = GetMTInfo();
    for (int p = 0; p < Members(); ++p) {
        // The member is matched by scene id, so another character of the same unit is not mistaken
        // for it. A character outside the team is ignored.
        if (info.scene_id[static_cast<size_t>(p)] != chara.scene_id) continue;
        WriteBack(chara, Stock().GetTeamMateInfo(info.unique_id[static_cast<size_t>(p)]));
        if (delete_info) {
            // The state is saved by now, and the sequence goes before the record that points to it
            // is cleared.
            DropSequence(chara);
            chara.ClearUnitInfo(true);
        }
        return;
    }
}

// Finds the saved record by unit id and does not consult GetMTInfo, so it also works when no team
// is called. The record itself is left in place.
void SaveMonsterTeamMemberInfoDirect(BTL_CHARA_INFO& chara, bool /*delete_info*/) {
    WriteBack(chara, Stock().GetTeamMateInfo(chara.unit_id));
}

void SaveMonsterTeamMemberInfoDirectAll(CBattleCharaMan& chars) {
    std::array<int, CMonsterTeamData::kTeamSize> ids{};
    // The members come from the saved team chosen for the arena battle, not from the called team
    // in GetMTInfo.
    const int count = Stock().GetPartyInfo(CBattleConditionManager::GetBattleLoadTeamID(), ids);
    for (const int id : std::span(ids).first(static_cast<size_t>(std::clamp(count, 0, engine::Count(ids))))) {
        Member* saved = Stock().GetTeamMateInfo(id);
        if (!saved) break;
        // Up to three searches for the same unit, each with one more flag set; the first hit is
        // used. A member that none of them finds keeps its saved state.
        BTL_CHARA_INFO* c = chars.SearchUnit(id, true, false, -1, false);
        if (!c) c = chars.SearchUnit(id, true, true, -1, false);
        if (!c) c = chars.SearchUnit(id, true, true, -1, true);
        if (c) WriteBack(*c, saved);
    }
}

}  // namespace kx::btl_monsterteam
