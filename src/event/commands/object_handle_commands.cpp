// Binding handles to the things of a scene, and working those through the handles.
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "event/commands/command_set.hpp"
#include "event/event_sprite2.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "field/map/world/field_treasure.hpp"
#include "port/frame/mg_frame.hpp"
#include "port/mg_calc.hpp"
#include "save/resume_extension_data.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

// Script commands that tie numbered handles to characters, model nodes, map parts, function points
// and sprites, then move, show and animate those things by handle number. A command takes its
// arguments from the ScriptCall in script order, so the order of the reads is part of its
// interface. Nearly all the work then goes to the one handle table in mData(), which the commands
// share, so a binding made by one command is what later ones act on. Queries write their answer
// into the arguments after those they read. Scripts reach the functions through the rows of
// kCommands.
constexpr int kNodeShown = 1, kNodeHidden = 2;
// Passed as the character number when the bound thing is a field chest, which is found through the
// event and not by number.
constexpr int kNoCharacter = -1;
// Scripts that maps share ask for these, although not every map has them.
constexpr std::string_view kOptionalPiece = "ibox_futa-a", kOptionalPoint = "barrow";

ScriptEventObjectHandleMother& Handles() { return mData().mObjHandle; }

// Reads the handle and empties it before the caller looks for the new target. If that search then
// fails or finds nothing, the handle is left empty and not on its old target. It must be the
// caller's first read of the handle argument.
int ReadClearedHandle(ScriptCall& call) {
    const int handle = call.Int();
    Handles().Clear(handle);
    return handle;
}

// Characters.

void _EOH_SYNC_CHARA(ScriptCall& call) {
    const int handle = ReadClearedHandle(call);
    const int id = call.Int();
    // A missing character is an error here, whereas _EOH_RESET_CHARA accepts it. For a whole
    // character the number comes before the link in Set; for a model node it comes after.
    Handles().Set(handle, id, Link(&call.Require(mData().GetCharacter(id), "Character is NULL chara_no = {}", id)));
}

// Binds again if the character exists; otherwise the handle just stays cleared and the script goes
// on.
void _EOH_RESET_CHARA(ScriptCall& call) {
    const int handle = ReadClearedHandle(call);
    const int id = call.Int();
    if (CCharacter2* character = mData().GetCharacter(id)) Handles().Set(handle, id, Link(character));
}

void _IS_EXIST_EOH_CHAR(ScriptCall& call) {
    const int id = call.Int();
    // Three answers: 0 if there is no such character, 1 if it exists but is not active in the
    // event's scene, 2 if it is active there. Existence is tested first, so 0 wins whatever the
    // scene says.
    call.Write(!mData().GetCharacter(id) ? 0 : EventScene(call).IsActive(SCNID::CHARA, id) ? 2 : 1);
}

void _WAIT_EOH_SYNC_CHARA(ScriptCall& call) {
    const int id = call.Int();
    // Checked before the wait, so that a negative number is reported at once and not waited for.
    if (id < 0) call.Fail(" Invalid char_no[{}]", id);
    call.WaitWhile(!mData().GetCharacter(id));
}

// Binds one named node of a character's model, going from character to root frame to node, with a
// separate message for each step that fails. The handle is not cleared beforehand, and Set is
// reached only when all three steps succeed.
void _EOH_SYNC_CHROBJ(ScriptCall& call) {
    const auto [handle, id, name] = call.Read<int, int, std::string>();
    CCharacter2& character = call.Require(mData().GetCharacter(id), " GetChara() fail npc_no={}", id);
    mgCFrame& root = call.Require(character.GetFrame(), " GetFrame() fail");
    Handles().Set(handle, Link(&call.Require(root.SearchFrame(name), " SearchFrame() fail name={}", name)), id);
}

/// The chest of the world field that the event belongs to.
CCharacter2& FieldChest(const ScriptCall& call) {
    // The chest is looked up by the string parameter in the event's own data, so the script passes
    // no name for it.
    kxCScene& scene = EventScene(call);
    return call.Require(field_sub::pFieldTreasureObj(scene, scene.GetEventData().param.str),
                        " field_sub.pFieldTreasureObj() fail");
}

// C++ does not fix the order in which the arguments of Set are evaluated. That does no harm here
// because FieldChest takes the call as const and reads no script argument.
void _EOH_SYNC_FIELD_TBOX(ScriptCall& call) { Handles().Set(call.Int(), kNoCharacter, Link(&FieldChest(call))); }

void _EOH_SYNC_FIELD_TBOX_HUTA(ScriptCall& call) {
    const int handle = call.Int();
    // The target is a node of the chest's model, so this uses the form of Set that has the
    // character number last.
    Handles().Set(handle, Link(FieldChest(call).GetFrame("futa").get()), kNoCharacter);
}

// Things of the map, and sprites.

struct FoundPart {
    Ref<CMapParts> part;  // null if there is none
    // Only the key that the script used is filled in: a named part keeps id -1, a numbered one
    // keeps an empty name. _EOH_SYNC_OBJ passes both on to the resume data.
    int id = -1;
    std::string name;
};

using ActiveMaps = std::array<Ref<CMap>, xscene::SCN_MAP_NUM>;

/// The active maps in slot order; there must be one.
std::span<const Ref<CMap>> RequireActiveMaps(const ScriptCall& call, ActiveMaps& slots) {
    // GetActiveMap fills the slots and returns how many it used; with two active maps the span
    // covers slots 0 and 1. The span only views the caller's array, which must therefore outlive
    // it.
    const auto maps = std::span<const Ref<CMap>>(slots).first(EventScene(call).GetActiveMap(slots));
    if (maps.empty()) call.Fail(" GetActiveMap() fail");
    return maps;
}

/// Reads a part's name or number, and looks through the maps in order.
FoundPart FindPart(ScriptCall& call, std::span<const Ref<CMap>> maps) {
    FoundPart found;
    const bool named = call.IsString();
    if (named) {
        found.name = call.String();
    } else if (call.IsInt()) {
        found.id = call.Int();
    } else {
        // An argument of another type is left unread and gives no part, so callers cannot rely on
        // the read position having moved.
        return found;
    }
    for (const Ref<CMap>& map : maps) {
        // The first map that has the part wins, so slot order decides when two maps share a name
        // or number.
        found.part = named ? map->GetPlaceParts(found.name) : map->GetPlaceParts(found.id);
        if (found.part) break;
    }
    return found;
}

void _EOH_SYNC_OBJ(ScriptCall& call) {
    // Two arguments (handle, part) bind the whole part; a third names a piece within it.
    if (call.argc != 2 && call.argc != 3) call.Fail("Invalid argc={}", call.argc);
    ActiveMaps slots;
    const auto maps = RequireActiveMaps(call, slots);  // before the handle is cleared
    const int handle = ReadClearedHandle(call);
    const auto [part, id, name] = FindPart(call, maps);
    // A part that no active map has is not an error: the handle stays cleared and nothing is
    // recorded for resuming.
    if (!part) return;
    const bool whole = !call.Has();
    const std::string pieceName = whole ? "" : call.String();
    CObjectFrame* object = whole ? static_cast<CObjectFrame*>(part.get()) : part->SearchPiece(pieceName).get();
    // Only this one piece may be missing without an error. A whole part never ends here, since its
    // object is not null.
    if (!object && pieceName == kOptionalPiece) return;
    Handles().Set(handle, Link(&call.Require(object, " SearchPiece() piece_name={}", pieceName)), whole);
    // Recorded only after the binding has succeeded. An empty piece name stands for the whole
    // part.
    ResumeExtensionData::SetEoh(handle, id, name, pieceName);
}

// Tests whether _EOH_SYNC_OBJ would find its target, without touching the handle. The arguments
// are the same, with one more at the end for the answer.
void _CHECK_EOH_SYNC_OBJ(ScriptCall& call) {
    if (call.argc != 3 && call.argc != 4) call.Fail("Invalid argc={}", call.argc);
    ActiveMaps slots;
    const auto maps = RequireActiveMaps(call, slots);
    call.Skip();
    const Ref<CMapParts> part = FindPart(call, maps).part;
    const bool found = part && (call.argc == 3 || part->SearchPiece(call.String()));
    // The piece name is read only if the part was found, so the read position varies. With four
    // arguments and no part, the name at index 2 is still unread; seeking to index 3 puts the
    // answer in the last argument either way.
    call.Seek(call.argc - 1);
    call.Write(found);
}

/// Reads a part's name or number. The empty name stands for the map itself; another type gives null.
const CFuncPointMngr* ReadPointOwner(ScriptCall& call) {
    const CMap& map = call.Require(EventScene(call).GetMainMap(), " GetMainMap() fail");
    if (call.IsInt()) {
        const int id = call.Int();
        const Ref<CMapParts> part = map.GetPlaceParts(id);
        // Fail must not return here, because the next line uses the part.
        if (!part) call.Fail(" GetPlaceParts( pno) fail pno={}{}", id, PartNotFound(map, id));
        return &part->FuncPointMngr;
    }
    if (!call.IsString()) return nullptr;
    const std::string name = call.String();
    if (name.empty()) return &map.FuncPointMngr;
    const Ref<CMapParts> part = map.GetPlaceParts(name);
    if (!part) call.Fail(" GetPlaceParts( pname) fail pname={}{}", name, PartNotFound(map, name));
    return &part->FuncPointMngr;
}

void _EOH_SYNC_FUNCP(ScriptCall& call) {
    const int handle = call.Int();
    const CFuncPointMngr* points = ReadPointOwner(call);
    const std::string name = points ? call.String() : "";
    const Ref<CFuncPoint> point = points ? points->Search(name) : nullptr;
    // The handle was not cleared, so when this optional point is missing it keeps whatever it was
    // bound to. Any other missing point fails below, as does an owner argument of the wrong type,
    // which leaves the name empty.
    if (!point && name == kOptionalPoint) return;
    Handles().Set(handle, Link(&call.Require(point, " canot find CFuncPoint")));
}

void _EOH_SYNC_SPRITE(ScriptCall& call) {
    const int handle = ReadClearedHandle(call);
    Handles().Set(handle, Link(&call.Require(GetEventSprite(call.Int()), " GetEventSprite() fail")));
}

// Placement.

void _EOH_SET_POS(ScriptCall& call) {
    const auto [handle, position] = call.Read<int, Vec3>();
    Handles().SetPos(handle, position);
}

void _EOH_GET_POS(ScriptCall& call) {
    Vec3 position;
    // Nothing is written back unless the table could supply a position.
    if (!Handles().GetPos(call.Int(), position)) call.Fail(" mData.mObjHandle.GetPos() fail");
    call.Write(position);
}

void _EOH_SET_ROT(ScriptCall& call) {
    const int handle = call.Int();
    // A free handle would never become ready.
    if (Handles().At(handle).mKind() == EOHKIND::EOH_KIND_NOTHING) Handles().At(handle).FailKind();
    // True means that the target is not ready yet, so the command leaves before reading the angles
    // or setting anything.
    if (call.WaitWhile(!Handles().IsReady(handle))) return;
    Vec3 angles;
    // A vector takes three arguments: four in all means handle, x, y, z, while two means handle
    // and the y angle alone.
    if (call.argc == 4) angles = call.Vector();
    if (call.argc == 2) angles.y = call.Float();
    using mg_calc::mgAngleLimit;
    Handles().SetRot(handle, {mgAngleLimit(angles.x), mgAngleLimit(angles.y), mgAngleLimit(angles.z)});
}

void _EOH_GET_ROT(ScriptCall& call) {
    Vec3 angles;
    Handles().GetRot(call.Int(), angles);
    // Mirrors the two forms of _EOH_SET_ROT: all three angles, or y alone. Other counts write
    // nothing.
    if (call.argc == 4) call.Write(angles);
    if (call.argc == 2) call.Write(angles.y);
}

void _EOH_SET_SCALE(ScriptCall& call) {
    const auto [handle, scale] = call.Read<int, Vec3>();
    Handles().SetScale(handle, scale);
}

void _EOH_SET_TRANSLATE(ScriptCall& call) {
    const auto [handle, offset] = call.Read<int, Vec3>();
    Handles().SetTranslate(handle, offset);
}

void _EOH_SET_SHOW(ScriptCall& call) {
    const auto [handle, show] = call.Read<int, int>();
    Handles().SetShow(handle, show != 0);
}

void _EOH_GET_SHOW(ScriptCall& call) {
    call.Skip();
    call.Write(0);
}

// What only characters have.

void _EOH_SET_MOTION(ScriptCall& call) {
    if (call.argc < 2 || call.argc > 4) call.Fail(" Invalid argc={}", call.argc);
    const auto [handle, name] = call.Read<int, std::string>();
    // The motion type may be left out and is then 0.
    const auto type = static_cast<MTN>(call.ReadOr(0));
    if (!Handles().SetMotion(handle, name, type)) call.Fail(" mData.mObjHandle.SetMotion() fail");
}

void _EOH_SET_STEP(ScriptCall& call) {
    const auto [handle, step] = call.Read<int, float>();
    Handles().SetStep(handle, step);
}

// Despite its name this is a query: it writes 1 once CheckMotionEnd reports the end, otherwise 0.
void _EOH_SET_CHENGE_END(ScriptCall& call) { call.Write(Handles().CheckMotionEnd(call.Int()) ? 1 : 0); }

bool _EOH_SET_TEX_ANIM(ScriptCall& call) {
    const int handle = call.Int();
    if (call.IsString()) {
        // With (handle, "a", "b") this turns "a" off and the return below turns "b" on. With
        // (handle, "a") the count test stops before String() is called, so "a" is still unread and
        // is the one turned on.
        if (call.argc >= 3 && !Handles().SetTexAnim(handle, false, call.String())) {
            call.Fail(" mData.mObjHandle.SetTexAnim() fail");
        }
        return Handles().SetTexAnim(handle, true, call.String());
    }
    if (!call.IsInt()) call.Fail(" unknown data type");
    // Handle and integer alone: the call is made with no name and the flag off, and the integer
    // itself is not read.
    if (call.argc == 2) return Handles().SetTexAnim(handle, false, std::nullopt);
    if (call.argc != 3) call.Fail(" Invalid argc={}", call.argc);
    const auto [on, name] = call.Read<int, std::string>();
    return Handles().SetTexAnim(handle, on != 0, name);
}

void _EOH_SET_SHADOW(ScriptCall& call) {
    const auto [handle, on] = call.Read<int, int>();
    Handles().SetShadow(handle, on != 0);
}

void _EOH_SET_FADE_FLAG(ScriptCall& call) {
    const auto [handle, on] = call.Read<int, int>();
    Handles().SetFadeFlag(handle, on != 0);
}

void _EOH_SET_FOOT_SOUND_ID(ScriptCall& call) {
    const auto [handle, no] = call.Read<int, int>();
    Handles().SetFootSoundID(handle, no);
}

void _EOH_SET_SOUND_ID(ScriptCall& call) {
    const auto [handle, id] = call.Read<int, int>();
    Handles().SetSoundID(handle, SND_ID(id));
}

void _EOH_RESET_DA_POSITION(ScriptCall& call) {
    if (!Handles().ResetDAPosition(call.Int(), 0)) call.Fail(" mData.mObjHandle.ResetDAPosition() fail");
}

// The nodes of a character's model.

void _EOH_SET_FRAME_SHOW(ScriptCall& call) {
    const auto [handle, node, show] = call.Read<int, std::string, int>();
    // Turns the script's flag into a node status: 0 becomes 2, anything else becomes 1.
    // _EOH_SET_FRAME_STATUS passes its number through unchanged.
    if (!Handles().SetFrameShow(handle, node, show != 0 ? kNodeShown : kNodeHidden)) {
        call.Fail(" mData.mObjHandle.SetFrameShow() fail");
    }
}

void _EOH_SET_FRAME_STATUS(ScriptCall& call) {
    const auto [handle, node, status] = call.Read<int, std::string, int>();
    Handles().SetFrameShow(handle, node, status);
}

void _EOH_GET_FRAME_STATUS(ScriptCall& call) {
    const auto [handle, node] = call.Read<int, std::string>();
    // The status is reduced to 1 or 0, so this does not hand back the number given to
    // _EOH_SET_FRAME_STATUS.
    call.Write(Handles().GetFrameShow(handle, node) ? 1 : 0);
}

void _EOH_SET_SHADOW_FRAME_STATUS(ScriptCall& call) {
    const auto [handle, node, status] = call.Read<int, std::string, int>();
    Handles().SetShadowFrameShow(handle, node, status);
}

void _EOH_GET_FRAME_POS(ScriptCall& call) {
    const auto [handle, node] = call.Read<int, std::string>();
    Vec3 position;
    Handles().GetFramePos(handle, node, position);
    // The result goes into the three arguments after handle and node.
    call.Write(position);
}

void _EOH_GET_FRAME_ROT(ScriptCall& call) {
    const auto [handle, node] = call.Read<int, std::string>();
    Vec3 angles;
    Handles().GetFrameRot(handle, node, angles);
    call.Write(angles);
}

// The functions above are local to this file, so a new command also needs a row here before a
// script can call it.
constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(EOH_SYNC_CHARA),
    KX_EVENT_COMMAND(EOH_RESET_CHARA),
    KX_EVENT_COMMAND(IS_EXIST_EOH_CHAR),
    KX_EVENT_COMMAND(WAIT_EOH_SYNC_CHARA),
    KX_EVENT_COMMAND(EOH_SYNC_CHROBJ),
    KX_EVENT_COMMAND(EOH_SYNC_FIELD_TBOX),
    KX_EVENT_COMMAND(EOH_SYNC_FIELD_TBOX_HUTA),
    KX_EVENT_COMMAND(EOH_SYNC_OBJ),
    KX_EVENT_COMMAND(CHECK_EOH_SYNC_OBJ),
    KX_EVENT_COMMAND(EOH_SYNC_FUNCP),
    KX_EVENT_COMMAND(EOH_SYNC_SPRITE),
    KX_EVENT_COMMAND(EOH_SET_POS),
    KX_EVENT_COMMAND(EOH_GET_POS),
    KX_EVENT_COMMAND(EOH_SET_ROT),
    KX_EVENT_COMMAND(EOH_GET_ROT),
    KX_EVENT_COMMAND(EOH_SET_SCALE),
    KX_EVENT_COMMAND(EOH_SET_TRANSLATE),
    KX_EVENT_COMMAND(EOH_SET_SHOW),
    KX_EVENT_COMMAND(EOH_GET_SHOW),
    KX_EVENT_COMMAND(EOH_SET_MOTION),
    KX_EVENT_COMMAND(EOH_SET_STEP),
    KX_EVENT_COMMAND(EOH_SET_CHENGE_END),
    KX_EVENT_COMMAND(EOH_SET_TEX_ANIM),
    KX_EVENT_COMMAND(EOH_SET_SHADOW),
    KX_EVENT_COMMAND(EOH_SET_FADE_FLAG),
    KX_EVENT_COMMAND(EOH_SET_FOOT_SOUND_ID),
    KX_EVENT_COMMAND(EOH_SET_SOUND_ID),
    KX_EVENT_COMMAND(EOH_RESET_DA_POSITION),
    KX_EVENT_COMMAND(EOH_SET_FRAME_SHOW),
    KX_EVENT_COMMAND(EOH_SET_FRAME_STATUS),
    KX_EVENT_COMMAND(EOH_GET_FRAME_STATUS),
    KX_EVENT_COMMAND(EOH_SET_SHADOW_FRAME_STATUS),
    KX_EVENT_COMMAND(EOH_GET_FRAME_POS),
    KX_EVENT_COMMAND(EOH_GET_FRAME_ROT),
};

}  // namespace

CommandRows ObjectHandleCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode
