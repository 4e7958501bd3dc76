// The roulette's board, its bets, the gold coin and the wheel with its ball.

#include <algorithm>
#include <cmath>

#include "app/app_camera_manager.hpp"
#include "app/input/touch_input_event_base.hpp"
#include "casino/casino_random.hpp"
#include "casino/roulette_table.hpp"
#include "engine/core/clock.hpp"
#include "engine/host/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tools.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "port/debug.hpp"
#include "port/mg_calc.hpp"
#include "sound/se/snd_mngr.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {
namespace {

// Tokens and coverage tiles get different depths so that they do not share a plane on the board.
constexpr float kTokenZ = -15.0f, kTileZ = -10.0f;
constexpr float kTokenScale = 0.3f;  // a token lies at the size its flight starts from
// Where the place-bet button is parked when it should not be seen; it is moved away rather than
// deactivated.
constexpr Vec3 kFar{99999.0f, 99999.0f, -140.0f};
// Shared by the whole program and indexed by sound id. Ids above 10 still play but are not
// counted.
std::array<int, 11> g_playCounts{};

}  // namespace

// Sounds.

void RouletteSeCall::Init() {
    sndFileName = "EN_900";
    SndLoad();
}
void RouletteSeCall::Play(int id) {
    // A negative id stands for no sound, here and in Stop and FadeOut.
    if (id < 0) return;
    if (engine::HasIndex(g_playCounts, id)) ++g_playCounts[static_cast<std::size_t>(id)];
    snd_mngr::sndSePlay(sndId, id);
}
void RouletteSeCall::Stop(int id) {
    if (id >= 0) snd_mngr::sndSeStop(sndId, id);
}
void RouletteSeCall::FadeOut(int id, float time) {
    if (id >= 0) snd_mngr::SeFadeOutSeID(sndId, id, time);
}
int RouletteSeCall::PlayCount(int id) {
    return engine::HasIndex(g_playCounts, id) ? g_playCounts[static_cast<std::size_t>(id)] : 0;
}
void RouletteSeCall::ResetCounts() { g_playCounts = {}; }

// The board.

void BetCoverage::Describe(engine::Class<BetCoverage>& c) { c.Field("coveragePrefab", &BetCoverage::coveragePrefab); }

// Recomputes which numbers the point covers and rebuilds the highlight to match. The tiles, the
// marker, the validity and the odds all come from the one Coverage, so they agree with each other;
// the odds also go to the table. Returns how many numbers are covered.
int BetCoverage::UpdateCoverage(float x, float y, bool playMoveSe) {
    // Copied before Reset empties coin_bets; the comparison at the end needs the old set.
    const auto before = coin_bets;
    Reset();
    // The marker of the previous call goes in as well, which works because Reset leaves
    // markerPosition alone.
    const roulette_layout::Coverage cover = roulette_layout::Cover({x, y}, markerPosition);
    coin_bets = cover.numbers;
    markerPosition = cover.marker;
    validPosition = cover.valid();
    const auto& cells = roulette_layout::tableRects();
    for (int i = 0; i < roulette_layout::NUMBER_NUM; ++i) {
        if (coin_bets[static_cast<std::size_t>(i)]) AddTile(cells[static_cast<std::size_t>(i)]);
    }
    betOdds = roulette_layout::OddsFor(cover.Count());
    if (const auto table = RouletteTable::Instance()) table->set_magunitude(betOdds);
    // The cursor sounds only when the set of numbers changes, so dragging about within one area
    // stays silent.
    if (playMoveSe && validPosition && before != coin_bets) RouletteSeCall::Play(RouletteSeCall::ROU_CURSOR);
    return cover.Count();
}

// Takes the tiles off the board and forgets the numbers. Marker, validity and odds keep their last
// values until the next UpdateCoverage.
void BetCoverage::Reset() {
    coin_bets = {};
    for (const auto& tile : coverageTiles) {
        if (tile) tile->Destroy();
    }
    coverageTiles.clear();
    coverageTiles.shrink_to_fit();
}

void BetCoverage::AddTile(roulette_layout::Rect rect) {
    if (!coveragePrefab) return;
    const auto tile = engine::ui_tools::AddChild(&object(), coveragePrefab.get(), true);
    if (!tile) return;
    tile->set_localPosition({rect.x, rect.y, kTileZ});
    tile->set_localScale({rect.w, rect.h, 1.0f});
    coverageTiles.push_back(tile);
}

void BetCoverage::StartTileTweenColor() {
    for (const auto& tile : coverageTiles) {
        if (const auto tween = tile ? tile->Get<engine::UITweener>() : nullptr) tween->Play(true);
    }
}

void BetCoverage::StopTileTweenColor() {
    for (const auto& tile : coverageTiles) {
        if (const auto tween = tile ? tile->Get<engine::UITweener>() : nullptr) {
            // Put back to its start before it is switched off, so a tile does not stay frozen
            // halfway through its colour change.
            tween->Reset();
            tween->set_enabled(false);
        }
    }
}

// The bets.

void BetToken::Describe(engine::Class<BetToken>& c) { c.Operation("OnPress", &BetToken::OnPress); }

void BetToken::OnCreate() {
    _coinSprite = object().GetInTree<engine::UISprite>();
    if (!_coinSprite) UIDebug::Log("BetToken: no coin sprite");
}

void BetToken::ChangeCoinColor(int bet) {
    // The sprite keeps its last picture when the value is 0 or less.
    if (bet <= 0) return UIDebug::Log("invalid bet value: " + std::to_string(bet));
    if (_coinSprite) _coinSprite->spriteName = std::string(CoinSpriteFor(bet));
}

// Starts the flight of a lost token: straight up at 20 with a random drift to either side, and a
// random spin in degrees. All three are amounts per frame, which OnUpdate applies until the token
// is destroyed.
void BetToken::Flip() {
    velocity = {casino::Random().Float(-10.0f, 10.0f), 20.0f, 0.0f};
    _flipping = true;
    dangle = casino::Random().Float(-10.0f, 10.0f);
}

void BetToken::OnUpdate() {
    // The coin's picture is made at unit size.
    if (_coinSprite) _coinSprite->object().set_localScale({140.0f, 120.0f, 1.0f});
    if (!_flipping) return;
    velocity += gravity;
    object().set_localPosition(object().localPosition() + velocity);
    phase += 0.4f;
    // Squeezing the height by a cosine makes the flat coin seem to tumble. At 0.4 radians a frame,
    // one full turn takes about 16 frames. The 0.3 matches kTokenScale, so the coin does not jump
    // in size when it takes off.
    object().set_localScale(Vec3(1.0f, std::cos(phase), 1.0f) * 0.3f);
    angle += dangle;
    object().set_localEuler({0.0f, 0.0f, angle});
}

void BetToken::OnPress(bool pressed) {
    UIDebug::Log("BetToken::OnPress");
    const auto table = RouletteTable::Instance();
    // Acts when the finger goes down, not when it lifts, and only while the table lets bets be
    // collected.
    if (!pressed || !table || !table->CanCollectBetCoin() || !table->_betManager) return;
    // The index is looked up at each press because removing a bet shifts those after it.
    table->PressToken(table->_betManager->IndexOf(object()));
}

void BetManager::Describe(engine::Class<BetManager>& c) {
    c.Field("betPrefab", &BetManager::betPrefab);
    c.Field("board", &BetManager::board);
}

// Clears the tokens and the bets together. Entry i of betTokenList is the coin of entry i in bets,
// and the methods of this class that change one list change the other to match.
void BetManager::Reset() {
    for (const auto& token : betTokenList) {
        if (token) token->object().Destroy();
    }
    betTokenList.clear();
    betTokenList.shrink_to_fit();
    bets.Reset();
}

void BetManager::SetBet(float x, float y, int bet, int odds) {
    // Has to be asked before bets.SetBet, after which the position is always found.
    const bool added = bets.Find({x, y}) < 0;
    const int index = bets.SetBet({x, y}, bet, odds);
    if (added) {
        Link<BetToken> token;
        if (betPrefab && board) {
            if (const auto coin = engine::ui_tools::AddChild(board.get(), betPrefab.get(), true)) {
                token = coin->Get<BetToken>();
                if (!token) UIDebug::Log("BetManager: the token has no BetToken");
                coin->set_localPosition({x, y, kTokenZ});
                coin->set_localScale(Vec3(kTokenScale));
            }
        }
        // Pushed even when no coin could be made. The empty link holds the place, so the indexes
        // of the two lists stay in step.
        betTokenList.push_back(token);
    }
    const auto& token = betTokenList[static_cast<std::size_t>(index)];
    if (!token) return;
    token->set_betValue(bet);
    if (const auto label = token->object().GetInTree<engine::UILabel>()) label->set_text(std::to_string(bet));
    token->set_betOdds(odds);
}

// Erases the same index from both lists. Later bets move down by one: after removing 1, the bet
// that was 3 is 2. An index outside the list changes nothing.
void BetManager::RemoveBet(int token) {
    if (!engine::HasIndex(betTokenList, token)) return;
    if (const auto coin = betTokenList[static_cast<std::size_t>(token)]) coin->object().Destroy();
    betTokenList.erase(betTokenList.begin() + token);
    bets.Remove(token);
}

// Settles the bets and sends the losing tokens flying. The sound plays once however many lost, and
// not at all when every bet covers the number or there are no bets.
void BetManager::TestBestsForWin(int number) {
    if (!bets.Settle(number)) return;
    for (std::size_t i = 0; i < betTokenList.size(); ++i) {
        if (bets.bets()[i].lost && betTokenList[i]) betTokenList[i]->Flip();
    }
    RouletteSeCall::Play(RouletteSeCall::ROU_COIN_LOST);
}

Vec2 BetManager::TokenPosition(int token) const {
    return engine::HasIndex(bets.bets(), token) ? bets.bets()[static_cast<std::size_t>(token)].at : Vec2{};
}

int BetManager::TokenValue(int token) const {
    return engine::HasIndex(bets.bets(), token) ? bets.bets()[static_cast<std::size_t>(token)].value : 0;
}

// Finds the token a touched object belongs to by climbing from it through its parents, so a press
// on a child of the coin counts as well. Objects are compared by address; -1 means none of them is
// a token.
int BetManager::IndexOf(const engine::Object& coin) const {
    for (std::size_t i = 0; i < betTokenList.size(); ++i) {
        if (!betTokenList[i]) continue;
        for (const engine::Object* o = &coin; o; o = o->parent().get()) {
            if (&betTokenList[i]->object() == o) return static_cast<int>(i);
        }
    }
    return -1;
}

bool BetManager::Flying(int token) const {
    return engine::HasIndex(bets.bets(), token) && bets.bets()[static_cast<std::size_t>(token)].lost;
}

// The gold coin.

void CoinSet::Describe(engine::Class<CoinSet>& c) {
    c.Field("placeBetButton", &CoinSet::placeBetButton);
    c.Field("_coinSprite", &CoinSet::_coinSprite);
    c.Field("_coinLabel", &CoinSet::_coinLabel);
    c.Operation("OnDrag", &CoinSet::OnDrag);
    c.Operation("OnPress", &CoinSet::OnPress);
}

// Remembers where the coin was laid out. The position is read at the first call only, since after
// a drag the coin is somewhere else and that place would be taken for home.
void CoinSet::KeepHome() {
    if (std::exchange(_homeKept, true) || !_coinSprite) return;
    _home = _coinSprite->localPosition();
}

void CoinSet::OnStart() {
    // A coin laid out with a part list names its picture and number there.
    if (const auto tag = object().GetInTree<PrefabChildTag>()) {
        if (!_coinSprite && engine::HasIndex(tag->spriteList, Sprite_Coin) && tag->spriteList[Sprite_Coin])
            _coinSprite = &tag->spriteList[Sprite_Coin]->object();
        if (!_coinLabel && engine::HasIndex(tag->textList, Text_Coin)) _coinLabel = tag->textList[Text_Coin];
    }
    KeepHome();
    if (const auto sprite = _coinSprite ? _coinSprite->GetInTree<engine::UISprite>() : nullptr)
        sprite->spriteName = "_coinGold";
}

void CoinSet::Reset() {
    // The table may reset the coin before its window has first been shown.
    KeepHome();
    // The coin goes home and, with its number at 0, can be dragged again.
    if (_coinSprite) _coinSprite->set_localPosition(_home);
    SetBetNum(0);
    if (const auto table = RouletteTable::Instance(); table && table->_betCoverage) table->_betCoverage->Reset();
    _isDragStart = false;
}

void CoinSet::SetBetNum(int coin) {
    // Set before the label is checked, so the lock on dragging works for a coin without a label.
    _isPut = coin >= 1;
    if (!_coinLabel) return;
    _coinLabel->object().set_active(_isPut);
    if (_isPut) _coinLabel->set_text(std::to_string(coin));
}

// Keeps one touch in two coordinate systems, the second derived from the first. The board's
// coverage is asked with the base position; the coin and the button are placed with the GUI one.
void CoinSet::ReadTouch() {
    touchPos_ToBase = TouchInputEventBase::ConvertRealToBasePos(engine::UICamera::lastTouchPosition);
    touchPos_ToGUI = TouchInputEventBase::ConvertAxisStageToGUI(touchPos_ToBase);
}

void CoinSet::UpdateBoard() {
    // Comes before the coin is moved below, and supplies the depth it keeps while dragged.
    KeepHome();
    const auto table = RouletteTable::Instance();
    if (table && table->_betCoverage) table->_betCoverage->UpdateCoverage(touchPos_ToBase.x, touchPos_ToBase.y, true);
    if (placeBetButton) placeBetButton->set_position(kFar);
    if (!_coinSprite) return;
    const auto parent = _coinSprite->parent();
    const Vec3 origin = parent ? parent->position() : Vec3{};
    // The touch is turned into the parent's space by subtraction: with the parent at x 500, a
    // touch at x 620 puts the coin at 120.
    _coinSprite->set_localPosition({touchPos_ToGUI.x - origin.x, touchPos_ToGUI.y - origin.y, _home.z});
}

void CoinSet::OnDrag(Vec2) {
    // A coin that carries a bet stays where it is. The drag distance passed in is ignored, as the
    // position comes from the last touch.
    if (_isPut) return;
    ReadTouch();
    UpdateBoard();
    _isDragStart = true;
}

bool CoinSet::CheckPlaceBetButtonDispLimit(float x, float y) {
    return x >= PLACE_BET_BUTTON_LEFT_LIMIT && x <= PLACE_BET_BUTTON_RIGHT_LIMIT &&
           y >= PLACE_BET_BUTTON_BOTTOM_LIMIT && y <= PLACE_BET_BUTTON_TOP_LIMIT;
}

// Each axis is corrected on its own, so a coordinate within its limits stays as it is.
void CoinSet::AdjustPlaceBetButtonPos(float& x, float& y) {
    if (x < PLACE_BET_BUTTON_LEFT_LIMIT) x = 575.0f;
    if (x > PLACE_BET_BUTTON_RIGHT_LIMIT) x = 885.0f;
    if (y < PLACE_BET_BUTTON_BOTTOM_LIMIT) y = -4000.0f;
    if (y > PLACE_BET_BUTTON_TOP_LIMIT) y = -3545.0f;
}

// Looks for a spot for the button beside the touch, trying y plus the offset, y minus it, then x
// minus and x plus. The first spot with both coordinates inside the limits is taken. If none fits,
// the touch point itself is corrected into place; x and y are copies, so the caller's values do
// not change.
Vec2 CoinSet::PlaceBetButtonPos(float x, float y) {
    const Vec2 tries[] = {{x, y + PLACE_BET_BUTTON_Y_OFFSET},
                          {x, y - PLACE_BET_BUTTON_Y_OFFSET},
                          {x - PLACE_BET_BUTTON_X_OFFSET, y},
                          {x + PLACE_BET_BUTTON_X_OFFSET, y}};
    for (const Vec2 place : tries) {
        if (CheckPlaceBetButtonDispLimit(place.x, place.y)) return place;
    }
    AdjustPlaceBetButtonPos(x, y);
    return {x, y};
}

void CoinSet::OnPress(bool pressed) {
    // Only the release that ends a drag matters. A tap without a drag, or a coin already carrying
    // a bet, is left alone.
    if (pressed || !_isDragStart || _isPut) return;
    ReadTouch();
    // Brings the coverage up to the release point before validPosition is read. It also parks the
    // button, so the button may be placed only afterwards.
    UpdateBoard();
    const auto table = RouletteTable::Instance();
    if (table && table->_betCoverage && table->_betCoverage->validPosition && placeBetButton) {
        const auto parent = placeBetButton->parent();
        const Vec3 origin = parent ? parent->position() : Vec3{};
        const Vec2 place = PlaceBetButtonPos(touchPos_ToGUI.x - origin.x, touchPos_ToGUI.y - origin.y);
        // The parent's depth is taken off again, which brings the button to depth 0 overall.
        placeBetButton->set_localPosition({place.x, place.y, -origin.z});
    } else {
        if (placeBetButton) placeBetButton->set_position(kFar);
        // Dropped outside the betting areas, the coin returns home and the highlight goes with it.
        Reset();
    }
}

// The wheel.

void RouletteWheel::Describe(engine::Class<RouletteWheel>& c) {
    c.Field("_wheel", &RouletteWheel::_wheel);
    c.Field("_ball", &RouletteWheel::_ball);
    c.Field("_wheelCamera", &RouletteWheel::_wheelCamera);
}

void RouletteWheel::OnCreate() {
    _instance = Link<RouletteWheel>(this, lifeline());
    SetCameraEnabled(false);
}

void RouletteWheel::Setup() {
    SetCameraEnabled(false);
    if (_wheelCamera) AppCameraManager::SetViewportForBlackBelt(*_wheelCamera);
}

void RouletteWheel::SetCameraEnabled(bool enable) {
    if (_wheelCamera) _wheelCamera->set_enabled(enable);
}

// Restarts only the camera's glide; lights and rotation are untouched.
void RouletteWheel::Reset() {
    if (const auto glide = _wheelCamera ? _wheelCamera->object().Get<WheelCamera>() : nullptr) glide->Reset();
}

void RouletteWheel::OnStart() {
    Reset();
    // The view opens with no number lit until the bets say otherwise.
    for (const int n : RouletteNumber) {
        SetNumberActive(n, false);
        SetKakebanActive(n, false);
    }
    _isStarted = true;
}

void RouletteWheel::OnDestroy() {
    // Cleared only if it still points to this wheel, so destroying an old one does not drop a
    // newer one that has taken its place.
    if (_instance.get() == this) _instance = nullptr;
}

// Turns a pocket's index, its place around the wheel, into the number printed there. An index
// outside the wheel gives 0, which is also a real number.
int RouletteWheel::GetRouletteNumber(int index) {
    return engine::HasIndex(RouletteNumber, index) ? RouletteNumber[static_cast<std::size_t>(index)] : 0;
}

// The middle of a pocket at the wheel's present rotation, hence the added half step. The result
// moves with RouletteRot, so a caller that follows a pocket has to ask again each frame.
Vec3 RouletteWheel::getNumberPos(int index) const {
    const float a = mg_calc::mgAngleLimit(static_cast<float>(index) * NUMBER_ROT + RouletteRot + NUMBER_ROT_HALF);
    return {NUM_IN_RADIUS * std::sin(a), NUM_IN_HEIGHT, NUM_IN_RADIUS * std::cos(a)};
}

// Measures the distance to every pocket as the wheel stands now and returns the index of the
// nearest, not its number. On a tie the lower index stays.
int RouletteWheel::searchBallNearIndex(Vec3 position) const {
    float best = 65535.0f;
    int index = 0;
    for (int i = 0; i < NUMBER_NUM; ++i) {
        const float d = glm::length(getNumberPos(i) - position);
        if (d < best) {
            best = d;
            index = i;
        }
    }
    UIDebug::Log("number = " + std::to_string(GetRouletteNumber(index)));
    return index;
}

void RouletteWheel::SetLight(const std::string& path, bool active) {
    // A light missing from the scene is logged and skipped; the rest still work.
    const auto light = object().Find(path);
    if (!light) return UIDebug::Log("RouletteWheel: no light " + path);
    light->set_active(active);
}

namespace {

// The group of a number's light on the wheel, by its colour, and of its light on the board.
const char* WheelLightGroup(int number) {
    return number == 0 ? "/roulette01:g/" : roulette_layout::IsRed(number) ? "/roulette01:red/" : "/roulette01:black/";
}
const char* BoardLightGroup(int number) { return number == 0 ? "/dai:light01/dai:k_" : "/dai:light03/dai:k_"; }

}  // namespace

void RouletteWheel::SetNumberActive(int number, bool active) {
    // Noted before the light is looked up, so IsLit answers for the number even if the scene has
    // no such light. For 0 the path ends in "/roulette01:g/", then ROULETTE_NUM, then "0__v0".
    if (engine::HasIndex(_lit, number)) _lit[static_cast<std::size_t>(number)] = active;
    SetLight(std::string(ROULETTE_PATH) + WheelLightGroup(number) + ROULETTE_NUM + std::to_string(number) + "__v0",
             active);
}

// Each number has two lights on the board, told apart by the suffix. For 12 this one ends in
// "k_12_1__v0", while the winning light of SetWinNumActive ends in "k_12__v0".
void RouletteWheel::SetKakebanActive(int number, bool active) {
    SetLight(std::string(KAKEBAN_PATH) + BoardLightGroup(number) + std::to_string(number) + "_1__v0", active);
}

void RouletteWheel::SetWinNumActive(int number, bool active) {
    SetLight(std::string(KAKEBAN_PATH) + BoardLightGroup(number) + std::to_string(number) + "__v0", active);
}

bool RouletteWheel::IsLit(int number) const {
    return engine::HasIndex(_lit, number) && _lit[static_cast<std::size_t>(number)];
}

// Opens or closes the wheel view. Opening restarts the camera's glide, lights the numbers that
// some bet covers, puts out the winning lights of the last spin, and then turns on the camera and
// starts the ball. Closing leaves the lights as they are.
void RouletteWheel::SetActive(bool active) {
    if (_wheel) _wheel->set_active(active);
    if (active) {
        Reset();
        const auto table = RouletteTable::Instance();
        const auto bets = table ? table->_betManager : nullptr;
        for (int i = 0; i < NUMBER_NUM; ++i) {
            const int n = GetRouletteNumber(i);
            const bool c = bets && bets->CheckBestsToken(n);
            SetNumberActive(n, c);
            SetKakebanActive(n, c);
            SetWinNumActive(n, false);
        }
    }
    SetCameraEnabled(active);
    if (_ball) _ball->set_Action(active);
}

void RouletteWheel::OnUpdate() {
    if (!_wheel || !_wheel->active()) return;
    // The angle is kept in radians, which getNumberPos uses directly, and turned into degrees only
    // for the picture. While the wheel is hidden it stands still.
    RouletteRot = mg_calc::mgAngleLimit(RouletteRot - kTurn);
    _wheel->set_localEuler({0.0f, RouletteRot * 57.29578f, 0.0f});
}

// The wheel camera.

void WheelCamera::Describe(engine::Class<WheelCamera>& c) { c.Field("lerp_time", &WheelCamera::lerp_time); }

void WheelCamera::OnStart() {
    startTransform = engine::scene::Find("CameraStart");
    endTransform = engine::scene::Find("CameraEnd");
    if (startTransform) {
        object().set_position(startTransform->position());
        object().set_rotation(startTransform->rotation());
    }
    startTime = engine::clock::Time();
    // The glide waits at the start position until _action is set.
    _action = false;
}

void WheelCamera::Reset() { startTime = engine::clock::Time(); }

void WheelCamera::OnUpdate() {
    // If either marker object is missing from the scene, the camera stays where it is.
    if (!_action || !startTransform || !endTransform) return;
    const float t = std::clamp((engine::clock::Time() - startTime) / lerp_time, 0.0f, 1.0f);
    // Eases in and out with half a cosine wave: a quarter of the time covers about 0.15 of the
    // way, half the time covers 0.5.
    const float a = (1.0f - std::cos(glm::pi<float>() * t)) / 2.0f;
    object().set_position(glm::mix(startTransform->position(), endTransform->position(), a));
    object().set_rotation(glm::slerp(startTransform->rotation(), endTransform->rotation(), a));
}

// The ball.

void RouletteBall::set_Action(bool action) {
    // Turning it off only stops the updates; turning it on starts a new spin from INIT.
    _action = action;
    if (action) Reset();
}

void RouletteBall::Reset() {
    object().set_active(true);
    ball_step = ROULETTE_BALL::INIT;
}

// pos is kept in the same units as getNumberPos and scaled only here, so a change to pos shows
// once this has been called.
void RouletteBall::Follow() { object().set_localPosition(pos * BALL_POSITION_SCALE); }

// Places the ball for one frame of its way inwards. It starts from the rim at the current angle,
// takes its height from d, the distance to the centre before the move, and is shifted towards the
// centre by ball[3]. The height reaches 0 when d equals IN_RADIUS.
void RouletteBall::Spiral(float d) {
    constexpr Vec3 c{0.0f, OUT_HEIGHT, 0.0f};
    // A ball exactly at the centre has no direction, and normalizing a zero vector would give NaN.
    const Vec3 towards = glm::length(c - pos) > 0.0f ? glm::normalize(c - pos) : Vec3{};
    dir = towards * ball[3];
    pos = Vec3(-OUT_RADIUS * std::sin(ball[1]), (d - IN_RADIUS) * OUT_HEIGHT / 1.85f, OUT_RADIUS * std::cos(ball[1])) +
          dir;
    Follow();
}

void RouletteBall::OnUpdate() {
    if (!_action) return;
    constexpr Vec3 c{0.0f, OUT_HEIGHT, 0.0f};
    constexpr float kSlowdown = 0.000040906154f;
    const float now = engine::clock::RealTime();
    const auto wheel = RouletteWheel::Instance();
    switch (ball_step) {
        case ROULETTE_BALL::INIT:
            object().set_localPosition({});
            pos = dir = {};
            // In order: the total angle rolled, the present angle, the angle moved per frame, and
            // the shift towards the centre.
            ball = {0.0f, 0.0f, SHEATA, 0.0f};
            _number = 0;
            time = now;
            rand_time = casino::Random().Float(0.0f, 1.0f);
            updown = 0;
            RouletteSeCall::Play(RouletteSeCall::ROU_ROLL);
            ball_step = ROULETTE_BALL::ROT;
            break;
        case ROULETTE_BALL::ROT:
            ball[1] = mg_calc::mgAngleLimit(ball[1] - ball[2]);
            ball[0] += ball[2];
            pos = {-OUT_RADIUS * std::sin(ball[1]), OUT_HEIGHT, OUT_RADIUS * std::cos(ball[1])};
            Follow();
            // The roll along the rim lasts 2.5 seconds plus the random part; a draw of 0.4 ends it
            // after 2.9.
            if (now > time + 2.5f + rand_time) {
                ball_step = ROULETTE_BALL::STOP;
                gravity = 0.0f;
            }
            break;
        case ROULETTE_BALL::STOP: {
            const float d = glm::length(pos - c);
            ball[1] = mg_calc::mgAngleLimit(ball[1] - ball[2]);
            ball[2] -= kSlowdown;
            // The pull grows by 0.01 a frame up to 0.04 and adds up in ball[3], which runs 0.01,
            // 0.03, 0.06, 0.10 and then gains 0.04 a frame.
            gravity = std::min(gravity + 0.01f, 0.04f);
            ball[3] += gravity;
            Spiral(d);
            if (glm::length(pos - c) < IN_RADIUS) {
                ball_step = ROULETTE_BALL::BOUND;
                // The sideways step of a bounce goes either way: a draw of 80 gives 0.03, a draw
                // of 20 gives -0.03.
                bound = static_cast<float>(casino::Random().Int(0, 100) - 50) / 1000.0f;
                gravity = static_cast<float>(casino::Random().Int(0, 100)) / 500.0f + 0.1f;
                // The bounces still to come, at least 2; a draw of 1 makes 3.
                morebound = casino::Random().Int(0, 3) + 2;
            }
            break;
        }
        case ROULETTE_BALL::BOUND: {
            const float d = glm::length(pos - c);
            ball[1] = mg_calc::mgAngleLimit(ball[1] - bound);
            ball[2] -= kSlowdown;
            // With updown at 1 the ball falls inwards, ever faster up to 0.2 a frame. At 0 it is
            // thrown outwards: ball[3] shrinks by a gravity that itself fades by 0.02 a frame, and
            // when either runs out the fall begins. A throw of 0.2 lasts about nine frames and
            // takes back about 0.9.
            if (updown == 1) {
                gravity = std::min(gravity + 0.02f, 0.2f);
                ball[3] += gravity;
            } else {
                gravity -= 0.02f;
                if (gravity <= 0.0f || ball[3] <= 0.0f) {
                    updown = 1;
                    gravity = 0.0f;
                } else {
                    ball[3] -= gravity;
                }
            }
            Spiral(d);
            const float d2 = glm::length(pos - c);
            if (morebound >= 1) {
                if (d2 < IN_RADIUS) {
                    bound = static_cast<float>(casino::Random().Int(0, 100) - 50) / 1000.0f;
                    // Weaker than the first throw, which divides by 500: a draw of 50 gives 0.15
                    // here and 0.2 there.
                    gravity = static_cast<float>(casino::Random().Int(0, 100)) / 1000.0f + 0.1f;
                    updown = 0;
                    --morebound;
                    RouletteSeCall::Play(RouletteSeCall::ROU_BALL_BOUND);
                }
            } else if (d2 <= 2.5f) {
                ball_step = ROULETTE_BALL::IN;
            }
            break;
        }
        case ROULETTE_BALL::IN:
            // The result of the spin is fixed here, as the pocket nearest to the ball at this
            // moment. _number holds the pocket's index; the number itself is looked up at the end.
            _number = wheel ? wheel->searchBallNearIndex(pos) : 0;
            ball_step = ROULETTE_BALL::MOVE;
            RouletteSeCall::Play(RouletteSeCall::ROU_BALL_IN);
            RouletteSeCall::FadeOut(RouletteSeCall::ROU_ROLL, 0.6f);
            break;
        case ROULETTE_BALL::MOVE: {
            // Asked again each frame, because the pocket goes on turning with the wheel.
            const Vec3 target = wheel ? wheel->getNumberPos(_number) : pos;
            const Vec3 to = target - pos;
            // Within one step of 0.18 the ball snaps to the pocket. This avoids overshooting it
            // and normalizing a zero distance. With no wheel the target is the ball itself, so it
            // arrives at once.
            if (glm::length(to) <= 0.18f) {
                pos = target;
                Follow();
                ball_step = ROULETTE_BALL::ROT_END;
                // From here time marks when the ball came to rest, no longer when the roll began.
                time = now;
            } else {
                pos += glm::normalize(to) * 0.18f;
                Follow();
            }
            break;
        }
        case ROULETTE_BALL::ROT_END: {
            // The resting ball rides along in its pocket.
            if (wheel) pos = wheel->getNumberPos(_number);
            Follow();
            const float since = now - time;
            // A tap counts only after half a second; without one the view ends by itself after 4
            // seconds.
            if (since > 0.5f && (engine::input::WasMouseButtonPressed(0) || since > 4.0f)) {
                object().set_active(false);
                ball_step = ROULETTE_BALL::END;
                if (const auto table = RouletteTable::Instance()) {
                    table->FinishWheel();
                    table->SetState(RouletteTable::State::SHOWINGNUMBER);
                    table->set_winning_number(RouletteWheel::GetRouletteNumber(_number));
                }
            }
            break;
        }
        // The ball stays here, hidden, until Reset sends it back to INIT.
        case ROULETTE_BALL::END: break;
    }
}

}  // namespace kx
