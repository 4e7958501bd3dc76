#pragma once

#include <string>

namespace kx {

enum VILLGER_MODEL : std::int8_t { VILLGER_MODEL_NONE = -1, VILLGER_MODEL_LOW, VILLGER_MODEL_HIGH, VILLGER_MODEL_OBJ };

/// A row of the catalogue of villager models. Rows live as long as the process.
struct VILLAGER_DATA_STR {
    VILLGER_MODEL type = VILLGER_MODEL_NONE;
    std::string path;
    int mes_se = -1;
    std::int16_t build_size = -1, copy_size = -1;  // KB
};

/// The limits of a village, and the cache of its models.
namespace vill_manager {

inline constexpr int VILLAGER_LOADCHECK_FRMCNT = 30;
inline constexpr int VILLAGER_POLYHIGH_SIZE = 34560;
inline constexpr int VILLAGER_LOAD_WAITCHECK = 5;
inline constexpr int NPC_ATTRIB_PARTYENABLE = 1, NPC_ATTRIB_MAINC = 2;
inline constexpr int NPCSCRIPT_PAUSE = 1;
inline constexpr int VILLAGE_TOP_ID = 64;
inline constexpr int VILLAGE_NPC_NUM = 32;
inline constexpr int VILLAGE_NPC_STACK = 32;

void DeleteVillageModelInfo(int unique_id);

}  // namespace vill_manager
}  // namespace kx
