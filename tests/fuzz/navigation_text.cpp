#include "mapscreen/guide/guidmap.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"

// The same text stands for a dungeon's, a town's and the titles' navigation text: however many lines, and however
// short, the records stay within their tables and every query answers inside them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    [[maybe_unused]] static const auto* engine = new test::TestEngine;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    guidmap::Init();
    guidmap::LoadDngNavimapInfo(text);
    guidmap::LoadTownNavimapInfo(text);
    guidmap::LoadDngNaviTitle(text);
    for (const Vec3 at : {Vec3(0.0f), Vec3(1e9f, -1e9f, 0.0f)}) guidmap::GetNowActiveDngBaseInfo(at);
    for (int i = -1; i <= guidmap::DNG_MAPJUMP_INFO_NUM; ++i) {
        if (const DNG_MAPJUMP_INFO* marker = guidmap::GetDngMapjumpInfo(i)) {
            guidmap::GetDngMapjumpCurStr(marker->id);
            guidmap::GetDngMapjumpCursor(marker->id, 5);
        }
        if (const TOWN_MARK_INFO* mark = guidmap::GetTownMarkInfo(i)) guidmap::GetTownNaviMarkInfo(mark->id);
    }
    test::TakeErrorText();
    return 0;
}
