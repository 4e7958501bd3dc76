// The field's physical side for events: animating map parts, door points and keys, rays and moves against the map,
// what the player holds, torches, statues, push control, and what chests and broken objects hold.
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/game_delta_frame.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "effect/script/effect_script_man.hpp"
#include "event/commands/command_set.hpp"
#include "event/kx_evboot.hpp"
#include "event/vill_event.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/villager/villager_manager.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/map.hpp"
#include "field/map/map_obj_anime_manager.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "field/object/collision/move.hpp"
#include "field/object/gimmick/fire_torch.hpp"
#include "field/object/gimmick/room_key_manager.hpp"
#include "field/object/gimmick/taru.hpp"
#include "field/object/gimmick/throw_obj_manager.hpp"
#include "field/object/gimmick/treasure_manager.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/conversion.hpp"
#include "port/debug.hpp"
#include "save/kx_save_data.hpp"
#include "save/resume_extension_data.hpp"
#include "script/event_script.hpp"
#include "script/script_func.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

using MAP_ANIME = CMapObjectAnime::MAP_ANIME;
using HideRequest = FieldGUIManager::HideRequestPatturn;

/// The animation types that scripts may start.
enum AnimeType { kRotateTo = 2, kMoveTo = 3, kScaleTo = 4 };
/// How `_ENTRY_MAP_ANIME` names what it animates.
enum AnimeTarget { kPartByName, kPieceByName, kPartByNumber, kPieceByNumber };

constexpr std::string_view kExitDoor = "exit";

constexpr float kBodyWidth = 10.0f;
/// A villager whose start lies farther than this above or below the player makes no footsteps.
constexpr float kFootstepHeightRange = 40.0f;
/// The ground under a point is looked for from this far above it, this far down.
constexpr float kFootPolyRise = 10.0f, kFootPolyDepth = 20.0f, kFootPolyWidth = 4.0f;
constexpr auto kPlayerPass = static_cast<COLATR_CHARA_PASS>(17);

/// The modes of `_SET_TARU_MODE`.
enum TaruMode { kSaveHeld = 0, kRecoverHeld = 1, kStand = 10 };
/// The level of the fires that events hand out.
constexpr int kEventTorchLevel = 2;
constexpr int kMaxTorches = 8;
/// The build level of the footstep effects.
constexpr int kFootEffectLevel = 1;

CMap& MainMap(const ScriptCall& call) { return call.Require(EventScene(call).GetMainMap(), " Empty main map"); }

/// A map part named by a string or numbered by an int; a missing one fails the command.
CMapParts& RequirePart(ScriptCall& call, const CMap& map) {
    if (call.IsString()) {
        const std::string& name = call.String();
        const Ref<CMapParts> part = name.empty() ? nullptr : map.GetPlaceParts(std::string_view(name));
        if (!part) call.Fail(" GetPlaceParts() fail{}", PartNotFound(map, name));
        return *part;
    }
    if (!call.IsInt()) call.Fail(" Invalid type");
    const int index = call.Int();
    const Ref<CMapParts> part = map.GetPlaceParts(index);
    if (!part) call.Fail(" GetPlaceParts() fail{}", PartNotFound(map, index));
    return *part;
}

// Animating map objects.

/// What a script animates, and how a resume finds it again.
struct AnimeObject {
    Link<CObjectFrame> frame;
    Ref<CMapParts> part;
    int id = -1;
    std::string partName, pieceName;
};

/// The piece of a part, or none for an empty name.
Link<CObjectFrame> PieceOf(const ScriptCall& call, const CMapParts& part, const std::string& name) {
    if (name.empty()) return nullptr;
    return Link<CObjectFrame>(&call.Require(part.SearchPiece(name), " SearchPiece() fail"));
}

/// Reads the target's arguments. False when a numbered part lacks the piece, which is not an error.
bool ReadAnimeObject(ScriptCall& call, const CMap& map, AnimeObject& target) {
    const auto part = [&](Ref<CMapParts> found) {
        target.part = std::move(found);
        if (target.part) return;
        call.Fail(" GetPlaceParts() fail{}",
                  target.partName.empty() ? PartNotFound(map, target.id) : PartNotFound(map, target.partName));
    };
    switch (call.Int()) {
        case kPartByName:
            target.partName = call.String();
            if (!target.partName.empty()) part(map.GetPlaceParts(std::string_view(target.partName)));
            if (target.part) target.frame = Link<CObjectFrame>(target.part.get());
            return true;
        case kPieceByName:
            target.partName = call.String();
            target.pieceName = call.String();
            if (target.partName.empty()) {
                if (!target.pieceName.empty()) call.Fail(" GetPlaceParts() fail");
                return true;
            }
            part(map.GetPlaceParts(std::string_view(target.partName)));
            target.frame = PieceOf(call, *target.part, target.pieceName);
            return true;
        case kPartByNumber:
            target.id = call.Int();
            part(map.GetPlaceParts(target.id));
            target.frame = Link<CObjectFrame>(target.part.get());
            return true;
        case kPieceByNumber:
            target.id = call.Int();
            part(map.GetPlaceParts(target.id));
            target.pieceName = call.String();
            if (target.pieceName.empty()) return true;
            if (const Ref<CMapPiece> piece = target.part->SearchPiece(target.pieceName)) {
                target.frame = Link<CObjectFrame>(piece.get());
                return true;
            }
            Debug::Log("_ENTRY_MAP_ANIME(): SearchPiece() fail piece_name=", target.pieceName);
            return false;
        default: return true;
    }
}

/// Turns, moves or scales a map part or piece towards a target over the following frames, and records the target
/// so that a resumed game finds the object there.
void _ENTRY_MAP_ANIME(ScriptCall& call) {
    const CMap& map = MainMap(call);
    CMapObjectAnime& anime =
        call.Require(ScriptFunc::GetMapObjAnimeManager().GetNotusedAnime(), " GetNotusedAnime() fail");
    AnimeObject target;
    if (!ReadAnimeObject(call, map, target)) return;
    const auto [type, next, speed, maxStep] = call.Read<int, Vec3, float, float>();

    anime.Initialize();
    anime.mParts = Link<CMapParts>(target.part.get());
    switch (type) {
        case kRotateTo: anime.mAnimeType = MAP_ANIME::MAP_ANIME_ROT_END; break;
        case kMoveTo: anime.mAnimeType = MAP_ANIME::MAP_ANIME_MOVE; break;
        case kScaleTo: anime.mAnimeType = MAP_ANIME::MAP_ANIME_SCALE; break;
        default: return;
    }
    anime.mObject = target.frame;
    anime.mNext = next;
    anime.mSpeed = GameDeltaFrame::MOTSPEED_ADJUSTRATE(speed);
    anime.mMaxSpeed = maxStep;
    if (call.Has()) anime.mOption = call.Int();
    if (type != kRotateTo && call.Has()) anime.stop_flag = call.Int();

    switch (type) {
        case kRotateTo: ResumeExtensionData::SetEohRot(target.id, target.partName, target.pieceName, next); break;
        case kMoveTo: ResumeExtensionData::SetEohPos(target.id, target.partName, target.pieceName, next); break;
        default: ResumeExtensionData::SetEohScale(target.id, target.partName, target.pieceName, next); break;
    }
}

void _CREATE_BOUND_BOX(ScriptCall& call) {
    const CMap& map = MainMap(call);
    RequirePart(call, map).CreateBoundBox();
}

// Points, keys and collision.

/// The place and y rotation of a door point of the active maps, by the map it leads to and its number.
void _SEARCH_DOOR_POS(ScriptCall& call) {
    const auto [mapNo, door] = call.Read<int, int>();
    const MAP_NAME* info = kx_mapinfo::GetMapNameInfo(mapNo);
    if (!info || info->name.empty()) return;
    kxCScene& scene = EventScene(call);
    bool searched = false;
    for (int slot = 0; slot < CScene::MapNum; ++slot) {
        const Ref<CMap> map = scene.IsActive(SCNID::MAP, slot) ? scene.GetMap(slot) : nullptr;
        if (!map) continue;
        searched = true;
        for (const Ref<CFuncPoint>& point : map->FuncPointMngr.Points(FP_TYPE::EVENT)) {
            const CFuncEventData* data = std::get_if<CFuncEventData>(&point->data);
            if (!data || (data->str != info->name && data->str != kExitDoor) || data->param1 != door) continue;
            call.Write(point->GetFuncPos());
            call.Write(point->GetFuncRot().y);
            if (call.argc >= 7) call.Write(true);
            if (call.argc >= 8) call.Write(data->param3);
            return;
        }
    }
    if (!searched || call.argc < 7) return;
    call.Skip(4);
    call.Write(false);
}

void _CHECK_KEY_CONDITION(ScriptCall& call) {
    call.RequireArgc({2});
    const int door = call.Int();
    call.Write(CRoomKeyManager::GetRoomKeyManager().Check(EventScene(call), door));
}

/// A ray against what characters meet, ignoring what the mask lets through.
void _CHECK_HIT(ScriptCall& call) {
    call.RequireArgc({8, 9, 11, 14});
    const auto [pass, from, to] = call.Read<int, Vec3, Vec3>();
    RaycastHit hit;
    const bool found = move::StageCheckHit(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, from, to, hit, true,
                                           static_cast<COLATR_CHARA_PASS>(pass));
    const Vec3 point = found ? Conversion::ToKX3Pos(hit.point) : Vec3(0.0f);
    const Vec3 reflection =
        found ? engine::Normalized(glm::reflect(point - from, CCPoly::ConvertNormal(hit))) : Vec3(0.0f);
    switch (call.argc) {
        case 9: call.Write(point.y); break;
        case 11: call.Write(point); break;
        case 14: call.Write(point, reflection); break;
        default: break;
    }
    call.Write(found ? 1 : -1);
}

float BodyWidth(const CVillEvent* villager) {
    if (!villager) return kBodyWidth;
    const kxCScene* scene = mData().GameScene();
    const auto record = scene ? scene->GetVillagerMan().GetVillagerInfoCharaID(villager->chara_id) : nullptr;
    return record ? record->GetColWidth() : CVillage_load_stateinfo::kDefaultWidth;
}

/// Where a body gets to that moves from a position by a movement, against walls, slopes and ground.
void _MOVE_CHECK(ScriptCall& call) {
    const auto [start, movement] = call.Read<Vec3, Vec3>();
    const CVillEvent* villager = dynamic_cast<const CVillEvent*>(call.obj);
    Vec3 reached = start + movement, velocity = movement;
    MoveCheckInfo check;
    check.width = BodyWidth(villager);
    move::StageMoveCheck(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, start, velocity, reached, check,
                         COLATR_CHARA_PASS::NONE);

    kxCScene* scene = mData().GameScene();
    const Ref<CMap> map = villager && scene ? scene->GetMainMap() : nullptr;
    if (map) {
        const Ref<CCharacter2> player = scene->GetControlChara();
        int sound = 0;
        if (player && std::abs(player->GetPosition().y - start.y) <= kFootstepHeightRange) {
            sound = static_cast<int>(check.fpoly->attr.foot);
            if (sound == 0) sound = map->GetDefFootID();
        }
        if (const Ref<CCharacter2> walker = scene->GetCharacter(villager->chara_id)) walker->SetFootSeNo(sound);
    }
    call.Write(reached);
}

/// Puts the player on the ground under a point.
void _GET_FOOT_POLY(ScriptCall& call) {
    const Vec3 point = call.Vector();
    Ref<CCPoly> ground;
    Vec3 contact;
    if (!move::StageGetFootPolyMoveSphere(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, point + Vec3(0, kFootPolyRise, 0),
                                          kFootPolyDepth, kFootPolyWidth, ground, contact, kPlayerPass) ||
        !ground) {
        return;
    }
    kx_ctrl::main_ctrl_info().g_MoveInfo.fpoly->CopyFrom(*ground);
}

/// Where a thrown liftable broke, if it has.
void _GET_THROW_POINT(ScriptCall& call) {
    Vec3 position;
    const bool broken = kx_ctrl_ext::GetThrowObj_RemainPos(position);
    call.Write(broken ? 1 : 0);
    call.Write(broken ? position : Vec3(0.0f));
}

void _GET_BLKDOG_POS(ScriptCall& call) {
    Vec3 position;
    const int segment = guidmap::GetBlackDogPos(position);
    call.Write(segment);
    call.Write(position);
}

// What the player holds, torches, statues, push control and the pad.

void _SET_TARU_MODE(ScriptCall& call) {
    const int mode = call.Int();
    kxCScene& scene = EventScene(call);
    switch (mode) {
        case kSaveHeld: kx_ctrl::SaveHandObjectInfo(scene); break;
        case kRecoverHeld: kx_ctrl::RecoverHandObject(scene); break;
        case kStand:
            if (const Ref<CCharacter2> player = scene.GetControlChara()) player->SetMotion(kx_ctrl::GetStandMotion());
            break;
        default: break;
    }
}

void _RESET_TARU_HOLD(ScriptCall&) { kx_ctrl::ResetTaruHold(); }

void _TARU_INIT(ScriptCall&) {
    if (const Link<CTaru> taru = kx_ctrl::pGetActiveTaru()) taru->JoroOff();
    kx_main::KxTrowObjMan().Initialize();
    if (const Link<CEffectScriptMan> footsteps = kx_main::GetKxFootEffect()) {
        footsteps->ClearEffectFromLevel(kFootEffectLevel);
    }
}

/// With one character, hands it the torch's fire; with an event stack slot first, gives up to eight characters
/// torches of their own, or with a single negative id takes them away again.
void _SET_TAIMATSU_CTRL(ScriptCall& call) {
    kxCScene& scene = EventScene(call);
    if (call.argc <= 1) return kx_ctrl::ChangeActiveTorch(scene, call.Int());
    const int slot = call.Int();
    if (slot < 0 || slot >= ED_EVENT_INFO::EV_STACK_LICENSE_NUM) call.Fail(" level={}", slot);
    if (call.argc - 1 > kMaxTorches) call.FailArgc();
    TORCH_CTRL_INFO info;
    info.num = call.argc - 1;
    info.level = kEventTorchLevel;
    for (int i = 0; i < info.num; ++i) info.scene_id[i] = call.Int();
    info.plight_id = info.scene_id[0];
    info.stack = Link<mgCMemory>(EventStack(call, slot));
    kx_ctrl::SetTaimatsuCtrl(!(info.num == 1 && info.scene_id[0] < 0), scene, info);
}

void _T03_ZOU_POS(ScriptCall& call) {
    const auto [mode, statue] = call.Read<int, int>();
    if (!engine::HasIndex(T03ZouPos, statue)) call.Fail(" zou_no= {}", statue);
    switch (mode) {
        case 0: T03ZouPos[statue] = call.Vector(); break;
        case 1: call.Write(T03ZouPos[statue]); break;
        default: call.Fail(" mode= {}", mode);
    }
}

void _EXIT_PUSH_CTRL(ScriptCall&) {
    kx_ctrl_ext::ExitPushCtrl();
    if (const auto gui = FieldGUIManager::Get()) gui->RestoreRequest(HideRequest::PadTouchOnHold);
}

void _CONTROL_DYMMY_ANIME(ScriptCall& call) {
    const auto state = call.Read<VirtualPadCenterButton::AnimeState>();
    const Link<VirtualPadDir8> pad = FieldGUIManager::GUIPad();
    if (pad) pad->SetCenterButtonAnime(state);
}

// Treasure.

struct TreasureTake {
    int type = 0, item = -1;
    bool opened = false;
    int key = 0;
};

/// What the treasure gives, which is nothing once its flag is set unless `always`. When `open` and the treasure has
/// a save flag, that flag is set. Returns whether it was.
bool TakeTreasure(CTreasure& treasure, bool always, bool open, int none, TreasureTake& take) {
    CScenario& story = kx_main::SaveData().Scenario;
    take.opened = story.GetTreasureFlag(treasure.save_flag);
    take.key = treasure.key;
    if (always || !take.opened) {
        take.type = treasure.item_type[0];
        take.item = treasure.item_no[0];
    } else {
        take.type = none;
        take.item = -1;
    }
    if (!open || treasure.save_flag < 0) return false;
    story.SetTreasureFlag(treasure.save_flag, true);
    return true;
}

/// What the object that the player broke, or the part with a place number, holds.
void _GET_BROKENOBJ_ITEMNO(ScriptCall& call) {
    const int mode = call.Int();
    const CMap& map = MainMap(call);
    if (mode < 0 || mode > 3) call.Fail(" wrong type={}", mode);

    auto status = CTreasure::STATUS::STATUS_NORMAL;
    bool open = mode != 3;
    Ref<CMapParts> part;
    std::string asked;
    if (mode == 0) {
        call.Skip(2);
        status = call.Read<CTreasure::STATUS>();
        asked = ScriptFunc::EdEventInfo().last_chrsts_hand_obj_name;
        part = map.GetPlaceParts(std::string_view(asked));
    } else {
        const int index = call.Int();
        asked = fmt::format("number {}", index);
        part = map.GetPlaceParts(index);
        if (mode == 1 && call.argc >= 7) open = call.Int() == 1;
        if (mode == 2) call.Skip();
    }
    if (!part) call.Fail(" GetPlaceParts() fail{}", PartNotFound(map, asked));

    TreasureTake take;
    bool taken = false;
    const Link<CTreasure> treasure = ScriptFunc::GetTreasureManager().GetTreasure(part->GetPartsID());
    if (treasure) {
        taken = TakeTreasure(*treasure, mode == 3, open, 0, take);
        treasure->status = status;
    }
    call.Write(take.type, take.item);
    if (mode == 1 && call.argc >= 6) {
        call.Write(take.opened ? 1 : 0, take.key);
        if (taken) treasure->status = CTreasure::STATUS::STATUS_OPENBOX;
    }
    if (mode == 2) call.Write(0);
}

/// What the chest that started the event holds. Opening it sets its flag and takes its point off the field.
void _FIELD_TBOX_ITEM(ScriptCall& call) {
    const bool open = call.Int() != 0;
    kxCScene* scene = mData().GameScene();
    CSceneEventData& event = call.Require(scene ? &scene->GetEventData() : nullptr, " GetEventData() fail");
    TreasureTake take{.type = -1};
    if (const Link<CTreasure> treasure = ScriptFunc::GetTreasureManager().GetTreasure(event.param.str)) {
        if (TakeTreasure(*treasure, false, open, -1, take)) {
            if (const Link<CFuncPoint> point = event.GetFuncPoint()) point->on_flg = false;
        }
    }
    call.Write(take.type, take.item, take.opened ? 1 : 0, take.key);
}

void _FIND_ITEM_ENTRY(ScriptCall& call) {
    const auto [item, position] = call.Read<int, Vec3>();
    kx_evboot::FindItemEntry(item, position);
}

constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(SET_TARU_MODE),       KX_EVENT_COMMAND(FIND_ITEM_ENTRY),
    KX_EVENT_COMMAND(SEARCH_DOOR_POS),     KX_EVENT_COMMAND(CHECK_KEY_CONDITION),
    KX_EVENT_COMMAND(CHECK_HIT),           KX_EVENT_COMMAND(MOVE_CHECK),
    KX_EVENT_COMMAND(SET_TAIMATSU_CTRL),   KX_EVENT_COMMAND(GET_BROKENOBJ_ITEMNO),
    KX_EVENT_COMMAND(ENTRY_MAP_ANIME),     KX_EVENT_COMMAND(CREATE_BOUND_BOX),
    KX_EVENT_COMMAND(RESET_TARU_HOLD),     KX_EVENT_COMMAND(TARU_INIT),
    KX_EVENT_COMMAND(EXIT_PUSH_CTRL),      KX_EVENT_COMMAND(T03_ZOU_POS),
    KX_EVENT_COMMAND(FIELD_TBOX_ITEM),     KX_EVENT_COMMAND(GET_FOOT_POLY),
    KX_EVENT_COMMAND(CONTROL_DYMMY_ANIME), KX_EVENT_COMMAND(GET_THROW_POINT),
    KX_EVENT_COMMAND(GET_BLKDOG_POS),
};

}  // namespace

CommandRows MapObjectCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode
