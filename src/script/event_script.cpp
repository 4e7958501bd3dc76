/*
 * Starts field events on the loaded script, advances them once a frame and hands their outcome to
 * the caller. RunEvent binds the scene and starts a program; EventLoop then resumes it between two
 * camera conversions, does the frame's other work and turns the request that commands left in the
 * shared ED_EVENT_INFO into a return value. A reload request replaces the script and goes on
 * through StartEvent. The scene has to be bound before EdEventMapInit, which prepares that scene's
 * camera and map objects.
 */
#include "script/event_script.hpp"
#include "engine/core/trace.hpp"

#include <fstream>

#include "app/field/kx_main.hpp"
#include "app/scene/scene.hpp"
#include "chara/bone_anime.hpp"
#include "chara/chara_snd.hpp"
#include "effect/spot.hpp"
#include "event/ev_boot.hpp"
#include "event/event_boot_ctrl.hpp"
#include "event/event_sprite2.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/turn_head.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/map_obj_anime_manager.hpp"
#include "port/file.hpp"
#include "script/spt_def.hpp"
#include "sound/front/drama_message_manager.hpp"
#include "sound/se/snd_mngr.hpp"
#include "text/message.hpp"
#include "text/table/sysmes.hpp"
#include "text/talk/party_talk_mes_manager.hpp"

namespace kx {
namespace {

using namespace SPT_DEF;

constexpr int kSystemMessages = 3;
constexpr float kFullVoiceLevel = 32768.0f;
constexpr float kQuickHeadTurn = 6.0f;

/// "e01i02/x.stb" names "map/e01/x.stb": maps that begin alike share a folder.
std::string ReloadPath(const std::string& name) {
    // The part before the slash picks the map whose folder is used, and all after it is the file
    // name. A name without a slash or with ".." fails the script.
    const size_t slash = name.find('/');
    if (slash == std::string::npos || engine::Contains(name, "..")) ScriptFail("Invalid File Path[{}]", name);
    std::string folder, mapFile;
    file::DivPathName(kx_mapinfo::GetMapPath(name.substr(0, slash)), folder, mapFile);
    return folder + name.substr(slash + 1);
}

}  // namespace

void EventScript::InitEvent(CScene& scene) {
    // The runner's own scene serves cameras and map objects, while commands read the one in the
    // script data. Both are bound here; SetScene alone moves only the commands.
    mEventScene = &scene;
    SetScene(scene);
}

void EventScript::SetScene(CScene& scene) { mScriptData.mEventScene = &scene; }

void EventScript::SetEventScript(std::span<const uint8_t> script) {
    // No program of the new script has started yet, so RunningEvent must not go on giving the old
    // number.
    m_eventNo = -1;
    if (script.empty()) {
        mRunScript.DeleteProgram();
    } else {
        mRunScript.Load(script, STACKNUM, CALLSTACKNUM);
    }
}

std::vector<uint8_t> EventScript::LoadScriptFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw engine::Error("cannot read " + path);
    return {std::istreambuf_iterator(file), {}};
}

int EventScript::RunEvent(int progNo, CScene& scene) {
    InitEvent(scene);
    mScriptData.mTalkSpeakers.reset();
    // A missing program is not noted, so the number from before stays.
    if (CheckEventProgram(progNo)) m_eventNo = progNo;
    return mRunScript.Run(progNo, nullptr, true);
}

int EventScript::StartEvent() {
    int& event = mEvInfo().in_start_event;
    if (event < 0) {
        mRunScript.Run(-1, nullptr, true);
        return -1;
    }
    // Without a scene nothing is queued, and the request stays for a later call.
    if (!mEventScene) return -1;
    kx_main::EvBoot().SetBootTask(MAINCHECK_BOOTTASK::TYPE_EVENT, event);
    // Taken as it is returned, so that one request starts one event: with 5 stored, this call
    // returns 5 and leaves -1, and the next call runs the main function.
    return std::exchange(event, -1);
}

void EventScript::SkipEvent() {
    snd_mngr::sndSeAllStop(SND_PORT::EVENT);
    mRunScript.Skip();
}

CCameraControl* EventScript::ActiveCamera() const {
    return mEventScene ? mEventScene->GetActiveCamera().get() : nullptr;
}

int EventScript::EventLoop() {
    // Scripts see the camera in the event's coordinates. It goes back to the world's after an error too, or the next
    // frame would convert it a second time.
    SetCamWorldCoordGyaku(ActiveCamera());
    // Read before the step, which puts a menu event back to NORMAL_EVENT.
    const bool opensMenu = mEvInfo().event_mode == EVENTMODE::MENU_EVENT;
    try {
        StepInEventCoordinates();
    } catch (...) {
        SetCamWorldCoord(ActiveCamera());
        throw;
    }
    SetCamWorldCoord(ActiveCamera());
    return opensMenu ? RET_GOTO_MENU : TakeRequest();
}

void EventScript::StepInEventCoordinates() {
    using enum EVENTMODE;
    ED_EVENT_INFO& info = mEvInfo();
    // Taken once, so a mode that a command sets during Resume counts from the next frame.
    // TALK_EVENT and DOOR_EVENT_OLD leave the script paused while the rest of the frame goes on;
    // in a menu frame both stand still.
    const EVENTMODE mode = info.event_mode;
    if (mode == MENU_EVENT || mode == DOOR_EVENT_FUNCTION) {
        info.event_mode = NORMAL_EVENT;
        info.ret = RET_NORMAL;
    } else if (mode != TALK_EVENT && mode != DOOR_EVENT_OLD) {
        mRunScript.Resume();
        CCharaSnd::IsReserveLoadChrFile = false;
    }
    if (mode != MENU_EVENT) HasEnded() ? EdEventFinish() : EdEventStep();
}

int EventScript::TakeRequest() {
    ED_EVENT_INFO& info = mEvInfo();
    switch (info.ret) {
        // Leaves a talk or door mode as well, which would otherwise keep the script paused.
        case RET_EXIT_LOOP: info.event_mode = EVENTMODE::NORMAL_EVENT; [[fallthrough]];
        case RET_GOTO_INTERIOR:
        case RET_GOTO_OUTSIDE:
        case RET_MAP_JUMP:
        case RET_TO_EDITMODE:
        case RET_DOOR_CANCEL:
        case RET_DOOR_RESTART:
        case RET_FENNIK_START:
        case RET_FENNIK_END:
        case RET_GOTO_SHIP:
        case RET_GOTO_BIRD: return std::exchange(info.ret, RET_NORMAL);
        case RET_RELOAD_EVENT:
        case RET_RELOAD_EVENT2:
            // Taken first, so that a reload that throws is not tried again in every frame.
            std::exchange(info.ret, RET_NORMAL) == RET_RELOAD_EVENT ? ReloadByName() : ReloadFromBuffer();
            // The new script's main function may have made a request of its own, which is dropped
            // here. The caller gets RET_RELOAD_EVENT for both kinds of reload.
            info.ret = RET_NORMAL;
            return RET_RELOAD_EVENT;
        default:  // any other request stays where it is
            // The end comes after the requests above: a script that asks for a map change and ends
            // in the same frame returns the change first, and RET_END only from the next call.
            if (!HasEnded()) return RET_NORMAL;
            engine::trace::Line(engine::trace::Channel::Talk, "event {} ends", m_eventNo);
            EdEventEnd();
            return RET_END;
    }
}

void EventScript::ReloadByName() {
    // When no file is loaded, the old script and its name stay. The bytes need to last only for
    // this block, since the script takes a copy.
    if (const FileBytePtr script = file::LoadFile2(ReloadPath(mEvInfo().redoad_script_fname))) {
        mRunScript.SetName(script.filepath);
        SetEventScript(script.Span(script.filesize));
        StartEvent();
    }
}

void EventScript::ReloadFromBuffer() {
    if (mEvInfo().redoad_script_buff.empty()) ScriptFail("redoad_script_buff is NULL !!");
    SetEventScript(mEvInfo().redoad_script_buff);
    StartEvent();
}

void EventScript::EdEventMapInit() {
    ScriptFunctionData& data = mScriptData;
    data.InitLocalFlag();
    data.InitLocalCnt();
    for (int id = 0; id < kSystemMessages; ++id) {
        if (const auto message = sysmes::GetSystemMessage(id)) message->CloseMesWin();
    }
    EdSetBrokenObject();
    // Uses the scene from InitEvent; without a field scene it only clears the treasures' status.
    EdSetMapBrokenObj();

    ED_EVENT_INFO& info = mEvInfo();
    info.stack_id.fill(-1);
    info.cmr_ctrl_mode = EventCameraMode::Sequence;
    info.last_chrsts_hand_obj_name.clear();
    info.main_chara_fade_diet_flag = true;
    info.cancel_evend_resetda = false;

    data.mEventBootCtrl->Initialize();
    if (CCameraControl* camera = ActiveCamera()) camera->ResetOffsetOfs();
    data.mEvCharaTurnHead.fill(nullptr);
    data.mPartyTalkMgr->MapInit();
    data.mMapObjAnimMgr->Initialize();
}

void EventScript::EdEventDraw() {
    for (CEventSprite2& sprite : mScriptData.mEventSprite2) sprite.NormalDraw();
    mScriptData.mSpot->Draw();
    // The voice level drives the bone animation as a share of full scale: 16384 gives 0.5.
    mScriptData.mBoneAnime->Step(static_cast<float>(mScriptData.mEventStreamMan->GetNowVoiceLevel()) / kFullVoiceLevel);
}

void EventScript::SetNoticeMode(ScriptCall& call, CTurnHead& head) {
    using enum CTurnHead::CTURN_TYPE;
    // Each read moves on to the next argument, so the mode must come before its option. A mode
    // that is not listed changes nothing.
    const auto mode = call.Read<CTurnHead::CTURN_TYPE>();
    const bool hasOption = call.argc >= 3;
    switch (mode) {
        case OFF:
            head.SetAutoMode(mode);
            // Without a true option, look_state keeps its value.
            if (hasOption && call.Bool()) head.look_state = CTurnHead::CTURN::OFF;
            break;
        case APP:
            head.SetAutoMode(mode);
            if (hasOption) head.SetSubTarget(call.Int());
            // Of the modes here, only AUTO calls for a reset of these two turns.
            head.SetHokanRot(CTurnHead::kHeadYaw, kQuickHeadTurn);
            head.SetHokanRot(CTurnHead::kShoulderYaw, kQuickHeadTurn);
            break;
        case AUTO:
            head.SetAutoMode(mode);
            if (hasOption) head.SetSubTarget(call.Int());
            head.ResetHokanRot();
            break;
        case VILLAGE: head.SetAutoMode(mode); break;
        case POINT:
            head.SetTargetPos(call.Vector());
            head.SetAutoMode(mode);
            break;
    }
}

}  // namespace kx
