#include "arena/monster_owner.hpp"
#include "arena/monster_team_info_ex.hpp"
#include "arena/monster_tech.hpp"
#include "arena/team_infomation.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "engine/core/text.hpp"

// The owner, team-monster, technique and sort-key tables each read the same bytes as their own file, and the texts as
// their texts: whatever the counts and offsets say, they read inside them, and every query answers from what was read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    const BytePtr bytes(ByteArray(data, data + size));
    const int length = static_cast<int>(size);
    const std::u16string text = engine::ToUtf16(std::string_view(reinterpret_cast<const char*>(data), size));

    CMonsterOwner owners;
    owners.BuildTable(bytes, length, "o.bin");
    owners.ApplyOwnerInfoText(text);
    for (const MONSTER_OWNER_DATA& each : owners.GetData()) owners.GetDataLang(each.rank_id, each.battle_order);

    CMonsterTeamInfoEx& team = kx_battle_data::btlMonsterTeamInfoEx();
    team.BuildTable(bytes, length, "t.bin");
    std::array<int, 3> ids{};
    for (int i = 0; i < 3 && 36 + 64 * i + 2 <= length; ++i) {
        const int at = 36 + 64 * i;  // where the team file keeps the record's unit
        ids[static_cast<size_t>(i)] = static_cast<int16_t>(bytes[at] | (bytes[at + 1] << 8));
        if (const MONSTER_TEAM_INFO_EX* ex = team.GetBattleMonsterTeamInfoEx(ids[static_cast<size_t>(i)])) {
            ex->GetStsParam(99, TEAM_MONS_TYPE_FRIEND);
            ex->GetStsParam(-5, TEAM_MONS_TYPE_ENEMY);
        }
    }

    CMonsterTech techs;
    techs.BuildTable(bytes, length, "m.bin");
    techs.ApplyTechInfoText(text);
    CMonsterTech::CombiBonus bonus{};
    std::array<int, 3> assigned{};
    for (const MONSTER_TECH_DATA& tech : techs.GetTechniques()) {
        const std::array<int, 3> needs{tech.important_member_id[0], tech.important_member_id[1],
                                       tech.important_member_id[2]};
        techs.IsMatchTeamMember(&tech, needs, 3, assigned, true);
        techs.GetCombiBonus(needs, tech.member_num, bonus);
        techs.GetRoundCount(needs, 3);
        techs.GetTeamCaption(needs, 3);
    }
    techs.GetTeamTech(ids, 3);

    TeamInfomation sort_keys;
    sort_keys.BuildStockSortOrder(bytes, length, "s.bin");
    StockMonsterSortData row;
    for (const int id : ids) sort_keys.GetStockMonsterSortData(row, id);
    return 0;
}
