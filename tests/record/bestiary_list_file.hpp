/*
 * Builds the bytes of a bestiary list file in memory: a header with a count, then fixed-size
 * entries, joined without checks so that tests can also make files that contradict themselves.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "record/mons_dic_data.hpp"

namespace kx::test {

/// One entry of the bestiary's list file.
inline std::vector<uint8_t> ListEntry(int unit, int book, int family, int reading, std::string_view topic) {
    std::vector<uint8_t> entry(MONC_DIC_LISTINFO::kSize);
    const int16_t head[] = {static_cast<int16_t>(unit), static_cast<int16_t>(book), static_cast<int16_t>(family),
                            static_cast<int16_t>(reading)};
    std::memcpy(entry.data(), head, sizeof head);
    // A topic of the full size leaves no terminating zero; a shorter one is followed by zeros.
    std::memcpy(entry.data() + 32, topic.data(), std::min<size_t>(topic.size(), MONC_DIC_LISTINFO::kTopicSize));
    return entry;
}

/// A list file that claims `num` entries and holds those given.
inline std::vector<uint8_t> ListFile(int32_t num, const std::vector<std::vector<uint8_t>>& entries) {
    std::vector<uint8_t> file(MONC_DIC_LISTINFO_HEADER::kSize);
    // Written as given, so 9 may stand over a single entry.
    std::memcpy(file.data() + 32, &num, sizeof num);
    for (const auto& entry : entries) file.insert(file.end(), entry.begin(), entry.end());
    return file;
}

}  // namespace kx::test
