#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "event/event.hpp"
#include "port/byte_ptr.hpp"
#include "port/kx3_transform.hpp"
#include "port/types.hpp"
#include "script/script_function.hpp"

namespace kx {

class CBtlScript2;
class CCamera;
class CFollowCamera;
class CSceneCmrSeq;
class CSceneObjSeq;
class ScriptEventObjectHandleMother;
class kxCScene;
class mgCFrame;
struct VIS_COMMAND_OBJ;

namespace btl_script2 {

inline constexpr int DES_STACK_NUM = 96;
inline constexpr int DES_CALL_NUM = 24;
inline constexpr int BTL_SCRIPT_EXT_FUNC_NUM = 1500;
inline constexpr int BTL_CMR_SEQ_TBL_NUM = 64;
inline constexpr int BTL_OBJ_SEQ_TBL_NUM = 16;
inline constexpr int BTL_OBJ_SEQ_NUM = 64;
inline constexpr std::string_view BTL_CAMERA_SCRIPT_FILENAME = "btl_cam_ver2h.stb";
inline constexpr std::string_view BTL_SCRIPT_FILENAME = "btl_spt_ver2d.stb";
/// Script files must be smaller than these.
inline constexpr int BTL_CAMERA_SCRIPT_BUFFSIZE = 81920;
inline constexpr int BTL_SCRIPT_BUFFSIZE = 15360;
/// The buffers, in 16-byte units (rounded up to 64 bytes: 81,984 and 15,424 bytes).
inline constexpr int kCameraBufferUnits = 5121, kScriptBufferUnits = 961;
/// Where the camera script is read from; the battle script is a member of the map's battle pack.
inline constexpr std::string_view kCameraScriptPath = "bin/btl_cam_ver2h.stb";

/// What the commands read while the camera runner steps.
struct CBtlScriptInfo : ScriptContext {
    int32_t code = 0;
    kxCScene* scene = nullptr;
    CBtlScript2* mEvent = nullptr;
    CFollowCamera* camera = nullptr;

    void Init() {
        code = 0;
        scene = nullptr;
        mEvent = nullptr;
        camera = nullptr;
    }
};

}  // namespace btl_script2

/// A runner of the battle's scripts: the camera script, whose programmes also fix, follow and aim the battle camera
/// and carry out the requests queued for the next programme; and the battle script, which runs as a plain event
/// runner.
///
/// Requests (base motions and rotations, the impact, the fade, the message step, the monster line-up, the position
/// reset and the default projection) wait for the next programme's preparation in `RunScript` (scene, ...).
class CBtlScript2 : public CEvent {
public:
    enum class BTL_CMR_FADE : int32_t { NONE = 0, IN = 1, OUT = 2 };
    static constexpr int kIdListSize = 32;
    static constexpr float DIST_FIXED_LEN = 0.0f;  // not read

    int32_t cut_no = 0;
    /// Scene id of the combatant that the camera frame is fixed to; -1 none.
    int32_t fix_chr = -1;
    /// Scene id of the combatant that the camera follows; -1 none.
    int32_t flw_chr = -1;
    /// The entry of the followed character's object-name table that names the followed frame.
    int32_t flw_frm = 0;
    /// Angle offset (radians), height and distance of the follow camera.
    Vec3 flw_ahd{};
    /// Offset in the followed combatant's frame.
    Vec3 flw_off{};
    /// Scene ids of the current action's targets.
    int32_t tgt_num = 0;
    std::array<int32_t, kIdListSize> tgt_id{};
    int32_t req_base_num = 0;
    std::array<int32_t, kIdListSize> req_base_id{};
    int32_t req_reset_rot_num = 0;
    std::array<int32_t, kIdListSize> req_reset_rot_id{};
    /// Scene nodes that give the camera position and look-at point; empty when unset.
    KX3Transform pos_frm, ref_frm;
    /// The model frame that carries a camera motion; the battle's drawing reads it.
    Link<mgCFrame> motcam_frm;
    float motcam_fov = 0.0f;  // stored, not read
    /// Reported to scripts by `_GET_BTL_DISTANCE_EXT`.
    float btl_dist_ext = 0.0f;
    bool mess_step_flg = false;
    bool put_monster_flg = false;
    bool reset_pos_flg = true;
    /// 0 attack base positions, 1 command base positions.
    int32_t reset_pos_typ = 0;
    int32_t reset_pos_typ2 = 0;
    bool reset_def_projection = false;
    bool vezivuz = false;  // not read
    bool loadreset_check = false;
    BTL_CMR_FADE fade_type = BTL_CMR_FADE::NONE;
    int32_t fade_frame = 0;
    std::array<int32_t, 3> fade_color{};
    /// The visual command whose reactions the next preparation plays; null none.
    Ref<VIS_COMMAND_OBJ> req_impact;
    btl_script2::CBtlScriptInfo scrInfo;

    CBtlScript2();

    void Initialize() override;
    void FinishScript() override;
    void Reset();
    using CEvent::RunScript;
    /// Prepares the next programme, then requests it. Always 0.
    int RunScript(kxCScene& scene, int pno, int coercion);
    /// Requests the programme without preparing. Always 0 (false).
    int RunScript(int progNo, bool forced) override;
    void InitCameraMotion(kxCScene& scene);
    using CEvent::Step;
    /// The camera step of a frame: the programme, the fixed, followed and node cameras, then the camera sequence.
    /// Always 0. A command that fails ends the programme and is reported under the script's file.
    int Step(kxCScene& scene);

    void NextCut() { ++cut_no; }
    void SetCutNumber(int cut) { cut_no = cut; }
    int GetCutNumber() const { return cut_no; }
    /// Ids past the 32nd are ignored.
    void SetTargetID(std::span<const int32_t> ids, int count);
    void SetPosFrame(const mgCFrame* frame);
    void SetRefFrame(const mgCFrame* frame);
    void SetPosNode(KX3Transform node) { pos_frm = node; }
    void SetRefNode(KX3Transform node) { ref_frm = node; }
    void SetMotCameraFrame(Link<mgCFrame> frame) { motcam_frm = std::move(frame); }
    void SetMotCameraFov(float fov) { motcam_fov = fov; }
    void ResetCameraFrame(CFollowCamera* camera);
    /// Not supported: reports and answers 0.
    float GetRecoverFov();
    /// A request past the 32nd before the next preparation is ignored.
    void RequestBaseMotion(int scene_id);
    void RequestBaseRotation(int scene_id);
    void StartBaseMotion(kxCScene& scene);
    void StartBaseRotation(kxCScene& scene);
    void RequestMessStep() { mess_step_flg = true; }
    void SetAutoReadCheck(bool on) { loadreset_check = on; }
    void SetDefaultProjection() { reset_def_projection = true; }
    /// The colour is truncated toward zero.
    void SetFade(BTL_CMR_FADE type, int frames, float red, float green, float blue);
    void ReqImpact(Ref<VIS_COMMAND_OBJ> command) { req_impact = std::move(command); }
    /// Plays the queued command's reactions (every target, then the first self reaction) and clears the queue.
    void ReqImpactRun(kxCScene& scene);
    void CameraFixStep();
    void CameraFollowStep();
    void CameraMotionStep();

    /// The file that a failing command is reported under.
    std::string_view script_name = btl_script2::kCameraScriptPath;
    /// Whether the runner was given a script that loaded; without one it runs nothing.
    bool has_script = false;
    /// The programme that the last step started or resumed and that has not ended; -1 none.
    int RunningProgram() const { return m_running; }

private:
    int m_running = -1;

    void ClearCamera();
};

/// The battle's script runners, buffers, camera sequence and object sequencers.
namespace btl_script2 {

/// The camera runner, stepped by the battle frame while `btl_cam_flg` is 2.
CBtlScript2& btlCamera2();
/// The battle script runner, stepped as a plain event runner (no camera step, no context).
CBtlScript2& btlScript2();
/// The camera runner: the name the battle loop knows it by.
inline CBtlScript2& BtlScript2() { return btlCamera2(); }
CSceneCmrSeq& btlCameraSeq();
ScriptEventObjectHandleMother& btlEohMober();
/// The object sequencer with that number; null outside 0 to 63 or before `InitBtlSeq`.
CSceneObjSeq* btlObjectSeq(int no);
/// The camera runner is stepped only while this is 2.
int32_t& btl_cam_flg();
/// The context of the camera step in progress; null outside it.
const CBtlScriptInfo* NowInfo();
/// The dispatch array both runners share; null before `SetupBtlScript2`.
Ref<const ScriptFunction> btlspt_ext_func2();
BytePtr& btlCameraBuf2();
BytePtr& btlScriptBuf2();

/// Allocates both script buffers.
void SecureMemoryBtlScript2();
/// Copies the camera script file and the pack's battle script into their buffers. A file missing, or too large for
/// its buffer, leaves the buffer as it was; one too large is reported, and one at or over its limit that still fits
/// is copied and reported.
void LoadBtlScriptFile2(const FileBytePtr& pack);
/// Both runners and the dispatch array; each runner gets its buffer's script.
void SetupBtlScript2();
void InitBtlSeq();
/// The camera runner starts over on `script`; the null cursor selects the camera script buffer.
void ResetCameraScript(const BytePtr& script = BytePtr::Null);
/// The first free object sequencer of the 64 and its number. Only 0 to 31 have an object handle, so those are all
/// that are handed out; false, logged, when none of them is free.
bool GetBtlObjSeq(CSceneObjSeq*& seq, int& no);
/// Not supported: reports and answers null.
CSceneObjSeq* SearchBtlObjSeq(int scene_id);
/// One frame of every object sequencer in use, in number order.
void BtlObjSeqStep(kxCScene& scene);
void ExitBtlObjSeq(kxCScene& scene);
void InitEohMother();
void ExitBtlScript2();
/// The frame steps of the battle loop: the battle script, and the camera while `btl_cam_flg` is 2.
void StepBtlScript2();
void StepBtlCamera2(kxCScene& scene);

/// The field of view, in degrees, from which the scripts start.
void SetBtlProjection(float fov);
float GetBtlProjection();
void ResetBtlPosition(kxCScene& scene);
/// Sets the camera's present and next position (or look-at point) at once, also while it follows something.
void SetCameraPos(CCamera& camera, Vec3 pos);
void SetCameraRef(CCamera& camera, Vec3 ref);
/// Folds the active camera's transform matrix into its position and look-at point; the view stays.
void ResetCameraTransMatrix();
/// 1 when the one living monster is unit 419 or 420.
int GetMatansy();
void ScriptLog(std::string_view text);

}  // namespace btl_script2
}  // namespace kx
