#pragma once

#include <string>

#include "port/types.hpp"

namespace kx {

class CCharacter2;

enum VILLGER_MODEL : std::int8_t { VILLGER_MODEL_NONE = -1, VILLGER_MODEL_LOW, VILLGER_MODEL_HIGH, VILLGER_MODEL_OBJ };

/// A row of the catalogue of villager models. Rows live as long as the process and are told apart by identity.
struct VILLAGER_DATA_STR {
    VILLGER_MODEL type = VILLGER_MODEL_NONE;
    std::string path;  // the character pack
    /// The kind of the villager's voice: 0, 1 or 2, or -1 for none.
    int mes_se = -1;
    std::int16_t build_size = -1, copy_size = -1;  // KB
};

/// The fixed catalogue of villager models. Rows 0 to 3 are the main characters, which villagers borrow.
namespace VillData5 {

inline constexpr int VILLAGER_DATA_STR_NUM = 316;

/// The rows and a closing row of type -1.
const std::array<VILLAGER_DATA_STR, VILLAGER_DATA_STR_NUM + 1>& villager_model_table();

}  // namespace VillData5

/// A villager whose model is built, so that the model can be deleted when the villager goes.
struct VILLAGE_BUILD_MODELINFO {
    Ref<CCharacter2> m_chara;
    int scene_id = -1;   // the scene character that holds it
    int unique_id = -1;  // -1 for a free entry
};

/// The limits of a village, and the cache of its built models.
namespace vill_manager {

inline constexpr int VILLAGER_LOADCHECK_FRMCNT = 30;
inline constexpr int VILLAGER_POLYHIGH_SIZE = 34560;
inline constexpr int VILLAGER_POLYLOW_SIZE = 21120;
inline constexpr int VILLAGER_LOAD_WAITCHECK = 5;
inline constexpr int NPC_ATTRIB_PARTYENABLE = 1, NPC_ATTRIB_MAINC = 2;
inline constexpr int DRAWNPC_MIRROR = 1;
inline constexpr int NPCSCRIPT_PAUSE = 1;
inline constexpr int VILLAGE_TOP_ID = 64;
inline constexpr int VILLAGE_NPC_NUM = 32;
inline constexpr int VILLAGE_NPC_STACK = 32;
inline constexpr int VILGER_BIT_RESETFADE = 1;
inline constexpr int VILLAGE_BUILD_MODELINFO_NUM = 32;

/// Frees every entry.
void InitVillageModelInfo();
/// Null when the villager has none.
VILLAGE_BUILD_MODELINFO* SearchVillageModelInfo(int unique_id);
/// Null when all are taken.
VILLAGE_BUILD_MODELINFO* SearchVillageModelSpace();
/// Deletes the model's data and frees the entry.
void DeleteVillageModelInfo(int unique_id);

}  // namespace vill_manager
}  // namespace kx
