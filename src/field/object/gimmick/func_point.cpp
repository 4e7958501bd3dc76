/*
 * Resets and copies the markers placed on a map, and decides whether one should work. Each class
 * first runs its base's version of a method and then handles its own fields. A copy stops at the
 * first level that the source does not share, so a CFpPlace copied from a CFuncPoint gets the base
 * fields and keeps its own place and lod.
 */
#include "field/object/gimmick/func_point.hpp"

#include "engine/scene/object.hpp"
#include "field/map/mapfunc.hpp"

namespace kx {

void CFuncPointBase::Initialize() {
    InitObjFrameBase();
    name.clear();
    type = FP_TYPE::NOT;
    on_flg = true;
}

void CFuncPointBase::CopyFrom(const CObjectFrameBase& source) {
    CObjectFrameBase::CopyFrom(source);
    const auto* point = dynamic_cast<const CFuncPointBase*>(&source);
    if (!point) return;
    name = point->name;
    type = point->type;
    on_flg = point->on_flg;
    // Must follow the type, because the setter reads it to decide whether to switch the node as
    // well.
    set_work_flag(point->work_flag());
}

void CFuncPointBase::set_work_flag(bool working) {
    work_flag_entity = working;
    if (type == FP_TYPE::FIRE && stageNode) stageNode->set_active(working);
}

void CFuncPoint::Initialize() {
    CFuncPointBase::Initialize();
    grp_id = flg_no = 0;
    st = et = 0.0f;
    data = {};
}

void CFuncPoint::CopyFrom(const CObjectFrameBase& source) {
    CFuncPointBase::CopyFrom(source);
    const auto* point = dynamic_cast<const CFuncPoint*>(&source);
    if (!point) return;
    grp_id = point->grp_id;
    flg_no = point->flg_no;
    st = point->st;
    et = point->et;
    data = point->data;
}

bool CFuncPoint::Check(const CFuncPointCheck* check) const {
    return on_flg && (!check || mapfunc::CheckTime(check->time, st, et));
}

void CFpPlace::Initialize() {
    CFuncPointBase::Initialize();
    place = {};
    lod = 0;
}

void CFpPlace::CopyFrom(const CObjectFrameBase& source) {
    CFuncPointBase::CopyFrom(source);
    const auto* point = dynamic_cast<const CFpPlace*>(&source);
    if (!point) return;
    place = point->place;
    lod = point->lod;
}

}  // namespace kx
