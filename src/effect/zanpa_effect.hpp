#pragma once

#include <array>

#include "port/byte_ptr.hpp"
#include "port/mg_memory.hpp"

namespace kx {

class CCharacter2;

/// The ship's wake: sprays that fall behind, widen and fade. Without its model it runs unseen.
class CZanpaEffect {
public:
    struct Spray {
        /// From the ship.
        Vec3 pos;
        float rot = 0.0f;
        Vec3 scl;
        /// The life that is left; free at 0 or below.
        float cnt = 0.0f;
        Ref<CCharacter2> chr;
    };

    CZanpaEffect() = default;
    CZanpaEffect(const CZanpaEffect&) = delete;
    ~CZanpaEffect() { Exit(); }

    /// From the ship's pack.
    void Initialize(const FileBytePtr& pack, mgCStack& stack);
    /// In each frame in which the ship is fast: now and then starts a spray.
    void Creat(float yaw);
    void Step(Vec3 shipVelocity);
    void Draw(Vec3 shipPosition);
    void Exit();

    std::array<Spray, 8> sprays;

private:
    /// Game frames until the next spray.
    float delay = 0.0f;
    Ref<CCharacter2> origin_chr;
};

}  // namespace kx
