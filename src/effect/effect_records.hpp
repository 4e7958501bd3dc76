#pragma once

#include <cstdint>

#include "port/records.hpp"
#include "port/vu0_vector.hpp"

// The records of effects that are drawn primitive by primitive. Particle systems and models show those effects, so
// nothing fills them.
namespace kx {

struct SNOW_CUBE {
    Vec4 pos, vec;
    float alpha = 0.0f;
    Vec2 xz;
};

struct RAIN_DROPS {
    Vec4 p;
    float alpha = 0.0f;
};

struct RAIN_PRIM {
    Vec4 p, v;
    float len = 0.0f;
    int life = 0;
};

struct DRAWINFO_3DSPRITE_VERTEX {
    std::int16_t tx = 0, ty = 0;
    float alpha = 0.0f;
    sceVu0IVECTOR p;
};

struct CFireRasterData {
    Vec3 pos;
    float width = 0.0f;
    int cnt = 0, max_cnt = 0;
};

struct POINT_LIGHT_SEQ {
    bool flag = false;
    std::int8_t anim_type = 0, anim_flag = 0, ctrl_flag = 0;
    Vec3 pos;
    SP_RGBA_f color{kFullIntensity, kFullIntensity, kFullIntensity, kFullIntensity};
    int delay = 0;
    float rate = 0.0f, step_rate = 0.0f, r0_dist = 0.0f;
};

struct BIRD_AIR_EFFECT {
    Vec3 pos;
    float alpha = 0.0f, drawCnt = 0.0f;
    std::uint8_t type = 0;
    bool bDrawFlag = false;
};

}  // namespace kx
