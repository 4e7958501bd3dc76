#include "battle/present/btl_msg_act.hpp"

#include "battle/present/btl_mess.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/text.hpp"
#include "port/file.hpp"
#include "port/mg_memory.hpp"
#include "support/test_engine.hpp"
#include "text/lang/lang_func.hpp"

namespace kx {
namespace {

using S = ACTION_MESSAGE_SCENE_TYPE;
using btl_msg_act::ActionMessageMan;

FileBytePtr Text(std::string_view text) {
    return FileBytePtr(BytePtr::FromText(text), "bin_ext/test.txt", static_cast<int>(text.size()));
}

// Loads an action table, an effect table and their two text lists from the given lines.
void Load(std::string_view actions, std::string_view effects, std::string_view action_texts,
          std::string_view effect_texts) {
    const std::string a(actions), e(effects), at(action_texts), et(effect_texts);
    ASSERT_TRUE(btl_msg_act::g_LoadActMesFile(Text(a), static_cast<int>(a.size())));
    ASSERT_TRUE(btl_msg_act::g_LoadActEffMesFile(Text(e), static_cast<int>(e.size())));
    ASSERT_TRUE(btl_msg_act::g_LoadActMesTextFile(Text(at), static_cast<int>(at.size())));
    ASSERT_TRUE(btl_msg_act::g_LoadActEffMesTextFile(Text(et), static_cast<int>(et.size())));
}

std::u16string Found(int action, int effect, int sub, int scene, int special = 0, bool field = false,
                     int progress = 0) {
    return ActionMessageMan().GetMessage(action, effect, sub, scene, special, field, progress).value_or(u"(none)");
}

TEST(ActionMessageTables, TheSampleSpeaksEnglishInEveryEuropeanLanguage) {
    test::TestEngine test;
    lang_func::SetLanguageCode(LANG_GER, false);
    file::ChangeDir("bin_ext/");
    FileBytePtr buffer;
    mgCStack stack;
    btl_msg_act::LoadActionMessages(buffer, stack);
    file::ChangeDir();

    const MaybeText appears = btl_msg_act::GetBtlExtMessageText(btlmes_id::APPEAR_MONSTER);
    ASSERT_TRUE(appears);
    EXPECT_TRUE(appears->starts_with(u"<Cap><INDEF_ART_TARGET> <IF_TARGET_SOLO>comes")) << engine::ToUtf8(*appears);
    // The attack's own lines, and the general damage line of the effect for an action without lines of its own.
    EXPECT_TRUE(Found(75, 1, -1, S::ACT_P).starts_with(u"<Cap><ACTOR> <IF_ACTOR_SOLO>swings"));
    EXPECT_TRUE(Found(75, 1, -1, S::M_OK).starts_with(u"<Cap><DEF_ART_TARGET> <IF_TARGET_SOLO>takes"));
    EXPECT_TRUE(Found(76, 1, -1, S::ACT_M).starts_with(u"<Cap><DEF_ART_ACTOR> <IF_ACTOR_SOLO>lunges"))
        << "the monsters' own blow";
    EXPECT_TRUE(Found(9, 1, 0, S::M_OK).starts_with(u"<Cap><DEF_ART_TARGET>"));
    EXPECT_EQ(Found(75, 1, -1, S::TERM), u"(none)");
    EXPECT_TRUE(engine::TakeErrors().empty());

    // The first strike, the experience, the defeat and the treasure's taker know only their actor and value 0: the
    // sample's texts for them name the actor, not a party word their builders leave empty.
    BTL_MESMAKE_INFO inf;
    inf.Initialize();
    inf.actor_name.m_name = u"Wren";
    inf.SetValue(0, 7, 0);
    for (const int id : {100, 101, 110, 111, 131, 231, 251, 252}) {
        std::u16string out;
        btl_mess::make_btl_message(btl_msg_act::GetBtlExtMessageText(id), out, inf);
        EXPECT_NE(out.find(u"Wren"), std::u16string::npos) << id << ": " << engine::ToUtf8(out);
    }
    for (const int id : {130, 140}) {
        std::u16string out;
        btl_mess::make_btl_message(btl_msg_act::GetBtlExtMessageText(id), out, inf);
        EXPECT_TRUE(out.starts_with(u"The party")) << id << ": " << engine::ToUtf8(out);
        EXPECT_NE(out.find(u"7"), std::u16string::npos) << id;
    }
}

TEST(ActionMessageTables, AnEarlierFallbackBeatsALaterOneWhateverTheFileOrder) {
    Load(
        "ACT_MES_NUM 2;\n"
        "ACT_ID 75, 4;\n"
        "SCENE 1, 0, 0, 1;\n"  // OK
        "SCENE 3, 0, 0, 2;\n"  // P_OK
        "SCENE 2, 0, 0, 3;\n"  // NG
        "SCENE 5, 0, 0, 4;\n"  // P_NG
        "ACT_END;\n"
        "ACT_ID 9, 1;\n"
        "SCENE 1, 0, 0, 5;\n",
        "ACT_EFF_MES_NUM 2;\n"
        "ACT_EFF_ID 1, -1, 2;\n"
        "SCENE 3, 0, 0, 1;\n"   // P_OK
        "SCENE 9, 0, 0, 99;\n"  // SPECIAL, without a text
        "ACT_EFF_END;\n"
        "ACT_EFF_ID 2, 3, 1;\n"
        "SCENE 1, 0, 0, 2;\n",
        "ACT_MES_TEXT_NUM 5;\nACT_MES_TEXT 1, \"ok\";\nACT_MES_TEXT 2, \"p ok\";\nACT_MES_TEXT 3, \"ng\";\n"
        "ACT_MES_TEXT 4, \"p ng\";\nACT_MES_TEXT 5, \"nine ok\";\n",
        "ACT_EFF_MES_TEXT_NUM 2;\nACT_EFF_MES_TEXT 1, \"effect p ok\";\nACT_EFF_MES_TEXT 2, \"heal\";\n");
    const struct {
        int action, effect, sub, scene;
        std::u16string_view text;
    } cases[] = {
        {75, 0, 0, S::M_OK, u"p ok"},              // P_OK at 1 beats OK at 2, though OK comes first
        {75, 0, 0, S::P_NOEFFECT_BRUMO, u"p ng"},  // P_NG at 3 beats NG at 4
        {75, 1, 0, S::P_OK, u"p ok"},              // both sides at 0: the action's
        {9, 1, 0, S::M_OK, u"effect p ok"},        // the effect's P_OK at 1 beats the action's OK at 2
        {9, 1, 0, S::SPECIAL, u"(none)"},          // the effect wins at 0 with a text id its list lacks
        {75, 1, 0, 46, u"(none)"},
        {75, 1, 0, -1, u"(none)"},
        {0, 2, 3, S::OK, u"heal"},
        {0, 2, 4, S::OK, u"(none)"},          // that record is for sub-effect 3 alone
        {0, 1, 12, S::P_OK, u"effect p ok"},  // a negative sub-effect matches any
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Found(c.action, c.effect, c.sub, c.scene), c.text) << c.action << " " << c.scene;
    }
    EXPECT_EQ(ActionMessageMan().GetMessage(75, S::M_OK, 0, false, 0), u"p ok");
    EXPECT_EQ(ActionMessageMan().GetMessage(1, -1, S::P_OK, 0, false, 0), u"effect p ok");
}

TEST(ActionMessageTables, LinesOfOneSituationFollowInOrderAndFieldLinesStayInTheField) {
    Load(
        "ACT_MES_NUM 1;\n"
        "ACT_ID 75, 7;\n"
        "SCENE 0, 0, 0, 1;\nSCENE 0, 0, 0, 2;\nSCENE 0, 0, 0, 3;\n"
        "SCENE 0, 0, 1, 4;\n"   // ACT, for the field only
        "SCENE 1, 0, 0, 5;\n"   // OK
        "SCENE 1, 0, 1, 6;\n"   // OK, for the field only
        "SCENE 1, 2, 0, 7;\n",  // OK, special 2
        "",
        "ACT_MES_TEXT_NUM 7;\n"
        "ACT_MES_TEXT 1,\"one\";\nACT_MES_TEXT 2,\"two\";\nACT_MES_TEXT 3,\"three\";\nACT_MES_TEXT 4,\"field act\";\n"
        "ACT_MES_TEXT 5,\"ok\";\nACT_MES_TEXT 6,\"field ok\";\nACT_MES_TEXT 7,\"ok 2\";\n",
        "");
    EXPECT_EQ(Found(75, 0, 0, S::ACT, 0, false, 0), u"one");
    EXPECT_EQ(Found(75, 0, 0, S::ACT, 0, false, 1), u"two");
    EXPECT_EQ(Found(75, 0, 0, S::ACT, 0, false, 2), u"three");
    EXPECT_EQ(Found(75, 0, 0, S::ACT, 0, false, 3), u"(none)");
    EXPECT_EQ(Found(75, 0, 0, S::OK, 0, false, 0), u"ok");
    EXPECT_EQ(Found(75, 0, 0, S::OK, 0, true, 0), u"field ok");
    EXPECT_EQ(Found(75, 0, 0, S::ACT, 0, true, 0), u"field act");
    EXPECT_EQ(Found(75, 0, 0, S::OK, 2, false, 0), u"ok 2");
    EXPECT_EQ(Found(75, 0, 0, S::OK, 1, false, 0), u"(none)");
}

TEST(ActionMessageTables, DeclaredCountsBoundWhatIsStored) {
    const std::string actions =
        "SCENE 1, 0, 0, 1;\n"  // before any record
        "ACT_MES_NUM 1;\n"
        "ACT_ID 75, 1;\n"
        "SCENE 1, 0, 0, 1;\n"
        "SCENE 2, 0, 0, 2;\n"  // one scene more than declared
        "ACT_ID 76, 1;\n";     // one record more than declared
    ASSERT_TRUE(btl_msg_act::g_LoadActMesFile(Text(actions), static_cast<int>(actions.size())));
    EXPECT_EQ(btl_msg_act::ActionMessageList().message_num, 1);
    EXPECT_EQ(btl_msg_act::ActionMessageList().message_list[0].scene_num, 1);
    EXPECT_EQ(engine::TakeErrors().size(), 3u);

    for (const std::string texts : {"ACT_EXT_MES_TEXT_NUM -1;\nACT_EXT_MES_TEXT 1, \"a\";\n",
                                    "ACT_EXT_MES_TEXT_NUM 70000;\nACT_EXT_MES_TEXT 1, \"a\";\n"}) {
        ASSERT_TRUE(btl_msg_act::g_LoadActExtMesTextFile(Text(texts), static_cast<int>(texts.size())));
        EXPECT_FALSE(btl_msg_act::GetBtlExtMessageText(1)) << texts;
        EXPECT_EQ(engine::TakeErrors().size(), 2u) << texts;
    }
    EXPECT_FALSE(btl_msg_act::g_LoadActExtMesTextFile(FileBytePtr(), 0));
    // Texts keep their backslashes, and 16-bit fields take the low bits of what the file gives.
    const std::string texts = "ACT_EXT_MES_TEXT_NUM 1;\nACT_EXT_MES_TEXT 7, \"a\\nb\";\n";
    ASSERT_TRUE(btl_msg_act::g_LoadActExtMesTextFile(Text(texts), static_cast<int>(texts.size())));
    EXPECT_EQ(btl_msg_act::GetBtlExtMessageText(7), u"a\\nb");
    const std::string wrapped = "ACT_MES_NUM 1;\nACT_ID 65611, 1;\nSCENE 65539, 0, 0, 1;\n";
    ASSERT_TRUE(btl_msg_act::g_LoadActMesFile(Text(wrapped), static_cast<int>(wrapped.size())));
    ASSERT_NE(btl_msg_act::ActionMessageList().GetActionMessage(75), nullptr);
    EXPECT_EQ(btl_msg_act::ActionMessageList().GetActionMessage(75)->scene_list[0].scene_type, S::P_OK);
}

TEST(ActionMessageTables, ATableCutAtALineEndIsNamedAndKeepsWhatItHolds) {
    const std::string actions = "ACT_MES_NUM 2;\nACT_ID 75, 1;\nSCENE 1, 0, 0, 1;\n";
    ASSERT_TRUE(btl_msg_act::g_LoadActMesFile(Text(actions), static_cast<int>(actions.size())));
    EXPECT_NE(btl_msg_act::ActionMessageList().GetActionMessage(75), nullptr);
    EXPECT_THAT(engine::TakeErrors(), testing::ElementsAre("bin_ext/test.txt: ACT_MES_NUM declared 2 and it holds 1"));

    const std::string texts = "ACT_EXT_MES_TEXT_NUM 3;\nACT_EXT_MES_TEXT 7, \"a\";\n";
    ASSERT_TRUE(btl_msg_act::g_LoadActExtMesTextFile(Text(texts), static_cast<int>(texts.size())));
    EXPECT_EQ(btl_msg_act::GetBtlExtMessageText(7), u"a");
    EXPECT_THAT(engine::TakeErrors(),
                testing::ElementsAre("bin_ext/test.txt: ACT_EXT_MES_TEXT_NUM declared 3 and it holds 1"));
}

}  // namespace
}  // namespace kx
