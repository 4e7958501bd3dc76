#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "port/byte_ptr.hpp"
#include "script/script_stack.hpp"

namespace kx {

class CDramaMessageManager;
class CEvent;
class CEventBootCtrl;
class CMapObjAnimeManager;
class CPartyTalkMesManager;
class CScene;
class CTalkMasIdManager;
class CTreasureManager;
class EventScript;
class kxCScene;
class mgCMemory;
class ScriptFunctionData;
struct ED_EVENT_INFO;

/// How the rest of the game reaches the field event runner. What it hands out by reference exists from first use and
/// lives as long as the process.
namespace ScriptFunc {

inline constexpr std::string_view TREASURE_FILE_NAME = "TreasureList4.cfg";
inline constexpr std::string_view mScriptTextFilename = "event/text/script.txt";

/// The application's `mainEvent`.
EventScript& Runner();
ScriptFunctionData& Data();

// The entry at a cursor, which does not move. Commands use ScriptCall, which does both.
inline bool GetStackBool(const ScriptStack& stack) { return stack.GetBool(); }
inline int GetStackInt(const ScriptStack& stack) { return stack.GetInt(); }
inline float GetStackFloat(const ScriptStack& stack) { return stack.GetFloat(); }
inline std::string GetStackString(const ScriptStack& stack) { return stack.GetString(); }
inline Vec3 GetStackVector(const ScriptStack& stack) { return stack.GetVector(); }
inline void SetStack(const ScriptStack& stack, bool value) { stack.SetStackPtrBool(value); }
inline void SetStack(const ScriptStack& stack, int value) { stack.SetStackPtrInt(value); }
inline void SetStack(const ScriptStack& stack, float value) { stack.SetStackPtrFloat(value); }
inline void SetStackString(const ScriptStack& stack, int index) { stack.SetStackPtrStrIdx(index); }
inline void SetStackStrList(ScriptStack& stack, ScriptStack::StringList list) { stack.SetStringList(std::move(list)); }

/// Calls an event command once, as a script would.
bool EXT_FUNC(int code, std::initializer_list<ScriptStack::Value> arguments);
bool _RESET_CAMERA(int mode);
bool _CAMERA_MINDIST_BYPASS(bool bypass);

// The runner's operations of the same names.
void InitEvent(CScene& scene);
int RunEvent(int progNo, CScene& scene);
bool CheckEventProgram(int progNo);
int EventLoop();
void EdEventInit();
void EdEventMapInit();
void EdEventDraw();
void ReleaseEventStream();
void InitEventStrmStackID();
void SetEventScript(std::span<const uint8_t> script);
bool IsEventScriptStay();
bool IsUsedEventStream();
CPartyTalkMesManager& GetPartyTalkMesMan();
CMapObjAnimeManager& GetMapObjAnimeManager();

// Fields of the event information, to read or write.
ED_EVENT_INFO& EdEventInfo();
bool& main_chara_fade_diet_flag();
std::string& in_name();
int& in_start_event();

CDramaMessageManager& EventStreamMan();
CTalkMasIdManager& TalkMesIdMan();
CEventBootCtrl& EventBootCtrl();
CTreasureManager& GetTreasureManager();
CTreasureManager& GetBookManager();
CTalkMasIdManager& GetBookMesManager();
void StepEvChrTurnHead();

// Party talk's operations of the same names.
bool IsPartyTalkMode();
void InitPartyTalk();
void InitPartyTalkEnable();
void EndPartyTalk(kxCScene& scene);
void DrawPartyCtrlGuidMes();
void SetNowPartyTalkID(int id);
int PartyTalkSelectCharacter(CScene& scene, int& deadEvent);

/// Loads a villager's script, with the event commands.
void VillEventSetupScript(CEvent& holder, std::span<const uint8_t> script);

// What the commands of these names do, and a resumed game does again.
void PTT_ACTIVE_FNAME(const std::string& name);
void ENCOUNT_FLAG(bool flag);
/// Whether the scene's warp flag was set. Only type 0 then changes it.
bool RECALL_FLAG(int type, bool flag);
/// Mode 0 clears the interruption, 1 sets it by floor, 2 by the distance walked from `origin`.
void PTT_INTERRUPT_CODE(int code, int mode, Vec3 origin, float distance);

// The texts that scripts name by number.
std::string GetScriptTextFullPath();
/// A missing file keeps the table from before.
void LoadScriptText();
void LoadScriptText(const BytePtr& text, int size);
/// None for a number that the table lacks.
std::optional<std::u16string> GetScriptText(int mesNo);

/// Loads the treasure list, and the flag presets of CFlagShop. Either may be missing.
void LoadTreasureList();

/// Looks down on the controlled character from a fixed side.
void RscenarioX04CameraCtrl(kxCScene& scene);

// For the debug display: the event names that the script has announced, and two rolling logs, newest last.
const std::string& EventName();
void set_EventName(std::string name);
inline int EventNameLine = 0;
inline std::array<std::string, 32> mDbgLog, mDbgPrint;
void SetLog(std::string line);
void SetPrint(std::string line);

}  // namespace ScriptFunc
}  // namespace kx
