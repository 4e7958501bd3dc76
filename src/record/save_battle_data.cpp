#include "record/save_battle_data.hpp"

namespace kx {

void CSaveBattleData::CopyTo(CSaveBattleData& other) const {
    const auto padding = other.dmg_performance.padding;  // which a damage record does not copy
    other = *this;
    other.dmg_performance.padding = padding;
}

void CSaveBattleData::Step(float dist) {
    field_walk_dist = std::clamp(field_walk_dist + dist, 0.0f, btl_savedata::KX_FIELD_WALK_DISTANCE);
}

float CSaveBattleData::GetFieldWalkDistance(int gettype) const {
    constexpr float kUnitsPerKilometre = 20'000.0f;
    switch (gettype) {
        case 1: return field_walk_dist / kUnitsPerKilometre;
        case 2: return field_walk_dist / kUnitsPerKilometre * 10.0f;
        default: return field_walk_dist;
    }
}

}  // namespace kx
