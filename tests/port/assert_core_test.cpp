/*
 * Checks the text of an assertion report and the shortened stack trace.
 */
#include "port/assert_core.hpp"

#include "support/errors.hpp"

namespace kx {
namespace {

TEST(AssertCore, ReportsOnlyTheFirstFailure) {
    const std::source_location trace[] = {std::source_location::current()};
    AssertCore::Error(trace, 0, false, "{1} of {0}", fmt::make_format_args(7, "slot"));
    // Raised before the report is taken, so it must leave the first one unchanged.
    AssertCore::Error(trace, 0, false, "second");
    const std::string report = test::TakeErrorText();
    // The indexed places swap the arguments 7 and slot.
    EXPECT_THAT(report, testing::ContainsRegex("File: assert_core_test.cpp .*TestBody\\(\\)\nMessage: slot of 7"));
    EXPECT_THAT(report, testing::Not(testing::HasSubstr("second")));
}

TEST(AssertCore, ListsAStackTrace) {
    // Skipping one frame drops A(), and numbering starts at the next.
    EXPECT_EQ(StackFrameUtility::GetStringForScreenDisp("A()\nB(int) (at src/port/b.cpp:12)\nC()\nrest", 1),
              "StackTrace:\n1: B(int) --- b.cpp:12\n2: C() --- \n");
}

}  // namespace
}  // namespace kx
