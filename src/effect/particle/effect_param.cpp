/*
 * Supplies the random draws that spread particle values, along with a record reset and a degree
 * conversion.
 */
#include "effect/particle/effect_param.hpp"

#include "port/c_runtime.hpp"
#include "port/mg_calc.hpp"

namespace kx::Effect {
namespace {

float Draw() { return static_cast<float>(Conversion::rand()) / Conversion::RAND_MAX_; }

}  // namespace

void InitEffectParam(EFFECT_PARAM& param) { param = {.texture = param.texture}; }

float RADI(float degrees) { return degrees * mg_calc::kDegToRad; }

// An `orig` of 10 with a dispersion of 4 gives 8 to 12.
float UniformityRand(float orig, float dispersion) { return Draw() * dispersion + orig - dispersion * 0.5f; }

float RegularityRand(float orig, float dispersion, int convergence) {
    if (convergence < 1) return orig;
    float sum = 0.0f;
    for (int i = 0; i < convergence; ++i) {
        // Held in a variable because the order of two calls within one subtraction is unspecified.
        const float first = Draw();
        sum += first - Draw();
    }
    return sum / static_cast<float>(convergence) * dispersion + orig;
}

}  // namespace kx::Effect
