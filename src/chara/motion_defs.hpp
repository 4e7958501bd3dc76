#pragma once

#include <string>

#include "port/enum_flags.hpp"

namespace kx {

/// How a motion is played.
enum class MTN : int {
    PLAY = 0,
    STOP = 1,
    NO_LOOP = 2,
    NO_INT = 4,  // without blending from the last motion
    CONT = 8,    // from the point that the last motion had reached
    /// Starts at the end and runs backwards, but only in the step that takes the request.
    REVERSE = 4096,
};
KX_ENUM_FLAGS(MTN)

/// What a motion did in its last step. TOP and the two REV values are never set.
enum MTN_ST : int {
    MTN_ST_NOT = 0,  // there is no motion
    MTN_ST_TOP = 1,
    MTN_ST_LOOP = 2,  // it runs
    MTN_ST_INT = 3,   // it is blending into another
    MTN_ST_END = 4,   // it wrapped, or is held at its end
    MTN_ST_STOP = 5,
    MTN_ST_REV_END = 6,
    MTN_ST_REV_TOP = 7,
    MTN_ST_NUM = 8,
};

/// The data ids of a party member's motions.
enum DEF_KX_MOTID : int {
    KX_MOTID_BASE = 0,
    KX_MOTID_BTLBASE = 3,
    KX_MOTID_EVENT_GENERAL = 8,
    KX_MOTID_EV_ID_LAST = 299
};

/// A motion: a named range of key frames.
struct MOTION_KEY {
    static constexpr int NAME_LEN = 36;

    std::string name;
    float start_key = 0.0f;
    float end_key = 0.0f;
    /// Key frames for each game frame.
    float step = 0.0f;

    float length() const { return end_key - start_key; }
    /// The absolute key at a share of the range.
    float KeyAt(float rate) const { return start_key + length() * rate; }
    /// The share of the range that a number of key frames makes up; 0 for an empty range.
    float RateOf(float keys) const { return length() != 0.0f ? keys / length() : 0.0f; }
};

namespace motion {

inline constexpr int MAX_MOTION_FRAME = 256;
inline constexpr int MAX_MOTION_MATERIAL = 256;
inline constexpr int MAX_CLIP_NUM = 16;
/// The part id that selects a manager's first part.
inline constexpr int MOTION_PARTS_TOP = -1;

// What a step exchange does with its value.
inline constexpr int MTN_STEP_DEF = 0;         // nothing: the motion's own step holds
inline constexpr int MTN_STEP_EXCHG = 1;       // it is the step
inline constexpr int MTN_STEP_EXCHG_RATE = 2;  // it is the share of the range for each game frame
inline constexpr int MTN_STEP_DEF_RATE = 3;    // it scales the motion's own step

}  // namespace motion
}  // namespace kx
