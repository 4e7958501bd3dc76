#include "battle/ai/btl_ai_param.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_msg_act.hpp"
#include "engine/core/text.hpp"
#include "port/mg_memory.hpp"
#include "support/test_engine.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message_resources.hpp"

namespace kx {
namespace {

using namespace ai_param;

// Each extra text is its own number, and names the actor where it can.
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
        entry->unique_id = 4;
        entry->p_chara_info = &actor;
        arg.action_chara = &actor;
        arg.visobj = entry;
        arg.unique_id = 4;
        arg.team_id.Set(0, -1);
    }

    std::vector<std::string> Queued() const {
        std::vector<std::string> texts;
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
    queue.make_action_status_recover(arg, 0, BTL_STATUS_IRONHIDE | BTL_STATUS_MAGICBARRIER | BTL_STATUS_CHG_AGILITY);
    EXPECT_EQ(BTL_STATUS_IRONHIDE | BTL_STATUS_MAGICBARRIER | BTL_STATUS_CHG_AGILITY, 0x1100004);
    EXPECT_THAT(Queued(), testing::ElementsAre("452 Wren", "470", "474"));
    EXPECT_EQ(queue.Entries()[0].wait_cord, BTLMES_WAIT::CNT);
    EXPECT_EQ(queue.Entries()[0].unique_id, 4);

    queue.RoundInit();
    queue.make_action_status_recover(arg, 0, BTL_STATUS_PARALYSIS | BTL_STATUS_SLEEP);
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
    EXPECT_THAT(Queued(), testing::ElementsAre("", "", "It snaps!"));

    queue.RoundInit();
    queue.make_action_disable(arg, static_cast<int>(BTL_END_STAT::SLEEP), nullptr);
    EXPECT_THAT(Queued(), testing::ElementsAre("", "still asleep"));  // no main text, then the second raw
}

TEST_F(ActionNarration, ATeamThatCannotComeIsNamedOnlyFromAFourthTarget) {
    LoadExtraTexts({{204, "<TEAM_NAME> cannot come."}});
    queue.make_action_exeerr(arg, 4);
    EXPECT_THAT(Queued(), testing::ElementsAre(" cannot come."));
}

TEST_F(ActionNarration, ABlankLineIsWiderInJapanese) {
    queue.make_blank_msg(arg);
    EXPECT_EQ(queue.Entries()[0].message, u" ");
    EXPECT_EQ(queue.Entries()[0].wait_cnt, 1);
}

TEST_F(ActionNarration, TheAnnouncementSkipsTheStatusNoticeAndFoldsReflectedIds) {
    const std::string scenes = "ACT_MES_NUM 1;\nACT_ID 75, 1;\nSCENE 18, 0, 0, 1;\n";
    const std::string texts = "ACT_MES_TEXT_NUM 1;\nACT_MES_TEXT 1, \"<ACTOR> swings!\";\n";
    btl_msg_act::g_LoadActMesFile(FileBytePtr(BytePtr::FromText(scenes), "a.txt", int(scenes.size())),
                                  int(scenes.size()));
    btl_msg_act::g_LoadActMesTextFile(FileBytePtr(BytePtr::FromText(texts), "b.txt", int(texts.size())),
                                      int(texts.size()));
    entry->success_cnt = 1;
    entry->action_tagid = static_cast<ACTION_LIST_E>(3075);
    entry->action_tagid_org = static_cast<ACTION_LIST_E>(75);
    queue.MakeActionMsg(arg);
    EXPECT_THAT(Queued(), testing::ElementsAre("Wren swings!"));
    EXPECT_EQ(queue.Entries()[0].wait_cord, BTLMES_WAIT::AUTO);
    EXPECT_EQ(entry->msg_cnt_t, 1);

    queue.RoundInit();
    entry->action_tagid = static_cast<ACTION_LIST_E>(2122);
    queue.MakeActionMsg(arg);
    EXPECT_TRUE(Queued().empty());
}

}  // namespace
}  // namespace kx
