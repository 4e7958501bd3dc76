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

uint32_t CSaveBattleData::AddBattleMoney(int addVal) {
    const uint32_t sum = m_battle_get_money + static_cast<uint32_t>(addVal);
    m_battle_get_money = std::min(sum, btl_savedata::KX_BATTLE_GETMONEY_MAX);
    return m_battle_get_money;
}

int CSaveBattleData::AddOdokasitaNum(int addVal) {
    m_battle_oiharatta_num = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{m_battle_oiharatta_num} + addVal, 0, btl_savedata::KX_BATTLE_ODOKASU_MAX));
    return m_battle_oiharatta_num;
}

int CSaveBattleData::CheckMaxPerformance(int unit_id, int dmg, int set) {
    if (dmg <= dmg_performance.max) return 0;
    if (set != 0) {
        dmg_performance.id = unit_id;
        dmg_performance.max = dmg;
    }
    return 1;
}

void CSaveBattleData::AddTensionChild(float addVal) {
    constexpr float kChildMax = 100'000.0f;
    btl_tension.child = std::clamp(btl_tension.child + addVal, 0.0f, kChildMax);
}

namespace {
constexpr int64_t kTensionCountMax = 2'147'483'646;
}

void CSaveBattleData::AddTensionMother(int addVal) {
    btl_tension.mother =
        static_cast<int32_t>(std::clamp<int64_t>(int64_t{btl_tension.mother} + addVal, 0, kTensionCountMax));
}

void CSaveBattleData::AddTensionSuka(int addVal) {
    btl_tension.btlend_tame =
        static_cast<int32_t>(std::clamp<int64_t>(int64_t{btl_tension.btlend_tame} + addVal, 0, kTensionCountMax));
}

}  // namespace kx
