#include "battle/action/btlitemdata.hpp"
#include "port/file.hpp"
#include "support/errors.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

using testing::HasSubstr;

// The sword and the sabre have records 0 and 1 of tests/content/party; the coat names record 9, which is not there,
// and the herb none.
class BattleItems : public PartyTest {
protected:
    // Lays a file of these parameter words over the table and reads it again.
    void ReadRecords(int32_t count, std::vector<std::array<uint32_t, 4>> records) {
        std::vector<uint8_t> bytes(WEAPON_ITEM_FILEBIN::kHeaderSize);
        std::memcpy(bytes.data(), &count, sizeof count);
        for (const auto& words : records) {
            const size_t at = bytes.size();
            bytes.resize(at + WEAPON_LIST_INFO::kSize);
            std::memcpy(bytes.data() + at, words.data(), sizeof words);
        }
        test.WriteFile("bin_ext/btlitem5.bin", bytes);
        file::ChangeDir("bin_ext/");
        btlitemdata::LoadBtlItemFileBin(FileBytePtr(BytePtr::New(1 << 12)));
        file::ChangeDir();
    }
};

TEST_F(BattleItems, CodesBecomeTheirRates) {
    ITEM_DMGHOSEI_INFO hosei;
    ASSERT_TRUE(btlitemdata::getItemDamageHosei(kSword, hosei));
    EXPECT_EQ(hosei.type, WEPITEM_HOSEITYPE_DMGMUL);
    EXPECT_EQ(hosei.value_i, 510);
    EXPECT_EQ(hosei.value_f, 2.0f);
    EXPECT_EQ(hosei.bit, 1u << 18);

    ITEM_SKIPTURN_INFO skip;
    EXPECT_FALSE(btlitemdata::getItemSkipturn(kSword, skip));  // a rate, but no sub-effect
    EXPECT_EQ(skip.rate, 1.0f / 3.0f);
    EXPECT_TRUE(btlitemdata::getItemSkipturn(kSabre, skip));
    EXPECT_EQ(skip.rate, 1.0f / 6.0f);
    EXPECT_EQ(skip.action_subeffect_id, ACTION_SUBEFFECT_E::ODOROKI);

    EXPECT_EQ(btlitemdata::getItemAttackNum(kSabre), 2);
    EXPECT_EQ(btlitemdata::getItemKaishinRateUp(kSabre), 4.0f);
    EXPECT_EQ(btlitemdata::getItemMikawashiRate(kSabre), 0.125f);
    EXPECT_EQ(btlitemdata::getItemDamageReturn(kSabre), 1.0f);
    EXPECT_EQ(btlitemdata::getItemRoundAfterHP(kSabre), 30);
    EXPECT_EQ(btlitemdata::getItemBattleRange(kSabre), WEPITEM_MUTI_RANGE_GROUP);
    EXPECT_EQ(btlitemdata::getItemAttackNum(kSword), 1);
}

TEST_F(BattleItems, SpellDefenceCellsGiveAGradeOrNoChange) {
    EXPECT_EQ(btlitemdata::getItemSpellDefence(kSword, SPELL_DEFENCE::BOLT), 2);
    EXPECT_EQ(btlitemdata::getItemSpellDefence(kSword, SPELL_DEFENCE::DOOM), 0);  // cell 1 of the second word
    EXPECT_EQ(btlitemdata::getItemSpellDefence(kSword, SPELL_DEFENCE::GALE), -1);
    EXPECT_EQ(btlitemdata::getItemSpellDefence(kSword, 32), -1);
}

TEST_F(BattleItems, AnItemWithoutARecordGivesEveryFallback) {
    for (const int item : {int{kCoat}, int{kHerb}, 0, -3}) {
        ITEM_DMGHOSEI_INFO hosei{.type = 4, .value_i = 7, .bit = 9};
        EXPECT_FALSE(btlitemdata::getItemDamageHosei(item, hosei));
        EXPECT_EQ(hosei.type, 0);
        EXPECT_EQ(hosei.bit, 0u);
        EXPECT_EQ(hosei.value_i, 7);
        ITEM_SKIPTURN_INFO skip{.rate = 1.0f, .action_subeffect_id = 3};
        EXPECT_FALSE(btlitemdata::getItemSkipturn(item, skip));
        EXPECT_EQ(skip.rate, 0.0f);
        EXPECT_EQ(skip.action_subeffect_id, 0);
        EXPECT_EQ(btlitemdata::getItemAttackNum(item), 1);
        EXPECT_EQ(btlitemdata::getItemKaishinRateUp(item), 1.0f);
        EXPECT_EQ(btlitemdata::getItemSpellDefence(item, 1), -1);
        EXPECT_EQ(btlitemdata::getItemBattleRange(item), 0);
    }
}

TEST_F(BattleItems, ACodeBeyondItsRateTableGivesTheFallback) {
    // dm_return 3, mpcatch 3 and mitoreru 3; fukusuukai 3; skipturn_rate 8 with a sub-effect.
    ReadRecords(2, {{3u << 12 | 3u << 18 | 3u << 20, 0, 3u << 11, 8u | 1u << 8}});
    EXPECT_EQ(btlitemdata::getItemDamageReturn(kSword), 0.0f);
    EXPECT_EQ(btlitemdata::getItemMpcatchRate(kSword), 0.0f);
    EXPECT_EQ(btlitemdata::getItemMitoreruRate(kSword), 0.0f);
    EXPECT_EQ(btlitemdata::getItemAttackNum(kSword), 1);
    ITEM_SKIPTURN_INFO skip;
    EXPECT_FALSE(btlitemdata::getItemSkipturn(kSword, skip));
    // The file said two records and holds one: the one is kept, the file named.
    EXPECT_EQ(btlitemdata::GetWeaponItemListInfo(1), nullptr);
    EXPECT_NE(btlitemdata::GetWeaponItemListInfo(0), nullptr);
    EXPECT_THAT(TakeErrorText(), HasSubstr("btlitem5.bin"));

    ReadRecords(-5, {{1, 1, 1, 1}});
    EXPECT_EQ(btlitemdata::GetWeaponItemListInfo(0), nullptr);
    EXPECT_THAT(TakeErrorText(), HasSubstr("btlitem5.bin"));
}

TEST(BattleItemRecord, ASetterOnlyAddsBits) {
    WEAPON_LIST_INFO record;
    record.set_mikawashi(1);
    record.set_mikawashi(2);
    record.set_hosei_val(0x3FF);  // cut to its nine bits
    EXPECT_EQ(record.mikawashi(), 3);
    EXPECT_EQ(record.hosei_val(), 511);
    EXPECT_EQ(record.dm_return(), 0);
    // The critical rise is read from the top bit of the MP heal, where the battle has always read it.
    record.set_mp_kaifuku(WEPITEM_MPHEAL_SUB_025);
    EXPECT_EQ(record.kaishin_up(), 1);
}

}  // namespace
}  // namespace kx::test
