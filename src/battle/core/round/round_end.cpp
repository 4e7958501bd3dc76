// The rules at the end of a round: statuses that last one round, regeneration, MP recovery and deadly poison, the
// turn-end status recovery of an actor, the round-end story interrupt and the tension spent by an action.

#include "app/field/kx_main_save.hpp"
#include "battle/action/btlitemdata.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/ai/btl_ai_param.hpp"
#include "battle/ai/kx_monster_ai.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/chara/vis_com.hpp"
#include "battle/core/data/battle_table.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/monster_param.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/core/round/round_state.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_message.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "record/btl_savedata.hpp"

namespace kx::btl_playdata {

using namespace ai_param;
using action_list::ACTION_LIST_E;

namespace {

// Applies the rules that close a round and turns what they change into commands of the shared
// action table. _roundend_process fixes the order: round-bound statuses, recovery of HP and MP,
// then poison, with the party's turn coming only if the monsters' poison has not ended the battle.
// The rules just change a combatant, while the walks around them read HP, MP or tension before and
// after and report the difference. The walks use cursors kept by the AI from RoundAI, so they
// rewind before they start. The other functions handle a single turn or action and the counts kept
// in the save data.
constexpr int kBarrierBattleGroup = 9035;
constexpr int kPartySide = 0, kMonsterSide = 1;

// Both ids start out equal. TensionLost later replaces action_tagid alone, so action_tagid_org
// still holds the basic action there.
void SetAction(VIS_COMMAND_OBJ& command, int action) {
    command.action_tagid = command.action_tagid_org = static_cast<ACTION_LIST_E>(action);
}

bool Eligible(const BTL_CHARA_INFO* chara) { return chara && chara->GetHp() > 0 && !chara->IsStandby(); }

// Both team ids are set to -1, so a message that concerns no monster team carries no team number.
BTL_MESMAKE_ARGINFO Args(BTL_CHARA_INFO* actor, Ref<VIS_COMMAND_OBJ> command, int unique_id) {
    BTL_MESMAKE_ARGINFO args;
    args.Initialize();
    args.action_chara = actor;
    args.visobj = command;
    args.unique_id = unique_id;
    args.team_id.Set(0, -1);
    args.team_id.Set(1, -1);
    return args;
}

// The side's combatants that take part in the round-end walks.
int CountEligible(int side) {
    // The table is scratch space and only the count matters. Recovery and Poison use it to size
    // their command, since they cannot know beforehand how many members will have a change to
    // show.
    std::array<BTL_CHARA_INFO*, CBattleCharaMan::CBATTLE_CHARA_MAN> table{};
    return kx_battle::btlChrMan().ChooseSide(side, table, static_cast<int>(table.size()), true, false, false, -1,
                                             false);
}

BTL_CHARA_INFO* FirstEligible(int side) {
    std::array<BTL_CHARA_INFO*, CBattleCharaMan::CBATTLE_CHARA_MAN> table{};
    const int count =
        kx_battle::btlChrMan().ChooseSide(side, table, static_cast<int>(table.size()), true, false, false, -1, false);
    // An empty side gives null, so the actor that Poison passes on can be null too.
    return count > 0 ? table[0] : nullptr;
}

// Null means that nothing can be shown, either because the table is full or because no free
// command has room for the targets. The rule has already changed the combatant by then, so callers
// drop the presentation and keep the change.
Ref<VIS_COMMAND_OBJ> TakeCommand(BTL_CHARA_INFO* actor, int targets, int unique_id) {
    if (TableFull()) return nullptr;
    VIS_COMMAND& table = KXActionTable();
    Ref<VIS_COMMAND_OBJ> command = table.SearchSpaceVISCOMMAND(targets, 0);
    if (command) table.InitVISCOMMAND(command.get(), nullptr, actor, unique_id);
    return command;
}

// Tension that a round-bound status took with it.
void TensionLost(BTL_CHARA_INFO& chara, int before, CREATE_VIS_INFO& vis) {
    // The id advances before a command is sought, so it stays used up even if none is found.
    ++vis.msg_unique_id;
    Ref<VIS_COMMAND_OBJ> command = TakeCommand(&chara, 1, vis.msg_unique_id);
    if (!command) return;
    constexpr int kSuperLevel = 4;
    Ref<BTL_ACTION_TARGETINFO> record = KXActionTable().GetVISCOMMANDNextTarget(command.get(), &chara);
    if (record) record->msg_info->default_effect = ACTION_EFFECT_E::NULL_;
    SetAction(*command, ACTION_LIST_E::TENSION_KAIJO_P);
    command->sub_bit = vis_com::VISOBJ_SUBBIT_TENSION_DOWN;
    // A hero who was at level 4 or above gets the separate super action, while action_tagid_org
    // stays TENSION_KAIJO_P. Other categories keep the plain action at the same level.
    if (chara.GetUnitCategory() == UNIT_CATEGORY::HERO && before > 3)
        command->action_tagid = ACTION_LIST_E::TENSION_SUPER_KAIJO_P;
    // This split has the same threshold but ignores the category: level 3 gives DOWN and level 4
    // gives DOWN_SUPER, for monsters as well.
    if (record) record->tame_chg_status = before < kSuperLevel ? TAME_CHG_STATUS::DOWN : TAME_CHG_STATUS::DOWN_SUPER;
    auto args = Args(&chara, command, vis.msg_unique_id);
    kx_battle::BtlMess().make_tension_down(args, 0);
}

void RoundBoundStatuses(CREATE_VIS_INFO& vis) {
    CMonsterAI& ai = RoundAI();
    ai.rewindActionChara();
    while (BTL_CHARA_INFO* chara = ai.nextActionChara()) {
        if (!Eligible(chara)) continue;
        // Status and tension must be read before the recovery check changes them. AdjustStatusAll
        // is then given the old status bits.
        const int64_t status = chara->GetState();
        const int tension = chara->GetTameLevel();
        // No combatant is passed, so the call relies on state held by the AI and has to stay
        // inside this walk.
        ai.checkStatusRecovery_forRoundEnd2();
        // Only a complete loss is reported: a fall from 2 to 0 makes a command, a fall from 2 to 1
        // does not.
        if (tension > 0 && chara->GetTameLevel() < 1) TensionLost(*chara, tension, vis);
        chara->AdjustStatusAll(status, false, false, false);
    }
}

// One command per side for what its members regained; `value` reads hit points or MP.
template <class Value>
void Recovery(int side, void (*rule)(BTL_CHARA_INFO*, int), Value value, int action, ACTION_EFFECT_E effect,
              BTL_DMG_REACT reaction, bool hp, CREATE_VIS_INFO& vis) {
    const int eligible = CountEligible(side);
    if (eligible < 1) return;
    CMonsterAI& ai = RoundAI();
    Ref<VIS_COMMAND_OBJ> command = nullptr;
    bool first = true;
    ai.rewindActionCharaQueue(side);
    while (BTL_CHARA_INFO* chara = ai.nextActionCharaQueue(side)) {
        if (!Eligible(chara)) continue;
        const int before = value(*chara);
        // The rule returns nothing, so the gain is found by reading the value on both sides of the
        // call. With 40 before and 52 after, the record gets result_point 40 and add_point 12.
        rule(chara, vis.msg_unique_id);
        const int gain = value(*chara) - before;
        if (gain <= 0) continue;
        // The command is taken at the first real gain, so a side that regains nothing uses neither
        // a command nor an id. That first combatant becomes its actor. The flag is kept apart from
        // the command so that a failed attempt is not repeated for the next member.
        if (first) {
            first = false;
            ++vis.msg_unique_id;
            command = TakeCommand(chara, eligible, vis.msg_unique_id);
            if (command) {
                SetAction(*command, action);
                command->need_personal_msg = true;
            }
        }
        // Without a command the walk still goes on, because the rule has to run for the remaining
        // members.
        if (!command) continue;
        Ref<BTL_ACTION_TARGETINFO> record = KXActionTable().GetVISCOMMANDNextTarget(command.get(), chara);
        if (!record) continue;
        record->msg_info->default_effect = effect;
        record->result_point = before;
        record->add_point = gain;
        record->reaction = reaction;
        record->is_effective = true;
        record->msg_info->is_success = true;
        auto args = Args(chara, command, vis.msg_unique_id);
        // The message is made inside the loop, once for each member with a record, unlike the
        // single message for the whole side in Poison.
        if (hp)
            kx_battle::BtlMess().make_self_recover_hp(args, record.get());
        else
            kx_battle::BtlMess().make_self_recover_mp(args, record.get());
    }
}

int Hp(const BTL_CHARA_INFO& chara) { return chara.GetHp(); }
int Mp(const BTL_CHARA_INFO& chara) { return chara.GetMp(); }

// Deadly poison of one side; true when it ended the battle.
bool Poison(int side, CREATE_VIS_INFO& vis) {
    const int eligible = CountEligible(side);
    if (eligible < 1) return false;
    // The command's actor comes from the opposite side, whoever really caused the poison.
    BTL_CHARA_INFO* actor = FirstEligible(side == kPartySide ? kMonsterSide : kPartySide);
    CMonsterAI& ai = RoundAI();
    Ref<VIS_COMMAND_OBJ> command = nullptr;
    bool lost = false;
    ai.rewindActionCharaQueue(side);
    while (BTL_CHARA_INFO* chara = ai.nextActionCharaQueue(side)) {
        if (!Eligible(chara)) continue;
        const int before = chara->GetHp();
        // The rule lowers HP but does not handle death, so the check below has to follow it.
        _chk_roundend_auto_damage(chara, vis.msg_unique_id);
        const int loss = before - chara->GetHp();
        if (loss <= 0) continue;
        BTL_DMG_REACT reaction = BTL_DMG_REACT::DMG;
        if (chara->GetHp() < 1) {
            // The death is credited to the combatant stored as the cause of the poison. If none is
            // stored, the victim counts as its own killer.
            BTL_CHARA_INFO* poisoner = chara->ai_params.stat_chg_by[ACTION_STATUS_E::POISON_HIGH];
            chara->Die(ACTION_LIST_E::POISON_HIGH_DAMAGE, poisoner ? poisoner : chara, false);
            reaction = BTL_DMG_REACT::DEAD;
        }
        // As in Recovery, the flag makes sure that one command at most is sought for the side,
        // even if the attempt fails.
        if (!lost) {
            lost = true;
            ++vis.msg_unique_id;
            command = TakeCommand(actor, eligible, vis.msg_unique_id);
            if (command) SetAction(*command, ACTION_LIST_E::POISON_HIGH_DAMAGE);
        }
        if (!command) continue;
        Ref<BTL_ACTION_TARGETINFO> record = KXActionTable().GetVISCOMMANDNextTarget(command.get(), chara);
        if (!record) continue;
        record->msg_info->default_effect = ACTION_EFFECT_E::DAMAGE;
        record->result_point = before;
        // The loss is stored as a positive number: 30 HP falling to 10 gives result_point 30 and
        // add_point 20. The reaction tells damage from healing.
        record->add_point = loss;
        record->reaction = reaction;
        record->is_effective = true;
        record->msg_info->is_success = true;
    }
    // One message covers the whole side, so it is made after the walk, when the records are
    // complete, and names no actor.
    if (lost && command) {
        auto args = Args(nullptr, command, vis.msg_unique_id);
        args.for_selfreaction = false;
        args.summary_action_effect = 0;
        kx_battle::BtlMess().make_action_faction_damage(args);
    }
    // The check runs even if nobody lost HP in this walk. A result other than NONE is stored here,
    // so the caller needs the return value only to decide whether to go on.
    const BTL_ROUND_RESULT result = _checkZenmetsu(nullptr, nullptr, nullptr);
    if (result == BTL_ROUND_RESULT::NONE) return false;
    kx_battle::BtlResult().SetResultCode(result);
    return true;
}

// HP is not looked at here. The two HP recovery rules add that test themselves, so that they
// cannot raise a combatant from zero.
bool Applies(const BTL_CHARA_INFO* chara) { return IsBattlePlayMode() && chara && !chara->IsStandby(); }

}  // namespace

// Both pointer parameters are ignored; the AI comes from RoundAI. Recovery runs before poison, so
// HP regained here can carry a combatant through the poison of the same round.
void _roundend_process(CMonsterAI* /*ai_sys*/, CBattleCharaMan* /*btlman*/, CREATE_VIS_INFO& vis) {
    RoundBoundStatuses(vis);
    Recovery(kPartySide, _chk_roundend_auto_recover_hp1, Hp, ACTION_LIST_E::RECOVER_HP, ACTION_EFFECT_E::KAIFUKU,
             BTL_DMG_REACT::HEAL, true, vis);
    Recovery(kPartySide, _chk_roundend_auto_recover_mp, Mp, ACTION_LIST_E::RECOVER_MP, ACTION_EFFECT_E::MP_ADD,
             BTL_DMG_REACT::MP_HEAL, false, vis);
    CMonsterAI& ai = RoundAI();
    // Monsters regain HP without a command or message, so this walk calls the rule directly
    // instead of going through Recovery.
    ai.rewindActionCharaQueue(kMonsterSide);
    while (BTL_CHARA_INFO* chara = ai.nextActionCharaQueue(kMonsterSide))
        if (Eligible(chara)) _chk_roundend_auto_recover_hp2(chara, vis.msg_unique_id);
    Recovery(kMonsterSide, _chk_roundend_auto_recover_mp, Mp, ACTION_LIST_E::RECOVER_MP, ACTION_EFFECT_E::MP_ADD,
             BTL_DMG_REACT::MP_HEAL, false, vis);
    // If the monsters' poison settles the battle, the party takes no poison damage this round. The
    // second result can be dropped because Poison has already stored the result code.
    if (!Poison(kMonsterSide, vis)) Poison(kPartySide, vis);
    ai.purge_round_info();
}

void _chk_roundend_auto_recover_hp1(BTL_CHARA_INFO* chara, int /*cmd_unique_id*/) {
    if (!Applies(chara) || chara->GetHp() < 1 || chara->GetUnitCategory() != UNIT_CATEGORY::HERO) return;
    // Equipped items add up: two items worth 5 and 8 lead to two AddHp calls. Negative entries are
    // skipped before the item lookup.
    for (int16_t item : chara->sts_param.equip_item_no) {
        if (item < 0) continue;
        if (const int amount = btlitemdata::getItemRoundAfterHP(item); amount > 0) chara->AddHp(amount);
    }
}

void _chk_roundend_auto_recover_hp2(BTL_CHARA_INFO* chara, int /*cmd_unique_id*/) {
    if (!Applies(chara) || chara->GetHp() < 1) return;
    const UNIT_CATEGORY category = chara->GetUnitCategory();
    if (category != UNIT_CATEGORY::MONSTER && category != UNIT_CATEGORY::MONSTER_EX &&
        category != UNIT_CATEGORY::SPECIAL)
        return;
    const BTL_MONSTER_PARAM* monster = chara->ai_params.p_monster_data;
    const BATTLE_TABLE* rates = Tables().getBattleTablePtr();
    if (!monster || !rates) return;
    // A recovery class outside the table gives no recovery.
    if (!engine::HasIndex(rates->aRecoveryHP, monster->recovery)) return;
    const auto& range = engine::At(rates->aRecoveryHP, monster->recovery);
    // The amount is drawn anew at each call from the range of the monster's recovery class. A draw
    // below 1 changes nothing.
    if (const int amount = kx_monster_ai::AIRandI(range.min, range.max); amount >= 1) chara->AddHp(amount);
}

void _chk_roundend_auto_recover_mp(BTL_CHARA_INFO* chara, int /*cmd_unique_id*/) {
    if (!Applies(chara)) return;
    if (const int amount = chara->GetMPAutoRecover(); amount >= 1) chara->AddMp(amount);
}

// Takes an eighth of maximum HP, rounded down, unless the damage table sets a lower limit. A
// maximum of 500 gives 62, which a limit of 50 cuts to 50. A maximum below 8 gives 0, and Poison
// then reports nothing.
void _chk_roundend_auto_damage(BTL_CHARA_INFO* chara, int /*cmd_unique_id*/) {
    if (!Applies(chara) || !chara->CheckState(BTL_STATUS_POISON_HIGH)) return;
    constexpr int kShare = 8;  // of the maximum hit points, each round
    const int base = chara->GetHpMax() / kShare;
    // Zero stands for no limit, which is also the outcome when the action or its damage record is
    // not found.
    int cap = 0;
    CMonsterAI& tables = Tables();
    if (const ACTION_DATA* action = tables.getActionDataPtr(ACTION_LIST_E::POISON_HIGH_DAMAGE))
        if (const ACTION_DAMAGE* damage = tables.getDamageDataPtr(action->damageType))
            cap = chara->GetUnitCategory() == UNIT_CATEGORY::HERO ? damage->player_limit : damage->monster_limit;
    const int loss = cap != 0 && cap < base ? cap : base;
    // The result stops at zero: 30 HP less 62 leaves 0. Die is not called here; Poison does that
    // when it sees HP below 1.
    chara->sts_param.hp[1] = std::max(chara->GetHp() - loss, 0);
}

void _chk_turnend_auto_recover_status(BTL_CHARA_INFO* chara, int cmd_unique_id) {
    if (!Applies(chara)) return;
    // The ended statuses come back as bits and go straight into the message call, which is made
    // whatever their value.
    const int64_t ended = RoundAI().checkStatusRecovery_forTurnEnd();
    auto args = Args(chara, nullptr, cmd_unique_id);
    kx_battle::BtlMess().make_action_status_recover(args, 1, ended);
}

// Reports whether the story event cuts in at the end of the round. On false, reaction_chara is
// null and action_id is left as it was.
bool _chk_warikomi_shindan_roundend(int cmd_unique_id, BTL_CHARA_INFO* action_chara, int& action_id,
                                    BTL_CHARA_INFO*& reaction_chara) {
    reaction_chara = nullptr;
    if (!action_chara) return false;
    if (!kx_ctrl_ext::IsRunEventBattle() || kx_ctrl_ext::GetEventBattleMonsterGroupID() != kBarrierBattleGroup)
        return false;
    CBattleConditionManager& cond = kx_battle_cond::btlConditionMan();
    // The event needs a count that has started but is not complete; at zero or when complete,
    // nothing cuts in.
    if (cond.GetInoriNum() <= 0 || cond.IsCompleteInoriNum()) return false;
    auto args = Args(nullptr, nullptr, cmd_unique_id);
    kx_battle::BtlMess().make_malgrim_event_kenja_fail(args);
    action_id = ACTION_LIST_E::KENJA_YOBI_FAIL;
    CMonsterAI& ai = RoundAI();
    // The search is repeated with one condition flag fewer each time, so a stricter match wins.
    // All three can fail, and the function then returns true with a null reaction_chara.
    reaction_chara = ai.getTopChara(kPartySide, true, true, false, 0);
    if (!reaction_chara) reaction_chara = ai.getTopChara(kPartySide, true, false, false, 0);
    if (!reaction_chara) reaction_chara = ai.getTopChara(kPartySide, false, false, false, 0);
    return true;
}

// Adds to the caller's bits: 1 when the tension was reset, 2 when its message was made. Starting
// from 0, an action that does not keep tension gives 3 for btl_result 0 and 1 for btl_result 1. A
// null combatant gives 0, whatever bits came in.
int _chk_tame_tension_off(int bits, BTL_CHARA_INFO* action_chara, int btl_result, int cmd_unique_id) {
    if (!action_chara) return 0;
    const ACTION_DATA* action = action_chara->ai_params.p_action_data;
    const int level = action_chara->GetTameLevel();
    if (level <= 0 || !action) return bits;
    // The record is written before the reset below, while the combatant still has the tension that
    // the action used. It is written for actions that keep tension too.
    if (action->tameEffecive != ACTION_TAME::OFF && action_chara->GetUnitCategory() == UNIT_CATEGORY::HERO) {
        CSaveBattleData& record = kx_main::SaveData().BattleData;
        record.AddTensionChild(action_chara->GetTamePowerRate());
        // The level counts as one more than its value, up to the limit: level 2 adds 3.
        record.AddTensionMother(std::min(level + 1, btl_chrinfo::getTensionLimit()));
    }
    const bool keeps = (action->tameBit & 1) != 0;
    if (!keeps) {
        action_chara->ResetTameLevel();
        bits |= 1;
    }
    if (btl_result < 1 && !keeps) {
        auto args = Args(action_chara, nullptr, cmd_unique_id);
        kx_battle::BtlMess().make_tension_down(args, 0);
        bits |= 2;
    }
    return bits;
}

}  // namespace kx::btl_playdata

namespace kx {

void CHK_ODOKASU_INFO::AddOdokashiData() const {
    if (!flag) return;
    CSaveBattleData& record = kx_main::SaveData().BattleData;
    record.AddOdokasitaNum(1);
    auto add = [](int32_t& count, int32_t more) {
        // The sum is formed in 64 bits and then clamped, so a full counter stays at INT32_MAX
        // instead of overflowing.
        count = static_cast<int32_t>(std::clamp<int64_t>(int64_t{count} + more, INT32_MIN, INT32_MAX));
    };
    add(record.odokasu_nige_num, escape);
    add(record.odokasu_sukumi_num, sukumi);
    add(record.odokasu_btl_num, battle);
    add(record.odokasu_noreact_num, no_reaction);
    constexpr int kFledFlag = 3;
    // The number that fled is recorded a second time here, under its own flag in the battle
    // record.
    btl_savedata::AddBtlFlg(btl_savedata::GetSenrekiBigFlagAuto(), kFledFlag, escape);
}

}  // namespace kx
