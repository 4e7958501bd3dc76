// A battle and its rounds: the round's entry builds the acting order from the 32 combatant slots, applies the
// whole-party commands and first strike, lets the monsters and the party members under tactics choose what must be
// chosen at round start, and orders the round by action priority.
#include <algorithm>

#include <fmt/format.h>

#include "battle/ai/kx_player_ai.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/ai/player_ai2.hpp"
#include "battle/ai/player_ai_param.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "engine/core/text.hpp"
#include "port/c_runtime.hpp"
#include "port/debug_defs.hpp"
#include "save/user_param.hpp"
#include "text/lang/action_name.hpp"

namespace kx {
namespace {

// The largest 16-bit key. The tail node carries it in both chains, so no combatant's key can
// exceed the tail's.
constexpr uint16_t kEndKey = 0xFFFF;

// The bewildered stare of a confused combatant, at itself.
void PlanConfusedStare(BTL_CHARA_INFO& chara) {
    // This only fills planned slot 0. The caller must still run TakePlanned(0) and look up the
    // action record before the stare becomes the current action.
    BTL_AI_PARAM& ai = chara.ai_params;
    ai.act_action_id[0] = ACTION_LIST_E::KONRAN_WAKARANAI;
    ai.act_action_no[0] = -1;
    ai.act_direction[0] = TARGET_DIR::ME;
    ai.act_range[0] = TARGET_RANGE::ONE;
    ai.act_target_group_id[0] = chara.group_id;
    ai.act_target_group_list_id[0] = chara.group_list_id;
}

// These commands are exempt from the resets in decideMonsterAction: they survive the clearing of
// actions that the player did not give, and the later passes that set undecided actions to -1.
bool IsWholePartyCommand(int action) {
    return action == ACTION_LIST_E::RUNAWAY_P || action == ACTION_LIST_E::THREATEN_P ||
           action == ACTION_LIST_E::TEAM_CALL || action == ACTION_LIST_E::TEAM_BACK;
}

bool Confused(const BTL_CHARA_INFO& chara) { return chara.CheckState(ai_param::BTL_STATUS_CONFUSE); }

void LogAI(std::string_view format, int action_id, float score) {
    // Leaves before the name is looked up and the text is built, so a disabled log costs next to
    // nothing.
    if (!DebugDefs::BATTLE_AI_LOG_OUT) return;
    const std::string name = engine::ToUtf8(action_name::GetActionNameEx(action_id).value_or(u""));
    // The format arrives as a run-time string, so the compiler does not check it against the
    // arguments. They are 0 for the id, 1 for the name and 2 for the score; a mismatch shows up
    // only when the line is logged.
    kx_player_ai::AI_PRINTF(fmt::format(fmt::runtime(format), action_id, name, score));
}

/// A party member's record takes the action its tactics chose, aimed and sized as that action is, for one go.
void TakeChosenAction(BTL_AI_PARAM& ai, const KX_AI_THINK_PARAM& best, const ACTION_DATA* action) {
    ai.action_id = best.action_id;
    ai.target_group_id = best.target_group_id;
    ai.target_group_list_id = best.target_group_list_id;
    ai.p_action_data = action;
    // Without a record the aim and range keep their earlier values; the id, target and counts are
    // set regardless.
    if (action) {
        ai.direction = action->direction;
        ai.range = action->range;
    }
    ai.action_count = 0;
    ai.action_count_max = 1;
    ai.action_deny_metamorphose = false;
}

}  // namespace

// Runs both steps so that the two chains are linked from the start and a walk over them ends at
// once. The round number goes to -1 and then to 0.
CMonsterAI::CMonsterAI() {
    beginBattle(FIRST_ATTACK::NG, 0);
    _beginRound();
}

void CMonsterAI::beginBattle(FIRST_ATTACK first_atk, int tile_level) {
    // One below the first round, because _beginRound adds one before use. The first round is
    // therefore number 0, an even one, which decides how the alternating action counts begin.
    m_cRound = -1;
    m_aActionCounter.fill(0);
    m_aGroupActionCounter.fill(0);
    m_cChar.fill(0);
    m_cCharExist.fill(0);
    m_cCharAlive.fill(0);
    m_firstAtk = first_atk;
    m_tileLevel = tile_level;
    m_cRunaway = 0;
    kx_player_ai::PlayerAIParam().InitBattle();
}

void CMonsterAI::endBattle() {
    for (ACTION_CHAR_LIST& node : m_aCharList) node.ZeroClear();
}

// Empties the acting order and picks the targets for concentrated attacks from the combatants as
// they stand now. It must come before any _makeChara call of the round, since it clears the nodes.
void CMonsterAI::_beginRound() {
    m_cRound = std::max(m_cRound + 1, 0);
    for (auto& group : m_aGroup) group.fill(true);
    for (ACTION_CHAR_LIST& node : m_aCharList) node.ZeroClear();
    m_head.ZeroClear();
    m_tail.ZeroClear();
    // The same nodes are linked twice, through next and prev and through nextQueue and prevQueue.
    // Both chains start as head to tail. Walks stop at the node without a combatant, which is the
    // tail, so it has to stay linked last.
    m_head.next = m_head.nextQueue = &m_tail;
    m_tail.prev = m_tail.prevQueue = &m_head;
    m_tail.priority = m_tail.priorityQueue = kEndKey;
    m_pCurrent = &m_head;

    // Each side remembers the weakest and the rearmost of the other side for the concentrated attacks.
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    // Row 0 holds the picks from the monster side and row 1 those from the player side.
    for (int row = 0; row < 2; ++row) {
        std::array<BTL_CHARA_INFO*, CBattleCharaMan::CBATTLE_CHARA_MAN> found{};
        const int side = row == 0 ? _monsterSide : _playerSide;
        const int count = slots.ChooseSide(side, found, static_cast<int>(found.size()), true, false, false, -1, false);
        // With nobody found on a side, the -1 stays in both kinds.
        m_ca_target_scene_id[row].fill(-1);
        m_ca_target_identification[row].fill(-1);
        const BTL_CHARA_INFO* weakest = nullptr;
        const BTL_CHARA_INFO* rearmost = nullptr;
        for (int i = 0; i < count; ++i) {
            const BTL_CHARA_INFO* c = found[static_cast<size_t>(i)];
            // The strict comparison keeps the first one found on a tie: with HP 30, 12 and 12 the
            // second combatant is taken.
            if (!weakest || kx_monster_ai::_g_getCurrentHP(c) < kx_monster_ai::_g_getCurrentHP(weakest)) weakest = c;
            // The higher group wins, and within a group the higher place in its list. Of (4, 2),
            // (5, 0) and (5, 1) the pick is (5, 1).
            if (!rearmost || c->group_id > rearmost->group_id ||
                (c->group_id == rearmost->group_id && c->group_list_id > rearmost->group_list_id)) {
                rearmost = c;
            }
        }
        for (const auto& [kind, chosen] :
             {std::pair{concentrated_attack::HP, weakest}, std::pair{concentrated_attack::BOTTOM, rearmost}}) {
            if (!chosen) continue;
            m_ca_target_scene_id[row][kind] = chosen->scene_id;
            m_ca_target_identification[row][kind] = chosen->identification;
        }
    }
}

// Tells whether the latest decideMonsterAction found a whole-party command. It is reset at each
// such call, and a team call by a confused member does not set it.
bool CMonsterAI::GetExecWholeAction() const { return m_ExecWholeAction; }

// The steps depend on their order. The list is built and shuffled first, then a whole-party rule
// or the first strike may take actions away, and only then do monsters and party members choose,
// skipping those who lost their turn or hold a command. The sort comes last because it needs the
// chosen actions.
void CMonsterAI::decideMonsterAction(std::span<BTL_CHARA_INFO> chara_info) {
    _beginRound();
    m_ExecWholeAction = false;
    bool runaway = false, threaten = false, team_call = false, team_back = false;

    for (BTL_CHARA_INFO& chara : chara_info.first(std::min<size_t>(chara_info.size(), kCharListNum))) {
        // Such a slot gets no node at all, unlike the dead and those on standby, who are listed
        // but marked as not alive.
        if (chara.unit_id < 0 || chara.extinction || chara.extinct_for_join) continue;
        BTL_AI_PARAM& ai = chara.ai_params;
        const bool dead = chara.GetHp() < 1;
        if (dead || chara.IsStandby()) {
            // They are placed with the key for the back, and their action count of 0 out of 0
            // leaves them nothing to carry out.
            if (ACTION_CHAR_LIST* node = _makeChara(&chara, kPriorityBehind)) node->alive = false;
            ai.action_id = ACTION_LIST_E::NULL_;
            ai.p_action_data = getActionDataPtr(ACTION_LIST_E::NULL_);
            ai.action_count = 0;
            ai.action_count_max = 0;
            ai.action_deny_metamorphose = false;
            ai.roundFlags = 0;
            ai.p_monster_data = nullptr;
            if (dead) {
                ai.end_status = BTL_END_STAT::STANDBY;
                ai.end_status_supplier = &chara;
                ai.threaten = THREATEN::NONE;
            } else {
                ai.while_round_action = false;
                ai.while_round_action_status = 0;
            }
            if (chara.group_id != GROUP_ID::HEROES) ai.p_monster_data = getMonsterDataPtr(chara.unit_id);
            continue;
        }

        // Only a hero without tactics keeps the action already in the record. For the others it is
        // cleared unless it is a whole-party command, so last round's choice is not taken for a
        // new one.
        const bool commanded = chara.IsHero() && ai.playerAIType == PLAYER_AI_TYPE::NULL_;
        const int action = ai.action_id;
        if (!commanded && !IsWholePartyCommand(action)) {
            ai.action_id = ACTION_LIST_E::NULL_;
            ai.p_action_data = getActionDataPtr(ACTION_LIST_E::NULL_);
        }
        if (ai.action_id != 0) ai.SetPlanned(0);
        switch (ai.action_id) {
            case ACTION_LIST_E::RUNAWAY_P: m_ExecWholeAction = runaway = true; break;
            case ACTION_LIST_E::THREATEN_P: m_ExecWholeAction = threaten = true; break;
            case ACTION_LIST_E::TEAM_CALL:
                // A confused member's call does not count for the party, though the action stays
                // in the record.
                if (!Confused(chara)) m_ExecWholeAction = team_call = true;
                break;
            case ACTION_LIST_E::TEAM_BACK: m_ExecWholeAction = team_back = true; break;
            default: break;
        }

        const int limit = chara.GetAgilityLimit();
        // Current agility is scaled by a random 50 to 100 percent and capped at the limit. Agility
        // 120 with a draw of 75 gives 9000, so a roll of 90. The key is the limit minus the roll,
        // 909 for a limit of 999: the higher the roll, the smaller the key.
        const int product = kx_monster_ai::_g_getCurrentAgility(&chara) * (Conversion::rand() % 51 + 50);
        const int roll = product <= -100 ? 0 : std::clamp(product / 100, 0, limit);
        _makeChara(&chara, static_cast<uint16_t>(limit - roll));

        ai.action_count = 0;
        ai.action_count_max = 1;
        ai.action_deny_metamorphose = false;
        ai.end_status = BTL_END_STAT::NONE;
        ai.end_status_supplier = nullptr;
        ai.threaten = THREATEN::NONE;
        ai.roundFlags = 0;
        if (!chara.IsHero()) ai.p_monster_data = getMonsterDataPtr(chara.unit_id);
        // Only a combatant with no action yet may get more than one. The call relies on the
        // monster record and the threaten state set just above, and replaces the single action
        // given there.
        if (ai.action_id == 0) _checkTripleAction(&chara);
    }
    _shuffleActionList();
    // Outside the play mode the round ends here with the shuffled list: no command or first strike
    // is applied, nobody chooses and nothing is sorted.
    if (!btl_playdata::IsBattlePlayMode()) return;

    // If several commands were given, just one rule runs: running away goes before threatening,
    // then calling the team, then sending it back. Any of them uses up the first strike.
    if (runaway || threaten || team_call || team_back) {
        if (runaway) {
            _checkPlayerRunaway();
        } else if (threaten) {
            _checkPlayerThreaten();
        } else if (team_call) {
            _checkPlayerTeamcall();
        } else {
            _checkPlayerTeamback();
        }
        m_firstAtk = FIRST_ATTACK::NG;
    } else if (m_firstAtk != FIRST_ATTACK::NG) {
        _firstAttack();
    } else {
        _adjustConfusedPlayers();
    }

    CBattleCharaMan& slots = kx_battle::btlChrMan();
    for (ACTION_CHAR_LIST* node = m_head.next; node->pCharInfo; node = node->next) {
        if (!_isAliveNPC(node) && !_isAliveMonsterSide(node)) continue;
        BTL_CHARA_INFO* chara = node->pCharInfo;
        BTL_AI_PARAM& ai = chara->ai_params;
        if (ai.action_id == ACTION_LIST_E::RUNAWAY_P || ai.action_id == ACTION_LIST_E::TEAM_BACK) continue;
        ai.p_action_data = nullptr;
        ai.p_damage_data = nullptr;
        // -1 marks an action not yet chosen. Those left without a turn by the first strike stop at
        // the count test below and keep the -1.
        ai.action_id = -1;
        if (ai.action_count >= ai.action_count_max) continue;
        // A monster of this intelligence does not choose here and goes on with its action at -1
        // and its counts untouched.
        if (ai.p_monster_data && ai.p_monster_data->intelligence == intelligence::GOD) continue;
        // The push and the pop must stay paired. The tests that skip a monster stand before the
        // push for that reason.
        slots.PushCharaInfo();
        // Actions are numbered from 1 while the planned slots count from 0. action_count holds the
        // number being planned, and is put back to 0 afterwards so that the round starts with
        // nothing spent.
        for (int number = 1; number <= ai.action_count_max; ++number) {
            ai.action_count = number;
            _execMonsterAI(chara, number, ai.action_deny_metamorphose);
            // Comes after the choice so that the stare replaces it. Only the first action is
            // replaced; a confused monster's second and third stay as chosen.
            if (number == 1 && Confused(*chara)) PlanConfusedStare(*chara);
        }
        slots.PopCharaInfo();
        ai.action_count = 0;
        ai.action_deny_metamorphose = false;
        ai.TakePlanned(0);
        ai.p_action_data = getActionDataPtr(ai.action_id);
        const bool has_damage = ai.p_action_data && ai.p_action_data->damageType != ACTION_DAMAGE_E::NONE;
        ai.p_damage_data = has_damage ? getDamageDataPtr(ai.p_action_data->damageType) : nullptr;
    }

    // Party members under tactics book what must be chosen at round start. A whole-party command stays: its rule
    // has already settled who acts in this round.
    for (ACTION_CHAR_LIST* node = m_head.next; node->pCharInfo; node = node->next) {
        // A pass of its own, finished before anyone chooses: the chooser is handed the whole list,
        // and should not find a stale action on a member whose turn to choose has yet to come.
        if (!_isAlivePlayer(node) || node->pCharInfo->ai_params.playerAIType == PLAYER_AI_TYPE::NULL_) continue;
        BTL_AI_PARAM& ai = node->pCharInfo->ai_params;
        if (IsWholePartyCommand(ai.action_id)) continue;
        ai.p_action_data = nullptr;
        ai.p_damage_data = nullptr;
        ai.p_monster_data = nullptr;
        ai.action_id = -1;
    }
    for (ACTION_CHAR_LIST* node = m_head.next; node->pCharInfo; node = node->next) {
        if (!_isAlivePlayer(node)) continue;
        BTL_AI_PARAM& ai = node->pCharInfo->ai_params;
        if (ai.playerAIType == PLAYER_AI_TYPE::NULL_ || ai.action_id != -1) continue;
        // When nothing needs booking the action stays at -1.
        _execPlayerAIReserve(node->pCharInfo);
        if (ai.action_id != 0) ai.SetPlanned(0);
    }
    _sortActionPriority();
}

// Rounds count from 0, so ROT_1_3 gives 1, 3, 1, 3 and ROT_3_1 gives 3, 1, 3, 1. T1_2 tosses a
// coin each round. A combatant without a monster record, or a round in which the monsters strike
// first, gets a single action.
void CMonsterAI::_checkTripleAction(BTL_CHARA_INFO* chara) {
    BTL_AI_PARAM& ai = chara->ai_params;
    int actions = 1;
    if (ai.p_monster_data && m_firstAtk != FIRST_ATTACK::MONSTER && ai.threaten != THREATEN::ATTACK) {
        const bool odd_round = (m_cRound & 1) != 0;
        switch (ai.p_monster_data->tripleAction) {
            case triple_action::T1_2: actions = (Conversion::rand() & 1) == 0 ? 2 : 1; break;
            case triple_action::T2: actions = 2; break;
            case triple_action::T3: actions = 3; break;
            case triple_action::ROT_1_2: actions = odd_round ? 2 : 1; break;
            case triple_action::ROT_1_3: actions = odd_round ? 3 : 1; break;
            case triple_action::ROT_2_1: actions = odd_round ? 1 : 2; break;
            case triple_action::ROT_3_1: actions = odd_round ? 1 : 3; break;
            default: actions = 1; break;
        }
    }
    ai.action_count = 0;
    ai.action_count_max = actions;
    ai.action_deny_metamorphose = false;
}

// Taking a turn away means setting both counts to 0, which the choosing pass reads as nothing to
// do. It must therefore run after the counts have been set. When the party strikes first the whole
// monster side loses its turn.
void CMonsterAI::_firstAttack() {
    bool first_monster = true;
    for (ACTION_CHAR_LIST* node = m_head.nextQueue; node->pCharInfo; node = node->nextQueue) {
        if (!node->alive) continue;
        BTL_AI_PARAM& ai = node->pCharInfo->ai_params;
        const bool monster_side = node->pCharInfo->IsSide() == _monsterSide;
        bool loses = false;
        if (m_firstAtk == FIRST_ATTACK::PLAYER) {
            loses = monster_side;
        } else if (m_firstAtk == FIRST_ATTACK::MONSTER) {
            if (!monster_side) {
                loses = true;
            } else if (first_monster) {
                // The first living monster in the queue is spared the roll, so a first strike by
                // the monsters leaves at least one of them its turn if any is alive.
                first_monster = false;
            } else {
                loses = kx_monster_ai::AIRandI(2, 0) == 0;
            }
        }
        if (loses) ai.action_count = ai.action_count_max = 0;
    }
}

// Overrides whatever a confused party member was told to do. It is not run in a round with a
// whole-party command or a first strike.
void CMonsterAI::_adjustConfusedPlayers() {
    for (ACTION_CHAR_LIST* node = m_head.nextQueue; node->pCharInfo; node = node->nextQueue) {
        BTL_CHARA_INFO& chara = *node->pCharInfo;
        if (chara.group_id != GROUP_ID::HEROES || !Confused(chara)) continue;
        PlanConfusedStare(chara);
        BTL_AI_PARAM& ai = chara.ai_params;
        ai.TakePlanned(0);
        ai.p_action_data = getActionDataPtr(ai.action_id);
        const bool has_damage = ai.p_action_data && ai.p_action_data->damageType != ACTION_DAMAGE_E::NONE;
        ai.p_damage_data = has_damage ? getDamageDataPtr(ai.p_action_data->damageType) : nullptr;
    }
}

void CMonsterAI::_execPlayerAIReserve(BTL_CHARA_INFO* chara) {
    if (!chara || !chara->CanAction(false, false)) return;
    BTL_AI_PARAM& ai = chara->ai_params;
    user_param::KX_AI_PARAM table;
    user_param::GetPlayerAiActionParam(chara->scene_id, table, static_cast<int>(ai.playerAIType), false);
    CPlayerAI2 party_ai;
    party_ai.SetArgs(nullptr, &m_head, &table);
    const KX_AI_THINK_PARAM best = party_ai.CalcReserveAct(chara);
    // Nothing to book: the record is left as it was, so the caller still sees -1.
    if (best.action_id < 1) return;
    TakeChosenAction(ai, best, getActionDataPtr(best.action_id));
    LogAI("AI予約系行動確認：アクションID = {0}({1}) スコア = {2:F2}\n", ai.action_id, best.score);
}

// Chooses a member's action by the tactics. Unlike the reserve choice, it falls back on a default
// action when the search finds none, and it notes the item to be used.
void CMonsterAI::_execPlayerAI(BTL_CHARA_INFO* chara) {
    if (!chara || !chara->CanAction(false, false)) return;
    BTL_AI_PARAM& ai = chara->ai_params;
    user_param::KX_AI_PARAM table;
    user_param::GetPlayerAiActionParam(chara->scene_id, table, static_cast<int>(ai.playerAIType), true);
    CPlayerAI2 party_ai;
    party_ai.SetArgs(nullptr, &m_head, &table);
    KX_AI_THINK_PARAM best = party_ai.CalcBestAct2(chara);
    if (best.action_id < 0) {
        // The fallback names no target. It is the first action of the tactics table, except that
        // under TENSION a member below the tension limit builds tension instead.
        best.target_group_id = GROUP_ID::NONE;
        best.target_group_list_id = -1;
        int fallback = table.action_id[0];
        switch (ai.playerAIType) {
            case PLAYER_AI_TYPE::TENSION:
                if (kx_monster_ai::_g_getTameLevel(chara) < btl_chrinfo::getTensionLimit()) {
                    fallback = ACTION_LIST_E::ACCMULATE;
                }
                break;
            case PLAYER_AI_TYPE::GANGAN:
            case PLAYER_AI_TYPE::LIFE:
            case PLAYER_AI_TYPE::BALANCE:
            case PLAYER_AI_TYPE::NOSPELL: break;
            default: return;  // tactics that the save should not hold: the member acts with record 0
        }
        best.action_id = static_cast<ACTION_LIST_E>(fallback);
    }
    TakeChosenAction(ai, best, getActionDataPtr(best.action_id));
    // The item fields are written only for an action that uses an item; otherwise they keep their
    // former contents.
    if (best.use_item_id != 0) {
        chara->sts_param.use_item_no = static_cast<int16_t>(best.use_item_id);
        chara->sts_param.use_item_who = static_cast<int16_t>(chara->unit_id - 1000);
        chara->sts_param.use_item_pos = static_cast<int16_t>(best.use_have_item_id);
    }
    LogAI("行動確認：アクションID = {0}({1}) スコア = {2:F2}\n", ai.action_id, best.score);
}

}  // namespace kx
