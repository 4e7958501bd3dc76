#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/errors.hpp"
#include "port/byte_ptr.hpp"

namespace kx::btl_table {

/// The bytes of a loaded file as a cursor of their own, so that nothing past the file's end is ever read. The null
/// cursor when the buffer cannot hold `size` bytes.
inline BytePtr FileBytes(const BytePtr& buffer, int size) {
    return size > 0 && buffer.Has(size) ? buffer.PeekBytePtr(size) : BytePtr();
}

/// `count` records of `Record::kSize` bytes from `offset` of `file`, as many as lie inside it: a negative count reads
/// none, and a record that would run past the end is not read. Fewer records than the file claims are reported
/// against `path`.
template <class Record>
std::vector<Record> ReadRecords(const BytePtr& file, std::int64_t count, std::int64_t offset, std::string_view path,
                                std::string_view what) {
    std::vector<Record> records;
    if (count <= 0) return records;
    const std::int64_t size = file.remain();
    const std::int64_t fit = offset < 0 || offset > size ? 0 : (size - offset) / Record::kSize;
    if (fit < count) {
        engine::ReportError(
            path, fmt::format("it claims {} {} at offset {}, and only {} fit in it", count, what, offset, fit));
    }
    records.resize(static_cast<size_t>(std::min(count, fit)));
    BytePtr p = file + static_cast<int>(offset);
    for (Record& record : records) {
        const BytePtr start = p;
        record.Load(p);
        p = start + Record::kSize;
    }
    return records;
}

}  // namespace kx::btl_table
