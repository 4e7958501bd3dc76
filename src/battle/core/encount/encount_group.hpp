#pragma once

#include <array>
#include <memory>

#include "battle/core/encount_monsters.hpp"

namespace kx {

using ENCOUNT_GROUP_MULTI = ENCOUNT_TILE::MULTI;
using ENCOUNT_GROUP_SINGLE = ENCOUNT_TILE::SINGLE;
using ENCOUNT_GROUP_SPECIAL = ENCOUNT_TILE::SPECIAL;

/// One candidate group of a party decision. The groups of one decision are chained in the order they were made;
/// the chain is emptied when the decision ends.
class CEncountGroup {
public:
    static constexpr int RETRIEVE_NONE = 0, RETRIEVE_MULTI = 1, RETRIEVE_SINGLE = 2, RETRIEVE_SPECIAL = 4;
    static constexpr int RETRIEVE_ALL = RETRIEVE_MULTI | RETRIEVE_SINGLE | RETRIEVE_SPECIAL;

    virtual ~CEncountGroup() = default;

    /// Makes a group and puts it at the end of the chain; the chain owns it.
    template <class Group, class... Args>
    static Group& Add(Args&&... args) {
        auto group = std::make_unique<Group>(std::forward<Args>(args)...);
        Group& made = *group;
        Append(std::move(group));
        return made;
    }
    static CEncountGroup* first();
    CEncountGroup* next() const { return m_pNext; }
    /// Empties the chain.
    static void release();
    static bool empty() { return first() == nullptr; }
    /// How often the group was drawn.
    int getGroupCount() const { return m_cGroups; }

    /// The appear rate when the group is active and of a kind in `nMode`, else 0.
    virtual int getAppearRate(int nMode) const = 0;
    /// Counts a draw of the group and answers its kind.
    virtual int appear() = 0;
    virtual int getMonsterID() const = 0;
    /// Draws a head count.
    virtual int getMonsterCount() const = 0;
    virtual void _create(bool isActive) = 0;

protected:
    static void Append(std::unique_ptr<CEncountGroup> group);

    CEncountGroup* m_pNext = nullptr;
    int m_cGroups = 0;
    bool m_isActive = false;
};

class CEncountGroupMulti final : public CEncountGroup {
public:
    explicit CEncountGroupMulti(const ENCOUNT_GROUP_MULTI& group) : m_group(group) {}
    int getAppearRate(int nMode) const override;
    int appear() override;
    int getMonsterID() const override { return m_group.iMonster; }
    /// 1 to the group's greatest count.
    int getMonsterCount() const override;
    void _create(bool isActive) override;

private:
    ENCOUNT_GROUP_MULTI m_group;
};

class CEncountGroupSingle final : public CEncountGroup {
public:
    CEncountGroupSingle(const CEncountMonsters& owner, const ENCOUNT_GROUP_SINGLE& group)
        : m_owner(owner), m_group(group) {}
    int getAppearRate(int nMode) const override;
    int appear() override;
    int getMonsterID() const override { return m_group.iMonster; }
    /// From the range's least to its greatest count.
    int getMonsterCount() const override;
    void _create(bool isActive) override;
    /// Takes over one entry of a special party.
    void Replace(const ENCOUNT_GROUP_SINGLE& group) {
        m_group = group;
        m_cGroups = 0;
    }

private:
    const CEncountMonsters& m_owner;
    ENCOUNT_GROUP_SINGLE m_group;
};

/// A special party: drawn, it hands its entries to the single groups F to I, each drawn once.
class CEncountGroupSpecial final : public CEncountGroup {
public:
    CEncountGroupSpecial(const CEncountMonsters& owner, const ENCOUNT_GROUP_SPECIAL& group,
                         std::array<CEncountGroupSingle*, 4> singles)
        : m_owner(owner), m_group(group), m_paGroup(singles) {}
    int getAppearRate(int nMode) const override;
    int appear() override;
    // Never asked: the party's monsters are those of the single groups.
    int getMonsterID() const override;
    int getMonsterCount() const override;
    void _create(bool isActive) override;

private:
    const CEncountMonsters& m_owner;
    ENCOUNT_GROUP_SPECIAL m_group;
    std::array<ENCOUNT_GROUP_SINGLE, 4> m_aGroup{};
    std::array<CEncountGroupSingle*, 4> m_paGroup;
};

}  // namespace kx
