/*
 * Lets scripts act on bound objects by handle number: an operation fetches the handle through At,
 * looks at its kind and calls the matching method of the object. The kind is not stored but
 * follows from which Link the variant holds, so accessors such as mChara check both kind and
 * existence at the moment of use. Positions and rotations pass through the four conversion helpers
 * below, which rely on ScriptFunc::Data. Changes to a map object's position, rotation, scale and
 * visibility are also written to ResumeExtensionData under the handle number.
 */
#include "script/script_event_object_handle.hpp"

#include "app/scene/scene.hpp"
#include "chara/character2.hpp"
#include "engine/scene/object.hpp"
#include "event/event_sprite2.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "field/object/gimmick/func_point.hpp"
#include "port/debug.hpp"
#include "port/frame/mg_frame.hpp"
#include "port/mg_calc.hpp"
#include "save/resume_extension_data.hpp"
#include "script/script_func.hpp"
#include "script/script_function_data.hpp"

namespace kx {
namespace {

using enum EOHKIND;
using ObjectHandle = ScriptEventObjectHandle;
using Handles = ScriptEventObjectHandleMother;
using SpriteType = CEventSprite2::SPRITETYPE;

// A character's motion turns its head, so a script's turn is added to that.
constexpr std::string_view kHeadNode = "C3";

// Every table converts by the field runner's frame, a battle's too.
Vec3 ToWorld(Vec3 position) { return ScriptFunc::Data().CalcPosWorldCoord(position); }
// The getters use this where the setters use ToWorld, so that a script reads a position in the
// same frame in which it writes one.
Vec3 ToEvent(Vec3 position) { return ScriptFunc::Data().CalcPosWorldCoordGyaku(position); }
Vec3 TurnToWorld(Vec3 rotation) { return ScriptFunc::Data().CalcRotWorldCoord(rotation); }
Vec3 TurnToEvent(Vec3 rotation) { return ScriptFunc::Data().CalcRotWorldCoordGyaku(rotation); }

// Guards the ResumeExtensionData calls in the setters; with the debug switch on, objects still
// change but nothing is recorded.
bool RecordsForResume() { return !DebugDefs::SCRIPT_DISABLE_REGIST_RESUME_DATA; }

}  // namespace

// The enumeration starts at -1, hence the shift by one: EOH_KIND_CHAR is 0, picks entry 1 and
// gives "EOH_KIND_CHAR". A new kind needs its name at the same place in the list.
std::string ToString(EOHKIND kind) {
    constexpr const char* kNames[] = {"NOTHING", "CHAR", "MAPOBJ", "SPRITE", "CHROBJ", "FUNCP", "NUM"};
    return fmt::format("EOH_KIND_{}", engine::At(kNames, static_cast<int>(kind) + 1));
}

// Shared by the Set forms. The null test comes before the variant is touched, so a rejected object
// leaves the earlier binding in place. The kind and label serve only the error text; the handle's
// real kind comes from the Link type that is emplaced.
template <class T>
void ObjectHandle::Bind(Link<T> object, EOHKIND kind, std::string_view label) {
    if (!object) ScriptFail("arg error kind:{}{}", ToString(kind), label);
    mUnionVal.emplace<Link<T>>(std::move(object));
}

// The number is stored after Bind, so a null character throws before mChara_no changes. The other
// forms with a second field keep the same order.
void ObjectHandle::Set(int charaNo, Link<CCharacter2> character) {
    Bind(character, EOH_KIND_CHAR, " chr:");
    mChara_no = charaNo;
}

void ObjectHandle::Set(Link<CObjectFrame> object, bool worldCoord) {
    Bind(object, EOH_KIND_MAPOBJ, " obj:");
    mWorld_coord_f = worldCoord;
}

void ObjectHandle::Set(Link<CEventSprite2> sprite) { Bind(sprite, EOH_KIND_SPRITE, " sprite:"); }

void ObjectHandle::Set(Link<mgCFrame> node, int charaNo) {
    Bind(node, EOH_KIND_CHROBJ, " frame:");
    mChara_no = charaNo;
}

void ObjectHandle::Set(Link<CFuncPoint> point) { Bind(point, EOH_KIND_FUNCP, " chr:"); }

// A free handle holds std::monostate, which equals a fresh one, so the same comparison gives false
// for it without a special case.
bool ObjectHandle::HasObject() const {
    return std::visit([]<class T>(const T& link) { return link != T(); }, mUnionVal);
}

void ObjectHandle::FailKind() const { ScriptFail("kind error:{}", ToString(mKind())); }

void ObjectHandle::FailNull() { ScriptFail("null data"); }

// The range check behind the numbered operations: 0 to 31 pass with EOH_NUM at 32, while -1 or 32
// throws. The non-const overload forwards here.
const ObjectHandle& Handles::At(int no) const {
    if (!engine::HasIndex(mObject, no)) ScriptFail("index overflow:{}", no);
    return mObject[no];
}

// Node handles carry a character number too, so the kind has to be tested as well as the number.
// Several handles may be bound to one character, which is why the loop does not stop at the first
// match.
void Handles::Init(int charaNo) {
    for (ObjectHandle& handle : mObject) {
        if (handle.mKind() == EOH_KIND_CHAR && handle.mChara_no == charaNo) handle.Init();
    }
}

// Kinds other than map objects count as ready as soon as they are bound, with no look at whether
// the object still exists. A map object that is gone throws from mMapobj instead of giving false.
bool Handles::IsReady(int no) const {
    const ObjectHandle& handle = At(no);
    if (handle.mKind() != EOH_KIND_MAPOBJ) return handle.mKind() != EOH_KIND_NOTHING;
    if (const auto* part = dynamic_cast<const CMapParts*>(&handle.mMapobj())) return part->IsBuilt();
    // An object that is neither a part nor a piece is never reported as ready.
    const auto* piece = dynamic_cast<const CMapPiece*>(&handle.mMapobj());
    return piece && piece->IsBuilt();
}

bool Handles::SetPos(int no, Vec3 position) {
    const ObjectHandle& handle = At(no);
    switch (handle.mKind()) {
        case EOH_KIND_CHAR:
            handle.mChara().SetPosition(ToWorld(position));
            handle.mChara().DrawStep(1.0f);
            break;
        case EOH_KIND_MAPOBJ:
            // The parameter itself is overwritten, so the object and the resume record below get
            // the same converted value. Recording the script's original value would store a
            // position in another frame.
            if (handle.mWorld_coord_f) position = ToWorld(position);
            handle.mMapobj().SetPosition(position);
            if (RecordsForResume()) ResumeExtensionData::SetEohPos(no, position);
            break;
        case EOH_KIND_SPRITE: {
            CEventSprite2& sprite = handle.mSprite();
            // Screen sprites take the script's numbers unchanged, and EST_PRIM sprites are placed
            // in the world. A sprite of another type is not moved, though the call still returns
            // true.
            if (sprite.GetSpriteType() == SpriteType::EST_SCREEN) sprite.SetPosition(position);
            if (sprite.GetSpriteType() == SpriteType::EST_PRIM) sprite.SetPosition(ToWorld(position));
            break;
        }
        // A node's position is passed on without conversion, and GetPos reads it back the same
        // way.
        case EOH_KIND_CHROBJ: handle.mChrobj().SetPosition(position); break;
        case EOH_KIND_FUNCP:
            if (handle.mWorld_coord_f) handle.mFuncp().SetPosition(ToWorld(position));
            break;
        default: break;
    }
    return true;
}

// A free handle leaves the caller's position untouched and still gives true, so callers should
// initialise the variable they pass.
bool Handles::GetPos(int no, Vec3& position) const {
    const ObjectHandle& handle = At(no);
    switch (handle.mKind()) {
        case EOH_KIND_CHAR: position = ToEvent(handle.mChara().GetPosition()); break;
        case EOH_KIND_MAPOBJ:
            position = handle.mMapobj().GetPosition();
            if (handle.mWorld_coord_f) position = ToEvent(position);
            break;
        case EOH_KIND_SPRITE:
            position = handle.mSprite().GetPosition();
            if (handle.mSprite().GetSpriteType() == SpriteType::EST_PRIM) position = ToEvent(position);
            break;
        case EOH_KIND_CHROBJ: position = handle.mChrobj().GetPosition(); break;
        case EOH_KIND_FUNCP: position = ToEvent(handle.mFuncp().GetPosition()); break;
        default: break;
    }
    return true;
}

bool Handles::SetRot(int no, Vec3 rotation) {
    const ObjectHandle& handle = At(no);
    switch (handle.mKind()) {
        case EOH_KIND_CHAR: handle.mChara().SetRotation(TurnToWorld(rotation)); break;
        case EOH_KIND_MAPOBJ:
            // As in SetPos, the converted rotation replaces the parameter so that the record
            // matches what the object was given.
            if (handle.mWorld_coord_f) rotation = TurnToWorld(rotation);
            handle.mMapobj().SetRotation(rotation);
            if (RecordsForResume()) ResumeExtensionData::SetEohRot(no, rotation);
            break;
        // Sprites turn only about z; x and y are dropped here, and GetRot returns them as zero.
        case EOH_KIND_SPRITE: handle.mSprite().SetRotZ(rotation.z); break;
        case EOH_KIND_CHROBJ:
            // The head gets an added rotation, with its yaw passed through mgAngleLimit, so that
            // the motion's own turn survives. Other nodes have their rotation replaced outright.
            if (mgCFrame& node = handle.mChrobj(); node.GetName() == kHeadNode) {
                node.SetAddRotation(Vec3(rotation.x, mg_calc::mgAngleLimit(rotation.y), rotation.z));
            } else {
                node.SetRotation(rotation);
            }
            break;
        case EOH_KIND_FUNCP: handle.mFuncp().SetRotation(TurnToWorld(rotation)); break;
        default: break;
    }
    return true;
}

bool Handles::GetRot(int no, Vec3& rotation) const {
    const ObjectHandle& handle = At(no);
    // Undoes the conversion only for handles bound with mWorld_coord_f; otherwise the object's own
    // rotation is what the script sees.
    const auto asBound = [&](Vec3 world) { return handle.mWorld_coord_f ? TurnToEvent(world) : world; };
    switch (handle.mKind()) {
        case EOH_KIND_CHAR: rotation = TurnToEvent(handle.mChara().GetRotation()); break;
        case EOH_KIND_MAPOBJ: rotation = asBound(handle.mMapobj().GetRotation()); break;
        case EOH_KIND_SPRITE: rotation = {0.0f, 0.0f, handle.mSprite().GetRotZ()}; break;
        case EOH_KIND_CHROBJ: rotation = handle.mChrobj().GetRotation(); break;
        case EOH_KIND_FUNCP: rotation = asBound(handle.mFuncp().GetRotation()); break;
        default: break;
    }
    return true;
}

// Scales have no frame to convert between, so they go to the object as given. Unlike SetPos and
// SetRot, a free handle throws here, because FailKind does not return.
bool Handles::SetScale(int no, Vec3 scale) {
    const ObjectHandle& handle = At(no);
    switch (handle.mKind()) {
        case EOH_KIND_CHAR: handle.mChara().SetScale(scale); break;
        case EOH_KIND_MAPOBJ:
            handle.mMapobj().SetScale(scale);
            if (RecordsForResume()) ResumeExtensionData::SetEohScale(no, scale);
            break;
        case EOH_KIND_SPRITE: handle.mSprite().SetScale(scale.x, scale.y); break;
        case EOH_KIND_CHROBJ: handle.mChrobj().SetScale(scale); break;
        case EOH_KIND_FUNCP: handle.mFuncp().SetScale(scale); break;
        default: handle.FailKind();
    }
    return true;
}

bool Handles::GetScale(int no, Vec3& scale) const {
    const ObjectHandle& handle = At(no);
    switch (handle.mKind()) {
        case EOH_KIND_CHAR: scale = handle.mChara().GetScale(); break;
        case EOH_KIND_MAPOBJ: scale = handle.mMapobj().GetScale(); break;
        // Sprites have only width and height, so z is given as zero.
        case EOH_KIND_SPRITE: scale = {handle.mSprite().GetScaleW(), handle.mSprite().GetScaleH(), 0.0f}; break;
        case EOH_KIND_FUNCP: scale = handle.mFuncp().GetScale(); break;
        default: handle.FailKind();
    }
    return true;
}

// Unserved kinds give false instead of throwing, and no resume record is written for them.
bool Handles::SetShow(int no, bool show) {
    const ObjectHandle& handle = At(no);
    switch (handle.mKind()) {
        case EOH_KIND_CHAR: handle.mChara().Show(show); break;
        case EOH_KIND_MAPOBJ:
            handle.mMapobj().Show(show);
            if (RecordsForResume()) ResumeExtensionData::SetEohEnable(no, show);
            break;
        case EOH_KIND_FUNCP: handle.mFuncp().on_flg = show; break;
        default: return false;
    }
    return true;
}

// For characters and map objects only w is used, and the other three components are dropped
// without an error. The new colour is not recorded for resuming.
bool Handles::SetColor(int no, Vec4 color) {
    const ObjectHandle& handle = At(no);
    switch (handle.mKind()) {
        case EOH_KIND_CHAR: handle.mChara().SetCharaAlpha(color.w); break;
        case EOH_KIND_MAPOBJ: handle.mMapobj().SetObjAlpha(color.w); break;
        case EOH_KIND_SPRITE: handle.mSprite().SetColor(color); break;
        default: handle.FailKind();
    }
    return true;
}

bool Handles::GetColor(int no, Vec4& color) const {
    const ObjectHandle& handle = At(no);
    // Stands in for the red, green and blue of characters and map objects, for which only an alpha
    // is read. Their result thus mixes two scales: colour at kFullIntensity, alpha as the object
    // reports it.
    const Vec3 untinted(kFullIntensity);
    switch (handle.mKind()) {
        case EOH_KIND_CHAR: color = Vec4(untinted, handle.mChara().GetCharaAlpha()); break;
        case EOH_KIND_MAPOBJ: color = Vec4(untinted, handle.mMapobj().GetObjAlpha()); break;
        case EOH_KIND_SPRITE: color = handle.mSprite().GetColor(); break;
        default: handle.FailKind();
    }
    return true;
}

bool Handles::SetTranslate(int no, Vec3 offset) {
    mgCFrame* const node = IsCharacter(no) ? GetCharacter(no).GetFrame().get() : &At(no).mChrobj();
    // Only the character branch can arrive here with null, when the model has no root frame;
    // mChrobj has already thrown for a wrong kind or a lost node.
    if (!node) ScriptFail("null data");
    node->SetTranslate(offset);
    return true;
}

// The blend step is accepted but not used. Stepping by zero right after the change runs the motion
// step without moving time forward.
bool Handles::SetMotion(int no, std::string_view name, MTN type, float /*blendStep*/) {
    if (!IsCharacter(no)) return false;
    GetCharacter(no).SetMotion(name, type);
    GetCharacter(no).StepMotion(0.0f);
    return true;
}

// The order of the tests decides the answer: a free handle gives false, another kind is logged and
// gives true, and only a character is asked. A script that waits for true therefore does not wait
// on a sprite or map object.
bool Handles::CheckMotionEnd(int no) const {
    const ObjectHandle& handle = At(no);
    if (handle.mKind() == EOH_KIND_NOTHING) return false;
    if (handle.mKind() != EOH_KIND_CHAR) {
        Debug::Log("kind error ret true:", handle.mKind(), " no=", no);
        return true;
    }
    // mChara would throw as well, but without the handle number in its message.
    if (!handle.HasObject()) ScriptFail("null data no={}", no);
    return handle.mChara().CheckMotionEnd();
}

// In this group GetCharacter runs first and throws for a wrong kind or a lost character, so the
// true after the comma is reached only when the call was made.
bool Handles::SetStep(int no, float step) { return GetCharacter(no).SetStep(step), true; }
bool Handles::SetChangeStep(int no, float step) { return GetCharacter(no).SetChangeStep(step), true; }
bool Handles::ResetMotion(int no) { return GetCharacter(no).ResetMotion(), true; }
bool Handles::SetFootSoundID(int no, int id) { return GetCharacter(no).SetFootSeNo(id), true; }
bool Handles::SetSoundID(int no, SND_ID id) { return GetCharacter(no).SetSoundID(id), true; }
bool Handles::SetFadeFlag(int no, bool flag) { return GetCharacter(no).SetFadeFlag(flag), true; }
// GetCharacter is called only for its check: other kinds give false, while a character that is
// gone throws.
bool Handles::ResetDAPosition(int no, int /*num*/) const { return IsCharacter(no) && (GetCharacter(no), true); }
std::optional<std::string> Handles::GetNowMotionName(int no) const { return GetCharacter(no).GetNowMotionName(); }

// The index is tested here because IsCharacter goes through At, which would throw. Switching on
// without a name does nothing and still gives true.
bool Handles::SetTexAnim(int no, bool on, std::optional<std::string_view> name) {
    if (!engine::HasIndex(mObject, no)) return false;
    if (!IsCharacter(no)) return true;
    CCharacter2& character = GetCharacter(no);
    if (name) {
        on ? character.TexAnimeOn(*name) : character.TexAnimeOff(*name);
    } else if (!on) {
        character.TexAnimeAllOff();
    }
    return true;
}

bool Handles::SetShadow(int no, bool shown) {
    // Called for its checks alone. The shadow is a status bit in the scene, addressed by character
    // number, so without this line a wrong kind or lost character would go unnoticed.
    GetCharacter(no);
    CScene& scene = *ScriptFunc::Data().mEventScene;
    // The bit means that the shadow is off, so showing it clears the bit.
    if (shown) {
        scene.ResetStatus(SCNID::CHARA, At(no).mChara_no, SCN_ST::SHADOW_OFF);
    } else {
        scene.SetStatus(SCNID::CHARA, At(no).mChara_no, SCN_ST::SHADOW_OFF);
    }
    return true;
}

// A model without a root frame throws, whereas a missing node is only logged and returned as null.
// Callers have to test the result or use RequireFrame.
mgCFrame* Handles::SearchFrame(int no, std::string_view name) const {
    const auto root = GetCharacter(no).GetFrame();
    if (!root) ScriptFail("GetFrame error");
    mgCFrame* const node = root->SearchFrame(name).get();
    if (!node) Debug::Log("SearchFrame error name=", name);
    return node;
}

mgCFrame& Handles::RequireFrame(int no, std::string_view name) const {
    mgCFrame* const node = SearchFrame(no, name);
    if (!node) ScriptFail("null data");
    return *node;
}

// Unlike GetFramePos, a missing node is tolerated here: it is logged and gives false, so the
// script goes on.
bool Handles::SetFrameShow(int no, std::string_view name, int status) {
    if (!IsCharacter(no)) return false;
    mgCFrame* const node = SearchFrame(no, name);
    if (!node) {
        Debug::Log("null object");
        return false;
    }
    node->SetDrawAttr(status);
    return true;
}

bool Handles::GetFramePos(int no, std::string_view name, Vec3& position) const {
    position = RequireFrame(no, name).GetWorldPosition0();
    return true;
}

// Rebuilds angles from the direction in which the node faces, so any roll about that direction is
// lost and z is zero.
bool Handles::GetFrameRot(int no, std::string_view name, Vec3& rotation) const {
    const Link<engine::Object> node = RequireFrame(no, name).stageNode;
    if (!node) ScriptFail("null data");
    // The third column of the world matrix is the node's local z axis in world space; normalising
    // removes its scale.
    const Vec3 forward = engine::Normalized(Vec3(node->worldMatrix()[2]));
    const float pitch = -std::atan2(forward.y, mg_calc::mgDistVectorXZ(forward));
    // Yaw is measured from +z towards +x: a forward of (0, 0, 1) gives 0 and (1, 0, 0) gives
    // atan2(1, 0), about 1.571. Pitch is negated, so a node facing upwards has a negative x angle.
    rotation = {mg_calc::mgAngleLimit(pitch), mg_calc::mgAngleLimit(std::atan2(forward.x, forward.z)), 0.0f};
    return true;
}

}  // namespace kx
