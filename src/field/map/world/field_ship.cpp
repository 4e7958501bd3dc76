/*
 * Moors the party's ship at the shore of the field, tells whether the player can board it, and
 * keeps a list of the points where the ship and the bird land. IsCheckShipLoad picks a mooring,
 * LoadFieldShip reads the model, and BuildFieldShip builds it and lays it off that mooring, with
 * buildShipStep carrying the state between them. The character, the frame at the ship's end of the
 * gangplank and the list of points share one Ship. Boarding tests measure from that frame, so they
 * need the ship to have been laid first.
 */
#include "field/map/world/field_ship.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/map/kx_main_mapjump.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map.hpp"
#include "field/map/world/field_info.hpp"
#include "field/map/world/field_light.hpp"
#include "field/map/world/field_state.hpp"
#include "field/map/world/mapbg_ext.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/mg_calc.hpp"
#include "port/pack_file.hpp"

namespace kx {
namespace {

using namespace kx_fieldmap;
using mg_calc::mgAngleLimit, mg_calc::mgDistVectorXZ, mg_calc::mgDistVectorXZ2;

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr int kShipProgress = 6, kShipChapter = 6;
constexpr float kMooringRange = 2400.0f;
constexpr float kPlankLength = 1000.0f, kPlankTilt = 0.041364476f, kHalfBeam = 280.0f;
// The player boards from a point this far along the plank, if near enough to it and the ship lies at its end.
constexpr float kPlankInset = 40.0f, kBoardingShare = 0.7f;
// The ranges nest: BoardingDistance answers below 160, which beats the starting 200 of the search,
// and CheckShipEvent_2 then asks for less than 100. A landing 130 away is therefore found, yet not
// boardable.
constexpr float kSearchRange = 200.0f, kNoticeRange = 160.0f, kBoardingRange = 100.0f, kShipTolerance = 800.0f;
constexpr Vec3 kSeaMapOffset{-2000.0f, 0.0f, -2000.0f};
constexpr float kBirdRangePerScale = 2000.0f;
constexpr std::string_view kLostBirdPoint = "bird_map_s43";
constexpr int kLostBirdProgress = 16;

struct Ship {
    Ref<CCharacter> map_ship_chara;
    // Made and dropped with the character. It stays at its reset place until
    // attach_function_with_ship puts it at the position of the plank.
    Ref<CColFrame> dmy_map_ship_frame;
    std::vector<Ref<CFuncPoint>> pShipFuncList;
};
Ship& ship() { return engine::Immortal<Ship>(); }

Vec3 PositionUnder(const CFuncPoint& point, const CObjectFrameBase* parent) {
    return parent ? parent->GetWorldPosition(point.GetPosition()) : point.GetWorldPosition0();
}

Ref<CFuncPoint> NearestMooring(const CMap& map, Vec3 position) {
    Ref<CFuncPoint> nearest;
    float best = kMooringRange * kMooringRange;
    for (const Ref<CMapParts>& parts : map.GetPlacePartsTable()) {
        for (const Ref<CFuncPoint>& point : parts->FuncPointMngr.Points(FP_TYPE::POS)) {
            const auto holds = [&](std::string_view text) { return point->name.find(text) != std::string::npos; };
            if (!holds(FIELD_PLACE_FCNAME) && !holds(FIELD_PLACE_MAP_FCNAME)) continue;
            const float distance = mgDistVectorXZ2(PositionUnder(*point, &map), position);
            if (distance < best) best = distance, nearest = point;
        }
    }
    return nearest;
}

// None when the ship does not lie there, or the player is too far from it.
std::optional<float> BoardingDistance(const CFuncPoint& point, const CObjectFrameBase* parent, Vec3 player) {
    if (!point.name.starts_with(FIELD_PLACE_FCNAME) && !point.name.starts_with(FIELD_PLACE_MAP_FCNAME)) return {};
    const Vec3 boarding = field_sub::GetShipRunEvent(&point, parent);
    // The ship should lie a plank's length beyond the boarding point, in the direction of the
    // landing's rotation. A hull 800 or more from there counts as lying elsewhere.
    const Vec3 berth = boarding + kx_ctrl::GetRotVector(point.GetRotation().y, kPlankLength);
    const Vec3 hull = ship().map_ship_chara ? ship().map_ship_chara->GetPosition() : Vec3();
    const float distance = mgDistVectorXZ(boarding, player);
    if (distance >= kNoticeRange || mgDistVectorXZ(hull, berth) >= kShipTolerance) return {};
    return distance;
}

bool Suits(const CFuncPoint& point, float sqrDistance, field_sub::SEA_FC type) {
    if (point.name.empty()) return false;
    if (type == field_sub::SEA_FC_SHIP) return point.name.starts_with(FIELD_PLACE_FCNAME);
    if (type != field_sub::SEA_FC_BIRD) return true;
    if (point.name == kLostBirdPoint && kx_main::SaveData().Scenario.GetProgress() > kLostBirdProgress) return false;
    // A bird point has its own radius besides the caller's: with a scale of 0.5 it takes a bird up
    // to 1000 away, that distance included.
    const float range = kBirdRangePerScale * point.GetScale().x;
    return point.name.starts_with("bird_") && sqrDistance <= range * range;
}

void AddPointsOfParts(const CMap& map, Vec3 offset) {
    for (const Ref<CMapParts>& parts : map.GetPlacePartsTable()) {
        field_sub::build_world_shipfunc(parts->FuncPointMngr, offset);
    }
}

Ref<CFuncPoint> PointNamed(const std::vector<Ref<CFuncPoint>>& points, std::string_view name) {
    const auto found = std::ranges::find(points, name, &CFuncPoint::name);
    return found != points.end() ? *found : nullptr;
}

}  // namespace

void FLD_MAP_INFO::InitFieldShip() {
    ship_loadadr = {};
    ClearFieldShipModel();
}

void FLD_MAP_INFO::ClearFieldShipModel() {
    field_sub::ClearMapPlaceShip();
    buildShipStep = BuildShipStep::Invalid;
    ship_relate_func = nullptr;
}

// Besides answering, this prepares the load: it settles the saved position and notes the mooring
// for BuildFieldShip. It says no once a ship is loading or built, before the story gives one, and
// while no light map or no mooring within 2400 is at hand; in that last case StartOtherLoads can
// ask again on a later frame.
bool FLD_MAP_INFO::IsCheckShipLoad() {
    if (IsMapBGMode() != MAPBG::FIELD || buildShipStep != BuildShipStep::Invalid) return false;
    if (!field_sub::CheckFieldFlag(field_sub::FIELD_SHIP_EXIST)) return false;
    CUserData& party = kx_main::SaveData().UserData;
    // A saved block is used once: its centre becomes the ship's position and the block is erased,
    // so that later calls go by the position.
    if (Vec3 centre; GetFieldMapBlockPosition(party.ShipBlock().value_or(""), centre, MAPBG::FIELD)) {
        party.set_ShipPosition(centre);
        party.set_ShipBlock(std::nullopt);
    }
    ship_map_func_name.clear();
    const Ref<CMap> map = field_sub::MainLightMap();
    const Ref<CFuncPoint> mooring = map ? NearestMooring(*map, party.ShipPosition()) : nullptr;
    if (!mooring) return false;
    kx_main_mapjump::ship_func_name = ship_map_func_name = mooring->name;
    ship_relate_func = mooring;
    return true;
}

// In the background the routine does not yield: one Step starts the read and finishes the routine,
// and the caller polls file::ReadBGSync before BuildFieldShip. Otherwise it yields until the read
// is over.
engine::Routine FLD_MAP_INFO::LoadFieldShip(bool loadbg) {
    if (loadbg) RestartReader();
    ship_loadadr = BytePtr::New(file::GetFileSize(FIELD_SHIP_DATAPATH));
    const bool loaded = mapbg_ext::LoadFileField(FIELD_SHIP_DATAPATH, ship_loadadr, loadbg);
    while (!loadbg && file::ReadBGSync()) co_yield engine::nextFrame;
    if (loaded) buildShipStep = BuildShipStep::Loading;
}

void FLD_MAP_INFO::BuildFieldShip() {
    if (!IsLoadingShip()) return;
    pStkTable[FLD_STK_SHIP].Clear();
    field_sub::BuildMapPlaceShip(ship_loadadr, pStkTable[FLD_STK_SHIP]);
    if (ship_relate_func) {
        // attach_function_with_ship reads the landing's world position, so the landing hangs under
        // the light map for that call and is released after it.
        ship_relate_func->SetReference(Link<CObjectFrameBase>(field_sub::MainLightMap()));
        field_sub::attach_function_with_ship(*ship().map_ship_chara, *ship_relate_func);
        ship_relate_func->DeleteReference();
    }
    buildShipStep = BuildShipStep::Valid;
}

namespace field_sub {

// Progress 6 with chapter 5 gives false, 6 with chapter 6 gives true, and from progress 7 the
// chapter no longer matters. Other ids give false.
bool CheckFieldFlag(int id) {
    const CScenario& story = kx_main::SaveData().Scenario;
    const int progress = story.GetProgress();
    return id == FIELD_SHIP_EXIST &&
           (progress > kShipProgress || (progress == kShipProgress && story.GetChapter(progress) >= kShipChapter));
}

void InitMapPlaceShip() {
    if (ship().map_ship_chara) ship().map_ship_chara->DeleteChara();
    ship().map_ship_chara = nullptr;
    ship().dmy_map_ship_frame = nullptr;
}

void BuildMapPlaceShip(const FileBytePtr& pack, mgCStack& stack) {
    InitMapPlaceShip();
    LoadChrInfo info{.pack = pack,
                     .info = std::string(mloop::chara_build_cfgname),
                     .model_stack = &stack,
                     .motion_stack = &stack,
                     .ol_flag = true};
    const auto chara = MakeRef<CCharacter>();
    chara->InitChara(1);
    chara->LoadChrFile(info);
    chara->SetScnType(SCN_TYPE::MAP_PLACE_SHIP);
    ship().map_ship_chara = chara;
    ship().dmy_map_ship_frame = MakeRef<CColFrame>();
    ship().dmy_map_ship_frame->ResetFrame();
}

void DrawMapPlaceShip() {
    const Ref<CCharacter> chara = GetMapPlaceShip();
    if (!chara) return;
    chara->StepMotion(1.0f);
    chara->DrawStep(1.0f);
    chara->DrawDirect();
}

Ref<CCharacter> GetMapPlaceShip() { return ship().map_ship_chara; }

// Treats the plank as the long side of a right triangle between ship and shore. With the shore 100
// above the plank, the reach is the root of 1000000 - 10000, about 995, so the ship is put 1275
// from the shore point, and the plank is turned by 0.1002 - 0.0414, about 0.059 radians.
void attach_function_with_ship(CCharacter& chara, const CFuncPoint& landing) {
    const Ref<mgCFrame> plank = chara.GetFrame("hone");
    if (!plank) return engine::ReportError(FIELD_SHIP_DATAPATH, "the ship has no gangplank, \"hone\"");
    const Vec3 shore = landing.GetWorldPosition0();
    const float yaw = mgAngleLimit(landing.GetRotation().y);
    const float rise = shore.y - plank->GetWorldPosition0().y;
    // A shore more than 1000 above or below would put a negative number under the root; the clamp
    // makes the reach 0, and the plank points straight up or down, less the tilt.
    const float reach = std::sqrt(std::max(kPlankLength * kPlankLength - rise * rise, 0.0f));
    plank->SetRotation(0.0f, 0.0f, std::atan2(rise, reach) - kPlankTilt);
    // Height 0 whatever the shore's height: the plank alone makes up the difference.
    chara.SetPosition(Vec3(shore.x, 0.0f, shore.z) + kx_ctrl::GetRotVector(yaw, reach + kHalfBeam));
    // A quarter turn from the plank's direction, so the ship lies broadside to the landing.
    chara.SetRotation(0.0f, mgAngleLimit(yaw + kHalfTurn / 2.0f), 0.0f);
    // The engine's model follows the ship only when it is drawn: move it now, or the gangway's end is read where the
    // ship was built.
    chara.DrawStep(0.0f);
    if (const Ref<CColFrame> end = ship().dmy_map_ship_frame) {
        end->SetPosition(plank->GetWorldPosition0());
        end->SetRotation(chara.GetRotation());
    }
}

Vec3 GetTarapPos() { return ship().dmy_map_ship_frame ? ship().dmy_map_ship_frame->GetPosition() : Vec3(); }

bool CheckShipEvent_2(kxCScene& scene, Ref<CFuncPoint>& fc, std::optional<std::string>& map_name) {
    map_name.reset();
    const int mapNo = kx_mapjump::GetNowMapNo();
    const Ref<CMap> map = kx_mapinfo::IsCheckWorldField(mapNo) ? scene.GetLightingMap() : scene.GetMainMap();
    if (!GetMapPlaceShip() || !map) return false;
    const Vec3 player = mapbg_ext::get_easy_ctrlchara_position(scene);
    float best = kSearchRange;
    check_shipfunction(fc, best, player, map->FuncPointMngr, nullptr, 0);
    for (const Ref<CMapParts>& parts : map->GetPlacePartsTable()) {
        check_shipfunction(fc, best, player, parts->FuncPointMngr, map.get(), 0);
    }
    // fc may already hold a landing here although the answer is no; go by the result.
    if (best >= kBoardingRange) return false;
    if (!IsFieldLoadBG()) map_name = kx_mapinfo::GetMapName(mapNo);
    return true;
}

void check_shipfunction(Ref<CFuncPoint>& found, float& chk_dist, Vec3 chara_pos, const CFuncPointMngr& points,
                        const CObjectFrameBase* parent, int type) {
    // found and chk_dist change together, and just for a strictly nearer point, so on a tie the
    // earlier one stays and several managers can be searched in turn. A type other than 0 or 1
    // matches nothing.
    for (const Ref<CFuncPoint>& point : points.Points(FP_TYPE::POS)) {
        std::optional<float> distance;
        if (type == 0) distance = BoardingDistance(*point, parent, chara_pos);
        if (type == 1 && point->name.starts_with(FIELD_PLACE_BIRD_FCNAME)) {
            distance = mgDistVectorXZ(PositionUnder(*point, parent), chara_pos);
        }
        if (distance && *distance < chk_dist) found = point, chk_dist = *distance;
    }
}

Vec3 GetShipRunEvent(const CFuncPoint* fc, const CObjectFrameBase* parent) {
    if (!fc) return {};
    const Ref<CColFrame> end = ship().dmy_map_ship_frame;
    const Vec3 deck =
        end ? end->GetPosition() + kx_ctrl::GetRotVector(end->GetRotation().y + kHalfTurn, kPlankInset) : Vec3();
    // With the deck at x 1000 and the landing at x 0 this gives 1000 - 1000 * 0.7 = 300, so the
    // party walks to a spot 300 from the shore point.
    return deck + (PositionUnder(*fc, parent) - deck) * kBoardingShare;
}

void init_world_shipfunc_data() { ship().pShipFuncList.clear(); }

void build_world_shipfunc(const CFuncPointMngr& points, Vec3 offset) {
    for (const Ref<CFuncPoint>& point : points.Points(FP_TYPE::POS)) {
        // The first point with a name wins. The check also keeps a listed point from being
        // converted twice, which would move it away from its coast.
        if (search_ship_function(point->name) || point->name.starts_with("ani_")) continue;
        point->DeleteReference();
        Vec3 position = point->GetPosition() + offset;
        convert_pos_field2world(position, position);
        point->SetPosition(position);
        ship().pShipFuncList.push_back(point);
    }
}

void load_world_shipfunc_data(const CMap* seaMap, MAPBG bg_mode) {
    if (bg_mode == MAPBG::FIELD) return;
    init_world_shipfunc_data();
    const FIELD_AREA ownArea = bg_mode == MAPBG::BIRD ? FIELD_AREA::BIRD : FIELD_AREA::SHIP;
    if (seaMap && bg_mode != MAPBG::NONE && field_info::GetWorldAreaDataInfo(ownArea)) {
        build_world_shipfunc(seaMap->FuncPointMngr, kSeaMapOffset);
        AddPointsOfParts(*seaMap, kSeaMapOffset);
    }
    const FileBytePtr pack = file::LoadFile2(FIELD_LGTPACK_PATH);
    for (const WORLD_AREA_INFO& area : field_info::GetWorldAreaDataInfoNum()) {
        const FileBytePtr text = file::GetPackFile(pack, area.stay_light_file);
        if (!text) continue;
        // The map is destroyed at the end of each turn; the list's references keep its points
        // alive, and build_world_shipfunc has detached them from it by then.
        CMap map;
        map.LoadMapFile(text, text.filesize, false);
        map.PlacePartsEnd();
        AddPointsOfParts(map, BlockCentre(area.center_area, MAPBG::FIELD));
    }
}

Ref<CFuncPoint> search_ship_function(std::string_view name) { return PointNamed(ship().pShipFuncList, name); }

bool search_ship_function(std::string_view name, Vec3& pos) {
    const Ref<CFuncPoint> point = search_ship_function(name);
    pos = point ? point->GetPosition() : Vec3();
    return point != nullptr;
}

bool search_ship_function(Vec3 pos, Ref<CFuncPoint>& found, float distance, SEA_FC search_type) {
    found = nullptr;
    float best = distance * distance;
    for (const Ref<CFuncPoint>& point : ship().pShipFuncList) {
        const float sqrDistance = mgDistVectorXZ2(point->GetPosition(), pos);
        // A nearer point that does not suit leaves best alone, so it cannot hide a farther one
        // that does.
        if (sqrDistance < best && Suits(*point, sqrDistance, search_type)) best = sqrDistance, found = point;
    }
    return found != nullptr;
}

void CheckRecallPoint() {
    load_world_shipfunc_data(nullptr, MAPBG::NONE);
    kx_main_mapjump::ship_func_name.reset();
    CUserData& party = kx_main::SaveData().UserData;
    if (!party.ShipBlock()) return;
    const Ref<CFuncPoint> landing = search_ship_function(std::string(FIELD_PLACE_FCNAME) + *party.ShipBlock());
    // The saved block stays, so IsCheckShipLoad later falls back on the centre of that block.
    if (!landing) return;
    Vec3 position = landing->GetPosition();  // the conversion moves x and z only
    convert_pos_world2field(position, position);
    party.set_ShipPosition(position);
    party.set_ShipBlock(std::nullopt);
    kx_main_mapjump::ship_func_name = landing->name;
}

Ref<CFuncPoint> search_function_samename(const CFuncPointMngr& points, FP_TYPE type, std::string_view name) {
    return PointNamed(points.Points(type), name);
}

}  // namespace field_sub
}  // namespace kx
