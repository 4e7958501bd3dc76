/*
 * Moves a sprite on by one step, applying each velocity before its acceleration: vp 1 and ap 1
 * give positions 1, 3, 6.
 */
#include "effect/script/eff_script.hpp"

#include "port/mg_calc.hpp"

namespace kx {

void ES_SPRITE::Step() {
    pos += vp;
    vp += ap;
    rotz = mg_calc::mgAngleLimit(rotz + vr);
    vr = std::min(vr + ar, mg_calc::PI2);
    color += vc;
    vc += ac;
    // With cconv_spd 4, a gap of 8 shrinks by 2, then by 1.5.
    if (cconv_spd > 0.0f) color += (cconv - color) / cconv_spd;
    scale += vs;
    vs += as_;
    if (sconv_spd > 0.0f) scale += (sconv - scale) / sconv_spd;
}

}  // namespace kx
