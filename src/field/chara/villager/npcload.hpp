#pragma once

#include "field/chara/villager/villager_manager.hpp"
#include "field/object/collision/move_check_info.hpp"

namespace kx {

class CCharacter2;
class kxCScene;

/// The state of the villager loader.
struct NPCLOAD_FUNCINFO {
    bool exeflag = false;
    /// A model is being read.
    bool nowload = false;
    bool script_pause = false;
    /// Game frames until the villagers are next ordered by distance.
    int dist_check_cnt = 0;
    mgCStack LoadStack;
};

/// How a village loads its villagers.
struct VILLAGER_LOADINFO {
    int map_no = -1;
    int check_dist_count = vill_manager::VILLAGER_LOADCHECK_FRMCNT;
    /// How many are built at a time.
    int near_num = 8;
    int high_model_size = vill_manager::VILLAGER_POLYHIGH_SIZE;
    /// How many are opaque; all of them unless it is above 0.
    int near_disp_num = -1;
    /// How many reads one step starts.
    int load_file_num = 3;
};

/// The memory of one villager that is loaded by distance.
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
};

/// Brings the villagers of a map into the scene.
namespace npcload {

struct State {
    NPCLOAD_FUNCINFO info;
    VILLAGER_LOADINFO config;
    MoveCheckInfo moveInfo;
    std::array<VILLAGE_MEM_DATA, vill_manager::VILLAGE_NPC_STACK> buildStacks;
    std::vector<VILG_SORT_STR> distanceOrder;
};

inline NPCLOAD_FUNCINFO& NpcLoadInfo() { return engine::Immortal<State>().info; }
inline VILLAGER_LOADINFO& VillageConfig() { return engine::Immortal<State>().config; }
/// The movement check of the follower's last step.
inline MoveCheckInfo& npcMoveInfo() { return engine::Immortal<State>().moveInfo; }
inline auto& villager_build_stack() { return engine::Immortal<State>().buildStacks; }
/// The villagers, nearest first.
inline std::vector<VILG_SORT_STR>& l_distsort_tbl() { return engine::Immortal<State>().distanceOrder; }

constexpr bool IsPlacedAnimal(int unique_id) { return unique_id >= 3600; }
/// Null for a number that the catalogue lacks.
const VILLAGER_DATA_STR* GetVillageModelTableInfo(int model_no);
/// The character slot of a villager, or -1.
int GetSceneCharacterNo(int unique_id);

void PresetVillagerSceneData(kxCScene& scene);
/// Enters the villagers of a disposition text.
void LoadVillagerSceneData(const FileBytePtr& text, kxCScene& scene, int map_no, int map_counter, int time_band);
void SetVillageConfigData(kxCScene& scene, const VILLAGER_LOADINFO& config);
void SwitchVillageLoadFunc(bool flag, int option);
/// Returns whether it was paused.
bool PauseVillageLoad(bool flag);
inline bool CheckVillagerLoad() { return NpcLoadInfo().exeflag && NpcLoadInfo().nowload; }
/// 1 while a villager that is always loaded is not built.
int CheckVillagerType1Stat();

/// Null when none is free.
VILLAGE_MEM_DATA* SearchVillagerBuildStackSpaceDist(int dist);
void ClearVillagerVillageBuildStack(int chara_id);
/// Places a villager whose model is loaded.
void BuildNPCSub(kxCScene& scene, CVillage_load_stateinfo& villager, mgCStack& stack, int bit);
/// Gives the head and shoulder frames of a model their own rotation records, which head turning writes.
void BuildNPCCharaSub(CCharacter2& chara, mgCStack& stack);
void CheckNPCFoot(kxCScene& scene, CCharacter2& chara, CVillage_load_stateinfo& villager);
void CheckNPCLight(kxCScene& scene, CCharacter2& chara, const CCPoly* poly);
void InitVillagerSceneData(kxCScene& scene);
/// Sets up each villager's script from the map's script pack, read onto `stack`.
void LoadVillagerScript(kxCScene& scene, int map_no, mgCStack& stack);
/// Starts reading the models of the villagers that are always loaded; bit 0 of `option` adds the nearest few.
void VillageLoadBg(bool flag, int option);
/// All of the fixed stack and the village, or only the object villagers and the stack's child part.
void ReleaseNPCFixStack(kxCScene& scene, bool objects_only);
/// Frees build stacks, last first, until `size` bytes are free. Returns the bytes gained.
int RelocateNPCStack(int size);
/// From the main scene; then the party's companions come back from the save data.
void DeleteVillager(int unique_id);
/// Shows the companion button for the first companion, or hides it.
void PresetNPCTalkButton(kxCScene& scene);

}  // namespace npcload
}  // namespace kx
