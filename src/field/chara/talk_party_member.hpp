#pragma once

#include <array>
#include <string_view>

#include "field/chara/partytalk.hpp"
#include "ui/framework/gui_delay_window.hpp"
#include "ui/framework/state_field_flow_base.hpp"
#include "ui/message/balloon/talk_balloon_control.hpp"

namespace engine {
class Camera;
}

namespace kx {

class FieldUx;
class PartyMemberTouchInput;

enum class TalkPartyMemberStatus {
    None,
    Idling,
    Init,
    Begin,
    Begin2,
    SyncWaitCommand,
    WaitCommand,
    WaitSyncFlow,
    TalkingPartyMember,
    TalkingPartyMemberEnd,
    End,
    Finish,
    Exit,
};

/// The window of the touch areas over the members, one `PartyMemberTouchInput` for each object that its stored object
/// lists. An index beyond them is ignored.
class TalkPartyMemberCollider : public GUIDelayWindow {
public:
    enum ListIndex { Touch0, Touch1, Touch2, Touch3, Touch4, Touch5 };

    static void Describe(engine::Class<TalkPartyMemberCollider>& c);

    /// Takes the touch components of the instance.
    void Init() override;
    void Enable(int index, bool on);
    void EnableCollider(int index, bool on);
    /// A rectangle in the layout's units, at a depth.
    void SetCollider(int index, Rect rect, float z);
    void SetCollider(int index, Vec3 position, Vec3 size);
    void SetInvokeParameter(int index, Link<engine::Component> target, std::string method, float delay);
    int TouchCount() const { return engine::Count(memberTouchInput); }
    Link<PartyMemberTouchInput> Touch(int index) const;

    std::vector<Link<PartyMemberTouchInput>> memberTouchInput;
};

/// A small window with a text, an OK and a close button. Nothing opens it.
class TalkPartyMemberUI : public GUIDelayWindow {
public:
    enum ListIndex { TextField = 0 };
    enum TweenIndex { MoveTween = 0, MoveTween2 = 1, CloseTween = 2 };
    enum InvokeIndex { CloseInvoke = 0, OKInvoke = 1 };
    enum ObjectIndex { ButtonCloseObject = 0, ButtonOKObject = 1 };

    static void Describe(engine::Class<TalkPartyMemberUI>& c);

    /// Sizes the OK button's box.
    void Init() override;
    /// Plays the second slide.
    void MoveWindow(bool on) override;
    void MoveWindowAndFinished(bool on, engine::Object* target, std::string_view method) override;

    Link<engine::Object> GetPanelBase() const { return windowInstance; }
    Link<engine::UILabel> GetTextField() const;
    Link<engine::Object> GetButtonClose() const { return Object(ButtonCloseObject); }
    Link<engine::Object> GetButtonButtonOK() const { return Object(ButtonOKObject); }
    Link<UIButtonInvoke> GetButtonButtonOKInvoke() const;

private:
    Link<engine::Object> Object(int index) const;
};

/// Where a member stands on the screen, seen through the party camera.
namespace TalkPartyMemberBounds {

/// In the layout's units, round the centre of the screen; `z` gets the depth for the touch area. Barrow on the wagon
/// gets a large fixed area.
Rect GetPartyMemberScreenRectForGUI(kxCScene& scene, int unitId, float& z, Vec3& balloon, bool& riding);
/// In the 640 by 960 screen, y up; `balloon` gets where the member's balloon goes, in game units.
engine::Bounds GetCharacterBounds(kxCScene& scene, int unitId, Vec3& balloon, bool& riding);
/// In the 640 by 960 screen; z is the distance from the camera.
Vec3 WorldPosToScreenPos(const engine::Camera& camera, Vec3 position);
Vec3 WorldPosToCameraPos(const engine::Camera& camera, Vec3 position);
inline float BtlChrInfoMeterToMapMeter(float f) { return 2.0f * f; }
inline bool IsBarrowUnitID(int unitId) { return unitId == 4; }

}  // namespace TalkPartyMemberBounds

/// The touch screen of party talk: a touch area over each member who may talk, and the member data that the
/// navigator's balloons are placed from. A touch is sent to the field menu's command stream as a talk command.
class TalkPartyMember : public StateFieldFlowBase<TalkPartyMember, TalkPartyMemberStatus> {
public:
    /// A member's entry; -1 for one who may not talk.
    struct EData {
        int charIndex = -1;
        int charaID = -1;
        /// The balloon point, in game units.
        Vec3 charaPos;
    };
    static constexpr int kBalloonSaves = 8;

    static void Describe(engine::Class<TalkPartyMember>& c);

    /// Sends the method to the screen's object, which need not have it.
    static void PressTalkButton(std::string_view methodName);

    void StartMenu() override;
    void Begin() override;
    void BringInBack(int /*type*/) override {}
    /// Only while it waits for a touch.
    void BackButton() override;
    void CloseButton() override { StateFieldFlowBase::CloseButton(); }

    void PlayTouch0() { PlayTouch(0); }
    void PlayTouch1() { PlayTouch(1); }
    void PlayTouch2() { PlayTouch(2); }
    void PlayTouch3() { PlayTouch(3); }
    void PlayTouch4() { PlayTouch(4); }
    void PlayTouch5() { PlayTouch(5); }
    /// One of the members who may talk; nothing when nobody may.
    void PlayTouchRandom();
    void InvokeTalkPartyMemberCommand(int index);
    void UIMoveFinished();
    void InitTalkPartyMemberUI() {}

    bool IsRidingHorse() const { return isRidingHorse; }
    int RidingHorseBarrowIndex() const { return ridingHorseIndex; }
    int GetTalkablePartyMemberNum() const { return talkablePartyMemberNum; }
    /// The field loop ran its talk control in this frame.
    static bool IsRunningTalkControl();
    /// The staging of party talk has finished.
    static bool IsReadyConsoleFlow();
    TalkPartyMemberStatus Status() const { return currentStatus; }
    int TargetIndex() const { return targetIndex; }

    Link<TalkPartyMemberCollider> partyMemberCollider;
    std::array<PARTY_TALK_LIST, partytalk::PARTY_TALK_PARTY_NUM> partyTalkList{};
    std::array<int, partytalk::PARTY_TALK_PARTY_NUM> validMemberIndex{};
    int validMemberCount = 0;
    int talkablePartyMemberNum = -1;
    int targetIndex = 0;
    int talkedIndex = -1;  // the member talked to last since the screen came up
    /// By list index.
    std::array<EData, partytalk::PARTY_TALK_PARTY_NUM> edataPT;
    Link<TalkBalloonControl> pBalloon;
    std::optional<std::array<TalkBalloonControl::SaveParam, kBalloonSaves>> saveParamBuf;
    Link<FieldUx> fieldUx;
    /// The last talkable entry measured was Barrow on the wagon.
    bool isRidingHorse = false;
    int ridingHorseIndex = -1;
    /// Added to Barrow's balloon on the screen when he sits on the wagon.
    Vec3 AdjustRidingHorseBarrow{-97.18793f, 29.15643f, 0.0f};
    int UIMoveEndCount = 0;
    /// The balloon camera's depth before the screen.
    float depth = 0.0f;

protected:
    void OnCreate() override;
    void UpdateStatus() override;
    bool WaitFlowSync(std::string_view /*keyname*/) override { return IsRunningTalkControl(); }
    void BranchFlow() override { RunTalkPartyMemberCmd(); }

private:
    void PlayTouch(int index);
    void Talk(int index);
    void Begin2Proc();
    void RunTalkPartyMemberCmd();
    void SetTalkPartyMemberCloseButton();
    void ResetTalkPartyMemberCloseButton();
    void UnsetTalkPartyMemberEnviroment();
    void FinishProc();

    /// The screen's object, for the calls of the navigator's balloons.
    static inline Link<engine::Object> flowObject;
};

}  // namespace kx
