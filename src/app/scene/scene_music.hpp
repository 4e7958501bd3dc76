#pragma once

#include "app/scene/scene_sound.hpp"
#include "sound/front/bgm_info.hpp"
#include "sound/stream/strm_obj.hpp"

namespace kx {

/// A snapshot of the music, taken before a jingle and put back after it.
struct BGM_STATUS {
    int SeStatus = 0;  // 1 playing, 2 paused, otherwise stopped
    int NowBgmNo = 0, NowBgmNo_True = 0, NowPlayBgmNo = 0;
    float BgmMasterVol = 0.0f;
    int BgmVol = 0;
    float NowBgmVol = 0.0f;
    bool BgmVolMode = false;
    float BgmVolLimmitMin = 0.0f;
    SND_ID BgmID;
    Ref<mgCStack> BgmStack;
};

struct BTLBGM_INFO {
    std::int16_t bgm_no = 0;
    FileBytePtr bgm_buff;
};

/// The layer of the game's scene that plays the music: one record and stream for the field (0) and one for battles (1).
/// Unless it says otherwise an operation works on the active pair. A negative volume is 127.
class kxCSceneMusic : public kxCSceneSound {
public:
    /// For InitSnd: the stream objects keep their streams.
    static constexpr int kKeepStreams = 1;

    /// Resets both records, and all that InitSndExt does.
    void InitSnd(int delete_mode);
    /// Frees the effect sets and forgets the presets and skips. The music plays on.
    void InitSndExt();
    /// Stops everything and sees every stream handle free. It takes no time.
    void SoundAllStop();
    /// After each pass of a loop.
    void StepSnd();

    // Records and streams.

    BGM_INFO& GetActiveBgmInfo() { return BgmInfo[ActiveBgm]; }
    /// Never null.
    CStrmObj* GetActiveBGMStream() override { return BGMStream[ActiveBgm].get(); }
    Ref<CStrmObj> GetSceneStreamInfo(int no) const { return engine::HasIndex(BGMStream, no) ? BGMStream[no] : nullptr; }
    /// Returns the one that was active. Any number but 0 and 1 changes nothing.
    int SetActiveBGM(int no);
    int GetActiveBGM() const { return ActiveBgm; }
    void InitStreamScene(bool init_streams);
    // The field's stream.
    void InitStreamBGM(const BytePtr& buff, int size);
    void CreateStreamBGM();
    void DeleteStreamBGM();
    /// Deletes the battle stream unless the destination has battles.
    void ClearBtlStream(int next_map_no);
    void InitBGM();
    void DeleteBgmPort();
    void DeleteBgmSound() {}

    // Loading is opening the stream. These give 1 when they did.

    bool CheckLoadBGM(int no) { return no >= 0 && no != GetBgmNo(); }
    bool CheckLoadBGMTrue(int no) { return no >= 0 && no != GetBgmNoTrue(); }
    /// Whether the music must be loaded. Uses up a skip, or else the preset number.
    bool PreLoadBGMFile(int no);
    /// Needs the music's ".snd" file to exist, although nothing of it is used.
    int LoadBGM(int no);
    static std::string GetBgmFile(int no) { return GetSeMeFile(no); }
    static FileBytePtr LoadBGMFile(int no);
    int LoadBGMPack(int no, const FileBytePtr& data) { return LoadBGMPackTrue(no, data, true); }
    int LoadBGMPackTrue(int no, const FileBytePtr& data, bool check);
    int OpenStreamBGM(int no, bool loop);
    int OpenStreamBGM(int no, bool play, bool loop);
    int OpenStreamBGMByBGM_INFO(bool play);
    int ReloadBGM();
    int ReloadBGMPack(const FileBytePtr& data);
    void CloseStreamBGM(eSTRM_SYNC_MODE mode, bool keep_record = false);
    /// Opens that music with a later StepStreamBGM.
    void OpenStreamBGMReserve(int no, bool play, bool loop);
    void StepStreamBGM();

    // A load through the effect ports, which the game's own flow does not use.
    int LoadBGMThreadStart(int no, const FileBytePtr& data);
    int LoadBGMThreadSync(bool block);
    bool IsBGMThread() const { return SndThreadBGMFlag; }
    void InitBGMThread() { SndThreadBGMFlag = false; }
    void SetBgmSndID(SND_ID id, int no);
    void SetBgmSndIDTrue(SND_ID id, int no);

    int GetBgmNo() override { return GetActiveBgmInfo().NowBgmNo; }
    void SetBgmNo(int no) { GetActiveBgmInfo().NowBgmNo = no; }
    int GetBgmNoTrue() { return GetActiveBgmInfo().NowBgmNo_True; }
    static int GetDefBgmNo(int data_id);
    void PresetSoundBgmNoID(int no) override { SoundPreset_BgmNo = no; }
    int GetPresetSoundBgmNo() const { return SoundPreset_BgmNo; }

    // Each skip is used up by the next load or play.
    void BgmLoadCancel() { BgmLoadCancelFlag = true; }
    void BgmLoadEnable() { BgmLoadCancelFlag = false; }
    bool GetBgmLoadFlag() const { return BgmLoadCancelFlag; }
    void BgmPlayCancel() { BgmPlayCancelFlag = true; }
    void BgmPlayEnable() { BgmPlayCancelFlag = false; }
    bool GetBgmPlayFlag() const { return BgmPlayCancelFlag; }

    // Playing.

    /// Resumes when `se_no` is the one that played last, and otherwise starts from the beginning.
    void PlayBGM(int se_no, int vol = -1);
    void PlayStreamBGM(float volf);
    void PlayBGMVf(float volf, int se_no = 0, int vol = -1) { PlayBGMVfWait(volf, se_no, vol, 0); }
    /// Starts from the beginning, after `wait` sixtieths of a second of real time.
    void PlayBGMVfWait(float volf, int se_no, int vol, int wait);
    /// Each frame: starts music whose delay is over.
    void PlayBGMWaitStep();
    void CancelPlayBGMWait() { BgmDelayPlayFlag = IsBgmPlaying = false; }
    void StopBGM(int se_no = 0);
    void StopStreamBGM();
    void PauseBGM();
    void RePlayBGM();
    // Both give 0 without a stream.
    int CueingBGM();
    int WaitBGM(float seconds);

    /// 0 idle, 1 playing, 2 paused; otherwise -1.
    int GetBGMState();
    STRM_STAT GetStreamStatusBGM(int /*no*/ = 0) { return GetActiveBGMStream()->GetStatus(); }
    bool SyncStreamBGM(eSTRM_SYNC_MODE mode) { return GetActiveBGMStream()->SyncStream(mode); }
    /// In milliseconds, or -1.
    int GetBGMPlayTime();
    int GetBGMElapsedPlaybackTime();
    bool IsFadeFieldBGM() const;
    bool IsFieldBGMExist(std::string_view path) const;
    bool IsFieldBGMExist(int no) const;
    void GetActiveBgmStatus(BGM_STATUS& status);
    void SetActiveBgmStatus(const BGM_STATUS& status);

    // Volumes and fades.

    void SetVolfBGM(float volf);
    float GetVolfBGM() { return GetActiveBgmInfo().NowBgmVol; }
    float GetFadeVolfBGM() { return GetActiveBgmInfo().NowFadeBgmVol; }
    void SetMasterVolBGM(float volf);
    void SetMasterVolBGM_Value(float volf) { GetActiveBgmInfo().BgmMasterVol = volf; }
    float GetMasterVolBGM() { return GetActiveBgmInfo().BgmMasterVol; }
    void SetVolBGM(int vol);
    int GetVolBGM() { return GetActiveBgmInfo().BgmVol; }
    void SetStreamBGMMasterVol(float volf) { GetActiveBGMStream()->SetMasterVol(volf); }
    /// In game frames. A fade of no length is a jump.
    void FadeOutBGM(int frames);
    void FadeInBGM(int frames);
    void FadeSetBGM(float target, float seconds);
    void FadeRecoverBGM(bool direct, float seconds);
    bool CheckFadeBGM() { return GetActiveBgmInfo().FadeBgmStep != 0.0f; }

    // The volume by the time of day, which the event mode suspends.

    void AutoChangeBGMVol(bool on) { GetActiveBgmInfo().BgmVolMode = on; }
    bool IsAutoChangeBGMVol() { return GetActiveBgmInfo().BgmVolMode; }
    void AutoChangeBGMVol_Min(float volf) { GetActiveBgmInfo().BgmVolLimmitMin = volf; }
    /// The volume of this hour, raised to the record's lower limit.
    float GetTimeVolfBGM();
    /// For the next map; -1 leaves either to the map.
    void PresetAutoChangeBgmVolFlag(int flag, float min);
    int GetPresetAutoChangeBgmVolFlag() const { return BgmAutoVolumeTimeFlag; }
    float GetPresetAutoChangeBgmVolumeMin() const { return BgmAutoVolumeTimeMin; }
    void CancelAutoChangeBgmVolFlag() { PresetAutoChangeBgmVolFlag(-1, -1.0f); }
    void SetEventBgmMode(bool on, float volf);
    void CancelEventBgmMode() { SetEventBgmMode(false, 1.0f); }
    bool IsEventBgmMode() const { return EventBgmMode; }
    float IsEventBgmVol() const { return EventBgmVol; }

    // The two slots for battle music. Any other slot is ignored, and reads null.

    void InitBtlBgm();
    void AssignBtlBgm(int slot, int no, const FileBytePtr& data);
    void ChangeActiveBtlBgm(int slot) { btl_bgm_active_no = slot; }
    int GetActiveBtlBgmNo() const { return btl_bgm_active_no; }
    BTLBGM_INFO* GetBtlBgmInfo(int slot) {
        return engine::HasIndex(btl_bgm_info, slot) ? &btl_bgm_info[slot] : nullptr;
    }
    BTLBGM_INFO* GetActiveBtlBgmInfo() { return GetBtlBgmInfo(btl_bgm_active_no); }
    void BtlBgmLoadCancel() { btlbgm_notload = true; }
    void CancelBtlBgmLoadCancel() { btlbgm_notload = false; }
    bool IsBtlBgmLoadCancel() const { return btlbgm_notload; }

    bool IsBgmPlaying = false;

private:
    static constexpr int kField = 0, kBattle = 1;

    struct BGMSTRM_INFO {
        enum Status { SCN_STRM_AUTOSTS_NONE, SCN_STRM_AUTOSTS_CLOSEWAIT };

        int no = -1;
        bool play = false, loop = false;
        Status status = SCN_STRM_AUTOSTS_NONE;
    };

    CSndStream* StreamOf(int no) const { return snd_strm::GetStream(BGMStream[no]->GetHandle()); }
    void SetBgmNumbers(int no);
    void BeginPlay(int se_no, int vol, float volf);
    void PlayAtRecordVolume();
    void StartAtLevel(int level);
    float Level();
    void ClearFade();
    void BeginFade(float target, float step, bool jump);

    std::array<BGM_INFO, 2> BgmInfo;
    std::array<Ref<CStrmObj>, 2> BGMStream{MakeRef<CStrmObj>(), MakeRef<CStrmObj>()};
    std::array<BGMSTRM_INFO, 2> BgmStrmInfo;
    int ActiveBgm = kField;
    int SoundPreset_BgmNo = -1;
    bool BgmLoadCancelFlag = false, BgmPlayCancelFlag = false, SndThreadBGMFlag = false;

    bool BgmDelayPlayFlag = false;
    float BgmDelayPlayCnt = 0.0f;         // seconds
    std::int64_t BgmDelayBeforeTime = 0;  // ticks of the last count; 0 for none
    int BgmDelaySeVol = 0;

    int BgmAutoVolumeTimeFlag = -1;
    float BgmAutoVolumeTimeMin = -1.0f;
    bool EventBgmMode = false;
    float EventBgmVol = 1.0f;

    std::array<BTLBGM_INFO, 2> btl_bgm_info;
    int btl_bgm_active_no = -1;
    bool btlbgm_notload = false;
};

}  // namespace kx
