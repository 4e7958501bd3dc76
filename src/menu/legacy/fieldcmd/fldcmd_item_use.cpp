/*
 * Handles the commands on a chosen item in the field menu: using it, aiming it at a party member,
 * and handing the other commands to their own key states. The confirm handler records holder, user
 * and list position in the shared usecmd_item_info, and UseCommand then loads the user's battle
 * slot with the item's action. The chosen item, action and preset result travel through state() to
 * the use state, whose key init settles the outcome and starts the battle messages. Its repeated
 * step waits for those messages, then either drives a menu event or returns to item selection. The
 * battle slots must therefore be prepared before the use state is entered.
 */
#include "app/field/kx_main_save.hpp"
#include "app/mloop_sub.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/present/btl_message.hpp"
#include "event/kx_evboot.hpp"
#include "field/chara/ride_obj.hpp"
#include "menu/field/field_tool.hpp"
#include "menu/legacy/field_use_item.hpp"
#include "menu/legacy/fieldcmd/fieldcmd_util.hpp"
#include "menu/legacy/fieldcmd/fldcmd_item_state.hpp"
#include "menu/legacy/fieldcmd/normal_cmd_state.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/kx_menu_sub.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "menu/legacy/menuutil.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "save/skill_utility.hpp"
#include "save/user_param.hpp"

namespace kx::fldcmd_item {
namespace {

using kx_dat_def::RESERVED_RESULT_E;

constexpr int kCommandList = 16;
constexpr int kReturnItems[] = {203, 277};
constexpr int kOwnTargetItem = 228;  // held in the bag, used by its target on itself
constexpr int kOwnTargetAction = 560;
constexpr int kExtracts[] = {347, 348};
constexpr int kEchoFlute = 364;
constexpr int kHolyWaters[] = {278, 327, 328};
constexpr int kLightMap = 357, kDarkMap = 360, kCallBell = 301, kSoul = 359;
constexpr int kSeeds[] = {288, 329};
constexpr int kMostSkillPointsForSeed = 499;
constexpr int kSoulRefusedAction = 689;
constexpr int kGriffinRefused = 690, kWingRefused = 691, kDemoGriffinRefused = 696;
constexpr int kRepelAfterAction = 697;
constexpr int kDemoRecallDestination = 10;
constexpr int kRecallRefusedHere = 3;
constexpr int kTooWeakMessage = 1034, kImportantMessage = 1012, kFluteMessage = 9020;
constexpr int kBitFlagLightMap = 43;
constexpr int kRideCall = 13;

CUserData& User() { return kx_main::SaveData().UserData; }
normal_cmd::State& cmd() { return normal_cmd::state(); }
// May be null, so callers test the result before they write an action or a target into it.
BTL_CHARA_INFO* Combatant(int chara) { return kx_battle::btlChrMan().GetCharaInfoPtrScene(chara); }
kxCScene* Scene() { return kx_menu::GetCmdEnvInfo().GetScene(); }

template <std::size_t N>
bool Is(int item, const int (&items)[N]) {
    return std::ranges::find(items, item) != std::end(items);
}

void Show(CMenuPartsGroupManager* group, int id, bool on) {
    if (group) group->SetVisibilityEx(id, on);
}

// A message that a holder's name and an item fill, shown through the talk state.
void Tell(int message, int name_chara, int item, std::string_view next, C_KEY_FIELD_CMD_TALKMESS::TALKMES_RETKEY back) {
    CFIELD_CMN_TALKMES_INFO info;
    info.SetMesNo(message);
    info.SetCharaNameScene(0, name_chara);
    NameItem(info, 1, item);
    normal_cmd::SetTalkFunc(info, next, false, back, true);
}

// Two places hold the outcome: the state's copy is what begin_playdata_make receives, the other
// belongs to field_use_item. Some item branches deliberately write just one of them, so this
// helper is not a drop-in replacement for those assignments.
void SetResult(RESERVED_RESULT_E result) {
    state().item_action_result = result;
    field_use_item::action_error_result() = static_cast<int>(result);
}

// Which state the item's own aim leads to, or none for an aim the field has no use for.
std::string_view StateForAim(const BTL_AI_PARAM& ai) {
    using D = TARGET_DIR;
    using R = TARGET_RANGE;
    // An item with no aim, or aimed at its user, needs no choice. SIDE with ONE asks for a party
    // member, while SIDE with a range from GROUP to ALL_OMIT_SELF goes straight to the use. The
    // range test compares enum values, so it depends on the order in which TARGET_RANGE declares
    // them.
    if ((ai.direction == D::NONE && ai.range == R::NONE) || (ai.direction == D::ME && ai.range == R::ONE))
        return "k_fld_itemcmd_use";
    if (ai.direction == D::SIDE && ai.range == R::ONE) return "k_fld_itemcmd_target_sel";
    if (ai.direction == D::SIDE && ai.range >= R::GROUP && ai.range <= R::ALL_OMIT_SELF) return "k_fld_itemcmd_use";
    return {};
}

int UseCommand(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group, int item) {
    USECMD_ITEM_INFO& use = cmd().usecmd_item_info;
    // This rebuilds the party's battle slots and sets their action ids to 0, so it has to run
    // before the action is written below; called later, it would wipe the prepared use.
    normal_cmd::make_battle_manager();
    BTL_CHARA_INFO* const info = Combatant(use.who);
    const int action = itemdata::GetActionNormalID(item);
    const ACTION_DATA* const data = kx_menu::getActionData(action);
    // Without the combatant or the action there is nothing to run: the command is refused rather than retried.
    if (!info || !data) return Refuse(arg);
    info->ai_params.action_id = action;
    btl_chrinfo::set_action_default_info(info->ai_params, data);
    info->sts_param.use_item_no = static_cast<std::int16_t>(item);
    // The slot belongs to use.who, but this field takes who_exe. For an item in the bag the first
    // living member carries out the use while the item is still recorded as the bag's, at its
    // position in the bag's list.
    info->sts_param.use_item_who = static_cast<std::int16_t>(use.who_exe);
    info->sts_param.use_item_pos = static_cast<std::int16_t>(use.list_no);

    // A holder with 0 HP cannot use an item, and the message then leads back to the holder list.
    // The bag has no HP of its own, so it skips the test.
    if (use.who_exe != kBag && User().GetHp(use.who_exe) < 1) {
        Show(group, MUID_CURSOR_FOLDER_TAB, false);
        Tell(kTooWeakMessage, use.who_exe, item, "k_fld_item_main", normal_cmd::_TALKMES_RETKEY_FLDMAIN);
        return 1;
    }

    std::string_view next;
    RESERVED_RESULT_E result = RESERVED_RESULT_E::RESERVED_RESULT_UNKNOWN;
    if (Is(item, kReturnItems)) {
        // In this mode the destination is fixed and the result preset to failure, and the use
        // state follows without passing through "k_field_jumpto". Otherwise a recall ability of 1
        // or more opens that state. With less than 1, next stays empty and the item's own aim
        // decides below, with the result left unknown.
        if (mloop_sub::GetGameShowMode() == eTESTPLAY_MODE::TESTPLAY_BTL) {
            fldcmd_tactics::RecallJumpNo() = kDemoRecallDestination;
            result = RESERVED_RESULT_E::RESERVED_RESULT_FAILURE;
            next = "k_fld_itemcmd_use";
        } else if (fldcmd_tactics::check_recall_ability(0, item) >= 1) {
            result = RESERVED_RESULT_E::RESERVED_RESULT_SUCCESS;
            next = "k_field_jumpto";
        }
    } else if (Is(item, kExtracts)) {
        // The type is stored before the event is driven, because the return to the field reads it
        // to pick the follow-up event. That event takes the user and list position from
        // usecmd_item_info, so the item fields of state() are not filled on this path.
        normal_cmd::SetDrawCommandAfterActionMessage(normal_cmd::CMDAFTER_ACTIONMES_TOKAGE_EKISU);
        kx_menu::GetMenuDriver()->Drive(MENUEVID_NMLCMD_RECOVER_NOUI_WAIT, true);
        return 1;
    } else if (item == kEchoFlute) {
        Show(group, MUID_CURSOR_FOLDER_TAB, false);
        Show(group, MUID_FRM_TALKFRM, true);
        CFIELD_CMN_TALKMES_INFO info;
        info.SetMesNo(kFluteMessage);
        // The bag has no name to show, so the first living member stands in as the one who plays.
        info.SetCharaNameScene(0, use.who_exe == kBag ? user_param::GetPartyLiveTop() : use.who_exe);
        info.UpdateMess(normal_cmd::TalkMessage(), false);
        kx_menu::GetMenuDriver()->Drive(MENUEVID_YAMABIKO_HUE, true);
        // From the bag this item asks for a target whatever its own aim says. Held by a member, it
        // falls through to the aim like an ordinary item.
        return 1;
    } else if (item == kOwnTargetItem && use.who_exe == kBag) {
        next = "k_fld_itemcmd_target_sel";
    }
    if (next.empty()) next = StateForAim(info->ai_params);
    // An aim at enemies, or none the field knows, leaves nothing to do here.
    if (next.empty()) return Refuse(arg);

    // These are written before the key changes, because the use state's key init takes item and
    // result from here and not from arguments. A refused command has already returned, so it
    // leaves the earlier values alone.
    state().item_action_itemno = static_cast<std::int16_t>(item);
    state().item_action_id = static_cast<std::int16_t>(action);
    state().item_action_result = result;
    arg.pCtrlIF->SetActiveKey(next, true);
    return 1;
}

// The end of a use that stays in the menu.
void CommonEnd(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    kx_battle::BtlMess().RoundEnd(true);
    fieldcmd_util::UpdateDrawPersonSts();
    Show(group, MUID_CURSOR_FOLDER_TAB, true);
    USECMD_ITEM_INFO& use = cmd().usecmd_item_info;
    // The first living member is looked up again, since the use may have changed who is alive.
    if (use.who_exe == kBag) use.who = user_param::GetPartyLiveTop();
    // When the holder has nothing left there is no list to go back to, so the menu returns to the
    // main state with mode 1. With at least one item left, item selection opens again.
    if (User().PartyItemData.CountNumChara(use.who_exe) == 0) {
        normal_cmd::ReturnFieldMainKey(1);
    } else {
        arg.pCtrlIF->SetActiveKey("k_fld_itemsel", false);
    }
}

}  // namespace

// Sets from outside the same three values that UseCommand stores. Item and action are narrowed to
// 16 bits, and the result is cast without a range check, so callers must pass a valid enum value.
void SetItemCmdActionResult(int item_no, int action_id, int result) {
    state().item_action_itemno = static_cast<std::int16_t>(item_no);
    state().item_action_id = static_cast<std::int16_t>(action_id);
    state().item_action_result = static_cast<RESERVED_RESULT_E>(result);
}

int GetItemCmdActionItemNo() { return state().item_action_itemno; }

// Turns the cursor row of the target list into a character id through the party order. In a party
// of three, row 2 gives the third member and row 3 gives -1. Without the key environment row 0 is
// assumed, so the first member is returned.
int itemcmd_usetarget_charaid() {
    const MKEY_CTRL_ENV* env = kx_menu::GetMenuCtrlIF()->GetEnvOrder("k_fld_itemcmd_target_sel");
    const int y = env ? env->GetCrdY() : 0;
    return y >= 0 && y < user_param::CheckNowPartyExistNum() ? User().GetPartyOrder(y) : -1;
}

int _KEY_FIELD_CMD_ITEMCMD_KEYINIT(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }

int _KEY_FIELD_CMD_ITEMCMD_OK_2(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    const int holder = normal_cmd::now_selected_charaid_itemmode();
    const int position = now_selected_itemsel_position();
    const int item = ItemAt(holder, position);
    if (item <= 0) return Refuse(arg);
    std::array<int, kCommandList> commands{};
    // Rows that the call below leaves unset keep ITEMCMD_NONE, which the switch treats like an
    // unknown row: back to item selection.
    commands.fill(ITEMCMD_NONE);
    kx_menu_sub::check_equip_statusMesNo(holder, position, 0, commands);
    const int row = arg.GetCrdY();
    // The phone writes the row; past the list it names the end mark.
    const int command = engine::HasIndex(commands, row) ? commands[static_cast<std::size_t>(row)] : -1;

    USECMD_ITEM_INFO& use = cmd().usecmd_item_info;
    // A holder outside 0 to kBag - 1 is folded into kBag. who_exe is thus whose item it is, and
    // who is the member that acts. The whole record is filled before the switch because UseCommand
    // and the states that follow read it.
    use.who_exe = holder >= 0 && holder < kBag ? holder : kBag;
    use.who = use.who_exe == kBag ? user_param::GetPartyLiveTop() : use.who_exe;
    use.list_no = position;

    switch (command) {
        case ITEMCMD_USE: return UseCommand(arg, group, item);
        case ITEMCMD_TRANSFER: kx_menu::GetMenuDriver()->Drive(MENUEVID_ITEMHANDINIT_ANIME, true); return 1;
        case ITEMCMD_EQUIP: arg.pCtrlIF->SetActiveKey("k_fld_itemcmd_equip", true); return 1;
        case ITEMCMD_REMOVE: arg.pCtrlIF->SetActiveKey("k_fld_itemcmd_remove", true); return 1;
        case ITEMCMD_DISCARD:
            if (itemdata::IsCheckItemBit(item, itemdata::ITEMBIT_IMPORTANT)) {
                // Back in item selection afterwards: the command state would ask to discard it again at once.
                menuutil::MenuSePlay(menuutil::MENU_SE_DISABLE);
                Show(group, MUID_CURSOR_FOLDER_TAB, false);
                CFIELD_CMN_TALKMES_INFO info;
                info.SetMesNo(kImportantMessage);
                normal_cmd::SetTalkFunc(info, "k_fld_itemsel", false, nullptr, true);
            } else {
                arg.pCtrlIF->SetActiveKey("k_fld_trush", true);
            }
            return 1;
        default: arg.pCtrlIF->SetActiveKey("k_fld_itemsel", false); return 1;
    }
}

int _KEY_FIELD_CMD_ITEMCMD_TARGETSEL_KEYINIT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    // The limit is the last valid row, so a party of three gives 2.
    arg.ChangeGridLimit(MKEY_SELDIF_Y, user_param::CheckNowPartyExistNum() - 1);
    Show(group, MUID_FLD_CHRSEL_SUBWIN, true);
    return 1;
}

int _KEY_FIELD_CMD_ITEMCMD_TARGETSEL_SELKEY(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }

int _KEY_FIELD_CMD_ITEMCMD_TARGETSEL_OK_2(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) {
    const int y = arg.GetCrdY();
    BTL_CHARA_INFO* const info = Combatant(cmd().usecmd_item_info.who);
    // The phone writes the target's party position: one that is no member's aims at nobody.
    if (!info || y < 0 || y >= user_param::CheckNowPartyExistNum()) {
        menuutil::MenuSePlay(menuutil::MENU_SE_DISABLE);
        return 1;
    }
    // The target goes into the user's own battle slot, as a position in the party and not as a
    // character id. The seed check in the use state converts it back with GetPartyOrder.
    info->ai_params.target_group_id = GROUP_ID::HEROES;
    info->ai_params.target_group_list_id = y;
    arg.pCtrlIF->SetActiveKey("k_fld_itemcmd_use", true);
    return 1;
}

int _KEY_FIELD_CMD_ITEMCMD_TARGETSEL_CANCEL_2(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    Show(group, MUID_FLD_CHRSEL_SUBWIN, false);
    arg.pCtrlIF->SetActiveKey("k_fld_itemsel", false);
    return 1;
}

// Decides how the use turns out before any message is made: it may move the action to another
// combatant or swap it for a refusal, then builds the messages, requests a character load if one
// is needed and starts the field effect. It expects state() and usecmd_item_info to be filled
// already.
int _KEY_FIELD_CMD_ITEMUSE_DECIDE_KEYINIT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    State& s = state();
    USECMD_ITEM_INFO& use = cmd().usecmd_item_info;
    const int item = s.item_action_itemno;
    field_use_item::action_error_result() = static_cast<int>(s.item_action_result);
    s.demo_griffin_failer = false;

    if (item == kOwnTargetItem && use.who_exe == kBag) {
        const int target = itemcmd_usetarget_charaid();
        if (target < 0 || User().GetHp(target) < 1) {
            Tell(kTooWeakMessage, target, kOwnTargetItem, "k_fld_itemsel", nullptr);
            return 1;
        }
        // Here the target acts on itself, so the item, its bag position and the action are written
        // into the target's slot instead of the user's.
        if (BTL_CHARA_INFO* info = Combatant(target)) {
            info->ai_params.action_id = kOwnTargetAction;
            info->ai_params.direction = TARGET_DIR::ME;
            info->ai_params.range = TARGET_RANGE::ONE;
            info->sts_param.use_item_no = kOwnTargetItem;
            info->sts_param.use_item_who = kBag;
            info->sts_param.use_item_pos = static_cast<std::int16_t>(use.list_no);
        }
        // UseCommand had prepared the first living member as the user. That action is cleared so
        // that only the target acts; when both are the same character, the slot just filled must
        // be kept.
        if (target != user_param::GetPartyLiveTop())
            if (BTL_CHARA_INFO* first = Combatant(user_param::GetPartyLiveTop())) {
                first->ai_params.action_id = 0;
                first->ai_params.direction = TARGET_DIR::NONE;
                first->ai_params.range = TARGET_RANGE::NONE;
            }
    }

    using R = RESERVED_RESULT_E;
    if (Is(item, kHolyWaters)) {
        SetResult(R::RESERVED_RESULT_SUCCESS);
    } else if (item == kLightMap) {
        SetResult(kx_main::SaveData().GetBitFlag(kBitFlagLightMap) ? R::RESERVED_RESULT_FAILURE
                                                                   : R::RESERVED_RESULT_SUCCESS);
    } else if (item == kDarkMap) {
        SetResult(field_use_item::CheckAnkokuTaijyuHa() ? R::RESERVED_RESULT_FAILURE : R::RESERVED_RESULT_SUCCESS);
    } else if (item == kCallBell) {
        // Only field_use_item's value changes here; the state's result stays as UseCommand or
        // SetItemCmdActionResult left it.
        field_use_item::action_error_result() = 1;
    } else if (Is(item, kSeeds)) {
        // Failure is the starting point, and success needs a user slot, a valid target and at most
        // 499 skill points in total. A target with 499 points succeeds, one with 500 fails.
        SetResult(R::RESERVED_RESULT_FAILURE);
        if (const BTL_CHARA_INFO* info = Combatant(use.who)) {
            const int target = User().GetPartyOrder(info->ai_params.target_group_list_id);
            if (target >= 0 && SkillUtility::GetAllSkillPoint(target) <= kMostSkillPointsForSeed)
                SetResult(R::RESERVED_RESULT_SUCCESS);
        }
    } else if (item == kSoul) {
        field_use_item::action_error_result() = 1;
        int verdict = 0;
        if (!kx_evboot::CheckRecallBoot(Scene(), KX_CMDENDACT_TAMASHI, -1, true, verdict)) {
            if (BTL_CHARA_INFO* info = Combatant(use.who)) info->ai_params.action_id = kSoulRefusedAction;
            field_use_item::action_error_result() = 0;
        }
    } else if (Is(item, kReturnItems)) {
        field_use_item::action_error_result() = 1;
        int verdict = 0;
        // The verdict stays in the scene's event data: the end of the use reads it to know whether the menu stays.
        if (!kx_evboot::CheckRecallBoot(Scene(), KX_CMDENDACT_RECALL, fldcmd_tactics::RecallJumpNo(), false, verdict)) {
            // This verdict replaces the action, so that the refusal's text is shown instead of the
            // flight. Item 277 gives action 690, or 696 with the demo flag set in a test play
            // mode; item 203 gives 691. Other verdicts keep the action and only mark the state's
            // result as failed.
            if (verdict == kRecallRefusedHere) {
                BTL_CHARA_INFO* const info = Combatant(use.who);
                int action = item == 277 ? kGriffinRefused : kWingRefused;
                SetResult(R::RESERVED_RESULT_UNKNOWN);
                if (action == kGriffinRefused && mloop_sub::GetGameShowMode() != eTESTPLAY_MODE::TESTPLAY_NONE) {
                    action = kDemoGriffinRefused;
                    s.demo_griffin_failer = true;
                }
                if (info) info->ai_params.action_id = action;
            } else {
                s.item_action_result = R::RESERVED_RESULT_FAILURE;
            }
        }
    }

    Show(group, MUID_CURSOR_FOLDER_TAB, false);
    menu_parts_utl::InitSaveStatusUpdateInfo();
    // By now the action ids and the result are final. The return value tells the repeated step
    // whether it has messages to wait for.
    cmd()._msg_exists = normal_cmd::begin_playdata_make(1, static_cast<int>(s.item_action_result));
    s.FIELD_CMD_ITEMUSE_NeedCharaBuild = false;
    // The load only starts here. The flag makes the repeated step hold the end of the use until
    // the character is ready and then swap it in.
    if (kxCScene* scene = Scene(); scene && kx_menu::IsNeedLoad_change_control_chara(scene)) {
        kx_menu::Load_change_control_chara(*scene);
        s.FIELD_CMD_ITEMUSE_NeedCharaBuild = true;
    }
    // A non-zero return ends the use at once: the messages are closed and the return to the field
    // is driven.
    if (kxCScene* scene = Scene(); scene && field_use_item::StartFieldItemUse(*scene, item) != 0) {
        kx_battle::BtlMess().RoundEnd(true);
        kx_menu::GetMenuDriver()->Drive(MENUEVID_NMLCMD_RECOVER_WAIT, true);
    }
    (void)arg;
    return 1;
}

// Passes three gates before it ends the use: the field action has finished, the messages have been
// read and confirmed by a key, and a requested character has loaded. Until then it returns 1 and
// changes no state.
int _KEY_FIELD_CMD_ITEMUSE_DECIDE_ALWAYS(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    kxCScene* const scene = Scene();
    if (scene && field_use_item::CheckFieldItemAction(*scene) == 0) return 1;
    CBtlMessage& mes = kx_battle::BtlMess();
    // Both start as true so that a use without messages does not wait for a key.
    bool pressed = true, all_shown = true;
    if (cmd()._msg_exists) {
        mes.KeyInput();
        pressed = mes.IsKeyInput();
        all_shown = mes.CheckAllEnd();
    }
    State& s = state();
    const bool ready = !(s.FIELD_CMD_ITEMUSE_NeedCharaBuild && kx_menu::IsLoading_change_control_chara());
    if (!all_shown) {
        // The status display is brought up to date with the last message, not when the use began.
        if (mes.IsLastMessage()) menu_parts_utl::CompStatusUpdateInfo(0);
        if (mes.CheckEnd() != BTLMES_END::LOOP) mes.StepNext(1);
        return 1;
    }
    if (!pressed || !ready) return 1;
    Show(group, MUID_FLD_CHRSEL_SUBWIN, false);
    if (s.FIELD_CMD_ITEMUSE_NeedCharaBuild && scene) {
        kx_menu::change_control_chara(scene, kx_menu::state().change_control_charaPtr);
        kx_menu::state().change_control_charaPtr = {};
    }
    const int code = scene ? field_use_item::EndFieldItemUse(*scene) : 0;
    CMenuEventDriven& driver = *kx_menu::GetMenuDriver();
    switch (code) {
        case 1: {
            mes.RoundEnd(true);
            const KX_CMDARG& end = kx_menu::GetCmdArgInfo();
            // The return without UI is chosen for a ride call when the party is already riding or
            // endvol[0] is not 1. With endact 13, endvol[0] 1 and nobody riding, the ordinary
            // return is driven.
            const bool ride_call = end.endact == kRideCall && (ride_obj::IsRideMode() || end.endvol[0] != 1);
            driver.Drive(ride_call ? MENUEVID_NMLCMD_RECOVER_NOUI_WAIT : MENUEVID_NMLCMD_RECOVER_WAIT, true);
            return 1;
        }
        case 2:
            // Type and action id are both set before the event is driven, since the after-action
            // event builds its messages from them.
            normal_cmd::SetDrawCommandAfterActionMessage(normal_cmd::CMDAFTER_ACTIONMES_SEISUI);
            normal_cmd::SetDrawCommandAfterActionID(kRepelAfterAction);
            driver.Drive(MENUEVID_NMLCMD_RECOVER_NOUI_WAIT, true);
            break;
        case 3:
            if (FieldTool* tool = FieldTool::Get()) tool->SetStartMenuEventDrivenBegin(false);
            driver.Drive(MENUEVID_SKILL_SEED, true);
            return 1;
        case 4:
            if (FieldTool* tool = FieldTool::Get()) tool->SetStartMenuMapEventDrivenBegin();
            mes.RoundEnd(true);
            driver.Drive(MENUEVID_WORLD_MAP, true);
            return 1;
        case 10:
            // The tools screen holds one lock for the memo's event, which it gives back once the card is up.
            if (FieldTool* tool = FieldTool::Get()) tool->SetStartMenuEventDrivenBegin(true);
            driver.Drive(MENUEVID_VARRO_MEMO, true);
            break;
        default: break;
    }
    // Codes 2 and 10 and those without a case get here. Codes 1, 3 and 4 have returned above,
    // because their events take over and item selection must not be reopened.
    CommonEnd(arg, group);
    return 1;
}

}  // namespace kx::fldcmd_item
