#pragma once

#include "field/chara/villager/vill_manager.hpp"
#include "port/mg_memory.hpp"

namespace kx {

class CCharacter2;
class kxCScene;

/// One villager's use of a shared model.
struct CNpcListInfo {
    int chara_id = -1, unique_id = -1, map_id = -1;
    /// The copy lives in a stack that stays when the field makes room.
    bool m_bLeave = false;

    void Initialize() { *this = {}; }
    /// The ids only.
    bool Copy(const CNpcListInfo& other) {
        chara_id = other.chara_id, unique_id = other.unique_id, map_id = other.map_id;
        return true;
    }
    /// Whether the id that the kind selects is `id`: 0 the character slot, 1 the unique id, 2 the map slot.
    bool Comp(int kind, int id) const;
    void SetAddress(std::span<const BytePtr> /*addresses*/) {}
    bool CheckAddrress(const BytePtr& /*address*/) const { return true; }
};

namespace npclist {

/// Which id of a use a deletion matches.
enum class Key { CharaId, UniqueId, MapId };

}  // namespace npclist

/// A model that villagers of the world field share: built once, copied onto each villager that wears it.
struct CNpcBaseList {
    const VILLAGER_DATA_STR* m_info = nullptr;  // the row it was built from
    Ref<CCharacter2> m_chara;
    std::uint8_t load_state = 0, build_state = 0;
    std::vector<CNpcListInfo> pRefList;
    /// Built in a stack that stays when the field makes room.
    bool m_bLeave = false;

    void Initialize() { *this = {}; }
    bool BuildChara(mgCStack& stack, const VILLAGER_DATA_STR* model, const FileBytePtr& file, mgCMemory* work);
    bool CopyChara(mgCStack& stack, CCharacter2& target, const CNpcListInfo& use);
    /// Drops the matching uses: 2 when none remains and the model went, 1 when some went, else 0.
    int DeleteChara(npclist::Key key, int id);
    void DeleteCharaData();
    std::vector<CNpcListInfo>& pGetRefList() { return pRefList; }
    bool CheckAddrress(const BytePtr& /*address*/) const { return true; }
};

namespace npclist {

/// Empty when no model is built.
inline std::vector<CNpcBaseList>& GetNpcList() { return engine::Immortal<std::vector<CNpcBaseList>>(); }
/// Forgets the models without visiting them.
inline void InitializeNpcList() { GetNpcList().clear(); }
/// The shared model of that row, or null.
CNpcBaseList* CheckBuildedNpcList(const VILLAGER_DATA_STR* model);
/// Copies the model onto `target`, building it first if need be.
bool BuildNpcList(mgCStack& model_stack, mgCStack& copy_stack, CCharacter2& target, const CNpcListInfo& use,
                  const VILLAGER_DATA_STR* model, const FileBytePtr& file, mgCMemory* work);
bool AddBuildNpcList(mgCStack& stack, const VILLAGER_DATA_STR* model, const FileBytePtr& file, mgCMemory* work);
bool CopyBuildNpcList(mgCStack& stack, CCharacter2& target, const CNpcListInfo& use, const VILLAGER_DATA_STR* model);
/// 1 when uses were dropped, and 2 when a model went with them.
int DeleteNpcList(Key key, int id);
/// Gives each copy the field villagers' sounds.
void UpdateNPCSoundID(kxCScene& scene);
/// KB for a shared model (kind 1) or a copy (kind 0).
int _get_npclist_needsize(const VILLAGER_DATA_STR& model, int kind);
/// KB that one more villager of this row needs.
int CheckNeedBuildNPCSize(const VILLAGER_DATA_STR& model);
inline void DebugNPCList(std::string_view /*text*/) {}

}  // namespace npclist
}  // namespace kx
