/*
 * Writes small binary tables in memory, loads them into the owner, team monster and technique
 * classes, and checks the answers, also for cut, negative or overlong input. Bytes is the writer:
 * Owner, Tech and TeamMonster append one record each, and TechFile and TeamFile put a header in
 * front, so a change of a record's layout has to be repeated there. Two tests load through the
 * battle data instead, one with files blanked beforehand. Round counts join two tables, the turns
 * from the shared team table and the bonus round from the techniques, so both are filled before
 * they are asked for.
 */
#include <gmock/gmock.h>

#include "arena/monster_owner.hpp"
#include "arena/monster_team_data.hpp"
#include "arena/monster_team_info_ex.hpp"
#include "arena/monster_tech.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "engine/core/text.hpp"
#include "port/c_runtime.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"
#include "text/lang/lang_func.hpp"

namespace kx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Little-endian file bytes, written field by field.
struct Bytes {
    ByteArray data;

    // The width written is that of T, so a bare literal would take the four bytes of an int;
    // callers pass a typed value or name the type, as in put<uint16_t>(20).
    template <class T>
    Bytes& put(T value) {
        // The bytes are copied in the machine's own order, which matches the files on a
        // little-endian host.
        const auto* raw = reinterpret_cast<const uint8_t*>(&value);
        data.insert(data.end(), raw, raw + sizeof value);
        return *this;
    }
    Bytes& text(std::string_view text, int size) {
        data.insert(data.end(), text.begin(), text.end());
        // The size now includes the text, so the result is the old length plus the field's size:
        // "Ada" in a field of 10 gets seven zero bytes, and a text longer than its field is cut to
        // it.
        data.resize(data.size() + static_cast<size_t>(size) - text.size());
        return *this;
    }
    Bytes& zeros(int size) { return text("", size); }
    int size() const { return engine::Count(data); }
    // Hands out a copy, so a table that was built keeps its bytes when the writer is changed or
    // goes away.
    BytePtr ptr() const { return BytePtr(ByteArray(data)); }
};

// One owner record of 64 bytes: four 16-bit numbers, then texts in fields of 10, 26 and 20. The
// caption and team name are the same for each owner, so tests can tell a kept text from a replaced
// one.
Bytes& Owner(Bytes& b, uint16_t id, uint16_t rank, uint16_t order, std::string_view name) {
    return b.put(id).put(rank).put(order).put<uint16_t>(20).text(name, 10).text("Cap", 26).text("Team", 20);
}

/// A technique record with these needed members and support ids at `support` of the list (0xFFFF none).
Bytes& Tech(Bytes& b, uint16_t id, uint8_t members, std::array<uint16_t, 3> needs, uint8_t supports = 0,
            uint16_t support_at = 0xFFFF, std::array<uint8_t, 6> bonus = {}, uint16_t action = 0,
            std::array<uint8_t, 3> chances = {}) {
    // The record comes to 96 bytes: the needed ids start at byte 30, the index into the support
    // list is at 38, the action at 66, and the six bonus codes start at 76. The zero runs hold
    // these places, so a field that grows must shrink the run beside it.
    b.put(id).zeros(26).put(members).put(members);
    for (uint16_t need : needs) b.put(need);
    b.put(supports).zeros(1).put(support_at).zeros(26).put(action);
    for (uint8_t chance : chances) b.put(chance);
    b.zeros(1);
    for (uint8_t chance : chances) b.put(chance);
    b.zeros(1);
    for (uint8_t code : bonus) b.put(code);
    return b.zeros(14);
}

// The header is 48 bytes: 32 of zeros, then count and offset of the records, then count and offset
// of the support ids. With one technique the support ids therefore start at 48 + 96 = 144.
Bytes TechFile(std::initializer_list<std::function<void(Bytes&)>> techniques, std::vector<int16_t> supports) {
    // The records are written apart first, because the header before them needs their total size.
    Bytes records;
    for (const auto& tech : techniques) tech(records);
    Bytes b;
    b.zeros(32).put<uint32_t>(static_cast<uint32_t>(techniques.size())).put<uint32_t>(48);
    b.put<uint32_t>(static_cast<uint32_t>(supports.size())).put<uint32_t>(static_cast<uint32_t>(48 + records.size()));
    b.data.insert(b.data.end(), records.data.begin(), records.data.end());
    for (int16_t id : supports) b.put(id);
    return b;
}

// One monster of 64 bytes: 16 for the id and the turn, then two parameter sets of twelve 16-bit
// values, one for each side. Both sets are equal here.
Bytes& TeamMonster(Bytes& b, int16_t id, int16_t turn) {
    b.put(id).put<uint8_t>(0).put<uint8_t>(0).put(turn).zeros(10);
    for (int set = 0; set < 2; ++set) {
        // hp grows by 2.5 from level 10 for at most 20 levels
        for (int16_t v : {25, 100, 10, 20, 10, 30, 10, 30, 10, 15, 10, 20}) b.put<int16_t>(v);
    }
    return b;
}

// Header of 36 bytes, then the monsters. A given count replaces the true one, so that a test can
// make the header disagree with the data.
Bytes TeamFile(std::initializer_list<std::pair<int16_t, int16_t>> monsters, std::optional<int16_t> count = {}) {
    Bytes b;
    b.zeros(32).put<int16_t>(count.value_or(static_cast<int16_t>(monsters.size()))).zeros(2);
    for (const auto& [id, turn] : monsters) TeamMonster(b, id, turn);
    return b;
}

// A missing text becomes a visible word, so a failed comparison prints it instead of reading
// through nothing.
std::string Utf8(const MaybeText& text) { return text ? engine::ToUtf8(*text) : "(none)"; }

class TeamTables : public testing::Test {
protected:
    test::TestEngine engine;
};

// The sample's tables, as kxpack writes them and the battle data loads them.
TEST_F(TeamTables, TheSamplesTablesLoad) {
    kx_battle_data::LoadEnemyDataFile(BytePtr::New(1 << 17));
    const CMonsterOwner& owners = kx_battle_data::btlMonsterOwner();
    const MONSTER_OWNER_DATA third = owners.GetData(7, 2);
    EXPECT_EQ(third.id, 3);
    EXPECT_EQ(third.object_id, 20);
    EXPECT_EQ(Utf8(third.owner_name), "Bram");
    EXPECT_EQ(Utf8(owners.GetDataLang(7, 2).owner_name), "Bram the Carter") << "the text's own, longer name";
    EXPECT_EQ(Utf8(owners.GetDataLang(6, 0).team_caption), "The Pond Company");
    // No owner has rank 3 and order 0; the answer is a null record, not an error.
    EXPECT_TRUE(owners.GetDataLang(3, 0).isNull());

    const MONSTER_TEAM_INFO_EX* mossback = kx_battle_data::btlMonsterTeamInfoEx().GetBattleMonsterTeamInfoEx(510);
    ASSERT_TRUE(mossback);
    // Turns are stored in tenths: 12 is the 1.2 that opens the sum in the round count below.
    EXPECT_EQ(mossback->turn, 12);
    EXPECT_TRUE(mossback->IsClub());
    const CMonsterTech& techniques = mons_tech::MonsterTech();
    const std::array ids{510, 511, 512};
    EXPECT_EQ(Utf8(techniques.GetTeamCaption(ids, 3)), "The Lantern Bog");
    ASSERT_TRUE(techniques.GetData(1));
    EXPECT_EQ(engine::ToUtf8(techniques.GetData(1)->tech_name), "Moss and Lamp");
    EXPECT_EQ(techniques.GetRoundCount(ids, 3), 4) << "1.2 + 0.7 + 1.0 rounded up, and the pair's round";
}

TEST_F(TeamTables, MissingTablesAreNamedByTheirPaths) {
    // The name of the text file depends on the language, so it is converted just as the error will
    // spell it.
    const std::string names = lang_func::ConvertLanguageFilePath("team_tech.txt");
    for (const std::string& name : {std::string("btl_monster_param_10.bin"), std::string("mos_tec_6.bin"), names})
        engine.WriteFile("bin_ext/" + name, "");  // reads as a file that is not there
    kx_battle_data::LoadEnemyDataFile(BytePtr::New(1 << 17));
    // One load has to report all three: if loading stopped at the first missing file, the other
    // names would not be in this text.
    const std::string errors = test::TakeErrorText();
    for (const std::string& name : {std::string("btl_monster_param_10.bin"), std::string("mos_tec_6.bin"), names})
        EXPECT_THAT(errors, testing::HasSubstr(fmt::format("bin_ext/{}: it is missing or empty", name)));
}

TEST_F(TeamTables, OwnersAreFoundByRankAndOrderWithTheirTexts) {
    Bytes file;
    // The owner header is 48 bytes as well, but only its count is filled: the records follow it
    // directly.
    file.zeros(32).put<uint32_t>(3).zeros(12);
    Owner(file, 1, 7, 2, "Ada");
    Owner(file, 2, 7, 2, "Second");
    Owner(file, 3, 6, 0, "");
    CMonsterOwner owners;
    owners.BuildTable(file.ptr(), file.size(), "o.bin");
    EXPECT_EQ(Utf8(owners.GetData(7, 2).owner_name), "Ada") << "the first of two";
    EXPECT_TRUE(owners.GetData(5, 1).isNull());
    // A null record can still be read; its id is 0.
    EXPECT_EQ(owners.GetData(5, 1).id, 0);
    // Without the owner text the records' own texts are the language's.
    EXPECT_EQ(Utf8(owners.GetDataLang(7, 2).team_name), "Team");

    // An element's lines are owner name, caption and team name. Three records take @0 to @2, so
    // "Second" becomes "B", while @7 and @999 have no record to go to and must leave the others as
    // they are.
    owners.ApplyOwnerInfoText(u"@0\nAda of the Ford\nFord Caption\nFord Team\n@1\nB\n@2\nC\n@7\nbeyond\n@999\n");
    EXPECT_EQ(Utf8(owners.GetDataLang(7, 2).owner_name), "Ada of the Ford");
    EXPECT_EQ(Utf8(owners.GetDataLang(7, 2).team_caption), "Ford Caption");
    EXPECT_EQ(Utf8(owners.GetDataLang(6, 0).owner_name), "C") << "elements fill records in order";
    EXPECT_EQ(Utf8(owners.GetDataLang(6, 0).team_name), "Team") << "a short element keeps the rest";
}

TEST_F(TeamTables, CutAndHostileFilesLoadOnlyTheirWholeRecords) {
    Bytes owners_file;
    // The header claims 4294967280 owners, but the bytes hold one whole record and 30 of the next
    // one's 64. The number loaded has to come from the size, not from the count.
    owners_file.zeros(32).put<uint32_t>(0xFFFFFFF0u).zeros(12);
    Owner(owners_file, 1, 7, 0, "Ada");
    owners_file.zeros(30);  // half a record
    CMonsterOwner owners;
    owners.BuildTable(owners_file.ptr(), owners_file.size(), "o.bin");
    EXPECT_EQ(owners.GetData().size(), 1u);
    EXPECT_THAT(test::TakeErrorText(), HasSubstr("o.bin"));

    // Forty monsters are claimed and two are there: both load, and the cut is reported under the
    // file's name.
    const Bytes team_file = TeamFile({{510, 12}, {511, 7}}, 40);
    CMonsterTeamInfoEx team;
    team.BuildTable(team_file.ptr(), team_file.size(), "t.bin");
    EXPECT_TRUE(team.GetBattleMonsterTeamInfoEx(511));
    EXPECT_FALSE(team.GetBattleMonsterTeamInfoEx(512));
    EXPECT_THAT(test::TakeErrorText(), HasSubstr("t.bin"));
    // The same table object is built again. Monster 510 was in it a moment ago, so its absence
    // also shows that a build drops the earlier records.
    const Bytes negative = TeamFile({{510, 12}}, -3);
    team.BuildTable(negative.ptr(), negative.size(), "n.bin");
    EXPECT_FALSE(team.GetBattleMonsterTeamInfoEx(510)) << "a negative count reads none";

    Bytes tech_file = TechFile({[](Bytes& b) { Tech(b, 1, 1, {510, 0, 0}); }}, {511});
    // Points at the four header words after the 32 zero bytes. The edits must come before ptr(),
    // which copies the data; header[3], the offset of the support ids, stays valid.
    auto* header = reinterpret_cast<uint32_t*>(tech_file.data.data() + 32);
    header[1] = 0x7FFFFFF0;  // the records far past the end
    header[2] = 9;           // more support ids than there are
    CMonsterTech techs;
    techs.BuildTable(tech_file.ptr(), tech_file.size(), "tec.bin");
    // Each list is checked by itself: records out of reach give an empty list, while the support
    // list keeps the one id that is there and answers -1 for the next index.
    EXPECT_TRUE(techs.GetTechniques().empty());
    EXPECT_EQ(techs.GetSupportMemberID(0), 511);
    EXPECT_EQ(techs.GetSupportMemberID(1), -1);
    EXPECT_THAT(test::TakeErrorText(), HasSubstr("tec.bin"));

    // The bytes are all there, but the size given is smaller than the header, and that size is
    // what must be believed.
    techs.BuildTable(tech_file.ptr(), 20, "short.bin");
    EXPECT_THAT(test::TakeErrorText(), HasSubstr("short.bin"));
}

TEST(TeamMonsterGrowth, ParametersGrowFromTheirBaseForALimitedNumberOfLevels) {
    MONSTER_TEAM_INFO_EX ex;
    ex.sts[TEAM_MONS_TYPE_FRIEND].max_hp_a = 25;
    ex.sts[TEAM_MONS_TYPE_FRIEND].max_hp_b = 100;
    ex.sts[TEAM_MONS_TYPE_FRIEND].max_mp_a = 3;  // 0.3 a level: 6 levels give 1.8000001, cut to 1
    ex.sts[TEAM_MONS_TYPE_FRIEND].target_level_c = 10;
    ex.sts[TEAM_MONS_TYPE_FRIEND].target_level_d = 20;
    // Level 5 is below the start at 10, so the base stands. Level 16 adds 6 x 2.5 = 15. Level 40
    // is 30 above the start but stops at 20 levels, 20 x 2.5 = 50, and still reports itself as
    // level 40.
    for (const auto [level, hp, mp] : {std::tuple{5, 100, 0}, {16, 115, 1}, {40, 150, 6}}) {
        const BTL_MONSTER_BASIC_STS sts = ex.GetStsParam(level, TEAM_MONS_TYPE_FRIEND);
        EXPECT_EQ(sts.level, level);
        EXPECT_EQ(sts.hp, hp) << level;
        EXPECT_EQ(sts.mp, mp) << level;
    }
    EXPECT_EQ(ex.GetStsParam(40, TEAM_MONS_TYPE_ENEMY).hp, 0) << "the opponent's set is its own";
    ex.turn = 15;
    ex.turn_of_get = 15;
    // The two getters differ: GetTurn turns tenths into rounds, GetTurnOfGet returns the stored
    // number.
    EXPECT_FLOAT_EQ(ex.GetTurn(), 1.5f);
    EXPECT_EQ(ex.GetTurnOfGet(), 15);
}

class Techniques : public testing::Test {
protected:
    static constexpr int A = 510, B = 511, C = 512, D = 513, X = 514;

    void SetUp() override {
        // Five techniques share the support list X, B, D. Technique 2 takes one id from index 0,
        // which is X; technique 3 takes two from index 1, which are B and D. Techniques 4 and 5
        // need the same pair in opposite order, so one team matches both and their bonuses meet.
        const Bytes file = TechFile({
                                        [](Bytes& b) {
                                            Tech(b, 1, 3, {A, B, C});
                                        },
                                        [](Bytes& b) {
                                            Tech(b, 2, 3, {A, B, 0}, 1, 0);
                                        },  // A, B and the support X
                                        [](Bytes& b) {
                                            Tech(b, 3, 2, {A, 0, 0}, 2, 1);
                                        },  // A with B or D
                                        [](Bytes& b) {
                                            Tech(b, 4, 2, {A, B, 0}, 0, 0xFFFF, {1, 0, 0, 0, 0, 0});
                                        },
                                        [](Bytes& b) {
                                            Tech(b, 5, 2, {B, A, 0}, 0, 0xFFFF, {0, 3, 0, 0, 0, 1});
                                        },
                                    },
                                    {X, B, D});
        techs.BuildTable(file.ptr(), file.size(), "tec.bin");
        ASSERT_EQ(techs.GetTechniques().size(), 5u);
    }

    // Gives the number of members the technique takes, or 0 when it does not fit. With for_exec
    // the first of the members is the actor and must be among those taken. The assignment itself
    // is thrown away.
    int Match(int tech_id, std::vector<int> members, bool for_exec = false) {
        std::array<int, 3> assigned{};
        return techs.IsMatchTeamMember(techs.GetData(tech_id), members, engine::Count(members), assigned, for_exec);
    }

    CMonsterTech techs;
};

TEST_F(Techniques, MembersMatchByImportantAndSupportIds) {
    EXPECT_EQ(Match(1, {C, A, B}), 3) << "in any order";
    EXPECT_EQ(Match(1, {A, B, X}), 0);
    EXPECT_EQ(Match(2, {A, B, X}), 3);
    EXPECT_EQ(Match(3, {A, D}), 2);
    EXPECT_EQ(Match(3, {D, B}), 0) << "no A";
    EXPECT_EQ(Match(1, {A, A, B}), 0) << "one monster fills one place";
    EXPECT_EQ(Match(4, {B, A}, true), 2) << "the actor B takes part";
    EXPECT_EQ(Match(4, {X, A, B}, true), 0) << "the actor X does not";
    // Same team as above: a member left over does no harm when no actor has to take part.
    EXPECT_EQ(Match(4, {X, A, B}, false), 2);
}

TEST_F(Techniques, BonusIsTheHighestOfEveryMatchAndAddsToTheParameters) {
    CMonsterTech::CombiBonus bonus{};
    const std::array ids{A, B};
    EXPECT_TRUE(techs.GetCombiBonus(ids, 2, bonus));
    // The highest is taken code by code: technique 4 gives the first 1, technique 5 gives the 3
    // and the last 1.
    EXPECT_THAT(bonus, ElementsAre(1, 3, 0, 0, 0, 1));
    EXPECT_FALSE(techs.GetCombiBonus(std::array{C, D}, 2, bonus));
    // The array still held the earlier bonus; a call that finds nothing clears it.
    EXPECT_THAT(bonus, ElementsAre(0, 0, 0, 0, 0, 0));

    int hp = 50, mp = 20, power = 40, defence = 9, agility = 7, rounds = 2;
    // The last code is the extra round, 2 to 3; the zeros for defence and agility leave 9 and 7
    // alone.
    CMonsterTech::AddCombiBonus({3, 1, 2, 0, 0, 1}, hp, mp, power, defence, agility, rounds);
    EXPECT_EQ(std::tuple(hp, mp, power, defence, agility, rounds), std::tuple(100, 35, 70, 9, 7, 3));
}

TEST_F(TeamTables, RoundsAreTheMembersTenthsRoundedUpWithTheBonusRound) {
    const Bytes team = TeamFile({{510, 10}, {511, 10}, {512, 5}, {513, 4}, {514, 26}});
    // Turns are read from this shared table, not from the technique table, so it is replaced with
    // known values first.
    kx_battle_data::btlMonsterTeamInfoEx().BuildTable(team.ptr(), team.size(), "t.bin");
    const Bytes file = TechFile({[](Bytes& b) { Tech(b, 1, 2, {510, 511, 0}, 0, 0xFFFF, {0, 0, 0, 0, 0, 1}); }}, {});
    CMonsterTech techs;
    techs.BuildTable(file.ptr(), file.size(), "tec.bin");
    EXPECT_EQ(techs.GetRoundCount(std::array{510, 512, 511}, 3), 4) << "2.5 up to 3, and the pair's round";
    // 1.0 + 0.5 rounds up to 2; the id 0 is an empty place, and without 511 there is no extra
    // round.
    EXPECT_EQ(techs.GetRoundCount(std::array{510, 512, 0}, 3), 2);
    EXPECT_EQ(techs.GetRoundCount(std::array{513, 514}, 2), 4) << "0.4f + 2.6f is a little above 3";
    EXPECT_EQ(techs.GetRoundCount(std::array{512, 999}, 2), 1) << "a monster without its record adds nothing";
}

// The chance of a technique is drawn once for each that fits, and from the fourth use on only a draw of 0 passes.
TEST_F(TeamTables, TechniquesAreDrawnByTheirChanceOfTheUse) {
    // The technique below names action 300, so the action table must reach past that index.
    kx_battle::monsterAI().m_pActionData.resize(400);
    const Bytes file = TechFile({[](Bytes& b) { Tech(b, 1, 2, {510, 511, 0}, 0, 0xFFFF, {}, 300, {0, 0, 0}); }}, {});
    CMonsterTech& techs = mons_tech::MonsterTech();
    techs.BuildTable(file.ptr(), file.size(), "tec.bin");
    std::array<BTL_CHARA_INFO, 3> charas;
    // The partner 510 stands last, behind 700, which has no part in the technique, so a match must
    // skip the middle one.
    for (auto [chara, unit] : {std::pair{&charas[0], 511}, {&charas[1], 700}, {&charas[2], 510}}) {
        chara->unit_id = unit;
        chara->scene_id = 160;
        chara->sts_param.hp = {10, 10};
    }
    const auto decide = [&](int tech_count) {
        // The list is made anew for each call, because a technique that is found rewrites it to
        // the members taking part, with null after them.
        std::array<BTL_CHARA_INFO*, 3> members{&charas[0], &charas[1], &charas[2]};
        int count = 3;
        const MONSTER_TECH_DATA* tech = techs.DecideTeamTechAction(members, count, tech_count);
        if (tech) EXPECT_THAT(members, ElementsAre(&charas[0], &charas[2], nullptr)) << "the actor first";
        return tech != nullptr;
    };
    // These two come before the seed is set, so whatever they draw cannot shift the sequence
    // compared below.
    EXPECT_FALSE(decide(4));
    EXPECT_FALSE(decide(-1));

    constexpr int kDraws = 400;
    Utility::SetRandomSeed(7);
    std::vector<bool> zeros;
    // The expected outcome is worked out from the same seed: a draw is 0 to 100, and a pass is a
    // 0. As both runs start from 7, a call that drew twice or not at all would move each later
    // result and break the comparison.
    for (int i = 0; i < kDraws; ++i) zeros.push_back(Conversion::rand() % 101 == 0);
    Utility::SetRandomSeed(7);
    std::vector<bool> passed;
    for (int i = 0; i < kDraws; ++i) passed.push_back(decide(3));
    EXPECT_EQ(passed, zeros);
    // Without at least one pass, two lists of failures would be equal and prove little.
    EXPECT_GT(std::ranges::count(passed, true), 0);

    // The second value of hp is the current one.
    charas[2].sts_param.hp = {10, 0};
    EXPECT_FALSE(decide(0)) << "a member that cannot act";
}

}  // namespace
}  // namespace kx
