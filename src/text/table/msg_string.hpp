#pragma once

#include "engine/core/ref.hpp"
#include "text/text_ops.hpp"

namespace kx {

struct CMsgString;

/// Numbered texts in file order, shared by every engine that reads them. A null table holds no texts.
using MessageTable = engine::Ref<const std::vector<CMsgString>>;

struct CMsgString {
    /// The first entry with that number, or null.
    static const CMsgString* Find(const MessageTable& table, int number);
    static MaybeText GetStr(const MessageTable& table, int number);

    int num = 0;
    std::u16string str;
};

}  // namespace kx
