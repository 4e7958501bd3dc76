#include "field/map/kx_main_mapjump.hpp"

#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/resource_unloader.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/place_mons.hpp"
#include "chara/character2.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map.hpp"
#include "field/map/map_check.hpp"
#include "field/map/map_leaving.hpp"
#include "field/map/world/field_sub.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/object/gimmick/fire_torch.hpp"
#include "port/file_request.hpp"
#include "script/script_func.hpp"
#include "sound/front/kx_sound.hpp"

// The changes of map on foot.
namespace kx::kx_main_mapjump {
namespace {

constexpr int kMainSlot = 0, kSubSlot = 27;
constexpr int kShipPoints = 100;
constexpr float kFarthestShip = 2800.0f;
constexpr int kMonsterStackUnits[] = {1664, 2048};
constexpr int kMonsterTextures = 172, kMonsterSlot = 40;
/// The field camera looks at the player this high above his feet, as his control has it follow him.
constexpr float kLookLift = 30.0f;

/// Entering these maps moves the ship to their harbour.
struct DATA_GO_TO_TOWN {
    int map_no;
    Vec3 pos;
};
constexpr Vec3 kEastHarbour{31887.3f, 0.0f, -2894.0996f}, kWestHarbour{13585.1f, 0.0f, -2055.7998f};
constexpr DATA_GO_TO_TOWN data_go_to_town[] = {
    {26, kEastHarbour},  {34, kEastHarbour}, {42, kEastHarbour}, {43, kEastHarbour}, {210, kEastHarbour},
    {292, kEastHarbour}, {48, kWestHarbour}, {49, kWestHarbour}, {69, kWestHarbour}, {293, kWestHarbour},
};

int kxOldMapNo = 0;

bool IsStreamed(int mapNo) { return kx_fieldmap::LoadBGMapType(mapNo) != MAPBG::NONE; }

void SetUpSlots() {
    MapJumpMapInfo main;
    main.MapID = kMainSlot;
    main.texb = 1;
    main.eff_texb = 339;
    main.sky_texb = 373;
    kx_mapjump::SetMainMapInfo(main);

    MapJumpMapInfo& sub = kx_main::kx_subinfo();
    sub.MapID = kSubSlot;
    sub.texb = 64;
    sub.eff_texb = 340;
    sub.read_buf = main.read_buf;
    kx_mapjump::SetSubMapInfo(sub);
}

/// The villagers' talk lies on the main stack, below the map's own.
void OpenMapStack(kxCScene& scene, int mapNo, int oldMapNo) {
    const auto talk = kx_mapinfo::GetMapNPCTalkFile(mapNo);
    scene.ClearStack(scene.MainScnStackID);
    const auto stack = scene.GetStack(scene.MainScnStackID);
    if (stack && !IsStreamed(mapNo) && (talk || IsStreamed(oldMapNo))) {
        kx_mapjump::LoadBuildNPCMessage(scene, *stack, talk.value_or(""));
    }
    scene.MainMapStackID = scene.GetChildStack("scn_2");
}

Ref<CFuncPoint> NearestShipPoint(const CMap& map, Vec3 position) {
    Ref<CFuncPoint> nearest;
    float least = kFarthestShip * kFarthestShip;
    for (int number = 0; number < kShipPoints; ++number) {
        const auto point = map.FuncPointMngr.Search(fmt::format("ship_map{:02}", number));
        const float distance = point ? mg_calc::mgDistVectorXZ2(point->GetWorldPosition0(), position) : least;
        if (distance < least) nearest = point, least = distance;
    }
    return nearest;
}

engine::Routine MoorShip(Link<kxCScene> scene) {
    const auto map = scene->GetMap(kMainSlot);
    const auto player = scene->GetControlChara();
    const auto stack = scene->GetStack(scene->MainMapStackID);
    const auto point = map && player && stack ? NearestShipPoint(*map, player->GetPosition()) : nullptr;
    FileBytePtr model = scene->GetReadBufferEasy();
    if (!point || !file::LoadFileBG(kx_fieldmap::FIELD_SHIP_DATAPATH, model)) co_return;
    while (file::ReadBGSync()) co_yield engine::nextFrame;

    field_sub::BuildMapPlaceShip(model, *stack);
    if (const auto ship = field_sub::GetMapPlaceShip()) field_sub::attach_function_with_ship(*ship, *point);
    ship_func_name = point->name;
}

void PlaceMonsters(kxCScene& scene) {
    const auto mapStack = scene.GetStack(scene.MainMapStackID);
    if (!mapStack) return;
    struct MonsterStacks;
    auto& stacks = engine::Immortal<std::array<mgCStack, 2>, MonsterStacks>();
    for (int i = 0; i < engine::Count(stacks); ++i) {
        stacks[i].stSetBuffer(mapStack->stAlloc64(kMonsterStackUnits[i]), kMonsterStackUnits[i]);
    }
    place_mons::LoadPlaceMonsterInfo(stacks[0], stacks[1], kMonsterTextures, kMonsterSlot);
    place_mons::SeqPlaceMonsterOrder(0);
}

/// The clock, the lighting, the projection and the wind of the map that was entered.
void TakeSurroundings(kxCScene& scene, int mapNo) {
    ChangeTimeStep(scene, mapNo);
    scene.UpDateMapInfo(scene.GetTime());
    kx_main::ChangeProjection(scene);
    kx_main::ChangeWindParam(scene);
}

void ResetTorch(kxCScene& scene) {
    kx_ctrl::InitTorchCtrl(scene);
    kx_ctrl::InitDrawTorchFire();
    if (!kx_ctrl::HaveTorch()) return;
    kx_ctrl::AssignDrawTorchFire(
        scene,
        {.num = 1, .level = 1, .scene_id = {scene.GetControlCharaID()}, .stack = scene.GetStack(scene.MainMapStackID)});
}

void ResetCameras(kxCScene& scene) {
    if (const auto camera = scene.GetCamera(CameraID::MAIN)) camera->SetPadCtrlParam(nullptr);
    if (const auto camera = scene.GetCamera(CameraID::EVENT)) {
        camera->SetPadCtrlParam(nullptr);
        camera->SetSpeed(4.0f, 1.0f);
    }
}

/// Which side of the arriving player the field camera is put on.
enum class CameraSide { Behind, Before };

/// The field camera still stands where it stood on the map before, whose places mean nothing here, and the start can
/// lie far from where the player left: it is put beside him at his arrival, looking at him, as far off and as high as
/// its parameters let it follow him. Behind him, it looks the way he faces. Before him, as where he comes in through a
/// door, it looks back at him and at the door he came in by, so that he sees the way out. A ceiling of the map before,
/// which lowered the height it keeps to, means nothing here either: it takes its own height again.
void PutCamera(kxCScene& scene, CameraSide side) {
    const auto camera = scene.GetCamera(CameraID::MAIN);
    const auto player = scene.GetControlChara();
    if (!camera || !player) return;
    CameraParam& param = camera->GetParam();
    param.height_offset = std::min(std::max(camera->GetDefParam().height_offset, param.min_height), param.max_height);
    camera->ResetControlHeight();
    const float yaw = player->GetRotation().y;
    const Vec3 ref = player->GetPosition() + Vec3(0.0f, kLookLift, 0.0f);
    const float height = param.CalcDistHeight(param.max_dist) + param.height_offset;
    const float reach = side == CameraSide::Behind ? -param.max_dist : param.max_dist;
    const Vec3 pos = ref + Vec3(std::sin(yaw) * reach, height, std::cos(yaw) * reach);
    camera->SetFollow(player->GetPosition(), kLookLift);
    camera->SetRef(ref);
    camera->SetPos(pos);
    camera->SetOldRef(ref);
    camera->CancelRotBack();
    // Drawn from the new place at once, also while an event holds the camera and nothing steps it.
    camera->CreatePose();
}

}  // namespace

int GetOldMapNo() { return kxOldMapNo; }

engine::Routine KxMapJump(Link<kxCScene> scene, std::string mapName, bool loadFlag, bool clearResume) {
    MapCheck check;
    co_yield check.Run(mapName, false);
    if (!check.passed()) co_return;

    CKxSaveData& save = kx_main::SaveData();
    if (clearResume) save.SuspendData.InitResumeData();
    App::assetManager().SetLoadThreadPrio(ThreadPriority::High);
    kx_main::DarkWolfenFlag = false;
    const int mapNo = kx_mapinfo::SearchMapNo(mapName);
    const int oldMapNo = kxOldMapNo = kx_mapjump::GetNowMapNo();
    const Vec3 oldPosition = scene->GetControlChara() ? scene->GetControlChara()->GetPosition() : Vec3();

    map_leaving::DropInhabitants(*scene, mapNo);
    SetUpSlots();
    const auto info = kx_mapjump::GetLoadMapInfo(mapNo);
    info->file_info.load_pak = true;
    save.SetRecallFlag(kx_mapinfo::GetRecallMapBitFlagNo(mapNo), true);
    kx_battle::EncountMonsters().initEncountStep();
    map_leaving::DropMaps(*scene);
    OpenMapStack(*scene, mapNo, oldMapNo);
    if (kx_mapinfo::GetMapName(oldMapNo).value_or("").substr(0, 3) != mapName.substr(0, 3)) scene->InitBtlIn();
    co_yield scene->LoadKXNPC(mapNo);

    file::ClearReadBG();
    scene->DefaultShadowY();
    ScriptFunc::LoadScriptText();
    kx_mapinfo::SetChangeTimeBand(mapNo);
    co_yield kx_mapjump::MapJump(scene, info, mapName, loadFlag);

    file::ClearReadBG();
    if (const auto player = scene->GetControlChara(); player && mapNo == kx_mapinfo::BIRD_MAP_NO)
        player->SetPosition(oldPosition);
    for (const auto& [town, harbour] : data_go_to_town) {
        if (town == mapNo) kx_main::SaveData().UserData.set_ShipPosition(harbour);
    }
    ship_func_name.reset();
    if (!kx_mapinfo::CheckFieldMapName(mapName) && mapNo != kx_mapinfo::SEA_MAP_NO &&
        field_sub::CheckFieldFlag(field_sub::FIELD_SHIP_EXIST)) {
        co_yield MoorShip(scene);
    }
    if (kx_mapinfo::IsBirdArea(mapNo)) PlaceMonsters(*scene);

    TakeSurroundings(*scene, mapNo);
    ResetTorch(*scene);
    kx_mainchara::MainChrFennikCtrl(*scene);
    ResetCameras(*scene);
    PutCamera(*scene, CameraSide::Behind);
    file::ClearReadBG();
    ResourceUnloader::CallDirect();
    App::assetManager().SetLoadThreadPrio(ThreadPriority::BelowNormal);
}

engine::Routine GotoInteriorKX(Link<kxCScene> scene, std::string mapName) {
    MapCheck check;
    co_yield check.Run(mapName, true);
    if (!check.passed()) co_return;

    kx_main::DarkWolfenFlag = false;
    const int oldMapNo = scene->GetNowMapNo();
    const int mapNo = kx_mapinfo::SearchMapNo(mapName);
    map_leaving::StopSounds(*scene);
    kx_ctrl::InitKaonkeFlag();
    scene->SetPartyNPCStepFlag(true);
    co_yield kx_mapjump::InInterior() ? kx_mapjump::InteriorMapJump(scene, mapNo)
                                      : kx_mapjump::GotoInterior(scene, mapName, true);

    file::ClearReadBG();
    kx_sound::KxSoundLoad(*scene, mapNo, oldMapNo);
    TakeSurroundings(*scene, mapNo);
    kx_ctrl::InitDrawTorchFire();
    PutCamera(*scene, CameraSide::Before);
}

bool JumpRefused() { return MapCheck::LatestFailed(); }

void ChangeTimeStep(kxCScene& scene, int mapNo) {
    const bool eternalNoon =
        kx_fieldmap::IsFieldLoadBG() && kx_fieldmap::GetFieldActiveWorldID() == FIELD_AREA::ZOZERIIA_URA;
    scene.TimeStepEnable(kx_mapinfo::GetMapTimeStep(mapNo) && !eternalNoon);
    if (eternalNoon) scene.SetTime(12.0f);
}

}  // namespace kx::kx_main_mapjump
