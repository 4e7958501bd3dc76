// What an event may read and change of the present map: its numbers and kind, the saved map flags, the Recall spell's
// flags, the data of the event's cause, function points, stair points and drawing distances.
#include "app/app.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "app/stage_main.hpp"
#include "chara/character2.hpp"
#include "event/commands/command_set.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/map/kx_mapeffect.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "field/map/world/block_grid.hpp"
#include "field/map/world/field_light.hpp"
#include "field/map/world/field_ship.hpp"
#include "port/c_runtime.hpp"
#include "save/kx_save_data.hpp"
#include "save/resume_extension_data.hpp"
#include "script/script_func.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

/// The area numbers of the encounter area codes 0 to 27; other codes have none.
constexpr int kAreaNumbers[] = {0,  1, 5,  2,  3,  5, 4, 4, 14, 6, 7, 9, 0, 11,
                                12, 8, 10, 13, 15, 0, 0, 0, 0,  0, 0, 0, 0, 13};

// Passed in this order, near, far, vanish, when a script asks for a tree distance change without
// giving its own numbers.
constexpr float kTreeNearDist = 700.0f, kTreeFarDist = 1200.0f, kTreeVanishDist = 11000.0f;
// Values for SetTreeForceLOD: -1 goes with the default distances, 0 with distances a script has
// chosen.
constexpr int kTreeAutoLod = -1, kTreeFinestLod = 0;

/// The stair point names, by kind.
constexpr std::string_view kStairNames[] = {"stand_normal", "stand_door", "stand_run", "stand_warp"};

// The bounds check comes first because the code is used directly as an index. Code 8 gives 14 and
// code 27 gives 13, while -1 or 28 gives 0. Codes inside the table such as 12 and 19 also give 0,
// so a 0 does not tell an out-of-range code from one without a number.
int AreaNumber(int areaCode) { return engine::HasIndex(kAreaNumbers, areaCode) ? kAreaNumbers[areaCode] : 0; }

// Map numbers and kinds.

void _GET_NOW_MAP_NO(ScriptCall& call) { call.Write(EventScene(call).GetNowMapNo()); }
void _GET_NOW_SUBMAP_NO(ScriptCall& call) { call.Write(EventScene(call).GetNowSubMapNo()); }
void _GET_OLD_MAP_NO(ScriptCall& call) { call.Write(EventScene(call).GetOldMapNo()); }
void _GET_OLD_SUBMAP_NO(ScriptCall& call) { call.Write(EventScene(call).GetOldSubMapNo()); }
void _SET_NOW_MAP_NO(ScriptCall& call) { EventScene(call).SetNowMapNo(call.Int()); }
void _SET_NOW_SUBMAP_NO(ScriptCall& call) { EventScene(call).SetNowSubMapNo(call.Int()); }

// The map may be given by name or by number. A name is turned into a number first, so both forms
// share one lookup. A map without an info entry yields 0 and does not stop the script.
void _GET_MAP_TYPE(ScriptCall& call) {
    int map = 0;
    if (call.IsString()) {
        map = kx_mapinfo::SearchMapNo(call.String());
    } else if (call.IsInt()) {
        map = call.Int();
    } else {
        call.Fail(" GetStackType() wrong type");
    }
    const MAP_NAME* info = kx_mapinfo::GetMapNameInfo(map);
    call.Write(info ? static_cast<int>(info->type) : 0);
}

// Item 0, the torch bit, is the one item supported; another number fails before the lookup. A map
// without an info entry reads as having no torch bit.
void _GET_MAP_INFO(ScriptCall& call) {
    const auto [map, item] = call.Read<int, int>();
    if (item != 0) call.Fail(" no case get_id={}", item);
    const MAP_NAME* info = kx_mapinfo::GetMapNameInfo(map);
    call.Write(info && HasAny(info->bit_etc, MAPINFO_ETC::TORCH));
}

void _GET_FIELD_CORD(ScriptCall& call) {
    const Vec3 position = call.Vector();
    // The block lookup needs somewhere to put the name, but only its return value reaches the
    // script.
    std::string name;
    call.Write(kx_fieldmap::GetFieldMapBlockName(position, name, MAPBG::FIELD));
}

void _GET_AREA_NO(ScriptCall& call) {
    // With a single argument, that argument is the output and the mode is 0. With two, the mode
    // comes first and the output second, so Int() must run before Write to move past it.
    const int mode = call.argc == 2 ? call.Int() : 0;
    if ((call.argc != 1 && call.argc != 2) || (mode != 0 && mode != 1))
        call.Fail(" wrong mode={} : argc={}", mode, call.argc);
    const MAIN_CTRL_INFO& control = kx_ctrl::main_ctrl_info();
    // Mode 0 sends the area code through the table above; mode 1 hands out the encounter tile
    // number untranslated.
    call.Write(mode == 0 ? AreaNumber(control.GetAreaCode()) : control.GetEncountTileNo());
}

void _MAPNAME_STRNCMP(ScriptCall& call) {
    const auto [map, text, length] = call.Read<int, std::string, int>();
    const MAP_NAME* info = kx_mapinfo::GetMapNameInfo(map);
    // A missing entry or an empty name gives -1, so a script testing for 0 takes it as a mismatch.
    call.Write(!info || info->name.empty() ? -1 : Conversion::strncmp(info->name, text, length));
}

// Flags.

void _SET_MAP_FLAG(ScriptCall& call) {
    const auto [no, on] = call.Read<int, int>();
    kx_main::SaveData().SetMapFlagOnOff(no, on != 0);
}

void _GET_MAP_FLAG(ScriptCall& call) { call.Write(kx_main::SaveData().GetMapFlagOnOff(call.Int()) ? 1 : 0); }

// Arguments are mode, flag number, then a third whose role depends on the mode: the new state for
// mode 0, the output for mode 1. Other modes do nothing and raise no failure.
void _NAVI_MAP_FLAG(ScriptCall& call) {
    const auto [mode, no] = call.Read<int, int>();
    CKxSaveData& save = kx_main::SaveData();
    if (mode == 0) save.SetNaviMapFlag(no, call.Int() != 0);
    if (mode == 1) call.Write(save.GetNaviMapFlag(no) ? 1 : 0);
}

// The first argument picks the operation and so decides what follows: 0 takes a state, 1 takes an
// output that receives the scene's recall flag reduced to 0 or 1, and 2 takes a flag number and a
// state for the save data.
void _RECALL_FLAG(ScriptCall& call) {
    switch (call.Int()) {
        case 0: ScriptFunc::RECALL_FLAG(0, call.Int() != 0); return;
        case 1: call.Write(EventScene(call).GetRecallFlag() > 0 ? 1 : 0); return;
        case 2: {
            const auto [no, on] = call.Read<int, int>();
            kx_main::SaveData().SetRecallFlag(no, on != 0);
            return;
        }
        default: call.Fail(" Invalid arg num[{}]", call.argc);
    }
}

void _CHECK_RECALL_POINT(ScriptCall&) { field_sub::CheckRecallPoint(); }

// The cause of the event.

void _GET_EVENT_DATA(ScriptCall& call) {
    const CSceneEventData& data = EventScene(call).GetEventData();
    const int item = call.Int();
    switch (item) {
        case 0: return call.Write(static_cast<int>(data.param.type));
        case 1: return call.Write(data.param.draw_mark);
        case 2: return call.Write(data.param.union_data);
        case 3: return call.Write(data.param.param1);
        case 4: return call.Write(data.param.param2);
        case 5: return call.Write(data.param.param3);
        case 6: return call.Write(data.info.action);
        case 7: return call.Write(data.info.draw_mark);
        case 8: {
            const Mat4& m = data.info.mat;  // column-major: m[column][row]
            // Column 3 holds the translation. The angle is the heading of the matrix's local z
            // axis in the xz plane, in radians: an identity matrix gives atan2(0, 1) = 0, and a z
            // axis turned onto +x gives atan2(1, 0), about 1.571.
            return call.Write(m[3][0], m[3][1], m[3][2], std::atan2(m[2][0], m[2][2]));
        }
        case 9: return call.Write(data.info.parts_id);
        case 10: return call.Write(data.pos);
        // The argument count, item number included, selects the form: 4 writes the whole rotation,
        // 2 only the turn about y. With another count the outputs stay untouched.
        case 11:
            if (call.argc == 4) return call.Write(data.rot);
            if (call.argc == 2) return call.Write(data.rot.y);
            return;
        case 12: return call.Write(data.scale);
        case 13: return call.Write(data.talk_chara_id);
        case 14: return call.Write(data.talk_uniq_id);
        // The event's string parameter is taken as a map name and resolved to its number.
        case 16: return call.Write(kx_mapinfo::SearchMapNo(data.param.str));
        case 100: return call.Write(data.recall_type);
        case 101: return call.Write(data.recall_mapno);
        default: call.Fail("Invalid type[{}]", item);
    }
}

// Function points.

void _FUNC_POINT_SHOW(ScriptCall& call) {
    // Only the presence of a fourth argument matters; its value is not read. It moves the whole
    // lookup from the scene's main map to the light map.
    const bool lightMap = call.argc == 4;
    const Ref<CMap> map = lightMap ? field_sub::MainLightMap() : EventScene(call).GetMainMap();
    if (!map) call.Fail("Empty main map");

    // These two record how the place was addressed and are handed on at the end: a number leaves
    // the name empty, a name leaves the number at -1, and an empty name string leaves both at
    // their defaults, meaning the map's own points.
    int partsId = -1;
    std::string partsName;
    // Borrowed from the map or from the parts, both of which are held by a Ref until the function
    // ends.
    const CFuncPointMngr* points = nullptr;
    Ref<CMapParts> parts;
    if (call.IsString()) {
        partsName = call.String();
        if (partsName.empty()) {
            points = &map->FuncPointMngr;
        } else {
            parts = map->GetPlaceParts(partsName);
            if (!parts) call.Fail("Empty name{}", PartNotFound(*map, partsName));
        }
    } else if (call.IsInt()) {
        partsId = call.Int();
        parts = map->GetPlaceParts(partsId);
        if (!parts) call.Fail("Empty map parts{}", PartNotFound(*map, partsId));
    } else {
        // An argument that is neither string nor integer ends the command quietly, before the null
        // manager could be used.
        return;
    }
    if (parts) points = &parts->FuncPointMngr;

    const auto [pointName, shown] = call.Read<std::string, bool>();
    const Ref<CFuncPoint> point = points->Search(pointName);
    // An unknown point is ignored without failure, and nothing is recorded for it.
    if (!point) return;
    point->on_flg = shown;
    // Recorded with the same address the script used, so the change can be matched to its place
    // and to the right one of the two maps.
    ResumeExtensionData::SetFuncPointShow(partsId, partsName, pointName, lightMap, shown);
}

// Finds the stair point with the given number and writes its kind, its position and its turn about
// y, five values in all. The first match ends the search; finding none fails the script.
void _STAIRS_FUNC_POINT(ScriptCall& call) {
    const Ref<CMap> map = EventScene(call).GetMainMap();
    if (!map) call.Fail("Empty main map");
    const std::string number = std::to_string(call.Int());
    for (const Ref<CFuncPoint>& point : map->FuncPointMngr.Points(FP_TYPE::POS)) {
        for (int kind = 0; kind < engine::Count(kStairNames); ++kind) {
            // The whole name must match: number 3 accepts "stand_door3", which writes kind 1, but
            // not "stand_door31". The kind is the index in kStairNames, so reordering that table
            // changes what scripts receive.
            if (point->name != std::string(kStairNames[kind]) + number) continue;
            const Vec3 position = point->GetFuncPos();
            call.Write(kind);
            call.Write(position);
            call.Write(point->GetFuncRot().y);
            return;
        }
    }
    call.Fail(" not find CFuncPoint");
}

// Drawing distances.

void _SET_MAPOBJ_NEAR_DIST(ScriptCall& call) {
    const auto [partsName, pieceName, distance] = call.Read<std::string, std::string, float>();
    const Ref<CMap> map = EventScene(call).GetMainMap();
    if (!map) call.Fail("Empty main map");
    const Ref<CMapParts> parts = map->GetPlaceParts(partsName);
    if (!parts) call.Fail(" GetPlaceParts() fail{}", PartNotFound(*map, partsName));
    // An empty piece name sets the distance on the whole parts object; otherwise only the named
    // piece changes.
    if (pieceName.empty()) return parts->SetNearDist(distance);
    const Ref<CMapPiece> piece = parts->SearchPiece(pieceName);
    if (!piece) call.Fail(" SearchPiece() fail");
    piece->SetNearDist(distance);
}

void _SET_DIST_CLIP_FLAG(ScriptCall& call) {
    const auto [id, on] = call.Read<int, int>();
    const Ref<CCharacter2> chara = EventScene(call).GetCharacter(id);
    if (!chara) call.Fail(" mData.mEventScene.GetCharacter() fail chrid={}", id);
    chara->SetDistClipFlag(on != 0);
    // Fading is switched on even when the clip flag is being cleared.
    chara->SetFadeFlag(true);
    // The distances are optional. Without them the character keeps those it has; with them, far
    // comes before near, both as integers.
    if (call.argc < 4) return;
    const auto [far, near] = call.Read<int, int>();
    chara->SetFarDist(static_cast<float>(far));
    chara->SetNearDist(static_cast<float>(near));
}

// Chosen distances also force the trees to LOD 0. Calling with fewer than two arguments puts back
// both the default distances and LOD -1, undoing an earlier change.
void _CHANGE_TREE_DIST(ScriptCall& call) {
    const bool given = call.argc >= 2;
    if (given) {
        const auto [near, far, vanish] = call.Read<float, float, float>();
        kx_mapeffect::ChangeTreeLoadDist(near, far, vanish);
    } else {
        kx_mapeffect::ChangeTreeLoadDist(kTreeNearDist, kTreeFarDist, kTreeVanishDist);
    }
    App::stageMain().mapManager.SetTreeForceLOD(given ? kTreeFinestLod : kTreeAutoLod);
}

// The handlers are local to this file, so a new one can be reached by scripts only through a row
// here.
constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(GET_NOW_MAP_NO),     KX_EVENT_COMMAND(GET_NOW_SUBMAP_NO),    KX_EVENT_COMMAND(GET_OLD_MAP_NO),
    KX_EVENT_COMMAND(GET_OLD_SUBMAP_NO),  KX_EVENT_COMMAND(SET_NOW_MAP_NO),       KX_EVENT_COMMAND(SET_NOW_SUBMAP_NO),
    KX_EVENT_COMMAND(GET_MAP_TYPE),       KX_EVENT_COMMAND(GET_MAP_INFO),         KX_EVENT_COMMAND(GET_FIELD_CORD),
    KX_EVENT_COMMAND(GET_AREA_NO),        KX_EVENT_COMMAND(MAPNAME_STRNCMP),      KX_EVENT_COMMAND(SET_MAP_FLAG),
    KX_EVENT_COMMAND(GET_MAP_FLAG),       KX_EVENT_COMMAND(NAVI_MAP_FLAG),        KX_EVENT_COMMAND(RECALL_FLAG),
    KX_EVENT_COMMAND(CHECK_RECALL_POINT), KX_EVENT_COMMAND(GET_EVENT_DATA),       KX_EVENT_COMMAND(FUNC_POINT_SHOW),
    KX_EVENT_COMMAND(STAIRS_FUNC_POINT),  KX_EVENT_COMMAND(SET_MAPOBJ_NEAR_DIST), KX_EVENT_COMMAND(SET_DIST_CLIP_FLAG),
    KX_EVENT_COMMAND(CHANGE_TREE_DIST),
};

}  // namespace

// The table has static storage, so the rows stay valid after the return.
CommandRows MapStateCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode
