// The game's fixed tables, loaded at start-up, by the title and at each start of the field game.
#include "alchemy/kx_renkin.hpp"
#include "app/field/kx_main.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/action/btl_act.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "facility/kx_shop.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/world/field_info.hpp"
#include "field/object/gimmick/room_key_manager.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/file_cache.hpp"
#include "port/pack_file.hpp"
#include "save/field_save_info.hpp"
#include "save/itemdata.hpp"
#include "save/player_grow.hpp"
#include "save/user_base_param.hpp"
#include "script/script_func.hpp"

namespace kx::kx_main {
namespace {

// Fills the game's fixed tables through one buffer that the caller supplies. The base pack is read
// first and its entries go into the file cache by name; the table loaders follow, working with the
// front of the buffer. The depth is made of early returns, so a deeper mode repeats the work of
// the shallower ones: INIT stops after the enemy data, TITLE after the field save info, and MAIN
// runs to the end.
constexpr std::string_view kBasePack = "bin/bin_ext2.pak";
constexpr int kPackOffset = 1'048'576;  // bytes into the caller's buffer
constexpr int kPackTableSize = 64;
constexpr std::array<std::string_view, 4> kPackExtensions = {"cfg", "bin", "lst", "txt"};
constexpr int kStartingGold = 500;

}  // namespace

void LoadBaseDataFile2Pack(BytePtr pack_read) {
    FileBytePtr pack = pack_read;
    if (!file::LoadFile2(kBasePack, pack)) {
        Debug::Assert(false);
        return;  // a pack that is missing counts as empty: the buffer's old bytes are not read as one
    }
    std::array<FileBytePtr, kPackTableSize> files;
    std::array<int, kPackTableSize> sizes{};
    std::array<std::string, kPackTableSize> names;
    int count = 0;
    for (const std::string_view ext : kPackExtensions) {
        // The running count goes into each call and the result is added to it, so the four
        // extensions share one set of arrays: 3 cfg entries and then 2 bin entries make the count
        // 5.
        count += file::GetPackFileExt(pack, ext, files, kPackTableSize, sizes, names, count);
    }
    for (int i = 0; i < count; ++i) file::EntryFileCache(names[i], files[i], sizes[i]);
}

void LoadBaseDataFile2(kxCScene& scene, BytePtr buff, mgCStack& stack, BASEDATA mode) {
    LoadBaseDataFile2Pack(buff + kPackOffset);
    const FileBytePtr read = buff;

    itemdata::LoadItemListFile(read);
    player_grow::LoadPlayerGrowParamData(buff);
    // This comes before the first early return, so a load of any depth puts the gold back to 500.
    // A saved amount has to be restored after it.
    player_grow::UserBaseParam().GetHeader().gold = kStartingGold;
    kx_battle_data::LoadEnemyDataFile(read);
    if (mode == BASEDATA::INIT) return;

    kx_mapinfo::kxLoadMapName();
    kx_mapinfo::kxLoadMapInfo();
    field_info::LoadWorldBaseInfo();
    ScriptFunc::LoadTreasureList();
    FieldSaveInfo::Load(buff);
    if (mode == BASEDATA::TITLE) return;

    CRoomKeyManager::InitRoomKeyManager(scene);
    itemdata::LoadAnalyzeItemString(read);
    kx_shop::LoadShopDataFile(read);
    kx_renkin::LoadRenkinRecipeInfo(read);
    btl_act::LoadActionEffectData(read, stack);
    guidmap::LoadNaviMapInfoFile(read);
    kx_mapinfo::LoadMapUseEffectTable();
}

}  // namespace kx::kx_main
