/*
 * Turns the frames of a character's motions into sounds, switches of its face textures and
 * effects. The base step moves the motions on first; then volume and pan are worked out once into
 * SeInfo, where Play reads them, and the sound list and the motion events are run against the old
 * and new keys. Sounds and effect patterns are filed by data id, so one piece of data can be
 * dropped without the rest. A copy borrows the effect patterns of its source and does not delete
 * them.
 */
#include "chara/chara_snd.hpp"

#include "chara/info_scan.hpp"
#include "chara/stage_character.hpp"
#include "effect/effect_mngr.hpp"
#include "sound/front/loop_se_mngr.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx {
namespace {

// A sound plays when its frame comes this many steps near the key, and then rests for a few steps.
constexpr float kSoundReach = 1.6f;
// Covers the window of kSoundReach: at a motion step of 1 an entry at frame 10 is in reach at keys
// 9, 10 and 11. Played at 9, its counter goes from 4 to 3 in that same pass and then to 2, 1 and
// 0, so keys 10 to 12 stay silent.
constexpr int16_t kRestSteps = 4;

}  // namespace

void CCharaSnd::InitChara(int init) {
    CCharacter::InitChara(init);
    SeInfo.InitSE_BLOCK();
    DeleteSeList();
    m_snd_near = kDefaultNear;
    m_snd_far = kDefaultFar;
    m_snd_min = 0.0f;
    m_snd_max = m_snd_vol = 1.0f;
    m_seid_ofs = 0;
    m_MEvent.InitMngr();
    m_pEffMan = nullptr;
    m_blCopyEffect = false;
    m_pEffeListOrg = nullptr;
}

void CCharaSnd::DeleteChara() {
    // Must come before InitChara, which forgets the effect manager and a copy's link to its
    // source's list; after that no pattern or instance could be deleted here.
    DeleteAllEffect();
    InitChara(0);
}

void CCharaSnd::DeleteData(int data_id) {
    DeleteSe(data_id);
    DeleteEffect(data_id);
    CCharacter::DeleteData(data_id);
}

void CCharaSnd::LoadChrFile(LoadChrSndInfo& info) {
    CCharacter::LoadChrFile(info);
    charasnd::ScanInfoFile(*this, info);
}

void CCharaSnd::Copy(CCharaSnd& chara, const mgCStack* stack) {
    if (&chara == this) return;
    CCharacter::Copy(chara, stack);
    SeInfo.Copy(chara.SeInfo);
    // With a stack the target starts from an empty list and gets nodes of its own; without one
    // both characters hold the same list.
    chara.SeList = stack ? nullptr : SeList;
    if (stack) {
        for (const auto& node : Nodes(SeList)) chara.NewSeList(node->ID, DELETE_KEY(*stack))->Memcpy(*node->data);
    }
    m_MEvent.Copy(chara.m_MEvent, stack);
    chara.SetupMotionEvent();
    chara.m_snd_near = m_snd_near;
    chara.m_snd_far = m_snd_far;
    chara.SetSoundDistVolMinMax(m_snd_min, m_snd_max);
    chara.m_seid_ofs = m_seid_ofs;
    // Also gives the target an instance key of its own, so that deleting its effects does not ask
    // for those of the source.
    chara.SetEffectMngr(m_pEffMan);
    chara.m_blCopyEffect = true;
    chara.m_pEffeListOrg = m_EffList;
}

void CCharaSnd::PreLoadChrFileProc() {
    if (!PreLoadChrFile) return;
    // A model that is missing or broken must not hold an event up for ever.
    PreLoadChrFile = stageCharacter && !stageCharacter->IsReady() && stageCharacter->ExpectsBody();
    if (PreLoadChrFile) IsReserveLoadChrFile = true;
}

void CCharaSnd::Step(float step) {
    PreLoadChrFileProc();
    CCharacter::Step(step);
    // Lowered before this step's sounds: a foot that lands now sets it to 1, which GetFootSeNo can
    // see until the next Step.
    if (SeInfo.foot_sound_count > 0) --SeInfo.foot_sound_count;
    GetVolPan(SeInfo.vol, SeInfo.pan);
    for (const auto& node : Nodes(SeList)) StepSeList(*node->data);

    for (const auto& part : Nodes(MotionMngr.GetList())) {
        CMotionControl::MotionKeyInfo now;
        part->data->GetNowMotion(now);
        m_MEvent.ExecMotionEvent(part->ID, now.data_id, now.motion.get(), now.motion_key, now.old_motion_key);
    }
}

void CCharaSnd::StepSeList(const CHRINFO::SE_HEADER_LIST& list) {
    CMotionControl::MotionKeyInfo now;
    MotionMngr.GetNowMotion(list.parts_id, now);
    // A held key neither plays anything nor counts down a rest, and a list is idle while its part
    // plays a motion of other data.
    if (!now.motion || now.data_id != list.data_id || now.motion_key == now.old_motion_key) return;

    const float key = now.motion_key, start = now.motion->start_key, end = now.motion->end_key;
    const float reach = kSoundReach * now.motion_step;
    for (int index = 0; index < list.num(); ++index) {
        CHRINFO::SE_HEADER& entry = *list.se_header[index];
        const auto within = [&](float from, float to) {
            // Half open, and cut to the motion's own frames, so that an entry of a neighbouring
            // motion in the same data is not caught near the border.
            return entry.frame >= std::max(from, start) && entry.frame < std::min(to, end);
        };
        const bool inMotion = entry.frame >= start && entry.frame <= end;

        // The motion has run out, so a rest left over must not mute the entry when it plays again.
        if (inMotion && now.motion_statue == MTN_ST_END) entry.counter = 0;
        if (entry.stop_time >= 1) {
            if (entry.frame <= key && key <= entry.frame2) KeepEntryLooping(entry, index);
            entry.counter = 0;
            continue;
        }
        if (entry.counter == 0 && within(key - reach, key + reach)) PlayEntry(entry);
        // The window is the single step behind the key, so an entry is switched once in a steady
        // run: at a step of 1, frame 10 is caught at key 11, not at 10 or 12.
        if (entry.se_type == charasnd::SE_TYPE_ANIME && entry.str && within(key - now.motion_step, key)) {
            entry.tex_flag() ? TexAnimeOn(*entry.str) : TexAnimeOff(*entry.str);
        }
        if (inMotion && entry.counter > 0) --entry.counter;
    }
}

// Only a path that reaches the end starts the rest; a footstep refused for its switch or its
// volume is tried again while it is in reach.
void CCharaSnd::PlayEntry(CHRINFO::SE_HEADER& entry) {
    const int voice = snd_mngr::sndGetVoiceID();
    switch (entry.se_type) {
        case charasnd::SE_TYPE_FOOTL:
        case charasnd::SE_TYPE_FOOTR:
            if (!SeInfo.foot_switch || SeInfo.vol <= 0.0f) return;
            // Sounds come in pairs by ground, and the entry type picks the foot. A negative ground
            // is silent, yet the footfall is still recorded.
            if (SeInfo.foot_se_no >= 0) Play(SeInfo.foot_snd_id, SeInfo.foot_se_no * 2 + entry.se_type, voice);
            SeInfo.foot_sound_count = 1;
            SeInfo.foot_sound_l_r = entry.se_type;
            break;
        case charasnd::SE_TYPE_SE: Play(SeInfo.snd_id, entry.se_id() + m_seid_ofs, voice); break;
        case charasnd::SE_TYPE_EX_SE: Play(SeInfo.ext_snd_id, entry.se_id() + m_seid_ofs, voice); break;
        case charasnd::SE_TYPE_FOOT:
            Play(SeInfo.snd_id, entry.se_id(), voice);
            SeInfo.foot_sound_count = 1;
            break;
        default: return;
    }
    entry.counter = kRestSteps;
}

void CCharaSnd::KeepEntryLooping(const CHRINFO::SE_HEADER& entry, int index) {
    const bool own = entry.se_type == charasnd::SE_TYPE_SE;
    if (!SeInfo.loop_man || (!own && entry.se_type != charasnd::SE_TYPE_EX_SE)) return;
    SeInfo.loop_man->SeLoopPlayStop(own ? SeInfo.snd_id : SeInfo.ext_snd_id, entry.se_id() + m_seid_ofs,
                                    entry.stop_time, snd_def::SND_GET_USER_VID(index));
}

void CCharaSnd::Play(SND_ID bank, int number, int voice) const {
    snd_mngr::sndSePlayVPf(bank, number, SeInfo.vol, SeInfo.pan, voice);
}

SND_ID CCharaSnd::GetSoundID(std::string_view port_name) const {
    if (port_name.empty() || port_name.starts_with('-')) return snd_def::SND_NULL;
    const SND_ID id = snd_mngr::sndCreateSndID(port_name);
    return snd_def::SND_CHK_ERR(id) ? SeInfo.snd_id : id;
}

int CCharaSnd::GetFootSeNo(int& l_r) const {
    l_r = SeInfo.foot_sound_count > 0 ? SeInfo.foot_sound_l_r : 0;
    return GetFootSeNo();
}

void CCharaSnd::GetVolPan(float& vol, float& pan) const {
    vol = engine::Clamp01(m_snd_vol);
    pan = 0.0f;
    if (!SeInfo.volume_ctrl) return;
    Vec3 position;
    GetEntryObjectPos(character::INDEXOBJ_ID_CENTER, position);
    const auto heard = snd_mngr::sndGetVolPan(position, m_snd_near, m_snd_far);
    // The upper limit is applied last and wins. Heard at 0.5 with an own volume of 0.8 gives 0.4,
    // which a maximum of 0.3 cuts to 0.3.
    vol = std::min(std::max(heard.vol * m_snd_vol, m_snd_min), m_snd_max);
    pan = heard.pan;
}

void CCharaSnd::DeleteSe(int data_id) {
    for (const auto& node : Nodes(SeList)) {
        if (node->ID == data_id) Unlink(SeList, node);
    }
    m_MEvent.DeleteList(data_id);
}

int CCharaSnd::SearchSeInfo(std::string_view motion_name, float ratio1, float ratio2,
                            std::span<CHRINFO::SE_HEADER> se_info) {
    int parts_id = 0, data_id = 0, found = 0;
    const Ref<MOTION_KEY> key = MotionMngr.SearchMotionKeyInfo(motion_name, parts_id, data_id);
    if (!key) return 0;
    for (const auto& node : Nodes(SeList)) {
        if (node->data->parts_id != parts_id || node->data->data_id != data_id) continue;
        for (const Ref<CHRINFO::SE_HEADER>& entry : node->data->se_header) {
            const bool inRange = entry->frame >= key->KeyAt(ratio1) && entry->frame <= key->KeyAt(ratio2);
            if (inRange && found < engine::Count(se_info)) se_info[found++] = *entry;
        }
    }
    return found;
}

void CCharaSnd::SetEffectMngr(geff::CEffectMngr* effman) {
    m_pEffMan = effman;
    if (effman) m_eff_key = effman->GenInstKey();
}

int CCharaSnd::LoadEffect(const BytePtr&, const LOAD_EFFECT_INFO& info) {
    if (!m_pEffMan || !info.stack || m_blCopyEffect) return 0;
    const Handle pattern = m_pEffMan->DisguiseChrAsEfp(info.efp_info.name, *info.stack);
    m_EffList->NewList(info.data_id, DELETE_KEY(*info.stack))->m_heffptn = pattern;
    return 1;
}

void CCharaSnd::DeleteEffectIdleAll(int data_id, bool all_del) {
    ResetEffect();
    // A copy walks its source's list, which is not checked for null: Copy sets m_blCopyEffect and
    // that list together, and InitChara clears both.
    for (const auto& node : (m_blCopyEffect ? m_pEffeListOrg : m_EffList)->nodes()) {
        if (!all_del && node->ID != data_id) continue;
        if (m_blCopyEffect) {
            if (m_pEffMan) m_pEffMan->DeleteSelEffect(node->data->m_heffptn, m_eff_key);
        } else {
            if (m_pEffMan) m_pEffMan->DeleteEffectPattern(node->data->m_heffptn);
            m_EffList->Remove(node);
        }
    }
}

}  // namespace kx
