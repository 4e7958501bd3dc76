/*
 * Turns a numbered or given text into pages and hands them to the message's control. MakeNumbered
 * and Make both lead to MakeText, which keeps a fixed order: tag replacement, speaker, words and
 * branches, line breaks, measuring, pages. The pages then go to OpenMessage, or through QueuePages
 * to the control in use. CorrectQuessarMes takes a shorter path and sets its own window position.
 * mTitleStr lasts between calls, which is how added pages can tell that their speaker is already
 * named.
 */
#include "script/script_assert_exception.hpp"
#include "text/message.hpp"
#include "text/message_tags.hpp"
#include "text/table/message_manager.hpp"
#include "ui/message/message_window.hpp"
#include "ui/message/message_window_control.hpp"

namespace kx {
namespace {

using namespace text_ops;

constexpr std::u16string_view kSpeakerSeparators = u":「｢";
constexpr std::u16string_view kAnonymousMarks[] = {u"[*]", u"＊", u"*"};
constexpr char16_t kOpeningQuote = u'“';

/// The position after the comments and sound-level tags that open a text.
int SkipPreamble(std::u16string_view text) {
    // Tags and comments may alternate, so both are looked for again after each step.
    for (int pos = 0;;) {
        const std::u16string_view rest = From(text, pos);
        const auto* tag = std::ranges::find_if(message::kSoundLevelTags, [&](auto t) { return rest.starts_with(t); });
        if (tag != std::end(message::kSoundLevelTags))
            pos += Length(*tag);
        else if (CMessage::IsCommentStr(text, pos))
            pos = CMessage::GetNextLinePos(text, pos);
        else
            return pos;
    }
}

}  // namespace

struct CMessage::Speaker {
    std::u16string title;      // empty when nobody is named
    // A view into the text given to FindSpeaker, which must outlive it.
    std::u16string_view body;  // the text after the title and its separator
};

void CMessage::MakeNumbered(int number, bool append) {
    // A negative number makes no message, and counts as not found only while no message has been
    // registered.
    mMsgNotFoundFlag = number < 0 && !mMsgRegistFlag;
    if (number < 0) return;
    // Callers remake one number with new slots, so the same number turns the page only where there is one to turn.
    if (number == mMakeMesNo && mPageWaitFlg) return GoNextPage();
    const CMsgString* const entry = GetTextLineDataTop(number);
    if (!entry) throw ScriptAssertException(fmt::format("Invalid message number: {0}", number));
    MakeText(number, entry->str, append, false);
}

void CMessage::Make(MaybeTextView text, bool append, bool addPages) {
    // Without a text only this flag changes; the current message stays.
    mMsgNotFoundFlag = !text;
    if (text) MakeText(MAKE_MSG_NO_FROM_STRING, *text, append, addPages);
}

void CMessage::MakeText(int number, std::u16string_view source, bool append, bool addPages) {
    // Set before the words are resolved, so a text that resolves to nothing still replaces the
    // number and counts as registered.
    mMakeMesNo = number;
    mMsgRegistFlag = true;

    std::u16string text(Before(source, u"@"));
    if (Control()->UseReplaceTag())
        text = message::ReplaceSpaceTag(message::ReplaceSimpleTag(message::TagUnification(text)));
    text = message::ReplaceGaiji(std::move(text));

    // Added pages join a message in progress, so its page position and drawing counters must not
    // be reset.
    if (!addPages) {
        MakeMesWin_init();
        if (!append) mFont.SetKagikakkoFlg(false);
        BeforeDrawFontCntTime = engine::clock::RealTime();
    }
    // Both helpers return views into `text`, so it must stay unchanged until ResolveWords has
    // built its own string.
    const MaybeText resolved = ResolveWords(addPages ? DropRepeatedSpeaker(text) : TakeTitle(text));
    if (!resolved) return;

    auto* const window = mControl.As<MessageWindowControl>();
    if (window && window->WindowControl() && GetAutoLinefeedW() != 0)
        window->WindowControl()->UpdateFontSize(mWindowFlg);
    // BreakLines may narrow the blanks. The old width returns only after MakeMesWinTbl has run
    // with the narrowed one, so the next message starts from the full width.
    const int halfSpaceW = mHalfSpaceW;
    text = MakeMesWinTbl(BreakLines(*resolved), append);
    mHalfSpaceW = halfSpaceW;

    CheckIconFont(ReplaceTagCOLOR_1(text));
    NeedMesWinWH(text);
    if (addPages) return QueuePages(ConvTag(text));
    if (append) {
        // MakeMesWin_init has cleared this flag and set mNowPage to 0, so GoNextPage starts from
        // page -1 with the wait flag set.
        mPageWaitFlg = true;
        --mNowPage;
        GoNextPage();
    }
    OpenMessage(mWindowMode, ConvTag(text));
}

void CMessage::CorrectQuessarMes(std::u16string_view text, int appendFlag) {
    // Two uses of one number: 0 clears the quote flag, and the lowest bit is the append argument
    // below. A value of 2 therefore keeps the flag but does not append.
    if (appendFlag == 0) mFont.SetKagikakkoFlg(false);
    const Speaker speaker = FindSpeaker(text);
    mTitleStr = speaker.title;
    const MaybeText resolved = ResolveWords(speaker.body);
    if (!resolved) return;

    const std::u16string expanded = MakeMesWinTbl(BreakLines(*resolved), appendFlag & 1);
    NeedMesWinWH(expanded);
    OpenMessage(mWindowMode, ConvTag(expanded));
    // Must follow OpenMessage, which may set mKXWinCP from the window mode.
    mKXWinCP = MessageWindow::GetPosRatioFromPosition(MessageWindow::Position::MiddleLower);
}

CMessage::Speaker CMessage::FindSpeaker(std::u16string_view text) {
    const std::u16string_view speech = From(text, SkipPreamble(text));
    int separator = GetMsgSeparatePos(speech, 0);
    // "<:" begins an accent tag.
    while (At(speech, separator - 1) == u'<') separator = GetMsgSeparatePos(speech, separator + 1);
    const std::u16string_view written = Slice(speech, 0, separator);
    // Without a separator early on the first line nobody is named, and the body is the whole text,
    // preamble included.
    if (separator < 0 || separator >= TITLE_STR_LEN || engine::Contains(written, u"\n")) return {.body = text};

    mFont.SetKagikakkoFlg(true);
    // In a text that opens with 「 the name is empty; the bracket belongs to the speech and stays
    // in the body.
    if (written.empty() || written.front() == kOpeningQuote) return {.body = speech};
    MaybeText name;
    GetPartyMemberName(written, 0, name);
    // In "Anna: Hello" the separator is at 4 and the body starts at 6; without the blank it would
    // start at 5.
    const int bodyStart = separator + (At(speech, separator + 1) == u' ' ? 2 : 1);
    return {name.value_or(std::u16string(written)), From(speech, bodyStart)};
}

/// Sets the title and returns the text that is to be shown.
std::u16string_view CMessage::TakeTitle(std::u16string_view text) {
    const Speaker speaker = FindSpeaker(text);
    const bool anonymous =
        std::ranges::any_of(kAnonymousMarks, [&](auto mark) { return speaker.title.starts_with(mark); });
    mTitleStr = anonymous ? u"" : speaker.title;
    // An anonymous mark clears the title but stays visible in the text. A name also stays in the
    // text when the control has no tab to show it.
    const bool staysInText = anonymous || (!speaker.title.empty() && !Control()->HasNameTab());
    return staysInText ? text : speaker.body;
}

/// Pages added to a window whose tab names their speaker already do not name them again, as the greeting's next
/// message from the same keeper; a page by someone else keeps its name.
std::u16string_view CMessage::DropRepeatedSpeaker(std::u16string_view text) {
    if (mTitleStr.empty()) return text;
    const Speaker speaker = FindSpeaker(text);
    // mTitleStr is not empty here, so a text that names nobody cannot match and is returned whole.
    return speaker.title == mTitleStr ? speaker.body : text;
}

/// Takes out comments and resolves word commands and branches. Nothing when there is no message to make.
MaybeText CMessage::ResolveWords(std::u16string_view text) {
    std::u16string resolved = StrCopy_ConvCommandAnalysis(message::StrCopy(text));
    // Tested before the branches are resolved, so a text that only its branches empty still makes
    // a message.
    if (resolved.empty()) return std::nullopt;
    StrConv_BranchCommandAnalysis(resolved);
    return resolved;
}

void CMessage::QueuePages(const Pages& pages) {
    for (const std::u16string& page : pages) {
        // Stops at the first page the control refuses, so mPageLength gains entries only for
        // accepted pages.
        if (!Control()->AddPage(page)) return;
        mPageLength.push_back(Length(page));
    }
}

void CMessage::AddMessage(std::span<const std::u16string> texts) {
    std::u16string joined;
    for (const std::u16string& text : texts) {
        // Comparing addresses finds the first text, which gets no page tag before it. PreMesMake
        // later drops a repeated name after each of these tags if a title is set.
        if (&text != texts.data()) joined += message::kTagPage;
        joined += text;
    }
    Make(joined, false, true);
}

void CMessage::SetNSelecter(std::span<const int> numbers) {
    // Must be set before Make: CheckGenerateSelector makes no selector while this is negative.
    mNowCursorGyou = 0;
    Make(GetSelecterMessage(numbers));
}

MaybeText CMessage::GetSelecterMessage(std::span<const int> numbers) {
    std::u16string lines;
    for (const int number : numbers) {
        const MaybeText line = MessageManager::GetCommonMsgBody(number);
        // Missing and empty texts give no line. The line end after the last one leaves an empty
        // line, which CheckGenerateSelector erases.
        if (line && !line->empty()) lines += *line + u'\n';
    }
    return lines.empty() ? std::nullopt : MaybeText(lines);
}

// Resets drawing and paging only. mNowCursorGyou is not assigned here, so the value from
// SetNSelecter is still there when the message opens.
void CMessage::MakeMesWin_init() {
    Control()->set_DrawCount(0);
    mNowDrawFontCnt = mAutoCloseCnt = mDrawTime = mNowPage = mNowGyou = mNowPageEndY = 0;
    mNeedDrawFontCnt = 0.0f;
    mPageWaitFlg = false;
    InitPageGyouNum();
    mGyouW = {};
    mDrawOkuriSub = true;
    mDrawOkuriCnt = 0;
}

int CMessage::GetMsgSeparatePos(std::u16string_view text, int start) {
    // When nothing is found, npos becomes -1, which FindSpeaker tests for.
    return static_cast<int>(text.find_first_of(kSpeakerSeparators, start));
}

CMessage::Pages CMessage::ConvTag(std::u16string_view text) {
    // The length is given because a view made from the literal alone would end at the NUL and be
    // empty.
    constexpr std::u16string_view kNul(u"\0", 1);
    return Split(engine::ReplaceAll(text, message::kTagPage, kNul), kNul);
}

}  // namespace kx
