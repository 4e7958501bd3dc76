/*
 * Reads a map's pack, applies a light set and sorts the hour of the day into bands. LoadMapData
 * has to run first, as it leaves the pack in pak_file, where ConvertMapFileInfo looks for the map,
 * cfg and sky texts. The functions on time and numbers keep no state.
 */
#include "field/map/kx_scene_func.hpp"

#include "app/mloop.hpp"
#include "field/map/map_lighting_info.hpp"
#include "field/map/mapfunc.hpp"
#include "field/map/xmap.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/mglib.hpp"
#include "port/pack_file.hpp"

namespace kx::kx_scene {
namespace {

// These hold whatever the hours of the map's time bands.
constexpr float kDusk = 18.0f, kSmallHours = 1.0f, kDawn = 6.0f;

bool ReadPack(MAP_FILE_INFO& files, const std::string& path, bool background) {
    // The size is compared before reading, so a pack too big for the buffer is refused rather than
    // written past its end.
    if (files.pak_file && !files.pak_file.Has(file::GetFileSize(path))) return false;
    return background ? file::LoadFileBG(path, files.pak_file, files.pak_size)
                      : file::LoadFile2(path, files.pak_file, files.pak_size);
}

}  // namespace

BytePtr LoadMapData(SCN_LOADMAP_INFO2& info, bool background) {
    info.from_memory = true;
    if (background) file::StartReadBG();
    MAP_FILE_INFO& files = info.file_info;
    if (!files.load_flag) return info.read_buf;

    const std::string path = files.MakePath("pak");
    files.pak_file = info.read_buf;
    if (ReadPack(files, path, background)) return info.read_buf;
    files.load_pak = false;
    // With the cursor cleared, ConvertMapFileInfo returns at once instead of searching a buffer
    // that was not filled.
    files.pak_file = {};
    engine::ReportError(path, "LOAD FAILED ");
    return {};
}

void ConvertMapFileInfo(MAP_FILE_INFO& info, std::string_view baseName) {
    if (!info.pak_file) return;
    const std::string base = baseName.empty() ? info.fname : std::string(baseName);
    info.map_file = file::GetPackFile(info.pak_file, base + ".map", info.map_size);
    info.cfg_file = file::GetPackFile(info.pak_file, base + ".cfg", info.cfg_size);
    info.spack = file::GetPackFile(info.pak_file, base + ".sky", info.sky_size);
}

void scene_update_mapinfo(CMapLightingInfo& light) {
    mglib::mgFogEnable(light.fog_flag);
    if (light.fog_flag) mglib::mgSetFogParam(light.fog_param);
    mglib::mgSetLight(light.dirlight);
    mglib::mgSetAmbient(light.ambient);
    if (const auto& current = mglib::mgGetDrawManager().GetLightInfo()) current->SetEnvColor(light.env_col);
    mglib::mgSetBackGround(light.bg_color);
}

int scene_timeband(float hour) {
    // This range runs over midnight: 23.5 and 0.5 both give 1, while 3.0 gives 2 and 12.0 gives 0.
    if (mapfunc::CheckTime(hour, kDusk, kSmallHours)) return 1;
    return mapfunc::CheckTime(hour, kSmallHours, kDawn) ? 2 : 0;
}

float scene_ext_step(float hour) { return mapfunc::CheckTime(hour, kDusk, kDawn) ? 1.5f : 1.0f; }

int sndGetTimeBand(float hour) {
    if (hour >= kDusk && hour < xmap::NIGHT_TIME) return 1;
    if (hour >= xmap::NOON_TIME && hour < xmap::EVENING_TIME) return 0;
    // The bands are plain comparisons, and 2 takes the hours that none of the others holds.
    return hour >= xmap::MORNING_TIME && hour < xmap::NOON_TIME ? 3 : 2;
}

// The width counts the minus sign, so negative numbers get one more place: 7 becomes "007" and -7
// becomes "-007". Longer numbers are not cut.
std::string GetNumber3(int number) { return fmt::format("{:0{}}", number, number < 0 ? 4 : 3); }
std::string GetNumber4(int number) { return fmt::format("{:0{}}", number, number < 0 ? 5 : 4); }

int getSceneFadeRate() { return mloop::GetNowFrameRate() == eFRAMERATE::FRMRATE_60 ? 2 : 1; }

}  // namespace kx::kx_scene
