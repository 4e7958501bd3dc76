/*
 * Gives the rest of the game free functions in front of the single event script runner. Most calls
 * go straight to Runner or to the managers held in its Data, while party talk calls go to the
 * partytalk namespace. Some setters also write their value to ResumeExtensionData. The code also
 * keeps the loaded script text, loads the treasure list and places one scripted camera.
 */
#include "script/script_func.hpp"

#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "event/event.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/partytalk.hpp"
#include "field/object/gimmick/treasure_manager.hpp"
#include "menu/legacy/id_message_table.hpp"
#include "port/debug_defs.hpp"
#include "port/file.hpp"
#include "save/resume_extension_data.hpp"
#include "script/event_script.hpp"
#include "script/flag_shop.hpp"
#include "script/script_ext_function_table.hpp"
#include "text/lang/lang_func.hpp"
#include "text/talk/party_talk_mes_manager.hpp"

namespace kx::ScriptFunc {
namespace {

// Both limits are handed to SetupScript for villager scripts in VillEventSetupScript.
constexpr int kVillagerStackEntries = 80;
constexpr int kVillagerCallDepth = 4;

constexpr float X04CAMERA_REF = 25.0f;
constexpr float X04CAMERA_DIST = 200.0f;
constexpr float X04CAMERA_HEIGHT = 100.0f;

// Held in one shared instance, written by LoadScriptText and read by GetScriptText.
struct State {
    Ref<MES_STRING_X_TABLE> mScriptText;
};

// Turns a missing game scene into a script failure, so callers can use the reference without a
// test.
kxCScene& GameScene() {
    kxCScene* const scene = Data().GameScene();
    if (!scene) ScriptFail("The event scene is not the game's scene");
    return *scene;
}

// Keeps a fixed number of lines by dropping the oldest: a, b, c plus d becomes b, c, d. The span
// must have at least one element, since back() is written.
void Append(std::span<std::string> log, std::string line) {
    if (!DebugDefs::SCRIPT_DISPLAY_LOG) return;
    std::shift_left(log.begin(), log.end(), 1);
    log.back() = std::move(line);
}

}  // namespace

EventScript& Runner() { return engine::Immortal<EventScript>(); }
ScriptFunctionData& Data() { return Runner().mScriptData; }

// Runs a script command from C++ by its code, through the same function object that villager
// scripts receive.
bool EXT_FUNC(int code, std::initializer_list<ScriptStack::Value> arguments) {
    return Data().mExtFunc->Function(code, arguments);
}
bool _RESET_CAMERA(int mode) { return EXT_FUNC(ScriptExtFunctionTable::RESET_CAMERA, {mode}); }
bool _CAMERA_MINDIST_BYPASS(bool bypass) {
    // The flag is passed as an integer, 0 or 1.
    return EXT_FUNC(ScriptExtFunctionTable::CAMERA_MINDIST_BYPASS, {int{bypass}});
}

void InitEvent(CScene& scene) { Runner().InitEvent(scene); }
int RunEvent(int progNo, CScene& scene) { return Runner().RunEvent(progNo, scene); }
bool CheckEventProgram(int progNo) { return Runner().CheckEventProgram(progNo); }
int EventLoop() { return Runner().EventLoop(); }
void EdEventInit() { Runner().EdEventInit(); }
void EdEventMapInit() { Runner().EdEventMapInit(); }
void EdEventDraw() { Runner().EdEventDraw(); }
void ReleaseEventStream() { Runner().ReleaseEventStream(); }
void InitEventStrmStackID() { Runner().InitEventStrmStackID(); }
void SetEventScript(std::span<const uint8_t> script) { Runner().SetEventScript(script); }
bool IsEventScriptStay() { return Runner().IsEventScriptStay(); }
bool IsUsedEventStream() { return Runner().IsUsedEventStream(); }
CPartyTalkMesManager& GetPartyTalkMesMan() { return Runner().GetPartyTalkMesMan(); }
CMapObjAnimeManager& GetMapObjAnimeManager() { return Runner().GetMapObjAnimeManager(); }

// This and the accessors below return references into the runner's data, so a caller's assignment
// changes the shared event state directly.
ED_EVENT_INFO& EdEventInfo() { return Data().mEvInfo; }
bool& main_chara_fade_diet_flag() { return EdEventInfo().main_chara_fade_diet_flag; }
std::string& in_name() { return EdEventInfo().in_name; }
int& in_start_event() { return EdEventInfo().in_start_event; }

CDramaMessageManager& EventStreamMan() { return *Data().mEventStreamMan; }
CTalkMasIdManager& TalkMesIdMan() { return *Data().mTalkMesIdMan; }
CEventBootCtrl& EventBootCtrl() { return *Data().mEventBootCtrl; }
CTreasureManager& GetTreasureManager() { return *Data().mCTreasureManager; }
CTreasureManager& GetBookManager() { return *Data().mBookManager; }
CTalkMasIdManager& GetBookMesManager() { return *Data().mBookMesManager; }
void StepEvChrTurnHead() { Data().StepEvChrTurnHead(); }

bool IsPartyTalkMode() { return partytalk::IsPartyTalkMode(); }
void InitPartyTalk() { partytalk::InitPartyTalk(); }
void InitPartyTalkEnable() { partytalk::InitPartyTalkEnable(); }
void EndPartyTalk(kxCScene& scene) { partytalk::EndPartyTalk(scene); }
void DrawPartyCtrlGuidMes() { partytalk::DrawPartyCtrlGuidMes(); }
void SetNowPartyTalkID(int id) { partytalk::SetNowPartyTalkID(id); }
int PartyTalkSelectCharacter(CScene& scene, int& deadEvent) {
    return partytalk::PartyTalkSelectCharacter(scene, deadEvent);
}

void VillEventSetupScript(CEvent& holder, std::span<const uint8_t> script) {
    holder.SetupScript(script, kVillagerStackEntries, kVillagerCallDepth, Data().mExtFunc);
}

// The name is set and recorded together; changing only the manager would leave the resume data
// with the old name.
void PTT_ACTIVE_FNAME(const std::string& name) {
    GetPartyTalkMesMan().SetActiveFileName(name);
    ResumeExtensionData::SetPttFname(name);
}

void ENCOUNT_FLAG(bool flag) {
    // Throws when there is no game scene, before anything is recorded.
    GameScene().SetEncountFlag(flag);
    ResumeExtensionData::SetEncountFlag(flag);
}

// Returns the state from before the call. With the flag at 1, type 0 and false return true and
// leave 0; any other type only reads.
bool RECALL_FLAG(int type, bool flag) {
    const bool wasSet = GameScene().GetRecallFlag() > 0;
    if (type == 0) GameScene().SetRecallFlag(flag ? 1 : 0);
    return wasSet;
}

void PTT_INTERRUPT_CODE(int code, int mode, Vec3 origin, float distance) {
    using enum CPartyTalkMesManager::INTER_MODE;
    CPartyTalkMesManager& talk = GetPartyTalkMesMan();
    switch (mode) {
        // Switching off ignores the caller's code and stores -1.
        case INTER_MODE_NONE: talk.SetInterCode(-1, INTER_MODE_NONE); break;
        case INTER_MODE_FLOOR: talk.SetInterCode(code, INTER_MODE_FLOOR); break;
        // Only this mode uses the origin and distance. A mode outside the three leaves the current
        // setting alone.
        case INTER_MODE_STEPS: talk.SetInterCode(code, INTER_MODE_STEPS, origin, distance); break;
        default: break;
    }
}

std::string GetScriptTextFullPath() { return lang_func::ConvertLanguageFilePath(mScriptTextFilename); }

void LoadScriptText() {
    // When the file cannot be loaded, the text from an earlier load stays in use.
    if (const FileBytePtr text = file::LoadFile2(GetScriptTextFullPath())) LoadScriptText(text, text.filesize);
}

void LoadScriptText(const BytePtr& text, int size) {
    engine::Immortal<State>().mScriptText = menu_mes::LoadIDMessageText(text, size);
}

std::optional<std::u16string> GetScriptText(int mesNo) {
    return menu_mes::GetIDMessageText(engine::Immortal<State>().mScriptText, mesNo);
}

void LoadTreasureList() {
    file::ChangeDir("bin_ext/");
    const FileBytePtr list = file::LoadFile2(TREASURE_FILE_NAME);
    // Comes before the result is tested, so the directory is changed back whether or not the list
    // was found.
    file::ChangeDir();
    if (list) {
        GetTreasureManager().Load(list, list.filesize);
    } else {
        // A missing list is reported but does not stop the load; the flag set below is read either
        // way.
        engine::ReportError(fmt::format("bin_ext/{}", TREASURE_FILE_NAME), "the list of treasures is missing");
    }
    CFlagShop::LoadFlagSet();
}

// Does nothing without a controlled character or an active camera. The offsets follow the world
// axes, not the way the hero faces: a hero at (0, 0, 0) gives a target of (0, 25, 0) and a camera
// at (0, 125, 200).
void RscenarioX04CameraCtrl(kxCScene& scene) {
    const auto hero = scene.GetControlChara();
    const auto camera = scene.GetActiveCamera();
    if (!hero || !camera) return;
    const Vec3 target = hero->GetPosition() + Vec3(0.0f, X04CAMERA_REF, 0.0f);
    camera->SetRef(target);
    camera->SetPos(target + Vec3(0.0f, X04CAMERA_HEIGHT, X04CAMERA_DIST));
}

// The name is a static of EventScript, so it is shared and does not go through Runner.
const std::string& EventName() { return EventScript::mLastEventName; }
void set_EventName(std::string name) { EventScript::mLastEventName = std::move(name); }
// Log and print lines go to separate buffers, but Append drops both while SCRIPT_DISPLAY_LOG is
// off.
void SetLog(std::string line) { Append(mDbgLog, std::move(line)); }
void SetPrint(std::string line) { Append(mDbgPrint, std::move(line)); }

}  // namespace kx::ScriptFunc
