#pragma once

#include "port/byte_ptr.hpp"
#include "text/table/msg_string.hpp"

/// Parses message tables (docs/formats/messages.md) and keeps the one that every menu and label shares.
namespace kx::MessageManager {

/// The table at the cursor, with aliases and colour tags rewritten; null for the null cursor. Throws
/// `ScriptAssertException` when the directory or a text position lies outside the data.
MessageTable SetBuff(const BytePtr& bytes);
/// The same for a table read from a file: a damaged one is reported with the file's path, and gives null.
MessageTable LoadTable(const FileBytePtr& file, int size);

/// Only the first table given is kept.
void SetCommonMsgBuff(MessageTable table);
/// Null until the menu base data is loaded.
MessageTable GetCommonMsg();
/// Nothing for a missing number or table. `cutLineFeed` drops one line feed from the end.
MaybeText GetCommonMsgBody(int number, bool cutLineFeed = true);

void LoadActionDescMsg();
/// Empty for an action without a description.
std::u16string GetActionDescMsg(int actionId);

}  // namespace kx::MessageManager
