/*
 * Keeps effect patterns and the instances made from them, each registered under a handle, and
 * steps and draws the instances. Create must come first, as it supplies the memory that
 * CreateEffect builds instances in. CreateEffect also puts the pattern in m_active, the list that
 * EffectStep and BeginDrawEffect walk. Deletion goes through the same handles, either on request
 * or from EffectStep once an instance or pattern is marked for it.
 */
#include "effect/effect_mngr.hpp"

#include "chara/character.hpp"
#include "chara/load_chr_info.hpp"
#include "effect/effect_character.hpp"
#include "port/file.hpp"

namespace kx::geff {
namespace {

using Instance = CEffPatternInstance;
using enum Handle::HANDLE_TYPE;

constexpr int kCounterEnd = 1 << 30;
constexpr int kStackMode = 2, kStackAlignment = 64;

// Keeps the counter below 2^30: 1073741823 is followed by 0.
void Advance(int& counter) { counter = counter + 1 < kCounterEnd ? counter + 1 : 0; }

/// Acts on the status bits that last one step, and says whether the instance is to be stepped.
bool TakeTurn(const CEffectPattern& pattern, Instance& instance) {
    const int status = instance.GetStatus();
    // A reset uses up the whole turn: the instance gets its starting parameters again and is
    // stepped from the next turn on.
    if (status & Instance::RESET) {
        pattern.InitCtrlParam(instance);
        instance.ResetStatusBit(Instance::RESET);
        if (pattern.GetPreLoopNum() > 0) instance.SetStatusBit(Instance::PRE_LP);
        return false;
    }
    // The bits are cleared even for a paused instance. The copy in status was taken before, so
    // PRE_LP can still hold this step back when the pattern's pre-loop number is negative.
    instance.ResetStatusBit(Instance::STOP_EM | Instance::PRE_LP);
    return !(status & Instance::PAUSE) && !(status & Instance::PRE_LP && pattern.GetPreLoopNum() < 0);
}

bool IsShown(const Instance& instance) {
    const auto frame = instance.GetRefFrame();
    // An instance without a reference frame is shown unless DRAW_OFF is set; with one, the lowest
    // bit of the frame's draw attribute must be set too.
    return !(instance.GetStatus() & Instance::DRAW_OFF) && (!frame || frame->GetDrawAttr() & 1);
}

}  // namespace

void CEffectMngr::Create(const CREATE_INFO& info) {
    // Patterns from an earlier Create go first, even when there is no build memory and nothing new
    // is set up.
    Delete();
    if (!info.build_mem) return;
    m_PtnMemory = info.build_mem;
    m_PtnMemory->RegisterUser();
    // Without instance memory of its own, the manager uses the build memory for both and registers
    // as its user a second time.
    SetInstMemory(info.inst_mem ? info.inst_mem : info.build_mem);
    m_EffPtnMan = CEffectDataMan<CEffectPattern>(PATTERN);
    m_EffInstMan = CEffectInstMan<Instance>(EFFECT);
    CreateTexbTbl(info.use_texb_top, info.use_texb_num);
}

void CEffectMngr::Delete() {
    DeleteAllEffectPattern();
    DeleteTexbTbl();
}

void CEffectMngr::SetInstMemory(Link<mgCMemory> memory) {
    if (!memory) return;
    m_InstMemory = std::move(memory);
    m_InstMemory->RegisterUser();
}

void CEffectMngr::DeleteInstMemory() {
    if (m_InstMemory) std::exchange(m_InstMemory, nullptr)->DeleteUser();
}

void CEffectMngr::CreateTexbTbl(int top, int count) {
    m_TexbTblNum = count;
    if (count > 0) m_TexbTop = top;
}

Handle CEffectMngr::DisguiseChrAsEfp(std::string_view name, mgCStack& stack) {
    // A name that is already registered gives back its handle, so the character is not loaded
    // twice.
    if (const Handle known = GetEffectPatternHandle(name); !known.IsNull() || name.empty()) return known;

    const auto pattern = MakeRef<CEffectPattern>();
    CCharacter& chara = *(pattern->m_Chr = MakeRef<CCharacter>());
    chara.InitChara(1);
    chara.Name = name;
    LoadChrInfo info;
    info.model_stack = info.motion_stack = &stack;
    info.pack.filepath = file::GetDevStr() + fmt::format("{}{}.chr", EFFECT_PATH_NAME, name);
    chara.ConstructChrModel(info, name);
    chara.ConstructChrMotion(info, 0, name, 0);
    chara.StageAttachCharacter(chara.stageCharacter);
    chara.Disable();
    effect_character::Park(chara);
    return RegistPattern(name, pattern);
}

Handle CEffectMngr::RegistPattern(std::string_view name, const Ref<CEffectPattern>& pattern) {
    // The pattern keeps its own handle because later deletion, as in EffectStep, starts from the
    // pattern and needs the way back to the registry.
    return pattern->m_Handle = m_EffPtnMan.RegistData(name, pattern);
}

float CEffectMngr::GetLifeTimeMax(Handle handle) const {
    const auto pattern = GetEffectPattern(handle);
    return pattern ? pattern->GetLifeTimeMax() : 0.0f;
}

void CEffectMngr::DeleteEffectPattern(Handle handle) {
    const auto pattern = GetEffectPattern(handle);
    if (!pattern) return;
    // The instances go first and the registry entry last, since DeleteEffect looks the pattern up
    // by its handle and asserts that it is found.
    DeleteEffect(pattern->m_Handle);
    DeleteEffectPattern(*pattern);
    m_EffPtnMan.DeleteData(handle);
}

void CEffectMngr::DeleteEffectPattern(CEffectPattern& pattern) {
    if (pattern.m_Chr) std::exchange(pattern.m_Chr, nullptr)->DeleteChara();
}

int CEffectMngr::DeleteEffectPatternAtLevel(int level) {
    const int before = m_EffPtnMan.GetListSize();
    // Going backwards keeps the indices still to be visited valid while the list shrinks. If two
    // of five patterns have the level, three remain and the answer is 2.
    for (int i = before - 1; i >= 0; --i) {
        const Handle handle = m_EffPtnMan.GetHandleIndex(i);
        if (GetEffectPattern(handle)->m_level == level) DeleteEffectPattern(handle);
    }
    return before - m_EffPtnMan.GetListSize();
}

void CEffectMngr::DeleteAllEffectPattern() {
    while (m_EffPtnMan.GetListSize() > 0) DeleteEffectPattern(m_EffPtnMan.GetHandleIndex(0));
}

void CEffectMngr::AutoDeleteEffect(Handle handle) {
    // A registry goes by the slot alone, so an instance's handle would reach some other pattern.
    const auto pattern = handle.m_Type == PATTERN ? GetEffectPattern(handle) : nullptr;
    if (!pattern || !pattern->HaveInstance()) return;
    pattern->AutoDelete();
    // A pattern marked here gets no new instances from CreateEffect. With a maximum life of zero
    // or more, the present ones simply run on; with a negative one, each is told to stop and is
    // deleted after its next step. EffectStep removes the pattern once it has none left.
    if (pattern->GetLifeTimeMax() >= 0.0f) return;
    for (const auto& instance : pattern->instances()) StopAutoDeleteEffect(instance->m_Handle);
}

Handle CEffectMngr::CreateEffect(Handle handle, INST_KEY key) {
    const auto pattern = GetEffectPattern(handle);
    if (!pattern || pattern->isAutoDelete() || !m_InstMemory) return {};
    const BytePtr memory = m_InstMemory->StartStackMode(kStackMode, 0, kStackAlignment);
    if (!memory) return {};
    const Ref<Instance> instance = pattern->CreateInstanceEffectPattern(*m_InstMemory);
    // Stack mode must end whether or not the instance was made, and before the block is freed on
    // failure.
    m_InstMemory->EndStackMode();
    if (!instance) {
        m_InstMemory->Free(memory);
        return {};
    }

    instance->m_Handle = m_EffInstMan.RegistData(instance);
    // DeleteEffectInstance reaches the pattern through this link, and DeleteSelEffect picks
    // instances by the key.
    instance->m_pEffPtn = pattern;
    instance->m_InstKey = key;
    pattern->AddDrawInstance(instance);
    AddEffectDrawList(pattern);
    pattern->InitCtrlParam(*instance);
    if (pattern->GetPreLoopNum() > 0) instance->SetStatusBit(Instance::PRE_LP);
    return instance->m_Handle;
}

void CEffectMngr::AddEffectDrawList(const Ref<CEffectPattern>& pattern) {
    // A newly active pattern goes to the front and so is stepped and drawn before the others; one
    // already in the list keeps its place.
    if (std::ranges::count(m_active, pattern) == 0) m_active.insert(m_active.begin(), pattern);
}

void CEffectMngr::SetEffectStatus(Handle handle, int bits) {
    if (const auto instance = GetEffectInstance(handle)) instance->SetStatusBit(bits);
}

void CEffectMngr::ResetEffectStatus(Handle handle, int bits) {
    if (const auto instance = GetEffectInstance(handle)) instance->ResetStatusBit(bits);
}

void CEffectMngr::StopAutoDeleteEffect(Handle instance) {
    SetEffectStatus(instance, Instance::AUTO_DEL | Instance::STOP_EM);
}

// Leaves m_active alone, even when this was the pattern's last instance; taking the pattern out of
// that list is up to the caller.
void CEffectMngr::DeleteEffectInstance(Instance& instance) {
    instance.m_pEffPtn->DelDrawInstance(instance);
    m_EffInstMan.DeleteData(instance.m_Handle);
}

void CEffectMngr::DeleteEffect(Handle handle) {
    // The handle's type decides the extent: one instance, or a pattern's instances together with
    // its place in m_active. The pattern itself stays registered, and a handle of another type
    // does nothing.
    if (handle.m_Type == EFFECT) {
        const auto instance = GetEffectInstance(handle);
        Debug::Assert(instance);
        if (instance) DeleteEffectInstance(*instance);
    } else if (handle.m_Type == PATTERN) {
        const auto pattern = GetEffectPattern(handle);
        Debug::Assert(pattern);
        if (!pattern) return;
        for (const auto& instance : pattern->instances()) DeleteEffectInstance(*instance);
        DelEffectDrawList(pattern);
    }
}

void CEffectMngr::DeleteSelEffect(Handle handle, INST_KEY key) {
    const auto pattern = GetEffectPattern(handle);
    if (!pattern) return;
    for (const auto& instance : pattern->instances()) {
        if (instance->m_InstKey.val == key.val) DeleteEffectInstance(*instance);
    }
    if (!pattern->HaveInstance()) DelEffectDrawList(pattern);
}

void CEffectMngr::EffectStep(float step) {
    Advance(m_step_cnt);
    for (const auto& pattern : m_active) {
        // Instances of a paused pattern get no turn at all, so their one-step status bits and
        // pending resets wait as well.
        if (pattern->GetPauseFlag()) continue;
        for (const auto& instance : pattern->instances()) {
            if (!TakeTurn(*pattern, *instance)) continue;
            pattern->Step(step, *instance);
            // Checked after the step, so a marked instance still gets a last one, and one that is
            // paused is not deleted until it runs again.
            if (instance->GetStatus() & Instance::AUTO_DEL) DeleteEffectInstance(*instance);
        }
    }
    // Walks a copy because deleting a pattern also takes it out of m_active. An empty pattern that
    // is not marked for deletion stays in the list.
    for (const auto& pattern : std::vector(m_active)) {
        if (pattern->isAutoDelete() && !pattern->HaveInstance()) DeleteEffectPattern(pattern->m_Handle);
    }
}

void CEffectMngr::BeginDrawEffect(const DRAW_INFO&) {
    // Each call starts a new draw list in place of the last one. Drawing does not depend on pause:
    // a paused instance is still drawn.
    m_pDrawList.emplace().Create(m_TexbTblNum, m_TexbTop);
    Advance(m_draw_cnt);
    for (const auto& pattern : m_active) {
        if (pattern->GetDrawOffFlag()) continue;
        for (const auto& instance : pattern->instances()) {
            if (IsShown(*instance)) pattern->Draw(*m_pDrawList, *instance);
        }
    }
}

}  // namespace kx::geff
