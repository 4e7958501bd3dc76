#pragma once

#include <string_view>

#include "engine/core/ref.hpp"
#include "port/types.hpp"

namespace kx {

/// The battle's damage and hit-point number pops, an engine object of the battle screen.
class BattleDamagePop {
public:
    /// Makes an instance of the stored engine object in the scene; null when the object is missing.
    static Ref<BattleDamagePop> Instantiate(std::string_view stored_object);
    void LoadData();
    void ReleaseData();
    /// Removes the instance from the scene.
    void Destroy();
    void InitHitPointScore();
    void ResetDamageScore();
    /// Every hit-point counter has finished.
    bool KXHitPointScoreCheckEnd() const;
    /// A number `vol` of display kind `attr` over the character `chr_id` standing at `pos`.
    void KXDamageScoreSet(Vec3 pos, int chr_id, int vol, int attr);
    /// A hit-point counter that runs from `vol` by `dmg`.
    void KXHitPointScoreDraw(Vec3 pos, int chr_id, int vol, int dmg, int type);
};

}  // namespace kx
