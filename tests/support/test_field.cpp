#include "support/test_field.hpp"

#include "app/boot.hpp"
#include "app/field/kx_main.hpp"
#include "app/mloop.hpp"

namespace kx::test {

TestField::TestField(std::string mapName, int eventNo, std::initializer_list<std::string_view> sets)
    : TestEngine(sets) {
    BootGame();
    InitLoopArg& arg = mloop::GetNowInitArg();
    arg.Initialize();
    arg.MapName = std::move(mapName);
    arg.EventNo = eventNo;
    mloop::BootLoopNo = KXLOOP::MAIN;
    const bool walking =
        StepUntil([] { return mloop::GetNowLoopNo() == KXLOOP::MAIN && !mloop::boot && kx_main::IsWalkLoop(); });
    if (!walking) throw engine::Error("the field loop did not start");
}

}  // namespace kx::test
