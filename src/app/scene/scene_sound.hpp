#pragma once

#include "app/scene/fade_vol.hpp"
#include "app/scene/scene.hpp"
#include "sound/front/loop_se_mngr.hpp"
#include "sound/se/snd_control.hpp"

namespace kx {

/// The layer of the game's scene that holds the map's effect sets, its environment sound and the event faders.
///
/// The sets form a cascade: resetting or loading the base set resets the battle set, that the environment set, and
/// that the source and event sets. A load gives 1, or 0 when the number is negative, loaded already or has no file.
class kxCSceneSound : public CScene {
public:
    static constexpr int kSourceSets = 16;
    static constexpr int kSoundingSources = 4;
    static constexpr int kContributions = 16;

    /// What the map's sound points of one source set ask for in this frame.
    struct SOUND_SRC_INFO {
        int se_no = -1;
        int num = 0;
        std::array<float, kContributions> vol{}, pan{};
    };

    /// The hour of the scene.
    virtual float GetTime() const = 0;
    virtual Ref<CMap> GetLightingMap() = 0;

    /// Takes the sets' buffers from the stack, or gives them up for null. Looped effects need one.
    void InitSndMemory(mgCMemory* stack);
    void InitSeBas();
    void InitSeBattle();
    void InitSeEnv();
    void InitSeSrc();
    void InitSeMe();
    void InitLooSeMngr();
    void SeAllStop();
    CLoopSeMngr& GetLoopSeMngr() { return LoopSeMngr; }

    // The sound data set of a map.

    /// 0 when the load was to be skipped or there is no such set. A preset number replaces `data_id`, once.
    int LoadSound(int data_id);
    void PresetSoundSetID(int no) override { SoundPreset_SoundSetNo = no; }
    void CancelPresetSndID() { SoundPreset_SoundSetNo = -1; }
    /// Skips the next LoadSound.
    void SoundLoadCancel() { SoundLoadCancelFlag = true; }
    void SoundLoadEnable() { SoundLoadCancelFlag = false; }
    bool GetSoundLoadFlag() const { return SoundLoadCancelFlag; }
    /// None when there is no such set.
    static std::optional<std::string> GetDefEventSeFile(int data_id);
    /// Gives the base set to the four party members for their footsteps.
    void SetPartyFootSe();

    // Single sets.

    bool CheckLoadSeBase(int no) const { return no >= 0 && no != SeBaseNo; }
    bool CheckLoadSeBattle(int no) const { return no >= 0 && no != SeBattleNo; }
    bool CheckLoadSeEnv(int no) const { return no >= 0 && no != SeEnvNo; }
    bool CheckLoadSeSrc(int no) const;
    int LoadSeBase(int no);
    int LoadSeBattle(int no);
    int LoadSeEnv(int no);
    int LoadSeSrc(int no);
    int LoadSeBasePack(int no, const FileBytePtr& data);
    int LoadSeBattlePack(int no, const FileBytePtr& data);
    int LoadSeEnvPack(int no, const FileBytePtr& data);
    int LoadSeSrcPack(int no, const FileBytePtr& data);
    /// The first free slot for a source set, or -1.
    int GetEmptySeSrc() const;

    SND_ID GetSeBaseID() const { return SeBaseID; }
    SND_ID GetSeFootID() const { return SeBaseID; }
    SND_ID GetSeDoorID() const { return SeBaseID; }
    SND_ID GetSeBoxID() const { return SeBaseID; }
    SND_ID GetSeBattleID() const { return SeBattleID; }
    SND_ID GetSeEnvID() const { return SeEnvID; }
    SND_ID GetSeMeID() const { return SeMeID; }
    SND_ID GetSeSrcID(int no) const;

    static std::string GetSeBaseFile(int no) { return SetFile("bs/BS", no); }
    static std::string GetSeBattleFile(int no) { return SetFile("fg/FG", no); }
    static std::string GetSeEnvFile(int no) { return SetFile("env/SR", no); }
    static std::string GetSeSrcFile(int no) { return SetFile("ob/OB", no); }
    static std::string GetSeSpFile(int no) { return SetFile("sp/SP", no); }
    static std::string GetSeMeFile(int no) { return SetFile("bgm/BG", no); }

    /// A door sounds the same wherever it is.
    void SePlayOpenDoor(int door, Vec3 position = {});
    void SePlayCloseDoor(int door, Vec3 position = {});
    void SePlayFoot(int foot, int right, Vec3 position);

    // Jingles out of an effect set, at the music's volume.

    int LoadSeMePack(const FileBytePtr& data, const mgCMemory* stack, SND_PORT port);
    void SetSeMePlayCnt(int frames);
    bool CheckNowMePlay() const { return SeMePlayCnt > 0; }
    void StepSeMe();
    void InitSndExtMeData() { LvUpMe = CurseMe = {}; }
    const FileBytePtr& GetLvUpMe() const { return LvUpMe; }
    const FileBytePtr& GetCurseMe() const { return CurseMe; }
    void SaveReverb() {}
    void LoadReverb() {}
    void LoadCharaSoundEx(int /*type*/ = 0) {}

    // The sound points of maps.

    void PrePlaySeSrc() { sound_src.fill({}); }
    void PlaySeSrc(int se_no, float vol, float pan);
    void PlayMapSeSrc();
    /// Marks the source as sounding in this frame: 1 when it did before, 0 when it is new, -1 when too many do.
    int check_se_play(int se_no);
    void StopSeSrc();

    // The environment sound.

    /// That of the current sound data set.
    void PlayEnvBgm();
    void PlayEnvBGM(int se_no, float volf);
    void SetEnvBGMVol(float volf);
    void StopEnvBGM();
    void StopEnvBGMNoVoiceOff() { StopEnvBGM(); }
    /// While the mode is not 0 the sound follows the time of day.
    void AutoChangeEnvBGM(int mode) { SeEnvMode = mode; }
    void AutoChangeEnvOffset(int offset) { SeEnvSqOffset = offset; }

    // The sound control, and a fader for each port that events drive. Neither is heard.

    sndCSndControl& GetSndCtrl() { return SndCtrl; }
    void SndCtrlFadeIn(int port, float sec, float delay, float target, float start);
    void SndCtrlFadeOut(int port, float sec, float delay, float target, float start);
    void SndCtrlFadeReset(int port);
    void CancelSndCtrlMasterFade() { SndCtrlMasterFadeCancel = true; }
    void SndCtrlMasterFadeOn() { SndCtrlMasterFadeCancel = false; }
    bool IsSndCtrlMasterFade() const { return SndCtrlMasterFadeCancel; }
    void SndCtrlMasterVolReset();
    void SoundDefVolUpdate();

    void InitEventCtrlSndVolf() { sndEventVolCtrl.fill({}); }
    void SetEventCtrlSndFade(int port, float target, float seconds);
    float GetEventCtrlSndVolf(int port) const;
    void ResetEventCtrlSnd(int port);
    void StepEventCtrlSnd();
    /// True when no fade runs.
    bool CheckEventCtrlSnd(int port) const;
    /// Spares the faders the reset of one map change.
    void EventCtrlSndResetCancel() { sndEventResetCancel = true; }
    void EventCtrlSndResetEnable() { sndEventResetCancel = false; }
    bool IsEventCtrlSndReset() const { return !sndEventResetCancel; }

    SND_ID SeBaseID = snd_def::SND_ERROR, SeBattleID = snd_def::SND_ERROR, SeEnvID = snd_def::SND_ERROR;
    int SeBaseNo = -1, SeBattleNo = -1, SeEnvNo = -1;
    SND_ID SeMeID = snd_def::SND_ERROR;
    SND_PORT SeMePort = SND_PORT::SP;
    int SeMePlayCnt = 0;
    FileBytePtr LvUpMe, CurseMe;
    int NowSndDataID = -1;
    bool SoundLoadCancelFlag = false;
    int SoundPreset_SoundSetNo = -1;
    bool SndCtrlMasterFadeCancel = false;
    /// The bank of the ridden creature.
    SND_ID HorseSndID = snd_def::SND_ERROR;

protected:
    /// Fades given in seconds are reckoned in these steps a second, whatever the frame rate.
    static constexpr float kFadeStepsPerSecond = 30.0f;

    /// Frees every set and forgets the skips and presets.
    void ResetEffects();
    /// Once a frame, after the faders. `seFactor` is the level of the ports that follow the time of day.
    void StepEffects(float seFactor);

private:
    struct SourceSet {
        int no = -1;
        SND_ID id = snd_def::SND_ERROR;
    };

    static std::string SetFile(std::string_view prefix, int no);
    void StepEnvironment();
    void MixSources();

    BytePtr loopse_buff;
    mgCStack LoopSeStack;
    CLoopSeMngr LoopSeMngr;

    std::array<SourceSet, kSourceSets> m_sourceSets;
    std::array<SOUND_SRC_INFO, kSoundingSources> sound_src;
    std::array<int, kSoundingSources> now_play_se{-1, -1, -1, -1};
    std::array<bool, kSoundingSources> now_play_se_flag{};

    int PlayEnvNo = -1;
    float NowEnvVol = 0.0f, EnvVol = 1.0f;
    int SeEnvMode = 0, SeEnvSqOffset = 0;

    sndCSndControl SndCtrl;
    std::array<CFadeVol, kSndPortCount> sndEventVolCtrl;
    bool sndEventResetCancel = false;
};

}  // namespace kx
