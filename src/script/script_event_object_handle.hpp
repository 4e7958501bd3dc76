#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "chara/motion_defs.hpp"
#include "port/types.hpp"
#include "sound/se/snd_def.hpp"

namespace kx {

class CCharacter2;
class CEventSprite2;
class CFuncPoint;
class CObjectFrame;
class mgCFrame;

/// Binds one thing on the screen, without owning it. Failures throw ScriptAssertException.
class ScriptEventObjectHandle {
public:
    enum class EOHKIND : int {
        EOH_KIND_NOTHING = -1,
        EOH_KIND_CHAR,
        EOH_KIND_MAPOBJ,  // a map part or one of its pieces
        EOH_KIND_SPRITE,
        EOH_KIND_CHROBJ,  // a node of a character's model
        EOH_KIND_FUNCP,
        EOH_KIND_NUM,
    };

    /// The scene character, or the one whose node this is.
    int mChara_no = -1;
    /// Whether a map object or function point is placed in the event's coordinates.
    bool mWorld_coord_f = true;

    EOHKIND mKind() const { return EOHKIND(static_cast<int>(mUnionVal.index()) - 1); }
    void Init() { *this = {}; }

    // A form leaves the fields that it does not name as they were. A null object throws.
    void Set(int charaNo, Link<CCharacter2> character);
    void Set(Link<CObjectFrame> object, bool worldCoord);
    void Set(Link<CEventSprite2> sprite);
    void Set(Link<mgCFrame> node, int charaNo);
    void Set(Link<CFuncPoint> point);

    // Each throws "kind error:" for a handle of another kind, and "null data" once the object is gone.
    CCharacter2& mChara() const { return View<CCharacter2>(); }
    CObjectFrame& mMapobj() const { return View<CObjectFrame>(); }
    CEventSprite2& mSprite() const { return View<CEventSprite2>(); }
    mgCFrame& mChrobj() const { return View<mgCFrame>(); }
    CFuncPoint& mFuncp() const { return View<CFuncPoint>(); }

    /// Whether an object is bound and still exists.
    bool HasObject() const;
    [[noreturn]] void FailKind() const;

private:
    template <class T>
    T& View() const {
        const Link<T>* link = std::get_if<Link<T>>(&mUnionVal);
        if (!link) FailKind();
        if (!link->get()) FailNull();
        return **link;
    }
    template <class T>
    void Bind(Link<T> object, EOHKIND kind, std::string_view label);
    [[noreturn]] static void FailNull();

    // In the order of EOHKIND.
    std::variant<std::monostate, Link<CCharacter2>, Link<CObjectFrame>, Link<CEventSprite2>, Link<mgCFrame>,
                 Link<CFuncPoint>>
        mUnionVal;
};

using EOHKIND = ScriptEventObjectHandle::EOHKIND;
std::string ToString(EOHKIND kind);

/// The numbered handles through which scripts address things of any kind. Positions and rotations are exchanged in
/// the event's coordinates, and changes to map objects are recorded for a suspended game.
///
/// A number out of range, a kind that the operation does not serve and an object that is gone throw
/// ScriptAssertException, unless said otherwise. Operations return true when they have done their work.
class ScriptEventObjectHandleMother {
public:
    static constexpr int EOH_NUM = 32;
    using Handles = std::array<ScriptEventObjectHandle, EOH_NUM>;

    Handles& eoh() { return mObject; }
    const ScriptEventObjectHandle& At(int no) const;
    ScriptEventObjectHandle& At(int no) { return const_cast<ScriptEventObjectHandle&>(std::as_const(*this).At(no)); }

    bool Set(int no, int charaNo, Link<CCharacter2> character) { return At(no).Set(charaNo, character), true; }
    bool Set(int no, Link<CObjectFrame> object, bool worldCoord) { return At(no).Set(object, worldCoord), true; }
    bool Set(int no, Link<CEventSprite2> sprite) { return At(no).Set(sprite), true; }
    bool Set(int no, Link<mgCFrame> node, int charaNo) { return At(no).Set(node, charaNo), true; }
    bool Set(int no, Link<CFuncPoint> point) { return At(no).Set(point), true; }
    bool Clear(int no) { return At(no).Init(), true; }
    void Init() { mObject.fill({}); }
    /// Frees the handles of that character, but not those of its nodes.
    void Init(int charaNo);

    /// False for a free handle, and for a map object that the engine has not built yet.
    bool IsReady(int no) const;
    CCharacter2& GetCharacter(int no) const { return At(no).mChara(); }

    // For every kind; on a free handle they do nothing.
    bool SetPos(int no, Vec3 position);
    bool GetPos(int no, Vec3& position) const;
    bool SetRot(int no, Vec3 rotation);
    bool GetRot(int no, Vec3& rotation) const;

    bool SetScale(int no, Vec3 scale);
    /// Not for nodes.
    bool GetScale(int no, Vec3& scale) const;
    /// False for sprites, nodes and free handles.
    bool SetShow(int no, bool show);
    bool GetShow(int /*no*/, bool& /*show*/) const { return true; }
    /// For sprites, where 128 is full; of characters and map objects only the alpha counts, where 1 is.
    bool SetColor(int no, Vec4 color);
    bool GetColor(int no, Vec4& color) const;
    /// For nodes, and the root node of a character.
    bool SetTranslate(int no, Vec3 offset);

    // For characters only.
    /// False for other kinds.
    bool SetMotion(int no, std::string_view name, MTN type, float blendStep = 0.0f);
    /// False for a free handle, true for other kinds.
    bool CheckMotionEnd(int no) const;
    bool SetStep(int no, float step);
    bool SetChangeStep(int no, float step);
    bool ResetMotion(int no);
    /// Switches all off when there is no name. Ignores other kinds; false for a number out of range.
    bool SetTexAnim(int no, bool on, std::optional<std::string_view> name);
    std::optional<std::string> GetNowMotionName(int no) const;
    bool SetFootSoundID(int no, int id);
    bool SetSoundID(int no, SND_ID id);
    bool SetFadeFlag(int no, bool flag);
    bool SetShadow(int no, bool shown);
    /// Null when the model has no such node.
    mgCFrame* SearchFrame(int no, std::string_view name) const;
    /// False for other kinds, and when the model has no such node.
    bool SetFrameShow(int no, std::string_view name, int status);
    /// These two give world coordinates.
    bool GetFramePos(int no, std::string_view name, Vec3& position) const;
    bool GetFrameRot(int no, std::string_view name, Vec3& rotation) const;

    // These only check the handle.
    bool SetMotionTrg(int no) const { return At(no), true; }
    bool GetSeqStatus(int no) const { return At(no), true; }
    bool ResetDAPosition(int no, int num) const;
    bool SetShadowFrameShow(int no, std::string_view /*name*/, int /*status*/) const { return GetCharacter(no), true; }
    bool GetFrameShow(int no, std::string_view /*name*/) const { return GetCharacter(no), false; }
    int GetNowMotionType(int no) const { return GetCharacter(no), 0; }
    int GetNowMotionStatus(int no) const { return GetCharacter(no), 0; }
    int SetNowMotionType(int no, MTN /*type*/) const { return GetCharacter(no), 1; }
    int SetMotionNowTime(int no, float /*time*/) const { return GetCharacter(no), 1; }
    int SetMotionWaitTime(int no, float /*wait*/) const { return GetCharacter(no), 1; }

private:
    bool IsCharacter(int no) const { return At(no).mKind() == EOHKIND::EOH_KIND_CHAR; }
    mgCFrame& RequireFrame(int no, std::string_view name) const;

    Handles mObject;
};

}  // namespace kx
