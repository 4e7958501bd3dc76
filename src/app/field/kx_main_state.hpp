#pragma once

#include <array>

#include "app/field/kx_main.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/scene/kx_scene.hpp"
#include "effect/script/effect_script_man.hpp"
#include "event/ev_boot.hpp"
#include "field/chara/camera.hpp"
#include "field/chara/move_recorder.hpp"
#include "field/map/map_load_info.hpp"
#include "field/object/gimmick/bridge.hpp"
#include "field/object/gimmick/taru.hpp"
#include "field/object/gimmick/throw_obj_manager.hpp"
#include "menu/legacy/window_manager.hpp"
#include "port/mg_memory.hpp"
#include "text/table/sysmes.hpp"

/// The state of the field game that outlives one pass of its loop. Only the field game's own files include this.
namespace kx::kx_main {

/// The module's memory stacks.
enum KXMAIN_STK : int {
    KXMAIN_STK_WORK,
    KXMAIN_STK_SCRIPT,
    KXMAIN_STK_EFFECT,
    KXMAIN_STK_SNDTEMP,
    KXMAIN_STK_EFFMAN_BUILD,
    KXMAIN_STK_EFFMAN_INST,
    KXMAIN_STK_NUM
};

struct State {
    std::int8_t villager_npc_recover_status = -1;
    bool LoadingDisplayCancelFlg = false;
    Link<kxCScene> ActiveScene;
    std::array<mgCStack, KXMAIN_STK_NUM> KxMainStackTbl;
    CMoveRecorder MoveRecorder;
    CEvBoot EvBoot;
    CBridge h_bridge;
    Ref<CTaru> g_taru_obj;
    Ref<CEffectScriptMan> effect_script;
    KX_CMDARG* KxMenuInfoPtr = nullptr;
    CThrowObjManager KxTrowObjMan;
    std::int16_t TimeStepDisableCount = 0;
    CameraParam default_cam_param;
    std::int16_t battle_after_cmd_wait = 0;
    std::int16_t cmd_open_waitFrame = 0;
    MAIN_DRAW_INFO MainDrawInfo;
    MapJumpMapInfo kx_subinfo;
    CWindowManager ScnMesWinManager;
    LM m_mainLoopMode = LM::None;
    CM MainCtrlMode = CM::CM_PAD;
    int afterBattleWait = 0;
    LM NextMenuMode = LM::None;
    float kx_walk_dist = 0.0f;
    bool _renkin_complete_mes = false;
    SYSMES_INFO sMesInfo;
    bool bBattleEndCrossFade = false;
    bool _ev_boot_flag = false;
    bool _ev_cmd_off_flag = false;
    bool AutoCheckReadStreamingFlag = false;
    BytePtr _loading_thread_data, _loading_thread_buff;
    /// Whether the module's stacks have been given memory in this run of the field game.
    bool stacksMade = false;
};

State& state();

}  // namespace kx::kx_main
