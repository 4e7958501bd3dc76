#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "field/object/gimmick/func_point.hpp"
#include "port/enum_flags.hpp"

namespace kx {

/// Which functions a manager's points have among them.
enum class FUNC_ST : int {
    DISABLE = 0,
    ENABLE = 0x1,
    FIRE_EFF = 0x2,
    FIRE = 0x4,
    FLARE = 0x8,
    EFFECT = 0x10,
    LIGHT = 0x20,
    P_LIGHT = 0x40,
    SOUND = 0x80,
    EVENT = 0x100,
};
KX_ENUM_FLAGS(FUNC_ST)

/// The function points of a map or a part, in one list for each kind. A kind out of range has no points and takes none.
class CFuncPointMngr {
public:
    /// Drops the points and leaves the status.
    void Initialize() { FpList = {}; }

    /// A new, initialised point at the end of its list: a CFpPlace from FP_TYPE::EXTEND on, else a CFuncPoint.
    Ref<CFuncPointBase> Add(FP_TYPE type);
    Ref<CFuncPointBase> Add(FP_TYPE type, Ref<CFuncPointBase> point);

    /// Sets points aside, so that AddFromReserve gives that many and then null.
    void Reserve(int num);
    Ref<CFuncPointBase> GetReserve();
    Ref<CFuncPoint> AddFromReserve(FP_TYPE type);

    int GetNum(FP_TYPE type) const { return engine::Count(List(type)); }
    /// Of those whose work flag is set.
    int EnableFuncNum(FP_TYPE type) const;

    /// The points of a kind below FP_TYPE::EXTEND, for a range-for. It leaves the cursors alone.
    std::vector<Ref<CFuncPoint>> Points(FP_TYPE type) const;

    /// A cursor over the same points; Get gives null at the end.
    void GetStart(FP_TYPE type) { now = {type < FP_TYPE::EXTEND ? type : FP_TYPE::NUM}; }
    Ref<CFuncPoint> Get() { return Advance(now).As<CFuncPoint>(); }
    void GetEnd() { now = {}; }

    /// A second cursor, over any kind whose first point answers to the class id.
    void GetStart2(FP_TYPE type, int classId);
    Ref<CFuncPointBase> Get2() { return Advance(now2); }
    void GetEnd2() { now2 = {}; }

    /// Sets each point's work flag to its Check, and returns how many are set.
    int UpdateFlag(FP_TYPE type, const CFuncPointCheck* check);
    int Step(FP_TYPE type, const CFuncPointCheck* check) { return UpdateFlag(type, check); }

    /// Adds the points' functions to the status; it never takes one away.
    void UpdateStatus();
    FUNC_ST GetFuncStatus() const { return status; }

    /// The first point of that name, whatever its case, or null. Places are not found.
    Ref<CFuncPoint> Search(std::string_view name) const;

    /// Gives `dest` points of its own. Always 1.
    int Copy(CFuncPointMngr& dest) const;
    void CopyFrom(const CFuncPointMngr& source) { source.Copy(*this); }

    /// Binds fires, effects and flares to the children of `parent` that bear their names, and draws those last.
    void AttachTransform(engine::Object& parent);

private:
    using PointList = std::vector<Ref<CFuncPointBase>>;
    struct Cursor {
        FP_TYPE type = FP_TYPE::NUM;
        int index = 0;
    };

    std::span<const Ref<CFuncPointBase>> List(FP_TYPE type) const;
    Ref<CFuncPointBase> Advance(Cursor& cursor) const;

    FUNC_ST status = FUNC_ST::DISABLE;
    std::array<PointList, static_cast<int>(FP_TYPE::NUM)> FpList;
    Cursor now, now2;
};

}  // namespace kx
