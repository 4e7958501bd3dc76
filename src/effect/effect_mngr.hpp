#pragma once

#include <vector>

#include "effect/geff_defs.hpp"
#include "effect/pattern/effect_pattern.hpp"
#include "effect/pattern/registries.hpp"

namespace kx::geff {

/// The effect patterns and their instances; `mloop::GetEffectManager()` is the one. What is not found is null, and
/// what is asked of it is not done. A pattern from a character pack is played through its character: it has no
/// instances.
class CEffectMngr : public CppClass {
public:
    static constexpr std::string_view EFFECT_PATH_NAME = "effect/";

    struct CREATE_INFO {
        Link<mgCMemory> build_mem;
        /// Null for the same as `build_mem`.
        Link<mgCMemory> inst_mem;
        int use_texb_top = 0, use_texb_num = 0;
    };
    struct DRAW_INFO {};

    CEffectMngr() = default;
    CEffectMngr(const CEffectMngr&) = delete;
    ~CEffectMngr() { Delete(); }

    /// Starts afresh.
    void Create(const CREATE_INFO& info);
    void Delete();
    /// Null is ignored.
    void SetInstMemory(Link<mgCMemory> memory);
    void DeleteInstMemory();
    Link<mgCMemory> GetPtnMemory() const { return m_PtnMemory; }
    Link<mgCMemory> GetInstMemory() const { return m_InstMemory; }
    /// The texture blocks that draw lists cover.
    void CreateTexbTbl(int top, int count);
    void DeleteTexbTbl() { m_TexbTblNum = m_TexbTop = 0; }

    static INST_KEY GenInstKey() { return sm_GenInstKey++; }

    // Patterns
    /// Builds "effect/<name>.chr" as a hidden character, once for each name.
    Handle DisguiseChrAsEfp(std::string_view name, mgCStack& stack);
    /// The null handle for a name that is empty or taken.
    Handle RegistPattern(std::string_view name, const Ref<CEffectPattern>& pattern);
    Handle GetEffectPatternHandle(std::string_view name) const { return m_EffPtnMan.GetHandle(name); }
    Ref<CEffectPattern> GetEffectPattern(Handle handle) const { return m_EffPtnMan.GetData(handle); }
    /// Negative for an endless effect; 0 without the pattern.
    float GetLifeTimeMax(Handle pattern) const;
    void DeleteEffectPattern(Handle pattern);
    /// Only its character.
    static void DeleteEffectPattern(CEffectPattern& pattern);
    /// Returns how many.
    int DeleteEffectPatternAtLevel(int level);
    void DeleteAllEffectPattern();
    /// The pattern takes no new instances, and goes with its last one. Nothing for one without any, or an instance.
    void AutoDeleteEffect(Handle handle);

    // Instances
    Handle CreateEffect(Handle pattern, INST_KEY key);
    Handle CreateEffect(std::string_view name, INST_KEY key) { return CreateEffect(GetEffectPatternHandle(name), key); }
    Ref<CEffPatternInstance> GetEffectInstance(Handle instance) const { return m_EffInstMan.GetData(instance); }
    Ref<CEffPatternInstance> LockEffect(Handle instance) const { return GetEffectInstance(instance); }
    void UnlockEffect(Handle /*instance*/) const {}
    void SetEffectStatus(Handle instance, int bits);
    void ResetEffectStatus(Handle instance, int bits);
    void ResetEffect(Handle instance) { SetEffectStatus(instance, CEffPatternInstance::RESET); }
    /// It goes after its next step.
    void StopAutoDeleteEffect(Handle instance);
    /// One instance, or all of a pattern.
    void DeleteEffect(Handle handle);
    /// Those of a pattern that were created under the key.
    void DeleteSelEffect(Handle pattern, INST_KEY key);
    void DeleteAllEffect() {}

    /// In game frames.
    void EffectStep(float step);
    void BeginDrawEffect(const DRAW_INFO& info);
    void EndDrawEffect() { m_pDrawList.reset(); }

    int m_step_cnt = 0, m_draw_cnt = 0;

private:
    void AddEffectDrawList(const Ref<CEffectPattern>& pattern);
    void DelEffectDrawList(const Ref<CEffectPattern>& pattern) { std::erase(m_active, pattern); }
    void DeleteEffectInstance(CEffPatternInstance& instance);

    static inline INST_KEY sm_GenInstKey;

    Link<mgCMemory> m_PtnMemory, m_InstMemory;
    CEffectDataMan<CEffectPattern> m_EffPtnMan{Handle::HANDLE_TYPE::PATTERN};
    CEffectInstMan<CEffPatternInstance> m_EffInstMan{Handle::HANDLE_TYPE::EFFECT};
    /// The patterns that have had an instance, newest first.
    std::vector<Ref<CEffectPattern>> m_active;
    std::optional<CEffectDrawList> m_pDrawList;
    int m_TexbTblNum = 0, m_TexbTop = 0;
};

}  // namespace kx::geff
