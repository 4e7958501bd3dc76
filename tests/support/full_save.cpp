/*
 * Fills a save root with values that are hard to store and read back: extremes, fractions,
 * non-ASCII text and optional parts that are present. The root is reset first, so whatever is not
 * set here keeps its initial value.
 */
#include "support/full_save.hpp"

namespace kx::test {

void FillSaveData(CKxSaveData& root) {
    root.Initialize();
    root.PlayTimeSec = UINT64_MAX;
    root.EnvTime = 13.1f;
    root.BitFlag.fill(UINT32_MAX);
    root.ShortFlag.fill(INT16_MIN);
    root.Scenario.MapCounter.fill(UINT16_MAX);
    root.BattleData.m_monster_data.fill({.kill_num = 99'999, .get_item_num = {999, 999}, .kill_lv = INT8_MIN});
    root.RenkinData.recipe_info.fill({3});
    // The last character lies outside the basic plane and takes two UTF-16 units.
    root.MonsterTeam.SetTeamName(1, u"Reed \U0001F41F");

    CUserData& party = root.UserData;
    party.set_PlayerName(u"Åsa しお");
    party.set_Money(CUserData::kMaxMoney);
    party.set_ShipPosition({-0.1f, 0.0f, 1e30f});
    // The top bit alone, which a signed or 32-bit reading would spoil.
    party.ParamData[kOrvelId].magic_bit = uint64_t{1} << 63;
    party.PartyItemData.equip_list[kOrvelId][EQUIP_ITEM_ACCES] = 11;
    for (int item_no = 1; item_no <= CPartyItemData::kBagSize; ++item_no)
        party.PartyItemData.GetItemHukuro(item_no, 999);

    CSuspendData& snapshot = root.SuspendData;
    snapshot.MapName = "d12";
    snapshot.ResumeMapObj.emplace(40,
                                  CSuspendMapObject{.m_name0 = "gate", .m_name1 = "bar", .m_type = 15, .m_posx = 0.3f});
    // Present but default-built, which differs from an absent optional.
    snapshot.ResumeFuncPoint.emplace();
    // The empty second name checks that a list keeps its blank entries.
    snapshot.ResumeTaruDestroy = {"pot1", ""};
    snapshot.ResumePttInterruptCode = {.m_code = 4, .m_mode = 2};
    snapshot.set_ResumeEncountLength(12.5f);
}

}  // namespace kx::test
