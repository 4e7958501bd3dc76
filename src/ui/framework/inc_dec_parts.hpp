#pragma once

#include "ui/framework/common_windows.hpp"

// The logic of picking a quantity. It knows its window only through callbacks.
namespace kx {

/// A count between two limits, and the enabling of its two arrows.
class IncDecButton : public WindowFunctionalPartBase {
public:
    using ChangeIncDecValueDelegate = engine::Delegate<void(int)>;
    /// Takes an arrow's index and whether it is enabled.
    using ChangeButtonStyleDelegate = engine::Delegate<void(int, bool)>;

    void Init() override {}

    // Each runs the value callbacks, also at a limit.
    void PressIncrease() { Set(std::min(valueCounterMax, valueCounter + 1)); }
    void PressDecrease() { Set(std::max(valueCounterMin, valueCounter - 1)); }
    void PressIncreaseLong() { Set(std::min(valueCounterMax, valueCounter + valueIncLongPress)); }
    void PressDecreaseLong() { Set(std::max(valueCounterMin, valueCounter - valueDecLongPress)); }

    // These two only run the value callbacks.
    void Reset() const { ChangeValue(valueCounter); }
    void ChangeValue(int value) const { changeIncDecValueFuncDelegate(value); }

    /// When the limits are equal, the up arrow stays enabled.
    void ChangeIncDecButtonStyle(int value) const {
        SetButtonEnable(ButtonBackIndex, value != valueCounterMin);
        SetButtonEnable(ButtonForwardIndex, value == valueCounterMin || value != valueCounterMax);
    }
    void SetButtonEnable(int index, bool sw) const { changeButtonStyleDelegate(index, sw); }

    void ResetIncDecWindowCouner(int value) { valueCounter = value; }
    void SetMinMaxInsideCounter(int min, int max) {
        valueCounterMin = min;
        valueCounterMax = max;
    }
    void SetLongPressValue(int incV, int decV) {
        valueIncLongPress = incV;
        valueDecLongPress = decV;
    }
    void SetButtonForwardBackIndex(int back, int forward) {
        ButtonBackIndex = back;
        ButtonForwardIndex = forward;
    }
    void AddChangeIncDecValueDelegate(ChangeIncDecValueDelegate callback) { changeIncDecValueFuncDelegate += callback; }
    void RemoveChangeIncDecValueDelegate(ChangeIncDecValueDelegate callback) {
        changeIncDecValueFuncDelegate -= callback;
    }
    void SetChangeButtonStyleDelegate(ChangeButtonStyleDelegate callback) { changeButtonStyleDelegate = callback; }

private:
    void Set(int value) { ChangeValue(valueCounter = value); }

    int valueCounter = 0;
    int valueCounterMin = 0, valueCounterMax = 9;
    int valueIncLongPress = 2, valueDecLongPress = 2;
    ChangeIncDecValueDelegate changeIncDecValueFuncDelegate;
    ChangeButtonStyleDelegate changeButtonStyleDelegate;
    int ButtonBackIndex = 0, ButtonForwardIndex = 0;
};

struct IncDecDisplayValueParam {
    int id = 0;  ///< an item number
    int count = 0;
    int valuePerOne = 0;
    int totalValue = 0;
};

/// What is shown for the count.
class IncDecDisplayValue : public WindowFunctionalPartBase {
public:
    using DisplayIncDecValueDelegate = engine::Delegate<void(const IncDecDisplayValueParam&)>;

    void Init() override {}

    // The setters display nothing.
    void SetID(int id) { incDecValueParam.id = id; }
    void SetCount(int cnt) { incDecValueParam.count = cnt; }
    void SetValuePerOne(int value) { incDecValueParam.valuePerOne = value; }
    void SetValueParam(int id, int cnt, int value) { incDecValueParam = {id, cnt, value, incDecValueParam.totalValue}; }
    void SetDisplayIncDecValueDelegate(DisplayIncDecValueDelegate callback) { displayIncDecValueDelegate = callback; }

    /// Takes the count, works the total out and displays both.
    void ChangeIncDecDisplayValue(int value) {
        incDecValueParam.count = value;
        incDecValueParam.totalValue = value * incDecValueParam.valuePerOne;
        displayIncDecValueDelegate(incDecValueParam);
    }

private:
    DisplayIncDecValueDelegate displayIncDecValueDelegate;
    IncDecDisplayValueParam incDecValueParam;
};

}  // namespace kx
