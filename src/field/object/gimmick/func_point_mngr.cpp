/*
 * Keeps a map's function points in one list per kind and walks, counts, copies and binds them.
 * Most readers go through List, which turns a kind out of range into an empty span, so they need
 * no check of their own. UpdateFlag sets the work flags that EnableFuncNum counts, while
 * UpdateStatus gathers the kinds present into a mask regardless of those flags.
 */
#include "field/object/gimmick/func_point_mngr.hpp"

#include "engine/scene/object.hpp"
#include "port/utility.hpp"

namespace kx {
namespace {

// Search tries the kinds in this order, so an effect wins over a fire of the same name. Reserved
// points and places are left out of both Search and UpdateStatus.
constexpr FP_TYPE kFunctionKinds[] = {FP_TYPE::EFFECT, FP_TYPE::FIRE,   FP_TYPE::FLARE, FP_TYPE::LIGHT, FP_TYPE::ANIME,
                                      FP_TYPE::EVENT,  FP_TYPE::INVENT, FP_TYPE::SOUND, FP_TYPE::POS,   FP_TYPE::BLUR};

FUNC_ST StatusOf(CFuncPoint& point) {
    using enum FUNC_ST;
    // The accessor returns null when the point holds data of another type, which counts as no
    // light.
    const auto fireLight = [&] { return point.fire_data() && point.fire_data()->plight != 0 ? P_LIGHT : DISABLE; };
    switch (point.type) {
        case FP_TYPE::EFFECT: return EFFECT;
        case FP_TYPE::FIRE: return FIRE_EFF | FIRE | SOUND | fireLight();
        case FP_TYPE::FLARE: return FIRE_EFF | FLARE | fireLight();
        case FP_TYPE::LIGHT:
            return point.light_data() && point.light_data()->type == FP_LTYPE::POINT ? LIGHT | P_LIGHT : LIGHT;
        case FP_TYPE::EVENT: return EVENT;
        case FP_TYPE::SOUND: return SOUND;
        default: return DISABLE;
    }
}

}  // namespace

std::span<const Ref<CFuncPointBase>> CFuncPointMngr::List(FP_TYPE type) const {
    if (!engine::HasIndex(FpList, type)) return {};
    return engine::At(FpList, type);
}

Ref<CFuncPointBase> CFuncPointMngr::Add(FP_TYPE type) {
    Ref<CFuncPointBase> point = MakeRef<CFuncPoint>();
    if (type >= FP_TYPE::EXTEND) point = MakeRef<CFpPlace>();
    point->Initialize();
    return Add(type, point);
}

Ref<CFuncPointBase> CFuncPointMngr::Add(FP_TYPE type, Ref<CFuncPointBase> point) {
    if (!point || !engine::HasIndex(FpList, type)) return nullptr;
    point->type = type;
    engine::At(FpList, type).push_back(point);
    return point;
}

void CFuncPointMngr::Reserve(int num) {
    // These points are not initialised here; AddFromReserve does that when it hands one out.
    for (int i = 0; i < num; ++i) Add(FP_TYPE::NOT, MakeRef<CFuncPoint>());
}

Ref<CFuncPointBase> CFuncPointMngr::GetReserve() {
    PointList& reserve = engine::At(FpList, FP_TYPE::NOT);
    if (reserve.empty()) return nullptr;
    const Ref<CFuncPointBase> point = reserve.front();
    reserve.erase(reserve.begin());
    return point;
}

Ref<CFuncPoint> CFuncPointMngr::AddFromReserve(FP_TYPE type) {
    // Reserve makes CFuncPoints, so kinds from EXTEND on get none of them; the null then goes to
    // Add, which refuses it.
    const Ref<CFuncPointBase> point = type < FP_TYPE::EXTEND ? GetReserve() : nullptr;
    if (point) point->Initialize();
    return Add(type, point).As<CFuncPoint>();
}

int CFuncPointMngr::EnableFuncNum(FP_TYPE type) const {
    return static_cast<int>(std::ranges::count_if(List(type), &CFuncPointBase::work_flag));
}

std::vector<Ref<CFuncPoint>> CFuncPointMngr::Points(FP_TYPE type) const {
    std::vector<Ref<CFuncPoint>> points;
    for (const auto& each : List(type)) {
        if (auto point = each.As<CFuncPoint>()) points.push_back(std::move(point));
    }
    return points;
}

void CFuncPointMngr::GetStart2(FP_TYPE type, int classId) {
    // NUM has no list, so a refused walk ends at its first Get2.
    now2 = {!List(type).empty() && List(type).front()->Interface(classId) ? type : FP_TYPE::NUM};
}

Ref<CFuncPointBase> CFuncPointMngr::Advance(Cursor& cursor) const {
    const auto list = List(cursor.type);
    // The list is looked up anew on each call, and the index stays put at the end, so further
    // calls keep giving null.
    return engine::HasIndex(list, cursor.index) ? list[cursor.index++] : nullptr;
}

int CFuncPointMngr::UpdateFlag(FP_TYPE type, const CFuncPointCheck* check) {
    int working = 0;
    for (const auto& point : Points(type)) {
        point->set_work_flag(point->Check(check));
        working += point->work_flag();
    }
    return working;
}

void CFuncPointMngr::UpdateStatus() {
    for (const FP_TYPE type : kFunctionKinds) {
        // ENABLE is set by any of these points, even of kinds such as ANIME that StatusOf maps to
        // DISABLE.
        for (const auto& point : Points(type)) status |= FUNC_ST::ENABLE | StatusOf(*point);
    }
}

Ref<CFuncPoint> CFuncPointMngr::Search(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const FP_TYPE type : kFunctionKinds) {
        for (const auto& point : List(type)) {
            if (engine::EqualsIgnoringCase(point->name, name)) return point.As<CFuncPoint>();
        }
    }
    return nullptr;
}

int CFuncPointMngr::Copy(CFuncPointMngr& dest) const {
    // Initialize below would otherwise drop the very points that are to be copied.
    if (&dest == this) return 1;
    dest.Initialize();
    for (int kind = 0; kind < engine::Count(FpList); ++kind) {
        for (const auto& point : FpList[kind]) {
            const auto copy = dest.Add(static_cast<FP_TYPE>(kind));
            // Add picks the class by kind alone, so a point of another class leaves its copy with
            // initial values.
            if (copy->Iam() == point->Iam()) copy->CopyFrom(*point);
        }
    }
    dest.status = status;
    return 1;
}

void CFuncPointMngr::AttachTransform(engine::Object& parent) {
    for (const FP_TYPE type : {FP_TYPE::FIRE, FP_TYPE::EFFECT, FP_TYPE::FLARE}) {
        for (const auto& point : List(type)) {
            const auto node = point->name.empty() ? nullptr : parent.Find(point->name);
            if (!node) continue;
            point->StageAttachNode(node);
            Utility::ForRenderQueue::SetOffset(node, Utility::ForRenderQueue::RenderQueueOffset::Effect);
        }
    }
}

}  // namespace kx
