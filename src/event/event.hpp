#pragma once

#include "port/types.hpp"
#include "script/run_script.hpp"

namespace kx {

class CScene;

/// Holds one of the scripts that run beside the field's events: a villager's, or a battle's.
class CEvent : public ScriptContext {
public:
    kx::RunScript mScript;
    /// Requested and not yet started, or -1.
    int mProg_no = -1;
    Link<CScene> mScene;

    virtual void Initialize();
    virtual bool Step() { return Step(nullptr); }
    /// Starts the requested program or resumes the running one. True when it has finished.
    virtual bool Step(ScriptContext* context);
    virtual void FinishScript() {}
    virtual void Draw() {}
    virtual void SetupScript(std::span<const uint8_t> script, int stackEntries, int callDepth,
                             Ref<const ScriptFunction> commands);
    virtual int RunScript(int progNo) { return RunScript(progNo, true); }
    /// Requests a program for the next Step and returns 0. Unless `forced`, an earlier request holds and 1 is returned.
    virtual int RunScript(int progNo, bool forced);

    void SetScene(Link<CScene> scene) { mScene = std::move(scene); }
};

}  // namespace kx
