#pragma once

#include <array>

#include "app/input/physical_button_manager.hpp"
#include "casino/slot_rules.hpp"
#include "engine/scene/component.hpp"
#include "port/types.hpp"

namespace kx {

class CoinCounter;
class DrumController;
class LightController;
class SlotMessage;
class SlotUI;

/// The slot machine: five pay lines bet one at a time, three reels that stop on faces drawn when the spin starts, the
/// payout, its lamps and fanfare. Bets leave the working coins at once; the coins go back to the saved game only at
/// the end of a spin, so lines bet but not spun are not lost when the player leaves.
class SlotController : public engine::Component, public IPhysicalBackButton {
public:
    enum class State {
        PREPARE = 0,
        BEGIN = 1,
        NOT_HAVE_ENOUGH_COIN = 2,
        BET = 3,
        START_GAME = 4,
        DRUM_ROT = 5,
        DRUM_STOP = 6,
        SLOT_ACCOUNT = 7,
        AFTER_EFF = 8,
        SLOT_END = 9,
        COIN_MAXOVER = 10,
        ONE_MORE = 11,
        FADEOUT = 12,
        NO_COIN = 13,
        CLOSE = 14,
    };
    static constexpr int LINE_NUM = slot_rules::LINE_NUM, MAX_BET_NUM = slot_rules::MAX_BET_NUM;
    static constexpr float kLostMessageSeconds = 2.0f;

    static void Describe(engine::Class<SlotController>& c);
    static Link<SlotController> Instance() { return _instance; }

    State GetState() const { return slot_step; }
    void SetState(State state);
    int bet_ratio() const { return _bet_ratio; }
    int machine_type() const { return _machine_type; }
    int GetBetCoin() const;
    int GetBetNum() const;
    void ClearBet() { bet_coin = {}; }
    void ModifyCoins(int a);

    void StartPlaying();
    void BetPlusOne();
    void BetMinusOne();
    void BetOne(int line, bool immediate);
    void CancelBetOne(int line, bool immediate);
    void CheckBetCoinEnough();
    void DrumStopRequest(int drumId, float delay);
    void DrumFinishedMoving(int drumId);
    bool IsDrumFinished(int drumId) const { return drumId < stop_count; }
    float GetDrumSpeed(int drumId) const;
    /// The payout of the stopped reels on the lines bet; `fanfare` 1 big, 2 middle, 3 small.
    int FindWinnersBet(int& fanfare);
    void CloseSlot();
    int paycoin() const { return _paycoin; }

    void OnClickPhysicalBackButton() override;
    bool CanOpenQuitDialog() override;

    Link<engine::Object> _uiCamera;
    Link<SlotUI> _slotUI;
    Link<SlotMessage> _message;
    Link<CoinCounter> _coinCounter;
    Link<LightController> _lightController;
    Link<engine::Object> _closeBtn;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Setup();
    /// Fits the machine's interface camera inside the black borders.
    void SetupCamera();
    void CasinoSlotControl();
    void PlayRollSound();
    bool CloseShown() const;
    void ShowClose(bool shown);

    static inline Link<SlotController> _instance;
    std::array<int, LINE_NUM> bet_coin{};
    State slot_step = State::PREPARE;
    int frame = 0;
    int stop_count = 0;
    float _showMessageTime = 0.0f;
    int _machine_type = 0;
    bool bWin = false;
    int _paycoin = 0;
    std::array<Link<engine::Object>, 3> _drums;  ///< "Drum1" to "Drum3"
    std::array<Link<DrumController>, 3> _drumControllers;
    Link<engine::Object> slotMesh;
    int _bet_ratio = 1;
    bool _closed = false;
};

}  // namespace kx
