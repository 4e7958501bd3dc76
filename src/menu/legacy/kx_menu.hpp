#pragma once

#include "app/input/kx_cmdarg.hpp"
#include "app/input/pad_def.hpp"
#include "app/scene/scene_music.hpp"
#include "engine/core/routine.hpp"
#include "menu/legacy/id_message_table.hpp"
#include "menu/legacy/magic_list_info.hpp"
#include "menu/legacy/menu_event_driven.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"
#include "menu/legacy/parts/menu_memory.hpp"
#include "menu/legacy/window_manager.hpp"
#include "port/mg_light.hpp"
#include "port/mg_memory.hpp"

namespace kx {

class CCameraControl;
class CKXCommandManager;
class CKXMes;
class kxCScene;
struct ACTION_DATA;

/// Where the commands work: the scene, the memory they allocate from and the texture blocks they are lent.
struct KXCMDENV_INFO : CppClass {
    enum MENV_GETADR : int { MENV_GETADR_TOP = 0, MENV_GETADR_BTM = 1, MENV_GETADR_NOW = 2 };
    static constexpr int MN_EXTIMG_NUM = 6;

    kxCScene* GetScene() const { return m_scene; }
    /// The menu memory over `size` units at `adr`, or over a buffer of its own for a null `adr`; it becomes the
    /// memory that commands allocate from.
    void SetBuffer(BytePtr adr, int size);
    void ResetBuffer();
    /// No child memory is ever made here, so this is false and changes nothing.
    bool InheriteMem();
    /// Keeps the active memory: true.
    bool BackMem(int back);
    void StkClear();
    mgCMemory* getStack() { return pActiveStk ? pActiveStk : &read_stack; }
    BytePtr StkAlloc(int size);
    BytePtr StkAlloc64(int size);
    void StkAlign64();
    /// A cursor into the active memory. The offset is taken in units and each count is then added as bytes, which
    /// the field command data relies on: NOW with 40 moves 2 bytes. TOP gives a null cursor.
    BytePtr StkGetAddress(int mode, int ofs_byte);
    /// Copies up to 8 "img" entries of the pack into the active memory.
    void EntryCmdData(const FileBytePtr& dat);
    void DeleteCmdData();

    CMenuMemory read_stack;
    /// A child of the menu memory that commands allocate from, or null for the menu memory itself. (There never is a
    /// child; null keeps a copy of the record from pointing into the one it was copied from.)
    mgCMemory* pActiveStk = nullptr;
    std::int16_t texb_no = 0, texb_num = 0;
    // Texture blocks: the menu's own images, those of the open mode, and extra ones.
    std::int16_t texb_sys_no = 0, texb_load_no = 0, ext_cmd_texno = 0;
    kxCScene* m_scene = nullptr;  // the main scene, which lives as long as the process
};

/// A list of windows handed to a facility as it starts, read up to the first empty one.
struct KX_FUNCINIT_ARG {
    std::array<CKXMes*, 8> mes{};
};

/// The menu's own light set.
struct KX_MENURENDER_INFO {
    engine::Ref<mgLightInfo> lightinfo = engine::MakeRef<mgLightInfo>();
};

struct CMD_EVENT_INFO {
    /// The player has chosen all the round's battle commands.
    bool btlcmd_select = false;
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
    int cam_ctrl_flag = 0;       // the active camera's rotation-cancel flags when the mode opened
};

/// The key function of a menu mode: (select key, push key), always called with 0 and 0; a KX_CMDLOOP value.
using KXCMDKEY = int (*)(int skey, int pkey);

/// The command groups that event scripts switch on and off.
enum KXCMD_TYPE : int { KXCMD_TYPE_PARTYTALK = 0, KXCMD_TYPE_RENKIN = 1, KXCMD_TYPE_SENREKI = 2 };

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
    CMD_EVENT_INFO CmdEventInfo;
    KX_CMDARG KXCmdArg;
    MENU_FUNC_INFO menu_info;
    engine::Ref<KX_MENURENDER_INFO> kx_menu_render_info, kx_menu_old_info;
    /// The common, the church and the shop messages.
    MES_TEXT_INFO cmd_message_data, mc_talk_message_data, cmd_shoptalk_message_data;
    KXCMDENV_INFO cmdenv_info;
    engine::Ref<CKXCommandManager> KxCommand;
    CWindowManager menuwin_man;  // for the windows of shops, inns and the like
    BGM_STATUS save_bgm_state;   // the music that the echo flute silences
    TouchCMenuPartsCtrlIF MenuCtrlIF;
    CMenuEventDriven MenuDriver;
    engine::Ref<MES_STRING_X_TABLE> p_field_command_txtdata;
    engine::Ref<MAGIC_LIST_INFO> magic_list_info;
    engine::Ref<mgLightInfo> menu_back_light;
    bool _ret_renkin_value = false;
    mgCMemory renkin_stack;  // the pot takes over the free rest of the stack it is started with
    FileBytePtr change_control_charaPtr;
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
/// The menu pack's message tables: the menus' words, the chapel's talk and the shops' talk.
inline constexpr std::string_view kMenuTexts = "allmenu9.mes", kChapelTalk = "mc_talk.mes", kShopTalk = "shopmes1.mes";
/// Takes that member of the menu pack and reads its table. One that does not read is reported under its path and
/// leaves the table null, so that its windows show nothing and the menus go on; a missing member leaves `info` as it
/// was.
void TakeMessages(const FileBytePtr& pack, std::string_view name, MES_TEXT_INFO& info);
/// Reads the menu pack and sets the windows up. A missing pack or member leaves what was loaded before.
/// `callDirect` is for a caller that has not run `KXCommandLoad`.
void LoadMenuBasicData(bool callDirect, int texture_block, int msgblock);

/// Group 0 allows party talk while `on`; groups 1 and 2 keep `on` in the save data's bit flags 30 and 31.
void KxCommandCtrlEnable(int group, bool on);

/// A party position 0 to 3 becomes its index in the current party line, or -1 when that member is not in it; any
/// other number comes back as it is.
int ConvertPartyNoSceneToLocal(int sceneno);

/// The key function of each menu mode; none for a mode without one.
std::span<const KXCMDKEY, KX_CMD_NUM> kxkeytbl();

/// Whether a requested menu may open now: no field block, villager or placed monster is loading.
bool IsEnableCmdOpen();
/// Opens a mode, a step each frame until it ends. A mode outside the table only gets the common set-up.
engine::Routine KXCommandInit(KX_CMD mode);
/// One key step of the open menu: 1 at once while the event command-off flag is set, else the mode's KX_CMDLOOP
/// value. A mode without a key function ends at its first step.
int KXCommandKey();
void KXCommandDraw();
void KXCommandExit();
/// More than one member is present and party talk is allowed.
bool IsCheckPartyTalkEnable();

// Exchanging the controlled character after the party order changed.
bool IsNeedLoad_change_control_chara(kxCScene* scene);
void Load_change_control_chara(kxCScene& scene);
bool IsLoading_change_control_chara();
/// Refuses on the ship and under Barrow's control; the `_build` form does not check those, and exchanges also
/// without a pack of extra motions.
void change_control_chara(kxCScene* scene, const FileBytePtr& ext_read_buff);
void change_control_chara_build(kxCScene* scene, const FileBytePtr& ext_read_buff);
/// The controlled character, and the ride creature, stand, except in the bird's-eye view.
void MenuDefaultMotion(kxCScene& scene);

/// The menu that is open forbids turning the camera.
bool IsMenuCameraRotProhibit();
/// The menu that is open turns the camera its own way: a person serves the party.
bool IsMenuCameraRotSp();
bool IsMenuCompasDraw();

/// Group 0 allows party talk while `on`; groups 1 and 2 keep `on` in the save data's bit flags 30 and 31.
void KxCommandCtrlEnable(int group, bool on);
/// Party talk allowed, or for groups 1 and 2 their bit flag; false for others or without save data.
bool CheckKxCommandEnable(int type);

/// A party position 0 to 3 becomes its index in the current party line, or -1 when that member is not in it; any
/// other number comes back as it is.
int ConvertPartyNoSceneToLocal(int sceneno);

inline std::u16string GetEasyString(int /*mes_no*/) { return {}; }
MaybeText GetCommandString(int id);
MaybeText GetFieldCommandString(int id);
inline MaybeText GetBtlCmdString(int id) { return GetCommandString(id); }

/// The state of the analysis window's message (menu_mes::MES_CHKSTATE).
int CheckFieldAnaState(bool key_comp, int syssnd);
/// Places the analysis window by the command and list windows (type 0 or 1) and shows the message in it, or adds it.
void display_analyzemes(int mes_no, int type, bool add);

void DisablePartyTalkInit();
/// The key function of the party-talk-refused mode.
int DisablePartyTalkLoop(int skey, int pkey);

const ACTION_DATA* getActionData(int action_id);
inline const void* GetMenuUsedTexture() { return nullptr; }

void InitKX_MENURENDER_INFO();
void Default_KX_MENURENDER_INFO();
void GetOldRenderInfoMenu();
void ResetRenderInfoMenu();
void PresetKXRenderInfo();
void ResetKXRenderInfo();
void SetMenuViewEnv(const CCameraControl& cam);

/// Starts the legacy alchemy pot over the free rest of `stack`.
void RenkinGamaInit(mgCMemory& stack, int tex_block, int num, bool call);
/// Steps the pot, and is the key function of its mode; 1 when there is no pot.
int RenkinKamaStep(int skey, int pkey);
void RenkinKamaDraw();

}  // namespace kx_menu
}  // namespace kx
