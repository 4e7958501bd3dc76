/*
 * Runs the villagers of a scene: gives each placed one a character slot, ranks them by distance to
 * the controlled character, fades and steps them, and takes their models away again. VillagerMan
 * holds their records, tied to slots by vls_chara_id, which AssignVillager sets; the lookups by
 * slot depend on it. CheckVillagerDistanceOrder fills the table l_distsort_tbl, and StepVillager
 * reads it to choose who fades in. A party follower is also kept by unique id in sub_npc_id, and
 * StepPartyNPCVillager moves it after the leader. Removal goes through DeleteObjectNPC to
 * InitObjectNPC, which resets both the record and the slot.
 */
#include "app/field/kx_main.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/chara/villager/npc_party_task.hpp"
#include "field/chara/villager/npclist.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/object/collision/kx_move.hpp"
#include "port/debug.hpp"

namespace kx {
namespace {

using Villager = CVillage_load_stateinfo;

// Change of alpha per StepVillager call, so a full fade takes about 15 calls.
constexpr float kFadeStep = 1.0f / 15.0f;
constexpr float kTraceSpacing = 10.0f;
constexpr auto kFollowerMeets = static_cast<STAGE_COL_FLAG>(37);  // the map, characters and trees

// A collision setting that was applied waits again, for the next model.
void MakePending(int& setting) {
    // Other values pass through unchanged, so just a setting that had taken effect is queued
    // again.
    if (setting == Villager::kColApplied) setting = Villager::kColWaiting;
}

}  // namespace

void kxCScene::InitVillageInfo() { VillagerMan->Initialize(); }
void kxCScene::PauseNPCScript() { VillagerMan->PauseScript(); }
void kxCScene::PlayNPCScript() { VillagerMan->PlayScript(); }
bool kxCScene::IsNPCScriptPause() const { return VillagerMan->IsPauseScript(); }

void kxCScene::InitPartyNPCID() {
    DeletePartyNPCID(-1);
    // StepPartyNPCVillager does nothing while this is false; DeletePartyNPCID leaves it alone.
    sub_npc_step_flag = true;
}

void kxCScene::SetPartyNPCID(int unique_id) {
    // Room for one follower: the first id goes to index 0 and the count becomes 1. Further calls
    // are ignored until DeletePartyNPCID sets the count back to 0.
    if (sub_npc_num == 0) sub_npc_id[sub_npc_num++] = unique_id;
}

// Drops the whole party whatever id is passed, and returns the new count, 0.
int kxCScene::DeletePartyNPCID(int /*unique_id*/) {
    sub_npc_id.fill(-1);
    return sub_npc_num = 0;
}

void kxCScene::StepPartyNPCVillager(int mode) {
    const Ref<CCharacter2> leader = GetControlChara();
    if (!sub_npc_step_flag || !leader) return;
    for (int no = 0; no < sub_npc_num; ++no) {
        const Ref<CCharacter2> follower = GetCharacter(VillagerMan->GetSceneCharaID(sub_npc_id[no]));
        if (!follower) continue;
        CNPCPartyTask& task = kx_main::NpcTask()[no];
        task.SetNPC(follower, leader);
        const float speed = CNPCPartyTask::NPC_TASK_WALK_SP * kx_move::kxCtrlMapMoveRate(kx_mapjump::GetNowMapNo());
        task.Step(COL_SELECT::CHARA, kFollowerMeets, speed, kTraceSpacing);
        // A mode other than 0 still moves the follower, but leaves its foot sound as it was.
        if (mode != 0) continue;
        const COLATR_CHARA_FOOT foot = kx_move::GetFootSoundID(GetMainMap().get(), npcload::npcMoveInfo().fpoly.get());
        follower->SetFootSeNo(static_cast<int>(foot));
    }
}

void kxCScene::AssignVillager(mgCStack& trace_stack) {
    const Ref<CCharacter2> leader = GetControlChara();
    // Main characters keep their unique id as slot id; the others are numbered upwards from here.
    // If the second of three placed villagers is a main character, the first gets VILLAGE_TOP_ID
    // and the third VILLAGE_TOP_ID + 1. Skipped records use up no number.
    int nextId = vill_manager::VILLAGE_TOP_ID;
    for (const Ref<Villager>& villager : VillagerMan->m_villager_info) {
        if (villager->vls_unique_id < 0) continue;
        const bool follows = villager->npc_attrib & vill_manager::NPC_ATTRIB_PARTYENABLE;
        const bool isMainCharacter = follows ? villager->npc_attrib & vill_manager::NPC_ATTRIB_MAINC
                                             : villager->chara_type == Villager::kMainCharacter;
        villager->vls_chara_id = isMainCharacter ? villager->vls_unique_id : nextId++;
        if (isMainCharacter) {
            SetActive(SCNID::CHARA, villager->vls_chara_id);
        } else {
            SetType(SCNID::CHARA, villager->vls_chara_id, SCN_TYPE::NPC);
        }
        // A follower starts where the leader stands, or at zero without one. This must come before
        // m_pos is copied from init_pos below.
        if (follows) villager->init_pos = leader ? leader->GetPosition() : Vec3();
        villager->m_pos = villager->init_pos;
        villager->m_rot = villager->init_rot;
        villager->RotHeadEntry();
    }
    // Task 0 is enough, because SetPartyNPCID admits a single follower.
    if (sub_npc_num > 0) kx_main::NpcTask()[0].SetTraceStack(trace_stack, CNPCPartyTask::kTracePoints);
}

bool kxCScene::IsPlacedVillager(int chara_id) const {
    const Ref<Villager> villager = VillagerMan->GetVillagerInfoCharaID(chara_id);
    return villager && villager->vls_unique_id >= 0;
}

bool kxCScene::IsPlacedVillagerUniqueID(int unique_id) const {
    return VillagerMan->GetVillagerInfoUniqueID(unique_id) != nullptr;
}

bool kxCScene::IsBuildVillager(int unique_id) const {
    const Ref<Villager> villager = VillagerMan->GetVillagerInfoUniqueID(unique_id);
    return villager && villager->build_state;
}

bool kxCScene::IsCheckNPCDraw(int chara_id, int bit) const {
    const Ref<Villager> villager = VillagerMan->GetVillagerInfoCharaID(chara_id);
    return villager && villager->CheckDrawBit(bit);
}

int kxCScene::CheckVillagerDistanceOrder(std::span<int> list) {
    const Ref<CCharacter2> leader = GetControlChara();
    // Without a leader both the caller's list and the table from the last call stay untouched.
    if (!leader) return 0;
    std::vector<VILG_SORT_STR>& order = npcload::l_distsort_tbl();
    order.clear();
    for (const Ref<Villager>& villager : VillagerMan->Villagers()) {
        // An always-loaded villager that is not built yet counts as distance 0, which moves it to
        // the front and so into the near group. Once built, it is ranked by its real distance.
        const bool urgent = villager->chara_type == Villager::kAlwaysLoaded && !villager->build_state;
        const int id = villager->vls_chara_id;
        order.push_back({id, urgent ? 0.0f : VillagerMan->GetDistVillagerToPoint(id, leader->GetPosition())});
    }
    // Stable, so villagers at equal distance keep their list order and do not swap groups from
    // call to call.
    std::ranges::stable_sort(order, {}, &VILG_SORT_STR::dist);

    int rank = 0;
    for (const VILG_SORT_STR& entry : order) {
        if (entry.chara_id < 0) break;
        const Ref<Villager> villager = VillagerMan->GetVillagerInfoCharaID(entry.chara_id);
        // With near_num 2 and distances 30, 0 and 10, the villagers at 0 and 10 become near and
        // the one at 30 far.
        villager->dist_next = rank++ < npcload::VillageConfig().near_num ? Villager::kNear : Villager::kFarLong;
        // No change of group is due, so the wait starts over; the counter can run on only while
        // the wanted and present states differ.
        if (villager->dist_next == villager->dist_now) villager->counter = vill_manager::VILLAGER_LOAD_WAITCHECK;
    }

    for (int i = 0; i < engine::Count(list); ++i) list[i] = engine::HasIndex(order, i) ? order[i].chara_id : -1;
    return std::min(engine::Count(list), engine::Count(order));
}

void kxCScene::InitObjectNPC(int chara_id, int next_status) {
    if (const Ref<Villager> villager = VillagerMan->GetVillagerInfoCharaID(chara_id)) {
        npcload::ClearVillagerVillageBuildStack(chara_id);
        villager->InitObjectChara(next_status);
        vill_manager::DeleteVillageModelInfo(villager->vls_unique_id);
        MakePending(villager->colj_enable);
        MakePending(villager->colj_flagenable);
    }
    // The slot is reset even if no villager has this id. ResetActive also hides the stage
    // character.
    ResetActive(SCNID::CHARA, chara_id);
    ResetStatus(SCNID::CHARA, chara_id, SCN_ST::LOAD | SCN_ST::ASSIGN);
}

void kxCScene::DeleteObjectNPC(int chara_id, int mode) {
    npclist::DeleteNpcList(npclist::Key::CharaId, chara_id);
    // Mode 0 empties the character object here; with another mode that is left to the caller, as
    // in DeleteVillagerMapID, which calls DeleteChara next.
    if (const Ref<CCharacter2> chara = GetCharacter(chara_id); chara && mode == 0) {
        chara->DeleteChara();
        chara->Initialize(0);
    }
    InitObjectNPC(chara_id, Villager::kFarLong);
}

int kxCScene::ClearVillagerStack(int need_size, int& count) {
    int freed = count = 0;
    auto& stacks = npcload::villager_build_stack();
    // Goes from the last stack to the first and stops once enough is counted. For need_size 100
    // and two stacks of 60 without a character at the end, it returns 120 and sets count to 2. The
    // result can fall short of need_size when the stacks run out.
    for (auto memory = stacks.rbegin(); memory != stacks.rend() && freed < need_size; ++memory) {
        if (memory->stack_type == VILLGER_MODEL_NONE || memory->stack.GetSize() <= 0) continue;
        if (const int id = memory->chara_id; id >= 0) {
            DeleteObjectNPC(id, 0);
            Debug::Log("DeleteObjectNPC() cid=", id);
        }
        memory->not_used = true;
        freed += memory->stack.GetSize();
        ++count;
    }
    return freed;
}

void kxCScene::DeleteVillager(int unique_id) { DeleteChara(VillagerMan->GetSceneCharaID(unique_id)); }

void kxCScene::DeleteVillagerMapID(int map_id) {
    for (const Ref<Villager>& villager : VillagerMan->m_villager_info) {
        if (villager->map_id != map_id) continue;
        DeleteObjectNPC(villager->vls_chara_id, 1);
        DeleteChara(villager->vls_chara_id);
    }
}

void kxCScene::StepVillager() {
    if (const int shown = npcload::VillageConfig().near_disp_num; shown > 0) {
        int rank = 0;
        for (const VILG_SORT_STR& entry : npcload::l_distsort_tbl()) {
            const Ref<Villager> villager = VillagerMan->GetVillagerInfoCharaID(entry.chara_id);
            const Ref<CCharacter2> chara = GetCharacter(entry.chara_id);
            // The table dates from the last ranking, so a villager or character may be gone by
            // now. Those not loaded by distance are passed over before rank goes up, and take no
            // place among the shown.
            if (!villager || !chara || !villager->IsLoadedByDistance()) continue;
            // With near_disp_num 3, the first three loaded villagers gain alpha and the fourth
            // loses it; the clamp holds both ends at 0 and 1.
            const float step = rank++ < shown ? kFadeStep : -kFadeStep;
            chara->SetCharaAlpha(std::clamp(chara->GetCharaAlpha() + step, 0.0f, 1.0f));
        }
    }
    for (const Ref<Villager>& villager : VillagerMan->Villagers()) {
        if (villager->build_state) villager->turn_head.Step(*this);
    }
}

void kxCScene::StepVillagerScript() {
    if (npcload::NpcLoadInfo().script_pause) return;
    for (const Ref<Villager>& villager : VillagerMan->Villagers()) {
        const int id = villager->vls_chara_id;
        const Ref<CCharacter2> chara = GetCharacter(id);
        if (!IsActive(SCNID::CHARA, id) || !chara->EnableData() || villager->script.prog_no < 0) continue;
        // A general pause stops just the villagers whose own IsPauseScript agrees; script_pause
        // above stops them all.
        if (VillagerMan->IsPauseScript() && villager->IsPauseScript()) continue;
        // Refreshed before every step, since AssignVillager can give the villager another slot.
        villager->script.chara_id = id;
        villager->script.set_scene(this);
        villager->StepScript();
    }
}

}  // namespace kx
