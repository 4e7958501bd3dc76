#include "field/map/mapfunc.hpp"

namespace kx::mapfunc {
namespace {

constexpr float kDay = 24.0f;

}  // namespace

bool CheckTime(float now, float start, float end) {
    return start < end ? start <= now && now < end : start == end || now >= start || now < end;
}

float LimitTime(float time) {
    const float rest = std::fmod(time, kDay);
    return rest < 0.0f ? rest + kDay : rest;
}

float SubTime(float t0, float t1) {
    const float forward = LimitTime(t0 - t1);
    return std::min(forward, kDay - forward);
}

bool CheckOver(Vec3 now, Vec3 add, Vec3 end) {
    for (int axis = 0; axis < 3; ++axis) {
        if ((add[axis] > 0.0f && now[axis] >= end[axis]) || (add[axis] < 0.0f && now[axis] <= end[axis])) return true;
    }
    return false;
}

}  // namespace kx::mapfunc
