#include "battle/core/place_mons.hpp"

// The same bytes as a placement file and as a name file: whatever their counts and offsets say, they are read inside
// them, and the placements, their positions and the names answer from what was read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    const BytePtr bytes(ByteArray(data, data + size));
    const int length = static_cast<int>(size);
    place_mons_data::BuildFieldPlaceData(bytes, length, "mos_place_4.bin");
    CFieldCharaManager& manager = place_mons::Manager();
    manager.Initialize();
    manager.MakePlaceData();
    for (const PLACEMONS_DATA& placement : manager.place_monsdata) {
        Vec3 at;
        std::string map;
        placement.GetPlaceMapName(at, map);
        manager.GetPlaceMosData(placement.mos_id);
    }
    place_mons::ChangeFieldMonsterPlace();
    manager.CheckFieldCharaLoad(12.0f, 27, {});
    place_mons_data::BuildHaikaiMonsterNames(bytes, length, "haikai_name_3_1.bin");
    place_mons_data::GetHaikaiMonsterName(510);
    return 0;
}
