// Team techniques of a monster team, group combinations, and the automatic choice of a technique leader's target.

#include "app/field/kx_main_save.hpp"
#include "arena/monster_team_data.hpp"
#include "arena/monster_tech.hpp"
#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/action/calc/bcalc_rand.hpp"
#include "battle/action/result/brs_action.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/ai/btl_ai_param.hpp"
#include "battle/ai/kx_monster_ai.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/chara/btl_target_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/monster_param.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/core/round/round_state.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_mesmake_info.hpp"
#include "port/conversion.hpp"

namespace kx::btl_playdata {

using action_list::ACTION_LIST_E;
using namespace kx_action_data;

namespace {

// Lets several combatants act as one and picks targets for actions chosen automatically.
// TryTeamTechAction gathers up to three members, asks the technique data for a match, gives the
// leader the action and a target, and then copies that to the followers. TryCombinationAction does
// the same copying for a group whose main member already has its action. Both change the action
// order of the AI from RoundAI and return a VIS_TECH_INFO that names those taking part. The
// functions at the end look up the monster team being called and write it into a command.
constexpr int kTeamSize = 3;
constexpr int kCombinationMembers = VIS_TECH_INFO::kMembers;
constexpr int kMaxCandidates = CBattleCharaMan::CBATTLE_CHARA_MAN;

bool HasActionLeft(const BTL_CHARA_INFO& chara) {
    return chara.ai_params.action_count < chara.ai_params.action_count_max;
}

bool CanActNow(const BTL_CHARA_INFO& chara) { return chara.CanAction(false, false); }

// Moves a combatant to act directly behind the one now acting.
void ActNext(CMonsterAI& ai, BTL_CHARA_INFO& chara) {
    // The old place in the order is removed first, so that the combatant does not stand in it
    // twice.
    ai.deleteActionCharacter(&chara, true);
    ai.insertActionCharacter(&chara, false, false, false);
}

// A member who follows the leader: the leader's action, for this one turn.
void FollowLeader(CMonsterAI& ai, BTL_CHARA_INFO& member, const BTL_CHARA_INFO& leader) {
    ActNext(ai, member);
    // The copy must come before the counts are set. An acting leader has action_count_max equal to
    // action_count, and copying that last would leave the member without an action. With 0 of 1
    // used, HasActionLeft holds for exactly one action.
    member.CopyActionParam(&leader.ai_params);
    member.ai_params.action_count = 0;
    member.ai_params.action_count_max = 1;
    member.ai_params.action_deny_metamorphose = false;
}

// The team's side: the monster side when the arena puts the player's team where the party stands.
int TeamSide() {
    CBattleConditionManager& cond = kx_battle_cond::btlConditionMan();
    // Side 1 needs both conditions; otherwise the team is taken from side 0.
    return cond.IsInBattleLoad() && cond.BattleLoadInMyParty() ? 1 : 0;
}

// The living combatants, not standing by, of the side aimed at.
int ChooseAimedSide(const BTL_CHARA_INFO& chara, bool aims_at_monsters, std::span<BTL_CHARA_INFO*> table) {
    (void)chara;
    return kx_battle::btlChrMan().ChooseSide(aims_at_monsters ? 1 : 0, table, static_cast<int>(table.size()), true,
                                             false, false, -1, false);
}

// The scored choice among monsters for a party leader's single-target special action; false without candidates.
bool ChooseScoredTarget(BTL_CHARA_INFO& chara) {
    std::array<BTL_CHARA_INFO*, kMaxCandidates> candidates{};
    const int count =
        std::clamp(kx_battle::btlChrMan().ChooseSide(1, candidates, kMaxCandidates, true, false, false, -1, false), 0,
                   kMaxCandidates);
    // On false the caller goes on to its random choice.
    if (count == 0) return false;

    CMonsterAI& ai = RoundAI();
    bcalcRandAvg average(0);
    CBtlActionAnalyze analyze;
    // The trial runs get their own random source here, separate from the Conversion::rand that the
    // random choice uses.
    analyze.SetRand(average);
    analyze.SetBattleCharaMan(kx_battle::btlChrMan());
    analyze.SetActionParamMan(ai);
    const BTL_MONSTER_PARAM* monster = chara.ai_params.p_monster_data;
    constexpr int kDefaultIntelligence = 2;
    // A combatant without monster data is checked with intelligence 2.
    ai.SecondCheck(&chara, monster ? monster->intelligence : kDefaultIntelligence);

    BTL_AI_PARAM& params = chara.ai_params;
    int best = -1;
    // Starting at -1 lets a candidate without a list node, which scores 0, still be chosen when
    // nothing better turns up.
    int64_t best_score = -1;
    brsCActionResult results;
    for (int i = 0; i < count; ++i) {
        BTL_CHARA_INFO* candidate = candidates[i];
        int64_t score = 0;
        const ACTION_CHAR_LIST* node = candidate ? ai.GetCharListNode(candidate) : nullptr;
        if (node) {
            // The candidate is written in as the real target, because the trial order is built
            // from the combatant itself. These fields therefore change on each pass and must be
            // set again after the loop.
            params.target_group_id = candidate->group_id;
            params.target_group_list_id = candidate->group_list_id;
            BTL_ORDER_INFO order;
            ActionEtcResult etc;
            analyze.StartAI();
            analyze.StartOrder(ai);
            analyze.GetOrderAI(order, &chara);
            analyze.ActionAnalyze(results, order, etc);
            analyze.EndOrder();
            analyze.EndAI();
            int64_t damage = 0;
            // One action can give several damage results, so they are added up before being
            // compared with the candidate's HP.
            results.GetStart();
            while (brsCAction* result = results.Get())
                if (const brsCDamage* hit = result->GetDamageResult()) damage += hit->GetResultValue();
            // The same results object serves the next candidate, so it is emptied once its damage
            // has been added up.
            analyze.ClearResult(results);

            // The weights are falling powers of two, so for HP below 131072 an earlier criterion
            // outweighs all later ones together. A marked target comes first, then one not
            // paralysed, then one not confused, then one the action would kill.
            constexpr int64_t kMarked = 1048576, kNotParalysed = 524288, kNotConfused = 262144, kKills = 131072;
            constexpr int64_t kHpScale = 65535;
            const int64_t hp = kx_monster_ai::_g_getCurrentHP(candidate);
            if (node->mark) score += kMarked;
            if (!candidate->CheckState(ai_param::BTL_STATUS_PARALYSIS)) score += kNotParalysed;
            if (!candidate->CheckState(ai_param::BTL_STATUS_CONFUSE)) score += kNotConfused;
            // Among kills the candidate with more HP wins; among survivors, the one left with the
            // least. With 100 HP, damage 120 scores 131072 + 100 = 131172, while damage 30 scores
            // 65535 - 70 = 65465.
            score += damage >= hp ? kKills + hp : kHpScale - (hp - damage);
        }
        // The comparison is strict, so the earlier candidate wins a tie.
        if (score > best_score) {
            best_score = score;
            best = i;
        }
    }
    // Puts back the winner's target, since the fields still hold the last candidate tried.
    params.target_group_id = candidates[best]->group_id;
    params.target_group_list_id = candidates[best]->group_list_id;
    return true;
}

}  // namespace

bool IsTeamMonster(const BTL_CHARA_INFO* chara) {
    if (!chara) return false;
    const UNIT_CATEGORY category = chara->GetUnitCategory();
    // Plain MONSTER units do not count, so TryTeamTechAction refuses them as leaders.
    return category == UNIT_CATEGORY::MONSTER_EX || category == UNIT_CATEGORY::SPECIAL;
}

// Works in two ways. With a combatant, that one leads and must be able to act now; with null, the
// first suitable member of the team's side leads and is moved up in the order. Null comes back
// when no technique fits.
engine::Ref<VIS_TECH_INFO> TryTeamTechAction(BTL_CHARA_INFO* chara, bool for_primary_tech) {
    const int side = TeamSide();
    if (chara) {
        const bool refused = !IsTeamMonster(chara) || chara->IsSide() != side || !CanActNow(*chara) ||
                             chara->ai_params.end_status != BTL_END_STAT::NONE || chara->ai_params.roundFlags != 0;
        if (refused) return nullptr;
    }

    std::array<BTL_CHARA_INFO*, kTeamSize> candidates{};
    const int candidate_num = std::clamp(
        kx_battle::btlChrMan().ChooseSide(side, candidates, kTeamSize, true, false, false, -1, false), 0, kTeamSize);
    std::array<BTL_CHARA_INFO*, kTeamSize> members{};
    int member_num = 0;
    // The given combatant takes place 0, the leader's place, and is skipped in the loop so that it
    // is not listed twice. It is not tested for actions left, unlike the others.
    if (chara) members[member_num++] = chara;
    for (int i = 0; i < candidate_num && member_num < kTeamSize; ++i) {
        BTL_CHARA_INFO* candidate = candidates[i];
        if (candidate && candidate != chara && CanActNow(*candidate) && HasActionLeft(*candidate))
            members[member_num++] = candidate;
    }

    CMonsterAI& ai = RoundAI();
    const MONSTER_TECH_DATA* tech =
        mons_tech::MonsterTech().DecideTeamTechAction(members, member_num, ai.GetTeamTechCount());
    if (!tech) return nullptr;
    const bool is_master_zone = tech->action_id == ACTION_LIST_E::TEAM_MASTERZONE;
    // The flag selects TEAM_MASTERZONE alone or everything but it. A mismatch leaves before the
    // order, the members or the technique count are touched.
    if (for_primary_tech != is_master_zone) return nullptr;

    auto info = engine::MakeRef<VIS_TECH_INFO>();
    info->action_id = tech->action_id;
    // Limited to the members really found, so that the loops over act_num stay inside the array: a
    // technique for 3 with 2 members present gives 2.
    info->act_num = static_cast<int16_t>(std::clamp<int>(tech->member_num, 0, std::min(member_num, kTeamSize)));
    info->exec_num = static_cast<int16_t>(tech->actor_num);
    for (int i = 0; i < info->act_num; ++i) info->act_scene_id[i] = members[i] ? members[i]->scene_id : -1;

    BTL_CHARA_INFO* leader = members[0];
    if (leader) {
        BTL_AI_PARAM& lead = leader->ai_params;
        lead.action_id = tech->action_id;
        lead.p_action_data = Tables().getActionDataPtr(tech->action_id);
        // Without an action record the members and the order stay as they are, yet the technique
        // is still counted and returned.
        if (const ACTION_DATA* record = lead.p_action_data) {
            lead.p_damage_data = Tables().getDamageDataPtr(record->damageType);
            lead.direction = record->direction;
            lead.range = record->range;
            // The target choice reads the action data, direction and range, so these are set
            // first. It also has to come before the followers copy the leader, or they would miss
            // the target.
            _set_AiAutoTargetEnemy(leader);
            for (int i = 0; i < info->act_num; ++i) {
                BTL_CHARA_INFO* member = members[i];
                if (!member) continue;
                if (i == 0) {
                    if (chara) {
                        // The leader is already acting, so making the maximum equal to the count
                        // leaves it no further action.
                        lead.action_count_max = lead.action_count;
                    } else {
                        // This leader was not acting, so it is moved up and given exactly one
                        // action. Its turn-end flag is cleared as well.
                        ActNext(ai, *member);
                        lead.action_id = tech->action_id;
                        lead.action_count = 0;
                        lead.action_count_max = 1;
                        lead.action_deny_metamorphose = false;
                        lead.roundFlags &= ~static_cast<uint32_t>(ai_param::ROUND_FLAGS_TURN_END);
                    }
                } else if (i < info->exec_num) {
                    FollowLeader(ai, *member, *leader);
                } else {
                    ai.deleteActionCharacter(member, true);
                }
            }
        }
    }
    ai.CountupTeamTechCount();
    return info;
}

// Applies to two actions only. The members come from the main combatant's own group, and all of
// them count as acting, so act_num and exec_num are equal.
engine::Ref<VIS_TECH_INFO> TryCombinationAction(BTL_CHARA_INFO* main_chara) {
    if (!main_chara) return nullptr;
    const int action = main_chara->ai_params.action_id;
    if (action != ACTION_LIST_E::PARAM_HENKA_33 && action != ACTION_LIST_E::PARAM_HENKA_34) return nullptr;
    std::array<BTL_CHARA_INFO*, kCombinationMembers> members{};
    const int count = std::clamp(kx_battle::btlChrMan().ChooseGroup(static_cast<int>(main_chara->group_id), members,
                                                                    kCombinationMembers, true, false, false, -1, false),
                                 0, kCombinationMembers);
    auto info = engine::MakeRef<VIS_TECH_INFO>();
    info->action_id = action;
    info->act_num = static_cast<int16_t>(count);
    info->exec_num = static_cast<int16_t>(count);
    for (int i = 0; i < count; ++i) info->act_scene_id[i] = members[i] ? members[i]->scene_id : -1;
    CMonsterAI& ai = RoundAI();
    for (int i = 0; i < count; ++i)
        if (members[i] && members[i] != main_chara) FollowLeader(ai, *members[i], *main_chara);
    return info;
}

void _set_AiAutoTargetEnemy(BTL_CHARA_INFO* chara) {
    if (!chara) return;
    BTL_AI_PARAM& ai = chara->ai_params;
    // The old target is cleared first, so the paths that find nobody leave no target behind.
    ai.target_group_id = GROUP_ID::NONE;
    ai.target_group_list_id = -1;
    const bool party_side = chara->IsSide() == 0;
    const bool at_enemy = ai.direction == TARGET_DIR::ENEMY;
    const ACTION_DATA* action = ai.p_action_data;
    const bool special = action && (action->effect_flags & EFFECT_ACTION_TOKUSYU) != 0;
    // Only a special action of the party side against a single enemy is scored; everything else
    // falls through to the switch.
    if (party_side && ai.range == TARGET_RANGE::ONE && at_enemy && special && ChooseScoredTarget(*chara)) return;

    // Direction is relative to the combatant. The party aiming at the enemy and a monster aiming
    // at its own side both give true; the other two pairs give false.
    const bool aims_at_monsters = party_side == at_enemy;
    switch (ai.range) {
        case TARGET_RANGE::ONE:
        case TARGET_RANGE::GROUP:
        case TARGET_RANGE::GROUP_OMIT_SELF: {
            std::array<BTL_CHARA_INFO*, kMaxCandidates> table{};
            const int count = std::clamp(ChooseAimedSide(*chara, aims_at_monsters, table), 0, kMaxCandidates);
            if (count == 0) return;
            // The empty case has returned above, so the remainder never divides by zero. The draw
            // is among combatants, not groups: with three in one group and one in another, the
            // larger group holds three of the four places.
            BTL_CHARA_INFO* target = table[Conversion::rand() % count];
            if (!target) return;
            ai.target_group_id = target->group_id;
            // A group target is stored with list id 0; a single target keeps its own place in the
            // group.
            ai.target_group_list_id = ai.range == TARGET_RANGE::ONE ? target->group_list_id : 0;
            return;
        }
        case TARGET_RANGE::ALL:
        case TARGET_RANGE::ALL_OMIT_SELF:
            // The whole side is named by a fixed group id, without checking that someone there can
            // be hit.
            ai.target_group_id = aims_at_monsters ? GROUP_ID::MONSTERS1 : GROUP_ID::HEROES;
            ai.target_group_list_id = 0;
            return;
        default: return;
    }
}

void _set_AiAutoTargetPlayer(BTL_CHARA_INFO* chara) {
    if (!chara) return;
    chara->ai_params.target_group_id = GROUP_ID::HEROES;
    chara->ai_params.target_group_list_id = 0;
}

int GetCallTeamID(std::array<int, 3>& member_ids) {
    // During a loaded battle the team number comes from the battle's conditions, otherwise from
    // the command manager.
    CBattleConditionManager& cond = kx_battle_cond::btlConditionMan();
    const int team = cond.IsInBattleLoad() ? cond.GetBattleLoadTeamID() : battle_cmd::KXCmdBattleMan().NowCallTeam();
    std::array<int, CMonsterTeamData::kTeamSize> read{};
    read.fill(-1);
    const int count =
        std::clamp(kx_main::SaveData().MonsterTeam.GetPartyInfo(team, read), 0, static_cast<int>(read.size()));
    member_ids.fill(-1);
    // Places without a member stay -1, so two members read give two ids and a final -1. The team
    // number is returned even if no member was read.
    for (int i = 0; i < count && i < static_cast<int>(member_ids.size()); ++i) member_ids[i] = read[i];
    return team;
}

// Uses the target records as plain storage: result_point of records 0 to 2 holds the member ids,
// and record 3 the team number. A command with fewer targets gets just the part that fits.
int _call_party_monsterteam(VIS_COMMAND_OBJ& command, BTL_MESMAKE_ARGINFO& args) {
    std::array<int, 3> members{};
    const int team = GetCallTeamID(members);
    constexpr int kTeamRecord = 3;
    for (int i = 0; i < static_cast<int>(members.size()) && i < command.target_idmax; ++i)
        command.target_info[i]->result_point = members[i];
    if (kTeamRecord < command.target_idmax) command.target_info[kTeamRecord]->result_point = team;
    args.team_id.Set(0, team);
    return 0;
}

// A negative number is refused before the save data is asked.
bool CheckCallTeam(int team) { return team >= 0 && kx_main::SaveData().MonsterTeam.EnableCallTeam(team); }

}  // namespace kx::btl_playdata
