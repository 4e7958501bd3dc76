#pragma once

#include <string>

#include "effect/pattern/eff_obj_instance.hpp"
#include "port/mg_memory.hpp"

namespace kx::geff {

enum BBOARD : int { BBOARD_OFF, BBOARD_ON, BBOARD_ON_Y };

/// What all parts of an effect have: a life, in game frames, and a way to make instances.
class CEffectObject : public engine::Linkable {
public:
    static constexpr int INSTANCE_MAX = 100;

    virtual ~CEffectObject() = default;
    virtual const std::string& GetName() const { return m_Name; }
    virtual bool IsNull() const { return false; }
    void SetName(std::string_view name) { m_Name = name; }

    void SetLifeStartTime(float time) { m_StartTime = time; }
    /// With a rest above 0, living and resting take turns.
    void SetLifeTime(float time, float rest) { m_LifeTime = time, m_RestTime = rest; }
    float GetLifeTime() const { return m_LifeTime; }
    float GetDeadTime() const { return m_StartTime + m_LifeTime; }
    void Eternal() { m_fEternal = true; }
    bool IsEternal() const { return m_fEternal; }
    bool IsBorn(float time) const { return time >= m_StartTime; }
    bool IsDead(float time) const { return !m_fEternal && GetDeadTime() < time; }
    bool IsRest(float time) const;

    void SetTexBlock(int block) { m_TexBlock = block; }
    int GetTexBlock() const { return m_TexBlock; }
    /// Instances stay where they were born instead of following their emitter.
    void SetWorldPosFlag(bool flag) { m_fWorldPos = flag; }
    bool GetWorldPosFlag() const { return m_fWorldPos; }
    void SetBBoardFlag(int kind) { m_Bboard = kind; }
    int GetBBoardFlag() const { return m_Bboard; }
    int GetCtrlDataSize() const { return m_CtrlDataSize; }
    int GetLWMatrixAdr() const { return m_LWMatrixAdr; }

    /// What an instance counts for in a memory, in its units.
    int GetInstanceDataSize() const { return m_CtrlDataSize + mg_memory::byte_to_stack_size(sizeof(CEffObjInstance)); }
    Ref<CEffObjInstance> CreateInstance() const { return MakeRef<CEffObjInstance>(m_CtrlDataSize); }
    /// Gives an instance its extension vectors.
    bool CreateInstance(mgCStack& stack, CEffObjInstance& instance) const;
    /// Null when the memory is used up.
    Ref<CEffObjInstance> CreateInstanceUseMalloc(mgCMemory& memory) const;
    /// Seeds a newborn instance, and tells it where it was born.
    void InitCtrlParam(CEffObjInstance& instance, const CEffPoseInfo& pose) const;
    void InitCtrlParam(CEffObjInstance& instance) const { instance.ResetData(); }

    /// How many extension vectors an instance has, and the first of the four that hold its birth matrix, or -1.
    int m_CtrlDataSize = 0, m_LWMatrixAdr = -1;

private:
    std::string m_Name;
    int m_TexBlock = 0;
    float m_StartTime = 0.0f, m_LifeTime = 0.0f, m_RestTime = 0.0f;
    bool m_fEternal = false, m_fWorldPos = false;
    int m_Bboard = BBOARD_OFF;
};

}  // namespace kx::geff
