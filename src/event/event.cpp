/*
 * Holds one script program at a time: RunScript only records a request, and the next Step starts
 * it or, without one, resumes what is running.
 */
#include "event/event.hpp"

#include "port/debug_defs.hpp"

namespace kx {

void CEvent::Initialize() {
    mScene = nullptr;
    mProg_no = -1;
}

bool CEvent::Step(ScriptContext* context) {
    if (DebugDefs::SCRIPT_VILL_SCRIPT_DISABLE) return true;
    // The request is cleared before the run, so one made during it survives for the next Step.
    if (mProg_no >= 0) return mScript.Run(std::exchange(mProg_no, -1), context, false) < 1;
    if (!mScript.IsEnd()) mScript.Resume(context);
    return mScript.IsEnd();
}

void CEvent::SetupScript(std::span<const uint8_t> script, int stackEntries, int callDepth,
                         Ref<const ScriptFunction> commands) {
    mScript.Load(script, stackEntries, callDepth);
    mScript.SetExtFunc(std::move(commands));
}

int CEvent::RunScript(int progNo, bool forced) {
    if (mProg_no >= 0 && !forced) return 1;
    mProg_no = progNo;
    return 0;
}

}  // namespace kx
