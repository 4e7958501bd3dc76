#pragma once

#include <optional>

#include "field/chara/villager/villager_manager.hpp"
#include "field/object/collision/move_check_info.hpp"

namespace kx {

class CCharacter2;
class CKxSaveData;
class kxCScene;
class SPI_STACK;

/// The state of the villager loader.
struct NPCLOAD_FUNCINFO {
    bool exeflag = false;
    /// A model is being read in the background.
    bool nowload = false;
    /// `NPCLOAD_OPT_FIELD`: the world field places its villagers itself.
    std::int8_t exe_option = 0;
    bool pauseflag = false;
    /// Every villager's script stands still.
    bool script_pause = false;
    int fix_stack_id = -1;    // the child stack "npcfix", of those shown at once
    int build_stack_id = -1;  // the child stack "npcnml", of the build stacks
    /// Game frames until the villagers are next ordered by distance.
    int dist_check_cnt = 0;
    /// Receives the models read in the background.
    mgCStack LoadStack;
};

/// How a village loads its villagers. A copy shares the stacks.
struct VILLAGER_LOADINFO {
    int map_no = -1;
    std::optional<std::string> map_name;
    /// Game frames between two orderings by distance.
    int check_dist_count = vill_manager::VILLAGER_LOADCHECK_FRMCNT;
    /// How many are built at a time.
    int near_num = 8;
    /// Units of a near model; loading makes it 320.
    int high_model_size = vill_manager::VILLAGER_POLYHIGH_SIZE;
    /// How many of the nearest are opaque; above 0 the others fade out.
    int near_disp_num = -1;
    /// How many reads one background step starts.
    int load_file_num = 3;
    Ref<mgCStack> basestack = MakeRef<mgCStack>();
    /// Lent to the loader for the background reads.
    Ref<mgCStack> loadstack = MakeRef<mgCStack>();

    void Initialize() { *this = {}; }
    VILLAGER_LOADINFO ShallowCopy() const { return *this; }
};

/// One build stack, for a villager that is loaded by distance.
struct VILLAGE_MEM_DATA {
    VILLGER_MODEL stack_type = VILLGER_MODEL_NONE;
    /// An event has taken it.
    bool not_used = false;
    int chara_id = -1;
    mgCStack stack;
};

struct VILG_SORT_STR {
    int chara_id = -1;
    float dist = 0.0f;

    int CompareTo(const VILG_SORT_STR& other) const { return (dist > other.dist) - (dist < other.dist); }
};

/// A guest that may walk with the party.
struct VILLAGE_PARTYNPC_INFO {
    std::int16_t unique_id = -1;
    std::int16_t game_unique_id = -1;
    /// Its row in the model catalogue; 0 to 3 are the main characters.
    std::int16_t model_id = -1;
};

/// The geometry of one talk search.
struct TALK_CHECK_INFO {
    Link<kxCScene> scene;
    Ref<CCharacter2> mc;  // the controlled character
    Vec3 mc_pos;
    Vec3 mc_rotv;  // along its yaw
    int poly_max = 196;
    /// Only CheckDirectionNPC reads it.
    float chk_inner = 0.0f;
};

/// Someone who can be talked to.
struct TALK_ENABLE_NPC {
    int npc_id = -1;
    float width = 0.0f;
    float dist = 0.0f;  // the gap between the two
    float inner = 0.0f;
    /// Talked to over a counter.
    int counter = 0;
    Vec4 m_pos{0.0f};

    /// Not a strict order: never sort with it.
    int CompareTo(const TALK_ENABLE_NPC& other) const;
};

/// Brings the villagers of a map into the scene, keeps the near ones built, runs their scripts and finds whom the
/// player can talk to.
namespace npcload {

inline constexpr int NPCLOAD_OPT_FIELD = 1;
inline constexpr int VILLAGER_LOADCHECK_FRMCNT = 30;
/// Of a build stack, in units, for near and far models.
inline constexpr int VILLAGER_POLYHIGH_SIZE = 320, VILLAGER_POLYLOW_SIZE = 320;
inline constexpr int DISTSORT_NUM = 128;
inline constexpr int m_PolyMax = 196, m_NpcMax = 64;
inline constexpr int kPartyNpcNum = 9;
/// The names of the load states and distance classes, for the debug display; the fourth of each is unset.
inline constexpr std::array<std::string_view, 4> debug_vil_model_state{"NOT LOAD", "LOADBG", "LOADEND", ""};
inline constexpr std::array<std::string_view, 4> debug_vil_model_dist{"NEAR", "FAR", "FARLONG", ""};

struct State {
    NPCLOAD_FUNCINFO info;
    VILLAGER_LOADINFO config;
    MoveCheckInfo moveInfo;
    std::array<VILLAGE_MEM_DATA, vill_manager::VILLAGE_NPC_STACK> buildStacks;
    std::vector<VILG_SORT_STR> distanceOrder;
    Link<kxCScene> villageScene;
    std::vector<int> searchList, counterList;
    std::vector<TALK_ENABLE_NPC> enableNpc;
};

inline State& state() { return engine::Immortal<State>(); }
inline NPCLOAD_FUNCINFO& NpcLoadInfo() { return state().info; }
inline VILLAGER_LOADINFO& VillageConfig() { return state().config; }
/// The movement check of the follower's last step.
inline MoveCheckInfo& npcMoveInfo() { return state().moveInfo; }
inline auto& villager_build_stack() { return state().buildStacks; }
/// The villagers, nearest first.
inline std::vector<VILG_SORT_STR>& l_distsort_tbl() { return state().distanceOrder; }
/// Who the last talk search found, in the order found, and whether each is talked to over a counter.
inline const std::vector<int>& NpcSearchList() { return state().searchList; }
inline const std::vector<int>& NpcCounterList() { return state().counterList; }
/// Null before the first preparation.
inline kxCScene* VillageScene() { return state().villageScene.get(); }

// The catalogue and the guests.

/// Null for a number that the catalogue lacks.
const VILLAGER_DATA_STR* GetVillageModelTableInfo(int model_no);
const std::array<VILLAGE_PARTYNPC_INFO, kPartyNpcNum>& villager_npc_info();
/// -1 for an id that is not in the table.
int GetPartyNPCVillagerInfoTBLIndex(int unique_id);
const VILLAGE_PARTYNPC_INFO* GetPartyNPCVillagerInfo(int unique_id);
/// Null outside the table.
const VILLAGE_PARTYNPC_INFO* GetPartyNPCVillagerInfo_ID(int index);
/// Direction 1 writes the scene's guests into the save, 0 reads them back.
void ConvertNPCInfoSaveDataToScene(CKxSaveData* save, kxCScene* scene, int direction);
constexpr bool IsPlacedAnimal(int unique_id) { return unique_id > 3599; }
inline int cmpVillageData(const VILG_SORT_STR& a, const VILG_SORT_STR& b) { return a.CompareTo(b); }
/// Not a strict order: never sort with it.
inline int cmpTALK_ENABLE_NPC(const TALK_ENABLE_NPC& a, const TALK_ENABLE_NPC& b) { return a.CompareTo(b); }

// Setting up a map's villagers.

/// Forgets every villager; null stands for the main scene.
void InitVillagerSceneData(kxCScene* scene);
inline void InitVillagerSceneData(kxCScene& scene) { InitVillagerSceneData(&scene); }
/// Enters the scene's guests, before a disposition is read.
void PresetVillagerSceneData(kxCScene& scene);
/// Shows the companion's button for the first guest, or hides it. Nothing while the button does not exist.
void PresetNPCTalkButton(kxCScene& scene);
/// Enters the villagers of the section of a disposition text that matches the stage and time.
void LoadVillagerSceneData(const FileBytePtr& text, kxCScene& scene, int map_no, int id, int time);
int _PROGRESS(SPI_STACK stack, int argc);
int _DISPOSITION(SPI_STACK stack, int argc);
void SetVillageConfigData(kxCScene& scene, const VILLAGER_LOADINFO& config);
/// Reads every villager's script from the map's pack into `stack`.
void LoadVillagerScript(kxCScene& scene, int map_no, mgCStack& stack);
/// The pack of a map's villager scripts.
std::string VillagerScriptPath(std::string_view map_name);
/// The disposition of a village or interior.
std::string DispositionPath(std::string_view map_name);

// Loading.

void AssignVillagerStack(kxCScene& scene, mgCStack& stack);
void InitVillagerBuildStack();
/// Null unless 0 <= id < 32.
VILLAGE_MEM_DATA* GetVillagerBuildStack(int id);
/// The first empty one of that type, or null.
VILLAGE_MEM_DATA* SearchVillagerBuildStackSpace(int type);
/// Near villagers get the near kind, far ones the far kind, and far-long ones none.
VILLAGE_MEM_DATA* SearchVillagerBuildStackSpaceDist(int dist);
void ClearVillagerVillageBuildStack(int chara_id);
/// The bytes of a villager's model or motion file, 0 for none. A file that is named but missing or empty is reported
/// under its path: its villager would stand unbuilt, and an event that turns to him would stop without saying why.
int VillagerFileSize(const std::string& path);
/// Reads ahead what loading will build, so that it is at hand.
void VillageLoadBg(bool flag, int option);
/// Bit 0 of the option also builds the nearest at once.
void SwitchVillageLoadFunc(bool flag, int option);
/// Returns whether it was paused; while loading is off it does nothing and gives false.
bool PauseVillageLoad(bool flag);
/// Once a frame outside menus.
void StepVillagerLoad(bool flag);
void StepVillagerCtrl();
inline bool IsNowVillagerLoadFunc() { return NpcLoadInfo().exeflag; }
inline bool CheckVillagerLoad() { return NpcLoadInfo().exeflag && NpcLoadInfo().nowload; }
/// 1 while a villager that is always loaded still waits for a build that can happen, else 0.
int CheckVillagerType1Stat();
/// Frees build stacks for an event; returns the bytes freed.
int RelocateNPCStack(int need_bytes);
/// All of the fixed stack and the village, or only the ordinary villagers and the stack's children.
void ReleaseNPCFixStack(kxCScene& scene, bool objects_only);
void DeleteVillager(int unique_id);
/// Places a villager whose model is loaded.
void BuildNPCSub(kxCScene& scene, CVillage_load_stateinfo& villager, mgCStack& stack, int bit);
void BuildNPCCharaSub(CCharacter2& chara, mgCStack& stack);
void CheckNPCFoot(kxCScene& scene, CCharacter2& chara, CVillage_load_stateinfo& villager);
void CheckNPCLight(kxCScene& scene, CCharacter2& chara, const CCPoly* poly);
void MainCharaFadeDist(kxCScene& scene, int npc_set);
/// Whether this map has a mirror, and how far villagers show in it.
bool IsEnableMirror(float& distance);
inline void Local_Village_Data() {}

// Scripts and talk.

void StepVillagerScript(kxCScene& scene);
inline void SetVillScriptPause(bool on) { NpcLoadInfo().script_pause = on; }
inline bool GetVillScriptPause() { return NpcLoadInfo().script_pause; }
void SetVillagerAction(int unique_id, int action);
void SetVillagerTalkCnt(int unique_id, int count);
int GetVillagerTalkCnt(int unique_id);
int GetVillagerMessageSe(int unique_id);
int GetVillagerProgNo(int unique_id);
/// The character slot of a villager, or -1.
int GetSceneCharacterNo(int unique_id);
int GetVillagerUniqueID(int chara_id);
/// Whom the controlled character can talk to from where it stands, or -1.
int CheckNPCTalkID2(kxCScene& scene, float chk_inner);
int CheckNPCTalkID2(kxCScene& scene, float chk_inner, int& counter, float talk_distance);
bool CheckTalkCounter(const TALK_CHECK_INFO& info, const CCharacter2& villager);
bool CheckTalkWall(const TALK_CHECK_INFO* info, const CCharacter2* villager);
bool CheckDirectionNPC(const TALK_CHECK_INFO* info, const CCharacter2* villager, float& inner);
/// Makes the talk search's tables, when the field's interface is set up.
void Init();

}  // namespace npcload
}  // namespace kx
