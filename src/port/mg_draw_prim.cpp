/*
 * Records a primitive as a list of tagged commands in call order, each holding packed integers or
 * floats. A vertex gets its offset from the coordinate mode when it is recorded, so `Coord` and
 * the `scr_` fields must be set before the vertices. A colour likewise takes the `Q` of that
 * moment, which `Begin` sets to 1.
 */
#include "port/mg_draw_prim.hpp"

#include <algorithm>

#include "engine/core/numbers.hpp"

namespace kx {
namespace {

// The 16-bit cast keeps the sign bits of a negative `low` out of the upper half: -1 and 2 give
// 0x0002FFFF.
uint32_t PackHalves(int low, int high) { return static_cast<uint16_t>(low) | static_cast<uint32_t>(high) << 16; }

// Full intensity, 128, doubles to 256 and would spill into the next channel's byte, hence the cap
// at 255.
uint32_t ChannelByte(int channel) { return std::min(std::clamp(channel, 0, 128) * 2, 255); }

}  // namespace

void mg_dprim::CoordStageToPrim(sceVu0IVECTOR& dst, Vec4 src) {
    // Flips y, so (0.25, 0.25) becomes (1024, 3072).
    const Vec3 scaled = Vec3(src.x, 1.0f - src.y, src.z) * static_cast<float>(mg_def::MG_GS_SCREEN_W);
    dst = {engine::ToInt(scaled.x), engine::ToInt(scaled.y), engine::ToInt(scaled.z), 0};
}

void mgCDrawPrim::Init() {
    pdata = std::vector<mg_dprim::sPrimList>();
    setflg = {};
}

void mgCDrawPrim::Begin(int prim) {
    Q = 1.0f;
    prim_PRIM = prim & 7;
    setflg.begin = true;
}

void mgCDrawPrim::Coord(int coord) {
    draw_coord = coord;
    if (coord >= mg_def::MG_COORD_SCREEN && coord <= mg_def::MG_COORD_SCREEN_GL) setflg.d2 = true;
}

void mgCDrawPrim::Color(int r, int g, int b, int a) {
    const uint32_t packed = ChannelByte(r) | ChannelByte(g) << 8 | ChannelByte(b) << 16 | ChannelByte(a) << 24;
    pdata.push_back({mg_dprim::CMD_COLOR, {packed}, {Q, 0.0f, 0.0f}});
}

void mgCDrawPrim::Color(engine::Color color) {
    const Vec4 scaled = color.vector() * kFullIntensity;
    Color(engine::ToInt(scaled.r), engine::ToInt(scaled.g), engine::ToInt(scaled.b), engine::ToInt(scaled.a));
}

void mgCDrawPrim::TextureCrd(int u, int v) { pdata.push_back({mg_dprim::CMD_ITEXCOORD, {PackHalves(u * 16, v * 16)}}); }

void mgCDrawPrim::TextureCrd(float u, float v, float q) { pdata.push_back({mg_dprim::CMD_FTEXCOORD, {}, {u, v, q}}); }

void mgCDrawPrim::Vertex4(int x, int y, int z) {
    int ofx = 0, ofy = 0;
    getCoordCenterPos(ofx, ofy);
    pdata.push_back({mg_dprim::CMD_IVERTEX, {PackHalves(x + ofx, y + ofy), static_cast<uint32_t>(z)}});
}

void mgCDrawPrim::Vertex4(float x, float y, float z) {
    int ofx = 0, ofy = 0;
    getCoordCenterPos(ofx, ofy);
    pdata.push_back({mg_dprim::CMD_FVERTEX, {}, Vec3(x, y, z) + Vec3(ofx, ofy, 0)});
}

void mgCDrawPrim::getCoordCenterPos(int& tx, int& ty) const {
    tx = ty = 0;
    if (draw_coord == mg_def::MG_COORD_SCREEN) {
        // With `scr_ofx` 0 and `scr_w` 640, an x of 100 is recorded as -220.
        tx = scr_ofx - scr_w / 2;
        ty = scr_ofy - scr_h / 2;
    } else if (draw_coord == mg_def::MG_COORD_SCREEN_C) {
        tx = scr_ofx;
        ty = scr_ofy;
    }
}

}  // namespace kx
