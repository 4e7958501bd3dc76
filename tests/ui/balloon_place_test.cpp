#include <gtest/gtest.h>

#include <fmt/format.h>

#include "ui/message/balloon/balloon_place.hpp"

namespace kx::test {
namespace {

using balloon_place::kLargestSlide;
using balloon_place::kSideSlack;
using balloon_place::PlaceOf;

// The talk bubble, 96 by 88 and hanging 34 over its point by its tail, grown by 15 in a hundred and bobbed by 8.
constexpr BalloonExtent kBubble{.below = Vec2(-48.0f, -10.0f) * 1.15f,
                                .above = Vec2(48.0f, 78.0f) * 1.15f + Vec2(0, 8)};
constexpr Rect kScreen{-320, -480, 640, 960};

/// Where the nearer balloon, standing on `at`, takes touches, with the gap another keeps from it.
Rect BalloonAt(Vec2 at) {
    const Vec2 low = at + kBubble.below - Vec2(8.0f), high = at + kBubble.above + Vec2(8.0f);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect BoxAt(Vec2 place) {
    const Vec2 low = place + kBubble.below, high = place + kBubble.above;
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// What stands in the way and how the point goes: it moves from `from` to `to` in `frames` frames, and then rests.
struct Way {
    const char* what;
    std::vector<Rect> taken;
    Vec2 from, to;
    int frames = 60;
};

// Every way a balloon on show could be held off its point by a slide that only ever goes nearer it: round the far side
// of the nearer balloon, of a button, of a button at the screen's edge, and as the camera swings one point round the
// other. Each frame it moves by at most a slide beyond its point's move, stays clear of what is taken, and once the
// point rests it comes to stand about as near it as a balloon shown there afresh.
TEST(BalloonPlace, ABalloonHeldRoundWhatStandsInItsWayGoesRoundItBackToItsPoint) {
    const Way ways[] = {
        {"down through the nearer balloon", {BalloonAt({0, 0})}, {0, 200}, {0, -200}},
        {"up through the nearer balloon", {BalloonAt({0, 0})}, {10, -200}, {10, 230}},
        {"across the nearer balloon", {BalloonAt({0, 0})}, {-200, 30}, {200, 30}},
        {"across a button", {{-50, 100, 100, 100}}, {-150, 150}, {150, 150}},
        {"up under a button at the edge", {{220, -50, 100, 100}}, {280, -200}, {280, 200}},
        {"up under the mini map in the corner", {{200, 360, 120, 120}}, {280, 200}, {280, 470}},
        {"between a button and the nearer balloon",
         {{-320, -60, 110, 110}, BalloonAt({20, -40})},
         {-260, 140},
         {-240, -250}},
        {"walking while the nearer one walks the other way", {}, {-150, 40}, {150, 40}, 90},
    };
    for (const Way& way : ways) {
        const bool walkingPair = way.taken.empty();
        std::optional<Vec2> offset;
        float leap = 0.0f, furthest = 0.0f;
        Vec2 at{}, place{};
        BalloonReach reach{.screen = kScreen, .taken = way.taken};
        for (int frame = 0; frame <= way.frames + 60; ++frame) {
            const float t = std::min(frame, way.frames) / float(way.frames);
            at = glm::mix(way.from, way.to, t);
            if (walkingPair) reach.taken = {BalloonAt(glm::mix(Vec2(150, 0), Vec2(-150, 0), t))};
            const std::optional<Vec2> held = offset ? std::optional(at + *offset) : std::nullopt;
            place = PlaceOf(at, kBubble, reach, {}, held);
            if (held) leap = std::max(leap, glm::length(place - *held));
            for (const Rect& taken : reach.taken) {
                EXPECT_FALSE(Overlaps(BoxAt(place), taken))
                    << way.what << ": in frame " << frame << " at " << place.x << "," << place.y;
            }
            if (frame > way.frames + 40) furthest = std::max(furthest, glm::length(place - at));
            offset = place - at;
        }
        const Vec2 fresh = PlaceOf(at, kBubble, reach, {}, std::nullopt);
        EXPECT_LE(leap, 2.0f * kLargestSlide) << way.what << ": it slides, never leaps";
        EXPECT_LE(furthest, glm::length(fresh - at) + kSideSlack + 0.1f)
            << way.what << ": it stands at " << place.x << "," << place.y << ", where afresh it would stand at "
            << fresh.x << "," << fresh.y;
    }
}

// Villagers side by side: the nearer keeps his balloon over his head, and the next one's, pushed aside by it, stands
// over its own owner rather than over the head of the third beside him, whose own balloon stays his.
TEST(BalloonPlace, ABalloonPushedAsideStandsOverNoOtherOwnersHead) {
    struct Case {
        const char* what;
        Vec2 nearer, own, beyond;
    };
    const Case cases[] = {
        {"in a row", {0, 0}, {70, 0}, {140, 0}},
        {"in a row, the other way", {0, 0}, {-70, 4}, {-140, -6}},
        {"the far one a step behind", {0, 0}, {60, 20}, {150, 40}},
    };
    for (const Case& c : cases) {
        const BalloonReach reach{.screen = kScreen, .taken = {BalloonAt(c.nearer)}};
        const Vec2 owners[] = {c.nearer, c.beyond};
        const Vec2 place = PlaceOf(c.own, kBubble, reach, owners, std::nullopt);
        const Rect box = BoxAt(place);
        EXPECT_FALSE(box.x < c.beyond.x && c.beyond.x < box.xMax() && box.y < c.beyond.y + 100.0f &&
                     c.beyond.y < box.yMax())
            << c.what << ": it stands at " << place.x << "," << place.y << ", over the head beside";
        EXPECT_LT(std::abs(place.x - c.own.x), 48.0f) << c.what << ": it stands over its own owner";
        // The third, placed clear of both, keeps to its own point.
        const BalloonReach after{.screen = kScreen, .taken = {BalloonAt(c.nearer), BalloonAt(place)}};
        const Vec2 others[] = {c.nearer, c.own};
        const Vec2 third = PlaceOf(c.beyond, kBubble, after, others, std::nullopt);
        EXPECT_LT(glm::length(third - c.beyond), 48.0f)
            << c.what << ": the third stands at " << third.x << "," << third.y;
    }
}

// A point carried in under a button at the screen's edge, as the camera swings, with its balloon on show: the balloon,
// kept off the button, goes round it a slide a frame to a place up or down its own point's column, over its own
// thing, and stays there rather than aside over whatever stands beside it; shown afresh there it does the same.
TEST(BalloonPlace, ABalloonKeptOffAButtonStaysInItsOwnColumn) {
    const Way ways[] = {
        {"right into a tall tab at the right edge", {{285, -100, 35, 200}}, {150, 0}, {300, 10}, 12},
        {"left into a tall button at the left edge", {{-320, -100, 35, 200}}, {-150, -10}, {-300, 0}, 10},
        {"right into the tab, slowly", {{285, -100, 35, 200}}, {100, -20}, {295, -20}, 60},
        // The mini map in the top right corner, the two round buttons under and beside it, and a point going up the
        // picture's right side under the map as the hero walks away from it.
        {"up under the mini map",
         {{180, 357, 120, 120}, {208, 273, 81, 80}, {116, 273, 80, 80}},
         {250, 40},
         {290, 470},
         40},
        {"up past the top edge under the mini map",
         {{180, 357, 120, 120}, {208, 273, 81, 80}},
         {170, 40},
         {190, 488},
         40},
    };
    const auto over = [](Vec2 place, Vec2 at) {
        const Rect box = BoxAt(place);
        return box.x <= at.x && at.x <= box.xMax();
    };
    for (const Way& way : ways) {
        const BalloonReach reach{.screen = kScreen, .taken = way.taken, .fixed = way.taken.size()};
        std::optional<Vec2> offset;
        float leap = 0.0f;
        for (int frame = 0; frame <= way.frames + 30; ++frame) {
            const float t = std::min(frame, way.frames) / float(way.frames);
            const Vec2 at = glm::mix(way.from, way.to, t);
            const std::optional<Vec2> held = offset ? std::optional(at + *offset) : std::nullopt;
            const Vec2 place = PlaceOf(at, kBubble, reach, {}, held);
            if (held) leap = std::max(leap, glm::length(place - *held));
            for (const Rect& taken : way.taken)
                EXPECT_FALSE(Overlaps(BoxAt(place), taken)) << way.what << ": frame " << frame;
            if (frame > way.frames + 15) {
                EXPECT_TRUE(over(place, at)) << way.what << ": in frame " << frame << " it stands at " << place.x << ","
                                             << place.y << ", aside from its point at " << at.x << "," << at.y;
            }
            offset = place - at;
        }
        EXPECT_LE(leap, 2.0f * kLargestSlide) << way.what << ": it slides, never leaps";
        EXPECT_TRUE(over(PlaceOf(way.to, kBubble, reach, {}, std::nullopt), way.to)) << way.what << ": afresh";
    }
    // Kept off another balloon, it may still stand aside: those are told apart by their own columns.
    const BalloonReach beside{.screen = kScreen, .taken = {BalloonAt({0, 0})}, .fixed = 0};
    EXPECT_NE(PlaceOf({20, 0}, kBubble, beside, {}, std::nullopt).x, 20.0f);
}

}  // namespace
}  // namespace kx::test
