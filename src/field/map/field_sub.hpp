#pragma once

#include "app/field_area.hpp"
#include "port/types.hpp"

namespace kx {

class BytePtr;
class CMap;

/// One block of the world field.
struct FLDMEM_MAPTABLE {
    std::string block_name;
};

struct FIELD_LIGHT_MAP {
    std::string name;
    int id = -1;  // by which the ground selects it
    Ref<CMap> pMap;
};

/// The memory-map table of the world field.
namespace field_sub {
void LoadFieldMemMapFile(const BytePtr& text, int size);
/// The block with that code in that area, or in any for NONE; null when there is none.
const FLDMEM_MAPTABLE* GetMemMapTable(int cord, FIELD_AREA area_id);

/// The world's main light map, and the area's extra one.
inline std::array<FIELD_LIGHT_MAP, 2>& FldLightMap() { return engine::Immortal<std::array<FIELD_LIGHT_MAP, 2>>(); }

}  // namespace field_sub

}  // namespace kx
