/*
 * Checks how language codes, message tables, word and article resources and talk tables are loaded
 * and queried. Most cases hand a literal to a loader and then query what it filled, while those
 * that need content files run inside a TestEngine. Damaged input is judged by what the table still
 * answers and by the text that TakeErrorText gives back. The language code is process-wide, so the
 * case that changes it also puts it back.
 */
#include "engine/host/device.hpp"
#include "port/mg_memory.hpp"
#include "port/mg_texture.hpp"
#include "script/script_assert_exception.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"
#include "text/lang/action_name.hpp"
#include "text/lang/at_mark_index_format.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message_resources.hpp"
#include "text/table/message_manager.hpp"
#include "text/table/sysmes.hpp"
#include "text/talk/party_talk_mes_manager.hpp"

namespace kx {
namespace {

using namespace std::literals;
using lang_func::WordForm;

void Feed(std::string_view text, auto load) { load(BytePtr::FromText(text), engine::Count(text)); }

TEST(Language, FollowsTheDeviceAndFallsBackToEnglishFiles) {
    test::TestEngine test{"text"};
    // The device's language and the game's go back to what they were, for the cases that come after.
    struct Restore {
        // Declared after the engine, so it is destroyed first and restores both values while the
        // engine still stands.
        std::string locale = engine::device::facts().locale;
        eKX_LANG_CODE code = lang_func::GetLanguageCode();
        ~Restore() {
            engine::device::facts().locale = locale;
            lang_func::SetLanguageCode(static_cast<int>(code), false);
        }
    } restore;
    // The order matters: fr_FR comes last, so code 3 stays in force for everything below the loop.
    const std::pair<const char*, int> cases[] = {{"ja_JP", 1}, {"de_DE", 1}, {"ko_KR", 9},
                                                 {"zh_HK", 8}, {"zh", 7},    {"fr_FR", 3}};
    for (const auto& [locale, code] : cases) {
        engine::device::facts().locale = locale;
        lang_func::SetLanguageCode(lang_func::GetConsoleSettingLanguage(), false);
        EXPECT_EQ(lang_func::GetLanguageCode(), code) << locale;
    }
    sysmes::LoadSystemMes({});
    EXPECT_EQ(CMsgString::GetStr(sysmes::GetSystemMesBuffer(font::FONT_MODE::LARGE), 5), u"[ff4444]ember");
    EXPECT_EQ(lang_func::ConvertNameLang(u"!a?<!"), u"!a<?><!");

    // With code 3 in force, both.txt is found as both_3.txt although both_1.txt exists too. A file
    // that has only its bare name, like plain.txt, is not taken.
    test.WriteFile("plain.txt", "no language");
    test.WriteFile("both_1.txt", "English");
    test.WriteFile("both_3.txt", "French");
    FileBytePtr file;
    EXPECT_FALSE(lang_func::LoadFile2_Lang("plain.txt", file));
    ASSERT_TRUE(lang_func::LoadFile2_Lang("both.txt", file));
    EXPECT_EQ(file.PeekStringAll(), "French");
}

TEST(MessageTable, StridesOnlySayWhereTextsBegin) {
    const auto parse = [](std::string_view bytes) { return MessageManager::SetBuff(BytePtr::FromText(bytes)); };
    const MessageTable table = parse(
        "\3\0\20\0"
        "\7\0\1\0"
        "\10\0\4\0"
        "\7\0\0\0"
        "ab\n\0-end"sv);
    // Texts may overlap: text 8 starts one character into text 7 and both run to the same zero
    // byte, so a stride gives a start and not a length.
    EXPECT_EQ(CMsgString::GetStr(table, 7), u"ab\n");
    EXPECT_EQ(CMsgString::GetStr(table, 8), u"b\n");
    EXPECT_EQ(table->back().str, u"end");
    EXPECT_THROW(parse("\2\0\10\0\7\0\0\0"sv), ScriptAssertException);
    EXPECT_THROW(parse("\1\0\77\0\7\0\0\0"sv), ScriptAssertException);
    // Parsing only returns a table: id 7 was read above, yet the common messages still lack it.
    EXPECT_FALSE(MessageManager::GetCommonMsgBody(7));
}

TEST(MessageResources, TheFieldLoadsStringsWordsAndDescriptions) {
    test::TestEngine test{"text"};
    mgCMemory stack;
    stack.stSetBuffer(64);
    const FileBytePtr buffer = BytePtr::New(1 << 16);
    mloop::LoadWordArticlePack(nullptr, buffer);
    // The article pack alone brings no item words; they answer after LoadFontTexture.
    EXPECT_FALSE(lang_func::GetSystemWordItem(1));

    mloop::LoadFontTexture(&stack, buffer, 9);
    EXPECT_EQ(stack.GetUsed(), 3);
    EXPECT_EQ(mloop::GetMessageWorkTexture()->height % 64, 0);
    EXPECT_EQ(mloop::GetSystemString(4), u"North");
    EXPECT_EQ(lang_func::GetSystemWordItem(3, {WordForm::kDefinite, 2, 2}), u"den Steinen");
    EXPECT_EQ(lang_func::GetSystemWord(u"HERB", {WordForm::kIndefinite, 2}), u"some herbs");
    EXPECT_EQ(lang_func::GetSystemWordMonsterName(100), u"mudling");
    EXPECT_EQ(action_name::GetActionNameEx(2087), u"Somersault");
    EXPECT_FALSE(action_name::GetActionNameEx(2086));
    // Neither an absent category nor an id past the end of one reaches other words.
    EXPECT_FALSE(lang_func::GetSystemWordPlayerName(2));
    EXPECT_FALSE(lang_func::GetSystemWordItem(6));

    MessageManager::LoadActionDescMsg();
    EXPECT_EQ(MessageManager::GetActionDescMsg(3), u"Lights a fire.");
    EXPECT_EQ(MessageManager::GetActionDescMsg(4), u"");
}

TEST(MessageResources, AMissingWordPackIsNamedByItsPath) {
    test::TestEngine test{"text"};
    // The path is converted just as the expected report names it, and an empty file written there
    // counts as a missing pack.
    const std::string pack = lang_func::ConvertLanguageFilePath("meswin/wa.pak");
    test.WriteFile(pack, "");
    mloop::LoadWordArticlePack(nullptr, BytePtr::New(1 << 16));
    EXPECT_THAT(test::TakeErrorText(), testing::HasSubstr(pack + ": it is missing or empty"));
}

TEST(Words, StrayArticleLinesAreIgnored) {
    // Carriage returns are dropped and a tab ends the article, so the entry under [[1]] is "the "
    // with the space that parts it from the noun. The line before the first number belongs to no
    // entry.
    Feed("stray\n[[1]]\r\n\rthe \tnote\n[[2]]\n[[3]]\n[[4]]\nsome \n[[5]]\nlost", lang_func::LoadWordArticle);
    const WORD_INFO word{.bit1_def = 1, .bit1_defn = 9};
    EXPECT_EQ(lang_func::GetArticleWord(word, 1, true), u"the ");
    EXPECT_EQ(lang_func::GetArticleWord(word, 1, false), u"");
    EXPECT_EQ(lang_func::GetArticleWord(word, 2, false), u"some ");
}

TEST(AtMarkIndexFormat, SkipsWhatIsNoElementAndNeedsTheEndMark) {
    TextDataAnalyzer::AtMarkIndexFormat reader;
    EXPECT_EQ(reader.GetElementNum(), -1);
    // The digits around an @ are joined, so 5@10 opens element 510. @x has no digits and is
    // skipped, and // @3 starts as a comment and stays a line of element 12. The 0999 mark ends
    // the reading, so @4 adds nothing.
    EXPECT_TRUE(reader.Exec(u"stray\r\n@12 // spell\ngo // now\n@x\n// @3\n5@10\n@ 0999\n@4"));
    ASSERT_EQ(reader.GetElementNum(), 2);
    EXPECT_THAT(reader.GetElement(0)->lines, testing::ElementsAre(u"go // now", u"// @3"));
    EXPECT_EQ(reader.GetElement(1)->index, 510);
    // Without the end mark Exec fails, and just element 1, closed by the @2 after it, is counted.
    EXPECT_FALSE(reader.Exec(u"@1\na\n@2\nb"));
    EXPECT_EQ(reader.GetElementNum(), 1);
}

TEST(TalkTable, CountsWalkThroughALine) {
    CTalkMasIdManager talk;
    const auto load = std::bind_front(&CTalkMasIdManager::Load, &talk);
    Feed("VILL_NUM 1;\nMES_NUM 12,1;\nMES_DATA 12,0,3,1,500,501;\n", load);
    for (int count = 0; const int code : {500, 501, -1}) EXPECT_EQ(talk.GetMessageCode(12, 3, 1, count++), code);
    EXPECT_EQ(talk.GetMessageCode(12, 3, 0, 0), -1);

    // A huge village count, a negative line count, a short line and a negative line index must not
    // spoil the load; the line with the quoted text as its code still answers.
    Feed(
        "VILL_NUM 2000000000;\nMES_NUM 1,-5;\nMES_NUM 2,1;\nMES_DATA 2,0;\nMES_DATA 2,-1,3,1,7;\n"
        "MES_DATA 2,0,3,1,\"wave\";\nMES_DATA 1,0,3,1,8;\n",
        load);
    EXPECT_EQ(talk.pGetMessageCode(2, 3, 1, 0)->str, "wave");
    EXPECT_EQ(talk.GetMessageCode(1, 3, 1, 0), -1);
}

TEST(TalkTable, OnlyAListedVillagerCanBeTalkedTo) {
    CTalkMasIdManager talk;
    // LINE_NUM allows two states. The short line of 6 takes none of them, since villager 4 of
    // village 5 still fits as the second, and the line of 7 then finds no room.
    Feed(
        "LINE_NUM 2;\nVILL_CFG 6,0;\nVILL_CFG 5,0,3,1,7,0,0,0;\nVILL_CFG 5,0,4,1,8,0,0,0;\nVILL_CFG 7,0,3,1,0,0,0,0;\n",
        std::bind_front(&CTalkMasIdManager::LoadExCfg, &talk));
    bool enabled = false;
    EXPECT_EQ(talk.GetVillTalkStat(5, 4, 0, true, enabled)->kind, 8);
    EXPECT_FALSE(talk.GetVillTalkStat(5, 4, 0, false, enabled));
    EXPECT_TRUE(enabled);
    // enabled is true on entry for 6, so the false must be written by the call.
    for (const int unlisted : {6, 7}) {
        talk.GetVillTalkStat(unlisted, 3, 1, false, enabled);
        EXPECT_FALSE(enabled);
    }
}

// A talk table that is cut short or holds lines that no slot takes is named; the lines that it holds still answer.
TEST(TalkTable, ADamagedTableIsNamedAndKeepsWhatItHolds) {
    const std::string path = "event/ptt/pt_harbour.cfg";
    // Each text gets a fresh manager, and the buffer carries the path because reports name the
    // file by it. The first value has meaning only for talk lines.
    const auto read = [&](void (CTalkMasIdManager::*load)(const FileBytePtr&, int), std::string_view text) {
        CTalkMasIdManager talk;
        (talk.*load)(FileBytePtr(BytePtr::FromText(text), path, engine::Count(text)), engine::Count(text));
        return std::pair(talk.GetMessageCode(1, 0, 0, 0), test::TakeErrorText());
    };
    const auto lines = &CTalkMasIdManager::Load;
    // Village 1 is complete here but a second is declared, so head alone is short of one. Half of
    // its 67 characters is 33, which cuts the third line right after MES_DATA.
    const std::string head = "VILL_NUM 2;\nMES_NUM 1,2;\nMES_DATA 1,0,0,0,10;\nMES_DATA 1,0,1,0,11;\n";
    const std::tuple<std::string, int, std::string> cases[] = {
        {head + "MES_NUM 2,1;\nMES_DATA 2,0,0,0,20;\n", 10, ""},
        {head, 10, "it declares lines of 2 villages and holds those of 1"},
        {"VILL_NUM 1;\nMES_NUM 1,2;\nMES_DATA 1,0,0,0,10;\n", 10, "it declares 2 lines of village 1 and holds 1"},
        {head + "MES_NUM 2,1;\nMES_DATA 2,0,0,0,20;\nMES_DATA 3,0,0,0,30;\n", 10, "line 7: its village has no record"},
        {head + "MES_NUM 2,1;\nMES_DATA 2,0,0,0,20;\nMES_DATA 2,0,1,0,21;\n", 10,
         "line 7: its village has no free line left"},
        {"VILL_NUM 1;\nMES_NUM 1,1;\nMES_NUM 2,1;\nMES_DATA 1,0,0,0,10;\n", 10,
         "line 3: no village record is left for it"},
        {head.substr(0, head.size() / 2), -1,
         "line 3: the line ends before its \";\"\n" + path + ": it declares lines of 2 villages and holds those of 1"},
    };
    for (const auto& [text, first, report] : cases) {
        EXPECT_EQ(read(lines, text), std::pair(first, report.empty() ? "" : path + ": " + report)) << text;
    }

    const auto states = &CTalkMasIdManager::LoadExCfg;
    EXPECT_EQ(read(states, "LINE_NUM 2;\nVILL_CFG 5,0,3,1,7,0,0,0;\n").second,
              path + ": it declares 2 villager states and holds 1");
    EXPECT_EQ(read(states, "LINE_NUM 1;\nVILL_CFG 5,0,3,1,7,0,0,0;\nVILL_CFG 6,0,3,1,7,0,0,0;\n").second,
              path + ": line 3: no villager state is left for it");
}

TEST(PartyTalk, AnInterruptStandsInForTheChapter) {
    CPartyTalkMesManager talk;
    const auto table = "VILL_NUM 1;\nMES_NUM 1,2;\nMES_DATA 1,0,2,0,20;\nMES_DATA 1,0,5,0,50;\n"sv;
    Feed(table, std::bind_front(&CPartyTalkMesManager::CreateMessageData, &talk));
    Feed(table, std::bind_front(&CPartyTalkMesManager::CreateOutlineMesData, &talk));
    // Both tables hold code 20 under 2 and code 50 under 5. Interrupt 5 replaces the 2 of the
    // query, hence 50; with the outline flag set the interrupt has no say, hence 20.
    talk.SetInterCode(5, CPartyTalkMesManager::INTER_MODE_FLOOR);
    EXPECT_EQ(talk.GetMessageCode(1, 2, 0, 0), 50);
    talk.SetOutlineFlag(true);
    EXPECT_EQ(talk.GetMessageCode(1, 2, 0, 0), 20);
    // MapInit clears the interrupt and leaves nothing for the same query to find.
    talk.MapInit();
    EXPECT_EQ(talk.GetInterCode(), -1);
    EXPECT_EQ(talk.GetMessageCode(1, 2, 0, 0), -1);
}

}  // namespace
}  // namespace kx
