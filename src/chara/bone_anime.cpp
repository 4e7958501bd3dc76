/*
 * Swings named bones of a character about one axis each, driven either by a running counter or by
 * a strength set from outside. Attach comes first, then the bones are registered, which records
 * their rest rotations, and SetAnimeFlg(true) lets Step move them. The bones share one counter, so
 * those driven by time swing in phase. Finish puts the rest rotations back and lets go of the
 * character.
 */
#include "chara/bone_anime.hpp"

#include "app/game_delta_frame.hpp"
#include "chara/character.hpp"

namespace kx {
namespace {

constexpr float kStrengthTolerance = 0.03f;
/// How fast a smooth swing runs back to rest.
constexpr int kReturnSteps = 3;
/// The stepped swing, cut by cut. Further cuts rest.
constexpr float kCuts[] = {0.0f, 0.5f, 1.0f, 0.5f};

}  // namespace

void CBoneAnime::Initialize() {
    m_flag = m_animeflag = false;
    m_steplevel_counter = m_boneInfoNum = 0;
    m_chara = nullptr;
    Set1CutFrame();
    SetCutFrameNum(BONE_ANIME_DIV, false);
}

// Clears the bone table because its rest rotations belong to the former character. That
// character's pose is not restored here, so call Finish before attaching another one.
void CBoneAnime::Attach(Link<CCharacter> chara) {
    m_chara = std::move(chara);
    m_flag = m_chara;
    if (!m_flag) return;
    m_boneInfoNum = 0;
    m_boneInfo = {};
}

void CBoneAnime::Finish() {
    if (!TopFrame()) return;
    // The pose must be restored first: Initialize drops the character and the bone count, and
    // without them the bones can no longer be reached.
    InitPosing();
    Initialize();
}

Ref<mgCFrame> CBoneAnime::TopFrame() const { return IsUsed() ? m_chara->GetTopFrame() : nullptr; }

// Returns null and registers nothing when the table is full, the direction is negative or above
// 127, or the bone is not found. The current rotation becomes the rest pose, so register a bone
// before it is swung. Names are not checked for duplicates; searchBoneInfo finds the first entry.
CBoneAnime::EV_BONE_ANIME* CBoneAnime::AddBone(std::string_view name, int direction, float range, float offset) {
    const Ref<mgCFrame> top = TopFrame();
    const bool fits = m_boneInfoNum < EV_BONE_INFNUM && direction >= 0 && std::in_range<int8_t>(direction);
    const Ref<mgCFrame> frame = top && fits && !name.empty() ? top->SearchFrame(name) : nullptr;
    if (!frame) return nullptr;
    return &(m_boneInfo[m_boneInfoNum++] = {.m_name = std::string(name),
                                            .m_rot_direction = static_cast<int8_t>(direction),
                                            .m_rot_move_range = range,
                                            .m_rot_ofs = offset,
                                            .m_init_rot = frame->GetRotation()});
}

void CBoneAnime::SettingAnimeTime(std::string_view name, int direction, float range, float offset) {
    if (EV_BONE_ANIME* bone = AddBone(name, direction, range, offset)) bone->m_rot_sp = BONE_ANIME_SP_DEF;
}

void CBoneAnime::SettingAnimeStrong(std::string_view name, int direction, float range, float offset) {
    if (EV_BONE_ANIME* bone = AddBone(name, direction, range, offset)) bone->m_rot_type = EV_BONE_ANIME::kByStrength;
}

int CBoneAnime::searchBoneInfo(std::string_view name) const {
    for (int slot = 0; IsUsed() && slot < m_boneInfoNum; ++slot) {
        if (m_boneInfo[slot].m_name == name) return slot;
    }
    return -1;
}

void CBoneAnime::SetRotSpeed(std::string_view name, float speed) {
    if (const int slot = searchBoneInfo(name); slot >= 0) m_boneInfo[slot].m_rot_sp = speed;
}

void CBoneAnime::SetRotStrong(std::string_view name, float strength) {
    const int slot = searchBoneInfo(name);
    if (slot < 0) return;
    float& current = m_boneInfo[slot].m_rot_strong;
    // Small changes are ignored to avoid jitter: from 0.50, a request for 0.52 is dropped and 0.54
    // is taken. Zero or less is taken at once, so a bone can come fully to rest.
    if (strength <= 0.0f || std::fabs(strength - current) >= kStrengthTolerance) current = strength;
}

void CBoneAnime::SetAnimeFlg(bool on) {
    m_animeflag = on;
    // The counter is kept, so a swing that is switched on again goes on from the same point.
    if (!on) InitPosing(true);
}

void CBoneAnime::Set1CutFrame(int frames) {
    if (frames > 0) m_anime_onecut = static_cast<int16_t>(GameDeltaFrame::TIMESPEED_ADJUSTRATE(frames));
}

void CBoneAnime::SetCutFrameNum(int count, bool smooth) {
    if (count <= 0) return;
    m_anime_cut_num = static_cast<int16_t>(count);
    m_anime_cut_smooth = smooth;
}

// Without the offset each bone gets its recorded rotation back; with it, the swing axis is set to
// the base angle instead, which is the pose of a swing of zero.
void CBoneAnime::InitPosing(bool withOffset) {
    const Ref<mgCFrame> top = TopFrame();
    if (!top) return;
    for (const EV_BONE_ANIME& bone : std::span(m_boneInfo).first(m_boneInfoNum)) {
        Vec3 rotation = bone.m_init_rot;
        if (withOffset) rotation[bone.axis()] = bone.BaseAngle();
        if (const Ref<mgCFrame> frame = top->SearchFrame(bone.m_name)) frame->SetRotation(rotation);
    }
}

// With 4 cuts of 8 frames the counter runs from 0 to 31 and starts again. At level 0 or below, a
// smooth swing counts down by 3 a frame and a stepped one drops to 0 at once. The first bone's
// type decides this for the whole table.
void CBoneAnime::StepCounter(float level) {
    const bool runsBack = m_anime_cut_smooth && m_boneInfo.front().m_rot_type == EV_BONE_ANIME::kByTime;
    const int period = std::max(m_anime_onecut * m_anime_cut_num, 1);
    const int counter = level > 0.0f ? (m_steplevel_counter + 1) % period
                        : runsBack   ? std::max(m_steplevel_counter - kReturnSteps, 0)
                                     : 0;
    m_steplevel_counter = static_cast<int16_t>(counter);
}

// With 4 cuts of 8 frames, a smooth swing gives 0.5 at counter 8, 1.0 at 16 and 0.5 again at 24. A
// stepped one at counter 17 is in cut 2 and gives 1.0.
float CBoneAnime::SwingByTime() const {
    if (m_anime_cut_smooth) {
        const int half = std::max(m_anime_onecut * m_anime_cut_num / 2, 1);
        const float rise = static_cast<float>(m_steplevel_counter) / static_cast<float>(half);
        return m_steplevel_counter < half ? rise : 2.0f - rise;
    }
    const int cut = m_anime_onecut > 0 ? m_steplevel_counter / m_anime_onecut : 0;
    return engine::HasIndex(kCuts, cut) ? kCuts[cut] : 0.0f;
}

void CBoneAnime::Step(float level) {
    const Ref<mgCFrame> top = TopFrame();
    if (!top || !m_animeflag) return;
    // Advanced once per frame, before the loop, so that the number of bones does not change the
    // pace. The level affects only this counter; bones driven by strength ignore it.
    StepCounter(level);
    for (EV_BONE_ANIME& bone : std::span(m_boneInfo).first(m_boneInfoNum)) {
        const Ref<mgCFrame> frame = top->SearchFrame(bone.m_name);
        if (!frame) continue;
        const bool byTime = bone.m_rot_type == EV_BONE_ANIME::kByTime;
        if (byTime) bone.m_rot_ani = mg_calc::mgAngleLimit(bone.m_rot_ani + bone.m_rot_sp);
        const float swing = (byTime ? SwingByTime() : std::fabs(bone.m_rot_strong)) * bone.m_rot_move_range;
        Vec3 rotation;
        rotation[bone.axis()] = mg_calc::mgAngleLimit(bone.BaseAngle() + getAddBoneRot(bone.m_rot_direction, swing));
        frame->SetRotation(rotation);
    }
}

}  // namespace kx
