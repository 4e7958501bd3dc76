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

// The first slot that can take a voice: its stream idle and nobody bound to it. A stream reports an open or a play
// only once the sound step has taken it up, so within one frame the binding is what tells a taken slot.
int FreeSlot(const CBtlStreamManager& man) {
    for (int slot = 0; slot < CDramaMessageManager::DRAMA_STREAM_NUM; ++slot) {
        if (man.m_pStrm[static_cast<size_t>(slot)] && man.GetStatus(slot) == STRM_STAT::IDLE &&
            man.m_scene_info[static_cast<size_t>(slot)].scene_id < 0)
            return slot;
    }
    return -1;
}

// A stream reports a play only once the sound step takes it up: until then a loaded voice still reads as stopped (or
// idle, before its open is taken up). So a slot that was told to play is not taken for played out until it has
// played, or has read as stopped or idle for longer than a start takes.
constexpr int kStartFrames = 4;
// A stream only records a delayed start, reading as busy meanwhile; the voices time their own delays and start the
// stream when the delay is up.
struct StartWatch {
    std::array<bool, CDramaMessageManager::DRAMA_STREAM_NUM> awaiting{};
    std::array<int, CDramaMessageManager::DRAMA_STREAM_NUM> stopped_frames{};
    std::array<int, CDramaMessageManager::DRAMA_STREAM_NUM> delay{};
};
StartWatch& watch() { return engine::Immortal<StartWatch>(); }

void Start(CBtlStreamManager& man, int slot, int delay) {
    if (slot < 0 || slot >= CDramaMessageManager::DRAMA_STREAM_NUM) return;
    StartWatch& w = watch();
    const size_t i = static_cast<size_t>(slot);
    man.PlayOnly(slot, 1.0f, delay);
    w.awaiting[i] = true;
    w.stopped_frames[i] = 0;
    w.delay[i] = std::max(delay, 0);
}

// Counts a delayed start down; true while it is still to come.
bool StepDelay(CBtlStreamManager& man, int slot) {
    int& delay = watch().delay[static_cast<size_t>(slot)];
    if (delay <= 0) return false;
    if (--delay > 0) return true;
    man.PlayOnly(slot, 1.0f, -1);  // starts it, and the stream no longer reads as waiting
    return false;
}

// Whether a stopped voice is still about to start.
bool StartPending(int slot, STRM_STAT status) {
    StartWatch& w = watch();
    const size_t i = static_cast<size_t>(slot);
    if (status == STRM_STAT::PLAY || !w.awaiting[i]) return w.awaiting[i] = false;
    // Idle too: the open or the play not yet taken up, or refused.
    if (status != STRM_STAT::STOP && status != STRM_STAT::IDLE) return true;
    if (++w.stopped_frames[i] <= kStartFrames) return true;
    return w.awaiting[i] = false;
}

}  // namespace

CBtlStreamManager& GetBtlStreamMan() { return engine::Immortal<CBtlStreamManager>(); }

void InitBtlStream() {
    CBtlStreamManager& man = GetBtlStreamMan();
    watch() = {};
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

void StepBtlStream() {
    CBtlStreamManager& man = GetBtlStreamMan();
    for (int slot = 0; slot < CDramaMessageManager::DRAMA_STREAM_NUM; ++slot) {
        const Ref<CStrmObj>& stream = man.m_pStrm[static_cast<size_t>(slot)];
        if (!stream) continue;
        if (StepDelay(man, slot)) continue;
        const STRM_STAT status = stream->GetStatus();
        if (StartPending(slot, status) || !man.GetAutoCloseFlag(slot)) continue;
        // A voice that played out is closed; one that never started (its file refused or missing) lets its slot go.
        if (status == STRM_STAT::STOP)
            stream->Close();
        else if (status != STRM_STAT::IDLE)
            continue;
        man.SetSceneIDInfo(slot, -1);
    }
}

int OpenBtlStream(int scene_id, std::string_view file_name) {
    CBtlStreamManager& man = GetBtlStreamMan();
    const int slot = FreeSlot(man);
    if (slot < 0) return -1;
    man.Open(file_name, slot, false, false);  // kept open until it is played
    man.SetSceneIDInfo(slot, scene_id);
    return slot;
}

void PlayBtlStream(int scene_id, int delay) {
    CBtlStreamManager& man = GetBtlStreamMan();
    const int slot = man.GetHandleBySceneID(scene_id);
    if (slot < 0) return;
    Start(man, slot, delay);
    man.SetAutoCloseFlag(slot, true);
}

void PlayBtlStream(int scene_id, std::string_view file_name, int delay) {
    CBtlStreamManager& man = GetBtlStreamMan();
    const int slot = FreeSlot(man);
    if (slot < 0) return;
    if (man.m_pStrm[static_cast<size_t>(slot)]->Open(file_name, false) != 0) {
        Start(man, slot, delay);
    }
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
