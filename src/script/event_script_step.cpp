// What EventScript does in each frame of a running event, besides the script itself.
#include "app/game_delta_frame.hpp"
#include "app/input/game_pad.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "event/sequence/scene_cmr_seq.hpp"
#include "event/sequence/scene_obj_seq.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/map/map.hpp"
#include "field/object/collision/move.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/file_request.hpp"
#include "port/mg_calc.hpp"
#include "script/event_script.hpp"
#include "script/script_func.hpp"
#include "sound/front/drama_message_manager.hpp"
#include "sound/front/system_se_call.hpp"
#include "ui/message/message_window_control.hpp"

namespace kx {
namespace {

constexpr float kStickDeadZone = 0.1f;
constexpr float kPadDeadZone = 0.01f;
constexpr float kLookAtHeight = 25.0f;  // above a character's feet

// The party and the event's own characters make footsteps; the slots between them do not.
constexpr std::pair<int, int> kWalkingCharacters[] = {{0, 4}, {96, 128}};
constexpr int kFeetObject = 1;
constexpr float kFootCheckWidth = 10.0f;

void StepCamera(CCameraControl* camera) {
    if (!camera) return;
    // One step of 1.0 for each call, however many frames have passed, unlike the sequences, which
    // play once for each frame.
    camera->Step(1.0f);
    camera->SetStepCancel(true);
}

void AssistCamera(kxCScene& scene) { kx_ctrl::MoveCameraAssist(scene, mloop::GetMainPadCtrl()); }

void LetPlayerWalk(kxCScene& scene) {
    // The control is a routine that can pause; it is stepped until it finishes, so all of it
    // happens within this call.
    engine::Routine control = kx_ctrl::kxMainCtrl(&scene, &mloop::GetMainPadCtrl());
    while (control.Step()) {
    }
}

bool IsPadWalking() {
    if (kx_ctrl_ext::DbgGetScePad(kPadDeadZone) == 0) return false;
    // The length of the whole input counts, not each axis: 0.5 on both gives about 0.71 and walks,
    // 0.4 on both gives about 0.57 and does not.
    return glm::length(kx_ctrl_ext::GetCtrlInputVolume()) > EventScript::WALK_MIN_VOLUME;
}

bool IsPadTouched() {
    const Link<VirtualPadDir8> pad = FieldGUIManager::GUIPad();
    // Without a virtual pad nothing is touched.
    return pad && (pad->isAnyMove() || pad->isPressCenter());
}

int FootSoundUnder(CCharacter2& character, const CMap& map) {
    Vec3 feet, velocity, moved;
    character.GetEntryObjectPos(kFeetObject, feet);
    // The stage check is made for the floor polygon it finds; the moved position is not used.
    MoveCheckInfo check;
    check.width = kFootCheckWidth;
    move::StageMoveCheck(COL_SELECT::CHARA, STAGE_COL_FLAG{}, feet, velocity, moved, check, COLATR_CHARA_PASS::NONE);
    const int sound = static_cast<int>(check.fpoly->attr.foot);
    // 0 means that the floor names no sound of its own, and the map's default is taken.
    return sound != 0 ? sound : map.GetDefFootID();
}

}  // namespace

int EventScript::EdEventStep() {
    const int frames = GameDeltaFrame::GetDeltaFrame();
    // Cleared in every step, while the two below are kept as long as their camera mode lasts.
    scsExit = 0;
    // Object sequences catch up by the number of frames passed, before the camera is handled. With
    // 0 frames they stand still, but the rest of the step still runs.
    for (int frame = 0; frame < frames; ++frame) {
        for (CSceneObjSeq& sequence : mScriptData.mObjectSeq) sequence.Play();
    }
    // Kept during Talk so that WalkAwayFromTalk acts once; leaving that mode makes it ready for
    // the next message.
    if (cmr_ctrl_mode() != EventCameraMode::Talk) mesExit = 0;
    if (cmr_ctrl_mode() != EventCameraMode::SequenceUntilTouch) actExit = 0;
    StepCameraMode(frames);
    mScriptData.mEventStreamMan->Step();
    if (!mEvInfo().cancel_foot_se_update) UpdateFootSounds();
    file::ReadBG();
    // Holds for one step at most: whatever set it has to set it again for the next.
    mEvInfo().mg_wait_frame_flag = false;
    return 1;
}

void EventScript::StepCameraMode(int frames) {
    using enum EventCameraMode;
    // The modes that assist the camera or let the player walk use this scene directly, so they
    // need the event to run in a kxCScene. The plain sequence and StepOnly do not.
    const Link<kxCScene> scene = mEventScene.As<kxCScene>();
    CSceneCmrSeq& sequence = *mScriptData.mCameraSeq;
    switch (cmr_ctrl_mode()) {
        case Assist:
            StepCamera(ActiveCamera());
            AssistCamera(*scene);
            break;
        case StepOnly: StepCamera(ActiveCamera()); break;
        case Walk: LetPlayerWalk(*scene); break;
        case WaitForStick: StepWaitForStick(); break;
        case AssistAndWalk:
            StepCamera(ActiveCamera());
            AssistCamera(*scene);
            LetPlayerWalk(*scene);
            break;
        // While the player walks, the camera is not turned in that frame.
        case Talk: IsPadWalking() ? WalkAwayFromTalk() : AssistCamera(*scene); break;
        case SequenceUntilTouch:
            for (int frame = 0; frame < frames; ++frame) {
                sequence.Play();
                // Stops at the end of the sequence even if frames are left: with 3 frames and an
                // end after the second, it plays twice. The default case plays all 3.
                if (sequence.CheckEnd()) break;
            }
            if (IsPadTouched()) actExit = 1;
            break;
        default:
            for (int frame = 0; frame < frames; ++frame) sequence.Play();
            break;
    }
}

void EventScript::StepWaitForStick() {
    CGamePad& pad = mloop::GetMainGamePad();
    const auto pushed = [](float axis) { return mg_calc::mgAngleCmp(axis, 0.0f, kStickDeadZone) != 0; };
    // Either axis of the right stick is enough to go on.
    if (!pushed(pad.GetRXf()) && !pushed(pad.GetRYf())) return;

    // The switch in StepCameraMode has already chosen its case, so Assist begins with the next
    // step.
    set_cmr_ctrl_mode(EventCameraMode::Assist);
    CCameraControl* const camera = ActiveCamera();
    const auto hero = mEventScene->GetCharacter(0);
    // Keeps the point that the camera looks at as an offset from the hero. With that point at
    // height 45 and the hero at 10, the offset's height is 45 - 10 - 25 = 10. It is worked out
    // before the reset below, while the camera still has the event's view.
    if (camera && hero) camera->SetOffsetOfs(camera->GetRef() - hero->GetPosition() - Vec3(0.0f, kLookAtHeight, 0.0f));
    ScriptFunc::_RESET_CAMERA(0);
    ScriptFunc::_CAMERA_MINDIST_BYPASS(true);
}

void EventScript::WalkAwayFromTalk() {
    // The first call sets the mark and goes on; later calls in the same Talk return here, so the
    // sound and the forced exit do not repeat in every frame.
    if (std::exchange(mesExit, 1) == 1) return;
    SystemSeCall::Play(SystemSeCall::SY_CANCEL);
    MessageWindowControl::ForceExit();
}

void EventScript::UpdateFootSounds() {
    if (!mEventScene || !mEventScene->GetMainMap()) return;
    for (const auto& [first, end] : kWalkingCharacters) {
        // The end is not included: slots 0 to 3 and 96 to 127 are visited.
        for (int id = first; id < end; ++id) {
            const auto character = mEventScene->GetCharacter(id);
            // Empty slots and inactive characters keep no claim on the stage check, which is made
            // anew for every other one in each step.
            if (!character || !mEventScene->IsActive(SCNID::CHARA, id)) continue;
            character->SetFootSeNo(FootSoundUnder(*character, *mEventScene->GetMainMap()));
        }
    }
}

}  // namespace kx
