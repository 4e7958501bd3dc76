/*
 * Shows tagged texts through a TestMessage and compares what is visible. The fixture loads the
 * word and article pack and names the hero; a case then fills item, value and string slots and
 * calls Show, often through Expect. Setters count slots from 0 while the tags that show them count
 * from 1. Other cases call the branch resolvers, the code scanner and the tag table directly.
 */
#include "app/field/kx_main_save.hpp"
#include "port/mg_memory.hpp"
#include "support/page_control.hpp"
#include "support/test_engine.hpp"
#include "text/font/font_tables.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message_branch.hpp"
#include "text/message_resources.hpp"

namespace kx {
namespace {

// Item texts of tests/content/text.
enum { kHerb = 1, kApple, kStein, kCounted, kEmber, kPebble, kHero, kFromString, kKoreanBag, kKoreanKnife, kFlasche };

class Tags : public testing::Test {
protected:
    Tags() {
        mgCMemory stack;
        mloop::LoadWordArticlePack(&stack, {});
        NameHero(u"ivo");
    }

    static void NameHero(std::u16string_view name) {
        kx_main::SaveData().UserData.set_PlayerName(std::u16string(name));
    }

    void Expect(std::initializer_list<std::pair<std::string_view, std::string_view>> cases) {
        for (const auto& [text, shown] : cases) EXPECT_EQ(mes.Show(text), shown) << text;
    }

    test::TestEngine engine{"text"};
    test::TestMessage mes;
};

TEST_F(Tags, ArticleNumberAndCapitalTogether) {
    mes.SetItemNo(0, kHerb);
    mes.SetValue(0, 2);
    EXPECT_EQ(mes.Show("<Cap><INDEF_ART_SGL_I_NAME_1>, <val_1> <IF_SING val_1>coin<ELSE_NOT_SING>coins<ENDIF_SING>"),
              "A herb, 2 coins");
}

TEST_F(Tags, SlotsAliasesAndMarks) {
    mes.SetValue(1, -5);
    mes.SetValue(19, 20);
    mes.SetStr(0, u"<val_2>!");
    mes.SetItemNo(2, kEmber);
    mes.SetTagColor2(0, u"[123456]");
    // A known tag with an unknown number stays as text, as Number21 and val_02 do. String 1 itself
    // holds a tag, which is resolved when it is shown. Cap finds the first letter behind a name or
    // an accent tag, but se_low between them leaves x small.
    Expect({
        {"[Number2] [数値２] [Number20] [Number21] <val_02>", "-5 -5 20 [Number21] <val_02>"},
        {"[文字列１]<string_2>", "-5!"},
        {"<character_3><item_4>", "[ff4444]ember"},
        {"<Cap>○強主○ <hero> <Cap><'e>t<'e> <Cap><se_low>x", "Ivo ivo Été x"},
        {"<blue>a[COLOR_1]b<def>", "[6060c0]a[123456]b[=]"},
        {"a<space2>b<space0><space_13><space1>", "a\u3000\u3000b<space_13><space1>"},
        {"<set_x=40>a // note\nb\\nc<end>@d", "a b\nc"},
        {"[||>>]<plus><:><ss>", "▶＋¤<ss>"},
    });
    // Value slot 0 was not set, and with the flag off its zero shows as nothing. The close tag
    // also leaves no text, just a set flag.
    mes.mValueZeroFlg = false;
    EXPECT_EQ(mes.Show("(<val_1>)<close>"), "()");
    EXPECT_TRUE(mes.mCloseTagFlg);
}

TEST_F(Tags, WordForms) {
    mes.SetItemNo(0, kApple);
    mes.SetItemNo(1, kStein);
    mes.SetItemNo(2, kCounted);
    mes.SetItemNo(3, kPebble);
    mes.SetValue(0, 3);
    // A tag without a number reads the first slot, and an empty slot such as item 5 shows nothing.
    // The pebble has no articles: its plain singular works, but asking for its article empties the
    // whole text, words before the tag included.
    Expect({
        {"<DEF_ART_SGL_I_NAME_1>/<INDEF_ART_SGL_I_NAME>/<PLR_I_NAME_1>", "the apple/an apple/apples"},
        {"<DEF_ART_SGL_GEN_I_NAME_2>/<INDEF_ART_SGL_ACC_I_NAME_2>/<DEF_SGL_GEN_I_NAME_2>",
         "des Steines/einen Stein/Steines"},
        {"<item_3>", "3 apples"},
        {"<INDEF_ART_SGL_ACTOR> <SGL_I_NAME_4>(<INDEF_ART_SGL_I_NAME_5>)", "<INDEF_ART_SGL_ACTOR> pebble()"},
        {"A word without articles drops <DEF_ART_SGL_I_NAME_4>", ""},
    });
}

TEST_F(Tags, Branches) {
    mes.SetValue(0, 1);
    mes.SetItemNo(0, kFlasche);
    mes.SetItemNo(1, kHero);
    mes.SetItemNo(2, kKoreanBag);
    mes.SetItemNo(3, kKoreanKnife);
    // IF_STR_1 reads string slot 1, which the string tag would call 2; the word itself is looked
    // up for its gender.
    mes.SetStr(1, u"Flasche");
    // A block without an ELSE must not borrow the ELSE of the block after it: with value 1 the
    // second text gives a-b, with the unset value 2 the third gives -c. The possessive case looks
    // back at the letter just before the block. The two Korean families differ on item 4, since 로
    // also follows a final ㄹ.
    Expect({
        {"<IF_SING val_1>a<ELSE_NOT_SING>b<ENDIF_SING><IF_SING val_2>c<ELSE_NOT_SING>d<ENDIF_SING>", "ad"},
        {"<IF_SING val_1>a<ENDIF_SING>-<IF_SING val_1>b<ELSE_NOT_SING>c<ENDIF_SING>", "a-b"},
        {"<IF_SING val_2>a<ENDIF_SING>-<IF_SING val_2>b<ELSE_NOT_SING>c<ENDIF_SING>", "-c"},
        {"<IF_MALE><IF_SING val_2>a<ELSE_NOT_SING>b<ENDIF_SING><ELSE_NOT_MALE>c<ENDIF_MALE>", "b"},
        {"<IF_I_NAME_1_M>er<IF_I_NAME_1_F>sie<IF_I_NAME_1_N>es<ENDIF_NAME_I_1>", "sie"},
        {"<IF_STR_1_M>er<IF_STR_1_F>sie<IF_STR_1_N>es<ENDIF_STR_1>", "sie"},
        {"<IF_VOWEL_I_NAME_2>d'<ELSE_CONSONANT_I_NAME_2>de <ENDIF_VOWEL_I_NAME_2><item_2>", "d'ivo"},
        {"Hans<IF_LAST_LETTER_S>'<ELSE_NOT_LAST_LETTER_S>s<ENDIF_LAST_LETTER_S> "
         "Jo<IF_LAST_LETTER_S>'<ELSE_NOT_LAST_LETTER_S>s<ENDIF_LAST_LETTER_S>",
         "Hans' Jos"},
        {"<IF_R_VOWEL_ITEM_4>를<ELSE_NOT_R_VOWEL_ITEM_4>을<ENDIF_R_VOWEL_ITEM_4>", "을"},
        {"<IF_R_VOWEL_IN_ITEM_4>로<ELSE_NOT_R_VOWEL_IN_ITEM_4>으로<ENDIF_R_VOWEL_IN_ITEM_4>", "로"},
        {"<IF_R_VOWEL_IN_ITEM_3>로<ELSE_NOT_R_VOWEL_IN_ITEM_3>으로<ENDIF_R_VOWEL_IN_ITEM_3>", "으로"},
        {"<IF_R_VOWEL_STRING_5>a<ELSE_NOT_R_VOWEL_STRING_5>b<ENDIF_R_VOWEL_STRING_5>", "b"},
    });
}

TEST_F(Tags, AResolverKeepsWhatComesBeforeItsStartAndRefusesAMemberOutsideItsFamily) {
    mes.SetValue(0, 1);
    const std::u16string block = u"<IF_SING val_1>a<ELSE_NOT_SING>b<ENDIF_SING>";
    std::u16string text = block + u"|" + block;
    const int start = static_cast<int>(block.size());
    // The return is the position after the resolved text: the start, one for the bar and one for
    // the a. The equal block before the start stays unresolved.
    EXPECT_EQ(mes.StrConv_IfSing(text, start, 1), start + 2);
    EXPECT_EQ(text, block + u"|a");

    // Members that their families do not have: the text stays as it was.
    const std::u16string korean = u"<IF_R_VOWEL_ITEM_1>a<ELSE_NOT_R_VOWEL_ITEM_1>b<ENDIF_R_VOWEL_ITEM_1>";
    for (text = block; auto resolve : {+[](CMessage& m, std::u16string& t) { return m.StrConv_IfSing(t, 0, 3); },
                                       +[](CMessage& m, std::u16string& t) { return m.StrConv_IfStr(t, 0, 2); },
                                       +[](CMessage& m, std::u16string& t) { return m.StrConv_IfVowelIName(t, 0, 3); },
                                       +[](CMessage& m, std::u16string& t) { return m.StrConv_IfRVowelItem(t, 0, 6); }})
        EXPECT_EQ(resolve(mes, text), 0);
    EXPECT_EQ(text, block);
    text = korean;
    EXPECT_EQ(mes.StrConv_IfRVowelValue(text, 0, 0), 0);
    EXPECT_EQ(text, korean);
}

TEST(BranchCodes, ATextOfCodesIsScannedToItsEndCode) {
    using enum font::CONTROL;
    // The result is a kind and not a position: a text of one code gives 59, the same as its tag
    // does in the FontCodes case. 0 means that no branch code came before END.
    EXPECT_EQ(message::CheckBranchCommand(std::vector{a, IF_SOLO, b, ENDIF_SOLO, END}), 3);
    EXPECT_EQ(message::CheckBranchCommand(std::vector{a, END, IF_SOLO}), 0);
    EXPECT_EQ(message::CheckBranchCommand(std::vector{IF_R_VOWEL_IN_VAL}), 59);

    std::vector<font::CONTROL> copy(4, None);
    // The count includes END, and nothing after it is copied. The target's size is the other
    // bound: five codes into four places copy four.
    EXPECT_EQ(message::BinCopy(std::vector{a, b, END, c}, copy, true), 3);
    EXPECT_EQ(copy, (std::vector{a, b, END, None}));
    EXPECT_EQ(message::BinCopy(std::vector{c, c, c, c, c}, copy, true), 4) << "no room is made for the end code";
    EXPECT_EQ(copy, (std::vector{c, c, c, c}));
}

TEST_F(Tags, FrenchElidesAndCountsZeroAsSingular) {
    lang_func::SetLanguageCode(LANG_FRA, false);
    NameHero(u"Hugo");
    EXPECT_EQ(mes.Show("<IF_SING val_1>a<ELSE_NOT_SING>b<ENDIF_SING>"), "a");
    const std::string block = "<IF_VOWEL>l'<ELSE_CONSONANT>le <ENDIF_VOWEL>";
    EXPECT_EQ(mes.Show(block + "or " + block + "roi " + block + "<'e>cu"), "l'or le roi l'écu");
    // The first letter alone does not decide for h and y: herbe and Ypres elide, hache and yeux do
    // not.
    for (const auto* word : {u"herbe", u"Hugo", u"Ypres", u"<oe>il"}) EXPECT_TRUE(message::CheckVowel(word, 0));
    for (const auto* word : {u"hache", u"yeux", u""}) EXPECT_FALSE(message::CheckVowel(word, 0));
}

TEST_F(Tags, BrokenTagsStayAsText) {
    // A tag without its closing bracket is plain text. An IF without its end disappears together
    // with its ELSE, and the words of both branches stay.
    Expect({
        {"a<space3x", "a<space3x"},
        {"a<space", "a<space"},
        {"a<set_x=4", "a<set_x=4"},
        {"a<IF_SING val_1>b", "ab"},
        {"a<IF_MALE>b<ELSE_NOT_MALE>c", "abc"},
    });
}

TEST_F(Tags, ATagThatHoldsItselfEnds) {
    // Each pass would bring fifty more references to the string itself, so unbounded expansion
    // would never finish. The hero's name that holds its own tag shows nothing.
    std::u16string manyTimes;
    for (int i = 0; i < 50; ++i) manyTimes += u"x<string_1><item_1>";
    mes.SetStr(0, manyTimes);
    mes.SetItemNo(0, kFromString);
    NameHero(u"<hero>");
    EXPECT_THAT(mes.Show("<string_1><hero>."), testing::MatchesRegex("x+\\."));
}

TEST(FontCodes, EveryOpeningTagHasItsOwnKindAndResolves) {
    std::set<int> kinds;
    test::TestMessage mes;
    for (const auto& [tag, code] : font::FconvCodeTbl_invisi) {
        EXPECT_EQ(font::GetCodeFromStr(u"a<" + std::u16string(tag), 0).code, code);
        // insert runs before the prefix test, so tags that open no branch count among the 70 kinds
        // as well. Of the IF tags only the first of each kind goes on to be shown.
        if (!kinds.insert(message::CheckBranchCommand(tag)).second || !tag.starts_with(u"<IF_")) continue;
        EXPECT_EQ(mes.Show("a" + engine::ToUtf8(tag)), "a");
    }
    EXPECT_EQ(kinds.size(), 70u);
    EXPECT_EQ(message::CheckBranchCommand(u"<IF_VOWEL_I_NAME_1>"), 24);
    EXPECT_EQ(message::CheckBranchCommand(u"<IF_R_VOWEL_IN_VAL>"), 59);
    EXPECT_EQ(message::GetControlNo(font::CONTROL::ELSE_NOT_CHARACTER_1_MALE, 2), font::CONTROL{0xFF8A});
    EXPECT_EQ(message::GetControlNo(font::CONTROL::IF_SING_VAL_1, 3), font::FONTNO_NOT_FOUND);
}

}  // namespace
}  // namespace kx
