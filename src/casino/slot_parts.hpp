#pragma once

#include <array>

#include "casino/casino_common.hpp"
#include "casino/slot_reel.hpp"
#include "engine/scene/component.hpp"
#include "port/types.hpp"
#include "text/label/label_msg_dictionary.hpp"

namespace engine {
class Texture;
class UILabel;
class UISprite;
}  // namespace engine

namespace kx {

class PrefabTag;

/// The slot machine's sound effects, bank "EN_902".
class SlotSeCall : public CasinoSeCall {
public:
    enum SlotSeId { SLOT_BET = 0, SLOT_START = 1, SLOT_ROLL = 2, SLOT_COUNT_STOP = 5, DUMMY = -1 };
    static void Init();
    static void Play(int id);
    static void Stop(int id);
};

/// One reel: the 21 picture models of its strip round its axis, turned as its `SlotReel` turns.
class DrumController : public engine::Component {
public:
    static constexpr int DRUM_FACE_NUM = 21, DRUM_NUM = 3;

    static void Describe(engine::Class<DrumController>& c);

    /// Builds the reel's faces and puts it in its place, standing on a drawn face.
    void CreateDrum(int id, int machineType);
    void StartSpinning();
    void SetStartSlowdownTime(float time) { reel.SetStartSlowdownTime(time); }
    /// The picture on the line at `offset` faces from the stop face.
    int GetTile(int offset) const;
    float speed() const { return reel.speed(); }
    bool stop_request_flg() const { return reel.stop_request_flg(); }
    int hiti() const { return reel.hiti(); }

    std::vector<Link<engine::Object>> slotpict_prefabs;  ///< pictures 1 to 7

private:
    void OnUpdate() override;
    void ApplyRotation();

    SlotReel reel;
    int _id = 0, _machine_type = 0;
};

/// The cabinet's lamps: the seven lamps chase, flash or stay dark; fruit and line lamps light or flash.
class LightController : public engine::Component {
public:
    enum class SEVENLIGHTSTATE { OFF = 0, CYCLING = 1, FLASHING = 2 };
    static constexpr int SEVEN_NUM = 3, LINE_NUM = 5, FRUIT_NUM = 7;

    static void Describe(engine::Class<LightController>&) {}

    void TurnOffLights();
    bool IsStartEnd() const { return _isStartEnd; }
    void SetFruitLight(int index, bool on);
    void SetFruitLightFlash(int pos, bool on);
    void SetNumberLight(int index, bool on);
    void SetNumberLightFlash(int pos, bool on);
    bool IsLineLightOn(int index) const;
    SEVENLIGHTSTATE sevenLightState() const { return seven_light_state; }

private:
    void OnStart() override;
    void OnUpdate() override;

    std::array<Link<engine::Object>, SEVEN_NUM> seven_small_lights, seven_big_lights;
    std::array<Link<engine::Object>, FRUIT_NUM> fruit_lights;
    std::array<Link<engine::Object>, LINE_NUM> line_lights;
    std::array<bool, FRUIT_NUM> flash_fruit_lights{};
    std::array<bool, LINE_NUM> flash_line_lights{};
    SEVENLIGHTSTATE seven_light_state = SEVENLIGHTSTATE::CYCLING;
    int frame = 0;
    bool _isStartEnd = false;
};

/// The cabinet's skins: the texture named "slot01" of the cabinet and the reels takes one of five.
class SlotMesh : public engine::Component {
public:
    static void Describe(engine::Class<SlotMesh>& c);
    void SetPattern(int index);

    std::vector<Ref<engine::Texture>> textures;

private:
    void ChangeTexturesInMeshes(engine::Object* target, int index);
};

/// The slot's buttons (up, down, start) and its coin sprite.
class SlotUI : public engine::Component {
public:
    /// The screen's part list: its child list and its labels.
    enum eListIndex {
        Child_SlotCoin = 0,
        Text_Label01 = 0,
        Text_Label02 = 1,
        Text_LabelPoint01 = 2,
        Text_LabelPoint02 = 3,
        Text_None = 4,
        Text_Start = 5,
        Text_Down = 6,
        Text_Up = 7,
        Text_None2 = 8,
        Text_Bet = 9,
        Text_Label03 = 10,
    };
    /// The coin's child list.
    enum eChildListIndex { Sprite_SlotCoin = 0 };

    static void Describe(engine::Class<SlotUI>& c);

    void SetSprite();
    void SetEnableButton(engine::Object* button, bool enable);
    void SetEnableButtonCollider(engine::Object* button, bool enable);
    void SetButtonsColliderEnabled(bool enable);
    void DisableButtons();
    void EnableButtons();
    void SetButtonsEnabledFromBetValue(int bet);

    Link<PrefabTag> _prefabTag;
    Link<engine::Object> _upBtn, _downBtn, _startBtn;

private:
    void OnStart() override;
    std::array<engine::Object*, 3> EachButtons() const { return {_upBtn.get(), _downBtn.get(), _startBtn.get()}; }

    LabelMsgDictionary _labelMsgDic;
};

/// The message lines on the slot's display.
class SlotMessage : public engine::Component {
public:
    static void Describe(engine::Class<SlotMessage>& c);

    void SetCenterBarDisp(bool disp);
    void SetCoinAndBetMessage(int coin, int bet);
    void SetBetAndStartMessage(int coin, int bet);
    void SetBetMessage(int coin, int bet);
    void SetLostMessage(int coin, int bet);
    void SetCongratulationsMessage(int prize);
    void SetNotHaveEnoughCoinMessage();

    Link<engine::UISprite> _frameSprite, _centerBarSprite;
    Link<engine::UILabel> _upperLabel, _lowerLabel, _bigLabel, _coinLabel, _betLabel;

private:
    void OnStart() override;
    void Show(const Link<engine::UILabel>& label, int message);
    void Empty(const Link<engine::UILabel>& label);

    LabelMsgDictionary _labelMsgDic;
};

}  // namespace kx
