// The field loop's reactions to what the event runner returns.
#include "app/field/kx_main_pass.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/kx_main_state.hpp"
#include "app/mloop.hpp"
#include "battle/core/place_mons.hpp"
#include "chara/character2.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/fennik_ctrl.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/navi_win.hpp"
#include "field/chara/partytalk.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/chara/villager/accompanied_npc.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/chara/villager/villager_manager.hpp"
#include "field/chara/worldview_2.hpp"
#include "field/map/kx_main_mapjump.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/world/field_sub.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/map/x05map.hpp"
#include "field/object/collision/kx_move.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/file_cache.hpp"
#include "port/file_request.hpp"
#include "port/mglib.hpp"
#include "save/save_common_process.hpp"
#include "save/save_def.hpp"
#include "save/user_param.hpp"
#include "script/script_func.hpp"
#include "sound/front/kx_sound.hpp"
#include "text/legacy/kx_mes.hpp"

namespace kx::kx_main {
namespace {

// The runner's result codes to which the loop reacts.
constexpr int RET_END = 1, RET_GOTO_MENU = 2, RET_EXIT_LOOP = 3, RET_GOTO_INTERIOR = 4, RET_GOTO_OUTSIDE = 7;
constexpr int RET_MAP_JUMP = 8, RET_RELOAD_EVENT = 15, RET_FENNIK_START = 20, RET_FENNIK_END = 21;
constexpr int RET_GOTO_SHIP = 22, RET_GOTO_BIRD = 23;
// A jump whose target resolves to this number also stores the target's name as the field map's
// cache pack name; see MapJump.
constexpr int kFieldMapNo = 27;
constexpr int kMostMaps = 28;
constexpr float kFennikNear = 2.0f, kNormalNear = 5.0f, kFar = 15'000.0f;

// The array holds kMostMaps entries and the loop trusts the returned count, so GetActiveMap must
// not report more than that. Entries past the count stay null and are not touched.
void ApplyMapPartsFlags(kxCScene& scene) {
    std::array<Ref<CMap>, kMostMaps> maps;
    const int count = scene.GetActiveMap(maps);
    for (int i = 0; i < count; ++i) field_sub::CheckMapPartsFlgCtrl(*maps[i]);
}

// Hands control back to the player after an event. The outcome goes to the loop through pass:
// event_end at once, and exit_loop if the scene's exit flag is up.
void EventEnded(kxCScene& scene, Pass pass) {
    SetMainCtrlMode(CM::CM_PAD);
    kx_ctrl::KxCtrlMapjumpReset();
    kx_ctrl_ext::KxCtrlBridgeInit();
    kx_ctrl::PauseObjectAnimeManager(0);
    GetMainDrawInfo().SetBit(MAIN_DRAW_INFO::MAIN_MAINCHARASTEPOFF | MAIN_DRAW_INFO::MAIN_THROWOBJSTEP_OFF, false);
    x05map::PauseAnkokuMajyo(false);
    pass->event_end = true;
    // The switch comes first, so that GetActiveCamera below yields the main camera and the user
    // stop lands on it.
    scene.ChangeActiveCamera(CameraID::MAIN);
    if (const Ref<CCameraControl> main = scene.GetActiveCamera()) main->SetUserStop(true);
    cNaviWin::fst_move = false;
    if (partytalk::IsPartyTalkMode()) {
        kx_ctrl::kxMainCtrlCamera(scene, *pass->pad);
    } else {
        NPCVillager_RecoverStatus();
    }
    kx_mainchara::MainChrFennikCtrl(scene);

    // CM_PAD, set at the top, is the default. The first match replaces it, in the order bird,
    // ship, fennik, so a player who was riding before the event goes on riding after it.
    if (worldview_2::IsBird_2()) {
        SetMainCtrlMode(CM::CM_TAKA);
    } else if (ship_ctrl2::IsShipCtrl_2()) {
        SetMainCtrlMode(CM::CM_SHIP);
        ship_ctrl2::SetShipCtrlCamParam_2(scene);
    } else if (scene.GetCtrlCharaMode() == kxCScene::KX_CTRL_FENNIK) {
        SetMainCtrlMode(CM::CM_FENNIK);
    }

    if (const Ref<CCharacter2> chara = scene.GetControlChara()) chara->TexAnimeOn(kx_ctrl::GetTexAnimeInfo(0));
    // The flag is used up here: a script that sets it to false affects this one fade, and the next
    // line puts it back to true for the next event.
    npcload::MainCharaFadeDist(scene, ScriptFunc::main_chara_fade_diet_flag());
    ScriptFunc::main_chara_fade_diet_flag() = true;
    kx_mainchara::MainCharaDrawAttrSet(0, 0);
    kx_mainchara::ResetMainCharaFootSe(scene);
    kx_ctrl::main_ctrl_info().chara_fall_flg = false;
    EvBoot().SetBootCheck();
    kx_ctrl::SwitchTaimatsu(1, 0);

    RelightLastTalkPartner(scene);
    if (scene.IsCmdStsBoot()) {
        kx_mes::MakeMessPlayerParam();
        scene.CmdStsBoot();
    }
    // During party talk the villagers' scripts, the block loading and the monster placement are
    // not restarted here. Otherwise they resume in this order: scripts, map blocks, monsters.
    if (partytalk::IsPartyTalkMode()) {
        partytalk::PartyCtrlGuildMesFlag(scene, 1);
    } else {
        npcload::SetVillScriptPause(false);
        scene.PlayNPCScript();
        const bool streamed = kx_fieldmap::IsFieldLoadBG();
        if (streamed) kx_fieldmap::PauseLoadFieldBlock(false);
        // Either kind of map needs its display rebuilt, but the block loading is released just for
        // the streamed field.
        if (streamed || x05map::IsX05MapLoadFunc()) {
            kx_fieldmap::ResetDisplayFieldMap(scene);
            x05map::X05MapActive(scene);
            x05map::PauseAnkokuMajyo(false);
        }
        place_mons::SeqPlaceMonsterOrder(1);
    }
    ApplyMapPartsFlags(scene);
    if (scene.GetExitFlag()) pass->exit_loop = true;
}

// A refused change of map keeps the old map, and starts nothing there. A point of the old map that the hero walked
// into while its own event was leaving, as he stood on in it, is not run in the new map, where its number names
// another event.
void StartEventAfterChange(Pass pass, bool refused = false) {
    if (!refused) cNaviWin::ForgetAutoEvent();
    // A reference, so that resetting it below clears the script's request itself. With 5
    // requested, event 5 follows; with -1, START_EVENT does; a refused change gives -1 and still
    // drops the request.
    int& next = ScriptFunc::in_start_event();
    pass->event_to_event = refused ? -1 : next < 0 ? START_EVENT : next;
    next = -1;
}

// Drops the file cache's buffer and resets background reading, so that nothing read for the old
// map is served in the new one.
void ClearCaches() {
    file::InitFileCache(BytePtr::Null, 0, -1);
    file::InitReadBG();
}

// The loading thread runs from the first line until after the autosave, so an early return added
// between them must end it too.
engine::Routine GotoInterior(kxCScene& scene, Pass pass) {
    BeginLoadingThread(0);
    mloop::SoundStepThreadEnable(true);
    ChangeReadStreamingTiming(scene, KX_STRM_TIMING_MAPJUMP);
    co_yield kx_main_mapjump::GotoInteriorKX(&scene, ScriptFunc::in_name());
    ClearCaches();
    kx_ctrl::main_ctrl_info().InitPoly();
    ScriptFunc::EdEventMapInit();
    mloop::SoundStepThreadEnable(false);
    SetCheckReadTimingFlag(true);
    // JumpRefused is asked after the jump has been yielded, so it answers for this jump. The
    // autosave that follows records event_to_event, and so has to come after this line.
    StartEventAfterChange(pass, kx_main_mapjump::JumpRefused());
    co_yield MapjumpAutoSave(eAutoSaveType::MapJump, pass->event_to_event, std::nullopt);
    EndLoadingThread();
}

// ExitInterior is called in place and has no refusal to check, so a start event is always chosen:
// the requested one or START_EVENT.
engine::Routine GotoOutside(kxCScene& scene, Pass pass) {
    BeginLoadingThread(0);
    mloop::SoundStepThreadEnable(true);
    ChangeReadStreamingTiming(scene, KX_STRM_TIMING_MAPJUMP);
    kx_mapjump::ExitInterior(scene, true);
    // The map number is taken after ExitInterior, because the time step is to suit the map
    // outside.
    kx_main_mapjump::ChangeTimeStep(scene, kx_mapjump::GetNowMapNo());
    ChangeProjection(scene);
    ChangeWindParam(scene);
    ClearCaches();
    kx_ctrl::InitKaonkeFlag();
    kx_ctrl::main_ctrl_info().InitPoly();
    ScriptFunc::EdEventMapInit();
    mloop::SoundStepThreadEnable(false);
    SetCheckReadTimingFlag(true);
    StartEventAfterChange(pass);
    co_yield MapjumpAutoSave(eAutoSaveType::MapJump, pass->event_to_event, std::nullopt);
    EndLoadingThread();
}

engine::Routine MapJump(kxCScene& scene, Pass pass) {
    // Villager loads still under way are waited for before the map they belong to is replaced.
    NPCVillager_LoadWait();
    scene.ChangeChara(user_param::GetPartyLiveTop());
    mloop::SoundStepThreadEnable(true);
    ChangeReadStreamingTiming(scene, KX_STRM_TIMING_MAPJUMP);
    ship_ctrl2::ShipCtrlEnd_2(scene);
    // A copy of its own, since the autosave after the jump still needs the name and in_name() may
    // have changed by then.
    const std::string target = ScriptFunc::in_name();
    const int targetNo = kx_mapinfo::SearchMapNo(target);
    if (targetNo == kFieldMapNo) kx_fieldmap::fieldmap_cachepack_name() = target;
    BeginLoadingThread(0);
    // Both calls come before the jump: GetNowMapNo still gives the map being left, and the sound
    // loader is told the new and the old number.
    scene.ClearBtlStream(targetNo);
    kx_sound::KxSoundLoad(scene, targetNo, scene.GetNowMapNo());
    co_yield kx_main_mapjump::KxMapJump(&scene, target, false, true);
    ScriptFunc::EdEventMapInit();
    ClearCaches();
    StartEventAfterChange(pass, kx_main_mapjump::JumpRefused());
    mloop::SoundStepThreadEnable(false);
    SetCheckReadTimingFlag(true);
    co_yield MapjumpAutoSave(eAutoSaveType::MapJump, pass->event_to_event, target);
    EndLoadingThread();
}

// Shorter than the other changes: no caches are cleared here and no autosave is made.
engine::Routine GotoShip(kxCScene& scene, Pass pass) {
    BeginLoadingThread(0);
    ChangeReadStreamingTiming(scene, KX_STRM_TIMING_MAPJUMP);
    co_yield kx_main_mapjump::MapJumpToShipWorld_2(&scene, 0, std::nullopt);
    SetCheckReadTimingFlag(true);
    StartEventAfterChange(pass, kx_main_mapjump::JumpRefused());
    EndLoadingThread();
}

engine::Routine GotoBird(kxCScene& scene, Pass pass) {
    BeginLoadingThread(0);
    ChangeReadStreamingTiming(scene, KX_STRM_TIMING_MAPJUMP);
    co_yield kx_main_mapjump::MapJumpFieldToBird(&scene);
    SetCheckReadTimingFlag(true);
    // Read before StartEventAfterChange, which resets in_start_event to -1; asked afterwards, this
    // would be false each time. The fade-in below is thus kept for an event that the script named.
    const bool named = ScriptFunc::in_start_event() >= 0 && !kx_main_mapjump::JumpRefused();
    StartEventAfterChange(pass, kx_main_mapjump::JumpRefused());
    if (named) scene.FadeIn(30);
    EndLoadingThread();
}

// The main camera is made active first, because the field of view comes from the active camera.
// Leading the fennik differs from normal play in the near plane alone, 2 against 5.
void FennikProjection(kxCScene& scene, float near) {
    scene.ChangeActiveCamera(CameraID::MAIN);
    if (const Ref<CCameraControl> camera = scene.GetActiveCamera()) {
        mglib::mgGetDrawManager().SetProjectionMatrix(camera->GetFovRad(), near, kFar);
    }
}

}  // namespace

void RelightLastTalkPartner(kxCScene& scene) {
    // -1 stands for no partner. The last line puts it back, so a second call does nothing until
    // someone has been talked to again.
    if (LastTalkNPCID <= 0) return;
    scene.ResetStatus(SCNID::CHARA, LastTalkNPCID, SCN_ST::CHR_AMB_LMT);
    const Ref<CCPoly> foot = scene.GetVillagerMan().GetFootPolyNPC(LastTalkNPCID);
    // The light number comes from the polygon under the villager's feet, so the villager is lit to
    // match the spot where it stands.
    scene.SetMapCharaLighting(LastTalkNPCID, kx_move::GetAttrLightNo(foot.get()), true);
    LastTalkNPCID = -1;
}

namespace {

// Holds the same five codes that EventStep answers with a change routine. A new code that changes
// the map belongs in both switches.
bool LeavesTheMap(int result) {
    switch (result) {
        case RET_GOTO_INTERIOR:
        case RET_GOTO_OUTSIDE:
        case RET_MAP_JUMP:
        case RET_GOTO_SHIP:
        case RET_GOTO_BIRD: return true;
        default: return false;
    }
}

}  // namespace

// Runs the event runner one step and acts on its code. A result of 0 or less matches no case, so
// the event simply goes on with the next step.
engine::Routine EventStep(kxCScene& scene, Pass pass) {
    pass->event_to_event = -1;
    const int result = ScriptFunc::EventLoop();
    pass->event_exit_code = result;
    if (result > 0) {
        if (const Link<AccompaniedNPC> npc = AccompaniedNPC::Get()) npc->SetUIVisibility(true);
        kx_ctrl::InitCtrlRotAngle(scene);
    }
    // Done before the switch, since the change routines may take many frames and a direction still
    // held would otherwise carry over into the new map.
    if (LeavesTheMap(result)) {
        if (const Link<VirtualPadDir8> pad = FieldGUIManager::GUIPad()) pad->LetGoUntilLifted();
    }
    switch (result) {
        case RET_END: EventEnded(scene, pass); break;
        case RET_GOTO_MENU:
            pass->goto_menu = true;
            pass->next_lm = LM::LM_MENU_EVENT;
            break;
        case RET_EXIT_LOOP: pass->exit_loop = true; break;
        case RET_GOTO_INTERIOR: co_yield GotoInterior(scene, pass); break;
        case RET_GOTO_OUTSIDE: co_yield GotoOutside(scene, pass); break;
        case RET_MAP_JUMP: co_yield MapJump(scene, pass); break;
        case RET_RELOAD_EVENT: EvBoot().CancelCheckFunc(); break;
        case RET_FENNIK_START:
            pass->event_end = true;
            FennikProjection(scene, kFennikNear);
            // While the small creature is led, the controlled character plays from the scene's footstep bank.
            if (const Ref<CCharacter2> chara = scene.GetControlChara()) chara->SetSoundID(scene.GetSeFootID());
            SetMainCtrlMode(CM::CM_FENNIK);
            // This mode outlives the event: EventEnded reads it to choose CM_FENNIK again after
            // later events, until RET_FENNIK_END sets it back.
            scene.SetCtrlCharaMode(kxCScene::KX_CTRL_FENNIK);
            fennik_ctrl::InitFennikCtrl(scene);
            break;
        case RET_FENNIK_END:
            pass->event_end = true;
            FennikProjection(scene, kNormalNear);
            SetMainCtrlMode(CM::CM_PAD);
            // The fennik control is closed while the scene is still in fennik mode; the mode
            // changes after it.
            fennik_ctrl::EndTopCtrl(scene);
            scene.SetCtrlCharaMode(kxCScene::KX_CTRL_MAIN);
            break;
        case RET_GOTO_SHIP: co_yield GotoShip(scene, pass); break;
        case RET_GOTO_BIRD: co_yield GotoBird(scene, pass); break;
        default: break;
    }
    // Reset to -1 at the top, so it is positive here just when a change of map chose an event. A
    // requested event 0 is not queued.
    if (pass->event_to_event > 0) {
        QueueEvent(pass->event_to_event);
        EvBoot().CancelCheckFunc();
    }
}

}  // namespace kx::kx_main
