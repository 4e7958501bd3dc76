#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/run_script.hpp"
#include "script/script_function_data.hpp"

namespace kx {

/// Runs the field's events on the current map's script. There is one, `ScriptFunc::Runner()`.
/// Whatever a command throws comes out of RunEvent and EventLoop.
class EventScript {
public:
    static constexpr int STACKNUM = 256;
    static constexpr int CALLSTACKNUM = 512;
    static constexpr float WALK_MIN_VOLUME = 0.6f;

    RunScript mRunScript;
    Link<CScene> mEventScene;
    ScriptFunctionData mScriptData;
    /// 1 once walking has closed the message in the camera mode Talk.
    int mesExit = 0;
    /// 1 once the pad has been touched in the camera mode SequenceUntilTouch.
    int actExit = 0;
    int scsExit = 0;
    /// Static, since every interpreter clears it when its program ends.
    static inline std::string mLastEventName;

    EventScript() { mRunScript.SetExtFunc(mScriptData.mExtFunc); }

    ED_EVENT_INFO& mEvInfo() { return mScriptData.mEvInfo; }
    EventCameraMode cmr_ctrl_mode() const { return mScriptData.mEvInfo.cmr_ctrl_mode; }
    void set_cmr_ctrl_mode(EventCameraMode mode) { mEvInfo().cmr_ctrl_mode = mode; }

    void InitEvent(CScene& scene);
    /// Only for the commands; the runner keeps its own.
    void SetScene(CScene& scene);
    /// Takes a copy, which replaces a running script. No bytes leave no script.
    void SetEventScript(std::span<const uint8_t> script);
    /// A file outside the data folder. Throws when it cannot be read.
    static std::vector<uint8_t> LoadScriptFile(const std::string& path);
    bool CheckEventProgram(int progNo) const { return mRunScript.IsExistFunc(progNo); }

    /// 1 if the event goes on through EventLoop, 0 if it has ended already, -1 if the script has no such program.
    int RunEvent(int progNo, CScene& scene);
    /// One frame of the running event. Returns one of `SPT_DEF::RET_*`: RET_NORMAL while it goes on.
    int EventLoop();
    /// Queues `in_start_event` and returns it; when that is negative, runs the main function and returns -1.
    int StartEvent();
    void SkipEvent();
    /// The program that RunEvent started, until it ends; else -1.
    int RunningEvent() const { return HasEnded() ? -1 : m_eventNo; }
    bool IsEventScriptStay() const { return mRunScript.IsStay(); }

    /// When the field game starts or ends.
    void EdEventInit() { mScriptData.EdEventInit(); }
    /// When a map has been entered.
    void EdEventMapInit();
    /// Hides what was broken and opens the chests that were emptied on the main map, which is `mapName`.
    void UpdateMapobjTreasureStatus(kxCScene& scene, std::string_view mapName);
    /// In every drawn frame.
    void EdEventDraw();

    void SetCamWorldCoord(CCameraControl* camera) const { mScriptData.SetCamWorldCoord(camera); }
    void SetCamWorldCoordGyaku(CCameraControl* camera) const { mScriptData.SetCamWorldCoordGyaku(camera); }
    CPartyTalkMesManager& GetPartyTalkMesMan() const { return mScriptData.GetPartyTalkMesMan(); }
    CMapObjAnimeManager& GetMapObjAnimeManager() const { return mScriptData.GetMapObjAnimeManager(); }
    void InitEventStrmStackID() { mScriptData.mEventStreamStackID = -1; }
    void ReleaseEventStream() { mScriptData.ReleaseEventStream(); }
    bool IsUsedEventStream() const { return false; }

    /// Sets up how a character turns its head, from the next arguments of a command.
    static void SetNoticeMode(ScriptCall& call, CTurnHead& head);

private:
    int EdEventStep();
    int EdEventFinish() { return mScriptData.EdEventFinish(); }
    void EdEventEnd() { mEvInfo().cancel_evend_resetda = false; }
    bool HasEnded() const { return mRunScript.IsEnd() || !mRunScript.HasProgram(); }
    CCameraControl* ActiveCamera() const;
    void StepInEventCoordinates();
    int TakeRequest();
    void ReloadByName();
    void ReloadFromBuffer();

    void StepCameraMode(int frames);
    void StepWaitForStick();
    void WalkAwayFromTalk();
    void UpdateFootSounds();

    void EdSetBrokenObject();
    void EdSetMapBrokenObj();

    int m_eventNo = -1;
};

}  // namespace kx
