/*
 * Tests whether an action done at a position triggers an event point, and writes and reads the
 * shared hours of the time bands. CheckFuncEvent brings the position into the point's own space,
 * compares it with the range there, and lets ActionFor decide what the action means for the
 * point's type. Walking into a point that is no ladder is handed to cNaviWin instead of being
 * reported to the caller.
 */
#include "field/map/xmap.hpp"

#include "field/chara/navi_win.hpp"
#include "field/map/map.hpp"
#include "field/map/map_change_time.hpp"
#include "port/mg_calc.hpp"

namespace kx {

void CMapChangeTime::Update() const { xmap::SetTimeBandTime(morning, noon, evening, night, change); }

namespace xmap {
namespace {

constexpr int kWalkIn = 0;

/// What the action amounts to for a point of this type; none if the point does not answer to it.
std::optional<int> ActionFor(EventTypeFlag type, int action) {
    using enum EventTypeFlag;
    // With neither flag, ACTION counts as walking in and other actions pass unchanged. With either
    // flag, walking in is refused, and ACTION and USE_ITEM each need their own flag.
    if (!HasAny(type, EV_ACTION | EV_ITEM)) return action == CMap::ACTION ? kWalkIn : action;
    const bool refused = action == kWalkIn || (action == CMap::ACTION && !HasAny(type, EV_ACTION)) ||
                         (action == CMap::USE_ITEM && !HasAny(type, EV_ITEM));
    return refused ? std::nullopt : std::optional(action);
}

}  // namespace

void SetTimeBandTime(float morning, float noon, float evening, float night, float change) {
    std::tie(MORNING_TIME, NOON_TIME, EVENING_TIME, NIGHT_TIME, CHANGE_TIME) =
        std::tie(morning, noon, evening, night, change);
}

void GetTimeBandTime(float& morning, float& noon, float& evening, float& night, float& change) {
    std::tie(morning, noon, evening, night, change) =
        std::tie(MORNING_TIME, NOON_TIME, EVENING_TIME, NIGHT_TIME, CHANGE_TIME);
}

bool CheckFuncEvent(const Ref<CFuncPoint>& point, Vec3 position, int action, std::optional<MapEventInfo>& info,
                    float& distance, float range) {
    distance = 0.0f;
    info.reset();
    const auto event = point->event_data();
    const Vec3 scale = point->GetScale();
    if (!event || !point->Check(nullptr) || scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) return false;

    const Mat4 toWorld = point->GetLWMatrix();
    const float sqrDist = mg_calc::mgDistVector2(mg_calc::mgApplyMatrixW1(mg_calc::mgInverseMatrix(toWorld), position));
    // Negated so that a NaN distance also counts as out of range.
    if (!(sqrDist <= range * range)) return false;

    // Filled before the action is judged, so a caller can still show the mark of a point that
    // refuses it; the matrix and the distance stay unset then.
    info = {.action = action, .draw_mark = std::max(event->draw_mark, DRAW_MARK::NONE)};
    const std::optional<int> taken = ActionFor(event->type, action);
    if (!taken) return false;
    info->action = *taken;
    info->mat = toWorld;
    info->block_sqr_dist = sqrDist;

    if (*taken == kWalkIn) {
        // Walking in needs a local distance of at most 1, however large `range` is: at 1.5 with a
        // range of 2, `info` is set but the result is false.
        if (sqrDist > 1.0f) return false;
        if (!HasAny(event->type, EventTypeFlag::EV_LADDER_B | EventTypeFlag::EV_LADDER_T)) {
            cNaviWin::SetmAutoEventData(point, *info, position);
            cNaviWin::auto_event = 1;
            return false;
        }
    }
    distance = mg_calc::mgDistVector(toWorld[3], position);
    return true;
}

}  // namespace xmap
}  // namespace kx
