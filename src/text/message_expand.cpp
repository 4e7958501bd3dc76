/*
 * Turns a message's source into the text to be shown: values, items, names and string slots are
 * filled in, and control tags are dropped or set a flag. MakeMesWinTbl readies the table and calls
 * MakeMesWinTbl_str, which goes from one tag to the next and acts on the row that matched. Names
 * and string slots go through MakeMesWinTbl_str again, so that tags inside them are expanded too.
 * These nested calls share a depth and a running count in the engine, which stop a text that
 * contains itself.
 */
#include "text/message.hpp"
#include "text/message_grammar.hpp"
#include "text/message_tags.hpp"

namespace kx {
namespace {

using namespace message;
using namespace text_ops;

// A slot or a name may hold its own tag, even many times over, so both the depth and the amount of nesting are bounded.
constexpr int kMostExpansionDepth = 8;
// Depth alone is not enough of a limit: a slot with ten copies of its own tag would be expanded
// once at depth 1, ten times at depth 2 and a million times at depth 7.
constexpr int kMostNestedExpansions = 256;

// kCount is the action for an item's count tag, not the number of actions.
enum class Action { kRemove, kKeep, kCapital, kColon, kLineFeed, kClose, kValue, kItem, kWord, kString, kName, kCount };

struct ExpansionRow {
    TagFinder finder;
    Action action;
};

// The match runs through the closing ">", and an unclosed tag is no match. For "<set_x=40>" at 5
// the closer is at 14, which gives a length of 14 + 1 - 5 = 10.
TagMatch FindSetX(std::u16string_view text, int start) {
    const int pos = Find(text, u"<set_x=", start);
    const int closer = Find(text, u">", pos);
    return closer < 0 ? TagMatch{} : TagMatch{pos, closer + 1 - pos};
}

// The match keeps no form of the word, so MakeMesWinTbl_str asks CheckItem2Code again at the same
// position.
TagMatch FindItemWord(std::u16string_view text, int start) {
    return FindTag(text, start, [&](int pos) -> TagMatch { return CheckItem2Code(text, pos); });
}

TagMatch FindRemovedTag(std::u16string_view text, int start) {
    return FindTag(text, start, [&](int pos) -> TagMatch {
        const std::u16string_view rest = From(text, pos);
        for (const auto tag : kSoundLevelTags) {
            if (rest.starts_with(tag)) return {pos, Length(tag)};
        }
        for (const auto& color : kColorTags) {
            if (rest.starts_with(color.tag)) return {pos, Length(color.tag)};
        }
        return {};
    });
}

// In "<:e>" the row for "<:" matches one character before the row for ":", and the scan goes on
// behind both characters. The colon is therefore never met alone and does not set the speech flag.
constexpr ExpansionRow kMessageRows[] = {
    {kTagCap, Action::kCapital},
    {u":", Action::kColon},
    {u"<:", Action::kKeep},  // an accent tag, whose colon is not speech
    {u"\\n", Action::kLineFeed},
    {u"\n", Action::kLineFeed},
    {FindSetX, Action::kRemove},
    {CheckValCodeFirstPos, Action::kValue},
    {CheckItemCodeFirstPos, Action::kItem},
    {FindItemWord, Action::kWord},
    {GetStrCodePtr, Action::kString},
    {CMessage::GetPartyMemberNamePos, Action::kName},
    {u"<close>", Action::kClose},
    {FindRemovedTag, Action::kRemove},
    {u"<end>", Action::kRemove},
};

// An item's text knows only these tags. The result is not scanned again by the message that takes
// it in, so other tags in it stay as they are written.
constexpr ExpansionRow kItemTextRows[] = {
    {u"<NUM_I_NAME_1, val_1>", Action::kCount},
    {CMessage::GetPartyMemberNamePos, Action::kName},
    {GetStrCodePtr, Action::kString},
};

// Lowers the depth again on every way out of a call. A copy would lower it twice, so copying is
// ruled out.
class DepthScope {
public:
    explicit DepthScope(int& depth) : m_depth(++depth) {}
    DepthScope(const DepthScope&) = delete;
    ~DepthScope() { --m_depth; }

private:
    int& m_depth;
};

}  // namespace

std::u16string CMessage::MakeMesWinTbl(std::u16string_view text, bool append) {
    if (append && GetMesWinTblCnt() > 0) {
        // The page code overwrites the table's last entry, so that what is added starts a new
        // page. With an empty table, `append` starts afresh like any new message.
        SetMesWinTbl_no(GetMesWinTblCnt() - 1, font::CONTROL::PAGE);
    } else {
        InitMesWinTbl();
        SetFontDrawSkipFlg(false);
    }
    return MakeMesWinTbl_str(text);
}

std::u16string CMessage::MakeMesWinTbl_str(std::u16string_view source) {
    // Only the outermost call starts the count anew; nested calls add to it.
    if (mExpansionDepth == 0) mNestedExpansions = 0;
    if (mExpansionDepth >= kMostExpansionDepth) return {};
    // Slots named directly in the message run at depth 1 and are not counted, so a long message
    // with many slots is not cut short. Only what is nested inside them uses up the allowance.
    if (mExpansionDepth >= 2 && ++mNestedExpansions > kMostNestedExpansions) return {};
    const DepthScope scope(mExpansionDepth);

    const std::u16string text = StrCopy(Before(source, u"@"));
    std::u16string result;
    bool capital = false;  // applies to the next piece only, and is lost when that is empty
    TagScanner scanner(text, kMessageRows);
    for (int pos = 0; pos < Length(text);) {
        const auto hit = scanner.GetFirstPos(pos);
        // Without a matching row the remaining text is copied and kRemove adds nothing to it.
        const Action action = hit.row ? hit.row->action : Action::kRemove;
        // The piece begins before the plain text and covers the expansion too. With kTagCap
        // directly before a slot that holds "slime", the plain text is empty and the slot's "s"
        // becomes "S".
        const std::size_t pieceStart = result.size();
        result += Slice(text, pos, hit.pos);
        switch (action) {
            case Action::kColon: mFont.SetKagikakkoFlg(true); [[fallthrough]];
            case Action::kKeep: result += Slice(text, hit.pos, hit.end()); break;
            case Action::kLineFeed: result += u'\n'; break;
            case Action::kClose: mCloseTagFlg = true; break;
            case Action::kValue: result += MakeMesWinTbl_value(hit.no); break;
            // The slot number is raised by one for GetFontNoFromItemN; MakeMesWinTbl_item turns
            // the code that comes back into an item number again.
            case Action::kItem: result += MakeMesWinTbl_item(GetFontNoFromItemN(hit.no + 1)); break;
            case Action::kWord: result += MakeMesWinTbl_item2(hit.no, false, CheckItem2Code(text, hit.pos).form); break;
            case Action::kString: result += ExpandStringSlot(hit.no); break;
            case Action::kName: result += ExpandName(text, hit.pos, CAP_FLAG::AUTO); break;
            default: break;
        }
        if (capital && result.size() > pieceStart) result[pieceStart] = ToUpper(result[pieceStart]);
        capital = action == Action::kCapital;
        pos = hit.end();
    }
    // Speech is indented under the speaker's name, which the name tab has taken away.
    if (!mTitleStr.empty()) ReplaceInPlace(result, u"\n\u3000", u"\n");
    return result;
}

// A code outside the item range gives the empty text. The system text for the item comes first,
// and the game's own item name serves only when there is no such entry.
std::u16string CMessage::MakeMesWinTbl_item(int itemCode, bool capital) {
    if (itemCode < font::CONTROL_ITEM_MIN || itemCode > font::CONTROL_ITEM_MAX) return {};
    const int number = GetSysMesNoFromItemN(GetItemNoFromFontNo(itemCode));
    const CMsgString* const entry = GetTextLineDataTop_system(number);
    if (!entry) return GameItemName(number, capital, MODE::INDEF_ART_SGL).value_or(u"");
    std::u16string text = entry->str;
    ReplaceInPlace(text, u"\\n", u"\n");
    ReplaceInPlace(text, kTagCap, u"");

    std::u16string result;
    TagScanner scanner(text, kItemTextRows);
    for (int pos = 0; pos < Length(text);) {
        const auto hit = scanner.GetFirstPos(pos);
        std::u16string piece(Slice(text, pos, hit.pos));
        const bool capitalPiece = capital && !piece.empty();
        // Only "a" to "z" are raised here. The first piece that is not empty uses up `capital`,
        // even if it starts with some other character.
        if (capitalPiece && piece[0] >= u'a' && piece[0] <= u'z') piece[0] = ToUpper(piece[0]);
        result += piece;
        switch (hit.row ? hit.row->action : Action::kRemove) {
            case Action::kCount: result += MakeMesWinTbl_str(GetStr_NUM_I_NAME(1, 1).value_or(u"")); break;
            case Action::kName:
                result += ExpandName(text, hit.pos, capital ? CAP_FLAG::TRUE_ : CAP_FLAG::FALSE_);
                break;
            case Action::kString: result += ExpandStringSlot(hit.no); break;
            default: break;
        }
        if (capitalPiece) capital = false;
        pos = hit.end();
    }
    return result;
}

std::u16string CMessage::MakeMesWinTbl_item2(int itemN, bool capital, MODE form) {
    // The word goes through the expansion again, as it may hold tags of its own.
    return MakeMesWinTbl_str(GetItemStr(itemN, capital, form, GETITEMSTR::NORMAL).value_or(u""));
}

std::u16string CMessage::MakeMesWinTbl_value(int index) const {
    // A value of 0 shows as nothing unless mValueZeroFlg is set, and so does an index outside the
    // array.
    if (!engine::HasIndex(Value2, index) || (Value2[index] == 0 && !mValueZeroFlg)) return {};
    return Decimal(Value2[index]);
}

std::u16string CMessage::ExpandName(std::u16string_view text, int pos, CAP_FLAG cap) {
    MaybeText name;
    GetPartyMemberName(text, pos, name, cap);
    // `name` stays unset when GetPartyMemberName supplies none, and the tag then vanishes.
    return name ? MakeMesWinTbl_str(*name) : u"";
}

// A slot that holds its own tag comes back here through MakeMesWinTbl_str, whose limits end the
// recursion.
std::u16string CMessage::ExpandStringSlot(int index) { return mStr[index] ? MakeMesWinTbl_str(*mStr[index]) : u""; }

// Changes the caller's text in place and returns the same object.
std::u16string& CMessage::ReplaceTagCOLOR_1(std::u16string& text) const {
    ReplaceInPlace(text, u"[COLOR_1]", TagColor2[0]);
    return text;
}

}  // namespace kx
