/*
 * Loads the sound bank of the field's villagers and spaces out their calls. In the background
 * LoadFieldNPCSound starts the read and LoadFieldNPCSoundBG, called frame by frame, takes the bank
 * over once it is there; otherwise both happen in one call. The sound set that is active for the
 * area is kept in FLD_MAP_INFO, not here.
 */
#include "field/chara/villager/npclist.hpp"
#include "field/map/world/field_info.hpp"
#include "field/map/world/field_state.hpp"
#include "field/map/world/memory_map.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx::kx_fieldmap {
namespace {

constexpr int kQuietFrames = 45;

struct AnimalCalls {
    enum { kNone, kReading, kReady } field_npc_sound = kNone;
    SND_ID field_npc_sndid = snd_def::SND_ERROR;
    int field_npc_sndid_se_cnt = 0;
};
AnimalCalls& calls() { return engine::Immortal<AnimalCalls>(); }

}  // namespace

void InitFieldNPCSound() { calls() = {}; }

void LoadFieldSndLoad(const FileBytePtr& bank) {
    FieldStack(FLD_STK_NPCSND).Clear();
    snd_mngr::sndInitPort(SND_PORT::ENEMY);
    calls().field_npc_sndid = snd_mngr::sndLoadSound(SND_PORT::ENEMY, bank);
    if (!snd_def::SND_CHK_ERR(calls().field_npc_sndid)) calls().field_npc_sound = AnimalCalls::kReady;
}

void LoadFieldNPCSound(bool background) {
    if (background) {
        file::LoadFileBG(FIELDNPC_SEDATA);
        calls().field_npc_sound = AnimalCalls::kReading;
    } else if (const FileBytePtr bank = file::LoadFile2(FIELDNPC_SEDATA)) {
        LoadFieldSndLoad(bank);
    }
}

void LoadFieldNPCSoundBG(kxCScene& scene) {
    if (calls().field_npc_sound != AnimalCalls::kReading || file::ReadBGSync()) return;
    snd_mngr::sndInitPort(SND_PORT::ENEMY);
    if (const BG_READ_INFO* read = file::GetReadBGFile(FIELDNPC_SEDATA)) {
        LoadFieldSndLoad(read->GetFileBytePtr());
        npclist::UpdateNPCSoundID(scene);
    }
    // Ready here means that the reading is over, even if the file or the sound failed, so the
    // polling stops; GetFieldNPCSndID can then still return SND_ERROR.
    calls().field_npc_sound = AnimalCalls::kReady;
}

bool IsFieldNPCSndReady() { return calls().field_npc_sound == AnimalCalls::kReady; }
SND_ID GetFieldNPCSndID() { return IsFieldNPCSndReady() ? calls().field_npc_sndid : snd_def::SND_ERROR; }
bool IsPlayFieldNPCSe() { return calls().field_npc_sndid_se_cnt < 1; }
// Silence for 45 calls of StepFieldNPCSnd: the count falls from 45 to 0, and IsPlayFieldNPCSe is
// true again.
void PlayFieldNPCSe() { calls().field_npc_sndid_se_cnt = kQuietFrames; }

void StepFieldNPCSnd() {
    if (!IsPlayFieldNPCSe()) --calls().field_npc_sndid_se_cnt;
}

int GetFieldActiveSoundSetID() { return FldMapInfo().AreaInfo.sound_set; }
void SetFieldActiveSoundSetID(int id) { FldMapInfo().AreaInfo.sound_set = static_cast<std::int16_t>(id); }

int GetFieldAreaSoundID(std::string_view block) {
    const Ref<FLDMEM_MAPTABLE> record = field_sub::GetMemMapTableID(block);
    // A block without a record, or an area without data, falls back on the active set.
    const WORLD_AREA_INFO* area = record ? field_info::GetWorldAreaDataInfo(record->area_type) : nullptr;
    return area ? area->sound_set_id : GetFieldActiveSoundSetID();
}

}  // namespace kx::kx_fieldmap
