#pragma once

#include "field/object/collision/poly.hpp"

namespace kx {

/// A mover's measures, in game units, and the results of its last movement check. A measure that is not above 0
/// stands for its default. A plain copy shares `fpoly`; CopyFrom does not.
struct MoveCheckInfo {
    float width = 0.0f;             // how far walls push it out; 15
    float check_width = 0.0f;       // the radius of the wall pipe and of the ground search; 4
    float tall = 0.0f;              // not read by the check
    float half_tall = 0.0f;         // the height of the wall pipe; 10
    float width_chk_height = 0.0f;  // the height of the width and slope probes; half of half_tall
    float ground_gap = 0.0f;        // how far below the step the ground still catches the feet; 4
    float wall_slope = 0.0f;        // a face whose normal's y is within this is a wall; 0.5

    bool foot = false;
    Ref<CCPoly> fpoly = MakeRef<CCPoly>();  // the ground that was last found; never null
    bool water = false;
    Vec4 water_pos;

    void Initialize() {
        fpoly->ZeroClear();
        *this = {.fpoly = fpoly};
    }
    MoveCheckInfo ShallowCopy() const { return *this; }
    void CopyFrom(const MoveCheckInfo& source) {
        const Ref<CCPoly> own = fpoly;
        own->CopyFrom(*source.fpoly);
        *this = source;
        fpoly = own;
    }
    bool IsOnTarap() const { return fpoly->attr.atari == COLATR_CHARA_ATARI::SHIP_TARAP; }
};

}  // namespace kx
