/*
 * Decides which kind of map belongs to the current place, opens the map screen on it and supplies
 * the positions that the maps draw. One shared state record carries everything: the decision fills
 * in the mode, the active map, the extra marks and the world points, and the getters read them
 * back. Opening the screen reuses an earlier decision unless it is lacking, was made for another
 * map or the caller asks for something special. Field positions reach the maps through two
 * conversions, one for the whole map and one for the big map. The map event is a small state
 * machine of its own, stepped by repeated calls until it returns 1.
 */
#include "mapscreen/guide/guidmap.hpp"

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field_area.hpp"
#include "app/input/kx_cmdarg.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "engine/core/numbers.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/chara/worldview_2.hpp"
#include "field/map/kx_main_mapjump.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/world/field_ship.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/object/collision/attributes.hpp"
#include "field/object/collision/move.hpp"
#include "mapscreen/gui_map.hpp"
#include "mapscreen/guide/guidmap_state.hpp"
#include "menu/field/field_tool.hpp"
#include "menu/legacy/kx_command_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_mes.hpp"
#include "port/debug.hpp"
#include "port/mg_calc.hpp"
#include "save/kx_save_data.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"
#include "text/legacy/kx_mes_window.hpp"
#include "text/message_resources.hpp"

namespace kx::guidmap {
namespace {

constexpr int kLightRouteBit = 43;
constexpr int kDarkBodyBit = 35;
constexpr int kWorldFieldMap = 27;
constexpr int kMapOpenSe = 31, kMapOpenSeNoPlayer = 0;
/// Where an interior without a world record is shown.
constexpr Vec3 kInteriorDefault{32109.0f, 600.0f, -25634.0f};
/// The places of the map "s50i02", chosen by save short flag 88.
constexpr int kS50i02Flag = 88;
constexpr std::array<std::array<float, 2>, 4> kS50i02Places{
    {{-36742.0f, 18800.0f}, {-33200.0f, 23200.0f}, {-28800.0f, 21200.0f}, {-34798.0f, 26610.0f}}};

// The table is static because the state keeps a pointer to the entry in use. The entry without a
// name ends the search.
const std::array<MAPHOSEI_INFO, 2>& hosei_table() {
    static const std::array<MAPHOSEI_INFO, 2> table{{{"c03i17", 0.6422812f}, {std::nullopt, 0.0f}}};
    return table;
}

// The map event: its message, the frames its sound is given before the message may end, and the page sounds.
constexpr int kMapEventMessage = 9040, kMapEventSoundFrames = 120, kMapEventKeySounds = 2;
/// The special sound port, which the map event's sound pack is loaded into.
constexpr SND_PORT SND_PORT_SP = SND_PORT::SP;

constexpr std::array<MOVE_ICON_DATA, 5> kShipPlaces{
    {{-10912.3f, 7719.2f}, {12365.8f, -4523.9f}, {36096.0f, -16945.0f}, {13869.1f, -25014.2f}, {32087.3f, -2894.1f}}};
// In both tables the two numbers are rows of kShipPlaces, first for the whole map and then for the
// big map. The last row, with a null name or -1, ends the search and must stay last.
constexpr std::array<MOVE_ICON_NAME, 2> kShipPlaceByLanding{{{"ship_landc04", 1, 1}, {nullptr, 0, 0}}};
constexpr std::array<MOVE_ICON_IDNO, 11> kShipPlaceByMap{{{258, 2, 2},
                                                          {259, 2, 2},
                                                          {262, 3, 3},
                                                          {285, 3, 3},
                                                          {26, 4, 4},
                                                          {34, 4, 4},
                                                          {42, 4, 4},
                                                          {43, 4, 4},
                                                          {210, 4, 4},
                                                          {292, 4, 4},
                                                          {-1, 0, 0}}};

bool ListHas(const std::optional<_NAVI_OPENNMAP_HEAD>& list, int map_no) {
    return list && std::ranges::find(list->data, map_no) != list->data.end();
}

bool Flying() { return worldview_2::IsBird_2(); }

bool SeaOrAir(int map_no) {
    return Flying() || ship_ctrl2::IsShipCtrl_2() || kx_mapinfo::IsCheckFieldShip(map_no) ||
           kx_mapinfo::IsCheckFieldTaka(map_no);
}

// An index outside the table leaves x and z as they were.
void SetShipPlace(float& x, float& z, int index) {
    if (index < 0 || index >= static_cast<int>(kShipPlaces.size())) return;
    x = kShipPlaces[index].x;
    z = kShipPlaces[index].z;
}

/// The current map's correction, from the table up to its first entry without a name.
void FindActiveHosei() {
    State& s = state();
    // Cleared before the search, so that a map without an entry ends with no correction and not
    // with that of the previous map.
    s.pActiveHosei = nullptr;
    s.ActiveHoseiMat = Mat4(1.0f);
    const int now = kx_mapjump::GetNowMapNo();
    for (const MAPHOSEI_INFO& entry : hosei_table()) {
        if (!entry.map_name) break;
        if (kx_mapinfo::SearchMapNo(*entry.map_name) != now) continue;
        s.pActiveHosei = &entry;
        s.ActiveHoseiMat = glm::rotate(Mat4(1.0f), mg_calc::mgAngleLimit(entry.hosei_r), Vec3(0.0f, 1.0f, 0.0f));
        return;
    }
}

}  // namespace

bool& isMiniMapOpen() { return state().isMiniMapOpen; }

void StartGameRun() { state().isMiniMapOpen = true; }

// Returns the state to "nothing decided": no scene, no mode and a decided map of -1. The info
// record is dropped and made anew, so GetGuidMapInfo gives a fresh one afterwards. The town,
// dungeon and save flag lists are not touched here.
void Init() {
    State& s = state();
    s.pGuidMapInfo.reset();
    s.pTownMark.clear();
    s.TownMarkNum = 0;
    s.KXMapScene = nullptr;
    s.chng_camera = 0;
    s.dngmap_base_info_num = 0;
    s.dng_mapjump_info_num = 0;
    s.active_navi_dnginfobase = -1;
    s.guidmap_now_foot_id = 0;
    s.dng_title_info = {};
    s.pActiveHosei = nullptr;
    s.ActiveHoseiMat = Mat4(1.0f);
    s.KXActiveMap = 1;
    s.KXMapMode = KXMAP_NONE;
    s.decided_map_no = -1;
    s.pGuidMapInfo.emplace();
    s.TownMapInfo = {};
    s.mInfoReadFinishedMapNo = -1;
    s.meInitState = eInitState::Init;
}

void InitGuidMapEach(kxCScene& scene, int boot_mode, GUID_SUBI sub_info) {
    State& s = state();
    if (s.meInitState == eInitState::None) Init();
    s.KXMapScene = &scene;
    // The marks are rebuilt from nothing at each decision, from the request and the save.
    s.KXMapSubInfo = 0;
    CKxSaveData& save = kx_main::SaveData();
    if (sub_info == GUID_SUBI_HIKARI_KOURO || save.GetBitFlag(kLightRouteBit)) {
        s.KXMapSubInfo |= HIKARIKOURO;
        // The request is also written to the save, so later decisions show the light route without
        // being asked. A request for the dark body sets no bit and holds for this decision alone.
        save.SetBitFlag(kLightRouteBit, true);
    }
    if (sub_info == GUID_SUBI_ANKOKU_TAIJYU || save.GetBitFlag(kDarkBodyBit)) s.KXMapSubInfo |= ANKOKUTAIJYU;
    FindActiveHosei();

    // The main map decides: an interior shows the map of its town.
    const int main = kx_mapjump::GetMainMapNo();
    // 1 is a town, 2 a dungeon and 0 neither. A listed map keeps its own kind even where the field
    // check would pass too; a map that is neither listed nor field ends as KXMAP_NOMAP.
    const int kind = IsEnableOpenNaviMap(main);
    if (kind == 2) {
        s.KXMapMode = CheckOpenNaviMap(main) ? KXMAP_DUNGEON : KXMAP_DUNGEON_NOMAP;
    } else if (kind != 1 && CheckOpenFieldMap(main)) {
        s.KXMapMode = SeaOrAir(main) ? KXMAP_FIELD_TAKA : KXMAP_FIELD;
        s.KXActiveMap = 1;
    } else {
        s.KXMapMode = kind == 1 ? KXMAP_TOWN : KXMAP_NOMAP;
    }
    // Boot mode 0 asks for the field map wherever the player stands, so it overrides the mode
    // found above, even in a town or a dungeon.
    if (boot_mode == 0) {
        s.KXMapMode = Flying() || ship_ctrl2::IsShipCtrl_2() ? KXMAP_FIELD_TAKA : KXMAP_FIELD;
        s.KXActiveMap = sub_info == GUID_SUBI_HIKARI_KOURO || sub_info == GUID_SUBI_ANKOKU_TAIJYU ? 0 : 1;
    }
    // This comes after the boot mode because flight and the world map event have the last word on
    // the active map.
    if (Flying() || kx_menu::GetCmdArgInfo().callmode == KX_CMD_WORLD_MAP_EVENT) s.KXActiveMap = 0;
    if (s.KXMapMode == KXMAP_FIELD || s.KXMapMode == KXMAP_FIELD_TAKA) SetSaveWorldPoint();
    // The map recorded is the current one, not the main map used above, because InitGuidMap
    // compares it with the current map. Moving between two interiors of one town therefore leads
    // to a new decision.
    s.decided_map_no = kx_mapjump::GetNowMapNo();
    s.meInitState = eInitState::InitGuidMapEach;
}

// Opens the map screen. A sub info other than none, or a boot mode other than -1, forces a new
// decision; otherwise the one made earlier for this map is kept.
void InitGuidMap(kxCScene& scene, mgCMemory*, int, int boot_mode, GUID_SUBI sub_info) {
    State& s = state();
    UIDebug::Log("InitGuidMap() boot_mode=", boot_mode, ", sub_info=", static_cast<int>(sub_info));
    // A closed mini map stops deciding on map changes, so a decision made for another map is made again here.
    if (sub_info != GUID_SUBI_NONE || boot_mode != -1 || s.meInitState < eInitState::InitGuidMapEach ||
        s.decided_map_no != kx_mapjump::GetNowMapNo()) {
        InitGuidMapEach(scene, boot_mode, sub_info);
    }
    // A reused decision may hold an older scene, so the pointer is set here in either case. The
    // map motion and the map event work on it.
    s.KXMapScene = &scene;
    if (check_nomap(s.KXMapMode) != 1)
        kx_sound::SystemSePlay(scene.GetControlChara() ? kMapOpenSe : kMapOpenSeNoPlayer);
    s.meInitState = eInitState::InitGuidMap;
    GUIMap::FadeFuncion open, close;
    // Opened from an item, the screen switches the field tool's UI off on the way in and on again
    // on the way out. Each callback fetches the tool when it runs, so a tool that has gone by then
    // is passed over.
    if (GUIMap::gMapEntrance == GUIMapEntrance::Item) {
        open = [] {
            if (FieldTool* tool = FieldTool::Get()) tool->DisableFieldToolUI();
        };
        close = [] {
            if (FieldTool* tool = FieldTool::Get()) tool->EnableFieldToolUI();
        };
    }
    GUIMap::Create(GUIMap::gMapMode, GUIMap::gMapEntrance, std::move(open), std::move(close));
}

// A screen made in this frame holds the field from its start in the next; until then the map counts as open.
bool GuidMapKey(int) { return !TouchGameUtility::mapWindowOpened && !GUIMap::IsStarting(); }

void GuidMapDraw() {
    if (state().KXMapMode == KXMAP_NOMAP) draw_nomap();
}

void draw_nomap() {
    if (const engine::Ref<CKXCommandManager>& command = kx_menu::state().KxCommand) command->AnalyzeMes[0].DrawMes();
}

void guid_reset_cam() { state().chng_camera = 0; }

void ExitGuidMap() {
    mloop::SetFontNaviMapMode(false);
    mloop::InitFontTexSet(1);
}

bool _guidmap_fieldKey() { return false; }
bool _guidmap_townKey() { return false; }
bool _guidmap_dngKey() { return false; }
bool _guidmap_nomapKey() { return false; }

// Returns 1 when no event runs or the event has just ended, and 0 while it goes on. Step 1 starts
// the message and the sound, step 2 waits for both.
int _guidMap_event_key() {
    GUIDMAP_INFO* const info = GetGuidMapInfo();
    if (!info) return 1;
    kxCScene& scene = state().KXMapScene ? *state().KXMapScene : mloop::GetMainScene();
    switch (info->EventProg) {
        case 0: return 1;
        case 1:
            info->EventMes = engine::MakeRef<CKXMes>();
            // A data set without the message still has its sound and its end.
            menu_mes::MakeMesWinIfPresent(*info->EventMes, kMapEventMessage);
            // The music stops and the event sounds are cleared before the pack is loaded; the
            // sound plays only if there is a pack and it loads.
            scene.StopBGM();
            scene.InitSeMe();
            if (!info->EventSpAdr.isNull() &&
                scene.LoadSeMePack(info->EventSpAdr, kx_main::GetSndTempStack(1), SND_PORT_SP))
                snd_mngr::sndSePlay(scene.GetSeMeID(), 0);
            info->EventSeTime = kMapEventSoundFrames;
            info->EventProg = 2;
            return 0;
        case 2:
            // The step that starts the event returns 0, the next 120 calls count down to 0, and
            // only the call after those looks at the message. The message is not checked for its
            // end any earlier.
            if (info->EventSeTime > 0) {
                --info->EventSeTime;
                return 0;
            }
            // Without a message object this test is passed over, and the event ends as soon as the
            // countdown is done.
            if (info->EventMes && menu_mes::CheckMessageState(info->EventMes.get(), false, kMapEventKeySounds) !=
                                      menu_mes::MES_CHKSTATE::END)
                return 0;
            // Undoes the sound changes of step 1: the reverb is loaded again, the event sounds are
            // cleared and the scene's own music restarts.
            scene.LoadReverb();
            scene.InitSeMe();
            scene.PlayBGM(scene.GetBgmNo(), -1);
            info->EventMes = nullptr;
            info->EventProg = 0;
            return 1;
        default: return 0;
    }
}

eInitState GetInitState() { return state().meInitState; }

// The town list is looked at first, so a map in both lists counts as a town. A list that is not
// loaded has no entries.
int IsEnableOpenNaviMap(int map_no) {
    const State& s = state();
    if (ListHas(s.town_list, map_no)) return 1;
    if (ListHas(s.dungeon_list, map_no)) return 2;
    return 0;
}

// An entry for the map is enough; its other contents are not looked at. Without a loaded list the
// answer is false.
bool CheckOpenNaviMap(int map_no) {
    const State& s = state();
    return s.save_flag_list && std::ranges::any_of(s.save_flag_list->data, [&](const _NAVI_SAVEFLAG_INFO& entry) {
               return entry.map_no == map_no;
           });
}

bool CheckOpenFieldMap(int map_no) {
    return kx_mapinfo::IsCheckField(map_no) || ship_ctrl2::IsShipCtrl_2() || Flying() ||
           kx_mapinfo::IsBirdArea(map_no) || kx_mapinfo::IsCheckFieldShip(map_no) ||
           kx_mapinfo::IsCheckFieldTaka(map_no);
}

// Returns 1 only when a field map is wanted and the world map item is not owned. Town and dungeon
// modes do not ask for the item.
int check_nomap(KXMAP mode) {
    if (mode != KXMAP_FIELD && mode != KXMAP_FIELD_TAKA) return 0;
    return kx_main::SaveData().UserData.IsHaveItem(kWorldMapItem) < 1 ? 1 : 0;
}

KXMAP GetKXMapMode() { return state().KXMapMode; }
int GetKXActiveMap() { return state().KXActiveMap; }
bool IsHikariKouro() { return (state().KXMapSubInfo & HIKARIKOURO) != 0; }
bool IsAnkokuTaijyu() { return (state().KXMapSubInfo & ANKOKUTAIJYU) != 0; }
Vec3 InteriorPos() { return state().mInteriorPos; }
const std::vector<WORLDPOS_INFO_CONV>& GetSaveWorldPoint() { return state().save_world_point; }
int GetSaveWorldPointNum() { return state().save_world_point_num; }
int GetDecidedMapNo() { return state().decided_map_no; }
// The pointer leads into the shared state and is null before the record exists. Init replaces the
// record, so fetch the pointer anew instead of keeping it.
GUIDMAP_INFO* GetGuidMapInfo() { return state().pGuidMapInfo ? &*state().pGuidMapInfo : nullptr; }
TOWNMAP_INFO& GetTownMapInfo() { return state().TownMapInfo; }

float CONV_FLDtoGUIDMAP_X(float x) {
    // 112000 is the field's full width, so field x 0 lands on the map's centre and 56000 lies half
    // a map width beyond it. The y conversion does the same with the field's depth of 88000.
    return x / 112000.0f * static_cast<float>(WLDMAP_GUIDBIG_W) + static_cast<float>(WLDMAP_GUIDBIG_CENTER_X);
}

float CONV_FLDtoGUIDMAP_Y(float z) {
    return z / 88000.0f * static_cast<float>(WLDMAP_GUIDBIG_H) + static_cast<float>(WLDMAP_GUIDBIG_CENTER_Y);
}

void convert_guid_pos(Vec3 pos, std::array<std::int32_t, 2>& posi, int type) {
    // The additions move the origin to the corner before scaling: x -58000 and z -42000 both give
    // 0. The results are whole numbers.
    posi[0] = engine::ToInt((pos.x + 56000.0f + 2000.0f) * MAP_RATE_X);
    posi[1] = engine::ToInt((pos.z + 40000.0f + 2000.0f) * MAP_RATE_Z);
    // Type 1 also shifts x, by half the screen width less half the navigation width; y is the same
    // for both types.
    if (type == 1) posi[0] = posi[0] - GUIDMAP_INFO::CONV_NAVI_WIDE(false) / 2 + TRUE_W / 2;
}

void SetSaveWorldPoint() {
    State& s = state();
    // The list always has its full size, and only the first save_world_point_num entries are
    // filled. Readers have to go by that count and not by the vector's size.
    s.save_world_point.assign(DEF_MAINPOINT_NUM, {});
    s.save_world_point_num = 0;
    const Ref<WORLDPOS_INFO_HEADER>& table = p_world_position_info_header();
    if (!table) return;
    for (const WORLDPOS_INFO& place : table->data) {
        // Places whose map number has no name, or whose flag is below 1, take no slot, so an index
        // here is not a row of the source table.
        if (!kx_mapinfo::GetMapName(place.map_no) || place.flag < 1) continue;
        WORLDPOS_INFO_CONV& point = s.save_world_point[s.save_world_point_num];
        point.flag = static_cast<std::int8_t>(place.flag);
        point.map_no = static_cast<std::int16_t>(place.map_no);
        point.pos = {CONV_FLDtoGUIDMAP_X(place.pos[0]) - 256.0f, CONV_FLDtoGUIDMAP_Y(place.pos[1]) - 224.0f};
        convert_guid_pos(Vec3(place.pos[0], 0.0f, place.pos[1]), point.pos2, 1);
        // The check follows the increment, so the loop stops before another place could be written
        // past the end.
        if (++s.save_world_point_num >= DEF_MAINPOINT_NUM) {
            Debug::LogError("OVER!!!!!!!!!!!!!!!!!!!!!!!!!\n");
            break;
        }
    }
}

void SetSpecificPlayerPos(Vec3& playerPos, int& interior) {
    const int now = kx_mapjump::GetNowMapNo();
    if (now == kWorldFieldMap && kx_fieldmap::GetFieldActiveWorldID() == FIELD_AREA::MEDAL_QUEEN) {
        if (const WORLDPOS_INFO* place = GetWORLDPOS_INFO(std::string_view("c04i01"))) {
            playerPos.x = place->pos[0];
            playerPos.z = place->pos[1];
        }
    }
    if (state().KXMapMode == KXMAP_FIELD_TAKA) {
        Vec3 field = playerPos;  // the conversion moves x and z only
        kx_fieldmap::convert_pos_world2field(field, playerPos);
        playerPos = field;
        if (GUIDMAP_INFO* info = GetGuidMapInfo()) info->guid_chr_pos = field;
        interior = 0;
    } else if (!kx_mapinfo::IsCheckWorldField(now)) {
        // The default fills all three coordinates first. A world record then replaces x and z
        // only, so the height stays 600 in either case.
        playerPos = kInteriorDefault;
        const std::optional<std::string> name = kx_mapinfo::GetMapName(now);
        if (const WORLDPOS_INFO* place = GetWORLDPOS_INFO(std::string_view(name ? *name : std::string()))) {
            playerPos.x = place->pos[0];
            playerPos.z = place->pos[1];
        }
        if (name == "s50i02") {
            // A value outside the table keeps the world record's place.
            const int row = kx_main::SaveData().GetShortFlag(kS50i02Flag);
            // The flag picks the row: a value of 2 puts the player at x -28800, z 21200, in place
            // of the world record's position.
            if (engine::HasIndex(kS50i02Places, row)) {
                playerPos.x = kS50i02Places[row][0];
                playerPos.z = kS50i02Places[row][1];
            }
        }
        interior = 1;
    } else {
        interior = 0;
    }
}

// Returns false and leaves both outputs alone while field flag 0 is not set. Otherwise it gives
// the ship's position for the whole map and for the big map, which may differ because each has its
// own column in the tables.
bool GetShipPos(Vec3& pos_all, Vec3& pos_big) {
    if (!field_sub::CheckFieldFlag(0)) return false;
    State& s = state();
    const Vec3 ship = kx_main::SaveData().UserData.ShipPosition();
    // Remembering the position here means IsShipPosChange reports only movement since the last
    // reading.
    s.mShipOldPos = ship;
    UIDebug::Log("GetShipPos() shp_big=", ship.x, ", ", ship.z);
    float mx = ship.x, mz = ship.z, bx = ship.x, bz = ship.z;
    const std::optional<std::string>& landed = kx_main_mapjump::ship_func_name;
    for (const MOVE_ICON_NAME& row : kShipPlaceByLanding) {
        if (!row.name) break;
        if (!landed || *landed != row.name) continue;
        if (row.data_map >= 0) SetShipPlace(mx, mz, row.data_map);
        if (row.data_big >= 0) SetShipPlace(bx, bz, row.data_big);
    }
    const int now = kx_mapjump::GetNowMapNo();
    // The current map is looked up after the landing, so its place wins when both match. On map
    // 262 the ship is shown at row 3, x 13869.1, z -25014.2, whatever its saved position.
    for (const MOVE_ICON_IDNO& row : kShipPlaceByMap) {
        if (row.idno == -1) break;
        if (row.idno != now) continue;
        if (row.data_map >= 0) SetShipPlace(mx, mz, row.data_map);
        if (row.data_big >= 0) SetShipPlace(bx, bz, row.data_big);
    }
    pos_all = Vec3(CONV_FLDtoGUIDMAP_X(mx), CONV_FLDtoGUIDMAP_Y(mz) - 4.0f, 0.0f);
    std::array<std::int32_t, 2> big{};
    convert_guid_pos(Vec3(bx, 0.0f, bz), big, 1);
    pos_big = Vec3(static_cast<float>(big[0]), static_cast<float>(big[1] - 12), 0.0f);
    UIDebug::Log("GetShipPos() tmp_big=", pos_big.x, ", ", pos_big.y);
    return true;
}

// Compares exactly and stores the new position, so one movement is reported once.
bool IsShipPosChange() {
    State& s = state();
    const Vec3 ship = kx_main::SaveData().UserData.ShipPosition();
    if (ship == s.mShipOldPos) return false;
    s.mShipOldPos = ship;
    return true;
}

void SetActiveHosei(Vec3& player_pos, Vec3& player_rot) {
    const State& s = state();
    if (!s.pActiveHosei) return;
    // The position turns about the vertical axis through the origin, and the heading below turns
    // by the same angle, so that the two still agree. Without an active correction both stay
    // unchanged.
    player_pos = Vec3(s.ActiveHoseiMat * Vec4(player_pos, 1.0f));
    player_rot.y = mg_calc::mgAngleLimit(s.pActiveHosei->hosei_r + player_rot.y);
}

// Returns the attribute of the ground under the controlled character, 0 without a scene and -1
// when nothing fits. The test line runs from 60 units below the feet to 8 above.
int get_underfoot_colpoly(kxCScene* scene) {
    if (!scene) return 0;
    const Ref<CCharacter2> chara = scene->GetControlChara();
    const Vec3 p = chara ? chara->GetPosition() : Vec3(0.0f);
    int attribute = -1;
    for (const SortRaycastHit& sorted :
         move::StageCheckHitsSort(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, Vec3(p.x, p.y - 60.0f, p.z),
                                  Vec3(p.x, p.y + 8.0f, p.z), COLATR_CHARA_PASS::CTRLCHRONLY)) {
        const int atari = static_cast<int>(CPolyAttrData(sorted.hit).atari);
        const float length = glm::length(sorted.hit.normal);
        // Only attributes from 1000 up count, on surfaces up to about 72 degrees from level; the
        // absolute value accepts a normal pointing either way. Later hits overwrite earlier ones,
        // so the last fitting hit in the sorted order is returned.
        if (atari >= 1000 && length > 0.0f && std::abs(sorted.hit.normal.y / length) >= 0.3f) attribute = atari;
    }
    return attribute;
}

void SetMapMotion() {
    kxCScene* const scene = state().KXMapScene;
    const Ref<CCharacter2> chara = scene ? scene->GetControlChara() : nullptr;
    if (!chara) return;
    // On a mount, rider and mount both take the standing motion, and in flight the motion is left
    // alone. That is why ResetMapMotion has nothing to restore in these two cases.
    if (ride_obj::IsRideMode()) {
        chara->SetMotion(kx_ctrl::GetStandMotion(), MTN::PLAY);
        ride_obj::SetRideObjectMotion(*scene, kx_ctrl::GetStandMotion());
    } else if (!Flying()) {
        // The map-reading motion; a model without it stands.
        chara->SetMotion(kx_ctrl::HaveTorch() ? kx_ctrl::GetStandMotion() : std::string("地図見"),
                         MTN::NO_LOOP | MTN::NO_INT);
    }
}

void ResetMapMotion() {
    kxCScene* const scene = state().KXMapScene;
    const Ref<CCharacter2> chara = scene ? scene->GetControlChara() : nullptr;
    if (chara && !ride_obj::IsRideMode() && !Flying()) chara->SetMotion(kx_ctrl::GetStandMotion(), MTN::PLAY);
}

}  // namespace kx::guidmap
