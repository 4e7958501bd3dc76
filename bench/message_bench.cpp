/*
 * Times the making of one talk page that mixes plain words with name, colour, value and
 * conditional tags. The preset, string 0 and value 0 are set once before the loop, so an iteration
 * repeats only Make.
 */
#include <benchmark/benchmark.h>

#include "support/page_control.hpp"

namespace kx {
namespace {

// Budget: 200 microseconds.
void MakeFourLineTaggedPage(benchmark::State& state) {
    constexpr std::u16string_view kPage =
        u"Ferrywoman: So it<1>s you, <Cap><hero>! The crossing to <yellow><string_1><def> costs <val_1> "
        u"<IF_SING val_1>coin<ELSE_NOT_SING>coins<ENDIF_SING> for <IF_SOLO>one<ELSE_NOT_SOLO>the lot of "
        u"you<ENDIF_SOLO>, "
        u"paid before we cast off<...> and mind the third plank, for it has been loose since the spring floods.";
    test::TestMessage mes;
    mes.Preset(CMessage::kPresetTalk);
    mes.SetStr(0, u"Reedmarket");
    mes.SetValue(0, 12);
    for (auto _ : state) mes.Make(kPage);
    // Four lines are parted by three line breaks.
    if (std::ranges::count(mes.Shown(), '\n') != 3) state.SkipWithError("the page does not have four lines");
}
BENCHMARK(MakeFourLineTaggedPage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
