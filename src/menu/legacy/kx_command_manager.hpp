#pragma once

#include "app/input/kx_cmdarg.hpp"
#include "engine/core/routine.hpp"
#include "menu/legacy/id_message_table.hpp"
#include "menu/legacy/window_manager.hpp"
#include "text/legacy/kx_mes_window.hpp"

namespace kx {

/// The phases of the battle's command input.
enum eKX_BTLCMD_ : int {
    KX_BTLCMD_INVALID = -1,
    KX_BTLCMD_START = 0,
    KX_BTLCMD_FINISH = 1,
    KX_BTLCMD_MAIN = 2,
    KX_BTLCMD_PERSON = 3,
    KX_BTLCMD_MONSTERSELECT = 4,
    KX_BTLCMD_MAGICSELECT = 5,
    KX_BTLCMD_SKILLSELECT = 6,
    KX_BTLCMD_PARTY_SELECT = 7,
    KX_BTLCMD_CHANGE_MES_SPEED = 8,
    KX_BTLCMD_CHNG_TACTICS_MENU = 9,
    KX_BTLCMD_CHNG_TACTICS = 10,
    KX_BTLCMD_CHNG_PARTY_CHNG = 11,
    KX_BTLCMD_CONFIRM_TAME = 12,
    KX_BTLCMD_ITEMSELECT = 13,
    KX_BTLCMD_TEAMSELECT = 14,
};

/// The party's commands of a battle round.
enum KX_BATTLE_ALLACT : int {
    KX_BATTLE_ALLACT_ATTACK = 0,
    KX_BATTLE_ALLACT_ESCAPE = 1,
    KX_BATTLE_ALLACT_THREATEN = 2,
    KX_BATTLE_ALLACT_TACTICS = 3,
    KX_BATTLE_ALLACT_TEAMBACK = 4,  // in place of escape while the monster team is called in
};

/// Owns the message windows of the command menu. They lay text out unseen until they are given a real control.
class CKXCommandManager : public CWindowManager {
public:
    static constexpr int KX_CMD_ANALYZEMES_NUM = 1;
    static constexpr int KXMES_MAINCMD_ACTIONCNT_MAX = 6;  // frames of the battle command window's slide

    CKXCommandManager() { CKXCommandManager::Initialize(); }
    /// Puts the windows, and the gold window as it is now, into their slots.
    void Initialize() override;
    /// Installs `info` as the common messages, unless there are some already, and resets the windows over them.
    void SetUpInfo(const MES_TEXT_INFO& info);
    /// Sets the engine up for the menu mode that `kx_menu` has open, which `mode` only mirrors. Only the casino
    /// modes take more than one step.
    engine::Routine ModeInit(KX_CMD mode);
    /// Counts the slide of the battle command window down.
    void Step();
    void Draw();
    void CommandFadeOut() { WinPrevState(16, false); }
    void WinPrevState(int prev_num, bool /*cursor_clip_after*/) { CWindowManager::WinPrevState(prev_num); }
    bool CommandFadeCheck() const { return DrawLevel[1] == 0; }
    /// For each slotted window whose bit is set, up to the first empty slot: `code` bit 0 resets its parameters,
    /// bit 1 its selection and cursor line.
    void ResetMesInfo(int code, int bit);
    void CancelCommandFadeOut() {}
    void CancelCommandFadeOutOFF() {}
    void ScissorOff() {}

    // The battle's command window.

    /// The set-up of the battle mode: its parts, windows and status panes, and the first turn's input.
    void BattleModeInit();
    void BattleCommandInit_Sub(eKX_BTLCMD_ mode);
    /// Slides the command window on to the next character (0) or back to the previous one (1).
    void CmdWndActionBegin(int mode);
    bool IsNowCmdMove() const { return kxmes_maincmd_actioncnt > 0; }
    /// 1 when no member is left to command.
    int BattleNextCommand();
    void BattlePrevCommand();
    /// Ends the round's command input: a KX_CMDLOOP value.
    int BattleFinishCommand();

    eKX_BTLCMD_ BattleCommandPhase = KX_BTLCMD_INVALID;
    eKX_BTLCMD_ BattleCommandPhase_Prev = KX_BTLCMD_INVALID;
    int BattleCommandNowChara = 0;  // the party order position being commanded
    int FieldCommandMode = 0;
    std::array<KX_BATTLE_ALLACT, 4> BtlCmdTable{};

    CKXMes CommandMes, CommandMes1, ParamMes;
    CKXMes ListMes1, ListMes2, ListMes3, ListMes4, ListMes5, ListMes6, ListMes7, ListMes8, ListMesSub, EtcMes1;
    /// Shows talk and results.
    std::array<CKXMes, KX_CMD_ANALYZEMES_NUM> AnalyzeMes;
    /// In slot order.
    std::array<engine::Link<CKXMes>, MENU_MES_NUM> mes_list_table;
    MessageTable analyzeMes0Str;  // the shop talk

    // The slide of the battle's command window.
    void PlayCommandSlide();

    bool b_move_cmd_btl = false;
    std::int16_t kxmes_maincmd_actioncnt = 0, kxmes_maincmd_movedir = 0;
};

}  // namespace kx
