/*
 * Carries a mover through one step against the map, and holds the ground and wall queries that
 * this takes. StageMoveCheck shortens the step at walls, looks for ground below the place that is
 * left, lets a player climb marked slopes and last pushes the result out of nearby walls. Each
 * stage starts from what the one before it worked out, so their order matters. Players go through
 * the console variants of the pipe and ground queries, other movers through the sphere sweeps.
 * StageCheckSphereWidth stands apart from that sequence.
 */
#include "field/object/collision/move.hpp"
#include "field/object/collision/move_detail.hpp"
#include "port/conversion.hpp"

namespace kx::move {
namespace {

using Conversion::ToKX3Pos;
using Conversion::ToKX3PosY;

constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr float kDefaultWidth = 15.0f;
constexpr float kDefaultWallSlope = 0.5f;
constexpr float kRisingSpeed = 0.1f;  // faster than this, the ground does not reach up for the feet
constexpr float kSlopeProbeMargin = 2.5f;
constexpr float kSlopeClimbHeight = 1.5f;

// Zero, negative and NaN values all fail the comparison and give the fallback.
float OrDefault(float value, float fallback) { return value > 0.0f ? value : fallback; }

// Fills gaps only, so the first ground to supply a value wins and later ground cannot overwrite
// it.
void FillMissingAttributes(CPolyAttr& attr, const CPolyAttrData& other) {
    if (attr.btlmap == 0) attr.btlmap = other.btlmap;
    if (attr.foot == COLATR_CHARA_FOOT::Default) attr.foot = other.foot;
    if (attr.atari == COLATR_CHARA_ATARI::NONE) attr.atari = other.atari;
}

}  // namespace

bool StageMoveCheck(COL_SELECT select, STAGE_COL_FLAG flag, Vec3 old_pos, Vec3& velocity, Vec3& new_pos,
                    MoveCheckInfo& info, COLATR_CHARA_PASS pass, bool on_tarap, bool player) {
    const float width = OrDefault(info.width, kDefaultWidth);
    const float radius = OrDefault(info.check_width, CHECK_WIDTH);
    const float halfTall = OrDefault(info.half_tall, HALF_TALL);
    const Vec3 probeLift = kUp * OrDefault(info.width_chk_height, halfTall * 0.5f);

    // Walls: one retry at half the speed.
    const Vec3 waist = old_pos + kUp * halfTall;
    const auto hitsWall = player ? StageCheckHitsPipeConsole : StageCheckHitsPipe;
    int blocks = 0;
    // Only x and z shrink, so a fall keeps its speed. A velocity of (8, -2, 0) is tried first,
    // then (4, -2, 0). If that is blocked too, it leaves as (2, -2, 0) without another test, and
    // the ground is sought under the old position.
    while (blocks < 2 && hitsWall(select, flag, waist, waist + velocity, radius, pass, on_tarap)) {
        velocity *= Vec3(0.5f, 1.0f, 0.5f);
        ++blocks;
    }
    const bool stopped = blocks == 2;
    const Vec3 searchFrom = stopped ? waist : waist + velocity;

    // Ground. A mover that is stopped with none under it ends up at waist height.
    const float gap = velocity.y > kRisingSpeed ? 0.0f : OrDefault(info.ground_gap, GROUND_GAP);
    const auto findGround = player ? StageGetFootPolyCylinderConsole : StageGetFootPolyMoveSphere;
    Ref<CCPoly> ground;
    Vec3 contact;
    info.foot = false;
    if (findGround(select, flag, searchFrom, 2.0f * halfTall, radius, ground, contact, pass, on_tarap)) {
        info.fpoly = ground;
        // The search goes further down than the feet may drop, so ground that is found need not be
        // stood on. Without vertical speed, with the feet at 0, half_tall 10 and a gap of 4,
        // ground at -3 catches them and ground at -5 does not; fpoly takes it either way.
        info.foot = contact.y > searchFrom.y + velocity.y - halfTall - gap;
    }
    new_pos = info.foot ? contact : waist + velocity - kUp * (stopped ? 0.0f : halfTall);

    if (player) {
        const Vec3 from = new_pos + probeLift;
        const Vec3 ahead = engine::Normalized({velocity.x, 0.0f, velocity.z}) * (width + kSlopeProbeMargin);
        RaycastHit hit;
        if (StageCheckHit(select, flag, from, from + ahead, hit, true, pass, on_tarap) &&
            HasAny(CPolyAttrData(hit).touch_attr, COLATR_CHARA_TOUCH_ATTR::CLIMB_SLOPE)) {
            // Counts from the old height and not from new_pos, so the climb is 1.5 a step whatever
            // ground was found.
            new_pos.y = old_pos.y + kSlopeClimbHeight;
        }
    }

    Vec3 clear;
    const float slope = OrDefault(info.wall_slope, kDefaultWallSlope);
    const bool pushed = StageCheckWidth(select, flag, new_pos + probeLift, width, slope, clear, pass, on_tarap);
    // The y of `clear` still includes the probe lift, so it must not be copied.
    new_pos.x = clear.x;
    new_pos.z = clear.z;
    info.water = false;
    return blocks > 0 || pushed;
}

bool StageGetFootPolyMoveSphere(COL_SELECT select, STAGE_COL_FLAG flag, Vec3 pos, float length, float width,
                                Ref<CCPoly>& poly, Vec3& contact, COLATR_CHARA_PASS pass, bool on_tarap) {
    poly = MakeRef<CCPoly>();
    std::optional<float> highest;
    for (const RaycastHit& hit : StageCheckHitsPipeY(select, flag, pos, width, -std::max(length, 0.0f), pass)) {
        const CPolyAttrData attr(hit);
        // The sweep takes no `on_tarap`, so the gangplank rule has to be applied here.
        if (IsTarapSkipCollision(hit, attr, on_tarap)) continue;
        if (!highest || hit.point.y > *highest) {
            highest = hit.point.y;
            poly->Convert(hit);
        }
        FillMissingAttributes(poly->attr, attr);
    }
    contact = highest ? Vec3(pos.x, ToKX3PosY(*highest), pos.z) : Vec3();
    return highest.has_value();
}

bool StageGetFootPolyCylinderConsole(COL_SELECT select, STAGE_COL_FLAG flag, Vec3 pos, float length, float width,
                                     Ref<CCPoly>& poly, Vec3& contact, COLATR_CHARA_PASS pass, bool on_tarap) {
    poly = MakeRef<CCPoly>();
    contact = {};
    std::optional<float> nearest;
    // Kept apart from `poly` because a nearer candidate may still replace that whole polygon; the
    // two are merged after the loop.
    CPolyAttr firstOfEach;
    for (const RaycastHit& hit : StageGetCylinderHitList(select, flag, pos, -kUp, length, width)) {
        if (!detail::Blocks(hit, pass, on_tarap)) continue;
        const CCPoly candidate(hit);
        const auto top = detail::HighestInPipe(candidate, Vec4(pos, width), pos.y - length, pos.y);
        if (!top) continue;
        FillMissingAttributes(firstOfEach, candidate.attr);
        // Straight distance decides: a point 4.5 directly below beats one that is 4 below and 3
        // aside, at distance 5.
        if (const float distance = glm::distance(pos, *top); !nearest || distance < *nearest) {
            nearest = distance;
            *poly = candidate;
            contact = {pos.x, top->y, pos.z};
        }
    }
    FillMissingAttributes(poly->attr, firstOfEach);
    return nearest.has_value();
}

bool StageCheckWidth(COL_SELECT select, STAGE_COL_FLAG flag, Vec3 point, float width, float slope, Vec3& next,
                     COLATR_CHARA_PASS pass, bool on_tarap) {
    next = point;
    const auto findWall = [&](Vec3 offset) -> std::optional<Vec3> {
        RaycastHit hit;
        const bool found = StageCheckHit(select, flag, next, next + offset, hit, false, pass, on_tarap);
        return found && std::abs(hit.normal.y) < slope ? std::optional(ToKX3Pos(hit.point)) : std::nullopt;
    };

    const float d = width / std::numbers::sqrt2_v<float>;
    bool pushed = false;
    // Each pair of opposite rays starts where the earlier pairs left `next`, so the order affects
    // the result. The diagonals use d, about 10.6 for a width of 15, to be as long as the axis
    // rays.
    for (const Vec3 offset : {Vec3(d, 0, d), Vec3(d, 0, -d), Vec3(width, 0, 0), Vec3(0, 0, width)}) {
        const auto ahead = findWall(offset);
        const auto behind = findWall(-offset);
        if (!ahead && !behind) continue;
        pushed = true;
        // For a width of 15 along x, a wall 10 ahead moves the point to -5. Walls 10 ahead and 6
        // behind put it midway, at 2.
        const Vec3 clear = !behind ? *ahead - offset : !ahead ? *behind + offset : (*ahead + *behind) * 0.5f;
        if (offset.x != 0.0f) next.x = clear.x;
        if (offset.z != 0.0f) next.z = clear.z;
    }
    return pushed;
}

bool StageCheckSphereWidth(COL_SELECT select, STAGE_COL_FLAG flag, Vec3 point, float width, Vec3& next,
                           COLATR_CHARA_PASS pass, bool on_tarap) {
    constexpr int kPasses = 2;
    next = point + kUp * (3.0f * width);
    for (int i = 0; i < kPasses; ++i) {
        for (const RaycastHit& hit : StageCheckHitsPipeY(select, flag, next, width, -2.0f * width, pass)) {
            const Vec3 toContact = ToKX3Pos(hit.point) - next;
            // With a width of 4 the centre starts 12 above `point`, and contacts less than 6 below
            // it are left out.
            if (!detail::Blocks(hit, pass, on_tarap) || toContact.y > -1.5f * width) continue;
            const Vec3 outward = engine::Normalized(Conversion::ToKX3Dir({hit.normal.x, 0.0f, hit.normal.z}));
            // Contact 3 away against `outward` with a width of 4 gives a push of 1. The hits come
            // from a sweep made before the pushes, hence the second pass from the new place.
            next += outward * (width + glm::dot(outward, toContact));
        }
    }
    return true;
}

}  // namespace kx::move
