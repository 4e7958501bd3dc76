#pragma once

#include <cstdint>

#include "effect/image_effects.hpp"
#include "port/cpp_class.hpp"

namespace kx {

/// The transitions into a battle, which run until Init, and the flashes of two field commands, which last 20 steps.
class CScrnEffect : public CppClass {
public:
    enum Mode : int { kStretch, kSpin, kWhiteFlash, kBlueFlash };

    /// Stops it.
    void Init();
    void Begin(int mode);
    bool IsExe() const { return m_flag; }
    void Step();
    /// This is also what ends a flash.
    void Draw();

    ScreenEffectStreatch scrn_streatch;
    ScreenEffectFadeSpin scrn_spin;

private:
    void DrawFlash(Vec3 color);

    bool m_flag = false;
    int m_type = kStretch;
    int m_cnt = 0;
    /// Of a flash: 0 rising, 1 falling, 2 over.
    std::int16_t m_prog = 0;
};

}  // namespace kx
