/*
 * Loads the target window in a routine begun at start, waits for it frame by frame and then has it
 * created; until that is done, opening, closing and the frame update do nothing. Once the window
 * exists, the update refreshes the amount while the window is open and not counting by itself. A
 * reserved close is only a flag and a time, which the same update turns into the real close.
 */
#include "ui/message/money_message_control.hpp"

#include "engine/core/clock.hpp"
#include "facility/i_money_window.hpp"

namespace kx {

void MoneyMessageControl::Describe(engine::Class<MoneyMessageControl>& c) {
    c.Field("_targetWindow", &MoneyMessageControl::_targetWindow);
}

void MoneyMessageControl::OnCreate() { _instance = this; }

void MoneyMessageControl::OnDestroy() {
    // Another control may have become the instance since; its link must survive this one's end.
    if (_instance == this) _instance = nullptr;
}

void MoneyMessageControl::OnStart() { StartRoutine(Build()); }

engine::Routine MoneyMessageControl::Build() {
    if (!_targetWindow) co_return;
    _targetWindow->Load();
    while (!_targetWindow->IsLoaded()) {
        if (_targetWindow->IsLoadFailed()) co_return;  // reported by the loader
        co_yield engine::nextFrame;
    }
    if (!_targetWindow->IsCreateWindow) _targetWindow->CreateStart();
}

bool MoneyMessageControl::IsUsable() const { return _targetWindow && _targetWindow->IsCreateWindow; }

bool MoneyMessageControl::IsOpened() const { return _targetWindow && _targetWindow->IsOpen(); }

void MoneyMessageControl::SetAutoAnimation(bool on) {
    if (_targetWindow) _targetWindow->SetAutoFlg(on);
}

void MoneyMessageControl::Open() {
    if (!IsUsable()) return;
    iMoneyWindow& window = *_targetWindow;
    // The update deactivates the instance after a close, so it has to be active again before the
    // window opens.
    if (window.windowInstance) window.windowInstance->set_active(true);
    window.Open();
    if (!window.IsAuto()) window.SetDispMoney();
}

void MoneyMessageControl::Close() {
    if (IsUsable()) _targetWindow->Close();
}

void MoneyMessageControl::ReserveClose() {
    _reserveClose = true;
    // Zero means "not recorded", so a repeated request starts the delay anew.
    _autoCountFinishTime = 0.0f;
}

void MoneyMessageControl::OnUpdate() {
    if (!IsUsable()) return;
    iMoneyWindow& window = *_targetWindow;
    if (window.IsOpen() && !window.IsAuto()) window.SetDispMoney();
    if (_reserveClose && window.IsFinishedAutoCount()) {
        const float now = engine::clock::RealTime();
        // The time is taken on the first frame that finds the count finished. Recorded at 12.0, it
        // lets the window close on the first frame at 12.5 or later.
        if (_autoCountFinishTime == 0.0f) _autoCountFinishTime = now;
        if (now - _autoCountFinishTime >= _reserveCloseDelay) {
            window.Close();
            _reserveClose = false;
            _autoCountFinishTime = 0.0f;
        }
    }
    if (!window.IsOpen() && !window.IsMove() && window.windowInstance) window.windowInstance->set_active(false);
}

}  // namespace kx
