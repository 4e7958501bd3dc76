// Carrying out a round: the Battle AI orders it, every actor's action is analysed in turn, and the results become the
// round's visual commands, which the battle scene plays afterwards.

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "arena/btl_monsterteam.hpp"
#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/action/calc/bcalc_rand.hpp"
#include "battle/action/calc/btl_calc.hpp"
#include "battle/action/result/brs_action.hpp"
#include "battle/action/result/btl_rslt.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/ai/btl_ai_param.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/chara/btl_target_info.hpp"
#include "battle/core/chara/vis_com.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/core/round/round_state.hpp"
#include "battle/playseq/btl_viscom.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/build_monster.hpp"
#include "port/conversion.hpp"
#include "save/user_data.hpp"
#include "script/flag_shop.hpp"
#include "script/script_func.hpp"
#include "text/talk/party_talk_mes_manager.hpp"

namespace kx::btl_playdata {

using namespace ai_param;
using action_list::ACTION_LIST_E;

// Empties the command table and puts the play mode back to battle, so a caller that wants another
// mode has to set it after this call.
void InitKXActionTable() {
    KXActionTable().Initialize();
    State().KXCharaActionMode = ACT_PLAY_MODE::BTL;
}

// ---- Steps of the round ----

void _preset_equip_param(CBattleCharaMan& btlman) {
    CUserData& user = kx_main::SaveData().UserData;
    for (BTL_CHARA_INFO& chara : btlman.GetCharaInfoPtr()) {
        BTL_STS_PARAM& sts = chara.sts_param;
        sts.equip_item_no.fill(-1);
        for (int line = 0; line < EQUIP_ITEM_NUM; ++line) sts.skill_point[line] = 0;
        if (chara.group_id == GROUP_ID::HEROES && chara.IsEnable()) {
            // Hero unit ids start at a fixed base, and taking it off gives the member number that
            // the saved game uses.
            const int member = chara.unit_id - btl_chrinfo::BTL_USER_UNIT_ID;
            std::array<int, EQUIP_ITEM_NUM> equipment{};
            equipment.fill(-1);
            user.PartyItemData.GetEquipItemNoList(member, equipment);
            for (int place = 0; place < EQUIP_ITEM_NUM; ++place)
                sts.equip_item_no[place] = static_cast<int16_t>(equipment[place]);
            // The points are stored in eight bits; the clamp makes 200 end as 127 instead of
            // wrapping to a negative number.
            if (const KX_PERSON_STATUS_PARAM* status = user.GetUnitParamCharaID(member))
                for (int line = 0; line < EQUIP_ITEM_NUM; ++line)
                    sts.skill_point[line] = static_cast<int8_t>(std::clamp(status->GetSkillParam(line), -128, 127));
            // Has to follow the two copies above, so that the recalculation sees the new equipment
            // and points.
            chara.RecalcValues();
        }
    }
}

// Records each actor's hit points (maximum, then current), status flags and substatus as they
// stand before the first action. It walks the AI's own cursor, so it rewinds before the walk and
// again after it; otherwise the cursor would be left at the end.
void _prepare_for_start_action(CMonsterAI& ai) {
    ai.rewindActionChara();
    while (BTL_CHARA_INFO* chara = ai.nextActionChara()) {
        chara->sts_param.br_hp = {chara->GetHpMax(), chara->GetHp()};
        chara->ai_params.br_status_flag = chara->ai_params.status_flag;
        chara->ai_params.br_substatus = chara->ai_params.substatus;
    }
    ai.rewindActionChara();
}

// Judges the battle from who is left. The first two parameters are ignored in favour of the global
// character list, and outside battle play the answer is NONE.
BTL_ROUND_RESULT _checkZenmetsu(CMonsterAI* /*ai*/, CBattleCharaMan* /*btlman*/, const BTL_CHARA_INFO* trg_chara) {
    if (!IsBattlePlayMode()) return BTL_ROUND_RESULT::NONE;
    CBattleCharaMan& btlman = kx_battle::btlChrMan();
    const bool team_called = battle_cmd::KXCmdBattleMan().IsNowTeamCalled();
    const bool team_in_field = kx_battle_cond::btlConditionMan().BattleLoadInMyTeam();
    // While a monster team fights, called in or as the side in the field, its group decides defeat
    // instead of the heroes.
    const GROUP_ID own = team_called || team_in_field ? GROUP_ID::NPC : GROUP_ID::HEROES;
    std::array<BTL_CHARA_INFO*, CBattleCharaMan::CBATTLE_CHARA_MAN> table{};
    const bool own_left = btlman.ChooseGroup(static_cast<int>(own), table, static_cast<int>(table.size()), true, false,
                                             false, -1, false) > 0;
    const bool monsters_left =
        btlman.ChooseSide(1, table, static_cast<int>(table.size()), true, false, false, -1, false) > 0;
    // The own side is tested first, so when both sides fall together the result is LOSE. The
    // exception is a called team that falls with the last monsters, outside a team battle: that
    // counts as WIN.
    if (!own_left)
        return team_called && !monsters_left && !team_in_field ? BTL_ROUND_RESULT::WIN : BTL_ROUND_RESULT::LOSE;
    if (!monsters_left) return BTL_ROUND_RESULT::WIN;
    // Reached only while both sides still have someone left, so a flight never hides a victory or
    // a defeat.
    if (trg_chara && trg_chara->ai_params.action_id == ACTION_LIST_E::RUNAWAY_P) return BTL_ROUND_RESULT::ESCAPE;
    return BTL_ROUND_RESULT::NONE;
}

// Looks for a story event that interrupts after this action. On true, action_id names the event's
// action and its message has been made under cmd_unique_id; on false, action_id is unchanged and
// reaction_chara is null.
bool _chk_warikomi_shindan(int cmd_unique_id, BTL_CHARA_INFO* action_chara, int& action_id,
                           BTL_CHARA_INFO*& reaction_chara) {
    reaction_chara = nullptr;
    if (!action_chara) return false;
    CKxSaveData& save = kx_main::SaveData();
    CBattleCharaMan& btlman = kx_battle::btlChrMan();
    CBtlMessage& mess = kx_battle::BtlMess();
    auto message_for = [&](BTL_CHARA_INFO* chara) {
        BTL_MESMAKE_ARGINFO args;
        args.Initialize();
        args.action_chara = chara;
        args.unique_id = cmd_unique_id;
        return args;
    };

    constexpr int kMirrorChapter = 11;
    const int action = action_chara->ai_params.action_id;
    if (action == ACTION_LIST_E::HELL_FLUSH && save.Scenario.GetChapter(kMirrorChapter) <= 1) {
        constexpr int DEF_ITEMLIST_MAGIC_MIRROR = 351, DEF_ITEMLIST_SUN_MIRROR = 352;
        for (int scene = 0; scene < 4; ++scene) {
            BTL_CHARA_INFO* member = btlman.GetCharaInfoPtrScene(scene);
            // All conditions must hold together: the member is alive, chose the mirror's action
            // and is using the mirror item itself.
            if (!member || member->GetHp() < 1 || member->sts_param.use_item_no != DEF_ITEMLIST_MAGIC_MIRROR ||
                member->ai_params.action_id != ACTION_LIST_E::MAGIC_MIRROR)
                continue;
            const int cid = member->unit_id - btl_chrinfo::BTL_USER_UNIT_ID;
            save.UserData.DeleteItemOrder(cid, member->sts_param.use_item_pos, 1);
            save.UserData.GetItem(cid, DEF_ITEMLIST_SUN_MIRROR, 1);
            member->sts_param.use_item_no = DEF_ITEMLIST_SUN_MIRROR;
            // Moving the chapter to 2 makes the test above fail from now on, so the exchange does
            // not repeat while the chapter stays there.
            save.Scenario.SetChapter(kMirrorChapter, 2);
            ScriptFunc::GetPartyTalkMesMan().SetOutlineFlag(false);
            CFlagShop::SetFlagSet(2, kMirrorChapter);
            auto args = message_for(member);
            mess.make_kairyu_event(args);
            action_id = ACTION_LIST_E::GET_MIRROR_OF_SUN;
            reaction_chara = member;
            return true;
        }
        return false;
    }
    if (action == ACTION_LIST_E::SINCHOU_TSUE && action_chara->CanAction(false, true)) {
        CBattleConditionManager& cond = kx_battle_cond::btlConditionMan();
        cond.IncrementInoriNum();
        // The prayer is counted even when it is not yet enough. A sage is added only once the
        // prayers are complete.
        if (!cond.IsCompleteInoriNum()) return false;
        const int sages = cond.IncrementKenjaNum();
        // Relies on the seven action ids being consecutive: the third sage gives KENJA_YOBI_1 + 2.
        // The clamp keeps any other count inside that run.
        action_id = ACTION_LIST_E::KENJA_YOBI_1 - 1 + std::clamp(sages, 1, 7);
        CMonsterAI& ai = RoundAI();
        // The search is relaxed step by step, dropping one condition at a time, so that the event
        // finds a character even when nobody meets the strictest one.
        reaction_chara = ai.getTopChara(0, true, true, false, 0);
        if (!reaction_chara) reaction_chara = ai.getTopChara(0, true, false, false, 0);
        if (!reaction_chara) reaction_chara = ai.getTopChara(0, false, false, false, 0);
        auto args = message_for(reaction_chara);
        mess.make_malgrim_event_kenja_success(args);
        // The result code set here makes HasResult true, and AfterAction then stops the round,
        // after it has added the event's command.
        if (cond.IsCompleteKenjaNum()) kx_battle::BtlResult().SetResultCode(BTL_ROUND_RESULT::COMPLETE);
        return true;
    }
    return false;
}

// ---- The round ----

namespace {

constexpr int DEF_ITEMLIST_RING_PRAYER = 228;  // may break when used
constexpr float kPrayerRingBreaks = 0.1f;      // the chance of each use
constexpr int kBag = 4;                        // the holder number of the bag
constexpr int kFirstTeamFlag = 40, kOtherTeamFlag = 42;
constexpr int kSuperTensionFlag = 12;
constexpr int kTeamSceneTop = 160, kTeamSceneLast = 163;
constexpr int kDropRateOnFlight = 50;

void SetAction(VIS_COMMAND_OBJ& command, int action) {
    command.action_tagid = command.action_tagid_org = static_cast<ACTION_LIST_E>(action);
}

// A result code above zero means the battle is decided. The order loop then stops and End passes
// over the steps that belong to a battle still going on.
bool HasResult() { return static_cast<int>(kx_battle::BtlResult().GetResultCode()) > 0; }

// The slots that a request could still be given.
int FreeSlots(VIS_COMMAND& table) {
    int free = 0;
    for (int i = 0; i < vis_com::KX_ACTION_TABLE_NUM; ++i) {
        Ref<VIS_COMMAND_OBJ> entry = table.GetVISCOMMAND(i);
        if (!entry || (entry->act_scene_id < 0 && entry->unit_id < 0)) ++free;
    }
    return free;
}

}  // namespace

// One free entry already counts as full, because the last one is kept for the end mark.
bool TableFull() { return FreeSlots(KXActionTable()) <= 1; }

// Adds the entry with both ids at -1 that closes the round. It belongs after the last command,
// since the play ends there.
void PutEndMark(VIS_COMMAND& table) {
    Ref<VIS_COMMAND_OBJ> mark = table.SearchSpaceVISCOMMAND(0, 0);
    if (!mark) {
        // A round that filled every entry gives up its last command to the mark that ends its play.
        if (Ref<VIS_COMMAND_OBJ> last = table.GetVISCOMMAND(vis_com::KX_ACTION_TABLE_NUM - 1))
            table.DelVISCOMMAND(*last);
        // The search must be repeated, as the first one failed and only the deletion made room.
        mark = table.SearchSpaceVISCOMMAND(0, 0);
    }
    if (!mark) return;
    mark->unit_id = -1;
    mark->act_scene_id = -1;
}

namespace {

/// Carries out one call of `MakeKXActionTable`.
class Round {
public:
    Round(kxCScene& scene, CMonsterAI& ai, CBattleCharaMan& btlman, CUserData& user,
          kx_dat_def::RESERVED_RESULT_E reserved)
        : m_scene(scene), m_ai(ai), m_btlman(btlman), m_user(user), m_reserved(reserved) {}

    // The order is fixed: Start prepares the analysis and the first technique, Orders fills the
    // table, and End closes both and writes the outcome back.
    void Run() {
        Start();
        Orders();
        End();
    }

private:
    bool Battle() const { return IsBattlePlayMode(); }

    void Start() {
        CBtlMessage& mess = kx_battle::BtlMess();
        mess.ResetRegulation();
        if (Battle()) {
            // Both checks opened here are closed at the bottom of End under the same battle
            // condition, so a return added in between would leave them open.
            buildMonster::btlBuildMonster().BeginPartyWidthCheck();
            buildMonster::btlBuildMonster().BeginMemoryCheck();
        }
        // Comes before the AI decides, so that its decisions see the equipment of this round.
        _preset_equip_param(m_btlman);
        if (Battle()) {
            m_ai.SetSpecialCondtion();
            if (battle_cmd::KXCmdBattleMan().IsNowTeamCalled()) {
                for (int scene = kTeamSceneTop; scene <= kTeamSceneLast; ++scene) {
                    const BTL_CHARA_INFO* member = m_btlman.GetCharaInfoPtrScene(scene);
                    if (!member) continue;
                    const int action = member->ai_params.action_id;
                    // A called team that is about to leave is noted before any action. The flag
                    // stops new team techniques, ends the round early and keeps End from sending
                    // the team home a second time.
                    if (action == ACTION_LIST_E::BANISH || action == ACTION_LIST_E::TEAM_BACK) m_team_leaves = true;
                }
            }
        }
        m_btlman.PushCharaInfo();
        m_ai.decideMonsterAction(m_btlman.GetCharaInfoPtr());
        m_btlman.PopCharaInfo();
        m_odokasu = CHK_ODOKASU_INFO();
        if (Battle()) _chk_basemotion_1(m_btlman);

        mess.SetUseMode(Battle() ? BTLMES_MODE::BTL : BTLMES_MODE::NORMAL);
        mess.SetBtlSndID(m_scene.GetSeBattleID());
        mess.RoundInit();

        // Seeded only now: the Battle AI above draws from the same generator while it decides the round.
        m_rand.Init(static_cast<uint32_t>(Conversion::rand()));
        m_analyze.SetRand(m_rand);
        m_analyze.SetBattleCharaMan(m_btlman);
        m_analyze.SetActionParamMan(m_ai);
        btl_rslt::brsInitDrawResultText({}, 0);
        // The play mode decides where the orders come from. ORDER_PLAY starts nothing here.
        switch (GetKXActionMode()) {
            case ACT_PLAY_MODE::BTL:
            case ACT_PLAY_MODE::KAKUTOJYO: m_analyze.StartOrder(m_ai); break;
            case ACT_PLAY_MODE::NORMAL: m_analyze.StartUseItem(m_btlman); break;
            case ACT_PLAY_MODE::MANTAN: m_analyze.StartMantan(m_btlman); break;
            case ACT_PLAY_MODE::ORDER_PLAY: break;
        }
        // Needs the actor list that the start above has set up, and leaves the cursor at the first
        // actor for the order loop.
        _prepare_for_start_action(m_ai);

        if (Battle()) {
            const bool team_or_arena =
                battle_cmd::KXCmdBattleMan().IsNowTeamCalled() || kx_battle_cond::btlConditionMan().IsInBattleLoad();
            if (team_or_arena && !m_ai.GetExecWholeAction()) {
                // A team technique may be chosen before anyone acts. It waits in m_primary_tech
                // until the first actor's turn, and m_team_tech_used bars a second one this round.
                m_primary_tech = TryTeamTechAction(nullptr, true);
                if (m_primary_tech) m_team_tech_used = m_primary_active = true;
            }
        }
        // Counts the orders drawn, including skipped ones. End reads it to tell a full heal that
        // had nothing to do.
        State().total_turn_count = 0;
    }

    // Whether the round flags keep the combatant from acting now.
    static bool Skipped(const BTL_CHARA_INFO& actor) {
        const uint32_t flags = actor.ai_params.roundFlags;
        const BTL_END_STAT end = actor.ai_params.end_status;
        if (flags != 0 && (end == BTL_END_STAT::NONE || end == BTL_END_STAT::RECOVERY)) return true;
        return (flags & (ROUND_FLAGS_DAMAGE_WITH_RECOVERY | ROUND_FLAGS_TURN_END)) != 0;
    }

    // Draws orders until none is left or something ends the round: a result, an early end, the
    // turn guard or a full table.
    void Orders() {
        BTL_ORDER_INFO order;
        while (m_analyze.GetOrder(order, 0) != 0) {
            ++State().total_turn_count;
            // Remembers where the AI's cursor stands before the action. AfterAction compares it
            // again to see whether a technique drew further orders.
            BTL_CHARA_INFO* noted = Battle() ? m_ai.getCurrentCharaInfo() : nullptr;
            BTL_CHARA_INFO* actor = order.GetCharaInfo();
            if (!actor) continue;
            if (Skipped(*actor)) {
                // An early end can still be pending here after a technique that went on at once; a
                // skipped turn cancels it.
                m_ends_early = false;
                continue;
            }
            engine::Ref<VIS_TECH_INFO> tech;
            if (Battle()) {
                tech = ChooseTechnique(*actor);
            } else if (actor->ai_params.action_id < 1) {
                continue;
            }
            // The last one to act is handed to the interrupt check at the end of the round, and
            // stays null when nobody acted.
            m_last = actor;
            const Next next = Action(order, *actor, tech, noted);
            if (next == Next::Stop) break;
            if (next == Next::AtOnce) continue;
            if (m_ends_early || m_vis.turn_count > kTurnGuard || TableFull()) {
                // A round cut off by the guard is not an early end. Clearing the flag lets End
                // still run the round-end process.
                if (m_vis.turn_count > kTurnGuard) m_ends_early = false;
                break;
            }
            m_primary_active = false;
            m_ends_early = false;
        }
    }

    // Picks the technique for this actor, or null for a plain action. A fresh team technique comes
    // first, then the one waiting from Start, and otherwise a combination.
    engine::Ref<VIS_TECH_INFO> ChooseTechnique(BTL_CHARA_INFO& actor) {
        const bool team_stays = battle_cmd::KXCmdBattleMan().IsNowTeamCalled() && !m_team_leaves;
        const bool arena_or_team = kx_battle_cond::btlConditionMan().IsInBattleLoad() || team_stays;
        // A team technique is tried only while none was used this round, with a team or arena
        // battle on, and not after an actor's first action.
        if (!m_team_tech_used && arena_or_team && !m_primary_active && actor.ai_params.action_count <= 1) {
            if (auto tech = TryTeamTechAction(&actor, false)) {
                m_team_tech_used = true;
                return tech;
            }
            return TryCombinationAction(&actor);
        }
        // The exchange empties the member, so the waiting technique is handed out once.
        if (m_primary_active && m_primary_tech) return std::exchange(m_primary_tech, nullptr);
        return TryCombinationAction(&actor);
    }

    // Stop leaves the loop. AtOnce draws the next order without checking the limits or clearing
    // the flags. Normal does both before the next order.
    enum class Next { Stop, AtOnce, Normal };

    // One action from analysis to its visual commands; what the loop does next.
    Next Action(BTL_ORDER_INFO& order, BTL_CHARA_INFO& actor, engine::Ref<VIS_TECH_INFO> tech, BTL_CHARA_INFO* noted) {
        // The side results are wiped for each action, which is why the reserved result has to be
        // put back every time.
        m_etc.Initialize();
        m_etc.m_reserved_result = m_reserved;
        m_vis.call_team_id = -1;
        const int action = actor.ai_params.action_id;
        // Has to precede the analysis, because it writes into the order whether the call is
        // allowed and which team answers.
        if (Battle() && action == ACTION_LIST_E::TEAM_CALL) CallTeam(order);

        // Cleared once per action and not per order, so the orders of one technique gather in the
        // same result.
        m_analyze.ClearResult(m_result);
        Analyse(order, tech.get());
        if (Battle()) BattleBooks(actor, tech.get());
        UsedItems();
        StolenItem(actor);
        StolenGold(actor);
        Threat(actor);
        // A cast without effect ends the full heal before a visual command is made for it.
        if (GetKXActionMode() == ACT_PLAY_MODE::MANTAN && m_etc.m_EffectiveAction == 0) return Next::Stop;

        // Without a finished action there is nothing to judge. NONE is not written, so a result
        // code set earlier survives.
        if (Battle() && m_etc.m_ActionFlag) {
            if (const BTL_ROUND_RESULT result = _checkZenmetsu(&m_ai, &m_btlman, &actor);
                result != BTL_ROUND_RESULT::NONE)
                kx_battle::BtlResult().SetResultCode(result);
        }
        m_vis.reserved_result = m_etc.m_reserved_result;
        if (action == ACTION_LIST_E::MESSAGE_17)
            if (auto pair = MessagePartner(actor)) tech = pair;
        // Reads what the helpers above put into m_vis, so the books, items, gold and threat must
        // all be done by now.
        btl_viscom::CreateVisCommand(KXActionTable(), m_result, m_vis, tech);
        return AfterAction(order, actor, noted);
    }

    // Settles which team answers. When there is none (below 0), the order stays as it was and no
    // flag is counted.
    void CallTeam(BTL_ORDER_INFO& order) {
        std::array<int, 3> members{};
        const int team = GetCallTeamID(members);
        m_vis.call_team_id = team;
        if (team < 0) return;
        order.SetCallTeamOK(CheckCallTeam(team));
        order.SetCallTeamID(team);
        m_ai.ResetTeamTechCount();
        // Team 0 counts on flag 40; teams with a higher number share flag 42.
        kx_main::SaveData().AddShortFlag(team == 0 ? kFirstTeamFlag : kOtherTeamFlag, 1);
    }

    // A plain action is analysed once. A technique is analysed exec_num times: with 3, the current
    // order is used first and two more are drawn from the queue, which moves the AI's cursor on.
    void Analyse(BTL_ORDER_INFO& order, const VIS_TECH_INFO* tech) {
        if (!tech) {
            m_analyze.ActionAnalyze(m_result, order, m_etc);
            return;
        }
        m_etc.m_TeamTechNum = tech->exec_num;
        for (int i = 0; i < tech->exec_num; ++i) {
            m_etc.m_TeamTechCnt = i;
            if (i == 0) {
                m_analyze.ActionAnalyze(m_result, order, m_etc);
                continue;
            }
            BTL_ORDER_INFO member;
            // If the orders run out early, the technique goes on with what has been analysed so
            // far.
            if (m_analyze.GetOrder(member, 1) == 0) break;
            m_analyze.ActionAnalyze(m_result, member, m_etc);
        }
    }

    void BattleBooks(BTL_CHARA_INFO& actor, const VIS_TECH_INFO* tech) {
        m_btlman.AdjustMonsterSubID();
        UpdateSpecialBattleRecordForAction(&actor);
        CBattleConditionManager& cond = kx_battle_cond::btlConditionMan();
        const int action = actor.ai_params.action_id;
        if (tech) {
            const ACTION_DATA* record = Tables().getActionDataPtr(tech->action_id);
            // Each member of the technique pays its own price for the record's MP, so two members
            // can pay different amounts.
            if (record && record->usedMP != 0) {
                for (int i = 0; i < std::min<int>(tech->act_num, VIS_TECH_INFO::kMembers); ++i)
                    if (BTL_CHARA_INFO* member = m_btlman.GetCharaInfoPtrScene(tech->act_scene_id[i]))
                        member->UseMp(member->GetUseMp(record->usedMP));
            }
            const bool fusion = tech->action_id == ACTION_LIST_E::TEAM_GATTAI_BLORP ||
                                tech->action_id == ACTION_LIST_E::TEAM_GATTAI_FLITTER ||
                                tech->action_id == ACTION_LIST_E::TEAM_IKARI_MAJIN;
            // A fusion restarts the called team's turn count, but not in a team battle.
            if (fusion && battle_cmd::KXCmdBattleMan().IsNowTeamCalled() && !cond.IsInBattleLoad())
                btl_monsterteam::MonsterTeamResetTurnForGattai();
        }
        m_vis.call_team_result = action == ACTION_LIST_E::TEAM_CALL && m_etc.m_CallTeamSuccess;
        // This only asks for the end; the loop acts on it after the action has been turned into
        // commands.
        if (m_team_leaves || m_vis.call_team_result) m_ends_early = true;
        // Banishing counts as done only when the actor was able to act and came out of it with no
        // end status.
        if (action == ACTION_LIST_E::BANISH && m_etc.m_ActorEndState == BTL_END_STAT::NONE &&
            m_etc.m_ActorStatus == BTL_CHECK_ACTSTS::OK) {
            m_ends_early = true;
            m_vis.banish_success = true;
        }
        CKxSaveData& save = kx_main::SaveData();
        save.BattleData.AddTensionChild(m_etc.m_AddTensionChild);
        save.BattleData.AddTensionMother(m_etc.m_AddTensionMother);
        if (m_etc.m_SuperHighTension && !save.GetBitFlag(kSuperTensionFlag)) save.SetBitFlag(kSuperTensionFlag, true);
    }

    void UsedItems() {
        // m_vis lasts the whole round, so the values of the previous action must be reset here
        // even when nothing was used.
        m_vis.break_item_id = -1;
        const int count = std::clamp(m_etc.m_UseItemNum, 0, ActionEtcResult::USE_ITEM_MAX);
        for (int i = 0; i < count; ++i) {
            const USE_ITEM& used = m_etc.m_UseItem[i];
            if (used.id == DEF_ITEMLIST_RING_PRAYER) {
                // The ring stays with its owner unless the roll of 0.1 succeeds; every other used
                // item is taken away without a roll.
                if (!btl_calc::bcalcProbability(m_rand, kPrayerRingBreaks)) continue;
                m_vis.break_item_id = DEF_ITEMLIST_RING_PRAYER;
            }
            // An equipped item is taken off first, while its position still points to it. The bag
            // cannot wear anything and is left out.
            if (used.who != kBag && used.pos >= 1 && m_user.CheckEquipListNo(used.who, used.pos))
                m_user.RemoveEquip(used.who, used.pos, true);
            m_user.DeleteItemOrder(used.who, used.pos, 1, true);
        }
    }

    void StolenItem(BTL_CHARA_INFO& actor) {
        // Reset before the early return, so an action without a theft does not show the previous
        // one.
        m_vis.steal_item_id = -1;
        m_vis.steal_item_actor = m_vis.steal_item_target = nullptr;
        m_vis.steal_item_target_id = -1;
        m_vis.steal_item_in_hukuro = false;
        const GET_ITEM& stolen = m_etc.m_GetItem[0];
        if (stolen.id <= 0) return;
        int taker = actor.unit_id;
        bool in_bag = true;
        // in_bag is passed as a variable and read back afterwards, so the play shows the item
        // where it really went.
        TakeItemImmediately(stolen.id, taker, stolen.target_unit_id, in_bag, true);
        m_vis.steal_item_id = stolen.id;
        m_vis.steal_item_actor = &actor;
        m_vis.steal_item_target_id = stolen.target_unit_id;
        m_vis.steal_item_in_hukuro = in_bag;
    }

    void StolenGold(BTL_CHARA_INFO& actor) {
        m_vis.steal_gold = -1;
        m_vis.steal_gold_actor = m_vis.steal_gold_target = nullptr;
        // A value of -1 stands for no gold taken; the amount is handed over and shown only when it
        // is above 0.
        m_vis.steal_gold_target_id = -1;
        if (m_etc.m_GetGold <= 0) return;
        TakeGoldImmediately(m_etc.m_GetGold);
        m_vis.steal_gold = m_etc.m_GetGold;
        m_vis.steal_gold_actor = &actor;
    }

    // Adds the reaction to the round's tally, which End stores in one go. A monster that fled may
    // also leave an item.
    void Threat(BTL_CHARA_INFO& actor) {
        const THREATEN reaction = m_etc.m_OdokasuReaction;
        if (Battle() && reaction != THREATEN::NONE) {
            m_odokasu.flag = true;
            switch (reaction) {
                case THREATEN::RUNAWAY: ++m_odokasu.escape; break;
                case THREATEN::SURPRISED: ++m_odokasu.sukumi; break;
                case THREATEN::ATTACK: ++m_odokasu.battle; break;
                case THREATEN::NOREACTION: ++m_odokasu.no_reaction; break;
                default: break;
            }
        }
        m_vis.take_item_id = -1;
        m_vis.take_item_actor = m_vis.take_item_target = nullptr;
        m_vis.take_item_target_id = -1;
        // Must follow the reset above, since the drop check is given m_vis to fill in.
        if (Battle() && reaction == THREATEN::RUNAWAY) _checkDropItem(m_vis, &actor, kDropRateOnFlight);
    }

    // The partner of a two-unit presentation, or null.
    engine::Ref<VIS_TECH_INFO> MessagePartner(BTL_CHARA_INFO& actor) {
        const ACTION_DATA* record = actor.ai_params.p_action_data;
        if (!record) return nullptr;
        std::array<BTL_CHARA_INFO*, CBattleCharaMan::CBATTLE_CHARA_MAN> side{};
        const int count = std::clamp(
            m_btlman.ChooseSide(actor.IsSide(), side, static_cast<int>(side.size()), true, false, false, -1, false), 0,
            static_cast<int>(side.size()));
        BTL_CHARA_INFO* partner = nullptr;
        // The ids are tried in the order of the record. The first one with a unit on the actor's
        // side that can act wins, and later ids are not looked at.
        for (uint32_t monster_id : record->general_parameter) {
            const int unit = kx_battle_data::btlMonsterParam().MonsterIDtoUnitID(static_cast<int>(monster_id));
            for (int i = 0; i < count && !partner; ++i)
                if (side[i] && side[i]->unit_id == unit && side[i]->CanAction(false, false)) partner = side[i];
            if (partner) break;
        }
        if (!partner) return nullptr;
        // One shared entry per side is reused, so the next call for that side overwrites it; the
        // command has to be made from it before then.
        const engine::Ref<VIS_TECH_INFO>& info = State().tech_info_for_MakeKXActionTable[actor.IsSide() == 0 ? 0 : 1];
        *info = VIS_TECH_INFO();
        info->action_id = actor.ai_params.action_id;
        // Two units take part, but a single order is spent.
        info->act_num = 2;
        info->exec_num = 1;
        info->act_scene_id[0] = actor.scene_id;
        info->act_scene_id[1] = partner->scene_id;
        return info;
    }

    // A command for one combatant's notice, or null when the table is full.
    Ref<VIS_COMMAND_OBJ> Notice(BTL_CHARA_INFO* chara, int targets, int self_reactions) {
        VIS_COMMAND& table = KXActionTable();
        if (TableFull()) return nullptr;
        Ref<VIS_COMMAND_OBJ> command = table.SearchSpaceVISCOMMAND(targets, self_reactions);
        if (command) table.InitVISCOMMAND(command.get(), nullptr, chara, m_vis.msg_unique_id);
        return command;
    }

    // Adds a command that shows a changed status. An action below 0 leaves the command's own
    // action in place; otherwise the action is replaced and the end status cleared.
    void StatusNotice(BTL_CHARA_INFO& actor, int64_t status, int action) {
        Ref<VIS_COMMAND_OBJ> command = Notice(&actor, 1, 0);
        if (!command) return;
        command->status_error_action = vis_com::KX_ACT_STERR_RECOVER;
        command->status_error_info_result = status;
        for (int i = 0; i < 2; ++i) command->substatus[i] = actor.ai_params.substatus[i];
        if (action >= 0) {
            SetAction(*command, action);
            command->end_status = BTL_END_STAT::NONE;
        }
        if (Ref<BTL_ACTION_TARGETINFO> record = KXActionTable().GetVISCOMMANDNextTarget(command.get(), &actor))
            record->msg_info->default_effect = ACTION_EFFECT_E::NULL_;
    }

    // Runs what belongs between two actions: interrupts, recovery, the turn count and the removal
    // of the dead. Outside battle only the count applies.
    Next AfterAction(BTL_ORDER_INFO& order, BTL_CHARA_INFO& actor, BTL_CHARA_INFO* noted) {
        if (!Battle()) {
            ++m_vis.turn_count;
            return Next::Normal;
        }
        if (m_ai.getCurrentCharaInfo() != noted) {
            // A technique took further orders: go on at once; an early end then waits for the round's last action.
            m_primary_active = false;
            // The turn is not counted on this path, and the interrupt and recovery checks wait as
            // well.
            return Next::AtOnce;
        }
        // Each group of messages gets a number of its own, and Notice copies the current one into
        // its command. It must therefore be raised before the messages are made.
        ++m_vis.msg_unique_id;
        int interrupt = 0;
        BTL_CHARA_INFO* reacting = nullptr;
        if (_chk_warikomi_shindan(m_vis.msg_unique_id, &actor, interrupt, reacting)) {
            if (Ref<VIS_COMMAND_OBJ> command = Notice(reacting, 0, 0)) SetAction(*command, interrupt);
        }
        // Tested after the notice is added, because the interrupt itself can decide the battle and
        // its command must still be in the table.
        if (HasResult()) return Next::Stop;
        if (!m_ends_early && !actor.IsStandby()) {
            ++m_vis.msg_unique_id;
            // The recovery steps report nothing themselves; comparing the status before and after
            // shows whether a notice is due. The two steps are compared separately, so each can
            // have its own.
            const int64_t before = order.GetStatus();
            _chk_turnend_auto_recover_status(&actor, m_vis.msg_unique_id);
            if (order.GetStatus() != before) StatusNotice(actor, order.GetStatus(), -1);
            const int64_t before2 = order.GetStatus();
            m_ai.checkStatusRecovery_forTurnEnd2();
            if (order.GetStatus() != before2) {
                ++m_vis.msg_unique_id;
                StatusNotice(actor, order.GetStatus(), ACTION_LIST_E::NOTICE_STATUS);
            }
        }
        ++m_vis.turn_count;
        m_btlman.PurgeDeadCharaInfo();
        // Once the status that cost the turn is gone, its round flag is cleared too. Left in
        // place, it would make Skipped hold back the actor's later orders.
        if (!actor.CheckState(BTL_STATUS_SKIPTURN) && (actor.ai_params.roundFlags & ROUND_FLAGS_SKIPTURN) != 0) {
            actor.ai_params.end_status = BTL_END_STAT::NONE;
            actor.ai_params.roundFlags &= ~static_cast<uint32_t>(ROUND_FLAGS_SKIPTURN);
        }
        return Next::Normal;
    }

    // Closes the orders, lets the last events happen, seals the table and then writes the outcome
    // back. HasResult is asked again before each step, since an earlier one may have decided the
    // battle.
    void End() {
        m_analyze.EndOrder();
        CBtlResultList& results = kx_battle::BtlResult();
        CBattleConditionManager& cond = kx_battle_cond::btlConditionMan();
        // An arena fight still undecided when it reaches its round limit ends as a draw.
        if (GetKXActionMode() == ACT_PLAY_MODE::KAKUTOJYO && !HasResult() &&
            kx_battle_cond::GetCurrentBattleRound() >= State().KXLimitOfBattleRound)
            results.SetResultCode(BTL_ROUND_RESULT::HIKIWAKE);

        if (Battle()) {
            CKXCmdBattleDataMan& cmd = battle_cmd::KXCmdBattleMan();
            // The called team goes home once its turns are used up, unless it is already leaving
            // or the battle is decided.
            if (cmd.IsNowTeamCalled() && !m_team_leaves && !HasResult() && btl_monsterteam::GetMTInfo().rest_turn == 0)
                TeamReturns(cmd.IsNowTeamCallingID());
            if (!HasResult()) {
                ++m_vis.msg_unique_id;
                int interrupt = 0;
                BTL_CHARA_INFO* reacting = nullptr;
                if (_chk_warikomi_shindan_roundend(m_vis.msg_unique_id, m_last, interrupt, reacting))
                    if (Ref<VIS_COMMAND_OBJ> command = Notice(reacting, VIS_COMMAND::_KX_BATTLE_TARGET_NUM,
                                                              VIS_COMMAND::_KX_BATTLE_SELFREACTION_NUM))
                        SetAction(*command, interrupt);
            }
            // An early end also leaves out the round-end process.
            if (!HasResult() && !m_ends_early) _roundend_process(&m_ai, &m_btlman, m_vis);
        }

        VIS_COMMAND& table = KXActionTable();
        // No order was ever drawn, so the full heal had nothing to do and gets a command with a
        // message saying that nothing happened.
        if (GetKXActionMode() == ACT_PLAY_MODE::MANTAN && State().total_turn_count == 0) {
            if (Ref<VIS_COMMAND_OBJ> command =
                    TableFull() ? nullptr
                                : table.SearchSpaceVISCOMMAND(VIS_COMMAND::_KX_BATTLE_TARGET_NUM,
                                                              VIS_COMMAND::_KX_BATTLE_SELFREACTION_NUM)) {
                BTL_MESMAKE_ARGINFO args;
                args.Initialize();
                args.visobj = command;
                args.unique_id = m_vis.msg_unique_id;
                kx_battle::BtlMess().make_happen_nothing(args, 1);
            }
        }
        PutEndMark(table);

        if (Battle()) {
            if (!cond.IsInBattleLoad()) CheckDmgPerformance(table, m_btlman);
            m_odokasu.AddOdokashiData();
            _chk_basemotion_2(m_btlman);
        }
        // Done in every mode, so that healing and item use outside battle reach the saved game
        // too.
        kx_battle::UpdateBtlPartyParam(&kx_main::SaveData(), m_btlman, 1);
        if (Battle() && HasResult()) {
            const BTL_ROUND_RESULT result = results.GetResultCode();
            // When a called team is beaten outside a team battle, the result is LOSE but the
            // finishing steps are left out.
            const bool team_stands = result == BTL_ROUND_RESULT::LOSE &&
                                     battle_cmd::KXCmdBattleMan().IsNowTeamCalled() && !cond.IsInBattleLoad();
            if (!team_stands) _battle_finish_result(m_btlman, result);
        }
        kx_battle::BtlMess().MakeEnd();
        m_btlman.PrepareForVisualProcess();
        if (Battle()) {
            buildMonster::btlBuildMonster().EndMemoryCheck();
            buildMonster::btlBuildMonster().EndPartyWidthCheck();
        }
    }

    // Makes the command and message for the team's return, led by its first member. Without such a
    // member or without room in the table, nothing is added.
    void TeamReturns(int team) {
        std::array<BTL_CHARA_INFO*, CBattleCharaMan::CBATTLE_CHARA_MAN> npc{};
        const int count = m_btlman.ChooseGroup(static_cast<int>(GROUP_ID::NPC), npc, static_cast<int>(npc.size()), true,
                                               true, true, -1, false);
        if (count < 1 || !npc[0]) return;
        ++m_vis.msg_unique_id;
        Ref<VIS_COMMAND_OBJ> command = Notice(npc[0], 1, 0);
        if (!command) return;
        SetAction(*command, ACTION_LIST_E::TEAM_BACK);
        BTL_MESMAKE_ARGINFO args;
        args.Initialize();
        args.action_chara = npc[0];
        args.visobj = command;
        args.unique_id = m_vis.msg_unique_id;
        args.team_id.Set(0, team);
        kx_battle::BtlMess().MakeActionMsg(args);
    }

    kxCScene& m_scene;
    CMonsterAI& m_ai;
    CBattleCharaMan& m_btlman;
    CUserData& m_user;
    kx_dat_def::RESERVED_RESULT_E m_reserved;
    bcalcRand m_rand;
    CBtlActionAnalyze m_analyze;
    brsCActionResult m_result;
    ActionEtcResult m_etc;
    // Kept for the whole round, as the message number and turn count run on from action to action.
    // The other fields are refreshed per action.
    CREATE_VIS_INFO m_vis;
    CHK_ODOKASU_INFO m_odokasu;
    // Chosen in Start and held until the first actor's turn takes it.
    engine::Ref<VIS_TECH_INFO> m_primary_tech;
    BTL_CHARA_INFO* m_last = nullptr;
    bool m_team_tech_used = false;
    // True from that choice until the action that used it is over.
    bool m_primary_active = false;
    bool m_team_leaves = false;
    bool m_ends_early = false;
};

}  // namespace

// The AI of this round is put into the shared state while it runs and the earlier one is put back
// afterwards, so a round made inside another leaves the outer one its own AI.
void MakeKXActionTable(kxCScene& scene, CMonsterAI& ai_sys, CBattleCharaMan& btlman, CUserData& userData,
                       kx_dat_def::RESERVED_RESULT_E reserved_result) {
    CMonsterAI* outer = std::exchange(State().round_ai, &ai_sys);
    Round(scene, ai_sys, btlman, userData, reserved_result).Run();
    State().round_ai = outer;
}

// Runs the round with the active scene and the global battle objects. Without an active scene it
// does nothing, and the table stays as it was.
void MakeKXActionTable(kx_dat_def::RESERVED_RESULT_E reserved_result) {
    engine::Link<kxCScene> scene = kx_main::GetActiveScene();
    if (!scene) return;
    MakeKXActionTable(*scene, kx_battle::monsterAI(), kx_battle::btlChrMan(), kx_main::SaveData().UserData,
                      reserved_result);
}

}  // namespace kx::btl_playdata
