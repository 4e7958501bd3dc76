#pragma once

#include "effect/geff_defs.hpp"
#include "port/handle.hpp"
#include "port/mg_memory.hpp"

namespace kx {

class CCharacter;
class mgCFrame;

namespace geff {

/// A registered effect.
class CEffectPattern {
public:
    /// Of a pattern that was made from a character pack.
    Ref<CCharacter> m_Chr;
};

/// One playing copy of a pattern.
class CEffPatternInstance {
public:
    void SetRefFrame(Link<mgCFrame> frame) { m_pRefFrame = std::move(frame); }
    void SetRefFrameScaleOffFlag(bool off) { m_blRefFrameScaleOff = off; }
    void SetRefFrameRotOffFlag(bool off) { m_blRefFrameRotOff = off; }

    Link<mgCFrame> m_pRefFrame;
    bool m_blRefFrameScaleOff = false, m_blRefFrameRotOff = false;
};

/// The effect patterns and their instances; `mloop::GetEffectManager()` is the one. What is not found is null.
class CEffectMngr {
public:
    static INST_KEY GenInstKey() { return sm_GenInstKey++; }

    Handle DisguiseChrAsEfp(std::string_view name, mgCStack& stack);
    Handle GetEffectPatternHandle(std::string_view name) const;
    Ref<CEffectPattern> GetEffectPattern(Handle handle) const;
    /// Negative for an endless effect.
    float GetLifeTimeMax(Handle pattern) const;
    void DeleteEffectPattern(Handle pattern);

    Handle CreateEffect(std::string_view name, INST_KEY key);
    Ref<CEffPatternInstance> LockEffect(Handle instance) const;
    void UnlockEffect(Handle /*instance*/) const {}
    void AutoDeleteEffect(Handle handle);
    void StopAutoDeleteEffect(Handle instance);
    /// Every pattern and effect.
    void Delete();
    void DeleteEffect(Handle handle);
    void DeleteSelEffect(Handle pattern, INST_KEY key);

private:
    static inline INST_KEY sm_GenInstKey;
};

}  // namespace geff
}  // namespace kx
