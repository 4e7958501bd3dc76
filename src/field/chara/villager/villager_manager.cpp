#include "field/chara/villager/villager_manager.hpp"

namespace kx {

void CVillage_load_stateinfo::Initialize() {
    script.InitVillager();
    VillTalkStat.reset();
    turn_head = {};
    vls_chara_id = vls_unique_id = spt_progno = map_id = -1;
    model_no = -1;
    talk_enable = mes_se = npc_attrib = script_attr = 0;
    extmot_fname.clear();
    chara_type = kOrdinary;
    dist_next = kFarLong;
    InitObjectChara(kFarLong);
    model_info = nullptr;
    init_pos = {};
    init_rot = 0.0f;
}

void CVillage_load_stateinfo::InitObjectChara(int next_dist) {
    dist_now = next_dist;
    counter = vill_manager::VILLAGER_LOAD_WAITCHECK;
    load_adr = {};
    load_state = VILLAGER_LOAD_ST::NONE;
    build_state = false;
    width_ext = 0.0f;
}

void CVillagerManager::AssignMemory() {
    m_villager_info = mg_memory::NEW_TABLE<CVillage_load_stateinfo>(vill_manager::VILLAGE_NPC_NUM);
}

void CVillagerManager::AssignSubNpcInfo(int num) {
    m_villager_info_sub = mg_memory::NEW_TABLE<CVillage_load_stateinfo>(num);
}

void CVillagerManager::Initialize() {
    npc_offset = m_villager_info_num = 0;
    for (const Villager& villager : m_villager_info) villager->Initialize();
    m_villager_info_sub.clear();
}

void CVillagerManager::InitAll() {
    m_villager_info.clear();
    Initialize();
}

CVillagerManager::Villager CVillagerManager::EntryVillager() {
    if (m_villager_info.empty()) return nullptr;
    for (const auto* table : {&m_villager_info, &m_villager_info_sub}) {
        for (const Villager& villager : *table) {
            if (villager->vls_unique_id >= 0) continue;
            ++m_villager_info_num;
            return villager;
        }
    }
    return nullptr;
}

CVillagerManager::Villager CVillagerManager::GetVillagerInfo(int index) const {
    if (index < 0 || index >= m_villager_info_num) return nullptr;
    if (engine::HasIndex(m_villager_info, index)) return m_villager_info[index];
    index -= vill_manager::VILLAGE_NPC_NUM;
    return engine::HasIndex(m_villager_info_sub, index) ? m_villager_info_sub[index] : nullptr;
}

std::vector<CVillagerManager::Villager> CVillagerManager::Villagers() const {
    std::vector<Villager> taken;
    while (Villager villager = GetVillagerInfo(engine::Count(taken))) taken.push_back(std::move(villager));
    return taken;
}

CVillagerManager::Villager CVillagerManager::Find(int CVillage_load_stateinfo::*field, int value) const {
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

int CVillagerManager::GetSceneCharaID(int unique_id) const {
    const Villager villager = GetVillagerInfoUniqueID(unique_id);
    return villager ? villager->vls_chara_id : -1;
}

float CVillagerManager::GetDistVillagerToPoint(int chara_id, Vec3 point) const {
    const Villager villager = chara_id >= 0 ? GetVillagerInfoCharaID(chara_id) : nullptr;
    return villager ? glm::distance(villager->m_pos, point) : 0.0f;
}

}  // namespace kx
