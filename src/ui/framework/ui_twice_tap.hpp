#pragma once

#include "battle/core/battle_def.hpp"
#include "engine/scene/object.hpp"
#include "port/types.hpp"

// Choosing by two taps: the first selects an item, the next on the same item decides.
namespace kx {

/// Sits on the parent of the items.
class UITwiceTapManager : public engine::Component {
public:
    /// Forgets the decision and a waiting tap, but not which item was tapped last.
    virtual void ReStart() { isDecideTapItem = isTapped = false; }
    /// Judges the waiting tap, if there is one.
    virtual void UpdateTapItemDecide();

    void SetCurrentTapItem(int index) { currentTapItem = index; }
    void SetCurrentTapValue(int value) { currentTargetValue = value; }
    int GetCurrentTapValue() const { return currentTargetValue; }
    void TppItemTapped() { isTapped = true; }

    int currentTapItem = 0;
    int currentTargetValue = 0;
    int oldSlectedTapItem = 0;
    bool isTapped = false;
    bool isDecideTapItem = false;

protected:
    void OnStart() override { isDecideTapItem = isTapped = false; }
};

class UITwiceTap : public engine::Component {
public:
    static void Describe(engine::Class<UITwiceTap>& c);

    virtual void GetTwiceTapManager();
    /// Tells the manager that this item was tapped.
    virtual void Call();

    void SetUniqueIndex(int index) { uniqueIndex = index; }
    void SetInitValue(int value) { targetValue = value; }

    int uniqueIndex = 0;
    int targetValue = -1;
    Link<UITwiceTapManager> twiceTapManager;
};

class UITwiceTapMonster : public UITwiceTap {
public:
    GROUP_ID MonsterGroupId = GROUP_ID::NONE;
    std::int16_t MonsterGroupListId = -1;

private:
    void OnStart() override { GetTwiceTapManager(); }
};

}  // namespace kx
