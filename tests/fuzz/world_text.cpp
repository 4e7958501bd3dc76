#include "field/map/world/block_grid.hpp"
#include "field/map/world/field_sub.hpp"

// Reads one text as each of a world's tables, and then asks them what the streaming does.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    const BytePtr text(ByteArray(data, data + size));
    const int length = static_cast<int>(size);
    field_sub::InitFieldMemSubInfo();
    field_sub::InitFieldMemMapFile();
    field_sub::LoadFieldMemMapFile(text, length);
    field_sub::LoadFieldMemMapFileSub(text, length, FIELD_AREA::A_WORLD);
    field_sub::LoadFldSearchInfo(text, length);

    NearBlockList near;
    kx_fieldmap::GetNearFieldAreaMapCord({}, near);
    for (const int cord : near) kx_fieldmap::BlockCentre(kx_fieldmap::GetFieldCordName(cord));
    for (const Ref<FLDMEM_MAPTABLE>& block : field_sub::MemMapTables()) block->GetBlockFileName();
    field_sub::GetFieldNPCPlaceType(1);
    return 0;
}
