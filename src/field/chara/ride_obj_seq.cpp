/*
 * Advances three step machines, each by one step or one wait per call, with their progress held in
 * the shared State. The call of the creature draws its own frames, darkens the screen, reads the
 * pack in the background, then builds, mounts and lights up again. Mounting and dismounting fade
 * the rider out, change the music, swap the ride state while the rider is invisible and fade back
 * in. The dismount before an event wraps the second machine with type 0 and then frees what the
 * creature held. Each machine needs its starting function first, since the loops trust the step
 * they find.
 */
#include "app/field/kx_draw.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/kx_step.hpp"
#include "app/input/pad_control.hpp"
#include "app/input/pad_def.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/place_mons.hpp"
#include "chara/character2.hpp"
#include "event/kx_evboot.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/object/collision/move.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/file_request.hpp"
#include "port/mg_calc.hpp"
#include "save/kx_save_data.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"
#include "text/message.hpp"

// The three sequences of the ride creature: calling it, mounting and dismounting, and the dismount before an event.
namespace kx::ride_obj {
namespace {

using HideRequest = FieldGUIManager::HideRequestPatturn;
using mg_calc::mgAngleLimit;

constexpr int kRideMusic = 24;
constexpr int kFailMessage = 50, kAlreadyMessage = 51;
constexpr int kBlackoutFrames = 2, kFadeInFrames = 30, kMusicFadeFrames = 20, kCrossFadeFrames = 10;
constexpr float kMusicFadeSeconds = 1.2f;
constexpr int kNoMenuFrames = 30, kAfterDismountFrames = 3;
constexpr int kSaveBlocks = 2048;
constexpr int kRestoreStepLimit = 4096;
constexpr int kFieldMapNo = 27, kSnowChapter = 13;
constexpr float kSideRayLift = 15.0f, kSideRayLength = 50.0f;
constexpr float kQuarterTurn = 0.7853982f;  // 45 degrees

void WithHub(auto action) {
    if (const auto gui = FieldGUIManager::Get()) action(*gui);
}

Ref<CCharacter2> Creature(kxCScene& scene) { return scene.GetCharacter(RIDEOBJ_CHARA); }

/// In the snow of the field the music stays away until a point of the story.
bool MusicSilenced(int chapterLimit) {
    // All three conditions must hold. With a limit of 1, a chapter value of 0 or 1 keeps the music
    // away and 2 lets it play.
    return kx_mapjump::GetNowMapNo() == kFieldMapNo &&
           kx_fieldmap::GetFieldActiveWorldID() == FIELD_AREA::E_WORLD_SNOW &&
           kx_main::SaveData().Scenario.GetChapter(kSnowChapter) <= chapterLimit;
}

/// The ride stack; while the field does not stream, its blocks are saved and restored first, and it is asked again.
Link<mgCStack> LendStack(kxCScene& scene, bool allowed) {
    Link<mgCStack> stack = kx_fieldmap::AssignRideObjStack();
    if (!stack && allowed) {
        kx_fieldmap::SaveTrushMap(scene);
        (void)kSaveBlocks;
        kx_fieldmap::RecoverFieldMapStart();
        // Completion is checked before each build step, so a finished map is not built further.
        // The limit ends the loop even if the map never reports completion, and the stack asked
        // for next may then still be empty.
        for (int step = 0; step < kRestoreStepLimit && !kx_fieldmap::CheckRecoverFieldMap(); ++step) {
            kx_fieldmap::RecoverFieldMapBuildBG(scene);
        }
        stack = kx_fieldmap::AssignRideObjStack();
    }
    return stack;
}

// False means that no window was opened, either for want of a message object or of text under this
// number. Callers then end the sequence at once instead of waiting for an answer.
bool OpenMessage(kxCScene& scene, int number) {
    const Ref<CMessage> message = scene.GetMessage(0);
    if (!message || !message->GetTextLineDataTop(number)) return false;
    message->MakeMesWin(number);
    return true;
}

bool MessageAnswered(kxCScene& scene, CPadControl& pad) {
    const Ref<CMessage> message = scene.GetMessage(0);
    // Counts as answered, as otherwise the sequence would wait forever. With a message, the button
    // counts only after the text has finished.
    if (!message) return true;
    return message->State() == CMessage::kFinished &&
           (pad.Btn(pad_def::BTN_MES_NEXT) || pad.Btn(pad_def::BTN_MES_SKIP));
}

void DrawMessage(kxCScene& scene) {
    if (const Ref<CMessage> message = scene.GetMessage(0)) message->Draw();
}

// Gives true in every case, so that a step can return it directly as the end of the call.
bool EndAfterMessage(kxCScene& scene) {
    if (const Ref<CMessage> message = scene.GetMessage(0)) message->CloseMesWin();
    WithHub([](FieldGUIManager& gui) {
        gui.RestoreRequest(HideRequest::HideAll);
        gui.AfterPressDrovak();
    });
    return true;
}

/// The music of the ride; the stream is changed only when something else plays.
void RideMusic(kxCScene& scene) {
    if (scene.GetBgmNo() != kRideMusic) {
        // The old stream is faded to 0 and closed before the new one opens, and the fade volume is
        // reset in between so that the silence does not carry over. When the snow rule applies,
        // the ride stream is still opened and only its start is left out.
        scene.FadeSetBGM(0.0f, kMusicFadeSeconds);
        scene.CloseStreamBGM(eSTRM_SYNC_MODE::STRM_SYNC_WAIT);
        scene.GetActiveBGMStream()->ResetFadeVol();
        scene.OpenStreamBGM(kRideMusic, false, true);
    }
    if (!MusicSilenced(1)) scene.PlayBGM(kRideMusic);
}

/// The first of the rider's yaw, 45 degrees to its right and 45 to its left with no wall within 50 units.
float FreeSide(const CCharacter2& rider) {
    const Vec3 from = rider.GetPosition() + Vec3(0.0f, kSideRayLift, 0.0f);
    const float yaw = rider.GetRotation().y;
    for (const float turn : {0.0f, -kQuarterTurn, kQuarterTurn}) {
        const float side = mgAngleLimit(yaw + turn);
        RaycastHit hit;
        if (!move::StageCheckHit(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, from,
                                 from + kx_ctrl::GetRotVector(side, kSideRayLength), hit, true,
                                 COLATR_CHARA_PASS::CTRLCHRONLY)) {
            return side;
        }
    }
    return yaw;
}

// Entries may be empty, so the loops over this array test each one.
std::array<Ref<CCharacter2>, 4> RiderModels(kxCScene& scene) {
    std::array<Ref<CCharacter2>, 4> models;
    kx_mainchara::GetSceneMainEquipChara(scene, scene.GetControlCharaID(), models);
    return models;
}

}  // namespace

// Calling the creature.

void InitRideObjectStepSeq(kxCScene& scene, bool allowed) {
    State& s = state();
    s.ride_seq_step = RideSeqStep::Build;
    s.ride_seq_ok = allowed ? 1 : 0;
    s.ride_seq_mes_wait = 0;
    // A party that already rides gets just a message: neither the interface nor the read timing is
    // touched on this path.
    if (IsRideMode()) {
        s.ride_seq_step = RideSeqStep::AlreadyRideFadeIn;
        return;
    }
    s.ride_seq_step = RideSeqStep::Init;
    if (allowed) {
        WithHub([](FieldGUIManager& gui) { gui.HideRequest(HideRequest::HideAll); });
    } else {
        s.ride_seq_step = RideSeqStep::RideFail;
    }
    kx_main::ChangeReadStreamingTiming(scene, 3);
}

// Takes up a ride again without asking whether the call is allowed. The camera is set here from
// the stored share, so its view is right before the first step runs.
void ResumeRideObjectStepSeq(kxCScene& scene) {
    State& s = state();
    s.ride_seq_step = RideSeqStep::ResumeBuild;
    s.ride_seq_ok = 1;
    WithHub([](FieldGUIManager& gui) { gui.HideRequest(HideRequest::HideAll); });
    s.ride_seq_mes_wait = 0;
    if (const Ref<CCameraControl> camera = scene.GetActiveCamera()) {
        kxRideObjectCamera(*camera, kx_main::GetDefaultFov(nullptr), RIDE_RIDEOBJ_PROJ, RIDE_RIDEOBJ_DIST);
    }
}

void RideObjectMainStepDraw(kxCScene& scene, bool fade) {
    kx_step::kxMainStep(scene);
    kx_draw::kxMainDraw(scene);
    if (fade) scene.FadeDraw();
}

// An allowed call goes through Init, Build, BgLoad and FadeIn; a refused one through RideFail and
// Message; a party already riding through the two AlreadyRide steps. ResumeBuild joins at BgLoad.
// The caller repeats the call while it gets false, and each call draws at least one frame.
bool RideObjectSeqLoop(kxCScene& scene, CPadControl& pad) {
    State& s = state();
    const bool allowed = s.ride_seq_ok != 0;
    switch (s.ride_seq_step) {
        case RideSeqStep::Init:
            RideObjectMainStepDraw(scene, true);
            s.ride_seq_step = RideSeqStep::Build;
            scene.FadeOut(kBlackoutFrames, 0.0f, 0.0f, 0.0f, true);
            scene.FadeStep();
            return false;
        case RideSeqStep::Build:
            RideObjectMainStepDraw(scene, true);
            // The stack, the read and the mounting wait until the screen is dark, so none of it is
            // seen.
            if (!scene.FadeCheck()) return false;
            if (s.ride_info.model_build == 0) {
                s.ride_stack = LendStack(scene, allowed);
                if (allowed && s.ride_stack) {
                    PreLoadRideObject(scene, s.ride_stack.get());
                    kx_ctrl::InitCtrlRotAngle(scene);
                } else {
                    // Without a usable stack nothing is read, and the claim on the ride stack is
                    // given up.
                    kx_fieldmap::FreeRideObjStack();
                }
            } else if (!IsRideMode()) {
                SetRideMode(scene, true);
            }
            kx_main::ChangeReadStreamingTiming(scene, 0);
            kx_main::SetCheckReadTimingFlag(true);
            // This can be true with no creature built yet, because PreLoadRideObject sets the flag
            // early; the music changes while the pack is still loading.
            if (IsRideMode()) RideMusic(scene);
            scene.StopEnvBGM();
            RideObjectMainStepDraw(scene, true);
            s.ride_seq_step = RideSeqStep::BgLoad;
            return false;
        case RideSeqStep::BgLoad:
            RideObjectMainStepDraw(scene, true);
            // True while the background read is busy. LoadRideObject reads the same pack in the
            // foreground, so it must wait for that read to end.
            if (file::ReadBGSync()) return false;
            if (allowed) LoadRideObject(scene, s.ride_stack.get());
            scene.FadeStep();
            RideObjectMainStepDraw(scene, true);
            // Brings back the environment sound that Build stopped for the loading, just before
            // the picture returns.
            scene.PlayEnvBgm();
            scene.FadeIn(kFadeInFrames);
            s.ride_seq_step = RideSeqStep::FadeIn;
            return false;
        case RideSeqStep::FadeIn:
            RideObjectMainStepDraw(scene, true);
            if (!scene.FadeCheck()) return false;
            snd_mngr::sndInitPort(SND_PORT::SP);
            if (allowed) {
                WithHub([](FieldGUIManager& gui) {
                    gui.RestoreRequest(HideRequest::HideAll);
                    gui.AfterPressDrovak();
                });
                return true;
            }
            if (!OpenMessage(scene, kFailMessage)) return EndAfterMessage(scene);
            s.ride_seq_step = RideSeqStep::Message;
            return false;
        case RideSeqStep::Message:
            RideObjectMainStepDraw(scene, false);
            DrawMessage(scene);
            // The window is closed and the interface restored only once the message is answered;
            // until then the left side gives false and the step repeats.
            return MessageAnswered(scene, pad) && EndAfterMessage(scene);
        case RideSeqStep::AlreadyRideFadeIn:
            RideObjectMainStepDraw(scene, false);
            if (!OpenMessage(scene, kAlreadyMessage)) return EndAfterMessage(scene);
            s.ride_seq_step = RideSeqStep::AlreadyRideMessage;
            return false;
        case RideSeqStep::AlreadyRideMessage:
            RideObjectMainStepDraw(scene, false);
            if (s.ride_seq_mes_wait > 0 && --s.ride_seq_mes_wait == 0) OpenMessage(scene, kAlreadyMessage);
            if (s.ride_seq_mes_wait != 0) return false;
            DrawMessage(scene);
            return MessageAnswered(scene, pad) && EndAfterMessage(scene);
        case RideSeqStep::ResumeBuild:
            RideObjectMainStepDraw(scene, true);
            if (!scene.FadeCheck()) return false;
            // Has to come before PreLoadRideObject, which sets model_build back to 0, after which
            // SetRideMode would do nothing.
            SetRideMode(scene, true);
            s.ride_stack = LendStack(scene, true);
            // The stack may be empty here. PreLoadRideObject does not use it, and LoadRideObject
            // in the BgLoad step stops before building without one.
            PreLoadRideObject(scene, s.ride_stack.get());
            kx_ctrl::InitCtrlRotAngle(scene);
            snd_mngr::sndInitPort(SND_PORT::SP);
            RideObjectMainStepDraw(scene, true);
            s.ride_seq_step = RideSeqStep::BgLoad;
            return false;
        case RideSeqStep::RideFail:
            RideObjectMainStepDraw(scene, false);
            snd_mngr::sndInitPort(SND_PORT::SP);
            if (!OpenMessage(scene, kFailMessage)) return EndAfterMessage(scene);
            s.ride_seq_step = RideSeqStep::Message;
            return false;
    }
    return true;
}

// Mounting and dismounting.

void InitRideSeqPlay(kxCScene& scene, int type) {
    State& s = state();
    s.ride_seq_type = type;
    s.ride_seq_prog = 0;
    s.rider_obj_alpha_step = 0.0f;
    place_mons::SeqPlaceMonsterOrder(0);
    kx_main::PauseMainFunc(scene);
    scene.FadeOutBGM(kMusicFadeFrames);
    s.rider_bgm_no = static_cast<std::int16_t>(type == 0 ? kx_sound::GetFieldBGMNo() : kRideMusic);
    kx_main::SetProhibitCmdOpen(kNoMenuFrames);
}

// Called on every pass of the waiting step, where setting the same bit again does no harm. It acts
// for a dismount alone, from 45 percent of the leaving motion on: a rate of 0.44 does nothing,
// 0.45 starts the fade.
void rideobj_fade_on(CCharacter2& creature) {
    if (state().ride_seq_type == 0 && creature.GetNowMotionRate() >= RIDESEQ_RIDEOBJ_FADESTART) {
        creature.SetDrawOffFlag(RIDESEQ_DRAWOFF);
    }
}

// The steps run in the order 0, 1, 10, 2, 3. Step 0 starts the fades, 1 waits for the old music to
// die away, 10 opens the new stream once the old is no longer busy, 2 swaps the ride state and 3
// waits for the rider to return. It gives 0 until the end.
int RideSeqPlay(kxCScene& scene) {
    State& s = state();
    // With no velocity the ride camera's share cannot grow during the sequence.
    if (const Ref<CCameraControl> camera = scene.GetActiveCamera()) RideObjectCam(camera.get(), Vec3(0.0f));
    const Ref<CCharacter2> rider = scene.GetControlChara(), creature = Creature(scene);
    const bool dismount = s.ride_seq_type == 0;
    switch (s.ride_seq_prog) {
        case 0:
            if (!dismount && rider) rider->SetMotion(kx_ctrl::GetStandMotion());
            if (dismount) {
                // Comes before the motions and the position below, because it sets standing
                // motions of its own and unhooks the creature from the rider's frame.
                SetRideMode(scene, false);
                if (rider) rider->SetMotion("乗立ち");
                if (creature) creature->SetMotion("帰り", MTN::NO_LOOP | MTN::NO_INT);
                if (rider && creature) {
                    // While it was hung under the rider its position was a zero offset, so it
                    // needs the rider's place on the map before it can walk off. Its direction
                    // avoids nearby walls where it can.
                    creature->SetPosition(rider->GetPosition());
                    const Vec3 turn = rider->GetRotation();
                    creature->SetRotation(turn.x, FreeSide(*rider), turn.z);
                }
            }
            // The bit is set on the rider's models so that they fade out together, from full to
            // nothing in 12 steps of 1/12. The creature below gets the slower step of 1/16.
            for (const Ref<CCharacter2>& model : RiderModels(scene)) {
                if (!model) continue;
                model->SetFadeInStep(RIDESEQ_FADESTEP);
                model->SetFadeOutStep(RIDESEQ_FADESTEP);
                model->SetFadeFlag(true);
                model->SetDrawOffFlag(RIDESEQ_DRAWOFF);
            }
            if (creature) {
                creature->ResetAlphaFade();
                creature->SetFadeFlag(true);
                creature->SetFadeInStep(RIDESEQ_RIDEOBJ_FADESTEP);
                creature->SetFadeOutStep(RIDESEQ_RIDEOBJ_FADESTEP);
            }
            s.ride_seq_prog = 1;
            return 0;
        case 1:
            if (scene.CheckFadeBGM()) return 0;
            scene.CloseStreamBGM(eSTRM_SYNC_MODE::STRM_SYNC_IDLE);
            s.ride_seq_prog = 10;
            return 0;
        case 10:
            if (scene.GetStreamStatusBGM() == STRM_STAT::BUSY) return 0;
            scene.OpenStreamBGM(s.rider_bgm_no, false, true);
            s.ride_seq_prog = 2;
            return 0;
        case 2: {
            // Placed before the waits below, so that the creature's fade starts on time even while
            // the stream is still busy.
            if (creature) rideobj_fade_on(*creature);
            if (scene.SyncStreamBGM(eSTRM_SYNC_MODE::STRM_SYNC_IDLE)) return 0;  // true while it is busy
            // A missing rider or creature counts as done, so the sequence cannot hang on it. A
            // mount waits for the rider's fade alone; a dismount also waits for the leaving
            // motion, which ends because it was set without a loop.
            const bool gone = !rider || rider->GetFadeAlpha_pm() <= 0.0f;
            const bool left = !creature || creature->CheckMotionEnd();
            if (!gone || (dismount && !left)) return 0;
            if (dismount) {
                scene.DeleteChara(RIDEOBJ_CHARA);
                scene.CaptureCFadeScreen();
                scene.CrossFade(kCrossFadeFrames, 1.0f);
                if (rider) rider->SetMotion(kx_ctrl::GetStandMotion(), MTN::NO_INT);
            } else {
                // The rider's alpha is 0 at this point, so the jump into the riding pose is not
                // seen.
                SetRideMode(scene, true);
            }
            for (const Ref<CCharacter2>& model : RiderModels(scene)) {
                if (!model) continue;
                // Taking the bit away lets the models fade in again, with the steps set in step 0;
                // step 3 waits until the rider is fully visible.
                model->ResetDrawOffFlag(RIDESEQ_DRAWOFF);
                model->ResetAlphaFade();
                model->SetFadeFlag(true);
            }
            if (s.ride_obj_autooff) scene.DeleteChara(RIDEOBJ_CHARA);
            if (!MusicSilenced(1)) scene.PlayBGM(s.rider_bgm_no);
            s.ride_seq_prog = 3;
            return 0;
        }
        case 3:
            if (rider && rider->GetFadeAlpha_pm() < 1.0f) return 0;
            if (!scene.FadeCheck()) return 0;
            // With the type at -1, rideobj_fade_on no longer acts on the creature. The progress
            // value stays at 3, so InitRideSeqPlay has to run before the next mount or dismount.
            s.ride_seq_type = -1;
            return 1;
        default: return 0;
    }
}

// The dismount before an event.

void RideObjAutoOffInit(kxCScene* scene, bool on) {
    State& s = state();
    s.ride_obj_autooff = on;
    s.ride_obj_autooff_prog = 0;
    if (on && scene) kx_evboot::PreEventFunc(*scene);
    s.ride_obj_autoevent_no = -1;
    s.ride_obj_autoevent_flag = false;
}

void EntryRideObjAutoEvent(int event_no) {
    State& s = state();
    // An event number of 0 is valid. A negative one, such as -5, is stored as -1 with the flag
    // off, and CheckRideObjAutoEvent then gives -1.
    s.ride_obj_autoevent_no = event_no < 0 ? -1 : event_no;
    s.ride_obj_autoevent_flag = event_no >= 0;
}

// Gives true at once when no dismount was asked for, so a caller can poll it without a check.
// Otherwise step 0 hides the interface and makes both characters stand, step 1 starts the dismount
// and step 2 runs it to its end. The event number is left in place for CheckRideObjAutoEvent
// afterwards.
bool RideObjAutoOffLoop(kxCScene& scene) {
    State& s = state();
    if (!s.ride_obj_autooff) return true;
    switch (s.ride_obj_autooff_prog) {
        case 0: {
            WithHub([](FieldGUIManager& gui) { gui.HideRequest(HideRequest::HideAll); });
            kx_evboot::PreEventFunc(scene);
            const std::string stand = kx_ctrl::GetStandMotion();
            if (const Ref<CCharacter2> rider = scene.GetControlChara()) rider->SetMotion(stand);
            if (const Ref<CCharacter2> creature = Creature(scene)) {
                creature->SetMotion(stand);
                creature->SetShadowModelEnable(false);
            }
            s.ride_obj_autooff_prog = 1;
            return false;
        }
        case 1:
            InitRideSeqPlay(scene, 0);
            s.ride_obj_autooff_prog = 2;
            return false;
        case 2:
            if (RideSeqPlay(scene) < 1) return false;
            SetRideMode(scene, false);
            // RideSeqPlay deletes just the character; this call also gives back the ride stack and
            // the texture block.
            DeleteRideObj(scene);
            // Answers the order 0 that InitRideSeqPlay gave when the dismount began.
            place_mons::SeqPlaceMonsterOrder(1);
            kx_ctrl::InitCtrlRotAngle(scene);
            kx_fieldmap::PauseLoadFieldBlock(false);
            s.ride_obj_autooff = false;
            // Set again with 3 frames, after the 30 that InitRideSeqPlay asked for at the start.
            kx_main::SetProhibitCmdOpen(kAfterDismountFrames);
            WithHub([](FieldGUIManager& gui) { gui.RestoreRequest(HideRequest::HideAll); });
            return true;
        default: return false;
    }
}

}  // namespace kx::ride_obj
