/*
 * Runs the field command menu as a set of menu events: loading and opening it, stepping its keys,
 * returning to the field, and the scenes and messages that follow an action. Typically a call with
 * fast set starts an event, and later calls advance a progress counter kept in the shared State
 * until the event returns 1 or drives another. On the way out, ReturnToField reads the stored
 * after-action type and drives the matching message event. Events that show battle messages first
 * rebuild the party's slots with make_battle_manager, then set an action, then call
 * begin_playdata_make; that order matters because the rebuild clears the actions.
 */
#include "menu/legacy/normal_cmd.hpp"

#include "app/app.hpp"
#include "app/field/kx_draw.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/main_ctrl_info.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/present/btl_message.hpp"
#include "chara/character2.hpp"
#include "chara/equip_man.hpp"
#include "chara/motion_defs.hpp"
#include "effect/scrn_effect.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/partytalk.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/object/gimmick/treasure_manager.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/legacy/field_use_item.hpp"
#include "menu/legacy/fieldcmd/fieldcmd_util.hpp"
#include "menu/legacy/fieldcmd/normal_cmd_state.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "menu/legacy/kx_command_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_draw_info.hpp"
#include "menu/legacy/menu_mes.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "menu/legacy/menuutil.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/mglib.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_param.hpp"
#include "script/flag_shop.hpp"
#include "script/script_func.hpp"
#include "sound/front/kx_sound.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message.hpp"

namespace kx::normal_cmd {
namespace {

constexpr std::string_view DEF_MENUDATA_PAC = "menu/nml.pac";
constexpr std::string_view kItemIconImage = "menu/itemicon.img";
constexpr int kLoadingFrames = 270, kReturnLoadingFrames = 180;
constexpr int kMenuDrawBits = MAIN_DRAW_INFO::MAIN_ALLDRAWOFF | MAIN_DRAW_INFO::MAIN_CHARASTEPOFF;  // 4 and 256
constexpr int kFieldPartsFirst = 1000, kFieldPartsLast = 1188;
constexpr int kPartySlots = 4;
constexpr int kWhistle = 257;
constexpr int kRepelAction = 697, kShinobiAction = 506;
constexpr int kExtractItem = 347;
constexpr int kNoAlchemyProgress = 18;
constexpr int kSenrekiFadeFrames = 10, kPotFadeFrames = 20;
// The events that keep the commands from being left while they run, in the order they are asked.
constexpr int kBusyEvents[] = {
    MENUEVID_TAC_PARTYCHANGE_WAIT, MENUEVID_NMLCMD_DATALOAD,     MENUEVID_NMLCMD_RECOVER_WAIT, MENUEVID_WORLD_MAP,
    MENUEVID_NMLCMD_SENREKI,       MENUEVID_ALCHEMISTS_CAULDRON, MENUEVID_MONSTEAM_HENSEI,     MENUEVID_SHIEF_NOSE_MSG,
    MENUEVID_ACTION_AFTER_MES,     MENUEVID_ECHO_FLUTE,
};

// Destinations of the background reads. They are kept outside the loading function because a read
// that starts in one step is still running when that step returns.
struct Reads {
    FileBytePtr pack, icons;
};
Reads& reads() { return engine::Immortal<Reads>(); }

CMenuPartsGroupManager* Parts() { return menu_base::GetMenuPartsMan(); }
CMenuEventDriven& Driver() { return *kx_menu::GetMenuDriver(); }
kxCScene* Scene() { return kx_menu::GetCmdEnvInfo().GetScene(); }

// The phone's field menu is open: it drives the commands from behind until it closes.
bool IsFieldMenuOpen() { return TouchGameUtility::fieldMenuOpened; }

void RestoreFieldUI() {
    if (const Link<FieldGUIManager> hub = FieldGUIManager::Get()) hub->EVM_FIELD_RESTORE_UI();
}

// The talk window's parts around the analysis message, for the events shown after the menu has gone.
void OpenTalkWindow() {
    CMenuPartsGroupManager* const parts = Parts();
    if (!parts) return;
    parts->Enable();
    parts->SetIndexEntry(menu_parts_tbl::menu_parts_talkwin(), MPTS_LAYER_BASE);
    parts->AssignMessCls(MUID_FRM_TALKMES, &kx_menu::state().KxCommand->AnalyzeMes[0]);
    menu_mes::MessageOkuriSwitch(TalkMessage(), false);
    parts->SetVisibilityEx(MUID_FRM_TALKFRM, true);
}

void CloseTalkWindow() {
    if (CMenuPartsGroupManager* parts = Parts()) {
        parts->ReleaseGroupLayer(MPTS_LAYER_BASE, RELEASE_LAYER_OVER);
        parts->Disable();
    }
    // Runs even without a parts manager, so the message is closed and the field's interface comes
    // back in either case.
    EVM_MESCLOSE_RESTOREUI(TalkMessage());
}

bool TalkEnded() { return menu_mes::CheckMessageState(TalkMessage(), false, 2) == menu_mes::MES_CHKSTATE::END; }

// Switches drawing between menu and field. The call with true when the menu opens must be matched
// by one with false on the way out, or the field keeps both draw bits and the menu's frame rate.
void SetMenuDrawing(bool menu) {
    kx_main::GetMainDrawInfo().SetBit(kMenuDrawBits, menu);
    // The menus step at half the application's rate: the rate's number doubles.
    const auto rate = static_cast<eFRAMERATE>(static_cast<int>(App::FrameRate60) * (menu ? 2 : 1));
    mglib::mgGetDrawManager().SetFrameRate60(rate);
    menu_draw_info::ChangeDefalutMenuDrawInfo();
}

// The battle messages of a field action, stepped until all are read; true once they are.
bool StepActionMessages() {
    // Without messages there is no key press to wait for, so callers move straight on.
    if (!state()._msg_exists) return true;
    CBtlMessage& mes = kx_battle::BtlMess();
    mes.KeyInput();
    if (!mes.CheckAllEnd()) {
        if (mes.CheckEnd() != BTLMES_END::LOOP) mes.StepNext(1);
        return false;
    }
    // Having shown the last message is not enough; the player must also confirm it.
    return mes.IsKeyInput();
}

bool _repel_effect(bool init) {
    State& s = state();
    // The init call only rewinds the counter and returns false through the comma expression. The
    // next call starts the screen effect, and later ones return true once it has stopped running.
    if (init) return s._prog_repel_effect = 0, false;
    if (s._prog_repel_effect == 0) {
        kx_draw::enc_screen_info().Begin(2);
        s._prog_repel_effect = 1;
        return false;
    }
    return !kx_draw::enc_screen_info().IsExe();
}

// Works like the repel effect, with its own counter and kind 3 of the screen effect.
bool _shinobi_bashiri_effect(bool init) {
    State& s = state();
    if (init) return s._prog_shinobi_bashiri_effect = 0, false;
    if (s._prog_shinobi_bashiri_effect == 0) {
        kx_draw::enc_screen_info().Begin(3);
        s._prog_shinobi_bashiri_effect = 1;
        return false;
    }
    return !kx_draw::enc_screen_info().IsExe();
}

// The shared return to the field of events 2 and 21, up to the after-action message.
int ReturnToField(int& progress, bool whistle_waits) {
    if (progress == 0) {
        kx_main::BeginLoadingThread(kReturnLoadingFrames);
        guidmap::guid_reset_cam();
        if (kxCScene* scene = Scene())
            for (int slot = 0; slot < kPartySlots; ++slot)
                kx_mainchara::EquipDrawOnOff(*scene, slot, EQUIP_DRAW_WEAPON);
        if (CMenuPartsGroupManager* parts = Parts()) parts->ReleaseGroupLayer(MPTS_LAYER_BASE, RELEASE_LAYER_OVER);
        // Undoes the draw bits and frame rate that were set when the menu opened.
        SetMenuDrawing(false);
        if (kxCScene* scene = Scene())
            kx_draw::kxCharaLightDark(scene, kx_main::SaveData().UserData.GetPartyOrder(0), 0);
        progress = 1;
        field_use_item::ReserveEventBoot();
        // A pending after-action type sends the next call to step 10 instead of step 1. With
        // CMDAFTER_ACTIONMES_NONE the event simply finishes on the next call.
        if (state().gDrawCommandAfterActionMesType > CMDAFTER_ACTIONMES_NONE) progress = 10;
        kx_main::EndLoadingThread();
        return 0;
    }
    if (progress == 1) {
        // After a successful whistle the event stays open while the phone's field menu is showing,
        // and ends once that has closed. The return without UI passes false and does not wait.
        if (whistle_waits && state().spell_action_id == kWhistle && fldcmd_tactics::successACTION_WHITLE())
            return IsFieldMenuOpen() ? 0 : 1;
        return 1;
    }
    if (progress == 10) {
        switch (state().gDrawCommandAfterActionMesType) {
            case CMDAFTER_ACTIONMES_SHIEFNOSE: Driver().Drive(MENUEVID_SHIEF_NOSE_MSG, true); break;
            case CMDAFTER_ACTIONMES_REPEL:
            case CMDAFTER_ACTIONMES_SHINOBI:
            case CMDAFTER_ACTIONMES_SEISUI: Driver().Drive(MENUEVID_ACTION_AFTER_MES, true); break;
            case CMDAFTER_ACTIONMES_TOKAGE_EKISU:
                Driver().Drive(MENUEVID_ACTION_AFTER_USEITEM_TOKAGE_EKISU, true);
                break;
            case CMDAFTER_ACTIONMES_ECHO_FLUTE: Driver().Drive(MENUEVID_ECHO_FLUTE, true); break;
            default: break;  // an unknown type keeps waiting here
        }
    }
    return 0;
}

// Leaves the menu for another screen that takes the whole display; shared by the pot and the monster team.
void HandOverScreen() {
    kx_main::BeginLoadingThread(kReturnLoadingFrames);
    if (CMenuPartsGroupManager* parts = Parts()) {
        parts->ReleaseGroupLayer(MPTS_LAYER_BASE, RELEASE_LAYER_OVER);
        parts->Disable();
    }
    KXCMDENV_INFO& env = kx_menu::GetCmdEnvInfo();
    env.BackMem(1);
    env.DeleteCmdData();
}

// Back from the pot or the team: the folder cursor on the misc menu's row, and the main command again.
void ComeBackFromScreen() {
    if (CMenuPartsGroupManager* parts = Parts()) {
        // The row comes from the misc menu's key environment, so the cursor returns to the entry
        // the player left from, or to row 0 if that environment is missing.
        const MKEY_CTRL_ENV* misc = kx_menu::GetMenuCtrlIF()->GetEnvOrder("k_fld_misc_main");
        parts->SyncPositionNextMes(MUID_FLD_TACMENU, misc ? misc->GetCrdY() : 0, MUID_CURSOR_FOLDER_TAB, -33, -2, 0.6f,
                                   0);
    }
    ReturnFieldMainKey(4);
}

}  // namespace

State& state() { return engine::Immortal<State>(); }

// These accessors return references into State, so assigning through them changes what the menu
// events read.
int& spell_action_id() { return state().spell_action_id; }
std::vector<int>& recall_map_no() { return state()._recall_map_no; }
bool& msg_exists() { return state()._msg_exists; }

// Steps the current event, and returns 1 when the driver's step is non-zero. If the phone's menu
// is closed and nothing is busy, it drives the return to the field instead of stepping and reports
// 0, so the return still gets its own steps.
int KXCommandFieldKey(int, int) {
    if (IsFieldMenuOpen() || !check_field_allcmd_cancel()) return Driver().Step() != 0 ? 1 : 0;
    Driver().Drive(MENUEVID_NMLCMD_RECOVER_WAIT, true);
    return 0;
}

// True only when none of the listed events runs and neither battle messages, the talk frame nor
// the curse sound is active. Add an event to kBusyEvents if closing the menu in the middle of it
// would cut it short.
bool check_field_allcmd_cancel() {
    const CMenuEventDriven& driver = Driver();
    for (const int id : kBusyEvents)
        if (driver.IsCheckDriveEvent(id)) return false;
    if (kx_mainchara::GetEquipListMan().LoadEndCheck()) return false;
    if (kx_battle::BtlMess().IsUsing()) return false;
    if (const CMenuPartsGroupManager* parts = Parts(); parts && parts->IsDraw(MUID_FRM_TALKFRM)) return false;
    return !kx_sound::CurseSePlaying();
}

// A single matching condition is enough to disable the command; the order only decides which check
// is asked first.
bool IsDisableRenkin() {
    if (partytalk::IsHorseSePlay()) return true;
    if (kx_main::SaveData().Scenario.GetProgress() == kNoAlchemyProgress) return true;
    if (!kx_mapinfo::IsEnableRenkin(kx_mapjump::GetNowMapNo())) return true;
    return kx_menu::CheckKxCommandEnable(KXCMD_TYPE_RENKIN);
}

void ReturnFieldMainKey() { kx_menu::GetMenuCtrlIF()->SetActiveKey("k_fld_main", false); }

void ReturnFieldMainKey(int return_mode) {
    if (CMenuPartsGroupManager* parts = Parts()) parts->SetVisibilityEx(MUID_FRM_ITEMBORAD_ACTIVEWAKU, false);
    if (return_mode == 4) fieldcmd_util::UpdateDrawPartyFaceActive(-1);
    if (CMenuPartsGroupManager* parts = Parts()) parts->SetVisibilityEx(MUID_FLD_CONFIG_BIGINDEX_WAKU, false);
    // The mode is an index into the jump table. One outside the table yields an empty state name
    // instead of reading past the end. Mode 4 also resets the active party face above, by passing
    // -1.
    const std::string_view next =
        engine::HasIndex(field_main_jump_table, return_mode) ? field_main_jump_table[return_mode] : "";
    kx_menu::GetMenuCtrlIF()->SetActiveKey(next, false);
}

int now_selected_charaid_itemmode() {
    const MKEY_CTRL_ENV* env = kx_menu::GetMenuCtrlIF()->GetEnvOrder("k_fld_item_main");
    const int row = env ? env->GetCrdY() : 0;
    // Rows 0 to 3 go through the party order, and everything else becomes 4, meaning no member.
    // Row 4 therefore gives 4, and so does a row whose party order is not an id from 0 to 3.
    const int chara = row >= 0 && row < kPartySlots ? kx_main::SaveData().UserData.GetPartyOrder(row) : 4;
    return chara >= 0 && chara < kPartySlots ? chara : 4;
}

// Passed to SetTalkFunc as the callback for messages that lead back to the main commands. It
// brings back the folder cursor that was hidden for the message.
int _TALKMES_RETKEY_FLDMAIN(CMenuPartsGroupManager* group) {
    if (group) {
        group->SetVisibilityEx(MUID_CURSOR_FOLDER_TAB, true);
        group->SetVisibilityEx(MUID_FRM_ITEMBORAD_ACTIVEWAKU, false);
    }
    if (const MKEY_CTRL_ENV* main = kx_menu::GetMenuCtrlIF()->GetEnvOrder("k_fld_main"); main && main->GetCrdX() == 4)
        fieldcmd_util::UpdateDrawPartyFaceActive(-1);
    return 1;
}

void UpdateDrawFieldMainFolderActiveMarkPman(bool flag, int category, int num, CMenuPartsGroupManager* group) {
    if (!group) return;
    for (int i = 0; i < num; ++i) {
        // The marks have consecutive ids, so category 2 lights MUID_FLD_FOLDER_ACTIVEBAR + 2. The
        // other marks are hidden and their blink reset; with flag false that happens to all num of
        // them.
        const int mark = MUID_FLD_FOLDER_ACTIVEBAR + i;
        if (flag && i == category) {
            group->SetPalletAnime(mark, PALANIME_BLINK_ALPSIN_0_100, 1);
            group->SetAlpha(mark, 1.0f);
            group->SetVisibilityEx(mark, true);
        } else {
            group->SetVisibilityEx(mark, false);
            group->InitPalletAnime(mark);
        }
    }
}

void UpdateDrawFieldMainFolderActiveMark(bool flag, int category, int num) {
    UpdateDrawFieldMainFolderActiveMarkPman(flag, category, num, Parts());
}

// The value waits in State until ReturnToField reads it, so it must be set before the return event
// is driven. Opening the menu resets it to none.
void SetDrawCommandAfterActionMessage(eCMDAFTER_ACTIONMES type) { state().gDrawCommandAfterActionMesType = type; }
void SetDrawCommandAfterActionID(int id) { state().gDrawCommandAfterActionID = static_cast<std::int16_t>(id); }
void SetDrawCommandAfterMesUnitId(int unit) { state().gDrawCommandAfterMesUnitId = static_cast<std::uint16_t>(unit); }
eCMDAFTER_ACTIONMES GetDrawCommandAfterActionMessage() { return state().gDrawCommandAfterActionMesType; }

void SetSpellActionResult(int action_id, int result) {
    state().spell_action_id = action_id;
    state().spell_action_result = static_cast<kx_dat_def::RESERVED_RESULT_E>(result);
}

void RecoverHandItem() {}
void setpos_maincategory_cursor() {}
void UpdateDrawBaseFolderCursor() {}
void UpdateDrawBaseFolderCursorPman() {}
void InitItemPage() {}
void CheckItemPage() {}
void SetItemCtrl() {}
void SetCursorItem() {}
void EntryFieldCommandData() {}
void ReturnMiscMenu() {}
void MonsTeamArrangeDraw_E() {}
int make_tuyosa_action_sts_mes() { return 0; }
int Check_Range_Type() { return 0; }
int CheckTacticsMesInfo() { return 0; }

// Fills the battle slots from the save data so that a field action can run on battle code. It
// drops any action already prepared, so callers set theirs afterwards.
void make_battle_manager() {
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    kx_battle::InitBtlPartyParam(&kx_main::SaveData(), slots);
    CUserData& user = kx_main::SaveData().UserData;
    for (int order = 0; order < kPartySlots; ++order) {
        const int chara = user.GetPartyOrder(order);
        // Party order values outside 0 to 3 have no slot to prepare here and are passed over.
        if (chara < 0 || chara >= kPartySlots) continue;
        if (BTL_CHARA_INFO* info = slots.GetCharaInfoPtrScene(chara)) {
            info->ai_params.playerAIType = PLAYER_AI_TYPE::NULL_;
            info->ai_params.action_id = 0;
        }
    }
    kx_battle::UpdateBtlPartyParam(&kx_main::SaveData(), slots, 0);
}

// Builds the action table and its messages from the slots as they stand, so action, user and
// target must be in place first. The return value says whether there are messages; callers keep it
// in _msg_exists, which decides whether their later steps wait for the player.
bool begin_playdata_make(int mode, int result) {
    kx_battle::monsterAI().beginBattle(FIRST_ATTACK::NG, 0);
    CBtlMessage& mes = kx_battle::BtlMess();
    mes.Initialize(0);
    btl_playdata::InitKXActionTable();
    btl_playdata::ChangeKXActionMode(static_cast<btl_playdata::ACT_PLAY_MODE>(mode), 0);
    btl_playdata::MakeKXActionTable(static_cast<kx_dat_def::RESERVED_RESULT_E>(result));
    const bool messages = mes.ResetOption();
    // The first text is put up here: until one is, the list counts as read, and the steps that wait for the
    // player's tap on it would wait for ever.
    if (messages) {
        mes.StepNext(1);
        mes.Step();
    }
    return messages;
}

// A null message skips the closing, but the field's interface is still restored.
void EVM_MESCLOSE_RESTOREUI(CMessage* message) {
    if (message) message->CloseMesWin();
    RestoreFieldUI();
}

int _EVM_FIELD_CMD_MAIN_DRIVE(MEVENT_DRIVEN_ARG, bool fast) {
    CMenuPartsCtrlIF* const keys = kx_menu::GetMenuCtrlIF();
    if (fast) {
        if (MKEY_CTRL_ENV* env = keys->GetEnv()) env->wpos.x = 0;
        return 0;
    }
    // The return value is 0 whatever the keys do: this event is left when a key state drives
    // another one, not by finishing.
    keys->KeyStep();
    return 0;
}

int _EVM_FIELD_CMD_MAIN_PREDRIVE(MEVENT_DRIVEN_ARG, bool fast) {
    State& s = state();
    // There is no return here, so the starting call already carries out phase 0 and begins the
    // reads.
    if (fast) s.field_cmd_data_phase = 0;
    switch (s.field_cmd_data_phase) {
        case 0:
            // A type left over from an earlier command would otherwise bring up its message when
            // this menu closes.
            s.gDrawCommandAfterActionMesType = CMDAFTER_ACTIONMES_NONE;
            if (kxCScene* scene = Scene()) kx_main::ChangeReadStreamingTiming(*scene, 1);
            file::StartReadBG();
            // Nothing in the commands reads the pack; a missing file only means there is nothing to wait for.
            reads() = {};
            lang_func::LoadFileBG_Lang(DEF_MENUDATA_PAC, reads().pack);
            file::LoadFileBG(kItemIconImage, reads().icons);
            s.field_cmd_data_phase = 1;
            break;
        case 1: {
            // Non-zero means the background reads are still running. The icons must not be turned
            // into textures before they are complete, so the phase is tried again on the next
            // call.
            if (kx_main::kxReadBGSync()) break;
            kx_main::BeginLoadingThread(kLoadingFrames);
            KXCMDENV_INFO& env = kx_menu::GetCmdEnvInfo();
            // A missing or empty icon file skips the texture entry, and the menu opens regardless.
            if (reads().icons && reads().icons.filesize > 0)
                menuutil::TextureMemEntry(reads().icons, reads().icons.filesize, env.getStack(), env.texb_load_no);
            env.InheriteMem();
            if (CMenuPartsGroupManager* parts = Parts()) {
                parts->Enable();
                // Both ends are included, so 189 part ids are made visible.
                for (int id = kFieldPartsFirst; id <= kFieldPartsLast; ++id) parts->SetVisibilityEx(id, true);
            }
            SetMenuDrawing(true);
            if (kxCScene* scene = Scene()) kx_draw::ResetCharaMapColLight(*scene, 0);
            // The first key state is set before the main event is driven in the next phase, so
            // that event has a state to step from its first call.
            kx_menu::GetMenuCtrlIF()->SetActiveKey("k_fld_main", true);
            kx_main::SetCheckReadTimingFlag(true);
            file::BreakReadBG();
            kx_main::EndLoadingThread();
            s.field_cmd_data_phase = 2;
            break;
        }
        case 2: Driver().Drive(MENUEVID_NMLCMD_MAIN, false); break;
        default: break;
    }
    return 0;
}

int _EVM_FIELD_RETURN_MAIN_WAIT(MEVENT_DRIVEN_ARG, bool fast) {
    State& s = state();
    // The starting call only rewinds the counter and informs the phone's interface; the teardown
    // begins with the next call.
    if (fast) {
        s._EVM_FIELD_RETURN_MAIN_WAIT_progress = 0;
        if (const Link<FieldGUIManager> hub = FieldGUIManager::Get()) hub->EVM_FIELD_RETURN_MAIN_WAIT();
        return 0;
    }
    return ReturnToField(s._EVM_FIELD_RETURN_MAIN_WAIT_progress, true);
}

// Differs from the event above in the notice sent to the interface, in its own counter and in not
// waiting after a whistle.
int _EVM_FIELD_RETURN_MAIN_NOUI_WAIT(MEVENT_DRIVEN_ARG, bool fast) {
    State& s = state();
    if (fast) {
        s._EVM_FIELD_RETURN_MAIN_NOUI_WAIT_progress = 0;
        if (const Link<FieldGUIManager> hub = FieldGUIManager::Get()) hub->EVM_FIELD_RETURN_MAIN_NOUI_WAIT();
        return 0;
    }
    return ReturnToField(s._EVM_FIELD_RETURN_MAIN_NOUI_WAIT_progress, false);
}

int _EVM_FIELD_EXIT_FIELDMENU_IGNOREUI_WAIT(MEVENT_DRIVEN_ARG, bool) { return 1; }

int _EVM_FIELD_CMD_MAIN_SENREKI(MEVENT_DRIVEN_ARG, bool fast) {
    State& s = state();
    kxCScene* const scene = Scene();
    if (fast) {
        s.progress_SENREKI = 0;
        if (scene) scene->FadeOut(kSenrekiFadeFrames, 0.0f, 0.0f, 0.0f, true);
        return 0;
    }
    // The screen must be dark before the menu is taken down. Without a scene there is no fade to
    // wait for.
    if (s.progress_SENREKI == 0 && (!scene || scene->FadeCheck(2))) {
        kx_main::BeginLoadingThread(kLoadingFrames);
        // Command memory is released only when the menu was opened as the field command. In other
        // modes it stays, and only the drawing is switched off.
        if (kx_menu::state().menu_info.mode == KX_CMD_FIELD) {
            KXCMDENV_INFO& env = kx_menu::GetCmdEnvInfo();
            env.BackMem(1);
            env.DeleteCmdData();
            if (CMenuPartsGroupManager* parts = Parts()) parts->Disable();
        } else {
            kx_main::GetMainDrawInfo().SetBit(MAIN_DRAW_INFO::MAIN_ALLDRAWOFF, true);
        }
        s.progress_SENREKI = 1;
        kx_main::EndLoadingThread();
    }
    // The event does not finish by itself: once progress is 1 it keeps returning 0 until something
    // else is driven.
    return 0;
}

int _EVM_FIELD_CMD_SHIEF_NOSE(MEVENT_DRIVEN_ARG, bool fast) {
    State& s = state();
    // The starting call falls through to the check below, so the window opens in that same call.
    if (fast) s._prog_SHIEF_NOSE = 0;
    if (s._prog_SHIEF_NOSE == 0) {
        OpenTalkWindow();
        const int left = ScriptFunc::GetTreasureManager().GetTreasureContentsNum(kx_mapjump::GetNowMapName());
        if (CMessage* message = TalkMessage()) {
            // The number is set before the text is made, so that the text can include it. With 3
            // treasures left the message is 9011 with value 3; with none it is 9012.
            message->SetValue(0, left);
            MakeTalkText(message, left < 1 ? 9012 : 9011, false);
        }
        s._prog_SHIEF_NOSE = 1;
        return 0;
    }
    if (!TalkEnded()) return 0;
    CloseTalkWindow();
    return 1;
}

int _EVM_FIELD_CMD_ECHO_FLUTE(MEVENT_DRIVEN_ARG, bool fast) {
    State& s = state();
    kxCScene* const scene = Scene();
    if (fast) {
        s.yamabiko_prog = 0;
        int item = 0;
        // The check on the current map yields both a verdict and, through its reference argument,
        // an item. The verdict is kept because it also selects the closing message: 0 gives 9021,
        // 1 gives 9022.
        s.yamabiko_ret = static_cast<std::int8_t>(field_use_item::IsYamabikoMeCheck(kx_mapjump::GetNowMapNo(), item));
        field_use_item::yamabikohue_init(s.yamabiko_ret);
        field_use_item::use_yamabiko_no_fue(item);
        return 0;
    }
    switch (s.yamabiko_prog) {
        case 0:
            // Playing waits for this fade check, so the flute's loop does not start while the
            // scene is still fading.
            if (!scene || scene->FadeCheck(1)) s.yamabiko_prog = 1;
            break;
        case 1:
            if (!scene || field_use_item::yamabiko_loop(*scene) != 1) break;
            OpenTalkWindow();
            MakeTalkText(TalkMessage(), 9021 + s.yamabiko_ret, false);
            s.yamabiko_prog = 2;
            break;
        case 2:
            if (!TalkEnded()) break;
            CloseTalkWindow();
            return 1;
        default: break;
    }
    return 0;
}

int _EVM_FIELD_CMD_ACTION_AFTER_MES(MEVENT_DRIVEN_ARG, bool fast) {
    State& s = state();
    CBtlMessage& mes = kx_battle::BtlMess();
    if (fast) {
        s._prog_ACTION_AFTER_MES = 0;
        make_battle_manager();
        BTL_CHARA_INFO* const info = kx_battle::btlChrMan().GetCharaInfoPtrScene(s.gDrawCommandAfterMesUnitId);
        const int action = s.gDrawCommandAfterActionID;
        if (info) {
            // Written after make_battle_manager, which sets the action ids to 0, and before
            // begin_playdata_make, which builds the messages.
            info->ai_params.action_id = action;
            btl_chrinfo::set_action_default_info(info->ai_params, kx_menu::getActionData(action));
        }
        const auto type = s.gDrawCommandAfterActionMesType;
        // The type chooses the result handed to the message builder: 0 for the repel and SEISUI
        // types, 1 for the shinobi type.
        if (type == CMDAFTER_ACTIONMES_REPEL || type == CMDAFTER_ACTIONMES_SEISUI) {
            s._msg_exists = begin_playdata_make(1, 0);
        } else if (type == CMDAFTER_ACTIONMES_SHINOBI) {
            s._msg_exists = begin_playdata_make(1, 1);
        }
        // Stays on while the messages are being read; the step that sees them finished turns it
        // off again.
        mes.ApplyEnforcePosition(true);
        return 0;
    }
    if (s._prog_ACTION_AFTER_MES == 0) {
        if (!StepActionMessages()) return 0;
        mes.RoundEnd(true);
        mes.SetDrawFlag(false);
        if (s.gDrawCommandAfterActionID == kShinobiAction) {
            s._prog_ACTION_AFTER_MES = 20;
            _shinobi_bashiri_effect(true);
            MAIN_CTRL_INFO::SetFieldAction(F_ACTCNT_SHINOBI);
        } else if (s.gDrawCommandAfterActionID == kRepelAction) {
            s._prog_ACTION_AFTER_MES = 10;
            _repel_effect(true);
        }
        mes.ApplyEnforcePosition(false);
        return 0;
    }
    // Reached one call after the messages have ended. The field's interface is restored here and
    // not earlier, so it does not appear over the messages.
    if (s._prog_ACTION_AFTER_MES == 10 || s._prog_ACTION_AFTER_MES == 20) {
        RestoreFieldUI();
        return 1;
    }
    return 0;
}

namespace {

// The extract's scene: the leader drinks it, with the item's effect character beside it.
enum ExtractStep : std::int8_t {
    kExtractRead = 0,
    kExtractBuild = 1,
    kExtractPlaying = 2,
    kExtractClear = 3,
    kExtractMessages = 100,
};
constexpr int kExtractEffectChara = 160, kExtractEffectChara2 = 161;
constexpr std::string_view kItemMotion = "アイテム", kStandMotion = "立ち";
// Size of one unit in the command memory's counts, used to convert file sizes in bytes.
constexpr int kUnitBytes = 16;

// Reads a file to the command memory's free rest, and takes what it needs of it; null when it is missing or does
// not fit.
FileBytePtr ReadToCommandMemory(const std::string& path, bool align64) {
    mgCMemory* const stack = kx_menu::GetCmdEnvInfo().getStack();
    if (!stack || path.empty()) return {};
    if (align64) stack->stAlign64();
    // The alignment comes before this check and before the address is taken, so both refer to the
    // aligned position.
    const int bytes = file::GetFileSize(path);
    // The quotient plus one covers a partly filled last unit: 33 bytes need 3 units. An exact
    // multiple gets one spare, so 32 bytes also take 3.
    if (bytes <= 0 || bytes / kUnitBytes + 1 > stack->GetRemain()) return {};
    FileBytePtr at{stack->GetAddress(), path, bytes};
    int size = 0;
    if (!file::LoadFileBG(path, at, size)) return {};
    // The space is claimed only after the read was accepted, so a failed read takes none. The data
    // may still be arriving at this point; callers wait for ReadBGSync before they use it.
    stack->Alloc(size / kUnitBytes + 1);
    return at;
}

// Does at most one step per call and reaches the messages even if a file, the effect character or
// the scene is missing, so an absent asset cannot hold up the event.
void StepExtractScene(State& s) {
    kxCScene* const scene = Scene();
    std::int8_t& step = s._prog_ACTION_AFTER_USEITEM_TOKAGE_EKISU;
    const Ref<CCharacter2> leader = scene ? scene->GetControlChara() : nullptr;
    switch (step) {
        case kExtractRead: {
            file::StartReadBG();
            std::string motion;
            kx_mainchara::GetEventMotionFile(user_param::GetPartyLiveTop(), motion);
            s.extract_files[0] = ReadToCommandMemory(motion, false);
            for (int i = 0; i < 2; ++i) {
                std::string effect;
                field_use_item::_make_itemeffect_path(kExtractItem, i == 1, effect);
                // Entry 0 holds the leader's motion and entries 1 and 2 the two effect files,
                // hence the offset of one.
                s.extract_files[static_cast<std::size_t>(i) + 1] = ReadToCommandMemory(effect, true);
            }
            step = kExtractBuild;
            return;
        }
        case kExtractBuild: {
            // The buffers cannot be used until the background reads are complete.
            if (file::ReadBGSync()) return;
            mgCMemory* const stack = kx_menu::GetCmdEnvInfo().getStack();
            // Aboard the ship nothing is built. The step still advances, and the playing step
            // passes straight through when no effect character exists.
            if (scene && stack && !ship_ctrl2::IsShipCtrl_2()) {
                if (leader && !s.extract_files[0].isNull()) {
                    kx_mainchara::EasyLoadChrFile(*leader, s.extract_files[0], *stack, false);
                    leader->SetMotion(kItemMotion, MTN::NO_LOOP | MTN::NO_INT);
                }
                // The effect appears only if its file was read and the scene accepted it; a
                // negative return means it did not load.
                if (!s.extract_files[1].isNull() &&
                    scene->LoadChara(kExtractEffectChara, s.extract_files[1], std::string(mloop::chara_build_cfgname),
                                     *stack, true) >= 0) {
                    if (const Ref<CCharacter2> effect = scene->GetCharacter(kExtractEffectChara)) {
                        scene->SetType(SCNID::CHARA, kExtractEffectChara, SCN_TYPE::EFFECT);
                        effect->SetMotion(kItemMotion, MTN::NO_LOOP | MTN::NO_INT);
                        // Copies the leader's placement to the effect character so that the two
                        // play together at the same spot.
                        if (leader) kx_mainchara::SyncChara3DData(leader.get(), effect.get());
                    }
                }
            }
            step = kExtractPlaying;
            return;
        }
        case kExtractPlaying: {
            const Ref<CCharacter2> effect = scene ? scene->GetCharacter(kExtractEffectChara) : nullptr;
            // The effect's motion sets the length of the scene. Without that character there is
            // nothing to wait for, and the leader goes back to standing at once.
            if (effect && !effect->CheckMotionEnd()) return;
            if (leader) leader->SetMotion(kStandMotion, MTN::NO_INT);
            step = kExtractClear;
            return;
        }
        case kExtractClear:
            // The leader's extra motion and the effect characters go first, and the references to
            // their files are dropped after that.
            if (leader) kx_mainchara::DeleteExtCharaData(*leader, KX_MOTID_EVENT_GENERAL);
            if (scene) {
                scene->DeleteChara(kExtractEffectChara);
                scene->DeleteChara(kExtractEffectChara2);
            }
            s.extract_files = {};
            step = kExtractMessages;
            return;
        default: step = kExtractMessages; return;
    }
}

}  // namespace

int _EVM_FIELD_CMD_ACTION_AFTER_USEITEM_TOKAGE_EKISU(MEVENT_DRIVEN_ARG, bool fast) {
    State& s = state();
    if (fast) {
        s._prog_ACTION_AFTER_USEITEM_TOKAGE_EKISU = 0;
        make_battle_manager();
        const int action = itemdata::GetActionNormalID(kExtractItem);
        const ACTION_DATA* data = kx_menu::getActionData(action);
        BTL_CHARA_INFO* const info = kx_battle::btlChrMan().GetCharaInfoPtrScene(s.usecmd_item_info.who);
        // Without the action or the user's slot the event ends here, before any message is built,
        // any story value is changed or the item is taken.
        if (!data || !info) return 1;
        info->ai_params.action_id = action;
        btl_chrinfo::set_action_default_info(info->ai_params, data);
        info->sts_param.use_item_no = kExtractItem;
        info->sts_param.use_item_who = s.usecmd_item_info.who_exe;
        info->sts_param.use_item_pos = s.usecmd_item_info.list_no;
        s._msg_exists = begin_playdata_make(1, 0);
        s._prog_ACTION_AFTER_USEITEM_TOKAGE_EKISU = kExtractRead;
        return 0;
    }
    if (s._prog_ACTION_AFTER_USEITEM_TOKAGE_EKISU != kExtractMessages) {
        StepExtractScene(s);
        return 0;
    }
    // The messages are already prepared by the starting call but wait until the scene has reached
    // kExtractMessages.
    if (!StepActionMessages()) return 0;
    CBtlMessage& mes = kx_battle::BtlMess();
    mes.RoundEnd(true);
    mes.SetDrawFlag(false);
    CKxSaveData& save = kx_main::SaveData();
    // The story values and the removal of one extract happen together, after the last message is
    // confirmed. An event that ends early in its starting call leaves both untouched.
    save.Scenario.SetChapter(10, 9);
    CFlagShop::SetFlagSet(10, 9);
    save.Scenario.SetMapCounter(98, 9);
    save.UserData.DeleteItem(kExtractItem, 1);
    RestoreFieldUI();
    return 1;
}

int _EVM_FIELD_CMD_ALCHEMISTS_CAULDRON(MEVENT_DRIVEN_ARG, bool fast) {
    State& s = state();
    kxCScene* const scene = Scene();
    if (fast) {
        s._phase_ALCHEMISTS_CAULDRON = 0;
        if (scene) scene->FadeOut(kPotFadeFrames, 0.0f, 0.0f, 0.0f, true);
        return 0;
    }
    // Used for both directions of the fade, and taken as done when there is no scene.
    const bool faded = !scene || scene->FadeCheck(2);
    switch (s._phase_ALCHEMISTS_CAULDRON) {
        case 0:
            if (!faded) break;
            HandOverScreen();
            kx_menu::RenkinGamaInit(*kx_menu::GetCmdEnvInfo().getStack(), kx_menu::GetCmdEnvInfo().ext_cmd_texno, 0,
                                    true);
            // Ends the loading that HandOverScreen began, once the pot's screen has been
            // initialised.
            kx_main::EndLoadingThread();
            s._phase_ALCHEMISTS_CAULDRON = 1;
            break;
        case 1:
            // Zero means the pot is still in use. Any other value brings the menu back behind a
            // new fade.
            if (kx_menu::RenkinKamaStep(0, 0) == 0) break;
            kx_main::BeginLoadingThread(kLoadingFrames);
            ComeBackFromScreen();
            if (scene) scene->FadeIn(kPotFadeFrames);
            kx_main::EndLoadingThread();
            s._phase_ALCHEMISTS_CAULDRON = 2;
            break;
        case 2:
            // The main commands are driven only after the fade check passes, so they take no keys
            // during the fade.
            if (faded) Driver().Drive(MENUEVID_NMLCMD_MAIN, false);
            break;
        default: break;
    }
    return 0;
}

// Phase 0 darkens the screen and releases the menu, phase 1 idles while the team screens run, and
// phase 2 rebuilds the menu. Unlike the pot, this event has no step of its own for the other
// screen and relies on the phase being changed from outside.
int _EVM_FIELD_CMD_MONSTEAM_HENSEI(MEVENT_DRIVEN_ARG, bool fast) {
    State& s = state();
    kxCScene* const scene = Scene();
    if (fast) {
        s._phase_MONSTEAM_HENSEI = 0;
        if (scene) scene->FadeOut(kPotFadeFrames, 0.0f, 0.0f, 0.0f, true);
        return 0;
    }
    const bool faded = !scene || scene->FadeCheck(2);
    if (s._phase_MONSTEAM_HENSEI == 0 && faded) {
        HandOverScreen();
        if (scene) scene->FadeIn(kPotFadeFrames);
        kx_main::EndLoadingThread();
        s._phase_MONSTEAM_HENSEI = 1;
    } else if (s._phase_MONSTEAM_HENSEI == 2 && faded) {
        // The team screens raise the phase to 2 when they hand the menu back.
        kx_main::BeginLoadingThread(kReturnLoadingFrames);
        if (scene) scene->FadeIn(kPotFadeFrames);
        ComeBackFromScreen();
        kx_main::EndLoadingThread();
        Driver().Drive(MENUEVID_NMLCMD_MAIN, false);
    }
    return 0;
}

}  // namespace kx::normal_cmd
