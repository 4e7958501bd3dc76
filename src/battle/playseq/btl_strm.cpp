#include "app/field/kx_main.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/btl_cmn.hpp"
#include "battle/core/btl_stream_manager.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "chara/character2.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/stream/strm_manager.hpp"
#include "sound/stream/strm_obj.hpp"

namespace kx::btl_strm {
namespace {

// The game's stream handles that become voice slots 0 to 3: the two spare system streams and the event stream.
constexpr std::array<int, CDramaMessageManager::DRAMA_STREAM_NUM> kSlotHandles{3, 4, 5, -1};
// A slot's work area in 16-byte units, of which the stream takes its buffer.
constexpr int kWorkUnits = 3201;
constexpr int kVoiceChannels = 2;

}  // namespace

CBtlStreamManager& GetBtlStreamMan() { return engine::Immortal<CBtlStreamManager>(); }

void InitBtlStream() {
    CBtlStreamManager& man = GetBtlStreamMan();
    man.Initialize();
    man.InitAutoClose();
    man.Clear();
    CStrmManager& streams = mloop::GetStrmManager();
    const float volume = kx_sound::GetSoundVolumeVoice();
    for (size_t i = 0; i < kSlotHandles.size(); ++i) {
        const Ref<CStrmObj> stream = streams.pGetStrm(kSlotHandles[i]);
        if (!stream) continue;
        man.AssignDramaStream(stream);
        stream->AllocStrmBuff(btl_cmn::Alloc(kWorkUnits), CDramaMessageManager::DRAMA_STREAM_WORK_BUFER);
        stream->Create(kVoiceChannels);
        man.SetStrmMasterVol(static_cast<int>(i), volume);
    }
}

void StepBtlStream() { GetBtlStreamMan().Step(); }

int OpenBtlStream(int scene_id, std::string_view file_name) {
    CBtlStreamManager& man = GetBtlStreamMan();
    const int slot = man.SearchEmptyHandle();
    if (slot < 0) return -1;
    man.Open(file_name, slot, false, false);  // kept open until it is played
    man.SetSceneIDInfo(slot, scene_id);
    return slot;
}

void PlayBtlStream(int scene_id, int delay) {
    CBtlStreamManager& man = GetBtlStreamMan();
    const int slot = man.GetHandleBySceneID(scene_id);
    if (slot < 0) return;
    man.PlayOnly(slot, 1.0f, delay);
    man.SetAutoCloseFlag(slot, true);
}

void PlayBtlStream(int scene_id, std::string_view file_name, int delay) {
    CBtlStreamManager& man = GetBtlStreamMan();
    const int slot = man.Play(file_name, 1.0f, false, delay);
    if (slot < 0) return;
    man.SetSceneIDInfo(slot, scene_id);
    man.SetAutoCloseFlag(slot, true);
}

void SyncBtlStream() { GetBtlStreamMan().SyncAll(); }

int CheckStatusBtlStream(int scene_id) {
    const CBtlStreamManager& man = GetBtlStreamMan();
    const int slot = man.GetHandleBySceneID(scene_id);
    return static_cast<int>(slot < 0 ? STRM_STAT::ERR : man.GetStatus(slot));
}

void CloseBtlStream() { GetBtlStreamMan().Close(); }

void DeleteBtlStream() { GetBtlStreamMan().DeleteStream(); }

bool IsEnableDeleteBtlStream() {
    const CBtlStreamManager& man = GetBtlStreamMan();
    for (int slot = 0; slot < CDramaMessageManager::DRAMA_STREAM_NUM; ++slot) {
        switch (man.GetStatus(slot)) {
            case STRM_STAT::BUSY:
            case STRM_STAT::PLAY:
            case STRM_STAT::STOP:
            case STRM_STAT::DEL: return false;
            default: break;
        }
    }
    return true;
}

bool IsUsedBtlStrm() { return GetBtlStreamMan().IsUsed(); }

void CloseVoiceStream(int handle) {
    if (const Ref<CStrmObj> stream = mloop::GetStrmManager().pGetStrm(handle)) stream->Close();
}

void ResetSoundOffsets() {
    btl_playseq::BtlPlaySeq().se_id_offset = 0;
    const Link<kxCScene> scene = kx_main::GetActiveScene();
    if (!scene) return;
    for (int slot = 0; slot < xscene::SCN_CHARA_NUM; ++slot) {
        if (const Ref<CCharacter2> chara = scene->GetCharacter(slot)) chara->SetSeIdOffset(0);
    }
}

}  // namespace kx::btl_strm
