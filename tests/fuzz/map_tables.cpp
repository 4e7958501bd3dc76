#include <algorithm>
#include "chara/wind_param.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/prog_libparam.hpp"
#include "port/file_cache.hpp"
#include "support/test_engine.hpp"

// The same bytes stand for the map table, the battle maps' table, the map effects' list and the camera and wind
// tables, in place of the sample's; then every map that was read is asked what the field asks of it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    [[maybe_unused]] static const auto* engine = new test::TestEngine;  // the sample mounted, the engine set up
    // These loads ask the file cache first, so the bytes stand there, in memory. An empty input leaves the sample's.
    const FileBytePtr bytes(BytePtr(ByteArray(data, data + size)), "fuzz input", static_cast<int>(size));
    file::InitFileCache(BytePtr::New(16), file::FILE_CACHE_TOP, 16);
    if (size > 0) {
        for (const char* name :
             {"map/map10_1.cfg", "map/btl_map0.cfg", "map/meff.lst", "bin/mapinfo3.bin", "bin/mapwind.bin"}) {
            file::EntryFileCache(name, bytes, bytes.filesize);
        }
    }
    kx_mapinfo::kxLoadMapName();
    kx_mapinfo::kxLoadMapInfo();
    kx_mapinfo::InitMapUseEffect();
    kx_mapinfo::LoadMapUseEffectTable();
    file::DeleteFileCache();

    // A table may hold 32,767 maps, and every question below searches it whole: the first thousand and the last
    // reach every way a map's line is read without the search's square of a full table.
    const int maps = kx_mapinfo::MapNameNum();
    for (int map = -1; map <= maps; map = map == 1000 ? std::max(maps - 1, map + 1) : map + 1) {
        const std::optional<std::string> name = kx_mapinfo::GetMapName(map);
        if (name) {
            kx_mapinfo::SearchMapNo(*name);
            kx_mapinfo::CheckFieldMapName(*name);
            prog_libparam::GetMapCamInfo(*name);
            if (const auto wind = prog_libparam::GetDefaultWindParam(*name)) {
                CCHARA_WINDPARAM param;
                prog_libparam::GetConvertWindParam(param, &*wind, 12.0f);
            }
        }
        kx_mapinfo::GetMapTitle(map);
        kx_mapinfo::GetMapNPCTalkFile(map);
        kx_mapinfo::GetMapSelType(map);
        kx_mapinfo::IsCheckSea(map);
        kx_mapinfo::InIntriorMap(map);
        kx_mapinfo::GetMapEtcInfo(map);
        kx_mapinfo::CheckEgressMap(map);
        kx_mapinfo::GetMapTimeStep(map);
        kx_mapinfo::CheckRecallMap(map);
        kx_mapinfo::IsGoRecallMapEnable(map);
        kx_mapinfo::GetRecallMapBitFlagNo(map);
        kx_mapinfo::GetRecallShipPlaceBlock(map);
        kx_mapinfo::GetMapBattleInfo(map);
        const int battleMap = kx_mapinfo::GetBattleMapNo(map, 1);
        kx_mapinfo::SearchBattleMapInfo(battleMap);
        kx_mapinfo::GetBtlGenzanHosei(battleMap);
    }
    std::array<int, 16> recall{};
    kx_mapinfo::GetRecallMapNo(0, recall);
    kx_mapinfo::GetBirdAreaMapNo(0);
    prog_libparam::GetMapCamInfo("normal");
    engine::TakeErrors();
    return 0;
}
