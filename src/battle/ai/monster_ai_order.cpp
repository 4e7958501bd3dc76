// The round's two orders over one pool of nodes: the acting order by `priority` (lower acts first) and the side
// order by `priorityQueue` (heroes, allies, then the monster groups, each by place). Both run from `m_head` to
// `m_tail`; every walk stops at a node without a combatant, which at the latest is the tail.
#include <algorithm>
#include <vector>

#include "battle/ai/kx_player_ai.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/ai/player_ai_param.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "port/c_runtime.hpp"

namespace kx {
namespace {

// Takes the node out of the acting order only. A combatant leaving the round must also go through
// UnlinkSide, or the side walks would still reach its node.
void UnlinkActing(ACTION_CHAR_LIST* node) {
    if (node->prev) node->prev->next = node->next;
    if (node->next) node->next->prev = node->prev;
}

void UnlinkSide(ACTION_CHAR_LIST* node) {
    if (node->prevQueue) node->prevQueue->nextQueue = node->nextQueue;
    if (node->nextQueue) node->nextQueue->prevQueue = node->prevQueue;
}

// The old neighbour has to be read and relinked before at->prev is overwritten. Passing the tail
// as `at` appends the node behind the last combatant.
void LinkActingBefore(ACTION_CHAR_LIST* node, ACTION_CHAR_LIST* at) {
    node->prev = at->prev;
    node->next = at;
    if (at->prev) at->prev->next = node;
    at->prev = node;
}

void LinkSideBefore(ACTION_CHAR_LIST* node, ACTION_CHAR_LIST* at) {
    node->prevQueue = at->prevQueue;
    node->nextQueue = at;
    if (at->prevQueue) at->prevQueue->nextQueue = node;
    at->prevQueue = node;
}

// The first node after `from` in side order whose key is above `key`; nodes of the same key are passed.
ACTION_CHAR_LIST* SideSlotAfterEquals(ACTION_CHAR_LIST* head, uint16_t key) {
    // With keys 10, 20, 20 and 30, a key of 20 returns the node of 30. When no key is higher the
    // tail is returned, which LinkSideBefore accepts like any other node.
    ACTION_CHAR_LIST* at = head->nextQueue;
    while (at->pCharInfo && at->priorityQueue <= key) at = at->nextQueue;
    return at;
}

bool Dead(const BTL_CHARA_INFO* chara) { return chara->GetHp() < 1; }

// The common ground of the four alive tests below, which add the side and the HP. A node marked by
// killMonster fails here at once, although it stays linked until _killList runs.
bool Usable(const ACTION_CHAR_LIST* node) {
    return node && node->pCharInfo && node->alive && !node->killRequest && !node->firstPriority;
}

// For these commands getActionCharacter spends all the actions of the one who gives them in a
// single turn.
bool WholePartyCommand(int action_id) {
    return action_id == ACTION_LIST_E::RUNAWAY_P || action_id == ACTION_LIST_E::THREATEN_P ||
           action_id == ACTION_LIST_E::TEAM_CALL || action_id == ACTION_LIST_E::TEAM_BACK;
}

int GroupIndex(GROUP_ID group) { return static_cast<int>(group); }

}  // namespace

bool CMonsterAI::_isAliveNPC(const ACTION_CHAR_LIST* node) {
    return Usable(node) && node->pCharInfo->group_id == GROUP_ID::NPC &&
           kx_monster_ai::_g_getCurrentHP(node->pCharInfo) > 0;
}

bool CMonsterAI::_isAliveMonsterSide(const ACTION_CHAR_LIST* node) {
    return Usable(node) && IsMonsterGroup(node->pCharInfo->group_id) &&
           kx_monster_ai::_g_getCurrentHP(node->pCharInfo) > 0;
}

bool CMonsterAI::_isAlivePlayer(const ACTION_CHAR_LIST* node) {
    return Usable(node) && node->pCharInfo->group_id == GROUP_ID::HEROES &&
           kx_monster_ai::_g_getCurrentHP(node->pCharInfo) > 0;
}

bool CMonsterAI::_isAlivePlayerSide(const ACTION_CHAR_LIST* node) {
    return Usable(node) &&
           (node->pCharInfo->group_id == GROUP_ID::HEROES || node->pCharInfo->group_id == GROUP_ID::NPC) &&
           kx_monster_ai::_g_getCurrentHP(node->pCharInfo) > 0;
}

// This is not the plain opposite of _isAliveMonsterSide: an empty node, a negative unit id or a
// living monster with firstPriority set answers false to both.
bool CMonsterAI::_isDeadMonsterSide(const ACTION_CHAR_LIST* node) {
    if (!node || !node->pCharInfo) return false;
    const BTL_CHARA_INFO* chara = node->pCharInfo;
    if (chara->unit_id < 0 || !IsMonsterGroup(chara->group_id)) return false;
    return !node->alive || node->killRequest || kx_monster_ai::_g_getCurrentHP(chara) < 1;
}

bool CMonsterAI::_isDeadPlayerSide(const ACTION_CHAR_LIST* node) {
    if (!node || !node->pCharInfo) return false;
    const BTL_CHARA_INFO* chara = node->pCharInfo;
    if (chara->unit_id < 0 || (chara->group_id != GROUP_ID::HEROES && chara->group_id != GROUP_ID::NPC)) return false;
    return !node->alive || node->killRequest || kx_monster_ai::_g_getCurrentHP(chara) < 1;
}

// True for everyone outside the heroes' group, so allies count as well as monsters; null gives
// false.
bool CMonsterAI::_isMonsterNPC(const BTL_CHARA_INFO* chara) { return chara && chara->group_id != GROUP_ID::HEROES; }

// Puts a combatant into both orders on a node from the pool, where a node without a combatant is a
// free one. With the pool used up it returns null and neither order changes.
ACTION_CHAR_LIST* CMonsterAI::_makeChara(BTL_CHARA_INFO* chara, uint16_t speed_priority) {
    const auto free = std::ranges::find_if(m_aCharList, [](const ACTION_CHAR_LIST& n) { return !n.pCharInfo; });
    if (free == m_aCharList.end()) return nullptr;
    ACTION_CHAR_LIST* node = &*free;

    ACTION_CHAR_LIST* at = m_head.next;
    while (at->pCharInfo && at->priority <= speed_priority) at = at->next;
    LinkActingBefore(node, at);

    // The mask keeps the place within eight bits, so a place of -1 counts as 255.
    const uint16_t key = MAKE_PRIORITY(static_cast<int>(chara->group_id), chara->group_list_id & 0xFF);
    at = m_head.nextQueue;
    // Each node with the same key is a coin toss. Against two of them the new one lands in front
    // one time in 2, between them one time in 4 and behind both one time in 4.
    while (at->pCharInfo && at->priorityQueue <= key) {
        // Places that share a key (a slot reused in the round) fall in random order.
        if (at->priorityQueue == key && Conversion::rand() % 256 <= 127) break;
        at = at->nextQueue;
    }
    LinkSideBefore(node, at);

    node->firstPriority = false;
    node->priority = speed_priority;
    node->priorityQueue = key;
    node->alive = true;
    node->killRequest = false;
    // Setting the combatant is what takes the node out of the pool and lets walks go past it
    // instead of stopping there.
    node->pCharInfo = chara;
    return node;
}

// Puts living combatants ahead of the dead and of those standing by, and mixes equal priorities.
// Two active ones with different priorities are not compared for order, so the list must already
// be sorted, as _makeChara leaves it.
void CMonsterAI::_shuffleActionList() {
    // A pass that meets neither a tie nor a misplaced combatant ends the shuffle at once. Once a tie is met, all the
    // passes run: stopping after a first pass whose draws happened to move nothing would leave the combatant first
    // in slot order ahead three times in four.
    constexpr int kPasses = 35;
    for (int pass = 0; pass < kPasses; ++pass) {
        bool moved = false, drew = false;
        ACTION_CHAR_LIST* p = m_head.next;
        if (!p->pCharInfo) return;
        ACTION_CHAR_LIST* c = p->next;
        while (c->pCharInfo) {
            const BTL_CHARA_INFO* pc = p->pCharInfo;
            const BTL_CHARA_INFO* cc = c->pCharInfo;
            const bool p_dead = Dead(pc), c_dead = Dead(cc);
            const bool p_standby = pc->IsStandby(), c_standby = cc->IsStandby();
            bool move = false;
            // The pair already stands as it should: an active combatant before one standing by, or
            // a living one before a dead one. Without this case a tie in priority could draw them
            // into the wrong order.
            if ((c_standby && !p_dead && !c_dead && !p_standby) || (!p_dead && c_dead)) {
                move = false;
            } else if ((p_dead && !c_dead) || (!p_dead && !c_dead && p_standby && !c_standby)) {
                // The state outweighs the priority here, so a dead combatant falls back behind a
                // living one even with the lower number.
                move = true;
            } else if (p->priority == c->priority) {
                drew = true;
                move = Conversion::rand() % 256 < 128;
            }
            if (move) {
                // The next node is read first, because linking c before p overwrites c->next. p
                // stays the one compared, so within a pass it can fall back past several nodes.
                ACTION_CHAR_LIST* after = c->next;
                UnlinkActing(c);
                LinkActingBefore(c, p);
                moved = true;
                c = after;
            } else {
                p = c;
                c = c->next;
            }
        }
        if (pass == 0 && !moved && !drew) return;
    }
}

// Turns each chosen action into a priority class placed above the speed order, then sorts. The
// class is added to the priority already in the node, so a second run over the same nodes would
// add it twice.
void CMonsterAI::_sortActionPriority() {
    std::vector<ACTION_CHAR_LIST*> acting;
    for (ACTION_CHAR_LIST* node = m_head.next; node->pCharInfo; node = node->next) {
        BTL_CHARA_INFO* chara = node->pCharInfo;
        BTL_AI_PARAM& ai = chara->ai_params;
        ai.p_action_data = getActionDataPtr(ai.action_id);
        // The action record is refreshed for these too, but their priority stays as it was and
        // they take no part in the sort.
        if (Dead(chara) || chara->IsStandby()) continue;
        int p = 0;
        if (ai.action_id >= 1 && ai.p_action_data && ai.action_count < ai.action_count_max) {
            p = ai.p_action_data->priority;
            // A class of 0 in the record means normal. Classes above normal act later, and
            // reserved_action notes that for the combatant.
            if (p == 0) p = kx_monster_ai::ACTION_PRIORITY_NORMAL;
            ai.reserved_action = p > kx_monster_ai::ACTION_PRIORITY_NORMAL;
            adjustActionStatus(chara);
        }
        if (p == 0) p = kx_monster_ai::ACTION_PRIORITY_NORMAL;
        // Kept in 16 bits as the order always was: a class of 66 or more wraps round ahead of everyone.
        node->priority = static_cast<uint16_t>(p * kx_monster_ai::ACTION_PRIORITY_SHIFT + node->priority);
        acting.push_back(node);
    }
    // Only the living who act move, among the places they hold; the dead and those standing by stay where they are.
    std::vector<ACTION_CHAR_LIST*> sorted = acting;
    // The sort has to be stable: equal priorities keep the random order that the list had before.
    std::ranges::stable_sort(sorted, {}, &ACTION_CHAR_LIST::priority);
    std::vector<ACTION_CHAR_LIST*> places;
    for (ACTION_CHAR_LIST* node = m_head.next; node->pCharInfo; node = node->next) places.push_back(node);
    size_t next_sorted = 0;
    for (ACTION_CHAR_LIST*& place : places) {
        // For A, D, B, C with D dead and priorities of 30 for A, 10 for B and 20 for C, the result
        // is B, D, C, A. Membership is looked up in `acting`, which keeps its own order while the
        // places are overwritten.
        if (std::ranges::find(acting, place) != acting.end()) place = sorted[next_sorted++];
    }
    // Only the acting links are rebuilt, from head to tail; the side order is left alone.
    ACTION_CHAR_LIST* prev = &m_head;
    for (ACTION_CHAR_LIST* node : places) {
        prev->next = node;
        node->prev = prev;
        prev = node;
    }
    prev->next = &m_tail;
    m_tail.prev = prev;
}

// Brings a combatant into a round that is already running, to act right after the current one.
// select_action gives it one action, and force has that action decided now even for a monster that
// would decide at its turn.
void CMonsterAI::insertActionCharacter(BTL_CHARA_INFO* chara, bool interrupt, bool select_action, bool force) {
    if (!chara) return;
    // From here on the work is done on the battle's own slot for this scene id, which need not be
    // the object passed in.
    chara = kx_battle::btlChrMan().GetCharaInfoPtrScene(chara->scene_id);
    if (!chara) return;
    // Removing an earlier entry first keeps a combatant from holding two nodes, and returns its
    // old node to the pool before the search for a free one.
    deleteActionCharacter(chara, false);
    const auto free = std::ranges::find_if(m_aCharList, [](const ACTION_CHAR_LIST& n) { return !n.pCharInfo; });
    if (free == m_aCharList.end()) return;
    ACTION_CHAR_LIST* node = &*free;

    BTL_AI_PARAM& ai = chara->ai_params;
    ai.end_status = BTL_END_STAT::NONE;
    ai.end_status_supplier = nullptr;
    ai.threaten = THREATEN::NONE;
    ai.roundFlags = 0;
    if (chara->group_id != GROUP_ID::HEROES) ai.p_monster_data = getMonsterDataPtr(chara->unit_id);

    // Right behind the one acting now; behind the last when the round has run past its end.
    ACTION_CHAR_LIST* current = m_pCurrent && m_pCurrent != &m_tail ? m_pCurrent : m_tail.prev;
    LinkActingBefore(node, current->next);
    const uint16_t key = MAKE_PRIORITY(static_cast<int>(chara->group_id), chara->group_list_id & 0xFF);
    LinkSideBefore(node, SideSlotAfterEquals(&m_head, key));

    node->firstPriority = false;
    // Sharing the current priority keeps the acting order ascending around the new node.
    node->priority = current->priority;
    node->priorityQueue = key;
    node->alive = true;
    node->killRequest = false;
    node->pCharInfo = chara;
    chara->interrupt = interrupt;

    // With no action left, 0 of 0, the combatant is listed but _isActiveChar turns it down, so the
    // round passes over it. This is the final state when select_action is false.
    ai.action_id = -1;
    ai.action_count = 0;
    ai.action_count_max = 0;
    ai.action_deny_metamorphose = false;
    ai.roundFlags = ai_param::ROUND_FLAGS_TURN_END;
    if (!select_action) return;

    const BTL_MONSTER_PARAM* current_param = chara->sts_param.p_current_param;
    const bool decides_at_turn = current_param && current_param->intelligence == intelligence::GOD;
    ai.action_id = -1;
    ai.action_count = 0;
    ai.action_count_max = 1;
    ai.action_deny_metamorphose = true;
    ai.roundFlags = 0;
    // It leaves with one action open and no action id; getActionCharacter makes the decision when
    // its turn comes.
    if (decides_at_turn && !force) return;
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    // The push and the pop must stay paired around the decision, as they are in
    // getActionCharacter.
    slots.PushCharaInfo();
    _execMonsterAI(chara, 1, true);
    slots.PopCharaInfo();
    adjustActionStatus(chara);
}

// Cancelling clears the action counts even when the combatant has no node. Unlike _killList, this
// leaves m_pCurrent where it is.
void CMonsterAI::deleteActionCharacter(BTL_CHARA_INFO* chara, bool cancel) {
    if (!chara) return;
    if (cancel) {
        chara->ai_params.action_count = 0;
        chara->ai_params.action_count_max = 0;
    }
    for (ACTION_CHAR_LIST* node = m_head.next; node && node->pCharInfo; node = node->next) {
        if (node->pCharInfo != chara) continue;
        UnlinkActing(node);
        UnlinkSide(node);
        // The links stay, so that a walk standing on this node can still step on.
        node->pCharInfo = nullptr;
        return;
    }
}

// Only a mark is set, so the links stay whole while an action is still running; _killList takes
// the node out later. Any combatant can be marked, not just a monster.
void CMonsterAI::killMonster(BTL_CHARA_INFO* chara) {
    for (ACTION_CHAR_LIST* node = m_head.next; node && node->pCharInfo; node = node->next) {
        if (node->pCharInfo == chara) {
            node->killRequest = true;
            return;
        }
    }
}

// Goes through the pool and not the links, since ZeroClear wipes the links a walk would need.
void CMonsterAI::_killList() {
    for (ACTION_CHAR_LIST& node : m_aCharList) {
        if (!node.pCharInfo || !node.killRequest) continue;
        // Stepping back lets the next advance land on the node after the removed one. If the
        // previous node is marked too, it is either already unlinked or moves the cursor again
        // when its turn in the pool comes.
        if (m_pCurrent == &node) m_pCurrent = node.prev;
        UnlinkActing(&node);
        UnlinkSide(&node);
        node.ZeroClear();
    }
}

// Says whether the current node still has an action to take, without asking for its HP;
// _isAliveChar adds that.
bool CMonsterAI::_isActiveChar() const {
    const ACTION_CHAR_LIST* node = m_pCurrent;
    if (!node || !node->pCharInfo || !node->alive || node->killRequest) return false;
    const BTL_AI_PARAM& ai = node->pCharInfo->ai_params;
    return ai.action_count < ai.action_count_max;
}

bool CMonsterAI::_isAliveChar() const {
    return _isActiveChar() && kx_monster_ai::_g_getCurrentHP(m_pCurrent->pCharInfo) > 0;
}

BTL_CHARA_INFO* CMonsterAI::getCurrentCharaInfo() { return m_pCurrent ? m_pCurrent->pCharInfo : nullptr; }

// The head holds no combatant, so the first nextActionChara after this returns the first in acting
// order.
void CMonsterAI::rewindActionChara() { m_pCurrent = &m_head; }

BTL_CHARA_INFO* CMonsterAI::nextActionChara() {
    if (!m_pCurrent || !m_pCurrent->next) return nullptr;
    m_pCurrent = m_pCurrent->next;
    return m_pCurrent->pCharInfo;
}

// Side walks use the same m_pCurrent as the acting order, so they lose the round's position. The
// cursor is left one node before the first of the side; if the side has nobody, the next call
// returns null.
void CMonsterAI::rewindActionCharaQueue(int side) {
    ACTION_CHAR_LIST* at = m_head.nextQueue;
    while (at->pCharInfo && at->pCharInfo->IsSide() != side) at = at->nextQueue;
    m_pCurrent = at->prevQueue;
}

BTL_CHARA_INFO* CMonsterAI::nextActionCharaQueue(int side) {
    if (!m_pCurrent || !m_pCurrent->nextQueue) return nullptr;
    ACTION_CHAR_LIST* at = m_pCurrent->nextQueue;
    while (at->pCharInfo && at->pCharInfo->IsSide() != side) at = at->nextQueue;
    m_pCurrent = at;
    return at->pCharInfo;
}

// n counts from 1 among those who pass the filters, in side order: 2 gives the second match.
// Values of 0 and below are taken as 1, and too few matches give null.
BTL_CHARA_INFO* CMonsterAI::getTopChara(int side, bool alive, bool can_action, bool confuse_can_action, int n) {
    int wanted = std::max(n, 1);
    for (ACTION_CHAR_LIST* at = m_head.nextQueue; at && at->pCharInfo; at = at->nextQueue) {
        BTL_CHARA_INFO* chara = at->pCharInfo;
        if (chara->IsSide() != side) continue;
        if (alive && kx_monster_ai::_g_getCurrentHP(chara) <= 0) continue;
        if (can_action && !chara->CanAction(confuse_can_action, true)) continue;
        if (--wanted == 0) return chara;
    }
    return nullptr;
}

int CMonsterAI::GetCharListIndex(const BTL_CHARA_INFO* chara) const {
    // Null has to be turned away, as it would match the first free node of the pool.
    if (!chara) return -1;
    for (int i = kCharListNum - 1; i >= 0; --i) {
        if (m_aCharList[static_cast<size_t>(i)].pCharInfo == chara) return i;
    }
    return -1;
}

ACTION_CHAR_LIST* CMonsterAI::GetCharListNode(BTL_CHARA_INFO* chara) {
    const int index = GetCharListIndex(chara);
    return index < 0 ? nullptr : &m_aCharList[static_cast<size_t>(index)];
}

// The counters run parallel to the node pool, so they are found by pool index and not by the place
// in the acting order.
void CMonsterAI::resetActionRotateCounter(BTL_CHARA_INFO* chara) {
    const int index = GetCharListIndex(chara);
    if (index >= 0) m_aActionCounter[static_cast<size_t>(index)] = 0;
}

// Counts afresh on each call. Indexes 0 and 1 are the player side and 2 to 5 the monster groups,
// as the two sums below use them.
void CMonsterAI::_countAliveChar() {
    m_cCharAlive.fill(0);
    for (ACTION_CHAR_LIST* node = m_head.next; node && node->pCharInfo; node = node->next) {
        const int group = GroupIndex(node->pCharInfo->group_id);
        if (group < 0 || group >= kGroupNum) continue;
        if (_isAlivePlayerSide(node) || _isAliveMonsterSide(node)) ++m_cCharAlive[static_cast<size_t>(group)];
    }
}

int CMonsterAI::getMonsterCount() {
    _countAliveChar();
    return m_cCharAlive[2] + m_cCharAlive[3] + m_cCharAlive[4] + m_cCharAlive[5];
}

int CMonsterAI::getPlayerCount() {
    _countAliveChar();
    return m_cCharAlive[0] + m_cCharAlive[1];
}

// Finds the next combatant able to act, settles its action and counts it. Null means that the
// round is over or, in battle mode, that one side has nobody left standing.
BTL_CHARA_INFO* CMonsterAI::getActionCharacter(bool for_team_tech) {
    const bool battle = btl_playdata::IsBattlePlayMode();
    if (battle && (getMonsterCount() == 0 || getPlayerCount() == 0)) return nullptr;
    // The cursor stays on a combatant with actions left, so one with two actions is returned by
    // two calls in a row.
    while (!_isAliveChar()) {
        if (!m_pCurrent || !m_pCurrent->next) return nullptr;
        m_pCurrent = m_pCurrent->next;
    }
    ACTION_CHAR_LIST* node = m_pCurrent;
    BTL_CHARA_INFO* chara = node->pCharInfo;
    BTL_AI_PARAM& ai = chara->ai_params;

    if (battle) {
        // Removal waits until the next combatant is found. That one carries no kill mark, so
        // `node` survives the clearing.
        _killList();
        if (for_team_tech) {
            // Making the limit equal to the count leaves no further action, so the next call moves
            // on to someone else.
            ai.action_count_max = ai.action_count;
            ai.p_action_data = getActionDataPtr(ai.action_id);
            return chara;
        }
        const ACTION_DATA* record = ai.action_id > 0 ? getActionDataPtr(ai.action_id) : nullptr;
        if (record && record->actionType == ACTION_TYPE::MOSTECH) {
            ai.action_count_max = ai.action_count;
            return chara;
        }
        if (WholePartyCommand(ai.action_id)) ai.action_count = ai.action_count_max;
        checkStatusRecovery_forTurnStart();
        // The turn goes to the null action. With 0 of 2 actions used the count becomes 1, and the
        // limit drops to 1 as well unless the skip-turn status is on, in which case the second
        // action remains.
        if (ai.end_status != BTL_END_STAT::NONE) {
            ai.action_id = ACTION_LIST_E::NULL_;
            ai.p_action_data = getActionDataPtr(ACTION_LIST_E::NULL_);
            ++ai.action_count;
            if (!chara->CheckState(ai_param::BTL_STATUS_SKIPTURN)) ai.action_count_max = ai.action_count;
            return chara;
        }
        const bool npc_or_monster = _isAliveNPC(node) || _isAliveMonsterSide(node);
        const bool decides_now = ai.p_monster_data && ai.p_monster_data->intelligence == intelligence::GOD;
        if (npc_or_monster && decides_now && ai.action_count < ai.action_count_max) {
            CBattleCharaMan& slots = kx_battle::btlChrMan();
            slots.PushCharaInfo();
            // The action number passed here counts from 1, while TakePlanned below counts from 0.
            // The ban on metamorphosis covers just this decision and is lifted afterwards.
            _execMonsterAI(chara, ai.action_count + 1, ai.action_deny_metamorphose);
            slots.PopCharaInfo();
            adjustActionStatus(chara);
            ai.action_deny_metamorphose = false;
        }
        if (npc_or_monster && ai.action_count >= 0 && ai.action_count < ai.action_count_max &&
            ai.action_count < BTL_AI_PARAM::ACTION_COUNT_MAX) {
            ai.TakePlanned(ai.action_count);
        }
        if (_isAlivePlayer(node)) {
            // An AI-led hero decides here only if no action has been set yet. The choice is copied
            // into the first planned entry unless the action id came out as 0.
            if (ai.playerAIType != PLAYER_AI_TYPE::NULL_ && ai.action_id < 0) {
                _execPlayerAI(chara);
                if (ai.action_id != 0) {
                    ai.act_action_id[0] = ai.action_id;
                    ai.act_action_no[0] = ai.action_no;
                    ai.act_direction[0] = ai.direction;
                    ai.act_range[0] = ai.range;
                    ai.act_target_group_id[0] = ai.target_group_id;
                    ai.act_target_group_list_id[0] = ai.target_group_list_id;
                }
                adjustActionStatus(chara);
            }
            if (ai.action_id > 0)
                kx_player_ai::PlayerAIParam().AddAICommandHistory(chara->unit_id - 1000, ai.action_id);
        }
    }
    // Read again at this point because the steps above may have changed the action id.
    ai.p_action_data = getActionDataPtr(ai.action_id);
    if (battle) _decideTurnAction(chara);
    // The action is counted before it is carried out; onceMoreAction takes the count back when it
    // has to be repeated.
    ++ai.action_count;
    ai.p_damage_data = ai.p_action_data ? getDamageDataPtr(ai.p_action_data->damageType) : nullptr;
    if (ai.action_id == ACTION_LIST_E::BITER_STONE) _useOnSelf(chara, ACTION_LIST_E::YAKUSOU);
    return chara;
}

// Gives the current combatant its last action back. A cursor on a node without a combatant just
// steps back, with no count to change.
void CMonsterAI::onceMoreAction() {
    if (!m_pCurrent) return;
    if (!m_pCurrent->pCharInfo) {
        if (m_pCurrent->prev) m_pCurrent = m_pCurrent->prev;
        return;
    }
    BTL_AI_PARAM& ai = m_pCurrent->pCharInfo->ai_params;
    --ai.action_count;
    // With the count at 1 reduced to 0, the cursor goes to the previous node; if that one has no
    // action left, the next search comes forward to this combatant again. At 3 reduced to 2 it
    // stays, and the open action is found directly.
    if (ai.action_count <= 1 && m_pCurrent->prev) m_pCurrent = m_pCurrent->prev;
}

}  // namespace kx
