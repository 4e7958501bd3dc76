#pragma once

#include "field/chara/ship_ctrl2.hpp"

namespace kx {
class CMap;
}

// The pieces of the ship's frame that deal with the coasts: where to land, the approach, and the lane of light.
namespace kx::ship_ctrl2::steps {

inline constexpr int kShipChara = 32, kHamonChara = 33, kRunChara = 34;
inline constexpr int kFieldMapNo = 27;
/// mapjump_cnt is set to this by the landing button, and a landing starts from 20.
inline constexpr int kLandingCall = 30, kLandingStart = 20;

/// What the coast probe found in this frame.
struct Coast {
    Ref<CCPoly> poly;
    /// The probe along the bow found it: a press of the landing button counts.
    bool armed = false;
};

/// The landing point that a press or the approach chose in this frame; null when none.
struct LandingChoice {
    Ref<CFuncPoint> point;
    bool automatic = false;
};

/// Enables the landing button by the coast, and notes a press. Also finds the landing that is reached by itself.
LandingChoice LandingCheck(kxCScene& scene, CCharacter2& ship, const Coast& coast, CPadControl& pad);
/// After the ship has moved: starts the landing that was chosen. True when one started.
bool LandingStart(kxCScene& scene, const LandingChoice& choice);
/// The frame of a landing under way; `bob` is the ship's bob offset.
int LandingStep(kxCScene& scene, CCharacter2& ship, float bob);
/// Switches the lane off once the ship has left it.
void LightRoadTest(kxCScene& scene, const CCPoly* ground);

/// Lays the wake ring and the spray under the ship.
void PlaceWake(kxCScene& scene, CCharacter2& ship);

}  // namespace kx::ship_ctrl2::steps
