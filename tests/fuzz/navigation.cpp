#include "mapscreen/guide/guidmap.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"

// The same bytes stand for the three navigation lists and for the world places: whatever their counts promise, only
// the entries inside the bytes are kept, and every search and world point works on what was kept.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    [[maybe_unused]] static const auto* engine = new test::TestEngine;
    const BytePtr bytes(ByteArray(data, data + size));
    const int length = static_cast<int>(size);
    const _NAVI_SAVEFLAG_INFO_HEAD flags = guidmap::ReadSaveFlagList(bytes, length, "fuzz input");
    const _NAVI_OPENNMAP_HEAD maps = guidmap::ReadOpenMapList(bytes, length, "fuzz input");
    if (flags.num != static_cast<int>(flags.data.size()) || maps.num != static_cast<int>(maps.data.size()))
        __builtin_trap();
    guidmap::p_world_position_info_header() = engine::MakeRef<WORLDPOS_INFO_HEADER>(bytes, "fuzz input");
    if (guidmap::p_world_position_info_header()->data.size() * WORLDPOS_INFO_HEADER::kRecordSize > size)
        __builtin_trap();
    guidmap::SetSaveWorldPoint();
    for (const int map : {-1, 0, 1, 12, 27, 32767}) guidmap::GetWORLDPOS_INFO(map);
    guidmap::GetWORLDPOS_INFO(std::string_view());
    guidmap::GetWORLDPOS_INFO(std::string_view("m01"));
    std::array<std::int32_t, 2> place{};
    for (int id = -1; id <= 4; ++id) guidmap::check_ankoku_taijyu_position(place, id, id & 1);
    test::TakeErrorText();
    return 0;
}
