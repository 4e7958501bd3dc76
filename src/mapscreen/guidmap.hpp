#pragma once

#include <array>
#include <vector>

#include "port/byte_ptr.hpp"

namespace kx {

class kxCScene;
class mgCMemory;

/// Where a place lies in the world.
struct WORLDPOS_INFO {
    std::int32_t map_no = 0;
    std::array<float, 2> pos{};  // x and z
    std::int16_t flag = 0;       // 1 or 2: drawn on the world map
    std::int16_t dmy = 0;
};

struct WORLDPOS_INFO_HEADER {
    /// Throws when the records run past the bytes.
    explicit WORLDPOS_INFO_HEADER(BytePtr bytes) : num(bytes.GetInt32()) {
        bytes.GetInt32Array(dmy);
        for (int i = 0; i < num; ++i) {
            WORLDPOS_INFO& place = data.emplace_back();
            place.map_no = bytes.GetInt32();
            bytes.GetFloatArray(place.pos);
            place.flag = bytes.GetInt16();
            place.dmy = bytes.GetInt16();
        }
    }

    std::int32_t num = 0;
    std::array<std::int32_t, 3> dmy{};
    std::vector<WORLDPOS_INFO> data;
};

/// What the guide map adds to its map.
enum GUID_SUBI : int { GUID_SUBI_NONE = 0, GUID_SUBI_LIGHTROAD = 1 };

namespace guidmap {

/// Sets the map screen up for the scene and opens the map window.
void InitGuidMap(kxCScene& scene, mgCMemory* stack, int texture_block, int boot_mode, GUID_SUBI sub);
/// True once the map window is closed: the key function of the map modes.
bool GuidMapKey(int keys);
/// Sets the map screen's camera back.
void guid_reset_cam();
/// The notice of a place without a map.
void GuidMapDraw();

/// The mini map of the field's display is open.
inline bool isMiniMapOpen = false;

/// From the menu pack; null when that has none.
inline Ref<WORLDPOS_INFO_HEADER>& p_world_position_info_header() {
    return engine::Immortal<Ref<WORLDPOS_INFO_HEADER>>();
}

/// 1 when the map has a navigation map, 2 when it has one that must first be found, else 0.
int IsEnableOpenNaviMap(int mapNo);
bool CheckOpenNaviMap();
/// Whether the world map may open here.
bool CheckOpenFieldMap();
void InitBlackDog();
/// The leg of the route that the black dog is on, and where it is along it on the world map.
int GetBlackDogPos(Vec3& pos);
void StepBlackDog();
void LoadNaviMapInfoFile(const FileBytePtr& buffer);
/// The record of the map of that name; with no name, the first record. Null when there is none.
const WORLDPOS_INFO* GetWORLDPOS_INFO(std::string_view map_name);

}  // namespace guidmap
}  // namespace kx
