/*
 * Turns the player's battle menu choices into actions in the combatants' AI records, one command
 * turn at a time. KXCommandBattleTurnInit resets the turn, then KXCommandBattleKey runs the step
 * of the manager's current phase on each call and gives 2 when the commands are done. In the main
 * phase BtlCmdMain waits for a decided menu, then commits a command per member or books one for
 * the whole party. The commit functions take their combatant from the shared pSelectChr, which has
 * to be set before they run. The other steps handle list, target and item selection and share
 * their cursors and phases.
 */
#include "battle/core/battle_cmd.hpp"

#include "app/app.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/kx_step.hpp"
#include "app/mloop.hpp"
#include "arena/btl_monsterteam.hpp"
#include "arena/monster_team_data.hpp"
#include "battle/action/data/btl_act_data.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/loop/kx_battle_loop.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_top_menu.hpp"
#include "battle/ui/battle_utility.hpp"
#include "battle/ui/list_and_chara_select_window.hpp"
#include "chara/equip_man.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "menu/legacy/kx_command_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/kx_menu_sub.hpp"
#include "menu/legacy/magic_list_info.hpp"
#include "menu/legacy/menu_mes.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "menu/legacy/menuutil.hpp"
#include "save/itemdata.hpp"
#include "save/user_data.hpp"
#include "save/user_param.hpp"
#include "sound/front/kx_sound.hpp"
#include "text/legacy/kx_mes.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx::battle_cmd {

// One instance is shared by all the command code and lasts from turn to turn; threaten_id, for
// one, has to outlive a turn so that the next threat can pass to another member.
State& state() { return engine::Immortal<State>(); }

namespace {

// Scene ids of the called monster team. A place without a combatant gives null and is passed over.
constexpr int kTeamScenes[] = {160, 161, 162};
// Compared with GetItemType2 to send an item down the cheese path of UseItem.
constexpr int kCheeseType = 28;
constexpr int kPrayerStaff = 373;  // DEF_ITEMLIST_SHINTYOU_TUE
// Monster group id of the event battle in which the staff books a prayer action of its own.
constexpr int kBarrierBattle = 9035;
constexpr int kCommandTalkPart = 5177;
constexpr int kDescriptionPart = 5053, kDescriptionPart2 = 5054;
// The widest description that one part shows alone; a wider one is put into the second part as
// well.
constexpr int kDescriptionWidth = 370;
constexpr int kAnalyseNoCheese0 = 1080, kAnalyseNoCheese = 1081;
constexpr int kAnalyseNoSpells = 1016, kAnalyseNoSkills = 1017;
// GetCurseMesNo can give 1048, which BtlCmdItemSelect shows as 1049 and follows with 1050.
constexpr int kCurseShownAs = 1049, kCurseMessage = 1048, kCurseFollowUp = 1050;

// May be null, so the callers test it; KXCommandBattleKey then ends the command input with 2.
CKXCommandManager* Manager() { return kx_menu::state().KxCommand.get(); }

// The talk message of the command window.
CKXMes& AnalyseMes() {
    // Stands in when the parts manager or its talk message is absent, so callers can use the
    // reference without a test.
    static CKXMes none;
    CMenuPartsGroupManager* const parts = menu_base::GetMenuPartsMan();
    CKXMes* const talk = parts ? parts->GetAssignMessCls(kCommandTalkPart) : nullptr;
    return talk ? *talk : none;
}

ACTION_DATA const* Record(int action) { return btl_act::bactGetActionData(action); }

// What every commit of an action does to the member's record.
void SetAction(BTL_CHARA_INFO& chara, int action) {
    BTL_AI_PARAM& ai = chara.ai_params;
    ai.action_id = action;
    // Callers write their own target after this function, so that the defaults taken from the
    // record cannot replace it.
    btl_chrinfo::set_action_default_info(ai, Record(action));
    ai.action_count = 0;
    ai.action_count_max = 1;
    ai.action_deny_metamorphose = false;
}

void SetTarget(BTL_AI_PARAM& ai, int group, int member) {
    // A target of -1 is replaced by a usable one: (-1, -1) becomes the first monster group and
    // place 0.
    ai.target_group_id = static_cast<GROUP_ID>(ConvertValidTargetGroupId(group));
    ai.target_group_list_id = ConvertValidTargetGroupListId(member);
}

void SetSelf(BTL_CHARA_INFO& chara, int action) {
    BTL_AI_PARAM& ai = chara.ai_params;
    ai.action_id = action;
    ai.direction = TARGET_DIR::ME;
    ai.range = TARGET_RANGE::ONE;
    ai.target_group_id = GROUP_ID::HEROES;
    // The member's place among the heroes is taken from its scene id; a negative id is no usable
    // place and becomes 0.
    ai.target_group_list_id = chara.scene_id < 0 ? 0 : chara.scene_id;
    ai.action_count = 0;
    ai.action_count_max = 1;
    ai.action_deny_metamorphose = false;
    ai.playerAIType = PLAYER_AI_TYPE::NULL_;
}

void SetSelectMark() { kx_menu::state().CmdEventInfo.btlcmd_select = true; }

}  // namespace

// ---- The turn ----

void KXCommandBattleTurnInit(bool turn_count) {
    // The turn goes back to the main phase, but may be closed in the same call by the finish
    // phase, in which KXCommandBattleKey gives 2 without reading a menu. That happens when the
    // monsters strike first against a party without a team, or when the team has its first turn.
    // Action ids return to 0 so that no choice of the last turn is carried over.
    CKXCmdBattleDataMan& data = KXCmdBattleMan();
    CKXCommandManager* const manager = Manager();
    if (manager) {
        manager->BattleCommandPhase = KX_BTLCMD_MAIN;
        manager->BattleCommandPhase_Prev = KX_BTLCMD_INVALID;
        manager->BattleCommandNowChara = 0;
    }
    data.now_monsteam_called = false;
    data.now_monsteam_reserve = false;

    CBattleCharaMan& slots = kx_battle::btlChrMan();
    const CUserData& party = kx_main::SaveData().UserData;
    for (int order = 0; order < 4; ++order) {
        BTL_CHARA_INFO* const chara = slots.GetCharaInfoPtrScene(party.GetPartyOrder(order));
        // An empty place in the party order is negative and must not change a record, whatever the
        // lookup gives for it.
        if (chara && party.GetPartyOrder(order) >= 0) chara->ai_params.action_id = 0;
    }
    int team = 0;
    for (const int scene : kTeamScenes) {
        if (BTL_CHARA_INFO* const member = slots.GetCharaInfoPtrScene(scene)) {
            member->ai_params.action_id = 0;
            ++team;
        }
    }
    // The team is judged by the combatants present: a single one at scene 161 is enough to mark it
    // as called.
    if (team == 0) {
        data.CancelNowTeamCallingID();
        if (kx_battle::monsterAI().result1stAtk() == FIRST_ATTACK::MONSTER && manager)
            manager->BattleCommandPhase = KX_BTLCMD_FINISH;
    } else {
        data.now_monsteam_called = true;
        if (btl_monsterteam::MonsterTeamFirstTurn() && manager) manager->BattleCommandPhase = KX_BTLCMD_FINISH;
    }
    if (manager) manager->BattleCommandInit_Sub(static_cast<eKX_BTLCMD_>(2));
    if (turn_count) {
        data.CountTurn();
    } else {
        data.InitBattleMagicPodData();
    }
    btl_playdata::InitKXActionTable();
}

// Runs one step of the current phase. 0 means that the selection goes on, 1 that it has returned
// to the main phase, and 2 that the commands are done. While CheckMessageClipNow holds, the answer
// is 0 even in the finish phase.
int KXCommandBattleKey(int /*selectkey*/, int pushkey) {
    if (kx_mes::CheckMessageClipNow()) return 0;
    State& s = state();
    kx_menu_sub::Init_KXBattle_TargetFlag();
    CKXCommandManager* const manager = Manager();
    if (!manager) return 2;
    s.redraw_magic = s.describe_magic = false;
    int result = 0;
    switch (manager->BattleCommandPhase) {
        case KX_BTLCMD_FINISH: return 2;
        case KX_BTLCMD_MAIN: result = BtlCmdMain(kx_main::SaveData().UserData); break;
        case KX_BTLCMD_MONSTERSELECT:
            // The enemy group list is rebuilt only when the step reports that the selection has
            // moved.
            if (BtlCmdMonsterSelect()) kx_menu_sub::MakeEnemyGroupList();
            break;
        case KX_BTLCMD_MAGICSELECT:
        case KX_BTLCMD_SKILLSELECT: result = BtlCmdMagicOrSkillSelect(); break;
        case KX_BTLCMD_PARTY_SELECT: result = BtlCmdPartySelect(pushkey); break;
        case KX_BTLCMD_ITEMSELECT: result = BtlCmdItemSelect(); break;
        default: break;
    }
    if (s.redraw_magic) {
        const MAGIC_LIST_INFO* const list = kx_menu::state().magic_list_info.get();
        const int entry = s.MagicListPage * BTL_MAGIC_LIST_NUM + s.btl_cursor_pos_magic;
        const ACTION_DATA* const action =
            list && entry >= 0 && entry < list->list_num ? Record(list->GetNowSelActID(entry, 1)) : nullptr;
        s.NowSelectEnableMagicPoint = static_cast<int16_t>(action ? action->usedMP : 0);
    }
    if (s.describe_magic) {
        if (s.NowSelectEnableMagicPoint < 0) s.NowSelectEnableMagicPoint = 0;
        make_battle_magic_comment(s.MagicListPage, s.pSelectChr);
    }
    if (result == 1) {
        manager->BattleCommandPhase = KX_BTLCMD_MAIN;
        return 1;
    }
    return result;
}

// Makes the first member in party order who can act the acting member. Without the battle screen
// the first filled place is taken. If nobody qualifies the loop ends at 4, which is stored as well
// and which BtlCmdMain reads as a failure.
int SelectAction(CUserData& userData) {
    CKXCommandManager* const manager = Manager();
    int order = 0;
    for (; order < 4; ++order) {
        if (userData.GetPartyOrder(order) < 0) continue;
        const BattleGUIMain* const gui = BattleGUIMain::Instance();
        if (!gui || gui->CanAction(order)) break;
    }
    if (manager) manager->BattleCommandNowChara = order;
    return order;
}

namespace {

// A battle without its screens (they are not loaded, or a test runs the battle alone) goes on by the commands it was
// given, and by the members' tactics.
bool IsInputDecided() {
    // Without the top menu the choice counts as made, so the main step does not wait for input
    // that cannot come.
    const auto top = BattleTopMenu_V2::Get();
    return !top || top->IsDecideCommand;
}

BattleMenu DecidedMenu() {
    // The top menu has the first say, then the menu process; with neither, the party fights.
    if (const auto top = BattleTopMenu_V2::Get()) return top->DecideMenu();
    const BattleMenuProcess* const process = BattleGUIMenu::Process();
    return process ? process->GetPartyMoves() : BattleMenu::Battle;
}

}  // namespace

// Gives 0, and so is run again, until the command window stands still and a choice is made. A
// result of 2 ends the command input. A party command that refuses leaves the 0 in place, and the
// menu step goes on.
int BtlCmdMain(CUserData& userData) {
    BattleGUIMain* const gui = BattleGUIMain::Instance();
    if (gui && !gui->IsCommandMenuStarted()) gui->CommandMenuStart();
    CKXCommandManager* const manager = Manager();
    if (!manager || manager->IsNowCmdMove() || !IsInputDecided()) return 0;
    SetSelectMark();
    SelectAction(userData);
    const int present = user_param::CheckNowPartyExistNum();
    // SelectAction gives 4 when no member can act. With three present, 4 >= 3 sets `failed`, and
    // nobody is given the escape or the threat.
    const bool failed = manager->BattleCommandNowChara >= present;
    int result = 0;
    switch (DecidedMenu()) {
        case BattleMenu::Battle:
            // Every member may have a command of its own here, so no single acting member is
            // named.
            manager->BattleCommandNowChara = -1;
            kx_menu_sub::state().sel_monster_info.range = TARGET_RANGE::NONE;
            kx_menu_sub::state().sel_monster_info.Initi();
            CommitCommand();
            result = 2;
            break;
        case BattleMenu::Escape: BtlCmdMain_Escape(result, failed); break;
        case BattleMenu::Threaten: BtlCmdMain_Threaten(userData, result, failed); break;
        case BattleMenu::TeamBack: BtlCmdMain_Teamback(result); break;
        default: break;
    }
    return result;
}

void CommitCommand() {
    CKXCommandManager* const manager = Manager();
    if (manager) manager->BattleCommandPhase_Prev = manager->BattleCommandPhase;
    // Books action 0 with a count of 0. This has to come before the loop, in which UseCheese may
    // book this turn's cheese; done afterwards it would overwrite that booking.
    kx_battle_cond::btlConditionMan().ReserveConsumeCheese(0, 0);
    // With a monster team in play the members' commands are not written, and their action ids keep
    // the 0 from the start of the turn.
    if (btl_monsterteam::IsMonsterTeamEnable()) return;
    State& s = state();
    const int members = GUIUtility::GetCurrentPartyPlayerNum();
    for (int order = 0; order < members && order < 4; ++order) {
        const BattlePlayerCommand command = BattleMenuProcess::GetDecidePlayerMovesExt(order);
        // The commit functions below read this pointer instead of taking the combatant as a
        // parameter, so it has to name the right member before one of them is called.
        s.pSelectChr = kx_battle::btlChrMan().GetPartyCharaInfoPtrByOrder(order);
        if (!s.pSelectChr) continue;
        // Clears the item of an earlier turn, which would otherwise stay on the record of a member
        // who now chooses something else. UseItem fills the fields anew.
        s.pSelectChr->sts_param.use_item_no = -1;
        s.pSelectChr->sts_param.use_item_pos = -1;
        const BattleGUIMain* const gui = BattleGUIMain::Instance();
        // Tested before the command is looked at, so a member who cannot act gets no action even
        // when the menu holds a choice for it. Without the battle screen nobody is held back.
        if (gui && !gui->CanAction(order)) {
            CommitNoAction(order);
            continue;
        }
        switch (command.command) {
            case BattleCommand::Attack: CommitAttackCommand(order, command); break;
            case BattleCommand::Ability: CommitAbilityCommand(order, command); break;
            case BattleCommand::Spell: CommitSpellCommand(order, command); break;
            case BattleCommand::Tools: CommitToolsCommand(order, command); break;
            case BattleCommand::Guard: CommitGuardCommand(order); break;
            case BattleCommand::Store: CommigStoreCommand(order); break;
            case BattleCommand::Strategy: CommitStrategyCommand(order, command); break;
            default: break;
        }
    }
}

void CommitAttackCommand(int order, const BattlePlayerCommand& command) {
    BTL_CHARA_INFO* const chara = state().pSelectChr;
    if (!chara) return;
    // The attack is looked up by the member's place in the party. Its record supplies only the
    // range, NONE if there is no record; the direction is the enemy in either case.
    const int action = BattleUtility::GetAttackActionID(order);
    BTL_AI_PARAM& ai = chara->ai_params;
    ai.action_id = action;
    ai.direction = TARGET_DIR::ENEMY;
    const ACTION_DATA* const record = Record(action);
    ai.range = record ? record->range : TARGET_RANGE::NONE;
    SetTarget(ai, command.targetGroupId, command.targetGroupListId);
    ai.action_count = 0;
    ai.action_count_max = 1;
    ai.action_deny_metamorphose = false;
    ai.playerAIType = PLAYER_AI_TYPE::NULL_;
}

namespace {
// Shared by abilities, spells and items: the first two carry the action id in the command's
// subject, while an item number is first turned into its battle action.
void CommitRecordAction(const BattlePlayerCommand& command, int action) {
    BTL_CHARA_INFO* const chara = state().pSelectChr;
    if (!chara) return;
    SetAction(*chara, action);
    SetTarget(chara->ai_params, command.targetGroupId, command.targetGroupListId);
}
}  // namespace

void CommitAbilityCommand(int /*order*/, const BattlePlayerCommand& command) {
    CommitRecordAction(command, command.subject);
}

void CommitSpellCommand(int /*order*/, const BattlePlayerCommand& command) {
    CommitRecordAction(command, command.subject);
}

void CommitToolsCommand(int order, const BattlePlayerCommand& command) {
    CommitRecordAction(command, itemdata::GetActionBattleID(command.subject));
    // Comes second because it may put another action in place of the one just set, as it does for
    // the staff in the barrier battle, and because it notes which item is used.
    UseItem(order, command.subject, ListAndCharaSelectWindow::UseItemListIndexOf(order));
}

void CommitGuardCommand(int /*order*/) {
    if (BTL_CHARA_INFO* const chara = state().pSelectChr) SetSelf(*chara, action_list::GUARD);
}

void CommigStoreCommand(int /*order*/) {
    if (BTL_CHARA_INFO* const chara = state().pSelectChr) SetSelf(*chara, action_list::ACCMULATE);
}

void CommitStrategyCommand(int /*order*/, const BattlePlayerCommand& command) {
    BTL_CHARA_INFO* const chara = state().pSelectChr;
    if (!chara) return;
    // A choice of tactics books no action: the id keeps the 0 from the start of the turn and only
    // the AI type changes.
    const PLAYER_AI_TYPE tactics = BattleUtility::ConvertTacticsFromMenu(command.subject);
    chara->ai_params.playerAIType = tactics;
    // Party unit ids start at 1000, so unit 1002 is passed on as member 2.
    kx_menu_sub::ChangeBtlTactics(chara->unit_id - 1000, static_cast<int>(tactics));
}

void CommitNoAction(int /*order*/) {
    // -1 marks a member who cannot act, as against the 0 with which each turn starts.
    if (BTL_CHARA_INFO* const chara = state().pSelectChr) chara->ai_params.action_id = -1;
}

// ---- Whole-party commands ----

void BtlCmdMain_Escape(int& result, bool failed) {
    // Only the acting member found by SelectAction receives the escape action. When nobody can act
    // nothing is booked, yet the result is still 2 and the turn goes on.
    State& s = state();
    CKXCommandManager* const manager = Manager();
    s.pSelectChr =
        manager ? kx_battle::btlChrMan().GetPartyCharaInfoPtrByOrder(manager->BattleCommandNowChara) : nullptr;
    if (s.pSelectChr && !failed) {
        SetAction(*s.pSelectChr, action_list::RUNAWAY_P);
        s.pSelectChr->ai_params.target_group_id = GROUP_ID::HEROES;
    }
    result = 2;
    SetSelectMark();
}

// The threat goes round the party, so that a different member makes it each time as long as
// another one can act. The member chosen here replaces the one that SelectAction had stored.
void BtlCmdMain_Threaten(CUserData& userData, int& result, bool failed) {
    State& s = state();
    CKXCommandManager* const manager = Manager();
    const int present = user_param::CheckNowPartyExistNum();
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    if (!failed && present > 0) {
        int found = -1;
        for (int order = 0; order < 4; ++order) {
            const int member = userData.GetPartyOrder(order);
            // The party order is taken as filled from the front, so the search ends at the first
            // empty place.
            if (member < 0) break;
            if (member == s.threaten_id) {
                found = order;
                break;
            }
        }
        // Starts one place after the member who threatened last and wraps round: with three
        // present, place 2 leads to (2 + 1) % 3 = 0. If that member is no longer in the party the
        // round starts at place 0.
        int chosen = found < 0 ? 0 : (found + 1) % present;
        // Skips members who cannot act, in at most present - 1 steps. With three present and the
        // last threat from place 2, places 0 and 1 are tested; if both fail the choice comes back
        // to place 2, which is taken without a test. A lone member is taken without a test too.
        for (int tries = 0; tries < present - 1; ++tries) {
            const BTL_CHARA_INFO* const chara = slots.GetPartyCharaInfoPtrByOrder(chosen);
            if (!chara || chara->CanAction(true, false)) break;
            chosen = (chosen + 1) % present;
        }
        // The character id is kept and not the place, so the round still finds its member after
        // the party order has changed.
        s.threaten_id = userData.GetPartyOrder(chosen);
        if (manager) manager->BattleCommandNowChara = chosen;
        s.pSelectChr = slots.GetPartyCharaInfoPtrByOrder(chosen);
        if (s.pSelectChr) {
            SetAction(*s.pSelectChr, action_list::THREATEN_P);
            s.pSelectChr->ai_params.target_group_id = GROUP_ID::MONSTERS1;
            s.pSelectChr->ai_params.target_group_list_id = 0;
        }
    }
    SetSelectMark();
    result = 2;
}

void BtlCmdMain_Teamback(int& result) {
    // In this mode the team cannot be sent back. The result keeps the 0 of BtlCmdMain, so the menu
    // step goes on and no turn is spent.
    if (kx_battle::btlMainInfo().btl_mode == KX_BATTLE_MODE::ARENAROAD) return;
    for (const int scene : kTeamScenes) {
        BTL_CHARA_INFO* const member = kx_battle::btlChrMan().GetCharaInfoPtrScene(scene);
        if (!member) continue;
        SetAction(*member, action_list::TEAM_BACK);
        // Applies the defaults once more, this time without a record. The target group is written
        // after them so that it holds.
        btl_chrinfo::set_action_default_info(member->ai_params, nullptr);
        member->ai_params.target_group_id = GROUP_ID::HEROES;
    }
    result = 2;
    SetSelectMark();
}

// ---- Items ----

bool CheckMalgrimBattleKekkai() {
    return kx_ctrl_ext::IsRunEventBattle() && kx_ctrl_ext::GetEventBattleMonsterGroupID() == kBarrierBattle;
}

// Outside that event battle the staff goes through UseItem like an ordinary item.
bool IsPrayActionCondition(int item) { return CheckMalgrimBattleKekkai() && item == kPrayerStaff; }

namespace {
// The combatant of the member at that place in the party, who carries the item. The menus name a member by character
// id, which is not a combatant's unit id.
BTL_CHARA_INFO* ItemHolder(int order) { return kx_battle::btlChrMan().GetPartyCharaInfoPtrByOrder(order); }
}  // namespace

// Books the item's action for the member in pSelectChr and notes the item on the holder, the
// member at `order`. Cheese and the praying staff leave by paths of their own before the ordinary
// case.
void UseItem(int order, int item, int list_index) {
    State& s = state();
    BTL_CHARA_INFO* const chara = s.pSelectChr;
    if (!chara) return;
    BTL_CHARA_INFO* const holder = ItemHolder(order);
    if (static_cast<int>(itemdata::GetItemType2(item)) == kCheeseType) {
        UseCheese(order, item, list_index);
        return;
    }
    if (IsPrayActionCondition(item)) {
        // The action id is that of the prayer, while the defaults are then taken from the record
        // of the item's own action. The order matters, as SetAction applies the prayer's defaults
        // first.
        SetAction(*chara, action_list::SINCHOU_TSUE);
        btl_chrinfo::set_action_default_info(chara->ai_params, Record(itemdata::GetActionBattleID(item)));
        // All three fields go to -1, so the holder's record names no item in use while the staff
        // is prayed with.
        if (holder)
            holder->sts_param.use_item_no = holder->sts_param.use_item_who = holder->sts_param.use_item_pos = -1;
        return;
    }
    SetAction(*chara, itemdata::GetActionBattleID(item));
    if (holder) {
        // The three values belong together: item 12 from list place 3, used by the combatant at
        // scene 1, is noted as 12, 1 and 3.
        holder->sts_param.use_item_no = static_cast<int16_t>(item);
        holder->sts_param.use_item_who = static_cast<int16_t>(chara->scene_id);
        holder->sts_param.use_item_pos = static_cast<int16_t>(list_index);
    }
}

void UseCheese(int order, int item, int list_index) {
    State& s = state();
    BTL_CHARA_INFO* const chara = s.pSelectChr;
    if (!chara) return;
    CBattleConditionManager& conditions = kx_battle_cond::btlConditionMan();
    const int action = itemdata::GetActionBattleID(item);
    // Cheese is only for the combatant at scene 0, and only while the condition manager allows one
    // more. The booking is made along with the action, so that both name the same cheese.
    if (chara->scene_id == 0 && conditions.CanConsumeCheese(1)) {
        conditions.ReserveConsumeCheese(action, 1);
        SetAction(*chara, action);
        BTL_CHARA_INFO* const holder = ItemHolder(order);
        if (holder) {
            holder->sts_param.use_item_no = static_cast<int16_t>(item);
            holder->sts_param.use_item_who = static_cast<int16_t>(chara->scene_id);
            holder->sts_param.use_item_pos = static_cast<int16_t>(list_index);
        }
        return;
    }
    // The refusal shows message 1080 for scene 0, where the condition manager said no, and 1081
    // for everyone else.
    make_battle_analyze_item(true, chara->scene_id == 0 ? kAnalyseNoCheese0 : kAnalyseNoCheese, 1, 0);
    kx_menu_sub::cmdwin_ctrl(256, 0);
    // Phase 100 matches no case of BtlCmdItemSelect, so the item step idles until the phase is set
    // again, as BattleActItem does with 0.
    s.item_phase = 100;
}

int PickUpBtlItem(int unit, std::span<PICKUP_ITEMINFO> list, int count) {
    // The count is cut to the room in the span: a request for 20 with a span of 12 clears and
    // fills at most 12. Clearing comes first so that no entry of an earlier pick-up remains behind
    // the new ones.
    const int n = std::min(count, engine::Count(list));
    for (int i = 0; i < n; ++i) list[static_cast<size_t>(i)] = PICKUP_ITEMINFO{};
    return kx_main::SaveData().UserData.GetNowEquipEnableList(unit, -1, list, n);
}

void BattleActItem(int order) {
    State& s = state();
    s.item_phase = 0;
    s.PartyPhase = 0;
    PickUpBtlItem(GUIUtility::GetUnitIDByOrder(order), s.pickup_item, engine::Count(s.pickup_item));
}

// ---- Messages of the command window ----

void make_battle_magic_comment(int page, BTL_CHARA_INFO* /*chara*/) {
    const MAGIC_LIST_INFO* const list = kx_menu::state().magic_list_info.get();
    const int entry = page * BTL_MAGIC_LIST_NUM + state().btl_cursor_pos_magic;
    // Without a list or with an entry outside it, the description already on show is left alone.
    if (!list || entry < 0 || entry >= list->list_num) return;
    const int action = list->GetNowSelActID(entry, 1);
    if (action <= 0) return;
    CMenuPartsGroupManager* const parts = menu_base::GetMenuPartsMan();
    if (!parts) return;
    // Descriptions are numbered by action: action 40 has message KXMES_MAGIC_INFO + 40. This is
    // why an id of 0 or less is turned away above.
    const int message = KXMES_MAGIC_INFO + action;
    if (CKXMes* mes = parts->GetAssignMessCls2(kDescriptionPart)) mes->MakeMesWinForce(message);
    parts->SetMes2Abs(kDescriptionPart, 30, 112);
    // Measured after the message is made, since the width depends on its text. A width of 400
    // exceeds 370, so the same message is also put into the second part at x = 400 + 160 = 560; at
    // 370 or less the second part is not touched.
    const int width = parts->GetMessGyouW2(kDescriptionPart, 0);
    if (width > kDescriptionWidth) {
        if (CKXMes* mes = parts->GetAssignMessCls2(kDescriptionPart2)) mes->MakeMesWinForce(message);
        parts->SetMes2Abs(kDescriptionPart2, width + 160, 112);
    }
}

void make_battle_analyze(bool /*visible*/, int message, int type, int add) {
    kx_menu::display_analyzemes(message, type, add);
}
void make_battle_analyze_item(bool visible, int message, int type, int add) {
    make_battle_analyze(visible, message, type, add);
}
void make_battle_analyze_magic(bool visible, int message, int type, int add) {
    make_battle_analyze(visible, message, type, add);
}

// ---- Legacy selection steps ----

bool BtlCmdMonsterSelect() {
    State& s = state();
    SEL_MONSTER_INFO& sel = kx_menu_sub::state().sel_monster_info;
    // Taken before GetNowSelectTarget, which can move the selection; without it a change of the
    // list entry could not be noticed.
    const int old_list = sel.list_id;
    int true_group = 0;
    sel.num = kx_menu_sub::GetNowSelectTarget(sel.range, sel.group, sel.no, sel.list_id, sel.group_list_id, true_group);
    sel.tr_grp = true_group;
    // The group is compared with the one stored by the previous call, the list entry with its
    // value before this call. A change in either makes KXCommandBattleKey rebuild the enemy
    // groups.
    const bool changed = sel.group != s.btl_cursor_pos_enemy || sel.list_id != old_list;
    s.btl_cursor_pos_enemy = sel.group;
    return changed;
}

int BtlCmdMagicOrSkillSelect() {
    State& s = state();
    // The phase is 1 after an empty list was opened, when there is no entry whose cost could be
    // looked up.
    if (s.MagicPhase != 0) return 0;
    const MAGIC_LIST_INFO* const list = kx_menu::state().magic_list_info.get();
    // The list is divided into pages: page 2 with cursor 3 is entry 2 * BTL_MAGIC_LIST_NUM + 3.
    // Page and cursor may be recalled from earlier, so the entry is tested against the list, and
    // one outside it costs 0 MP.
    const int entry = s.MagicListPage * BTL_MAGIC_LIST_NUM + s.btl_cursor_pos_magic;
    const ACTION_DATA* const action =
        list && entry >= 0 && entry < list->list_num ? Record(list->GetNowSelActID(entry, 1)) : nullptr;
    s.NowSelectEnableMagicPoint = static_cast<int16_t>(action ? action->usedMP : 0);
    return 0;
}

int BtlCmdPartySelect(int pushkey) {
    State& s = state();
    // Only party phase 1 reacts to a key. A filled list then takes the party phase back to 0; an
    // empty or missing one leads to the skill selection.
    if (pushkey == 0 || s.PartyPhase != 1) return 0;
    if (pushkey & 1) menuutil::MenuSePlay(0);
    const MAGIC_LIST_INFO* const list = kx_menu::state().magic_list_info.get();
    if (list && list->list_num > 0) {
        s.PartyPhase = 0;
    } else if (CKXCommandManager* manager = Manager()) {
        manager->BattleCommandPhase = KX_BTLCMD_SKILLSELECT;
    }
    return 0;
}

int BtlCmdItemSelect() {
    State& s = state();
    kxCScene* const scene = kx_battle::Scene();
    if (s.pSelectChr) (void)kx_main::SaveData().UserData.CheckSwordType(s.pSelectChr->scene_id);
    // Ends the curse jingle once it has stopped playing and reports that. Without a scene the
    // answer stays false, so the phases that wait for it do not move on.
    const auto jingle_done = [&] {
        if (!scene || kx_sound::CurseSePlayNow(*scene)) return false;
        kx_sound::CurseMeEnd(*scene);
        return true;
    };
    // From 20 an ordinary weapon goes straight to 30, which opens the person phase. A cursed one
    // goes through 21 (jingle) and 22 (message) to 30, or through 25, 26 and 22 when a second
    // message follows. Each call handles one phase, so a change takes effect at the next call.
    switch (s.item_phase) {
        case 11:
            if (jingle_done()) s.item_phase = 12;
            break;
        case 12:
            if (kx_menu::CheckFieldAnaState(0, 2) == 1) s.item_phase = 10;
            break;
        case 20:
            // A true result keeps the phase at 20, whatever the method's name suggests; the curse
            // is judged only once it turns false.
            if (kx_mainchara::GetEquipListMan().LoadEndCheck()) break;
            if (itemdata::IsCheckItemBit(s.load_wep_item, itemdata::ITEMBIT_CURSE)) {
                if (scene) kx_sound::CurseMePlay(*scene);
                int message = s.pSelectChr ? menu_mes::GetCurseMesNo(s.pSelectChr->scene_id) : 0;
                // Remembered before the number is replaced, because the next phase depends on the
                // original: 1048 is shown as 1049 and leads to 25, any other number leads to 21.
                const bool shown_as = message == kCurseMessage;
                if (shown_as) message = kCurseShownAs;
                // The weapon is set on the talk message before the text is asked for, so that it
                // is in place when the message is built.
                AnalyseMes().SetGameItemNo(0, s.load_wep_item);
                make_battle_analyze_item(true, message, 1, 0);
                kx_menu_sub::cmdwin_ctrl(256, 0);
                s.item_phase = shown_as ? 25 : 21;
            } else {
                s.item_phase = 30;
            }
            break;
        case 21:
            if (jingle_done()) s.item_phase = 22;
            break;
        case 22:
            if (kx_menu::CheckFieldAnaState(0, 2) == 1) s.item_phase = 30;
            break;
        case 25:
            if (jingle_done()) {
                menu_mes::MessageOkuriSwitch(&AnalyseMes(), true);
                s.item_phase = 26;
            }
            break;
        case 26:
            if (kx_menu::CheckFieldAnaState(0, 65535) == 1) {
                make_battle_analyze_item(true, kCurseFollowUp, 1, 0);
                // Joins the ordinary path, where phase 22 waits for the second message as it would
                // for a single one.
                s.item_phase = 22;
            }
            break;
        case -10:
            if (AnalyseMes().State() == 3) {
                if (CKXCommandManager* manager = Manager()) manager->BattleCommandPhase = KX_BTLCMD_PERSON;
            }
            break;
        case 30:
            if (CKXCommandManager* manager = Manager()) manager->BattleCommandPhase = KX_BTLCMD_PERSON;
            break;
        default: break;
    }
    return 0;
}

void BattleActMagicOrSkill(CUserData& /*userData*/, int /*flags*/, CKXMes* talk, int command) {
    State& s = state();
    CKXCommandManager* const manager = Manager();
    MAGIC_LIST_INFO* const list = kx_menu::state().magic_list_info.get();
    // Reset before the early return, so that a missing list or manager still leaves the cursor on
    // the first entry.
    s.btl_cursor_pos_magic = 0;
    s.MagicListPage = 0;
    s.PartyPhase = 0;
    if (!list || !manager) return;
    // The list is made for the member in pSelectChr, which has to be set before this call; without
    // one, scene 0 is used.
    list->scene_id = s.pSelectChr ? s.pSelectChr->scene_id : 0;
    list->action_type = static_cast<ACTION_TYPE>(255);
    const int member = manager->BattleCommandNowChara;
    const CKXCmdBattleDataMan& data = KXCmdBattleMan();
    if (command == KX_BATTLE_ACT_MAGIC) {
        manager->BattleCommandPhase = KX_BTLCMD_MAGICSELECT;
        manager->BattleCommandPhase_Prev = KX_BTLCMD_MAIN;
        list->PickUp(list->scene_id, ACTION_RADIUS::BATTLE, ACTION_TYPE::SPELL, false);
        list->SortList(ACTLIST_SORT::BTLMAGIC, false);
        // Recalled for each member, with separate places for spells and skills. A list may have
        // become shorter since, which is why the readers of page and cursor test the entry against
        // list_num.
        s.btl_cursor_pos_magic = data.GetBatteMagicPosData(member, BATTLE_MAGIC_POS);
        s.MagicListPage = data.GetBatteMagicPosData(member, BATTLE_MAGIC_PAGE);
    } else if (command == KX_BATTLE_ACT_SKILL) {
        manager->BattleCommandPhase = manager->BattleCommandPhase_Prev = KX_BTLCMD_SKILLSELECT;
        list->PickUp(list->scene_id, ACTION_RADIUS::BATTLE, ACTION_TYPE::SKILL, false);
        list->SortList(ACTLIST_SORT::BTLTOKUGI, false);
        s.btl_cursor_pos_magic = data.GetBatteMagicPosData(member, BATTLE_SKILL_POS);
        s.MagicListPage = data.GetBatteMagicPosData(member, BATTLE_SKILL_PAGE);
    }
    if (list->list_num <= 0) {
        const int message = command == KX_BATTLE_ACT_MAGIC   ? kAnalyseNoSpells
                            : command == KX_BATTLE_ACT_SKILL ? kAnalyseNoSkills
                                                             : 0;
        if (talk && s.pSelectChr) talk->SetCharaNameScene(0, s.pSelectChr->scene_id);
        make_battle_analyze_magic(true, message, 1, 0);
        // Keeps BtlCmdMagicOrSkillSelect from doing anything while the list is empty.
        s.MagicPhase = 1;
    } else {
        s.redraw_magic = s.describe_magic = true;
        s.MagicPhase = 0;
    }
}

// Gives 1 when the action settles its own target, and 0 when one has to be chosen or the direction
// is not handled. If a choice is needed, the phase moves to the matching selection step. Direction
// and range must already be in the AI record.
int CheckBtlActionRange(BTL_CHARA_INFO& chara) {
    BTL_AI_PARAM& ai = chara.ai_params;
    CKXCommandManager* const manager = Manager();
    switch (ai.direction) {
        case TARGET_DIR::ME:
            ai.target_group_id = GROUP_ID::HEROES;
            ai.target_group_list_id = chara.group_list_id;
            kx_menu_sub::MakeEnemyGroupList();
            return 1;
        case TARGET_DIR::NONE: kx_menu_sub::MakeEnemyGroupList(); return 1;
        case TARGET_DIR::SIDE:
            // Relies on the order of the enum: the ranges from GROUP to ALL_OMIT_SELF need no
            // choice among the members. Only ONE opens the party selection; other ranges change
            // nothing and give 0.
            if (ai.range >= TARGET_RANGE::GROUP && ai.range <= TARGET_RANGE::ALL_OMIT_SELF) {
                ai.target_group_id = GROUP_ID::HEROES;
                ai.target_group_list_id = 0;
                kx_menu_sub::MakeEnemyGroupList();
                return 1;
            }
            if (ai.range == TARGET_RANGE::ONE && manager) {
                manager->BattleCommandPhase_Prev = manager->BattleCommandPhase;
                manager->BattleCommandPhase = KX_BTLCMD_PARTY_SELECT;
                FillPartyTexts(chara);
            }
            return 0;
        case TARGET_DIR::ENEMY: {
            if (kx_menu_sub::CheckAutoBtlRange(ai)) {
                kx_menu_sub::MakeEnemyGroupList();
                return 1;
            }
            if (manager) {
                // The present phase has to be saved before the next line replaces it.
                manager->BattleCommandPhase_Prev = manager->BattleCommandPhase;
                manager->BattleCommandPhase = KX_BTLCMD_MONSTERSELECT;
            }
            state().btl_cursor_pos_enemy = 0;
            // Has to be stored before next_step_battle_item_use2, which passes this range on to
            // find the first target.
            kx_menu_sub::state().sel_monster_info.range = ai.range;
            next_step_battle_item_use2();
            return 0;
        }
        default: return 0;
    }
}

void FillPartyTexts(const BTL_CHARA_INFO& chara) {
    State& s = state();
    CUserData& party = kx_main::SaveData().UserData;
    const ACTION_DATA* const action = Record(chara.ai_params.action_id);
    // Actions that give MP show the members' MP, all others, and a missing record, their HP.
    const bool mp =
        action && (action->effectType == action_effect::MP_ADD || action->effectType == action_effect::MPGIFT);
    const int present = user_param::CheckNowPartyExistNum();
    for (int order = 0; order < present && order < 4; ++order) {
        const KX_PERSON_STATUS_PARAM* const record = party.GetUnitParamOrderID(order);
        if (!record) continue;
        const int member = party.GetPartyOrder(order);
        const int now = mp ? party.GetMp(member) : party.GetHp(member);
        const int most = mp ? party.GetMpMax(member) : party.GetHpMax(member);
        const MaybeText form = kx_menu::GetBtlCmdString(mp ? 31 : 30);
        // Both numbers are padded to three places, so 45 of 120 appears as " 45/120" behind the
        // label. Without a label the numbers stand alone.
        s.partybuf[static_cast<size_t>(order)] =
            form.value_or(u"") + engine::ToUtf16(fmt::format("{:>3}/{:>3}", now, most));
    }
}

void next_step_battle_item_use() { kx_menu_sub::MakeEnemyGroupList(); }

void next_step_battle_item_use2() {
    // The selection is brought up to date first, and the list is then made whether or not it
    // moved, unlike in KXCommandBattleKey.
    BtlCmdMonsterSelect();
    kx_menu_sub::MakeEnemyGroupList();
}

void next_step_battle_monster_team_select() { kx_menu_sub::MakeEnemyGroupList(); }

BTL_CHARA_INFO* GetNowCmdBtlCharaInfo() {
    const CKXCommandManager* const manager = Manager();
    return manager ? kx_battle::btlChrMan().GetPartyCharaInfoPtrByOrder(manager->BattleCommandNowChara) : nullptr;
}

// Picks the slot of a living monster near the middle of the selected group. Gives -1 for a search
// type other than 0 or when there are no groups, and 0 when the group has nobody alive.
int GetNowSelectEnemy(int searchtype) {
    const SEL_MONSTER_INFO& sel = kx_menu_sub::state().sel_monster_info;
    if (searchtype != 0 || kx_menu_sub::state().btl_grp_num <= 0) return -1;
    // The selection counts groups from 0, while the combatants' group ids start at MONSTERS1 for
    // the monsters.
    const int group = sel.group + static_cast<int>(GROUP_ID::MONSTERS1);
    std::vector<int> listed;
    for (int slot = 0; slot < 32; ++slot) {
        const BTL_CHARA_INFO& chara = kx_battle::btlChrMan().battle_chara[static_cast<size_t>(slot)];
        if (chara.IsEnable() && chara.IsSide() == 1 && chara.GetHp() > 0 && static_cast<int>(chara.group_id) == group)
            listed.push_back(slot);
    }
    if (listed.empty()) return 0;
    // One or two monsters give the first. From three on it is the middle one, the later of the two
    // for an even number: index 1 of 3, index 2 of 4, index 2 of 5.
    if (listed.size() <= 2) return listed.front();
    return listed[listed.size() / 2];
}

// Hands out the table's current command: 1 when there is none, 2 when it has no unit (a negative
// id) and end actions are listed, otherwise 0 for a command to be carried out.
int BattleActListSeqStep(Ref<VIS_COMMAND_OBJ>& command) {
    VIS_COMMAND& table = btl_playdata::KXActionTable();
    command = table.GetVISInfo();
    if (!command) return 1;
    if (command->unit_id < 0 && table.end_action_tblno > 0) return 2;
    return 0;
}

int BtlFinishCommand() {
    CKXCommandManager* const manager = Manager();
    // Without a manager the turn is reported as over, so the command loop does not wait for one.
    return manager ? manager->BattleFinishCommand() : KX_CMDLOOP_TURN_END;
}

// 1 for a team already called, 0 for one that can be called and 2 for one that cannot. The first
// test wins, so a called team gives 1 even if it could not be called again.
int _chk_call_team_state(int team) {
    if (KXCmdBattleMan().CheckCalledTeam(team)) return 1;
    return kx_main::SaveData().MonsterTeam.EnableCallTeam(team) ? 0 : 2;
}

int ConvertValidTargetGroupId(int id) { return id == -1 ? static_cast<int>(GROUP_ID::MONSTERS1) : id; }
// Only the low 16 bits are compared, so a -1 that was widened without its sign is caught too:
// 65535 becomes 0 just as -1 does, while 3 stays 3.
int ConvertValidTargetGroupListId(int id) { return static_cast<int16_t>(id) == -1 ? 0 : id; }

PLAYER_AI_TYPE _convert_tactics_from_id(int id) {
    // The position in the table is the id, so the order must not change: 0 is GANGAN and 4 is
    // BALANCE. Id 5 and ids outside the table give NULL_.
    constexpr PLAYER_AI_TYPE kTable[] = {PLAYER_AI_TYPE::GANGAN,  PLAYER_AI_TYPE::NOSPELL, PLAYER_AI_TYPE::LIFE,
                                         PLAYER_AI_TYPE::TENSION, PLAYER_AI_TYPE::BALANCE, PLAYER_AI_TYPE::NULL_};
    return engine::HasIndex(kTable, id) ? engine::At(kTable, id) : PLAYER_AI_TYPE::NULL_;
}

}  // namespace kx::battle_cmd
