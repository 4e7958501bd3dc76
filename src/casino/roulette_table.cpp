/*
 * Runs the roulette table as a state machine: Step advances it once a frame, and the button
 * handlers move it on when the state allows. A round goes from BEGIN through PLACINGBET and
 * SET_BETCOIN back to BEGIN, then over the spin question and the start animation to the wheel, and
 * through SHOWINGNUMBER back to BEGIN. CasinoCommon::Coin is the working count, _total_bet the
 * coins on the board and _display_coins what the label shows; the three part while an amount is
 * being chosen or a payout is counted up.
 */
#include "casino/roulette_table.hpp"

#include "app/app_camera_manager.hpp"
#include "casino/casino.hpp"
#include "casino/casino_ux.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/errors.hpp"
#include "engine/host/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_buttons.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "engine/ui/ui_widget.hpp"
#include "port/debug.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using Style = MessageWindow::Style;
using Result = MessageWindowUtility::InputResult;
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
// Also serves as the sign for "hidden": WinMarkerShown compares the marker's position with it.
constexpr Vec3 kWinMarkerAway{700.0f, 0.0f, 0.0f};
constexpr Vec3 kAway{99999.0f, 99999.0f, 0.0f}, kAwayZ{99999.0f, 99999.0f, -6.0f};
// As a board coordinate this lies beyond every area of the layout, so a point at (kFarOff,
// kFarOff) covers no number.
constexpr float kFarOff = 9999.0f;
constexpr std::u16string_view kNoOdds = u"\u2013";

// The table's messages.
constexpr int kGuideBet = 63808, kGuideCancel = 63814, kAskSpin = 63815, kCoinsFull = 63818, kGuideAmount = 63820;

struct StartPictures {
    const char* sprite;  ///< null: the stored names stand
    const char* normal;
    const char* pressed;
};

// Korean and both Chinese codes have a sprite of their own but share the Japanese button pictures.
// A language without a case returns nulls, and SetupLanguage then leaves the stored names in
// place.
StartPictures StartPicturesFor(eKX_LANG_CODE code) {
    switch (code) {
        case LANG_JPN:
        case LANG_NIPPON: return {"_start_jpn", "_roulette_start_jpn", "_roulette_start_a_jpn"};
        case LANG_USA: return {"_start_usa", "_roulette_start_usa", "_roulette_start_a_usa"};
        case LANG_FRA: return {"_start_fre", "_roulette_start_fre", "_roulette_start_a_fre"};
        case LANG_KAN: return {"_start_kan", "_roulette_start_jpn", "_roulette_start_a_jpn"};
        case LANG_HAN: return {"_start_han", "_roulette_start_jpn", "_roulette_start_a_jpn"};
        case LANG_KOR: return {"_start_kor", "_roulette_start_jpn", "_roulette_start_a_jpn"};
        default: return {nullptr, nullptr, nullptr};
    }
}

}  // namespace

void RouletteTable::Describe(engine::Class<RouletteTable>& c) {
    c.Operation("OnClickPhysicalBackButton", &RouletteTable::OnClickPhysicalBackButton);
    c.Field("_tableCamera", &RouletteTable::_tableCamera);
    c.Field("_roulette", &RouletteTable::_roulette);
    c.Field("_messageWindow", &RouletteTable::_messageWindow);
    c.Field("_machine", &RouletteTable::_machine);
    c.Field("_wheel", &RouletteTable::_wheel);
    c.Field("_betManager", &RouletteTable::_betManager);
    c.Field("_betCoverage", &RouletteTable::_betCoverage);
    c.Field("_coinSet", &RouletteTable::_coinSet);
    c.Field("_betWindow", &RouletteTable::_betWindow);
    c.Field("_betCoinWindow", &RouletteTable::_betCoinWindow);
    c.Field("_buttonPlaceBet", &RouletteTable::_buttonPlaceBet);
    c.Field("_deleteBetToken", &RouletteTable::_deleteBetToken);
    c.Field("_closeBtn", &RouletteTable::_closeBtn);
    c.Field("_startBtn", &RouletteTable::_startBtn);
    c.Field("_betBtn", &RouletteTable::_betBtn);
    c.Field("_resetBtn", &RouletteTable::_resetBtn);
    c.Field("_betMinusBtn", &RouletteTable::_betMinusBtn);
    c.Field("_betPlusBtn", &RouletteTable::_betPlusBtn);
    c.Field("_totalBetLabel", &RouletteTable::_totalBetLabel);
    c.Field("_magnitudeLabel", &RouletteTable::_magnitudeLabel);
    c.Field("_coinLabel", &RouletteTable::_coinLabel);
    c.Field("_currentBetLabel", &RouletteTable::_currentBetLabel);
    c.Field("_guideLabel", &RouletteTable::_guideLabel);
    c.Operation("BetButton", &RouletteTable::BetButton);
    c.Operation("PlaceBetButton", &RouletteTable::PlaceBetButton);
    c.Operation("MinusButton", &RouletteTable::MinusButton);
    c.Operation("PlusButton", &RouletteTable::PlusButton);
    c.Operation("EnterButton", &RouletteTable::EnterButton);
    c.Operation("BackToBet", &RouletteTable::BackToBet);
    c.Operation("ResetButton", &RouletteTable::ResetButton);
    c.Operation("StartButton", &RouletteTable::StartButton);
    c.Operation("DeleteBetButton", &RouletteTable::DeleteBetButton);
    c.Operation("CancelDeleteBetButton", &RouletteTable::CancelDeleteBetButton);
    c.Operation("CloseRoulette", &RouletteTable::CloseRoulette);
    c.Operation("EndStartAnimation", &RouletteTable::EndStartAnimation);
}

void RouletteTable::OnCreate() {
    _instance = Link<RouletteTable>(this, lifeline());
    CasinoCommon::set_Coin(CasinoCommon::GetInitCoinNum());
    RouletteSeCall::ResetCounts();
    if (_tableCamera)
        if (const auto camera = _tableCamera->Get<engine::Camera>())
            AppCameraManager::SetViewportUIForBlackBelt(*camera);
}

void RouletteTable::OnDestroy() {
    // A scene that ends under the table takes its back-key handler with it.
    if (_setup && !_closed) engine::UICamera::PopInterface(this);
    CasinoSeCall::Clear();
    // Another table may have registered itself in the meantime, so the shared link is cleared only
    // while it still points here.
    if (_instance.get() == this) _instance = nullptr;
}

void RouletteTable::OnStart() {
    // The places in the scene are recorded before anything is moved; Reset later puts the buttons
    // back to them. A missing object gives the zero vector, which does no harm because Move skips
    // it too.
    const auto home = [](const Link<engine::Object>& o) { return o ? o->localPosition() : Vec3{}; };
    _closeHome = home(_closeBtn);
    _betHome = home(_betBtn);
    _startHome = home(_startBtn);
    _deleteHome = home(_deleteBetToken);
    const auto wrap = [](const Link<engine::Object>& button, std::optional<ButtonUtility>& util) {
        if (button) util.emplace(*button);
    };
    wrap(_startBtn, _startBtnUtil);
    wrap(_resetBtn, _resetBtnUtil);
    wrap(_betBtn, _betBtnUtil);
    wrap(_betMinusBtn, _betMinusBtnUtil);
    wrap(_betPlusBtn, _betPlusBtnUtil);
    // A held button repeats, so it asks each time whether its counting sound may play; the answer
    // is whether the button is enabled at that moment.
    const auto countSe = [this](const Link<engine::Object>& button, bool (RouletteTable::*test)() const) {
        if (const auto repeat = button ? button->Get<UIRepeatButton>() : nullptr)
            repeat->IsPlayCountSeFunc = [this, test] { return (this->*test)(); };
    };
    countSe(_betMinusBtn, &RouletteTable::IsPlayMinusBetCoinSe);
    countSe(_betPlusBtn, &RouletteTable::IsPlayPlusBetCoinSe);
    SetButton(_startBtnUtil, _startBtnColorChanger, false);
    SetButton(_resetBtnUtil, _resetBtnColorChanger, false);
    SetButton(_betBtnUtil, _betBtnColorChanger, false);
    set_total_bet(0);
    for (const auto& button : {_buttonPlaceBet, _deleteBetToken}) {
        const auto tag = button ? button->GetInTree<PrefabChildTag>(engine::Search::InactiveToo) : nullptr;
        if (!tag) continue;
        for (const auto& label : tag->textList) {
            if (!label) continue;
            _labelMsgDic.AddLabel(*label);
            _labelMsgDic.SetTextAuto(*label);
        }
    }
    for (const auto& label : {_totalBetLabel, _magnitudeLabel, _coinLabel, _currentBetLabel, _guideLabel})
        if (label) _labelMsgDic.AddLabel(*label);
    // Has to come last: it moves the buttons to the recorded homes, sets their state through the
    // utilities wrapped above and writes the guide label, which must be registered by then.
    Reset();
}

// Runs once, when PREPARE finds the wheel and the message window ready. _setup records that the
// back-key handler was pushed, so that CloseRoulette or OnDestroy pops it once, and not at all
// when the table closes before this point.
void RouletteTable::Setup() {
    if (_wheel) {
        _wheel->Setup();
        _wheel->SetActive(false);
    }
    SetupLanguage();
    SetupSound();
    engine::UICamera::PushInterface(this);
    _setup = true;
}

void RouletteTable::SetupSound() {
    RouletteSeCall::Init();
    CasinoCommon::InitMe();
}

void RouletteTable::SetupLanguage() {
    const StartPictures pictures = StartPicturesFor(lang_func::GetLanguageCode());
    if (pictures.sprite) {
        const auto gelbo = _roulette ? _roulette->GetTagKingGelbo() : nullptr;
        if (const auto sprite = gelbo ? engine::EntryOr(gelbo->spriteList, Roulette::Sprite_Start) : nullptr)
            sprite->spriteName = pictures.sprite;
        const auto buttons =
            _startBtn ? _startBtn->GetAll<engine::UIImageButton>() : std::vector<Link<engine::UIImageButton>>();
        // The second image button is the one that carries the language, so a single one is left as
        // it is. SetNormalSprite then shows the new name at once.
        if (buttons.size() >= 2) {
            engine::UIImageButton& picture = *buttons[1];
            picture.normalSprite = pictures.normal;
            picture.hoverSprite = picture.pressedSprite = pictures.pressed;
            picture.SetNormalSprite();
        }
    }
    if (_roulette) _roulette->SetLocalizeSet();
}

// Every change of state should go through here, because the frame count decides what the first
// frame of a state does. A change made inside Step is followed by the increment in OnUpdate, so
// the next Step already sees 1; a change made by a button outside OnUpdate is seen with 0.
void RouletteTable::SetState(State state) {
    _state = state;
    _state_frame = 0;
}

// Switching the table on also lays it out afresh, while switching it off leaves everything where
// it stood.
void RouletteTable::SetActive(bool active) {
    if (_tableCamera) _tableCamera->set_active(active);
    if (active) Reset();
}

void RouletteTable::StartWheel() {
    SetActive(false);
    if (_wheel) _wheel->SetActive(true);
}

void RouletteTable::FinishWheel() {
    SetActive(true);
    if (_wheel) _wheel->SetActive(false);
}

void RouletteTable::EndStartAnimation() {
    // Each tween of the animation reports its end; the first one moves the table on.
    if (_state != State::START_ANIMATION) return;
    SetState(State::SPINNINGWHEEL);
    StartWheel();
}

// Showing and hiding the close button is apart from where it stands: the table's home layout puts it back in its
// place after a spin, but it stays hidden through the result until the table takes bets again.
void RouletteTable::SetCloseBtnActivate(bool active) {
    if (_closeBtn) _closeBtn->set_active(active);
}

// Being active is not enough: BetButton moves the close button far away without switching it off,
// so the position is compared with its home as well.
bool RouletteTable::CloseBtnShown() const {
    return _closeBtn && _closeBtn->active() && _closeBtn->localPosition() == _closeHome;
}

void RouletteTable::SetBetCoinWindowActive(bool active) {
    const auto tag = _betCoinWindow ? _betCoinWindow->Get<PrefabChildTag>() : nullptr;
    if (const auto inner = tag ? engine::EntryOr(tag->otherGameObjectList, InnerWindow) : nullptr)
        inner->set_active(active);
}

bool RouletteTable::IsPlayMinusBetCoinSe() const { return _betMinusBtnUtil && _betMinusBtnUtil->IsEnabled; }
bool RouletteTable::IsPlayPlusBetCoinSe() const { return _betPlusBtnUtil && _betPlusBtnUtil->IsEnabled; }

void RouletteTable::SetLabel(const Link<engine::UILabel>& label, int value) {
    if (label) label->set_text(std::to_string(value));
}

// The setters keep each number and its label in step; assigning the field directly would leave the
// old figure on the screen.
void RouletteTable::set_total_bet(int total) {
    _total_bet = total;
    SetLabel(_totalBetLabel, total);
}
void RouletteTable::set_current_bet_value(int value) {
    _current_bet_value = value;
    SetLabel(_currentBetLabel, value);
}
void RouletteTable::set_magunitude(int odds) {
    _magunitude = odds;
    // Where the coin covers nothing there are no odds to read: a dash, rather than a payout of nothing.
    if (odds > 0) return SetLabel(_magnitudeLabel, odds);
    if (_magnitudeLabel) _magnitudeLabel->set_text(kNoOdds);
}
void RouletteTable::set_display_coins(int coins) {
    _display_coins = coins;
    SetLabel(_coinLabel, coins);
}

void RouletteTable::SetButton(std::optional<ButtonUtility>& util, ColorChanger& changer, bool enabled) {
    if (!util) return;
    util->SetEnable(enabled, &changer);
    // The spin button is a picture in the language shown, over its background: it darkens with it.
    if (&util != &_startBtnUtil || !_startBtn) return;
    const auto tag = _startBtn->Get<PrefabChildTag>();
    engine::UIWidget* const picture = tag && !tag->spriteList.empty() ? tag->spriteList.front().get() : nullptr;
    if (!picture) return;
    if (enabled) {
        changer.Revert(picture);
    } else {
        changer.ChangeBrightness(picture, ColorChangerSettings::DEFAULT_DARKNESS_RATE(), false);
    }
}

// The tint lies under the darkening of a disabled button: while the button is dark, the tint is what comes back.
void RouletteTable::TintResetButton(Color color) {
    if (!_resetBtnUtil) return;
    auto& parts = _resetBtnUtil->Components();
    for (engine::UIWidget* widget : {static_cast<engine::UIWidget*>(parts.BgSprite().get()),
                                     static_cast<engine::UIWidget*>(parts.Label().get())}) {
        if (!widget) continue;
        if (_resetBtnColorChanger.RegisteredWidgetColor(widget)) {
            _resetBtnColorChanger.RewriteRegisteredWidgetColor(widget, color);
        } else {
            widget->color = color;
        }
    }
}

void RouletteTable::SetButtonPlaceBetDisp(bool disp) {
    if (!_buttonPlaceBet) return;
    if (disp) return _buttonPlaceBet->set_localPosition(_buttonPlaceBetPosStore);
    // Hiding twice must not store the far-off place as the place to return to. Reset hides the
    // button on each call, so without this test a second Reset would lose the real position, and
    // showing it would leave it out of sight.
    if (_buttonPlaceBet->localPosition() != kAwayZ) _buttonPlaceBetPosStore = _buttonPlaceBet->localPosition();
    _buttonPlaceBet->set_localPosition(kAwayZ);
}

void RouletteTable::SlideWindow(const Link<engine::Object>& window, bool in) {
    if (const auto tween = window ? window->Get<engine::UITweener>() : nullptr) tween->Play(in);
}

void RouletteTable::ResetWindow(const Link<engine::Object>& window) {
    if (const auto tween = window ? window->Get<engine::UITweener>() : nullptr) tween->PlayImmediate(false);
}

void RouletteTable::Move(const Link<engine::Object>& object, Vec3 local) {
    if (object) object->set_localPosition(local);
}

void RouletteTable::SetGuideLabel(int type) {
    if (type < 0 || type > 3) return UIDebug::Log("invalid type: " + std::to_string(type));
    if (!_guideLabel) return;
    // Indexed by the guide type, so the order must follow the values of GuideLabelType. Entry 0 is
    // a filler: type 0 takes the branch that empties both the dictionary's text and the label.
    constexpr int kGuides[] = {0, kGuideBet, kGuideCancel, kGuideAmount};
    if (type == 0) {
        _labelMsgDic.SetText(*_guideLabel, MaybeTextView(u""));
        _guideLabel->set_text(std::u16string_view());
    } else {
        _labelMsgDic.SetText(*_guideLabel, kGuides[type]);
    }
}

// Brings the table to its layout for taking bets: buttons home, windows in, the odds cleared and
// the coin label set to the working count. It reads _total_bet but leaves it and the tokens alone,
// so after a placed bet the start and reset buttons light up, and after a result, when the total
// is 0, they stay dark. Whoever wants the tokens gone has to reset _betManager as well.
void RouletteTable::Reset() {
    Move(_betBtn, _betHome);
    Move(_startBtn, _startHome);
    SetButtonPlaceBetDisp(false);
    ResetWindow(_betWindow);
    ResetWindow(_betCoinWindow);
    Move(_deleteBetToken, _deleteHome);
    Move(_closeBtn, _closeHome);
    if (_roulette) {
        for (const int index : {Roulette::Tween_StartKingGelbo02, Roulette::Tween_StartKingGelbo01})
            if (const auto tween = _roulette->Tween(index)) tween->PlayImmediate(false);
        // The wheel is switched on as the sign's first tween ends, which stops its player before it can hide the
        // sign: reset to its smallest size, it would stay on the board through the result and the next bets.
        if (const auto sign = _roulette->GetTagKingGelbo()) sign->object().set_active(false);
    }
    SetGuideLabel(static_cast<int>(_total_bet < 1 ? GuideLabelType::None : GuideLabelType::CancelBet));
    SetButton(_startBtnUtil, _startBtnColorChanger, _total_bet > 0);
    SetButton(_resetBtnUtil, _resetBtnColorChanger, _total_bet > 0);
    set_magunitude(0);
    set_display_coins(CasinoCommon::Coin());
}

// Changes the amount being chosen, not the money: the total and the shown coins move at once,
// while CasinoCommon::Coin and casino::AddBet wait for EnterButton. BackToBet can therefore undo
// it without a refund.
void RouletteTable::AddBet(int bet) {
    set_current_bet_value(_current_bet_value + bet);
    set_total_bet(_total_bet + bet);
    set_display_coins(_display_coins - bet);
    UpdateBetButtonsEnabled();
}

// Gives back coins that EnterButton has already taken, so bet must not include an amount still
// being chosen. It is passed by value, which lets callers hand in _total_bet itself although it is
// changed here.
void RouletteTable::CollectCoins(int bet) {
    CasinoCommon::set_Coin(CasinoCommon::Coin() + bet);
    casino::AddBet(-bet);
    set_total_bet(_total_bet - bet);
    set_display_coins(CasinoCommon::Coin());
}

void RouletteTable::UpdateBetButtonsEnabled() {
    SetButton(_betMinusBtnUtil, _betMinusBtnColorChanger, _current_bet_value > 1);
    // When a token is being changed, the coins in it are already paid, so only the amount above
    // _betTokenValueSave counts against the purse. With a token of 5, a value of 8 and 3 coins
    // left, 3 < 3 fails and plus goes dark.
    SetButton(_betPlusBtnUtil, _betPlusBtnColorChanger,
              _current_bet_value < BET_MAX && _current_bet_value - _betTokenValueSave < CasinoCommon::Coin());
}

void RouletteTable::DisableAllButtons() {
    SetCloseBtnActivate(false);
    SetButton(_betBtnUtil, _betBtnColorChanger, false);
    SetButton(_betMinusBtnUtil, _betMinusBtnColorChanger, false);
    SetButton(_betPlusBtnUtil, _betPlusBtnColorChanger, false);
    SetButton(_startBtnUtil, _startBtnColorChanger, false);
    SetButton(_resetBtnUtil, _resetBtnColorChanger, false);
}

void RouletteTable::NotHaveEnoughCoin() {
    if (_messageWindow) _messageWindow->SetNotHaveEnoughCoinMessage();
    SetButton(_startBtnUtil, _startBtnColorChanger, false);
    SetButton(_betBtnUtil, _betBtnColorChanger, false);
    SetState(State::NOT_HAVE_ENOUGH_COIN);
}

void RouletteTable::CloseRoulette() {
    // The close button, the back key and Step can all end up here; the flag makes the refund, the
    // pop of the handler and the close request happen once.
    if (std::exchange(_closed, true)) return;
    DisableAllButtons();
    // Coins lying on the board were never written to the saved game; the working count takes them back too.
    if (_state != State::SHOWINGNUMBER && _total_bet > 0) CollectCoins(_total_bet);
    if (_setup) engine::UICamera::PopInterface(this);
    casino::RequestClose();
}

Link<engine::Object> RouletteTable::WinMarker() const {
    return _roulette ? _roulette->Other(Roulette::Other_ChoicePink) : nullptr;
}

bool RouletteTable::WinMarkerShown() const {
    const auto marker = WinMarker();
    return marker && marker->localPosition() != kWinMarkerAway && _state == State::SHOWINGNUMBER;
}

void RouletteTable::BlinkWinningCell() {
    const auto marker = WinMarker();
    if (!marker) return;
    // The marker is in place for frames 0 to 7, away for 8 to 15, and so on. The state is tested
    // too because Step calls this after it may have left SHOWINGNUMBER; SetState has then put the
    // count back to 0, which would show the marker once more.
    if ((_state_frame / 8) % 2 == 0 && _state == State::SHOWINGNUMBER && _betCoverage) {
        // The clamp keeps to the cells 0 to 27; higher indexes are the group bets, which no ball
        // can fall into.
        const auto& cell = roulette_layout::tableRects()[static_cast<std::size_t>(
            std::clamp(_winning_number, 0, roulette_layout::NUMBER_NUM - 1))];
        marker->set_position(_betCoverage->object().position() + Vec3(cell.x, cell.y, -12.0f));
        marker->set_localScale({cell.w, cell.h, 1.0f});
    } else {
        marker->set_localPosition(kWinMarkerAway);
    }
}

// True for as long as a finger stays down, not just when it lands, unlike the TouchBegan test that
// leaves the notice about missing coins.
bool RouletteTable::Touched() const {
    return engine::input::TouchCount() > 0 || engine::input::WasMouseButtonPressed(0);
}

void RouletteTable::OnUpdate() {
    CasinoCommon::Update();
    Step();
    // Counted after Step, so a state entered within Step never sees frame 0. SHOWINGNUMBER does
    // its setup in frame 0 and therefore has to be entered from outside Step.
    ++_state_frame;
}

void RouletteTable::Step() {
    const float now = engine::clock::RealTime();
    switch (_state) {
        case State::PREPARE: {
            if (!_wheel) _wheel = RouletteWheel::Instance();
            const auto root = CasinoUx::Instance();
            if (!root || !root->IsSetupEnd()) break;
            // The waiting limit runs from the frame in which the casino screen is set up, not from
            // the creation of the table, so slow loading does not use it up.
            if (!_screenUpAt) _screenUpAt = now;
            if (!_wheel || !_wheel->IsStarted() || (_messageWindow && !_messageWindow->IsAlready())) {
                // A scene without its wheel or message window would keep the table waiting for ever.
                if (now - *_screenUpAt < kPartsReadyLimit) break;
                engine::ReportError(object().name, "the roulette's wheel or message window never became ready");
                // Setup has not run here, so CloseRoulette finds no back-key handler to pop.
                CloseRoulette();
                SetState(State::CLOSE);
                break;
            }
            Setup();
            if (CasinoCommon::Coin() < PLAYABLE_COIN_MIN) {
                NotHaveEnoughCoin();
            } else {
                if (_messageWindow) _messageWindow->SetPleaseBetMessage();
                SetCloseBtnActivate(false);
                SetState(State::PLEASE_BET);
            }
            break;
        }
        case State::PLEASE_BET:
            if (_state_frame > 0 && Touched()) {
                SetCloseBtnActivate(true);
                if (_messageWindow) _messageWindow->Close();
                SetState(State::BEGIN);
            }
            break;
        case State::BEGIN:
            // While the button for taking back a token is open, _currentBetToken is 0 or more and
            // the close button is not switched on from here.
            if (_currentBetToken < 0) SetCloseBtnActivate(true);
            SetButton(_betBtnUtil, _betBtnColorChanger, CasinoCommon::Coin() > 0);
            // An empty purse alone does not end the game: coins on the board can still be spun for
            // or taken back.
            if (_total_bet <= 0 && CasinoCommon::Coin() <= 0) NotHaveEnoughCoin();
            break;
        case State::NOT_HAVE_ENOUGH_COIN:
            // The finger that cut the count short may still be down: only a touch on the notice leaves.
            if (_state_frame > 0 && CasinoCommon::TouchBegan()) CloseRoulette();
            break;
        case State::START_MESSAGE: {
            const std::u16string text = CasinoCommon::GetText(kAskSpin);
            // Asked again each frame until it returns true; the answer is read after that, and the
            // background dimmed by StartButton is brightened again.
            if (!MessageWindowUtility::MessageBox(MaybeTextView(text), true, Style::MessageWithSelect2, Style::None,
                                                  MessageWindow::Position::Upper, false, true, true))
                break;
            MessageWindowUtility::FadeBg(true);
            const auto answer = MessageWindowUtility::GetMessageBoxResult();
            if (answer == Result::No) {
                // StartButton darkened all the buttons. Start and reset come back here, since a
                // bet is known to lie on the board, while the bet button is left to BEGIN, which
                // sets it from the coin count each frame.
                SetButton(_startBtnUtil, _startBtnColorChanger, true);
                SetButton(_resetBtnUtil, _resetBtnColorChanger, true);
                SetCloseBtnActivate(true);
                SetState(State::BEGIN);
            } else if (answer == Result::Yes) {
                // Clears the coverage and puts the delete button away before the animation, so
                // neither is left over from the last token looked at.
                if (_betCoverage) _betCoverage->UpdateCoverage(kFarOff, kFarOff, false);
                Move(_deleteBetToken, _deleteHome);
                if (const auto play = _roulette ? engine::EntryOr(_roulette->_prefabTag->tweenSpecialPlayList,
                                                                  Roulette::TweenSP_StartKingGelbo)
                                                : nullptr)
                    play->goPlay = true;
                _time = now;
                RouletteSeCall::Play(RouletteSeCall::ROU_ROLL_START);
                SetState(State::START_ANIMATION);
            } else {
                UIDebug::Log("RouletteTable: no answer to the spin question");
            }
            break;
        }
        case State::START_ANIMATION:
            // The animation normally ends itself through EndStartAnimation. If its tweens never
            // report, this limit calls the same method, and the state test there makes a late
            // report harmless.
            if (now - _time >= kStartAnimationLimit) {
                UIDebug::Log("RouletteTable: the start animation did not end");
                EndStartAnimation();
            }
            break;
        case State::SHOWINGNUMBER:
            // Both delays below run from this moment. The total is cleared here because the stake
            // is spent: Reset and CloseRoulette judge by it whether there are coins on the board.
            if (_state_frame == 0) {
                _time = now;
                _ShowingNumberStep = 0;
                set_total_bet(0);
                SetGuideLabel(0);
                SetButton(_startBtnUtil, _startBtnColorChanger, false);
                SetButton(_resetBtnUtil, _resetBtnColorChanger, false);
            }
            // The coins are paid and saved in one go, and the step then moves to 1, which keeps
            // the next frame from paying again. What follows changes only the figure on the label.
            if (_ShowingNumberStep == 0 && now - _time >= kPayDelay) {
                int payout = 0;
                if (_betManager) {
                    _betManager->TestBestsForWin(_winning_number);
                    payout = _betManager->GetWinCoins();
                }
                // A payout past the cap is cut at it: what the count takes is what was paid.
                const int before = CasinoCommon::Coin();
                CasinoCommon::set_Coin(before + payout);
                casino::AddPayout(CasinoCommon::Coin() - before);
                CasinoCommon::SetCoinNumToSaveData();
                // Handed over first, since both result messages read the number as they are shown.
                if (_messageWindow) _messageWindow->SetWinningNumber(_winning_number);
                if (payout < 1) {
                    if (_messageWindow) _messageWindow->SetLostMessage();
                } else {
                    if (_messageWindow) _messageWindow->SetCongratulationsMessage(payout);
                }
                _ShowingNumberStep = 1;
            } else if (_ShowingNumberStep == 1) {
                // Once kReturnDelay has passed, the round ends when the label has caught up, or
                // earlier on a touch. Until then the label moves by one coin a frame: from 90 to
                // 118 takes 28 frames. A touch skips the counting and loses nothing, as the coins
                // are already in the purse.
                if (now - _time >= kReturnDelay && (_display_coins == CasinoCommon::Coin() || Touched())) {
                    set_display_coins(CasinoCommon::Coin());
                    if (_messageWindow) _messageWindow->Close();
                    _ShowingNumberStep = 2;
                    // With a full purse the player is asked first; the reset of the table and its
                    // tokens then waits for a Yes in COIN_MAXOVER.
                    if (CasinoCommon::HasCoinFull()) {
                        SetState(State::COIN_MAXOVER);
                    } else {
                        Reset();
                        if (_betManager) _betManager->Reset();
                        // Leave comes back with the table, in the frame that takes bets again.
                        SetCloseBtnActivate(true);
                        SetState(State::BEGIN);
                    }
                } else if (_display_coins != CasinoCommon::Coin()) {
                    set_display_coins(_display_coins + (_display_coins < CasinoCommon::Coin() ? 1 : -1));
                }
            }
            BlinkWinningCell();
            break;
        case State::COIN_MAXOVER: {
            // The box dims the table behind the question itself and brightens it again when answered.
            const auto answer = CasinoCommon::AskAtCoinCap(kCoinsFull);
            // Empty until the player has answered, so the question is put again in the next frame.
            if (!answer) break;
            if (answer == Result::No) {
                CloseRoulette();
                SetState(State::CLOSE);
            } else if (answer == Result::Yes) {
                Reset();
                if (_betManager) _betManager->Reset();
                SetCloseBtnActivate(true);
                SetState(State::BEGIN);
            }
            break;
        }
        case State::PLACINGBET:
        case State::SET_BETCOIN:
        case State::SPINNINGWHEEL:
        case State::CLOSE: break;
    }
    // Keeps the marker off the board in all other states, whichever way the result was left.
    if (const auto marker = _state != State::SHOWINGNUMBER ? WinMarker() : nullptr)
        marker->set_localPosition(kWinMarkerAway);
}

// Buttons.

void RouletteTable::BetButton() {
    if (_state != State::BEGIN) return;
    SetState(State::PLACINGBET);
    Move(_betBtn, kAway);
    Move(_startBtn, kAway);
    SlideWindow(_betCoinWindow, true);
    if (_coinSet) _coinSet->Reset();
    Move(_deleteBetToken, _deleteHome);
    // No token is selected from here on; -1 is the value that DeleteBetButton and
    // CancelDeleteBetButton refuse.
    _currentBetToken = -1;
    // Moved away, not switched off: CloseBtnShown then reports false, and Reset brings the button
    // back.
    if (_closeBtn) _closeBtn->set_position(kAway);
    set_current_bet_value(0);
    TintResetButton(kGrey);
    SetButton(_resetBtnUtil, _resetBtnColorChanger, false);
    SetGuideLabel(static_cast<int>(GuideLabelType::Bet));
}

void RouletteTable::PlaceBetButton() {
    Move(_deleteBetToken, _deleteHome);
    // validPosition is cleared after each bet and on stepping back, so the coin has to be laid on
    // the board anew before the amount window opens.
    if (_state != State::PLACINGBET || !_betCoverage || !_betCoverage->validPosition) return;
    SlideWindow(_betWindow, true);
    _betCoverage->StartTileTweenColor();
    SetBetCoinWindowActive(false);
    SetGuideLabel(static_cast<int>(GuideLabelType::SelectBetCoin));
    SetButtonPlaceBetDisp(false);
    const Vec2 marker = _betCoverage->markerPosition;
    const int token = _betManager ? _betManager->GetBetToken(marker.x, marker.y) : -1;
    // On a free spot the amount starts at the last bet, at least 1 and at most what the purse
    // holds: with 10 coins and a last bet of 50 it starts at 10. The current value is 0 in
    // PLACINGBET, so AddBet sets it and the total together. On an existing token the value is set
    // alone, because the total already contains it.
    if (token < 0) {
        _betTokenValueSave = 0;
        AddBet(std::min(CasinoCommon::Coin(), std::max(1, _beforeBetValue)));
    } else {
        _betTokenValueSave = _betManager->TokenValue(token);
        set_current_bet_value(_betTokenValueSave);
    }
    if (_coinSet) _coinSet->SetBetNum(_current_bet_value);
    UpdateBetButtonsEnabled();
    SetState(State::SET_BETCOIN);
}

void RouletteTable::MinusButton() {
    if (_state != State::SET_BETCOIN) return;
    const int d = _current_bet_value - 1;
    if (d == 0) return;
    // One coin less, with 1 as the floor: 5 becomes 4, and 1 returned above. A value of 0 gives d
    // = -1 and is raised to 1.
    AddBet(d > 0 ? -1 : -d);
    if (_coinSet) _coinSet->SetBetNum(_current_bet_value);
}

void RouletteTable::PlusButton() {
    if (_state != State::SET_BETCOIN) return;
    // At BET_MAX the difference is 0 and nothing happens; above it the difference is negative and
    // brings the value back down. The test after it compares the step with the shown coins, from
    // which the amount chosen so far is already taken off.
    const int up = _current_bet_value < BET_MAX ? BET_STEP : BET_MAX - _current_bet_value;
    if (up == 0 || _display_coins - up < 0) return;
    AddBet(up);
    if (_coinSet) _coinSet->SetBetNum(_current_bet_value);
}

void RouletteTable::EnterButton() {
    if (_state != State::SET_BETCOIN || CasinoCommon::Coin() < _current_bet_value - _betTokenValueSave) return;
    // Only the change of the token is paid. Raising one from 5 to 8 takes 3 coins; lowering it
    // from 8 to 5 gives -3, which puts 3 back and takes them off the recorded bets. The total is
    // not touched, since AddBet followed each step of the choice.
    const int taken = _current_bet_value - _betTokenValueSave;
    CasinoCommon::set_Coin(CasinoCommon::Coin() - taken);
    casino::AddBet(taken);
    _beforeBetValue = _current_bet_value;
    if (_betManager && _betCoverage)
        _betManager->SetBet(_betCoverage->markerPosition.x, _betCoverage->markerPosition.y, _current_bet_value,
                            _betCoverage->betOdds);
    RouletteSeCall::Play(RouletteSeCall::ROU_COIN_UP);
    if (_betCoverage) _betCoverage->StopTileTweenColor();
    SetBetCoinWindowActive(true);
    if (_coinSet) _coinSet->Reset();
    if (_betCoverage) _betCoverage->validPosition = false;
    // Comes after the coins are taken, because it copies the purse to the label, and it lights the
    // start and reset buttons from the new total.
    Reset();
    SetState(State::BEGIN);
    TintResetButton(engine::kWhite);
}

void RouletteTable::BackToBet() {
    if (_state == State::SET_BETCOIN) {
        SetBetCoinWindowActive(true);
        ResetWindow(_betWindow);
        // Takes the unpaid change out of the total again. With 17 on the board and a token raised
        // from 5 to 8, the total stands at 20, and 20 + 5 - 8 gives 17. For a new token the saved
        // value is 0, so the whole amount goes.
        set_total_bet(_total_bet + _betTokenValueSave - _current_bet_value);
        set_display_coins(CasinoCommon::Coin());
        if (_coinSet) _coinSet->SetBetNum(_betTokenValueSave);
        set_current_bet_value(0);
        SetButtonPlaceBetDisp(true);
        if (_betCoverage) _betCoverage->StopTileTweenColor();
        SetGuideLabel(static_cast<int>(GuideLabelType::Bet));
        SetState(State::PLACINGBET);
    } else if (_state == State::PLACINGBET) {
        if (_coinSet) _coinSet->Reset();
        if (_betCoverage) _betCoverage->validPosition = false;
        Reset();
        SetState(State::BEGIN);
    } else {
        UIDebug::Log("invalid state: " + std::to_string(static_cast<int>(_state)));
    }
}

void RouletteTable::ResetButton() {
    if (_state != State::BEGIN) return;
    if (_betManager) _betManager->Reset();
    // Every token is paid for in BEGIN, so the whole total can go back to the purse.
    CollectCoins(_total_bet);
    SetButton(_startBtnUtil, _startBtnColorChanger, false);
    SetButton(_resetBtnUtil, _resetBtnColorChanger, false);
    SetGuideLabel(0);
}

void RouletteTable::StartButton() {
    if (_state != State::BEGIN || _total_bet <= 0) return UIDebug::Log("RouletteTable: nothing to spin for");
    DisableAllButtons();
    MessageWindowUtility::FadeBg(false);
    RouletteSeCall::Play(RouletteSeCall::ROU_START);
    // Dims the background for the question; START_MESSAGE reverses it once there is an answer.
    MessageWindowUtility::SetOpenSelectorSe(-1);
    SetState(State::START_MESSAGE);
}

void RouletteTable::PressToken(int token) {
    if (!_betManager || !_betCoverage || token < 0) return;
    const Vec3 board = _betCoverage->object().position();
    const Vec2 at = _betManager->TokenPosition(token);
    // Here r is the centre of the number grid in world space and p the token. The button goes to
    // the side with room: a token at board x 136 lies more than 240 left of the centre, so the
    // button stands at 216. Tokens nearer the middle get it 50 above in the lower half and 50
    // below in the upper half.
    const Vec3 r = board + Vec3(398.0f, 524.0f, 0.0f), p = board + Vec3(at, 0.0f);
    const Vec2 d = p.x < r.x - 240.0f   ? Vec2(80.0f, 0.0f)
                   : p.x > r.x + 170.0f ? Vec2(-80.0f, 0.0f)
                   : p.y < r.y          ? Vec2(0.0f, 50.0f)
                                        : Vec2(0.0f, -50.0f);
    DispDeleteBetButton(token, p.x + d.x, p.y + d.y, -140.0f);
    _betCoverage->UpdateCoverage(at.x, at.y, false);
}

void RouletteTable::DispDeleteBetButton(int token, float x, float y, float z) {
    _currentBetToken = token;
    if (_deleteBetToken) _deleteBetToken->set_position({x, y, z});
    // Spinning or clearing the board is barred while the question about this token is open;
    // ReturnFromDeleteBetButton sets both buttons from the total again.
    SetButton(_startBtnUtil, _startBtnColorChanger, false);
    SetButton(_resetBtnUtil, _resetBtnColorChanger, false);
}

void RouletteTable::DeleteBetButton() {
    if (_currentBetToken < 0 || !_betManager) return UIDebug::Log("RouletteTable: no token to take back");
    // Read before RemoveBet, while the token can still be asked for its value; the refund and the
    // new total depend on it.
    const int value = _betManager->TokenValue(_currentBetToken);
    CasinoCommon::set_Coin(CasinoCommon::Coin() + value);
    casino::AddBet(-value);
    set_total_bet(_total_bet - value);
    set_display_coins(CasinoCommon::Coin());
    if (_total_bet < 1) {
        SetButton(_resetBtnUtil, _resetBtnColorChanger, false);
        SetButton(_startBtnUtil, _startBtnColorChanger, false);
        SetGuideLabel(0);
    }
    _betManager->RemoveBet(_currentBetToken);
    RouletteSeCall::Play(RouletteSeCall::ROU_COIN_DOWN);
    _currentBetToken = -1;
    ReturnFromDeleteBetButton();
}

void RouletteTable::CancelDeleteBetButton() {
    if (_currentBetToken < 0) return UIDebug::Log("RouletteTable: no token to take back");
    _currentBetToken = -1;
    ReturnFromDeleteBetButton();
}

// The common end of deleting and cancelling: the buttons follow the total, so they stay dark when
// the last token was taken back and light up again otherwise.
void RouletteTable::ReturnFromDeleteBetButton() {
    Move(_deleteBetToken, _deleteHome);
    if (_betCoverage) _betCoverage->UpdateCoverage(kFarOff, kFarOff, false);
    SetButton(_startBtnUtil, _startBtnColorChanger, _total_bet > 0);
    SetButton(_resetBtnUtil, _resetBtnColorChanger, _total_bet > 0);
}

void RouletteTable::OnClickPhysicalBackButton() {
    // In these states the key goes back one step. Closing has to wait for that: in SET_BETCOIN the
    // total includes coins not yet paid, and CloseRoulette returns the total to the purse.
    if (_state == State::PLACINGBET || _state == State::SET_BETCOIN) return BackToBet();
    // From here the key acts as the close button does, and closes the table only while that button
    // can be seen.
    if (CanOpenQuitDialog() == false) CloseRoulette();
}

// False wherever the back key has its own use at the table: stepping back from a bet, or closing
// when the close button is shown.
bool RouletteTable::CanOpenQuitDialog() {
    if (_state == State::PLACINGBET || _state == State::SET_BETCOIN) return false;
    return !CloseBtnShown();
}

}  // namespace kx
