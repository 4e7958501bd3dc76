/*
 * Steps an emitter: it adds up the particles owed for the step, starts them for each registered
 * object, and ages those that are out. The settings stay in the emitter, while the clock, the owed
 * count and the particle lists belong to the instance, so one emitter can serve several instances.
 * CreateInstance gives an instance one pool for each object; without pools, particles come from
 * the memory handed to Step. Lists and pools share the indices of m_RegistObj, so objects have to
 * be registered before instances are made.
 */
#include "effect/pattern/effect_emitter.hpp"

#include "port/mg_calc.hpp"

namespace kx::geff {
namespace {

constexpr float kLeastDivisions = 0.0001f;
// Just below 1, so that strides whose rounded sum falls short of 1 do not cause an extra pass.
constexpr float kPathEnd = 0.999f;

// Makes the same choice as EmitOne, by whether there are pools, so a particle goes back to where
// it came from.
void Retire(mgCMemory& memory, CEffEmitterInstance& instance, int objectIndex, const Ref<CEffObjInstance>& particle) {
    if (instance.m_pObjStackTble.empty()) return memory.Free(particle);
    instance.m_pObjStackTble[objectIndex].Push(particle);
}

}  // namespace

struct CEffectEmitter::Stepping {
    float step;
    mgCMemory& memory;
    CEffEmitterInstance& instance;
    CEffPoseInfo pose;
    /// Set when particles start from vertices.
    std::optional<Vec4> vertexScale;
    float divisions = 0.0f;
};

void CEffectEmitter::SetEmittParam(float count, float time, std::string_view randType, float range) {
    // 30 particles in 60 frames, give or take 6, become 0.5 a frame with a range of 0.1. A time of
    // 0 would divide by zero, and leaves the old rate.
    if (time != 0.0f) m_EmittPerFrame.Set(randType, count / time, range / time);
}

void CEffectEmitter::SetEmitVertType(std::string_view name) {
    m_EmitVertType = name == "rnd" ? EMVERT_RND : name == "all" ? EMVERT_ALL : EMVERT_SEQ;
}

void CEffectEmitter::RegistObject(Ref<CEffectObject> object) {
    if (object) m_RegistObj.push_back(std::move(object));
}

int CEffectEmitter::GetEmitObjMaxNum(const CEffectObject& object) const {
    // The mean rate plus the most path divisions, over one particle's life, with 2 to spare: 0.5 a
    // frame, no divisions and a life of 60 make 32.
    return engine::ToInt((m_EmittPerFrame.m_Center + static_cast<float>(m_MaxIntpNum)) * object.GetDeadTime() + 2.0f);
}

float CEffectEmitter::GetLifeTimeMax() const {
    float longest = 0.0f;
    for (const auto& object : m_RegistObj) {
        if (object->IsEternal()) return -1.0f;
        longest = std::max(longest, object->GetDeadTime());
    }
    // A particle may be born as late as the emitter's own end: 60 frames of emitter and 30 of its
    // longest object make 90.
    return IsEternal() ? -1.0f : longest + GetDeadTime();
}

bool CEffectEmitter::CreateInstance(mgCStack& stack, CEffEmitterInstance& instance) const {
    if (m_RegistObj.empty()) return false;
    instance.m_pObjInstTbl.assign(m_RegistObj.size(), {});
    instance.m_pObjStackTble.assign(m_RegistObj.size(), {});
    for (std::size_t i = 0; i < m_RegistObj.size(); ++i) {
        const CEffectObject& object = *m_RegistObj[i];
        const int unit = object.GetInstanceDataSize(), count = std::max(GetEmitObjMaxNum(object), 0);
        // Dividing what remains, instead of multiplying the count, keeps a large count from
        // overflowing before it is compared.
        const BytePtr buffer = count <= stack.GetRemain() / unit ? stack.Alloc(unit * count) : BytePtr::Null;
        if (!buffer) return false;
        CEffEmitterInstance::Particles slots(count);
        std::ranges::generate(slots, [&] { return object.CreateInstance(); });
        instance.m_pObjStackTble[i].SetTable(buffer, std::move(slots), mg_memory::GetConvertSize(unit));
    }
    return true;
}

std::vector<CEffEmitterInstance> CEffectEmitter::CreateInstanceTable(mgCStack& stack, int count) const {
    std::vector<CEffEmitterInstance> table(std::max(count, 0));
    for (CEffEmitterInstance& instance : table) CreateInstance(stack, instance);
    return table;
}

CEffPoseInfo CEffectEmitter::PoseOf(const CEffEmitterInstance& instance, const CEffPoseInfo& parent) const {
    return m_blScaleOff ? instance.ApplyPoseNoScale(parent) : instance.ApplyPose(parent);
}

// How many times `m_IntpDist` fits in the way moved, capped at `m_MaxIntpNum`: a move of 10 at
// distance 4 gives 2.5. It is 0 without an earlier position to measure from.
float CEffectEmitter::PathDivisions(const CEffEmitterInstance& instance, const CEffPoseInfo& pose) const {
    if ((m_IntpType != LINEAR && m_IntpType != SPLINE) || instance.m_OldPosCnt == 0 || m_IntpDist == 0.0f) return 0.0f;
    const float moved = mg_calc::mgDistVector(instance.m_OldPos.front(), pose.Matrix[3]);
    return std::min(moved / m_IntpDist, static_cast<float>(m_MaxIntpNum));
}

int CEffectEmitter::Step(float step, mgCMemory& memory, CEffEmitterInstance& instance,
                         const CEffPoseInfo& parent) const {
    const float time = instance.GetTime();
    if (!IsBorn(time)) return 0;

    Stepping now{step, memory, instance, PoseOf(instance, parent)};
    if (m_EmitVertType != EMVERT_NONE && m_pEmVert && m_pEmVert->GetVertexNum() > 0) {
        // With the scale off, the pose has lost it, so the vertices take it from the full pose.
        now.vertexScale = m_blScaleOff ? instance.ApplyPose(parent).GetScale() : Vec4(1.0f);
    }
    now.divisions = PathDivisions(instance, now.pose);
    // An instance that never went through CreateInstance has no lists yet, and Emit and Age index
    // them directly.
    instance.m_pObjInstTbl.resize(m_RegistObj.size());

    // These stop only the emitting. Age still runs, so particles already out live to their end
    // after the emitter has died.
    const bool emits = !IsDead(time) && !instance.m_fDeath && !IsRest(time);
    int count = 0;
    for (int i = 0; i < engine::Count(m_RegistObj); ++i) {
        if (emits) count += 1 + Emit(now, i);
        // Newborn particles age in the step that emits them, and count twice if kept: one object
        // emitting 2 and keeping 2 gives 1 + 2 + 2 = 5.
        count += Age(now, i);
    }
    return count;
}

// A long path gives more particles, but all are born at the emitter's present pose.
int CEffectEmitter::Emit(const Stepping& now, int objectIndex) const {
    const bool divided = m_RegistObj[objectIndex]->GetWorldPosFlag() && now.divisions > kLeastDivisions;
    // 2.5 divisions give a stride of 0.4 and three passes, at 0, 0.4 and 0.8. Without a division,
    // the single pass is at 0.
    const float stride = divided ? 1.0f / now.divisions : 1.0f;
    float& owed = now.instance.m_EmitCnt;
    int emitted = 0;
    for (float along = 0.0f; along < kPathEnd; along += stride) {
        // The fraction left over waits in the instance for later calls: at 0.4 a pass, the third
        // reaches 1.2, emits one and keeps 0.2. A random rate below 0 counts as 0, so that it
        // takes nothing back.
        owed += std::max(m_EmittPerFrame.GetValue(now.instance.m_Rand) * now.step, 0.0f);
        for (; owed >= 1.0f; owed -= 1.0f) emitted += EmitOne(now, objectIndex);
    }
    return emitted;
}

bool CEffectEmitter::EmitOne(const Stepping& now, int objectIndex) const {
    const CEffectObject& object = *m_RegistObj[objectIndex];
    auto& pools = now.instance.m_pObjStackTble;
    const auto particle =
        pools.empty() ? object.CreateInstanceUseMalloc(now.memory) : engine::At(pools, objectIndex).Pop();
    // The particle is lost, not put off, since Emit takes it off the owed count either way.
    if (!particle) return false;

    now.instance.m_pObjInstTbl[objectIndex].push_back(particle);
    // A particle from a pool still has its last life's clock and pose. The reset has to come
    // before the birth matrix and the vertex offset, which build on it.
    particle->ResetData();
    if (object.GetWorldPosFlag()) object.InitCtrlParam(*particle, now.pose);
    if (now.vertexScale) {
        const Vec4 vertex = NextVertex(now.instance);
        if (!particle->EnableInitLWMatrix()) particle->AddInitPos(vertex * *now.vertexScale);
    }
    return true;
}

Vec4 CEffectEmitter::NextVertex(CEffEmitterInstance& instance) const {
    // Step asks for a vertex only when the table has some, so the modulo below never divides by
    // zero.
    const int count = m_pEmVert->GetVertexNum();
    int id = 0;
    if (m_EmitVertType == EMVERT_RND) {
        id = instance.m_Rand.iGetN(count - 1);
    } else if (m_EmitVertType == EMVERT_SEQ) {
        // With 3 vertices the ids run 0, 1, 2; the stored 3 then wraps to 0.
        id = instance.m_EmVertCnt % count;
        instance.m_EmVertCnt = id + 1;
    }
    Vec4 vertex;
    m_pEmVert->GetVertex(id, vertex);
    // A w of 0 makes this an offset, so adding it leaves the w of the particle's position alone.
    return {Vec3(vertex), 0.0f};
}

int CEffectEmitter::Age(const Stepping& now, int objectIndex) const {
    const CEffectObject& object = *m_RegistObj[objectIndex];
    CEffEmitterInstance::Particles& particles = now.instance.m_pObjInstTbl[objectIndex];
    // The predicate runs once for each particle, so advancing the clock inside it is sound.
    std::erase_if(particles, [&](const Ref<CEffObjInstance>& particle) {
        particle->AddTime(now.step);
        // IsDead is never true for an eternal object, so its particles end only with the
        // instance's `m_fDeath`.
        const bool retires = object.IsEternal() ? now.instance.m_fDeath : object.IsDead(particle->GetTime());
        if (retires) Retire(now.memory, now.instance, objectIndex, particle);
        return retires;
    });
    return engine::Count(particles);
}

void CEffectEmitter::DeleteStep(mgCMemory& memory, CEffEmitterInstance& instance) const {
    for (int i = 0; i < engine::Count(instance.m_pObjInstTbl); ++i) {
        // The list is emptied before its particles are retired, so none stays both listed and
        // pooled.
        for (const auto& particle : std::exchange(instance.m_pObjInstTbl[i], {})) Retire(memory, instance, i, particle);
    }
}

int CEffectEmitter::Draw(CEffectDrawList& list, const CEffEmitterInstance& instance, const CEffPoseInfo& parent) const {
    int count = 0;
    // An instance that has not been stepped or set up has no lists, and so draws nothing.
    for (std::size_t i = 0; i < std::min(m_RegistObj.size(), instance.m_pObjInstTbl.size()); ++i) {
        const CEffectObject& object = *m_RegistObj[i];
        // Objects that stay where they were born get the identity matrix, so the emitter's present
        // place does not move them.
        const CEffPoseInfo pose =
            object.GetWorldPosFlag() ? CEffPoseInfo{.Color = instance.GetColor()} : PoseOf(instance, parent);
        if (list.Add(object.GetTexBlock(), pose)) ++count;
    }
    return count;
}

}  // namespace kx::geff
