#pragma once

#include "app/input/kx_cmdarg.hpp"
#include "app/input/pad_def.hpp"
#include "engine/core/routine.hpp"
#include "menu/legacy/id_message_table.hpp"
#include "menu/legacy/window_manager.hpp"

namespace kx {

class CKXCommandManager;
class kxCScene;
class mgCMemory;

/// Where the commands work.
struct KXCMDENV_INFO {
    // Texture blocks: the menu's own images, those of the open mode, and extra ones.
    std::int16_t texb_sys_no = 0, texb_load_no = 0, ext_cmd_texno = 0;
    kxCScene* m_scene = nullptr;  // the main scene, which lives as long as the process
};

/// What one key step of the command menu reports. Any value but the first and the last means the menu has ended.
enum KX_CMDLOOP : int {
    KX_CMDLOOP_CONTINUE = 0,
    KX_CMDLOOP_END = 1,
    KX_CMDLOOP_TURN_END = 2,
    KX_CMDLOOP_TURN_END_EVENT = 3,
    KX_CMDLOOP_ALLEND = 10,
    KX_CMDLOOP_DEBUG_CMDEND = 100,
    KX_CMDLOOP_DEBUG_NEXTLOOP = 1000,  // leave the field game
};

struct MENU_FUNC_INFO {
    KX_CMD mode = KX_CMD_FIELD;  // KX_CMD_OFF while no menu is open
    int cam_ctrl_flag = 0;
};

/// The console-style command menu that runs behind the touch screens, and the texts that all menus share.
namespace kx_menu {

// Where kinds of text begin in the command texts.
inline constexpr int PMENU_STR_ID_ITEMTYPE = 50, PMENU_STR_ID_ITEMTYPE_SING = 60;
inline constexpr int PMENU_STR_ID_ITEMEFFCT = 70, PMENU_STR_ID_ITEMEFFCT2 = 80;
inline constexpr int PMENU_STR_ID_EQUIP_ENABLE = 100;
inline constexpr int PMENU_STR_ID_ABC = 10000;

// Sets of buttons that mean the same.
inline constexpr int KXCMD_TRG_OK = 564, KXCMD_TRG_OK2 = 48, KXCMD_TRG_START = 2048;
inline constexpr int KXCMD_TRG_CANCEL = 321, KXCMD_TRG_CANCEL_ALL = 128, KXCMD_TRG_CANCELSHOP = 449;
// Keys as the key states see them.
inline constexpr int KXCMD_CTRL_UP = 1, KXCMD_CTRL_DOWN = 2, KXCMD_CTRL_LEFT = 4, KXCMD_CTRL_RIGHT = 8;
inline constexpr int KXCMD_CTRL_L1 = 16, KXCMD_CTRL_R1 = 32, KXCMD_CTRL_L2 = 64, KXCMD_CTRL_R2 = 128;
inline constexpr int KXCMD_BTN_OK = 1, KXCMD_BTN_CANCEL = 2, KXCMD_BTN_CANCEL_ALL = 4;
inline constexpr int MENU_SELCHNG_SELECT = 1, MENU_SELCHNG_PAGE = 2;

struct State {
    KX_CMDARG KXCmdArg;
    MENU_FUNC_INFO menu_info;
    KXCMDENV_INFO cmdenv_info;
    engine::Ref<CKXCommandManager> KxCommand;
    CWindowManager menuwin_man;  // for the windows of shops, inns and the like
    /// The common, the church and the shop messages.
    MES_TEXT_INFO cmd_message_data, mc_talk_message_data, cmd_shoptalk_message_data;
    engine::Ref<MES_STRING_X_TABLE> p_field_command_txtdata;
};

inline State& state() { return engine::Immortal<State>(); }
inline KX_CMDARG& GetCmdArgInfo() { return state().KXCmdArg; }
inline KXCMDENV_INFO& GetCmdEnvInfo() { return state().cmdenv_info; }

void StaticInit();
/// Prepares the menus for a loop, which lends them `tex_num` texture blocks. Installs the common messages.
void KXCommandLoad(mgCMemory* stack, int texture_block, int tex_num, int msgblock);
/// The share of that load which serves the commands themselves: the menu lights, the lists of destinations, spells and
/// goods to sell, the parts manager, the key controller and the event driver.
void InitCommandEngine(mgCMemory* stack);
/// Reads the menu pack and sets the windows up. A missing pack or member leaves what was loaded before.
/// `callDirect` is for a caller that has not run `KXCommandLoad`.
void LoadMenuBasicData(bool callDirect, int texture_block, int msgblock);

/// Group 0 allows party talk while `on`; groups 1 and 2 keep `on` in the save data's bit flags 30 and 31.
void KxCommandCtrlEnable(int group, bool on);

/// A party position 0 to 3 becomes its index in the current party line, or -1 when that member is not in it; any
/// other number comes back as it is.
int ConvertPartyNoSceneToLocal(int sceneno);

/// The menu that is open forbids turning the camera.
bool IsMenuCameraRotProhibit();
/// The menu that is open turns the camera its own way.
bool IsMenuCameraRotSp();

MaybeText GetCommandString(int id);
MaybeText GetFieldCommandString(int id);
inline MaybeText GetBtlCmdString(int id) { return GetCommandString(id); }

/// Whether a requested menu may open now.
bool IsEnableCmdOpen();
engine::Routine KXCommandInit(KX_CMD mode);
/// One key step of the open menu: a KX_CMDLOOP value.
int KXCommandKey();
void KXCommandDraw();
void KXCommandExit();
bool IsCheckPartyTalkEnable();
/// The party's motion while the menu is open.
void MenuDefaultMotion(kxCScene& scene);

}  // namespace kx_menu
}  // namespace kx
