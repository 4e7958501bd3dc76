/*
 * Gives the same bytes to the map info, cfg and sky pack readers in turn, building the map between
 * the first two.
 */
#include "field/map/map.hpp"
#include "field/map/text/map_effect.hpp"
#include "port/mglib.hpp"

// Runs one text through every pass, and then uses the map as a frame does.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    const BytePtr text(ByteArray(data, data + size));
    const int length = static_cast<int>(size);
    mglib::mgInit();

    CMap map;
    map.LoadMapInfo(text, length);
    map.CreateMap();
    map.PlacePartsEnd();
    map.AssignFuncPoint();
    map.LoadCfgFile(text, length);

    CMapLightingInfo light;
    MapEventInfo event;
    // The input's length picks the time, from 0 to 23.5 in half steps: 53 bytes leave 5, which
    // gives 2.5.
    map.SetNowTime(static_cast<float>(size % 48) / 2.0f);
    map.GetLightInfo(light);
    map.PreDraw({});
    map.Draw();
    map.AnimeStep(nullptr);
    map.GetEvent({}, CMap::ACTION, event);

    MAP_SKY_INFO sky;
    map_effect::LoadSkyPack(sky, text, length);
    return 0;
}
