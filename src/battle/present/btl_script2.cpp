// The battle script module: the two script buffers and runners, the battle camera sequence and the object sequencers.
#include "battle/present/btl_script2.hpp"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_info.hpp"
#include "battle/core/btl_cmn.hpp"
#include "battle/core/btl_putmons.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/present/btl_script2_table.hpp"
#include "engine/core/errors.hpp"
#include "event/sequence/scene_cmr_seq.hpp"
#include "event/sequence/scene_obj_seq.hpp"
#include "field/chara/camera_control.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/pack_file.hpp"
#include "script/script_event_object_handle.hpp"

namespace kx::btl_script2 {
namespace {

/// The handles that object sequencers can be bound to.
constexpr int kBindableSequencers = ScriptEventObjectHandleMother::EOH_NUM;

// Holds everything the module shares between its functions. The buffers, their loaded flags and
// the default projection outlive ExitBtlScript2; the runners, sequencers and handles do not, and
// are made anew for the next battle.
struct State {
    BytePtr btlCameraBuf2, btlScriptBuf2;
    /// Whether this map's file is in the buffer; a runner gets no script from a buffer without one.
    bool camera_loaded = false, script_loaded = false;
    std::unique_ptr<CBtlScript2> btlCamera2, btlScript2;
    std::vector<SEN_CMR_SEQ> btl_cmr_seq_tbl;
    std::unique_ptr<CSceneCmrSeq> btlCameraSeq;
    std::vector<SEN_OBJ_SEQ> btl_obj_seq_tbl;
    std::vector<CSceneObjSeq> btlObjectSeq;
    std::unique_ptr<ScriptEventObjectHandleMother> btlEohMober;
    // StepBtlCamera2 runs the camera script only while this is 2.
    int32_t btl_cam_flg = 2;
    float btlDefaultProjection = 0.0f;
    // Borrowed pointer: whoever calls SetNowInfo must keep the object alive until it is replaced
    // or ExitBtlScript2 clears it.
    const CBtlScriptInfo* NowInfo = nullptr;
    Ref<const ScriptFunction> btlspt_ext_func2;
};

State& state() { return engine::Immortal<State>(); }

// Creates the object on first use, so the accessors below can return references. Don't keep such a
// reference across SetupBtlScript2 or ExitBtlScript2, which destroy the object behind it; a call
// after the exit makes a fresh one.
template <class T>
T& Made(std::unique_ptr<T>& held) {
    if (!held) held = std::make_unique<T>();
    return *held;
}

/// Copies a script file into its buffer, refusing one that does not fit; true when it is there.
bool CopyInto(BytePtr& buffer, const FileBytePtr& file, int size, std::string_view name, int limit) {
    const std::string where = file.filepath.empty() ? std::string(name) : file.filepath;
    if (size > buffer.remain()) {
        engine::ReportError(where, fmt::format("{} size over!!! {}byte: larger than its {}-byte buffer, not loaded",
                                               name, size, buffer.remain()));
        return false;
    }
    // This limit is softer than the buffer size above: a file that reaches it but still fits is
    // reported and copied all the same.
    if (size >= limit) engine::ReportError(where, fmt::format("{} size over!!! {}byte. ", name, size));
    // ScriptBytes hands out the whole buffer, not the file's length, so the rest must be zero.
    // After a 300-byte file in a 1000-byte buffer, the last 700 bytes would otherwise still hold
    // the previous script.
    std::ranges::fill(buffer.Span(buffer.remain()), uint8_t{0});
    buffer.Write(file.Span(size));
    return true;
}

/// The script in a buffer, from its cursor to its array's end.
std::span<const uint8_t> ScriptBytes(const BytePtr& buffer) {
    return buffer.isNull() ? std::span<const uint8_t>() : buffer.Span(std::max(buffer.remain(), 0));
}

/// Gives the runner the script, or none when `script` is empty or does not load.
void LoadInto(CBtlScript2& runner, std::span<const uint8_t> script, std::string_view name) {
    // Cleared first, so an empty script leaves the runner marked as having none and StepBtlScript2
    // does not run it.
    runner.has_script = false;
    if (script.empty()) return;
    runner.mScript.SetName(std::string(name));
    runner.has_script = engine::Guarded(
        name, [&] { runner.SetupScript(script, DES_STACK_NUM, DES_CALL_NUM, state().btlspt_ext_func2); });
}

}  // namespace

CBtlScript2& btlCamera2() { return Made(state().btlCamera2); }
CBtlScript2& btlScript2() {
    // The name is set on every call because Made may just have created the runner, and
    // StepBtlScript2 reports errors under it.
    CBtlScript2& runner = Made(state().btlScript2);
    runner.script_name = BTL_SCRIPT_FILENAME;
    return runner;
}
CSceneCmrSeq& btlCameraSeq() { return Made(state().btlCameraSeq); }
ScriptEventObjectHandleMother& btlEohMober() { return Made(state().btlEohMober); }
CSceneObjSeq* btlObjectSeq(int no) {
    std::vector<CSceneObjSeq>& seqs = state().btlObjectSeq;
    // The pointer leads into the vector, so it is good only until InitBtlSeq, SetupBtlScript2 or
    // one of the exit functions empties it. A number out of range gives null.
    return engine::HasIndex(seqs, no) ? &seqs[static_cast<size_t>(no)] : nullptr;
}
int32_t& btl_cam_flg() { return state().btl_cam_flg; }
const CBtlScriptInfo* NowInfo() { return state().NowInfo; }
void SetNowInfo(const CBtlScriptInfo* info) { state().NowInfo = info; }
Ref<const ScriptFunction> btlspt_ext_func2() { return state().btlspt_ext_func2; }
BytePtr& btlCameraBuf2() { return state().btlCameraBuf2; }
BytePtr& btlScriptBuf2() { return state().btlScriptBuf2; }

// Must run before LoadBtlScriptFile2, which does nothing without the camera buffer.
void SecureMemoryBtlScript2() {
    State& s = state();
    s.btlCameraBuf2 = btl_cmn::Alloc64(kCameraBufferUnits);
    s.btlScriptBuf2 = btl_cmn::Alloc64(kScriptBufferUnits);
    // The new buffers hold no script yet, whatever was loaded into the old ones.
    s.camera_loaded = s.script_loaded = false;
}

// The camera script is a file of its own, while the battle script comes out of the pack. A missing
// camera file is reported but does not stop the battle script from loading.
void LoadBtlScriptFile2(const FileBytePtr& pack) {
    State& s = state();
    if (s.btlCameraBuf2.isNull()) return;
    s.camera_loaded = false;
    if (const FileBytePtr camera = file::LoadFile2(kCameraScriptPath); !camera.isNull()) {
        // Never takes more than the data holds: a filesize of 500 with 480 bytes remaining gives
        // 480. Without a filesize, all that remains is used.
        const int size = camera.filesize > 0 ? std::min(camera.filesize, camera.remain()) : camera.remain();
        s.camera_loaded =
            CopyInto(s.btlCameraBuf2, camera, size, BTL_CAMERA_SCRIPT_FILENAME, BTL_CAMERA_SCRIPT_BUFFSIZE);
    } else {
        file::ReportNotLoaded(kCameraScriptPath, "the battles are seen from the camera's resting place");
    }
    if (s.btlScriptBuf2.isNull()) return;
    // Dropped before the search, so a pack without the script does not leave the previous one in
    // use.
    s.script_loaded = false;
    int size = 0;
    if (const FileBytePtr script = file::GetPackFile(pack, BTL_SCRIPT_FILENAME, size); !script.isNull()) {
        s.script_loaded = CopyInto(s.btlScriptBuf2, script, size, BTL_SCRIPT_FILENAME, BTL_SCRIPT_BUFFSIZE);
    }
}

// Turns the loaded buffers into fresh runners, so LoadBtlScriptFile2 comes first. It leaves no
// sequencers behind; InitBtlSeq has to make them before GetBtlObjSeq can find one.
void SetupBtlScript2() {
    State& s = state();
    s.btlCameraSeq.reset();
    s.btl_obj_seq_tbl.clear();
    s.btlObjectSeq.clear();
    // Goes after the sequencers, which were given a raw pointer to it.
    s.btlEohMober.reset();

    s.btlCamera2 = std::make_unique<CBtlScript2>();
    s.btlScript2 = std::make_unique<CBtlScript2>();
    s.btlScript2->script_name = BTL_SCRIPT_FILENAME;
    // Needed before the two LoadInto calls, which pass this function table to SetupScript.
    s.btlspt_ext_func2 = MakeRef<ScriptFunction>(ScriptTable());
    LoadInto(*s.btlCamera2, s.camera_loaded ? ScriptBytes(s.btlCameraBuf2) : std::span<const uint8_t>(),
             kCameraScriptPath);
    LoadInto(*s.btlScript2, s.script_loaded ? ScriptBytes(s.btlScriptBuf2) : std::span<const uint8_t>(),
             BTL_SCRIPT_FILENAME);
    s.btl_cam_flg = 2;
}

void InitBtlSeq() {
    State& s = state();
    ScriptEventObjectHandleMother& handles = btlEohMober();
    handles.Init();
    s.btl_cmr_seq_tbl.assign(BTL_CMR_SEQ_TBL_NUM, SEN_CMR_SEQ{});
    s.btlCameraSeq = std::make_unique<CSceneCmrSeq>();
    s.btlCameraSeq->Initialize(s.btl_cmr_seq_tbl);
    s.btlCameraSeq->SetEventObjectHandleMother(&handles);
    s.btl_obj_seq_tbl.assign(BTL_OBJ_SEQ_TBL_NUM, SEN_OBJ_SEQ{});
    // Emptied before resizing, because resize alone would keep existing sequencers with their old
    // state.
    s.btlObjectSeq.clear();
    s.btlObjectSeq.resize(BTL_OBJ_SEQ_NUM);
    for (CSceneObjSeq& seq : s.btlObjectSeq) {
        // All object sequencers are set up on the same table.
        seq.Initialize(s.btl_obj_seq_tbl);
        seq.SetEventObjectHandleMother(&handles);
        // A negative number marks the sequencer as free for GetBtlObjSeq.
        seq.SetEohNo(-1);
    }
}

// A null script goes back to the map's camera file, or to no script if that was not loaded. Any
// other script runs under the camera file's name as well, so its errors are reported under that
// path.
void ResetCameraScript(const BytePtr& script) {
    State& s = state();
    CBtlScript2& camera = btlCamera2();
    camera.Reset();
    if (script.isNull()) {
        LoadInto(camera, s.camera_loaded ? ScriptBytes(s.btlCameraBuf2) : std::span<const uint8_t>(),
                 kCameraScriptPath);
    } else {
        LoadInto(camera, ScriptBytes(script), kCameraScriptPath);
    }
}

// Finds a free sequencer but does not bind it. It stays free until its mEohNo is set to 0 or more,
// so two calls without binding in between return the same one. On failure seq and no keep their
// values.
bool GetBtlObjSeq(CSceneObjSeq*& seq, int& no) {
    std::vector<CSceneObjSeq>& seqs = state().btlObjectSeq;
    // Sequencers beyond the number of handles are never offered: with 40 sequencers and 32 handles
    // the search would end at 32.
    const int count = std::min(engine::Count(seqs), kBindableSequencers);
    for (int i = 0; i < count; ++i) {
        if (seqs[static_cast<size_t>(i)].mEohNo >= 0) continue;
        seq = &seqs[static_cast<size_t>(i)];
        no = i;
        return true;
    }
    Debug::Log("ERROR : GetBtlObjSeq() : 戦闘用オブジェクトシーケンサに空きがありません。\n");
    return false;
}

CSceneObjSeq* SearchBtlObjSeq(int /*scene_id*/) {
    Debug::AssertMsg(false, "未使用との予測が外れた！？");
    return nullptr;
}

void BtlObjSeqStep(kxCScene& /*scene*/) {
    State& s = state();
    for (CSceneObjSeq& seq : s.btlObjectSeq) {
        if (seq.mEohNo < 0) continue;
        // A combatant's character may be deleted while its sequencer is bound: the sequencer is then freed.
        if (!s.btlEohMober || !s.btlEohMober->At(seq.mEohNo).HasObject()) {
            // The handle is cleared first, while mEohNo still names it.
            if (s.btlEohMober) s.btlEohMober->Clear(seq.mEohNo);
            seq.Clear();
            continue;
        }
        seq.Play();
    }
}

void ExitBtlObjSeq(kxCScene& /*scene*/) {
    State& s = state();
    for (CSceneObjSeq& seq : s.btlObjectSeq) {
        seq.Clear();
        // The sequencers let go of the handles before these are destroyed below.
        seq.SetEventObjectHandleMother(nullptr);
    }
    if (s.btlEohMober) s.btlEohMober->Init();
    s.btlObjectSeq.clear();
    s.btlEohMober.reset();
}

void InitEohMother() { btlEohMober().Init(); }

// Leaves the script buffers and their loaded flags alone, so SetupBtlScript2 can start again from
// them without another load.
void ExitBtlScript2() {
    State& s = state();
    s.btlCameraSeq.reset();
    s.btl_obj_seq_tbl.clear();
    s.btlObjectSeq.clear();
    s.btlEohMober.reset();
    s.btlspt_ext_func2 = nullptr;
    s.btl_cmr_seq_tbl.clear();
    s.NowInfo = nullptr;
    s.btlCamera2.reset();
    s.btlScript2.reset();
}

void StepBtlScript2() {
    CBtlScript2& runner = btlScript2();
    if (!runner.has_script) {
        // Without a script the program number is forced to -1 on each step, so no earlier number
        // lingers.
        runner.mProg_no = -1;
        return;
    }
    // The qualified call runs the base class step, not the one taking a scene that the camera
    // runner uses. An error raised by the script is caught here under the script's name.
    engine::Guarded(runner.script_name, [&] { runner.CEvent::Step(nullptr); });
}

void StepBtlCamera2(kxCScene& scene) {
    if (state().btl_cam_flg == 2) btlCamera2().Step(scene);
}

void SetBtlProjection(float fov) {
    state().btlDefaultProjection = fov;
    Debug::Log(fmt::format("戦闘ループのデフォルトプロジェクション: {0:.2f}\n", fov));
}

float GetBtlProjection() { return state().btlDefaultProjection; }

void ResetBtlPosition(kxCScene& scene) {
    btl_putmons::btlPutMons().PutMonsters(scene);
    const KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    // Runs after PutMonsters so that the group poses are worked out from the restored places.
    kx_battle::btlChrMan().UpdateGroupPoseInfo(info.field_trans, info.world_trans);
}

// Moves the camera's transform into its position and reference point, then resets the matrix to
// identity, so the view stays where it was. With a matrix that shifts by (10, 0, 0), position (1,
// 2, 3) becomes (11, 2, 3).
void ResetCameraTransMatrix() {
    const Ref<CCameraControl> camera = mloop::GetMainScene().GetActiveCamera();
    if (!camera) return;
    CBtlScript2& runner = btlCamera2();
    runner.fix_chr = runner.flw_chr = -1;
    const Mat4& m = camera->GetTransMatrix();
    // Both points are computed before anything is written, since m refers to the camera's own
    // matrix. The fourth component 1 makes the matrix's translation count.
    const Vec3 pos(m * Vec4(camera->GetPos(), 1.0f)), ref(m * Vec4(camera->GetRef(), 1.0f));
    SetCameraPos(*camera, pos);
    SetCameraRef(*camera, ref);
    camera->SetTransMatrix(Mat4(1.0f));
}

// Sets the current and the next position alike, so the camera has no distance left to travel and
// jumps at once. SetCameraRef does the same for the reference point.
void SetCameraPos(CCamera& camera, Vec3 pos) {
    camera.SetNowPos(pos);
    camera.SetNextPos(pos);
}

void SetCameraRef(CCamera& camera, Vec3 ref) {
    camera.SetNowRef(ref);
    camera.SetNextRef(ref);
}

int GetMatansy() {
    const BTL_CHARA_INFO* alone = nullptr;
    int living = 0;
    for (const BTL_CHARA_INFO& c : kx_battle::btlChrMan().GetAliveMonsters()) {
        alone = &c;
        ++living;
    }
    // The count is tested first, so the pointer is not read while it is null. Unit 419 next to
    // another living monster gives 0, and 1 once that other one is dead.
    return living == 1 && (alone->unit_id == 419 || alone->unit_id == 420) ? 1 : 0;
}

void ScriptLog(std::string_view text) { Debug::Log("btl_script2: ", text, "\n"); }

}  // namespace kx::btl_script2
