/*
 * Prepares the windows and numbers for handing out skill points to one member, all held in a
 * single BP_CTRL_INFO. KXMenuPPCtrlInit picks or creates five message windows, lays them out
 * hidden and loads the member's skill values and limits. In the field menu it then starts the
 * screen at once; elsewhere start_skill_pp has to be called to show it. KXMenuPPCtrlKey reports
 * when the surrounding flow has ended, and DestroyTest resets the shared record.
 */
#include "menu/legacy/skill_ctrl.hpp"

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/present/btl_mess.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_tool.hpp"
#include "menu/legacy/kx_command_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_mes.hpp"
#include "save/player_grow.hpp"
#include "text/legacy/kx_mes_window.hpp"

namespace kx::skill_ctrl {
namespace {

constexpr int kYesNoText = 90;
constexpr int kListRows = 7;
constexpr int kLineGap = 8;
// The clip slots of the menu window manager that the five windows of the field menu take.
constexpr std::array<int, 5> kClipSlots = {3, 4, 6, 5, 11};

// The level that sets the limits: the level-up record's when it is the member's, else the member's own.
int LimitLevel(int unit_id) {
    // The argument may hold the record itself or a pointer to it. The pointer form of any_cast
    // gives null on a type mismatch instead of throwing, so both can be tried in turn.
    const std::any& first = kx_menu::GetCmdArgInfo().p_value[0];
    if (const auto* record = std::any_cast<LVUP_INFO>(&first); record && record->unit_id == unit_id)
        return record->level;
    if (const auto* record = std::any_cast<LVUP_INFO*>(&first); record && *record && (*record)->unit_id == unit_id)
        return (*record)->level;
    return kx_main::SaveData().UserData.GetLevel(unit_id);
}

void SetUpWindows(BP_CTRL_INFO& info, bool field_mode) {
    if (field_mode) {
        // Asks for a child stack before the windows are created; the result is not checked, as a
        // child may already be active.
        kx_menu::GetCmdEnvInfo().InheriteMem();
        std::array<Ref<CKXMes>, 5> windows;
        for (Ref<CKXMes>& mes : windows) {
            mes = menu_mes::CreateKXMes(kx_menu::state().cmd_message_data.table);
            mes->SetDrawFlag(true);
            mes->ResetMesParam();
            mes->MakeMesWin(-1);
        }
        info.mes_ctrl = windows[0];
        info.mes_info = windows[1];
        info.mes_info2 = windows[2];
        info.mes_yesno = windows[3];
        info.mes_warning = windows[4];
        // Slots follow the array order, not rising numbers: mes_info2 takes slot 6 and mes_yesno
        // slot 5.
        for (int i = 0; i < engine::Count(windows); ++i)
            kx_menu::state().menuwin_man.AssignClipKXMes(kClipSlots[i], windows[i].get());
    } else {
        // Outside the field menu the command manager's own windows are reused, so KxCommand must
        // exist by then.
        const Ref<CKXCommandManager>& m = kx_menu::state().KxCommand;
        info.mes_ctrl = Ref<CKXMes>(m, m->ListMes2);
        info.mes_info = Ref<CKXMes>(m, m->ListMes3);
        info.mes_info2 = Ref<CKXMes>(m, m->ListMes5);
        info.mes_yesno = Ref<CKXMes>(m, m->ListMes4);
        info.mes_warning = Ref<CKXMes>(m, m->ListMesSub);
    }
}

}  // namespace

BP_CTRL_INFO& bp_ctrl_info() { return engine::Immortal<BP_CTRL_INFO>(); }

void KXMenuPPCtrlInit(int unit_id, int /*ctrl_point*/) {
    // A negative member leaves the record and its windows as they were.
    if (unit_id < 0) return;
    BP_CTRL_INFO& info = bp_ctrl_info();
    info.unit_id = unit_id;
    const bool field_mode = kx_main::MainLoopMode() == LM::LM_MENU;
    SetUpWindows(info, field_mode);

    CKXMes& list = *info.mes_ctrl;
    list.ResetMesParam();
    list.SetKxWindowStyle(menu_mes::KX_WINTYPE::SPHURIWAKE_LINE);
    list.KanjiSpaceOff();
    list.SetGyouSpace(0, kLineGap);
    list.SetGyouSpace(5, kLineGap);
    menu_mes::MakeMesWinIfPresent(list, menu_mes::MMSG_SKILLLIST_NO(unit_id));
    // The height follows the font: seven rows of 24 would give 7 * 24 + 32 = 200.
    list.KXSetWinRect(20, 26, 268, kListRows * list.mFontH + 32);
    list.SetAbsWinXY(78, 38);
    list.SetDrawFlag(false);
    list.SetCursorOffset(-26, 0);

    info.mes_info2->ResetMesParam();
    info.mes_info2->SetDrawFlag(false);
    CKXMes& yesno = *info.mes_yesno;
    yesno.ResetMesParam();
    yesno.SetAbsWinXY(408, 262);
    menu_mes::MakeMesWinIfPresent(yesno, kYesNoText);
    yesno.AdjustWinRect(menu_mes::KXMES_ADJUST::CURSOR);
    yesno.SetDrawFlag(false);
    info.mes_warning->ResetMesParam();
    info.mes_warning->SetDrawFlag(false);

    info.field_mode = field_mode;
    // Without a character id the base values and limits are not written and keep what they held
    // before.
    if (kx_main::SaveData().UserData.GetUnitParamCharaID(unit_id)) {
        const int level = LimitLevel(unit_id);
        for (int line = 0; line < kSkillLineCount; ++line) {
            info.base_vol[line] = kx_main::SaveData().UserData.GetSkillParam(unit_id, line);
            // The same limit goes to each skill line, since it depends on the level alone.
            info.skill_limmit[line] = SkillLimit(level);
        }
    }
    info.init_add_point();
    info.info_mesmake = false;
    // Starting comes last because it shows windows that the layout above has hidden, and
    // make_info_mes follows the reset of the added points.
    if (field_mode) {
        start_skill_pp();
        info.make_info_mes(true);
    }
}

void start_skill_pp() {
    BP_CTRL_INFO& info = bp_ctrl_info();
    kx_battle::BtlMess().OkuriCursorSwitch(false);
    // The window checks let this run on an empty record, as after DestroyTest.
    if (info.mes_ctrl) {
        info.mes_ctrl->SetDrawFlag(true);
        info.mes_ctrl->SetSelectCursor(1);
    }
    if (info.mes_info2) info.mes_info2->SetDrawFlag(true);
}

// Reads no keys. It returns 1 once the battle's level-up flow or the field tool's menu event
// reports its end, and 0 until then.
int KXMenuPPCtrlKey(int /*skey*/, int /*pkey*/) {
    if (const BattleGUIMain* battle = BattleGUIMain::Instance(); battle && battle->IsLevelUpFlowEnd()) return 1;
    if (FieldGUIManager::Get()) {
        if (const FieldTool* tool = FieldTool::Get(); tool && tool->IsEndMenuEventDrivenBegin()) return 1;
    }
    return 0;
}

// Assigning an empty record also lets go of the five window references.
void DestroyTest() { bp_ctrl_info() = {}; }

}  // namespace kx::skill_ctrl
