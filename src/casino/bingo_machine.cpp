/*
 * Runs the bingo table as a state machine stepped once per frame: bets are taken, up to ten balls
 * are fetched, shown and dropped into two tubes, and the round is settled as won or lost.
 * InitBalls fixes the drawn numbers at the start, slot by slot, and _lottery_cnt is the slot now
 * in play, shared by the states, HoldBall and DropBall. The coins stay whole until the round is
 * settled, while the messages show them less the bet. OnUpdate lets Step decide first, then moves
 * drum balls and lights, and writes the ball transforms last.
 */
#include "casino/bingo_machine.hpp"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include "app/app_camera_manager.hpp"
#include "casino/bingo_parts.hpp"
#include "casino/casino.hpp"
#include "casino/casino_common.hpp"
#include "casino/casino_random.hpp"
#include "casino/casino_ux.hpp"
#include "engine/core/clock.hpp"
#include "engine/host/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_atlas.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tools.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "port/debug.hpp"
#include "port/mg_calc.hpp"
#include "port/utility.hpp"
#include "save/savedata.hpp"
#include "text/lang/lang_func.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ux_resource.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using Anim = BingoGelbo::Anim;
using Style = MessageWindow::Style;

constexpr int kDrawSlots = bingo_rules::kDraws, kNumbers = 24;
constexpr float kBallUnit = 14.0f;  // a ball's local position is its drum position times this
constexpr float kBallScale = 0.8f;
constexpr float kDrumRadius = 7.5f, kDrumTop = 23.0f;
constexpr float kRenewLow = 19.0f, kRenewHigh = 21.0f;     // a drum ball sinking through here is a new ball
constexpr float kTurn = 2.0f * glm::pi<float>() / 180.0f;  // 2 degrees a frame
// Ball heights and steps are in drum units; kFall is taken off once per update, not per second.
constexpr float kFall = 0.6f, kTubeTop = 38.5f, kTubeStep = 3.2f;
// Tube places are in the machine's local units, so DropBall divides them by kBallUnit before
// storing them, and it replaces the 0 height by the ball's own.
constexpr Vec3 kLeftTube{-201.3972f, 0.0f, -264.1021f}, kRightTube{130.2175f, 0.0f, 65.126f};
constexpr float kPauseAfterStart = 1.0f, kDunkLeft = 0.77f, kDunkRight = 1.0f, kLostMessage = 2.0f;
constexpr float kHatStep = 1.0f / 9.0f;
constexpr float kHatScale = 4500.0f, kHatRadius = 60.0f;
constexpr Color HAT_LIGHT_COLOR[3] = {
    {1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.78431374f, 1.0f}};
constexpr float kSpotRadius = 500.0f, kSpotDepth = -800.0f, kSpotSpeed = 0.2f;
constexpr float kRays1 = 9.0f, kRays2 = 11.0f;  // degrees a second
constexpr int kCoinsFull = 63933;
constexpr int kOrthoSize = 400;

float Limit(float a) { return mg_calc::mgAngleLimit(a); }

}  // namespace

void BingoMachine::Describe(engine::Class<BingoMachine>& c) {
    c.Operation("OnClickPhysicalBackButton", &BingoMachine::OnClickPhysicalBackButton);
    c.Field("ballPrefabs", &BingoMachine::ballPrefabs);
    c.Field("hat_light_prefab", &BingoMachine::hat_light_prefab);
    c.Field("hat_lights", &BingoMachine::hat_lights);
    c.Field("_orthoCamera", &BingoMachine::_orthoCamera);
    c.Field("_persCamera", &BingoMachine::_persCamera);
    c.Field("_messageWindowCamera", &BingoMachine::_messageWindowCamera);
    c.Field("_closeBtn", &BingoMachine::_closeBtn);
    c.Field("_bingoUI", &BingoMachine::_bingoUI);
    c.Field("_message", &BingoMachine::_message);
    c.Field("_gelbo", &BingoMachine::_gelbo);
    c.Operation("PlusBetButton", &BingoMachine::PlusBetButton);
    c.Operation("MinusBetButton", &BingoMachine::MinusBetButton);
    c.Operation("StartButton", &BingoMachine::StartButton);
    c.Operation("CloseBingo", &BingoMachine::CloseBingo);
}

// Pays for the draw in _lottery_cnt, so it must be called after the tile is flipped and before
// that counter moves on; while the counter is -1 the result is 0.
long long BingoMachine::GetPayoutCoin(int bet) const {
    return _bingoUI ? bingo_rules::Payout(bet, _bingoUI->GetBingoNum(), _lottery_cnt) : 0;
}

int BingoMachine::bet_max() const {
    const int most = bingo_rules::BetMax(_bingo_type);
    if (most == 0) Debug::AssertMsg(false, "invalid bingo_type: ", _bingo_type);
    return most;
}

int BingoMachine::Coins() const { return CasinoCommon::Coin(); }

// Refreshes the buttons only when the bet changes; code that writes _bet directly, as BEGIN does
// in Step, has to refresh them itself.
void BingoMachine::set_bet(int value) {
    if (value == _bet) return;
    _bet = value;
    if (_bingoUI) _bingoUI->SetButtonsEnabledFromBetValue(_bet);
}

// States change through here so that the time Waited measures from is stamped with them. Setting
// the same state again would restart that wait.
void BingoMachine::SetState(State next) {
    state = next;
    _startNowStateTime = engine::clock::RealTime();
}

bool BingoMachine::Waited(float seconds) const { return engine::clock::RealTime() - _startNowStateTime >= seconds; }

// Without a _gelbo the motion counts as ended, so the round runs on instead of stalling.
bool BingoMachine::MotionEnded() const { return !_gelbo || !_gelbo->IsPlaying(); }

// Called every frame while balls fall or results show, so the test against Wait keeps the same
// animation from being set over and over.
void BingoMachine::WaitOnceEnded() {
    if (_gelbo && MotionEnded() && _gelbo->anim() != Anim::Wait) _gelbo->SetAnim(Anim::Wait);
}

void BingoMachine::OnCreate() {
    _instance = Link<BingoMachine>(this, lifeline());
    _bingo_type = casino::cinfo().m_bingo_type;
    CasinoCommon::set_Coin(CasinoCommon::GetInitCoinNum());
    if (_orthoCamera) {
        AppCameraManager::SetViewportUIForBlackBelt(*_orthoCamera);
        _orthoCamera->orthographicSize = static_cast<float>(kOrthoSize);
    }
    // The machine is laid out beside the card and under the message bar: on a screen taller than the interface it
    // is drawn in the interface's band (on other screens the two are one), or its crane would rise behind the bar.
    if (_persCamera) Utility::PlaceOnViewportUIForBlackBelt(*_persCamera);
    if (_messageWindowCamera) AppCameraManager::SetViewportUIForBlackBelt(*_messageWindowCamera);
}

void BingoMachine::OnDestroy() {
    CasinoSeCall::Clear();
    // Cleared only while it still points here, so that a machine created later keeps its own link.
    if (_instance.get() == this) _instance = nullptr;
}

void BingoMachine::OnStart() {
    const auto find = [](std::string_view name) { return engine::scene::Find(name); };
    ball_null = find("ball_nullb");
    hat_null = find("null117");
    lights = {find("kanban:aka__n1"), find("kanban:ao__n1"), find("kanban:murasaki__n1")};
    boardStart = find("0start");
    boardReach1 = find("1reach");
    boardReach2 = find("2reach");
    boardReach3 = find("3reach");
    boardBingo = find("4BINGO");
    lightrays1 = find("body_in:ef01");
    lightrays2 = find("body_in:ef02");
    ballsTaken = {};
    for (CBallDrawInfo& ball : _ballDrawInfo) ball.game_object = nullptr;
    for (std::size_t i = 0; i < hat_billboards.size(); ++i) {
        if (!hat_light_prefab || !hat_null) break;
        const auto light = engine::ui_tools::AddChild(hat_null.get(), hat_light_prefab.get(), true);
        if (!light) continue;
        if (i < hat_lights.size() && hat_lights[i]) light->set_position(hat_lights[i]->position());
        light->SetLayerOfTree(object().layer);
        light->set_localScale(Vec3(kHatScale));
        // The lights stand 40 degrees apart on a circle around hat_null: light 3 is at 120
        // degrees, x about 52 and z -30.
        const float a = static_cast<float>(i) * 2.0f * glm::pi<float>() / 9.0f;
        light->set_localPosition({kHatRadius * std::sin(a), 0.0f, kHatRadius * std::cos(a)});
        hat_billboards[i] = light;
    }
    Localise();
    if (_bingoUI) _bingoUI->SetButtonsEnabledFromBetValue(0);
}

// Puts the language's sprites on the start and reach boards and, for some languages, its textures
// on the machine. A language not listed keeps what the scene holds.
void BingoMachine::Localise() {
    struct Look {
        const char *start, *reach[3];
        std::string_view textures[2];
    };
    const auto look = [&]() -> std::optional<Look> {
        switch (lang_func::GetLanguageCode()) {
            case LANG_USA:
            case LANG_KOR:
                return Look{"bng_start_usa",
                            {"bng_1reach_usa", "bng_2reach_usa", "bng_3reach_usa"},
                            {TEXTURE_PATH_USA_BINGO03, TEXTURE_PATH_USA_BINGO12}};
            case LANG_FRA:
                return Look{"bng_start_fre",
                            {"bng_1reach_fre", "bng_2reach_fre", "bng_3reach_fre"},
                            {TEXTURE_PATH_FRE_BINGO03, TEXTURE_PATH_FRE_BINGO12}};
            case LANG_NIPPON: return Look{"bng_start_jpn", {"bng_1reach_jpn", "bng_2reach_jpn", "bng_3reach_jpn"}, {}};
            case LANG_KAN: return Look{"bng_start_kan", {"bng_1reach_usa", "bng_2reach_usa", "bng_3reach_usa"}, {}};
            case LANG_HAN: return Look{"bng_start_han", {"bng_1reach_usa", "bng_2reach_usa", "bng_3reach_usa"}, {}};
            default: return std::nullopt;
        }
    }();
    if (!look) return;
    const auto name = [](const Link<engine::Object>& board, const char* sprite) {
        if (const auto s = board ? board->GetInTree<engine::UISprite>(engine::Search::InactiveToo) : nullptr)
            s->spriteName = sprite;
    };
    name(boardStart, look->start);
    name(boardReach1, look->reach[0]);
    name(boardReach2, look->reach[1]);
    name(boardReach3, look->reach[2]);
    const auto machine = engine::scene::Find("bingo");
    const auto renderer = machine ? machine->GetInTree<engine::Renderer>(engine::Search::InactiveToo) : nullptr;
    UxResource* resources = UxResource::Instance.get();
    if (!renderer || !resources || look->textures[0].empty()) return;
    const auto& materials = renderer->materials();
    // Only material slots 0 and 2 are replaced, and each only when the slot and its atlas exist,
    // so one missing atlas does not stop the other.
    const std::pair<std::size_t, std::string_view> swaps[] = {{0, look->textures[0]}, {2, look->textures[1]}};
    for (const auto& [index, path] : swaps) {
        const auto stored = resources->GetPrefabResource(path);
        const auto atlas = stored ? stored->Get<engine::UIAtlas>() : nullptr;
        if (index < materials.size() && materials[index] && atlas) materials[index]->set_mainTexture(atlas->texture);
    }
}

// Runs once, from PREPARE, when the casino's own setup has ended. CloseBingo undoes two of its
// changes: the pushed interface and the message window's layer.
void BingoMachine::Setup() {
    BingoSeCall::Init();
    CasinoCommon::InitMe();
    // The message window goes to the layer of the machine's own window camera; a scene without that camera leaves it
    // where the interface's camera draws it, so that the full-coins question can still be seen and answered.
    const auto root = engine::scene::Find("MessageWindowRoot");
    if (root && _messageWindowCamera) {
        // The old layer is read before the tree is moved to layer 0, and the flag tells CloseBingo
        // that there is a layer to put back.
        _messageWindowInitialLayer = root->layer;
        _messageWindowMoved = true;
        root->SetLayerOfTree(0);
    }
    engine::UICamera::PushInterface(this);
    if (_message) _message->SetBetAndStartMessage(Coins(), _bet);
}

void BingoMachine::SetupSound() {
    BingoSeCall::Init();
    CasinoCommon::InitMe();
}

void BingoMachine::ShowCloseButton(bool shown) {
    if (_closeBtn) _closeBtn->set_active(shown);
}

bool BingoMachine::CloseShown() const { return _closeBtn && _closeBtn->active(); }

// Works only while the close button shows: BEGIN shows it and StartButton hides it, so the back
// button cannot leave in the middle of a round.
void BingoMachine::OnClickPhysicalBackButton() {
    if (CloseShown()) CloseBingo();
}

bool BingoMachine::CanOpenQuitDialog() { return !CloseShown(); }

void BingoMachine::PlusBetButton() {
    if (state != State::TAKINGBETS) return;
    // The coins must cover the raised bet: with 12 coins a bet of 10 stays, since 15 is needed.
    if (Coins() < _bet + BET_SIZE || _bet >= bet_max()) return;
    set_bet(_bet + BET_SIZE);
    if (_message) _message->SetBetAndStartMessage(Coins() - _bet, _bet);
    if (_bingoUI) _bingoUI->SetButtonsEnabledFromBetValue(_bet);
}

void BingoMachine::MinusBetButton() {
    if (state != State::TAKINGBETS || _bet < BET_SIZE) return;
    set_bet(_bet - BET_SIZE);
    if (_message) _message->SetBetAndStartMessage(Coins() - _bet, _bet);
    if (_bingoUI) _bingoUI->SetButtonsEnabledFromBetValue(_bet);
}

// Locks the bet and starts the round. No coins are taken here; the message already shows them less
// the bet, but the purse changes only when the round is won or lost.
void BingoMachine::StartButton() {
    if (state != State::TAKINGBETS || _bet <= 0) return;
    if (_message) _message->SetBetMessage(Coins() - _bet, _bet);
    if (_bingoUI) _bingoUI->SetButtonsColliderEnabled(false);
    ShowCloseButton(false);
    SetState(State::STARTPLAYING);
}

void BingoMachine::CloseBingo() {
    // Only the first call acts, so the interface is popped once and the close requested once, even
    // if touches keep coming while the state stays the same.
    if (std::exchange(_closed, true)) return;
    if (_bingoUI) _bingoUI->SetButtonsColliderEnabled(false);
    engine::UICamera::PopInterface(this);
    const auto root = engine::scene::Find("MessageWindowRoot");
    if (root && std::exchange(_messageWindowMoved, false)) root->SetLayerOfTree(_messageWindowInitialLayer);
    casino::RequestClose();
}

// Balls.

void BingoMachine::CreateBall(int slot) {
    CBallDrawInfo& ball = _ballDrawInfo[static_cast<std::size_t>(slot)];
    if (ball.game_object) {
        // The slot gives its old number back before drawing, so the new ball may carry the same
        // number again.
        if (ball.number >= 1 && ball.number <= kNumbers) ballsTaken[static_cast<std::size_t>(ball.number - 1)] = false;
        ball.game_object->Destroy();
        ball.game_object = nullptr;
    }
    int number = 0;
    // Draws again until an untaken number comes up, so at least one of the 24 must be free or this
    // never ends.
    do {
        number = casino::Random().Int(1, kNumbers + 1);
    } while (ballsTaken[static_cast<std::size_t>(number - 1)]);
    ball.number = number;
    const auto& prefab = engine::HasIndex(ballPrefabs, number - 1) ? ballPrefabs[static_cast<std::size_t>(number - 1)]
                                                                   : Link<engine::Object>();
    const engine::Quat turn = casino::Random().Rotation();
    ball.game_object = prefab ? engine::ui_tools::AddChild(&object(), prefab.get(), true) : nullptr;
    if (ball.game_object) {
        ball.game_object->set_localRotation(turn);
        ball.game_object->set_localScale(Vec3(kBallScale));
        ball.game_object->SetLayerOfTree(engine::LayerByName("GUI 3D"));
    }
    // Place and angle are not reset, so a drum ball is replaced where it floats.
    ball.dist = 0.0f;
    const float rx = casino::Random().Float(0.0f, 2.0f * glm::pi<float>());
    const float ry = casino::Random().Float(0.0f, 2.0f * glm::pi<float>());
    ball.rot = {rx, ry, 0.0f};
    ball.speed = 0.0f;
    ballsTaken[static_cast<std::size_t>(number - 1)] = true;
}

// Settles the round in advance: slots 0 to 9 receive the balls that will be drawn, in order, and
// the rest fill the drum. Because ballsTaken covers both, a renewed drum ball can never show a
// number still to be drawn.
void BingoMachine::InitBalls() {
    ballsTaken = {};
    for (CBallDrawInfo& ball : _ballDrawInfo) {
        if (ball.game_object) ball.game_object->Destroy();
        // Emptied so that CreateBall finds no object and frees no number; the taken marks were
        // already cleared.
        ball = CBallDrawInfo();
    }
    for (int slot = 0; slot < kDrawSlots; ++slot) CreateBall(slot);
    for (int slot = kDrawSlots; slot < MAX_BALL_NUM; ++slot) {
        CreateBall(slot);
        CBallDrawInfo& ball = _ballDrawInfo[static_cast<std::size_t>(slot)];
        ball.angle = Limit(static_cast<float>(slot - kDrawSlots) * glm::pi<float>() / 3.0f);
        ball.dist = kDrumRadius;
        ball.pos = {kDrumRadius * std::sin(ball.angle), kDrumTop, kDrumRadius * std::cos(ball.angle)};
        // Added after the place is set: from here on the angle only sets the phase of the rise and
        // fall, and x and z stay as they are.
        ball.angle += casino::Random().Float(0.0f, 2.0f * glm::pi<float>());
    }
}

void BingoMachine::UpdateDrumBalls() {
    const bool idle = state == State::PREPARE || state == State::BEGIN || state == State::NOT_HAVE_ENOUGH_COIN ||
                      state == State::TAKINGBETS;
    for (int slot = kDrawSlots; slot < MAX_BALL_NUM; ++slot) {
        CBallDrawInfo& ball = _ballDrawInfo[static_cast<std::size_t>(slot)];
        // Between rounds a ball sinks 3 percent of its height per update and stops at 21 or below:
        // 23, 22.31, 21.64, 20.99.
        if (!idle || ball.pos.y > kRenewHigh) {
            ball.rot.x = Limit(ball.rot.x + kTurn);
            ball.rot.y = Limit(ball.rot.y + kTurn);
            ball.angle = Limit(ball.angle + 0.01f * static_cast<float>(slot));
            // In a round the target swings between -10 and 70, with the slot number shifting phase
            // and speed so that the balls do not move together.
            const float target = idle ? 0.0f : 40.0f * std::sin(ball.angle + static_cast<float>(slot)) + 30.0f;
            ball.pos.y += (target - ball.pos.y) * 0.03f;
        }
    }
    for (int slot = kDrawSlots; slot < MAX_BALL_NUM; ++slot) {
        CBallDrawInfo& ball = _ballDrawInfo[static_cast<std::size_t>(slot)];
        // A slot without an object is left out: CreateBall would not free its old number, and each
        // renewal would use up one more.
        if (!ball.game_object || ball.pos.y <= kRenewLow || ball.pos.y >= kRenewHigh) continue;
        CreateBall(slot);
        ball.col_index = ball.number % 5;
    }
}

// Pins the drawn ball to ball_null. The world position is read back as a local one and stored in
// drum units, or UpdateBallTransforms would put the ball back at its old place in the same frame.
void BingoMachine::HoldBall() {
    if (!engine::HasIndex(_ballDrawInfo, _lottery_cnt) || !ball_null) return;
    CBallDrawInfo& ball = _ballDrawInfo[static_cast<std::size_t>(_lottery_cnt)];
    if (!ball.game_object) return;
    ball.game_object->set_position(ball_null->position());
    ball.game_object->set_rotation(ball_null->rotation());
    ball.pos = ball.game_object->localPosition() / kBallUnit;
    ball.rot = Vec3(0.0f);
}

void BingoMachine::UpdateBallTransforms() {
    for (CBallDrawInfo& ball : _ballDrawInfo) {
        if (!ball.game_object) continue;
        ball.game_object->set_localPosition(ball.pos * kBallUnit);
        // rot is in radians and the engine call takes degrees; every ball also gets a half turn
        // about z.
        ball.game_object->set_localEuler(ball.rot * (180.0f / glm::pi<float>()) + Vec3(0.0f, 0.0f, 180.0f));
    }
}

void BingoMachine::DropBall(bool left) {
    if (!engine::HasIndex(_ballDrawInfo, _lottery_cnt)) return;
    CBallDrawInfo& ball = _ballDrawInfo[static_cast<std::size_t>(_lottery_cnt)];
    if (ball.game_object) {
        Vec3 at = left ? kLeftTube : kRightTube;
        // Only x and z jump to the tube; the height of release is kept so that FALLBALL can lower
        // the ball from there.
        at.y = ball.game_object->localPosition().y;
        ball.game_object->set_localPosition(at);
        ball.pos = at / kBallUnit;
    }
    ball.rot = Vec3(0.0f);
    BingoSeCall::Play(BingoSeCall::BINGO_BALL_IN);
}

// Effects.

void BingoMachine::UpdateEffects() {
    const float now = engine::clock::RealTime();
    for (std::size_t i = 0; i < lights.size(); ++i) {
        if (!lights[i]) continue;
        // Three lights 120 degrees apart circle at 0.2 radians a second, about 31 seconds a turn.
        // The angle comes from the clock, so the frame rate does not matter.
        const float a = static_cast<float>(i) * 2.0f * glm::pi<float>() / 3.0f + kSpotSpeed * now;
        lights[i]->set_localPosition({kSpotRadius * std::cos(a), kSpotRadius * std::sin(a), kSpotDepth});
    }
    const float dt = engine::clock::DeltaTime();
    if (lightrays1)
        lightrays1->set_localRotation(lightrays1->localRotation() * engine::FromEuler({0.0f, kRays1 * dt, 0.0f}));
    if (lightrays2)
        lightrays2->set_localRotation(lightrays2->localRotation() * engine::FromEuler({0.0f, -kRays2 * dt, 0.0f}));
}

void BingoMachine::UpdateHat() {
    if (_persCamera) {
        const engine::Object& eye = _persCamera->object();
        for (const auto& light : hat_billboards) {
            // Aims along the camera's view direction instead of at the camera, so all the lights
            // face the same way. Done every frame, ahead of the timing test below.
            if (light) light->LookAt(light->position() - eye.forward(), eye.up());
        }
    }
    const float now = engine::clock::RealTime();
    if (now < _updateHatTiming) return;
    for (std::size_t i = 0; i < hat_billboards.size(); ++i) {
        const auto& light = hat_billboards[i];
        if (!light) continue;
        // Lights 0, 3 and 6 form one group, 1, 4 and 7 the next; one group is lit at a time, in
        // the colour of its index.
        const bool lit = static_cast<int>(i % 3) == _hatLightOnIndex;
        light->set_active(lit);
        if (!lit) continue;
        for (const auto& renderer : light->GetAllInTree<engine::Renderer>(engine::Search::InactiveToo)) {
            for (const auto& material : renderer->materials()) {
                if (material) material->SetColor("_TintColor", HAT_LIGHT_COLOR[i % 3]);
            }
        }
    }
    // Counted from now, so a long frame is followed by one step and not by several catching up.
    _updateHatTiming = now + kHatStep;
    _hatLightOnIndex = (_hatLightOnIndex + 2) % 3;  // 0, 2, 1, 0 ...
}

// Rewinds the board's tweens and plays them forward. The colour argument matters for boardBingo
// only; other boards ignore it.
void BingoMachine::PlayBoard(const Link<engine::Object>& board, bool colour) {
    if (!board) return;
    for (const auto& tween : board->GetAllInTree<engine::UITweener>(engine::Search::InactiveToo)) {
        // The bingo board plays its slide and its colour apart; the other boards play all their tweens together.
        const bool isColour = dynamic_cast<engine::TweenColor*>(tween.get()) != nullptr;
        if (board == boardBingo && isColour != colour) continue;
        tween->Reset();
        tween->Play(true);
    }
}

void BingoMachine::ResetCard() {
    if (!_bingoUI) return;
    _bingoUI->EnableButtons();
    _bingoUI->ClearHistoryTiles();
    _bingoUI->ClearBingoTiles();
}

// The round.

void BingoMachine::OnUpdate() {
    CasinoCommon::Update();
    Step();
    UpdateEffects();
    UpdateDrumBalls();
    UpdateHat();
    // Tested after Step, so the ball is held in the frame the rise begins and let go in the frame
    // DropBall moves it to the tube.
    if (state == State::GOINGUP || state == State::WAITATTOP || state == State::DUNKLEFT || state == State::DUNKRIGHT)
        HoldBall();
    UpdateBallTransforms();
}

// Handles one state per update: a change made here takes effect on the next one, and a case whose
// wait is not over simply breaks and is tried again.
void BingoMachine::Step() {
    switch (state) {
        case State::PREPARE: {
            const auto root = CasinoUx::Instance();
            if (!root || !root->IsSetupEnd()) break;
            Setup();
            SetState(State::BEGIN);
            break;
        }
        case State::BEGIN:
            if (_gelbo) _gelbo->SetAnim(Anim::WaitLoop);
            ShowCloseButton(true);
            if (Coins() >= PLAYABLE_COIN_MIN) {
                // A bet left from before that the coins no longer cover comes down to them, 5 or no.
                if (Coins() < _bet) _bet = Coins();
                if (_message) _message->SetBetAndStartMessage(Coins() - _bet, _bet);
                if (_bingoUI) {
                    _bingoUI->SetButtonsColliderEnabled(true);
                    _bingoUI->SetButtonsEnabledFromBetValue(_bet);
                }
                SetState(State::TAKINGBETS);
            } else {
                if (_message) _message->SetNotHaveEnoughCoinMessage();
                // Buttons that take no touch look it, rather than white from the last round's card.
                if (_bingoUI) {
                    _bingoUI->SetButtonsColliderEnabled(false);
                    _bingoUI->DisableButtons();
                }
                SetState(State::NOT_HAVE_ENOUGH_COIN);
            }
            break;
        case State::NOT_HAVE_ENOUGH_COIN:
            // The finger that ended the lost message may still be down: only a touch on the notice leaves.
            if (CasinoCommon::TouchBegan()) CloseBingo();
            break;
        case State::TAKINGBETS: break;
        case State::STARTPLAYING:
            // One before the first slot, because STARTFETCH adds 1 before it uses the counter.
            _lottery_cnt = -1;
            current_reach = 0;
            bingo_flg = false;
            InitBalls();
            if (_bingoUI) {
                _bingoUI->InitBingoTiles();
                _bingoUI->DisableButtons();
            }
            PlayBoard(boardStart, false);
            BingoSeCall::Play(BingoSeCall::BINGO_START);
            SetState(State::STARTPAUSE);
            break;
        case State::STARTPAUSE:
            if (!Waited(kPauseAfterStart)) break;
            if (_gelbo) _gelbo->SetAnim(Anim::Wait);
            SetState(State::STARTFETCH);
            break;
        case State::STARTFETCH:
            if (!MotionEnded()) break;
            ++_lottery_cnt;
            // After the tenth ball the counter reaches 10, outside the draw slots, and the tubes
            // are emptied.
            if (_lottery_cnt > kDrawSlots - 1 || bingo_flg) {
                if (_gelbo) _gelbo->SetAnim(Anim::Wait);
                SetState(State::FALLBALL2);
            } else {
                BingoSeCall::Play(BingoSeCall::BINGO_MEND_DOWN);
                if (_gelbo) _gelbo->SetAnim(Anim::GoingDown);
                SetState(State::GOINGDOWN);
            }
            break;
        case State::GOINGDOWN:
            if (!MotionEnded()) break;
            if (_gelbo) _gelbo->SetAnim(Anim::DownWait);
            SetState(State::WAITATBOTTOM);
            break;
        case State::WAITATBOTTOM:
            if (!MotionEnded()) break;
            if (_gelbo) _gelbo->SetAnim(Anim::GoingUp);
            UIDebug::Log(fmt::format("Grabbed ball {}", ball(_lottery_cnt).number));
            SetState(State::GOINGUP);
            break;
        case State::GOINGUP: {
            if (!MotionEnded()) break;
            const int number = ball(_lottery_cnt).number;
            if (_bingoUI) _bingoUI->StartShowHitNumber(number);
            BingoSeCall::Play(BingoSeCall::BINGO_NUMBER_DISP);
            if (_gelbo) _gelbo->SetAnim(Anim::UpWait);
            if (_message) _message->SetBallNoMessage(_lottery_cnt + 1, number, Coins() - _bet, _bet);
            if (_bingoUI) _bingoUI->CreateHistoryTile(_lottery_cnt, number);
            SetState(State::WAITATTOP);
            break;
        }
        case State::WAITATTOP: {
            if (!MotionEnded()) break;
            const int number = ball(_lottery_cnt).number;
            if (_bingoUI) {
                _bingoUI->EndShowHitNumber(number);
                // The tile must be flipped before the lines are counted below, or the ball just
                // drawn would not count.
                _bingoUI->FlipTile(number);
            }
            if (_bingoUI && _bingoUI->GetBingoNum() > 0) {
                _bingoUI->GetReachNum();
                const long long payout = GetPayoutCoin(_bet);
                // Cut to the cap while still a long long, so that a large payout is not narrowed
                // to int first.
                const int prize = static_cast<int>(std::min<long long>(payout, savedata::CASINO_COIN_MAX));
                if (_message) _message->SetCongratulationsMessage(prize);
                const int before = Coins();
                // A prize past the cap is cut at it.
                CasinoCommon::set_Coin(static_cast<int>(std::clamp<long long>(
                    static_cast<long long>(Coins()) + prize - _bet, 0, savedata::CASINO_COIN_MAX)));
                casino::AddBet(_bet);
                // Records what the purse really gained: 500 coins, a bet of 10 and a prize of 2000
                // give 2490, and 2490 - 490 = 2000. With a prize cut at the cap, the cut sum is
                // recorded.
                casino::AddPayout(Coins() - (before - _bet));
                CasinoCommon::SetCoinNumToSaveData();
                CasinoCommon::PlayMe(FanfareForPayout(prize));
                // Makes FALLBALL skip further draws and FALLBALL2 end in WONBINGO.
                bingo_flg = true;
                PlayBoard(boardBingo, false);
                if (boardBingo) {
                    // Holds the colour tweens at their start until WONBINGO plays them, after the
                    // fanfare.
                    for (const auto& tween : boardBingo->GetAllInTree<engine::TweenColor>(engine::Search::InactiveToo))
                        tween->Sample(0.0f);
                }
            } else if (_bingoUI && _lottery_cnt <= kDrawSlots - 2) {
                // Not reached on the tenth ball, after which no draw could complete a line.
                const int reach = _bingoUI->GetReachNum();
                // Announced only when the count passes the round's highest so far, so a ball that
                // adds no reach stays quiet.
                if (reach > current_reach) {
                    current_reach = reach;
                    if (_message) _message->SetReachMessage(reach, Coins() - _bet, _bet);
                    BingoSeCall::Play(BingoSeCall::BINGO_REACH);
                    const Link<engine::Object> boards[] = {boardReach1, boardReach2, boardReach3};
                    // More than three such lines still give the message and the sound, but there
                    // is no board for them.
                    if (reach >= 1 && reach <= 3) PlayBoard(boards[reach - 1], false);
                }
            }
            BingoSeCall::Play(BingoSeCall::BINGO_BALL_THROW);
            const bool left = _lottery_cnt < 5;
            if (_gelbo) _gelbo->SetAnim(left ? Anim::DunkLeft : Anim::DunkRight);
            SetState(left ? State::DUNKLEFT : State::DUNKRIGHT);
            break;
        }
        case State::DUNKLEFT:
        case State::DUNKRIGHT: {
            const bool left = state == State::DUNKLEFT;
            // Goes by time, not by the end of the motion, so the ball can be let go while the
            // animation still runs.
            if (!Waited(left ? kDunkLeft : kDunkRight)) break;
            DropBall(left);
            SetState(State::FALLBALL);
            break;
        }
        case State::FALLBALL: {
            CBallDrawInfo& ball = _ballDrawInfo[static_cast<std::size_t>(std::clamp(_lottery_cnt, 0, kDrawSlots - 1))];
            ball.pos.y -= kFall;
            WaitOnceEnded();
            const int k = _lottery_cnt < 5 ? _lottery_cnt : _lottery_cnt - 5;
            // Each tube stacks upward by 3.2: its first ball rests at 38.5 - 12.8 = 25.7, its
            // fifth at 38.5.
            const float level = kTubeTop - kTubeStep * static_cast<float>(4 - k);
            if (ball.pos.y > level) break;
            // Snapped to the level, because the step of 0.6 can carry the ball past it.
            ball.pos.y = level;
            SetState(bingo_flg ? State::FALLBALL2 : State::STARTFETCH);
            break;
        }
        case State::FALLBALL2: {
            WaitOnceEnded();
            for (int k = 0; k < 5; ++k) {
                CBallDrawInfo& a = _ballDrawInfo[static_cast<std::size_t>(k)];
                CBallDrawInfo& b = _ballDrawInfo[static_cast<std::size_t>(k + 5)];
                // The speed grows by 0.02 each update, so after n updates a ball has fallen 0.01 *
                // n * (n + 1); from 38.5 it passes 0 on update 62.
                a.speed += 0.02f;
                b.speed += 0.02f;
                a.pos.y -= a.speed;
                b.pos.y -= a.speed;
                a.rot.x = Limit(a.rot.x + 0.1f);
                b.rot.x = Limit(b.rot.x + 0.1f);
            }
            // After ten draws these two rest highest in their tubes, so once both are below 0 the
            // others are too.
            if (ball(4).pos.y >= 0.0f || ball(9).pos.y >= 0.0f) break;
            if (bingo_flg) {
                SetState(State::WONBINGO);
            } else {
                if (_message) _message->SetLostMessage(Coins() - _bet, _bet);
                _showMessageTime = engine::clock::RealTime();
                SetState(State::LOSTBINGO);
            }
            break;
        }
        case State::WONBINGO:
            UIDebug::Log("WONBINGO");
            WaitOnceEnded();
            if (!CasinoCommon::IsMePlayEnd()) break;
            PlayBoard(boardBingo, true);
            ResetCard();
            _lottery_cnt = -1;
            SetState(CasinoCommon::HasCoinFull() ? State::COIN_MAXOVER : State::BEGIN);
            break;
        case State::LOSTBINGO: {
            UIDebug::Log("LOSTBINGO");
            WaitOnceEnded();
            const bool touched = engine::input::TouchCount() > 0 || engine::input::WasMouseButtonPressed(0);
            if (!touched && engine::clock::RealTime() - _showMessageTime < kLostMessage) break;
            ResetCard();
            // The lost bet leaves the purse only here. The result does not go below 0, since
            // PlusBetButton and BEGIN keep the bet within the coins.
            CasinoCommon::set_Coin(Coins() - _bet);
            casino::AddBet(_bet);
            CasinoCommon::SetCoinNumToSaveData();
            SetState(State::BEGIN);
            break;
        }
        case State::COIN_MAXOVER: {
            const auto answer = CasinoCommon::AskAtCoinCap(kCoinsFull);
            if (!answer) break;
            if (answer == MessageWindowUtility::InputResult::No) {
                CloseBingo();
                // Needed after CloseBingo, which leaves the state alone; otherwise the question
                // would be asked again on the next update.
                SetState(State::CLOSE);
            } else if (answer == MessageWindowUtility::InputResult::Yes) {
                SetState(State::BEGIN);
            } else {
                Debug::AssertMsg(false, "unexpected answer");
            }
            break;
        }
        case State::CLOSE: break;
    }
}

}  // namespace kx
