// The camera runner's own work: preparing a programme, the per-frame camera steps and the queued requests.
#include <fmt/format.h>

#include <numbers>

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_info.hpp"
#include "battle/core/btl_pcinfo.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_pc_extras.hpp"
#include "battle/present/btl_script2.hpp"
#include "battle/present/btl_script2_table.hpp"
#include "chara/character2.hpp"
#include "engine/core/errors.hpp"
#include "event/sequence/scene_cmr_seq.hpp"
#include "field/chara/follow_camera.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "port/debug.hpp"
#include "port/frame/mg_frame.hpp"
#include "port/mg_calc.hpp"
#include "port/mg_draw_manager.hpp"
#include "port/mglib.hpp"
#include "save/kx_save_data.hpp"

namespace kx {
namespace {

using btl_script2::btlCamera2;
using kx_battle::btlChrMan;
using kx_battle::btlMainInfo;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kPartyMembers = 4;
/// Sword types whose confusion attacks change no drawing.
constexpr int kKeepDrawSwordTypes[] = {3, 5, 11};
// Names of the texture animations that StartBaseMotion switches off, so that a character going
// back to its base motion does not keep an expression. They are lookup keys and must stay exactly
// as spelled.
constexpr const char* kFaceAnimations[] = {"おどかす", "口開け", "目開け", "目閉じ"};

/// The battle field's facing for a combatant: turned half a turn on the monster side.
float BaseYaw(const BTL_CHARA_INFO& c) {
    // The sum is passed through mgAngleLimit because adding half a turn can leave the usual range:
    // a field angle of 0.5 gives 3.64 before the limit.
    const float yaw = btlMainInfo().field_angle;
    return c.IsSide() == 1 ? mg_calc::mgAngleLimit(yaw + kPi) : yaw;
}

bool IsConfusion(ACTION_LIST_E action) { return action == action_list::CONFUSE_P || action == action_list::CONFUSE_M; }

/// Hides the unit's side, then shows the unit and queues its base rotation.
void ShowAloneOnItsSide(kxCScene& scene, int scene_id) {
    // The side is hidden before the unit is shown; the other way round the unit would vanish with
    // its side. For the same reason, a second call for the same side leaves only the later unit
    // visible.
    const BTL_CHARA_INFO* c = btlChrMan().GetCharaInfoPtrScene(scene_id);
    if (!c) return;
    btlChrMan().SetCharaDrawSide(scene, c->IsSide(), false);
    btl_ext_func::SetCharaDrawFlag(scene, scene_id, true, 0);
    // InitCameraMotion gets here after its own StartBaseRotation has emptied the queue, so this
    // request waits for the next time the queue is run.
    btlCamera2().RequestBaseRotation(scene_id);
}

// Any mode but NONE becomes ON, and the part and the piece are put at fixed places. Either pointer
// may be null; the mode changes even so.
void PlaceQuill(KX_BATTLE_INFO& info) {
    if (info.quill == KX_QUILL_MODE::NONE) return;
    info.quill = KX_QUILL_MODE::ON;
    if (info.quill_parts) {
        info.quill_parts->DeleteReference();
        info.quill_parts->SetPosition(0.0f, -5.0f, 360.0f);
        info.quill_parts->SetRotation(0.0f, 3.14f, 0.0f);
        info.quill_parts->SetScale(1.0f, 1.0f, 1.0f);
    }
    if (info.quill_piece) {
        info.quill_piece->SetPosition(0.0f, -150.0f, 0.0f);
        info.quill_piece->SetRotation(0.0f, 0.0f, 0.0f);
    }
}

}  // namespace

// Initialize covers only the event and the camera state, so the request queues, the fade and the
// one-shot flags are set here. With reset_pos_flg true and type 0, the first prepared programme
// resets the attack positions.
CBtlScript2::CBtlScript2() {
    CBtlScript2::Initialize();
    req_base_num = req_reset_rot_num = 0;
    fade_type = BTL_CMR_FADE::NONE;
    mess_step_flg = put_monster_flg = loadreset_check = reset_def_projection = vezivuz = false;
    reset_pos_flg = true;
    reset_pos_typ = reset_pos_typ2 = 0;
}

// An id of -1 switches the fix or follow step off, and empty transforms do the same for
// CameraMotionStep. A pending impact is dropped here without being played.
void CBtlScript2::ClearCamera() {
    fix_chr = flw_chr = -1;
    pos_frm = ref_frm = {};
    cut_no = 0;
    motcam_frm = nullptr;
    motcam_fov = 0.0f;
    req_impact = nullptr;
}

void CBtlScript2::Initialize() {
    CEvent::Initialize();
    ClearCamera();
    m_running = -1;
}

// Base motion and rotation requests, a stored fade and the one-shot flags outlive this, because
// Initialize does not touch them; they are still served by the next InitCameraMotion.
void CBtlScript2::FinishScript() {
    Initialize();
    mScript.DeleteProgram();
}

void CBtlScript2::Reset() {
    FinishScript();
    ClearCamera();
}

// InitCameraMotion comes before the programme is started, so the script's first commands find the
// reset stage and are not overwritten by the reset.
int CBtlScript2::RunScript(kxCScene& scene, int pno, int coercion) {
    if (loadreset_check) kx_main::SetCheckReadTimingFlag(true);
    InitCameraMotion(scene);
    Debug::Log(fmt::format("CAMERA SCRIPT_NO = {0}\n", pno));
    CEvent::RunScript(pno, coercion != 0);
    return 0;
}

// Starts a programme without InitCameraMotion: the camera state, the target list and all pending
// requests stay as they are.
int CBtlScript2::RunScript(int progNo, bool forced) {
    Debug::Log(fmt::format("CAMERA SCRIPT_NO = {0}\n", progNo));
    CEvent::RunScript(progNo, forced);
    return 0;
}

// The count is limited by the ids given and by the list's capacity, and a negative one becomes 0:
// a count of 5 with 3 ids stores 3. Entries beyond tgt_num keep old values, so readers must stop
// at tgt_num.
void CBtlScript2::SetTargetID(std::span<const int32_t> ids, int count) {
    tgt_num = std::clamp(std::min(count, engine::Count(ids)), 0, kIdListSize);
    std::copy_n(ids.begin(), tgt_num, tgt_id.begin());
}

// A null frame clears the transform, which makes CameraMotionStep leave the camera's position
// alone. Otherwise the position is asked for anew in each step.
void CBtlScript2::SetPosFrame(const mgCFrame* frame) {
    pos_frm = frame ? KX3Transform{frame->stageNode} : KX3Transform{};
}
void CBtlScript2::SetRefFrame(const mgCFrame* frame) {
    ref_frm = frame ? KX3Transform{frame->stageNode} : KX3Transform{};
}

void CBtlScript2::ResetCameraFrame(CFollowCamera* camera) {
    pos_frm = ref_frm = {};
    // The field of view is put back only if a motion camera frame was in use. The projection
    // matrix is set from the camera right after SetFov, so that the two agree.
    if (motcam_frm && camera) {
        camera->SetFov(btl_script2::GetBtlProjection());
        mglib::mgGetDrawManager().SetProjMatrixFov(camera->GetFovRad());
    }
    motcam_frm = nullptr;
    motcam_fov = 0.0f;
}

float CBtlScript2::GetRecoverFov() {
    Debug::AssertMsg(false, "未使用との予測が外れた！？");
    return 0.0f;
}

// Requests beyond kIdListSize are dropped silently, and the same id may be queued twice. Nothing
// moves until StartBaseMotion runs.
void CBtlScript2::RequestBaseMotion(int scene_id) {
    if (req_base_num < kIdListSize) req_base_id[static_cast<size_t>(req_base_num++)] = scene_id;
}

void CBtlScript2::RequestBaseRotation(int scene_id) {
    if (req_reset_rot_num < kIdListSize) req_reset_rot_id[static_cast<size_t>(req_reset_rot_num++)] = scene_id;
}

// Serves the queue filled by RequestBaseMotion. Units that are no longer found are skipped, and
// the queue is emptied all the same, so a request is never tried again later.
void CBtlScript2::StartBaseMotion(kxCScene& scene) {
    for (int i = 0; i < req_base_num; ++i) {
        const int id = req_base_id[static_cast<size_t>(i)];
        const BTL_CHARA_INFO* c = btlChrMan().GetCharaInfoPtrScene(id);
        const Ref<CCharacter2> chr = c ? c->GetCharacter(scene) : nullptr;
        if (!chr) continue;
        Vec3 base;
        c->GetBasePosAtk(base);
        chr->SetPosition(base);
        btl_ext_func::SetBaseMotion(scene, id, MTN::NO_INT);
        // Advances the motion just set by one step, which has to come after SetBaseMotion to act
        // on the new motion.
        btl_ext_func::BattleCharaMotionStep(scene, id, 1.0f);
        for (const char* name : kFaceAnimations) chr->TexAnimeOff(name);
    }
    req_base_num = 0;
}

// Sets the yaw from the unit's side and zeroes the other two angles, so any tilt left by an action
// goes too.
void CBtlScript2::StartBaseRotation(kxCScene& scene) {
    for (int i = 0; i < req_reset_rot_num; ++i) {
        const BTL_CHARA_INFO* c = btlChrMan().GetCharaInfoPtrScene(req_reset_rot_id[static_cast<size_t>(i)]);
        if (const Ref<CCharacter2> chr = c ? c->GetCharacter(scene) : nullptr)
            chr->SetRotation(0.0f, BaseYaw(*c), 0.0f);
    }
    req_reset_rot_num = 0;
}

// Only stores the request; InitCameraMotion starts the fade and clears the type. A second call
// before that replaces the first. The colour is kept as integers, so fractions are lost.
void CBtlScript2::SetFade(BTL_CMR_FADE type, int frames, float red, float green, float blue) {
    fade_type = type;
    fade_frame = frames;
    fade_color = {engine::ToInt<int>(red), engine::ToInt<int>(green), engine::ToInt<int>(blue)};
}

void CBtlScript2::ReqImpactRun(kxCScene& scene) {
    // The request is taken out of the member before it is played, so it runs once, and a request
    // made during the impacts is not wiped afterwards.
    const Ref<VIS_COMMAND_OBJ> command = std::exchange(req_impact, nullptr);
    if (!command) return;
    const int count = std::min(command->target_idnum, engine::Count(command->target_info));
    for (int i = 0; i < count; ++i) {
        if (const auto& target = command->target_info[static_cast<size_t>(i)]) {
            btl_playseqfunc::Impact(scene, command->act_scene_id, target.get(), false);
        }
    }
    // Only the first self reaction is played, after all the targets; the last argument tells
    // Impact which of the two kinds it gets.
    if (command->selfreaction_num > 0 && !command->selfreaction_info.empty() && command->selfreaction_info[0]) {
        btl_playseqfunc::Impact(scene, command->act_scene_id, command->selfreaction_info[0].get(), true);
    }
}

// Prepares the stage for a programme. The order matters: visibility is switched on for everybody
// before a confusion action hides some again, and the base positions are reset before
// StartBaseMotion reads them. The request flags are one-shot and return to their defaults here.
void CBtlScript2::InitCameraMotion(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    CBattleCharaMan& slots = btlChrMan();

    btl_script2::btl_cam_flg() = 2;
    // ClearCamera is not used here because it would also drop req_impact, which ReqImpactRun still
    // needs a few lines below.
    fix_chr = flw_chr = -1;
    pos_frm = ref_frm = {};
    cut_no = 0;
    if (const Ref<CCameraControl> camera = scene.GetActiveCamera()) camera->SetRoll(0.0f);
    scene.MotionBlur(0);
    btl_dist_ext = 0.0f;

    ReqImpactRun(scene);
    const Ref<VIS_COMMAND_OBJ> command = info.vis_com_obj;
    if (command) {
        // A null record is stored as -1 instead of being left out, so the list keeps the order of
        // the records: targets 4, null and 6 give 4, -1, 6. Without a current command the previous
        // target list stays.
        std::array<int32_t, kIdListSize> ids{};
        const int count = std::min({command->target_idnum, engine::Count(command->target_info), kIdListSize});
        for (int i = 0; i < count; ++i) {
            const auto& target = command->target_info[static_cast<size_t>(i)];
            ids[static_cast<size_t>(i)] = target ? target->target_scene_id : -1;
        }
        SetTargetID(ids, count);
    }
    btl_script2::ResetCameraTransMatrix();

    for (CBtlPCInfo& member : btl_pcinfo::btlPCInfo()) member.SetWeaponDrawFlag(true);
    btl_ext_func::SetActivePlayerAll(scene, true);
    slots.SetCharaDrawAll(scene, true);

    if (put_monster_flg) btl_script2::ResetBtlPosition(scene);
    put_monster_flg = false;
    // Type 1 resets to the command positions and type 0 to the attack positions; any other type
    // resets nothing.
    if (reset_pos_flg) {
        if (reset_pos_typ == 1) slots.ResetBasePosCmdAll(scene, reset_pos_typ2 != 0);
        if (reset_pos_typ == 0) slots.ResetBasePosAtKAll(scene, reset_pos_typ2 != 0);
    }
    // Back to the defaults, so a request to skip or change the reset holds for one programme only.
    reset_pos_flg = true;
    reset_pos_typ = reset_pos_typ2 = 0;

    if (reset_def_projection) {
        if (const Ref<CCameraControl> camera = scene.GetActiveCamera()) {
            camera->SetFov(btl_script2::GetBtlProjection());
            mglib::mgGetDrawManager().SetProjMatrixFov(camera->GetFovRad());
        }
        reset_def_projection = false;
    }
    info.draw_shadow_flag = info.draw_hiteff_flag = info.draw_outline_flag = true;
    StartBaseMotion(scene);
    StartBaseRotation(scene);
    if (info.clowd_parts) info.clowd_parts->SetEnable(false);
    PlaceQuill(info);

    // A confused monster (or a member without a throwing or lashing weapon) is shown alone on its side.
    if (command && IsConfusion(command->action_tagid)) {
        const int actor = command->act_scene_id;
        const bool member = actor >= 0 && actor < kPartyMembers;
        // For actors outside the party the type is -1 and keeps is false. A member with sword type
        // 5 leaves the drawing as it is; one with type 4 is isolated, followed by each of the
        // targets.
        const int sword = member ? kx_main::SaveData().UserData.CheckSwordType(actor) : -1;
        const bool keeps = member && std::ranges::find(kKeepDrawSwordTypes, sword) != std::end(kKeepDrawSwordTypes);
        if (slots.GetCharaInfoPtrScene(actor) && !keeps) {
            ShowAloneOnItsSide(scene, actor);
            const int count = std::min(command->target_idnum, engine::Count(command->target_info));
            for (int i = 0; i < count; ++i) {
                if (const auto& target = command->target_info[static_cast<size_t>(i)]) {
                    ShowAloneOnItsSide(scene, target->target_scene_id);
                }
            }
        }
    }

    // Plays the fade stored by SetFade. The type is cleared afterwards, so the next programme does
    // not repeat it.
    if (fade_type == BTL_CMR_FADE::OUT) {
        scene.FadeOut(fade_frame, static_cast<float>(fade_color[0]), static_cast<float>(fade_color[1]),
                      static_cast<float>(fade_color[2]), true);
    } else if (fade_type == BTL_CMR_FADE::IN) {
        scene.FadeIn(fade_frame, static_cast<float>(fade_color[0]), static_cast<float>(fade_color[1]),
                     static_cast<float>(fade_color[2]));
    }
    fade_type = BTL_CMR_FADE::NONE;
    if (mess_step_flg) kx_battle::BtlMess().StepNext(1);
    mess_step_flg = false;
    scene.DrawSunReset();
    btl_ext_func::SetLightShamsheer(scene, true);
}

// Runs one frame: the context is filled and published, the script steps, and the camera steps
// follow. They come after the script so that what its commands set this frame already shows this
// frame.
int CBtlScript2::Step(kxCScene& scene) {
    scrInfo.Init();
    scrInfo.code = 0;
    scrInfo.scene = &scene;
    scrInfo.mEvent = this;
    const Ref<CCameraControl> active = scene.GetActiveCamera();
    // Null when the active camera is of another kind; the three camera steps then do nothing. The
    // reference in active holds the camera while the raw pointer is in use.
    scrInfo.camera = dynamic_cast<CFollowCamera*>(active.get());
    btl_script2::SetNowInfo(&scrInfo);
    if (has_script) {
        // Noted before the script steps, so that m_running names the programme during its own
        // step; it returns to -1 once the script has ended.
        if (mProg_no >= 0) m_running = mProg_no;
        engine::Guarded(script_name, [&] { CEvent::Step(&scrInfo); });
        if (mScript.IsEnd()) m_running = -1;
    } else {
        mProg_no = -1;
    }
    CameraFixStep();
    CameraFollowStep();
    CameraMotionStep();
    btl_script2::btlCameraSeq().Play();
    // Withdrawn only after the camera sequence has played; from here on, commands that need the
    // context fail.
    btl_script2::SetNowInfo(nullptr);
    scrInfo.Init();  // what it points to is this frame's
    return 0;
}

void CBtlScript2::CameraFixStep() {
    CFollowCamera* camera = scrInfo.camera;
    if (!scrInfo.scene || !camera || fix_chr < 0) return;
    if (const Ref<CCharacter2> chr = scrInfo.scene->GetCharacter(fix_chr)) {
        camera->SetTransMatrix(chr->GetPosition(), chr->GetRotation(), Vec3(1.0f));
    }
}

// Aims the camera at a named frame of the followed character. If the character, the name or the
// frame is missing, following is switched off for this frame, but flw_chr is kept, so it resumes
// once the frame can be found.
void CBtlScript2::CameraFollowStep() {
    CFollowCamera* camera = scrInfo.camera;
    if (!camera) return;
    const Ref<CCharacter2> chr = scrInfo.scene && flw_chr >= 0 ? scrInfo.scene->GetCharacter(flw_chr) : nullptr;
    const std::string name = chr ? chr->GetObjectID(flw_frm) : std::string();
    const Ref<mgCFrame> frame = chr && !name.empty() ? chr->GetFrame(name) : nullptr;
    if (!frame) {
        camera->FollowOff();
        return;
    }
    const Vec3 point = frame->GetWorldPosition0();
    const Vec3 rotation = chr->GetRotation();
    // Only the character's yaw turns the offset, so it stays level when the character tilts. With
    // no yaw, flw_off is used unchanged.
    const Mat4 yaw = mg_calc::mgvu0CreateMatrixSRT(Vec3(1.0f), Vec3(0.0f, rotation.y, 0.0f), Vec3(0.0f));
    camera->SetFollow(point, 0.0f);
    camera->SetFollowOffset(Vec3(yaw * Vec4(flw_off, 0.0f)));
    // In flw_ahd, x is an angle relative to the character's yaw, y the height and z the distance.
    // An x of 0 gives the camera the character's own yaw.
    camera->SetAngle(mg_calc::mgAngleLimit(flw_ahd.x + rotation.y));
    camera->SetHeight(flw_ahd.y, CFollowCamera::Own{});
    camera->SetDistance(flw_ahd.z, CFollowCamera::Own{});
    camera->FollowOn();
}

// Runs after the fix and follow steps. Position and reference are independent: with only one
// transform set, the other value is left alone.
void CBtlScript2::CameraMotionStep() {
    CFollowCamera* camera = scrInfo.camera;
    if (!camera) return;
    if (pos_frm) btl_script2::SetCameraPos(*camera, pos_frm.position());
    if (ref_frm) btl_script2::SetCameraRef(*camera, ref_frm.position());
}

}  // namespace kx
