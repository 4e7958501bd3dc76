#pragma once

#include <array>
#include <vector>

#include "app/input/physical_button_manager.hpp"
#include "casino/casino_common.hpp"
#include "casino/roulette_bets.hpp"
#include "casino/roulette_layout.hpp"
#include "casino/roulette_parts.hpp"
#include "engine/scene/component.hpp"
#include "menu/field/button_utility.hpp"
#include "port/types.hpp"
#include "text/label/label_msg_dictionary.hpp"

namespace engine {
class Camera;
class UILabel;
class UISprite;
}  // namespace engine

namespace kx {

class RouletteBall;

/// The roulette's sound effects, bank "EN_900".
class RouletteSeCall : public CasinoSeCall {
public:
    enum RouletteSeId {
        ROU_CURSOR = 0,
        ROU_COIN_UP = 1,
        ROU_START = 2,
        ROU_ROLL = 3,
        ROU_BALL_IN = 4,
        ROU_ROLL_START = 6,
        ROU_BALL_BOUND = 7,
        ROU_COIN_LOST = 8,
        ROU_COUNT = 9,
        ROU_COIN_DOWN = 10,
        DUMMY = -1,
    };
    static void Init();
    static void Play(int id);
    static void Stop(int id);
    static void FadeOut(int id, float time);
    /// How often each effect has been asked for since the bank was named; for the game's own checks.
    static int PlayCount(int id);
    static void ResetCounts();
};

/// The roulette's betting board: the bets lying on it as coin tokens, and the tiles that light the numbers the coin
/// being placed would cover. Its own units are the board's layout, y up.
class BetCoverage : public engine::Component {
public:
    static void Describe(engine::Class<BetCoverage>& c);

    /// The covered set at (x, y); lights its cells and plays the cursor sound when asked and the set changed.
    int UpdateCoverage(float x, float y, bool playMoveSe);
    /// Clears the flags and the tiles, leaving marker, validity and odds.
    void Reset();
    void StartTileTweenColor();
    void StopTileTweenColor();
    bool Covers(int number) const { return coin_bets[static_cast<std::size_t>(number)]; }
    int tileCount() const { return static_cast<int>(coverageTiles.size()); }

    Link<engine::Object> coveragePrefab;
    std::vector<Link<engine::Object>> coverageTiles;
    Vec2 markerPosition{};
    std::array<bool, roulette_layout::NUMBER_NUM> coin_bets{};
    bool validPosition = false;
    int betOdds = 1;

private:
    void AddTile(roulette_layout::Rect rect);
};

/// One bet's coin on the board, coloured by its value: a press on it offers to take the bet back, and once it has lost
/// it jumps off the board, flipping and rolling, until the board is cleared.
class BetToken : public engine::Component {
public:
    static constexpr Vec3 gravity{0.0f, -1.5f, 0.0f};  ///< added to the velocity every frame of the flight

    static void Describe(engine::Class<BetToken>& c);
    void OnPress(bool pressed);
    /// Names the coin's sprite by the value; a value below 1 leaves it and is reported.
    void ChangeCoinColor(int bet);
    /// Starts the flight of a losing coin.
    void Flip();

    int betValue() const { return _betValue; }
    void set_betValue(int value) {
        _betValue = value;
        ChangeCoinColor(value);
    }
    int betOdds() const { return _betOdds; }
    void set_betOdds(int odds) { _betOdds = odds; }
    bool flipping() const { return _flipping; }
    void set_flipping(bool flipping) { _flipping = flipping; }

    Vec3 velocity{};  ///< board units a frame, while flying
    float phase = 0.0f, angle = 0.0f, dangle = 0.0f;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Link<engine::UISprite> _coinSprite;
    int _betValue = 0, _betOdds = 1;
    bool _flipping = false;
};

/// The bets on the board: one token a position, with its coins and odds, drawn as a coin that flies off when it loses.
class BetManager : public engine::Component {
public:
    static void Describe(engine::Class<BetManager>& c);

    void Reset();
    /// The token at that board position, -1 when none.
    int GetBetToken(float x, float y) const { return bets.Find({x, y}); }
    void SetBet(float x, float y, int bet, int odds);
    /// Takes the token off the board and destroys its coin.
    void RemoveBet(int token);
    /// The losing tokens fly; the lost-coins sound plays once when any lost.
    void TestBestsForWin(int number);
    bool CheckBestsToken(int number) const { return bets.Covers(number); }
    int GetWinCoins() const { return static_cast<int>(bets.WinCoins()); }
    Vec2 TokenPosition(int token) const;
    int TokenValue(int token) const;
    int count() const { return static_cast<int>(bets.bets().size()); }
    /// The token whose coin is that object, -1 when none.
    int IndexOf(const engine::Object& coin) const;
    bool Flying(int token) const;

    Link<engine::Object> betPrefab;
    /// The board the tokens lie on.
    Link<engine::Object> board;

    /// The tokens on the board, in the order they were first placed.
    std::vector<Link<BetToken>> betTokenList;

private:
    RouletteBets bets;
};

/// The gold coin that the player drags onto the board; on release the place-bet button comes up beside it.
class CoinSet : public engine::Component {
public:
    static constexpr float PLACE_BET_BUTTON_X_OFFSET = 150.0f, PLACE_BET_BUTTON_Y_OFFSET = 100.0f,
                           PLACE_BET_BUTTON_LEFT_LIMIT = 500.0f, PLACE_BET_BUTTON_RIGHT_LIMIT = 960.0f,
                           PLACE_BET_BUTTON_TOP_LIMIT = -3495.0f, PLACE_BET_BUTTON_BOTTOM_LIMIT = -4050.0f;
    /// The coin's parts in its part list, when it has one: its number, its picture and its tween.
    enum ListIndex { Text_Coin = 0, Sprite_Coin = 0, Tween_Coin = 0 };

    static void Describe(engine::Class<CoinSet>& c);

    void Reset();
    void SetBetNum(int coin);
    void OnDrag(Vec2 delta);
    void OnPress(bool pressed);
    static bool CheckPlaceBetButtonDispLimit(float x, float y);
    static void AdjustPlaceBetButtonPos(float& x, float& y);
    /// The button's place for a release at (x, y), in its parent's units.
    static Vec2 PlaceBetButtonPos(float x, float y);
    bool isPut() const { return _isPut; }

    Link<engine::Object> placeBetButton;
    Link<engine::Object> _coinSprite;
    Link<engine::UILabel> _coinLabel;

private:
    void OnStart() override;
    void ReadTouch();
    void UpdateBoard();
    void KeepHome();

    Vec3 _home{};
    bool _homeKept = false, _isDragStart = false, _isPut = false;
    Vec2 touchPos_ToBase{}, touchPos_ToGUI{};
};

/// The wheel: its 28 pockets, turning a quarter pocket a frame while it is shown, and the lights of the numbers bet.
class RouletteWheel : public engine::Component {
public:
    static constexpr int NUMBER_NUM = 28;
    static constexpr float NUM_IN_HEIGHT = 0.59f, NUM_IN_RADIUS = 2.35f, NUMBER_ROT = 0.22439948f,
                           NUMBER_ROT_HALF = 0.11219974f, kTurn = 0.05609987f;
    static constexpr std::array<int, NUMBER_NUM> RouletteNumber = {25, 20, 9,  13, 23, 17, 1,  8, 16, 26, 7, 15, 27, 0,
                                                                   21, 4,  14, 24, 5,  11, 19, 2, 12, 22, 3, 10, 18, 6};
    static constexpr const char* ROULETTE_PATH =
        "roulette01/roulette01:null32_1/roulette01:roulett01/roulette01:null34";
    static constexpr const char* KAKEBAN_PATH = "dai/dai:null3/dai:dai1/dai:line2/dai:kakeban";
    /// The groups of the wheel's red, green and black number lights, and the start of a light's name.
    static constexpr const char *ROULETTE_R = "roulette01:red", *ROULETTE_G = "roulette01:g",
                                *ROULETTE_B = "roulette01:black", *ROULETTE_NUM = "roulette01:r_";
    /// The board's light groups of 0 and of 1 to 27, with the start of a light's name.
    static constexpr const char *KAKEBAN_L01 = "dai:light01/dai:k_", *KAKEBAN_L03 = "dai:light03/dai:k_";
    /// Declared bounds of the pocket count; the pockets are indexed 0 to 27.
    static constexpr int NUMBER_MIN = 1, NUMBER_MAX = 28;

    static void Describe(engine::Class<RouletteWheel>& c);
    static Link<RouletteWheel> Instance() { return _instance; }

    /// Once, by the table: the camera off and fitted inside the black borders.
    void Setup();
    void SetActive(bool active);
    void SetCameraEnabled(bool enable);
    /// The wheel camera back at the start of its glide.
    void Reset();
    bool IsStarted() const { return _isStarted; }
    /// Pocket `index` in wheel units.
    Vec3 getNumberPos(int index) const;
    /// The nearest pocket, the lowest index on a tie.
    int searchBallNearIndex(Vec3 position) const;
    static int GetRouletteNumber(int index);
    void SetNumberActive(int number, bool active);
    void SetKakebanActive(int number, bool active);
    void SetWinNumActive(int number, bool active);
    bool IsLit(int number) const;

    Link<engine::Object> _wheel;
    Link<RouletteBall> _ball;
    /// The camera of the wheel view, which draws only while the view is shown.
    Link<engine::Camera> _wheelCamera;
    float RouletteRot = 0.0f;
    int RouletteStep = 0;  ///< not used

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void SetLight(const std::string& path, bool active);

    static inline Link<RouletteWheel> _instance;
    bool _isStarted = false;
    std::array<bool, NUMBER_NUM> _lit{};
};

/// The wheel camera: it can glide from the pose of "CameraStart" to that of "CameraEnd" over `lerp_time` seconds of
/// game time, easing in and out. It stands at the start pose until something sets `Action`.
class WheelCamera : public engine::Component {
public:
    static void Describe(engine::Class<WheelCamera>& c);

    /// The glide begins again now.
    void Reset();
    bool Action() const { return _action; }
    void set_Action(bool action) { _action = action; }

    Link<engine::Object> startTransform, endTransform;
    float lerp_time = 8.0f;
    float startTime = 0.0f;

private:
    void OnStart() override;
    void OnUpdate() override;
    bool _action = false;
};

/// The ball: it runs round the rim, spirals in, bounces at the pockets' edge and drops into the nearest pocket.
class RouletteBall : public engine::Component {
public:
    enum class ROULETTE_BALL { INIT = 0, ROT = 1, STOP = 2, BOUND = 3, IN = 4, MOVE = 5, ROT_END = 6, END = 7 };
    static constexpr float SHEATA = 0.09817477f, OUT_HEIGHT = 1.52f, OUT_RADIUS = 4.55f, IN_RADIUS = 2.7f,
                           BALL_POSITION_SCALE = 40.0f;

    static void Describe(engine::Class<RouletteBall>&) {}

    bool Action() const { return _action; }
    void set_Action(bool action);
    void Reset();
    ROULETTE_BALL step() const { return ball_step; }
    int number() const { return _number; }
    Vec3 position() const { return pos; }

private:
    void OnUpdate() override;
    void Follow();
    void Spiral(float d);

    ROULETTE_BALL ball_step = ROULETTE_BALL::END;
    std::array<float, 4> ball{};
    float gravity = 0.0f, bound = 0.0f;
    Vec3 pos{}, dir{};
    int _number = 0;
    float time = 0.0f, rand_time = 0.0f;
    int updown = 0, morebound = 0;
    bool _action = false;
};

/// The roulette table: bets placed by dragging the gold coin onto the board and choosing the amount, the spin, the
/// payout. A bet leaves the working coins when it is entered; the saved count is written only when a spin is paid, so
/// coins lying on the board when the player leaves are not lost.
class RouletteTable : public engine::Component, public IPhysicalBackButton {
public:
    enum class State {
        PREPARE = 0,
        PLEASE_BET = 1,
        BEGIN = 2,
        NOT_HAVE_ENOUGH_COIN = 3,
        PLACINGBET = 4,
        SET_BETCOIN = 5,
        START_MESSAGE = 6,
        START_ANIMATION = 7,
        SPINNINGWHEEL = 8,
        SHOWINGNUMBER = 9,
        COIN_MAXOVER = 10,
        CLOSE = 11,
    };
    enum class GuideLabelType { None = 0, Bet = 1, CancelBet = 2, SelectBetCoin = 3 };
    /// The other objects of the coin window's part list.
    enum BetCoinWindow_ListIndex { CoinSetObject = 0, InnerWindow = 1 };
    static constexpr int PLAYABLE_COIN_MIN = 1, BET_MIN = 1, BET_MAX = 500, BET_STEP = 1;
    static constexpr float kPayDelay = 3.0f, kReturnDelay = 6.0f;
    /// A start animation that has not ended by then, or that the table lacks, ends at once.
    static constexpr float kStartAnimationLimit = 5.0f;
    /// Seconds that the wheel and the message window have, once the screen is up, to be ready.
    static constexpr float kPartsReadyLimit = 5.0f;

    static void Describe(engine::Class<RouletteTable>& c);
    static Link<RouletteTable> Instance() { return _instance; }

    State GetState() const { return _state; }
    void SetState(State state);
    bool IsWaiting() const { return _state == State::PREPARE; }
    bool CanCollectBetCoin() const { return _state == State::BEGIN; }
    void SetActive(bool active);
    void StartWheel();
    void FinishWheel();
    void EndStartAnimation();
    void SetCloseBtnActivate(bool active);
    /// The close button is on and in its place, so a tap on it leaves.
    bool CloseBtnShown() const;
    void SetGuideLabel(int type);
    void SetButtonPlaceBetDisp(bool disp);
    void SetBetCoinWindowActive(bool active);
    bool IsPlayMinusBetCoinSe() const;
    bool IsPlayPlusBetCoinSe() const;
    void SetupLanguage();
    void SetupSound();

    int total_bet() const { return _total_bet; }
    int current_bet_value() const { return _current_bet_value; }
    int display_coins() const { return _display_coins; }
    int magunitude() const { return _magunitude; }
    void set_magunitude(int odds);
    int beforeBetValue() const { return _beforeBetValue; }
    void set_beforeBetValue(int value) { _beforeBetValue = value; }
    int winning_number() const { return _winning_number; }
    void set_winning_number(int number) { _winning_number = number; }
    /// The pink marker over the winning cell is on the board.
    bool WinMarkerShown() const;

    // Buttons.
    void BetButton();
    void PlaceBetButton();
    void MinusButton();
    void PlusButton();
    void EnterButton();
    void BackToBet();
    void ResetButton();
    void StartButton();
    /// Shows the delete button for token `token` at that world position.
    void DispDeleteBetButton(int token, float x, float y, float z);
    void DeleteBetButton();
    void CancelDeleteBetButton();
    void CloseRoulette();
    /// A press on a token of the board: offers to take it back while bets may be collected.
    void PressToken(int token);

    void OnClickPhysicalBackButton() override;
    bool CanOpenQuitDialog() override;

    Link<engine::Object> _tableCamera;
    Link<Roulette> _roulette;
    Link<RouletteMessageWindow> _messageWindow;
    Link<RouletteMachine> _machine;
    Link<RouletteWheel> _wheel;
    Link<BetManager> _betManager;
    Link<BetCoverage> _betCoverage;
    Link<CoinSet> _coinSet;
    Link<engine::Object> _betWindow, _betCoinWindow, _buttonPlaceBet, _deleteBetToken;
    Link<engine::Object> _closeBtn, _startBtn, _betBtn, _resetBtn, _betMinusBtn, _betPlusBtn;
    Link<engine::UILabel> _totalBetLabel, _magnitudeLabel, _coinLabel, _currentBetLabel, _guideLabel;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Setup();
    void Reset();
    void Step();
    void AddBet(int bet);
    void CollectCoins(int bet);
    void UpdateBetButtonsEnabled();
    void DisableAllButtons();
    void NotHaveEnoughCoin();
    void ReturnFromDeleteBetButton();
    void set_total_bet(int total);
    void set_current_bet_value(int value);
    void set_display_coins(int coins);
    void SetLabel(const Link<engine::UILabel>& label, int value);
    void SetButton(std::optional<ButtonUtility>& util, ColorChanger& changer, bool enabled);
    void TintResetButton(Color color);
    void Move(const Link<engine::Object>& object, Vec3 local);
    void SlideWindow(const Link<engine::Object>& window, bool in);
    void ResetWindow(const Link<engine::Object>& window);
    void BlinkWinningCell();
    bool Touched() const;
    Link<engine::Object> WinMarker() const;

    static inline Link<RouletteTable> _instance;
    State _state = State::PREPARE;
    int _state_frame = 0;
    float _time = 0.0f;
    int _ShowingNumberStep = 0;
    int _total_bet = 0, _current_bet_value = 0, _beforeBetValue = 0, _betTokenValueSave = 0, _magunitude = 0,
        _display_coins = 0, _winning_number = 0;
    int _currentBetToken = -1;
    bool _closed = false, _setup = false;
    std::optional<float> _screenUpAt;  ///< when the screen root was first seen ready
    Vec3 _buttonPlaceBetPosStore{};
    Vec3 _closeHome{}, _betHome{}, _startHome{}, _deleteHome{};  // where the stored table lays them
    std::optional<ButtonUtility> _startBtnUtil, _resetBtnUtil, _betBtnUtil, _betMinusBtnUtil, _betPlusBtnUtil;
    ColorChanger _startBtnColorChanger, _resetBtnColorChanger, _betBtnColorChanger, _betMinusBtnColorChanger,
        _betPlusBtnColorChanger;
    LabelMsgDictionary _labelMsgDic;
};

}  // namespace kx
