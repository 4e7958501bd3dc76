/*
 * Holds the pieces SlotController drives: the sounds, the reels, the lamps, the skins, the buttons
 * and the display. The controller builds the reels and starts them; each reel then steps itself,
 * reports its stop and asks the next one to slow down, which makes them stop from left to right.
 * The lamps and the display keep what they were last told, and flashing runs from flags that
 * LightController::OnUpdate reads. The buttons and reels reach the controller through
 * SlotController::Instance and do without it when it is null.
 */
#include "casino/slot_parts.hpp"

#include "casino/casino.hpp"
#include "casino/slot_controller.hpp"
#include "casino/slot_rules.hpp"
#include "engine/asset/asset.hpp"
#include "engine/core/clock.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tools.hpp"
#include "port/debug.hpp"
#include "sound/se/snd_mngr.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {
namespace {

constexpr float kReelRadius = 20.0f;
constexpr float kReelX[] = {-152.0f, 0.0f, 152.0f};
constexpr float kReelZ = 280.0f, kReelScale = 0.11f;
// Degrees in one radian: dividing by it gives radians, multiplying gives degrees.
constexpr float kDegrees = 57.29578f;
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// The messages of the slot's display.
constexpr int kHeading = 63700, kCoins = 63701, kBet = 63702, kBetAndStart = 63710, kWin = 63711, kLost = 63712,
              kNoCoins = 63713;

// The small and big sevens share an index, so entry i of both lists lights as a pair.
constexpr const char* kSevenSmall[] = {"slot01:_7_L_2", "slot01:_7_c_1", "slot01:_7_R_2"};
constexpr const char* kSevenBig[] = {"slot01:grid56", "slot01:grid54", "slot01:grid55"};
// The order is the position that SetFruitLightFlash receives from the winning lamps, so it must
// not be rearranged on its own.
constexpr const char* kFruits[] = {"slot01:cube13", "slot01:cube12", "slot01:cube11", "slot01:cube10",
                                   "slot01:cube9",  "slot01:cube8",  "slot01:cube7"};
constexpr const char* kLines[] = {"slot01:lamp01__v0_1", "slot01:lamp02__v0_1", "slot01:lamp03__v0_1",
                                  "slot01:lamp04__v0_1", "slot01:lamp05__v0_1"};

// Switches the renderer and leaves the object active. A lamp that was not found in the scene is
// skipped.
void SetLamp(const Link<engine::Object>& lamp, bool on) {
    if (!lamp) return;
    if (const auto renderer = lamp->Get<engine::Renderer>()) renderer->set_enabled(on);
}

bool LampOn(const Link<engine::Object>& lamp) {
    const auto renderer = lamp ? lamp->Get<engine::Renderer>() : nullptr;
    return renderer && renderer->enabled();
}

}  // namespace

// Sounds.

void SlotSeCall::Init() {
    sndFileName = "EN_902";
    SndLoad();
}
void SlotSeCall::Play(int id) {
    // A negative id means no sound.
    if (id >= 0) snd_mngr::sndSePlay(sndId, id);
}
void SlotSeCall::Stop(int id) {
    if (id >= 0) snd_mngr::sndSeStop(sndId, id);
}

// A reel.

void DrumController::Describe(engine::Class<DrumController>& c) {
    c.Field("slotpict_prefabs", &DrumController::slotpict_prefabs);
}

// Builds the reel as a ring of picture models, places it and leaves it standing on its drawn face.
// The pose is applied last because it reads the rotation that StandOnDrawnFace has just settled,
// and OnUpdate does not touch a reel at rest.
void DrumController::CreateDrum(int id, int machineType) {
    // Clamped before it picks the pictures and indexes kReelX: an id of -1 becomes 0.
    _id = std::clamp(id, 0, DRUM_NUM - 1);
    _machine_type = slot_rules::CheckedType(machineType);
    for (int face = 0; face < DRUM_FACE_NUM; ++face) {
        const int picture = slot_rules::Picture(_machine_type, _id, face);
        // Picture numbers start at 1 and the prefab list at 0, so picture 1 takes entry 0. A
        // picture without a prefab leaves a gap in the ring, and the other faces keep their
        // places.
        const auto prefab = engine::HasIndex(slotpict_prefabs, picture - 1)
                                ? slotpict_prefabs[static_cast<std::size_t>(picture - 1)]
                                : nullptr;
        if (!prefab) continue;
        // The faces share the full circle evenly. A face a quarter of the way round gets 90
        // degrees, which puts it at y 20 and z 0, tilted by -90 so that it sits on the rim like
        // the others.
        const float a = static_cast<float>(face) * 360.0f / static_cast<float>(DRUM_FACE_NUM);
        const auto model = engine::ui_tools::AddChild(&object(), prefab.get(), true);
        if (!model) continue;
        model->set_localPosition({0.0f, kReelRadius * std::sin(a / kDegrees), kReelRadius * std::cos(a / kDegrees)});
        model->set_localEuler({-a, 0.0f, 0.0f});
    }
    object().set_position({kReelX[_id], 0.0f, kReelZ});
    // Starts from a fresh reel, so nothing of an earlier motion carries over.
    reel = SlotReel();
    reel.InitParams(_id, engine::clock::RealTime());
    reel.StandOnDrawnFace();
    // Shrinks the ring with its pictures: the radius of 20 becomes 2.2 in the parent's units.
    object().set_localScale({kReelScale, kReelScale, kReelScale});
    ApplyRotation();
}

void DrumController::StartSpinning() { reel.StartSpinning(_id, engine::clock::RealTime()); }

// Counts from the face the reel stands on, so offset 0 is the face whose index FindWinnersBet
// reads.
int DrumController::GetTile(int offset) const { return slot_rules::Picture(_machine_type, _id, offset + reel.hiti()); }

// The reel keeps its angle in radians and the model takes degrees, turned the other way and offset
// by half a turn: an angle of 0 gives 180, a quarter turn gives about 90.
void DrumController::ApplyRotation() { object().set_localEuler({reel.drum_rot() * -kDegrees + 180.0f, 0.0f, 180.0f}); }

void DrumController::OnUpdate() {
    if (!reel.spinning()) return;
    // Step returns true when the reel comes to rest. The machine hears of the stop first, which
    // raises stop_count, and then the next reel is told to slow down at once. The last reel has no
    // successor; its report ends the spin.
    if (reel.Step(engine::clock::RealTime())) {
        if (const auto machine = SlotController::Instance()) {
            machine->DrumFinishedMoving(_id);
            if (_id < DRUM_NUM - 1) machine->DrumStopRequest(_id + 1, 0.0f);
        }
    }
    // Also runs on the update in which the reel stops, so that the model takes up the final angle.
    ApplyRotation();
}

// The lamps.

void LightController::OnStart() {
    const auto find = [](const char* name) { return engine::scene::Find(name); };
    for (int i = 0; i < SEVEN_NUM; ++i) {
        seven_small_lights[static_cast<std::size_t>(i)] = find(kSevenSmall[i]);
        seven_big_lights[static_cast<std::size_t>(i)] = find(kSevenBig[i]);
    }
    for (int i = 0; i < FRUIT_NUM; ++i) fruit_lights[static_cast<std::size_t>(i)] = find(kFruits[i]);
    for (int i = 0; i < LINE_NUM; ++i) line_lights[static_cast<std::size_t>(i)] = find(kLines[i]);
    // Tells the controller, which waits in PREPARE for it, that the lamps have been looked up.
    _isStartEnd = true;
}

// Returns to the idle look: fruit and line lamps dark, the sevens chasing one another. The flash
// flags have to go too, or OnUpdate would light those lamps again.
void LightController::TurnOffLights() {
    seven_light_state = SEVENLIGHTSTATE::CYCLING;
    for (int i = 0; i < FRUIT_NUM; ++i) {
        SetFruitLight(i, false);
        flash_fruit_lights[static_cast<std::size_t>(i)] = false;
    }
    for (int i = 0; i < LINE_NUM; ++i) {
        SetNumberLight(i, false);
        flash_line_lights[static_cast<std::size_t>(i)] = false;
    }
}

void LightController::SetFruitLight(int index, bool on) {
    if (engine::HasIndex(fruit_lights, index)) SetLamp(fruit_lights[static_cast<std::size_t>(index)], on);
}

void LightController::SetNumberLight(int index, bool on) {
    if (engine::HasIndex(line_lights, index)) SetLamp(line_lights[static_cast<std::size_t>(index)], on);
}

bool LightController::IsLineLightOn(int index) const {
    return engine::HasIndex(line_lights, index) && LampOn(line_lights[static_cast<std::size_t>(index)]);
}

void LightController::SetFruitLightFlash(int pos, bool on) {
    if (pos >= 0 && pos < FRUIT_NUM) {
        flash_fruit_lights[static_cast<std::size_t>(pos)] = on;
        // A fruit win stops the idle chase but leaves flashing sevens alone. With the sevens case
        // below this makes the order of calls unimportant: whichever comes first, a win on both
        // ends in FLASHING.
        if (on && seven_light_state == SEVENLIGHTSTATE::CYCLING) seven_light_state = SEVENLIGHTSTATE::OFF;
    } else if (pos == slot_rules::kSevens && on) {
        seven_light_state = SEVENLIGHTSTATE::FLASHING;
    }
}

void LightController::SetNumberLightFlash(int pos, bool on) {
    // Sets the flag only; OnUpdate does the switching.
    if (engine::HasIndex(flash_line_lights, pos)) flash_line_lights[static_cast<std::size_t>(pos)] = on;
}

void LightController::OnUpdate() {
    constexpr int kHalfBeat = 15, kChase = 8;
    // On for frames 0 to 14 and off for 15 to 29. Flashing lamps share this value and so blink
    // together.
    const bool b = (frame / kHalfBeat) % 2 == 0;
    for (int i = 0; i < SEVEN_NUM; ++i) {
        // The chase moves on every 8 frames: seven 0 is lit for frames 0 to 7, seven 1 for 8 to
        // 15, and so on round.
        const bool on = seven_light_state == SEVENLIGHTSTATE::CYCLING    ? (frame / kChase) % SEVEN_NUM == i
                        : seven_light_state == SEVENLIGHTSTATE::FLASHING ? b
                                                                         : false;
        SetLamp(seven_small_lights[static_cast<std::size_t>(i)], on);
        SetLamp(seven_big_lights[static_cast<std::size_t>(i)], on);
    }
    for (int i = 0; i < FRUIT_NUM; ++i) {
        // A lamp without the flag is not touched, so a steady lamp set by SetNumberLight or
        // SetFruitLight stays as it is.
        if (flash_fruit_lights[static_cast<std::size_t>(i)]) SetFruitLight(i, b);
    }
    for (int i = 0; i < LINE_NUM; ++i) {
        if (flash_line_lights[static_cast<std::size_t>(i)]) SetNumberLight(i, b);
    }
    ++frame;
}

// The skins.

void SlotMesh::Describe(engine::Class<SlotMesh>& c) { c.Field("textures", &SlotMesh::textures); }

// The reels are found by name and handled apart from the cabinet. Their pictures are added in
// CreateDrum, so this has to run after it.
void SlotMesh::SetPattern(int index) {
    ChangeTexturesInMeshes(&object(), index);
    for (const char* reel : {"Drum1", "Drum2", "Drum3"}) ChangeTexturesInMeshes(engine::scene::Find(reel).get(), index);
}

void SlotMesh::ChangeTexturesInMeshes(engine::Object* target, int index) {
    // An index without a texture keeps the present skin.
    if (!target || !engine::HasIndex(textures, index)) return;
    const auto skin = textures[static_cast<std::size_t>(index)];
    for (const auto& renderer : target->GetAllInTree<engine::Renderer>(engine::Search::InactiveToo)) {
        for (const auto& material : renderer->materials()) {
            const auto texture = material ? material->mainTexture() : nullptr;
            // Replaces just the shared machine texture; materials with another main texture keep
            // theirs.
            if (texture && texture->name == "slot01") material->set_mainTexture(skin);
        }
    }
}

// The buttons.

void SlotUI::Describe(engine::Class<SlotUI>& c) {
    c.Field("_prefabTag", &SlotUI::_prefabTag);
    c.Field("_upBtn", &SlotUI::_upBtn);
    c.Field("_downBtn", &SlotUI::_downBtn);
    c.Field("_startBtn", &SlotUI::_startBtn);
}

void SlotUI::OnStart() {
    if (!_prefabTag) return;
    for (const auto& label : _prefabTag->textList) {
        if (!label) continue;
        _labelMsgDic.AddLabel(*label);
        _labelMsgDic.SetTextAuto(*label);
    }
}

void SlotUI::SetSprite() {
    if (!_prefabTag) return UIDebug::Log("SlotUI:NotFoundPrefabTag");
    const auto& children = _prefabTag->prefabChildList;
    // Each list is measured before it is indexed, so a prefab with fewer entries leaves the sprite
    // unchanged.
    const auto child = children.size() > Child_SlotCoin ? children[Child_SlotCoin] : nullptr;
    const auto sprite =
        child && child->spriteList.size() > Sprite_SlotCoin ? child->spriteList[Sprite_SlotCoin] : nullptr;
    if (!sprite) return;
    switch (lang_func::GetLanguageCode()) {
        case LANG_JPN:
        case LANG_NIPPON: sprite->spriteName = "_slot_COIN"; break;
        case LANG_USA: sprite->spriteName = "_slot_TOKENS"; break;
        case LANG_FRA: sprite->spriteName = "_slot_Jetons"; break;
        // Other languages keep the sprite name set in the prefab.
        default: break;
    }
}

// Changes the colour alone. Whether a button takes touches depends on its collider, so shutting
// one off fully needs both calls, as the controller makes at the start of a spin.
void SlotUI::SetEnableButton(engine::Object* button, bool enable) {
    if (!button) return;
    const Color color = enable ? engine::kWhite : kGrey;
    for (const auto& widget : button->GetAllInTree<engine::UIWidget>(engine::Search::InactiveToo))
        widget->color = color;
}

void SlotUI::SetEnableButtonCollider(engine::Object* button, bool enable) {
    if (button) GUIUtility::EnableObjectCollider(*button, enable);
}

void SlotUI::SetButtonsColliderEnabled(bool enable) {
    for (engine::Object* button : EachButtons()) SetEnableButtonCollider(button, enable);
}

void SlotUI::DisableButtons() {
    for (engine::Object* button : EachButtons()) SetEnableButton(button, false);
}

void SlotUI::EnableButtons() {
    for (engine::Object* button : EachButtons()) SetEnableButton(button, true);
}

void SlotUI::SetButtonsEnabledFromBetValue(int bet) {
    const auto machine = SlotController::Instance();
    // Without a controller a line counts as one coin.
    const int perLine = machine ? machine->bet_ratio() : 1;
    // The coins on the table have already left Coin(), so what remains must cover one more line.
    // At 10 coins a line and a maximum of five lines, a bet of 50 turns the up button off however
    // many coins are left.
    const bool up = CasinoCommon::Coin() >= perLine && bet < slot_rules::MAX_BET_NUM * perLine;
    // Starting and taking a line back both need something on the table.
    for (engine::Object* button : {_startBtn.get(), _downBtn.get()}) {
        SetEnableButton(button, bet != 0);
        SetEnableButtonCollider(button, bet != 0);
    }
    SetEnableButton(_upBtn.get(), up);
    SetEnableButtonCollider(_upBtn.get(), up);
}

// The display.

void SlotMessage::Describe(engine::Class<SlotMessage>& c) {
    c.Field("_frameSprite", &SlotMessage::_frameSprite);
    c.Field("_centerBarSprite", &SlotMessage::_centerBarSprite);
    c.Field("_upperLabel", &SlotMessage::_upperLabel);
    c.Field("_lowerLabel", &SlotMessage::_lowerLabel);
    c.Field("_bigLabel", &SlotMessage::_bigLabel);
    c.Field("_coinLabel", &SlotMessage::_coinLabel);
    c.Field("_betLabel", &SlotMessage::_betLabel);
}

void SlotMessage::OnStart() {
    for (const auto& label : {_upperLabel, _lowerLabel, _bigLabel, _coinLabel, _betLabel}) {
        if (label) _labelMsgDic.AddLabel(*label);
    }
}

void SlotMessage::Show(const Link<engine::UILabel>& label, int message) {
    if (label) _labelMsgDic.SetText(*label, message);
}

void SlotMessage::Empty(const Link<engine::UILabel>& label) {
    if (!label) return;
    _labelMsgDic.SetText(*label, MaybeTextView(u""));
    // An empty message draws nothing, so the label would go on showing the last one.
    label->set_text(std::u16string_view());
}

// The display has two layouts: the bar with its small labels, or the big label alone. Showing the
// bar empties the big label; the callers that hide it empty the small ones.
void SlotMessage::SetCenterBarDisp(bool disp) {
    if (_centerBarSprite) _centerBarSprite->object().set_active(disp);
    if (disp) Empty(_bigLabel);
}

void SlotMessage::SetCoinAndBetMessage(int coin, int bet) {
    // The coin count is value 0 of its message and the bet is value 1: with 70 coins left and 30
    // bet, they get 70 and 30. The values go in before the texts are shown below.
    for (const auto& [label, slot, value] : {std::tuple{_coinLabel, 0, coin}, std::tuple{_betLabel, 1, bet}}) {
        if (!label) continue;
        _labelMsgDic.SetUseReplaceTag(*label, true);
        if (const auto message = _labelMsgDic.GetMessage(*label)) message->SetValue(slot, value);
    }
    Show(_upperLabel, kHeading);
    Show(_coinLabel, kCoins);
    Show(_betLabel, kBet);
}

void SlotMessage::SetBetAndStartMessage(int coin, int bet) {
    SetCenterBarDisp(true);
    SetCoinAndBetMessage(coin, bet);
    Show(_lowerLabel, kBetAndStart);
}

void SlotMessage::SetBetMessage(int coin, int bet) {
    SetCenterBarDisp(true);
    SetCoinAndBetMessage(coin, bet);
    // Bets are closed while the reels turn, so the line about betting and starting is cleared.
    Empty(_lowerLabel);
}

void SlotMessage::SetLostMessage(int coin, int bet) {
    SetCenterBarDisp(true);
    SetCoinAndBetMessage(coin, bet);
    Show(_lowerLabel, kLost);
}

void SlotMessage::SetCongratulationsMessage(int prize) {
    SetCenterBarDisp(false);
    if (_bigLabel) {
        _labelMsgDic.SetUseReplaceTag(*_bigLabel, true);
        if (const auto message = _labelMsgDic.GetMessage(*_bigLabel)) message->SetValue(0, prize);
    }
    Show(_bigLabel, kWin);
    // Hiding the bar clears no text, so each small label has to be emptied here.
    for (const auto& label : {_upperLabel, _lowerLabel, _coinLabel, _betLabel}) Empty(label);
}

void SlotMessage::SetNotHaveEnoughCoinMessage() {
    SetCenterBarDisp(false);
    Show(_bigLabel, kNoCoins);
    for (const auto& label : {_upperLabel, _lowerLabel, _coinLabel, _betLabel}) Empty(label);
}

}  // namespace kx
