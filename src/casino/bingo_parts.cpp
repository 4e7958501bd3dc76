/*
 * Shows and sounds a bingo round: effects, the crane's motions, the card and the message bar.
 * BingoCard holds the numbers and hits, and BingoUI mirrors them in bingoTiles with scene objects,
 * so a new card has to be laid out before numbers are flipped, and marks have to exist before
 * glows can be placed on them. Each frame BingoUI also reads the draw count from the running
 * BingoMachine to pick the payout row. The bar keeps no coin count or bet of its own; callers pass
 * both with each message that shows them.
 */
#include "casino/bingo_parts.hpp"

#include <array>

#include <fmt/format.h>

#include "casino/bingo_machine.hpp"
#include "engine/anim/animation.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/numbers.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tools.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "port/debug.hpp"
#include "sound/se/snd_mngr.hpp"
#include "text/message.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

// The card's layout, in the card's own units.
constexpr float kTileX = -90.0f, kTileStepX = 44.5f, kTileY = -145.0f, kTileStepY = 44.75f, kTileZ = 596.0f;
// The negative x scale cancels the left-right swap of the half turn that Make gives a mark.
constexpr Vec3 kTileScale{1.45f, 1.5f, 1.0f}, kMarkScale{-3000.0f, 3000.0f, 1.0f};
// History tiles run downwards: index 3 sits at y = 341 - 3 × 30 = 251.
constexpr float kHistoryX = 168.0f, kHistoryY = 341.0f, kHistoryStep = 30.0f, kHistoryZ = 595.0f;
// A payout row is hidden by moving it to x = 700, not by switching it off.
constexpr float kRowY = 347.0f, kRowStep = 31.2f, kRowShown = 224.0f, kRowHidden = 700.0f;
constexpr int kFirstRow = 3;  // no bingo before the fourth ball

// The bar's messages.
constexpr int kHeading = 63900, kCoins = 63901, kBet = 63902, kHint = 63911, kBall = 63911, kReach = 63921,
              kNoBingo = 63925, kWin = 63931, kNoCoins = 63932;

// Tints a part: its widgets, or the "_TintColor" of its renderers' materials.
void Tint(engine::Object& object, Color color) {
    // Inactive parts are tinted too, so they have the right colour when they are switched on.
    for (const auto& widget : object.GetAllInTree<engine::UIWidget>(engine::Search::InactiveToo)) widget->color = color;
    for (const auto& renderer : object.GetAllInTree<engine::Renderer>(engine::Search::InactiveToo)) {
        for (const auto& material : renderer->materials()) {
            if (material) material->SetColor("_TintColor", color);
        }
    }
}

// Null when the object is missing or has no sprite in its tree, so callers test the result. They
// use the pointer at once and do not keep it.
engine::UISprite* Sprite(const Link<engine::Object>& object) {
    return object ? object->GetInTree<engine::UISprite>(engine::Search::InactiveToo).get() : nullptr;
}

}  // namespace

// Sounds.

namespace {
// One counter for each id from 0 to 8, BINGO_REACH being the highest.
std::array<int, 9> g_bingoPlays{};
}  // namespace

// The name has to be set before SndLoad, which builds the bank's path from it. The counters start
// again from zero here.
void BingoSeCall::Init() {
    sndFileName = "EN_901";
    g_bingoPlays = {};
    SndLoad();
}
// Negative ids, DUMMY among them, are neither played nor counted. An id above 8 is still passed on
// to the player but has no counter.
void BingoSeCall::Play(int id) {
    if (id < 0) return;
    if (engine::HasIndex(g_bingoPlays, id)) ++g_bingoPlays[static_cast<std::size_t>(id)];
    snd_mngr::sndSePlay(sndId, id);
}
int BingoSeCall::PlayCount(int id) {
    return engine::HasIndex(g_bingoPlays, id) ? g_bingoPlays[static_cast<std::size_t>(id)] : 0;
}
void BingoSeCall::Stop(int id) {
    if (id >= 0) snd_mngr::sndSeStop(sndId, id);
}

// The mascot.

void BingoGelbo::Describe(engine::Class<BingoGelbo>& c) { c.Field("_crane", &BingoGelbo::_crane); }

namespace {
// Indexed by the value of Anim, so the order here must follow the enum. WaitLoop and Wait share a
// clip; they differ only in that OnUpdate starts WaitLoop again.
constexpr const char* kClips[] = {"待ち",   "待ち",       "下がり",   "下がり待ち",
                                  "上がり", "上がり待ち", "落とす01", "落とす02"};
}  // namespace

// The motion is recorded even without a crane, so anim() tells what was asked for last, not what
// is seen.
void BingoGelbo::SetAnim(Anim anim) {
    _anim = anim;
    if (const auto animation = _crane ? _crane->Get<engine::Animation>() : nullptr)
        animation->Play(kClips[static_cast<int>(anim)]);
}

bool BingoGelbo::IsPlaying() const {
    const auto animation = _crane ? _crane->Get<engine::Animation>() : nullptr;
    return animation && animation->isPlaying();
}

// Only WaitLoop is started again once it ends. The other motions are left ended, so that code
// polling IsPlaying can see them finish.
void BingoGelbo::OnUpdate() {
    if (_anim == Anim::WaitLoop && !IsPlaying()) SetAnim(Anim::WaitLoop);
}

// The card.

void BingoUI::Describe(engine::Class<BingoUI>& c) {
    c.Field("_prefabTag", &BingoUI::_prefabTag);
    c.Field("_upBtn", &BingoUI::_upBtn);
    c.Field("_downBtn", &BingoUI::_downBtn);
    c.Field("_startBtn", &BingoUI::_startBtn);
    c.Field("emphasis", &BingoUI::emphasis);
    c.Field("tilePrefabs", &BingoUI::tilePrefabs);
    c.Field("flippedPrefab", &BingoUI::flippedPrefab);
    c.Field("glowPrefab", &BingoUI::glowPrefab);
}

void BingoUI::OnStart() {
    hitNumber = engine::scene::Find("HitNumber");
    hitNumberBG = engine::scene::Find("HitNumberBG");
    hitNumberNum = engine::scene::Find("Number");
    // Alpha 0 hides the hit number while its object stays active; StartShowHitNumber turns the
    // number white again.
    for (const auto& part : {hitNumberBG, hitNumberNum}) {
        if (engine::UISprite* sprite = Sprite(part)) sprite->color = kClear;
    }
    // A held plus or minus repeats its count sound only while it can be pressed.
    if (const auto up = _upBtn ? _upBtn->Get<UIRepeatButton>() : nullptr)
        up->IsPlayCountSeFunc = [this] { return IsPlayUpBetCoinSe(); };
    if (const auto down = _downBtn ? _downBtn->Get<UIRepeatButton>() : nullptr)
        down->IsPlayCountSeFunc = [this] { return IsPlayDownBetCoinSe(); };
    // Without the part list the labels keep the text they have; the set-up above does not depend
    // on it.
    if (!_prefabTag) return;
    for (const auto& label : _prefabTag->textList) {
        if (!label) continue;
        _labelMsgDic.AddLabel(*label);
        _labelMsgDic.SetTextAuto(*label);
    }
}

void BingoUI::OnUpdate() {
    const float now = engine::clock::RealTime();
    // The alpha swings between -0.2 and 0.8 about every 1.26 seconds, so the glow is gone for part
    // of each cycle instead of only dimming.
    const Color glow{1.0f, 1.0f, 1.0f, 0.5f * std::sin(5.0f * now) + 0.3f};
    for (const BingoTile& t : bingoTiles) {
        if (t.glow_tile) Tint(*t.glow_tile, glow);
    }
    // Scale between 0.58 and 0.62, a pulse of about 0.8 seconds.
    const float s = 0.02f * std::sin(8.0f * now) + 0.6f;
    const auto machine = BingoMachine::Instance();
    // The count is the index of the draw, from 0. Without a machine, -1 matches no row and all of
    // them stay hidden.
    const int drawn = machine ? machine->lottery_cnt() : -1;
    for (int i = kFirstRow; i < static_cast<int>(emphasis.size()); ++i) {
        const auto& row = emphasis[static_cast<std::size_t>(i)];
        if (!row) continue;
        const float y = kRowY - kRowStep * static_cast<float>(i);
        // On the fifth draw, index 4, row 4 moves to x = 224 at y = 347 - 4 × 31.2 = 222.2, while
        // the other rows go to x = 700.
        row->set_localPosition({i == drawn ? kRowShown : kRowHidden, y, 0.0f});
        row->set_localScale({s, s, 1.0f});
    }
}

// Number n is at n - 1. A number without a prefab, such as 0, gives null, which Make turns into no
// tile.
Link<engine::Object> BingoUI::TilePrefab(int number) const {
    return engine::HasIndex(tilePrefabs, number - 1) ? tilePrefabs[static_cast<std::size_t>(number - 1)] : nullptr;
}

// Makes a child of this card at a local position, with its whole tree on the GUI layer. The result
// is null when the prefab is missing or the child cannot be made, so callers test it before they
// scale or move it.
Link<engine::Object> BingoUI::Make(const Link<engine::Object>& prefab, Vec3 position, bool turned) {
    if (!prefab) return nullptr;
    const auto made = engine::ui_tools::AddChild(&object(), prefab.get(), true);
    if (!made) return nullptr;
    made->SetLayerOfTree(engine::LayerByName("GUI"));
    made->set_localPosition(position);
    if (turned) made->set_localEuler({0.0f, 180.0f, 0.0f});
    return made;
}

void BingoUI::InitBingoTiles() {
    // The old objects have to go first: the loop below overwrites their links, and they would stay
    // in the scene with nothing to destroy them by.
    ClearBingoTiles();
    card.Init();
    for (int t = 0; t < BingoCard::kTiles; ++t) {
        BingoTile& tile = bingoTiles[static_cast<std::size_t>(t)];
        tile.number = card.number(t);
        tile.hit_flg = card.hit(t);
        // Tiles are numbered down the columns. Tile 7 is column 1, row 2, at x = -90 + 44.5 =
        // -45.5 and y = -145 - 2 × 44.75 = -234.5.
        const Vec3 at{kTileX + kTileStepX * static_cast<float>(t / 5), kTileY - kTileStepY * static_cast<float>(t % 5),
                      kTileZ};
        // The centre has no number tile, only a mark, which is there from the start.
        if (t == BingoCard::kCentre) {
            tile.flipped_tile = Make(flippedPrefab, at, true);
            if (tile.flipped_tile) tile.flipped_tile->set_localScale(kMarkScale);
        } else {
            tile.main_tile = Make(TilePrefab(tile.number), at, true);
            if (tile.main_tile) tile.main_tile->set_localScale(kTileScale);
        }
    }
    // No ball carries 0, so this marks the free centre before the first draw.
    FlipTile(0);
}

// Marks a drawn number in the card's rules first and then in the scene. Only the first tile with
// that number is touched; a number that is not on the card adds no mark.
void BingoUI::FlipTile(int _Number) {
    UIDebug::Log(fmt::format("FlipTile {}", _Number));
    card.Flip(_Number);
    for (int t = 0; t < BingoCard::kTiles; ++t) {
        BingoTile& tile = bingoTiles[static_cast<std::size_t>(t)];
        if (tile.number != _Number) continue;
        tile.hit_flg = true;
        // A tile that has its mark keeps it, so flipping the same number again does not stack a
        // second one.
        if (!tile.flipped_tile && tile.main_tile) {
            // This is a world position, whereas Make takes a local one. The mark is therefore made
            // at the local origin and moved afterwards, one unit lower in z than its tile.
            const Vec3 at = tile.main_tile->position() - Vec3(0.0f, 0.0f, 1.0f);
            tile.flipped_tile = Make(flippedPrefab, Vec3(0.0f), true);
            if (tile.flipped_tile) {
                tile.flipped_tile->set_position(at);
                tile.flipped_tile->set_localScale(kMarkScale);
                // Half transparent, so that the number underneath stays readable. The centre's
                // mark covers no number and keeps its prefab's alpha.
                for (const auto& widget :
                     tile.flipped_tile->GetAllInTree<engine::UIWidget>(engine::Search::InactiveToo))
                    widget->set_alpha(0.5f);
            }
        }
        return;
    }
}

// Counting also lights the tiles: the card fills the list with tile indices, and each one is
// passed on to glow. Glows stay until ClearBingoTiles, and counting again adds no second glow to a
// tile.
int BingoUI::GetReachNum() {
    std::vector<int> lit;
    const int reach = card.GetReachNum(&lit);
    for (const int t : lit) MedicCardFlash(t);
    return reach;
}

void BingoUI::MedicCardFlash(int t) {
    if (!engine::HasIndex(bingoTiles, t)) return;
    BingoTile& tile = bingoTiles[static_cast<std::size_t>(t)];
    // The glow is placed relative to the mark, so a tile without one cannot glow yet.
    if (tile.glow_tile || !tile.flipped_tile) return;
    tile.glow_tile = Make(glowPrefab, Vec3(0.0f), false);
    if (tile.glow_tile) tile.glow_tile->set_position(tile.flipped_tile->position() - Vec3(0.0f, 0.0f, 2.0f));
    UIDebug::Log(fmt::format("MedicCardFlash: {}", t));
}

void BingoUI::StartShowHitNumber(int _HitNumber) {
    UIDebug::Log(fmt::format("StartShowHitNumber {}", _HitNumber));
    if (!hitNumber) return;
    if (const auto tag = hitNumber->Get<PrefabTag>()) {
        // Picks one of five tweens: 1 gives 0, 5 gives 4, 24 gives 3. Adding 5 and taking the
        // remainder again keeps a number below 1 in range: 0 gives 4, not -1. EndShowHitNumber
        // uses the same sum.
        const int tween = ((_HitNumber - 1) % 5 + 5) % 5;
        if (engine::HasIndex(tag->tweenList, tween)) {
            if (const auto& t = tag->tweenList[static_cast<std::size_t>(tween)]) {
                // The reset makes the tween start from its beginning even if it has run for an
                // earlier number.
                t->Reset();
                t->Play(true);
            }
        }
    }
    if (const auto animation = hitNumber->Get<engine::Animation>()) animation->Play();
    if (engine::UISprite* sprite = Sprite(hitNumberNum)) {
        sprite->color = engine::kWhite;
        // Two digits with a leading zero: 7 becomes "bng07".
        sprite->spriteName = fmt::format("bng{:02}", _HitNumber);
    }
}

// Runs the tween that StartShowHitNumber played backwards, so it needs the same number: another
// one could pick a different tween. The digits vanish at once, without waiting for the tween.
void BingoUI::EndShowHitNumber(int _HitNumber) {
    if (!hitNumber) return;
    if (const auto tag = hitNumber->Get<PrefabTag>()) {
        const int tween = ((_HitNumber - 1) % 5 + 5) % 5;
        if (engine::HasIndex(tag->tweenList, tween)) {
            if (const auto& t = tag->tweenList[static_cast<std::size_t>(tween)]) t->Play(false);
        }
    }
    if (engine::UISprite* sprite = Sprite(hitNumberNum)) sprite->color = kClear;
}

void BingoUI::CreateHistoryTile(int _Index, int _Number) {
    if (!engine::HasIndex(historyTiles, _Index)) return;
    UIDebug::Log(fmt::format("CreateHistoryTile {} {}", _Index, _Number));
    auto& slot = historyTiles[static_cast<std::size_t>(_Index)];
    // A history slot holds one tile, so drawing into a used slot replaces it.
    if (slot) slot->Destroy();
    slot =
        Make(TilePrefab(_Number), {kHistoryX, kHistoryY - kHistoryStep * static_cast<float>(_Index), kHistoryZ}, true);
}

void BingoUI::ClearHistoryTiles() {
    for (auto& slot : historyTiles) {
        if (slot) slot->Destroy();
        slot = nullptr;
    }
}

// Emptying the links matters as much as destroying the objects: FlipTile and MedicCardFlash skip a
// tile that still has a mark or a glow. The numbers and hit flags stay until InitBingoTiles writes
// them anew.
void BingoUI::ClearBingoTiles() {
    for (BingoTile& tile : bingoTiles) {
        for (auto* part : {&tile.main_tile, &tile.flipped_tile, &tile.glow_tile}) {
            if (*part) (*part)->Destroy();
            *part = nullptr;
        }
    }
}

// Changes the colour only. Whether the button takes touches depends on its collider, which is
// switched separately.
void BingoUI::SetButton(engine::Object* button, bool enable) {
    if (!button) return;
    const Color color = enable ? engine::kWhite : kGrey;
    if (const auto sprite = button->GetInTree<engine::UISlicedSprite>(engine::Search::InactiveToo))
        sprite->color = color;
    if (const auto label = button->GetInTree<engine::UILabel>(engine::Search::InactiveToo)) label->color = color;
}

void BingoUI::SetButtonsEnabledFromBetValue(int bet) {
    const auto machine = BingoMachine::Instance();
    // Without a machine the highest bet is taken as 0.
    const bingo_rules::Buttons on =
        bingo_rules::ButtonsFor(bet, CasinoCommon::Coin(), machine ? machine->bet_max() : 0);
    const std::pair<engine::Object*, bool> buttons[] = {
        {_startBtn.get(), on.start}, {_downBtn.get(), on.minus}, {_upBtn.get(), on.plus}};
    // Colour and collider are set together here, so a button that looks grey is also closed to
    // touches.
    for (const auto& [button, enable] : buttons) {
        SetButton(button, enable);
        if (button) GUIUtility::EnableObjectCollider(*button, enable);
    }
}

// Switches touch without changing the colours, the counterpart of DisableButtons and
// EnableButtons.
void BingoUI::SetButtonsColliderEnabled(bool enable) {
    for (engine::Object* button : {_upBtn.get(), _downBtn.get(), _startBtn.get()}) {
        if (button) GUIUtility::EnableObjectCollider(*button, enable);
    }
}

// Greys the buttons but leaves their colliders as they are; SetButtonsColliderEnabled switches
// those.
void BingoUI::DisableButtons() {
    for (engine::Object* button : {_upBtn.get(), _downBtn.get(), _startBtn.get()}) SetButton(button, false);
}

void BingoUI::EnableButtons() {
    for (engine::Object* button : {_upBtn.get(), _downBtn.get(), _startBtn.get()}) SetButton(button, true);
}

namespace {
// A missing button or collider counts as not touchable, which keeps the repeat sound quiet.
bool Touchable(const Link<engine::Object>& button) {
    const auto collider = button ? button->Get<engine::BoxCollider>() : nullptr;
    return collider && collider->enabled();
}
}  // namespace

bool BingoUI::IsPlayUpBetCoinSe() const { return Touchable(_upBtn); }
bool BingoUI::IsPlayDownBetCoinSe() const { return Touchable(_downBtn); }

// The message bar.

void BingoMessage::Describe(engine::Class<BingoMessage>& c) {
    c.Field("_frameSprite", &BingoMessage::_frameSprite);
    c.Field("_centerBarSprite", &BingoMessage::_centerBarSprite);
    c.Field("_upperLabel", &BingoMessage::_upperLabel);
    c.Field("_lowerLabel", &BingoMessage::_lowerLabel);
    c.Field("_bigLabel", &BingoMessage::_bigLabel);
    c.Field("_coinLabel", &BingoMessage::_coinLabel);
    c.Field("_betLabel", &BingoMessage::_betLabel);
}

// Only registers the labels; their text comes with the first message shown.
void BingoMessage::OnStart() {
    for (const auto& label : {_upperLabel, _lowerLabel, _bigLabel, _coinLabel, _betLabel}) {
        if (label) _labelMsgDic.AddLabel(*label);
    }
}

void BingoMessage::Show(const Link<engine::UILabel>& label, int message) {
    if (label) _labelMsgDic.SetText(*label, message);
}

// The value goes into its slot before Show sets the text, so that it is in place by then. The
// coins use slot 0 and the bet slot 1.
void BingoMessage::ShowValue(const Link<engine::UILabel>& label, int slot, int value, int message) {
    if (!label) return;
    _labelMsgDic.SetUseReplaceTag(*label, true);
    if (const auto mes = _labelMsgDic.GetMessage(*label)) mes->SetValue(slot, value);
    Show(label, message);
}

void BingoMessage::Empty(const Link<engine::UILabel>& label) {
    if (!label) return;
    _labelMsgDic.SetText(*label, MaybeTextView(u""));
    // An empty message draws nothing, so the label would go on showing the last one.
    label->set_text(std::u16string_view());
}

// Switches between two layouts: the bar with heading, coins, bet and lower line, or the big text
// alone. Showing the bar clears the big text; the callers that hide it clear the small labels
// themselves.
void BingoMessage::SetCenterBarDisp(bool disp) {
    if (_centerBarSprite) _centerBarSprite->object().set_active(disp);
    if (disp) Empty(_bigLabel);
}

// Written again with each bar message, because the two big messages empty these labels.
void BingoMessage::SetCoinAndBet(int coin, int bet) {
    Show(_upperLabel, kHeading);
    ShowValue(_coinLabel, 0, coin, kCoins);
    ShowValue(_betLabel, 1, bet, kBet);
}

void BingoMessage::SetBetAndStartMessage(int coin, int bet) {
    SetCenterBarDisp(true);
    SetCoinAndBet(coin, bet);
    Show(_lowerLabel, kHint);
}

void BingoMessage::SetBetMessage(int coin, int bet) {
    SetCenterBarDisp(true);
    SetCoinAndBet(coin, bet);
    Empty(_lowerLabel);
}

void BingoMessage::SetBallNoMessage(int count, int ballNo, int coin, int bet) {
    SetCenterBarDisp(true);
    SetCoinAndBet(coin, bet);
    // The count picks the text and the ball's number fills it: count 3 shows message 63914. Count
    // 0 would give 63911, the betting hint.
    ShowValue(_lowerLabel, 0, ballNo, kBall + count);
}

void BingoMessage::SetReachMessage(int reachNum, int coin, int bet) {
    SetCenterBarDisp(true);
    SetCoinAndBet(coin, bet);
    // Four reach lines, which only the ninth ball can make, have no text of their own and read as no bingo.
    Show(_lowerLabel, kReach + reachNum);
}

void BingoMessage::SetLostMessage(int coin, int bet) {
    SetCenterBarDisp(true);
    SetCoinAndBet(coin, bet);
    Show(_lowerLabel, kNoBingo);
}

void BingoMessage::SetCongratulationsMessage(int prize) {
    // Hiding the bar leaves the big label alone, so the prize text can follow at once; the small
    // labels are emptied so that only the prize shows.
    SetCenterBarDisp(false);
    Empty(_lowerLabel);
    ShowValue(_bigLabel, 0, prize, kWin);
    for (const auto& label : {_upperLabel, _coinLabel, _betLabel}) Empty(label);
}

void BingoMessage::SetNotHaveEnoughCoinMessage() {
    SetCenterBarDisp(false);
    Empty(_lowerLabel);
    Show(_bigLabel, kNoCoins);
    for (const auto& label : {_upperLabel, _coinLabel, _betLabel}) Empty(label);
}

}  // namespace kx
