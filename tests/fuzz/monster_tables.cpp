#include <ranges>
#include "battle/ai/monster_ai.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"

namespace {

// A round against the first monsters of the table, with the party threatening, so that every AI byte of their
// records and the rate table is read: intelligence, pattern, slots, turns, aim, threat row and drops.
void FightTheFirstMonsters(kx::CMonsterParam& params) {
    using namespace kx;
    CMonsterAI& ai = kx_battle::monsterAI();
    ai.m_pMonsterParam = &params;
    ai.m_pActionData.resize(ACTION_LIST_E::COUNT_C);
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    slots.Initialize();
    BTL_CHARA_INFO& hero = slots.battle_chara[0];
    hero.unit_id = hero.first_unit_id = 1000;
    hero.scene_id = 0;
    hero.group_id = GROUP_ID::HEROES;
    hero.group_list_id = 0;
    hero.sts_param.hp = {10, 10};
    hero.ai_params.playerAIType = PLAYER_AI_TYPE::NULL_;
    for (int i = 0; i < std::min(params.GetMonsterNum(), 3); ++i) {
        BTL_CHARA_INFO& m = slots.battle_chara[static_cast<size_t>(4 + i)];
        m.unit_id = m.first_unit_id = params.GetArrayData(i)->unique_id;
        m.scene_id = static_cast<int16_t>(128 + i);
        m.group_id = GROUP_ID::MONSTERS1;
        m.group_list_id = static_cast<int16_t>(i);
        m.sts_param.hp = {10, 10};
        ai.JudgeDropItem(m.unit_id, 100, 0);
    }
    for (const int command : {ACTION_LIST_E::THREATEN_P, ACTION_LIST_E::ATTACK}) {
        hero.ai_params.action_id = command;
        ai.decideMonsterAction(slots.GetCharaInfoPtr());
        while (ai.getActionCharacter(false)) {
        }
    }
    ai.m_pMonsterParam = nullptr;
}

}  // namespace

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
        FightTheFirstMonsters(params);
    }
    CMonsterID models;
    models.BuildModels(bytes, length, "m.bin");
    models.BuildMemoryList(std::string_view(reinterpret_cast<const char*>(data), size));
    int copy = 0;
    models.GetUseMemorySize(models.GetDataNum() > 0 ? models.GetArrayData(0)->unique_id : 120, copy);

    CMonsterHabitat habitat;
    habitat.BuildTable(bytes, length, "h.bin");
    std::array<int16_t, 8> list{};
    // Each question searches both tables whole; asked for every record of a long table, the run would be the cube of
    // its length. The first 64 records reach every way a record is read.
    for (const MONSTER_HABITAT_DATA& each : habitat.GetData() | std::views::take(64)) {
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
