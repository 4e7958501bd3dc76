// Rules that override the normal choice: the party's whole-party commands at round start (run away, threaten,
// team call, team back), and the decisions at a combatant's turn (fleeing a threat, confusion, charm, cursed
// equipment, concentrated and special attacks), after which a fallen target gives way to its nearest neighbour.
#include <algorithm>
#include <cstdlib>

#include "battle/action/btlitemdata.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/data/battle_table.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "debug/battle_debug.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "port/c_runtime.hpp"
#include "port/debug_defs.hpp"

namespace kx {
namespace {

using namespace ai_param;
using A = ACTION_LIST_E;
using namespace kx_action_data;

// The threat rule of this event battle keeps its monsters from fighting back.
constexpr int kTimidEventBattle = 9001;
// The only party member who charms monsters stands in scene slot 2.
constexpr int kCharmerScene = 2;
// Resistance sort of the skipped turn, and the grade from which a monster cannot be charmed.
constexpr int kSkipTurnResistance = 16;
// Compared with >=, so a resistance of 3 or more blocks the charm.
constexpr int kCharmProof = 3;
// The debug status effect that makes every charm take.
constexpr int kDebugCharm = 5;
// Equipment places that may carry a curse.
constexpr int kCursedPlaces = 5;

// With both counts at 0 the combatant has no action left this round. Rules that grant one action
// set 0 and 1 instead.
void LosesTurn(BTL_AI_PARAM& ai) { ai.action_count = ai.action_count_max = 0; }

bool Confused(const BTL_CHARA_INFO* chara) { return chara->CheckState(BTL_STATUS_CONFUSE); }

// Being able to act is not enough: a pending end status or any round flag also means that the turn
// is already spoken for. The charm and curse rules, and the frozen case of confusion, ask this
// before they add a status.
bool FreeToAct(const BTL_CHARA_INFO* chara) {
    const BTL_AI_PARAM& ai = chara->ai_params;
    return chara->CanAction(true, true) && ai.end_status == BTL_END_STAT::NONE && ai.roundFlags == 0;
}

}  // namespace

// Replaces the chosen action and aims it at the combatant itself. The records are fetched again
// along with the id, since stale pointers would leave the old action's data and damage in force.
void CMonsterAI::_useOnSelf(BTL_CHARA_INFO* chara, int action_id) {
    BTL_AI_PARAM& ai = chara->ai_params;
    ai.action_id = action_id;
    ai.p_action_data = getActionDataPtr(action_id);
    ai.p_damage_data = ai.p_action_data ? getDamageDataPtr(ai.p_action_data->damageType) : nullptr;
    ai.direction = TARGET_DIR::ME;
    ai.range = TARGET_RANGE::ONE;
    ai.target_group_id = chara->group_id;
    ai.target_group_list_id = chara->group_list_id;
}

// ---- Whole-party commands ----

void CMonsterAI::_checkPlayerRunaway() {
    // Each try counts, also one that succeeds at once, because the count picks the odds below.
    ++m_cRunaway;
    const bool event_battle = kx_ctrl_ext::IsRunEventBattle();
    bool success = m_firstAtk == FIRST_ATTACK::PLAYER;
    if (!success) {
        const BTL_CHARA_INFO* guard = nullptr;
        // The list ends at a node without a character, which is what stops the walk. The search
        // looks for one living monster that can act; if there is none, nobody can hold the party
        // back.
        for (ACTION_CHAR_LIST* node = m_head.nextQueue; node->pCharInfo && !guard; node = node->nextQueue) {
            const BTL_CHARA_INFO* c = node->pCharInfo;
            if (node->alive && c->IsSide() == _monsterSide && c->GetHp() > 0 && c->CanAction(true, true)) guard = c;
        }
        if (!guard) {
            success = true;
        } else {
            // The first two tries need a draw of at most 4, the third one of at most 2, and from
            // the fourth on the escape succeeds without a draw.
            if (m_cRunaway <= 2) {
                success = kx_monster_ai::AIRandI(7, 0) <= 4;
            } else if (m_cRunaway == 3) {
                success = kx_monster_ai::AIRandI(3, 0) <= 2;
            } else {
                success = true;
            }
            // A level lead of 3 or more overrides a failed draw: party level 20 against tile level
            // 17 gets away, against 18 it depends on the draw.
            if (_getPlayerSideLevel() - m_tileLevel > 2) success = true;
        }
    }
    if (DebugDefs::BATTLE_100P_RUNAWAY) success = true;
    // Placed after the debug switch on purpose of order: in an event battle the escape fails even
    // with that switch on.
    if (event_battle) success = false;

    // This is wider than success: in play mode, or with a living monster of the two categories
    // below, everyone but the runner loses the turn even after a failed draw.
    bool goes_ahead = success || btl_playdata::IsBattleLoadPlayMode();
    for (ACTION_CHAR_LIST* node = m_head.nextQueue; node->pCharInfo && !goes_ahead; node = node->nextQueue) {
        const BTL_CHARA_INFO* c = node->pCharInfo;
        const UNIT_CATEGORY category = c->GetUnitCategory();
        if (node->alive && c->IsSide() == _monsterSide && c->GetHp() > 0 &&
            (category == UNIT_CATEGORY::MONSTER_EX || category == UNIT_CATEGORY::SPECIAL)) {
            goes_ahead = true;
        }
    }

    bool runner_found = false, first_monster = true;
    for (ACTION_CHAR_LIST* node = m_head.nextQueue; node->pCharInfo; node = node->nextQueue) {
        if (!node->alive) continue;
        BTL_CHARA_INFO* c = node->pCharInfo;
        BTL_AI_PARAM& ai = c->ai_params;
        // Only the first combatant found with the command counts as the runner; a second one is
        // treated like the rest of the party.
        const bool runner = !runner_found && ai.action_id == A::RUNAWAY_P;
        if (goes_ahead) {
            if (runner) {
                runner_found = true;
            } else {
                LosesTurn(ai);
            }
        } else if (c->IsSide() == _monsterSide) {
            // After a failed escape the first living monster in the list keeps its turn, so the
            // failure costs the party something. Each later one loses its turn on a draw of 0,
            // except in an event battle, where all keep theirs.
            if (first_monster) {
                first_monster = false;
            } else if (!event_battle && kx_monster_ai::AIRandI(2, 0) == 0) {
                LosesTurn(ai);
            }
        } else if (runner) {
            runner_found = true;
            // The runner keeps its action counts and is marked as having failed, with itself as
            // the supplier, while its companions lose their turns.
            ai.end_status = BTL_END_STAT::RUNAWAY_NG;
            ai.end_status_supplier = c;
        } else {
            LosesTurn(ai);
        }
    }
}

void CMonsterAI::_checkPlayerThreaten() {
    const int lead = _getPlayerSideLevel() - m_tileLevel;
    const bool event_battle = kx_ctrl_ext::IsRunEventBattle();
    const bool timid = event_battle && kx_ctrl_ext::GetEventBattleMonsterGroupID() == kTimidEventBattle;
    const BATTLE_TABLE* table = getBattleTablePtr();
    bool threatener_found = false;
    for (ACTION_CHAR_LIST* node = m_head.nextQueue; node->pCharInfo; node = node->nextQueue) {
        if (!node->alive) continue;
        BTL_CHARA_INFO* c = node->pCharInfo;
        BTL_AI_PARAM& ai = c->ai_params;
        if (c->IsSide() != _monsterSide) {
            // One threat is made for the whole party: the first threatener in the list keeps its
            // turn and every other member loses theirs.
            if (!threatener_found && ai.action_id == A::THREATEN_P) {
                threatener_found = true;
            } else {
                LosesTurn(ai);
            }
            continue;
        }
        if (timid) {
            const int index = GetCharListIndex(c);
            // The test for a count above 0 keeps the counter from going negative, and an index
            // below 0 means that the monster has no counter to touch.
            if (index >= 0 && m_aActionCounter[static_cast<size_t>(index)] > 0) {
                --m_aActionCounter[static_cast<size_t>(index)];
            }
            // Only these two reactions are possible here, so such a monster neither flees nor
            // strikes back.
            ai.threaten = Conversion::rand() % 2 == 1 ? THREATEN::NOREACTION : THREATEN::SURPRISED;
        } else if (event_battle) {
            ai.threaten = THREATEN::ATTACK;
        } else {
            // A threat row past the table counts as the first.
            int row = ai.p_monster_data ? ai.p_monster_data->frighten : 0;
            if (row >= BATTLE_TABLE::kThreatRows) row = 0;
            // Without a table all rates stay 0. As the draw starts at 1, each comparison below
            // then fails and the monster shows no reaction.
            THREAT_RATE_RESULT rates{};
            if (table) {
                const THREAT_RATE& threat = table->aThreatRate[static_cast<size_t>(row)];
                // Each row holds two sets of rates, chosen by the level lead: with a threat level
                // of 5, a lead of 4 takes set 0 and a lead of 5 takes set 1.
                rates = threat.result[lead >= threat.level ? 1 : 0];
            }
            // One draw is held against running sums. With rates 20, 30 and 40 for runaway,
            // surprised and attack, 1 to 20 flees, 21 to 50 is surprised, 51 to 90 attacks and 91
            // to 100 does not react.
            const int draw = kx_monster_ai::AIRandI(1, 100);
            if (draw <= rates.runaway) {
                ai.threaten = THREATEN::RUNAWAY;
            } else if (draw <= rates.runaway + rates.surprised) {
                ai.threaten = THREATEN::SURPRISED;
            } else if (draw <= rates.runaway + rates.surprised + rates.attack) {
                ai.threaten = THREATEN::ATTACK;
            } else {
                ai.threaten = THREATEN::NOREACTION;
            }
        }
        // Whatever counts it had before, a monster that strikes back gets exactly one action. The
        // other reactions leave the counts alone; a fleeing monster gets its action later, in
        // _decideThreatenAction.
        if (ai.threaten == THREATEN::ATTACK) {
            ai.action_count = 0;
            ai.action_count_max = 1;
            ai.action_deny_metamorphose = false;
        }
    }
}

// Everyone but the first caller on the party's side loses the turn, monsters included, so the call
// is the only action of the round.
void CMonsterAI::_checkPlayerTeamcall() {
    bool caller_found = false;
    for (ACTION_CHAR_LIST* node = m_head.nextQueue; node->pCharInfo; node = node->nextQueue) {
        if (!node->alive) continue;
        BTL_AI_PARAM& ai = node->pCharInfo->ai_params;
        if (node->pCharInfo->IsSide() == _playerSide && !caller_found && ai.action_id == A::TEAM_CALL) {
            caller_found = true;
        } else {
            LosesTurn(ai);
        }
    }
}

void CMonsterAI::_checkPlayerTeamback() {
    bool caller_found = false;
    for (ACTION_CHAR_LIST* node = m_head.nextQueue; node->pCharInfo; node = node->nextQueue) {
        if (!node->alive) continue;
        BTL_AI_PARAM& ai = node->pCharInfo->ai_params;
        if (node->pCharInfo->IsSide() == _playerSide && !caller_found && ai.action_id == A::TEAM_BACK) {
            caller_found = true;
            // Statuses, sub-statuses and the end status are wiped and one action is granted, so
            // that nothing the caller suffers from can stop the command. _checkPlayerTeamcall
            // grants no such relief.
            ai.status_flag = 0;
            ai.substatus.fill(ACTION_SUBSTATUS_E::NULL_);
            ai.end_status = BTL_END_STAT::NONE;
            ai.action_count = 0;
            ai.action_count_max = 1;
        } else {
            LosesTurn(ai);
        }
    }
}

// ---- Decisions at the turn ----

void CMonsterAI::_decideTurnAction(BTL_CHARA_INFO* chara) {
    (void)(_decideAlreadyAction(chara) || _decideThreatenAction(chara) || _decideConfusedAction(chara) ||
           _decideMitoreruAction(chara) || _decideNoroiAction(chara) || _decideConcentratedAction(chara) ||
           _decideSpecialAction(chara));

    // Read only after the rules have run, since any of them may have replaced the action and its
    // target. The chain stops at the first rule that returns true, so an earlier rule shuts out
    // the later ones.
    BTL_AI_PARAM& ai = chara->ai_params;
    const ACTION_DATA* action = getActionDataPtr(ai.action_id);
    const bool aims_at_dead = action && (action->misc_flags & MISC_EFFECTIVE_DEAD);
    // A living target is at distance 0 from itself and so stays the target. Actions meant for the
    // dead must skip this step, or they would be turned away from the fallen to someone still
    // standing.
    if (ai.action_id != A::MIGAWARI && !aims_at_dead) {
        if (const BTL_CHARA_INFO* nearest = _getNearestChar(ai.target_group_id, ai.target_group_list_id, false)) {
            ai.target_group_id = nearest->group_id;
            ai.target_group_list_id = nearest->group_list_id;
        }
    }
}

// Returning true without a change ends the chain, which protects a whole-party command from being
// replaced by confusion, a curse or the other rules.
bool CMonsterAI::_decideAlreadyAction(BTL_CHARA_INFO* chara) {
    const int id = chara->ai_params.action_id;
    return id == A::RUNAWAY_P || id == A::THREATEN_P || id == A::TEAM_CALL || id == A::TEAM_BACK;
}

bool CMonsterAI::_decideThreatenAction(BTL_CHARA_INFO* chara) {
    BTL_AI_PARAM& ai = chara->ai_params;
    if (ai.threaten != THREATEN::RUNAWAY) return false;
    _useOnSelf(chara, A::RUNAWAY_M);
    // The _2ndchk_ functions take no character, so m_pOwn has to name the acting one before they
    // are called.
    m_pOwn = chara;
    _2ndchk_jibun_1();
    ai.action_count = 0;
    ai.action_count_max = 1;
    return true;
}

bool CMonsterAI::_decideConfusedAction(BTL_CHARA_INFO* chara) {
    if (!Confused(chara)) return false;
    BTL_AI_PARAM& ai = chara->ai_params;
    ai.is_confused_action = true;
    // The confused action replaces the chosen one, so an item picked for that one must not stay
    // selected.
    chara->sts_param.use_item_no = -1;
    chara->sts_param.use_item_who = -1;
    const bool party_side = chara->IsSide() == _playerSide;
    // Switches to an action together with its records, direction and range, then marks the
    // characters anew for the target check that follows. Without a record the direction and range
    // become NONE.
    auto take = [&](int id) {
        ai.action_id = id;
        ai.p_action_data = getActionDataPtr(id);
        ai.p_damage_data = ai.p_action_data ? getDamageDataPtr(ai.p_action_data->damageType) : nullptr;
        ai.direction = ai.p_action_data ? ai.p_action_data->direction : TARGET_DIR::NONE;
        ai.range = ai.p_action_data ? ai.p_action_data->range : TARGET_RANGE::NONE;
        m_pOwn = chara;
        _markAllChar();
    };
    // An odd draw tries the confused attack first. If its target check finds nothing, control
    // falls through to the harmless behaviours below, so a confused combatant still gets some
    // action.
    if (Conversion::rand() & 1) {
        take(party_side ? A::CONFUSE_P : A::CONFUSE_M);
        if ((party_side ? _2ndchk_konran_forP() : _2ndchk_konran_forM()) != 0) return true;
    }
    constexpr int kPartyBehaviours[] = {A::KONRAN_MAWARIKOMARE, A::KONRAN_WAKARANAI, A::KONRAN_KANASIBARI,
                                        A::KONRAN_UGOKANAI};
    constexpr int kMonsterBehaviours[] = {A::KONRAN_WAKARANAI, A::KONRAN_KANASIBARI, A::KONRAN_UGOKANAI,
                                          A::KONRAN_NAKAMAYOBI, A::KONRAN_NIGEDASU};
    // The divisors 4 and 5 are the lengths of the two lists and must change with them.
    const int behaviour =
        party_side ? kPartyBehaviours[Conversion::rand() % 4] : kMonsterBehaviours[Conversion::rand() % 5];
    take(behaviour);
    _2ndchk_nocheck();
    if (behaviour != A::KONRAN_KANASIBARI) return true;

    // Someone who already has an end status or round flags cannot take on the paralysis, so the
    // behaviour is swapped for a plain one.
    if (!FreeToAct(chara)) {
        take(A::KONRAN_WAKARANAI);
        _2ndchk_nocheck();
        return true;
    }
    // Frozen in fright: the confusion turns into paralysis by whoever confused it, and the turn stays as it was.
    const BTL_END_STAT end_status = ai.end_status;
    const uint32_t round_flags = ai.roundFlags;
    // Fetched before the confusion is turned off, so that the paralysis can still be credited to
    // its supplier.
    BTL_CHARA_INFO* confuser = ai.stat_chg_by[ACTION_STATUS_E::CONFUSE];
    statTurnOff(chara, ACTION_STATUS_E::CONFUSE);
    statTurnOn(chara, ACTION_STATUS_E::PARALYSIS, behaviour, confuser, STATUS_EFFECT_TYPE::NORMAL);
    ai.end_status = end_status;
    ai.roundFlags = round_flags;
    return true;
}

bool CMonsterAI::_decideMitoreruAction(BTL_CHARA_INFO* chara) {
    BTL_AI_PARAM& ai = chara->ai_params;
    // The charm works only on monsters, and not on one that won the first strike or was provoked
    // into attacking by a threat.
    if (chara->IsSide() != _monsterSide || m_firstAtk == FIRST_ATTACK::MONSTER || ai.threaten == THREATEN::ATTACK) {
        return false;
    }
    if (!FreeToAct(chara)) return false;
    constexpr int64_t kBusy = BTL_STATUS_DEAD | BTL_STATUS_IRONHIDE | BTL_STATUS_SLEEP | BTL_STATUS_CLOUD_DUST |
                              BTL_STATUS_GLARE | BTL_STATUS_SKIPTURN | BTL_STATUS_KOORITSUKI;
    if (chara->CheckState(kBusy)) return false;
    BTL_CHARA_INFO* charmer = nullptr;
    for (ACTION_CHAR_LIST* node = m_head.nextQueue; node->pCharInfo; node = node->nextQueue) {
        if (node->pCharInfo->group_id == GROUP_ID::HEROES && node->pCharInfo->scene_id == kCharmerScene) {
            charmer = node->pCharInfo;
            break;
        }
    }
    // The charmer has to be alive, in her own shape and not on standby; otherwise the monster's
    // turn goes on through the later rules.
    if (!charmer || charmer->GetHp() < 1 || charmer->IsMimicry() != 0 || charmer->IsStandby()) return false;
    const bool always = BattleDebug::settings().MonsterDefaultSTEFF == kDebugCharm;
    if (!always) {
        if (chara->GetSpellDefence(kSkipTurnResistance) >= kCharmProof) return false;
        // The rate is scaled to 256: at 0.25 the limit is 64, so a draw of 50 charms and one of 70
        // does not. The lower bound above 0 makes a rate of 0 fail on every draw.
        if (kx_monster_ai::AIRandF(0.001f, 256.0f) > charmer->GetMitoreruRate() * 256.0f) return false;
    }
    // The monster's own choice is dropped before the charm is applied, so the turn no longer holds
    // an attack on the party.
    _useOnSelf(chara, A::NULL_);
    statTurnOn(chara, A::NULL_, ACTION_EFFECT_E::PATH_1, ACTION_SUBEFFECT_E::MITORERU, charmer,
               STATUS_EFFECT_TYPE::NORMAL);
    return true;
}

bool CMonsterAI::_decideNoroiAction(BTL_CHARA_INFO* chara) {
    if (chara->IsSide() != _playerSide || !FreeToAct(chara)) return false;
    BTL_AI_PARAM& ai = chara->ai_params;
    // The places are tried in order and the first curse that takes hold ends the search. An empty
    // place, an item without a curse or a failed draw just moves on to the next.
    for (int place = 0; place < kCursedPlaces; ++place) {
        const int item = chara->GetEquipItemNo(place);
        if (item <= 0) continue;
        ITEM_SKIPTURN_INFO info;
        if (!btlitemdata::getItemSkipturn(item, info)) continue;
        // A rate of 0.25 gives 64, so draws 0 to 63 let the curse through; a rate of 1 gives 256
        // and lets every draw through.
        if (Conversion::rand() % 256 >= engine::ToInt<int>(info.rate * 256.0f)) continue;
        const int64_t before = chara->GetState();
        statTurnOn(chara, A::NULL_, ACTION_EFFECT_E::PATH_1, static_cast<ACTION_SUBEFFECT_E>(info.action_subeffect_id),
                   chara, STATUS_EFFECT_TYPE::SELF);
        // Success is judged by the state flags alone: if they are the same as before, the curse
        // had no visible effect and the next place is tried.
        if (chara->GetState() == before) continue;
        _useOnSelf(chara, A::NULL_);
        ai.action_count = ai.action_count_max = 0;
        return true;
    }
    return false;
}

bool CMonsterAI::_decideConcentratedAction(BTL_CHARA_INFO* chara) {
    BTL_AI_PARAM& ai = chara->ai_params;
    const ACTION_DATA* action = getActionDataPtr(ai.action_id);
    if (!action || !(action->effect_flags & EFFECT_ACTION_CONCENTRATED_ATTACK) || ai.direction != TARGET_DIR::ENEMY ||
        ai.range != TARGET_RANGE::ONE || chara->group_id == GROUP_ID::HEROES) {
        return false;
    }
    int kind = ai.p_monster_data ? ai.p_monster_data->concentratedAttack : concentrated_attack::NOTHING;
    if (kind > concentrated_attack::BOTTOM) kind = concentrated_attack::NOTHING;
    // The remembered target is kept per side and per kind, so monsters with the same kind share it
    // and go for the same victim. The two references below write straight into that memory.
    const size_t row = static_cast<size_t>(chara->IsSide());
    int32_t& scene = m_ca_target_scene_id[row][static_cast<size_t>(kind)];
    int32_t& identification = m_ca_target_identification[row][static_cast<size_t>(kind)];
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    if (kind != concentrated_attack::NOTHING) {
        // The scene slot alone is not enough, since someone else may stand there by now; the
        // identification must match too. A fallen or iron-hide target is given up and a new one is
        // sought.
        const BTL_CHARA_INFO* kept = scene >= 0 ? slots.GetCharaInfoPtrScene(scene) : nullptr;
        if (kept && kept->identification == identification && kept->GetHp() > 0 &&
            !kept->CheckState(BTL_STATUS_IRONHIDE)) {
            ai.target_group_id = kept->group_id;
            ai.target_group_list_id = kept->group_list_id;
            return true;
        }
    }
    m_pOwn = chara;
    _markAllChar();
    int found = 0;
    switch (kind) {
        case concentrated_attack::BOTTOM: found = _2ndchk_life_teki_1_bottom(); break;
        case concentrated_attack::HP: found = _2ndchk_life_teki_1_HP_min(); break;
        case concentrated_attack::DEAD: found = _2ndchk_life_teki_1_until_die(); break;
        // Without a kind the memory is reset and false is returned, which lets
        // _decideSpecialAction have its say.
        default: scene = identification = -1; return false;
    }
    const BTL_CHARA_INFO* target =
        found ? slots.GetCharaInfoPtrGroupList(static_cast<int>(ai.target_group_id), ai.target_group_list_id) : nullptr;
    // A failed search stores -1, so the next attacker skips the remembered target and searches
    // afresh.
    scene = target ? target->scene_id : -1;
    identification = target ? target->identification : -1;
    return target != nullptr;
}

bool CMonsterAI::_decideSpecialAction(BTL_CHARA_INFO* chara) {
    const BTL_AI_PARAM& ai = chara->ai_params;
    const ACTION_DATA* action = getActionDataPtr(ai.action_id);
    if (!action || !(action->effect_flags & EFFECT_ACTION_TOKUSYU) || ai.direction != TARGET_DIR::ENEMY ||
        ai.range != TARGET_RANGE::ONE || chara->group_id == GROUP_ID::HEROES) {
        return false;
    }
    m_pOwn = chara;
    _markAllChar();
    // The check differs by the attacker's side, and a result of 0 leaves the normal choice in
    // place.
    const int result =
        chara->IsSide() == _monsterSide ? _2ndchk_special_against_player() : _2ndchk_special_against_monster();
    return result != 0;
}

bool CMonsterAI::_decideSeireinouta(BTL_CHARA_INFO* /*chara*/) { return false; }

BTL_CHARA_INFO* CMonsterAI::_getNearestChar(GROUP_ID group_id, int group_list_id, bool confused) {
    const int group = static_cast<int>(group_id);
    // The side searched is that of the target's group, not of the attacker, so a fallen target is
    // replaced by one of its own side.
    const int side = group > 1 || group == -1 ? _monsterSide : _playerSide;
    const int key = MAKE_PRIORITY(group, group_list_id);
    BTL_CHARA_INFO* nearest = nullptr;
    int best = 0;
    for (BTL_CHARA_INFO& c : kx_battle::btlChrMan().battle_chara) {
        if (!c.IsEnable() || c.IsSide() != side || c.GetHp() < 1 || c.IsStandby()) continue;
        // With confused set, the given character itself is left out, so the answer is a neighbour
        // even while it is alive.
        if (confused && c.group_id == group_id && c.group_list_id == group_list_id) continue;
        const int distance = std::abs(key - MAKE_PRIORITY(static_cast<int>(c.group_id), c.group_list_id));
        // The strict comparison keeps the earlier one on a tie: with distances 3, 1 and 1 in slot
        // order the second is returned. If nobody on that side is standing the result is null.
        if (!nearest || distance < best) {
            nearest = &c;
            best = distance;
        }
    }
    return nearest;
}

}  // namespace kx
