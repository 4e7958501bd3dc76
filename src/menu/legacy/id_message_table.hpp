#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "port/byte_ptr.hpp"
#include "text/table/msg_string.hpp"
#include "text/text_ops.hpp"

namespace kx {

struct MESSAGE_TEXT {
    int mes_id = 0;
    MaybeText text;  // absent when the file ends on the header's line
};

/// An ID message table (docs/formats/messages.md), in file order.
struct MES_STRING_X_TABLE {
    std::vector<MESSAGE_TEXT> msg;
};

struct MES_STRING {
    std::int16_t id = 0, table_id = 0;
};

/// The header of a table of fixed-length texts.
struct MES_STRING_TABLE {
    explicit MES_STRING_TABLE(BytePtr bytes);

    std::int32_t num = 0, len = 0;
    std::array<std::int32_t, 2> dmy{};
    MES_STRING data;
};

struct MES_STRING_VAR {
    void Load(BytePtr& bytes);

    std::int32_t id = 0;
    std::uint32_t adr = 0;
};

/// The directory of a table of texts of any length.
struct MES_STRING_VAR_TABLE {
    /// Throws when the records run past the bytes.
    static engine::Ref<MES_STRING_VAR_TABLE> LoadCreate(BytePtr bytes);

    std::int32_t num = 0, len = 0;
    std::vector<MES_STRING_VAR> data;
};

/// A message table file: its bytes, and the table read from them once, null for a file that is missing or does not
/// read (which has been reported under its path).
struct MES_TEXT_INFO {
    int size = 0;
    BytePtr buff;
    MessageTable table;
};

namespace menu_mes {

/// Null for the null cursor. A header or base line without a 32-bit number is skipped, a header with its text.
engine::Ref<MES_STRING_X_TABLE> LoadIDMessageText(const BytePtr& bytes, int size, bool utf8 = true);
/// The first message with that id.
MaybeText GetIDMessageText(const engine::Ref<MES_STRING_X_TABLE>& table, int id);

inline MaybeText GetMesStringData(const engine::Ref<MES_STRING_X_TABLE>& table, int id) {
    return GetIDMessageText(table, id);
}
/// The two fixed-layout tables give no texts.
inline MaybeText GetMesStringData(const engine::Ref<MES_STRING_TABLE>&, int /*id*/) { return std::nullopt; }
inline MaybeText GetMesStringData(const engine::Ref<MES_STRING_VAR_TABLE>&, int /*id*/) { return std::nullopt; }

MaybeText GetMessageString(int number, const MES_TEXT_INFO& info);

}  // namespace menu_mes
}  // namespace kx
