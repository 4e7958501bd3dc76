#include "battle/core/kx_battle_data.hpp"

// Each table reads the same bytes as its own file: whatever their counts and offsets say, it reads inside them, and
// every query answers from what was read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    const BytePtr bytes(ByteArray(data, data + size));
    const int length = static_cast<int>(size);

    CMonsterParam& params = kx_battle_data::btlMonsterParam();
    if (params.BuildTable(bytes, length, "p.bin")) {
        params.NameUnnamed();
        for (int i = 0; i < params.GetMonsterNum(); ++i) params.GetMonsterParamForBook(params.GetArrayData(i)->book_id);
        if (const BATTLE_TABLE* rates = params.GetMonsterActionTable()) (void)rates->aMitoreruLineGraph[10].rate;
    }
    CMonsterID models;
    models.BuildModels(bytes, length, "m.bin");
    models.BuildMemoryList(std::string_view(reinterpret_cast<const char*>(data), size));
    int copy = 0;
    models.GetUseMemorySize(models.GetDataNum() > 0 ? models.GetArrayData(0)->unique_id : 120, copy);

    CMonsterHabitat habitat;
    habitat.BuildTable(bytes, length, "h.bin");
    std::array<int16_t, 8> list{};
    for (const MONSTER_HABITAT_DATA& each : habitat.GetData()) {
        habitat.GetHabitatByMonster(each.unit_id, list, 8);
        habitat.GetHabitatByArea(habitat.GetAreaNo(each.area_code * 100), list, 3);
    }

    CMonsSpelColorInfo colours;
    colours.BuildTable(bytes, length, "c.bin");
    colours.GetLightColor(1);
    CEventBattleInfo events;
    events.BuildTable(bytes, length, "e.bin");
    if (const BTL_EVENT_BATTLE_INFO* battle = events.Search(9004)) {
        Vec3 at;
        battle->GetUnitPosition(at, 120);
    }
    return 0;
}
