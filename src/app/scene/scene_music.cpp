// The records and streams, and opening music.
#include "app/scene/scene_music.hpp"

#include "field/map/kx_mapinfo.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx {
namespace {

// Manages two pairs of music record and stream, one for the field and one for battles, with
// ActiveBgm choosing the pair that most calls work on. A load first compares the wanted number
// with the record, then closes the active stream, opens the new file on it and writes the number
// back. An open can also be reserved, in which case StepStreamBGM carries it out once the stream
// is ready. Resetting a record and setting its numbers go together, in that order.
constexpr int kBattleKinds = 0b11;  // the bits of a map's battle information that mean it has some

}  // namespace

void kxCSceneMusic::InitSnd(int delete_mode) {
    InitBGM();
    for (BGM_INFO& info : BgmInfo) info.Init();
    // Any mode but kKeepStreams resets the stream objects as well. Reserved opens are dropped in
    // both cases.
    InitStreamScene(delete_mode != kKeepStreams);
    BgmInfo[kField].port = SND_PORT::BGM;
    BgmInfo[kBattle].port = SND_PORT::BGM2;
    ActiveBgm = kField;
    CancelAutoChangeBgmVolFlag();
    CancelPlayBGMWait();
    InitBGMThread();
    BgmLoadEnable();
    InitSndExt();
}

void kxCSceneMusic::InitSndExt() {
    ResetEffects();
    BgmPlayEnable();
    PresetSoundBgmNoID(-1);
    CancelEventBgmMode();
}

void kxCSceneMusic::SoundAllStop() {
    StopBGM();
    InitBGM();
    SeAllStop();
    // Handle 0 is left out. The loop also covers the pair that is not active, which StopBGM above
    // does not reach.
    for (int handle = 1; handle < snd_strm::SOUND_STRM_NUM; ++handle) snd_strm::DeleteStream(handle);
    if (!DebugDefs::SoundBgmMeOff) snd_strm::DrainStreams();
}

int kxCSceneMusic::SetActiveBGM(int no) {
    // The returned number lets a caller switch for a moment and then pass it back to restore the
    // earlier pair.
    return engine::HasIndex(BgmInfo, no) ? std::exchange(ActiveBgm, no) : ActiveBgm;
}

void kxCSceneMusic::InitStreamScene(bool init_streams) {
    BgmStrmInfo.fill({});
    if (!init_streams) return;
    for (const Ref<CStrmObj>& stream : BGMStream) stream->Init();
}

void kxCSceneMusic::InitStreamBGM(const BytePtr& buff, int size) {
    BGMStream[kField]->Init();
    BGMStream[kField]->AllocStrmBuff(buff, size);
}

void kxCSceneMusic::CreateStreamBGM() { BGMStream[kField]->Create(game_stream::STREAM_DEF_CHANNEL); }
void kxCSceneMusic::DeleteStreamBGM() { BGMStream[kField]->Delete(); }

void kxCSceneMusic::ClearBtlStream(int next_map_no) {
    // Either of the two low bits keeps the stream: 0b10 & 0b11 is 2, so it stays, while 0b100 &
    // 0b11 is 0, so it goes. A negative map number skips the lookup and deletes.
    if (next_map_no >= 0 && (kx_mapinfo::GetMapBattleInfo(next_map_no) & kBattleKinds) != 0) return;
    BGMStream[kBattle]->Delete();
    BGMStream[kBattle]->Init();
}

void kxCSceneMusic::InitBGM() {
    GetActiveBgmInfo().Init();
    snd_mngr::sndInitPort(GetActiveBgmInfo().port);
}

void kxCSceneMusic::DeleteBgmPort() { snd_mngr::sndDeletePort(GetActiveBgmInfo().port); }

bool kxCSceneMusic::PreLoadBGMFile(int no) {
    if (std::exchange(BgmLoadCancelFlag, false)) return false;
    PresetSoundBgmNoID(-1);
    return CheckLoadBGM(no);
}

FileBytePtr kxCSceneMusic::LoadBGMFile(int no) { return file::LoadFile2(GetSeMeFile(no)); }

int kxCSceneMusic::LoadBGM(int no) {
    // Null data covers both a load that is not needed and a file that could not be read, and both
    // give 0.
    const FileBytePtr data = PreLoadBGMFile(no) ? LoadBGMFile(no) : FileBytePtr();
    return data.isNull() ? 0 : LoadBGMPack(no, data);
}

int kxCSceneMusic::LoadBGMPackTrue(int no, const FileBytePtr& /*data*/, bool check) {
    // This must come before InitBGM, because CheckLoadBGM compares with the number in the record
    // that InitBGM resets. With `check` false, the music already set is opened again.
    if (check && !CheckLoadBGM(no)) return 0;
    InitBGM();
    GetActiveBgmInfo().BgmStack->Clear();
    CloseStreamBGM(eSTRM_SYNC_MODE::STRM_SYNC_WAIT);
    OpenStreamBGM(no, true);
    SetBgmNumbers(no);
    return 1;
}

int kxCSceneMusic::OpenStreamBGM(int no, bool loop) {
    if (!GetActiveBGMStream()->IsUsed()) return 0;
    GetActiveBGMStream()->Open(kx_sound::GetStreamBGMFile(no), loop);
    // The reset clears the record, so the numbers have to be set after it.
    GetActiveBgmInfo().Init();
    SetBgmNumbers(no);
    return 1;
}

int kxCSceneMusic::OpenStreamBGM(int no, bool play, bool loop) {
    const int opened = OpenStreamBGM(no, loop);
    if (opened && play) PlayStreamBGM(1.0f);
    return opened;
}

int kxCSceneMusic::OpenStreamBGMByBGM_INFO(bool play) {
    if (GetBgmNoTrue() < 0) return 0;
    // OpenStreamBGM resets the record, and playing sets this number to 0. Keeping it lets PlayBGM
    // still tell whether the same `se_no` is being asked for.
    const int playing = GetActiveBgmInfo().NowPlayBgmNo;
    const int opened = OpenStreamBGM(GetBgmNoTrue(), play, true);
    GetActiveBgmInfo().NowPlayBgmNo = playing;
    return opened;
}

int kxCSceneMusic::ReloadBGM() { return GetBgmNo() >= 0 ? OpenStreamBGM(GetBgmNo(), true) : 0; }

int kxCSceneMusic::ReloadBGMPack(const FileBytePtr& data) {
    if (data.isNull()) return 0;
    snd_mngr::sndReloadSound(GetActiveBgmInfo().BgmID, data);
    return 1;
}

void kxCSceneMusic::CloseStreamBGM(eSTRM_SYNC_MODE mode, bool keep_record) {
    GetActiveBGMStream()->Close();
    SyncStreamBGM(mode);
    // PlayBGM keeps the record because it reopens the stream from the number stored there.
    if (!keep_record) GetActiveBgmInfo().Init();
}

void kxCSceneMusic::OpenStreamBGMReserve(int no, bool play, bool loop) {
    if (GetActiveBGMStream()->IsUsed())
        BgmStrmInfo[ActiveBgm] = {no, play, loop, BGMSTRM_INFO::SCN_STRM_AUTOSTS_CLOSEWAIT};
}

void kxCSceneMusic::StepStreamBGM() {
    for (BGMSTRM_INFO& request : BgmStrmInfo) {
        // While the sync call returns true, the request stays and is tried again on the next call.
        if (request.status != BGMSTRM_INFO::SCN_STRM_AUTOSTS_CLOSEWAIT ||
            SyncStreamBGM(eSTRM_SYNC_MODE::STRM_SYNC_IDLE))
            continue;
        OpenStreamBGM(request.no, request.play, request.loop);
        // The cleared request has status NONE, so it is opened once and not repeated, even if the
        // open gave 0.
        request = {};
    }
}

int kxCSceneMusic::LoadBGMThreadStart(int no, const FileBytePtr& data) {
    if (data.isNull() || !CheckLoadBGM(no)) return 0;
    InitBGM();
    GetActiveBgmInfo().BgmStack->Clear();
    kx_sound::LoadSoundStart(GetActiveBgmInfo().port, data);
    // The numbers are set before the load has finished, so asking for the same music again
    // meanwhile fails CheckLoadBGM and gives 0.
    SetBgmNumbers(no);
    SndThreadBGMFlag = true;
    return 1;
}

int kxCSceneMusic::LoadBGMThreadSync(bool block) {
    if (kx_sound::LoadSoundSync(block) != 0) return 1;
    // The id is taken before the load thread is deleted. 1 means still loading and 0 means done,
    // unlike the other loading calls.
    GetActiveBgmInfo().BgmID = kx_sound::GetLoadSoundID();
    kx_sound::DeleteLoadSoundThread();
    InitBGMThread();
    return 0;
}

// SetBgmNo changes only the first number, so the two can differ. CheckLoadBGM then compares with
// the first, while PlayBGM opens the file of the second.
void kxCSceneMusic::SetBgmNumbers(int no) { GetActiveBgmInfo().NowBgmNo = GetActiveBgmInfo().NowBgmNo_True = no; }

void kxCSceneMusic::SetBgmSndID(SND_ID id, int no) {
    GetActiveBgmInfo().BgmID = id;
    SetBgmNo(no);
}

void kxCSceneMusic::SetBgmSndIDTrue(SND_ID id, int no) {
    GetActiveBgmInfo().BgmID = id;
    SetBgmNumbers(no);
}

int kxCSceneMusic::GetDefBgmNo(int data_id) { return kx_sound::GetSoundSetBgmNo(data_id); }

void kxCSceneMusic::InitBtlBgm() {
    btl_bgm_info.fill({});
    ChangeActiveBtlBgm(-1);
}

void kxCSceneMusic::AssignBtlBgm(int slot, int no, const FileBytePtr& data) {
    // The number is stored in 16 bits, so `no` must not exceed 32767.
    if (BTLBGM_INFO* info = GetBtlBgmInfo(slot)) *info = {static_cast<std::int16_t>(no), data};
}

}  // namespace kx
