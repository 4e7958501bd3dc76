/*
 * Keeps the scene's clock, in hours from 0 up to but not including 24, and finds map events near a
 * position. TimeStep turns elapsed units into hours and goes through AddTime to SetTime, which
 * stores the new hour. Both GetMapEvent forms walk the same list of active and light maps, one
 * collecting many events and the other stopping at the first hit.
 */
#include "app/scene/kx_scene.hpp"
#include "field/map/kx_scene_func.hpp"
#include "field/map/map.hpp"
#include "field/map/mapfunc.hpp"
#include "field/map/world/field_light.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/map/x05map.hpp"
#include "port/debug.hpp"

namespace kx {
namespace {

constexpr float kDay = 24.0f;
// At rate 1, 900 units make an hour; in a nonzero time band kNightSpeed cuts that to 600.
constexpr float kHoursPerStep = 1.0f / 900.0f;
constexpr float kNightSpeed = 1.5f;
// How near to midnight a step must start and end to count as passing it.
constexpr float kMidnightSlack = 0.1f;
constexpr int kMaxEventsOfMap = 256;

// The light maps of the streamed world and of the corridor hold events, but have no slot.
std::vector<Ref<CMap>> MapsWithEvents(const kxCScene& scene) {
    std::vector<Ref<CMap>> maps = scene.ActiveMaps();
    if (kx_fieldmap::IsFieldLoadBG()) maps.push_back(field_sub::MainLightMap());
    if (x05map::IsX05MapLoadFunc()) maps.push_back(x05map::GetX05MapLight());
    std::erase(maps, nullptr);
    return maps;
}

void Describe(CSceneEventData& event, const Ref<CFuncPoint>& point, const MapEventInfo& info) {
    event.pos = point->GetFuncPos();
    event.rot = point->GetFuncRot();
    event.scale = point->GetFuncScale();
    event.param = *point->event_data();
    event.SetFuncPoint(point);
    event.info = info;
}

}  // namespace

void kxCScene::SetStepUnitTimeRate(float rate) { StepUnitTime = rate * kHoursPerStep; }

void kxCScene::SetTime(float hours) {
    if (!std::isfinite(hours)) return;
    hours = mapfunc::LimitTime(hours);
    if (hours >= kDay) hours = 0.0f;  // a tiny negative value rounds up to the whole day
    const float jump = hours - oldTime;
    // Going from 23.9 to 0.1 is a jump of -23.8, taken as passing midnight and not reported. Going
    // from 10 to 9 or to 11.5 warns, yet the time is still set. A negative oldTime turns the check
    // off.
    if (oldTime >= 0.0f && (jump > 1.0f || (jump < 0.0f && jump > -kDay / 2.0f))) {
        Debug::LogWarning("SetTime Wrong:old=", oldTime, " :now=", hours);
    }
    oldTime = NowTime = hours;
}

void kxCScene::AddTime(float hours) {
    if (hours < 0.0f) Debug::Log("AddTime < 0");
    if (hours >= 1.0f) Debug::Log("AddTime > 1.0");
    SetTime(NowTime + hours);
}

void kxCScene::TimeStep(float units) {
    if (!TimeStepFlag) return;
    const float before = NowTime;
    const float step = StepUnitTime * units * (GetNowTimeBand() != 0 ? kNightSpeed : 1.0f);
    AddTime(step);
    // With a step of 0.002, going from 23.999 to 0.001 meets both tests and counts a day, while
    // 23.950 to 23.952 fails the second.
    if (before > kDay - step - kMidnightSlack && NowTime < step + kMidnightSlack) ++DayCount;
}

int kxCScene::GetNowTimeBand() { return kx_scene::scene_timeband(NowTime); }

int kxCScene::GetMapEvent(Vec3 pos, int action, std::span<CSceneEventData> events, float range) {
    const int most = std::min(engine::Count(events), kMaxEventsOfMap);
    std::vector<Ref<CFuncPoint>> fc_Tbl(most);
    std::vector<MapEventInfo> Ev_info(most);
    int count = 0;
    for (const Ref<CMap>& map : MapsWithEvents(*this)) {
        // The scratch tables are reused for each map, so room is bounded by their size and by what
        // is left of events: with 300 places, a first map that fills 256 leaves 44 for the next.
        const int room = std::min(engine::Count(events) - count, most);
        const int found =
            map->GetEvents(pos, action, std::span(fc_Tbl).first(room), std::span(Ev_info).first(room), range);
        for (int i = 0; i < found; ++i) {
            CSceneEventData& event = events[count++];
            Describe(event, fc_Tbl[i], Ev_info[i]);
            event.m_distance = glm::distance(pos, event.matPos());
        }
    }
    return count;
}

int kxCScene::GetMapEvent(Vec3 pos, int action, CSceneEventData* event) {
    for (const Ref<CMap>& map : MapsWithEvents(*this)) {
        MapEventInfo info;
        if (const Ref<CFuncPoint> point = map->GetEvent(pos, action, info)) {
            // A null event just asks whether there is one. The first map with a hit wins, whatever
            // the distance, and m_distance is not written here.
            if (event) Describe(*event, point, info);
            return 1;
        }
    }
    return 0;
}

}  // namespace kx
