/*
 * Parses message tables into numbered UTF-16 texts, and holds the shared table and the action
 * descriptions in one program-wide state. The getters only read that state, so SetCommonMsgBuff
 * and LoadActionDescMsg have to come first.
 */
#include "text/table/message_manager.hpp"

#include "script/byte_script_stream.hpp"
#include "text/desc/action_desc_msg.hpp"
#include "text/message_tags.hpp"

namespace kx::MessageManager {
namespace {

struct State {
    MessageTable commonMsgTable;
    ActionDescMsg actionDescMsg;
};

State& state() { return engine::Immortal<State>(); }

}  // namespace

MessageTable SetBuff(const BytePtr& bytes) {
    if (!bytes) return nullptr;
    ByteScriptStream directory(bytes.SpanUpTo(bytes.remain()));
    // A second cursor over the same bytes: the directory is read on in sequence while this one
    // jumps to each text.
    ByteScriptStream texts = directory;
    const int count = directory.ReadUShort();
    // Strides add up from here: with a start of 12 and strides of 6 and 9, the texts lie at 12 and
    // 18. The sum needs 64 bits, since 65535 strides of 65535 exceed 32.
    std::int64_t textPos = directory.ReadUShort();

    const auto table = engine::MakeRef<std::vector<CMsgString>>();
    for (int i = 0; i < count; ++i) {
        const int number = directory.ReadUShort();
        const int stride = directory.ReadUShort();
        texts.SetPos(textPos);
        const std::u16string text = engine::ToUtf16(texts.ReadStringUTF8());
        table->push_back({number, message::ReplaceSimpleTag(message::TagUnification(text))});
        textPos += stride;
    }
    return table;
}

MessageTable LoadTable(const FileBytePtr& file, int size) {
    MessageTable table;
    // The assignment happens only after a complete parse, so a throw leaves the table null and
    // never half filled.
    engine::Guarded(file.filepath, [&] { table = SetBuff(file.PeekBytePtr(size)); });
    return table;
}

void SetCommonMsgBuff(MessageTable table) {
    // A null table leaves the place open for a later one.
    if (!state().commonMsgTable) state().commonMsgTable = std::move(table);
}

MessageTable GetCommonMsg() { return state().commonMsgTable; }

MaybeText GetCommonMsgBody(int number, bool cutLineFeed) {
    MaybeText text = CMsgString::GetStr(state().commonMsgTable, number);
    // Works on a copy, so the shared table keeps its line feed.
    if (cutLineFeed && text && text->ends_with(u'\n')) text->pop_back();
    return text;
}

void LoadActionDescMsg() { state().actionDescMsg.Load(); }

std::u16string GetActionDescMsg(int actionId) { return state().actionDescMsg.GetString(actionId); }

}  // namespace kx::MessageManager
