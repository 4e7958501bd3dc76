/*
 * Places the villagers of a streamed world, reads them in as the player comes near, and takes them
 * away again. LoadFieldPlaceNPCInfo sets up the placements and villager entries once; after that
 * CheckFieldNPCLoad picks who is due and starts a background read, and StepFieldNPCBuild builds
 * what was read. Both share npc_load in FldMapInfo: while it is set no new read starts and nobody
 * is removed, and the build step clears it when it is done. A change of time band only starts a
 * fade, and a later build step removes those who have faded out.
 */
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/chara/villager/npclist.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/world/block_data.hpp"
#include "field/map/world/field_state.hpp"
#include "field/map/world/mapbg_ext.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/mg_calc.hpp"
#include "port/pack_file.hpp"
#include "script/script_func.hpp"
#include "text/lang/lang_func.hpp"
#include "text/talk/talk_mas_id_manager.hpp"

namespace kx::kx_fieldmap {
namespace {

using Villager = CVillage_load_stateinfo;

constexpr int kFurtherVillagers = 64;
constexpr float kAnimalTalkHeight = 0.2f;
// The draw-off bit of a villager whose time is over.
constexpr std::uint32_t kLeaving = 1;

bool IsAlwaysThere(int unique_id) { return field_sub::GetFieldNPCPlaceType(unique_id) & NPC_PLACE_TIME_EVERY; }

// World 4 gives the base field04, and so field04.bin, field04.cfg and field04ex.cfg. The messages
// go on the NPC stack, which the caller has cleared beforehand.
void LoadTalk(kxCScene& scene, const FileBytePtr& pack, FIELD_AREA world) {
    const std::string base = fmt::format("field{:02}", static_cast<int>(world));
    if (const FileBytePtr texts = file::GetPackFile(pack, base + ".bin")) {
        kx_mapjump::AssignNPCMessage(scene, FieldStack(FLD_STK_NPC), texts, texts.filesize);
    }
    CTalkMasIdManager& talk = ScriptFunc::TalkMesIdMan();
    // Emptied even if the files are missing, so that no lines of an earlier world remain.
    talk.Initialize();
    if (const FileBytePtr lines = file::GetPackFile(pack, base + ".cfg")) talk.Load(lines, lines.filesize);
    if (const FileBytePtr states = file::GetPackFile(pack, base + "ex.cfg")) {
        talk.LoadExCfg(states, states.filesize);
    } else {
        Debug::Log("Cant read messPath[2]=", base, "ex.cfg");
    }
}

void LoadDispositions(kxCScene& scene, const FileBytePtr& pack, FIELD_AREA world) {
    if (IsMapBGMode() == MAPBG::SEA) return;
    const std::string prefix = IsMapBGMode() == MAPBG::FIELD ? "field_" : "wm4_";
    for (const Ref<FLDMEM_MAPTABLE>& block : field_sub::MemMapTables()) {
        // Blocks without placements have nobody to set up, and the table can hold blocks of other
        // areas.
        if (block->subinfo.empty() || block->area_type != world) continue;
        if (const FileBytePtr text = file::GetPackFile(pack, prefix + block->block_name + ".cfg")) {
            npcload::LoadVillagerSceneData(text, scene, kx_mapinfo::FIELD_MAP_NO, block->GetMapCounter(),
                                           scene.GetNowTimeBandNPC());
        }
    }
}

void EnterAnimal(CVillagerManager& manager, const FIELD_NPC_BASEINFO& place) {
    // An animal can be listed in several placements, for example in both time bands, but gets one
    // entry, because an id the manager already knows is passed over.
    if (!npcload::IsPlacedAnimal(place.unique_id) || manager.GetVillagerInfoUniqueID(place.unique_id)) return;
    const Ref<Villager> animal = manager.EntryVillager();
    if (!animal) return;
    animal->Initialize();
    animal->vls_unique_id = place.unique_id;
    animal->model_info = npcload::GetVillageModelTableInfo(place.model_type);
    // The placement is flat: its y is the world's z, and the height starts at 0.
    animal->init_pos = {place.pos.x, 0.0f, place.pos.y};
    animal->m_rot = mg_calc::mgAngleLimit(mg_calc::mgRnd() * 2.0f * std::numbers::pi_v<float>);
    if (animal->model_info) animal->mes_se = animal->model_info->mes_se;
    animal->talk_enable = 1;
    animal->circle_h = kAnimalTalkHeight;
}

// Adds those of a block and band that are not built; with a position, only those near it.
void CollectDue(const kxCScene& scene, const FLDMEM_MAPTABLE& block, int band, std::optional<Vec3> near) {
    std::vector<int>& due = FldMapInfo().npc_unique_id;
    for (const FLDMEM_SUBINFO* placement : block.GetFldNowSubInfos(band)) {
        for (const FIELD_NPC_BASEINFO& npc : placement->pNpcInfo) {
            // Ends the search when the list is full. Those left out are not marked in any way, so
            // a later call finds them again.
            if (engine::Count(due) >= FLD_MAP_INFO::kVillagersPerRead) return;
            const Ref<Villager> villager = scene.GetVillagerMan().GetVillagerInfoUniqueID(npc.unique_id);
            // An id without an entry, or one whose build_state is set, is not due.
            if (!villager || villager->build_state) continue;
            // Measured on the ground from the villager's base position, so a difference in height
            // does not count.
            if (near && mg_calc::mgDistVectorXZ(villager->GetBasePosition(), *near) > FIELD_NPCLOADDIST_BEGIN) continue;
            due.push_back(npc.unique_id);
        }
    }
}

void ReadDue(kxCScene& scene) {
    FLD_MAP_INFO& field = FldMapInfo();
    // Leaves before the load stack is cleared and the reader restarted, as there is nothing to
    // read.
    if (field.npc_unique_id.empty()) return;
    FieldStack(FLD_STK_LOAD).Clear();
    RestartReader();
    // The |= makes the call for each id, where || would stop at the first that succeeds. One
    // success is enough to set npc_load.
    for (const int id : field.npc_unique_id) field.npc_load |= scene.LoadBGFileVillager(id, FieldStack(FLD_STK_LOAD));
    const std::optional<std::string> scripts = GetFieldNPCScriptPath(IsMapBGMode());
    // The scripts are read along with the villagers, so they are not asked for when no villager
    // is.
    if (field.npc_load && scripts) file::LoadFileBG(*scripts);
}

// A guest walks with the party however far behind he has fallen: built again, he would stand where he was first
// built, as far off, and be taken away again at once.
bool HasLeft(kxCScene& scene, const Villager& villager, CCharacter2& chara) {
    // One whose time is over goes when the fade has reached 0, at whatever distance, so he does
    // not vanish while still visible.
    if ((chara.GetDrawOffFlag() & kLeaving) && chara.GetFadeAlpha_pm() <= 0.0f) return true;
    const float distance = mg_calc::mgDistVectorXZ(chara.GetPosition(), mapbg_ext::get_easy_ctrlchara_position(scene));
    return scene.IsActive(SCNID::CHARA, villager.vls_chara_id) && distance >= FIELD_NPCLOADDIST_FADEOUT &&
           !IsAlwaysThere(villager.vls_unique_id) && !scene.IsPartyNPCChara(villager.vls_unique_id);
}

void RemoveUse(kxCScene& scene, const CNpcListInfo& use) {
    scene.InitObjectNPC(use.chara_id, Villager::kFarLong);
    scene.DeleteChara(use.chara_id);
    if (const Ref<Villager> villager = scene.GetVillagerMan().GetVillagerInfoUniqueID(use.unique_id)) {
        // The villager's entry outlives the character; -1 says that he has none at present.
        villager->vls_chara_id = -1;
    }
}

}  // namespace

void LoadFieldPlaceNPCInfo(kxCScene& scene, FIELD_AREA world) {
    // Placements that are already loaded are kept, so a repeated call changes nothing.
    if (field_sub::IsFieldNPCInfo()) return;
    FieldStack(FLD_STK_NPC).Clear();
    for (int no = 0; no < vill_manager::VILLAGE_NPC_NUM; ++no) scene.DeleteChara(vill_manager::VILLAGE_TOP_ID + no);
    scene.InitVillageInfo();
    field_sub::InitFieldMemSubInfo();
    const FileBytePtr placements = file::LoadFile2(fmt::format("bin_ext/fsub{}.cfg", static_cast<int>(world)));
    // Fills the subinfo of the blocks, which LoadDispositions and the animal loop below both go
    // through.
    field_sub::LoadFieldMemMapFileSub(placements, placements.filesize, world);

    FileBytePtr pack;
    lang_func::LoadFile2_Lang("event/villager/disposition/field_cfg.pac", pack);
    LoadTalk(scene, pack, world);
    CVillagerManager& manager = scene.GetVillagerMan();
    if (IsMapBGMode() == MAPBG::FIELD) manager.AssignSubNpcInfo(kFurtherVillagers);
    npcload::PresetVillagerSceneData(scene);
    LoadDispositions(scene, pack, world);
    // Comes after the dispositions because EnterAnimal leaves out ids that already have an entry.
    for (const Ref<FLDMEM_MAPTABLE>& block : field_sub::MemMapTables()) {
        for (const FLDMEM_SUBINFO& placement : block->subinfo) {
            for (const FIELD_NPC_BASEINFO& npc : placement.pNpcInfo) EnterAnimal(manager, npc);
        }
    }

    // The village loader stays paused: here the streaming reads the villagers.
    npcload::SetVillageConfigData(scene, {.map_no = kx_mapjump::GetNowMapNo()});
    npcload::SwitchVillageLoadFunc(true, 0);
    npcload::PauseVillageLoad(true);
    scene.AssignVillager(FieldStack(FLD_STK_NPC));
    // Nobody has a character yet, so a build step finds no one to remove.
    for (const Ref<Villager>& villager : manager.Villagers()) villager->vls_chara_id = -1;
}

bool CheckFieldNPCLoad(kxCScene& scene) {
    FLD_MAP_INFO& field = FldMapInfo();
    // False here means that no new read was started, not that nothing is being loaded.
    if (field.npc_load) return false;
    field.npc_unique_id.clear();
    // Guests of the party are put in first and without the limit, so the villagers of the blocks
    // cannot crowd them out.
    for (int no = 0; no < scene.GetPartyNPCNum(); ++no) {
        if (const int id = scene.GetPartyNPCID(no); !scene.IsBuildVillager(id)) field.npc_unique_id.push_back(id);
    }
    for (const Ref<FLD_BLOCK_DATA>& block : field_sub::BlockSlots()) {
        if (!block->fld_block_info) continue;
        const Vec3 player = mapbg_ext::get_easy_ctrlchara_position(scene);
        // Those of the present time band must be near the player, while those who are always there
        // are taken from a loaded block at any distance.
        CollectDue(scene, *block->fld_block_info, scene.GetNowTimeBandNPC(), player);
        CollectDue(scene, *block->fld_block_info, FLDMEM_SUBINFO::kAlways, std::nullopt);
    }
    ReadDue(scene);
    return field.npc_load;
}

bool StepFieldNPCBuild(kxCScene& scene) {
    FLD_MAP_INFO& field = FldMapInfo();
    if (field.pause_flag) return false;
    // Stores and returns the same value: true as long as the build is unfinished. Removal waits
    // for a later call.
    if (field.npc_load) return field.npc_load = !scene.BuildBGVillager(kxCScene::VILLAGE_BUILD_FIELD);
    for (const Ref<Villager>& villager : scene.GetVillagerMan().Villagers()) {
        const Ref<CCharacter2> chara = scene.GetCharacter(villager->vls_chara_id);
        if (!chara || !HasLeft(scene, *villager, *chara)) continue;
        scene.DeleteObjectNPC(villager->vls_chara_id, 1);
        chara->DeleteChara();
        // The exchange hands over the old number and leaves -1 behind, so the villager is passed
        // over next time. The object goes before its character because it is found by the same
        // number.
        scene.DeleteChara(std::exchange(villager->vls_chara_id, -1));
    }
    return false;
}

// Goes through the blocks of the whole memory map and not just the loaded slots, so that villagers
// who are always there are ready before their block is. The limit per read still holds for them
// together.
engine::Routine LoadFieldFixNpc(Link<kxCScene> scene) {
    FldMapInfo().npc_unique_id.clear();
    for (const Ref<FLDMEM_MAPTABLE>& block : field_sub::MemMapTables()) {
        CollectDue(*scene, *block, FLDMEM_SUBINFO::kAlways, std::nullopt);
    }
    ReadDue(*scene);
    while (file::ReadBGSync()) co_yield engine::nextFrame;
    // One step may not finish the build; npc_load then stays set and later steps go on with it.
    StepFieldNPCBuild(*scene);
}

void DeleteFieldNPC(kxCScene& scene, bool all) {
    for (CNpcBaseList& model : npclist::GetNpcList()) {
        std::erase_if(model.pRefList, [&](const CNpcListInfo& use) {
            // Without `all`, a use stays only if both it and its model have m_bLeave set. If the
            // model has it and one of two uses does, the other use goes and the model stays.
            const bool goes = all || !model.m_bLeave || !use.m_bLeave;
            if (goes) RemoveUse(scene, use);
            return goes;
        });
        // The model's data is shared by its uses, so it is freed after the last of them is gone.
        if (model.pRefList.empty()) model.DeleteCharaData();
    }
    // A separate pass, since erasing models inside the loop above would invalidate its iterator.
    std::erase_if(npclist::GetNpcList(), [](const CNpcBaseList& model) { return model.pRefList.empty(); });
}

void ReplaceBeginFieldNPC(kxCScene& scene) {
    const int band = scene.GetNowTimeBandNPC();
    for (const Ref<FLDMEM_MAPTABLE>& block : field_sub::MemMapTables()) {
        // The bands are 0 and 1, so 1 - band is the one that ends: when band 0 begins, those of
        // band 1 go.
        const FLDMEM_SUBINFO *coming = block->GetFldNowSubInfo(band), *going = block->GetFldNowSubInfo(1 - band);
        if (!going) continue;
        for (const FIELD_NPC_BASEINFO& npc : going->pNpcInfo) {
            // A villager listed in both bands stays without a fade, and one who is not placed has
            // nothing to fade.
            if ((coming && coming->Find(npc.unique_id)) || !scene.IsPlacedVillagerUniqueID(npc.unique_id)) continue;
            if (const Ref<CCharacter2> chara = scene.GetCharacter(npcload::GetSceneCharacterNo(npc.unique_id))) {
                chara->SetDrawOffFlag(kLeaving);
                // Only starts the fade; HasLeft looks for the bit and for an alpha of 0.
                chara->SetFadeFlag(true);
            }
        }
    }
}

std::optional<std::string> GetFieldNPCScriptPath(MAPBG world) {
    if (world == MAPBG::FIELD) return std::string(FLD_SCRIPT_PATH);
    if (world == MAPBG::BIRD) return std::string(BIRD_SCRIPT_PATH);
    return std::nullopt;
}

bool AllocFieldNPCMemory(const Villager& villager, mgCStack& stack, int type, int& mapId) {
    mapId = 0;
    // Emptied before the check below, so a refusal leaves the stack without a buffer and the map
    // id at 0.
    stack.SetBuffer(nullptr, 0);
    // For this type a model that is already built needs no memory of its own.
    if (type == 1 && npclist::CheckBuildedNpcList(villager.model_info)) return false;
    using enum mgCMemory::FLDMEM_ALC;
    // Villagers who are always there get the opposite search direction from those who come and go.
    stack.search_type = IsAlwaysThere(villager.vls_unique_id) ? REVERSE : NORMAL;
    mapId = field_sub::GetPlacedNPCMapID(villager.vls_unique_id);
    return true;
}

}  // namespace kx::kx_fieldmap
