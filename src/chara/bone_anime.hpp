#pragma once

#include <array>
#include <string>
#include <string_view>

#include "port/mg_calc.hpp"

namespace kx {

class CCharacter;
class mgCFrame;

/// Swings up to four bones of one character while a voice sounds: the mouth of whoever speaks in an event.
/// Without a character or its frames, and for a name that is not there, nothing happens. Angles are radians.
class CBoneAnime {
public:
    static constexpr int BONT_ANIME_1CUTFRAME = 4;
    static constexpr int BONE_ANIME_DIV = 4;
    static constexpr int EV_BONE_INFNUM = 4;
    static constexpr float BONE_ANIME_SP_DEF = mg_calc::PI;

    CBoneAnime() { Initialize(); }
    /// Detaches, and leaves the bones as they stand.
    void Initialize();
    /// Null detaches.
    void Attach(Link<CCharacter> chara);
    /// Puts the bones back and detaches.
    void Finish();
    bool IsUsed() const { return m_flag && m_chara; }

    /// A bone that swings in a repeating pattern. Directions 0 to 2 are about x, y and z, and 3 to 5 the other way.
    void SettingAnimeTime(std::string_view name, int direction, float range, float offset = 0.0f);
    /// A bone that is turned by its strength.
    void SettingAnimeStrong(std::string_view name, int direction, float range, float offset = 0.0f);
    void SetRotSpeed(std::string_view name, float speed);
    /// Ignores a small change, unless it is to 0.
    void SetRotStrong(std::string_view name, float strength);

    /// Switching off puts the bones back, to their offsets.
    void SetAnimeFlg(bool on);
    /// The length of a cut in game frames, and the cuts in one swing. A count below 1 is ignored.
    void Set1CutFrame(int frames = BONT_ANIME_1CUTFRAME);
    void SetCutFrameNum(int count = BONE_ANIME_DIV, bool smooth = true);

    void InitPosing(bool withOffset = false);
    /// `level` is the loudness of the voice, 0 to 1.
    void Step(float level);

    /// The bone's slot, or -1.
    int searchBoneInfo(std::string_view name) const;
    static int getBoneRot(int direction) { return direction % kAxes; }
    static float getAddBoneRot(int direction, float value) { return direction >= kAxes ? -value : value; }

private:
    static constexpr int kAxes = 3;

    struct EV_BONE_ANIME {
        enum Type : int16_t { kByTime = 0, kByStrength = 1 };

        /// Empty in a free slot.
        std::string m_name;
        int8_t m_rot_direction = 0;
        float m_rot_move_range = 0.0f;
        /// The phase.
        float m_rot_ani = 0.0f;
        float m_rot_ofs = 0.0f;
        Type m_rot_type = kByTime;
        float m_rot_sp = 0.0f;
        float m_rot_strong = 0.0f;
        Vec3 m_init_rot;

        int axis() const { return getBoneRot(m_rot_direction); }
        float BaseAngle() const { return mg_calc::mgAngleLimit(m_init_rot[axis()] + m_rot_ofs); }
    };

    /// Null while detached or without frames.
    Ref<mgCFrame> TopFrame() const;
    EV_BONE_ANIME* AddBone(std::string_view name, int direction, float range, float offset);
    void StepCounter(float level);
    /// From 0 to 1.
    float SwingByTime() const;

    bool m_flag = false;
    bool m_animeflag = false;
    int16_t m_steplevel_counter = 0;
    /// In steps.
    int16_t m_anime_onecut = 0;
    int16_t m_anime_cut_num = 0;
    bool m_anime_cut_smooth = false;
    Link<CCharacter> m_chara;
    int16_t m_boneInfoNum = 0;
    std::array<EV_BONE_ANIME, EV_BONE_INFNUM> m_boneInfo;
};

}  // namespace kx
