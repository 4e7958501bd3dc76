#pragma once

#include <string_view>

/// The characters of the name keyboards. A key's index is its position in a table.
namespace kx::name_tables {

using Table = std::u16string_view;

inline constexpr Table HIRA_TABLE =
    u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん\u3000ー．…？！";
inline constexpr Table KATA_TABLE =
    u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン\u3000ー．…？！";

/// Stands where a kana lacks the form. So do all the kana past a table's end.
inline constexpr char16_t kNoForm = u'＿';
// clang-format off
inline constexpr Table HIRA_SMALL_TABLE   = u"ぁぃぅぇぉ＿＿＿＿＿＿＿＿＿＿＿＿っ＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿ゃゅょ＿＿＿＿＿ゎ";
inline constexpr Table KATA_SMALL_TABLE   = u"ァィゥェォヵ＿＿ヶ＿＿＿＿＿＿＿＿ッ＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿ャュョ＿＿＿＿＿ヮ";
inline constexpr Table HIRA_DAKU_TABLE    = u"＿＿＿＿＿がぎぐげござじずぜぞだぢづでど＿＿＿＿＿ばびぶべぼ";
inline constexpr Table KATA_DAKU_TABLE    = u"＿＿ヴ＿＿ガギグゲゴザジズゼゾダヂヅデド＿＿＿＿＿バビブベボ";
inline constexpr Table HIRA_HANDAKU_TABLE = u"＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿ぱぴぷぺぽ";
inline constexpr Table KATA_HANDAKU_TABLE = u"＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿パピプペポ";
// clang-format on

inline constexpr Table ALP_BIG_TABLE = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ ";
inline constexpr Table ALP_SMALL_TABLE = u"abcdefghijklmnopqrstuvwxyz ";
inline constexpr Table ALP_BIG_DIAC_TABLE = u"ÀÁÂÄÇÈÉÊËÌíÎÏÑÒÓÔÖŒÙÚÛÜ ";
inline constexpr Table ALP_SMALL_DIAC_TABLE = u"àáâäçèéêëìíîïñòóôöœßùúûü ";
inline constexpr Table ALP_NUM_TABLE = u"0123456789ⅠⅡⅢⅣⅤⅥⅦⅧⅨⅩ+-×= ";
inline constexpr Table ALP_MARK_TABLE = u"_.,„:;“”｀’°!?¡¿←↑→↓「」／～＊※♪･… ";

// Where the marks begin in the kana tables and in the number table.
inline constexpr int KATA_TBL_MARK_START = 47;
inline constexpr int ALP_NUM_TBL_MARK_START = 20;

static_assert(HIRA_TABLE.size() == 52 && KATA_TABLE.size() == 52 && ALP_MARK_TABLE.size() == 29);

/// A key's character, or the empty text when the table has none for it.
constexpr std::u16string_view Entry(Table table, int key) {
    if (key < 0 || key >= static_cast<int>(table.size()) || table[key] == kNoForm) return {};
    return table.substr(key, 1);
}

}  // namespace kx::name_tables
