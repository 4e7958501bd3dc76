#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "port/cpp_class.hpp"
#include "port/mg_memory.hpp"
#include "port/types.hpp"

namespace kx {

class mgCFrame;
struct mgCTexture;

/// A colour of a trail's edge; 128 is full.
struct SW_RGBA {
    int r = 128, g = 128, b = 128, a = 128;
};

/// A texture sub-rectangle.
struct SW_RECT {
    int x = 0, y = 0, w = 0, h = 0, u = 0, v = 0;
};

/// The trail of a blade: samples two frames of the weapon (its edges) once a frame into two rings, smooths each ring
/// into a curve and lives for a delay and then a fade, counted in frames.
///
/// Drawing prepares the primitive but adds no vertices: the curves, the strength-limited point count of `IsDraw`,
/// the colours and the texture rectangle are there for a band between the two curves.
class CSWordAfterEffect {
public:
    /// Rings of `max_num` samples; curves of `inter_num` samples per segment. `mem` is not used.
    void Initialize(mgCStack& mem, int max_num, int inter_num);
    /// The texture of block `t_block` and its sub-rectangle, and both colours full.
    void SetTexture(int t_block, Ref<mgCTexture> t, int u, int v, int w, int h);
    void SetColor(int r1, int g1, int b1, int a1, int r2, int g2, int b2, int a2);
    /// Starts recording between the two frames with an empty ring: `len` curve points at full strength, a fade of
    /// `frm_time` frames after `deray` frames.
    void StartEffect(Ref<mgCFrame> frm1, Ref<mgCFrame> frm2, int len, int frm_time, int deray);
    /// Once a frame: one sample, then the delay or the fade (not scaled by the frame rate).
    void Step();
    /// Writes one sample at the ring's cursor, which runs backwards.
    void AddPoint(Vec4 p1, Vec4 p2);
    /// Smooths both rings, newest sample first.
    void CreatPointList();
    /// Running, sampled and with curve points left at its strength.
    bool IsDraw() const;
    void Draw();
    /// Stops the trail and forgets both frames.
    void Clear();

    int GetTotalPointNum() const { return total_point; }
    const std::vector<Vec3>& GetInterPoint1() const { return out1; }
    const std::vector<Vec3>& GetInterPoint2() const { return out2; }
    /// The trail's length in curve points now.
    int DrawPointNum() const;
    bool IsRunning() const { return frame_flag; }
    float TimeRate() const { return time_rate; }
    int NowPointNum() const { return num_now_point; }
    const std::vector<Vec3>& Points1() const { return point; }

private:
    Ref<mgCFrame> f1, f2;
    std::vector<Vec3> point, point2;
    std::vector<Vec3> out1, out2;
    SW_RGBA color1, color2;
    SW_RECT uv;
    int inter_point = 0;
    int total_point = 0;
    int texture_block = -1;
    Ref<mgCTexture> tex;
    int tu = 0, tv = 0, tw = 0, th = 0;
    int num_max_point = 0;
    int num_now_point = 0;
    int now_count = 0;
    int last_set_count = 0;
    bool frame_flag = false;
    int point_len = 0;
    int deray_time = 0;
    float time_rate = 0.0f;
    float time_d_rate = 0.0f;
};

/// What is left to draw of a combatant: up to three motion poses.
struct REMAIN_CHARA_DRAWINFO : CppClass {
    static constexpr int REM_EFFDRAW_NUM = 3;

    struct REMAIN_CHARA_DRAWINFO_SUB : CppClass {
        std::string mot_name;
        float mot_rate = 0.0f;
        Vec4 pos{}, rot{};
    };

    int scene_id = 0;
    int mot_info_cnt = 0;
    int save_cnt = 0;
    std::array<REMAIN_CHARA_DRAWINFO_SUB, REM_EFFDRAW_NUM> info{};
};

}  // namespace kx
