/*
 * Checks how winning a battle changes the party and which lines it puts in the message queue. The
 * fixture loads a small text table, prepares the queue and the party, and the tests then fill
 * `results.result_info` and call one of the queue's message makers. Effects are read in two
 * places: the members' level and experience in `party.ParamData`, and the queued entries, which
 * are never played. The result record stays as it is between calls, so a later call in a test also
 * sees the fields set for an earlier one.
 */
#include "battle/core/data/btl_result_list.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_msg_act.hpp"
#include "engine/core/text.hpp"
#include "port/file.hpp"
#include "port/mg_memory.hpp"
#include "support/party_fixture.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message_resources.hpp"

namespace kx::test {
namespace {

class Victory : public PartyTest {
protected:
    Victory() {
        mgCMemory stack;
        mloop::LoadWordArticlePack(&stack, {});
        lang_func::SetLanguageCode(LANG_USA, false);
        // The count on the first line matches the four texts after it. The expected strings below
        // are these texts, so a change here must be made there too.
        const std::string extra =
            "ACT_EXT_MES_TEXT_NUM 4;\n"
            "ACT_EXT_MES_TEXT 310, \"The monsters are beaten!\";\n"
            "ACT_EXT_MES_TEXT 312, \"The monsters run off!\";\n"
            "ACT_EXT_MES_TEXT 254, \"Vigour left: <VALUE>.\";\n"
            "ACT_EXT_MES_TEXT 255, \"No vigour is left.\";\n";
        btl_msg_act::g_LoadActExtMesTextFile(FileBytePtr(BytePtr::FromText(extra), "extra.txt", int(extra.size())),
                                             int(extra.size()));
        queue.AllocWorkOf();
        queue.RoundInit();
        results.Initialize();
        party.CheckPartyLine();
    }

    // Follows the `next` links from the first entry and stops at one without a message, so a queue
    // that has received nothing gives an empty vector.
    std::vector<std::string> Queued() const {
        std::vector<std::string> texts;
        for (const CBtlMessage::MESLIST* e = &queue.Entries()[0]; e && e->message; e = e->next) {
            texts.push_back(engine::ToUtf8(*e->message));
        }
        return texts;
    }

    // The experience that takes a character from level index `level` to the next.
    static int Step(int cid, int level) {
        // `GetNextExp` gives running totals, so the cost of a single level is the difference of
        // two neighbours.
        return player_grow::GetNextExp(cid, level + 1) - player_grow::GetNextExp(cid, level);
    }

    CBtlMessage queue;
    CBtlResultList results;
};

TEST_F(Victory, ExperienceRaisesTheLivingLevelByLevelAndStopsBeforeTheTopLevel) {
    const int hero = party.GetPartyOrder(0);
    ASSERT_GE(hero, 0);
    // A reference, so the checks after each call read what the queue wrote into the party.
    KX_PERSON_STATUS_PARAM& member = party.ParamData[hero];
    member.HP.now = 5;
    const int level = member.GetLevel();
    const uint32_t before = member.GetExp();
    // The member must start exactly on the threshold of its level; otherwise the gain computed
    // below could reach a different level.
    ASSERT_EQ(before, static_cast<uint32_t>(player_grow::GetNextExp(hero, level)));
    // Enough for two levels and part of a third.
    const int gain = Step(hero, level) + Step(hero, level + 1) + Step(hero, level + 2) / 2;
    // With a step above 1, its half is at least 1 and still short of the whole step, so the gain
    // really ends inside the third level.
    ASSERT_GT(Step(hero, level + 2), 1);
    results.result_info.exp = gain;
    results.result_info.defeat_type = DEFEAT_MESSAGE::DEAD;
    queue.MakeMsgVictory(results);
    EXPECT_EQ(member.GetLevel(), level + 2);
    EXPECT_EQ(member.GetExp(), before + static_cast<uint32_t>(gain));

    // A member at the level before the top gains the experience without a level; a fallen member gains nothing.
    member.Level = 98;
    const int second = party.GetPartyOrder(1);
    ASSERT_GE(second, 0);
    party.ParamData[second].HP.now = 0;
    const uint32_t second_before = party.ParamData[second].GetExp();
    // Taken after the first victory, since that gain is already in the total. The level was set by
    // hand and the experience left alone.
    const uint32_t at_top = member.GetExp();
    results.result_info.exp = 1000;
    queue.MakeMsgVictory(results);
    EXPECT_EQ(member.GetLevel(), 98);
    EXPECT_EQ(member.GetExp(), at_top + 1000);
    EXPECT_EQ(party.ParamData[second].GetExp(), second_before);
}

TEST_F(Victory, ExperienceAlreadyPastTheNextLevelRaisesNobodyForNothing) {
    const int hero = party.GetPartyOrder(0);
    KX_PERSON_STATUS_PARAM& member = party.ParamData[hero];
    member.HP.now = 5;
    const int level = member.GetLevel();
    // Puts the experience three levels ahead while the level stays behind. A gain of 1 then
    // crosses no threshold, so the level must not catch up, though the point itself is still
    // added.
    member.exp = static_cast<uint32_t>(player_grow::GetNextExp(hero, level + 3));
    results.result_info.exp = 1;
    queue.MakeMsgVictory(results);
    EXPECT_EQ(member.GetLevel(), level);
    EXPECT_EQ(member.GetExp(), static_cast<uint32_t>(player_grow::GetNextExp(hero, level + 3)) + 1);
}

TEST_F(Victory, TheDefeatLineClosesTheBattleAndABattleThatWasNoneGivesNothingMore) {
    const int hero = party.GetPartyOrder(0);
    KX_PERSON_STATUS_PARAM& member = party.ParamData[hero];
    member.HP.now = 5;
    const uint32_t before = member.GetExp();
    results.result_info.exp = 500;
    results.result_info.defeat_type = DEFEAT_MESSAGE::RUNAWAY;
    // With this result type the 500 points are withheld, and the defeat line is the only text
    // queued.
    results.result_info.result_type = BTL_ROUND_WIN_TYPE::NOTBTL;
    queue.MakeMsgVictory(results);
    EXPECT_THAT(Queued(), testing::ElementsAre("The monsters run off!"));
    EXPECT_EQ(queue.Entries()[0].unique_id, 10000);
    EXPECT_EQ(queue.Entries()[0].wait_cord, BTLMES_WAIT::KEY);
    EXPECT_EQ(member.GetExp(), before);
}

TEST_F(Victory, VigourIsQueuedAfterADefeatOnly) {
    queue.MakeMsgGengki(results, true, nullptr);
    EXPECT_TRUE(Queued().empty());  // no vigour was used

    // The line tells what remains after this battle, one less than the count: 3 gives "Vigour
    // left: 2.", and 1 leaves 0, which has a text of its own.
    results.result_info.genki_count = 3;
    queue.MakeMsgGengki(results, false, nullptr);
    EXPECT_TRUE(Queued().empty());  // a victory's line goes to the after-battle screen
    queue.MakeMsgGengki(results, true, nullptr);
    results.result_info.genki_count = 1;
    queue.MakeMsgGengki(results, true, nullptr);
    EXPECT_THAT(Queued(), testing::ElementsAre("Vigour left: 2.", "No vigour is left."));
    EXPECT_EQ(queue.Entries()[0].unique_id, 0);
    EXPECT_EQ(queue.Entries()[0].wait_cord, BTLMES_WAIT::KEY);
    // Queueing alone does not start the display; the state stays at NOT because nothing has called
    // `StepNext`.
    EXPECT_EQ(queue.GetPlayState(), CBtlMessage::MESPLAY::NOT);
}

}  // namespace
}  // namespace kx::test
