#include <gtest/gtest.h>

#include "app/field/kx_main_save.hpp"
#include "menu/legacy/field_use_item.hpp"
#include "save/kx_save_data.hpp"
#include "support/party_fixture.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

TEST(FieldUseItem, RandomBattlesStayAwayOnlyWhileAMemberWearsItem231) {
    test::TestEngine game;
    test::LoadPartyTables();
    CUserData& party = kx_main::SaveData().UserData;
    party.JoinPartyChara(0);
    party.JoinPartyChara(1);
    EXPECT_FALSE(field_use_item::CheckBattleEncount());
    party.PartyItemData.GetItem(1, 231, 1);  // the sample has no such item: put in by hand
    EXPECT_FALSE(field_use_item::CheckBattleEncount()) << "carried, not worn";
    // Worn in the last place by hand, as the table cannot say where.
    party.PartyItemData.equip_list[1][EQUIP_ITEM_NUM - 1] = static_cast<int16_t>(party.CountNumChara(1) - 1);
    EXPECT_TRUE(field_use_item::CheckBattleEncount());
}

}  // namespace
}  // namespace kx
