/*
 * Turns message files into tables and finds texts by id. LoadIDMessageText and its helpers share
 * one position in the text: base lines set an offset, numbered lines add theirs to it, and
 * ReadBody collects what follows up to the next "@" line. GetIDMessageText then searches the
 * result in file order. The fixed-layout tables take only a header or directory from a byte
 * cursor, in the order the fields are stored.
 */
#include "menu/legacy/id_message_table.hpp"

#include "text/table/message_manager.hpp"

namespace kx {

MES_STRING_TABLE::MES_STRING_TABLE(BytePtr bytes) {
    num = bytes.GetInt32();
    len = bytes.GetInt32();
    bytes.GetInt32Array(dmy);
    data.id = bytes.GetInt16();
    data.table_id = bytes.GetInt16();
}

void MES_STRING_VAR::Load(BytePtr& bytes) {
    id = bytes.GetInt32();
    adr = bytes.GetUInt32();
}

engine::Ref<MES_STRING_VAR_TABLE> MES_STRING_VAR_TABLE::LoadCreate(BytePtr bytes) {
    constexpr int kReservedBytes = 8;
    const auto table = engine::MakeRef<MES_STRING_VAR_TABLE>();
    table->num = bytes.GetInt32();
    table->len = bytes.GetInt32();
    bytes += kReservedBytes;
    for (int i = 0; i < table->num; ++i) table->data.emplace_back().Load(bytes);
    return table;
}

namespace menu_mes {
namespace {

using namespace text_ops;

constexpr int kBaseDigitsOffset = 8;  // from the "@" of "@IDBASE 100"

/// Reads the digits at `pos` and moves past them.
std::optional<int> ReadNumber(std::u16string_view text, int& pos) {
    const int start = std::exchange(pos, SkipDigits(text, pos));
    return ParseDigits(Slice(text, start, pos));
}

/// Reads from the line feed at `pos` to the one before the next "@" line, and moves there.
std::u16string ReadBody(std::u16string_view text, int& pos) {
    std::u16string body;
    for (++pos; pos < Length(text); ++pos) {
        // A carriage return is dropped and the character after it is handled in its place, so CRLF
        // becomes a bare line feed.
        if (At(text, pos) == u'\r' && ++pos == Length(text)) break;
        const std::u16string_view rest = From(text, pos);
        if (rest.starts_with(u"\n@")) break;
        // After a header or a comment the line feed is already behind us.
        if (rest.starts_with(u'@') && At(text, pos - 1) == u'\n') {
            if (body.ends_with(u'\n')) body.pop_back();
            break;
        }
        // The jump lands on the comment's line feed and the loop's step passes it, so a comment
        // line leaves no blank line behind.
        if (rest.starts_with(u"//"))
            pos += Length(Before(rest, u"\n"));
        else
            body += rest.front();
    }
    return body;
}

}  // namespace

engine::Ref<MES_STRING_X_TABLE> LoadIDMessageText(const BytePtr& bytes, int size, bool utf8) {
    if (!bytes) return nullptr;
    const std::u16string text = engine::ToUtf16(bytes.PeekString(size, utf8));
    const auto table = engine::MakeRef<MES_STRING_X_TABLE>();
    int base = 0;
    for (int pos = Find(text, u"@"); pos >= 0 && pos + 1 < Length(text); pos = Find(text, u"@", pos)) {
        if (text[pos + 1] == u'I') {
            pos += kBaseDigitsOffset;
            // After "@IDBASE 100", a header "@5" gets id 105. A base line without a number keeps
            // the earlier base.
            base = ReadNumber(text, pos).value_or(base);
            continue;
        }
        const std::optional<int> number = ReadNumber(text, ++pos);
        pos = Find(text, u"\n", pos);
        // The body is consumed even when the number did not parse, since an "@" in the middle of
        // its text would otherwise pass for a header.
        MaybeText body = pos < 0 ? std::nullopt : MaybeText(ReadBody(text, pos));
        if (number) table->msg.push_back({base + *number, std::move(body)});
    }
    return table;
}

// No value can mean a null table, an unknown id or a message without text.
MaybeText GetIDMessageText(const engine::Ref<MES_STRING_X_TABLE>& table, int id) {
    if (!table) return std::nullopt;
    const auto message = std::ranges::find(table->msg, id, &MESSAGE_TEXT::mes_id);
    return message == table->msg.end() ? std::nullopt : message->text;
}

MaybeText GetMessageString(int number, const MES_TEXT_INFO& info) { return CMsgString::GetStr(info.table, number); }

}  // namespace menu_mes
}  // namespace kx
