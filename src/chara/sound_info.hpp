#pragma once

#include <optional>
#include <string>
#include <vector>

#include "port/handle.hpp"
#include "sound/se/snd_def.hpp"

// The records that the sound lines of a character's info text fill.
namespace kx {

class CLoopSeMngr;

namespace charasnd {

inline constexpr int SE_TYPE_FOOTL = 0;
inline constexpr int SE_TYPE_FOOTR = 1;
inline constexpr int SE_TYPE_SE = 2;     // of the character's bank
inline constexpr int SE_TYPE_EX_SE = 3;  // of its extra bank
inline constexpr int SE_TYPE_FOOT = 4;   // of its bank, and counts as a footstep
inline constexpr int SE_TYPE_ANIME = 5;  // switches a texture animation

}  // namespace charasnd

namespace CHRINFO {

/// A sound, or a switch of the face, at a key frame.
struct SE_HEADER {
    /// Absolute keys; the second ends a looped sound.
    float frame = 0.0f, frame2 = 0.0f;
    /// The steps that a looped sound outlasts its range; below 1 for a single sound.
    int16_t stop_time = 0;
    int16_t se_type = 0;
    int16_t u_s = 0;
    /// While above 0 it does not sound again.
    int16_t counter = 0;
    std::optional<std::string> str;

    int se_id() const { return u_s; }
    bool tex_flag() const { return u_s != 0; }
    void InitSE_HEADER() { *this = {}; }
    void CopyFrom(const SE_HEADER& src) { *this = src; }
};

/// The entries of one motion data. A copy of the list shares them.
struct SE_HEADER_LIST {
    int parts_id = 0, data_id = 0;
    std::vector<Ref<SE_HEADER>> se_header;

    int num() const { return engine::Count(se_header); }
    void InitSE_HEADER_LIST() { se_header.clear(); }
    void Memcpy(const SE_HEADER_LIST& src) { *this = src; }
};

/// A character's sound settings.
struct SE_BLOCK {
    SND_ID foot_snd_id = snd_def::SND_ERROR;
    /// The kind of ground; negative for silent steps.
    int foot_se_no = 0;
    bool foot_switch = true;
    SND_ID snd_id = snd_def::SND_ERROR;
    SND_ID ext_snd_id = snd_def::SND_ERROR;
    /// Volume and pan follow the position.
    bool volume_ctrl = true;
    float vol = 1.0f;
    float pan = 0.0f;
    /// 1 after a step in which a foot came down.
    int foot_sound_count = -1;
    int foot_sound_l_r = 0;
    /// The main scene's, which outlives every character.
    CLoopSeMngr* loop_man = nullptr;

    void InitSE_BLOCK() { *this = {.foot_se_no = foot_se_no}; }
    void Copy(SE_BLOCK& dest) const { dest = *this; }
};

struct EFFECT_INFO {
    Handle m_heffptn{Handle::HANDLE_TYPE::PATTERN};
};

}  // namespace CHRINFO
}  // namespace kx
