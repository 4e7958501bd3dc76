/*
 * Keeps the records of a map's villagers and runs the script each of them carries.
 * CVillagerManager holds a main table and an optional sub table, numbered as one run;
 * EntryVillager hands out a free record, the caller fills it in, and the lookups walk the run
 * through GetVillagerInfo. A record counts as taken while its vls_unique_id is zero or more.
 * AssignMemory has to come first, because EntryVillager gives nothing while the main table is
 * empty. On a record, SetupScriptPack or SetupScript loads the script and starts it through
 * RunScript, and StepScript then advances it.
 */
#include "field/chara/villager/villager_manager.hpp"

#include "port/c_runtime.hpp"
#include "port/debug.hpp"
#include "port/pack_file.hpp"
#include "script/script_func.hpp"

namespace kx {
namespace {

constexpr int kDefaultProgram = 1;
constexpr float kNotice = 0.5f;

}  // namespace

void CVillage_load_stateinfo::Initialize() {
    shaft_ofs = {};
    shaft_cnt = -1;
    shaft_dist = 0.0f;
    script.InitVillager();
    turn_head.Initialize();
    fpoly = {};
    VillTalkStat.reset();
    talk_enable = 0;
    vls_chara_id = vls_unique_id = spt_progno = map_id = game_unique_id = -1;
    mes_se = npc_attrib = script_attr = 0;
    extmot_fname.clear();
    rot_head = true;
    chara_type = kOrdinary;
    dist_next = kFarLong;
    InitObjectChara(kFarLong);
    model_info = nullptr;
    init_pos = {};
    init_rot = 0.0f;
}

// Resets only the state of the loaded model: model_info, the ids and the script stay. Initialize
// calls it too, with the farthest class.
void CVillage_load_stateinfo::InitObjectChara(int next_dist) {
    dist_now = next_dist;
    counter = vill_manager::VILLAGER_LOAD_WAITCHECK;
    load_adr = {};
    load_state = VILLAGER_LOAD_ST::NONE;
    build_state = false;
    width_ext = 0.0f;
}

void CVillage_load_stateinfo::RotHeadEntry() {
    turn_head.Entry(vls_chara_id, 0, kNotice);
    // The entry is made even when rot_head is false; the mode alone then tells the two cases
    // apart.
    turn_head.SetAutoMode(rot_head ? CTurnHead::CTURN_TYPE::AUTO : CTurnHead::CTURN_TYPE::OFF);
}

bool CVillage_load_stateinfo::SetupScriptPack(mgCStack& stack, const FileBytePtr& pack, int script_id) {
    const std::string name = fmt::format("v{}.stb", script_id);
    int size = 0;
    // A null pack takes the same path as a pack that lacks the entry: a warning, and false before
    // the present script is touched.
    FileBytePtr entry = pack ? file::GetPackFile(pack, name, size) : FileBytePtr();
    if (!entry) {
        Debug::LogWarning("script file not found :", name);
        return false;
    }
    // Named by the pack that holds it, the file on the disk.
    entry.filepath = fmt::format("{}/{}", pack.filepath, name);
    return SetupScript(stack, entry, 0, size);
}

bool CVillage_load_stateinfo::SetupScript(mgCStack& stack, const FileBytePtr& file, int offset, int size) {
    if (!file) {
        // Unlike a script missing from its pack, a null file clears the script the holder had.
        script.InitVillager();
        return false;
    }
    // The script keeps its own copy; a stack with a heap counts it all the same.
    size = std::max(size, 0);
    const BytePtr copy = BytePtr::New(size);
    Conversion::memcpy(copy, file + offset, size);
    if (stack.heap_size > 0) stack.Alloc(mg_memory::byte_to_stack_size(size));
    // A damaged script is refused as a whole, under its file's name, and the villager stands without one.
    if (!engine::Guarded(file.filepath, [&] { ScriptFunc::VillEventSetupScript(script, copy.Span(size)); })) {
        // This path returns before RunScript, so no programme is asked for.
        script.prog_no = -1;
        return false;
    }
    script.mScript.SetName(file.filepath);
    RunScript();
    return true;
}

void CVillage_load_stateinfo::RunScript() {
    script.unique_id = vls_unique_id;
    script.chara_id = vls_chara_id;
    script.prog_no = spt_progno;
    // prog_no above keeps the raw number while this call gets the resolved one: spt_progno -1
    // stores -1 but runs 1, and spt_progno 0 runs 0.
    script.RunScript(spt_progno < 0 ? kDefaultProgram : spt_progno);
}

void CVillage_load_stateinfo::StepScript() {
    try {
        script.Step();
    } catch (const std::exception& error) {
        // The interpreter's report names the script's file.
        engine::ReportError(fmt::format("villager {}", vls_unique_id), error.what());
        // Dropping the programme keeps the same fault from being met and reported again on each
        // later step.
        script.mScript.DeleteProgram();
        script.prog_no = -1;
    }
}

void CVillagerManager::AssignMemory() {
    m_villager_info = mg_memory::NEW_TABLE<CVillage_load_stateinfo>(vill_manager::VILLAGE_NPC_NUM);
}

void CVillagerManager::AssignSubNpcInfo(int num) {
    m_villager_info_sub = mg_memory::NEW_TABLE<CVillage_load_stateinfo>(std::max(num, 0));
}

void CVillagerManager::Initialize() {
    // With the count at 0 every lookup gives null, whatever the records hold. The main records are
    // reset in place, so a Ref still held elsewhere then sees a free record.
    npc_offset = m_villager_info_num = 0;
    for (const Villager& villager : m_villager_info) villager->Initialize();
    m_villager_info_sub.clear();
}

void CVillagerManager::InitAll() {
    // Cleared first, so Initialize finds no main records to reset. AssignMemory must run again
    // before a villager can be entered.
    m_villager_info.clear();
    Initialize();
}

CVillagerManager::Villager CVillagerManager::EntryVillager() {
    if (m_villager_info.empty()) return nullptr;
    for (const auto* table : {&m_villager_info, &m_villager_info_sub}) {
        for (const Villager& villager : *table) {
            // The record is not marked as taken here: until the caller sets vls_unique_id, another
            // call returns the same record and counts it again.
            if (villager->vls_unique_id >= 0) continue;
            // A record taken again in place is counted again, but never beyond the tables.
            const int size = engine::Count(m_villager_info) + engine::Count(m_villager_info_sub);
            // GetVillagerInfo uses this count as its upper bound. With 32 main and 8 sub records
            // it stops at 40.
            m_villager_info_num = std::min(m_villager_info_num + 1, size);
            return villager;
        }
    }
    return nullptr;
}

CVillagerManager::Villager CVillagerManager::GetVillagerInfo(int index) const {
    if (index < 0 || index >= m_villager_info_num) return nullptr;
    if (engine::HasIndex(m_villager_info, index)) return m_villager_info[index];
    if (m_villager_info.empty()) return nullptr;
    // Index 32 becomes the first record of the sub table, and 35 its fourth.
    index -= vill_manager::VILLAGE_NPC_NUM;
    return engine::HasIndex(m_villager_info_sub, index) ? m_villager_info_sub[index] : nullptr;
}

std::vector<CVillagerManager::Villager> CVillagerManager::Villagers() const {
    // The size of the list doubles as the next index, and the first null ends the walk. A record
    // freed in the midst of the run is still included, which is why CountVillager checks the
    // unique id.
    std::vector<Villager> taken;
    while (Villager villager = GetVillagerInfo(engine::Count(taken))) taken.push_back(std::move(villager));
    return taken;
}

// Taking the field as a pointer to member lets one search serve both ids. If two records share a
// value, the lower index wins.
CVillagerManager::Villager CVillagerManager::Find(int CVillage_load_stateinfo::*field, int value) const {
    if (value < 0) return nullptr;  // a free record has -1
    for (int index = 0; const Villager villager = GetVillagerInfo(index); ++index) {
        if ((*villager).*field == value) return villager;
    }
    return nullptr;
}

CVillagerManager::Villager CVillagerManager::GetVillagerInfoCharaID(int chara_id) const {
    return Find(&CVillage_load_stateinfo::vls_chara_id, chara_id);
}

CVillagerManager::Villager CVillagerManager::GetVillagerInfoUniqueID(int unique_id) const {
    return Find(&CVillage_load_stateinfo::vls_unique_id, unique_id);
}

int CVillagerManager::CountVillager(int type) const {
    return static_cast<int>(std::ranges::count_if(Villagers(), [&](const Villager& villager) {
        return villager->vls_unique_id >= 0 && villager->chara_type == type;
    }));
}

int CVillagerManager::GetSceneCharaID(int unique_id) const {
    const Villager villager = GetVillagerInfoUniqueID(unique_id);
    return villager ? villager->vls_chara_id : -1;
}

int CVillagerManager::ConvertCharaIDtoUniqueID(int chara_id) const {
    const Villager villager = GetVillagerInfoCharaID(chara_id);
    return villager ? villager->vls_unique_id : -1;
}

bool CVillagerManager::CheckPartyNPC(int chara_id) const {
    const Villager villager = GetVillagerInfoCharaID(chara_id);
    return villager && (villager->npc_attrib & vill_manager::NPC_ATTRIB_PARTYENABLE);
}

float CVillagerManager::GetDistVillagerToPoint(int chara_id, Vec3 point) const {
    const Villager villager = GetVillagerInfoCharaID(chara_id);
    // A result of 0 also means that no villager has this id, not only that one stands on the
    // point.
    return villager ? glm::distance(villager->m_pos, point) : 0.0f;
}

void CVillagerManager::SetVillagerAction(int unique_id, int action) {
    if (const Villager villager = GetVillagerInfoUniqueID(unique_id)) villager->script.action = action;
}

int CVillagerManager::GetVillagerAction(int unique_id) const {
    const Villager villager = GetVillagerInfoUniqueID(unique_id);
    return villager ? villager->script.action : -1;
}

void CVillagerManager::SetVillagerTalkCnt(int unique_id, int count) {
    if (const Villager villager = GetVillagerInfoUniqueID(unique_id)) villager->script.talk_cnt = count;
}

int CVillagerManager::GetVillagerTalkCnt(int unique_id) const {
    const Villager villager = GetVillagerInfoUniqueID(unique_id);
    return villager ? villager->script.talk_cnt : 0;
}

int CVillagerManager::GetVillagerProgNo(int unique_id) const {
    const Villager villager = GetVillagerInfoUniqueID(unique_id);
    // A known villager without a programme of its own gives -1 as well.
    return villager ? villager->spt_progno : -1;
}

int CVillagerManager::GetVillagerMessageSe(int unique_id) const {
    const Villager villager = GetVillagerInfoUniqueID(unique_id);
    return villager ? villager->mes_se : -1;
}

Ref<CCPoly> CVillagerManager::GetFootPolyNPC(int chara_id) const {
    const Villager villager = GetVillagerInfoCharaID(chara_id);
    // The caller gets a new CCPoly made from the record's, so it does not follow later changes of
    // fpoly.
    return villager ? MakeRef<CCPoly>(villager->fpoly) : nullptr;
}

}  // namespace kx
