#pragma once

#include <vector>

#include "effect/geff_defs.hpp"
#include "effect/pattern/eff_emitter_instance.hpp"
#include "effect/pattern/effect_draw_list.hpp"
#include "effect/pattern/effect_object.hpp"
#include "port/frame/mg_frame.hpp"
#include "port/handle.hpp"

namespace kx {
class CCharacter;
}

namespace kx::geff {

class CEffectPattern;

/// An instance's state for one entry of its pattern's hierarchy.
struct CEffFrameInstance : CEffObjInstance {
    std::vector<CEffEmitterInstance> m_EmitterInstTbl;
    CEffPoseInfo m_dinfoWork;
};

/// One playing copy of a pattern.
class CEffPatternInstance : public CEffObjInstance {
public:
    enum STATUS : int {
        DRAW_OFF = 1,
        PAUSE = 2,
        M_DISABLE = DRAW_OFF | PAUSE,
        /// It is deleted after its next step.
        AUTO_DEL = 4,
        /// It starts again in place of its next step.
        RESET = 8,
        STOP_EM = 16,
        PRE_LP = 32,
        PAUSE_EM = 64,
        DEAD = 0x10000,
    };

    int GetStatus() const { return m_Status; }
    void SetStatusBit(int bits) { m_Status |= bits; }
    void ResetStatusBit(int bits) { m_Status &= ~bits; }

    /// The frame that it follows.
    void SetRefFrame(Link<mgCFrame> frame) { m_pRefFrame = std::move(frame); }
    Link<mgCFrame> GetRefFrame() const { return m_pRefFrame; }
    void SetRefFrameScaleOffFlag(bool off) { m_blRefFrameScaleOff = off; }
    /// This loses the frame's position too.
    void SetRefFrameRotOffFlag(bool off) { m_blRefFrameRotOff = off; }
    CEffPoseInfo GetPose() const override;

    std::vector<CEffFrameInstance> m_pFrameInstTbl;
    INST_KEY m_InstKey;
    Link<CEffectPattern> m_pEffPtn;
    Handle m_Handle;

private:
    Mat4 ReferenceMatrix() const;

    int m_Status = 0;
    Link<mgCFrame> m_pRefFrame;
    bool m_blRefFrameScaleOff = false, m_blRefFrameRotOff = false;
};

/// A registered effect.
class CEffectPattern : public CEffectObject {
public:
    struct Hierarchy : engine::Linkable {
        Link<Hierarchy> parent, child, brother;
        std::string name;
        int tbl_idx = 0;
    };

    virtual float GetLifeTimeMax() const { return 0.0f; }
    /// A plain pattern only works out the instance's pose.
    int Step(float step, const CEffPatternInstance& instance) const;
    virtual int Draw(CEffectDrawList& list, const CEffPatternInstance& instance) const;

    bool isAutoDelete() const { return m_auto_delete; }
    void AutoDelete() { m_auto_delete = true; }
    bool GetPauseFlag() const { return m_pause; }
    void Pause(bool pause) { m_pause = pause; }
    bool GetDrawOffFlag() const { return m_drawoff; }
    void DrawOff(bool off) { m_drawoff = off; }
    int GetPreLoopNum() const { return m_PreLoopNum; }
    void SetPreLoopNum(int count) { m_PreLoopNum = count; }

    /// Both fail for a pattern without a hierarchy.
    Ref<CEffPatternInstance> CreateInstanceEffectPattern(mgCStack& stack);
    bool CreateInstance(mgCStack& stack, CEffPatternInstance& instance);
    bool HaveInstance() const { return !m_instances.empty(); }
    /// Newest first. A copy, so that a loop may delete them.
    std::vector<Ref<CEffPatternInstance>> instances() const { return m_instances; }
    void AddDrawInstance(Ref<CEffPatternInstance> instance) {
        m_instances.insert(m_instances.begin(), std::move(instance));
    }
    void DelDrawInstance(const CEffPatternInstance& instance);

    // A walk through the hierarchy, parents before their children.
    void BeginGetHierarchy() { m_CurrentHierarchy = m_TopHierarchy; }
    /// Null at the end.
    Link<Hierarchy> GetHierarchy();
    void EndGetHierarchy() { m_CurrentHierarchy = nullptr; }
    /// Ends any walk.
    int GetHierarchyNum();

    /// Of a pattern that was made from a character pack.
    Ref<CCharacter> m_Chr;
    Handle m_Handle;
    int m_level = -1;
    /// Owns the entries.
    std::vector<Ref<Hierarchy>> m_pHierarchyTbl;
    Link<Hierarchy> m_TopHierarchy;

private:
    bool m_auto_delete = false, m_pause = false, m_drawoff = false;
    std::vector<Ref<CEffPatternInstance>> m_instances;
    int m_PreLoopNum = 0;
    Link<Hierarchy> m_CurrentHierarchy;
};

}  // namespace kx::geff
