/*
 * Runs the slot machine as a set of states stepped once per update: wait for setup, take bets,
 * spin, pay, then go round again. OnUpdate calls CasinoSlotControl, which handles the current
 * slot_step and moves on with SetState, while the bet and start buttons and the reels' callbacks
 * act between those steps. bet_coin outlives the spin, so that the next round can repeat the same
 * lines. BetOne and CancelBetOne keep it in step with the working coins, the casino's bet count,
 * the coin counter, the lamps, the display and the buttons. OnCreate has to fix the machine type
 * before OnStart builds the reels from it.
 */
#include "casino/slot_controller.hpp"

#include "app/app_camera_manager.hpp"
#include "casino/casino.hpp"
#include "casino/casino_common.hpp"
#include "casino/casino_ux.hpp"
#include "casino/coin_counter.hpp"
#include "casino/slot_parts.hpp"
#include "engine/core/clock.hpp"
#include "engine/host/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_camera.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using Style = MessageWindow::Style;
constexpr int kCoinsFull = 63714;
constexpr int kRollOnce = 8, kRollNone = 0, kRollBack = 5, kCountUp = 15;  // frames of the bet display

}  // namespace

void SlotController::Describe(engine::Class<SlotController>& c) {
    c.Operation("OnClickPhysicalBackButton", &SlotController::OnClickPhysicalBackButton);
    c.Field("_uiCamera", &SlotController::_uiCamera);
    c.Field("_slotUI", &SlotController::_slotUI);
    c.Field("_message", &SlotController::_message);
    c.Field("_coinCounter", &SlotController::_coinCounter);
    c.Field("_lightController", &SlotController::_lightController);
    c.Field("_closeBtn", &SlotController::_closeBtn);
    c.Operation("BetPlusOne", &SlotController::BetPlusOne);
    c.Operation("BetMinusOne", &SlotController::BetMinusOne);
    c.Operation("StartPlaying", &SlotController::StartPlaying);
    c.Operation("CloseSlot", &SlotController::CloseSlot);
}

void SlotController::OnCreate() {
    _instance = Link<SlotController>(this, lifeline());
    _machine_type = slot_rules::CheckedType(casino::cinfo().m_slot_type);
    CasinoCommon::set_Coin(CasinoCommon::GetInitCoinNum());
}

void SlotController::OnDestroy() {
    CasinoSeCall::Clear();
    // Cleared only while it still points here, so a controller that has registered since is not
    // wiped out.
    if (_instance.get() == this) _instance = nullptr;
}

void SlotController::OnStart() {
    constexpr const char* kReels[] = {"Drum1", "Drum2", "Drum3"};
    for (int i = 0; i < 3; ++i) {
        const auto reel = engine::scene::Find(kReels[i]);
        _drums[static_cast<std::size_t>(i)] = reel;
        const auto controller = reel ? reel->Get<DrumController>() : nullptr;
        _drumControllers[static_cast<std::size_t>(i)] = controller;
        // The loop index becomes the reel's id, which the reel hands back in DrumFinishedMoving
        // and which indexes _drumControllers.
        if (controller) controller->CreateDrum(i, _machine_type);
    }
    slotMesh = engine::scene::Find("SlotMesh");
    const slot_rules::MachineType type = slot_rules::TypeOf(_machine_type);
    // Has to be set before the buttons are refreshed below, because SlotUI reads it back through
    // Instance()->bet_ratio().
    _bet_ratio = type.coinsPerLine;
    // The reels are built by now, so their face models get the skin along with the cabinet.
    if (const auto mesh = slotMesh ? slotMesh->Get<SlotMesh>() : nullptr) mesh->SetPattern(type.skin);
    if (_slotUI) {
        // The order matters: this call may turn the up button's collider on when the coins
        // suffice, and the next turns the colliders off until Setup.
        _slotUI->SetButtonsEnabledFromBetValue(0);
        _slotUI->SetButtonsColliderEnabled(false);
    }
}

void SlotController::SetupCamera() {
    if (const auto camera = _uiCamera ? _uiCamera->Get<engine::Camera>() : nullptr)
        AppCameraManager::SetViewportUIForBlackBelt(*camera);
}

void SlotController::Setup() {
    SetupCamera();
    SlotSeCall::Init();
    CasinoCommon::InitMe();
    if (_slotUI) {
        _slotUI->SetSprite();
        _slotUI->SetButtonsColliderEnabled(true);
    }
    engine::UICamera::PushInterface(this);
}

// The frame count restarts with each state. OnUpdate does not advance it on an update that changed
// the state, so the first pass in a new state sees frame 0.
void SlotController::SetState(State state) {
    slot_step = state;
    frame = 0;
}

int SlotController::GetBetCoin() const {
    int sum = 0;
    for (const int bet : bet_coin) sum += bet;
    return sum;
}

// Counts lines, not coins: with 10 coins a line and three lines bet, GetBetCoin gives 30 and this
// gives 3.
int SlotController::GetBetNum() const {
    int lines = 0;
    for (const int bet : bet_coin) lines += bet > 0 ? 1 : 0;
    return lines;
}

void SlotController::ModifyCoins(int a) { CasinoCommon::set_Coin(CasinoCommon::Coin() + a); }

void SlotController::StartPlaying() {
    // A press counts only while bets are open and at least one line is bet, so a second press
    // during the spin does nothing.
    if (slot_step != State::BET || GetBetNum() == 0) return;
    // Forgets the stops of the last spin; otherwise IsDrumFinished would report the reels as
    // stopped while they turn.
    stop_count = 0;
    SlotSeCall::Play(SlotSeCall::SLOT_START);
    SetState(State::START_GAME);
}

// Puts one line's stake on the table. It does not check the coins or whether the line is already
// bet; the callers here do that first. The coins are taken before the display and buttons are
// refreshed, since both read the count left over: from 100 coins at 10 a line they see 90 and a
// bet of 10.
void SlotController::BetOne(int line, bool immediate) {
    if (!engine::HasIndex(bet_coin, line)) return;
    bet_coin[static_cast<std::size_t>(line)] = _bet_ratio;
    ModifyCoins(-_bet_ratio);
    casino::AddBet(_bet_ratio);
    if (_coinCounter) _coinCounter->AddCasinoBetCoin(_bet_ratio, immediate ? kRollNone : kRollOnce, 0);
    if (_lightController) _lightController->SetNumberLight(line, true);
    if (_message) _message->SetBetAndStartMessage(CasinoCommon::Coin(), GetBetCoin());
    if (_slotUI) _slotUI->SetButtonsEnabledFromBetValue(GetBetCoin());
}

void SlotController::CancelBetOne(int line, bool immediate) {
    // A line with nothing on it is left alone, so no stake is given back twice.
    if (!engine::HasIndex(bet_coin, line) || bet_coin[static_cast<std::size_t>(line)] == 0) return;
    bet_coin[static_cast<std::size_t>(line)] = 0;
    // A bet line holds exactly _bet_ratio, which is fixed in OnStart, so that is the amount to
    // return.
    ModifyCoins(_bet_ratio);
    casino::AddBet(-_bet_ratio);
    if (_coinCounter) _coinCounter->AddCasinoBetCoin(-_bet_ratio, immediate ? kRollNone : kRollOnce, 0);
    if (_lightController) _lightController->SetNumberLight(line, false);
    if (_message) _message->SetBetAndStartMessage(CasinoCommon::Coin(), GetBetCoin());
    if (_slotUI) _slotUI->SetButtonsEnabledFromBetValue(GetBetCoin());
}

void SlotController::BetPlusOne() {
    if (slot_step != State::BET) return;
    const int line = GetBetNum();  // the lines bet are a prefix
    if (line >= MAX_BET_NUM || CasinoCommon::Coin() < _bet_ratio) return;
    BetOne(line, false);
    SlotSeCall::Play(SlotSeCall::SLOT_BET);
}

void SlotController::BetMinusOne() {
    if (slot_step != State::BET) return;
    // Takes the last line bet, which keeps the bet lines a prefix.
    const int line = GetBetNum() - 1;
    if (line < 0) return;
    CancelBetOne(line, false);
    SlotSeCall::Play(SlotSeCall::SLOT_BET);
}

// Lays the previous spin's lines again. The old stakes are dropped without a refund because that
// spin has used them, and each repeated line is paid for anew through BetOne. The line count has
// to be read before ClearBet sets it to zero.
void SlotController::CheckBetCoinEnough() {
    const int before = GetBetNum();
    const int lines = slot_rules::RepeatLines(before, CasinoCommon::Coin(), _bet_ratio);
    ClearBet();
    for (int line = 0; line < lines; ++line) BetOne(line, true);
}

void SlotController::DrumStopRequest(int drumId, float delay) {
    if (const auto reel =
            engine::HasIndex(_drumControllers, drumId) ? _drumControllers[static_cast<std::size_t>(drumId)] : nullptr)
        reel->SetStartSlowdownTime(engine::clock::RealTime() + delay);
}

void SlotController::DrumFinishedMoving(int drumId) {
    // Counts reels from the left, relying on them to stop in order: after reel 1 it is 2, so
    // IsDrumFinished holds for 0 and 1. Reel 2 is the last and ends the spin.
    stop_count = drumId + 1;
    if (drumId == 2) SetState(State::DRUM_STOP);
}

float SlotController::GetDrumSpeed(int drumId) const {
    const auto reel =
        engine::HasIndex(_drumControllers, drumId) ? _drumControllers[static_cast<std::size_t>(drumId)] : nullptr;
    // A missing reel reads as standing still.
    return reel ? reel->speed() : 0.0f;
}

// Reads the face each reel stopped on, has the rules work out the win for the lines bet, and sets
// the winning lamps flashing. A missing reel counts as face 0. The stakes must still be in
// bet_coin when this runs.
int SlotController::FindWinnersBet(int& fanfare) {
    std::array<int, 3> stops{};
    for (std::size_t i = 0; i < stops.size(); ++i) stops[i] = _drumControllers[i] ? _drumControllers[i]->hiti() : 0;
    const slot_rules::Win win =
        slot_rules::FindWinners(_machine_type, stops, std::span<const int, LINE_NUM>(bet_coin), GetBetNum());
    if (_lightController) {
        for (int p = 0; p < static_cast<int>(win.fruitLamps.size()); ++p) {
            if (win.fruitLamps[static_cast<std::size_t>(p)]) _lightController->SetFruitLightFlash(p, true);
        }
        for (int l = 0; l < LINE_NUM; ++l) {
            if (win.lineLamps[static_cast<std::size_t>(l)]) _lightController->SetNumberLightFlash(l, true);
        }
    }
    fanfare = win.fanfare;
    return win.payout;
}

void SlotController::CloseSlot() {
    // Closing happens once; later calls, such as a second touch on the notice, must not refund the
    // bet or pop the interface again.
    if (std::exchange(_closed, true)) return;
    // Lines bet but not spun stay with the saved coins, which only a spin writes; the working count takes them back
    // too, so that it leaves the table as the saved count does.
    if (slot_step == State::BET || slot_step == State::NOT_HAVE_ENOUGH_COIN) {
        // Read before ClearBet. With three lines at 10 coins, 30 go back to the working coins and
        // the bet count drops by 30. In the later states the bet has been played, so nothing is
        // returned.
        const int table = GetBetCoin();
        ModifyCoins(table);
        casino::AddBet(-table);
        ClearBet();
    }
    if (_slotUI) _slotUI->SetButtonsColliderEnabled(false);
    engine::UICamera::PopInterface(this);
    casino::RequestClose();
}

bool SlotController::CloseShown() const { return _closeBtn && _closeBtn->active(); }
void SlotController::ShowClose(bool shown) {
    if (_closeBtn) _closeBtn->set_active(shown);
}

void SlotController::OnClickPhysicalBackButton() {
    // The back key stands for the close button and works only while that is shown, so it cannot
    // leave during a spin.
    if (CloseShown()) CloseSlot();
}

// The opposite of the test above, so one press never both closes the slot and opens the quit
// dialog.
bool SlotController::CanOpenQuitDialog() { return !CloseShown(); }

void SlotController::OnUpdate() {
    const State before = slot_step;
    CasinoSlotControl();
    if (slot_step == before) ++frame;
}

// Ticks faster or slower with the reels. Until reel 0 is asked to stop it sounds every 5 frames;
// after that the next reel to stop sets the pace.
void SlotController::PlayRollSound() {
    const auto at = [&](int period) { return frame % period == 0; };
    const auto reel0 = _drumControllers[0];
    if (reel0 && !reel0->stop_request_flg()) {
        if (at(5)) SlotSeCall::Play(SlotSeCall::SLOT_ROLL);
        return;
    }
    // Held at 2 so that it stays a valid reel index once all three have stopped.
    const int next = std::min(stop_count, 2);
    const bool slowed = GetDrumSpeed(next) <= SlotReel::MIN_SPEED;
    // Every 7 frames while that reel is fast. Once it is slow, the last reel sounds every 17
    // frames, while an earlier one sounds on both beats, as on frames 0, 7, 14, 17 and 21.
    const bool play = stop_count >= 2 && slowed ? at(17) : slowed ? at(7) || at(17) : at(7);
    if (play) SlotSeCall::Play(SlotSeCall::SLOT_ROLL);
}

void SlotController::CasinoSlotControl() {
    CasinoCommon::Update();
    const float now = engine::clock::RealTime();
    switch (slot_step) {
        case State::PREPARE: {
            const auto root = CasinoUx::Instance();
            // The lamps are looked up in LightController::OnStart, so nothing may switch them
            // before IsStartEnd holds.
            if (root && root->IsSetupEnd() && (!_lightController || _lightController->IsStartEnd())) {
                Setup();
                SetState(State::BEGIN);
            }
            break;
        }
        case State::BEGIN: {
            // Must come before CheckBetCoinEnough, which lights the lamps of the repeated lines.
            if (_lightController) _lightController->TurnOffLights();
            ShowClose(true);
            bWin = false;
            // Taken before the bet is repeated: a repeat that uses up the last coins is still a
            // playable round, not a lack of coins.
            const int coins = CasinoCommon::Coin();
            CheckBetCoinEnough();
            if (coins < _bet_ratio) {
                if (_message) _message->SetNotHaveEnoughCoinMessage();
                SetState(State::NOT_HAVE_ENOUGH_COIN);
            } else {
                if (_message) _message->SetBetAndStartMessage(coins, GetBetCoin());
                SetState(State::BET);
            }
            break;
        }
        case State::NOT_HAVE_ENOUGH_COIN:
            // Only a touch on the notice leaves, not a finger already down when it came up.
            if (CasinoCommon::TouchBegan()) CloseSlot();
            break;
        case State::BET: break;
        case State::START_GAME:
            ShowClose(false);
            if (_slotUI) {
                _slotUI->SetButtonsColliderEnabled(false);
                _slotUI->DisableButtons();
            }
            if (_message) _message->SetBetMessage(CasinoCommon::Coin(), GetBetCoin());
            for (const auto& reel : _drumControllers) {
                if (reel) reel->StartSpinning();
            }
            SetState(State::DRUM_ROT);
            break;
        case State::DRUM_ROT: PlayRollSound(); break;
        case State::DRUM_STOP:
            SlotSeCall::Play(SlotSeCall::SLOT_COUNT_STOP);
            // Clears the lamps and flash flags one state before FindWinnersBet sets them; done
            // after it, this would wipe the winning lamps.
            if (_lightController) _lightController->TurnOffLights();
            SetState(State::SLOT_ACCOUNT);
            break;
        case State::SLOT_ACCOUNT: {
            int fanfare = 0;
            const int payout = FindWinnersBet(fanfare);
            if (payout == 0) {
                _paycoin = 0;
                // Takes the stake off the counter again, bringing it back to zero.
                if (_coinCounter) _coinCounter->AddCasinoBetCoin(-GetBetCoin(), kRollBack, 0);
                if (_message) _message->SetLostMessage(CasinoCommon::Coin(), GetBetCoin());
                _showMessageTime = now;
                bWin = false;
            } else {
                _paycoin = payout;
                // The counter already shows the stake, so only the difference is added: a bet of
                // 30 and a payout of 100 add 70 and end at 100.
                if (_coinCounter) _coinCounter->AddCasinoBetCoin(payout - GetBetCoin(), kCountUp, 1);
                if (_message) _message->SetCongratulationsMessage(payout);
                // The fanfare numbers 1, 2 and 3 select 60, 59 and 58.
                CasinoCommon::PlayMe(61 - fanfare);
                bWin = true;
            }
            SetState(State::AFTER_EFF);
            break;
        }
        case State::AFTER_EFF: {
            // A win holds here until its fanfare ends, a loss until its message has stood for
            // kLostMessageSeconds.
            if (bWin) {
                if (!CasinoCommon::IsMePlayEnd()) break;
                if (_coinCounter) _coinCounter->AddCasinoBetCoin(-_coinCounter->slot_bet_coin(), kRollBack, 0);
            } else if (now - _showMessageTime < kLostMessageSeconds) {
                break;
            }
            // A payout past the cap is cut at it: what the count takes is what was paid.
            const int before = CasinoCommon::Coin();
            ModifyCoins(_paycoin);
            casino::AddPayout(CasinoCommon::Coin() - before);
            // Must follow ModifyCoins, so that stake and payout are saved together: 100 coins, a
            // bet of 30 and a payout of 50 save 120.
            CasinoCommon::SetCoinNumToSaveData();
            SetState(CasinoCommon::HasCoinFull() ? State::COIN_MAXOVER : State::ONE_MORE);
            break;
        }
        case State::SLOT_END:
            // Lets the counter finish rolling before BEGIN puts the repeated bet on it.
            if (!_coinCounter || _coinCounter->IsAllStop()) SetState(State::BEGIN);
            break;
        case State::COIN_MAXOVER: {
            const auto answer = CasinoCommon::AskAtCoinCap(kCoinsFull);
            // Asked again on each update until the player has answered.
            if (!answer) break;
            if (answer == MessageWindowUtility::InputResult::No) {
                CloseSlot();
                SetState(State::CLOSE);
            } else if (answer == MessageWindowUtility::InputResult::Yes) {
                SetState(State::ONE_MORE);
            }
            break;
        }
        case State::ONE_MORE: SetState(State::SLOT_END); break;
        case State::FADEOUT:
        case State::NO_COIN:
        case State::CLOSE: break;
    }
}

}  // namespace kx
