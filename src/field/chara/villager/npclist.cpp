/*
 * Lets villagers that use the same model share one loaded character. The first request for a model
 * loads it into the list, and each request then copies it into the caller's character and records
 * who uses it. Deleting removes use records by character, unique or map id, and the loaded model
 * goes once no record is left. The size functions estimate the memory to set aside beforehand.
 */
#include "field/chara/villager/npclist.hpp"

#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "port/debug.hpp"

namespace kx {
namespace {

bool Stays(const mgCStack& stack) { return stack.search_type == mgCMemory::FLDMEM_ALC::REVERSE; }

// The values of Key have to agree with the case numbers in Comp.
bool Matches(const CNpcListInfo& use, npclist::Key key, int id) { return use.Comp(static_cast<int>(key), id); }

}  // namespace

bool CNpcListInfo::Comp(int kind, int id) const {
    switch (kind) {
        case 0: return chara_id == id;
        case 1: return unique_id == id;
        case 2: return map_id == id;
        // An unknown kind matches no record.
        default: return false;
    }
}

bool CNpcBaseList::BuildChara(mgCStack& stack, const VILLAGER_DATA_STR* model, const FileBytePtr& file,
                              mgCMemory* /*work*/) {
    if (!model || !file) return false;
    // The pointer is kept and later serves as the model's identity, so the data must stay at its
    // address while the model is listed. Equal data at another address counts as another model.
    m_info = model;
    m_chara = MakeRef<CCharacter2>();
    m_chara->Initialize(1);
    kx_mainchara::EasyLoadChrFile(*m_chara, file, stack, true);
    m_bLeave = Stays(stack);
    return true;
}

bool CNpcBaseList::CopyChara(mgCStack& stack, CCharacter2& target, const CNpcListInfo& use) {
    if (!m_chara) return false;
    CNpcListInfo node;
    m_chara->Copy(target, &stack);
    node.Copy(use);
    // Set after Copy, so that it reflects the stack of this copy whatever `use` held.
    node.m_bLeave = Stays(stack);
    pRefList.push_back(node);
    return true;
}

int CNpcBaseList::DeleteChara(npclist::Key key, int id) {
    if (!m_chara) return 0;
    const auto removed = std::erase_if(pRefList, [&](const CNpcListInfo& use) { return Matches(use, key, id); });
    // Returns 2 when the model itself is dropped, 1 when only some uses went, 0 when none matched.
    // With uses on maps 3, 3 and 5, deleting map 3 gives 1, and map 5 after that gives 2. A model
    // that has no uses yet is dropped whatever the id.
    if (pRefList.empty()) {
        DeleteCharaData();
        Initialize();
        return 2;
    }
    return removed > 0 ? 1 : 0;
}

void CNpcBaseList::DeleteCharaData() {
    if (!m_chara) return;
    m_chara->DeleteChara();
    m_chara->Initialize(1);
}

CNpcBaseList* npclist::CheckBuildedNpcList(const VILLAGER_DATA_STR* model) {
    if (!model) return nullptr;
    for (CNpcBaseList& shared : GetNpcList()) {
        // The result points into the vector, so adding or deleting a model can invalidate it.
        if (shared.m_info == model) return &shared;
    }
    return nullptr;
}

bool npclist::BuildNpcList(mgCStack& model_stack, mgCStack& copy_stack, CCharacter2& target, const CNpcListInfo& use,
                           const VILLAGER_DATA_STR* model, const FileBytePtr& file, mgCMemory* work) {
    if (!model || !file || !work) {
        Debug::LogError("BuildNpcList ArgERROR\n");
        return false;
    }
    // A failed build is not reported here; the copy below then finds no model and returns false.
    if (!CheckBuildedNpcList(model)) AddBuildNpcList(model_stack, model, file, work);
    return CopyBuildNpcList(copy_stack, target, use, model);
}

bool npclist::AddBuildNpcList(mgCStack& stack, const VILLAGER_DATA_STR* model, const FileBytePtr& file,
                              mgCMemory* work) {
    if (!model || !file) return false;
    // Built outside the list, so a failure leaves the list unchanged. Duplicates are not checked
    // here; BuildNpcList does that first.
    CNpcBaseList shared;
    if (!shared.BuildChara(stack, model, file, work)) return false;
    GetNpcList().push_back(std::move(shared));
    return true;
}

bool npclist::CopyBuildNpcList(mgCStack& stack, CCharacter2& target, const CNpcListInfo& use,
                               const VILLAGER_DATA_STR* model) {
    if (!model) {
        Debug::LogError("CopyBuildNpcList Arg ERROR\n");
        return false;
    }
    CNpcBaseList* shared = CheckBuildedNpcList(model);
    return shared && shared->CopyChara(stack, target, use);
}

int npclist::DeleteNpcList(Key key, int id) {
    std::vector<CNpcBaseList>& list = GetNpcList();
    int result = 0;
    for (auto shared = list.begin(); shared != list.end();) {
        const int dropped = shared->DeleteChara(key, id);
        if (dropped == 2) {
            // Erasing already yields the next model, so the loop must not advance again.
            shared = list.erase(shared);
            result = 2;
            if (list.empty()) return 2;
            continue;
        }
        if (dropped == 1) result = 1;
        ++shared;
    }
    return result;
}

void npclist::UpdateNPCSoundID(kxCScene& scene) {
    const SND_ID sound = kx_fieldmap::GetFieldNPCSndID();
    for (const CNpcBaseList& shared : GetNpcList()) {
        for (const CNpcListInfo& use : shared.pRefList) {
            const Ref<CCharacter2> chara = scene.GetCharacter(use.chara_id);
            // A use can outlast its character in the scene; such a record is skipped.
            if (!chara) continue;
            chara->SetExSoundID(sound);
            if (npcload::IsPlacedAnimal(use.unique_id)) chara->SetFootSeID(sound);
        }
    }
}

int npclist::_get_npclist_needsize(const VILLAGER_DATA_STR& model, int kind) {
    // Sizes are turned into bytes, the fixed part is added, and the division rounds down, so the 1
    // covers the remainder. A build_size of 10 gives 10772 / 1024 + 1 = 11.
    if (kind == 1) return (model.build_size * 1024 + 532) / 1024 + 1;
    if (kind == 0) return (model.copy_size * 1024 + 20) / 1024 + 1;
    return 1;
}

int npclist::CheckNeedBuildNPCSize(const VILLAGER_DATA_STR& model) {
    // A model already in the list costs only its copy. With build_size 100 and copy_size 20 the
    // result is 122 for a new model and 21 for a listed one.
    const int shared = CheckBuildedNpcList(&model) ? 596 : model.build_size * 1024 + 1128;
    return (shared + model.copy_size * 1024) / 1024 + 1;
}

}  // namespace kx
