/*
 * Places a map's villagers in the scene, gives them memory, and starts, halts and resumes their
 * background loading. SetVillageConfigData has to run first, since it records the scene that
 * VillageScene() returns. SwitchVillageLoadFunc then empties the old slots, builds the villagers
 * of the fixed stack, divides the build area and starts the reads through PauseVillageLoad;
 * StepVillagerLoad carries on from there. BuildNPCSub gives a villager its position, sound,
 * collision and talk state once the model is there. Loader flags, configuration, build stacks and
 * distance order are shared through state(), and mgCStack sizes are in units, not bytes.
 */
#include "field/chara/villager/npcload.hpp"

#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/navi_win.hpp"
#include "field/chara/villager/npc_party_task.hpp"
#include "field/chara/villager/npclist.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/object/collision/kx_move.hpp"
#include "field/object/collision/move.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/mglib.hpp"

// Loading the villagers of a village: those shown at once go into the fixed stack, the others into equal build stacks
// by their distance from the player, read in the background by the scene's step.
namespace kx::npcload {
namespace {

using Villager = CVillage_load_stateinfo;

constexpr int kLoadStackBytes = 32'768;
constexpr int kBuildAreaBytes = 1'048'576;
constexpr int kBuildAreaKept = 4'096;  // units left free at the end of the build area
constexpr int kOrderLength = vill_manager::VILLAGE_NPC_NUM;
// Counts places in the distance table, not villagers built: an entry that is passed over still
// uses up its place.
constexpr int kNearestAtOnce = 5;
constexpr float kAtOnceDistance = 500.0f;
constexpr float kLoadedSoundNear = 20.0f, kLoadedSoundFar = 300.0f, kLoadedVolumeMax = 0.8f;
constexpr float kClipNear = 55.0f, kClipOverHeight = 25.0f, kFadeOutStep = 0.09f;
constexpr Vec3 kDefaultColSize{20.0f, 20.0f, 20.0f};
constexpr float kFootProbe = -10.0f, kFootWidth = 8.0f, kFootCheckWidth = 4.0f;
constexpr float kMainFadeStep = 0.1f, kMainFarDist = 4000.0f;

// Makes Villager the current asset group for as long as the object lives, so that early returns
// restore the former group too. It cannot be copied, because a second destructor would pop a group
// that it never pushed.
struct GroupScope {
    GroupScope() { App::assetManager().PushGroup(AssetGroup::Villager); }
    ~GroupScope() { App::assetManager().PopGroup(); }
    GroupScope(const GroupScope&) = delete;
    GroupScope& operator=(const GroupScope&) = delete;
};

// Into a buffer of the file's own size, so that no model is too large to read.
bool ReadFile(const std::string& path, FileBytePtr& out) {
    // A size of 0 means an empty path or a file that VillagerFileSize has already reported. On
    // failure `out` is emptied, so a caller never goes on with the buffer of an earlier read.
    const int size = VillagerFileSize(path);
    if (size <= 0) {
        out = {};
        return false;
    }
    out = BytePtr::New(size);
    if (file::LoadFileBG(path, out)) return true;
    out = {};
    return false;
}

// Such a villager has no model of its own to read: it is placed on a character that already stands
// in its slot.
bool ShownByMainCharacter(const Villager& villager) {
    return villager.chara_type == Villager::kMainCharacter || (villager.npc_attrib & vill_manager::NPC_ATTRIB_MAINC);
}

// The records in use; a negative unique id marks one that is not. The list holds its own
// references, so callers can build or delete villagers while they walk it without disturbing the
// loop.
std::vector<Ref<Villager>> MainRecords(kxCScene& scene) {
    std::vector<Ref<Villager>> taken;
    for (const Ref<Villager>& villager : scene.GetVillagerMan().m_villager_info) {
        if (villager->vls_unique_id >= 0) taken.push_back(villager);
    }
    return taken;
}

// The order matters: CheckNPCFoot stores the polygon underfoot in villager.fpoly, and
// CheckNPCLight takes the light from that polygon. The character must already stand at its place,
// because the probe starts from its position.
void FootAndLight(kxCScene& scene, CCharacter2& chara, Villager& villager) {
    CheckNPCFoot(scene, chara, villager);
    CheckNPCLight(scene, chara, &villager.fpoly);
}

// An empty name means that the villager has no extra motions. A failed read is passed over, and
// the villager stays without them.
void LoadExtraMotions(CCharacter2& chara, const Villager& villager, mgCStack& stack) {
    if (villager.extmot_fname.empty()) return;
    FileBytePtr motions;
    if (ReadFile(villager.extmot_fname, motions)) kx_mainchara::EasyLoadChrFile(chara, motions, stack, false);
}

// A main character, or a guest that looks like one, is already in its slot.
void PlaceOnMainCharacter(kxCScene& scene, Villager& villager, mgCStack& stack) {
    // An empty slot is left alone: no character is made here, and the villager is not shown.
    const Ref<CCharacter2> chara = scene.GetCharacter(villager.vls_chara_id);
    if (!chara) return;
    chara->SetNpcTalkEnable(villager.talk_enable);
    chara->SetPosition(villager.m_pos);
    chara->SetRotation(0.0f, villager.m_rot, 0.0f);
    scene.SetActive(SCNID::CHARA, villager.vls_chara_id);
    LoadExtraMotions(*chara, villager, stack);
    FootAndLight(scene, *chara, villager);
}

// Puts an empty character into the villager's slot before any model is built, since BuildNPCSub
// looks the character up by that slot. It stays at ASSIGN until the caller has a model and makes
// it active.
Ref<CCharacter2> NewVillagerCharacter(kxCScene& scene, const Villager& villager) {
    const auto chara = MakeRef<CCharacter2>();
    chara->Initialize(1);
    chara->SetNpcTalkEnable(villager.talk_enable);
    scene.AssignChara(villager.vls_chara_id, chara);
    scene.SetStatus(SCNID::CHARA, villager.vls_chara_id, SCN_ST::ASSIGN);
    return chara;
}

void PlaceWithOwnModel(kxCScene& scene, Villager& villager, mgCStack& stack) {
    const Ref<CCharacter2> chara = NewVillagerCharacter(scene, villager);
    // If the read or the build fails, the character stays in its slot without being made active.
    // The buffer is kept in the villager's own record, load_adr.
    if (!villager.model_info || !ReadFile(villager.model_info->path, villager.load_adr)) return;
    if (!scene.BuildVillager(villager.vls_unique_id, villager.load_adr, stack, 0, villager.chara_type)) return;
    scene.SetActive(SCNID::CHARA, villager.vls_chara_id);
    LoadExtraMotions(*chara, villager, stack);
    FootAndLight(scene, *chara, villager);
}

void PlaceFixedVillagers(kxCScene& scene) {
    NPCLOAD_FUNCINFO& loader = NpcLoadInfo();
    // The id is remembered for ReleaseNPCFixStack, which later releases this stack or its children
    // by it.
    loader.fix_stack_id = scene.GetChildStack("npcfix");
    const Link<mgCStack> fixed = scene.GetStack(loader.fix_stack_id);
    if (!fixed) return;
    fixed->Clear();
    scene.AssignVillager(*fixed);
    GroupScope group;
    for (const Ref<Villager>& villager : MainRecords(scene)) {
        // Lower types are left out here; the ordinary and the always-loaded villagers are counted
        // by CarveBuildStacks instead.
        if (villager->chara_type < Villager::kMainCharacter) continue;
        if (ShownByMainCharacter(*villager)) {
            PlaceOnMainCharacter(scene, *villager, *fixed);
        } else {
            PlaceWithOwnModel(scene, *villager, *fixed);
        }
    }
}

// Equal stacks for as many near villagers as fit, at most `near_num`.
void CarveBuildStacks(kxCScene& scene) {
    NPCLOAD_FUNCINFO& loader = NpcLoadInfo();
    loader.build_stack_id = scene.GetChildStack("npcnml");
    const Link<mgCStack> area = scene.GetStack(loader.build_stack_id);
    if (!area) return;
    area->SetBuffer(mg_memory::GetReverseSize(kBuildAreaBytes));
    // Room is in units, like the stack sizes below. The reserve is only subtracted, not allocated,
    // so it stays available in the area.
    const int room = area->GetRemain() - kBuildAreaKept;
    if (room <= 0) return;
    const CVillagerManager& manager = scene.GetVillagerMan();
    // There is no use in more stacks than villagers, and near_num caps them further.
    // RelocateNPCStack lowers near_num, so a later division yields fewer stacks.
    const int wanted =
        std::min(manager.CountVillager(Villager::kOrdinary) + manager.CountVillager(Villager::kAlwaysLoaded),
                 VillageConfig().near_num);
    // The loop takes one stack off until the rest fit together with one spare unit. With 6 wanted
    // and a room of 1500 units, 6 need 1921 and 5 need 1601, so 4 remain, needing 1281.
    int stacks = std::max(wanted, 0);
    while (stacks > 0 && stacks * VILLAGER_POLYHIGH_SIZE + 1 > room) --stacks;
    const BytePtr block = stacks > 0 ? area->Alloc(stacks * VILLAGER_POLYHIGH_SIZE + 1) : BytePtr();
    // The usable stacks fill the front of the array and the entries after them become
    // VILLGER_MODEL_NONE. The searches rely on this, as they stop at the first such entry.
    for (int i = 0; i < engine::Count(villager_build_stack()); ++i) {
        VILLAGE_MEM_DATA& memory = villager_build_stack()[i];
        memory.chara_id = -1;
        if (i < stacks) {
            memory.stack_type = VILLGER_MODEL_HIGH;
            // The offset into the block is in bytes and the size in units, hence the factor
            // MG_STACK_SIZE on one side only. Stack 2, for example, starts 640 units into the
            // block.
            memory.stack.SetBuffer(block + i * VILLAGER_POLYHIGH_SIZE * mg_memory::MG_STACK_SIZE,
                                   VILLAGER_POLYHIGH_SIZE);
        } else {
            memory.stack_type = VILLGER_MODEL_NONE;
        }
    }
}

// Reads and builds one villager without waiting for the background reads. The caller must have
// checked model_info, which is used here without a test; ForNearest does so.
void BuildAtOnce(kxCScene& scene, Villager& villager) {
    const int id = villager.vls_chara_id;
    villager.dist_now = villager.dist_next;
    // The distance class picks the kind of stack, so dist_now has to be brought up to date first.
    // No stack comes back when the class is neither near nor far, or when those of its kind are
    // taken.
    VILLAGE_MEM_DATA* memory = SearchVillagerBuildStackSpaceDist(villager.dist_now);
    FileBytePtr model;
    if (!ReadFile(villager.model_info->path, model) || !memory) {
        Debug::LogError("build Stk Get ERROR !!!!![", id, "]");
        return;
    }
    villager.load_adr = model;
    const auto chara = MakeRef<CCharacter2>();
    scene.AssignChara(id, chara);
    scene.SetStatus(SCNID::CHARA, id, SCN_ST::ASSIGN);
    chara->Initialize(1);
    chara->SetNpcTalkEnable(villager.talk_enable);
    if (scene.BuildVillager(villager.vls_unique_id, model, memory->stack, vill_manager::VILGER_BIT_RESETFADE, 0)) {
        scene.SetActive(SCNID::CHARA, id);
        FootAndLight(scene, *chara, villager);
    }
    // Set whether or not the build succeeded, so that ClearVillagerVillageBuildStack can find the
    // stack by this slot and empty it.
    memory->chara_id = id;
}

// The first few in order of distance, while they are near enough.
template <class Visit>
void ForNearest(kxCScene& scene, bool onlyOrdinary, Visit visit) {
    // Walks the first five places of the shared distance table, whose order has to be current, so
    // callers call CheckVillagerDistanceOrder beforehand. If onlyOrdinary is set and an
    // always-loaded villager holds one of these places, at most four are visited.
    const std::vector<VILG_SORT_STR>& order = l_distsort_tbl();
    for (int position = 0; position < std::min(kNearestAtOnce, engine::Count(order)); ++position) {
        const VILG_SORT_STR& entry = order[position];
        if (entry.chara_id < 0) return;
        const Ref<Villager> villager = scene.GetVillagerMan().GetVillagerInfoCharaID(entry.chara_id);
        if (onlyOrdinary && (!villager || villager->chara_type >= Villager::kAlwaysLoaded)) continue;
        // The table runs from near to far, so the first entry beyond 500 ends the walk; an entry
        // at exactly 500 still counts.
        if (entry.dist > kAtOnceDistance) return;
        // Visitors may use model_info without testing it because of this check.
        if (!villager || !villager->model_info) continue;
        visit(*villager);
    }
}

}  // namespace

// Clears what the last map left: the order table names character slots, and stale entries would be
// looked up by ForNearest and CheckVillagerType1Stat.
void AssignVillagerStack(kxCScene& scene, mgCStack& /*stack*/) {
    scene.GetVillagerMan().AssignMemory();
    InitVillagerBuildStack();
    l_distsort_tbl().clear();
}

// With every entry at VILLGER_MODEL_NONE and without a buffer, the searches find nothing until
// CarveBuildStacks has run.
void InitVillagerBuildStack() {
    for (VILLAGE_MEM_DATA& memory : villager_build_stack()) {
        memory.stack_type = VILLGER_MODEL_NONE;
        memory.not_used = false;
        memory.chara_id = -1;
        memory.stack.SetBuffer(nullptr, 0);
    }
}

VILLAGE_MEM_DATA* GetVillagerBuildStack(int id) {
    return engine::HasIndex(villager_build_stack(), id) ? &villager_build_stack()[id] : nullptr;
}

VILLAGE_MEM_DATA* SearchVillagerBuildStackSpace(int type) {
    for (VILLAGE_MEM_DATA& memory : villager_build_stack()) {
        // No usable stack follows the first unused entry, because CarveBuildStacks fills the array
        // from the front.
        if (memory.stack_type == VILLGER_MODEL_NONE) return nullptr;
        // A stack counts as empty by its used size, not by chara_id. One that an event has taken
        // is passed over even when nothing is in it.
        if (memory.stack_type == type && !memory.not_used && memory.stack.GetUsed() < 1 && memory.stack.GetSize() > 0) {
            return &memory;
        }
    }
    return nullptr;
}

// CarveBuildStacks makes near stacks only, so a far villager gets null from its division.
VILLAGE_MEM_DATA* SearchVillagerBuildStackSpaceDist(int dist) {
    if (dist == Villager::kNear) return SearchVillagerBuildStackSpace(VILLGER_MODEL_HIGH);
    if (dist == Villager::kFar) return SearchVillagerBuildStackSpace(VILLGER_MODEL_LOW);
    return nullptr;
}

// Gives back the memory only; the character in the slot is not touched. Clearing the stack is what
// lets SearchVillagerBuildStackSpace hand it out again. A slot that holds no stack changes
// nothing.
void ClearVillagerVillageBuildStack(int chara_id) {
    for (VILLAGE_MEM_DATA& memory : villager_build_stack()) {
        if (memory.stack_type == VILLGER_MODEL_NONE) return;
        if (memory.chara_id != chara_id) continue;
        memory.chara_id = -1;
        memory.stack.Clear();
        return;
    }
}

void SetVillageConfigData(kxCScene& scene, const VILLAGER_LOADINFO& config) {
    state().villageScene = &scene;
    // The copy shares basestack and loadstack with the caller's configuration, so a change to
    // either stack is seen on both sides.
    VillageConfig() = config.ShallowCopy();
    const mgCStack& lent = *config.loadstack;
    // Takes over the free rest of the lent stack without allocating it there. Whatever the lender
    // allocates afterwards would overlap the models read into it. config.loadstack must not be
    // null.
    NpcLoadInfo().LoadStack.SetBuffer(lent.GetAddress(), lent.GetRemain());
}

namespace {
// The fixed villagers' child stack "npcfix": the one already open when the town's villagers are loaded again, so
// that a reload takes no new stack each time, or else a new one. The loader's remembered id is not enough: after a
// change of map it can name a stack that another owner holds now, which the clear below would wipe.
int FixedVillagerStack(kxCScene& scene) {
    for (int id = xscene::SCN_STACK_ID_MAIN + 1; id < xscene::SCN_STACK_NUM; ++id) {
        if (scene.StackStatus[id] == xscene::SCN_STACK_USED && scene.Stack[id].name == "npcfix") return id;
    }
    return scene.GetChildStack("npcfix");
}

// The scene's villager slots, emptied before a map's villagers stand in them.
void DeleteVillageCharacters(kxCScene& scene) {
    for (int no = 0; no < vill_manager::VILLAGE_NPC_NUM; ++no) scene.DeleteChara(vill_manager::VILLAGE_TOP_ID + no);
}
}  // namespace

// Builds nothing: it reads the files of the villagers that loading is about to place. The world
// field is left out, as is a call with the flag off or before a scene is set.
void VillageLoadBg(bool flag, int option) {
    kxCScene* scene = VillageScene();
    if (!flag || !scene || kx_fieldmap::IsFieldLoadBG()) return;
    if (const Link<mgCStack> fixed = scene->GetStack(FixedVillagerStack(*scene))) {
        fixed->Clear();
        scene->AssignVillager(*fixed);
    }
    GroupScope group;
    // The contents are dropped: each read replaces this buffer, and no villager receives it.
    FileBytePtr scratch;
    for (const Ref<Villager>& villager : MainRecords(*scene)) {
        if (villager->chara_type < Villager::kMainCharacter) continue;
        if (ShownByMainCharacter(*villager) && !villager->extmot_fname.empty()) {
            ReadFile(villager->extmot_fname, scratch);
        }
        if (villager->model_info && !villager->load_adr.isNull()) {
            ReadFile(villager->model_info->path, scratch);
            if (!villager->extmot_fname.empty()) ReadFile(villager->extmot_fname, scratch);
        }
    }
    if (!(option & 1)) return;
    // ForNearest walks l_distsort_tbl(), not this array, which is only here to receive the call's
    // result.
    std::array<int, kOrderLength> order{};
    scene->CheckVillagerDistanceOrder(order);
    ForNearest(*scene, false, [&](Villager& villager) {
        // This return ends the visit to one villager, not the walk. Always-loaded villagers reach
        // this point because ForNearest is called with onlyOrdinary off.
        if (villager.chara_type != Villager::kOrdinary) return;
        villager.dist_now = villager.dist_next;
        ReadFile(villager.model_info->path, scratch);
    });
}

// Turning on rebuilds the whole village and may be repeated while loading is already on. Turning
// off clears the manager only if loading was on, so a second call does no more.
void SwitchVillageLoadFunc(bool flag, int option) {
    kxCScene* scene = VillageScene();
    if (!scene) return;
    Debug::Log("SwitchVillageLoadFunc() flag=", flag);
    NPCLOAD_FUNCINFO& loader = NpcLoadInfo();
    CVillagerManager& manager = scene->GetVillagerMan();
    if (manager.GetVillagerNum() <= 0) {
        loader.exeflag = false;
        // A place where nobody stands: the last map's townsfolk go with their records, or they would stand here at
        // their old spots, offering a talk that has nothing to say.
        if (flag && !kx_fieldmap::IsFieldLoadBG()) DeleteVillageCharacters(*scene);
        return;
    }
    const bool wasOn = std::exchange(loader.exeflag, flag);
    if (wasOn && !flag) {
        manager.Initialize();
        // A paused loader had its reads broken off by PauseVillageLoad, so they are left alone
        // here.
        if (!loader.pauseflag) {
            file::BreakReadBG();
            file::InitReadBG();
        }
    }
    if (!flag) return;
    // Loading stays on in the world field, but with this option StepVillagerLoad only steps the
    // villagers and starts no reads.
    if (kx_fieldmap::IsFieldLoadBG()) {
        loader.exe_option = NPCLOAD_OPT_FIELD;
        return;
    }

    DeleteVillageCharacters(*scene);
    VillageConfig().high_model_size = VILLAGER_POLYHIGH_SIZE;
    // From here on the loader reads into a buffer of its own instead of the lent stack. The buffer
    // is allocated in bytes, while SetBuffer expects units.
    loader.LoadStack.SetBuffer(BytePtr::New(kLoadStackBytes), mg_memory::GetReverseSize(kLoadStackBytes));
    if (const Link<mgCMemory> read = scene->GetReadMemory()) read->EndStackMode();

    // The steps build on one another: BuildAtOnce takes its memory from the stacks that
    // CarveBuildStacks makes, and ForNearest needs the distance order.
    PlaceFixedVillagers(*scene);
    CarveBuildStacks(*scene);
    std::array<int, kOrderLength> order{};
    scene->CheckVillagerDistanceOrder(order);
    if (option & 1) {
        GroupScope group;
        // Always-loaded villagers are skipped here; CheckVillagerType1Stat tells whether one of
        // them is still waiting.
        ForNearest(*scene, true, [&](Villager& villager) { BuildAtOnce(*scene, villager); });
    }
    // Serves as the start as well: it clears the pause and opens the background reads. exeflag
    // must already be set, or the call would return without doing anything.
    PauseVillageLoad(false);
    loader.dist_check_cnt = 0;
}

// Halting and resuming both begin by breaking off the reads under way. What was interrupted is not
// lost: those villagers keep the state LOADBG, and resuming finds them by it.
bool PauseVillageLoad(bool flag) {
    NPCLOAD_FUNCINFO& loader = NpcLoadInfo();
    if (!loader.exeflag) return false;
    const bool old = std::exchange(loader.pauseflag, flag);
    if (file::ReadBGSync()) {
        file::BreakReadBG();
        file::InitReadBG();
    }
    if (flag) {
        loader.nowload = false;
        return old;
    }
    // Clearing makes the whole buffer available again, so addresses handed out earlier would point
    // at memory about to be overwritten. The loop therefore empties load_adr for every villager in
    // use, not just for the interrupted ones.
    loader.LoadStack.Clear();
    kxCScene* scene = VillageScene();
    if ((loader.exe_option & NPCLOAD_OPT_FIELD) || !scene) return old;
    file::StartReadBG();
    GroupScope group;
    // Those caught in the middle of a read are asked for again.
    for (const Ref<Villager>& villager : scene->GetVillagerMan().Villagers()) {
        if (villager->vls_unique_id < 0) continue;
        villager->load_adr = {};
        if (villager->load_state != VILLAGER_LOAD_ST::LOADBG || !villager->model_info) continue;
        // The build stack and model entry of the interrupted attempt are given up before the file
        // is asked for again.
        ClearVillagerVillageBuildStack(villager->vls_chara_id);
        vill_manager::DeleteVillageModelInfo(villager->vls_unique_id);
        const std::string& path = villager->model_info->path;
        // One unit more than the file takes. With the 32,768-byte buffer, a model of 20,000 bytes
        // fits and a second of that size does not, so the second goes through ReadFile into a
        // buffer of its own.
        const int units = mg_memory::GetReverseSize(VillagerFileSize(path)) + 1;
        if (loader.LoadStack.GetRemain() >= units) {
            // GetAddress is the start of the free part, so it must be taken before Alloc moves it
            // on. The room is taken only once the read has been accepted, so a refused read uses
            // none.
            villager->load_adr = loader.LoadStack.GetAddress();
            if (file::LoadFileBG(path, villager->load_adr)) {
                loader.LoadStack.Alloc(units);
                loader.nowload = true;
            }
        } else {
            ReadFile(path, villager->load_adr);
        }
    }
    return old;
}

int VillagerFileSize(const std::string& path) {
    if (path.empty()) return 0;
    const int size = file::GetFileSize(path);
    if (size > 0) return size;
    engine::ReportError(file::GetDevFullPath(path), "a villager's file is missing; the villager is not built");
    return 0;
}

void StepVillagerLoad(bool /*flag*/) {
    const NPCLOAD_FUNCINFO& loader = NpcLoadInfo();
    kxCScene* scene = VillageScene();
    if (!loader.exeflag || !scene) return;
    // A pause or the world field stops only the loading; the villagers themselves are still
    // stepped below.
    if (!loader.pauseflag && !(loader.exe_option & NPCLOAD_OPT_FIELD)) scene->LoadBGVillager();
    scene->StepVillager();
}

// Unlike StepVillagerLoad, this steps the villagers even while loading is off, and starts no
// reads.
void StepVillagerCtrl() {
    if (kxCScene* scene = VillageScene()) scene->StepVillager();
}

// Only a villager that loading can still build is waited for: one with a model that exists, while loading is on and
// a build stack is free or its read is under way. Anything else would keep an event waiting for ever.
int CheckVillagerType1Stat() {
    kxCScene* scene = VillageScene();
    const NPCLOAD_FUNCINFO& loader = NpcLoadInfo();
    if (!scene || !loader.exeflag || (loader.exe_option & NPCLOAD_OPT_FIELD)) return 0;
    // Asked once before the loop, since nothing in the loop takes or frees a stack.
    const bool stackFree = SearchVillagerBuildStackSpace(VILLGER_MODEL_HIGH) != nullptr;
    for (const VILG_SORT_STR& entry : l_distsort_tbl()) {
        const Ref<Villager> villager = scene->GetVillagerMan().GetVillagerInfoCharaID(entry.chara_id);
        if (!villager || villager->chara_type != Villager::kAlwaysLoaded || villager->build_state) continue;
        // Asks for the size directly, because VillagerFileSize would report a missing file again
        // on each poll.
        if (!villager->model_info || file::GetFileSize(villager->model_info->path) <= 0) continue;
        if (stackFree || villager->load_state == VILLAGER_LOAD_ST::LOADBG) return 1;
    }
    return 0;
}

int RelocateNPCStack(int need_bytes) {
    kxCScene* scene = VillageScene();
    if (!scene) return 0;
    int count = 0;
    // The need is turned from bytes into units plus one spare; a negative need counts as 0. The
    // result is in units too, and is turned back into bytes for the caller.
    const int freed = scene->ClearVillagerStack(mg_memory::GetReverseSize(std::max(need_bytes, 0)) + 1, count);
    NPCLOAD_FUNCINFO& loader = NpcLoadInfo();
    if (const Link<mgCStack> area = scene->GetStack(loader.build_stack_id)) {
        // Must be read before Clear, which resets it.
        const int used = area->GetUsed();
        scene->ReleaseChildStack(loader.build_stack_id);
        area->Clear();
        // Takes the front of the area again, so that the remaining build stacks, which still point
        // into it, are not handed out to others. With 2561 units used and 640 freed, 1922 stay
        // taken. This holds only if the freed stacks lay at the end.
        if (const int keep = used - freed + 1; keep > 0) area->Alloc64(keep);
    }
    // With near_num 8 and a count of 2, a later CarveBuildStacks makes at most 6 stacks.
    VillageConfig().near_num = std::max(VillageConfig().near_num - count, 0);
    return freed * mg_memory::MG_STACK_SIZE;
}

void ReleaseNPCFixStack(kxCScene& scene, bool objects_only) {
    const int fixed = NpcLoadInfo().fix_stack_id;
    if (!objects_only) {
        // The children go before the stack itself. A negative id means that no fixed stack was
        // ever opened, and only the records are cleared.
        if (fixed >= 0) {
            scene.ReleaseChildStack(fixed);
            scene.ReleaseStack(fixed);
        }
        InitVillagerSceneData(&scene);
        return;
    }
    for (const Ref<Villager>& villager : MainRecords(scene)) {
        if (villager->chara_type != Villager::kOrdinary) continue;
        scene.DeleteObjectNPC(villager->vls_chara_id, 0);
        // The record stays in use by its unique id, but it no longer has a character, so its slot
        // number must not lead to whoever takes that slot next.
        villager->vls_chara_id = -1;
    }
    if (fixed >= 0) scene.ReleaseChildStack(fixed);
}

void DeleteVillager(int unique_id) {
    kxCScene& scene = mloop::GetMainScene();
    scene.DeleteVillager(unique_id);
    // Direction 1 writes the scene's guests into the save, so this must follow the deletion, or
    // the save would still hold the guest just removed.
    ConvertNPCInfoSaveDataToScene(&kx_main::SaveData(), &scene, 1);
}

// Finishes a villager whose character is already in its slot; with an empty slot nothing changes,
// and the record is not marked as built.
void BuildNPCSub(kxCScene& scene, Villager& villager, mgCStack& stack, int bit) {
    const Ref<CCharacter2> chara = scene.GetCharacter(villager.vls_chara_id);
    if (!chara) return;
    villager.load_state = VILLAGER_LOAD_ST::LOADED;
    villager.build_state = true;

    chara->SetPosition(villager.m_pos);
    chara->SetRotation(0.0f, villager.m_rot, 0.0f);
    chara->SetFootSeID(scene.GetSeFootID());
    chara->SetFootSeNo(0);
    scene.SetCharaConfig(chara.get());
    // Other types keep the sound range they already have.
    if (villager.chara_type == Villager::kOrdinary) {
        chara->SetSoundNearDist(kLoadedSoundNear);
        chara->SetSoundFarDist(kLoadedSoundFar);
        chara->SetSoundDistVolMinMax(0.0f, kLoadedVolumeMax);
    }
    scene.SetStatus(SCNID::CHARA, villager.vls_chara_id, SCN_ST::LOAD);
    chara->SetFadeFlag(false);
    chara->SetDistClipFlag(true);
    // A height of 18 gives a near distance of 43. Without a height the sum would be only 25, so 55
    // is used instead.
    chara->SetNearDist(chara->GetHeight() == 0.0f ? kClipNear : chara->GetHeight() + kClipOverHeight);
    chara->SetFadeOutStep(kFadeOutStep);

    // Ties the character to its slot and unique id. When the table is full, the villager is still
    // placed, but without an entry.
    if (VILLAGE_BUILD_MODELINFO* entry = vill_manager::SearchVillageModelSpace()) {
        *entry = {chara, villager.vls_chara_id, villager.vls_unique_id};
    }
    BuildNPCCharaSub(*chara, stack);

    // Collision settings can be asked for before there is a model to take them; they wait in the
    // record until this point. Marking them as applied keeps a later build from handling the same
    // request again.
    if (StageCharacter* model = chara->stageCharacter.get()) {
        if (villager.colj_enable == Villager::kColWaiting) {
            Vec3 size = villager.colsiz;
            // A size of zero stands for none given, and becomes 20 in each direction.
            if (size == Vec3(0.0f)) {
                Debug::Log("vlsi.colsiz==null and set 20");
                size = kDefaultColSize;
            }
            model->SetCollision(villager.colpos.x, villager.colpos.y, villager.colpos.z, size.x, size.y, size.z);
            villager.colj_enable = Villager::kColApplied;
        }
        if (villager.colj_flagenable == Villager::kColWaiting) {
            model->EnableCollision(true);
            villager.colj_flagenable = Villager::kColApplied;
        } else if (villager.colj_flagenable == Villager::kColOffWaiting) {
            model->EnableCollision(false);
            // A request to switch off leaves 0 behind, whereas one to switch on leaves
            // kColApplied.
            villager.colj_flagenable = 0;
        }
    }
    // A value put off until the build carries kTalkPending on top, so kTalkPending + 1 becomes 1
    // here. This has to come before the value is passed to the character.
    if (villager.talk_enable >= Villager::kTalkPending) villager.talk_enable -= Villager::kTalkPending;
    chara->SetNpcTalkEnable(villager.talk_enable);

    // Stepping once right after the start gives the villager a pose of motion 0 before its next
    // regular step.
    chara->SetMotion(0, MTN::NO_INT);
    chara->StepMotion(1.0f);
    if (bit & vill_manager::VILGER_BIT_RESETFADE) chara->ResetAlphaFade();
}

void BuildNPCCharaSub(CCharacter2& chara, mgCStack& /*stack*/) {
    // The head turn rotates these two.
    for (const std::string_view name : {CTurnHead::TURN_HEAD_1, CTurnHead::TURN_HEAD_2}) {
        // A model may lack either frame; it is then left without that one.
        if (const Ref<mgCFrame> frame = chara.GetFrame(name)) frame->CreateRotation();
    }
}

void CheckNPCFoot(kxCScene& /*scene*/, CCharacter2& chara, Villager& villager) {
    MoveCheckInfo info;
    info.width = kFootWidth;
    info.check_width = kFootCheckWidth;
    // Probes 10 units straight down from where the character stands. Only the polygon that is
    // found matters: `ground` is dropped, and the character is not moved onto it.
    Vec3 velocity(0.0f, kFootProbe, 0.0f);
    Vec3 ground = chara.GetPosition();
    move::StageMoveCheck(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, chara.GetPosition(), velocity, ground, info,
                         COLATR_CHARA_PASS::CTRLCHR);
    // Copied into the record because `info` ends with this call, while CheckNPCLight uses the
    // polygon afterwards.
    villager.fpoly = *info.fpoly;
    villager.SetDrawBit(vill_manager::DRAWNPC_MIRROR, 0);
}

// The light is built up in layers: the global lights and ambient first, then the scene's change to
// them, and last that of the polygon underfoot. Light number 0 means that the polygon changes
// nothing.
void CheckNPCLight(kxCScene& scene, CCharacter2& chara, const CCPoly* poly) {
    DirLights lights;
    mglib::mgGetLight(lights);
    Color ambient = mglib::mgGetAmbient();
    scene.GetCharaLightingKx(lights, ambient, false);
    const int lightNo = kx_move::GetAttrLightNo(poly);
    if (lightNo != 0) kx_move::CheckAttrLightChange(lightNo, lights, ambient);
    chara.SetIntcLightCol(lightNo, lights, ambient, true);
}

// Puts the four main characters back to opaque and unclipped, then sets up distance fading for
// some of them. npc_set 0 stops after the reset, 2 takes all but the controlled one, and other
// values take only those placed as villagers. With 1 and slot 0 controlled, slot 2 fades only if
// it is placed.
void MainCharaFadeDist(kxCScene& scene, int npc_set) {
    for (int id = 0; id < 4; ++id) {
        const Ref<CCharacter2> chara = scene.GetCharacter(id);
        if (!chara) continue;
        chara->SetDistClipFlag(false);
        chara->SetCharaAlpha(1.0f);
        chara->SetFadeFlag(false);
        if (npc_set == 0 || id == scene.GetControlCharaID()) continue;
        if (npc_set != 2 && !scene.IsPlacedVillager(id)) continue;
        // The status that turns distance clipping off is removed first, as the settings below
        // depend on clipping.
        scene.ResetStatus(SCNID::CHARA, id, SCN_ST::DIST_CLIP_OFF);
        chara->SetFadeFlag(false);
        chara->SetFadeInStep(kMainFadeStep);
        chara->SetFadeOutStep(kMainFadeStep);
        chara->SetDistClipFlag(true);
        chara->SetNearDist(chara->GetHeight() + kClipOverHeight);
        chara->SetFarDist(kMainFarDist);
    }
}

// `distance` is written in either case and is 0 on a map without a mirror. A map number without a
// name matches neither entry and so counts as having none.
bool IsEnableMirror(float& distance) {
    const std::optional<std::string> map = kx_mapinfo::GetMapName(kx_mapjump::GetNowMapNo());
    distance = map == "m09" ? 600.0f : map == "m05i08" ? 200.0f : 0.0f;
    return distance > 0.0f;
}

}  // namespace kx::npcload
