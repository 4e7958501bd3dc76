#pragma once

#include <array>
#include <span>
#include <string_view>

#include "event/commands/groups.hpp"
#include "port/byte_ptr.hpp"
#include "port/types.hpp"
#include "script/script_ext_function_table.hpp"
#include "script/script_function_data.hpp"
#include "script/spt_def.hpp"

/// The row of the function `_NAME`, under the code that script/commands/event.def gives NAME.
#define KX_EVENT_COMMAND(NAME) KX_COMMAND_ROW(::kx::ScriptExtFunctionTable, NAME, _##NAME)
/// The row of a command that a function of another name serves, such as one shared by several commands.
#define KX_EVENT_COMMAND_AS(NAME, ...) KX_COMMAND_ROW(::kx::ScriptExtFunctionTable, NAME, (__VA_ARGS__))

namespace kx {

class CCameraControl;
class CCharacter2;
class CMap;
class CMapParts;
class CMessage;
class CVillEvent;
class kxCScene;
struct LoadChrSndInfo;
class mgCMemory;
using mgCStack = mgCMemory;

/// The commands of event and villager scripts, and what their groups share. A group is one file:
///
///     namespace kx::ScriptExtFunctionCode {
///     namespace {
///     void _SET_LOCAL_FLAG(ScriptCall& call) {
///         const auto [no, on] = call.Read<int, bool>();
///         mData().SetLocalFlag(no, on);
///     }
///     constexpr FUNCCONVTABLE kCommands[] = {KX_EVENT_COMMAND(SET_LOCAL_FLAG)};
///     }
///     CommandRows FlowCommands() { return kCommands; }
///     }
///
/// A command returns nothing, or a bool if it can fail as an illegal call. See ScriptCall for the rest.
namespace ScriptExtFunctionCode {

inline constexpr int T03_ZOU_NUM = 7;
inline constexpr std::string_view ANIMNAME_BLINKEYES = "デフォルト目パチ";
inline constexpr std::string_view EVENT_TEXT_PACK_FILE_NAME = "event/text/event_text.pac";
inline constexpr std::string_view EVENT_BOOKMES_CFG_FILE_NAME = "bin_ext/BookMes.cfg";
inline constexpr std::string_view VILLPOS_PATH = "event/villager/disposition/";
inline constexpr std::string_view VILLCHILDSTACK = "scn_npc";
/// The extensions of a map's script, for the two modes of loading the map cache.
inline constexpr std::string_view ext_tbl0[] = {"stb"}, ext_tbl1[] = {"stb"};

/// The statues' positions. They last as long as the process and are not saved.
inline std::array<Vec3, T03_ZOU_NUM> T03ZouPos;

/// Where in the world field a destination of the Recall spell lies.
struct MAPCASH_FIELD {
    int map_no;
    std::string_view name;
    /// The blocks to load first, then empty names.
    std::array<std::string_view, 4> prio_name;
};
/// Null for a map that Recall does not lead to.
const MAPCASH_FIELD* FindMapCashField(int mapNo);

/// The field runner's data, whatever kind of script is running.
ScriptFunctionData& mData();
/// The scene that events run in; without one the command fails.
kxCScene& EventScene(const ScriptCall& call);
/// The villager whose script is running; in any other script the command fails.
CVillEvent& Villager(const ScriptCall& call);

/// Null for a number outside 0 to 3.
CEventSprite2* GetEventSprite(int no);

/// The message of a slot 0 to 8 of the event scene; null for an empty slot, another number, or no scene.
CMessage* GetMes(int slot);
/// The text, a line feed when it is not empty, and the system string `systemString`.
std::u16string MsgCombine(std::u16string_view text, int systemString);

/// The scene memory stack that the event keeps in `slot` (0 to 7); null while that slot is empty or there is no scene.
/// Any other slot fails the command.
mgCStack* EventStack(const ScriptCall& call, int slot);

/// Event commands load characters into the slots below this.
inline constexpr int kEventCharaEnd = 128;
/// Event characters from here on get a head-turn controller, `mData().mEvCharaTurnHead[chara - kFirstHeadTurner]`.
inline constexpr int kFirstHeadTurner = ScriptFunctionData::kFirstTurnHeadCharacter;
/// Character slot n owns the texture block n + this.
inline constexpr int kFirstEventTextureBlock = 36;

/// The character in a slot 0 to 191 of the event scene; null for an empty slot, another number, or no scene.
CCharacter2* GetChara(int chara);

/// While it lasts, the textures that are loaded are named after the character, if its number is `first` or above.
class EventTextureNames {
public:
    EventTextureNames(int chara, int first);
    ~EventTextureNames();
    EventTextureNames(const EventTextureNames&) = delete;
    EventTextureNames& operator=(const EventTextureNames&) = delete;

private:
    bool m_on;
};

/// The shared load request, filled to load a read pack by its info text, into `stack` (which may be null: then no
/// model and no motion is built).
LoadChrSndInfo& LoadRequest(const FileBytePtr& pack, std::string_view info, mgCStack* stack, bool outline);
/// Loads a new character into a slot of the scene. A slot that holds a character keeps it.
void LoadEventChara(kxCScene& scene, int chara, LoadChrSndInfo& request);

/// Loads a character pack that has been read into character slot `chara` (0 to 127), its data going to the stack of
/// event stack slot `level`. A slot that holds a character keeps it. False for another character number; a bad level
/// fails the command.
bool _LOAD_CHARA_sub(const ScriptCall& call, int level, std::string_view info, int chara, const FileBytePtr& pack);

/// The camera in the event's active slot; a missing one fails the command with `reason`.
CCameraControl& RequireActiveCamera(const ScriptCall& call, std::string_view reason);

/// Reads a placed part's name (a string) or index (an int) and finds it in the first of `maps` that has it; none when
/// the argument is neither. `asked` gets the part as PartNotFound names it.
Ref<CMapParts> ReadPlacedPart(ScriptCall& call, std::span<const Ref<CMap>> maps, std::string& asked);

/// For the failure of a command whose part is not on the maps: the part asked for (a name, or "number" and an index)
/// and the packs that the maps were built from, since a part that a script asks for and its map lacks is most often
/// one that a damaged pack lost. Empty when no part was named.
std::string PartNotFound(std::span<const Ref<CMap>> maps, std::string_view asked);
std::string PartNotFound(const CMap& map, std::string_view asked);
std::string PartNotFound(const CMap& map, int index);

inline void DoNothing(ScriptCall&) {}
/// For the codes that are kept although this version has no such command.
[[noreturn]] void FailNotAvailable(ScriptCall& call);

inline float DistVector(Vec3 source, Vec3 destination) { return glm::distance(source, destination); }
inline Vec3 SubVector(Vec3 source, Vec3 subtrahend) { return source - subtrahend; }

}  // namespace ScriptExtFunctionCode
}  // namespace kx
