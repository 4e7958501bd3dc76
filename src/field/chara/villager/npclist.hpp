#pragma once

#include "field/chara/villager/vill_manager.hpp"
#include "port/mg_memory.hpp"

namespace kx {

class CCharacter2;
class kxCScene;

/// One villager's use of a shared model.
struct CNpcListInfo {
    int chara_id = -1, unique_id = -1, map_id = -1;
    /// It stays when the field makes room for a battle.
    bool m_bLeave = false;
};

/// A model that villagers of the world field share.
struct CNpcBaseList {
    const VILLAGER_DATA_STR* m_info = nullptr;
    Ref<CCharacter2> m_chara;
    std::vector<CNpcListInfo> pRefList;
    bool m_bLeave = false;

    void DeleteCharaData();
};

namespace npclist {

enum class Key { CharaId, UniqueId, MapId };

inline std::vector<CNpcBaseList>& GetNpcList() { return engine::Immortal<std::vector<CNpcBaseList>>(); }
/// Null unless that model is built.
CNpcBaseList* CheckBuildedNpcList(const VILLAGER_DATA_STR* model);
/// Copies the model onto `target`, building it first if need be.
bool BuildNpcList(mgCStack& model_stack, mgCStack& copy_stack, CCharacter2& target, const CNpcListInfo& use,
                  const VILLAGER_DATA_STR* model, const FileBytePtr& file, mgCMemory* work);
/// 1 when uses were dropped, and 2 when a model went with them.
int DeleteNpcList(Key key, int id);
void UpdateNPCSoundID(kxCScene& scene);

}  // namespace npclist
}  // namespace kx
