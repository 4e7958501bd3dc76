/*
 * Streams villagers in and out by distance, reading their files in the background and building the
 * characters once the reads are done. LoadBGVillager drives the village: it builds what has
 * arrived, refreshes the distance order, then unloads or requests the villagers that are due. A
 * request marks the villager LOADBG and hides it; BuildBGVillager picks up those marks and
 * BuildArrived turns each buffer into a character. The field build type follows the same path, but
 * takes a free slot and shares models. The load state, the load_adr buffer and the status bits of
 * the character slot must therefore change together.
 */
#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/game_delta_frame.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/place_animal.hpp"
#include "chara/character2.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/villager/npc_party_task.hpp"
#include "field/chara/villager/npclist.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/map/world/memory_map.hpp"
#include "field/object/collision/kx_move.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"

namespace kx {
namespace {

using Villager = CVillage_load_stateinfo;

constexpr int kFileBytes = 71'680;
constexpr std::string_view kNoMemory = "NOT ENOUGH LOAD MEMORY!!!!!!!!";

constexpr float kGroundProbeHeight = 2800.0f, kGroundClearance = 2.0f;
constexpr float kCameraClearance = 25.0f;  // over its height; nearer than that, a villager fades
constexpr float kAnimalSoundNear = 180.0f, kAnimalSoundFar = 280.0f;
constexpr std::array kAnimalScriptOfMoveType{3603, 3600, 3601, 3602};
constexpr int kAnimalProgram = 100;
constexpr int kFollowerMapId = -1;  // it belongs to no block

// The read goes on after this returns, so the caller must keep buffer alive until ReadBGSync
// reports no more work. On failure buffer is emptied, leaving nothing that looks like a pending
// file.
bool RequestFile(const std::string& path, FileBytePtr& buffer) {
    buffer = BytePtr::New(kFileBytes);
    // A missing file is reported by VillagerFileSize, and one larger than the buffer by the read, which refuses it.
    if (npcload::VillagerFileSize(path) > 0 && file::LoadFileBG(path, buffer)) return true;
    buffer = {};
    return false;
}

// In order of distance. A change of class must last some frames before it counts.
std::vector<Ref<Villager>> VillagersDue(const CVillagerManager& manager) {
    std::vector<Ref<Villager>> due;
    for (const VILG_SORT_STR& entry : npcload::l_distsort_tbl()) {
        const Ref<Villager> villager = manager.GetVillagerInfoCharaID(entry.chara_id);
        if (!villager || !villager->IsLoadedByDistance()) continue;
        // An always-loaded villager is due until it is built. For the others the counter drops
        // only while the two classes differ: starting at 3, it is seen as 3, 2 and 1, and the
        // third call makes the villager due. Being evaluated thus has a side effect, so an extra
        // call per frame would shorten the wait.
        const bool isDue = villager->chara_type == Villager::kAlwaysLoaded
                               ? !villager->build_state
                               : villager->dist_now != villager->dist_next && villager->counter-- <= 1;
        if (isDue) due.push_back(villager);
    }
    return due;
}

// Build memory is found by character slot and model info by unique id, so vls_chara_id must
// already name the slot about to be used.
void ForgetModel(const Villager& villager) {
    npcload::ClearVillagerVillageBuildStack(villager.vls_chara_id);
    vill_manager::DeleteVillageModelInfo(villager.vls_unique_id);
}

int FreeVillagerSlot(kxCScene& scene) {
    for (int no = 0; no < vill_manager::VILLAGE_NPC_NUM; ++no) {
        const int id = vill_manager::VILLAGE_TOP_ID + no;
        // Either bit keeps a slot taken, so a character that is assigned but not yet loaded is not
        // overwritten.
        if (!HasAny(scene.GetStatus(SCNID::CHARA, id), SCN_ST::ASSIGN | SCN_ST::LOAD)) return id;
    }
    return -1;
}

VILLAGE_MEM_DATA* FieldBuildStack(const Villager& villager, int& mapId) {
    auto& stacks = npcload::villager_build_stack();
    // A negative chara_id marks a free entry. The entry is not claimed here but when BuildArrived
    // writes the slot id into it.
    const auto free = std::ranges::find_if(stacks, [](const VILLAGE_MEM_DATA& memory) { return memory.chara_id < 0; });
    if (free == stacks.end() || !kx_fieldmap::AllocFieldNPCMemory(villager, free->stack, 0, mapId)) return nullptr;
    free->stack_type = VILLGER_MODEL_HIGH;
    free->not_used = false;
    return &*free;
}

// On the world field, villagers of one model share one build of it.
void BuildSharedModel(kxCScene& scene, Villager& villager, CCharacter2& chara, mgCStack& stack, int mapId) {
    const bool follows = scene.IsPartyNPCChara(villager.vls_unique_id);
    villager.chara_type = follows ? Villager::kMainCharacter : Villager::kOrdinary;
    villager.npc_attrib = follows ? vill_manager::NPC_ATTRIB_PARTYENABLE : 0;
    const CNpcListInfo use{.chara_id = villager.vls_chara_id, .unique_id = villager.vls_unique_id, .map_id = mapId};
    mgCStack modelStack;
    // This second stack, requested with 1 instead of 0, is for the model; the one passed in
    // belongs to the single villager.
    kx_fieldmap::AllocFieldNPCMemory(villager, modelStack, 1, mapId);
    npclist::BuildNpcList(modelStack, stack, chara, use, villager.model_info, villager.load_adr, scene.GetWorkMemory());
    npcload::BuildNPCSub(scene, villager, stack, 0);
}

void SetUpAnimal(Villager& animal, CCharacter2& chara) {
    if (const FIELD_NPC_BASEINFO* place = field_sub::GetNpcFieldInfo(animal.vls_unique_id)) {
        animal.m_pos.x = place->pos.x;
        // The placement is a point on the ground plane, so its y is the world z. The height comes
        // from the ground probe in PlaceOnField, which has to run afterwards.
        animal.m_pos.z = place->pos.y;
    }
    chara.SetExSoundID(kx_fieldmap::GetFieldNPCSndID());
    chara.SetFootSeID(kx_fieldmap::GetFieldNPCSndID());
    chara.SetSoundNearDist(kAnimalSoundNear);
    chara.SetSoundFarDist(kAnimalSoundFar);
    animal.width_ext = place_animal::GetFieldNPCWidth(animal.vls_unique_id);
}

void SetUpFieldScript(Villager& villager, mgCStack& stack) {
    const std::optional<std::string> path = kx_fieldmap::GetFieldNPCScriptPath(kx_fieldmap::IsMapBGMode());
    const BG_READ_INFO* pack = path ? file::GetReadBGFile(*path) : nullptr;
    // Without a script path, or if the pack is not among the background reads, the villager simply
    // goes without a script.
    if (!pack) return;
    int scriptId = villager.vls_unique_id;
    if (npcload::IsPlacedAnimal(scriptId)) {
        const int moveType = place_animal::GetPlacedNPCMoveType(scriptId);
        // Move type 0 gives script 3603 and type 2 gives 3601; a type outside the table falls back
        // to the entry for 0.
        scriptId = kAnimalScriptOfMoveType[engine::HasIndex(kAnimalScriptOfMoveType, moveType) ? moveType : 0];
        villager.spt_progno = kAnimalProgram;
    }
    villager.SetupScriptPack(stack, pack->GetFileBytePtr(), scriptId);
}

void PlaceOnField(kxCScene& scene, Villager& villager, CCharacter2& chara, mgCStack& stack, int mapId) {
    if (npcload::IsPlacedAnimal(villager.vls_unique_id)) SetUpAnimal(villager, chara);
    const bool follows = scene.IsPartyNPCChara(villager.vls_unique_id);
    // A guest built again, after a battle or once the field's blocks come back, stands with the leader: where he was
    // first built may lie far behind, over ground that is no longer there to stand on.
    if (const Ref<CCharacter2> leader = follows ? scene.GetControlChara() : nullptr) {
        villager.m_pos = leader->GetPosition();
    }
    // The position must be final in x and z by now, as the probe finds the ground under it. Only
    // the corrected position goes to the character, so the villager and its model agree.
    villager.m_pos.y += kGroundClearance;
    kx_move::CheckPositionY(&scene, villager.m_pos, nullptr, kGroundProbeHeight);
    chara.SetPosition(villager.m_pos);
    chara.GetDrawFlag().InitDrawFlag();
    chara.SetFadeFlag(true);
    chara.SetDistClipFlag(true);
    // A character 18 high starts to fade at 43 from the camera.
    chara.SetNearDist(chara.GetHeight() + kCameraClearance);
    villager.RotHeadEntry();

    if (follows) {
        // A follower gets memory for the leader's trail in place of a field script, and a map id
        // that ties it to no block.
        kx_main::NpcTask()[0].SetTraceStack(stack, CNPCPartyTask::kTracePoints);
        kx_main::NpcTask()[0].ResetTrace();
        villager.map_id = kFollowerMapId;
    } else {
        villager.map_id = mapId;
        SetUpFieldScript(villager, stack);
    }
}

void Reveal(kxCScene& scene, int id, CCharacter2& chara) {
    scene.SetActive(SCNID::CHARA, id);
    // Undoes the DRAW_OFF that LoadBGFileVillager set to hide the slot during loading.
    scene.ResetStatus(SCNID::CHARA, id, SCN_ST::DRAW_OFF);
    chara.SetFadeFlag(false);
    chara.Show(true);
    scene.SetWindChara(id);
}

// Without a slot or memory the villager stays as it is, for the next try.
void BuildArrived(kxCScene& scene, Villager& villager, bool onField) {
    // On the field a slot is chosen anew for each try. With none free the id becomes -1, and
    // load_adr is kept so that a later build can try again.
    if (onField) villager.vls_chara_id = FreeVillagerSlot(scene);
    const int id = villager.vls_chara_id;
    if (id < 0) return;
    ForgetModel(villager);
    int mapId = 0;
    VILLAGE_MEM_DATA* memory =
        onField ? FieldBuildStack(villager, mapId) : npcload::SearchVillagerBuildStackSpaceDist(villager.dist_now);
    if (!memory) return;

    const auto chara = MakeRef<CCharacter2>();
    chara->Initialize(1);
    // The character has to be in its slot before either build, because BuildVillager looks it up
    // there and gives up without it.
    scene.AssignChara(id, chara);
    if (onField) {
        BuildSharedModel(scene, villager, *chara, memory->stack, mapId);
    } else {
        scene.BuildVillager(villager.vls_unique_id, villager.load_adr, memory->stack, 0, 0);
    }
    // Claims the build memory; until this is written, the field search still sees the entry as
    // free.
    memory->chara_id = id;
    if (const auto motion = chara->GetMotionManager().GetMotionName(0)) chara->SetMotion(*motion, MTN::NO_INT);
    // A build that did not reach the loaded state stays hidden. Reveal must come before
    // PlaceOnField, which turns the fade flag back on for field villagers.
    if (HasAny(scene.GetStatus(SCNID::CHARA, id), SCN_ST::LOAD) && villager.build_state) Reveal(scene, id, *chara);
    if (onField) PlaceOnField(scene, villager, *chara, memory->stack, mapId);

    villager.script.chara_id = id;
    if (chara->EnableData()) {
        villager.script.set_scene(&scene);
        villager.StepScript();
    }
    chara->StepMotion(1.0f);
    npcload::CheckNPCFoot(scene, *chara, villager);
    npcload::CheckNPCLight(scene, *chara, &villager.fpoly);
    // Drops the file buffer. The empty path also makes BuildBGVillager pass over this villager,
    // even while its state is still LOADBG.
    villager.load_adr = {};
}

}  // namespace

void kxCScene::LoadBGVillager() {
    NPCLOAD_FUNCINFO& loader = npcload::NpcLoadInfo();
    const VILLAGER_LOADINFO& config = npcload::VillageConfig();
    if (loader.nowload && !file::ReadBGSync()) {
        BuildBGVillager(VILLAGE_BUILD_NORMAL);
        loader.nowload = false;
        // Zero makes the test below pass on this same call, so distances are checked again right
        // after a build.
        loader.dist_check_cnt = 0;
    }
    loader.dist_check_cnt -= GameDeltaFrame::GetDeltaFrame();
    if (loader.dist_check_cnt <= 0 || npcload::CheckVillagerType1Stat() == 1) {
        loader.dist_check_cnt = config.check_dist_count;
        CheckVillagerDistanceOrder();
    }

    const std::vector<Ref<Villager>> due = VillagersDue(*VillagerMan);
    if (due.empty()) return;
    App::assetManager().PushGroup(AssetGroup::Villager);
    // While earlier reads are running no new ones start, as that would clear the stack and break
    // off the reads they use. Villagers that are too far away are still removed.
    const bool busy = npcload::CheckVillagerLoad();
    if (!busy) {
        loader.LoadStack.Clear();
        file::BreakReadBG();
        file::StartReadBG();
    }
    int reads = 0;
    for (const Ref<Villager>& villager : due) {
        if (villager->dist_next == Villager::kFarLong || !villager->model_info) {
            DeleteObjectNPC(villager->vls_chara_id, 0);
        } else if (!busy) {
            ForgetModel(*villager);
            const bool started = LoadBGFileVillager(villager->vls_unique_id, loader.LoadStack);
            loader.nowload |= started;
            villager->counter = vill_manager::VILLAGER_LOAD_WAITCHECK;
            // Set even if the read did not start, so an ordinary villager with a missing file is
            // not requested again until its distance class changes.
            villager->dist_now = villager->dist_next;
            // Only reads that started count towards the limit. The list is nearest first, so with
            // a limit of 1 the closest villager is read, and the rest, removals included, stay due
            // for a later call.
            if (started && ++reads >= config.load_file_num) break;
        }
    }
    App::assetManager().PopGroup();
}

int kxCScene::LoadBGFileVillager(int unique_id, mgCStack& read_stack) {
    const Ref<Villager> villager = VillagerMan->GetVillagerInfoUniqueID(unique_id);
    if (!villager || !villager->model_info) return 0;
    if (!villager->extmot_fname.empty() && !RequestFile(villager->extmot_fname, villager->load_adr_ext)) {
        // Missing extra motions are only logged, and the model is still requested; without the
        // model there is nothing to build and the method returns 0.
        Debug::Log(kNoMemory);
    }
    const bool started = RequestFile(villager->model_info->path, villager->load_adr);
    const int id = villager->vls_chara_id;
    ResetActive(SCNID::CHARA, id);
    // Cleared before the result is checked, so the slot stops counting as loaded even when the
    // read could not start.
    ResetStatus(SCNID::CHARA, id, SCN_ST::LOAD);
    if (!started) return 0;

    read_stack.Alloc(mg_memory::GetReverseSize(villager->load_adr.filesize) + 1);
    villager->load_state = VILLAGER_LOAD_ST::LOADBG;
    ResetStatus(SCNID::CHARA, id, SCN_ST::ASSIGN);
    SetStatus(SCNID::CHARA, id, SCN_ST::DRAW_OFF);
    return 1;
}

// Returns 0 while reads are still running, and 1 once every waiting villager has been tried, even
// if some found no slot or memory.
int kxCScene::BuildBGVillager(int build_type) {
    if (file::ReadBGSync()) return 0;
    for (const Ref<Villager>& villager : VillagerMan->Villagers()) {
        if (villager->load_state != VILLAGER_LOAD_ST::LOADBG || villager->load_adr.filepath.empty()) continue;
        BuildArrived(*this, *villager, build_type == VILLAGE_BUILD_FIELD);
    }
    return 1;
}

int kxCScene::BuildVillager(int unique_id, const FileBytePtr& model, mgCStack& stack, int bit, int type) {
    const Ref<Villager> villager = VillagerMan->GetVillagerInfoUniqueID(unique_id);
    const Ref<CCharacter2> chara = villager ? GetCharacter(villager->vls_chara_id) : nullptr;
    if (!model || !chara) return 0;

    chara->DeleteChara();
    chara->Initialize(1);
    kx_mainchara::EasyLoadChrFile(*chara, model, stack, true);
    const bool extraMotions = !villager->extmot_fname.empty() && villager->load_adr_ext;
    // Goes into the same character and stack, so the model must be loaded first.
    if (extraMotions) kx_mainchara::EasyLoadChrFile(*chara, villager->load_adr_ext, stack, false);
    if (extraMotions || type == 1 || villager->chara_type == Villager::kAlwaysLoaded) chara->SetPreLoadChrFile(true);

    npcload::BuildNPCSub(*this, *villager, stack, bit);
    if (IsPartyNPCChara(unique_id)) chara->SetSoundDistVolMinMax(0.0f, 0.5f);
    if (villager->spt_progno == 11 || villager->spt_progno == 12) {
        SetStatus(SCNID::CHARA, villager->vls_chara_id, SCN_ST::CHR_COL_2);
    }
    Debug::Log("BuildVillager() cid=", villager->vls_chara_id, " :uid=", unique_id);
    return 1;
}

void kxCScene::CancelLoadVillager() {
    for (const Ref<Villager>& villager : VillagerMan->Villagers()) {
        if (villager->load_state != VILLAGER_LOAD_ST::LOADBG) continue;
        villager->load_adr = {};
        // With the state reset, the next BuildBGVillager finds nothing to build. If nowload is
        // still set, LoadBGVillager then clears it and checks the distances again.
        villager->load_state = VILLAGER_LOAD_ST::NONE;
    }
}

}  // namespace kx
