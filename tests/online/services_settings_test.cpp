/*
 * Checks that the services settings load with usable values whatever the file holds: a bad value
 * falls back by itself, while a file that cannot be read as a whole gives defaults and an error
 * with its path.
 */
#include "online/services_settings.hpp"

#include "support/errors.hpp"
#include "support/test_engine.hpp"

namespace kx::test {
namespace {

TEST(ServicesSettings, ABrokenFileIsNamedAndBoundsStayWithinTenMinutes) {
    TestEngine test;
    const ServicesSettings shipped = LoadServicesSettings();
    EXPECT_EQ(shipped.cloudAddress, "") << "no drive is reached";
    EXPECT_EQ(shipped.requestSeconds, 30.0f);
    EXPECT_EQ(shipped.attentionPage, "web/cautions.html");

    // The huge time, the negative time and the number given as address are replaced by 30, 5 and
    // an empty text. The 2 beside them is kept, and no error is raised.
    test.WriteFile("System/services.json", R"({"cloud": {"request_seconds": 1e30, "connect_seconds": -1,
                                               "stall_seconds": 2, "address": 7}})");
    const ServicesSettings odd = LoadServicesSettings();
    EXPECT_EQ(odd.requestSeconds, 30.0f);
    EXPECT_EQ(odd.connectSeconds, 5.0f);
    EXPECT_EQ(odd.stallSeconds, 2.0f);
    EXPECT_EQ(odd.cloudAddress, "");
    EXPECT_EQ(TakeErrorText(), "");

    test.WriteFile("System/services.json", "{\"cloud\": ");
    EXPECT_EQ(LoadServicesSettings().cloudAddress, "");
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr("System/services.json"));

    // Far larger than any settings file, though it reads as one: refused unread, with its bound.
    test.WriteFile("System/services.json",
                   R"({"cloud": {"address": "http://127.0.0.1:9"}})" + std::string(70'000, ' '));
    // The trailing blanks take the file past 65536 bytes, so the address in it must not come
    // through.
    EXPECT_EQ(LoadServicesSettings().cloudAddress, "");
    const std::string refusal = TakeErrorText();
    EXPECT_THAT(refusal, testing::HasSubstr("System/services.json"));
    EXPECT_THAT(refusal, testing::HasSubstr("more than the 65536"));
}

}  // namespace
}  // namespace kx::test
