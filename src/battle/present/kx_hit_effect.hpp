#pragma once

#include "engine/core/ref.hpp"
#include "port/cpp_class.hpp"
#include "port/types.hpp"

namespace kx {

class kxCScene;

/// The short hit effect where a blow lands: 16 copies of the hit model used round, each playing once.
class CKxHitEffect : public CppClass {
public:
    static constexpr int HIT_EFFECT_NUM = 16;

    void Initialize() {}
    void SetScene(kxCScene* scene) { m_scene = scene; }
    /// Starts the next copy at `pos`, turned to the battle camera's angle; the direction and type are not read.
    void SetHit(Vec4 pos, Vec4 dir, bool type);
    void Step();
    /// Draws the playing copies; a copy whose motion has run out is switched off.
    void Draw();
    int NowEntryNo() const { return m_nowEntryNo; }

private:
    int m_nowEntryNo = 0;
    /// The battle scene, which lives as long as the battle that made this.
    kxCScene* m_scene = nullptr;
};

}  // namespace kx
