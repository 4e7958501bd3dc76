// The names and descriptions of items.

#include "app/field/kx_main_save.hpp"
#include "save/item_tables.hpp"
#include "text/lang/lang_func.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/message_grammar.hpp"
#include "text/table/message_manager.hpp"

namespace kx::itemdata {
namespace {

// Where three runs of names begin among the common messages.
constexpr int kItemTypeNames = 60219;
constexpr int kWeaponSkillNames = 60227;
constexpr int kSubCommentNames = 60236;

// The forms of a noun's ending.
constexpr int kNominative = 0;
constexpr int kDefiniteColumn = 0;
constexpr int kIndefiniteColumn = 1;

// By SKILL_INDEX_ID: the place of its name among the weapon skills.
constexpr std::array<int, SKILL_ID_NUM> kWeaponSkillIndex = {-1, 0, 1, 2, -1, -1, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, -1};

// A message that does not exist gives an empty text.
std::u16string CommonMessage(int number) { return MessageManager::GetCommonMsgBody(number, true).value_or(u""); }

// A progress of -1 makes `chapter` the number of a story flag. A positive one names a progress
// whose chapter must have been reached: progress 3 with chapter 20 holds once `GetChapter(3)` is
// 20 or more. Zero and other negative values never hold.
bool Holds(const ITEM_MESINFO_FLG& text) {
    const CScenario& story = kx_main::SaveData().Scenario;
    if (text.progress == -1) return story.GetBitFlag(text.chapter);
    return text.progress > 0 && story.GetChapter(text.progress) >= text.chapter;
}

}  // namespace

// On failure `buff` keeps its old content, unlike in the functions below that clear it first. The
// capital is set last, so it applies to the converted form.
bool GetItemNameString(int item_no, std::u16string& buff, int bit) {
    const ITEM_LIST_INFO* record = FindRecord(item_no);
    if (!record || record->name.empty()) return false;
    buff = record->name;
    // Either bit starts the conversion; if both are set, the indefinite form wins.
    if (bit & (GETITEMNAME_BIT_CONV_SGL_INDEF | GETITEMNAME_BIT_DEFCONV)) {
        lang_func::StrCopy_NounConv(buff, -1, kNominative,
                                    bit & GETITEMNAME_BIT_CONV_SGL_INDEF ? kIndefiniteColumn : kDefiniteColumn);
    }
    if (bit & GETITEMNAME_BIT_CAP) message::CapSyori(buff);
    return true;
}

void GetItemNameString(int item_no, std::u16string& itemName) {
    if (const ITEM_LIST_INFO* record = FindRecord(item_no)) itemName = record->name;
}

bool GetItemCommentString(int item_no, std::u16string& buff, int bit) {
    buff.clear();
    const ITEM_MESINFO* texts = FindTexts(item_no);
    if (!texts) return false;

    std::u16string comment = texts->comment;
    // The loop does not stop at a match, so the last text that holds wins. If the first and third
    // of three hold, the third is shown, which makes the order in MES_P significant.
    for (const ITEM_MESINFO_FLG& later : texts->flag_mesdata) {
        if (Holds(later)) comment = later.comment;
    }
    // Works on the local copy, so the stored text keeps its line breaks for other callers.
    if (bit & GETITEM_COMMENT_CRLFOFF) convert_lcf(comment);
    buff = kx_mes::ConvertStringKX(comment);
    return true;
}

bool GetItemTypeString(int item_no, std::u16string& buff, int flags) {
    buff.clear();
    if (!FindTexts(item_no)) return false;
    const ITEMTYPE type = GetItemType(item_no);
    const SKILL_INDEX_ID skill = GetItemSkillType(item_no);
    // The index check must come before the array access. Skill 3 has place 2 and gives message
    // 60,229; a weapon whose skill has -1 falls back to the name of its type.
    const bool bySkill = flags & GETITEMTYPE_STR_WEPSKILL && type == ITEMTYPE_WEP &&
                         engine::HasIndex(kWeaponSkillIndex, skill) && kWeaponSkillIndex[skill] >= 0;
    buff = CommonMessage(bySkill ? kWeaponSkillNames + kWeaponSkillIndex[skill] : kItemTypeNames + type);
    return true;
}

bool GetItemSubCommentString2(int item_no, std::u16string& buff) {
    const ITEM_MESINFO* texts = FindTexts(item_no);
    buff = texts ? CommonMessage(kSubCommentNames + texts->type) : u"";
    return texts != nullptr;
}

// Leaves the text empty even on success; the result just tells whether the item has a text entry.
bool GetItemSubCommentString(int item_no, std::u16string& buff, const std::u16string& /*addstr*/, int /*bit*/) {
    buff.clear();
    return FindTexts(item_no) != nullptr;
}

// Looks for a backslash followed by the letter n, not for a real line break. Each pair becomes one
// full-width space, so the returned length shrinks by one per replacement.
int convert_lcf(std::u16string& buff) {
    buff = engine::ReplaceAll(buff, u"\\n", u"\u3000");
    return engine::Count(buff);
}

}  // namespace kx::itemdata
