#include "ui/message/balloon/balloon_place.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kx::balloon_place {
namespace {

constexpr float kSlack = 0.01f;  // of rounding, on the edges of the screen and of the places taken
// Of the places within reach of the point, those nearest it that the way round is sought to.
constexpr std::size_t kMostGoals = 8;

/// A place taken, widened by how far a balloon keeps from it.
struct Kept {
    Rect taken;
    float clearance;

    /// Whether a balloon standing at `p` comes nearer it than that. A balloon against the edge does not, however the
    /// edge's place was rounded: else a balloon pushed along by a place that moves would find no place beside it free
    /// and leap round it.
    bool Meets(Vec2 p, BalloonExtent extent) const {
        const Vec2 from = p + extent.below, to = p + extent.above;
        return from.x < taken.xMax() + clearance - kSlack && to.x > taken.x - clearance + kSlack &&
               from.y < taken.yMax() + clearance - kSlack && to.y > taken.y - clearance + kSlack;
    }
};

/// The places where a balloon meets a place kept, from its lowest corner to its highest; open.
struct Box {
    Vec2 low, high;
};

Box Around(const Kept& kept, BalloonExtent extent) {
    const Rect& taken = kept.taken;
    return {{taken.x - kept.clearance - extent.above.x, taken.y - kept.clearance - extent.above.y},
            {taken.xMax() + kept.clearance - extent.below.x, taken.yMax() + kept.clearance - extent.below.y}};
}

/// Whether the way from a to b passes through the inside of r; along its edge or past its corner it does not.
bool Crosses(Vec2 a, Vec2 b, const Box& r) {
    const Vec2 low = r.low + Vec2(kSlack), high = r.high - Vec2(kSlack);
    if (low.x >= high.x || low.y >= high.y) return false;
    const Vec2 way = b - a;
    float enter = 0.0f, leave = 1.0f;
    for (int axis = 0; axis < 2; ++axis) {
        if (way[axis] == 0.0f) {
            if (a[axis] <= low[axis] || a[axis] >= high[axis]) return false;
            continue;
        }
        float t0 = (low[axis] - a[axis]) / way[axis], t1 = (high[axis] - a[axis]) / way[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0), leave = std::min(leave, t1);
    }
    return enter < leave;
}

float Distance2(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b); }

/// The first `length` of the shortest way from `from` to the nearest of `goals` that keeps off every blocked place: it
/// goes straight, or round the corners of what stands between. None when no goal can be reached.
std::optional<Vec2> StepRound(Vec2 from, std::span<const Vec2> goals, std::span<const Box> blocked, float length,
                              const auto& free) {
    std::vector<Vec2> nodes{from};
    for (const Box& r : blocked) {
        for (const Vec2 corner : {r.low, Vec2(r.high.x, r.low.y), Vec2(r.low.x, r.high.y), r.high})
            if (free(corner)) nodes.push_back(corner);
    }
    const std::size_t firstGoal = nodes.size();
    nodes.insert(nodes.end(), goals.begin(), goals.end());
    const auto sees = [&](Vec2 a, Vec2 b) {
        return std::ranges::none_of(blocked, [&](const Box& r) { return Crosses(a, b, r); });
    };
    constexpr float kNever = std::numeric_limits<float>::infinity();
    std::vector<float> cost(nodes.size(), kNever);
    std::vector<int> previous(nodes.size(), -1);
    std::vector<bool> done(nodes.size(), false);
    cost[0] = 0.0f;
    std::optional<std::size_t> reached;
    for (;;) {
        std::optional<std::size_t> next;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (!done[i] && cost[i] < kNever && (!next || cost[i] < cost[*next])) next = i;
        }
        if (!next) break;
        const std::size_t u = *next;
        done[u] = true;
        if (u >= firstGoal) {
            reached = u;
            break;
        }
        for (std::size_t v = 1; v < nodes.size(); ++v) {
            if (done[v]) continue;
            const float through = cost[u] + glm::length(nodes[v] - nodes[u]);
            if (through < cost[v] && sees(nodes[u], nodes[v])) cost[v] = through, previous[v] = static_cast<int>(u);
        }
    }
    if (!reached) return std::nullopt;
    std::vector<Vec2> way;
    for (int i = static_cast<int>(*reached); i >= 0; i = previous[static_cast<std::size_t>(i)])
        way.push_back(nodes[static_cast<std::size_t>(i)]);
    std::ranges::reverse(way);
    Vec2 at = from;
    for (std::size_t i = 1; i < way.size(); ++i) {
        const float leg = glm::length(way[i] - at);
        if (leg >= length) return leg > 0.0f ? at + (way[i] - at) * (length / leg) : at;
        length -= leg;
        at = way[i];
    }
    return at;
}

}  // namespace

Vec2 PlaceOf(Vec2 at, BalloonExtent extent, const BalloonReach& reach, std::span<const Vec2> owners,
             std::optional<Vec2> held) {
    const Rect& screen = reach.screen;
    const Vec2 low = at + extent.below, high = at + extent.above;
    if (high.x <= screen.x || low.x >= screen.xMax() || high.y <= screen.y || low.y >= screen.yMax()) return at;
    const auto keep = [](float p, float least, float most) { return least <= most ? std::clamp(p, least, most) : p; };
    const Vec2 least = Vec2(screen.x, screen.y) - extent.below,
               most = Vec2(screen.xMax(), screen.yMax()) - extent.above;
    const Vec2 leaned{keep(at.x, least.x, most.x), keep(at.y, least.y, most.y)};

    std::vector<Kept> kept, spots;
    for (const Rect& taken : reach.taken) kept.push_back({taken, kClearance});
    // Owners whose spots one balloon covers standing on its own point are told apart by nothing a balloon can do.
    for (const Vec2 owner : owners) {
        const Kept spot{
            {owner.x - kOwnerHalfWidth, owner.y - kOwnerBelow, 2.0f * kOwnerHalfWidth, kOwnerBelow + kOwnerAbove},
            0.0f};
        if (!spot.Meets(at, extent)) spots.push_back(spot);
    }
    const auto free = [&](Vec2 p) {
        if (p.x < least.x - kSlack || p.x > most.x + kSlack || p.y < least.y - kSlack || p.y > most.y + kSlack)
            return false;
        return std::ranges::none_of(kept, [&](const Kept& k) { return k.Meets(p, extent); });
    };
    const auto clear = [&](Vec2 p) {
        return free(p) && std::ranges::none_of(spots, [&](const Kept& k) { return k.Meets(p, extent); });
    };

    // The nearest free place lies at the point, or along a line through it, against an edge of the screen or of a
    // place taken, or in a corner of two such edges: so only those lines need trying. Where the balloon stood, and a
    // slide from there towards its point, are tried too; and the edges of the spots, where those are in the way.
    std::vector<float> xs{at.x, least.x, most.x}, ys{at.y, least.y, most.y};
    const auto addEdges = [&](const std::vector<Kept>& places) {
        for (const Kept& k : places) {
            const Box box = Around(k, extent);
            xs.insert(xs.end(), {box.low.x, box.high.x});
            ys.insert(ys.end(), {box.low.y, box.high.y});
        }
    };
    addEdges(kept);
    if (held) {
        const Vec2 home = at - *held;
        const float length = glm::length(home);
        const Vec2 slid = *held + (length > kLargestSlide ? home * (kLargestSlide / length) : home);
        xs.insert(xs.end(), {held->x, slid.x});
        ys.insert(ys.end(), {held->y, slid.y});
    }
    const std::size_t lines = xs.size();
    addEdges(spots);
    const auto nearestOn = [&](Vec2 to, const auto& fits, std::size_t count) {
        std::optional<Vec2> best;
        for (std::size_t i = 0; i < std::min(count, xs.size()); ++i) {
            for (std::size_t j = 0; j < std::min(count, ys.size()); ++j) {
                const Vec2 p{xs[i], ys[j]};
                if ((!best || Distance2(p, to) < Distance2(*best, to)) && fits(p)) best = p;
            }
        }
        return best;
    };
    const auto nearest = [&](Vec2 to, const auto& fits) { return nearestOn(to, fits, lines); };
    // The nearest place that fits and keeps off the spots: the nearest that fits, unless that stands on a spot.
    const auto nearestClear = [&](Vec2 to, const auto& fits) {
        const auto best = nearest(to, fits);
        if (!best || spots.empty() || clear(*best)) return best;
        return nearestOn(
            to, [&](Vec2 p) { return fits(p) && clear(p); }, xs.size());
    };

    // Shown afresh, it takes the nearest place clear of the rest, or failing one the nearest free place.
    std::optional<Vec2> fresh = nearestClear(at, free);
    const bool clearOfSpots = fresh && clear(*fresh);
    if (!clearOfSpots) fresh = nearest(at, free);
    if (!fresh) return leaned;
    // Aside from its thing, by a button, it would stand over whatever stands beside: a pot or a barrel without a
    // balloon of its own seems to own it. Up or down its own column, where a place there is clear, it stays its
    // thing's.
    const auto inColumn = [&](Vec2 p) { return std::abs(p.x - leaned.x) <= kSlack; };
    const std::size_t fixed = std::min(reach.fixed, kept.size());
    const bool byButton = std::any_of(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(fixed),
                                      [&](const Kept& k) { return k.Meets(leaned, extent); });
    std::optional<Vec2> upright;
    if (byButton && clearOfSpots && !inColumn(*fresh))
        upright = nearestOn(
            at, [&](Vec2 p) { return inColumn(p) && clear(p); }, xs.size());
    if (upright) fresh = upright;
    const bool columnWise = upright.has_value();
    if (!held) return *fresh;
    const auto fits = [&](Vec2 p) { return (clearOfSpots ? clear(p) : free(p)) && (!columnWise || inColumn(p)); };

    // On show, it goes the way of its point as far as a slide takes it, or along the lines through where it stood,
    // while that keeps it about as near its point as it would stand afresh.
    const float within = glm::length(*fresh - at) + kSideSlack + kSlack;
    const auto slides = [&](Vec2 p) { return glm::length(p - *held) <= kLargestSlide + kSlack; };
    const auto near = columnWise ? nearestOn(
                                       at, [&](Vec2 p) { return slides(p) && fits(p); }, xs.size())
                      : clearOfSpots ? nearestClear(at, [&](Vec2 p) { return slides(p) && free(p); })
                                     : nearest(at, [&](Vec2 p) { return slides(p) && free(p); });
    if (near && glm::length(*near - at) <= within) return *near;

    // Held further off, round another balloon or a button that the point went past, or by one that its point goes
    // under, it goes round them to the nearest place that is, from the free place nearest where it stood, by what is
    // left of a slide once it is pushed there. Where no way leads there, it goes there at once rather than stay over
    // what is not its own.
    const Vec2 from = free(*held) ? *held : nearest(*held, free).value_or(*fresh);
    std::vector<Vec2> goals;
    for (const float x : xs) {
        for (const float y : ys) {
            const Vec2 p{x, y};
            if (glm::length(p - at) <= within && fits(p)) goals.push_back(p);
        }
    }
    std::vector<Box> blocked;
    for (const Kept& k : kept) blocked.push_back(Around(k, extent));
    std::ranges::stable_sort(goals, {}, [&](Vec2 p) { return Distance2(p, at); });
    if (goals.size() > kMostGoals) goals.resize(kMostGoals);
    const float slide = kLargestSlide - glm::length(from - *held);
    if (slide <= 0.0f) return from;
    return StepRound(from, goals, blocked, slide, free).value_or(*fresh);
}

}  // namespace kx::balloon_place
