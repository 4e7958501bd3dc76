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
}

}  // namespace
}  // namespace kx::test
