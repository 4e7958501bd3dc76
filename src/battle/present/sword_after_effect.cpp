/*
 * Records the path of two weapon frames and turns it into two smoothed curves with a length that
 * shrinks as the trail fades. Initialize sizes the buffers, StartEffect begins a trail, and Step
 * then adds one sample a call and runs the timers. CreatPointList must run after sampling and
 * before Draw, because the drawable length is capped by the point count it produces.
 */
#include "battle/present/sword_after_effect.hpp"

#include <algorithm>

#include "battle/present/kx_btleffect.hpp"
#include "port/frame/mg_frame.hpp"
#include "port/mg_draw_manager.hpp"
#include "port/mg_draw_prim.hpp"
#include "port/mg_texture.hpp"
#include "port/mglib.hpp"

// The blade trails of the party's swings.
namespace kx {
namespace {

/// The length in curve points at full strength until a trail is started.
constexpr int kDefaultLength = 32;
constexpr SW_RGBA kEdge1{96, 64, 48, 128}, kEdge2{64, 48, 32, 64}, kFull{};

}  // namespace

void CSWordAfterEffect::Initialize(mgCStack& /*mem*/, int max_num, int inter_num) {
    const int points = std::max(max_num, 1);
    const int inter_points = std::max(inter_num, 0);
    point.assign(static_cast<size_t>(points), Vec3{});
    point2.assign(static_cast<size_t>(points), Vec3{});
    // The curves get two output points for each ring sample and inter-point: 16 samples with 4
    // inter-points reserve 128 entries per curve.
    out1.assign(static_cast<size_t>(points * inter_points * 2), Vec3{});
    out2.assign(out1.size(), Vec3{});
    color1 = kEdge1;
    color2 = kEdge2;
    tex = nullptr;
    texture_block = -1;
    uv = {};
    inter_point = inter_points;
    total_point = 0;
    num_max_point = points;
    num_now_point = 0;
    now_count = last_set_count = points - 1;
    frame_flag = false;
    time_rate = time_d_rate = 0.0f;
    point_len = kDefaultLength;
    deray_time = 0;
}

void CSWordAfterEffect::SetTexture(int t_block, Ref<mgCTexture> t, int u, int v, int w, int h) {
    texture_block = t_block;
    tex = std::move(t);
    tu = u;
    tv = v;
    // Width and height are stored as the offset to the last texel, so 64 becomes 63.
    tw = w - 1;
    th = h - 1;
    // This overwrites both colours, so a custom SetColor has to come after SetTexture.
    color1 = color2 = kFull;
}

void CSWordAfterEffect::SetColor(int r1, int g1, int b1, int a1, int r2, int g2, int b2, int a2) {
    color1 = {r1, g1, b1, a1};
    color2 = {r2, g2, b2, a2};
}

void CSWordAfterEffect::StartEffect(Ref<mgCFrame> frm1, Ref<mgCFrame> frm2, int len, int frm_time, int deray) {
    frame_flag = true;
    f1 = std::move(frm1);
    f2 = std::move(frm2);
    point_len = len;
    deray_time = deray;
    // Zeroing the counts is enough to drop the previous trail; old samples stay in the rings but
    // are not read. IsDraw stays false until CreatPointList has built a new curve.
    total_point = 0;
    time_rate = 1.0f;
    // A fade of no frames ends at the first fading step.
    time_d_rate = frm_time > 0 ? 1.0f / static_cast<float>(frm_time) : 1.0f;
    num_now_point = 0;
    now_count = last_set_count = num_max_point - 1;
}

// The delay is used up before the fade begins. With a delay of 2 and a fade of 4, two steps keep
// full strength, the next three leave 0.75, 0.5 and 0.25, and the sixth stops the trail. Sampling
// goes on throughout, and the frames stay referenced after the end until Clear or a new start.
void CSWordAfterEffect::Step() {
    if (!frame_flag || !f1 || !f2) return;
    AddPoint(Vec4(f1->GetWorldPosition0(), 1.0f), Vec4(f2->GetWorldPosition0(), 1.0f));
    if (deray_time >= 1) {
        --deray_time;
        return;
    }
    time_rate -= time_d_rate;
    if (time_rate <= 0.0f) frame_flag = false;
}

void CSWordAfterEffect::AddPoint(Vec4 p1, Vec4 p2) {
    if (num_max_point < 1) return;
    const auto at = static_cast<size_t>(now_count);
    point[at] = Vec3(p1);
    point2[at] = Vec3(p2);
    last_set_count = now_count;
    if (num_now_point < num_max_point) ++num_now_point;
    // Running backwards puts the newest sample at last_set_count and older ones at rising indices.
    // A ring of 4 is written 3, 2, 1, 0 and then 3 again, replacing the oldest.
    now_count = now_count == 0 ? num_max_point - 1 : now_count - 1;
}

void CSWordAfterEffect::CreatPointList() {
    if (!frame_flag || num_now_point < 1) return;
    // Both calls take the same counts and start index so that the two curves stay paired point by
    // point; the count is kept from the first.
    total_point =
        kx_btleffect::CreatSmoothPassSW(out1, point, num_now_point, inter_point, last_set_count, num_max_point);
    kx_btleffect::CreatSmoothPassSW(out2, point2, num_now_point, inter_point, last_set_count, num_max_point);
}

int CSWordAfterEffect::DrawPointNum() const {
    // At strength 0.5 a length of 32 allows 16 points, but a curve of 10 points still gives 10.
    // The product is truncated, so the trail can reach zero length just before its strength does.
    return std::min(total_point, static_cast<int>(time_rate * static_cast<float>(point_len)));
}

bool CSWordAfterEffect::IsDraw() const { return frame_flag && num_now_point >= 1 && DrawPointNum() > 0; }

void CSWordAfterEffect::Draw() {
    if (!IsDraw()) return;
    const Ref<mgCDrawPrim> prim = mglib::mgGetDrawManager().BeginDrawPrim();
    if (tex) prim->Texture(tex);
    prim->AlphaBlendEnable(1);
    prim->AlphaBlend(2);
    prim->AlphaTestEnable(1);
    prim->AlphaTest(1, 0);
    prim->ZMask(1);
    prim->Bilinear(1);
    prim->TextureMapEnable(tex ? 1 : 0);
    prim->Coord(1);
    prim->Shading(1);
    prim->DepthTestEnable(1);
    prim->DepthTest(2);
    prim->Begin(4);
    prim->End();
}

void CSWordAfterEffect::Clear() {
    frame_flag = false;
    f1 = f2 = nullptr;
}

}  // namespace kx
