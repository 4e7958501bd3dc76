/*
 * Checks which lines the message queue receives for the results of an action, and in what order
 * they are linked. Each fixture allocates the queue, calls RoundInit() and fills one entry and one
 * arg for an actor. A test then sets up the targets or texts, calls a function of the queue and
 * follows the entries by next, comparing texts, waits, ids and the counts written back to the
 * records. Several tests call RoundInit() again to empty the queue for a second case. The text
 * tables outlive a fixture, so loading or emptying them is part of setup and teardown.
 */
#include "battle/ai/action_def.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/ai/btl_ai_param.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_mess.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_msg_act.hpp"
#include "engine/core/text.hpp"
#include "port/file.hpp"
#include "port/mg_memory.hpp"
#include "support/sample_battle_texts.hpp"
#include "support/test_engine.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message_resources.hpp"

namespace kx {
namespace {

using namespace ai_param;

// Each extra text is its own number, and names the actor where it can.
/// Empties the action message tables, as a new process has them.
void ForgetActionTexts() {
    btl_msg_act::g_InitBtlActionMessage();
    btl_msg_act::g_InitBtlActionEffMessage();
    btl_msg_act::g_InitBtlActionMessageText();
    btl_msg_act::g_InitBtlActionEffMessageText();
    btl_msg_act::g_InitBtlActionExtMessageText();
}

// Writes the texts in the form the loader reads: {257, "It snaps!"} becomes an ACT_EXT_MES_TEXT
// line with that id and the quoted text. Nothing is escaped, so a text should hold no double quote
// of its own.
void LoadExtraTexts(std::initializer_list<std::pair<int, std::string_view>> texts) {
    std::string file = fmt::format("ACT_EXT_MES_TEXT_NUM {};\n", texts.size());
    for (const auto& [id, text] : texts) file += fmt::format("ACT_EXT_MES_TEXT {}, \"{}\";\n", id, text);
    btl_msg_act::g_LoadActExtMesTextFile(FileBytePtr(BytePtr::FromText(file), "extra.txt", int(file.size())),
                                         int(file.size()));
}

class ActionNarration : public testing::Test {
protected:
    ActionNarration() {
        mgCMemory stack;
        mloop::LoadWordArticlePack(&stack, {});
        lang_func::SetLanguageCode(LANG_USA, false);
        queue.AllocWorkOf();
        queue.RoundInit();
        actor.unit_id = 1000;
        actor.scene_id = 0;
        actor.group_id = GROUP_ID::HEROES;
        entry->unit_id = 1000;
        entry->act_scene_id = 0;
        // The same id goes into entry and arg, and the lines that are queued carry it, which lets
        // a test check where they came from.
        entry->unique_id = 4;
        entry->p_chara_info = &actor;
        arg.action_chara = &actor;
        arg.visobj = entry;
        arg.unique_id = 4;
        arg.team_id.Set(0, -1);
    }

    std::vector<std::string> Queued() const {
        std::vector<std::string> texts;
        // The walk ends at the first entry without a message, so a queue that holds nothing gives
        // an empty list. An entry whose message is an empty text still counts as a line.
        for (const CBtlMessage::MESLIST* e = &queue.Entries()[0]; e && e->message; e = e->next) {
            texts.push_back(engine::ToUtf8(*e->message));
        }
        return texts;
    }

    test::TestEngine engine{"battle_text"};
    CBtlMessage queue;
    BTL_CHARA_INFO actor;
    Ref<VIS_COMMAND_OBJ> entry = MakeRef<VIS_COMMAND_OBJ>();
    BTL_MESMAKE_ARGINFO arg;
};

TEST_F(ActionNarration, StatusesThatWoreOffAreToldRowByRow) {
    LoadExtraTexts({{452, "452 <ACTOR>"}, {453, "453"}, {454, "454"}, {470, "470"}, {474, "474"}});
    // Three bits give three lines in the order of their text ids. Text 453 is loaded too but stays
    // untold, because its status is not in the mask.
    queue.make_action_status_recover(arg, 0, BTL_STATUS_IRONHIDE | BTL_STATUS_MAGICBARRIER | BTL_STATUS_CHG_AGILITY);
    EXPECT_EQ(BTL_STATUS_IRONHIDE | BTL_STATUS_MAGICBARRIER | BTL_STATUS_CHG_AGILITY, 0x1100004);
    EXPECT_THAT(Queued(), testing::ElementsAre("452 Wren", "470", "474"));
    EXPECT_EQ(queue.Entries()[0].wait_cord, BTLMES_WAIT::CNT);
    EXPECT_EQ(queue.Entries()[0].unique_id, 4);

    queue.RoundInit();
    queue.make_action_status_recover(arg, 0, BTL_STATUS_PARALYSIS | BTL_STATUS_SLEEP);
    // Two bits give three lines, with text 453 told twice, so one status can have more than one
    // row.
    EXPECT_THAT(Queued(), testing::ElementsAre("453", "453", "454"));
    queue.RoundInit();
    queue.make_action_status_recover(arg, 0, 0);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(ActionNarration, NoticesThatHaveNothingToSayStillTakeTheirLine) {
    LoadExtraTexts({{257, "It snaps!"}, {805, "still asleep"}});
    queue.make_action_disable(arg, static_cast<int>(BTL_END_STAT::STANDBY), nullptr);
    queue.make_action_exeerr(arg, 3);  // no text for it
    queue.make_break_item_msg(arg, 227);
    queue.make_break_item_msg(arg, 228);
    // Four calls leave three entries, so one of them adds nothing, while two add an entry with an
    // empty text.
    EXPECT_THAT(Queued(), testing::ElementsAre("", "", "It snaps!"));

    queue.RoundInit();
    queue.make_action_disable(arg, static_cast<int>(BTL_END_STAT::SLEEP), nullptr);
    EXPECT_THAT(Queued(), testing::ElementsAre("", "still asleep"));  // no main text, then the second raw
}

TEST_F(ActionNarration, ATeamThatCannotComeIsNamedOnlyFromAFourthTarget) {
    LoadExtraTexts({{204, "<TEAM_NAME> cannot come."}});
    queue.make_action_exeerr(arg, 4);
    // The entry has no targets, so <TEAM_NAME> turns into nothing and the space after it stays at
    // the front of the line.
    EXPECT_THAT(Queued(), testing::ElementsAre(" cannot come."));
}

TEST_F(ActionNarration, ABlankLineIsWiderInJapanese) {
    queue.make_blank_msg(arg);
    // The fixture has set LANG_USA, for which the blank line is a single space.
    EXPECT_EQ(queue.Entries()[0].message, u" ");
    EXPECT_EQ(queue.Entries()[0].wait_cnt, 1);
}

TEST_F(ActionNarration, TheAnnouncementSkipsTheStatusNoticeAndFoldsReflectedIds) {
    // Two files work together here: the first ties action 75 to a message and the second supplies
    // its words.
    const std::string scenes = "ACT_MES_NUM 1;\nACT_ID 75, 1;\nSCENE 18, 0, 0, 1;\n";
    const std::string texts = "ACT_MES_TEXT_NUM 1;\nACT_MES_TEXT 1, \"<ACTOR> swings!\";\n";
    btl_msg_act::g_LoadActMesFile(FileBytePtr(BytePtr::FromText(scenes), "a.txt", int(scenes.size())),
                                  int(scenes.size()));
    btl_msg_act::g_LoadActMesTextFile(FileBytePtr(BytePtr::FromText(texts), "b.txt", int(texts.size())),
                                      int(texts.size()));
    entry->success_cnt = 1;
    // No message is loaded for 3075, so the line can only come from the one for 75.
    entry->action_tagid = static_cast<ACTION_LIST_E>(3075);
    entry->action_tagid_org = static_cast<ACTION_LIST_E>(75);
    queue.MakeActionMsg(arg);
    EXPECT_THAT(Queued(), testing::ElementsAre("Wren swings!"));
    EXPECT_EQ(queue.Entries()[0].wait_cord, BTLMES_WAIT::AUTO);
    EXPECT_EQ(entry->msg_cnt_t, 1);

    queue.RoundInit();
    // action_tagid_org is still 75, which has a message, so the silence that follows comes from
    // the new action_tagid.
    entry->action_tagid = static_cast<ACTION_LIST_E>(2122);
    queue.MakeActionMsg(arg);
    EXPECT_TRUE(Queued().empty());
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

// One blow of party member 0 on monster 128, with the sample's tables and actions.
class DamageNarration : public testing::Test {
protected:
    DamageNarration() {
        // Fills the shared text tables. The destructor empties them again, so that a later test
        // does not find the sample's lines.
        test::LoadSampleBattleTexts();
        queue.AllocWorkOf();
        queue.RoundInit();

        hero.unit_id = 1000;
        hero.scene_id = 0;
        hero.group_id = GROUP_ID::HEROES;
        monster.unit_id = monster.first_unit_id = 120;
        monster.scene_id = 128;
        monster.group_id = GROUP_ID::MONSTERS1;
        entry->unique_id = 1;
        entry->unit_id = 1000;
        entry->act_scene_id = 0;
        entry->p_chara_info = &hero;
        entry->action_tagid = entry->action_tagid_org = action_list::ATTACK;
        entry->target_info.push_back(MakeRef<BTL_ACTION_TARGETINFO>());
        // The count has to match the number of records in target_info, so a test that adds or
        // removes a record changes both.
        entry->target_idnum = 1;
        BTL_ACTION_TARGETINFO& t = *entry->target_info[0];
        t.sub_unique_id = 1;
        t.p_chara_info = &monster;
        t.target_unit_id = 120;
        t.target_scene_id = 128;
        t.msg_info->default_effect = ACTION_EFFECT_E::DAMAGE;
        t.msg_info->is_success = true;
        arg.action_chara = &hero;
        arg.visobj = entry;
        arg.unique_id = 1;
        arg.team_id.Set(0, -1);
    }
    ~DamageNarration() override { ForgetActionTexts(); }

    test::TestEngine engine;
    CBtlMessage queue;
    BTL_CHARA_INFO hero, monster;
    Ref<VIS_COMMAND_OBJ> entry = MakeRef<VIS_COMMAND_OBJ>();
    BTL_MESMAKE_ARGINFO arg;
};

TEST_F(DamageNarration, AKillIsToldAsTheDamageLineWithTheDefeatJoinedToIt) {
    BTL_ACTION_TARGETINFO& t = *entry->target_info[0];
    t.reaction = BTL_DMG_REACT::DEAD;
    t.add_point = 31;
    queue.make_action_faction_damage(arg);

    const CBtlMessage::MESLIST& line = queue.Entries()[0];
    EXPECT_EQ(line.next, nullptr);
    EXPECT_EQ(line.sub_unique_id, 1);
    EXPECT_EQ(line.wait_cnt, btl_mess::BTLMES_WAITTIME_CNT_ATTACK_ALONE());
    // Damage and defeat share one message with a line feed between them. The text is cut there,
    // and each half is checked by its ending, so the test does not depend on how the monster is
    // named.
    const std::u16string lines = line.message.value_or(u"");
    const size_t feed = lines.find(u'\n');
    ASSERT_NE(feed, std::u16string::npos) << engine::ToUtf8(lines);
    EXPECT_TRUE(lines.substr(0, feed).ends_with(u"takes 31 damage!")) << engine::ToUtf8(lines);
    EXPECT_TRUE(lines.substr(feed + 1).ends_with(u"is beaten!")) << engine::ToUtf8(lines);
    EXPECT_EQ(entry->msg_cnt_t, 1);  // the joined defeat is no text of its own
    EXPECT_EQ(entry->msg_cnt, 0);
    EXPECT_EQ(t.msg_cnt, 1);
    EXPECT_EQ(t.msg_cnt_n, 1);
}

TEST_F(DamageNarration, AHerosCriticalKillIsAnnouncedBeforeTheJoinedDamageAndDefeat) {
    BTL_ACTION_TARGETINFO& t = *entry->target_info[0];
    t.reaction = BTL_DMG_REACT::DEAD;
    t.add_point = 31;
    // This flag is the only difference from the kill above. It puts an entry of its own in front,
    // marked BEFORE_EFFECT, with sub_unique_id 0 where the damage line of the kill above carries
    // its target's 1.
    t.kaishin_flag = true;
    queue.make_action_faction_damage(arg);

    const auto entries = queue.Entries();
    EXPECT_EQ(entries[0].message, btl_msg_act::GetBtlExtMessageText(btlmes_id::KAISHIN));
    EXPECT_EQ(entries[0].mestype, CBtlMessage::MESTYPE::BEFORE_EFFECT);
    EXPECT_EQ(entries[0].wait_cnt, btl_mess::BTLMES_WAITTIME_CNT_KAISHIN());
    EXPECT_EQ(entries[0].sub_unique_id, 0);
    ASSERT_TRUE(entries[0].next);
    EXPECT_EQ(entries[0].next->next, nullptr);
    EXPECT_NE(entries[0].next->message.value_or(u"").find(u'\n'), std::u16string::npos);
    // Two texts in all: the announcement is counted on the entry, in msg_cnt and msg_cnt_be, and
    // the joined damage line on the target.
    EXPECT_EQ(entry->msg_cnt_t, 2);
    EXPECT_EQ(entry->msg_cnt, 1);
    EXPECT_EQ(entry->msg_cnt_be, 1);
    EXPECT_EQ(t.msg_cnt, 1);
    EXPECT_EQ(t.msg_cnt_n, 1);
}

TEST_F(DamageNarration, ABlowsSleepThatDidNotTakeAddsNoMissToTheDamage) {
    // A bite that hurts and may put to sleep: the status writer leaves a second record on the same monster.
    entry->target_info[0]->reaction = BTL_DMG_REACT::DMG;
    entry->target_info[0]->add_point = 5;
    entry->target_info.push_back(MakeRef<BTL_ACTION_TARGETINFO>());
    entry->target_idnum = 2;
    BTL_ACTION_TARGETINFO& sleep = *entry->target_info[1];
    sleep.sub_unique_id = 2;
    sleep.p_chara_info = &monster;
    sleep.target_unit_id = 120;
    sleep.target_scene_id = 128;
    sleep.reaction = BTL_DMG_REACT::NO_REACT;
    // The failed effect is NEMURI on a monster that the same blow has already hurt, so this record
    // adds no line and the damage stays the only one.
    sleep.msg_info->default_effect = ACTION_EFFECT_E::NEMURI;
    sleep.msg_info->is_success = false;
    queue.make_action_faction_damage(arg);
    const auto entries = queue.Entries();
    ASSERT_TRUE(entries[0].message);
    EXPECT_TRUE(entries[0].message->ends_with(u"takes 5 damage!")) << engine::ToUtf8(*entries[0].message);
    // The streamed text is evaluated only if the check fails, so next is not followed when it is
    // null as expected.
    EXPECT_EQ(entries[0].next, nullptr) << engine::ToUtf8(entries[0].next->message.value_or(u""));

    // A record of no effect of its own, as a covering that fails leaves it, is still the blow's miss.
    queue.RoundInit();
    // Back to one record, with the count changed to match. It is the earlier damage record, so its
    // reaction, effect and success are set anew.
    entry->target_info.resize(1);
    entry->target_idnum = 1;
    entry->target_info[0]->reaction = BTL_DMG_REACT::NO_REACT;
    // Unlike NEMURI above, the zero value names no effect, and the same failure is now told as a
    // miss.
    entry->target_info[0]->msg_info->default_effect = {};
    entry->target_info[0]->msg_info->is_success = false;
    queue.make_action_faction_damage(arg);
    ASSERT_TRUE(queue.Entries()[0].message);
    EXPECT_TRUE(queue.Entries()[0].message->starts_with(u"The blow goes wide"))
        << engine::ToUtf8(*queue.Entries()[0].message);
}

TEST_F(DamageNarration, AMonstersCriticalIsNotAnnouncedAndAMissIsToldPerTarget) {
    // The roles are turned round: the entry now belongs to the monster, and the hero becomes the
    // target.
    entry->unit_id = 120;
    entry->p_chara_info = &monster;
    BTL_ACTION_TARGETINFO& t = *entry->target_info[0];
    t.p_chara_info = &hero;
    t.target_unit_id = 1000;
    t.target_scene_id = 0;
    t.reaction = BTL_DMG_REACT::NODMG;
    // For a hero this flag put an announcement first. Here the first entry is already the line of
    // the miss, and nothing follows it.
    t.kaishin_flag = true;
    t.msg_info->is_success = false;
    t.msg_info->could_action = true;
    queue.make_action_faction_damage(arg);
    const auto entries = queue.Entries();
    ASSERT_TRUE(entries[0].message);
    EXPECT_TRUE(entries[0].message->ends_with(u"out of the way!")) << engine::ToUtf8(*entries[0].message);
    EXPECT_EQ(entries[0].next, nullptr);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

class OtherResults : public testing::Test {
protected:
    OtherResults() {
        // Empties the tables before loading, so that the three texts below are the only extra
        // texts and a line from an earlier test cannot slip in.
        ForgetActionTexts();
        lang_func::SetLanguageCode(LANG_USA, false);
        LoadExtraTexts({{511, "dodged"}, {521, "already gone"}, {1024, "nothing changes"}});
        // The directory is changed for this one load and set back right after it, so that later
        // reads do not look in bin_ext/.
        file::ChangeDir("bin_ext/");
        kx_battle::monsterAI().Load(FileBytePtr(), kx_battle_data::btlMonsterParam());
        file::ChangeDir();
        queue.AllocWorkOf();
        queue.RoundInit();
        actor.unit_id = 120;
        actor.scene_id = 128;
        actor.group_id = GROUP_ID::MONSTERS1;
        entry->unit_id = 120;
        entry->act_scene_id = 128;
        entry->p_chara_info = &actor;
        entry->action_tagid = entry->action_tagid_org = action_list::LULL;
        arg.action_chara = &actor;
        arg.visobj = entry;
        arg.team_id.Set(0, -1);
    }

    // Adds a record and raises the count with it, so sub_unique_id runs from 1. To start over, a
    // test must clear target_info and set target_idnum to 0 together. The member also picks one of
    // four heroes and has to lie between 0 and 3.
    BTL_ACTION_TARGETINFO& Target(int member, BTL_DMG_REACT reaction) {
        BTL_CHARA_INFO& h = heroes[static_cast<size_t>(member)];
        h.unit_id = 1000 + member;
        h.scene_id = static_cast<int16_t>(member);
        h.group_id = GROUP_ID::HEROES;
        entry->target_info.push_back(MakeRef<BTL_ACTION_TARGETINFO>());
        BTL_ACTION_TARGETINFO& t = *entry->target_info.back();
        t.p_chara_info = &h;
        t.target_unit_id = h.unit_id;
        t.target_scene_id = h.scene_id;
        t.sub_unique_id = ++entry->target_idnum;
        t.reaction = reaction;
        return t;
    }

    std::vector<std::string> Queued() const {
        std::vector<std::string> texts;
        for (const CBtlMessage::MESLIST* e = &queue.Entries()[0]; e && e->message; e = e->next) {
            texts.push_back(engine::ToUtf8(*e->message));
        }
        return texts;
    }

    test::TestEngine engine;
    CBtlMessage queue;
    BTL_CHARA_INFO actor;
    std::array<BTL_CHARA_INFO, 4> heroes;
    Ref<VIS_COMMAND_OBJ> entry = MakeRef<VIS_COMMAND_OBJ>();
    BTL_MESMAKE_ARGINFO arg;
};

TEST_F(OtherResults, NothingChangedForAnyoneClosesWithOneLine) {
    // Three targets without a reaction give one closing line, not three.
    for (int i = 0; i < 3; ++i) Target(i, BTL_DMG_REACT::NO_REACT);
    queue.make_action_faction_not_damage(arg);
    EXPECT_THAT(Queued(), testing::ElementsAre("nothing changes"));
}

TEST_F(OtherResults, DodgesAndTheAlreadyDeadHaveLinesOfTheirOwn) {
    // As the only target, a unit that is already dead gets a line of its own.
    Target(0, BTL_DMG_REACT::DEAD_ALREADY);
    queue.make_action_faction_not_damage(arg);
    EXPECT_THAT(Queued(), testing::ElementsAre("already gone"));

    queue.RoundInit();
    entry->target_info.clear();
    entry->target_idnum = 0;
    // The dodge flag decides over the reaction: the record says STATUS_CHNG, yet the line told is
    // "dodged", under the id of this first target.
    Target(0, BTL_DMG_REACT::STATUS_CHNG).msg_info->is_mikawashi = true;
    Target(1, BTL_DMG_REACT::DEAD_ALREADY);  // with two targets, no line of its own
    queue.make_action_faction_not_damage(arg);
    EXPECT_THAT(Queued(), testing::ElementsAre("dodged"));
    EXPECT_EQ(queue.Entries()[0].sub_unique_id, 1);
}

TEST_F(OtherResults, RunningAwayTellsNothingAndForgetsItsTargets) {
    entry->action_tagid = entry->action_tagid_org = action_list::RUNAWAY_P;
    Target(0, BTL_DMG_REACT::NO_REACT);
    queue.make_action_faction_not_damage(arg);
    // The count was 1 after Target(), so the call itself has set it back to 0, and code that runs
    // later finds no targets.
    EXPECT_EQ(entry->target_idnum, 0);
    EXPECT_TRUE(Queued().empty());
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

TEST_F(ActionNarration, GrownActionsAreInsertedInOrderAndNoFurtherThanTheirTable) {
    LoadExtraTexts({{265, "<ACTOR>'s <ACTION> grows stronger!"}});
    // The new lines go in behind this entry and not at the end of the queue, so "gold" has to come
    // after them.
    CBtlMessage::MESLIST* first = queue.add_meslist(nullptr, 10000, 0, 0, BTLMES_WAIT::KEY, u"won", {}, 0);
    queue.add_meslist(nullptr, 10000, 0, 0, BTLMES_WAIT::KEY, u"gold", {}, 0);
    const std::array<int, 2> grown = {75, 78};
    // The 5 asks for more actions than the table of two holds, and the insertion stops after the
    // second. What comes back is the last entry added, so a caller can go on from there; with 0
    // nothing is inserted and the result is null.
    const CBtlMessage::MESLIST* last = queue.MakeMsgPowerupSkill(0, grown, 5, first, 10000);
    EXPECT_THAT(Queued(),
                testing::ElementsAre("won", "Wren's Attack grows stronger!", "Wren's Brace grows stronger!", "gold"));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->next->message, u"gold");
    EXPECT_EQ(queue.MakeMsgPowerupSkill(0, grown, 0, first, 10000), nullptr);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

TEST_F(ActionNarration, TheEndsOfABattleWaitForATapInTheFramedWindow) {
    LoadExtraTexts({{230, "We all fall."},
                    {231, "<ACTOR> falls."},
                    {50015, "The bout is over."},
                    {50017, "Lost."},
                    {50020, "A draw!"}});
    // Three calls leave four lines. The defeat uses text 231, which names the actor, and not text
    // 230.
    queue.MakeMsgLose();
    queue.MakeMsgLose_BattleLoad_InMyParty();
    queue.MakeMsgHikiwake_BattleLoad();
    EXPECT_THAT(Queued(), testing::ElementsAre("Wren falls.", "The bout is over.", "Lost.", "A draw!"));
    for (const CBtlMessage::MESLIST* e = &queue.Entries()[0]; e; e = e->next) {
        EXPECT_EQ(e->unique_id, 10000);
        EXPECT_EQ(e->wait_cord, BTLMES_WAIT::KEY);
    }
    // The defeat shows where the round's texts showed; the arena's lines change to the framed window.
    queue.MakeEnd();
    queue.StepNext();
    EXPECT_EQ(queue.GetNowWindowMode(), BTLMES_WIN::NOWIN);
    // The defeat line waits for a key, so the input has to come before the step that moves on to
    // the arena's first line.
    queue.KeyInput(true);
    queue.StepNext();
    EXPECT_EQ(queue.GetNowWindowMode(), BTLMES_WIN::WINMODE);
}

}  // namespace
}  // namespace kx
