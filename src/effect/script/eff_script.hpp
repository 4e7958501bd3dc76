#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "port/types.hpp"
#include "script/run_script.hpp"

namespace kx {

class CCharacter2;

namespace eff_escript {
inline constexpr int ES_VALUE_NUM = 8;
inline constexpr int ES_COPY_CHARA_NUM = 4;
/// The effect bit that dims lit drawing, and by how much.
inline constexpr int EFF_BIT_SHADOW = 1;
inline constexpr float EFF_SHADOW_RATE = 0.6f;
}  // namespace eff_escript

/// A sprite of an effect script. Sprites move and scripts can read them back, but nothing draws them.
struct ES_SPRITE {
    bool draw_flg = false;
    int alphab = 0, zmask = 0;
    Vec3 pos;
    /// The texture rectangle.
    Vec4 get_size;
    /// 128 is full intensity.
    Vec4 color;
    Vec2 scale, put_size;
    float rotz = 0.0f;
    // Velocities and accelerations, per step: of the position, the colour, the rotation and the scale.
    Vec3 vp, ap;
    Vec4 vc, ac;
    float vr = 0.0f, ar = 0.0f;
    Vec2 vs, as_;
    // Targets of the scale and the colour. Each step closes the gap over the `_spd`, if that is above 0.
    Vec2 sconv;
    float sconv_spd = 0.0f;
    Vec4 cconv;
    float cconv_spd = 0.0f;
    Vec4 wblink;
    float blink_step = 0.0f, blink_cnt = 0.0f;

    void Step();
};

/// One running effect script.
struct EFF_SCRIPT {
    /// Writing one half leaves the other.
    struct ES_DATA {
        int vi = 0;
        float vf = 0.0f;
    };

    int base_index = -1;
    /// Its own copy of the base's character, or null.
    Ref<CCharacter2> chara;
    /// Nothing fills these.
    std::array<Ref<CCharacter2>, eff_escript::ES_COPY_CHARA_NUM> c_chr;
    int level = 0;
    std::optional<std::vector<ES_SPRITE>> sprite;
    std::string tex_name;
    RunScript script;
    /// The program to start in the next step; -1 while one is being resumed.
    int prog_no = -1;
    int user_id = -1;
    /// Its cell in the manager's table, or -1 twice. The row stays when the user id changes.
    int tbl_row = -1, tbl_no = -1;
    // Scripts set and read these three, but the character is drawn where the script puts it.
    Vec3 origin;
    bool auto_ori_flg = false;
    std::string auto_ori_name;
    // What its starter tells it.
    Vec3 vect1, vect2;
    int target_id = -1;
    std::array<ES_DATA, eff_escript::ES_VALUE_NUM> value;
    /// Its unlit materials take the environment's colour.
    bool light_flag = false;
    int pause = 0;
    std::uint16_t effect_bit = 0;

    int sprite_num() const { return sprite ? engine::Count(*sprite) : 0; }
};

}  // namespace kx
