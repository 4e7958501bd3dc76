/*
 * Keeps the candidate groups of one party decision in a single shared chain and implements their
 * three kinds. The deciding code adds groups, switches them on with _create, compares their
 * getAppearRate to draw one, and counts each draw with appear. Afterwards it reads an ID and a
 * head count for every counted draw. A drawn special group yields no entry of its own: it rewrites
 * single groups and has them counted instead.
 */
#include "battle/core/encount/encount_group.hpp"

#include <vector>

#include "engine/core/ref.hpp"
#include "port/c_runtime.hpp"
#include "port/debug.hpp"

namespace kx {
namespace {

constexpr int kNullMonster = kx_encdat_fmt::ENC_NULL_MONSTER_ID_C;
constexpr int kNullParty = kx_encdat_fmt::ENC_NULL_SPECIAL_ID_C;

std::vector<std::unique_ptr<CEncountGroup>>& Chain() {
    return engine::Immortal<std::vector<std::unique_ptr<CEncountGroup>>>();
}

}  // namespace

void CEncountGroup::Append(std::unique_ptr<CEncountGroup> group) {
    auto& chain = Chain();
    // The link is set before push_back, while back() is still the old tail; afterwards back()
    // would be the new group, which would then point to itself.
    if (!chain.empty()) chain.back()->m_pNext = group.get();
    chain.push_back(std::move(group));
}

CEncountGroup* CEncountGroup::first() { return Chain().empty() ? nullptr : Chain().front().get(); }

void CEncountGroup::release() { Chain().clear(); }

int CEncountGroupMulti::getAppearRate(int nMode) const {
    return m_isActive && (nMode & RETRIEVE_MULTI) ? m_group.appearRate : 0;
}

int CEncountGroupMulti::appear() {
    ++m_cGroups;
    return RETRIEVE_MULTI;
}

int CEncountGroupMulti::getMonsterCount() const {
    // A greatest count of 0 is taken as 1, which also keeps the modulo from dividing by zero.
    const int most = m_group.cMaxMonster == 0 ? 1 : m_group.cMaxMonster;
    return Conversion::rand() % most + 1;
}

void CEncountGroupMulti::_create(bool isActive) {
    m_isActive = isActive && m_group.appearRate != 0 && m_group.iMonster != kNullMonster;
}

int CEncountGroupSingle::getAppearRate(int nMode) const {
    return m_isActive && (nMode & RETRIEVE_SINGLE) ? m_group.appearRate : 0;
}

int CEncountGroupSingle::appear() {
    ++m_cGroups;
    return RETRIEVE_SINGLE;
}

int CEncountGroupSingle::getMonsterCount() const {
    // Raising least to 1 and most to least keeps the modulo's divisor at 1 or more. A range of 2
    // to 5 gives 2 + rand % 4; a range of 0 to 0 gives 1.
    const int least = std::max(m_owner._getMinMonstersCount(m_group.iRange), 1);
    const int most = std::max(m_owner._getMaxMonstersCount(m_group.iRange), least);
    return least + Conversion::rand() % (most - least + 1);
}

void CEncountGroupSingle::_create(bool isActive) {
    m_isActive = isActive && m_group.appearRate != 0 && m_group.iMonster != kNullMonster;
}

int CEncountGroupSpecial::getAppearRate(int nMode) const {
    return m_isActive && (nMode & RETRIEVE_SPECIAL) ? m_group.appearRate : 0;
}

int CEncountGroupSpecial::appear() {
    // The party's entries without a monster are left out; the others go to F, G, H and I in turn.
    int filled = 0;
    for (int entry = 0; entry < kx_encdat_fmt::ENC_SPECIAL_GROUP_COUNT_C; ++entry) {
        const int monster = m_owner._getSpPartyMonsterIndex(m_group.iParty, entry);
        if (monster == kNullMonster) continue;
        ENCOUNT_GROUP_SINGLE& work = m_aGroup[static_cast<size_t>(filled)];
        work.appearRate = m_group.appearRate;
        work.iRange = static_cast<uint8_t>(m_owner._getSpPartyRangeIndex(m_group.iParty, entry));
        work.iMonster = static_cast<uint16_t>(monster);
        if (CEncountGroupSingle* single = m_paGroup[static_cast<size_t>(filled)]) {
            // Replace zeroes the count, so the appear below leaves it at exactly 1. _create must
            // come after Replace because it judges the new rate and monster.
            single->Replace(work);
            single->_create(true);
            single->appear();
        }
        ++filled;
    }
    // m_cGroups stays 0 here, so the collecting loop never asks this group for a monster.
    return RETRIEVE_SPECIAL;
}

int CEncountGroupSpecial::getMonsterID() const {
    Debug::Assert(false, "CEncountGroupSpecial::getMonsterID");
    return 0;
}

int CEncountGroupSpecial::getMonsterCount() const {
    Debug::Assert(false, "CEncountGroupSpecial::getMonsterCount");
    return 0;
}

void CEncountGroupSpecial::_create(bool isActive) {
    m_isActive = isActive && m_group.appearRate != 0 && m_group.iParty != kNullParty;
}

}  // namespace kx
