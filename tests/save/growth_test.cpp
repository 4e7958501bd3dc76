/*
 * Checks how level, skill points, equipment and the loaded tables together decide a character's
 * parameters and the actions open to him. Tests set these on the fixture's party and read the
 * results back through the same calls the game uses, so the order of setting and reading matters.
 * Two tests replace table files and load again, to show that a refused file leaves the earlier
 * values in place.
 */
#include "battle/core/ai_param.hpp"
#include "battle/core/kx_battle.hpp"
#include "engine/host/files.hpp"
#include "save/skill_divide_up_common.hpp"
#include "save/skill_utility.hpp"
#include "save/user_param.hpp"
#include "support/errors.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

using testing::ElementsAre;

class Growth : public PartyTest {
protected:
    // Actions below 100 are spells, the others abilities; all are for battle.
    Growth() {
        // The action records are shared beyond this fixture, so they are emptied first; otherwise
        // each test would append another set. The loop includes kLastActionRecord itself, which
        // keeps a record's index equal to its action number.
        kx_battle::monsterAI().m_pActionData.clear();
        for (int action = 0; action <= kLastActionRecord; ++action) {
            kx_battle::monsterAI().m_pActionData.push_back(
                {.actionType = action < 100 ? ACTION_TYPE::SPELL : ACTION_TYPE::SKILL,
                 .actionRadius = ACTION_RADIUS::BATTLE});
        }
    }

    static std::vector<int> Useable(int cid, bool checkWeapon = false) {
        std::vector<int> list(32);
        // The list offers 32 places and is then cut to the returned count, so the matchers compare
        // only filled entries, in the order given.
        list.resize(user_param::GetUseableActMagicList(cid, ACTION_RADIUS::BATTLE, list, 0, 32, ACTION_TYPE::NONE,
                                                       checkWeapon));
        return list;
    }

    // Attack power with equipment counted. An item number in `tried` asks for the value as if that
    // item were put on, without wearing it; -1 tries nothing.
    int Attack(int cid, int tried = -1) const {
        return party.GetCharaParamOne(cid, KX_PERSON_PARAM_POWER, true, tried);
    }
};

TEST_F(Growth, ACharacterIsSetUpAtALevelFromTheTables) {
    user_param::PlayerLevelUp(kHeroId, 4);
    EXPECT_EQ(party.GetLevel(kHeroId, 1), 4);
    EXPECT_EQ(party.ParamData[kHeroId].exp, 30u);
    EXPECT_EQ(party.GetHp(kHeroId), 35);
    EXPECT_EQ(party.GetMp(kHeroId), 17);
    EXPECT_THAT(Useable(kHeroId), ElementsAre(1));

    // HP grows by 5 a level on average, from 35 at level 4 to 510 at level 99. Starting from 997
    // the gain is only 2, since the maximum stops at 999.
    party.ParamData[kHeroId].SetHpMax(997);
    CUserData::LEVELUP_INFO gains;
    party.LevelUp(kHeroId, &gains);
    EXPECT_THAT(gains.hpmp, ElementsAre(2, 2));
    EXPECT_THAT(gains.param, ElementsAre(1, 1, 1, 1, 0));
    EXPECT_EQ(gains.bp, 3);
    std::array<int, 4> learnt{};
    // The return value counts the spells newly learnt and `learnt` receives their numbers:
    // reaching level 5 brings one, spell 2.
    EXPECT_EQ(user_param::CheckUserActMagicTable(kHeroId, &party.ParamData[kHeroId], learnt, ACTION_TYPE::SPELL), 1);
    EXPECT_EQ(learnt[0], 2);

    user_param::PlayerLevelUp(kHeroId, 120);
    EXPECT_EQ(party.GetLevel(kHeroId, 1), 99);
    EXPECT_EQ(party.GetHp(kHeroId), 510);
    EXPECT_EQ(player_grow::GetUserBaseParam(kHeroId, 99, _BASE_USERPARAM::SK), 0);
    EXPECT_EQ(player_grow::GetUserBaseParam(kHeroId, 5, _BASE_USERPARAM::SK_BP), 0);
}

TEST_F(Growth, DamagedFilesAreNotBelieved) {
    auto skills = *engine::files::Read("bin_ext/skilllist6.bin");
    skills[2] = skills[6] = 0x7F;  // both counts
    skills[16 + 6] = 100;          // the kind of the first bonus
    test.WriteFile("bin_ext/skilllist6.bin", skills);
    test.WriteFile("bin_ext/explist3.bin", std::string(100, 'x'));
    // The tables are read only when loaded, so the replaced files take effect with this second
    // load.
    LoadPartyTables();
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr("bin_ext/explist3.bin: it holds 100 bytes, fewer than the 1632"));

    // The short file was refused, so this is still the figure from the load before it.
    EXPECT_EQ(player_grow::GetNextExp(kHeroId, 1), 10);
    EXPECT_EQ(player_grow::GetSkillTypeForActionID(kHeroId, 699), -1);
    Wear(kHeroId, kSword);
    party.SetSkillParam(kHeroId, 0, 2);
    // His own 6 and the sword's 10 make 16; the bonus with the overwritten kind adds nothing.
    EXPECT_EQ(Attack(kHeroId), 16);
}

TEST_F(Growth, MissingTablesAreNamedAndKeepWhatTheyHeld) {
    test.WriteFile("bin_ext/p_paramlist6.bin", "");
    test.WriteFile("bin_ext/magiclist3.bin", "");
    LoadPartyTables();
    const std::string errors = TakeErrorText();
    EXPECT_THAT(errors, testing::HasSubstr("bin_ext/p_paramlist6.bin: it is missing or empty"));
    EXPECT_THAT(errors, testing::HasSubstr("bin_ext/magiclist3.bin: it is missing or empty"));
    EXPECT_EQ(player_grow::GetNextExp(kHeroId, 1), 10) << "the tables that loaded are read";
    EXPECT_GT(player_grow::GetUserBaseParam(kHeroId, 2, _BASE_USERPARAM::HP), 0) << "and the others keep theirs";
}

TEST_F(Growth, TheLargestBonusOfTheWieldedWeaponsLineCounts) {
    party.SetSkillParam(kHeroId, 0, 20);
    EXPECT_EQ(Attack(kHeroId), 6);
    Wear(kHeroId, kSword);
    // His own 6, the sword's 10 and a skill bonus of 10. Bare-handed, the same 20 points added
    // nothing, and trying the spear loses the sword's bonus as well as its power, leaving 6 + 7.
    EXPECT_EQ(Attack(kHeroId), 6 + 10 + 10);
    EXPECT_EQ(Attack(kHeroId, kSpear), 6 + 7);
    EXPECT_EQ(Attack(kHeroId, kDunceCap), 0);
    EXPECT_EQ(party.GetCharaParamOne(kHeroId, KX_PERSON_PARAM_MAMORI, true), 6) << "defence bonuses have no effect";
    EXPECT_EQ(party.GetCharaParamOne(kHeroId, KX_PERSON_PARAM_MPMAX, true, kDrainRing), 13 / 2);

    EXPECT_EQ(party.GetUseMp(kHeroId, 255, 1), 1000);
    party.SetSkillParam(kHeroId, kPersonalSkillLine, 1);
    EXPECT_EQ(party.GetUseMp(kHeroId, 5, 1), 4);
    party.SetSkillParam(kHeroId, kPersonalSkillLine, 2);
    EXPECT_EQ(party.GetUseMp(kHeroId, 5, 1), 3);
    // The points in the personal line lower the cost from 5 to 4 and then 3, but only when the
    // last argument is 1; with 0 the cost stays whole.
    EXPECT_EQ(party.GetUseMp(kHeroId, 5, 0), 5);
}

TEST_F(Growth, HealingStopsAtTheMaximumWithEquipment) {
    using namespace user_param;
    Wear(kBrumoId, kCoat);
    party.SetStatusInfo(kBrumoId, ai_param::BTL_STATUS_DEAD | ai_param::BTL_STATUS_POISON, true);
    HealPartyAllParam(kBrumoId, UNIT_PARAM_RCV_INN);
    // The poison is still set but does not count while he is dead. The next healing revives him
    // with the poison on him, and the same check then answers true.
    EXPECT_FALSE(CheckPartyPoisonStatus());
    HealPartyAllParam(kBrumoId, UNIT_PARAM_RCV_RECOVER_HPHALF);
    // Half of the 75 he has with the coat on is 37.5, rounded up to 38.
    EXPECT_EQ(party.GetHp(kBrumoId), 38);
    EXPECT_TRUE(CheckPartyPoisonStatus());
    EXPECT_EQ(GetPartyLiveTop(), kBrumoId);

    HealPartyAllParamAll(UNIT_PARAM_RCV_ALL);
    EXPECT_EQ(party.ParamData[kBrumoId].status_info, 0u);
    party.RemoveEquipType(kBrumoId, EQUIP_ITEM_DRESS);
    EXPECT_EQ(party.GetHpNowEasy(kBrumoId), 75);
    // Taking off the coat leaves the current HP at 75, above the new maximum. It comes down to 25
    // only once GetHpMax has been asked, so these three lines must keep their order.
    EXPECT_EQ(party.GetHpMax(kBrumoId), 25);
    EXPECT_EQ(party.GetHpNowEasy(kBrumoId), 25);
}

TEST_F(Growth, StrongerActionsTakeThePlaceOfWeakerOnes) {
    party.SetSkillParam(kHeroId, 0, 5);
    EXPECT_THAT(Useable(kHeroId), ElementsAre(132, 131));
    // He holds no weapon, so the weapon check leaves none of these abilities.
    EXPECT_THAT(Useable(kHeroId, true), ElementsAre());

    party.SetSkillParam(kBrumoId, 0, 1);
    party.ParamData[kBrumoId].Level = 53;
    EXPECT_THAT(Useable(kBrumoId), ElementsAre(313));
    party.ParamData[kBrumoId].Level = 54;
    std::array<int, 2> stronger{};
    // By the fixture's split 55 is a spell and 520 an ability, so the stronger action may be of
    // another kind than the one it replaces.
    EXPECT_EQ(user_param::CheckPowerupUserAct(kBrumoId, 55, stronger, 2, ACTION_TYPE::SKILL), 1);
    EXPECT_EQ(stronger[0], 520);
}

TEST_F(Growth, TansyLearnsToWieldSwordsAsKnives) {
    EXPECT_EQ(itemdata::CheckEquipItemChara(kSabre, kTansyId), 0);
    party.SetSkillParam(kTansyId, 0, 30);
    EXPECT_NE(itemdata::CheckEquipItemChara(kSabre, kTansyId), 0);
    EXPECT_EQ(itemdata::CheckEquipItemChara(kSword, kTansyId), 0);
    EXPECT_EQ(player_grow::CheckEnableUseSkill(kTansyId, 133), 1);
    Wear(kTansyId, kSabre);
    // The answer depends on the weapon in hand as well as on points: action 133 was open to her
    // until she took up the sabre.
    EXPECT_EQ(player_grow::CheckEnableUseSkill(kTansyId, 133), 0);
}

TEST_F(Growth, TheAiMayUseEachLastingItemOnce) {
    user_param::PlayerLevelUp(kHeroId, 1);
    for (const int item_no : {kHerb, kSpear, kSpear}) party.GetItem(kHeroId, item_no, 1);
    user_param::KX_AI_PARAM table;
    ASSERT_EQ(user_param::GetPlayerAiActionParam(kHeroId, table, 0, true), 5);
    EXPECT_THAT(std::vector(table.action_id.begin(), table.action_id.begin() + 5), ElementsAre(75, 78, 262, 1, 4));
    // The two spears give one entry between them, and place 1 is that of the first spear, after
    // the herb in place 0.
    EXPECT_EQ(table.use_have_item_no[4], 1);

    ASSERT_EQ(user_param::GetPlayerAiActionParam(kHeroId, table, 0, false), 4);
    // The same table is passed again, so the zeros show that the call clears the fifth entry left
    // by the longer list.
    EXPECT_EQ(table.use_item_no[4], 0);
    EXPECT_EQ(table.use_have_item_no[4], 0);
}

TEST_F(Growth, MasteringSwordAndCourageTeachesBothStorms) {
    using namespace SkillDivideUpCommon;
    Wear(kHeroId, kSword);
    party.SetSkillParam(kHeroId, 0, 99);
    party.SetSkillParam(kHeroId, kPersonalSkillLine, 99);
    SkillUtility::SetRemainSkillPoint(kHeroId, 600);
    EXPECT_EQ(SkillUtility::GetAllSkillPoint(kHeroId), 500);

    // Raises one line from 99 to 100 and returns the number of messages. Records are made afresh
    // on each call, so the second mastery starts from what the first committed. The commit must
    // come last of the changes, because until then the new point exists only in the record.
    const auto master = [&](int line) {
        std::array<SkillRecord, 1> records;
        InitSkillRecord(records);
        SkillKindRecord& record = records[0].records[line];
        ++record.afterPoint;
        EXPECT_TRUE(IsSkillUp(0, record, line));
        UpdateSkillSystem(0, record, line);
        CommitSkillRecord(records);
        return GetSkillUpMessage(0, records[0]).GetMessageNum();
    };
    EXPECT_EQ(master(kPersonalSkillLine), 3);
    EXPECT_THAT(Useable(kHeroId), ElementsAre(140, 132, 131));
    EXPECT_EQ(master(0), 2);
    // With both lines mastered, 541 takes the place of 140, which the first mastery had brought.
    EXPECT_THAT(Useable(kHeroId), ElementsAre(541, 132, 131));
    // The total of 500 less the 100 points now in each of the two lines.
    EXPECT_EQ(SkillUtility::GetRemainSkillPoint(kHeroId), 300);
}

}  // namespace
}  // namespace kx::test
