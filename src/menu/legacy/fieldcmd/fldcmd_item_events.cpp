/*
 * Drives the item effects that leave the item list for a message or a screen of their own: the
 * echo, a memo, the world map and the skill seed. A handler called with fast set prepares its
 * screen, and later calls without it poll until the screen is done and then return to the item
 * selection. The map and the seed keep a phase number in the shared State, whose last value stops
 * the closing steps from running twice. The tools screen may be absent, so it is tested before
 * each use.
 */
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/present/btl_message.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/map/map.hpp"
#include "field/map/world/field_ship.hpp"
#include "mapscreen/gui_map.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "menu/field/field_tool.hpp"
#include "menu/field/strategy_skill_divide_up.hpp"
#include "menu/legacy/field_use_item.hpp"
#include "menu/legacy/fieldcmd/fldcmd_item_state.hpp"
#include "menu/legacy/fieldcmd/normal_cmd_state.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_mes_defs.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "menu/legacy/menuutil.hpp"
#include "menu/legacy/skill_ctrl.hpp"
#include "save/kx_save_data.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx::fldcmd_item {
namespace {

// Item number of the first memo. The memo index is the distance from it, so item 371 opens memo 2.
constexpr int kFirstMemo = 369;
constexpr int kSeedMessage = 1124;
constexpr int kShipLandingFlag = 43;
constexpr std::string_view kShipLanding = "ship_land_m07e01";

kxCScene* Scene() { return kx_menu::GetCmdEnvInfo().GetScene(); }
// Dereferences the driver unchecked, so it may be used only while the menu driver exists.
CMenuEventDriven& Driver() { return *kx_menu::GetMenuDriver(); }

// Back from a screen of its own to the item selection, from the next step on.
void BackToItems() {
    Driver().Drive(MENUEVID_NMLCMD_MAIN, false);
    kx_menu::GetMenuCtrlIF()->SetActiveKey("k_fld_itemsel", false);
}

void ShowCursor() {
    if (CMenuPartsGroupManager* parts = menu_base::GetMenuPartsMan())
        parts->SetVisibilityEx(MUID_CURSOR_FOLDER_TAB, true);
}

// Closing the chart while sailing by the landing place on the eastern sea takes the party ashore.
bool LandsTheShip() {
    // Needs the second ship control, the landing flag in the save data and a current map, tested
    // in that order before the map's event points are searched by name. The point must exist and
    // its on_flg must still be unset.
    kxCScene* const scene = Scene();
    if (!scene || !ship_ctrl2::IsShipCtrl_2() || !kx_main::SaveData().GetBitFlag(kShipLandingFlag)) return false;
    const Ref<CMap> map = scene->GetLightingMap();
    if (!map) return false;
    const Ref<CFuncPoint> landing =
        field_sub::search_function_samename(map->FuncPointMngr, FP_TYPE::EVENT, kShipLanding);
    return landing && !landing->on_flg;
}

}  // namespace

// Has nothing to prepare on the fast call. It then waits for the message to end, notes the echo as
// the action to follow and hands over to the recover event.
int _EVM_FIELD_CMD_YAMABIKO_HUE(MEVENT_DRIVEN_ARG, bool fast) {
    if (fast) return 0;
    if (kx_menu::CheckFieldAnaState(false, 0) != static_cast<int>(menu_mes::MES_CHKSTATE::END)) return 0;
    normal_cmd::SetDrawCommandAfterActionMessage(normal_cmd::CMDAFTER_ACTIONMES_ECHO_FLUTE);
    Driver().Drive(MENUEVID_NMLCMD_RECOVER_NOUI_WAIT, true);
    return 0;
}

int _EVM_FIELD_CMD_VARRO_MEMO(MEVENT_DRIVEN_ARG, bool fast) {
    if (fast) {
        field_use_item::InitVarroMemo(GetItemCmdActionItemNo() - kFirstMemo);
        return 0;
    }
    // Zero means that the memo is still open.
    if (field_use_item::VarroMemoLoop() != 0) {
        // The tools screen waits for this word, also when the memo's screen never came up.
        if (FieldTool* tool = FieldTool::Get()) tool->SetEndMenuEventDrivenEnd();
        BackToItems();
    }
    return 0;
}

// Phase 0 opens the map, 1 waits for it to close and 2 is idle. The fast call does not return
// after its setup, so the map opens within that same call.
int _EVM_FIELD_CMD_WORLD_MAP(MEVENT_DRIVEN_ARG, bool fast) {
    State& s = state();
    if (fast) {
        // Mode and entrance are set before InitGuidMap runs, so the map opens as a world map
        // entered from an item.
        GUIMap::gMapMode = GUIMapMode::World;
        GUIMap::gMapEntrance = GUIMapEntrance::Item;
        s._phase_WORLD_MAP = 0;
    }
    kxCScene* const scene = Scene();
    KXCMDENV_INFO& env = kx_menu::GetCmdEnvInfo();
    if (s._phase_WORLD_MAP == 0) {
        if (scene)
            guidmap::InitGuidMap(*scene, env.getStack(), env.ext_cmd_texno, 0,
                                 static_cast<GUID_SUBI>(s.drive_world_map_info));
        // Moves on even without a scene, in which case no map was opened by this handler.
        s._phase_WORLD_MAP = 1;
    } else if (s._phase_WORLD_MAP == 1 && guidmap::GuidMapKey(0)) {
        if (FieldTool* tool = FieldTool::Get()) tool->SetEndMenuEventDrivenEnd();
        kx_main::GetMainDrawInfo().SetBit(MAIN_DRAW_INFO::MAIN_ALLDRAWOFF, true);
        if (scene) kx_menu::MenuDefaultMotion(*scene);
        menuutil::KxSetMenuKeyCtrlEnv(0);
        BackToItems();
        if (CMenuPartsGroupManager* parts = menu_base::GetMenuPartsMan()) parts->Enable();
        ShowCursor();
        // Comes after BackToItems, so the recover event is driven on top of the return to the main
        // command.
        if (LandsTheShip()) Driver().Drive(MENUEVID_NMLCMD_RECOVER_WAIT, false);
        s._phase_WORLD_MAP = 2;
    }
    return 0;
}

// The fast call finds the target and prepares the level-up data. The later calls wait for the
// skill screen, show the seed message, and then wait until the points have been handed out.
int _EVM_FIELD_CMD_SKILL_SEED(MEVENT_DRIVEN_ARG, bool fast) {
    State& s = state();
    if (fast) {
        btl_playdata::InitLvUpInfo();
        // The seed's target: the party position that the first member who used an item aimed at.
        int target = -1;
        // Stops at the first member with an item in use and a valid target. If unit 1 aimed at
        // position 2, the target is whoever stands at party position 2. It stays -1 when nobody
        // qualifies.
        for (int unit = 0; unit < kBag && target < 0; ++unit) {
            const BTL_CHARA_INFO* info = kx_battle::btlChrMan().GetCharaInfoPtrScene(unit);
            if (info && info->sts_param.use_item_no > 0)
                target = kx_main::SaveData().UserData.GetPartyOrder(info->ai_params.act_target_group_list_id[0]);
        }
        kx_menu::state().menuwin_man.Initialize();
        KX_CMDARG& arg = kx_menu::GetCmdArgInfo();
        CBtlMessage& mes = kx_battle::BtlMess();
        // There may be no level-up record, and then the command argument and the message list are
        // left as they are.
        if (LVUP_INFO* record = btl_playdata::PopLvUpInfo()) {
            arg.p_value[0] = record;
            if (mes.GetMesListNow()) mes.GetMesListNow()->p_lvup = record;
        }
        // The phone's skill point screen hands out the points; the legacy control only learns whose they are.
        skill_ctrl::KXMenuPPCtrlInit(target, 0);
        mes.RoundEnd(true);
        s._phase_SKILL_SEED = 0;
        return 0;
    }
    FieldTool* const tool = FieldTool::Get();
    switch (s._phase_SKILL_SEED) {
        case 0:
            // Holds the message back only while a skill screen exists and is not ready; with no
            // such screen the phase goes on at once.
            if (const auto skill = StrategySkillDivideUp::Get(); skill && !skill->IsStatusReadyToUse()) break;
            MessageWindowUtility::Open(kSeedMessage, MessageWindowUtility::Style::MessageClick,
                                       MessageWindowUtility::Position::Upper, false, true);
            if (tool) {
                tool->SetStartMenuEventDrivenEnd();
                tool->DownScreenBrightness();
            }
            s._phase_SKILL_SEED = 1;
            break;
        case 1:
            // Only a click on the window counts as an answer; other results keep waiting.
            if (MessageWindowUtility::GetInputResult() != MessageWindowUtility::InputResult::Window) break;
            if (tool) tool->ToUseSkillSeedSecondHalf();
            s._phase_SKILL_SEED = 2;
            break;
        case 2:
            // Zero means that the point control is still running.
            if (skill_ctrl::KXMenuPPCtrlKey(0, 0) == 0) break;
            BackToItems();
            ShowCursor();
            if (tool) tool->SetEndMenuEventDrivenEnd();
            // Phase 3 falls to the default branch, so further calls do nothing until a new fast
            // call sets the phase back to 0.
            s._phase_SKILL_SEED = 3;
            break;
        default: break;
    }
    return 0;
}

}  // namespace kx::fldcmd_item
