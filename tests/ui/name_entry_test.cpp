/*
 * Checks name entry without booting the game: how typed characters are stored and changed by the
 * form keys, and how a finished name is judged. Names are built key by key from the kana tables,
 * then read back as text or passed to the checks for patterns, prohibited words and blanks. The
 * prohibited words come from a message buffer assembled in memory and installed in MessageManager,
 * which has to happen before they are asked for.
 */
#include <gtest/gtest.h>

#include "text/table/message_manager.hpp"
#include "ui/message/name_check.hpp"
#include "ui/message/name_tables.hpp"

namespace kx {
namespace {

using namespace name_tables;
using Type = CSTR_NAMEREGIST_::eCharaType;

CSTR_NAMEREGIST_ Typed(std::u16string_view text, int maxLength = 8) {
    CSTR_NAMEREGIST_ name;
    name.mnMaxLength = maxLength;
    for (const char16_t c : text) {
        // A character not in a table gives npos, which becomes -1 as an int, so the maximum is the
        // index in whichever table has it. A hiragana's index also picks its katakana, which needs
        // both tables in the same order. A Latin letter keeps -1 and the type NONE.
        const int hira = static_cast<int>(HIRA_TABLE.find(c)), kata = static_cast<int>(KATA_TABLE.find(c));
        const int key = std::max(hira, kata);
        const Type type = hira >= 0 ? Type::DEFAULT_HIRA : kata >= 0 ? Type::DEFAULT_KATA : Type::NONE;
        name.AddStr({&c, 1}, key, type, Entry(KATA_TABLE, key));
    }
    return name;
}

TEST(NameEntry, FormKeysToggleTheLastKana) {
    // The same key twice undoes itself, and a second mark replaces the first: ほ becomes ぼ, then ぽ.
    // The names hold four characters and are padded with asterisks; a fifth overwrites the last,
    // so わ takes the place of え before it is made small.
    const struct {
        std::u16string_view typed;
        std::vector<Type> keys;
        std::u16string_view shown, katakana;
    } cases[] = {
        {u"かは", {Type::DAKU}, u"かば＊＊", u"カバ"},
        {u"は", {Type::DAKU, Type::DAKU}, u"は＊＊＊", u"ハ"},
        {u"ほ", {Type::DAKU, Type::HANDAKU}, u"ぽ＊＊＊", u"ポ"},
        {u"う", {Type::DAKU}, u"う＊＊＊", u"ウ"},
        {u"ウ", {Type::DAKU}, u"ヴ＊＊＊", u"ヴ"},
        {u"つ", {Type::SMALL}, u"っ＊＊＊", u"ッ"},
        {u"あいうえわ", {Type::SMALL}, u"あいうゎ", u"アイウヮ"},
        {u"a", {Type::SMALL}, u"a＊＊＊", u""},
        {u"", {Type::SMALL}, u"＊＊＊＊", u""},
    };
    for (const auto& c : cases) {
        CSTR_NAMEREGIST_ name = Typed(c.typed, 4);
        for (const Type key : c.keys) name.ToggleLastForm(key);
        EXPECT_EQ(engine::ToUtf8(name.GetStrAndAsterisk(2)), engine::ToUtf8(c.shown));
        EXPECT_EQ(engine::ToUtf8(name.GetKatakanaStr()), engine::ToUtf8(c.katakana));
    }
}

TEST(NameEntry, TheLetterTablesHaveTheirKeysLengths) {
    EXPECT_EQ(ALP_BIG_DIAC_TABLE.size(), 24u);
    EXPECT_EQ(ALP_SMALL_DIAC_TABLE.size(), 25u);
    // The capitals' table offers the small i with acute in place of the capital one.
    EXPECT_EQ(ALP_BIG_DIAC_TABLE[10], u'\u00ED');
    EXPECT_EQ(ALP_BIG_DIAC_TABLE.find(u'\u00CD'), Table::npos);
}

TEST(NameEntry, PatternsKnowOnlyStarAndQuestionMark) {
    // É matches é whatever the case, the question mark takes z, the star takes qq, and the match
    // may begin inside the text.
    EXPECT_TRUE(name_check::ContainsPattern(u"xÉzqqŒx", u"é?*œ"));
    EXPECT_FALSE(name_check::ContainsPattern(u"ba", u"a*b"));
    EXPECT_FALSE(name_check::ContainsPattern(u"xa", u"a?"));
    EXPECT_FALSE(name_check::ContainsPattern(u"abc", u"a.c"));
}

void SetCommonMessages(std::vector<std::pair<int, std::string>> messages) {
    std::string directory, texts;
    // Writes 16 bits, low byte first: 50009 becomes the bytes 59 C3 in hex. Larger values would
    // lose their upper bits.
    const auto put = [&](std::size_t value) { directory += {static_cast<char>(value), static_cast<char>(value >> 8)}; };
    put(messages.size());
    // The texts start after two header values and two values an entry, each two bytes: at 8 for
    // one message, at 20 for four. Lengths count the closing zero.
    put(4 + 4 * messages.size());
    for (const auto& [number, text] : messages) {
        put(number);
        put(text.size() + 1);
        texts += text + '\0';
    }
    const std::string file = directory + texts;
    MessageManager::SetCommonMsgBuff(MessageManager::SetBuff(BytePtr::FromText(file)));
}

TEST(NameEntry, ProhibitedWordsAreFoundThroughMarksAndCase) {
    using enum CSTR_NAMEREGIST_::eInputLangMode;
    // The word in 50009 refuses a name equal to it, so axyz passes; the one in 50010 is found
    // anywhere. Marks are skipped but digits are not, so a.b-c is refused and ab1c is allowed.
    SetCommonMessages({{50009, "xyz\n"}, {50010, "abc\n"}, {50011, "\n"}, {50012, "カキ\n"}});
    for (const auto* refused : {u"a.b-c", u"XaBcX", u"XYZ"})
        EXPECT_TRUE(name_check::IsProhibited(Typed(refused), ALPHABET)) << engine::ToUtf8(refused);
    for (const auto* allowed : {u"axyz", u"ab1c"})
        EXPECT_FALSE(name_check::IsProhibited(Typed(allowed), ALPHABET)) << engine::ToUtf8(allowed);
    EXPECT_TRUE(name_check::IsProhibited(Typed(u"あかーき"), JAPANESE));
    EXPECT_FALSE(name_check::IsProhibited(Typed(u"きか"), JAPANESE));
}

TEST(NameEntry, SpacesOfEitherWidthAreBlank) {
    EXPECT_TRUE(name_check::IsBlank(Typed(u" \u3000")));
    EXPECT_FALSE(name_check::IsBlank(Typed(u" a")));
}

}  // namespace
}  // namespace kx
