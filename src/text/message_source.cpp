/*
 * Looks up a message's text, either as an entry of a table or as a block in a plain text buffer.
 * In the buffer an "@" and a number head each message, and its body runs from the next line to the
 * next "@" outside a comment. The scanning helpers return the text's length when nothing is left.
 */
#include "text/message.hpp"
#include "text/table/message_manager.hpp"
#include "text/table/sysmes.hpp"

namespace kx {

using namespace text_ops;

void CMessage::SetBuff(const BytePtr& tableFile) { mTextLineTbl = MessageManager::SetBuff(tableFile); }

const CMsgString* CMessage::GetTextLineDataTop(int number, const MessageTable& table) {
    return CMsgString::Find(table, number);
}

const CMsgString* CMessage::GetTextLineDataTop_system(int number) const {
    return CMsgString::Find(sysmes::GetSystemMesBuffer(mFont.GetFontMode()), number);
}

void CMessage::SetMesFileBuff(const BytePtr& bytes, int size) {
    SetMesFileBuff(bytes ? MaybeText(DecodeUtf8(bytes, size)) : std::nullopt);
}

void CMessage::SetMesFileBuff(MaybeText text) {
    mFileBuff = std::move(text);
    mFileSize = mFileBuff ? Length(*mFileBuff) : 0;
}

// For "@12\nHi\n@13\n" and number 12 the result is "Hi\n". Each round goes on from the end of the
// last body, so the search always moves forward.
MaybeText CMessage::GetBuffMesIdPtr(std::u16string_view file, int number) {
    for (int header = GetBuffNextMes(file, 0); header < Length(file);) {
        const int start = GetNextLinePos(file, header);
        const int end = GetBuffNextMes(file, start);
        if (number >= 0 && AtoI(file, header + 1) == number && start < Length(file))
            return std::u16string(Slice(file, start, end));
        header = end;
    }
    return std::nullopt;
}

// No digits, or digits that reach the end of the text, read as 0. Digits that do not parse give
// -1, which no requested number can match.
int CMessage::AtoI(std::u16string_view text, int pos) {
    const int end = SkipDigits(text, pos);
    if (end == pos || end == Length(text)) return 0;
    return ParseDigits(Slice(text, pos, end)).value_or(-1);
}

bool CMessage::IsCommentStr(std::u16string_view text, int pos) { return From(text, pos).starts_with(u"//"); }

int CMessage::GetNextLinePos(std::u16string_view text, int pos) {
    const int lineFeed = Find(text, u"\n", pos);
    return lineFeed < 0 ? Length(text) : lineFeed + 1;
}

int CMessage::GetBuffNextMes(std::u16string_view text, int pos) {
    while (pos < Length(text) && At(text, pos) != u'@')
        pos = IsCommentStr(text, pos) ? GetNextLinePos(text, pos) : pos + 1;
    return std::min(pos, Length(text));
}

}  // namespace kx
