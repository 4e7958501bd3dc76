#pragma once

namespace kx {

/// The hours at which a map's lighting changes.
struct CMapChangeTime {
    float morning = 6.0f, noon = 9.0f, evening = 17.0f, night = 19.0f;
    float change = 1.0f;  // how many hours a change takes

    void Init() { *this = {}; }
    void Set(float morningHour, float noonHour, float eveningHour, float nightHour, float changeHours) {
        *this = {morningHour, noonHour, eveningHour, nightHour, changeHours};
    }
    /// Makes these the hours of every map.
    void Update() const;
};

}  // namespace kx
