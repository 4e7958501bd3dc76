#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "field/object/gimmick/func_event_data.hpp"
#include "port/types.hpp"

// What each kind of function point carries.
namespace kx {

struct CFuncEffectData {
    std::string name;
    int id = 0;
};

struct CFuncFireData {
    Color color = engine::kClear;
    bool flare_off = false;
    bool raster_on = false;
    int plight = 0;  // not 0: it has a point light
    int se_no = 0;
    int texid = 0;
};

enum class FP_LTYPE : int { PARA, AMB, POINT, AMB_ADD, DEC };

struct CFuncLightData {
    Color color = engine::kClear;
    float r0 = 0.0f;
    float rm = 0.0f;
    FP_LTYPE type{};
    bool chara = false;
    bool fake = false;
    bool other = false;
    bool c_only = false;
    int anime = 0;
    float anm_ratio = 0.0f;
    float anm_time = 0.0f;
    float fade_cnt = 0.0f;
};

/// What is animated. A rotation is in degrees; the alpha is the x component.
enum class FP_ATYPE : int { NOT, MOVE, ROT, SCALE, AMBIENT, ALPHA, NUM };

/// How the value changes.
enum class FP_AMOVE : int {
    ADD = 1,
    ADD_END,      // and stop at the end
    ADD_REP,      // and jump back to the start
    ADD_RET,      // there and back, for ever
    ADD_RET_END,  // there and back, once
    LOOK_AT,
    GAUSS,
    CLOCK_LONG,
    CLOCK_SHORT,
    TIME_CHG,  // `ad` holds the first hour, the last hour and the hours of fading
    LIMIT,
    NUM,
};

/// How the step varies: not at all, at random, or as a random walk. With PN it takes either sign.
enum class FP_ADIFF : int { FLAT, GAUSS, PN_GAUSS, _1_F, PN_1_F, NUM };

struct CFuncAnimeData {
    std::string obj1, obj2, obj3;  // the placed part, its piece, and a node within that
    FP_ATYPE type{};
    FP_AMOVE chng{};
    bool x_only = false;    // y and z copy x
    std::int8_t local = 0;  // not 0: a position counts from where the object began
    FP_ADIFF diff{};
    Vec3 st, ad, ed;  // start, step and end
};

struct CFuncInventData {
    int invent = 0;
    int event_ = 0;
    float dist = 0.0f;
    float angle = 0.0f;
};

struct CFuncSoundData {
    int se_no = 0;
    float near_dist = 0.0f;
    float far_dist = 0.0f;
    float vol = 0.0f;
    int type = 0;
    std::array<Vec4, 2> param;
};

struct CFuncPlaceData {
    int place = 0;
    int lod = 0;
    int num = 0;
    Vec4 min, max;
};

struct CFuncBlurData {};

}  // namespace kx
