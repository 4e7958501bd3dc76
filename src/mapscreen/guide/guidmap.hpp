#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "port/byte_ptr.hpp"
#include "sound/se/snd_def.hpp"

namespace kx {

class CKXMes;
class kxCScene;
class mgCMemory;

// ---- Records of the navigation files (docs/formats/navigation.md) ----

/// Where a place lies in the world.
struct WORLDPOS_INFO {
    std::int32_t map_no = 0;
    std::array<float, 2> pos{};  // field x and z
    std::int16_t flag = 0;       // 1 or 2: drawn on the world map
    std::int16_t dmy = 0;
};

/// The places of "wld2dpos.bin". Only the whole records that the bytes hold are kept, so `num` may be smaller than the
/// file says; a short file is reported once by `path`.
struct WORLDPOS_INFO_HEADER {
    static constexpr int kHeaderSize = 16;
    static constexpr int kRecordSize = 16;

    explicit WORLDPOS_INFO_HEADER(BytePtr bytes, std::string_view path = "wld2dpos.bin");

    std::int32_t num = 0;
    std::array<std::int32_t, 3> dmy{};
    std::vector<WORLDPOS_INFO> data;
};

/// A dungeon whose navigation map may be opened.
struct _NAVI_SAVEFLAG_INFO {
    std::int16_t flag_id = 0;  // never consulted
    std::int16_t map_no = 0;
};

/// "bin/navi_flg.bin".
struct _NAVI_SAVEFLAG_INFO_HEAD {
    std::int16_t num = 0;
    std::int16_t dmy = 0;
    std::vector<_NAVI_SAVEFLAG_INFO> data;
};

/// "bin/navi_town.bin" and "bin/navi_dng.bin": the maps that have a town or a dungeon map.
struct _NAVI_OPENNMAP_HEAD {
    std::int16_t num = 0;
    std::vector<std::int16_t> data;
};

/// A world save point: a place drawn on the world map and the mini map.
struct WORLDPOS_INFO_CONV {
    /// On the world map picture, in pixels from its centre.
    std::array<float, 2> pos{};
    /// The guide position (`convert_guid_pos`, type 1).
    std::array<std::int32_t, 2> pos2{};
    std::int8_t flag = 0;
    std::int16_t map_no = 0;
};

/// A rotation correction for one map, in radians.
struct MAPHOSEI_INFO {
    std::optional<std::string> map_name;
    float hosei_r = 0.0f;
};

/// The guide map's working record.
struct GUIDMAP_INFO {
    std::string KXNowMapNameTop;  // the first three characters of KXNowMapName
    std::string KXNowMapName;
    /// The player position last given by a town tag.
    Vec3 guid_chr_pos{0.0f};
    std::array<float, 4> guid_chr_rot{};
    /// The black dog's last position, in field coordinates.
    Vec3 black_dog_p{0.0f};
    /// The language path of "menu/title.cfg".
    std::string TitleInfoCFG;
    /// The map-event step (guidmap::_guidMap_event_key): where it stands, the frames its sound still plays, its
    /// message window, and the sound pack that it plays. The pack's id is kept by nothing.
    std::int32_t EventProg = 0, EventSeTime = 0;
    engine::Ref<CKXMes> EventMes;
    FileBytePtr EventSpAdr;
    SND_ID EventSPID = snd_def::SND_ERROR;

    static int CONV_NAVI_WIDE(bool o) { return o ? 384 : 512; }
    static int KidoStep() { return 0; }
};

/// How a town's navigation map projects the town; set by the town tags.
struct TOWNMAP_INFO {
    float TownDebugFov = 0.0f;  // degrees
    float TownDbgScale = 0.0f;
    Vec3 TownDbgPos{0.0f};
    Vec3 TownCompasRot{0.0f};  // radians
    Vec3 TownDbgRot{0.0f};     // radians; the screens add y to the cursor's heading
    float MapNorthRot = 0.0f;  // radians
    Vec3 TownCamPos{0.0f};
    Vec3 TownCamRef{0.0f};
    Vec3 TownOrderPosition{0.0f};
    bool TownOrderPositionFlag = false;
    /// 1 when the current map is an interior named by a "MAP" line.
    std::int8_t Interior = 0;
    /// 0 no "MAP" line yet, 1 one of another map, 2 the current map's.
    std::int8_t ResetProj = 0;
    float SubRot = 0.0f;  // radians
};

/// A facility mark on a town map.
struct TOWN_MARK_INFO {
    std::int32_t id = -1;              // row of navimark_table
    std::string name;                  // a text label; empty for a mark with a position
    std::array<std::int32_t, 2> xy{};  // pixels from the picture's centre
};

/// A mark kind: the icon's name and its x, y, width and height in the icon texture.
struct TOWN_NAVI_MARKINFO {
    std::optional<std::string> name;
    std::array<std::int16_t, 4> tex{};
};

/// One picture of a dungeon's navigation map.
struct DNGMAP_BASEINFO {
    std::optional<std::string> tex_name;   // none or empty: a free record
    std::array<float, 2> center_offset{};  // the field x and z shown at the centre
    std::array<float, 2> scale{};          // pixels per unit in x and z
    std::int8_t in_xyz_flag = 0;           // how many "BORDER" boxes
    Vec3 in_xyz_min{0.0f};
    Vec3 in_xyz_max{0.0f};
    bool foot_flag = false;
    std::int32_t foot_no = 0;
    std::string ref_texture;
    std::int32_t chk_flagtype = 0;
    std::array<std::int32_t, 2> chk_flagval{};
};

/// A marker on a dungeon picture, at pixels of the 512 × 448 picture from its top left.
struct DNG_MAPJUMP_INFO {
    std::string tex_name;
    std::int32_t id = 0;
    std::array<std::int32_t, 2> pos{};
};

struct DNGMAP_TITLE {
    std::int16_t x = 16, y = 18;
    std::optional<std::string> DisplayName;
};

struct MOVE_ICON_DATA {
    float x, z;
};
struct MOVE_ICON_NAME {
    const char* name;
    std::int16_t data_map, data_big;
};
struct MOVE_ICON_IDNO {
    std::int16_t idno, data_map, data_big;
};

/// The guide map's mode for the current map.
enum KXMAP : int {
    KXMAP_NONE = -1,
    KXMAP_FIELD = 0,
    KXMAP_DUNGEON = 1,
    KXMAP_TOWN = 2,
    KXMAP_FIELD_TAKA = 3,  // the world map seen from the sea or the air
    KXMAP_NOMAP = 4,
    KXMAP_DUNGEON_NOMAP = 5,
    KXMAP_NUM = 6,
};

/// What the guide map adds to its map.
enum GUID_SUBI : int { GUID_SUBI_NONE = 0, GUID_SUBI_HIKARI_KOURO = 1, GUID_SUBI_ANKOKU_TAIJYU = 2 };

namespace guidmap {

enum class eInitState { None = -1, Init = 0, InitGuidMapEach = 1, InitGuidMap = 2 };
enum class eTownQuessar { TOWN = 0, LOAD = 1 };

inline constexpr int WLDMAP_GUIDBIG_CENTER_X = -4;
inline constexpr int WLDMAP_GUIDBIG_CENTER_Y = -18;
inline constexpr int WLDMAP_GUIDBIG_W = 488;
inline constexpr int WLDMAP_GUIDBIG_H = 414;
inline constexpr float MAP_RATE_X = 0.032f;
inline constexpr float MAP_RATE_Z = 0.028f;
inline constexpr int TRUE_W = 512;
inline constexpr int DEF_MAINPOINT_NUM = 312;
inline constexpr int HIKARIKOURO = 1;
inline constexpr int ANKOKUTAIJYU = 2;
inline constexpr int TOWN_MARK_NUM = 32;
inline constexpr int DNGMAP_BASEINFO_NUM = 32;
inline constexpr int DNG_MAPJUMP_INFO_NUM = 64;
inline constexpr int DNG_MAPJUMP_KIND_NUM = 20;
/// The world map's item, the ferryman's chart.
inline constexpr int kWorldMapItem = 343;

/// The mini map of the field's display is open; the button panel opens it on its creation while this is set. It
/// lasts for the run of the game: `StartGameRun` sets it, and only the mini map's own close clears it.
bool& isMiniMapOpen();
/// Begins what the guide map keeps for the whole run of the game, as the game's start has it.
void StartGameRun();

/// From the menu pack; null when that has none.
inline Ref<WORLDPOS_INFO_HEADER>& p_world_position_info_header() {
    return engine::Immortal<Ref<WORLDPOS_INFO_HEADER>>();
}

// ---- Data ----

/// Loads the three navigation lists at the buffer's position. A list whose file is missing stays absent.
void LoadNaviMapInfoFile(const FileBytePtr& read_buff);
/// The lists as loaded; null when absent.
const _NAVI_SAVEFLAG_INFO_HEAD* NaviSaveFlagList();
const _NAVI_OPENNMAP_HEAD* NaviTownList();
const _NAVI_OPENNMAP_HEAD* NaviDungeonList();
/// Builds a list from a file's bytes, keeping the whole entries they hold; a short file is reported by `path`.
_NAVI_SAVEFLAG_INFO_HEAD ReadSaveFlagList(const BytePtr& bytes, int size, std::string_view path);
_NAVI_OPENNMAP_HEAD ReadOpenMapList(const BytePtr& bytes, int size, std::string_view path);

/// The record of the map of that name; with no name, the first record. Null when there is none.
const WORLDPOS_INFO* GetWORLDPOS_INFO(std::string_view map_name);
/// The first record of that map number in file order; null when there is none or no table.
const WORLDPOS_INFO* GetWORLDPOS_INFO(int map_no);

// ---- Set-up and the mode ----

/// Resets the guide map's state and its working records.
void Init();
/// Decides the mode for the current map. `boot_mode` 0 is the world map's item, −1 the field.
void InitGuidMapEach(kxCScene& scene, int boot_mode, GUID_SUBI sub_info);
/// Opens the map screen for the scene. `stack` and `texture_block` are not used.
void InitGuidMap(kxCScene& scene, mgCMemory* stack, int texture_block, int boot_mode, GUID_SUBI sub_info);
/// True once the map window is closed: the key function of the map modes.
bool GuidMapKey(int keys);
/// The notice of a place without a map, in the no-map mode.
void GuidMapDraw();
/// Sets the map screen's camera back.
void guid_reset_cam();
/// Draws the first message of the command menu, the notice of a place without a map.
void draw_nomap();
/// Leaves the navigation map's font mode and clears its font textures.
void ExitGuidMap();
/// The map's key handlers by mode, which take no key: each answers false.
bool _guidmap_fieldKey();
bool _guidmap_townKey();
bool _guidmap_dngKey();
bool _guidmap_nomapKey();
/// One step of the map event, which shows message 9040 over a sound of its own: 1 once it has ended (or when it was
/// never started, `EventProg` 0), else 0.
int _guidMap_event_key();
eInitState GetInitState();

// ---- Open checks, by map number ----

/// 1 when the map is a town with a map, else 2 for a dungeon with one, else 0.
int IsEnableOpenNaviMap(int map_no);
/// Whether the dungeon's map is unlocked.
bool CheckOpenNaviMap(int map_no);
/// Whether the world map may open here.
bool CheckOpenFieldMap(int map_no);
/// 1 in the field modes when the party lacks the world map's item.
int check_nomap(KXMAP mode);

// ---- Queries for the screens ----

KXMAP GetKXMapMode();
int GetKXActiveMap();
bool IsHikariKouro();
bool IsAnkokuTaijyu();
Vec3 InteriorPos();
const std::vector<WORLDPOS_INFO_CONV>& GetSaveWorldPoint();
int GetSaveWorldPointNum();
/// The map the last mode decision was made for; −1 before any.
int GetDecidedMapNo();
GUIDMAP_INFO* GetGuidMapInfo();
TOWNMAP_INFO& GetTownMapInfo();

float CONV_FLDtoGUIDMAP_X(float x);
float CONV_FLDtoGUIDMAP_Y(float z);
void convert_guid_pos(Vec3 pos, std::array<std::int32_t, 2>& posi, int type);
/// Rebuilds the world save points from the world table.
void SetSaveWorldPoint();
/// Where the player stands on the world map; `interior` 1 away from the world field.
void SetSpecificPlayerPos(Vec3& playerPos, int& interior);
/// The ship on the world map and on the local view; false before the ship is available.
bool GetShipPos(Vec3& pos_all, Vec3& pos_big);
bool IsShipPosChange();
/// The current map's rotation correction, when it has one.
void SetActiveHosei(Vec3& player_pos, Vec3& player_rot);
/// The attribute of the ground under the controlled character: 1000 or more, else −1; 0 without a scene.
int get_underfoot_colpoly(kxCScene* scene);
/// The map-reading motion while the map is open, and the stand motion after.
void SetMapMotion();
void ResetMapMotion();

// ---- Towns and dungeons ----

void GetMapName(std::string& allName, std::string& topName, int mapNo);
/// Names the atlas and the pack of the current map.
void GetLoadFileName(std::string& textureName, std::string& iconFileName, GUIDMAP_INFO* info);
/// Starts reading the pack in the background, dropping reads that still run.
bool InitGuidMapReadBg(const std::string& pac_file_name);
/// Reads the dungeon text once per map, then chooses the picture at `playerPos`; false while the pack is read.
bool ReadNaviInfo(const std::string& pack_file_name, Vec3 playerPos, std::string& textureName,
                  std::string& dangeonTexName);
/// Reads the town text once per map; false while the pack is read or lacks it.
bool ReadTownInfo(const std::string& pack_file_name);
void ReadTitleInfo();
void LoadDngNavimapInfo(std::string_view text);
void LoadTownNavimapInfo(std::string_view text);
void LoadDngNaviTitle(std::string_view text);
/// The picture that applies at a position; null without one.
const DNGMAP_BASEINFO* GetNowActiveDngBaseInfo(Vec3 pos);
bool comp_in_xyz(Vec3 pos, Vec3 min, Vec3 max);
bool IsTownQuessarChange(int now_map_no);
eTownQuessar GetTownQuessar();
/// The map whose text was read last; −1 forces the next read.
int& InfoReadFinishedMapNo();

const DNGMAP_TITLE& DngTitleInfo();
float DngCurRotOffset();
float DngMapjumpInfoNum();
int GetDngBaseInfoNum();
std::int8_t GetTownMarkNum();
const TOWN_MARK_INFO* GetTownMarkInfo(int index);
/// The kind row for 0 to 7; null otherwise.
const TOWN_NAVI_MARKINFO* GetTownNaviMarkInfo(int town_mark_id);
const DNG_MAPJUMP_INFO* GetDngMapjumpInfo(int index);
inline constexpr int GetLengthToDngMapjumpCursor() { return 6; }
/// Value `index` (0 to 5) of kind `id` (0 to 19); 0 outside.
int GetDngMapjumpCursor(int id, int index);
std::optional<std::string> GetDngMapjumpCurStr(int id);

// ---- The black dog ----

void InitBlackDog();
void StepBlackDog();
int GetBlackDogIndex();
/// The leg of the route that the black dog is on (0 to 7), and where it is along it.
int GetBlackDogPos(Vec3& pos);
void SetBlackDogPos();
bool IsBlackDogPosChange();
/// The dark body's place number (−1 when off) and its markers on the world map and the local view.
int GetAnkokuTaijyuPos(Vec3& pos_all, Vec3& pos_big);
void check_ankoku_taijyu_position(std::array<std::int32_t, 2>& px, int pos_id, int type);

}  // namespace guidmap
}  // namespace kx
