/*
 * Turns uniform draws into random offsets about a centre, and reads the names of distributions and
 * syncs. Single values and vectors both go through Offset, which draws from the caller's effRand,
 * so the order of the calls decides which numbers each value gets.
 */
#include "effect/pattern/eff_rand.hpp"

#include "port/file.hpp"

namespace kx::geff {
namespace {

constexpr float kDeviationShare = 0.333333f;

// A normal draw can pass the range: fNGet ends at 6, and 6 * 0.333333 is about twice the range.
float Offset(int type, float range, effRand& random) {
    if (type == RND::UNI) return range * ((random.fGet() - 0.5f) * 2.0f);
    return type == RND::NORM ? range * (random.fNGet() * kDeviationShare) : 0.0f;
}

}  // namespace

// Twelve uniform draws, each of variance 1/12, sum to mean 6 and variance 1; taking off 6 centres
// them.
float effRand::fNGet() {
    constexpr int kDraws = 12;
    float sum = 0.0f;
    for (int i = 0; i < kDraws; ++i) sum += fGet();
    return sum - kDraws * 0.5f;
}

void GenRandValue::Set(std::string_view type, float center, float range) {
    Set(eff_ctrl::GetRandType(type), center, range);
}

float GenRandValue::GetValue(effRand& random) const { return m_Center + Offset(m_Type, m_Range, random); }

void GenRandVector::Set(std::string_view type, std::string_view sync, Vec4 center, Vec4 range) {
    Set(eff_ctrl::GetRandType(type), eff_ctrl::GetSyncType(sync), center, range);
}

float GenRandVector::GetValue(int index, effRand& random) const {
    return m_Center[index & 3] + Offset(m_Type, m_Range[index & 3], random);
}

Vec4 GenRandVector::GetValueN(effRand& random, int n) const {
    Vec4 offset;
    for (int i = 0; i < std::min(n, 4); ++i) offset[i] = Offset(m_Type, m_Range[i], random);
    // Copied after drawing, so a sync does not change the number of draws. With x=y=z and `n` = 1,
    // one draw still moves all three, by x's range.
    if (m_SyncType == RND::SYNC_XYZ || m_SyncType == RND::SYNC_XY) offset.y = offset.x;
    if (m_SyncType == RND::SYNC_XYZ || m_SyncType == RND::SYNC_XZ) offset.z = offset.x;
    if (m_SyncType == RND::SYNC_YZ) offset.z = offset.y;
    return m_Center + offset;
}

}  // namespace kx::geff

namespace kx::eff_ctrl {

using geff::RND;

int GetRandType(std::string_view name) { return name == "uni" ? RND::UNI : name == "nor" ? RND::NORM : RND::NONE; }

int GetSyncType(std::string_view name) {
    constexpr std::pair<std::string_view, int> kSyncs[] = {
        {"x=y=z", RND::SYNC_XYZ}, {"x=y", RND::SYNC_XY}, {"x=z", RND::SYNC_XZ}, {"y=z", RND::SYNC_YZ}};
    for (const auto& [text, sync] : kSyncs) {
        if (text == file::ConvStr(name)) return sync;
    }
    return RND::SYNC_OFF;
}

}  // namespace kx::eff_ctrl
