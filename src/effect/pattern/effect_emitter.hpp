#pragma once

#include "effect/pattern/effect_pattern.hpp"

namespace kx::geff {

/// The points that particles start from. An id without a vertex is ignored.
class CEmitterVertex {
public:
    void CreateVertexTable(int count) { apVertex_.assign(std::max(count, 0), Vec4()); }
    int GetVertexNum() const { return engine::Count(apVertex_); }
    void SetVertex(int id, Vec4 vertex) {
        if (engine::HasIndex(apVertex_, id)) apVertex_[id] = vertex;
    }
    void GetVertex(int id, Vec4& vertex) const {
        if (engine::HasIndex(apVertex_, id)) vertex = apVertex_[id];
    }

private:
    std::vector<Vec4> apVertex_;
};

/// A pattern that, while it lives, gives off instances of its registered objects and ages them.
class CEffectEmitter : public CEffectPattern {
public:
    enum EMVERT_TYPE { EMVERT_NONE, EMVERT_SEQ, EMVERT_RND, EMVERT_ALL };
    /// How the path since the last step is divided.
    enum IT : int { HOLD, LINEAR, SPLINE };

    /// `count` particles, give or take `range`, in `time` game frames.
    void SetEmittParam(float count, float time, std::string_view randType, float range);
    void SetEmitterVertexObject(Ref<CEmitterVertex> table) { m_pEmVert = std::move(table); }
    void SetEmitVertType(EMVERT_TYPE type) { m_EmitVertType = type; }
    void SetEmitVertType(std::string_view name);
    EMVERT_TYPE GetEmitVertType() const { return m_EmitVertType; }
    /// Objects that stay where they are born are emitted once for each `distance` that the emitter has moved.
    void SetIntpInfo(int type, float distance, int most) {
        m_IntpType = type, m_IntpDist = distance, m_MaxIntpNum = most;
    }
    void ScaleOff(bool off) { m_blScaleOff = off; }
    bool GetScaleOffFlag() const { return m_blScaleOff; }
    /// Null is ignored.
    void RegistObject(Ref<CEffectObject> object);

    /// The size of that object's pool.
    int GetEmitObjMaxNum(const CEffectObject& object) const;
    /// -1 when it or any of its objects is eternal.
    float GetLifeTimeMax() const override;

    /// False without objects, or when their pools do not fit.
    bool CreateInstance(mgCStack& stack, CEffEmitterInstance& instance) const;
    std::vector<CEffEmitterInstance> CreateInstanceTable(mgCStack& stack, int count) const;

    /// Counts the objects that emit, the particles emitted and those kept. The instance's own clock is the caller's.
    int Step(float step, mgCMemory& memory, CEffEmitterInstance& instance, const CEffPoseInfo& parent) const;
    /// Ends every particle.
    void DeleteStep(mgCMemory& memory, CEffEmitterInstance& instance) const;
    using CEffectPattern::Draw;
    /// Counts the entries made: one for each object.
    virtual int Draw(CEffectDrawList& list, const CEffEmitterInstance& instance, const CEffPoseInfo& parent) const;

private:
    struct Stepping;

    CEffPoseInfo PoseOf(const CEffEmitterInstance& instance, const CEffPoseInfo& parent) const;
    float PathDivisions(const CEffEmitterInstance& instance, const CEffPoseInfo& pose) const;
    int Emit(const Stepping& now, int objectIndex) const;
    bool EmitOne(const Stepping& now, int objectIndex) const;
    Vec4 NextVertex(CEffEmitterInstance& instance) const;
    int Age(const Stepping& now, int objectIndex) const;

    Ref<CEmitterVertex> m_pEmVert;
    EMVERT_TYPE m_EmitVertType = EMVERT_NONE;
    int m_IntpType = HOLD;
    float m_IntpDist = 0.0f;
    int m_MaxIntpNum = 0;
    GenRandValue m_EmittPerFrame{RND::UNI, 1.0f, 1.0f};
    std::vector<Ref<CEffectObject>> m_RegistObj;
    bool m_blScaleOff = false;
};

}  // namespace kx::geff
