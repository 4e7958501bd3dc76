/*
 * Breaks message text into lines that fit the window, and records the width of the lines and the
 * line count of the pages. BreakLines lets PreMesMake fill in the slot texts, then runs
 * PreMesMake2 with ever narrower blanks until the line limit holds. NeedMesWinWH measures finished
 * text and ends by computing the centring offsets, while RebuildPageData derives the page counts
 * from the codes in mMesWinTbl instead. They share mHalfSpaceW, mGyouW and mPageGyouNum, so
 * breaking comes before measuring, and measuring before centring.
 */
#include "text/lang/lang_func.hpp"
#include "text/message.hpp"
#include "text/message_tags.hpp"
#include "ui/message/message_window_control.hpp"

namespace kx {
namespace {

using namespace message;
using namespace text_ops;

struct PreparedTag {
    TagFinder finder;
    bool isString;
};
constexpr PreparedTag kPreparedTags[] = {{GetStrCodePtr, true}, {kTagPage, false}};

enum class Break { kAlways, kBlank, kMark };

/// A place where a line may end, and what the tag becomes where it does and where it does not.
struct BreakTag {
    TagFinder finder;
    Break kind;
    std::u16string_view broken, unbroken;
};
constexpr BreakTag kBreakTags[] = {
    {u"\n", Break::kAlways, u"\n"},
    {kTagPage, Break::kAlways, kTagPage},
    {u"[-]", Break::kMark, u"-\n", u""},
    {u" ", Break::kBlank, u"\n", u" "},
    {u"<->", Break::kMark, u"-\n", u"-"},
    {u"<lbhyphen>", Break::kMark, u"-\n", u"-"},
    {u"<...>", Break::kMark, u"...\n", u"..."},
    {u"<lbellipses>", Break::kMark, u"...\n", u"..."},
};

constexpr std::u16string_view kUnmeasuredTags[] = {u"<close>", u"<fraction>", u"<border>", u"</fraction>"};

/// The length of the "Name: " with which a page begins, or 0.
int RepeatedSpeakerLength(std::u16string_view page) {
    for (int pos = 0; pos < CMessage::TITLE_STR_LEN; ++pos) {
        // "Anna: Hello" has its colon at 4 with a blank after it, so 6 is returned. The colon of
        // an accent tag such as "<:A>" is passed over because "<" stands before it.
        if (At(page, pos) == u':' && At(page, pos - 1) != u'<') return pos + (At(page, pos + 1) == u' ' ? 2 : 1);
    }
    return 0;
}

}  // namespace

void CMessage::SetAutoLinefeedW() {
    SetAutoLinefeedW(mWindowMode == MESWIN_KX_FUKIDASHI_SHOP ? AUTO_LINE_FEED_LEN_SHOP : AUTO_LINE_FEED_LEN_TALK);
}

std::uint32_t CMessage::GetAutoLinefeedW() const {
    const auto* const window = mControl.As<MessageWindowControl>();
    // In a MessageWindowControl, a displayed frame or mWindowFlg makes the talk width apply,
    // whatever mAutoLinefeedW holds. A result of 0 turns line breaking off in BreakLines.
    return window && (window->IsDispFrame() || mWindowFlg) ? AUTO_LINE_FEED_LEN_TALK : mAutoLinefeedW;
}

/// Narrows the blanks until the text fits in the lines allowed, and leaves `mHalfSpaceW` at the width used.
std::u16string CMessage::BreakLines(std::u16string_view text) {
    const std::u16string prepared = PreMesMake(text);
    if (GetAutoLinefeedW() == 0) return prepared;
    do {
        // Returning here skips the decrement in the loop condition, so mHalfSpaceW keeps the width
        // that fitted.
        if (MaybeText lines = PreMesMake2(prepared, false)) return std::move(*lines);
    } while (mHalfSpaceW-- >= AUTOLINEFEED_SPACEW_MIN);
    font::myprintf("自動改行してもあふれました\n");
    mHalfSpaceW = AUTOLINEFEED_SPACEW_MIN;
    // A forced pass never returns nullopt, so it can be dereferenced; optional breaks beyond the
    // limit are left out and the line runs on.
    return *PreMesMake2(prepared, true);
}

std::u16string CMessage::PreMesMake(std::u16string_view source) const {
    std::u16string text(Before(source, u"@"));
    ReplaceInPlace(text, u"\\n", u"\n");
    UnifyLineEnds(text);
    ReplaceInPlace(text, u"<equal>", u"=");
    ReplaceInPlace(text, u"<plus>", u"+");

    std::u16string result;
    TagScanner scanner(text, kPreparedTags);
    for (int pos = 0; pos < Length(text);) {
        const auto hit = scanner.GetFirstPos(pos);
        result += Slice(text, pos, hit.pos);
        pos = hit.end();
        if (!hit.row) break;
        if (hit.row->isString) {
            // A slot without text adds nothing. The slot's text goes into `result`, not into the
            // scanned text, so tags inside it are not expanded by this loop.
            result += mStr[hit.no].value_or(u"");
        } else {
            result += kTagPage;
            // A name further on belongs to a later page, not to this one.
            if (!mTitleStr.empty()) pos += RepeatedSpeakerLength(Before(From(text, pos), kTagPage));
        }
    }
    return result;
}

MaybeText CMessage::PreMesMake2(std::u16string_view text, bool forced) {
    const auto limit = static_cast<float>(GetAutoLinefeedW());
    std::u16string result;
    // A position in `result`, not in `text`, because the replacements differ in length from their
    // tags.
    int lineStart = 0;
    int breaks = 0;

    const auto fits = [&](const BreakTag& tag, std::u16string_view nextSegment) {
        float width = PreMesMake2_GetTagExpandedStrWidth(result.substr(lineStart).append(nextSegment));
        // A blank counts with the adjustable width. "[-]" shows nothing where the line goes on, so
        // it adds no width.
        if (tag.kind == Break::kBlank)
            width += static_cast<float>(mHalfSpaceW);
        else if (!tag.unbroken.empty())
            width += PreMesMake2_GetStrWidth(tag.unbroken);
        // A line exactly as wide as the limit does not fit.
        return width < limit;
    };

    TagScanner scanner(text, kBreakTags);
    auto hit = scanner.GetFirstPos(0);
    result = Slice(text, 0, hit.pos);
    while (hit.row) {
        const auto next = scanner.GetFirstPos(hit.end());
        const std::u16string_view segment = Slice(text, hit.end(), next.pos);
        bool breaksHere = hit.row->kind == Break::kAlways;
        if (!breaksHere && !fits(*hit.row, segment)) {
            // A maximum of 0 means no limit. With 3, two breaks are made, and then 2 + 1 < 3
            // fails. Line ends and page tags that always break raise the count too.
            breaksHere = mAutoLinefeedGyouMax == 0 || breaks + 1 < mAutoLinefeedGyouMax;
            if (!breaksHere && !forced) return std::nullopt;
        }
        result += breaksHere ? hit.row->broken : hit.row->unbroken;
        if (breaksHere) {
            ++breaks;
            lineStart = Length(result);
        }
        result += segment;
        hit = next;
    }
    return result;
}

float CMessage::PreMesMake2_GetTagExpandedStrWidth(std::u16string_view text) {
    if (lang_func::GetLanguageCode() == LANG_NIPPON) return PreMesMake2_GetStrWidth(text);
    return PreMesMake2_GetStrWidth(MakeMesWinTbl(text));
}

void CMessage::NeedMesWinWH(std::u16string text) {
    // `text` is this method's own copy, so the caller's text keeps these tags.
    for (const auto tag : kUnmeasuredTags) ReplaceInPlace(text, tag, u"");
    int lines = 0;
    int pages = 0;
    for (const std::u16string& page : Split(text, kTagPage)) {
        for (const auto line : engine::Split(page, u'\n'))
            SetGyouW(lines++, engine::ToInt(Control()->GetTextWidth(line)));
        AddPage(lines, pages++);
    }
    SetGyouW(lines, 0);
    AddPage(lines - 1, pages);
    SetCenteringOffset();
}

void CMessage::SetCenteringOffset() {
    const int width = NowYokoHaba();
    std::ranges::transform(mGyouW, CenteringOffset.begin(), [&](int lineWidth) { return (width - lineWidth) / 2; });
}

void CMessage::AddPage(int line, int page) {
    // Subtracting the earlier pages leaves this page's share, so pages must be added in ascending
    // order. If pages 0 and 1 hold 3 and 2, AddPage(7, 2) stores 8 - 5 = 3. A page beyond the
    // array is ignored.
    if (engine::HasIndex(mPageGyouNum, page)) mPageGyouNum[page] = line + 1 - GetPageEndGyou(page);
}

int CMessage::GetPageEndGyou(int page) const {
    // Sums the pages before `page`; the clamp keeps the end of the range between 0 and PAGE_MAX.
    return std::accumulate(mPageGyouNum.begin(), mPageGyouNum.begin() + std::clamp(page, 0, PAGE_MAX), 0);
}

void CMessage::RebuildPageData() {
    InitPageGyouNum();
    const int count = std::min(GetMesWinTblCnt(), MESWINTBL_MAX);
    for (int i = 0, page = 0, lines = 1; i < count && page < PAGE_MAX; ++i) {
        const font::CONTROL code = mMesWinTbl[i].no;
        if (code == font::CONTROL::END) break;
        if (code == font::CONTROL::KAIGYOU) ++lines;
        // A page starts with one line, so one KAIGYOU before PAGE stores 2; the exchange then
        // starts the next page at 1 again.
        if (code == font::CONTROL::PAGE) mPageGyouNum[page++] = std::exchange(lines, 1);
    }
}

}  // namespace kx
