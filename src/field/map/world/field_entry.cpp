/*
 * Sets up a streamed world, brings in its areas and takes both down again. FieldLoadBase clears
 * the previous world, shares out the stacks, reads the tables and then switches streaming on; for
 * the sea and the bird it goes on to load their single area, while on the field the area depends
 * on the block and is left to LoadWorldAreaData. WorldBlockDataDelete removes what belongs to an
 * area, and InitFieldLoad also clears the tables and stacks and ends streaming. WhyNotEnterable
 * looks for the needed files beforehand, without switching worlds.
 */
#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/asset/path_manager.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "app/stage_main.hpp"
#include "battle/core/place_mons.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/chara/worldview_2.hpp"
#include "field/map/i_stage_map.hpp"
#include "field/map/kx_main_mapjump.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/kx_scene_func.hpp"
#include "field/map/map.hpp"
#include "field/map/map_sky.hpp"
#include "field/map/stage/stage_world_area.hpp"
#include "field/map/world/field_info.hpp"
#include "field/map/world/field_state.hpp"
#include "field/map/world/field_sub.hpp"
#include "field/map/world/mapbg_ext.hpp"
#include "port/file.hpp"
#include "port/pack_file.hpp"

namespace kx::kx_fieldmap {
namespace {

// What differs between the worlds: the number of block entries and block images, the villagers'
// share of the stack, the area and the event text.
struct WorldTraits {
    int blockSlots, blockImages;
    int villagerUnits;
    /// NONE where the block decides.
    FIELD_AREA area;
    std::string_view eventText;
};
// Indexed by MAPBG, so the rows must stay in the order FIELD, SEA, BIRD.
constexpr std::array<WorldTraits, 3> kWorlds{{
    {field_sub::FLD_BLOCK_NEED_FIELD, mapbg_ext::FLD_BLOCKIMG_NUM, 6400, FIELD_AREA::NONE, "f01_event.cfg"},
    {25, 23, 1536, FIELD_AREA::SHIP, "wm3_ev.cfg"},
    {23, 23, 1536, FIELD_AREA::BIRD, ""},
}};

// In stack units.
constexpr int kFieldUnits = 32768, kSoundUnits = 128, kMonsterUnits = 1664, kMoreMonsterUnits = 2048;
// In texture blocks.
constexpr int kBaseTextures = 10, kCharaTextures = 2, kImageTextures = 36, kMonsterTexture = 172;

// Where the ship lies when the party comes to one area from the sea or by this map.
constexpr std::string_view kHarbourMap = "m07e02";
constexpr Vec3 kHarbourBerth{-16213.0f, 129.0f, 31722.0f};

// Takes a part of the shared field stack, so the parts together must fit into kFieldUnits. On the
// field the sounds, villagers and first monsters take 128 + 6400 + 1664 = 8192 of 32768 units; the
// treasure and other loaders draw on the rest.
void CarveStack(FLD_STK use, int units) { FieldStack(use).SetBuffer(state().FieldStack.Alloc(units), units); }

void ResetStacks() {
    for (mgCStack& stack : FldMapInfo().pStkTable) stack.Init();
}

// The field keeps this text inside its base pack; the other two worlds have a file of their own
// and ignore `base`.
FileBytePtr LoadMemoryMapText(MAPBG world, const FileBytePtr& base) {
    if (world == MAPBG::FIELD) return file::GetPackFile(base, FIELD_MEMMAP_CFG);
    return file::LoadFile2(GetFieldDataPath(SEA_MEMMAP_CFG, world));
}

bool HasBundle(const std::string& path) { return PathManager::IsExist(file::GetDevAssetPath(path)); }

// Gives the area's pack, or else says what is wrong.
std::optional<std::string> LoadAreaPack(FIELD_AREA id, MAPBG world, FileBytePtr& pack) {
    const WORLD_AREA_INFO* area = field_info::GetWorldAreaDataInfo(id);
    if (!area) {
        // Most often the table itself is missing or refused, so it is named.
        return fmt::format("the world's table {} has no area {}",
                           GetFieldDataPath(field_info::kWorldTableFile, MAPBG::FIELD), static_cast<int>(id));
    }
    // The folder is that of the world passed in, which need not be the current one when
    // WhyNotEnterable asks.
    const std::string path = GetFieldDataPath(area->pack_name, world);
    pack = file::LoadFile2(path);
    if (!pack) return path + " is missing";
    // BuildMainLightMap parses this text without testing it, so its absence has to be caught here.
    if (!file::GetPackFile(pack, area->stay_light_file)) return path + " has no " + area->stay_light_file;
    return std::nullopt;
}

// Serves both entering and leaving. The users of the stacks are cleared first and the stacks last.
void ForgetWorldData() {
    FldMapInfo().InitFieldLight();
    place_mons::InitPlaceMonster();
    field_sub::InitFieldMemSubInfo();
    field_sub::InitFieldMemMapFile();
    field_sub::InitFldSearchInfo();
    field_sub::Delete();
    field_sub::init_world_shipfunc_data();
    ResetStacks();
}

engine::Routine LoadFieldData(FileBytePtr base) {
    LoadFieldNPCSound(false);
    const FileBytePtr search = file::GetPackFile(base, "search.cfg");
    field_sub::LoadFldSearchInfo(search, search.filesize);
    field_sub::FieldTreasureLoad(base);
    co_yield field_sub::FieldTreasureBaseChara(&state().FieldStack);
    CarveStack(FLD_STK_MONS1, kMonsterUnits);
    // This stack gets a buffer of its own and takes nothing from the shared field stack.
    FieldStack(FLD_STK_MONS2).SetBuffer(kMoreMonsterUnits);
    place_mons::LoadPlaceMonsterInfo(FieldStack(FLD_STK_MONS1), FieldStack(FLD_STK_MONS2), kMonsterTexture,
                                     kx_scene::SCN_EXT_CHARA_TOP);
}

void DeleteSkies(kxCScene& scene) {
    scene.DeleteSkyAll(0);
    scene.DeleteSkyAll(1);
}

void StartStreaming(kxCScene& scene, int blockSlots) {
    FLD_MAP_INFO& field = FldMapInfo();
    field_sub::InitializeFieldBlockData(blockSlots);
    field.AreaInfo.ClearA();
    DeleteSkies(scene);
    // Not the scene's shared read buffer: a block's text is read again frames later.
    FieldStack(FLD_STK_LOAD).SetBuffer(FLDMAP_READ_MEMORY);
    FieldMapAutoOnOffSwitch(true);
    field.now_loadflag = FLD_MAP_INFO::BlockBuild::Idle;
    field.pause_flag = false;
    field.load_count = 0;
    state().DeleteMapInfo.Initialize();
    // Set last, because IsFieldLoadBG reads it and LoadFieldBlock does nothing until then.
    state().FieldLoadFlag = State::MAPLOAD_BG;
}

// The caller must have set map.stageMap, which the first step uses. The light text is read twice,
// for the map's info and for its parts. On the field a centre block "b_05" lies at x = -56000 + 5
// * 4000 = -36000 and z = -40000 + 4000 = -36000.
void BuildMainLightMap(CMap& map, const WORLD_AREA_INFO& area, const FileBytePtr& pack) {
    const Vec3 centre = BlockCentre(area.center_area);
    map.stageMap->InitWorld(centre);
    map.Initialize();
    FldMapInfo().InitFieldLightSub();
    const FileBytePtr text = file::GetPackFile(pack, area.stay_light_file);
    map.MapInfo.Initialize();
    map.LoadMapInfo(text, text.filesize);
    map.LoadMapFile(text, text.filesize, false);
    map.PlacePartsEnd();
    map.AssignFuncPoint();
    kx_mapjump::ConvertKX3MapData(map, kx_mapinfo::FIELD_MAP_NO);
    map.SetPosition(centre);
    map.SetWmPosition(centre.x, centre.y, centre.z);
    if (const FileBytePtr events = file::GetPackFile(pack, engine::At(kWorlds, IsMapBGMode()).eventText)) {
        map.LoadCfgFile(events, events.filesize);
    }
}

// Null for an area without one.
Link<CMapSky> LoadSky(kxCScene& scene, const FileBytePtr& pack, std::string_view type) {
    // The old skies go even if the pack brings none. Of several skies in a pack the first is used,
    // and it is assigned before its loading has ended; LoadWorldAreaData does the waiting.
    DeleteSkies(scene);
    const std::vector<file::pakinfo> skies = file::GetPackFileExt(pack, "sky");
    if (skies.empty()) return nullptr;
    const auto sky = MakeRef<CMapSky>();
    sky->LoadPack(skies.front().addr, type);
    scene.AssignSky(0, sky);
    return sky;
}

bool CameToHarbour(FIELD_AREA area) {
    const int from = kx_main_mapjump::GetOldMapNo();
    return area == FIELD_AREA::ZOZERIIA_OMOTE && from >= 0 &&
           (from == kx_mapinfo::SEA_MAP_NO || from == kx_mapinfo::SearchMapNo(kHarbourMap));
}

}  // namespace

bool IsFieldLoadBG() { return state().FieldLoadFlag != State::MAPLOAD_NONE; }
FIELD_AREA GetFieldActiveWorldID() { return FldMapInfo().AreaInfo.world_id; }

// The answers are added up, so more than one load under way can give a number above 1; compare it
// with 0.
int IsFieldMapLoading() {
    if (!IsFieldLoadBG()) return 0;
    return IsFieldBlockBuilding() + place_mons::IsLoadPlaceMonster() + FldMapInfo().IsLoadingShip() +
           FldMapInfo().IsLoadingNPC();
}

// Lays out the texture blocks from `texb` upwards. With 100, the world's base takes 100 to 109,
// the characters start at 110 and the treasure at 112.
void FieldLoadPrepare(int texb, int num) {
    FLD_MAP_INFO& field = FldMapInfo();
    field.total_texb = field.wldbase_texbk = texb;
    field.total_texnum = num;
    field.wldbase_texbknum = kBaseTextures;
    field.fld_chara_bk = texb + kBaseTextures;
    field.fld_treasure_bk = field.fld_chara_bk + kCharaTextures;
}

// Returns the first fault found, or nothing if the world can be entered. The block matters on the
// field alone, where its record decides the area; the other worlds take theirs from kWorlds.
std::optional<std::string> WhyNotEnterable(MAPBG world, std::string_view block) {
    if (!engine::HasIndex(kWorlds, world)) return "there is no such world";
    FIELD_AREA area = engine::At(kWorlds, world).area;
    if (world == MAPBG::FIELD) {
        const std::string basePath = GetFieldDataPath(FIELD_BASE_DATAFILE, world);
        const FileBytePtr base = file::LoadFile2(basePath);
        if (!base) return basePath + " is missing";
        const FileBytePtr text = LoadMemoryMapText(world, base);
        // A text that cannot be parsed counts as an empty table and is reported as a missing
        // block.
        const field_sub::MemoryMap table =
            field_sub::ParseMemoryMap(text, text.filesize).value_or(field_sub::MemoryMap());
        const auto found = std::ranges::find(table, GetFieldCord(block), &FLDMEM_MAPTABLE::field_cord);
        if (found == table.end()) return fmt::format("the field of {} has no block \"{}\"", basePath, block);
        area = (*found)->area_type;
        const std::string path = GetFieldDataPath((*found)->block_name, world);
        // An empty file is treated like a missing one.
        if (file::GetFileSize(path + ".pak") == 0) return path + ".pak is missing";
        if (!HasBundle(path + "_f.stage3d")) return path + "_f.stage3d is missing";
    }
    if (const std::string path = GetFieldDataPath(StageWorldArea::NameOf(area) + ".stage3d", world); !HasBundle(path)) {
        return path + " is missing";
    }
    FileBytePtr pack;
    // The pack is loaded just for the check and then let go.
    return LoadAreaPack(area, world, pack);
}

engine::Routine FieldLoadBase(Link<kxCScene> scene, COM_MAPJUMP_INFO common, MAPBG world) {
    const WorldTraits traits = engine::At(kWorlds, world);
    FLD_MAP_INFO& field = FldMapInfo();
    // Streaming is off while the tables are replaced, so LoadFieldBlock and CancelLoadFieldBlock
    // return at once between the yields below.
    state().FieldLoadFlag = State::MAPLOAD_NONE;
    state().FieldBuildIterator = {};
    // Must come before the paths below that name no world, since those use the current one.
    SwitchFieldPath(world);
    state().FieldStack.SetBuffer(kFieldUnits);
    field.sky_texb = common.sky_block;
    ForgetWorldData();
    InitFieldNPCSound();

    // Carving has to follow ForgetWorldData, which resets the stacks.
    CarveStack(FLD_STK_NPCSND, kSoundUnits);
    CarveStack(FLD_STK_NPC, traits.villagerUnits);
    field_sub::FldLightMap()[0].pMap = MakeRef<CMap>();
    field_sub::InitializeQUE_LOAD_FILE_INFO(true);
    // The images take the last 36 texture blocks of the range. With a start of 100 and 200 blocks
    // that is 264 to 299.
    mapbg_ext::InitIMGStackBase(traits.blockImages, field.total_texb + field.total_texnum - kImageTextures,
                                kImageTextures);
    const FileBytePtr base = file::LoadFile2(GetFieldDataPath(FIELD_BASE_DATAFILE));
    const FileBytePtr blocks = LoadMemoryMapText(world, base);
    field_sub::LoadFieldMemMapFile(blocks, blocks.filesize);
    if (world == MAPBG::FIELD) {
        co_yield LoadFieldData(base);
    } else if (world == MAPBG::SEA) {
        co_yield ship_ctrl2::ShipBaseDataBuild(scene, &state().FieldStack);
    } else {
        // LoadFieldBlock refuses a record whose area differs from the current one, so the bird's
        // records are all given its area.
        for (const Ref<FLDMEM_MAPTABLE>& block : field_sub::MemMapTables()) block->area_type = traits.area;
        co_yield worldview_2::BirdBaseDataBuild(scene, &state().FieldStack);
    }
    StartStreaming(*scene, traits.blockSlots);
    // The field has no fixed area in kWorlds, so there is nothing more to load until a block
    // decides it.
    if (world == MAPBG::FIELD) co_return;

    co_yield LoadWorldAreaData(scene, traits.area);
    LoadFieldPlaceNPCInfo(*scene, traits.area);
    if (world == MAPBG::BIRD) {
        npcload::PauseVillageLoad(false);
        co_yield LoadFieldFixNpc(scene);
        npcload::PauseVillageLoad(true);
    }
}

// Passing false keeps the blocks that an event has ordered, so that they outlast the reset.
void InitFieldLoad(bool clearOrderedBuild) {
    FLD_MAP_INFO& field = FldMapInfo();
    state().FieldLoadFlag = State::MAPLOAD_NONE;
    state().DeleteMapInfo.Initialize();
    field.load_count = 0;
    field.loadtype = FLDMAP_LOADTYPE_NORMAL;
    field.autooff_off_flag = field.npc_load = false;
    field.DeleteBuildingMap();
    field.AreaInfo.ClearA();
    field.InitFieldShip();
    ForgetWorldData();
    field_sub::InitAllFieldLightMap(false);
    mapbg_ext::InitIMGStackBase(0, -1, 0);
    field_sub::InitFldFixObj();
    field_sub::InitMapPartsFlgCtrl();
    if (clearOrderedBuild) ClearFieldBuildExtInfo();
    App::stageMain().mapManager.WorldAreaDelete();
}

engine::Routine LoadWorldAreaData(Link<kxCScene> scene, FIELD_AREA area) {
    StageMapManager& manager = App::stageMain().mapManager;
    manager.WorldAreaDelete();
    // The id stays INVALID until the area is built, so a load that fails midway is not taken for
    // an active area.
    FldMapInfo().AreaInfo.world_id = FIELD_AREA::INVALID;
    FileBytePtr pack;
    if (const std::optional<std::string> fault = LoadAreaPack(area, IsMapBGMode(), pack)) {
        co_return engine::ReportError(GetFieldRootDir(), *fault);
    }
    // LoadAreaPack has already found this entry, so the pointer is not null. The copy does not
    // depend on the table during the yields below.
    const WORLD_AREA_INFO info = *field_info::GetWorldAreaDataInfo(area);
    App::assetManager().PushGroup(AssetGroup::Default);
    const Link<iStageMap> stage = manager.WorldAreaLoad(area);
    App::assetManager().PopGroup();
    while (stage && !stage->IsBuilt() && !stage->IsFailed()) co_yield engine::nextFrame;
    // A failed stage is removed again, and the area id remains INVALID.
    if (!stage || stage->IsFailed()) co_return manager.WorldAreaDelete();

    const Ref<CMap> map = field_sub::MainLightMap();
    map->stageMap = stage;
    BuildMainLightMap(*map, info, pack);
    field_sub::LoadExtFieldLightMap(pack, area);
    mapbg_ext::InitIMGStack(nullptr, info.img_heap_size);
    const Link<CMapSky> sky = LoadSky(*scene, pack, map->MapInfo.sky_type);
    field_sub::InitFldFixObj();
    field_sub::BuildFixObj(area, pack);
    field_sub::load_world_shipfunc_data(map.get(), IsMapBGMode());
    const int mapNo = kx_mapinfo::FIELD_MAP_NO;
    kx_mapinfo::BuildMapUseEffect(kx_mapinfo::GetMapName(mapNo).value_or(""), mapNo, static_cast<int>(area));
    if (IsMapBGMode() != MAPBG::FIELD) co_yield manager.LoadHorizonModel();
    if (CameToHarbour(area)) kx_main::SaveData().UserData.set_ShipPosition(kHarbourBerth);
    // The area counts as active from here, although its sky may still be loading.
    FldMapInfo().AreaInfo.world_id = area;

    while (sky && !sky->LoadUpdate()) co_yield engine::nextFrame;
    if (sky) sky->OnLoaded();
}

// Removes the area's skies, characters and objects but keeps the stacks, the block table and the
// streaming flag. The error list is emptied rather than taken away, so failed blocks can be tried
// again.
int WorldBlockDataDelete(kxCScene& scene) {
    mapbg_ext::DeleteBlockHeapImage();
    field_sub::InitAllFieldLightMap(true);
    DeleteSkies(scene);
    DeleteFieldNPC(scene, true);
    ride_obj::DeleteRideObj(scene);
    ride_obj::InitRideMode();
    field_sub::ClearLoadErrorBlockList();
    place_mons::ClearPlaceBuildMonster();
    // Needs the active area's id, so it must run before ClearA.
    field_sub::DeleteFldFixObj(GetFieldActiveWorldID());
    kx_mapinfo::ClearMapUseEffect();
    scene.EndWeather(kxCScene::WEATHER_SNOW);
    FldMapInfo().AreaInfo.ClearA();
    App::stageMain().mapManager.WorldAreaDelete();
    return 1;
}

engine::Routine FieldShipBuild(Link<kxCScene> /*scene*/) {
    if (!FldMapInfo().IsCheckShipLoad()) co_return;
    // The ship is built from what this load brings in, so the build has to wait for it.
    co_yield FldMapInfo().LoadFieldShip(false);
    FldMapInfo().BuildFieldShip();
}

// Null while no world is streamed, so callers must test the result.
Link<mgCStack> AssignRideObjStack() { return IsFieldLoadBG() ? &FieldStack(FLD_STK_RIDEOBJ) : nullptr; }

}  // namespace kx::kx_fieldmap
