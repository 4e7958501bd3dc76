// The battle script commands that move, aim, shake and sway the battle camera and that act on the screen, sounds
// and combatants. A command returns false for the failures its script must hear of; the interpreter then stops the
// programme with "Script:illegal function call ext N".
#include "battle/present/btl_script2_commands.hpp"

#include <fmt/format.h>

#include <numbers>

#include "app/game_delta_frame.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/vis_tech_info.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_script2_table.hpp"
#include "battle/present/kx_status_effect_manager.hpp"
#include "chara/character2.hpp"
#include "event/sequence/scene_cmr_seq.hpp"
#include "field/chara/follow_camera.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "port/debug.hpp"
#include "port/frame/mg_frame.hpp"
#include "port/mg_calc.hpp"
#include "port/mg_draw.hpp"
#include "port/mg_draw_manager.hpp"
#include "port/mglib.hpp"
#include "script/script_ext_function_table.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx::btl_script2::commands {

using namespace btl_script2_def;
using kx_battle::btlChrMan;
using kx_battle::btlMainInfo;
using Code = ScriptTable::Code;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The roll factor `_CMRS_ANXIETY` passes when the script's arguments do not include one.
constexpr float kDefaultSwayRoll = 0.012271847f;  // pi / 256
// Length of the table `SideUnits` fills, the limit it hands to `ChooseSide` and the upper end of
// its clamp; the three must stay equal or the returned span could reach past the table.
constexpr int kMaxSide = CBattleCharaMan::CBATTLE_CHARA_MAN;
// Used as a scene id: `_MALGRIM_COMMAND` looks the monster up with it and queues its base motion
// under the same number.
constexpr int kFirstMonsterSlot = 128;

CSceneCmrSeq& Seq() { return btlCameraSeq(); }
CBtlScript2& Runner() { return btlCamera2(); }
// Counterpart of `Frames` for waits: the value stays a float, so fractions of a frame are not lost
// before the sequence gets it.
float WaitFrames(float game_frames) { return GameDeltaFrame::TSPEED_ADJUSTRATE_F(game_frames); }

/// The battle field's facing of a combatant, half a turn further on the monster side.
float FacingOf(const BTL_CHARA_INFO& c) {
    // With a field angle of 0, side 0 faces 0 and side 1 faces half a turn; the sum goes through
    // `mgAngleLimit` because adding pi can leave the normal range.
    const float yaw = btlMainInfo().field_angle;
    return c.IsSide() == 1 ? mg_calc::mgAngleLimit(yaw + kPi) : yaw;
}

/// Sets the rotation's yaw to the unit's facing when it has a combatant record.
void FaceFrom(int scene_id, Vec3& rotation) {
    // Without a record the yaw is left as it was, which is zero for the callers in `BaseFrame`.
    if (const BTL_CHARA_INFO* c = Combatant(scene_id)) rotation.y = FacingOf(*c);
}

Vec3 CentreOf(std::span<const int32_t> ids) {
    // Starts at the origin, so that is the answer wherever `GetTargetCenter` writes nothing. Width
    // and height are needed for the call and then dropped.
    Vec3 centre{};
    float width = 0.0f, height = 0.0f;
    btl_ext_func::GetTargetCenter(ids, engine::Count(ids), centre, width, height, 0, true);
    return centre;
}

Vec3 AttackBase(const BTL_CHARA_INFO& c) {
    Vec3 base;
    c.GetBasePosAtk(base);
    return base;
}

/// Rotation about the vertical axis toward `d`, from the x difference first.
float YawToward(Vec3 d) {
    const Vec3 n = engine::Normalized(d);
    // Yaw 0 points along +z: (0, 0, 1) gives atan2(0, 1) = 0 and (1, 0, 0) gives atan2(1, 0) =
    // pi/2. The height difference does not affect the angle.
    return std::atan2(n.x, n.z);
}

/// The world position of the model frame named by entry `entry` of the character's object-name table.
std::optional<Vec3> NamedFramePosition(const CCharacter2& chr, int entry) {
    const std::string name = chr.GetObjectID(entry);
    // An empty name is not looked up. Both an empty table entry and a name the model has no frame
    // for end in nullopt, so callers have one failure to test.
    const Ref<mgCFrame> frame = name.empty() ? nullptr : chr.GetFrame(name);
    return frame ? std::optional(frame->GetWorldPosition0()) : std::nullopt;
}

// Camera sequence steps. Frames are game frames, played at the running rate.

bool _CMRS_INIT(ScriptCall&) { return Seq().Clear(), true; }
// The comma operator makes the sequence call first and then yields true, so these setters cannot
// stop their programme.
bool _CMRS_SET_ANGLE(ScriptCall& call) { return Seq().SetAngle(call.Float()), true; }
bool _CMRS_SET_HEIGHT(ScriptCall& call) { return Seq().SetHeight(call.Float()), true; }
bool _CMRS_SET_DIST(ScriptCall& call) { return Seq().SetDist(call.Float()), true; }

bool _CMRS_SET_AHD(ScriptCall& call) {
    const auto [angle, height, dist] = call.Read<float, float, float>();
    ScriptLog(fmt::format("\tAHD = A:{0}, H:{1}, D:{2}", angle, height, dist));
    Seq().SetAHD(angle, height, dist);
    return true;
}

bool _CMRS_MOVE(ScriptCall& call) {
    // A Vec3 takes three script arguments, so this command reads seven: position, look-at point,
    // then frames.
    const auto [pos, ref, frames] = call.Read<Vec3, Vec3, int>();
    // Scaled once for both the log and the move, so this log shows the frames as played, while
    // `_CMRS_MOVE_REF` and `_CMRS_MOVE_AHD` log the script's own count.
    const int scaled = Frames(frames);
    ScriptLog(fmt::format("\tMOVE = P:( {0}, {1}, {2} ) R:( {3}, {4}, {5} ) F:{6}", pos.x, pos.y, pos.z, ref.x, ref.y,
                          ref.z, scaled));
    Seq().Move(pos, ref, scaled);
    return true;
}

bool _CMRS_MOVE_REF(ScriptCall& call) {
    const auto [ref, frames] = call.Read<Vec3, int>();
    ScriptLog(fmt::format("\tREF = ( {0}, {1}, {2} ) : FRM = {3}", ref.x, ref.y, ref.z, frames));
    Seq().MoveRef(ref, Frames(frames));
    return true;
}

bool _CMRS_MOVE_POS(ScriptCall& call) {
    const auto [pos, frames] = call.Read<Vec3, int>();
    Seq().MovePos(pos, Frames(frames));
    return true;
}

bool _CMRS_MOVE_AHD(ScriptCall& call) {
    const auto [angle, height, dist, frames] = call.Read<float, float, float, int>();
    ScriptLog(fmt::format("\tAHD = A:{0}, H:{1}, D:{2} : FRM = {3}", angle, height, dist, frames));
    Seq().MoveAHD(angle, height, dist, Frames(frames));
    return true;
}

bool _CMRS_MOVE2(ScriptCall& call) {
    const auto [pos, ref, frames, type, wait] = call.Read<Vec3, Vec3, int, int, float>();
    // Duration and wait are both converted to the running rate, the first as a whole number and
    // the second as a float; the type reaches the sequence unchanged. The other commands ending in
    // 2 that take a wait do the same.
    Seq().Move2(pos, ref, Frames(frames), type, WaitFrames(wait));
    return true;
}

bool _CMRS_MOVE_REF2(ScriptCall& call) {
    const auto [ref, frames, type, wait] = call.Read<Vec3, int, int, float>();
    Seq().MoveRef2(ref, Frames(frames), type, WaitFrames(wait));
    return true;
}

bool _CMRS_MOVE_POS2(ScriptCall& call) {
    const auto [pos, frames, type, wait] = call.Read<Vec3, int, int, float>();
    Seq().MovePos2(pos, Frames(frames), type, WaitFrames(wait));
    return true;
}

bool _CMRS_MOVE_AHD2(ScriptCall& call) {
    const auto [angle, height, dist, frames, type, wait] = call.Read<float, float, float, int, int, float>();
    Seq().MoveAHD2(angle, height, dist, Frames(frames), type, WaitFrames(wait));
    return true;
}

bool _CMRS_QUAKE(ScriptCall& call) {
    const auto [amplitude, frames] = call.Read<Vec3, int>();
    // The duration follows the running rate but the amplitude does not, so a shake is equally
    // strong at any frame rate.
    Seq().Quake(amplitude, Frames(frames));
    return true;
}

bool _CMRS_QUAKE2(ScriptCall& call) {
    const auto [amplitude, frames] = call.Read<Vec3, int>();
    Seq().Quake2(amplitude, Frames(frames));
    return true;
}

/// x, y, z sway factors, a roll factor and frames; or frames alone; or nothing of use (no sway frames).
bool _CMRS_ANXIETY(ScriptCall& call) {
    // The argument count picks the form: five are three factors, a roll and frames. With one, it
    // is the frame count, and the roll and factors take their defaults. With any other count, say
    // three, nothing is read and the sway gets 0 frames.
    if (call.argc != 5) {
        Seq().Anxiety(kDefaultSwayRoll, Vec3(1.0f), call.argc == 1 ? Frames(call.Int()) : 0);
        return true;
    }
    const auto [factors, roll, frames] = call.Read<Vec3, float, int>();
    Seq().Anxiety(roll, factors, Frames(frames));
    return true;
}

// The camera itself, at once.

bool _CMRS_SET_POS(ScriptCall& call) {
    const CBtlScriptInfo* info = Context();
    // There is a context only during the camera step, so a script run by the plain battle runner
    // fails here. A context without a camera is no failure: the argument is read and the command
    // succeeds without effect.
    if (!info) return false;
    const Vec3 pos = call.Vector();
    if (info->camera) SetCameraPos(*info->camera, pos);
    return true;
}

bool _CMRS_SET_REF(ScriptCall& call) {
    const CBtlScriptInfo* info = Context();
    if (!info) return false;
    const Vec3 ref = call.Vector();
    ScriptLog(fmt::format("\tREF = ( {0}, {1}, {2} )", ref.x, ref.y, ref.z));
    if (info->camera) SetCameraRef(*info->camera, ref);
    return true;
}

/// Where the base frame of `_CMRS_SET_MATRIX` stands and how it turns; none fails the command.
std::optional<std::pair<Vec3, Vec3>> BaseFrame(ScriptCall& call, int base, kxCScene& scene) {
    // Cases that break off early leave both at zero, which is a base at the world origin without
    // rotation. Nullopt is kept for a named unit that is not found or not loaded and for a missing
    // centre frame.
    Vec3 pos{}, rot{};
    const VIS_COMMAND_OBJ* command = Current();
    switch (base) {
        case BTL_ID_PLAYER:
        case BTL_ID_ENEMY: btl_ext_func::GetBtlPose(scene, pos, rot, base); break;
        // The base stays at the world origin and takes just the field's yaw.
        case BTL_ID_FIELD: rot.y = btlMainInfo().field_angle; break;
        case BTL_ID_CHARA: {
            // This base has a second script argument, the unit id; the other bases read nothing
            // more.
            const int unit = call.Int();
            const auto found = std::ranges::find_if(btlChrMan().battle_chara, [unit](const BTL_CHARA_INFO& c) {
                // Several combatants can share a unit id; the first in table order that is
                // enabled, alive and has not escaped is taken.
                return c.IsEnable() && c.IsAlive() && !c.IsEscape() && c.unit_id == unit;
            });
            if (found == btlChrMan().battle_chara.end()) return std::nullopt;
            const Ref<CCharacter2> chr = scene.GetCharacter(found->scene_id);
            if (!chr) return std::nullopt;
            pos = chr->GetPosition();
            rot = chr->GetRotation();
            break;
        }
        case BTL_ID_ACT:
            if (!command) break;
            // The position is the centre of everyone acting, including a technique's partners, but
            // the facing comes from the main actor alone.
            pos = CentreOf(ActorsOf(*command));
            FaceFrom(command->act_scene_id, rot);
            break;
        case BTL_ID_TGT:
        case BTL_ID_TGT_GRP:
            // The targets come from the runner's own list, not from the command, so this base
            // works without a current command. An empty list has no first unit to take a facing
            // from, and the yaw stays 0.
            pos = CentreOf(TargetList());
            if (!TargetList().empty()) FaceFrom(TargetList()[0], rot);
            break;
        case BTL_ID_ACT_TGT: {
            const BTL_CHARA_INFO* actor = command ? Combatant(command->act_scene_id) : nullptr;
            // Both a combatant record and a loaded character are required, although the position
            // is then taken from the record's attack base.
            if (!actor || !scene.GetCharacter(command->act_scene_id)) break;
            pos = AttackBase(*actor);
            // Points the base's +z axis from the actor to the targets: an actor at (0, 0, -100)
            // and a target centre at (0, 0, 100) differ by (0, 0, 200), which is yaw 0.
            rot.y = YawToward(CentreOf(TargetList()) - pos);
            break;
        }
        case BTL_ID_TGT_ACT:
            if (!command) break;
            pos = CentreOf(TargetList());
            // The difference runs from the actors to the targets, so half a turn is added to make
            // the base at the targets face back to the actors. In the example of the reverse base
            // above, yaw 0 becomes pi.
            rot.y = mg_calc::mgAngleLimit(YawToward(pos - CentreOf(ActorsOf(*command))) + kPi);
            break;
        case BTL_ID_ACT_CHR:
        case BTL_ID_TGT_CHR: {
            if (!command) break;
            const int id = base == BTL_ID_ACT_CHR ? command->act_scene_id : FirstTarget(*command);
            // A loaded character gives its present position and rotation. Without one, the
            // combatant's attack base and its side's facing on the field stand in.
            if (const Ref<CCharacter2> chr = scene.GetCharacter(id)) {
                pos = chr->GetPosition();
                rot = chr->GetRotation();
            } else if (const BTL_CHARA_INFO* c = Combatant(id)) {
                pos = AttackBase(*c);
                FaceFrom(id, rot);
            }
            break;
        }
        case BTL_ID_ACT_CHR_CTR: {
            if (!command) break;
            const Ref<CCharacter2> chr = scene.GetCharacter(command->act_scene_id);
            // Entry 0 of the name table is also what the `_CTR` bases of `_CMRS_SET_FOLLOW` use.
            const std::optional<Vec3> centre = chr ? NamedFramePosition(*chr, 0) : std::nullopt;
            if (!centre) return std::nullopt;
            pos = *centre;
            rot = chr->GetRotation();
            break;
        }
        default: break;
    }
    return std::pair(pos, rot);
}

/// Puts a base frame under the camera without moving the view: later points are in the base's coordinates.
bool _CMRS_SET_MATRIX(ScriptCall& call) {
    // Must come first: it folds the previous base into position and look-at point, so both are
    // world coordinates when the new inverse is applied. It has already happened when the command
    // fails further down.
    ResetCameraTransMatrix();
    const int base = call.Int();
    const CBtlScriptInfo* info = Context();
    if (!info || !info->scene) return false;
    // After the fold above nothing remains to be done, so this base leaves the camera in world
    // coordinates with the same view.
    if (base == BTL_ID_NONE) {
        Debug::Log("Skip Camera Script Function ID NONE");
        return true;
    }
    const std::optional<std::pair<Vec3, Vec3>> frame = BaseFrame(call, base, *info->scene);
    if (!frame) return false;
    if (CFollowCamera* camera = info->camera) {
        camera->SetTransMatrix(frame->first, frame->second, Vec3(1.0f));
        // The matrix takes base coordinates to the world, so its inverse turns the present world
        // points into base coordinates. With an unturned base at (100, 0, 0), a camera at (100,
        // 10, 300) is stored as (0, 10, 300) and is still drawn from the same place.
        const Mat4 inverse = mg_calc::mgInverseMatrix(camera->GetTransMatrix());
        const Vec3 pos(inverse * Vec4(camera->GetPos(), 1.0f)), ref(inverse * Vec4(camera->GetRef(), 1.0f));
        SetCameraPos(*camera, pos);
        SetCameraRef(*camera, ref);
    }
    return true;
}

bool _CMRS_SET_FIX(ScriptCall& call) {
    if (call.argc != 1 || !Context()) return false;
    const int base = call.Int();
    CBtlScript2& runner = Runner();
    // Any base but these two releases the fixed camera and succeeds; the transform matrix is not
    // touched.
    if (base != BTL_ID_ACT && base != BTL_ID_ACT_CHR) {
        runner.fix_chr = -1;
        return true;
    }
    ResetCameraTransMatrix();
    const VIS_COMMAND_OBJ* command = Current();
    // The fold has been done by now, but `fix_chr` still holds its earlier value when the command
    // fails here.
    if (!command) return false;
    runner.fix_chr = command->act_scene_id;
    // Run at once instead of waiting for the runner's step, because the inverse below is taken
    // from the matrix as it stands after this call. `fix_chr` has to be set before it.
    runner.CameraFixStep();
    const CBtlScriptInfo* info = Context();
    if (CFollowCamera* camera = info ? info->camera : nullptr) {
        const Mat4 inverse = mg_calc::mgInverseMatrix(camera->GetTransMatrix());
        const Vec3 pos(inverse * Vec4(camera->GetPos(), 1.0f)), ref(inverse * Vec4(camera->GetRef(), 1.0f));
        SetCameraPos(*camera, pos);
        SetCameraRef(*camera, ref);
        ScriptLog(fmt::format("\tPOS = ( {0}, {1}, {2} )", pos.x, pos.y, pos.z));
        ScriptLog(fmt::format("\tREF = ( {0}, {1}, {2} )", ref.x, ref.y, ref.z));
    }
    return true;
}

bool _CMRS_SET_FOLLOW(ScriptCall& call) {
    if (call.argc != 1 || !Context()) return false;
    const int base = call.Int();
    ResetCameraTransMatrix();
    CBtlScript2& runner = Runner();
    const VIS_COMMAND_OBJ* command = Current();
    // Without targets this is -1, which `flw_chr` reads as following no one; the target bases
    // still succeed then.
    const int first = TargetList().empty() ? -1 : TargetList()[0];
    const CBtlScriptInfo* info = Context();
    CFollowCamera* camera = info ? info->camera : nullptr;
    // Sets who is followed and by which entry of the name table, 0 for the `_CTR` bases and 1 for
    // the others, before the camera is stepped. It returns true so that the cases can return its
    // result directly.
    const auto follow = [&](int scene_id, int entry) {
        runner.flw_chr = scene_id;
        runner.flw_frm = entry;
        if (camera) camera->Step(-1.0f);
        return true;
    };
    switch (base) {
        case BTL_ID_ACT:
        case BTL_ID_ACT_CHR:
            // Without a current command the earlier follow settings stay and the programme goes
            // on.
            if (command) return follow(command->act_scene_id, 1);
            return true;
        case BTL_ID_TGT:
        case BTL_ID_TGT_CHR: return follow(first, 1);
        case BTL_ID_ACT_CHR_CTR:
            if (command) return follow(command->act_scene_id, 0);
            return true;
        case BTL_ID_TGT_CHR_CTR: return follow(first, 0);
        default:
            runner.flw_chr = -1;
            if (camera) camera->FollowOff();
            return false;
    }
}

bool _CMRS_SET_FOLLOW_AHD(ScriptCall& call) {
    if (call.argc != 3) return false;
    // Kept as x = angle, y = height, z = distance on the runner, so it needs no context or camera
    // when the command runs.
    Runner().flw_ahd = call.Vector();
    return true;
}

bool _CMRS_SET_FOLLOW_REF(ScriptCall& call) {
    if (call.argc != 3) return false;
    Runner().flw_off = call.Vector();
    return true;
}

bool _SET_ROLL(ScriptCall& call) {
    if (call.argc != 1) return false;
    const CBtlScriptInfo* info = Context();
    if (!info) return false;
    const float roll = mg_calc::mgAngleLimit(call.Float());
    if (info->camera) info->camera->SetRoll(roll);
    return true;
}

bool _SET_PROJECTION(ScriptCall& call) {
    const CBtlScriptInfo* info = Context();
    if (!info || !info->camera) return false;
    // The script gives a horizontal angle in degrees and the camera keeps a vertical one. The
    // camera has to be set first, since the projection matrix on the next line is built from its
    // value in radians. Unlike the position commands, this one fails without a camera.
    info->camera->SetFov(mg_draw::mgHFovToVFovDeg(call.Float()));
    mglib::mgGetDrawManager().SetProjMatrixFov(info->camera->GetFovRad());
    return true;
}

bool _TEST(ScriptCall&) {
    const CBtlScriptInfo* info = Context();
    if (!info) return false;
    if (info->camera) {
        // A fixed level view: both points have x = 0 and height 10, so the camera looks along -z
        // from 464.9 units away.
        SetCameraPos(*info->camera, Vec3(0.0f, 10.0f, 464.9f));
        SetCameraRef(*info->camera, Vec3(0.0f, 10.0f, 0.0f));
    }
    Debug::Log("TEST\n");
    return true;
}

// The screen, sounds and combatants.

/// Frames are not scaled: the cross-fade counts its own.
bool _SET_CROSSFADE(ScriptCall& call) {
    const CBtlScriptInfo* info = Context();
    if (!info || !info->scene) return false;
    kxCScene& scene = *info->scene;
    // The picture is captured before any form of the fade starts, so it is the screen as it was
    // before the command.
    scene.CaptureCFadeScreen();
    // Three arguments choose a direction, with a nonzero first one fading out; any other count
    // takes the first argument alone for the plain cross-fade.
    if (call.argc != 3) {
        scene.CrossFade(call.Int(), 1.0f);
        return true;
    }
    const auto [outward, type, frames] = call.Read<int, int, int>();
    outward != 0 ? scene.CrossFadeOut(type, frames, 1.0f) : scene.CrossFadeIn(type, frames, 1.0f);
    return true;
}

bool _SET_MOTION_BLUR(ScriptCall& call) {
    const CBtlScriptInfo* info = Context();
    if (!info || !info->scene) return false;
    info->scene->MotionBlur(call.Int());
    return true;
}

bool _SND_SE_PLAY(ScriptCall& call) {
    // A wrong argument count plays nothing but does not stop the programme.
    if (call.argc < 2 || call.argc > 5) return true;
    const auto [bank, number] = call.Read<int, int>();
    const SND_ID id(bank);
    // The meaning of the third argument depends on the count: with three it is the last parameter
    // of `sndSePlay`, with four or five it is the volume. The arguments 1, 20, 100, 64, 0 play
    // number 20 of bank 1 at volume 100, pan 64, voice 0.
    switch (call.argc) {
        case 2: snd_mngr::sndSePlay(id, number, 0); break;
        case 3: snd_mngr::sndSePlay(id, number, call.Int()); break;
        case 4: {
            const auto [volume, voice] = call.Read<int, int>();
            snd_mngr::sndSePlayV(id, number, volume, voice);
            break;
        }
        default: {
            const auto [volume, pan, voice] = call.Read<int, int, int>();
            snd_mngr::sndSePlayVP(id, number, volume, pan, voice);
            break;
        }
    }
    return true;
}

/// Every unit of a side, living, dead and vanished, without those on standby.
std::span<BTL_CHARA_INFO*> SideUnits(int side, std::array<BTL_CHARA_INFO*, kMaxSide>& table) {
    const int count = btlChrMan().ChooseSide(side, table, kMaxSide, true, true, false, -1, true);
    // The clamp keeps the span inside the table whatever count comes back. The span points into
    // the caller's table, which must outlive it.
    return std::span(table).first(static_cast<size_t>(std::clamp(count, 0, kMaxSide)));
}

bool _SET_CLIP_DIST(ScriptCall& call) {
    const int base = call.Int();
    const float dist = call.Float();
    const int frames = call.argc >= 3 ? call.Int() : 0;
    // A distance of 30 over 60 frames gives a step of 0.5; with frames missing or below 1 the step
    // is 1. The frames are used as the script gives them, without `Frames`.
    const float step = frames >= 1 ? dist / static_cast<float>(frames) : 1.0f;
    const auto clip = [&](BTL_CHARA_INFO& c) {
        c.clip_dist = dist;
        c.clip_dec = step;
    };
    const VIS_COMMAND_OBJ* command = Current();
    if (!command) return true;
    std::array<BTL_CHARA_INFO*, kMaxSide> table{};
    if (base == BTL_ID_TGT_SIDE_R) {
        // Takes the side opposite the first target: `1 - IsSide()` turns 0 into 1 and 1 into 0.
        // Without a target or its record nothing changes.
        if (const BTL_CHARA_INFO* first = Combatant(FirstTarget(*command))) {
            for (BTL_CHARA_INFO* c : SideUnits(1 - first->IsSide(), table)) clip(*c);
        }
    } else if (base == BTL_ID_ACT_SIDE) {
        // Here it is the actor's own side, with the actor included.
        if (const BTL_CHARA_INFO* actor = Combatant(command->act_scene_id)) {
            for (BTL_CHARA_INFO* c : SideUnits(actor->IsSide(), table)) clip(*c);
        }
    } else if (base == BTL_ID_ACT_CHR) {
        if (BTL_CHARA_INFO* actor = Combatant(command->act_scene_id)) clip(*actor);
    }
    return true;
}

bool _SET_DRAW_FLAG(ScriptCall& call) {
    const auto [base, flag] = call.Read<int, int>();
    const VIS_COMMAND_OBJ* command = Current();
    const CBtlScriptInfo* info = Context();
    // A missing scene stops the programme, while a missing command below is passed over as
    // success.
    if (!info || !info->scene) return false;
    if (!command) return true;
    // The base picks a reference unit, and the flag is then applied to the side opposite it. With
    // an actor on side 0, `BTL_ID_ACT_SIDE_R` and flag 0 switch off the drawing of side 1. Other
    // bases give -1 and do nothing.
    const int id = base == BTL_ID_TGT_SIDE_R   ? FirstTarget(*command)
                   : base == BTL_ID_ACT_SIDE_R ? command->act_scene_id
                                               : -1;
    if (const BTL_CHARA_INFO* c = id >= 0 ? Combatant(id) : nullptr) {
        btlChrMan().SetCharaDrawSide(*info->scene, 1 - c->IsSide(), flag != 0);
    }
    return true;
}

bool _RESET_CHARA_POSITION_ALL(ScriptCall& call) {
    const CBtlScriptInfo* info = Context();
    if (!info || !info->scene) return false;
    const int type = call.Int();
    // The numbers match `reset_pos_typ`: 1 for command and 0 for attack base positions; others do
    // nothing. The reset happens here at once and does not wait for the next programme's
    // preparation.
    if (type == 1) btlChrMan().ResetBasePosCmdAll(*info->scene, false);
    if (type == 0) btlChrMan().ResetBasePosAtKAll(*info->scene, false);
    return true;
}

bool _BTL_ACTION_PLAY(ScriptCall& call) {
    const auto [scene_id, unit_id, action_id] = call.Read<int, int, int>();
    // The script gives the scene id before the unit id, but this call takes the unit id first.
    btl_playseqfunc::BPS_CTRL_START(unit_id, scene_id, action_id);
    return true;
}

/// The camera of the battle against the villain on the great bird.
bool _MALGRIM_COMMAND(ScriptCall&) {
    const CBtlScriptInfo* info = Context();
    if (!info || !info->scene) return false;
    kxCScene& scene = *info->scene;
    KX_BATTLE_INFO& battle = btlMainInfo();
    CBtlScript2& runner = Runner();
    // A node the battle does not have leaves the runner's earlier one in place.
    if (battle.cmd_camera_pos) runner.SetPosNode(battle.cmd_camera_pos);
    if (battle.cmd_camera_ref) runner.SetRefNode(battle.cmd_camera_ref);
    // Without the quill mode, setting the two camera nodes is all this command does.
    if (battle.quill == KX_QUILL_MODE::NONE) return true;
    // The mode changes even when the piece or the bird node below is missing.
    battle.quill = KX_QUILL_MODE::REF;
    if (battle.quill_piece && battle.cmd_camera_bird) {
        if (battle.quill_parts) {
            // With the bird's node as reference, the zero position and rotation that follow are
            // relative to the bird, not to the field.
            battle.quill_parts->SetReference(battle.cmd_camera_bird.transform);
            battle.quill_parts->SetPosition(0.0f, 0.0f, 0.0f);
            battle.quill_parts->SetRotation(0.0f, 0.0f, 0.0f);
            battle.quill_parts->SetScale(0.3f, 0.3f, 0.3f);
        }
        battle.quill_piece->SetPosition(0.0f, 0.0f, 0.0f);
        battle.quill_piece->SetRotation(0.0f, 0.0f, 0.0f);
        battle.quill_piece->SetScale(1.0f, 1.0f, 1.0f);
        if (battle.cmd_camera_piece) battle.cmd_camera_piece->SetMotion("コマンド入力", MTN::NO_INT);
    }
    if (const Ref<CCharacter2> monster = scene.GetCharacter(kFirstMonsterSlot)) {
        monster->SetPosition(0.0f, 0.0f, -300.0f);
        monster->ResetMotion();
        monster->SetMotion("コマンド入力", MTN::NO_INT);
        // The motion set above plays until the next programme is prepared, when this queued
        // request returns the monster to its base motion.
        runner.RequestBaseMotion(kFirstMonsterSlot);
    }
    btlChrMan().SetCharaDrawSide(scene, 0, true);
    for (int member = 0; member < 4; ++member) kx_battle::StatusInfoEffectMan().SetStatusEffectScene(member, 0, 0);
    return true;
}

// A handler can be reached by scripts through its row here. The order of rows is free, as
// `GetConvTable` sorts them by number.
constexpr FUNCCONVTABLE kCommands[] = {
    KX_COMMAND_ROW(ScriptTable, SET_CROSSFADE, _SET_CROSSFADE),
    KX_COMMAND_ROW(ScriptTable, SET_PROJECTION, _SET_PROJECTION),
    KX_COMMAND_ROW(ScriptTable, SET_MOTION_BLUR, _SET_MOTION_BLUR),
    KX_COMMAND_ROW(ScriptTable, CMRS_INIT, _CMRS_INIT),
    KX_COMMAND_ROW(ScriptTable, CMRS_SET_POS, _CMRS_SET_POS),
    KX_COMMAND_ROW(ScriptTable, CMRS_SET_REF, _CMRS_SET_REF),
    KX_COMMAND_ROW(ScriptTable, CMRS_MOVE, _CMRS_MOVE),
    KX_COMMAND_ROW(ScriptTable, CMRS_MOVE_REF, _CMRS_MOVE_REF),
    KX_COMMAND_ROW(ScriptTable, CMRS_SET_ANGLE, _CMRS_SET_ANGLE),
    KX_COMMAND_ROW(ScriptTable, CMRS_SET_HEIGHT, _CMRS_SET_HEIGHT),
    KX_COMMAND_ROW(ScriptTable, CMRS_SET_DIST, _CMRS_SET_DIST),
    KX_COMMAND_ROW(ScriptTable, CMRS_SET_AHD, _CMRS_SET_AHD),
    KX_COMMAND_ROW(ScriptTable, CMRS_MOVE_AHD, _CMRS_MOVE_AHD),
    KX_COMMAND_ROW(ScriptTable, CMRS_QUAKE, _CMRS_QUAKE),
    KX_COMMAND_ROW(ScriptTable, CMRS_MOVE2, _CMRS_MOVE2),
    KX_COMMAND_ROW(ScriptTable, CMRS_MOVE_AHD2, _CMRS_MOVE_AHD2),
    KX_COMMAND_ROW(ScriptTable, CMRS_MOVE_POS, _CMRS_MOVE_POS),
    KX_COMMAND_ROW(ScriptTable, CMRS_QUAKE2, _CMRS_QUAKE2),
    KX_COMMAND_ROW(ScriptTable, CMRS_MOVE_REF2, _CMRS_MOVE_REF2),
    KX_COMMAND_ROW(ScriptTable, CMRS_MOVE_POS2, _CMRS_MOVE_POS2),
    KX_COMMAND_ROW(ScriptTable, CMRS_ANXIETY, _CMRS_ANXIETY),
    KX_COMMAND_ROW(ScriptTable, SND_SE_PLAY, _SND_SE_PLAY),
    KX_COMMAND_ROW(ScriptTable, TEST, _TEST),
    KX_COMMAND_ROW(ScriptTable, CMRS_SET_MATRIX, _CMRS_SET_MATRIX),
    KX_COMMAND_ROW(ScriptTable, CMRS_SET_FIX, _CMRS_SET_FIX),
    KX_COMMAND_ROW(ScriptTable, CMRS_SET_FOLLOW, _CMRS_SET_FOLLOW),
    KX_COMMAND_ROW(ScriptTable, CMRS_SET_FOLLOW_AHD, _CMRS_SET_FOLLOW_AHD),
    KX_COMMAND_ROW(ScriptTable, CMRS_SET_FOLLOW_REF, _CMRS_SET_FOLLOW_REF),
    KX_COMMAND_ROW(ScriptTable, SET_CLIP_DIST, _SET_CLIP_DIST),
    KX_COMMAND_ROW(ScriptTable, SET_DRAW_FLAG, _SET_DRAW_FLAG),
    KX_COMMAND_ROW(ScriptTable, BTL_ACTION_PLAY, _BTL_ACTION_PLAY),
    KX_COMMAND_ROW(ScriptTable, RESET_CHARA_POSITION_ALL, _RESET_CHARA_POSITION_ALL),
    KX_COMMAND_ROW(ScriptTable, MALGRIM_COMMAND, _MALGRIM_COMMAND),
    KX_COMMAND_ROW(ScriptTable, SET_ROLL, _SET_ROLL),
};

/// The event's own row for `event_code`, under the battle number: these act on the event camera sequence.
FUNCCONVTABLE EventRow(int event_code, int battle_code, std::string_view name) {
    // Borrows just the function from the event table, so one implementation serves both tables
    // under different numbers. A code not found there still gives a row, with its battle number
    // and a null function.
    for (const FUNCCONVTABLE& row : ScriptExtFunctionTable().GetConvTable()) {
        if (row.num == event_code) return {row.func, battle_code, name};
    }
    return {nullptr, battle_code, name};
}

}  // namespace

const CBtlScriptInfo* Context() { return NowInfo(); }

// A borrowed pointer: the battle info keeps the command alive, so it must not be held after
// `vis_com_obj` changes. Null when no command is current.
VIS_COMMAND_OBJ* Current() { return btlMainInfo().vis_com_obj.get(); }

int FirstTarget(const VIS_COMMAND_OBJ& command) {
    // Covers both an empty list and an empty first entry. The -1 can go straight to `Combatant`,
    // which answers null for it.
    if (command.target_info.empty() || !command.target_info[0]) return -1;
    return command.target_info[0]->target_scene_id;
}

std::span<const int32_t> TargetList() {
    const CBtlScript2& runner = btlCamera2();
    // A view into the camera runner's array, not a copy, so a later `SetTargetID` changes what it
    // shows. The clamp holds it to the array: a count of 40 would give 32 ids.
    return std::span(runner.tgt_id).first(static_cast<size_t>(std::clamp(runner.tgt_num, 0, CBtlScript2::kIdListSize)));
}

std::vector<int32_t> ActorsOf(const VIS_COMMAND_OBJ& command) {
    // The main actor goes in unchecked, then the technique's non-negative ids in order, without
    // removing duplicates. Actor 2 with a technique of three ids 3, -1, 5 gives 2, 3, 5.
    std::vector<int32_t> ids{command.act_scene_id};
    if (const Ref<VIS_TECH_INFO>& tech = command.pVisTechInfo) {
        const int count = std::clamp<int>(tech->act_num, 0, engine::Count(tech->act_scene_id));
        for (int i = 0; i < count; ++i) {
            if (const int id = tech->act_scene_id[static_cast<size_t>(i)]; id >= 0) ids.push_back(id);
        }
    }
    return ids;
}

// Negative ids mean "no one" throughout these commands and are answered here without a table
// lookup.
BTL_CHARA_INFO* Combatant(int scene_id) { return scene_id < 0 ? nullptr : btlChrMan().GetCharaInfoPtrScene(scene_id); }

int Frames(int game_frames) { return GameDeltaFrame::TIMESPEED_ADJUSTRATE(game_frames); }

std::vector<FUNCCONVTABLE> CameraRows() {
    std::vector<FUNCCONVTABLE> rows(std::begin(kCommands), std::end(kCommands));
    // These two have no handler in this table; their functions come from the event's table.
    rows.push_back(EventRow(ScriptExtFunctionTable::CMRS_PR_DELAY, Code::CMRS_PR_DELAY, "_CMRS_PR_DELAY"));
    rows.push_back(EventRow(ScriptExtFunctionTable::CMRS_AHD_DELAY, Code::CMRS_AHD_DELAY, "_CMRS_AHD_DELAY"));
    return rows;
}

}  // namespace kx::btl_script2::commands

namespace kx::btl_script2 {

std::vector<FUNCCONVTABLE> ScriptTable::GetConvTable() const {
    // Built on the first call and kept; each call returns a copy of it.
    static const std::vector<FUNCCONVTABLE> mConv = [] {
        std::vector<FUNCCONVTABLE> rows = commands::CameraRows();
        std::ranges::copy(commands::QueryRows(), std::back_inserter(rows));
        // Being stable, the sort keeps a camera row ahead of a query row should both have the same
        // number.
        std::ranges::stable_sort(rows, {}, &FUNCCONVTABLE::num);
        return rows;
    }();
    return mConv;
}

}  // namespace kx::btl_script2
