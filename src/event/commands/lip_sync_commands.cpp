// Moving a speaker's mouth and body. Each has a talking and a resting state, which the script switches between.
#include "app/scene/kx_scene.hpp"
#include "event/commands/command_set.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

// Keeps two separate settings in the shared ScriptFunctionData, a texture animation and a motion,
// each with an object handle and a name for either state. The SET commands store them, the TRG
// commands apply them to the object, and the RESET commands put the handle at -1 and empty the
// names. A SET must therefore come before the TRG commands that rely on it.
void _SET_PAKU_ANIM(ScriptCall& call) {
    ScriptFunctionData& data = mData();
    // A single argument sets the level alone and leaves the stored animation as it is.
    if (call.argc == 1) {
        data.mPakuShikiiLevel = call.Int();
        return;
    }
    std::tie(data.mPakuAnimEohNo, data.mPakuAnimName) = call.Read<int, std::string>();
    // Leaving the second name out clears an earlier one, and an empty name means no resting state.
    data.mPakuAnimName2 = call.ReadOr(std::string());
}

void _RESET_PAKU_ANIM(ScriptCall&) {
    mData().mPakuAnimEohNo = -1;
    mData().mPakuAnimName = mData().mPakuAnimName2 = "";
}

void _TRG_PAKU_ANIM(ScriptCall& call) {
    ScriptFunctionData& data = mData();
    const bool open = call.Bool(), hasRest = !data.mPakuAnimName2.empty();
    // The state being left is switched off before the other is switched on, both here and when
    // closing.
    if (open && hasRest) data.mObjHandle.SetTexAnim(data.mPakuAnimEohNo, false, data.mPakuAnimName2);
    data.mObjHandle.SetTexAnim(data.mPakuAnimEohNo, open, data.mPakuAnimName);
    if (!open && hasRest) data.mObjHandle.SetTexAnim(data.mPakuAnimEohNo, true, data.mPakuAnimName2);
}

void _SET_PAKU_MOTION(ScriptCall& call) {
    ScriptFunctionData& data = mData();
    std::tie(data.mPakuMotionEohNo, data.mPakuMotionName) = call.Read<int, std::string>();
    data.mPakuMotionType = static_cast<MTN>(call.Int());
    data.mPakuMotionName2 = call.ReadOr(std::string());
    data.mPakuMotionType2 = static_cast<MTN>(call.ReadOr(0));
}

void _RESET_PAKU_MOTION(ScriptCall&) {
    mData().mPakuMotionEohNo = -1;
    mData().mPakuMotionName = mData().mPakuMotionName2 = "";
}

void _TRG_PAKU_MOTION(ScriptCall& call) {
    enum { kTalk, kRestWhenDone, kRest };
    ScriptFunctionData& data = mData();
    ScriptEventObjectHandleMother& handles = data.mObjHandle;
    const int handle = data.mPakuMotionEohNo;
    // After a reset the handle is -1, and testing that first keeps At() from being called with it.
    if (handle < 0 || !EventScene(call).IsActive(SCNID::CHARA, handles.At(handle).mChara_no)) return;

    const int mode = call.Int();
    if (mode == kTalk) handles.SetMotion(handle, data.mPakuMotionName, data.mPakuMotionType);
    if (mode == kTalk || data.mPakuMotionName2.empty()) return;
    if (mode != kRestWhenDone && mode != kRest) call.Fail("Invalid mode type[{}]", mode);
    // Mode 1 waits for the talking motion to be both current and finished, while mode 2 cuts it
    // short. Once a resting motion of another name is playing, repeated calls with mode 1 do not
    // restart it.
    if (mode == kRest || (handles.GetNowMotionName(handle) == data.mPakuMotionName && handles.CheckMotionEnd(handle))) {
        handles.SetMotion(handle, data.mPakuMotionName2, data.mPakuMotionType2);
    }
}

constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(SET_PAKU_ANIM),   KX_EVENT_COMMAND(RESET_PAKU_ANIM),   KX_EVENT_COMMAND(TRG_PAKU_ANIM),
    KX_EVENT_COMMAND(SET_PAKU_MOTION), KX_EVENT_COMMAND(RESET_PAKU_MOTION), KX_EVENT_COMMAND(TRG_PAKU_MOTION),
};

}  // namespace

CommandRows LipSyncCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode
