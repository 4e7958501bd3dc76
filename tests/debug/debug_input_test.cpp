/*
 * Tests the debug key table and the ring of recent key names. The ring is static, and its calls
 * take a debug flag that is off by default; one test shows that nothing is recorded without it,
 * the other runs the ring with it and destroys it at the end.
 */
#include "debug/debug_input.hpp"

namespace kx {
namespace {

TEST(DebugInput, MapsKeysToLettersAndNeverReportsOne) {
    EXPECT_EQ(DebugInput::ConvDebugKey(DebugKey::SCREENSHOT), 's');
    EXPECT_EQ(DebugInput::ConvDebugKey(DebugKey::DECIDE), 'y');
    EXPECT_EQ(DebugInput::ConvDebugKey(DebugKey::NONE), 0);
    // A value outside the enum gives 0, as NONE does.
    EXPECT_EQ(DebugInput::ConvDebugKey(static_cast<DebugKey>(-1)), 0);
    EXPECT_FALSE(DebugInput::GetKeyTrig(DebugKey::SHORTCUT) || DebugInput::GetKeyHold(DebugKey::SHORTCUT));
}

TEST(ConsoleMenuDebug, KeepsNoRingOutsideADebugBuild) {
    EXPECT_EQ(ConsoleMenuDebug::CreateRecordActiveKeyBuffer(3), -1);
    ConsoleMenuDebug::SetActiveKey("k_fld_main");
    EXPECT_EQ(ConsoleMenuDebug::GetActiveKeyBufferSize(), 0);
    std::string out = "kept";
    ConsoleMenuDebug::GetActiveKey(0, out);
    EXPECT_EQ(out, "kept");
}

TEST(ConsoleMenuDebug, RingOfADebugBuildHoldsTheNewestFirst) {
    ASSERT_EQ(ConsoleMenuDebug::CreateRecordActiveKeyBuffer(3, true), 3);
    // A second ring is refused while one exists.
    EXPECT_EQ(ConsoleMenuDebug::CreateRecordActiveKeyBuffer(3, true), -1);
    // Four keys go into three places, so "a" is lost and index 0 holds the newest, "d".
    for (const char* key : {"a", "b", "c", "d"}) ConsoleMenuDebug::SetActiveKey(key, true);
    std::vector<std::string> held;
    for (int i = 0; i < 3; ++i) ConsoleMenuDebug::GetActiveKey(i, held.emplace_back(), true);
    EXPECT_THAT(held, testing::ElementsAre("d", "c", "b"));
    std::string out = "kept";
    // One index below the range and one just past it; neither may touch the string passed in.
    ConsoleMenuDebug::GetActiveKey(-1, out, true);
    ConsoleMenuDebug::GetActiveKey(3, out, true);
    EXPECT_EQ(out, "kept");
    ConsoleMenuDebug::DestroyRecordActiveKeyBuffer(true);
    EXPECT_EQ(ConsoleMenuDebug::GetActiveKeyBufferSize(true), 0);
}

}  // namespace
}  // namespace kx
