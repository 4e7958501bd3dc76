#pragma once

#include "chara/character.hpp"
#include "chara/motion/motion_event_mngr.hpp"
#include "chara/sound_info.hpp"
#include "effect/geff_defs.hpp"

namespace kx {

/// A character whose motions make sounds, switch its face and start effects.
class CCharaSnd : public CCharacter {
public:
    struct LOAD_EFFECT_INFO {
        geff::LOAD_EFP_INFO efp_info;
        int data_id = 0;
        Link<mgCStack> stack;
    };

    /// Set by every step of a preloading character whose model is not ready; the event runner clears it.
    static inline bool IsReserveLoadChrFile = false;
    /// It is waiting for its engine-side model.
    bool PreLoadChrFile = false;
    CHRINFO::SE_BLOCK SeInfo;
    CMotionEventMngr m_MEvent;

    void InitChara(int init) override;
    void DeleteChara() override;
    void DeleteData(int data_id) override;
    void LoadChrFile(LoadChrSndInfo& info);
    /// The copy uses this one's effects, and shares the guards that keep a sound from repeating.
    void Copy(CCharaSnd& chara, const mgCStack* stack);
    void Step(float step) override;
    /// Makes the motion events act on this character.
    void SetupMotionEvent();
    void PreLoadChrFileProc();

    // Sound settings

    void SetSoundID(SND_ID id) { SeInfo.snd_id = id; }
    SND_ID GetSoundID() const { return SeInfo.snd_id; }
    /// The bank of a port, or else its own. None for an empty name or one that starts with '-'.
    SND_ID GetSoundID(std::string_view port_name) const;
    void SetExSoundID(SND_ID id) { SeInfo.ext_snd_id = id; }
    SND_ID GetExSoundID() const { return SeInfo.ext_snd_id; }
    void SetFootSeID(SND_ID id) { SeInfo.foot_snd_id = id; }
    void SetFootSeNo(int n) { SeInfo.foot_se_no = n; }
    /// -1 unless a foot came down in the last step.
    int GetFootSeNo() const { return SeInfo.foot_sound_count > 0 ? SeInfo.foot_se_no : -1; }
    int GetFootSeNo(int& l_r) const;
    void SetSeIdOffset(int ofs) { m_seid_ofs = ofs; }
    int GetSeIdOffset() const { return m_seid_ofs; }
    void SetSeLoopMan(CLoopSeMngr* loopman) { SeInfo.loop_man = loopman; }
    CLoopSeMngr* GetSeLoopMan() const { return SeInfo.loop_man; }

    void VolumeControl(bool flag) { SeInfo.volume_ctrl = flag; }
    void SetVolume(float v) { m_snd_vol = v; }
    float GetVolume() const { return m_snd_vol; }
    void SetSoundNearDist(float d) { m_snd_near = d; }
    float GetSoundNearDist() const { return m_snd_near; }
    void SetSoundFarDist(float d) { m_snd_far = d; }
    float GetSoundFarDist() const { return m_snd_far; }
    void SetSoundDistVolMinMax(float vmin, float vmax) { m_snd_min = vmin, m_snd_max = vmax; }
    void GetSoundDistVolMinMax(float& vmin, float& vmax) const { vmin = m_snd_min, vmax = m_snd_max; }
    void GetVolPan(float& vol, float& pan) const;

    // The sound list

    Ref<CHRINFO::SE_HEADER_LIST> NewSeList(int id, DELETE_KEY del_key) { return AppendNew(SeList, id, del_key); }
    void DeleteSeList() { SeList = nullptr; }
    /// With that data's motion events.
    void DeleteSe(int data_id);
    /// Copies the entries between two shares of a motion, ends included, as far as there is room. Returns how many.
    int SearchSeInfo(std::string_view motion_name, float ratio1, float ratio2, std::span<CHRINFO::SE_HEADER> se_info);

    // Effects

    /// The manager lives as long as the process.
    void SetEffectMngr(geff::CEffectMngr* effman);
    geff::CEffectMngr* GetEffectMngr() const { return m_pEffMan; }
    geff::INST_KEY GetEffectKey() const { return m_eff_key; }
    /// 0 without a manager or a stack, and for a copy; otherwise 1.
    int LoadEffect(const BytePtr& efp_file, const LOAD_EFFECT_INFO& info);
    void DeleteEffectIdleAll(int data_id, bool all_del);
    void DeleteEffect(int data_id) { DeleteEffectIdleAll(data_id, false); }
    void DeleteAllEffect() { DeleteEffectIdleAll(0, true); }
    void ResetEffect() { m_MEvent.ExecDeleteEvent(); }

private:
    class CharaSndMotionEvent;
    class SeMotionEvent;
    class FootSeMotionEvent;
    class TexAnimeMotionEvent;
    class EffectMotionEvent;
    using EffectList = CListMan<CHRINFO::EFFECT_INFO>;

    static constexpr float kDefaultNear = 160.0f, kDefaultFar = 1200.0f;

    void StepSeList(const CHRINFO::SE_HEADER_LIST& list);
    void PlayEntry(CHRINFO::SE_HEADER& entry);
    void KeepEntryLooping(const CHRINFO::SE_HEADER& entry, int index);
    /// At this step's volume and pan.
    void Play(SND_ID bank, int number, int voice) const;

    Ref<CList<CHRINFO::SE_HEADER_LIST>> SeList;
    float m_snd_near = kDefaultNear, m_snd_far = kDefaultFar;
    float m_snd_min = 0.0f, m_snd_max = 1.0f;
    float m_snd_vol = 1.0f;
    int m_seid_ofs = 0;
    geff::INST_KEY m_eff_key;
    geff::CEffectMngr* m_pEffMan = nullptr;
    bool m_blCopyEffect = false;
    /// Of a copy: its source's list.
    Ref<EffectList> m_pEffeListOrg;
    const Ref<EffectList> m_EffList = MakeRef<EffectList>();
    Ref<MotionEvent> m_SeEvent, m_FootSeEvent, m_TexAnimeEvent, m_EffectEvent;
};

}  // namespace kx
