#pragma once

#include "port/byte_ptr.hpp"
#include "port/cpp_class.hpp"

namespace kx {

class CMapSky;
class iStageMap;

/// The files of a map that is being loaded. The texts lie within the pack.
struct MAP_FILE_INFO {
    /// The map is loaded from its pack, and that pack is there to be used.
    bool load_flag = false, load_pak = false;
    /// The folder, with its '/', and the file name without extension.
    std::string path, fname;
    std::string def_sky;
    FileBytePtr map_file, cfg_file, spack, pak_file;
    int map_size = 0, cfg_size = 0, sky_size = 0, pak_size = 0;

    std::string MakePath(std::string_view extension) const { return path + fname + "." + std::string(extension); }
    /// Keeps the names.
    void Clear() { *this = {.path = path, .fname = fname, .def_sky = def_sky}; }
};

enum class StageMapType { None, Main, Sub, Battle, Field, World };

/// What the scene's map loader works from.
struct SCN_LOADMAP_INFO2 {
    BytePtr read_buf;
    std::string map_name;
    MAP_FILE_INFO file_info;
    StageMapType stageMapType = StageMapType::None;
    int place_parts_num = 0;
    bool from_memory = false;
    int map_id = 0;
    // Set by the loader.
    Link<iStageMap> stageMap;
    Link<CMapSky> map_sky;

    void Initialize() {
        file_info.Clear();
        *this = {.map_name = map_name, .file_info = file_info};
    }
};

/// The scene's slot for the main map or for the sub map, and what goes with it.
struct MapJumpMapInfo : CppClass {
    int MapID = 0;
    int texb = 0;
    int stack_no = 0;
    int eff_texb = 0, sky_texb = 0;
    BytePtr read_buf;
};

/// The texture blocks that all maps share.
struct COM_MAPJUMP_INFO : CppClass {
    int tree_block = 0, grass_block = 0, sky_block = 0;

    COM_MAPJUMP_INFO ShallowCopy() const { return *this; }
};

}  // namespace kx
