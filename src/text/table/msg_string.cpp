/*
 * Looks texts up by a linear search, so the earlier of two equal numbers wins. Find points into
 * the table and must not outlive it; GetStr copies.
 */
#include "text/table/msg_string.hpp"

namespace kx {

const CMsgString* CMsgString::Find(const MessageTable& table, int number) {
    if (!table) return nullptr;
    const auto entry = std::ranges::find(*table, number, &CMsgString::num);
    return entry == table->end() ? nullptr : &*entry;
}

MaybeText CMsgString::GetStr(const MessageTable& table, int number) {
    const CMsgString* const entry = Find(table, number);
    return entry ? MaybeText(entry->str) : std::nullopt;
}

}  // namespace kx
