#pragma once

#include <optional>
#include <span>
#include <vector>

#include "port/types.hpp"

namespace kx {

/// Where balloons may stand, in the pool's space: the part of the screen that their camera shows, and the places
/// where a touch is taken before it can reach a balloon, such as the buttons, the pad, the mini map and the balloons
/// that keep their places before this one.
struct BalloonReach {
    engine::Rect screen;
    std::vector<engine::Rect> taken;
    /// How many of the first of `taken` are buttons and the like, which stand on the screen whatever the picture shows:
    /// a balloon kept off one goes up or down its own thing's column where it can, rather than aside over whatever
    /// stands beside its thing. The rest, the balloons that keep their places before this one, it may stand aside from.
    std::size_t fixed = 0;
};

/// How far a balloon reaches from the point it stands at, grown and bobbed as far as it goes.
struct BalloonExtent {
    Vec2 below, above;  // to its low and its high corner
};

namespace balloon_place {

/// How far a balloon on show moves in a frame, beyond the way its point moves, to find a better place.
constexpr float kLargestSlide = 16.0f;
/// How far a balloon keeps from a place taken, so that a finger on its edge is not taken for the button's.
constexpr float kClearance = 4.0f;
/// How much further from its point than where it would stand shown afresh a balloon that stands aside may keep to its
/// side: so it does not swap sides as two points pass, and never stays round the far side of another balloon.
constexpr float kSideSlack = 16.0f;
/// The spot of another balloon's owner that a balloon standing aside keeps off: the column over his head, from the head
/// under the tip that his balloon offers up to some two balloons over it, in layout units from that tip. A balloon
/// there seems to be his.
constexpr float kOwnerHalfWidth = 12.0f, kOwnerBelow = 24.0f, kOwnerAbove = 200.0f;

/// Where a balloon offering the point `at` stands, in the pool's space.
///
/// A balloon that would show on the screen, even a part of it, stands whole on it and clear of every place taken, as
/// near to its point as it can, and off the spots of `owners`, the points of the other balloons on show, that it
/// would not already cover standing on its own: so a tap anywhere on it reaches it, and it never seems to be somebody
/// else's. One that a button keeps off its point goes up or down its own column, over its own thing, where a place
/// there is clear, and aside only where none is. One that would show nowhere stays at its point; one that finds no
/// free place only leans in.
///
/// `held`, where the balloon on show stood from its point carried on by the point's move, keeps it within a slide of
/// there: it slides towards its point while that keeps it within `kSideSlack` of where it would stand afresh, and
/// otherwise goes round what stands in its way, a slide a frame, to the nearest such place. It never leaps.
Vec2 PlaceOf(Vec2 at, BalloonExtent extent, const BalloonReach& reach, std::span<const Vec2> owners,
             std::optional<Vec2> held);

}  // namespace balloon_place
}  // namespace kx
